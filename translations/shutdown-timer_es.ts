<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <source>1 minute</source>
        <extracomment>Put in for %1 of &quot;The login manager did not answer in %1&quot;</extracomment>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Put in for %1 of &quot;The login manager did not answer in %1&quot;; one minute has a text of its own</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>Put in for %1 of &quot;The login manager did not answer in %1&quot;</extracomment>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Put in for %1 of &quot;The login manager did not answer in %1&quot;; one second has a text of its own</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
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
        <extracomment>%1 is a folder&apos;s path, %2 its permissions in octal, as 0755</extracomment>
        <translation>%1 está abierta a otros usuarios (modo %2)</translation>
    </message>
    <message>
        <source>%1 is not a socket</source>
        <extracomment>%1 is a path</extracomment>
        <translation>%1 no es un socket</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is a path</extracomment>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>not checking for another window: %1</source>
        <extracomment>On the terminal; %1 says why</extracomment>
        <translation>no se busca otra ventana: %1</translation>
    </message>
    <message>
        <source>not checking for another window: cannot create %1</source>
        <extracomment>On the terminal; %1 is the path of a lock file</extracomment>
        <translation>no se busca otra ventana: no se puede crear %1</translation>
    </message>
    <message>
        <source>another window holds %1 but does not answer; opening one more</source>
        <extracomment>On the terminal; %1 is the path of a lock file</extracomment>
        <translation>otra ventana tiene %1 pero no responde; se abre una más</translation>
    </message>
    <message>
        <source>later starts cannot reach this window: %1</source>
        <extracomment>On the terminal; %1 is the system&apos;s reason</extracomment>
        <translation>los inicios posteriores no podrán llegar a esta ventana: %1</translation>
    </message>
</context>
<context>
    <name>sd::TApplication</name>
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
    <name>sd::TFShutDown</name>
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
</context>
<context>
    <name>sd::WarningText</name>
    <message>
        <source>1 minute</source>
        <extracomment>Put in for %1 of &quot;It powers off in %1, on %2 at %3.&quot;</extracomment>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>The computer will shut down at %1</source>
        <extracomment>The warning&apos;s title; %1 is the time of day, as 22:30</extracomment>
        <translation>El equipo se apagará a las %1</translation>
    </message>
    <message>
        <source>It powers off in %1, on %2 at %3. Save your work in other programs, or choose Stop to keep the computer on.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Se apagará dentro de %1, el %2 a las %3. Guarde su trabajo en otros programas o elija «Detener» para mantener el equipo encendido.</translation>
    </message>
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
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Put in for %1 of &quot;It powers off in %1, on %2 at %3.&quot;; one minute has a text of its own</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
</TS>
