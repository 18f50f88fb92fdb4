<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>Qt&apos;s --help option in the command line&apos;s help</extracomment>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>Qt&apos;s --help-all option in the command line&apos;s help</extracomment>
        <translation>Zeigt Hilfe einschließlich der Qt-spezifischen Optionen an.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>On the terminal, when the program is started outside a desktop</extracomment>
        <translation>kein Bildschirm, auf dem sich das Fenster öffnen ließe (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>cannot open the window on display %1</source>
        <extracomment>On the terminal; %1 names the display, as :0</extracomment>
        <translation>das Fenster lässt sich auf dem Bildschirm %1 nicht öffnen</translation>
    </message>
</context>
<context>
    <name>sd::CommandLine</name>
    <message>
        <source>--at needs a time, such as 23:30 or &quot;2026-12-24 18:00&quot;</source>
        <extracomment>On the terminal. Keep --at, 23:30 and &quot;2026-12-24 18:00&quot; as they are, straight quotes included: they are what is typed</extracomment>
        <translation>--at braucht eine Uhrzeit, etwa 23:30 oder &quot;2026-12-24 18:00&quot;</translation>
    </message>
    <message>
        <source>--in needs a span, such as 45m or 1h30m</source>
        <extracomment>On the terminal. Keep --in, 45m and 1h30m as they are: the option reads only these letters (h hours, m minutes)</extracomment>
        <translation>--in braucht eine Dauer, etwa 45m oder 1h30m</translation>
    </message>
    <message>
        <source>not a time; give hh:mm or hh:mm:ss, or a date and time as &quot;YYYY-MM-DD hh:mm[:ss]&quot;</source>
        <extracomment>On the terminal, after the option and the value given. Keep hh:mm, hh:mm:ss and &quot;YYYY-MM-DD hh:mm[:ss]&quot; as they are, straight quotes included</extracomment>
        <translation>keine Uhrzeit; geben Sie hh:mm oder hh:mm:ss an, oder Datum und Uhrzeit als &quot;YYYY-MM-DD hh:mm[:ss]&quot;</translation>
    </message>
    <message>
        <source>no such time of day (00:00 to 23:59:59)</source>
        <extracomment>On the terminal, after the option and the value given, as --at 25:61</extracomment>
        <translation>diese Uhrzeit gibt es nicht (00:00 bis 23:59:59)</translation>
    </message>
    <message>
        <source>no such date</source>
        <extracomment>On the terminal, after the option and the value given, as --at 2026-02-30 10:00</extracomment>
        <translation>dieses Datum gibt es nicht</translation>
    </message>
    <message>
        <source>that moment has passed</source>
        <extracomment>On the terminal, after the option and the value given: a date and time in the past</extracomment>
        <translation>dieser Zeitpunkt ist schon vorbei</translation>
    </message>
    <message>
        <source>not a span; give minutes (90), or hours, minutes and seconds such as 1h30m, 45m or 30s</source>
        <extracomment>On the terminal, after the option and the value given. Keep 90, 1h30m, 45m and 30s as they are: the option reads only these letters (h hours, m minutes, s seconds)</extracomment>
        <translation>keine Dauer; geben Sie Minuten an (90), oder Stunden, Minuten und Sekunden wie 1h30m, 45m oder 30s</translation>
    </message>
    <message>
        <source>that is no time from now</source>
        <extracomment>On the terminal, after the option and the value given, as --in 0</extracomment>
        <translation>diese Dauer ist null</translation>
    </message>
    <message>
        <source>too far ahead (the pickers end with the year 9999)</source>
        <extracomment>On the terminal, after the option and the value given: the shutdown date picker goes no further than 9999</extracomment>
        <translation>zu weit in der Zukunft (die Datumsauswahl reicht bis zum Jahr 9999)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <extracomment>On the terminal, under a mistake on the command line; %1 is the program&apos;s command, shutdown-timer</extracomment>
        <translation>»%1 --help« zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Powers the computer off at a chosen date and time.
Without options it opens the window, or brings the running one to the front.
The options act on the running window as a person would in it; --at, --in
and --show open one when none runs.</source>
        <extracomment>The start of --help. Lines of at most 79 characters; keep --at, --in and --show</extracomment>
        <translation>Schaltet den Computer zum gewählten Datum und zur gewählten Uhrzeit aus.
Ohne Optionen öffnet es das Fenster oder holt das laufende Fenster nach vorn.
Die Optionen wirken auf das laufende Fenster, wie eine Person darin handeln
würde; --at, --in und --show öffnen eines, wenn keines läuft.</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 idle (--status), or the window refused; 2 a mistake
on the command line, and nothing was sent; 3 no window runs (--status, --stop).</source>
        <translation>Exit-Status: 0 erledigt; 1 kein Countdown aktiv (--status) oder das Fenster hat
abgelehnt; 2 Fehler in der Befehlszeile, nichts wurde gesendet; 3 kein Fenster
läuft (--status, --stop).</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>In --help, the value of --at, as in &quot;--at &lt;time&gt;&quot;: one word</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>span</source>
        <extracomment>In --help, the value of --in, as in &quot;--in &lt;span&gt;&quot;: one word</extracomment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Arms the countdown for &lt;%1&gt;: hh:mm or hh:mm:ss today, or tomorrow once it has passed today; or a date and time, &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot;.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --at, &lt;time&gt;. Keep hh:mm, hh:mm:ss and &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot; as they are, straight quotes included: they are what is typed</extracomment>
        <translation>Startet den Countdown bis &lt;%1&gt;: hh:mm oder hh:mm:ss heute, oder morgen, wenn die Zeit heute schon vorbei ist; oder Datum und Uhrzeit, &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot;.</translation>
    </message>
    <message>
        <source>Arms the countdown for now plus &lt;%1&gt;, to the second: 45m, 1h30m, 2h, 1d12h, 90s, or a number of minutes (90).</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --in, &lt;span&gt;. Keep 45m, 1h30m, 2h, 1d12h, 90s and 90 as they are: the option reads only these letters (d days, h hours, m minutes, s seconds)</extracomment>
        <translation>Startet den Countdown bis jetzt plus &lt;%1&gt;, auf die Sekunde genau: 45m, 1h30m, 2h, 1d12h, 90s oder eine Anzahl Minuten (90).</translation>
    </message>
    <message>
        <source>Disarms the countdown.</source>
        <extracomment>In --help, for --stop</extracomment>
        <translation>Beendet den Countdown.</translation>
    </message>
    <message>
        <source>Brings the window to the front.</source>
        <extracomment>In --help, for --show</extracomment>
        <translation>Holt das Fenster nach vorn.</translation>
    </message>
    <message>
        <source>Prints &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;, and exits with 0, 1 or 3 for them.</source>
        <extracomment>In --help, for --status. %1, %2 and %3 are the lines it prints, which stay in English for the scripts that read them</extracomment>
        <translation>Gibt „%1“, „%2“ oder „%3“ aus und endet entsprechend mit 0, 1 oder 3.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>On the terminal; %1 is a word given without an option, as 23:30</extracomment>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform &lt;name&gt;, -display &lt;display&gt;, -style &lt;style&gt; and -reverse, are described in the documentation of Qt&apos;s QApplication and QGuiApplication.</source>
        <extracomment>At the end of --help-all. Keep the options and what follows them, and the names QApplication and QGuiApplication</extracomment>
        <translation>Qts eigene Optionen, etwa -platform &lt;name&gt;, -display &lt;display&gt;, -style &lt;style&gt; und -reverse, beschreibt die Dokumentation von QApplication und QGuiApplication in Qt.</translation>
    </message>
    <message>
        <source>%1: give one of --at, --in, --stop, --show and --status</source>
        <extracomment>On the terminal; %1 lists the options given, as &quot;--at, --stop&quot;. Keep the options</extracomment>
        <translation>%1: geben Sie nur eine von --at, --in, --stop, --show und --status an</translation>
    </message>
    <message>
        <source>give --%1 once</source>
        <extracomment>On the terminal; --%1 is an option given twice, --at or --in</extracomment>
        <translation>geben Sie --%1 nur einmal an</translation>
    </message>
    <message>
        <source>the running window refused: %1</source>
        <extracomment>On the terminal; %1 is the window&apos;s reason, as &quot;not a moment: ...&quot;</extracomment>
        <translation>das laufende Fenster hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>4 a window runs but does not answer, and nothing was done.</source>
        <translation>4 ein Fenster läuft, antwortet aber nicht, und nichts wurde ausgeführt.</translation>
    </message>
    <message>
        <source>a window runs but does not answer; nothing was done</source>
        <extracomment>On the terminal, when the running window is stopped or hangs</extracomment>
        <translation>ein Fenster läuft, antwortet aber nicht; nichts wurde ausgeführt</translation>
    </message>
    <message>
        <source>5 armed, but the system says it will not allow it (why: on standard error).</source>
        <extracomment>In --help, under the exit status 4. Lines of at most 79 characters</extracomment>
        <translation>5 gestellt, aber das System erlaubt es nicht (der Grund steht auf stderr).</translation>
    </message>
    <message>
        <source>too late to stop: the computer is already shutting down</source>
        <extracomment>On the terminal, after --stop once the request has gone out</extracomment>
        <translation>zu spät zum Anhalten: der Computer wird bereits heruntergefahren</translation>
    </message>
    <message>
        <source>6 --stop came too late: the request to shut down had already gone out.</source>
        <extracomment>In --help, under the exit status 5. Lines of at most 79 characters; keep --stop</extracomment>
        <translation>6 --stop kam zu spät: die Anfrage zum Herunterfahren war schon gestellt.</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <extracomment>On the terminal, after a value an option cannot read; %1 is the other option with that value, as &quot;--in 15m&quot;</extracomment>
        <translation>meinten Sie %1?</translation>
    </message>
    <message>
        <source>action</source>
        <extracomment>In --help, the value of --action, as in &quot;--action &lt;action&gt;&quot;: one word</extracomment>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>--action %1: not an action; give one of %2</source>
        <extracomment>On the terminal; %1 is the value given, %2 lists the names --action takes, which stay as they are</extracomment>
        <translation>--action %1: keine Aktion; geben Sie eines von %2 an</translation>
    </message>
    <message>
        <source>--%1 needs a span, such as 30m or 1h</source>
        <extracomment>On the terminal; --%1 is the option, --when-idle or --when-quiet. Keep 30m and 1h as they are: the option reads only these letters (h hours, m minutes)</extracomment>
        <translation>--%1 braucht eine Dauer, etwa 30m oder 1h</translation>
    </message>
    <message>
        <source>--when-exits needs a program&apos;s name or a process id</source>
        <extracomment>On the terminal. Keep --when-exits</extracomment>
        <translation>--when-exits braucht einen Programmnamen oder eine Prozess-ID</translation>
    </message>
    <message>
        <source>the rate must be above zero, such as 10KiB/s</source>
        <extracomment>On the terminal, after the option and the value given. Keep 10KiB/s</extracomment>
        <translation>die Rate muss über null liegen, etwa 10KiB/s</translation>
    </message>
    <message>
        <source>not a rate; give one such as 10KiB/s, 512B or 1.5M</source>
        <extracomment>On the terminal, after the option and the value given. Keep 10KiB/s, 512B and 1.5M as they are: the option reads only these units (B bytes, K kibibytes, M mebibytes a second)</extracomment>
        <translation>keine Rate; geben Sie etwa 10KiB/s, 512B oder 1.5M an</translation>
    </message>
    <message>
        <source>program</source>
        <extracomment>In --help, the value of --when-exits, as in &quot;--when-exits &lt;program&gt;&quot;: one word</extracomment>
        <translation>programm</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until nobody has used the computer for &lt;%1&gt; (a span as for --in); it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-idle, &lt;span&gt;. Keep --in</extracomment>
        <translation>Lässt den Countdown warten, bis der Computer &lt;%1&gt; lang nicht benutzt wurde (eine Dauer wie bei --in); dann warnt er und handelt eine Minute später.</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until &lt;%1&gt; has ended: a program&apos;s name (all its processes, later ones too, until none has run for 10 s) or a process id; it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-exits, &lt;program&gt;</extracomment>
        <translation>Lässt den Countdown warten, bis &lt;%1&gt; beendet ist: ein Programmname (alle seine Prozesse, auch später gestartete, bis 10 s lang keiner lief) oder eine Prozess-ID; dann warnt er und handelt eine Minute später.</translation>
    </message>
    <message>
        <source>With --at, --in or a --when option: what happens then, one of %1; poweroff when not given.</source>
        <extracomment>In --help, for --action; %1 lists the names it takes, which stay as they are. Keep --at, --in, --when and poweroff</extracomment>
        <translation>Mit --at, --in oder einer --when-Option: was dann geschieht, eines von %1; poweroff, wenn nicht angegeben.</translation>
    </message>
    <message>
        <source>While a --when option waits, &quot;%1&quot; (exit 0).</source>
        <extracomment>In --help, for --status, after its other lines. %1 is the line it prints, which stays in English for the scripts that read it</extracomment>
        <translation>Während eine --when-Option wartet, &quot;%1&quot; (Status 0).</translation>
    </message>
    <message>
        <source>%1: give one of --at, --in, --when-idle, --when-exits, --when-quiet, --stop, --show and --status</source>
        <extracomment>On the terminal; %1 lists the options given, as &quot;--when-idle, --at&quot;. Keep the options</extracomment>
        <translation>%1: geben Sie eine von --at, --in, --when-idle, --when-exits, --when-quiet, --stop, --show und --status an</translation>
    </message>
    <message>
        <source>--action goes with --at, --in or a --when option</source>
        <extracomment>On the terminal. Keep --action, --at, --in and --when</extracomment>
        <translation>--action gehört zu --at, --in oder einer --when-Option</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until the network has received less than a rate for &lt;%1&gt;: 10m, or 10m,50KiB/s with a rate after the comma, 10KiB/s when none is given (B, K or M a second); it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-quiet, &lt;span&gt;. Keep 10m, 10m,50KiB/s, 10KiB/s, B, K and M as they are: the option reads only these units</extracomment>
        <translation>Lässt den Countdown warten, bis das Netzwerk &lt;%1&gt; lang weniger als eine Rate empfangen hat: 10m, oder 10m,50KiB/s mit einer Rate nach dem Komma, 10KiB/s ohne Angabe (B, K oder M pro Sekunde); dann warnt er und handelt eine Minute später.</translation>
    </message>
    <message>
        <source>--when-exits: a name with a line break, or of some 4000 bytes or more, cannot be sent to the window</source>
        <extracomment>On the terminal; keep --when-exits</extracomment>
        <translation>--when-exits: ein Name mit Zeilenumbruch oder von etwa 4000 Bytes oder mehr kann nicht an das Fenster gesendet werden</translation>
    </message>
    <message>
        <source>7 armed, but the request was refused or came to nothing (--status).</source>
        <translation>7 gestellt, aber die Anfrage wurde abgelehnt oder blieb ohne Folgen (--status).</translation>
    </message>
    <message>
        <source>Once the request at the moment was refused, or accepted and nothing happened, &quot;%1&quot; or &quot;%2&quot; (exit 7): nothing more will happen then.</source>
        <translation>Wurde die Anfrage zum Zeitpunkt abgelehnt, oder angenommen und nichts geschah, &quot;%1&quot; oder &quot;%2&quot; (Status 7): dann geschieht nichts mehr.</translation>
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
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>In the tray icon&apos;s menu: disarms the countdown, as the window&apos;s Stop does</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>In the tray icon&apos;s menu: puts the moment off by ten minutes</extracomment>
        <translation>10 Minuten später</translation>
    </message>
    <message>
        <source>Not armed</source>
        <extracomment>The tray icon&apos;s tooltip while nothing is armed, after the program&apos;s name</extracomment>
        <translation>Nicht aktiviert</translation>
    </message>
    <message>
        <source>%1 — %2 left</source>
        <extracomment>The tray icon&apos;s tooltip while armed: %1 says what happens when, as &quot;Shutdown at 23:30&quot;; %2 is the time left in hours, minutes and seconds, as 0:42:10</extracomment>
        <translation>%1 — noch %2</translation>
    </message>
</context>
<context>
    <name>sd::DateTimePicker</name>
    <message>
        <source>“%1” is no time: it stays %2</source>
        <extracomment>Under the time picker, for a typed or pasted text that is no time; %1 is that text, %2 the time the picker keeps</extracomment>
        <translation>„%1“ ist keine Uhrzeit: es bleibt bei %2</translation>
    </message>
    <message>
        <source>“%1” is no date: it stays %2</source>
        <extracomment>Under the date picker, for a typed or pasted text that is no date; %1 is that text, %2 the date the picker keeps</extracomment>
        <translation>„%1“ ist kein Datum: es bleibt beim %2</translation>
    </message>
</context>
<context>
    <name>sd::DesktopWarning</name>
    <message>
        <source>Show the window</source>
        <extracomment>Button of the warning notification that brings the window up</extracomment>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button of the warning notification that disarms the countdown, as the window&apos;s Stop does; the warning&apos;s text names it</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>Button of the warning notification that puts the shutdown off by ten minutes</extracomment>
        <translation>10 Minuten später</translation>
    </message>
</context>
<context>
    <name>sd::DialSpot</name>
    <message>
        <source>Analog dial</source>
        <extracomment>Accessible name of the clock face that shows the time left (read by screen readers)</extracomment>
        <translation>Analoges Zifferblatt</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <extracomment>Read by screen readers for the clock face; %1 is the time left, as 01:20:05</extracomment>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
</context>
<context>
    <name>sd::InputIdle</name>
    <message>
        <source>This desktop does not say how long it has been idle</source>
        <extracomment>Why the countdown cannot wait for the computer to be left alone: nothing on this desktop says how long there has been no key, pointer or touch</extracomment>
        <translation>Diese Arbeitsumgebung gibt nicht an, wie lange sie schon unbenutzt ist</translation>
    </message>
    <message>
        <source>Still asking the desktop how long it has been idle</source>
        <extracomment>Why the countdown cannot wait for idleness yet: the desktop has not answered</extracomment>
        <translation>Die Arbeitsumgebung wird noch gefragt, wie lange sie schon unbenutzt ist</translation>
    </message>
    <message>
        <source>The desktop did not say how long it has been idle: %1</source>
        <extracomment>%1 is the desktop&apos;s own error message</extracomment>
        <translation>Die Arbeitsumgebung hat nicht angegeben, wie lange sie schon unbenutzt ist: %1</translation>
    </message>
    <message>
        <source>The connection to the desktop was lost</source>
        <extracomment>Why the countdown cannot wait for idleness any more: the display server went away</extracomment>
        <translation>Die Verbindung zur Arbeitsumgebung ist verloren gegangen</translation>
    </message>
</context>
<context>
    <name>sd::LoginManager</name>
    <message>
        <source>This user may not power the computer off: the system offers no power-off to programs here, so the computer will stay on at the chosen moment</source>
        <extracomment>Shown in an error box (which adds a full stop) when the system offers programs no power-off at all</extracomment>
        <translation>Dieser Benutzer darf den Computer nicht ausschalten: Das System bietet Programmen hier kein Ausschalten an, daher bleibt der Computer zum gewählten Zeitpunkt eingeschaltet</translation>
    </message>
    <message>
        <source>This user may not power the computer off: the system&apos;s rules do not allow it, so the computer will stay on at the chosen moment</source>
        <extracomment>Shown in an error box (which adds a full stop) when the system&apos;s rules (polkit) refuse</extracomment>
        <translation>Dieser Benutzer darf den Computer nicht ausschalten: Die Regeln des Systems erlauben es nicht, daher bleibt der Computer zum gewählten Zeitpunkt eingeschaltet</translation>
    </message>
    <message>
        <source>The login manager did not answer in %1</source>
        <extracomment>In an error box; %1 is how long the program waited, as &quot;25 seconds&quot;</extracomment>
        <translation>Die Anmeldeverwaltung hat nicht innerhalb von %1 geantwortet</translation>
    </message>
    <message>
        <source>No connection to the system bus</source>
        <extracomment>In an error box: the program could not reach the system&apos;s message bus (D-Bus)</extracomment>
        <translation>Keine Verbindung zum Systembus</translation>
    </message>
    <message>
        <source>The system does not offer this to programs here</source>
        <extracomment>Hint of an action the system offers no program (restart, sleep, ...); also in an error box, which adds a full stop</extracomment>
        <translation>Das System bietet dies hier keinem Programm an</translation>
    </message>
    <message>
        <source>The system&apos;s rules do not allow this for this user</source>
        <extracomment>Hint of an action the system&apos;s rules (polkit) refuse this user; also in an error box, which adds a full stop</extracomment>
        <translation>Die Regeln des Systems erlauben dies diesem Benutzer nicht</translation>
    </message>
    <message>
        <source>No session manager of a desktop runs that could log out</source>
        <extracomment>Hint of &quot;Log out&quot; where no desktop session manager (GNOME&apos;s, KDE Plasma&apos;s, Xfce&apos;s) runs; also in an error box, which adds a full stop</extracomment>
        <translation>Es läuft keine Sitzungsverwaltung einer Arbeitsumgebung, die abmelden könnte</translation>
    </message>
</context>
<context>
    <name>sd::NetworkTraffic</name>
    <message>
        <source>The network&apos;s counters cannot be read: %1</source>
        <extracomment>%1 names the file and the system&apos;s reason, as &quot;/proc/net/dev: Permission denied&quot;</extracomment>
        <translation>Die Zähler des Netzwerks lassen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>The network&apos;s counters in %1 are not in a known form</source>
        <extracomment>%1 names the file, as /proc/net/dev</extracomment>
        <translation>Die Zähler des Netzwerks in %1 haben keine bekannte Form</translation>
    </message>
</context>
<context>
    <name>sd::Notifier</name>
    <message>
        <source>Shut Down</source>
        <extracomment>The program&apos;s name, as the desktop shows it with the warning; as in the menu entry</extracomment>
        <translation>Ausschalten</translation>
    </message>
</context>
<context>
    <name>sd::OutsideText</name>
    <message>
        <source>… (shortened)</source>
        <extracomment>Ends a text from the system or another program that was cut short</extracomment>
        <translation>… (gekürzt)</translation>
    </message>
</context>
<context>
    <name>sd::ProcessEnd</name>
    <message>
        <source>No program was chosen</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end: none was chosen</extracomment>
        <translation>Es wurde kein Programm gewählt</translation>
    </message>
    <message>
        <source>Process %1 has already ended</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is its process number</extracomment>
        <translation>Prozess %1 ist bereits beendet</translation>
    </message>
    <message>
        <source>This system cannot watch for a program&apos;s end: it needs Linux 5.3 or later</source>
        <extracomment>The system&apos;s kernel is older than the one that can tell a process&apos;s end</extracomment>
        <translation>Dieses System kann das Ende eines Programms nicht beobachten: Dazu ist Linux 5.3 oder neuer nötig</translation>
    </message>
    <message>
        <source>Process %1 cannot be watched: %2</source>
        <extracomment>%1 is the process number, %2 the system&apos;s reason</extracomment>
        <translation>Prozess %1 lässt sich nicht beobachten: %2</translation>
    </message>
    <message>
        <source>No process %1 runs.</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is a number no process can have</extracomment>
        <translation>Kein Prozess %1 läuft.</translation>
    </message>
    <message>
        <source>Process %1 is Shut Down itself.</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is this program&apos;s process number</extracomment>
        <translation>Prozess %1 ist dieses Programm selbst.</translation>
    </message>
</context>
<context>
    <name>sd::ShutdownRequest</name>
    <message>
        <source>This user may not power the computer off: Windows does not give this account the right to shut the system down, so the computer will stay on at the chosen moment</source>
        <extracomment>In the error box at Go, on Windows</extracomment>
        <translation>Dieser Benutzer darf den Computer nicht ausschalten: Windows gibt diesem Konto nicht das Recht, das System auszuschalten, daher bleibt der Computer zum gewählten Zeitpunkt eingeschaltet</translation>
    </message>
    <message>
        <source>Windows does not give this account the right to shut the system down, so nothing will happen at the chosen moment</source>
        <translation>Windows gibt diesem Konto nicht das Recht, das System herunterzufahren, daher geschieht zum gewählten Zeitpunkt nichts</translation>
    </message>
    <message>
        <source>Windows does not allow this on this computer</source>
        <extracomment>Hint of sleep or hibernation where Windows&apos; power settings do not allow it</extracomment>
        <translation>Windows erlaubt dies auf diesem Computer nicht</translation>
    </message>
</context>
<context>
    <name>sd::SingleInstance</name>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <extracomment>Why the program does not look for a window it already has open (on the terminal)</extracomment>
        <translation>XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <extracomment>%1 is a path</extracomment>
        <translation>%1 ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>%1 is not a directory</source>
        <extracomment>%1 is a path</extracomment>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to user %2</source>
        <extracomment>%1 is a path, %2 a user&apos;s number</extracomment>
        <translation>%1 gehört dem Benutzer %2</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 ist für andere Benutzer offen (Modus %2)</translation>
    </message>
    <message>
        <source>%1 is not a socket</source>
        <translation>%1 ist kein Socket</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>not checking for another window: %1</source>
        <extracomment>On the terminal; %1 says why</extracomment>
        <translation>keine Suche nach einem anderen Fenster: %1</translation>
    </message>
    <message>
        <source>not checking for another window: cannot create %1</source>
        <extracomment>On the terminal; %1 is a path</extracomment>
        <translation>keine Suche nach einem anderen Fenster: %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>another window holds %1 but does not answer; opening one more</source>
        <extracomment>On the terminal; %1 is a path</extracomment>
        <translation>ein anderes Fenster hält %1, antwortet aber nicht; ein weiteres wird geöffnet</translation>
    </message>
    <message>
        <source>later starts cannot reach this window: %1</source>
        <extracomment>On the terminal; %1 is the system&apos;s reason</extracomment>
        <translation>spätere Starts erreichen dieses Fenster nicht: %1</translation>
    </message>
    <message>
        <source>empty request</source>
        <extracomment>The running window&apos;s answer to a later start that sent nothing</extracomment>
        <translation>leere Anfrage</translation>
    </message>
    <message>
        <source>unknown request: %1</source>
        <extracomment>The running window&apos;s answer to a request it does not know; %1 is its first word</extracomment>
        <translation>unbekannte Anfrage: %1</translation>
    </message>
</context>
<context>
    <name>sd::Application</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no text of its own</extracomment>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <extracomment>The program&apos;s name, on the task bar and as the caption of its error boxes; as in the menu entry</extracomment>
        <translation>Ausschalten</translation>
    </message>
</context>
<context>
    <name>sd::MainWindow</name>
    <message>
        <source>Shut down</source>
        <extracomment>The main window&apos;s caption. The program&apos;s name (&quot;Shut Down&quot;) is translated apart.</extracomment>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Your computer will shut down for:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Ihr Computer schaltet sich aus in:</translation>
    </message>
    <message>
        <source>For this time your computer will shut down</source>
        <extracomment>Hint of the label that shows the hours, minutes and seconds left</extracomment>
        <translation>Zeit bis zum Ausschalten des Computers</translation>
    </message>
    <message>
        <source>How many months. days, years left to shut down.</source>
        <extracomment>Hint of the label that shows the months/days/years left, as 0/2/0</extracomment>
        <translation>Verbleibende Monate, Tage und Jahre bis zum Ausschalten.</translation>
    </message>
    <message>
        <source>Time when to shut down</source>
        <extracomment>Hint and accessible name of the picker for the time of the shutdown</extracomment>
        <translation>Uhrzeit des Ausschaltens</translation>
    </message>
    <message>
        <source>Date when to shut down</source>
        <extracomment>Hint and accessible name of the picker for the date of the shutdown</extracomment>
        <translation>Datum des Ausschaltens</translation>
    </message>
    <message>
        <source>Current date</source>
        <extracomment>Hint and accessible name of the greyed picker that shows today&apos;s date</extracomment>
        <translation>Heutiges Datum</translation>
    </message>
    <message>
        <source>Current time</source>
        <extracomment>Hint and accessible name of the greyed picker that shows the time now</extracomment>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <extracomment>Button that arms the countdown; &amp; marks the access key (Alt+letter)</extracomment>
        <translation>&amp;Los</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Button that disarms the countdown; &amp; marks the access key, not the letter of Go</extracomment>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Analog</source>
        <extracomment>Check box that shows the time left on a small clock face instead of as digits; 96 pixels wide with its box; &amp; marks the access key, not the letter of Go or Stop</extracomment>
        <translation>&amp;Analog</translation>
    </message>
    <message>
        <source>The computer could not be shut down: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>Der Computer konnte nicht ausgeschaltet werden: %1</translation>
    </message>
    <message>
        <source>It is too late to stop: the computer is already shutting down</source>
        <extracomment>In a box, after Stop or &quot;10 more minutes&quot; once the request to power off has gone out</extracomment>
        <translation>Zum Anhalten ist es zu spät: Der Computer wird bereits heruntergefahren</translation>
    </message>
    <message>
        <source>%1 %2 has passed: set a moment that lies ahead, then press Go</source>
        <extracomment>In a box after Go; %1 is the shutdown date and %2 the time the pickers show</extracomment>
        <translation>%1 %2 ist schon vorbei: Stellen Sie einen Zeitpunkt in der Zukunft ein und drücken Sie dann auf Los</translation>
    </message>
    <message>
        <source>Your computer will restart in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Ihr Computer startet neu in:</translation>
    </message>
    <message>
        <source>Your computer will go to sleep in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Bereitschaft des Computers in:</translation>
    </message>
    <message>
        <source>Your computer will hibernate in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Ruhezustand des Computers in:</translation>
    </message>
    <message>
        <source>You will be logged out in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Sie werden abgemeldet in:</translation>
    </message>
    <message>
        <source>Your screen will lock in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Der Bildschirm wird gesperrt in:</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>An entry of the drop-down of what happens at the moment (110 pixels wide at most)</extracomment>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>An entry of the drop-down of what happens at the moment: suspend to RAM</extracomment>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <extracomment>An entry of the drop-down of what happens at the moment: suspend to disk</extracomment>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Log out</source>
        <extracomment>An entry of the drop-down of what happens at the moment: end the desktop session</extracomment>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <extracomment>An entry of the drop-down of what happens at the moment: lock the screen</extracomment>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>The computer could not be restarted: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>Der Computer konnte nicht neu gestartet werden: %1</translation>
    </message>
    <message>
        <source>The computer could not be put to sleep: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>Der Computer konnte nicht in Bereitschaft versetzt werden: %1</translation>
    </message>
    <message>
        <source>The computer could not hibernate: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>Der Computer konnte nicht in den Ruhezustand versetzt werden: %1</translation>
    </message>
    <message>
        <source>You could not be logged out: %1</source>
        <extracomment>%1 is the reason that the desktop&apos;s session manager gave</extracomment>
        <translation>Sie konnten nicht abgemeldet werden: %1</translation>
    </message>
    <message>
        <source>The screen could not be locked: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>Der Bildschirm konnte nicht gesperrt werden: %1</translation>
    </message>
    <message>
        <source>Ac&amp;tion:</source>
        <extracomment>Above the drop-down of what happens at the moment; &amp; marks the access key, not the letter of Go, Stop or Analog</extracomment>
        <translation>A&amp;ktion:</translation>
    </message>
    <message>
        <source>What happens at the chosen moment</source>
        <extracomment>Hint and accessible name of the drop-down of what happens at the moment</extracomment>
        <translation>Was zum gewählten Zeitpunkt geschieht</translation>
    </message>
    <message>
        <source>When idle</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: a time without input (110 pixels wide at most)</extracomment>
        <translation>Bei Leerlauf</translation>
    </message>
    <message>
        <source>Program ends</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: the end of a program (110 pixels wide at most)</extracomment>
        <translation>Programmende</translation>
    </message>
    <message>
        <source>Network quiet</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: little received traffic (110 pixels wide at most)</extracomment>
        <translation>Netz ruhig</translation>
    </message>
    <message>
        <source>At a time</source>
        <extracomment>The first entry of the drop-down of what the countdown waits for: the time and date in the pickers (110 pixels wide at most)</extracomment>
        <translation>Zur Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;When:</source>
        <extracomment>Above the drop-down of what the countdown waits for; &amp; marks the access key, not the letter of Go, Stop, Analog or Action</extracomment>
        <translation>&amp;Wann:</translation>
    </message>
    <message>
        <source>What the countdown waits for</source>
        <extracomment>Hint and accessible name of the drop-down of what the countdown waits for</extracomment>
        <translation>Worauf der Countdown wartet</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes in the trigger&apos;s fields, with its space</extracomment>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Minutes without input before it acts</source>
        <extracomment>Hint and accessible name of the field of minutes without input before the action</extracomment>
        <translation>Minuten ohne Eingabe, bevor es handelt</translation>
    </message>
    <message>
        <source>The program to wait for: pick one, or type its name or process id</source>
        <extracomment>Hint and accessible name of the drop-down of the program to wait for</extracomment>
        <translation>Das Programm, auf das gewartet wird: wählen Sie eines, oder geben Sie seinen Namen oder seine Prozess-ID ein</translation>
    </message>
    <message>
        <source>&amp;Refresh list</source>
        <extracomment>Button that lists the running programs again; &amp; marks the access key, not the letter of Go, Stop, Analog, Action or When</extracomment>
        <translation>&amp;Neu einlesen</translation>
    </message>
    <message>
        <source>Minutes the network must stay quiet</source>
        <extracomment>Hint and accessible name of the field of minutes the network must stay quiet</extracomment>
        <translation>Minuten, die das Netzwerk ruhig bleiben muss</translation>
    </message>
    <message>
        <source> KiB/s</source>
        <extracomment>After the number of kibibytes a second in the field of the network&apos;s quiet rate, with its space</extracomment>
        <translation> KiB/s</translation>
    </message>
    <message>
        <source>Received traffic below which the network is quiet</source>
        <extracomment>Hint and accessible name of the field of the received rate below which the network is quiet</extracomment>
        <translation>Empfangene Datenrate, unter der das Netzwerk als ruhig gilt</translation>
    </message>
</context>
<context>
    <name>sd::TimeWords</name>
    <message>
        <source>1 minute</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;)</extracomment>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;); one minute has a text of its own</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;)</extracomment>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;); one second has a text of its own</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>under a second</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;)</extracomment>
        <translation>weniger als einer Sekunde</translation>
    </message>
