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
        <source>Answer</source>
        <extracomment>The screen reader&apos;s name for the entry where the child types the result.</extracomment>
        <translation>Απάντηση</translation>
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
</TS>
