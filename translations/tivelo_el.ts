<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>MainScreen</name>
    <message>
        <source>Right</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a right answer.</extracomment>
        <translation>Σωστό</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a wrong answer.</extracomment>
        <translation>Λάθος</translation>
    </message>
    <message>
        <source>Good :)</source>
        <extracomment>Shown in green after a right answer; keep the smiley.</extracomment>
        <translation>Μπράβο :)</translation>
    </message>
    <message>
        <source>Bad :(</source>
        <extracomment>Shown in red after a wrong answer; keep the smiley.</extracomment>
        <translation>Λάθος :(</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>πρόσθεση</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>αφαίρεση</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>πολλαπλασιασμός</translation>
    </message>
    <message>
        <source>multiplication of %1 to %2</source>
        <extracomment>In a level&apos;s tooltip: products whose factors run from %1 to %2.</extracomment>
        <translation>πολλαπλασιασμός αριθμών από %1 έως %2</translation>
    </message>
    <message>
        <source>division of up to %1 by %2 to %3</source>
        <extracomment>In a level&apos;s tooltip: exact divisions of a number up to %1 by a divisor from %2 to %3.</extracomment>
        <translation>διαίρεση αριθμών έως %1 με αριθμούς από %2 έως %3</translation>
    </message>
    <message>
        <source>Level %1: numbers %2 to %3; %4</source>
        <extracomment>A level tile&apos;s tooltip: its number, the range of its numbers, then what it practises.</extracomment>
        <translatorcomment>The Greek semicolon is the raised dot; &quot;;&quot; is the question mark.</translatorcomment>
        <translation>Επίπεδο %1: αριθμοί από %2 έως %3· %4</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the operations in a level&apos;s tooltip.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Beside the three level tiles, in large letters.</extracomment>
        <translation>Επίπεδο:</translation>
    </message>
    <message>
        <source>Check ?</source>
        <extracomment>The button that checks the typed answer.</extracomment>
        <translation>Έλεγχος;</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The screen reader&apos;s name for the &quot;Check ?&quot; button.</extracomment>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>The screen reader&apos;s name for a level tile, also said when the level is chosen.</extracomment>
        <translation>Επίπεδο %1</translation>
    </message>
    <message>
        <source>Level %1, not available</source>
        <extracomment>The screen reader&apos;s name for a level tile that cannot be chosen today.</extracomment>
        <translation>Επίπεδο %1, μη διαθέσιμο</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>minus</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it types a minus sign.</extracomment>
        <translation>μείον</translation>
    </message>
    <message>
        <source>erase</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it erases the last character typed.</extracomment>
        <translation>διαγραφή</translation>
    </message>
    <message>
        <source>check</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it checks the answer, as Enter does.</extracomment>
        <translation>έλεγχος</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show the number pad beside the game.</source>
        <translation>Εμφανίζει το αριθμητικό πληκτρολόγιο δίπλα στο παιχνίδι.</translation>
    </message>
    <message>
        <source>Never show the number pad, even on a touchscreen.</source>
        <translation>Δεν εμφανίζει ποτέ το αριθμητικό πληκτρολόγιο, ούτε σε οθόνη αφής.</translation>
    </message>
    <message>
        <source>Fill the screen, the game scaled up to fit (F11 toggles).</source>
        <translation>Γεμίζει την οθόνη, με το παιχνίδι μεγεθυσμένο στο μέγεθός της (το F11 εναλλάσσει).</translation>
    </message>
    <message>
        <source>An arithmetic drill game for children.</source>
        <translation>Παιχνίδι εξάσκησης στην αριθμητική για παιδιά.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Μη αναμενόμενο όρισμα «%1».</translation>
    </message>
    <message>
        <source>Start at level N: 1, 2 or 3.</source>
        <translation>Ξεκινά από το επίπεδο N: 1, 2 ή 3.</translation>
    </message>
    <message>
        <source>Allow only these levels, one (2) or a range (1-2); the other tiles are dimmed.</source>
        <translation>Επιτρέπει μόνο αυτά τα επίπεδα, ένα (2) ή ένα εύρος (1-2)· τα άλλα πλακίδια εμφανίζονται αχνά.</translation>
    </message>
    <message>
        <source>Full screen for good: F11, Ctrl+Q and the window manager&apos;s close do nothing.</source>
        <translation>Μόνιμα πλήρης οθόνη: τα F11, Ctrl+Q και το κλείσιμο από τον διαχειριστή παραθύρων δεν κάνουν τίποτα.</translation>
    </message>
    <message>
        <source>Play in this language (en, de, fr, pl, ...) whatever the desktop&apos;s.</source>
        <translation>Παίζει σε αυτή τη γλώσσα (en, de, fr, pl, …), όποια κι αν είναι η γλώσσα της επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>κωδικός</translation>
    </message>
    <message>
        <source>Show every text in this face: andika or opendyslexic.</source>
        <translation>Εμφανίζει όλα τα κείμενα με αυτή τη γραμματοσειρά: andika ή opendyslexic.</translation>
    </message>
    <message>
        <source>face</source>
        <translation>γραμματοσειρά</translation>
    </message>
    <message>
        <source>Level %1 is not among --levels %2.</source>
        <translation>Το επίπεδο %1 δεν είναι μεταξύ των --levels %2.</translation>
    </message>
    <message>
        <source>Play with switches: a highlight goes over the level tiles and the number pad&apos;s rows and keys, and a switch chooses. 1: the highlight moves by itself; 2: the first switch moves it, the second chooses.</source>
        <extracomment>--help&apos;s text for --switches 1|2. A switch is a large button that a child who cannot use a keyboard presses; the highlight is a frame on the screen.</extracomment>
        <translation>Παίζει με διακόπτες: ένα πλαίσιο περνά πάνω από τα πλακίδια των επιπέδων και τις σειρές και τα πλήκτρα του αριθμητικού πληκτρολογίου, και ένας διακόπτης επιλέγει. 1: το πλαίσιο κινείται μόνο του· 2: ο πρώτος διακόπτης το μετακινεί, ο δεύτερος επιλέγει.</translation>
    </message>
    <message>
        <source>The keys the switches send, by name, with a comma between (default: Space,Return). With two switches, the first moves and the second chooses.</source>
        <extracomment>--help&apos;s text for --switch-keys KEYS. &quot;Space,Return&quot; are key names as typed on the command line: keep them in English.</extracomment>
        <translation>Τα πλήκτρα που στέλνουν οι διακόπτες, με το όνομά τους, χωρισμένα με κόμμα (προεπιλογή: Space,Return). Με δύο διακόπτες, ο πρώτος μετακινεί και ο δεύτερος επιλέγει.</translation>
    </message>
    <message>
        <source>With one switch, how long the highlight stays on each group or key, in milliseconds (default: 1500).</source>
        <extracomment>--help&apos;s text for --scan-interval MS.</extracomment>
        <translation>Με έναν διακόπτη, πόση ώρα μένει το πλαίσιο σε κάθε ομάδα ή πλήκτρο, σε χιλιοστά του δευτερολέπτου (προεπιλογή: 1500).</translation>
    </message>
    <message>
        <source>With one switch, how many rounds the highlight goes with no press before it stops until the next press (default: 3).</source>
        <extracomment>--help&apos;s text for --scan-rounds N. A round: the highlight has been on every group once.</extracomment>
        <translation>Με έναν διακόπτη, πόσους γύρους κάνει το πλαίσιο χωρίς πάτημα πριν σταματήσει ως το επόμενο πάτημα (προεπιλογή: 3).</translation>
    </message>
    <message>
        <source>How long after a press another press is ignored, in milliseconds (default: 250).</source>
        <extracomment>--help&apos;s text for --switch-lockout MS: against a shaking hand&apos;s second press.</extracomment>
        <translation>Πόση ώρα μετά από ένα πάτημα αγνοείται ένα άλλο πάτημα, σε χιλιοστά του δευτερολέπτου (προεπιλογή: 250).</translation>
    </message>
    <message>
        <source>--%1 is for play with switches; give --switches 1 or 2 with it.</source>
        <extracomment>A mistake on the command line. %1: the option&apos;s name, as &quot;scan-interval&quot;; the options stay in English.</extracomment>
        <translation>Το --%1 είναι για παιχνίδι με διακόπτες· δώστε μαζί του και --switches 1 ή 2.</translation>
    </message>
    <message>
        <source>--switches takes 1 or 2, not &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line. %1: the value given.</extracomment>
        <translation>Το --switches παίρνει 1 ή 2, όχι «%1».</translation>
    </message>
    <message>
        <source>--switches plays on the number pad, which --no-keypad hides.</source>
        <extracomment>A mistake on the command line: both options given.</extracomment>
        <translation>Το --switches παίζεται στο αριθμητικό πληκτρολόγιο, που το κρύβει το --no-keypad.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <extracomment>A mistake on the command line. %1: the option, as &quot;scan-interval&quot;; %2 and %3: the bounds; %4: the value given.</extracomment>
        <translation>Το --%1 παίρνει έναν ακέραιο από %2 έως %3, όχι «%4».</translation>
    </message>
    <message>
        <source>--switch-keys: &apos;%1&apos; is not the name of a key.</source>
        <extracomment>A mistake on the command line. %1: what was given as a key&apos;s name.</extracomment>
        <translation>--switch-keys: το «%1» δεν είναι όνομα πλήκτρου.</translation>
    </message>
    <message>
        <source>--switch-keys names the key &apos;%1&apos; twice.</source>
        <extracomment>A mistake on the command line. %1: the key&apos;s name as given.</extracomment>
        <translation>Το --switch-keys αναφέρει το πλήκτρο «%1» δύο φορές.</translation>
    </message>
    <message>
        <source>With two switches, --switch-keys names two keys: the one that moves, then the one that chooses.</source>
        <extracomment>A mistake on the command line.</extracomment>
        <translation>Με δύο διακόπτες, το --switch-keys αναφέρει δύο πλήκτρα: αυτό που μετακινεί και μετά αυτό που επιλέγει.</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for option &apos;--%2&apos;.</source>
        <translation>Μη έγκυρη τιμή «%1» για την επιλογή «--%2».</translation>
    </message>
</context>
<context>
    <name>SpokenEquation</name>
    <message>
        <source>%1 plus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 συν %2 ίσον</translation>
    </message>
    <message>
        <source>%1 minus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 μείον %2 ίσον</translation>
    </message>
    <message>
        <source>%1 times %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 επί %2 ίσον</translation>
    </message>
    <message>
        <source>%1 divided by %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: an exact division, %1 and %2 are numbers.</extracomment>
        <translation>%1 διά %2 ίσον</translation>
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
        <translation>Επίπεδα</translation>
    </message>
</context>
</TS>
