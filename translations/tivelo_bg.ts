<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>MainScreen</name>
    <message>
        <source>Right</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a right answer.</extracomment>
        <translation>Вярно</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a wrong answer.</extracomment>
        <translation>Грешно</translation>
    </message>
    <message>
        <source>Good :)</source>
        <extracomment>Shown in green after a right answer; keep the smiley.</extracomment>
        <translation>Браво :)</translation>
    </message>
    <message>
        <source>Bad :(</source>
        <extracomment>Shown in red after a wrong answer; keep the smiley.</extracomment>
        <translation>Грешно :(</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>събиране</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>изваждане</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>умножение</translation>
    </message>
    <message>
        <source>multiplication of %1 to %2</source>
        <extracomment>In a level&apos;s tooltip: products whose factors run from %1 to %2.</extracomment>
        <translation>умножение на числа от %1 до %2</translation>
    </message>
    <message>
        <source>division of up to %1 by %2 to %3</source>
        <extracomment>In a level&apos;s tooltip: exact divisions of a number up to %1 by a divisor from %2 to %3.</extracomment>
        <translation>деление на числа до %1 на числа от %2 до %3</translation>
    </message>
    <message>
        <source>Level %1: numbers %2 to %3; %4</source>
        <extracomment>A level tile&apos;s tooltip: its number, the range of its numbers, then what it practises.</extracomment>
        <translation>Ниво %1: числа от %2 до %3; %4</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the operations in a level&apos;s tooltip.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Beside the three level tiles, in large letters.</extracomment>
        <translation>Ниво:</translation>
    </message>
    <message>
        <source>Check ?</source>
        <extracomment>The button that checks the typed answer.</extracomment>
        <translation>Провери?</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The screen reader&apos;s name for the &quot;Check ?&quot; button.</extracomment>
        <translation>Провери</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>The screen reader&apos;s name for a level tile, also said when the level is chosen.</extracomment>
        <translation>Ниво %1</translation>
    </message>
    <message>
        <source>Level %1, not available</source>
        <extracomment>The screen reader&apos;s name for a level tile that cannot be chosen today.</extracomment>
        <translation>Ниво %1, недостъпно</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>minus</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it types a minus sign.</extracomment>
        <translation>минус</translation>
    </message>
    <message>
        <source>erase</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it erases the last character typed.</extracomment>
        <translation>изтрий</translation>
    </message>
    <message>
        <source>check</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it checks the answer, as Enter does.</extracomment>
        <translation>провери</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show the number pad beside the game.</source>
        <translation>Показва цифровата клавиатура до играта.</translation>
    </message>
    <message>
        <source>Never show the number pad, even on a touchscreen.</source>
        <translation>Никога не показва цифровата клавиатура, дори на сензорен екран.</translation>
    </message>
    <message>
        <source>Fill the screen, the game scaled up to fit (F11 toggles).</source>
        <translation>Запълва екрана, като играта е увеличена по мярка (F11 превключва).</translation>
    </message>
    <message>
        <source>An arithmetic drill game for children.</source>
        <translation>Игра, с която децата се упражняват да смятат.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочакван аргумент „%1“.</translation>
    </message>
    <message>
        <source>Start at level N: 1, 2 or 3.</source>
        <translation>Започва от ниво N: 1, 2 или 3.</translation>
    </message>
    <message>
        <source>Allow only these levels, one (2) or a range (1-2); the other tiles are dimmed.</source>
        <translation>Позволява само тези нива, едно (2) или диапазон (1-2); останалите плочки са затъмнени.</translation>
    </message>
    <message>
        <source>Full screen for good: F11, Ctrl+Q and the window manager&apos;s close do nothing.</source>
        <translation>Цял екран завинаги: F11, Ctrl+Q и затварянето от мениджъра на прозорци не правят нищо.</translation>
    </message>
    <message>
        <source>Play in this language (en, de, fr, pl, ...) whatever the desktop&apos;s.</source>
        <translation>Играе на този език (en, de, fr, pl, …), независимо от езика на работния плот.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>код</translation>
    </message>
    <message>
        <source>Show every text in this face: andika or opendyslexic.</source>
        <translation>Показва всеки текст с този шрифт: andika или opendyslexic.</translation>
    </message>
    <message>
        <source>face</source>
        <translation>шрифт</translation>
    </message>
    <message>
        <source>Level %1 is not among --levels %2.</source>
        <translation>Ниво %1 не е сред --levels %2.</translation>
    </message>
    <message>
        <source>Play with switches: a highlight goes over the level tiles and the number pad&apos;s rows and keys, and a switch chooses. 1: the highlight moves by itself; 2: the first switch moves it, the second chooses.</source>
        <extracomment>--help&apos;s text for --switches 1|2. A switch is a large button that a child who cannot use a keyboard presses; the highlight is a frame on the screen.</extracomment>
        <translation>Игра с превключватели: рамка минава по плочките на нивата и по редовете и клавишите на цифровата клавиатура, а превключвател избира. 1: рамката се мести сама; 2: първият превключвател я мести, вторият избира.</translation>
    </message>
    <message>
        <source>The keys the switches send, by name, with a comma between (default: Space,Return). With two switches, the first moves and the second chooses.</source>
        <extracomment>--help&apos;s text for --switch-keys KEYS. &quot;Space,Return&quot; are key names as typed on the command line: keep them in English.</extracomment>
        <translation>Клавишите, които изпращат превключвателите, по име, разделени със запетая (по подразбиране: Space,Return). С два превключвателя първият мести, а вторият избира.</translation>
    </message>
    <message>
        <source>With one switch, how long the highlight stays on each group or key, in milliseconds (default: 1500).</source>
        <extracomment>--help&apos;s text for --scan-interval MS.</extracomment>
        <translation>С един превключвател: колко време рамката остава на всяка група или клавиш, в милисекунди (по подразбиране: 1500).</translation>
    </message>
    <message>
        <source>With one switch, how many rounds the highlight goes with no press before it stops until the next press (default: 3).</source>
        <extracomment>--help&apos;s text for --scan-rounds N. A round: the highlight has been on every group once.</extracomment>
        <translation>С един превключвател: колко обиколки прави рамката без натискане, преди да спре до следващото натискане (по подразбиране: 3).</translation>
    </message>
    <message>
        <source>How long after a press another press is ignored, in milliseconds (default: 250).</source>
        <extracomment>--help&apos;s text for --switch-lockout MS: against a shaking hand&apos;s second press.</extracomment>
        <translation>Колко време след натискане следващо натискане се пренебрегва, в милисекунди (по подразбиране: 250).</translation>
    </message>
    <message>
        <source>--%1 is for play with switches; give --switches 1 or 2 with it.</source>
        <extracomment>A mistake on the command line. %1: the option&apos;s name, as &quot;scan-interval&quot;; the options stay in English.</extracomment>
        <translation>--%1 е за игра с превключватели; задайте също --switches 1 или 2.</translation>
    </message>
    <message>
        <source>--switches takes 1 or 2, not &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line. %1: the value given.</extracomment>
        <translation>--switches приема 1 или 2, а не „%1“.</translation>
    </message>
    <message>
        <source>--switches plays on the number pad, which --no-keypad hides.</source>
        <extracomment>A mistake on the command line: both options given.</extracomment>
        <translation>--switches се играе на цифровата клавиатура, която --no-keypad скрива.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <extracomment>A mistake on the command line. %1: the option, as &quot;scan-interval&quot;; %2 and %3: the bounds; %4: the value given.</extracomment>
        <translation>--%1 приема цяло число от %2 до %3, а не „%4“.</translation>
    </message>
    <message>
        <source>--switch-keys: &apos;%1&apos; is not the name of a key.</source>
        <extracomment>A mistake on the command line. %1: what was given as a key&apos;s name.</extracomment>
        <translation>--switch-keys: „%1“ не е име на клавиш.</translation>
    </message>
    <message>
        <source>--switch-keys names the key &apos;%1&apos; twice.</source>
        <extracomment>A mistake on the command line. %1: the key&apos;s name as given.</extracomment>
        <translation>--switch-keys посочва клавиша „%1“ два пъти.</translation>
    </message>
    <message>
        <source>With two switches, --switch-keys names two keys: the one that moves, then the one that chooses.</source>
        <extracomment>A mistake on the command line.</extracomment>
        <translation>С два превключвателя --switch-keys посочва два клавиша: този, който мести, после този, който избира.</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for option &apos;--%2&apos;.</source>
        <translation>Невалидна стойност „%1“ за опцията „--%2“.</translation>
    </message>
</context>
<context>
    <name>SpokenEquation</name>
    <message>
        <source>%1 plus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 плюс %2 равно на</translation>
    </message>
    <message>
        <source>%1 minus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 минус %2 равно на</translation>
    </message>
    <message>
        <source>%1 times %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 по %2 равно на</translation>
    </message>
    <message>
        <source>%1 divided by %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: an exact division, %1 and %2 are numbers.</extracomment>
        <translation>%1 делено на %2 равно на</translation>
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
        <translation>Нива</translation>
    </message>
</context>
</TS>
