<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>Qt&apos;s --help option in the command line&apos;s help</extracomment>
        <translation>Help tonen over de opdrachtregelopties.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>Qt&apos;s --help-all option in the command line&apos;s help</extracomment>
        <translation>Help tonen inclusief Qt-specifieke opties.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>On the terminal, when the program is started outside a desktop</extracomment>
        <translation>geen beeldscherm om het venster op te openen (DISPLAY noch WAYLAND_DISPLAY is ingesteld)</translation>
    </message>
    <message>
        <source>cannot open the window on display %1</source>
        <extracomment>On the terminal; %1 names the display, as :0</extracomment>
        <translation>kan het venster niet openen op beeldscherm %1</translation>
    </message>
</context>
<context>
    <name>sd::CommandLine</name>
    <message>
        <source>--at needs a time, such as 23:30 or &quot;2026-12-24 18:00&quot;</source>
        <extracomment>On the terminal. Keep --at, 23:30 and &quot;2026-12-24 18:00&quot; as they are, straight quotes included: they are what is typed</extracomment>
        <translation>--at heeft een tijd nodig, zoals 23:30 of &quot;2026-12-24 18:00&quot;</translation>
    </message>
    <message>
        <source>--in needs a span, such as 45m or 1h30m</source>
        <extracomment>On the terminal. Keep --in, 45m and 1h30m as they are: the option reads only these letters (h hours, m minutes)</extracomment>
        <translation>--in heeft een tijdsduur nodig, zoals 45m of 1h30m</translation>
    </message>
    <message>
        <source>not a time; give hh:mm or hh:mm:ss, or a date and time as &quot;YYYY-MM-DD hh:mm[:ss]&quot;</source>
        <extracomment>On the terminal, after the option and the value given. Keep hh:mm, hh:mm:ss and &quot;YYYY-MM-DD hh:mm[:ss]&quot; as they are, straight quotes included</extracomment>
        <translation>geen tijd; geef hh:mm of hh:mm:ss, of een datum en tijd als &quot;YYYY-MM-DD hh:mm[:ss]&quot;</translation>
    </message>
    <message>
        <source>no such time of day (00:00 to 23:59:59)</source>
        <extracomment>On the terminal, after the option and the value given, as --at 25:61</extracomment>
        <translation>dit tijdstip bestaat niet (00:00 tot 23:59:59)</translation>
    </message>
    <message>
        <source>no such date</source>
        <extracomment>On the terminal, after the option and the value given, as --at 2026-02-30 10:00</extracomment>
        <translation>deze datum bestaat niet</translation>
    </message>
    <message>
        <source>that moment has passed</source>
        <extracomment>On the terminal, after the option and the value given: a date and time in the past</extracomment>
        <translation>dat moment is al voorbij</translation>
    </message>
    <message>
        <source>not a span; give minutes (90), or hours, minutes and seconds such as 1h30m, 45m or 30s</source>
        <extracomment>On the terminal, after the option and the value given. Keep 90, 1h30m, 45m and 30s as they are: the option reads only these letters (h hours, m minutes, s seconds)</extracomment>
        <translation>geen tijdsduur; geef minuten (90), of uren, minuten en seconden zoals 1h30m, 45m of 30s</translation>
    </message>
    <message>
        <source>that is no time from now</source>
        <extracomment>On the terminal, after the option and the value given, as --in 0</extracomment>
        <translation>die tijdsduur is nul</translation>
    </message>
    <message>
        <source>too far ahead (the pickers end with the year 9999)</source>
        <extracomment>On the terminal, after the option and the value given: the shutdown date picker goes no further than 9999</extracomment>
        <translation>te ver vooruit (de kiezers gaan tot het jaar 9999)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <extracomment>On the terminal, under a mistake on the command line; %1 is the program&apos;s command, shutdown-timer</extracomment>
        <translation>Probeer &apos;%1 --help&apos; voor de opties.</translation>
    </message>
    <message>
        <source>Powers the computer off at a chosen date and time.
Without options it opens the window, or brings the running one to the front.
The options act on the running window as a person would in it; --at, --in
and --show open one when none runs.</source>
        <extracomment>The start of --help. Lines of at most 79 characters; keep --at, --in and --show</extracomment>
        <translation>Schakelt de computer uit op een gekozen datum en tijd.
Zonder opties opent het het venster, of haalt het geopende venster naar voren.
De opties werken op het geopende venster zoals iemand dat zelf in het venster
zou doen; --at, --in en --show openen er een als er geen is.</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 idle (--status), or the window refused; 2 a mistake
on the command line, and nothing was sent; 3 no window runs (--status, --stop).</source>
        <translation>Afsluitstatus: 0 gedaan; 1 er wordt niet afgeteld (--status), of het venster
