<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>Qt&apos;s --help option in the command line&apos;s help</extracomment>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>Qt&apos;s --help-all option in the command line&apos;s help</extracomment>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>On the terminal, when the program is started outside a desktop</extracomment>
        <translation>no hay pantalla donde abrir la ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open the window on display %1</source>
        <extracomment>On the terminal; %1 names the display, as :0</extracomment>
        <translation>no se puede abrir la ventana en la pantalla %1</translation>
    </message>
</context>
<context>
    <name>sd::CommandLine</name>
    <message>
        <source>--at needs a time, such as 23:30 or &quot;2026-12-24 18:00&quot;</source>
        <extracomment>On the terminal. Keep --at, 23:30 and &quot;2026-12-24 18:00&quot; as they are, straight quotes included: they are what is typed</extracomment>
        <translation>--at necesita una hora, como 23:30 o &quot;2026-12-24 18:00&quot;</translation>
    </message>
    <message>
        <source>--in needs a span, such as 45m or 1h30m</source>
        <extracomment>On the terminal. Keep --in, 45m and 1h30m as they are: the option reads only these letters (h hours, m minutes)</extracomment>
        <translation>--in necesita un intervalo, como 45m o 1h30m</translation>
    </message>
    <message>
        <source>not a time; give hh:mm or hh:mm:ss, or a date and time as &quot;YYYY-MM-DD hh:mm[:ss]&quot;</source>
        <extracomment>On the terminal, after the option and the value given. Keep hh:mm, hh:mm:ss and &quot;YYYY-MM-DD hh:mm[:ss]&quot; as they are, straight quotes included</extracomment>
        <translation>no es una hora; indique hh:mm o hh:mm:ss, o una fecha y hora como &quot;YYYY-MM-DD hh:mm[:ss]&quot;</translation>
    </message>
    <message>
        <source>no such time of day (00:00 to 23:59:59)</source>
        <extracomment>On the terminal, after the option and the value given, as --at 25:61</extracomment>
        <translation>esa hora del día no existe (de 00:00 a 23:59:59)</translation>
    </message>
    <message>
        <source>no such date</source>
        <extracomment>On the terminal, after the option and the value given, as --at 2026-02-30 10:00</extracomment>
        <translation>esa fecha no existe</translation>
    </message>
    <message>
        <source>that moment has passed</source>
        <extracomment>On the terminal, after the option and the value given: a date and time in the past</extracomment>
        <translation>ese momento ya pasó</translation>
    </message>
    <message>
        <source>not a span; give minutes (90), or hours, minutes and seconds such as 1h30m, 45m or 30s</source>
        <extracomment>On the terminal, after the option and the value given. Keep 90, 1h30m, 45m and 30s as they are: the option reads only these letters (h hours, m minutes, s seconds)</extracomment>
        <translation>no es un intervalo; indique minutos (90), u horas, minutos y segundos como 1h30m, 45m o 30s</translation>
    </message>
    <message>
        <source>that is no time from now</source>
        <extracomment>On the terminal, after the option and the value given, as --in 0</extracomment>
        <translation>el intervalo es nulo</translation>
    </message>
    <message>
        <source>too far ahead (the pickers end with the year 9999)</source>
        <extracomment>On the terminal, after the option and the value given: the shutdown date picker goes no further than 9999</extracomment>
        <translation>demasiado lejos (los selectores llegan hasta el año 9999)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <extracomment>On the terminal, under a mistake on the command line; %1 is the program&apos;s command, shutdown-timer</extracomment>
        <translation>Pruebe &apos;%1 --help&apos; para ver las opciones.</translation>
    </message>
    <message>
        <source>Powers the computer off at a chosen date and time.
Without options it opens the window, or brings the running one to the front.
The options act on the running window as a person would in it; --at, --in
and --show open one when none runs.</source>
        <extracomment>The start of --help. Lines of at most 79 characters; keep --at, --in and --show</extracomment>
        <translation>Apaga el equipo en la fecha y hora elegidas.
Sin opciones abre la ventana, o trae al frente la que ya está abierta.
Las opciones actúan sobre la ventana abierta como lo haría una persona; --at,
--in y --show abren una si no hay ninguna.</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 idle (--status), or the window refused; 2 a mistake
on the command line, and nothing was sent; 3 no window runs (--status, --stop).</source>
        <translation>Estado de salida: 0 hecho; 1 sin cuenta atrás (--status), o la ventana se negó;
