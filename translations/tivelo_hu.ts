<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>MainScreen</name>
    <message>
        <source>Right</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a right answer.</extracomment>
        <translation>Helyes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a wrong answer.</extracomment>
        <translation>Hibás</translation>
    </message>
    <message>
        <source>Good :)</source>
        <extracomment>Shown in green after a right answer; keep the smiley.</extracomment>
        <translation>Jó :)</translation>
    </message>
    <message>
        <source>Bad :(</source>
        <extracomment>Shown in red after a wrong answer; keep the smiley.</extracomment>
        <translation>Rossz :(</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>összeadás</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>kivonás</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>szorzás</translation>
    </message>
    <message>
        <source>multiplication of %1 to %2</source>
        <extracomment>In a level&apos;s tooltip: products whose factors run from %1 to %2.</extracomment>
        <translation>szorzás %1 és %2 közötti számokkal</translation>
    </message>
    <message>
        <source>division of up to %1 by %2 to %3</source>
        <extracomment>In a level&apos;s tooltip: exact divisions of a number up to %1 by a divisor from %2 to %3.</extracomment>
        <translation>legfeljebb %1 osztása %2 és %3 közötti számokkal</translation>
    </message>
    <message>
        <source>Level %1: numbers %2 to %3; %4</source>
        <extracomment>A level tile&apos;s tooltip: its number, the range of its numbers, then what it practises.</extracomment>
        <translatorcomment>The numbers would take endings by their sound (%2-től); &quot;között&quot; needs none.</translatorcomment>
        <translation>%1. szint: számok %2 és %3 között; %4</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the operations in a level&apos;s tooltip.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Beside the three level tiles, in large letters.</extracomment>
        <translation>Szint:</translation>
    </message>
    <message>
        <source>Check ?</source>
        <extracomment>The button that checks the typed answer.</extracomment>
        <translation>Ellenőrzés?</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The screen reader&apos;s name for the &quot;Check ?&quot; button.</extracomment>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>The screen reader&apos;s name for a level tile, also said when the level is chosen.</extracomment>
        <translation>%1. szint</translation>
    </message>
    <message>
        <source>Level %1, not available</source>
        <extracomment>The screen reader&apos;s name for a level tile that cannot be chosen today.</extracomment>
        <translation>%1. szint, nem elérhető</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>minus</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it types a minus sign.</extracomment>
        <translation>mínusz</translation>
    </message>
    <message>
        <source>erase</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it erases the last character typed.</extracomment>
        <translation>törlés</translation>
    </message>
    <message>
        <source>check</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it checks the answer, as Enter does.</extracomment>
        <translation>ellenőrzés</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show the number pad beside the game.</source>
        <translation>Megjeleníti a számbillentyűzetet a játék mellett.</translation>
    </message>
    <message>
        <source>Never show the number pad, even on a touchscreen.</source>
        <translation>Soha nem jeleníti meg a számbillentyűzetet, érintőképernyőn sem.</translation>
    </message>
    <message>
        <source>Fill the screen, the game scaled up to fit (F11 toggles).</source>
        <translation>Kitölti a képernyőt, a játékot akkorára nagyítva, hogy kitöltse (F11 vált).</translation>
    </message>
    <message>
        <source>An arithmetic drill game for children.</source>
        <translation>Számolást gyakoroltató játék gyerekeknek.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>Start at level N: 1, 2 or 3.</source>
        <translation>Az N. szinten kezd: 1, 2 vagy 3.</translation>
    </message>
    <message>
        <source>Allow only these levels, one (2) or a range (1-2); the other tiles are dimmed.</source>
        <translation>Csak ezeket a szinteket engedi, egyet (2) vagy egy tartományt (1-2); a többi csempe halványan látszik.</translation>
    </message>
    <message>
        <source>Full screen for good: F11, Ctrl+Q and the window manager&apos;s close do nothing.</source>
        <translation>Végleg teljes képernyő: az F11, a Ctrl+Q és az ablakkezelő bezárása nem csinál semmit.</translation>
    </message>
    <message>
        <source>Play in this language (en, de, fr, pl, ...) whatever the desktop&apos;s.</source>
        <translation>Ezen a nyelven játszik (en, de, fr, pl, …), bármi is az asztal nyelve.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>kód</translation>
    </message>
    <message>
        <source>Show every text in this face: andika or opendyslexic.</source>
        <translation>Minden szöveget ezzel a betűtípussal mutat: andika vagy opendyslexic.</translation>
    </message>
    <message>
        <source>face</source>
        <translation>betűtípus</translation>
    </message>
    <message>
        <source>Level %1 is not among --levels %2.</source>
        <translation>A(z) %1. szint nincs a --levels %2 között.</translation>
    </message>
    <message>
        <source>Play with switches: a highlight goes over the level tiles and the number pad&apos;s rows and keys, and a switch chooses. 1: the highlight moves by itself; 2: the first switch moves it, the second chooses.</source>
        <extracomment>--help&apos;s text for --switches 1|2. A switch is a large button that a child who cannot use a keyboard presses; the highlight is a frame on the screen.</extracomment>
        <translatorcomment>This file says &quot;kapcsoló&quot; for a command-line option too; here it is the assistive switch (as in Kapcsolóvezérlés), and these texts avoid it for options.</translatorcomment>
        <translation>Játék kapcsolókkal: egy keret végigmegy a szintcsempéken és a számbillentyűzet sorain és billentyűin, és egy kapcsoló választ. 1: a keret magától halad; 2: az első kapcsoló mozgatja, a második választ.</translation>
    </message>
    <message>
        <source>The keys the switches send, by name, with a comma between (default: Space,Return). With two switches, the first moves and the second chooses.</source>
        <extracomment>--help&apos;s text for --switch-keys KEYS. &quot;Space,Return&quot; are key names as typed on the command line: keep them in English.</extracomment>
        <translation>A kapcsolók által küldött billentyűk, névvel, vesszővel elválasztva (alapértelmezés: Space,Return). Két kapcsolónál az első mozgat, a második választ.</translation>
    </message>
    <message>
        <source>With one switch, how long the highlight stays on each group or key, in milliseconds (default: 1500).</source>
        <extracomment>--help&apos;s text for --scan-interval MS.</extracomment>
        <translation>Egy kapcsolónál: mennyi ideig marad a keret az egyes csoportokon vagy billentyűkön, ezredmásodpercben (alapértelmezés: 1500).</translation>
    </message>
    <message>
        <source>With one switch, how many rounds the highlight goes with no press before it stops until the next press (default: 3).</source>
        <extracomment>--help&apos;s text for --scan-rounds N. A round: the highlight has been on every group once.</extracomment>
        <translation>Egy kapcsolónál: hány kört tesz meg a keret lenyomás nélkül, mielőtt megáll a következő lenyomásig (alapértelmezés: 3).</translation>
    </message>
    <message>
        <source>How long after a press another press is ignored, in milliseconds (default: 250).</source>
        <extracomment>--help&apos;s text for --switch-lockout MS: against a shaking hand&apos;s second press.</extracomment>
        <translation>Egy lenyomás után mennyi ideig nem számít egy újabb lenyomás, ezredmásodpercben (alapértelmezés: 250).</translation>
    </message>
    <message>
        <source>--%1 is for play with switches; give --switches 1 or 2 with it.</source>
        <extracomment>A mistake on the command line. %1: the option&apos;s name, as &quot;scan-interval&quot;; the options stay in English.</extracomment>
        <translation>A(z) --%1 a kapcsolókkal való játékhoz tartozik; adja meg mellé ezt is: --switches 1 vagy 2.</translation>
    </message>
    <message>
        <source>--switches takes 1 or 2, not &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line. %1: the value given.</extracomment>
        <translation>A --switches értéke 1 vagy 2 lehet, nem „%1”.</translation>
    </message>
    <message>
        <source>--switches plays on the number pad, which --no-keypad hides.</source>
        <extracomment>A mistake on the command line: both options given.</extracomment>
        <translation>A --switches a számbillentyűzeten játszik, amelyet a --no-keypad elrejt.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <extracomment>A mistake on the command line. %1: the option, as &quot;scan-interval&quot;; %2 and %3: the bounds; %4: the value given.</extracomment>
        <translation>A(z) --%1 értéke %2 és %3 közötti egész szám lehet, nem „%4”.</translation>
    </message>
    <message>
        <source>--switch-keys: &apos;%1&apos; is not the name of a key.</source>
        <extracomment>A mistake on the command line. %1: what was given as a key&apos;s name.</extracomment>
        <translation>--switch-keys: „%1” nem egy billentyű neve.</translation>
    </message>
    <message>
        <source>--switch-keys names the key &apos;%1&apos; twice.</source>
        <extracomment>A mistake on the command line. %1: the key&apos;s name as given.</extracomment>
        <translation>A --switch-keys kétszer nevezi meg a(z) „%1” billentyűt.</translation>
    </message>
    <message>
        <source>With two switches, --switch-keys names two keys: the one that moves, then the one that chooses.</source>
        <extracomment>A mistake on the command line.</extracomment>
        <translation>Két kapcsolónál a --switch-keys két billentyűt nevez meg: előbb azt, amelyik mozgat, aztán azt, amelyik választ.</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for option &apos;--%2&apos;.</source>
        <translation>Érvénytelen érték a(z) „--%2” kapcsolóhoz: „%1”.</translation>
    </message>
</context>
<context>
    <name>SpokenEquation</name>
    <message>
        <source>%1 plus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 plusz %2 egyenlő</translation>
    </message>
    <message>
        <source>%1 minus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 mínusz %2 egyenlő</translation>
    </message>
    <message>
        <source>%1 times %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translatorcomment>Books write &quot;3-szor 4&quot; (háromszor négy), the ending by the number&apos;s sound: -szor, -szer, -ször. Written apart, espeak-ng says &quot;három szor&quot;.</translatorcomment>
        <translation>%1 szor %2 egyenlő</translation>
    </message>
    <message>
        <source>%1 divided by %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: an exact division, %1 and %2 are numbers.</extracomment>
        <translatorcomment>Books say &quot;osztva kettővel&quot;, the ending by the number&apos;s sound; &quot;per&quot; needs none and children say it too.</translatorcomment>
        <translation>%1 per %2 egyenlő</translation>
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
        <translation>Szintek</translation>
    </message>
</context>
</TS>
