<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu">
<context>
    <name>MainScreen</name>
    <message>
        <source>Right</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a right answer.</extracomment>
        <translation>Zuzen</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a wrong answer.</extracomment>
        <translation>Oker</translation>
    </message>
    <message>
        <source>Good :)</source>
        <extracomment>Shown in green after a right answer; keep the smiley.</extracomment>
        <translation>Ondo :)</translation>
    </message>
    <message>
        <source>Bad :(</source>
        <extracomment>Shown in red after a wrong answer; keep the smiley.</extracomment>
        <translation>Gaizki :(</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>batuketa</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>kenketa</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>biderketa</translation>
    </message>
    <message>
        <source>multiplication of %1 to %2</source>
        <extracomment>In a level&apos;s tooltip: products whose factors run from %1 to %2.</extracomment>
        <translation>%1–%2 zenbakien biderketa</translation>
    </message>
    <message>
        <source>division of up to %1 by %2 to %3</source>
        <extracomment>In a level&apos;s tooltip: exact divisions of a number up to %1 by a divisor from %2 to %3.</extracomment>
        <translatorcomment>The numbers would take endings by their sound (%1era arte); not sure the wording avoiding them reads well.</translatorcomment>
        <translation>gehienez %1 diren zenbakien zatiketa %2–%3 zenbakiez</translation>
    </message>
    <message>
        <source>Level %1: numbers %2 to %3; %4</source>
        <extracomment>A level tile&apos;s tooltip: its number, the range of its numbers, then what it practises.</extracomment>
        <translation>Maila %1: zenbakiak %2–%3; %4</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the operations in a level&apos;s tooltip.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Beside the three level tiles, in large letters.</extracomment>
        <translation>Maila:</translation>
    </message>
    <message>
        <source>Check ?</source>
        <extracomment>The button that checks the typed answer.</extracomment>
        <translation>Egiaztatu?</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The screen reader&apos;s name for the &quot;Check ?&quot; button.</extracomment>
        <translation>Egiaztatu</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>The screen reader&apos;s name for a level tile, also said when the level is chosen.</extracomment>
        <translation>Maila %1</translation>
    </message>
    <message>
        <source>Level %1, not available</source>
        <extracomment>The screen reader&apos;s name for a level tile that cannot be chosen today.</extracomment>
        <translation>Maila %1, ez dago erabilgarri</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>minus</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it types a minus sign.</extracomment>
        <translation>ken</translation>
    </message>
    <message>
        <source>erase</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it erases the last character typed.</extracomment>
        <translation>ezabatu</translation>
    </message>
    <message>
        <source>check</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it checks the answer, as Enter does.</extracomment>
        <translation>egiaztatu</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show the number pad beside the game.</source>
        <translation>Zenbaki-teklatua jokoaren ondoan erakusten du.</translation>
    </message>
    <message>
        <source>Never show the number pad, even on a touchscreen.</source>
        <translation>Ez du inoiz zenbaki-teklatua erakusten, ezta ukipen-pantailan ere.</translation>
    </message>
    <message>
        <source>Fill the screen, the game scaled up to fit (F11 toggles).</source>
        <translation>Pantaila betetzen du, jokoa neurrira handituta (F11ek txandakatzen du).</translation>
    </message>
    <message>
        <source>An arithmetic drill game for children.</source>
        <translation>Haurrek kalkulua lantzeko joko bat.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Ustekabeko argumentua: «%1».</translation>
    </message>
    <message>
        <source>Start at level N: 1, 2 or 3.</source>
        <translation>N mailan hasten da: 1, 2 edo 3.</translation>
    </message>
    <message>
        <source>Allow only these levels, one (2) or a range (1-2); the other tiles are dimmed.</source>
        <translation>Maila hauek bakarrik onartzen ditu, bat (2) edo tarte bat (1-2); beste lauzak ilunduta daude.</translation>
    </message>
    <message>
        <source>Full screen for good: F11, Ctrl+Q and the window manager&apos;s close do nothing.</source>
        <translation>Pantaila osoa betiko: F11, Ctrl+Q eta leiho-kudeatzailearen ixteak ez dute ezer egiten.</translation>
    </message>
    <message>
        <source>Play in this language (en, de, fr, pl, ...) whatever the desktop&apos;s.</source>
        <translation>Hizkuntza honetan jokatzen du (en, de, fr, pl, …), mahaigainarena edozein dela ere.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>kodea</translation>
    </message>
    <message>
        <source>Show every text in this face: andika or opendyslexic.</source>
        <translation>Testu guztiak letra-tipo honekin erakusten ditu: andika edo opendyslexic.</translation>
    </message>
    <message>
        <source>face</source>
        <translation>letra-tipoa</translation>
    </message>
    <message>
        <source>Level %1 is not among --levels %2.</source>
        <translation>%1 maila ez dago --levels %2 artean.</translation>
    </message>
    <message>
        <source>Play with switches: a highlight goes over the level tiles and the number pad&apos;s rows and keys, and a switch chooses. 1: the highlight moves by itself; 2: the first switch moves it, the second chooses.</source>
        <extracomment>--help&apos;s text for --switches 1|2. A switch is a large button that a child who cannot use a keyboard presses; the highlight is a frame on the screen.</extracomment>
        <translation>Etengailuekin jokatzen du: marko bat mailen lauzen eta zenbaki-teklatuaren errenkaden eta teklen gainetik pasatzen da, eta etengailu batek aukeratzen du. 1: markoa bere kabuz mugitzen da; 2: lehen etengailuak mugitzen du, bigarrenak aukeratzen du.</translation>
    </message>
    <message>
        <source>The keys the switches send, by name, with a comma between (default: Space,Return). With two switches, the first moves and the second chooses.</source>
        <extracomment>--help&apos;s text for --switch-keys KEYS. &quot;Space,Return&quot; are key names as typed on the command line: keep them in English.</extracomment>
        <translation>Etengailuek bidaltzen dituzten teklak, izenez, komaz bereizita (lehenetsia: Space,Return). Bi etengailurekin, lehenak mugitzen du eta bigarrenak aukeratzen du.</translation>
    </message>
    <message>
        <source>With one switch, how long the highlight stays on each group or key, in milliseconds (default: 1500).</source>
        <extracomment>--help&apos;s text for --scan-interval MS.</extracomment>
        <translation>Etengailu batekin, markoa zenbat denbora egoten den talde edo tekla bakoitzean, milisegundotan (lehenetsia: 1500).</translation>
    </message>
    <message>
        <source>With one switch, how many rounds the highlight goes with no press before it stops until the next press (default: 3).</source>
        <extracomment>--help&apos;s text for --scan-rounds N. A round: the highlight has been on every group once.</extracomment>
        <translation>Etengailu batekin, markoak zenbat itzuli ematen dituen sakatu gabe, hurrengo sakatzera arte gelditu aurretik (lehenetsia: 3).</translation>
    </message>
    <message>
        <source>How long after a press another press is ignored, in milliseconds (default: 250).</source>
        <extracomment>--help&apos;s text for --switch-lockout MS: against a shaking hand&apos;s second press.</extracomment>
        <translation>Sakatze baten ondoren zenbat denboran ez den beste sakatzerik kontuan hartzen, milisegundotan (lehenetsia: 250).</translation>
    </message>
    <message>
        <source>--%1 is for play with switches; give --switches 1 or 2 with it.</source>
        <extracomment>A mistake on the command line. %1: the option&apos;s name, as &quot;scan-interval&quot;; the options stay in English.</extracomment>
        <translation>--%1 etengailuekin jokatzeko da; eman --switches 1 edo 2 harekin batera.</translation>
    </message>
    <message>
        <source>--switches takes 1 or 2, not &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line. %1: the value given.</extracomment>
        <translation>--switches aukerak 1 edo 2 hartzen ditu, ez «%1».</translation>
    </message>
    <message>
        <source>--switches plays on the number pad, which --no-keypad hides.</source>
        <extracomment>A mistake on the command line: both options given.</extracomment>
        <translation>--switches zenbaki-teklatuan jokatzen da, eta --no-keypad aukerak ezkutatu egiten du.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <extracomment>A mistake on the command line. %1: the option, as &quot;scan-interval&quot;; %2 and %3: the bounds; %4: the value given.</extracomment>
        <translation>--%1 aukerak %2 eta %3 arteko zenbaki oso bat hartzen du, ez «%4».</translation>
    </message>
    <message>
        <source>--switch-keys: &apos;%1&apos; is not the name of a key.</source>
        <extracomment>A mistake on the command line. %1: what was given as a key&apos;s name.</extracomment>
        <translation>--switch-keys: «%1» ez da tekla baten izena.</translation>
    </message>
    <message>
        <source>--switch-keys names the key &apos;%1&apos; twice.</source>
        <extracomment>A mistake on the command line. %1: the key&apos;s name as given.</extracomment>
        <translation>--switch-keys aukerak «%1» tekla bi aldiz aipatzen du.</translation>
    </message>
    <message>
        <source>With two switches, --switch-keys names two keys: the one that moves, then the one that chooses.</source>
        <extracomment>A mistake on the command line.</extracomment>
        <translation>Bi etengailurekin, --switch-keys aukerak bi tekla aipatzen ditu: mugitzen duena, eta gero aukeratzen duena.</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for option &apos;--%2&apos;.</source>
        <translation>«%1» balio baliogabea «--%2» aukerarentzat.</translation>
    </message>
</context>
<context>
    <name>SpokenEquation</name>
    <message>
        <source>%1 plus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 gehi %2 berdin</translation>
    </message>
    <message>
        <source>%1 minus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 ken %2 berdin</translation>
    </message>
    <message>
        <source>%1 times %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 bider %2 berdin</translation>
    </message>
    <message>
        <source>%1 divided by %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: an exact division, %1 and %2 are numbers.</extracomment>
        <translation>%1 zati %2 berdin</translation>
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
        <translation>Mailak</translation>
    </message>
</context>
</TS>