2 error en la línea de órdenes, y no se envió nada; 3 no hay ventana abierta
(--status, --stop).</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>In --help, the value of --at, as in &quot;--at &lt;time&gt;&quot;: one word</extracomment>
        <translation>hora</translation>
    </message>
    <message>
        <source>span</source>
        <extracomment>In --help, the value of --in, as in &quot;--in &lt;span&gt;&quot;: one word</extracomment>
        <translation>intervalo</translation>
    </message>
    <message>
        <source>Arms the countdown for &lt;%1&gt;: hh:mm or hh:mm:ss today, or tomorrow once it has passed today; or a date and time, &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot;.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --at, &lt;time&gt;. Keep hh:mm, hh:mm:ss and &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot; as they are, straight quotes included: they are what is typed</extracomment>
        <translation>Inicia la cuenta atrás hasta &lt;%1&gt;: hh:mm o hh:mm:ss hoy, o mañana si esa hora ya pasó hoy; o una fecha y hora, &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot;.</translation>
    </message>
    <message>
        <source>Arms the countdown for now plus &lt;%1&gt;, to the second: 45m, 1h30m, 2h, 1d12h, 90s, or a number of minutes (90).</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --in, &lt;span&gt;. Keep 45m, 1h30m, 2h, 1d12h, 90s and 90 as they are: the option reads only these letters (d days, h hours, m minutes, s seconds)</extracomment>
        <translation>Inicia la cuenta atrás hasta ahora más &lt;%1&gt;, al segundo: 45m, 1h30m, 2h, 1d12h, 90s, o un número de minutos (90).</translation>
    </message>
    <message>
        <source>Disarms the countdown.</source>
        <extracomment>In --help, for --stop</extracomment>
        <translation>Detiene la cuenta atrás.</translation>
    </message>
    <message>
        <source>Brings the window to the front.</source>
        <extracomment>In --help, for --show</extracomment>
        <translation>Trae la ventana al frente.</translation>
    </message>
    <message>
        <source>Prints &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;, and exits with 0, 1 or 3 for them.</source>
        <extracomment>In --help, for --status. %1, %2 and %3 are the lines it prints, which stay in English for the scripts that read them</extracomment>
        <translation>Muestra «%1», «%2» o «%3», y sale con 0, 1 o 3 respectivamente.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>On the terminal; %1 is a word given without an option, as 23:30</extracomment>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform &lt;name&gt;, -display &lt;display&gt;, -style &lt;style&gt; and -reverse, are described in the documentation of Qt&apos;s QApplication and QGuiApplication.</source>
        <extracomment>At the end of --help-all. Keep the options and what follows them, and the names QApplication and QGuiApplication</extracomment>
        <translation>Las opciones propias de Qt, como -platform &lt;name&gt;, -display &lt;display&gt;, -style &lt;style&gt; y -reverse, se describen en la documentación de QApplication y QGuiApplication de Qt.</translation>
    </message>
    <message>
        <source>%1: give one of --at, --in, --stop, --show and --status</source>
        <extracomment>On the terminal; %1 lists the options given, as &quot;--at, --stop&quot;. Keep the options</extracomment>
        <translation>%1: indique solo una de --at, --in, --stop, --show y --status</translation>
    </message>
    <message>
        <source>give --%1 once</source>
        <extracomment>On the terminal; --%1 is an option given twice, --at or --in</extracomment>
        <translation>indique --%1 una sola vez</translation>
    </message>
    <message>
        <source>the running window refused: %1</source>
        <extracomment>On the terminal; %1 is the window&apos;s reason, as &quot;not a moment: ...&quot;</extracomment>
        <translation>la ventana abierta se negó: %1</translation>
    </message>
    <message>
        <source>4 a window runs but does not answer, and nothing was done.</source>
        <translation>4 hay una ventana abierta, pero no responde, y no se hizo nada.</translation>
    </message>
    <message>
        <source>a window runs but does not answer; nothing was done</source>
        <extracomment>On the terminal, when the running window is stopped or hangs</extracomment>
        <translation>hay una ventana abierta, pero no responde; no se hizo nada</translation>
    </message>
    <message>
        <source>5 armed, but the system says it will not allow it (why: on standard error).</source>
        <extracomment>In --help, under the exit status 4. Lines of at most 79 characters</extracomment>
        <translation>5 programado, pero el sistema dice que no lo permitirá (motivo: en stderr).</translation>
    </message>
    <message>
        <source>too late to stop: the computer is already shutting down</source>
        <extracomment>On the terminal, after --stop once the request has gone out</extracomment>
        <translation>demasiado tarde para detenerlo: el equipo ya se está apagando</translation>
    </message>
    <message>
        <source>6 --stop came too late: the request to shut down had already gone out.</source>
        <extracomment>In --help, under the exit status 5. Lines of at most 79 characters; keep --stop</extracomment>
        <translation>6 --stop llegó tarde: la petición de apagado ya se había enviado.</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <extracomment>On the terminal, after a value an option cannot read; %1 is the other option with that value, as &quot;--in 15m&quot;</extracomment>
        <translation>¿quiso decir %1?</translation>
    </message>
    <message>
        <source>action</source>
        <extracomment>In --help, the value of --action, as in &quot;--action &lt;action&gt;&quot;: one word</extracomment>
        <translation>acción</translation>
    </message>
    <message>
        <source>--action %1: not an action; give one of %2</source>
        <extracomment>On the terminal; %1 is the value given, %2 lists the names --action takes, which stay as they are</extracomment>
        <translation>--action %1: no es una acción; indique uno de %2</translation>
    </message>
    <message>
        <source>--%1 needs a span, such as 30m or 1h</source>
        <extracomment>On the terminal; --%1 is the option, --when-idle or --when-quiet. Keep 30m and 1h as they are: the option reads only these letters (h hours, m minutes)</extracomment>
        <translation>--%1 necesita un intervalo, como 30m o 1h</translation>
    </message>
    <message>
        <source>--when-exits needs a program&apos;s name or a process id</source>
        <extracomment>On the terminal. Keep --when-exits</extracomment>
        <translation>--when-exits necesita el nombre de un programa o un id. de proceso</translation>
    </message>
    <message>
        <source>the rate must be above zero, such as 10KiB/s</source>
        <extracomment>On the terminal, after the option and the value given. Keep 10KiB/s</extracomment>
        <translation>la tasa debe ser mayor que cero, como 10KiB/s</translation>
    </message>
    <message>
        <source>not a rate; give one such as 10KiB/s, 512B or 1.5M</source>
        <extracomment>On the terminal, after the option and the value given. Keep 10KiB/s, 512B and 1.5M as they are: the option reads only these units (B bytes, K kibibytes, M mebibytes a second)</extracomment>
        <translation>no es una tasa; indique una como 10KiB/s, 512B o 1.5M</translation>
    </message>
    <message>
        <source>program</source>
        <extracomment>In --help, the value of --when-exits, as in &quot;--when-exits &lt;program&gt;&quot;: one word</extracomment>
        <translation>programa</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until nobody has used the computer for &lt;%1&gt; (a span as for --in); it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-idle, &lt;span&gt;. Keep --in</extracomment>
        <translation>Arma la cuenta atrás para esperar a que nadie use el equipo durante &lt;%1&gt; (un intervalo como en --in); entonces avisa y actúa un minuto después.</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until &lt;%1&gt; has ended: a program&apos;s name (all its processes, later ones too, until none has run for 10 s) or a process id; it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-exits, &lt;program&gt;</extracomment>
        <translation>Arma la cuenta atrás para esperar a que &lt;%1&gt; termine: el nombre de un programa (todos sus procesos, también los posteriores, hasta que ninguno se haya ejecutado durante 10 s) o un id. de proceso; entonces avisa y actúa un minuto después.</translation>
    </message>
    <message>
        <source>With --at, --in or a --when option: what happens then, one of %1; poweroff when not given.</source>
        <extracomment>In --help, for --action; %1 lists the names it takes, which stay as they are. Keep --at, --in, --when and poweroff</extracomment>
        <translation>Con --at, --in o una opción --when: lo que ocurre entonces, uno de %1; poweroff si no se indica.</translation>
    </message>
    <message>
        <source>While a --when option waits, &quot;%1&quot; (exit 0).</source>
        <extracomment>In --help, for --status, after its other lines. %1 is the line it prints, which stays in English for the scripts that read it</extracomment>
        <translation>Mientras espera una opción --when, &quot;%1&quot; (salida 0).</translation>
    </message>
    <message>
        <source>%1: give one of --at, --in, --when-idle, --when-exits, --when-quiet, --stop, --show and --status</source>
        <extracomment>On the terminal; %1 lists the options given, as &quot;--when-idle, --at&quot;. Keep the options</extracomment>
        <translation>%1: indique una de --at, --in, --when-idle, --when-exits, --when-quiet, --stop, --show y --status</translation>
    </message>
    <message>
        <source>--action goes with --at, --in or a --when option</source>
        <extracomment>On the terminal. Keep --action, --at, --in and --when</extracomment>
        <translation>--action va con --at, --in o una opción --when</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until the network has received less than a rate for &lt;%1&gt;: 10m, or 10m,50KiB/s with a rate after the comma, 10KiB/s when none is given (B, K or M a second); it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-quiet, &lt;span&gt;. Keep 10m, 10m,50KiB/s, 10KiB/s, B, K and M as they are: the option reads only these units</extracomment>
        <translation>Arma la cuenta atrás para esperar a que la red reciba menos de una tasa durante &lt;%1&gt;: 10m, o 10m,50KiB/s con una tasa tras la coma, 10KiB/s si no se indica (B, K o M por segundo); entonces avisa y actúa un minuto después.</translation>
    </message>
    <message>
        <source>--when-exits: a name with a line break, or of some 4000 bytes or more, cannot be sent to the window</source>
        <extracomment>On the terminal; keep --when-exits</extracomment>
        <translation>--when-exits: un nombre con un salto de línea, o de unos 4000 bytes o más, no se puede enviar a la ventana</translation>
    </message>
    <message>
        <source>7 armed, but the request was refused or came to nothing (--status).</source>
        <translation>7 programado, pero la petición fue rechazada o no tuvo efecto (--status).</translation>
    </message>
    <message>
        <source>Once the request at the moment was refused, or accepted and nothing happened, &quot;%1&quot; or &quot;%2&quot; (exit 7): nothing more will happen then.</source>
        <translation>Si la petición del momento fue rechazada, o aceptada sin que pasara nada, &quot;%1&quot; o &quot;%2&quot; (salida 7): ya no pasará nada más.</translation>
    </message>
