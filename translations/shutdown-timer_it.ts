<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>Qt&apos;s --help option in the command line&apos;s help</extracomment>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>Qt&apos;s --help-all option in the command line&apos;s help</extracomment>
        <translation>Mostra la guida, incluse le opzioni specifiche di Qt.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <extracomment>On the terminal, when the program is started outside a desktop</extracomment>
        <translation>nessuno schermo su cui aprire la finestra (non è impostata né DISPLAY né WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open the window on display %1</source>
        <extracomment>On the terminal; %1 names the display, as :0</extracomment>
        <translation>impossibile aprire la finestra sullo schermo %1</translation>
    </message>
</context>
<context>
    <name>sd::CommandLine</name>
    <message>
        <source>--at needs a time, such as 23:30 or &quot;2026-12-24 18:00&quot;</source>
        <extracomment>On the terminal. Keep --at, 23:30 and &quot;2026-12-24 18:00&quot; as they are, straight quotes included: they are what is typed</extracomment>
        <translation>--at richiede un orario, come 23:30 o &quot;2026-12-24 18:00&quot;</translation>
    </message>
    <message>
        <source>--in needs a span, such as 45m or 1h30m</source>
        <extracomment>On the terminal. Keep --in, 45m and 1h30m as they are: the option reads only these letters (h hours, m minutes)</extracomment>
        <translation>--in richiede una durata, come 45m o 1h30m</translation>
    </message>
    <message>
        <source>not a time; give hh:mm or hh:mm:ss, or a date and time as &quot;YYYY-MM-DD hh:mm[:ss]&quot;</source>
        <extracomment>On the terminal, after the option and the value given. Keep hh:mm, hh:mm:ss and &quot;YYYY-MM-DD hh:mm[:ss]&quot; as they are, straight quotes included</extracomment>
        <translation>non è un orario; indica hh:mm o hh:mm:ss, oppure data e ora come &quot;YYYY-MM-DD hh:mm[:ss]&quot;</translation>
    </message>
    <message>
        <source>no such time of day (00:00 to 23:59:59)</source>
        <extracomment>On the terminal, after the option and the value given, as --at 25:61</extracomment>
        <translation>questo orario non esiste (da 00:00 a 23:59:59)</translation>
    </message>
    <message>
        <source>no such date</source>
        <extracomment>On the terminal, after the option and the value given, as --at 2026-02-30 10:00</extracomment>
        <translation>questa data non esiste</translation>
    </message>
    <message>
        <source>that moment has passed</source>
        <extracomment>On the terminal, after the option and the value given: a date and time in the past</extracomment>
        <translation>quel momento è già passato</translation>
    </message>
    <message>
        <source>not a span; give minutes (90), or hours, minutes and seconds such as 1h30m, 45m or 30s</source>
        <extracomment>On the terminal, after the option and the value given. Keep 90, 1h30m, 45m and 30s as they are: the option reads only these letters (h hours, m minutes, s seconds)</extracomment>
        <translation>non è una durata; indica i minuti (90), oppure ore, minuti e secondi come 1h30m, 45m o 30s</translation>
    </message>
    <message>
        <source>that is no time from now</source>
        <extracomment>On the terminal, after the option and the value given, as --in 0</extracomment>
        <translation>la durata è nulla</translation>
    </message>
    <message>
        <source>too far ahead (the pickers end with the year 9999)</source>
        <extracomment>On the terminal, after the option and the value given: the shutdown date picker goes no further than 9999</extracomment>
        <translation>troppo lontano (i selettori arrivano fino all’anno 9999)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <extracomment>On the terminal, under a mistake on the command line; %1 is the program&apos;s command, shutdown-timer</extracomment>
        <translation>Usa &apos;%1 --help&apos; per vedere le opzioni.</translation>
    </message>
    <message>
        <source>Powers the computer off at a chosen date and time.
Without options it opens the window, or brings the running one to the front.
The options act on the running window as a person would in it; --at, --in
and --show open one when none runs.</source>
        <extracomment>The start of --help. Lines of at most 79 characters; keep --at, --in and --show</extracomment>
        <translation>Spegne il computer alla data e all’ora scelte.
Senza opzioni apre la finestra, o porta in primo piano quella già aperta.
Le opzioni agiscono sulla finestra aperta come farebbe una persona; --at, --in
e --show ne aprono una se non ce n’è nessuna.</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 idle (--status), or the window refused; 2 a mistake
on the command line, and nothing was sent; 3 no window runs (--status, --stop).</source>
        <translation>Stato di uscita: 0 fatto; 1 nessun conto alla rovescia (--status), o la
finestra ha rifiutato; 2 errore nella riga di comando, non è stato inviato
nulla; 3 nessuna finestra aperta (--status, --stop).</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>In --help, the value of --at, as in &quot;--at &lt;time&gt;&quot;: one word</extracomment>
        <translation>orario</translation>
    </message>
    <message>
        <source>span</source>
        <extracomment>In --help, the value of --in, as in &quot;--in &lt;span&gt;&quot;: one word</extracomment>
        <translation>durata</translation>
    </message>
    <message>
        <source>Arms the countdown for &lt;%1&gt;: hh:mm or hh:mm:ss today, or tomorrow once it has passed today; or a date and time, &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot;.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --at, &lt;time&gt;. Keep hh:mm, hh:mm:ss and &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot; as they are, straight quotes included: they are what is typed</extracomment>
        <translation>Avvia il conto alla rovescia fino a &lt;%1&gt;: hh:mm o hh:mm:ss oggi, oppure domani se per oggi è già passato; oppure data e ora, &quot;YYYY-MM-DD hh:mm[:ss]&quot; / &quot;YYYY-MM-DDThh:mm[:ss]&quot;.</translation>
    </message>
    <message>
        <source>Arms the countdown for now plus &lt;%1&gt;, to the second: 45m, 1h30m, 2h, 1d12h, 90s, or a number of minutes (90).</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --in, &lt;span&gt;. Keep 45m, 1h30m, 2h, 1d12h, 90s and 90 as they are: the option reads only these letters (d days, h hours, m minutes, s seconds)</extracomment>
        <translation>Avvia il conto alla rovescia fino ad adesso più &lt;%1&gt;, al secondo: 45m, 1h30m, 2h, 1d12h, 90s, o un numero di minuti (90).</translation>
    </message>
    <message>
        <source>Disarms the countdown.</source>
        <extracomment>In --help, for --stop</extracomment>
        <translation>Ferma il conto alla rovescia.</translation>
    </message>
    <message>
        <source>Brings the window to the front.</source>
        <extracomment>In --help, for --show</extracomment>
        <translation>Porta la finestra in primo piano.</translation>
    </message>
    <message>
        <source>Prints &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;, and exits with 0, 1 or 3 for them.</source>
        <extracomment>In --help, for --status. %1, %2 and %3 are the lines it prints, which stay in English for the scripts that read them</extracomment>
        <translation>Stampa «%1», «%2» o «%3», ed esce rispettivamente con 0, 1 o 3.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>On the terminal; %1 is a word given without an option, as 23:30</extracomment>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform &lt;name&gt;, -display &lt;display&gt;, -style &lt;style&gt; and -reverse, are described in the documentation of Qt&apos;s QApplication and QGuiApplication.</source>
        <extracomment>At the end of --help-all. Keep the options and what follows them, and the names QApplication and QGuiApplication</extracomment>
        <translation>Le opzioni proprie di Qt, come -platform &lt;name&gt;, -display &lt;display&gt;, -style &lt;style&gt; e -reverse, sono descritte nella documentazione di QApplication e QGuiApplication di Qt.</translation>
    </message>
    <message>
        <source>%1: give one of --at, --in, --stop, --show and --status</source>
        <extracomment>On the terminal; %1 lists the options given, as &quot;--at, --stop&quot;. Keep the options</extracomment>
        <translation>%1: indica solo una tra --at, --in, --stop, --show e --status</translation>
    </message>
    <message>
        <source>give --%1 once</source>
        <extracomment>On the terminal; --%1 is an option given twice, --at or --in</extracomment>
        <translation>indica --%1 una sola volta</translation>
    </message>
    <message>
        <source>the running window refused: %1</source>
        <extracomment>On the terminal; %1 is the window&apos;s reason, as &quot;not a moment: ...&quot;</extracomment>
        <translation>la finestra aperta ha rifiutato: %1</translation>
    </message>
    <message>
        <source>4 a window runs but does not answer, and nothing was done.</source>
        <translation>4 una finestra è aperta ma non risponde, e non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>a window runs but does not answer; nothing was done</source>
        <extracomment>On the terminal, when the running window is stopped or hangs</extracomment>
        <translation>una finestra è aperta ma non risponde; non è stato fatto nulla</translation>
    </message>
    <message>
        <source>5 armed, but the system says it will not allow it (why: on standard error).</source>
        <extracomment>In --help, under the exit status 4. Lines of at most 79 characters</extracomment>
        <translation>5 impostato, ma il sistema dice che non lo consentirà (motivo: su stderr).</translation>
    </message>
    <message>
        <source>too late to stop: the computer is already shutting down</source>
        <extracomment>On the terminal, after --stop once the request has gone out</extracomment>
        <translation>troppo tardi per fermarlo: il computer si sta già spegnendo</translation>
    </message>
    <message>
        <source>6 --stop came too late: the request to shut down had already gone out.</source>
        <extracomment>In --help, under the exit status 5. Lines of at most 79 characters; keep --stop</extracomment>
        <translation>6 --stop è arrivato tardi: la richiesta di spegnimento era già partita.</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <extracomment>On the terminal, after a value an option cannot read; %1 is the other option with that value, as &quot;--in 15m&quot;</extracomment>
        <translation>intendevi %1?</translation>
    </message>
    <message>
        <source>action</source>
        <extracomment>In --help, the value of --action, as in &quot;--action &lt;action&gt;&quot;: one word</extracomment>
        <translation>azione</translation>
    </message>
    <message>
        <source>--action %1: not an action; give one of %2</source>
        <extracomment>On the terminal; %1 is the value given, %2 lists the names --action takes, which stay as they are</extracomment>
        <translation>--action %1: non è un’azione; indicare uno tra %2</translation>
    </message>
    <message>
        <source>--%1 needs a span, such as 30m or 1h</source>
        <extracomment>On the terminal; --%1 is the option, --when-idle or --when-quiet. Keep 30m and 1h as they are: the option reads only these letters (h hours, m minutes)</extracomment>
        <translation>--%1 richiede una durata, come 30m o 1h</translation>
    </message>
    <message>
        <source>--when-exits needs a program&apos;s name or a process id</source>
        <extracomment>On the terminal. Keep --when-exits</extracomment>
        <translation>--when-exits richiede il nome di un programma o l&apos;id di un processo</translation>
    </message>
    <message>
        <source>the rate must be above zero, such as 10KiB/s</source>
        <extracomment>On the terminal, after the option and the value given. Keep 10KiB/s</extracomment>
        <translation>la velocità deve essere sopra zero, come 10KiB/s</translation>
    </message>
    <message>
        <source>not a rate; give one such as 10KiB/s, 512B or 1.5M</source>
        <extracomment>On the terminal, after the option and the value given. Keep 10KiB/s, 512B and 1.5M as they are: the option reads only these units (B bytes, K kibibytes, M mebibytes a second)</extracomment>
        <translation>non è una velocità; indicane una come 10KiB/s, 512B o 1.5M</translation>
    </message>
    <message>
        <source>program</source>
        <extracomment>In --help, the value of --when-exits, as in &quot;--when-exits &lt;program&gt;&quot;: one word</extracomment>
        <translation>programma</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until nobody has used the computer for &lt;%1&gt; (a span as for --in); it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-idle, &lt;span&gt;. Keep --in</extracomment>
        <translation>Arma il conto alla rovescia per attendere che nessuno usi il computer per &lt;%1&gt; (una durata come per --in); allora avvisa, e agisce un minuto dopo.</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until &lt;%1&gt; has ended: a program&apos;s name (all its processes, later ones too, until none has run for 10 s) or a process id; it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-exits, &lt;program&gt;</extracomment>
        <translation>Arma il conto alla rovescia per attendere che &lt;%1&gt; termini: il nome di un programma (tutti i suoi processi, anche quelli avviati dopo, finché nessuno è in esecuzione da 10 s) o l&apos;id di un processo; allora avvisa, e agisce un minuto dopo.</translation>
    </message>
    <message>
        <source>With --at, --in or a --when option: what happens then, one of %1; poweroff when not given.</source>
        <extracomment>In --help, for --action; %1 lists the names it takes, which stay as they are. Keep --at, --in, --when and poweroff</extracomment>
        <translation>Con --at, --in o un&apos;opzione --when: cosa succede allora, uno tra %1; poweroff se non indicato.</translation>
    </message>
    <message>
        <source>While a --when option waits, &quot;%1&quot; (exit 0).</source>
        <extracomment>In --help, for --status, after its other lines. %1 is the line it prints, which stays in English for the scripts that read it</extracomment>
        <translation>Mentre un&apos;opzione --when attende, &quot;%1&quot; (uscita 0).</translation>
    </message>
    <message>
        <source>%1: give one of --at, --in, --when-idle, --when-exits, --when-quiet, --stop, --show and --status</source>
        <extracomment>On the terminal; %1 lists the options given, as &quot;--when-idle, --at&quot;. Keep the options</extracomment>
        <translation>%1: indica una sola tra --at, --in, --when-idle, --when-exits, --when-quiet, --stop, --show e --status</translation>
    </message>
    <message>
        <source>--action goes with --at, --in or a --when option</source>
        <extracomment>On the terminal. Keep --action, --at, --in and --when</extracomment>
        <translation>--action va usato con --at, --in o un&apos;opzione --when</translation>
    </message>
    <message>
        <source>Arms the countdown to wait until the network has received less than a rate for &lt;%1&gt;: 10m, or 10m,50KiB/s with a rate after the comma, 10KiB/s when none is given (B, K or M a second); it warns then, and acts a minute later.</source>
        <extracomment>In --help; &lt;%1&gt; is the value of --when-quiet, &lt;span&gt;. Keep 10m, 10m,50KiB/s, 10KiB/s, B, K and M as they are: the option reads only these units</extracomment>
        <translation>Arma il conto alla rovescia per attendere che la rete riceva meno di una velocità per &lt;%1&gt;: 10m, o 10m,50KiB/s con una velocità dopo la virgola, 10KiB/s se non indicata (B, K o M al secondo); allora avvisa, e agisce un minuto dopo.</translation>
    </message>
    <message>
        <source>--when-exits: a name with a line break, or of some 4000 bytes or more, cannot be sent to the window</source>
        <extracomment>On the terminal; keep --when-exits</extracomment>
        <translation>--when-exits: un nome con un a capo, o di circa 4000 byte o più, non può essere inviato alla finestra</translation>
    </message>
    <message>
        <source>7 armed, but the request was refused or came to nothing (--status).</source>
        <translation>7 impostato, ma la richiesta fu rifiutata o non ebbe effetto (--status).</translation>
    </message>
    <message>
        <source>Once the request at the moment was refused, or accepted and nothing happened, &quot;%1&quot; or &quot;%2&quot; (exit 7): nothing more will happen then.</source>
        <translation>Se la richiesta al momento è stata rifiutata, o accettata senza che accadesse nulla, &quot;%1&quot; o &quot;%2&quot; (uscita 7): non accadrà più nulla.</translation>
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
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>In the tray icon&apos;s menu: disarms the countdown, as the window&apos;s Stop does</extracomment>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>In the tray icon&apos;s menu: puts the moment off by ten minutes</extracomment>
        <translation>Altri 10 minuti</translation>
    </message>
    <message>
        <source>Not armed</source>
        <extracomment>The tray icon&apos;s tooltip while nothing is armed, after the program&apos;s name</extracomment>
        <translation>Non programmato</translation>
    </message>
    <message>
        <source>%1 — %2 left</source>
        <extracomment>The tray icon&apos;s tooltip while armed: %1 says what happens when, as &quot;Shutdown at 23:30&quot;; %2 is the time left in hours, minutes and seconds, as 0:42:10</extracomment>
        <translation>%1 — mancano %2</translation>
    </message>
</context>
<context>
    <name>sd::DateTimePicker</name>
    <message>
        <source>“%1” is no time: it stays %2</source>
        <extracomment>Under the time picker, for a typed or pasted text that is no time; %1 is that text, %2 the time the picker keeps</extracomment>
        <translation>«%1» non è un orario: resta %2</translation>
    </message>
    <message>
        <source>“%1” is no date: it stays %2</source>
        <extracomment>Under the date picker, for a typed or pasted text that is no date; %1 is that text, %2 the date the picker keeps</extracomment>
        <translation>«%1» non è una data: resta %2</translation>
    </message>
</context>
<context>
    <name>sd::DesktopWarning</name>
    <message>
        <source>Show the window</source>
        <extracomment>Button of the warning notification that brings the window up</extracomment>
        <translation>Mostra la finestra</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button of the warning notification that disarms the countdown, as the window&apos;s Stop does; the warning&apos;s text names it</extracomment>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>Button of the warning notification that puts the shutdown off by ten minutes</extracomment>
        <translation>Altri 10 minuti</translation>
    </message>
</context>
<context>
    <name>sd::DialSpot</name>
    <message>
        <source>Analog dial</source>
        <extracomment>Accessible name of the clock face that shows the time left (read by screen readers)</extracomment>
        <translation>Quadrante analogico</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <extracomment>Read by screen readers for the clock face; %1 is the time left, as 01:20:05</extracomment>
        <translation>Tempo rimanente: %1</translation>
    </message>
</context>
<context>
    <name>sd::InputIdle</name>
    <message>
        <source>This desktop does not say how long it has been idle</source>
        <extracomment>Why the countdown cannot wait for the computer to be left alone: nothing on this desktop says how long there has been no key, pointer or touch</extracomment>
        <translation>Questo desktop non indica da quanto tempo è inattivo</translation>
    </message>
    <message>
        <source>Still asking the desktop how long it has been idle</source>
        <extracomment>Why the countdown cannot wait for idleness yet: the desktop has not answered</extracomment>
        <translation>Si sta ancora chiedendo al desktop da quanto tempo è inattivo</translation>
    </message>
    <message>
        <source>The desktop did not say how long it has been idle: %1</source>
        <extracomment>%1 is the desktop&apos;s own error message</extracomment>
        <translation>Il desktop non ha indicato da quanto tempo è inattivo: %1</translation>
    </message>
    <message>
        <source>The connection to the desktop was lost</source>
        <extracomment>Why the countdown cannot wait for idleness any more: the display server went away</extracomment>
        <translation>La connessione al desktop è stata persa</translation>
    </message>
</context>
<context>
    <name>sd::LoginManager</name>
    <message>
        <source>This user may not power the computer off: the system offers no power-off to programs here, so the computer will stay on at the chosen moment</source>
        <extracomment>Shown in an error box (which adds a full stop) when the system offers programs no power-off at all</extracomment>
        <translation>Questo utente non può spegnere il computer: qui il sistema non offre lo spegnimento ai programmi, quindi il computer resterà acceso al momento scelto</translation>
    </message>
    <message>
        <source>This user may not power the computer off: the system&apos;s rules do not allow it, so the computer will stay on at the chosen moment</source>
        <extracomment>Shown in an error box (which adds a full stop) when the system&apos;s rules (polkit) refuse</extracomment>
        <translation>Questo utente non può spegnere il computer: le regole del sistema non lo consentono, quindi il computer resterà acceso al momento scelto</translation>
    </message>
    <message>
        <source>The login manager did not answer in %1</source>
        <extracomment>In an error box; %1 is how long the program waited, as &quot;25 seconds&quot;</extracomment>
        <translation>Il gestore delle sessioni non ha risposto entro %1</translation>
    </message>
    <message>
        <source>No connection to the system bus</source>
        <extracomment>In an error box: the program could not reach the system&apos;s message bus (D-Bus)</extracomment>
        <translation>Nessuna connessione al bus di sistema</translation>
    </message>
    <message>
        <source>The system does not offer this to programs here</source>
        <extracomment>Hint of an action the system offers no program (restart, sleep, ...); also in an error box, which adds a full stop</extracomment>
        <translation>Il sistema non offre questa azione ai programmi qui</translation>
    </message>
    <message>
        <source>The system&apos;s rules do not allow this for this user</source>
        <extracomment>Hint of an action the system&apos;s rules (polkit) refuse this user; also in an error box, which adds a full stop</extracomment>
        <translation>Le regole del sistema non consentono questa azione a questo utente</translation>
    </message>
    <message>
        <source>No session manager of a desktop runs that could log out</source>
        <extracomment>Hint of &quot;Log out&quot; where no desktop session manager (GNOME&apos;s, KDE Plasma&apos;s, Xfce&apos;s) runs; also in an error box, which adds a full stop</extracomment>
        <translation>Non è in esecuzione alcun gestore di sessione del desktop in grado di terminare la sessione</translation>
    </message>
</context>
<context>
    <name>sd::NetworkTraffic</name>
    <message>
        <source>The network&apos;s counters cannot be read: %1</source>
        <extracomment>%1 names the file and the system&apos;s reason, as &quot;/proc/net/dev: Permission denied&quot;</extracomment>
        <translation>Non è possibile leggere i contatori della rete: %1</translation>
    </message>
    <message>
        <source>The network&apos;s counters in %1 are not in a known form</source>
        <extracomment>%1 names the file, as /proc/net/dev</extracomment>
        <translation>I contatori della rete in %1 non hanno un formato noto</translation>
    </message>
</context>
<context>
    <name>sd::Notifier</name>
    <message>
        <source>Shut Down</source>
        <extracomment>The program&apos;s name, as the desktop shows it with the warning; as in the menu entry</extracomment>
        <translation>Spegnimento</translation>
    </message>
</context>
<context>
    <name>sd::OutsideText</name>
    <message>
        <source>… (shortened)</source>
        <extracomment>Ends a text from the system or another program that was cut short</extracomment>
        <translation>… (accorciato)</translation>
    </message>
</context>
<context>
    <name>sd::ProcessEnd</name>
    <message>
        <source>No program was chosen</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end: none was chosen</extracomment>
        <translation>Non è stato scelto alcun programma</translation>
    </message>
    <message>
        <source>Process %1 has already ended</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is its process number</extracomment>
        <translation>Il processo %1 è già terminato</translation>
    </message>
    <message>
        <source>This system cannot watch for a program&apos;s end: it needs Linux 5.3 or later</source>
        <extracomment>The system&apos;s kernel is older than the one that can tell a process&apos;s end</extracomment>
        <translation>Questo sistema non può sorvegliare la fine di un programma: serve Linux 5.3 o successivo</translation>
    </message>
    <message>
        <source>Process %1 cannot be watched: %2</source>
        <extracomment>%1 is the process number, %2 the system&apos;s reason</extracomment>
        <translation>Il processo %1 non può essere sorvegliato: %2</translation>
    </message>
    <message>
        <source>No process %1 runs.</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is a number no process can have</extracomment>
        <translation>Nessun processo %1 in esecuzione.</translation>
    </message>
    <message>
        <source>Process %1 is Shut Down itself.</source>
        <extracomment>Why the countdown cannot wait for a program&apos;s end; %1 is this program&apos;s process number</extracomment>
        <translation>Il processo %1 è questo stesso programma.</translation>
    </message>
</context>
<context>
    <name>sd::ShutdownRequest</name>
    <message>
        <source>This user may not power the computer off: Windows does not give this account the right to shut the system down, so the computer will stay on at the chosen moment</source>
        <extracomment>In the error box at Go, on Windows</extracomment>
        <translation>Questo utente non può spegnere il computer: Windows non concede a questo account il diritto di arrestare il sistema, quindi il computer resterà acceso al momento scelto</translation>
    </message>
    <message>
        <source>Windows does not give this account the right to shut the system down, so nothing will happen at the chosen moment</source>
        <translation>Windows non concede a questo account il diritto di arrestare il sistema, quindi al momento scelto non succederà nulla</translation>
    </message>
    <message>
        <source>Windows does not allow this on this computer</source>
        <extracomment>Hint of sleep or hibernation where Windows&apos; power settings do not allow it</extracomment>
        <translation>Windows non lo consente su questo computer</translation>
    </message>
</context>
<context>
    <name>sd::SingleInstance</name>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <extracomment>Why the program does not look for a window it already has open (on the terminal)</extracomment>
        <translation>XDG_RUNTIME_DIR non è impostata</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <extracomment>%1 is a path</extracomment>
        <translation>%1 è un collegamento simbolico</translation>
    </message>
    <message>
        <source>%1 is not a directory</source>
        <extracomment>%1 is a path</extracomment>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 belongs to user %2</source>
        <extracomment>%1 is a path, %2 a user&apos;s number</extracomment>
        <translation>%1 appartiene all’utente %2</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 è aperta ad altri utenti (modo %2)</translation>
    </message>
    <message>
        <source>%1 is not a socket</source>
        <translation>%1 non è un socket</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 non è un file</translation>
    </message>
    <message>
        <source>not checking for another window: %1</source>
        <extracomment>On the terminal; %1 says why</extracomment>
        <translation>nessun controllo di un’altra finestra: %1</translation>
    </message>
    <message>
        <source>not checking for another window: cannot create %1</source>
        <extracomment>On the terminal; %1 is a path</extracomment>
        <translation>nessun controllo di un’altra finestra: impossibile creare %1</translation>
    </message>
    <message>
        <source>another window holds %1 but does not answer; opening one more</source>
        <extracomment>On the terminal; %1 is a path</extracomment>
        <translation>un’altra finestra detiene %1 ma non risponde; se ne apre un’altra</translation>
    </message>
    <message>
        <source>later starts cannot reach this window: %1</source>
        <extracomment>On the terminal; %1 is the system&apos;s reason</extracomment>
        <translation>gli avvii successivi non potranno raggiungere questa finestra: %1</translation>
    </message>
    <message>
        <source>empty request</source>
        <extracomment>The running window&apos;s answer to a later start that sent nothing</extracomment>
        <translation>richiesta vuota</translation>
    </message>
    <message>
        <source>unknown request: %1</source>
        <extracomment>The running window&apos;s answer to a request it does not know; %1 is its first word</extracomment>
        <translation>richiesta sconosciuta: %1</translation>
    </message>
</context>
<context>
    <name>sd::Application</name>
    <message>
        <source>Unknown error</source>
        <extracomment>An error box&apos;s text for a failure that carries no text of its own</extracomment>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <extracomment>The program&apos;s name, on the task bar and as the caption of its error boxes; as in the menu entry</extracomment>
        <translation>Spegnimento</translation>
    </message>
</context>
<context>
    <name>sd::MainWindow</name>
    <message>
        <source>Shut down</source>
        <extracomment>The main window&apos;s caption. The program&apos;s name (&quot;Shut Down&quot;) is translated apart.</extracomment>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Your computer will shut down for:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Il computer si spegnerà tra:</translation>
    </message>
    <message>
        <source>For this time your computer will shut down</source>
        <extracomment>Hint of the label that shows the hours, minutes and seconds left</extracomment>
        <translation>Tempo che manca allo spegnimento del computer</translation>
    </message>
    <message>
        <source>How many months. days, years left to shut down.</source>
        <extracomment>Hint of the label that shows the months/days/years left, as 0/2/0</extracomment>
        <translation>Mesi, giorni e anni che mancano allo spegnimento.</translation>
    </message>
    <message>
        <source>Time when to shut down</source>
        <extracomment>Hint and accessible name of the picker for the time of the shutdown</extracomment>
        <translation>Ora dello spegnimento</translation>
    </message>
    <message>
        <source>Date when to shut down</source>
        <extracomment>Hint and accessible name of the picker for the date of the shutdown</extracomment>
        <translation>Data dello spegnimento</translation>
    </message>
    <message>
        <source>Current date</source>
        <extracomment>Hint and accessible name of the greyed picker that shows today&apos;s date</extracomment>
        <translation>Data di oggi</translation>
    </message>
    <message>
        <source>Current time</source>
        <extracomment>Hint and accessible name of the greyed picker that shows the time now</extracomment>
        <translation>Ora attuale</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <extracomment>Button that arms the countdown; &amp; marks the access key (Alt+letter)</extracomment>
        <translation>A&amp;vvia</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Button that disarms the countdown; &amp; marks the access key, not the letter of Go</extracomment>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Analog</source>
        <extracomment>Check box that shows the time left on a small clock face instead of as digits; 96 pixels wide with its box; &amp; marks the access key, not the letter of Go or Stop</extracomment>
        <translation>&amp;Analogico</translation>
    </message>
    <message>
        <source>The computer could not be shut down: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>Impossibile spegnere il computer: %1</translation>
    </message>
    <message>
        <source>It is too late to stop: the computer is already shutting down</source>
        <extracomment>In a box, after Stop or &quot;10 more minutes&quot; once the request to power off has gone out</extracomment>
        <translation>È troppo tardi per fermarlo: il computer si sta già spegnendo</translation>
    </message>
    <message>
        <source>%1 %2 has passed: set a moment that lies ahead, then press Go</source>
        <extracomment>In a box after Go; %1 is the shutdown date and %2 the time the pickers show</extracomment>
        <translation>%1 %2 è già passato: imposta un momento futuro, poi premi Avvia</translation>
    </message>
    <message>
        <source>Your computer will restart in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Il computer si riavvierà tra:</translation>
    </message>
    <message>
        <source>Your computer will go to sleep in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Sospensione del computer tra:</translation>
    </message>
    <message>
        <source>Your computer will hibernate in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Il computer andrà in ibernazione tra:</translation>
    </message>
    <message>
        <source>You will be logged out in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>La sessione terminerà tra:</translation>
    </message>
    <message>
        <source>Your screen will lock in:</source>
        <extracomment>Bold, above the time that is left; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Lo schermo si bloccherà tra:</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>An entry of the drop-down of what happens at the moment (110 pixels wide at most)</extracomment>
        <translation>Riavvio</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>An entry of the drop-down of what happens at the moment: suspend to RAM</extracomment>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <extracomment>An entry of the drop-down of what happens at the moment: suspend to disk</extracomment>
        <translation>Ibernazione</translation>
    </message>
    <message>
        <source>Log out</source>
        <extracomment>An entry of the drop-down of what happens at the moment: end the desktop session</extracomment>
        <translation>Disconnessione</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <extracomment>An entry of the drop-down of what happens at the moment: lock the screen</extracomment>
        <translation>Blocco schermo</translation>
    </message>
    <message>
        <source>The computer could not be restarted: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>Impossibile riavviare il computer: %1</translation>
    </message>
    <message>
        <source>The computer could not be put to sleep: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>Impossibile sospendere il computer: %1</translation>
    </message>
    <message>
        <source>The computer could not hibernate: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>Impossibile ibernare il computer: %1</translation>
    </message>
    <message>
        <source>You could not be logged out: %1</source>
        <extracomment>%1 is the reason that the desktop&apos;s session manager gave</extracomment>
        <translation>Impossibile terminare la sessione: %1</translation>
    </message>
    <message>
        <source>The screen could not be locked: %1</source>
        <extracomment>%1 is the reason that the system or the login manager gave</extracomment>
        <translation>Impossibile bloccare lo schermo: %1</translation>
    </message>
    <message>
        <source>Ac&amp;tion:</source>
        <extracomment>Above the drop-down of what happens at the moment; &amp; marks the access key, not the letter of Go, Stop or Analog</extracomment>
        <translation>A&amp;zione:</translation>
    </message>
    <message>
        <source>What happens at the chosen moment</source>
        <extracomment>Hint and accessible name of the drop-down of what happens at the moment</extracomment>
        <translation>Cosa succede al momento scelto</translation>
    </message>
    <message>
        <source>When idle</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: a time without input (110 pixels wide at most)</extracomment>
        <translation>Inattività</translation>
    </message>
    <message>
        <source>Program ends</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: the end of a program (110 pixels wide at most)</extracomment>
        <translation>Fine programma</translation>
    </message>
    <message>
        <source>Network quiet</source>
        <extracomment>An entry of the drop-down of what the countdown waits for: little received traffic (110 pixels wide at most)</extracomment>
        <translation>Rete tranquilla</translation>
    </message>
    <message>
        <source>At a time</source>
        <extracomment>The first entry of the drop-down of what the countdown waits for: the time and date in the pickers (110 pixels wide at most)</extracomment>
        <translation>A un&apos;ora</translation>
    </message>
    <message>
        <source>&amp;When:</source>
        <extracomment>Above the drop-down of what the countdown waits for; &amp; marks the access key, not the letter of Go, Stop, Analog or Action</extracomment>
        <translation>&amp;Quando:</translation>
    </message>
    <message>
        <source>What the countdown waits for</source>
        <extracomment>Hint and accessible name of the drop-down of what the countdown waits for</extracomment>
        <translation>Ciò che attende il conto alla rovescia</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes in the trigger&apos;s fields, with its space</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes without input before it acts</source>
        <extracomment>Hint and accessible name of the field of minutes without input before the action</extracomment>
        <translation>Minuti senza input prima di agire</translation>
    </message>
    <message>
        <source>The program to wait for: pick one, or type its name or process id</source>
        <extracomment>Hint and accessible name of the drop-down of the program to wait for</extracomment>
        <translation>Il programma da attendere: sceglilo, o scrivi il suo nome o l&apos;id del processo</translation>
    </message>
    <message>
        <source>&amp;Refresh list</source>
        <extracomment>Button that lists the running programs again; &amp; marks the access key, not the letter of Go, Stop, Analog, Action or When</extracomment>
        <translation>&amp;Ricarica elenco</translation>
    </message>
    <message>
        <source>Minutes the network must stay quiet</source>
        <extracomment>Hint and accessible name of the field of minutes the network must stay quiet</extracomment>
        <translation>Minuti in cui la rete deve restare tranquilla</translation>
    </message>
    <message>
        <source> KiB/s</source>
        <extracomment>After the number of kibibytes a second in the field of the network&apos;s quiet rate, with its space</extracomment>
        <translation> KiB/s</translation>
    </message>
    <message>
        <source>Received traffic below which the network is quiet</source>
        <extracomment>Hint and accessible name of the field of the received rate below which the network is quiet</extracomment>
        <translation>Traffico ricevuto sotto il quale la rete è tranquilla</translation>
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
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;)</extracomment>
        <translation>1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;, the error box&apos;s &quot;did not answer in %1&quot;); one second has a text of its own</extracomment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>under a second</source>
        <extracomment>A span of time, put in after &quot;in&quot; (the warning&apos;s &quot;powers off in %1&quot;)</extracomment>
        <translation>meno di un secondo</translation>
    </message>