</context>
<context>
    <name>sd::WarningText</name>
    <message>
        <source>The system will ask for a password at that moment; without it the computer stays on.</source>
        <extracomment>Added to the warning&apos;s text when the system will ask for a password to power off</extracomment>
        <translation>Das System fragt dann nach einem Passwort; ohne das Passwort bleibt der Computer eingeschaltet.</translation>
    </message>
    <message>
        <source>These programs hold the shutdown back and will stop it: %1.</source>
        <extracomment>Added to the last warning; %1 lists other programs (with their reasons) that block the shutdown, separated by semicolons</extracomment>
        <translation>Diese Programme halten das Ausschalten auf und werden es verhindern: %1.</translation>
    </message>
    <message>
        <source>Shutdown at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Ausschalten um %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Ends the list of programs that block the shutdown when it is too long to show whole; %1 is the programs named, %n how many more there are</extracomment>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer powers off in %1, on %2 at %3. Save your work in other programs, or choose Stop to keep the computer on.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Der Computer schaltet sich in %1 aus, am %2 um %3. Speichern Sie Ihre Arbeit in anderen Programmen oder wählen Sie „Stopp“, damit er eingeschaltet bleibt.</translation>
    </message>
    <message>
        <source>Restart at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Neustart um %1</translation>
    </message>
    <message>
        <source>Sleep at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Bereitschaft um %1</translation>
    </message>
    <message>
        <source>Hibernation at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Ruhezustand um %1</translation>
    </message>
    <message>
        <source>Log out at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Abmelden um %1</translation>
    </message>
    <message>
        <source>Screen lock at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Bildschirmsperre um %1</translation>
    </message>
    <message>
        <source>The computer restarts in %1, on %2 at %3. Save your work in other programs, or choose Stop to keep it running.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Der Computer startet in %1 neu, am %2 um %3. Speichern Sie Ihre Arbeit in anderen Programmen oder wählen Sie „Stopp“, damit er weiterläuft.</translation>
    </message>
    <message>
        <source>The computer goes to sleep in %1, on %2 at %3. Choose Stop to keep it awake.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Der Computer geht in %1 in Bereitschaft, am %2 um %3. Wählen Sie „Stopp“, damit er wach bleibt.</translation>
    </message>
    <message>
        <source>The computer hibernates in %1, on %2 at %3. Choose Stop to keep it running.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Der Computer geht in %1 in den Ruhezustand, am %2 um %3. Wählen Sie „Stopp“, damit er weiterläuft.</translation>
    </message>
    <message>
        <source>You will be logged out in %1, on %2 at %3. Save your work in other programs, or choose Stop to stay logged in.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Sie werden in %1 abgemeldet, am %2 um %3. Speichern Sie Ihre Arbeit in anderen Programmen oder wählen Sie „Stopp“, um angemeldet zu bleiben.</translation>
    </message>
    <message>
        <source>The screen locks in %1, on %2 at %3. Choose Stop to keep it unlocked.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Der Bildschirm wird in %1 gesperrt, am %2 um %3. Wählen Sie „Stopp“, damit er entsperrt bleibt.</translation>
    </message>
    <message>
        <source>The system will ask for a password at that moment; without it nothing happens.</source>
        <extracomment>Added to the warning&apos;s text when the system will ask for a password for the action (restart, sleep, ...) the warning names</extracomment>
        <translation>Das System fragt dann nach einem Passwort; ohne das Passwort geschieht nichts.</translation>
    </message>
    <message>
        <source>Nobody has used the computer for %1.</source>
        <extracomment>Opens the warning when the computer was left idle; %1 is the time, as &quot;30 minutes&quot;</extracomment>
        <translation>Der Computer wurde seit %1 nicht benutzt.</translation>
    </message>
    <message>
        <source>The program you were waiting for has ended.</source>
        <extracomment>Opens the warning when the program the person waited for has ended</extracomment>
        <translation>Das Programm, auf das Sie gewartet haben, ist beendet.</translation>
    </message>
    <message>
        <source>%1 has ended.</source>
        <extracomment>Opens the warning when the program the person waited for has ended; %1 is its name</extracomment>
        <translation>%1 ist beendet.</translation>
    </message>
    <message>
        <source>The network has been quiet for %1: the download seems finished.</source>
        <extracomment>Opens the warning when the network&apos;s traffic stayed low; %1 is the time, as &quot;10 minutes&quot;</extracomment>
        <translation>Das Netzwerk ist seit %1 ruhig: Der Download scheint fertig zu sein.</translation>
    </message>