weigerde; 2 een fout op de opdrachtregel, er is niets verstuurd; 3 er is geen
venster (--status, --stop).</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>In --help, the value of --at, as in &quot;--at &lt;time&gt;&quot;: one word</extracomment>
        <translation>tijd</translation>
    </message>
    <message>
        <source>span</source>
        <extracomment>In --help, the value of --in, as in &quot;--in &lt;span&gt;&quot;: one word</extracomment>
        <translation>duur</translation>
    </message>
    <message>
        <source>Arms the countdown for &lt;%1&gt;: hh:mm or hh:mm:ss today, or tomorrow once it has passed today; or a date and time, &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot;.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --at, &lt;time&gt;. Keep hh:mm, hh:mm:ss and &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot; as they are, straight quotes included: they are what is typed</extracomment>
        <translation>Start het aftellen tot &lt;%1&gt;: hh:mm of hh:mm:ss vandaag, of morgen als die tijd vandaag al voorbij is; of een datum en tijd, &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot;.</translation>
    </message>
    <message>
        <source>Arms the countdown for now plus &lt;%1&gt;, to the second: 45m, 1h30m, 2h, 1d12h, 90s, or a number of minutes (90).</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --in, &lt;span&gt;. Keep 45m, 1h30m, 2h, 1d12h, 90s and 90 as they are: the option reads only these letters (d days, h hours, m minutes, s seconds)</extracomment>
        <translation>Start het aftellen tot nu plus &lt;%1&gt;, op de seconde: 45m, 1h30m, 2h, 1d12h, 90s, of een aantal minuten (90).</translation>
    </message>
    <message>
        <source>Disarms the countdown.</source>
        <extracomment>In --help, for --stop</extracomment>
        <translation>Stopt het aftellen.</translation>
    </message>
    <message>
        <source>Brings the window to the front.</source>
        <extracomment>In --help, for --show</extracomment>
        <translation>Haalt het venster naar voren.</translation>
    </message>
    <message>
        <source>Prints &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;, and exits with 0, 1 or 3 for them.</source>
        <extracomment>In --help, for --status. %1, %2 and %3 are the lines it prints, which stay in English for the scripts that read them</extracomment>
        <translation>Toont ‘%1’, ‘%2’ of ‘%3’, en eindigt daarbij met 0, 1 of 3.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>On the terminal; %1 is a word given without an option, as 23:30</extracomment>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform &lt;name&gt;, -display &lt;display&gt;, -style &lt;style&gt; and -reverse, are described in the documentation of Qt&apos;s QApplication and QGuiApplication.</source>
        <extracomment>At the end of --help-all. Keep the options and what follows them, and the names QApplication and QGuiApplication</extracomment>
        <translation>De eigen opties van Qt, zoals -platform &lt;name&gt;, -display &lt;display&gt;, -style &lt;style&gt; en -reverse, staan beschreven in de documentatie van QApplication en QGuiApplication van Qt.</translation>
    </message>
    <message>
        <source>%1: give one of --at, --in, --stop, --show and --status</source>
        <extracomment>On the terminal; %1 lists the options given, as &quot;--at, --stop&quot;. Keep the options</extracomment>
        <translation>%1: geef één van --at, --in, --stop, --show en --status</translation>
    </message>
    <message>
        <source>give --%1 once</source>
        <extracomment>On the terminal; --%1 is an option given twice, --at or --in</extracomment>
        <translation>geef --%1 maar één keer</translation>
    </message>
    <message>
        <source>the running window refused: %1</source>
        <extracomment>On the terminal; %1 is the window&apos;s reason, as &quot;not a moment: ...&quot;</extracomment>
        <translation>het geopende venster weigerde: %1</translation>
    </message>
    <message>
        <source>4 a window runs but does not answer, and nothing was done.</source>
        <translation>4 er draait een venster, maar het reageert niet, en er is niets gedaan.</translation>
    </message>
    <message>
        <source>a window runs but does not answer; nothing was done</source>
        <extracomment>On the terminal, when the running window is stopped or hangs</extracomment>
        <translation>er draait een venster, maar het reageert niet; er is niets gedaan</translation>
    </message>
    <message>
        <source>5 armed, but the system says it will not allow it (why: on standard error).</source>
        <extracomment>In --help, under the exit status 4. Lines of at most 79 characters</extracomment>
        <translation>5 ingesteld, maar het systeem staat het niet toe (reden: op stderr).</translation>
    </message>
    <message>
        <source>too late to stop: the computer is already shutting down</source>
        <extracomment>On the terminal, after --stop once the request has gone out</extracomment>
        <translation>te laat om te stoppen: de computer wordt al afgesloten</translation>
    </message>
    <message>
        <source>6 --stop came too late: the request to shut down had already gone out.</source>
        <extracomment>In --help, under the exit status 5. Lines of at most 79 characters; keep --stop</extracomment>
        <translation>6 --stop kwam te laat: het verzoek tot afsluiten was al verstuurd.</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <extracomment>On the terminal, after a value an option cannot read; %1 is the other option with that value, as &quot;--in 15m&quot;</extracomment>
        <translation>bedoelde u %1?</translation>
    </message>
    <message>
        <source>action</source>
        <extracomment>In --help, the value of --action, as in &quot;--action &lt;action&gt;&quot;: one word</extracomment>
        <translation>actie</translation>
    </message>
    <message>
        <source>--action %1: not an action; give one of %2</source>
        <extracomment>On the terminal; %1 is the value given, %2 lists the names --action takes, which stay as they are</extracomment>
        <translation>--action %1: geen actie; geef een van %2</translation>
    </message>
    <message>
        <source>--%1 needs a span, such as 30m or 1h</source>
        <extracomment>On the terminal; --%1 is the option, --when-idle or --when-quiet. Keep 30m and 1h as they are: the option reads only these letters (h hours, m minutes)</extracomment>
        <translation>--%1 heeft een duur nodig, zoals 30m of 1h</translation>
    </message>
    <message>
        <source>--when-exits needs a program&apos;s name or a process id</source>
        <extracomment>On the terminal. Keep --when-exits</extracomment>
        <translation>--when-exits heeft een programmanaam of een proces-id nodig</translation>
    </message>
    <message>
        <source>the rate must be above zero, such as 10KiB/s</source>
        <extracomment>On the terminal, after the option and the value given. Keep 10KiB/s</extracomment>
        <translation>de snelheid moet boven nul liggen, zoals 10KiB/s</translation>
    </message>
    <message>
        <source>not a rate; give one such as 10KiB/s, 512B or 1.5M</source>
        <extracomment>On the terminal, after the option and the value given. Keep 10KiB/s, 512B and 1.5M as they are: the option reads only these units (B bytes, K kibibytes, M mebibytes a second)</extracomment>
        <translation>geen snelheid; geef er een zoals 10KiB/s, 512B of 1.5M</translation>
    </message>
    <message>
        <source>program</source>
        <extracomment>In --help, the value of --when-exits, as in &quot;--when-exits &lt;program&gt;&quot;: one word</extracomment>
        <translation>programma</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until nobody has used the computer for &lt;%1&gt; (a span as for --in); it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-idle, &lt;span&gt;. Keep --in</extracomment>
        <translation>Laat het aftellen wachten tot niemand de computer &lt;%1&gt; heeft gebruikt (een duur zoals bij --in); dan waarschuwt het, en handelt een minuut later.</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until &lt;%1&gt; has ended: a program&apos;s name (all its processes, later ones too, until none has run for 10 s) or a process id; it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-exits, &lt;program&gt;</extracomment>
        <translation>Laat het aftellen wachten tot &lt;%1&gt; is beëindigd: een programmanaam (al zijn processen, ook latere, tot er 10 s geen meer draaide) of een proces-id; dan waarschuwt het, en handelt een minuut later.</translation>
    </message>
    <message>
        <source>With --at, --in or a --when option: what happens then, one of %1; poweroff when not given.</source>
        <extracomment>In --help, for --action; %1 lists the names it takes, which stay as they are. Keep --at, --in, --when and poweroff</extracomment>
        <translation>Met --at, --in of een --when-optie: wat er dan gebeurt, een van %1; poweroff als niets is opgegeven.</translation>
    </message>
    <message>
        <source>While a --when option waits, &quot;%1&quot; (exit 0).</source>
        <extracomment>In --help, for --status, after its other lines. %1 is the line it prints, which stays in English for the scripts that read it</extracomment>
        <translation>Terwijl een --when-optie wacht, &quot;%1&quot; (status 0).</translation>
    </message>
    <message>
        <source>%1: give one of --at, --in, --when-idle, --when-exits, --when-quiet, --stop, --show and --status</source>
        <extracomment>On the terminal; %1 lists the options given, as &quot;--when-idle, --at&quot;. Keep the options</extracomment>
        <translation>%1: geef een van --at, --in, --when-idle, --when-exits, --when-quiet, --stop, --show en --status</translation>
    </message>
    <message>
        <source>--action goes with --at, --in or a --when option</source>
        <extracomment>On the terminal. Keep --action, --at, --in and --when</extracomment>
        <translation>--action hoort bij --at, --in of een --when-optie</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until the network has received less than a rate for &lt;%1&gt;: 10m, or 10m,50KiB/s with a rate after the comma, 10KiB/s when none is given (B, K or M a second); it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-quiet, &lt;span&gt;. Keep 10m, 10m,50KiB/s, 10KiB/s, B, K and M as they are: the option reads only these units</extracomment>
        <translation>Laat het aftellen wachten tot het netwerk &lt;%1&gt; lang minder dan een snelheid heeft ontvangen: 10m, of 10m,50KiB/s met een snelheid na de komma, 10KiB/s als er geen is opgegeven (B, K of M per seconde); dan waarschuwt het, en handelt een minuut later.</translation>
    </message>
    <message>
        <source>--when-exits: a name with a line break, or of some 4000 bytes or more, cannot be sent to the window</source>
        <extracomment>On the terminal; keep --when-exits</extracomment>
        <translation>--when-exits: een naam met een regeleinde, of van zo&apos;n 4000 bytes of meer, kan niet naar het venster worden gestuurd</translation>
    </message>
    <message>
        <source>7 armed, but the request was refused or came to nothing (--status).</source>
        <translation>7 ingesteld, maar het verzoek werd geweigerd of had geen gevolg (--status).</translation>
    </message>
    <message>
        <source>Once the request at the moment was refused, or accepted and nothing happened, &quot;%1&quot; or &quot;%2&quot; (exit 7): nothing more will happen then.</source>
        <translation>Werd het verzoek op het moment geweigerd, of aanvaard zonder dat er iets gebeurde, &quot;%1&quot; of &quot;%2&quot; (status 7): dan gebeurt er niets meer.</translation>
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
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>In the tray icon&apos;s menu: disarms the countdown, as the window&apos;s Stop does</extracomment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>In the tray icon&apos;s menu: puts the moment off by ten minutes</extracomment>
        <translation>10 minuten later</translation>
    </message>
    <message>
        <source>Not armed</source>
        <extracomment>The tray icon&apos;s tooltip while nothing is armed, after the program&apos;s name</extracomment>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>%1 — %2 left</source>
        <extracomment>The tray icon&apos;s tooltip while armed: %1 says what happens when, as &quot;Shutdown at 23:30&quot;; %2 is the time left in hours, minutes and seconds, as 0:42:10</extracomment>
        <translation>%1 — nog %2</translation>
    </message>
