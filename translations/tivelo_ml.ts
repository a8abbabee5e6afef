<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
<context>
    <name>MainScreen</name>
    <message>
        <source>Right</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a right answer.</extracomment>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a wrong answer.</extracomment>
        <translation>തെറ്റ്</translation>
    </message>
    <message>
        <source>Good :)</source>
        <extracomment>Shown in green after a right answer; keep the smiley.</extracomment>
        <translation>ശരി :)</translation>
    </message>
    <message>
        <source>Bad :(</source>
        <extracomment>Shown in red after a wrong answer; keep the smiley.</extracomment>
        <translation>തെറ്റ് :(</translation>
    </message>
    <message>
        <source>addition</source>
        <translatorcomment>Lower-primary books say കൂട്ടൽ; not sure whether സങ്കലനം suits the tooltip better.</translatorcomment>
        <translation>കൂട്ടൽ</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translatorcomment>Lower-primary books say കുറയ്ക്കൽ; not sure whether വ്യവകലനം suits the tooltip better.</translatorcomment>
        <translation>കുറയ്ക്കൽ</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>ഗുണനം</translation>
    </message>
    <message>
        <source>multiplication of %1 to %2</source>
        <extracomment>In a level&apos;s tooltip: products whose factors run from %1 to %2.</extracomment>
        <translation>%1 മുതൽ %2 വരെയുള്ള സംഖ്യകളുടെ ഗുണനം</translation>
    </message>
    <message>
        <source>division of up to %1 by %2 to %3</source>
        <extracomment>In a level&apos;s tooltip: exact divisions of a number up to %1 by a divisor from %2 to %3.</extracomment>
        <translation>%1 വരെയുള്ള സംഖ്യകളെ %2 മുതൽ %3 വരെയുള്ള സംഖ്യകൾ കൊണ്ട് ഹരിക്കൽ</translation>
    </message>
    <message>
        <source>Level %1: numbers %2 to %3; %4</source>
        <extracomment>A level tile&apos;s tooltip: its number, the range of its numbers, then what it practises.</extracomment>
        <translation>നില %1: %2 മുതൽ %3 വരെയുള്ള സംഖ്യകൾ; %4</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the operations in a level&apos;s tooltip.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Beside the three level tiles, in large letters.</extracomment>
        <translatorcomment>Not sure of the word: നില, or the borrowed ലെവൽ that games use.</translatorcomment>
        <translation>നില:</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The screen reader&apos;s name for the entry where the child types the result.</extracomment>
        <translation>ഉത്തരം</translation>
    </message>
    <message>
        <source>Check ?</source>
        <extracomment>The button that checks the typed answer.</extracomment>
        <translatorcomment>&quot;Right?&quot;, as a child asks; പരിശോധിക്കൂ? (check) is the button&apos;s usual word but far wider.</translatorcomment>
        <translation>ശരിയോ?</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The screen reader&apos;s name for the &quot;Check ?&quot; button.</extracomment>
        <translation>പരിശോധിക്കുക</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>The screen reader&apos;s name for a level tile, also said when the level is chosen.</extracomment>
        <translation>നില %1</translation>
    </message>
    <message>
        <source>Level %1, not available</source>
        <extracomment>The screen reader&apos;s name for a level tile that cannot be chosen today.</extracomment>
        <translation>നില %1, ലഭ്യമല്ല</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>minus</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it types a minus sign.</extracomment>
        <translation>ന്യൂനം</translation>
    </message>
    <message>
        <source>erase</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it erases the last character typed.</extracomment>
        <translation>മായ്ക്കുക</translation>
    </message>
    <message>
        <source>check</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it checks the answer, as Enter does.</extracomment>
        <translation>പരിശോധിക്കുക</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show the number pad beside the game.</source>
        <translation>കളിയുടെ അരികിൽ നമ്പർ പാഡ് കാണിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Never show the number pad, even on a touchscreen.</source>
        <translation>ടച്ച്സ്ക്രീനിൽ പോലും നമ്പർ പാഡ് ഒരിക്കലും കാണിക്കുന്നില്ല.</translation>
    </message>
    <message>
        <source>Fill the screen, the game scaled up to fit (F11 toggles).</source>
        <translation>സ്ക്രീൻ നിറയ്ക്കുന്നു, കളി അതിനൊത്ത് വലുതാക്കുന്നു (F11 മാറ്റുന്നു).</translation>
    </message>
    <message>
        <source>An arithmetic drill game for children.</source>
        <translation>കുട്ടികൾക്ക് കണക്ക് പരിശീലിക്കാനുള്ള ഒരു കളി.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>പ്രതീക്ഷിക്കാത്ത ആർഗ്യുമെന്റ് ‘%1’.</translation>
    </message>
    <message>
        <source>Start at level N: 1, 2 or 3.</source>
        <translation>N നിലയിൽ തുടങ്ങുന്നു: 1, 2 അല്ലെങ്കിൽ 3.</translation>
    </message>
    <message>
        <source>Allow only these levels, one (2) or a range (1-2); the other tiles are dimmed.</source>
        <translation>ഈ നിലകൾ മാത്രം അനുവദിക്കുന്നു, ഒന്ന് (2) അല്ലെങ്കിൽ ഒരു പരിധി (1-2); മറ്റ് ടൈലുകൾ മങ്ങിയിരിക്കും.</translation>
    </message>
    <message>
        <source>Full screen for good: F11, Ctrl+Q and the window manager&apos;s close do nothing.</source>
        <translation>എപ്പോഴും പൂർണ്ണ സ്ക്രീൻ: F11, Ctrl+Q, വിൻഡോ മാനേജറിന്റെ അടയ്ക്കൽ എന്നിവ ഒന്നും ചെയ്യില്ല.</translation>
    </message>
    <message>
        <source>Play in this language (en, de, fr, pl, ...) whatever the desktop&apos;s.</source>
        <translation>ഡെസ്ക്ടോപ്പിന്റെ ഭാഷ ഏതായാലും ഈ ഭാഷയിൽ കളിക്കുന്നു (en, de, fr, pl, …).</translation>
    </message>
    <message>
        <source>code</source>
        <translation>കോഡ്</translation>
    </message>
    <message>
        <source>Show every text in this face: andika or opendyslexic.</source>
        <translation>എല്ലാ എഴുത്തും ഈ ഫോണ്ടിൽ കാണിക്കുന്നു: andika അല്ലെങ്കിൽ opendyslexic.</translation>
    </message>
    <message>
        <source>face</source>
        <translation>ഫോണ്ട്</translation>
    </message>
    <message>
        <source>Level %1 is not among --levels %2.</source>
        <translation>നില %1 --levels %2 ൽ ഇല്ല.</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for option &apos;--%2&apos;.</source>
        <translation>‘--%2’ ഓപ്ഷന് അസാധുവായ മൂല്യം ‘%1’.</translation>
    </message>
</context>
<context>
    <name>SpokenEquation</name>
    <message>
        <source>%1 plus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translatorcomment>Books read + as അധികം and = as സമം; children may also say &quot;കൂട്ടണം&quot;.</translatorcomment>
        <translation>%1 അധികം %2 സമം</translation>
    </message>
    <message>
        <source>%1 minus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 ന്യൂനം %2 സമം</translation>
    </message>
    <message>
        <source>%1 times %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 ഗുണം %2 സമം</translation>
    </message>
    <message>
        <source>%1 divided by %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: an exact division, %1 and %2 are numbers.</extracomment>
        <translatorcomment>Not sure that books read ÷ as ഹരണം rather than &quot;ഹരിക്കണം&quot;.</translatorcomment>
        <translation>%1 ഹരണം %2 സമം</translation>
    </message>
</context>
</TS>
