<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="br">
<context>
    <name>MainScreen</name>
    <message>
        <source>Right</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a right answer.</extracomment>
        <translation>Reizh</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a wrong answer.</extracomment>
        <translation>Fazi</translation>
    </message>
    <message>
        <source>Good :)</source>
        <extracomment>Shown in green after a right answer; keep the smiley.</extracomment>
        <translation>Mat :)</translation>
    </message>
    <message>
        <source>Bad :(</source>
        <extracomment>Shown in red after a wrong answer; keep the smiley.</extracomment>
        <translation>Fall :(</translation>
    </message>
    <message>
        <source>addition</source>
        <translatorcomment>Not sure that the school books say sammadenn rather than sammañ.</translatorcomment>
        <translation>sammadenn</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translatorcomment>Not sure of the school word: lamadenn, tennadenn?</translatorcomment>
        <translation>lamadenn</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translatorcomment>Not sure of the school word: liesadenn, lieskementiñ?</translatorcomment>
        <translation>liesadenn</translation>
    </message>
    <message>
        <source>multiplication of %1 to %2</source>
        <extracomment>In a level&apos;s tooltip: products whose factors run from %1 to %2.</extracomment>
        <translation>liesadenn an niveroù eus %1 da %2</translation>
    </message>
    <message>
        <source>division of up to %1 by %2 to %3</source>
        <extracomment>In a level&apos;s tooltip: exact divisions of a number up to %1 by a divisor from %2 to %3.</extracomment>
        <translation>rannadenn an niveroù betek %1 dre an niveroù eus %2 da %3</translation>
    </message>
    <message>
        <source>Level %1: numbers %2 to %3; %4</source>
        <extracomment>A level tile&apos;s tooltip: its number, the range of its numbers, then what it practises.</extracomment>
        <translation>Live %1: niveroù eus %2 da %3; %4</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the operations in a level&apos;s tooltip.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Beside the three level tiles, in large letters.</extracomment>
        <translation>Live:</translation>
    </message>
    <message>
        <source>Check ?</source>
        <extracomment>The button that checks the typed answer.</extracomment>
        <translation>Gwiriañ?</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The screen reader&apos;s name for the &quot;Check ?&quot; button.</extracomment>
        <translation>Gwiriañ</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>The screen reader&apos;s name for a level tile, also said when the level is chosen.</extracomment>
        <translation>Live %1</translation>
    </message>
    <message>
        <source>Level %1, not available</source>
        <extracomment>The screen reader&apos;s name for a level tile that cannot be chosen today.</extracomment>
        <translation>Live %1, dihegerz</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>minus</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it types a minus sign.</extracomment>
        <translation>nebeutoc&apos;h</translation>
    </message>
    <message>
        <source>erase</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it erases the last character typed.</extracomment>
        <translation>diverkañ</translation>
    </message>
    <message>
        <source>check</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it checks the answer, as Enter does.</extracomment>
        <translation>gwiriañ</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show the number pad beside the game.</source>
        <translation>Diskouez ar c&apos;hlavier niverel e-kichen ar c&apos;hoari.</translation>
    </message>
    <message>
        <source>Never show the number pad, even on a touchscreen.</source>
        <translation>Morse na ziskouez ar c&apos;hlavier niverel, zoken war ur skramm stok.</translation>
    </message>
    <message>
        <source>Fill the screen, the game scaled up to fit (F11 toggles).</source>
        <translation>Leuniañ ar skramm, ar c&apos;hoari brasaet d&apos;e vent (F11 a cheñch).</translation>
    </message>
    <message>
        <source>An arithmetic drill game for children.</source>
        <translation>Ur c&apos;hoari evit ar vugale da bleustriñ war ar jediñ.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Arguzenn dic&apos;hortoz «%1».</translation>
    </message>
    <message>
        <source>Start at level N: 1, 2 or 3.</source>
        <translation>Kregiñ gant al live N: 1, 2 pe 3.</translation>
    </message>
    <message>
        <source>Allow only these levels, one (2) or a range (1-2); the other tiles are dimmed.</source>
        <translation>Aotren al liveoù-se hepken, unan (2) pe un hed (1-2); teñvaloc&apos;h eo ar pavezioù all.</translation>
    </message>
    <message>
        <source>Full screen for good: F11, Ctrl+Q and the window manager&apos;s close do nothing.</source>
        <translation>Skramm a-bezh da viken: F11, Ctrl+Q ha serriñ gant an ardoer prenestroù na reont netra.</translation>
    </message>
    <message>
        <source>Play in this language (en, de, fr, pl, ...) whatever the desktop&apos;s.</source>
        <translation>C&apos;hoari er yezh-mañ (en, de, fr, pl, …), forzh pehini eo hini ar burev.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>Show every text in this face: andika or opendyslexic.</source>
        <translation>Diskouez an holl destennoù gant an nodrezh-mañ: andika pe opendyslexic.</translation>
    </message>
    <message>
        <source>face</source>
        <translation>nodrezh</translation>
    </message>
    <message>
        <source>Level %1 is not among --levels %2.</source>
        <translation>N&apos;emañ ket al live %1 e-touez --levels %2.</translation>
    </message>
    <message>
        <source>Play with switches: a highlight goes over the level tiles and the number pad&apos;s rows and keys, and a switch chooses. 1: the highlight moves by itself; 2: the first switch moves it, the second chooses.</source>
        <extracomment>--help&apos;s text for --switches 1|2. A switch is a large button that a child who cannot use a keyboard presses; the highlight is a frame on the screen.</extracomment>
        <translatorcomment>Not sure of the word for an assistive switch: troc&apos;her (as for a light switch)? &quot;Stokell&quot; is kept for keys.</translatorcomment>
        <translation>C&apos;hoari gant troc&apos;herioù: ur frammenn a dremen war pavezioù al liveoù ha war renkadoù ha stokelloù ar c&apos;hlavier niverel, hag un troc&apos;her a zibab. 1: ar frammenn a ya e-unan; 2: an troc&apos;her kentañ a zilec&apos;h anezhañ, an eil a zibab.</translation>
    </message>
    <message>
        <source>The keys the switches send, by name, with a comma between (default: Space,Return). With two switches, the first moves and the second chooses.</source>
        <extracomment>--help&apos;s text for --switch-keys KEYS. &quot;Space,Return&quot; are key names as typed on the command line: keep them in English.</extracomment>
        <translation>Ar stokelloù a gas an troc&apos;herioù, dre o anv, gant ur virgulenn etrezo (dre ziouer: Space,Return). Gant daou droc&apos;her, ar c&apos;hentañ a zilec&apos;h hag an eil a zibab.</translation>
    </message>
    <message>
        <source>With one switch, how long the highlight stays on each group or key, in milliseconds (default: 1500).</source>
        <extracomment>--help&apos;s text for --scan-interval MS.</extracomment>
        <translation>Gant un troc&apos;her: pegeit e chom ar frammenn war pep strollad pe stokell, e milieilennoù (dre ziouer: 1500).</translation>
    </message>
    <message>
        <source>With one switch, how many rounds the highlight goes with no press before it stops until the next press (default: 3).</source>
        <extracomment>--help&apos;s text for --scan-rounds N. A round: the highlight has been on every group once.</extracomment>
        <translation>Gant un troc&apos;her: pet tro a ra ar frammenn hep gwask a-raok paouez betek ar wask da-heul (dre ziouer: 3).</translation>
    </message>
    <message>
        <source>How long after a press another press is ignored, in milliseconds (default: 250).</source>
        <extracomment>--help&apos;s text for --switch-lockout MS: against a shaking hand&apos;s second press.</extracomment>
        <translation>Pegeit goude ur wask ne vez ket kontet ur wask all, e milieilennoù (dre ziouer: 250).</translation>
    </message>
    <message>
        <source>--%1 is for play with switches; give --switches 1 or 2 with it.</source>
        <extracomment>A mistake on the command line. %1: the option&apos;s name, as &quot;scan-interval&quot;; the options stay in English.</extracomment>
        <translation>--%1 a zo evit c&apos;hoari gant troc&apos;herioù; roit --switches 1 pe 2 gantañ.</translation>
    </message>
    <message>
        <source>--switches takes 1 or 2, not &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line. %1: the value given.</extracomment>
        <translation>--switches a gemer 1 pe 2, ket «%1».</translation>
    </message>
    <message>
        <source>--switches plays on the number pad, which --no-keypad hides.</source>
        <extracomment>A mistake on the command line: both options given.</extracomment>
        <translation>--switches a c&apos;hoari war ar c&apos;hlavier niverel, a vez kuzhet gant --no-keypad.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <extracomment>A mistake on the command line. %1: the option, as &quot;scan-interval&quot;; %2 and %3: the bounds; %4: the value given.</extracomment>
        <translation>--%1 a gemer un niver anterin eus %2 da %3, ket «%4».</translation>
    </message>
    <message>
        <source>--switch-keys: &apos;%1&apos; is not the name of a key.</source>
        <extracomment>A mistake on the command line. %1: what was given as a key&apos;s name.</extracomment>
        <translation>--switch-keys: «%1» n&apos;eo ket anv ur stokell.</translation>
    </message>
    <message>
        <source>--switch-keys names the key &apos;%1&apos; twice.</source>
        <extracomment>A mistake on the command line. %1: the key&apos;s name as given.</extracomment>
        <translation>--switch-keys a ro div wech anv ar stokell «%1».</translation>
    </message>
    <message>
        <source>With two switches, --switch-keys names two keys: the one that moves, then the one that chooses.</source>
        <extracomment>A mistake on the command line.</extracomment>
        <translation>Gant daou droc&apos;her e ro --switch-keys anv div stokell: an hini a zilec&apos;h, goude an hini a zibab.</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for option &apos;--%2&apos;.</source>
        <translation>Talvoud direizh «%1» evit an dibarzh «--%2».</translation>
    </message>
</context>
<context>
    <name>SpokenEquation</name>
    <message>
        <source>%1 plus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translatorcomment>Children may say &quot;ha&quot; for plus; &quot;a ra&quot; (makes) for equals. No espeak-ng voice to hear it.</translatorcomment>
        <translation>%1 muioc&apos;h %2 a ra</translation>
    </message>
    <message>
        <source>%1 minus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 nebeutoc&apos;h %2 a ra</translation>
    </message>
    <message>
        <source>%1 times %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 gwech %2 a ra</translation>
    </message>
    <message>
        <source>%1 divided by %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: an exact division, %1 and %2 are numbers.</extracomment>
        <translation>%1 rannet dre %2 a ra</translation>
    </message>
</context>
<context>
    <name>SwitchScanner</name>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Said as switch scanning highlights a row of the number pad: the names of its three keys, in order, as &quot;7 8 9&quot; or &quot;minus 0 erase&quot;.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Levels</source>
        <extracomment>Said as switch scanning highlights the three level tiles together, before it goes over them one by one.</extracomment>
        <translation>Liveoù</translation>
    </message>
</context>
</TS>