</context>
<context>
    <name>sd::DateTimePicker</name>
    <message>
        <source>“%1” is no time: it stays %2</source>
        <extracomment>Under the time picker, for a typed or pasted text that is no time; %1 is that text, %2 the time the picker keeps</extracomment>
        <translation>‘%1’ is geen tijd: het blijft %2</translation>
    </message>
    <message>
        <source>“%1” is no date: it stays %2</source>
        <extracomment>Under the date picker, for a typed or pasted text that is no date; %1 is that text, %2 the date the picker keeps</extracomment>
        <translation>‘%1’ is geen datum: het blijft %2</translation>
    </message>
</context>
<context>
    <name>sd::DesktopWarning</name>
    <message>
        <source>Show the window</source>
        <extracomment>Button of the warning notification that brings the window up</extracomment>
        <translation>Venster tonen</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button of the warning notification that disarms the countdown, as the window&apos;s Stop does; the warning&apos;s text names it</extracomment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>Button of the warning notification that puts the shutdown off by ten minutes</extracomment>
        <translation>10 minuten later</translation>
    </message>
</context>
<context>
    <name>sd::DialSpot</name>
    <message>
        <source>Analog dial</source>
        <extracomment>Accessible name of the clock face that shows the time left (read by screen readers)</extracomment>
        <translation>Analoge wijzerplaat</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <extracomment>Read by screen readers for the clock face; %1 is the time left, as 01:20:05</extracomment>
        <translation>Resterende tijd: %1</translation>
    </message>