</context>
<context>
    <name>sd::CountdownTray</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The tray icon&apos;s tooltip while waiting for a trigger: %1 says what happens when, as &quot;Shutdown when the computer is idle&quot;; %2 how far it has got, as &quot;Idle for 12 of 30 min&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>In the tray icon&apos;s menu: brings the program&apos;s window up</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>In the tray icon&apos;s menu: disarms the countdown, as the window&apos;s Stop does</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>In the tray icon&apos;s menu: puts the moment off by ten minutes</extracomment>
        <translation>10 minutos más</translation>
    </message>
    <message>
        <source>Not armed</source>
        <extracomment>The tray icon&apos;s tooltip while nothing is armed, after the program&apos;s name</extracomment>
        <translation>Sin programar</translation>
    </message>
    <message>
        <source>%1 — %2 left</source>
        <extracomment>The tray icon&apos;s tooltip while armed: %1 says what happens when, as &quot;Shutdown at 23:30&quot;; %2 is the time left in hours, minutes and seconds, as 0:42:10</extracomment>
        <translation>%1 — quedan %2</translation>
    </message>
</context>
<context>
    <name>sd::DateTimePicker</name>
    <message>
        <source>“%1” is no time: it stays %2</source>
        <extracomment>Under the time picker, for a typed or pasted text that is no time; %1 is that text, %2 the time the picker keeps</extracomment>
        <translation>«%1» no es una hora: se queda en %2</translation>
    </message>
    <message>
        <source>“%1” is no date: it stays %2</source>
        <extracomment>Under the date picker, for a typed or pasted text that is no date; %1 is that text, %2 the date the picker keeps</extracomment>
        <translation>«%1» no es una fecha: se queda en %2</translation>
    </message>