</context>
<context>
    <name>sd::WarningText</name>
    <message>
        <source>The system will ask for a password at that moment; without it the computer stays on.</source>
        <extracomment>Added to the warning&apos;s text when the system will ask for a password to power off</extracomment>
        <translation>In quel momento il sistema chiederà una password; senza, il computer resta acceso.</translation>
    </message>
    <message>
        <source>These programs hold the shutdown back and will stop it: %1.</source>
        <extracomment>Added to the last warning; %1 lists other programs (with their reasons) that block the shutdown, separated by semicolons</extracomment>
        <translation>Questi programmi trattengono lo spegnimento e lo impediranno: %1.</translation>
    </message>
    <message>
        <source>Shutdown at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Spegnimento alle %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Ends the list of programs that block the shutdown when it is too long to show whole; %1 is the programs named, %n how many more there are</extracomment>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer powers off in %1, on %2 at %3. Save your work in other programs, or choose Stop to keep the computer on.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Il computer si spegne tra %1, %2 alle %3. Salva il lavoro negli altri programmi oppure scegli «Ferma» per lasciarlo acceso.</translation>
    </message>
    <message>
        <source>Restart at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Riavvio alle %1</translation>
    </message>
    <message>
        <source>Sleep at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Sospensione alle %1</translation>
    </message>
    <message>
        <source>Hibernation at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Ibernazione alle %1</translation>
    </message>
    <message>
        <source>Log out at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Disconnessione alle %1</translation>
    </message>
    <message>
        <source>Screen lock at %1</source>
        <extracomment>The warning&apos;s title, kept short; %1 is the time of day, as 22:30</extracomment>
        <translation>Blocco schermo alle %1</translation>
    </message>
    <message>
        <source>The computer restarts in %1, on %2 at %3. Save your work in other programs, or choose Stop to keep it running.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Il computer si riavvia tra %1, %2 alle %3. Salva il lavoro negli altri programmi oppure scegli «Ferma» per lasciarlo in funzione.</translation>
    </message>
    <message>
        <source>The computer goes to sleep in %1, on %2 at %3. Choose Stop to keep it awake.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Il computer va in sospensione tra %1, %2 alle %3. Scegli «Ferma» per tenerlo attivo.</translation>
    </message>
    <message>
        <source>The computer hibernates in %1, on %2 at %3. Choose Stop to keep it running.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Il computer va in ibernazione tra %1, %2 alle %3. Scegli «Ferma» per lasciarlo in funzione.</translation>
    </message>
    <message>
        <source>You will be logged out in %1, on %2 at %3. Save your work in other programs, or choose Stop to stay logged in.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>La sessione termina tra %1, %2 alle %3. Salva il lavoro negli altri programmi oppure scegli «Ferma» per restare connesso.</translation>
    </message>
    <message>
        <source>The screen locks in %1, on %2 at %3. Choose Stop to keep it unlocked.</source>
        <extracomment>The warning&apos;s text: %1 is the time left (&quot;5 minutes&quot;), %2 the date (&quot;Tuesday, 15 December 2026&quot;), %3 the time of day. Stop is the warning&apos;s button of that name.</extracomment>
        <translation>Lo schermo si blocca tra %1, %2 alle %3. Scegli «Ferma» per lasciarlo sbloccato.</translation>
    </message>
    <message>
        <source>The system will ask for a password at that moment; without it nothing happens.</source>
        <extracomment>Added to the warning&apos;s text when the system will ask for a password for the action (restart, sleep, ...) the warning names</extracomment>
        <translation>In quel momento il sistema chiederà una password; senza, non succede nulla.</translation>
    </message>
    <message>
        <source>Nobody has used the computer for %1.</source>
        <extracomment>Opens the warning when the computer was left idle; %1 is the time, as &quot;30 minutes&quot;</extracomment>
        <translation>Nessuno ha usato il computer da %1.</translation>
    </message>
    <message>
        <source>The program you were waiting for has ended.</source>
        <extracomment>Opens the warning when the program the person waited for has ended</extracomment>
        <translation>Il programma che aspettavi è terminato.</translation>
    </message>
    <message>
        <source>%1 has ended.</source>
        <extracomment>Opens the warning when the program the person waited for has ended; %1 is its name</extracomment>
        <translation>%1 è terminato.</translation>
    </message>
    <message>
        <source>The network has been quiet for %1: the download seems finished.</source>
        <extracomment>Opens the warning when the network&apos;s traffic stayed low; %1 is the time, as &quot;10 minutes&quot;</extracomment>
        <translation>La rete è tranquilla da %1: il download sembra finito.</translation>
    </message>