</context>
<context>
    <name>sd::InputIdle</name>
    <message>
        <source>This desktop does not say how long it has been idle</source>
        <extracomment>Why the countdown cannot wait for the computer to be left alone: nothing on this desktop says how long there has been no key, pointer or touch</extracomment>
        <translation>Deze desktop geeft niet aan hoe lang hij al niet gebruikt wordt</translation>
    </message>
    <message>
        <source>Still asking the desktop how long it has been idle</source>
        <extracomment>Why the countdown cannot wait for idleness yet: the desktop has not answered</extracomment>
        <translation>De desktop wordt nog gevraagd hoe lang hij al niet gebruikt wordt</translation>
    </message>
    <message>
        <source>The desktop did not say how long it has been idle: %1</source>
        <extracomment>%1 is the desktop&apos;s own error message</extracomment>
        <translation>De desktop gaf niet aan hoe lang hij al niet gebruikt wordt: %1</translation>
    </message>
    <message>
        <source>The connection to the desktop was lost</source>
        <extracomment>Why the countdown cannot wait for idleness any more: the display server went away</extracomment>
        <translation>De verbinding met de desktop is verbroken</translation>
    </message>
</context>
<context>
    <name>sd::LoginManager</name>
    <message>
        <source>This user may not power the computer off: the system offers no power-off to programs here, so the computer will stay on at the chosen moment</source>
        <extracomment>Shown in an error box (which adds a full stop) when the system offers programs no power-off at all</extracomment>
        <translation>Deze gebruiker mag de computer niet afsluiten: het systeem laat programma’s de computer hier niet afsluiten, dus de computer blijft op het gekozen moment aan</translation>
    </message>
    <message>
        <source>This user may not power the computer off: the system&apos;s rules do not allow it, so the computer will stay on at the chosen moment</source>
        <extracomment>Shown in an error box (which adds a full stop) when the system&apos;s rules (polkit) refuse</extracomment>
        <translation>Deze gebruiker mag de computer niet afsluiten: de regels van het systeem staan het niet toe, dus de computer blijft op het gekozen moment aan</translation>
    </message>
    <message>
        <source>The login manager did not answer in %1</source>
        <extracomment>In an error box; %1 is how long the program waited, as &quot;25 seconds&quot;</extracomment>
        <translation>De aanmeldbeheerder antwoordde niet binnen %1</translation>
    </message>
    <message>
        <source>No connection to the system bus</source>
        <extracomment>In an error box: the program could not reach the system&apos;s message bus (D-Bus)</extracomment>
        <translation>Geen verbinding met de systeembus</translation>
    </message>
    <message>
        <source>The system does not offer this to programs here</source>
        <extracomment>Hint of an action the system offers no program (restart, sleep, ...); also in an error box, which adds a full stop</extracomment>
        <translation>Het systeem biedt dit hier niet aan programma’s aan</translation>
    </message>
    <message>
        <source>The system&apos;s rules do not allow this for this user</source>
        <extracomment>Hint of an action the system&apos;s rules (polkit) refuse this user; also in an error box, which adds a full stop</extracomment>
        <translation>De regels van het systeem staan dit niet toe voor deze gebruiker</translation>
    </message>
    <message>
        <source>No session manager of a desktop runs that could log out</source>
        <extracomment>Hint of &quot;Log out&quot; where no desktop session manager (GNOME&apos;s, KDE Plasma&apos;s, Xfce&apos;s) runs; also in an error box, which adds a full stop</extracomment>
        <translation>Er draait geen sessiebeheer van een bureaublad dat kan afmelden</translation>
    </message>
</context>
<context>
    <name>sd::NetworkTraffic</name>
    <message>
        <source>The network&apos;s counters cannot be read: %1</source>
        <extracomment>%1 names the file and the system&apos;s reason, as &quot;/proc/net/dev: Permission denied&quot;</extracomment>
        <translation>De tellers van het netwerk kunnen niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The network&apos;s counters in %1 are not in a known form</source>
        <extracomment>%1 names the file, as /proc/net/dev</extracomment>
        <translation>De tellers van het netwerk in %1 hebben geen bekende vorm</translation>
    </message>
