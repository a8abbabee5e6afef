<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="az">
<context>
    <name>MainScreen</name>
    <message>
        <source>Right</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a right answer.</extracomment>
        <translation>Düz</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>The screen reader&apos;s name for the picture beside the message after a wrong answer.</extracomment>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>Good :)</source>
        <extracomment>Shown in green after a right answer; keep the smiley.</extracomment>
        <translation>Düz :)</translation>
    </message>
    <message>
        <source>Bad :(</source>
        <extracomment>Shown in red after a wrong answer; keep the smiley.</extracomment>
        <translation>Yanlış :(</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>toplama</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>çıxma</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>vurma</translation>
    </message>
    <message>
        <source>multiplication of %1 to %2</source>
        <extracomment>In a level&apos;s tooltip: products whose factors run from %1 to %2.</extracomment>
        <translation>%1–%2 ədədlərinin vurulması</translation>
    </message>
    <message>
        <source>division of up to %1 by %2 to %3</source>
        <extracomment>In a level&apos;s tooltip: exact divisions of a number up to %1 by a divisor from %2 to %3.</extracomment>
        <translation>ən çoxu %1 olan ədədlərin %2–%3 ədədlərinə bölünməsi</translation>
    </message>
    <message>
        <source>Level %1: numbers %2 to %3; %4</source>
        <extracomment>A level tile&apos;s tooltip: its number, the range of its numbers, then what it practises.</extracomment>
        <translatorcomment>The numbers take case endings by their sound (%2-dən); a dash keeps the range free of them.</translatorcomment>
        <translation>Səviyyə %1: ədədlər %2–%3; %4</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the operations in a level&apos;s tooltip.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Beside the three level tiles, in large letters.</extracomment>
        <translation>Səviyyə:</translation>
    </message>
    <message>
        <source>Check ?</source>
        <extracomment>The button that checks the typed answer.</extracomment>
        <translation>Yoxla?</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The screen reader&apos;s name for the &quot;Check ?&quot; button.</extracomment>
        <translation>Yoxla</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>The screen reader&apos;s name for a level tile, also said when the level is chosen.</extracomment>
        <translation>Səviyyə %1</translation>
    </message>
    <message>
        <source>Level %1, not available</source>
        <extracomment>The screen reader&apos;s name for a level tile that cannot be chosen today.</extracomment>
        <translation>Səviyyə %1, əlçatan deyil</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>minus</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it types a minus sign.</extracomment>
        <translation>mənfi</translation>
    </message>
    <message>
        <source>erase</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it erases the last character typed.</extracomment>
        <translation>sil</translation>
    </message>
    <message>
        <source>check</source>
        <extracomment>A number pad key&apos;s name for the screen reader: it checks the answer, as Enter does.</extracomment>
        <translation>yoxla</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show the number pad beside the game.</source>
        <translation>Rəqəm klaviaturasını oyunun yanında göstərir.</translation>
    </message>
    <message>
        <source>Never show the number pad, even on a touchscreen.</source>
        <translation>Rəqəm klaviaturasını heç vaxt göstərmir, hətta toxunma ekranda belə.</translation>
    </message>
    <message>
        <source>Fill the screen, the game scaled up to fit (F11 toggles).</source>
        <translation>Ekranı doldurur, oyun ekrana uyğun böyüdülür (F11 ilə açılıb-bağlanır).</translation>
    </message>
    <message>
        <source>An arithmetic drill game for children.</source>
        <translation>Uşaqlar üçün hesab məşqi oyunu.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Gözlənilməz arqument «%1».</translation>
    </message>
    <message>
        <source>Start at level N: 1, 2 or 3.</source>
        <translation>N səviyyəsindən başlayır: 1, 2 və ya 3.</translation>
    </message>
    <message>
        <source>Allow only these levels, one (2) or a range (1-2); the other tiles are dimmed.</source>
        <translation>Yalnız bu səviyyələrə icazə verir, bir (2) və ya aralıq (1-2); digər xanalar solğun görünür.</translation>
    </message>
    <message>
        <source>Full screen for good: F11, Ctrl+Q and the window manager&apos;s close do nothing.</source>
        <translation>Daimi tam ekran: F11, Ctrl+Q və pəncərə menecerinin bağlaması heç nə etmir.</translation>
    </message>
    <message>
        <source>Play in this language (en, de, fr, pl, ...) whatever the desktop&apos;s.</source>
        <translation>Masaüstünün dilindən asılı olmayaraq bu dildə oynayır (en, de, fr, pl, …).</translation>
    </message>
    <message>
        <source>code</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>Show every text in this face: andika or opendyslexic.</source>
        <translation>Bütün mətnləri bu şriftlə göstərir: andika və ya opendyslexic.</translation>
    </message>
    <message>
        <source>face</source>
        <translation>şrift</translation>
    </message>
    <message>
        <source>Level %1 is not among --levels %2.</source>
        <translation>%1 səviyyəsi --levels %2 arasında deyil.</translation>
    </message>
    <message>
        <source>Play with switches: a highlight goes over the level tiles and the number pad&apos;s rows and keys, and a switch chooses. 1: the highlight moves by itself; 2: the first switch moves it, the second chooses.</source>
        <extracomment>--help&apos;s text for --switches 1|2. A switch is a large button that a child who cannot use a keyboard presses; the highlight is a frame on the screen.</extracomment>
        <translatorcomment>&quot;Açar&quot; for an assistive switch: no settled Azerbaijani term known to the translator; &quot;düymə&quot; is kept for keys.</translatorcomment>
        <translation>Açarlarla oyun: çərçivə səviyyə xanalarının və rəqəm klaviaturasının sıraları və düymələri üzərində gəzir, açar isə seçir. 1: çərçivə özü hərəkət edir; 2: birinci açar onu hərəkət etdirir, ikincisi seçir.</translation>
    </message>
    <message>
        <source>The keys the switches send, by name, with a comma between (default: Space,Return). With two switches, the first moves and the second chooses.</source>
        <extracomment>--help&apos;s text for --switch-keys KEYS. &quot;Space,Return&quot; are key names as typed on the command line: keep them in English.</extracomment>
        <translation>Açarların göndərdiyi düymələr, adları ilə, vergüllə ayrılmış (standart: Space,Return). İki açarla birincisi hərəkət etdirir, ikincisi seçir.</translation>
    </message>
    <message>
        <source>With one switch, how long the highlight stays on each group or key, in milliseconds (default: 1500).</source>
        <extracomment>--help&apos;s text for --scan-interval MS.</extracomment>
        <translation>Bir açarla: çərçivənin hər qrupda və ya düymədə nə qədər qaldığı, millisaniyə ilə (standart: 1500).</translation>
    </message>
    <message>
        <source>With one switch, how many rounds the highlight goes with no press before it stops until the next press (default: 3).</source>
        <extracomment>--help&apos;s text for --scan-rounds N. A round: the highlight has been on every group once.</extracomment>
        <translation>Bir açarla: çərçivə basılmadan neçə dövrə vurur, sonra növbəti basılmaya qədər dayanır (standart: 3).</translation>
    </message>
    <message>
        <source>How long after a press another press is ignored, in milliseconds (default: 250).</source>
        <extracomment>--help&apos;s text for --switch-lockout MS: against a shaking hand&apos;s second press.</extracomment>
        <translation>Bir basılmadan sonra nə qədər müddət növbəti basılma nəzərə alınmır, millisaniyə ilə (standart: 250).</translation>
    </message>
    <message>
        <source>--%1 is for play with switches; give --switches 1 or 2 with it.</source>
        <extracomment>A mistake on the command line. %1: the option&apos;s name, as &quot;scan-interval&quot;; the options stay in English.</extracomment>
        <translation>--%1 açarlarla oyun üçündür; onunla birlikdə --switches 1 və ya 2 verin.</translation>
    </message>
    <message>
        <source>--switches takes 1 or 2, not &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line. %1: the value given.</extracomment>
        <translation>--switches 1 və ya 2 qəbul edir, «%1» yox.</translation>
    </message>
    <message>
        <source>--switches plays on the number pad, which --no-keypad hides.</source>
        <extracomment>A mistake on the command line: both options given.</extracomment>
        <translation>--switches rəqəm klaviaturasında oynanılır, --no-keypad isə onu gizlədir.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <extracomment>A mistake on the command line. %1: the option, as &quot;scan-interval&quot;; %2 and %3: the bounds; %4: the value given.</extracomment>
        <translation>--%1 %2 ilə %3 arasında tam ədəd qəbul edir, «%4» yox.</translation>
    </message>
    <message>
        <source>--switch-keys: &apos;%1&apos; is not the name of a key.</source>
        <extracomment>A mistake on the command line. %1: what was given as a key&apos;s name.</extracomment>
        <translation>--switch-keys: «%1» düymə adı deyil.</translation>
    </message>
    <message>
        <source>--switch-keys names the key &apos;%1&apos; twice.</source>
        <extracomment>A mistake on the command line. %1: the key&apos;s name as given.</extracomment>
        <translation>--switch-keys «%1» düyməsini iki dəfə göstərir.</translation>
    </message>
    <message>
        <source>With two switches, --switch-keys names two keys: the one that moves, then the one that chooses.</source>
        <extracomment>A mistake on the command line.</extracomment>
        <translation>İki açarla --switch-keys iki düymə göstərir: əvvəl hərəkət etdirəni, sonra seçəni.</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for option &apos;--%2&apos;.</source>
        <translation>«--%2» seçimi üçün yanlış dəyər «%1».</translation>
    </message>
</context>
<context>
    <name>SpokenEquation</name>
    <message>
        <source>%1 plus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 üstəgəl %2 bərabərdir</translation>
    </message>
    <message>
        <source>%1 minus %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 çıx %2 bərabərdir</translation>
    </message>
    <message>
        <source>%1 times %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: %1 and %2 are numbers.</extracomment>
        <translation>%1 vur %2 bərabərdir</translation>
    </message>
    <message>
        <source>%1 divided by %2 equals</source>
        <extracomment>Read aloud by the screen reader before the child types the result: an exact division, %1 and %2 are numbers.</extracomment>
        <translation>%1 böl %2 bərabərdir</translation>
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
        <translation>Səviyyələr</translation>
    </message>
</context>
</TS>