</context>
<context>
    <name>sd::DesktopWarning</name>
    <message>
        <source>Show the window</source>
        <extracomment>Button of the warning notification that brings the window up</extracomment>
        <translation>Mostrar la ventana</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button of the warning notification that disarms the countdown, as the window&apos;s Stop does; the warning&apos;s text names it</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>Button of the warning notification that puts the shutdown off by ten minutes</extracomment>
        <translation>10 minutos más</translation>
    </message>
</context>
<context>
    <name>sd::DialSpot</name>
    <message>
        <source>Analog dial</source>
        <extracomment>Accessible name of the clock face that shows the time left (read by screen readers)</extracomment>
        <translation>Esfera analógica</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <extracomment>Read by screen readers for the clock face; %1 is the time left, as 01:20:05</extracomment>
        <translation>Tiempo restante: %1</translation>
    </message>
</context>
<context>
    <name>sd::InputIdle</name>
    <message>
        <source>This desktop does not say how long it has been idle</source>
        <extracomment>Why the countdown cannot wait for the computer to be left alone: nothing on this desktop says how long there has been no key, pointer or touch</extracomment>
        <translation>Este escritorio no indica cuánto tiempo lleva inactivo</translation>
    </message>
    <message>
        <source>Still asking the desktop how long it has been idle</source>
        <extracomment>Why the countdown cannot wait for idleness yet: the desktop has not answered</extracomment>
        <translation>Todavía se está preguntando al escritorio cuánto tiempo lleva inactivo</translation>
    </message>
    <message>
        <source>The desktop did not say how long it has been idle: %1</source>
        <extracomment>%1 is the desktop&apos;s own error message</extracomment>
        <translation>El escritorio no indicó cuánto tiempo lleva inactivo: %1</translation>
    </message>
    <message>
        <source>The connection to the desktop was lost</source>
        <extracomment>Why the countdown cannot wait for idleness any more: the display server went away</extracomment>
        <translation>Se perdió la conexión con el escritorio</translation>
    </message>
</context>
<context>
    <name>sd::LoginManager</name>
    <message>
        <source>This user may not power the computer off: the system offers no power-off to programs here, so the computer will stay on at the chosen moment</source>
        <extracomment>Shown in an error box (which adds a full stop) when the system offers programs no power-off at all</extracomment>
        <translation>Este usuario no puede apagar el equipo: aquí el sistema no ofrece el apagado a los programas, así que el equipo seguirá encendido en el momento elegido</translation>
    </message>
    <message>
        <source>This user may not power the computer off: the system&apos;s rules do not allow it, so the computer will stay on at the chosen moment</source>
        <extracomment>Shown in an error box (which adds a full stop) when the system&apos;s rules (polkit) refuse</extracomment>
        <translation>Este usuario no puede apagar el equipo: las reglas del sistema no lo permiten, así que el equipo seguirá encendido en el momento elegido</translation>
    </message>
    <message>
        <source>The login manager did not answer in %1</source>
        <extracomment>In an error box; %1 is how long the program waited, as &quot;25 seconds&quot;</extracomment>
        <translation>El gestor de sesiones no respondió en %1</translation>
    </message>
    <message>
        <source>No connection to the system bus</source>
        <extracomment>In an error box: the program could not reach the system&apos;s message bus (D-Bus)</extracomment>
        <translation>No hay conexión con el bus del sistema</translation>
    </message>
    <message>
        <source>The system does not offer this to programs here</source>
        <extracomment>Hint of an action the system offers no program (restart, sleep, ...); also in an error box, which adds a full stop</extracomment>
        <translation>El sistema no ofrece esto a los programas aquí</translation>
    </message>
    <message>
        <source>The system&apos;s rules do not allow this for this user</source>
        <extracomment>Hint of an action the system&apos;s rules (polkit) refuse this user; also in an error box, which adds a full stop</extracomment>
        <translation>Las reglas del sistema no permiten esto a este usuario</translation>
    </message>
    <message>
        <source>No session manager of a desktop runs that could log out</source>
        <extracomment>Hint of &quot;Log out&quot; where no desktop session manager (GNOME&apos;s, KDE Plasma&apos;s, Xfce&apos;s) runs; also in an error box, which adds a full stop</extracomment>
        <translation>No hay ningún gestor de sesión de escritorio que pueda cerrar la sesión</translation>
    </message>
</context>
<context>
    <name>sd::NetworkTraffic</name>
    <message>
        <source>The network&apos;s counters cannot be read: %1</source>
        <extracomment>%1 names the file and the system&apos;s reason, as &quot;/proc/net/dev: Permission denied&quot;</extracomment>
        <translation>No se pueden leer los contadores de la red: %1</translation>
    </message>
    <message>
        <source>The network&apos;s counters in %1 are not in a known form</source>
        <extracomment>%1 names the file, as /proc/net/dev</extracomment>
        <translation>Los contadores de la red en %1 no tienen un formato conocido</translation>
    </message>