</context>
<context>
    <name>sd::Notifier</name>
    <message>
        <source>Shut Down</source>
        <extracomment>The program&apos;s name, as the desktop shows it with the warning; as in the menu entry</extracomment>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>sd::OutsideText</name>
    <message>
        <source>… (shortened)</source>
        <extracomment>Ends a text from the system or another program that was cut short</extracomment>
        <translation>… (ingekort)</translation>
    </message>
</context>
<context>
    <name>sd::ProcessEnd</name>
    <message>
        <source>No program was chosen</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end: none was chosen</extracomment>
        <translation>Er is geen programma gekozen</translation>
    </message>
    <message>
        <source>Process %1 has already ended</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is its process number</extracomment>
        <translation>Proces %1 is al beëindigd</translation>
    </message>
    <message>
        <source>This system cannot watch for a program&apos;s end: it needs Linux 5.3 or later</source>
        <extracomment>The system&apos;s kernel is older than the one that can tell a process&apos;s end</extracomment>
        <translation>Dit systeem kan het einde van een programma niet volgen: daarvoor is Linux 5.3 of nieuwer nodig</translation>
    </message>
    <message>
        <source>Process %1 cannot be watched: %2</source>
        <extracomment>%1 is the process number, %2 the system&apos;s reason</extracomment>
        <translation>Proces %1 kan niet worden gevolgd: %2</translation>
    </message>
    <message>
        <source>No process %1 runs.</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is a number no process can have</extracomment>
        <translation>Er draait geen proces %1.</translation>
    </message>
    <message>
        <source>Process %1 is Shut Down itself.</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is this program&apos;s process number</extracomment>
        <translation>Proces %1 is dit programma zelf.</translation>
    </message>
</context>
<context>
    <name>sd::ShutdownRequest</name>
    <message>
        <source>This user may not power the computer off: Windows does not give this account the right to shut the system down, so the computer will stay on at the chosen moment</source>
        <extracomment>In the error box at Go, on Windows</extracomment>
        <translation>Deze gebruiker mag de computer niet afsluiten: Windows geeft dit account niet het recht het systeem af te sluiten, dus de computer blijft op het gekozen moment aan</translation>
    </message>
    <message>
        <source>Windows does not give this account the right to shut the system down, so nothing will happen at the chosen moment</source>
        <translation>Windows geeft dit account niet het recht om het systeem af te sluiten, dus op het gekozen moment gebeurt er niets</translation>
    </message>
    <message>
        <source>Windows does not allow this on this computer</source>
        <extracomment>Hint of sleep or hibernation where Windows&apos; power settings do not allow it</extracomment>
        <translation>Windows staat dit op deze computer niet toe</translation>
    </message>
</context>
<context>
    <name>sd::SingleInstance</name>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <extracomment>Why the program does not look for a window it already has open (on the terminal)</extracomment>
        <translation>XDG_RUNTIME_DIR is niet ingesteld</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <extracomment>%1 is a path</extracomment>
        <translation>%1 is een symbolische koppeling</translation>
    </message>
    <message>
        <source>%1 is not a directory</source>
        <extracomment>%1 is a path</extracomment>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>%1 belongs to user %2</source>
        <extracomment>%1 is a path, %2 a user&apos;s number</extracomment>
        <translation>%1 is van gebruiker %2</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 staat open voor andere gebruikers (modus %2)</translation>
    </message>
    <message>
        <source>%1 is not a socket</source>
        <translation>%1 is geen socket</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 is geen bestand</translation>
    </message>
    <message>
        <source>not checking for another window: %1</source>
        <extracomment>On the terminal; %1 says why</extracomment>
        <translation>er wordt niet naar een ander venster gezocht: %1</translation>
    </message>
    <message>
        <source>not checking for another window: cannot create %1</source>
        <extracomment>On the terminal; %1 is a path</extracomment>
        <translation>er wordt niet naar een ander venster gezocht: %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>another window holds %1 but does not answer; opening one more</source>
        <extracomment>On the terminal; %1 is a path</extracomment>
        <translation>een ander venster houdt %1 vast maar antwoordt niet; er wordt nog een geopend</translation>
    </message>
    <message>
        <source>later starts cannot reach this window: %1</source>
        <extracomment>On the terminal; %1 is the system&apos;s reason</extracomment>
        <translation>latere starts kunnen dit venster niet bereiken: %1</translation>
    </message>
    <message>
        <source>empty request</source>
        <extracomment>The running window&apos;s answer to a later start that sent nothing</extracomment>
        <translation>leeg verzoek</translation>
    </message>
    <message>
        <source>unknown request: %1</source>
        <extracomment>The running window&apos;s answer to a request it does not know; %1 is its first word</extracomment>
        <translation>onbekend verzoek: %1</translation>
    </message>