</context>
<context>
    <name>sd::WarningWindow</name>
    <message>
        <source>Stop</source>
        <extracomment>Button of the warning window that disarms the countdown, as the main window&apos;s Stop does; the warning&apos;s text names it</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>Button of the warning window that puts the shutdown off by ten minutes</extracomment>
        <translation>10 Minuten später</translation>
    </message>
</context>
<context>
    <name>sd::WindowCommands</name>
    <message>
        <source>not a moment: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is what it gave for the moment</extracomment>
        <translation>kein Zeitpunkt: %1</translation>
    </message>
    <message>
        <source>that moment has passed: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is the moment, as 2026-12-24 18:00:00</extracomment>
        <translation>dieser Zeitpunkt ist schon vorbei: %1</translation>
    </message>
    <message>
        <source>too late: the computer is already shutting down</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal</extracomment>
        <translation>zu spät: der Computer wird bereits heruntergefahren</translation>
    </message>
    <message>
        <source>not a trigger: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is what it gave for the trigger</extracomment>
        <translation>kein Auslöser: %1</translation>
    </message>
</context>
<context>
    <name>sd::Countdown</name>
    <message>
        <source>This cannot be watched here.</source>
        <extracomment>Why a trigger cannot be chosen where the program was given nothing to watch it with</extracomment>
        <translation>Das lässt sich hier nicht beobachten.</translation>
    </message>
    <message>
        <source>No program named %1 runs.</source>
        <extracomment>In a box or on the terminal, after Go or --when-exits; %1 is the program&apos;s name</extracomment>
        <translation>Es läuft kein Programm namens %1.</translation>
    </message>
    <message>
        <source>Choose the program to wait for, or type its name or process id.</source>
        <extracomment>In a box after Go, where the program to wait for was left empty</extracomment>
        <translation>Wählen Sie das Programm, auf das gewartet werden soll, oder geben Sie seinen Namen oder seine Prozess-ID ein.</translation>
    </message>
    <message>
        <source>the request was accepted, but nothing happened within %1</source>
        <translation>die Anfrage wurde angenommen, aber binnen %1 geschah nichts</translation>
    </message>