</context>
<context>
    <name>sd::Notifier</name>
    <message>
        <source>Shut Down</source>
        <extracomment>The program&apos;s name, as the desktop shows it with the warning; as in the menu entry</extracomment>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>sd::OutsideText</name>
    <message>
        <source>… (shortened)</source>
        <extracomment>Ends a text from the system or another program that was cut short</extracomment>
        <translation>… (acortado)</translation>
    </message>
</context>
<context>
    <name>sd::ProcessEnd</name>
    <message>
        <source>No program was chosen</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end: none was chosen</extracomment>
        <translation>No se eligió ningún programa</translation>
    </message>
    <message>
        <source>Process %1 has already ended</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is its process number</extracomment>
        <translation>El proceso %1 ya ha terminado</translation>
    </message>
    <message>
        <source>This system cannot watch for a program&apos;s end: it needs Linux 5.3 or later</source>
        <extracomment>The system&apos;s kernel is older than the one that can tell a process&apos;s end</extracomment>
        <translation>Este sistema no puede vigilar el final de un programa: necesita Linux 5.3 o posterior</translation>
    </message>
    <message>
        <source>Process %1 cannot be watched: %2</source>
        <extracomment>%1 is the process number, %2 the system&apos;s reason</extracomment>
        <translation>No se puede vigilar el proceso %1: %2</translation>
    </message>
    <message>
        <source>No process %1 runs.</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is a number no process can have</extracomment>
        <translation>No se ejecuta ningún proceso %1.</translation>
    </message>
    <message>
        <source>Process %1 is Shut Down itself.</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is this program&apos;s process number</extracomment>
        <translation>El proceso %1 es este mismo programa.</translation>
    </message>
</context>
<context>
    <name>sd::ShutdownRequest</name>
    <message>
        <source>This user may not power the computer off: Windows does not give this account the right to shut the system down, so the computer will stay on at the chosen moment</source>
        <extracomment>In the error box at Go, on Windows</extracomment>
        <translation>Este usuario no puede apagar el equipo: Windows no concede a esta cuenta el derecho de apagar el sistema, así que el equipo seguirá encendido en el momento elegido</translation>
    </message>
    <message>
        <source>Windows does not give this account the right to shut the system down, so nothing will happen at the chosen moment</source>
        <translation>Windows no da a esta cuenta el derecho de apagar el sistema, así que no ocurrirá nada en el momento elegido</translation>
    </message>
    <message>
        <source>Windows does not allow this on this computer</source>
        <extracomment>Hint of sleep or hibernation where Windows&apos; power settings do not allow it</extracomment>
        <translation>Windows no permite esto en este equipo</translation>
    </message>
</context>
<context>
    <name>sd::SingleInstance</name>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <extracomment>Why the program does not look for a window it already has open (on the terminal)</extracomment>
        <translation>XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <extracomment>%1 is a path</extracomment>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>%1 is not a directory</source>
        <extracomment>%1 is a path</extracomment>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 belongs to user %2</source>
        <extracomment>%1 is a path, %2 a user&apos;s number</extracomment>
        <translation>%1 pertenece al usuario %2</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 está abierta a otros usuarios (modo %2)</translation>
    </message>
    <message>
        <source>%1 is not a socket</source>
        <translation>%1 no es un socket</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>not checking for another window: %1</source>
        <extracomment>On the terminal; %1 says why</extracomment>
        <translation>no se busca otra ventana: %1</translation>
    </message>
    <message>
        <source>not checking for another window: cannot create %1</source>
        <extracomment>On the terminal; %1 is a path</extracomment>
        <translation>no se busca otra ventana: no se puede crear %1</translation>
    </message>
    <message>
        <source>another window holds %1 but does not answer; opening one more</source>
        <extracomment>On the terminal; %1 is a path</extracomment>
        <translation>otra ventana tiene %1 pero no responde; se abre una más</translation>
    </message>
    <message>
        <source>later starts cannot reach this window: %1</source>
        <extracomment>On the terminal; %1 is the system&apos;s reason</extracomment>
        <translation>los inicios posteriores no podrán llegar a esta ventana: %1</translation>
    </message>
    <message>
        <source>empty request</source>
        <extracomment>The running window&apos;s answer to a later start that sent nothing</extracomment>
        <translation>petición vacía</translation>
    </message>
    <message>
        <source>unknown request: %1</source>
        <extracomment>The running window&apos;s answer to a request it does not know; %1 is its first word</extracomment>
        <translation>petición desconocida: %1</translation>
    </message>