</context>
<context>
    <name>sd::Application</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no text of its own</extracomment>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <extracomment>The program&apos;s name, on the task bar and as the caption of its error boxes; as in the menu entry</extracomment>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>sd::MainWindow</name>
    <message>
        <source>Shut down</source>
        <extracomment>The main window&apos;s caption. The program&apos;s name (&quot;Shut Down&quot;) is translated apart.</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Your computer will shut down for:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Uw computer sluit af over:</translation>
    </message>
    <message>
        <source>For this time your computer will shut down</source>
        <extracomment>Hint of the label that shows the hours, minutes and seconds left</extracomment>
        <translation>Tijd tot uw computer afsluit</translation>
    </message>
    <message>
        <source>How many months. days, years left to shut down.</source>
        <extracomment>Hint of the label that shows the months/days/years left, as 0/2/0</extracomment>
        <translation>Aantal maanden, dagen en jaren tot het afsluiten.</translation>
    </message>
    <message>
        <source>Time when to shut down</source>
        <extracomment>Hint and accessible name of the picker for the time of the shutdown</extracomment>
        <translation>Tijdstip van afsluiten</translation>
    </message>
    <message>
        <source>Date when to shut down</source>
        <extracomment>Hint and accessible name of the picker for the date of the shutdown</extracomment>
        <translation>Datum van afsluiten</translation>
    </message>
    <message>
        <source>Current date</source>
        <extracomment>Hint and accessible name of the greyed picker that shows today&apos;s date</extracomment>
        <translation>Huidige datum</translation>
    </message>
    <message>
        <source>Current time</source>
        <extracomment>Hint and accessible name of the greyed picker that shows the time now</extracomment>
        <translation>Huidige tijd</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <extracomment>Button that arms the countdown; &amp; marks the access key (Alt+letter)</extracomment>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Button that disarms the countdown; &amp; marks the access key, not the letter of Go</extracomment>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Analog</source>
        <extracomment>Check box that shows the time left on a small clock face instead of as digits; 96 pixels wide with its box; &amp; marks the access key, not the letter of Go or Stop</extracomment>
        <translation>&amp;Analoog</translation>
    </message>
    <message>
        <source>The computer could not be shut down: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>De computer kon niet worden afgesloten: %1</translation>
    </message>
    <message>
        <source>It is too late to stop: the computer is already shutting down</source>
        <extracomment>In a box, after Stop or &quot;10 more minutes&quot; once the request to power off has gone out</extracomment>
        <translation>Het is te laat om te stoppen: de computer wordt al afgesloten</translation>
    </message>
    <message>
        <source>%1 %2 has passed: set a moment that lies ahead, then press Go</source>
        <extracomment>In a box after Go; %1 is the shutdown date and %2 the time the pickers show</extracomment>
        <translation>%1 %2 is al voorbij: stel een moment in de toekomst in en druk dan op Starten</translation>
    </message>
    <message>
        <source>Your computer will restart in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Uw computer herstart over:</translation>
    </message>
    <message>
        <source>Your computer will go to sleep in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Slaapstand over:</translation>
    </message>
    <message>
        <source>Your computer will hibernate in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Sluimerstand over:</translation>
    </message>
    <message>
        <source>You will be logged out in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>U wordt afgemeld over:</translation>
    </message>
    <message>
        <source>Your screen will lock in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Scherm vergrendeld over:</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>An entry of the drop-down of what happens at the moment (110 pixels wide at most)</extracomment>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>An entry of the drop-down of what happens at the moment: suspend to RAM</extracomment>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <extracomment>An entry of the drop-down of what happens at the moment: suspend to disk</extracomment>
        <translation>Sluimerstand</translation>
    </message>
    <message>
        <source>Log out</source>
        <extracomment>An entry of the drop-down of what happens at the moment: end the desktop session</extracomment>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <extracomment>An entry of the drop-down of what happens at the moment: lock the screen</extracomment>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>The computer could not be restarted: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>De computer kon niet worden herstart: %1</translation>
    </message>
    <message>
        <source>The computer could not be put to sleep: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>De computer kon niet in slaapstand worden gezet: %1</translation>
    </message>
    <message>
        <source>The computer could not hibernate: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>De computer kon niet in sluimerstand worden gezet: %1</translation>
    </message>
    <message>
        <source>You could not be logged out: %1</source>
        <extracomment>%1 is the reason that the desktop&apos;s session manager gave</extracomment>
        <translation>U kon niet worden afgemeld: %1</translation>
    </message>
    <message>
        <source>The screen could not be locked: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>Het scherm kon niet worden vergrendeld: %1</translation>
    </message>
    <message>
        <source>Ac&amp;tion:</source>
        <extracomment>Above the drop-down of what happens at the moment; &amp; marks the access key, not the letter of Go, Stop or Analog</extracomment>
        <translation>A&amp;ctie:</translation>
    </message>
    <message>
        <source>What happens at the chosen moment</source>
        <extracomment>Hint and accessible name of the drop-down of what happens at the moment</extracomment>
        <translation>Wat er op het gekozen moment gebeurt</translation>
    </message>
    <message>
        <source>When idle</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: a time without input (110 pixels wide at most)</extracomment>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Program ends</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: the end of a program (110 pixels wide at most)</extracomment>
        <translation>Programma klaar</translation>
    </message>
    <message>
        <source>Network quiet</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: little received traffic (110 pixels wide at most)</extracomment>
        <translation>Netwerk stil</translation>
    </message>
    <message>
        <source>At a time</source>
        <extracomment>The first entry of the drop-down of what the countdown waits for: the time and date in the pickers (110 pixels wide at most)</extracomment>
        <translation>Op een tijd</translation>
    </message>
    <message>
        <source>&amp;When:</source>
        <extracomment>Above the drop-down of what the countdown waits for; &amp; marks the access key, not the letter of Go, Stop, Analog or Action</extracomment>
        <translation>&amp;Wanneer:</translation>
    </message>
    <message>
        <source>What the countdown waits for</source>
        <extracomment>Hint and accessible name of the drop-down of what the countdown waits for</extracomment>
        <translation>Waarop het aftellen wacht</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes in the trigger&apos;s fields, with its space</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes without input before it acts</source>
        <extracomment>Hint and accessible name of the field of minutes without input before the action</extracomment>
        <translation>Minuten zonder invoer voordat het handelt</translation>
    </message>
    <message>
        <source>The program to wait for: pick one, or type its name or process id</source>
        <extracomment>Hint and accessible name of the drop-down of the program to wait for</extracomment>
        <translation>Het programma om op te wachten: kies er een, of typ de naam of het proces-id</translation>
    </message>
    <message>
        <source>&amp;Refresh list</source>
        <extracomment>Button that lists the running programs again; &amp; marks the access key, not the letter of Go, Stop, Analog, Action or When</extracomment>
        <translation>Lijst &amp;vernieuwen</translation>
    </message>
    <message>
        <source>Minutes the network must stay quiet</source>
        <extracomment>Hint and accessible name of the field of minutes the network must stay quiet</extracomment>
        <translation>Minuten dat het netwerk stil moet blijven</translation>
    </message>
    <message>
        <source> KiB/s</source>
        <extracomment>After the number of kibibytes a second in the field of the network&apos;s quiet rate, with its space</extracomment>
        <translation> KiB/s</translation>
    </message>
    <message>
        <source>Received traffic below which the network is quiet</source>
        <extracomment>Hint and accessible name of the field of the received rate below which the network is quiet</extracomment>
        <translation>Ontvangen verkeer waaronder het netwerk stil is</translation>
    </message>