</context>
<context>
    <name>sd::WaitingText</name>
    <message>
        <source>The idle time cannot be read</source>
        <extracomment>Where the minutes idle were, while the desktop does not say them (its idle monitor has gone)</extracomment>
        <translation>Die Leerlaufzeit ist nicht lesbar</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>The action (suspend to RAM), opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Log out</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Screen lock</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Bildschirmsperre</translation>
    </message>
    <message>
        <source>%1 when the computer is idle</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1, wenn der Computer untätig ist</translation>
    </message>
    <message>
        <source>%1 when the program ends</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1, wenn das Programm endet</translation>
    </message>
    <message>
        <source>%1 when the network goes quiet</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1, wenn das Netzwerk ruhig wird</translation>
    </message>
    <message>
        <source>Waiting for the computer to be idle:</source>
        <extracomment>Bold, above how long the computer has been idle; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Warten, bis der Rechner ruht:</translation>
    </message>
    <message>
        <source>Waiting for the program to end:</source>
        <extracomment>Bold, above the name of the program waited for; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Warten auf das Programmende:</translation>
    </message>
    <message>
        <source>Waiting for the network to go quiet:</source>
        <extracomment>Bold, above the network&apos;s traffic; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Warten, bis das Netz ruhig ist:</translation>
    </message>
    <message>
        <source>Idle for %1 of %2 min</source>
        <extracomment>How long the computer has been idle: %1 of the %2 minutes chosen</extracomment>
        <translation>Ruhe: %1 von %2 Min.</translation>
    </message>
    <message>
        <source>%1 KiB/s</source>
        <extracomment>The network&apos;s received traffic now; %1 is a number of kibibytes a second</extracomment>
        <translation>%1 KiB/s</translation>
    </message>
    <message>
        <source>Quiet for %1 of %2 min</source>
        <extracomment>How long the network has been quiet: %1 of the %2 minutes chosen</extracomment>
        <translation>Ruhig: %1 von %2 Min.</translation>
    </message>
    <message>
        <source>Process %1</source>
        <extracomment>The program waited for, known only by its process id %1</extracomment>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>Not done: nothing more will happen</source>
        <translation>Nicht erfolgt: es geschieht nichts mehr</translation>
    </message>
    <message>
        <source>Refused: nothing more will happen</source>
        <translation>Abgelehnt: es geschieht nichts mehr</translation>
    </message>
    <message>
        <source>Passed: nothing will happen</source>
        <translation>Verstrichen: es geschieht nichts</translation>
    </message>
</context>
</TS>
