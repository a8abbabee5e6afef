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
        <source>Answer</source>
        <extracomment>The screen reader&apos;s name for the entry where the child types the result.</extracomment>
        <translation>Respont</translation>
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
</TS>