</context>
<context>
    <name>sd::TimeWords</name>
    <message>
        <source>1 minute</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;)</extracomment>
        <translation>1 minuut</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;); one minute has a text of its own</extracomment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;)</extracomment>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;); one second has a text of its own</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>under a second</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;)</extracomment>
        <translation>minder dan een seconde</translation>
    </message>
</context>
<context>
    <name>sd::WarningText</name>
    <message>
        <source>The system will ask for a password at that moment; without it the computer stays on.</source>
        <extracomment>Added to the warning&apos;s text when the system will ask for a password to power off</extracomment>
        <translation>Het systeem vraagt op dat moment om een wachtwoord; zonder wachtwoord blijft de computer aan.</translation>
    </message>
    <message>
        <source>These programs hold the shutdown back and will stop it: %1.</source>
        <extracomment>Added to the last warning; %1 lists other programs (with their reasons) that block the shutdown, separated by semicolons</extracomment>
        <translation>Deze programma’s houden het afsluiten tegen en zullen het verhinderen: %1.</translation>
    </message>
    <message>
        <source>Shutdown at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Afsluiten om %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Ends the list of programs that block the shutdown when it is too long to show whole; %1 is the programs named, %n how many more there are</extracomment>
        <translation>
            <numerusform>%1 en %n andere</numerusform>
            <numerusform>%1 en %n andere</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer powers off in %1, on %2 at %3. Save your work in other programs, or choose Stop to keep the computer on.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>De computer wordt over %1 afgesloten, op %2 om %3. Sla uw werk in andere programma’s op, of kies ‘Stoppen’ om hem aan te laten.</translation>
    </message>
    <message>
        <source>Restart at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Herstarten om %1</translation>
    </message>
    <message>
        <source>Sleep at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Slaapstand om %1</translation>
    </message>
    <message>
        <source>Hibernation at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Sluimerstand om %1</translation>
    </message>
    <message>
        <source>Log out at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Afmelden om %1</translation>
    </message>
    <message>
        <source>Screen lock at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Schermvergrendeling om %1</translation>
    </message>
    <message>
        <source>The computer restarts in %1, on %2 at %3. Save your work in other programs, or choose Stop to keep it running.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>De computer wordt over %1 herstart, op %2 om %3. Sla uw werk in andere programma’s op, of kies ‘Stoppen’ om hem aan te laten.</translation>
    </message>
    <message>
        <source>The computer goes to sleep in %1, on %2 at %3. Choose Stop to keep it awake.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>De computer gaat over %1 in slaapstand, op %2 om %3. Kies ‘Stoppen’ om hem wakker te houden.</translation>
    </message>
    <message>
        <source>The computer hibernates in %1, on %2 at %3. Choose Stop to keep it running.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>De computer gaat over %1 in sluimerstand, op %2 om %3. Kies ‘Stoppen’ om hem aan te laten.</translation>
    </message>
    <message>
        <source>You will be logged out in %1, on %2 at %3. Save your work in other programs, or choose Stop to stay logged in.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>U wordt over %1 afgemeld, op %2 om %3. Sla uw werk in andere programma’s op, of kies ‘Stoppen’ om aangemeld te blijven.</translation>
    </message>
    <message>
        <source>The screen locks in %1, on %2 at %3. Choose Stop to keep it unlocked.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Het scherm wordt over %1 vergrendeld, op %2 om %3. Kies ‘Stoppen’ om het ontgrendeld te laten.</translation>
    </message>
    <message>
        <source>The system will ask for a password at that moment; without it nothing happens.</source>
        <extracomment>Added to the warning&apos;s text when the system will ask for a password for the action (restart, sleep, ...) the warning names</extracomment>
        <translation>Het systeem vraagt op dat moment om een wachtwoord; zonder wachtwoord gebeurt er niets.</translation>
    </message>
    <message>
        <source>Nobody has used the computer for %1.</source>
        <extracomment>Opens the warning when the computer was left idle; %1 is the time, as &quot;30 minutes&quot;</extracomment>
        <translation>Niemand heeft de computer %1 gebruikt.</translation>
    </message>
    <message>
        <source>The program you were waiting for has ended.</source>
        <extracomment>Opens the warning when the program the person waited for has ended</extracomment>
        <translation>Het programma waarop u wachtte is beëindigd.</translation>
    </message>
    <message>
        <source>%1 has ended.</source>
        <extracomment>Opens the warning when the program the person waited for has ended; %1 is its name</extracomment>
        <translation>%1 is beëindigd.</translation>
    </message>
    <message>
        <source>The network has been quiet for %1: the download seems finished.</source>
        <extracomment>Opens the warning when the network&apos;s traffic stayed low; %1 is the time, as &quot;10 minutes&quot;</extracomment>
        <translation>Het netwerk is al %1 stil: de download lijkt klaar.</translation>
    </message>