</context>
<context>
    <name>sd::WarningWindow</name>
    <message>
        <source>Stop</source>
        <extracomment>Button of the warning window that disarms the countdown, as the main window&apos;s Stop does; the warning&apos;s text names it</extracomment>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>10 more minutes</source>
        <extracomment>Button of the warning window that puts the shutdown off by ten minutes</extracomment>
        <translation>Altri 10 minuti</translation>
    </message>
</context>
<context>
    <name>sd::WindowCommands</name>
    <message>
        <source>not a moment: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is what it gave for the moment</extracomment>
        <translation>non è un momento: %1</translation>
    </message>
    <message>
        <source>that moment has passed: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is the moment, as 2026-12-24 18:00:00</extracomment>
        <translation>quel momento è già passato: %1</translation>
    </message>
    <message>
        <source>too late: the computer is already shutting down</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal</extracomment>
        <translation>troppo tardi: il computer si sta già spegnendo</translation>
    </message>
    <message>
        <source>not a trigger: %1</source>
        <extracomment>Sent back to the later start that asked, which shows it on the terminal; %1 is what it gave for the trigger</extracomment>
        <translation>non è un innesco: %1</translation>
    </message>
</context>
<context>
    <name>sd::Countdown</name>
    <message>
        <source>This cannot be watched here.</source>
        <extracomment>Why a trigger cannot be chosen where the program was given nothing to watch it with</extracomment>
        <translation>Qui non è possibile sorvegliarlo.</translation>
    </message>
    <message>
        <source>No program named %1 runs.</source>
        <extracomment>In a box or on the terminal, after Go or --when-exits; %1 is the program&apos;s name</extracomment>
        <translation>Nessun programma di nome %1 è in esecuzione.</translation>
    </message>
    <message>
        <source>Choose the program to wait for, or type its name or process id.</source>
        <extracomment>In a box after Go, where the program to wait for was left empty</extracomment>
        <translation>Scegliere il programma da attendere, oppure digitarne il nome o l&apos;ID del processo.</translation>
    </message>
    <message>
        <source>the request was accepted, but nothing happened within %1</source>
        <translation>la richiesta è stata accettata, ma entro %1 non è successo nulla</translation>
    </message>