</context>
<context>
    <name>sd::Application</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no text of its own</extracomment>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <extracomment>The program&apos;s name, on the task bar and as the caption of its error boxes; as in the menu entry</extracomment>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>sd::MainWindow</name>
    <message>
        <source>Shut down</source>
        <extracomment>The main window&apos;s caption. The program&apos;s name (&quot;Shut Down&quot;) is translated apart.</extracomment>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Your computer will shut down for:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Su equipo se apagará en:</translation>
    </message>
    <message>
        <source>For this time your computer will shut down</source>
        <extracomment>Hint of the label that shows the hours, minutes and seconds left</extracomment>
        <translation>Tiempo que falta para que se apague el equipo</translation>
    </message>
    <message>
        <source>How many months. days, years left to shut down.</source>
        <extracomment>Hint of the label that shows the months/days/years left, as 0/2/0</extracomment>
        <translation>Meses, días y años que faltan para el apagado.</translation>
    </message>
    <message>
        <source>Time when to shut down</source>
        <extracomment>Hint and accessible name of the picker for the time of the shutdown</extracomment>
        <translation>Hora del apagado</translation>
    </message>
    <message>
        <source>Date when to shut down</source>
        <extracomment>Hint and accessible name of the picker for the date of the shutdown</extracomment>
        <translation>Fecha del apagado</translation>
    </message>
    <message>
        <source>Current date</source>
        <extracomment>Hint and accessible name of the greyed picker that shows today&apos;s date</extracomment>
        <translation>Fecha actual</translation>
    </message>
    <message>
        <source>Current time</source>
        <extracomment>Hint and accessible name of the greyed picker that shows the time now</extracomment>
        <translation>Hora actual</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <extracomment>Button that arms the countdown; &amp; marks the access key (Alt+letter)</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Button that disarms the countdown; &amp; marks the access key, not the letter of Go</extracomment>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Analog</source>
        <extracomment>Check box that shows the time left on a small clock face instead of as digits; 96 pixels wide with its box; &amp; marks the access key, not the letter of Go or Stop</extracomment>
        <translation>&amp;Analógico</translation>
    </message>
    <message>
        <source>The computer could not be shut down: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>No se pudo apagar el equipo: %1</translation>
    </message>
    <message>
        <source>It is too late to stop: the computer is already shutting down</source>
        <extracomment>In a box, after Stop or &quot;10 more minutes&quot; once the request to power off has gone out</extracomment>
        <translation>Es demasiado tarde para detenerlo: el equipo ya se está apagando</translation>
    </message>
    <message>
        <source>%1 %2 has passed: set a moment that lies ahead, then press Go</source>
        <extracomment>In a box after Go; %1 is the shutdown date and %2 the time the pickers show</extracomment>
        <translation>%1 %2 ya pasó: elija un momento futuro y pulse Iniciar</translation>
    </message>
    <message>
        <source>Your computer will restart in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Su equipo se reiniciará en:</translation>
    </message>
    <message>
        <source>Your computer will go to sleep in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Su equipo se suspenderá en:</translation>
    </message>
    <message>
        <source>Your computer will hibernate in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Su equipo hibernará en:</translation>
    </message>
    <message>
        <source>You will be logged out in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Su sesión se cerrará en:</translation>
    </message>
    <message>
        <source>Your screen will lock in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Su pantalla se bloqueará en:</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>An entry of the drop-down of what happens at the moment (110 pixels wide at most)</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>An entry of the drop-down of what happens at the moment: suspend to RAM</extracomment>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <extracomment>An entry of the drop-down of what happens at the moment: suspend to disk</extracomment>
        <translation>Hibernar</translation>
    </message>
    <message>
        <source>Log out</source>
        <extracomment>An entry of the drop-down of what happens at the moment: end the desktop session</extracomment>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <extracomment>An entry of the drop-down of what happens at the moment: lock the screen</extracomment>
        <translation>Bloquear pantalla</translation>
    </message>
    <message>
        <source>The computer could not be restarted: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>No se pudo reiniciar el equipo: %1</translation>
    </message>
    <message>
        <source>The computer could not be put to sleep: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>No se pudo suspender el equipo: %1</translation>
    </message>
    <message>
        <source>The computer could not hibernate: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>No se pudo hibernar el equipo: %1</translation>
    </message>
    <message>
        <source>You could not be logged out: %1</source>
        <extracomment>%1 is the reason that the desktop&apos;s session manager gave</extracomment>
        <translation>No se pudo cerrar la sesión: %1</translation>
    </message>
    <message>
        <source>The screen could not be locked: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>No se pudo bloquear la pantalla: %1</translation>
    </message>
    <message>
        <source>Ac&amp;tion:</source>
        <extracomment>Above the drop-down of what happens at the moment; &amp; marks the access key, not the letter of Go, Stop or Analog</extracomment>
        <translation>A&amp;cción:</translation>
    </message>
    <message>
        <source>What happens at the chosen moment</source>
        <extracomment>Hint and accessible name of the drop-down of what happens at the moment</extracomment>
        <translation>Lo que ocurre en el momento elegido</translation>
    </message>
    <message>
        <source>When idle</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: a time without input (110 pixels wide at most)</extracomment>
        <translation>Inactividad</translation>
    </message>
    <message>
        <source>Program ends</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: the end of a program (110 pixels wide at most)</extracomment>
        <translation>Fin de programa</translation>
    </message>
    <message>
        <source>Network quiet</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: little received traffic (110 pixels wide at most)</extracomment>
        <translation>Red tranquila</translation>
    </message>
    <message>
        <source>At a time</source>
        <extracomment>The first entry of the drop-down of what the countdown waits for: the time and date in the pickers (110 pixels wide at most)</extracomment>
        <translation>A una hora</translation>
    </message>
    <message>
        <source>&amp;When:</source>
        <extracomment>Above the drop-down of what the countdown waits for; &amp; marks the access key, not the letter of Go, Stop, Analog or Action</extracomment>
        <translation>C&amp;uándo:</translation>
    </message>
    <message>
        <source>What the countdown waits for</source>
        <extracomment>Hint and accessible name of the drop-down of what the countdown waits for</extracomment>
        <translation>Lo que espera la cuenta atrás</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes in the trigger&apos;s fields, with its space</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes without input before it acts</source>
        <extracomment>Hint and accessible name of the field of minutes without input before the action</extracomment>
        <translation>Minutos sin actividad antes de actuar</translation>
    </message>
    <message>
        <source>The program to wait for: pick one, or type its name or process id</source>
        <extracomment>Hint and accessible name of the drop-down of the program to wait for</extracomment>
        <translation>El programa que se espera: elija uno o escriba su nombre o su id. de proceso</translation>
    </message>
    <message>
        <source>&amp;Refresh list</source>
        <extracomment>Button that lists the running programs again; &amp; marks the access key, not the letter of Go, Stop, Analog, Action or When</extracomment>
        <translation>&amp;Recargar lista</translation>
    </message>
    <message>
        <source>Minutes the network must stay quiet</source>
        <extracomment>Hint and accessible name of the field of minutes the network must stay quiet</extracomment>
        <translation>Minutos que la red debe seguir tranquila</translation>
    </message>
    <message>
        <source> KiB/s</source>
        <extracomment>After the number of kibibytes a second in the field of the network&apos;s quiet rate, with its space</extracomment>
        <translation> KiB/s</translation>
    </message>
    <message>
        <source>Received traffic below which the network is quiet</source>
        <extracomment>Hint and accessible name of the field of the received rate below which the network is quiet</extracomment>
        <translation>Tráfico recibido por debajo del cual la red está tranquila</translation>
    </message>