</context>
<context>
    <name>sd::WarningWindow</name>
    <message>
        <source>Stop</source>
        <extracomment>Button of the warning window that disarms the countdown, as the main window&apos;s Stop does; the warning&apos;s text names it</extracomment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>Button of the warning window that puts the shutdown off by ten minutes</extracomment>
        <translation>10 minuten later</translation>
    </message>
</context>
<context>
    <name>sd::WindowCommands</name>
    <message>
        <source>not a moment: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is what it gave for the moment</extracomment>
        <translation>geen moment: %1</translation>
    </message>
    <message>
        <source>that moment has passed: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is the moment, as 2026-12-24 18:00:00</extracomment>
        <translation>dat moment is al voorbij: %1</translation>
    </message>
    <message>
        <source>too late: the computer is already shutting down</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal</extracomment>
        <translation>te laat: de computer wordt al afgesloten</translation>
    </message>
    <message>
        <source>not a trigger: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is what it gave for the trigger</extracomment>
        <translation>geen trigger: %1</translation>
    </message>
</context>
<context>
    <name>sd::Countdown</name>
    <message>
        <source>This cannot be watched here.</source>
        <extracomment>Why a trigger cannot be chosen where the program was given nothing to watch it with</extracomment>
        <translation>Dit kan hier niet worden gevolgd.</translation>
    </message>
    <message>
        <source>No program named %1 runs.</source>
        <extracomment>In a box or on the terminal, after Go or --when-exits; %1 is the program&apos;s name</extracomment>
        <translation>Er draait geen programma met de naam %1.</translation>
    </message>
    <message>
        <source>Choose the program to wait for, or type its name or process id.</source>
        <extracomment>In a box after Go, where the program to wait for was left empty</extracomment>
        <translation>Kies het programma waarop gewacht moet worden, of typ de naam of het proces-ID ervan.</translation>
    </message>
    <message>
        <source>the request was accepted, but nothing happened within %1</source>
        <translation>het verzoek werd aanvaard, maar binnen %1 gebeurde er niets</translation>
    </message>
</context>
<context>
    <name>sd::WaitingText</name>
    <message>
        <source>The idle time cannot be read</source>
        <extracomment>Where the minutes idle were, while the desktop does not say them (its idle monitor has gone)</extracomment>
        <translation>De inactieve tijd kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>The action (suspend to RAM), opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Sluimerstand</translation>
    </message>
    <message>
        <source>Log out</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Screen lock</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Schermvergrendeling</translation>
    </message>
    <message>
        <source>%1 when the computer is idle</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1 als de computer inactief is</translation>
    </message>
    <message>
        <source>%1 when the program ends</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1 als het programma stopt</translation>
    </message>
    <message>
        <source>%1 when the network goes quiet</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1 als het netwerk stil wordt</translation>
    </message>
    <message>
        <source>Waiting for the computer to be idle:</source>
        <extracomment>Bold, above how long the computer has been idle; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Wacht op inactiviteit:</translation>
    </message>
    <message>
        <source>Waiting for the program to end:</source>
        <extracomment>Bold, above the name of the program waited for; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Wacht tot het programma stopt:</translation>
    </message>
    <message>
        <source>Waiting for the network to go quiet:</source>
        <extracomment>Bold, above the network&apos;s traffic; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Wacht tot het netwerk stil is:</translation>
    </message>
    <message>
        <source>Idle for %1 of %2 min</source>
        <extracomment>How long the computer has been idle: %1 of the %2 minutes chosen</extracomment>
        <translation>Inactief %1 van %2 min</translation>
    </message>
    <message>
        <source>%1 KiB/s</source>
        <extracomment>The network&apos;s received traffic now; %1 is a number of kibibytes a second</extracomment>
        <translation>%1 KiB/s</translation>
    </message>
    <message>
        <source>Quiet for %1 of %2 min</source>
        <extracomment>How long the network has been quiet: %1 of the %2 minutes chosen</extracomment>
        <translation>Stil %1 van %2 min</translation>
    </message>
    <message>
        <source>Process %1</source>
        <extracomment>The program waited for, known only by its process id %1</extracomment>
        <translation>Proces %1</translation>
    </message>
    <message>
        <source>Not done: nothing more will happen</source>
        <translation>Niet gedaan: er gebeurt niets meer</translation>
    </message>
    <message>
        <source>Refused: nothing more will happen</source>
        <translation>Geweigerd: er gebeurt niets meer</translation>
    </message>
    <message>
        <source>Passed: nothing will happen</source>
        <translation>Voorbij: er gebeurt niets</translation>
    </message>
</context>
</TS>
