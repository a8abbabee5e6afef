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
        <source>Play with switches: a highlight goes over the level tiles and the number pad&apos;s rows and keys, and a switch chooses. 1: the highlight moves by itself; 2: the first switch moves it, the second chooses.</source>
        <extracomment>--help&apos;s text for --switches 1|2. A switch is a large button that a child who cannot use a keyboard presses; the highlight is a frame on the screen.</extracomment>
        <translation>സ്വിച്ചുകൾ കൊണ്ട് കളിക്കുന്നു: ഒരു ഹൈലൈറ്റ് നില ടൈലുകളിലൂടെയും നമ്പർ പാഡിന്റെ വരികളിലൂടെയും കീകളിലൂടെയും നീങ്ങുന്നു, ഒരു സ്വിച്ച് തിരഞ്ഞെടുക്കുന്നു. 1: ഹൈലൈറ്റ് സ്വയം നീങ്ങുന്നു; 2: ആദ്യ സ്വിച്ച് അതിനെ നീക്കുന്നു, രണ്ടാമത്തേത് തിരഞ്ഞെടുക്കുന്നു.</translation>
    </message>
    <message>
        <source>The keys the switches send, by name, with a comma between (default: Space,Return). With two switches, the first moves and the second chooses.</source>
        <extracomment>--help&apos;s text for --switch-keys KEYS. &quot;Space,Return&quot; are key names as typed on the command line: keep them in English.</extracomment>
        <translation>സ്വിച്ചുകൾ അയയ്ക്കുന്ന കീകൾ, പേരുകൊണ്ട്, കോമ കൊണ്ട് വേർതിരിച്ച് (സ്ഥിരസ്ഥിതി: Space,Return). രണ്ട് സ്വിച്ചുകളുണ്ടെങ്കിൽ ആദ്യത്തേത് നീക്കുന്നു, രണ്ടാമത്തേത് തിരഞ്ഞെടുക്കുന്നു.</translation>
    </message>
    <message>
        <source>With one switch, how long the highlight stays on each group or key, in milliseconds (default: 1500).</source>
        <extracomment>--help&apos;s text for --scan-interval MS.</extracomment>
        <translation>ഒരു സ്വിച്ചുള്ളപ്പോൾ, ഹൈലൈറ്റ് ഓരോ ഗ്രൂപ്പിലും കീയിലും എത്ര നേരം നിൽക്കുന്നു, മില്ലിസെക്കൻഡിൽ (സ്ഥിരസ്ഥിതി: 1500).</translation>
    </message>
    <message>
        <source>With one switch, how many rounds the highlight goes with no press before it stops until the next press (default: 3).</source>
        <extracomment>--help&apos;s text for --scan-rounds N. A round: the highlight has been on every group once.</extracomment>
        <translation>ഒരു സ്വിച്ചുള്ളപ്പോൾ, അമർത്താതെ ഹൈലൈറ്റ് എത്ര റൗണ്ട് പോകുന്നു, അതിനുശേഷം അടുത്ത അമർത്തൽ വരെ നിൽക്കുന്നു (സ്ഥിരസ്ഥിതി: 3).</translation>
    </message>
    <message>
        <source>How long after a press another press is ignored, in milliseconds (default: 250).</source>
        <extracomment>--help&apos;s text for --switch-lockout MS: against a shaking hand&apos;s second press.</extracomment>
        <translation>ഒരു അമർത്തലിനു ശേഷം എത്ര നേരം മറ്റൊരു അമർത്തൽ അവഗണിക്കപ്പെടുന്നു, മില്ലിസെക്കൻഡിൽ (സ്ഥിരസ്ഥിതി: 250).</translation>
    </message>
    <message>
        <source>--%1 is for play with switches; give --switches 1 or 2 with it.</source>
        <extracomment>A mistake on the command line. %1: the option&apos;s name, as &quot;scan-interval&quot;; the options stay in English.</extracomment>
        <translation>--%1 സ്വിച്ചുകൾ കൊണ്ടുള്ള കളിക്കാണ്; അതിനൊപ്പം --switches 1 അല്ലെങ്കിൽ 2 നൽകുക.</translation>
    </message>
    <message>
        <source>--switches takes 1 or 2, not &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line. %1: the value given.</extracomment>
        <translation>--switches 1 അല്ലെങ്കിൽ 2 എടുക്കുന്നു, ‘%1’ അല്ല.</translation>
    </message>
    <message>
        <source>--switches plays on the number pad, which --no-keypad hides.</source>
        <extracomment>A mistake on the command line: both options given.</extracomment>
        <translation>--switches നമ്പർ പാഡിലാണ് കളിക്കുന്നത്, അത് --no-keypad മറയ്ക്കുന്നു.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <extracomment>A mistake on the command line. %1: the option, as &quot;scan-interval&quot;; %2 and %3: the bounds; %4: the value given.</extracomment>
        <translation>--%1 %2 മുതൽ %3 വരെയുള്ള ഒരു പൂർണ്ണസംഖ്യ എടുക്കുന്നു, ‘%4’ അല്ല.</translation>
    </message>
    <message>
        <source>--switch-keys: &apos;%1&apos; is not the name of a key.</source>
        <extracomment>A mistake on the command line. %1: what was given as a key&apos;s name.</extracomment>
        <translation>--switch-keys: ‘%1’ ഒരു കീയുടെ പേരല്ല.</translation>
    </message>
    <message>
        <source>--switch-keys names the key &apos;%1&apos; twice.</source>
        <extracomment>A mistake on the command line. %1: the key&apos;s name as given.</extracomment>
        <translation>--switch-keys ‘%1’ എന്ന കീ രണ്ടുതവണ പറയുന്നു.</translation>
    </message>
    <message>
        <source>With two switches, --switch-keys names two keys: the one that moves, then the one that chooses.</source>
        <extracomment>A mistake on the command line.</extracomment>
        <translation>രണ്ട് സ്വിച്ചുകളുണ്ടെങ്കിൽ --switch-keys രണ്ട് കീകൾ പറയുന്നു: നീക്കുന്നതും പിന്നെ തിരഞ്ഞെടുക്കുന്നതും.</translation>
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
        <translation>നിലകൾ</translation>
    </message>
</context>
</TS>