</context>
<context>
    <name>sd::TimeWords</name>
    <message>
        <source>1 minute</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;)</extracomment>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;); one minute has a text of its own</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;)</extracomment>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;); one second has a text of its own</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>under a second</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;)</extracomment>
        <translation>menos de un segundo</translation>
    </message>
</context>
<context>
    <name>sd::WarningText</name>
    <message>
        <source>The system will ask for a password at that moment; without it the computer stays on.</source>
        <extracomment>Added to the warning&apos;s text when the system will ask for a password to power off</extracomment>
        <translation>En ese momento el sistema pedirá una contraseña; sin ella, el equipo sigue encendido.</translation>
    </message>
    <message>
        <source>These programs hold the shutdown back and will stop it: %1.</source>
        <extracomment>Added to the last warning; %1 lists other programs (with their reasons) that block the shutdown, separated by semicolons</extracomment>
        <translation>Estos programas retienen el apagado y lo impedirán: %1.</translation>
    </message>
    <message>
        <source>Shutdown at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Apagado a las %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Ends the list of programs that block the shutdown when it is too long to show whole; %1 is the programs named, %n how many more there are</extracomment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer powers off in %1, on %2 at %3. Save your work in other programs, or choose Stop to keep the computer on.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>El equipo se apagará dentro de %1, el %2 a las %3. Guarde su trabajo en otros programas o elija «Detener» para mantenerlo encendido.</translation>
    </message>
    <message>
        <source>Restart at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Reinicio a las %1</translation>
    </message>
    <message>
        <source>Sleep at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Suspensión a las %1</translation>
    </message>
    <message>
        <source>Hibernation at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Hibernación a las %1</translation>
    </message>
    <message>
        <source>Log out at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Cierre de sesión a las %1</translation>
    </message>
    <message>
        <source>Screen lock at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Bloqueo de pantalla a las %1</translation>
    </message>
    <message>
        <source>The computer restarts in %1, on %2 at %3. Save your work in other programs, or choose Stop to keep it running.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>El equipo se reiniciará dentro de %1, el %2 a las %3. Guarde su trabajo en otros programas o elija «Detener» para que siga funcionando.</translation>
    </message>
    <message>
        <source>The computer goes to sleep in %1, on %2 at %3. Choose Stop to keep it awake.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>El equipo se suspenderá dentro de %1, el %2 a las %3. Elija «Detener» para que siga activo.</translation>
    </message>
    <message>
        <source>The computer hibernates in %1, on %2 at %3. Choose Stop to keep it running.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>El equipo hibernará dentro de %1, el %2 a las %3. Elija «Detener» para que siga funcionando.</translation>
    </message>
    <message>
        <source>You will be logged out in %1, on %2 at %3. Save your work in other programs, or choose Stop to stay logged in.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Su sesión se cerrará dentro de %1, el %2 a las %3. Guarde su trabajo en otros programas o elija «Detener» para seguir con la sesión abierta.</translation>
    </message>
    <message>
        <source>The screen locks in %1, on %2 at %3. Choose Stop to keep it unlocked.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>La pantalla se bloqueará dentro de %1, el %2 a las %3. Elija «Detener» para que siga desbloqueada.</translation>
    </message>
    <message>
        <source>The system will ask for a password at that moment; without it nothing happens.</source>
        <extracomment>Added to the warning&apos;s text when the system will ask for a password for the action (restart, sleep, ...) the warning names</extracomment>
        <translation>En ese momento el sistema pedirá una contraseña; sin ella, no ocurre nada.</translation>
    </message>
    <message>
        <source>Nobody has used the computer for %1.</source>
        <extracomment>Opens the warning when the computer was left idle; %1 is the time, as &quot;30 minutes&quot;</extracomment>
        <translation>Nadie ha usado el equipo desde hace %1.</translation>
    </message>
    <message>
        <source>The program you were waiting for has ended.</source>
        <extracomment>Opens the warning when the program the person waited for has ended</extracomment>
        <translation>El programa que esperaba ha terminado.</translation>
    </message>
    <message>
        <source>%1 has ended.</source>
        <extracomment>Opens the warning when the program the person waited for has ended; %1 is its name</extracomment>
        <translation>%1 ha terminado.</translation>
    </message>
    <message>
        <source>The network has been quiet for %1: the download seems finished.</source>
        <extracomment>Opens the warning when the network&apos;s traffic stayed low; %1 is the time, as &quot;10 minutes&quot;</extracomment>
        <translation>La red lleva %1 tranquila: la descarga parece terminada.</translation>
    </message>