</context>
<context>
    <name>sd::WaitingText</name>
    <message>
        <source>The idle time cannot be read</source>
        <extracomment>Where the minutes idle were, while the desktop does not say them (its idle monitor has gone)</extracomment>
        <translation>Impossibile leggere il tempo di inattività</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Riavvio</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>The action (suspend to RAM), opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Ibernazione</translation>
    </message>
    <message>
        <source>Log out</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Disconnessione</translation>
    </message>
    <message>
        <source>Screen lock</source>
        <extracomment>The action, opening &quot;%1 when the computer is idle&quot; and the like</extracomment>
        <translation>Blocco schermo</translation>
    </message>
    <message>
        <source>%1 when the computer is idle</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1 quando il computer è inattivo</translation>
    </message>
    <message>
        <source>%1 when the program ends</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1 quando il programma termina</translation>
    </message>
    <message>
        <source>%1 when the network goes quiet</source>
        <extracomment>In the tray icon&apos;s tooltip; %1 is the action, as &quot;Shutdown&quot;</extracomment>
        <translation>%1 quando la rete si calma</translation>
    </message>
    <message>
        <source>Waiting for the computer to be idle:</source>
        <extracomment>Bold, above how long the computer has been idle; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>In attesa di inattività:</translation>
    </message>
    <message>
        <source>Waiting for the program to end:</source>
        <extracomment>Bold, above the name of the program waited for; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Attesa fine del programma:</translation>
    </message>
    <message>
        <source>Waiting for the network to go quiet:</source>
        <extracomment>Bold, above the network&apos;s traffic; it must wrap into three short lines (87 pixels wide)</extracomment>
        <translation>Attesa della rete tranquilla:</translation>
    </message>
    <message>
        <source>Idle for %1 of %2 min</source>
        <extracomment>How long the computer has been idle: %1 of the %2 minutes chosen</extracomment>
        <translation>Inattivo %1 di %2 min</translation>
    </message>
    <message>
        <source>%1 KiB/s</source>
        <extracomment>The network&apos;s received traffic now; %1 is a number of kibibytes a second</extracomment>
        <translation>%1 KiB/s</translation>
    </message>
    <message>
        <source>Quiet for %1 of %2 min</source>
        <extracomment>How long the network has been quiet: %1 of the %2 minutes chosen</extracomment>
        <translation>Tranquilla %1 di %2 min</translation>
    </message>
    <message>
        <source>Process %1</source>
        <extracomment>The program waited for, known only by its process id %1</extracomment>
        <translation>Processo %1</translation>
    </message>
    <message>
        <source>Not done: nothing more will happen</source>
        <translation>Non avvenuto: non accadrà più nulla</translation>
    </message>
    <message>
        <source>Refused: nothing more will happen</source>
        <translation>Rifiutato: non accadrà più nulla</translation>
    </message>
    <message>
        <source>Passed: nothing will happen</source>
        <translation>Passato: non accadrà nulla</translation>
    </message>
</context>
</TS>