</context>
<context>
    <name>sd::WarningWindow</name>
    <message>
        <source>Stop</source>
        <extracomment>Button of the warning window that disarms the countdown, as the main window&apos;s Stop does; the warning&apos;s text names it</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>Button of the warning window that puts the shutdown off by ten minutes</extracomment>
        <translation>10 minutos más</translation>
    </message>
</context>
<context>
    <name>sd::WindowCommands</name>
    <message>
        <source>not a moment: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is what it gave for the moment</extracomment>
        <translation>no es un momento: %1</translation>
    </message>
    <message>
        <source>that moment has passed: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is the moment, as 2026-12-24 18:00:00</extracomment>
        <translation>ese momento ya pasó: %1</translation>
    </message>
    <message>
        <source>too late: the computer is already shutting down</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal</extracomment>
        <translation>demasiado tarde: el equipo ya se está apagando</translation>
    </message>
    <message>
        <source>not a trigger: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is what it gave for the trigger</extracomment>
        <translation>no es un disparador: %1</translation>
    </message>
</context>
<context>
    <name>sd::Countdown</name>
    <message>
        <source>This cannot be watched here.</source>
        <extracomment>Why a trigger cannot be chosen where the program was given nothing to watch it with</extracomment>
        <translation>Esto no se puede vigilar aquí.</translation>
    </message>
    <message>
        <source>No program named %1 runs.</source>
        <extracomment>In a box or on the terminal, after Go or --when-exits; %1 is the program&apos;s name</extracomment>
        <translation>No se está ejecutando ningún programa llamado %1.</translation>
    </message>
    <message>
        <source>Choose the program to wait for, or type its name or process id.</source>
        <extracomment>In a box after Go, where the program to wait for was left empty</extracomment>
        <translation>Elija el programa que se debe esperar, o escriba su nombre o su identificador de proceso.</translation>
    </message>
    <message>
        <source>the request was accepted, but nothing happened within %1</source>
        <translation>la petición se aceptó, pero no pasó nada en %1</translation>
    </message>
</context>
<context>
    <name>sd::WaitingText</name>
    <message>
        <source>The idle time cannot be read</source>
        <extracomment>Where the minutes idle were, while the desktop does not say them (its idle monitor has gone)</extracomment>
        <translation>No se puede leer el tiempo de inactividad</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>The action (suspend to RAM), opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Suspensión</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Hibernación</translation>
    </message>
    <message>
        <source>Log out</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Cierre de sesión</translation>
    </message>
    <message>
        <source>Screen lock</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Bloqueo de pantalla</translation>
    </message>
    <message>
        <source>%1 when the computer is idle</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1 cuando el equipo esté inactivo</translation>
    </message>
    <message>
        <source>%1 when the program ends</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1 cuando termine el programa</translation>
    </message>
    <message>
        <source>%1 when the network goes quiet</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1 cuando la red se calme</translation>
    </message>
    <message>
        <source>Waiting for the computer to be idle:</source>
        <extracomment>Bold, above how long the computer has been idle; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Esperando inactividad:</translation>
    </message>
    <message>
        <source>Waiting for the program to end:</source>
        <extracomment>Bold, above the name of the program waited for; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Esperando el fin del programa:</translation>
    </message>
    <message>
        <source>Waiting for the network to go quiet:</source>
        <extracomment>Bold, above the network&apos;s traffic; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Esperando a que la red se calme:</translation>
    </message>
    <message>
        <source>Idle for %1 of %2 min</source>
        <extracomment>How long the computer has been idle: %1 of the %2 minutes chosen</extracomment>
        <translation>Inactivo %1 de %2 min</translation>
    </message>
    <message>
        <source>%1 KiB/s</source>
        <extracomment>The network&apos;s received traffic now; %1 is a number of kibibytes a second</extracomment>
        <translation>%1 KiB/s</translation>
    </message>
    <message>
        <source>Quiet for %1 of %2 min</source>
        <extracomment>How long the network has been quiet: %1 of the %2 minutes chosen</extracomment>
        <translation>Tranquila %1 de %2 min</translation>
    </message>
    <message>
        <source>Process %1</source>
        <extracomment>The program waited for, known only by its process id %1</extracomment>
        <translation>Proceso %1</translation>
    </message>
    <message>
        <source>Not done: nothing more will happen</source>
        <translation>No se hizo: no pasará nada más</translation>
    </message>
    <message>
        <source>Refused: nothing more will happen</source>
        <translation>Rechazado: no pasará nada más</translation>
    </message>
    <message>
        <source>Passed: nothing will happen</source>
        <translation>Pasado: no pasará nada</translation>
    </message>
</context>
</TS>
