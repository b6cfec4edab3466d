<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <location filename="../src/editor/About.cpp" line="+31"/>
        <source>Question Editor- version %1</source>
        <comment>%1 is the version number</comment>
        <translation>Edytor pytań – wersja %1</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <location filename="../src/questions/exchange/Aiken.cpp" line="+33"/>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the text is not UTF-8</source>
        <translation>tekst nie jest w kodowaniu UTF-8</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the question that starts on line %1 has no options</source>
        <translation>pytanie zaczynające się w wierszu %1 nie ma odpowiedzi do wyboru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the question that starts on line %1 has no ANSWER: line</source>
        <translation>pytanie zaczynające się w wierszu %1 nie ma wiersza ANSWER:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a line that is neither an option nor the ANSWER: line follows the options</source>
        <translation>po odpowiedziach do wyboru następuje wiersz, który nie jest ani odpowiedzią, ani wierszem ANSWER:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the option %1 stands where %2 is expected</source>
        <translation>odpowiedź %1 stoi tam, gdzie oczekiwano %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the question has fewer than two options</source>
        <translation>pytanie ma mniej niż dwie odpowiedzi do wyboru</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ANSWER: %1 names none of the options A to %2</source>
        <translation>ANSWER: %1 nie wskazuje żadnej z odpowiedzi od A do %2</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>question %1: line breaks or markup that Aiken cannot hold were written as plain text</source>
        <translation>pytanie %1: podziały wierszy lub znaczniki, których Aiken nie obsługuje, zapisano jako zwykły tekst</translation>
    </message>
</context>
<context>
    <name>BankLock</name>
    <message>
        <location filename="../src/common/BankLock.cpp" line="+109"/>
        <source>%1 at %2</source>
        <comment>a date and a time of day</comment>
        <translation>%1, godz. %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown time</source>
        <translation>nieznanego czasu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2 (process %3), since %4</source>
        <comment>a user, a machine, a process number and a time</comment>
        <translation>%1 na komputerze %2 (proces %3), od %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>someone</source>
        <translation>ktoś</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <location filename="../src/images/Bitmap.cpp" line="+13"/>
        <source>The image is too large (%1 x %2 pixels).</source>
        <translation>Obraz jest za duży (%1 x %2 pikseli).</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <location filename="../src/images/BmpReader.h" line="+13"/>
        <source>Bitmap image is not valid</source>
        <translation>Obraz BMP jest nieprawidłowy</translation>
    </message>
</context>
<context>
    <name>CheckEngine</name>
    <message>
        <location filename="../src/spell/core/CheckEngine.cpp" line="+575"/>
        <source>The spelling settings could not be saved. They are kept, and saving is tried again after the next check.</source>
        <translation>Nie można zapisać ustawień pisowni. Zostają zachowane, a zapis zostanie ponowiony po następnym sprawdzaniu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The words added to &quot;%1&quot; could not be saved. They are kept, and saving is tried again after the next check.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Nie można zapisać wyrazów dodanych do &quot;%1&quot;. Zostają zachowane, a zapis zostanie ponowiony po następnym sprawdzaniu.</translation>
    </message>
</context>
<context>
    <name>ClassMarks</name>
    <message>
        <location filename="../src/marking/ClassMarks.cpp" line="+43"/>
        <source>an answer sheet of another test (%1)</source>
        <comment>a note on a scanned page</comment>
        <translation>arkusz odpowiedzi innego testu (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a sheet of version %1, which this test does not have</source>
        <comment>a note on a scanned page; %1 is a version&apos;s letter</comment>
        <translation>arkusz wersji %1, której ten test nie ma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sheet %1, which this test does not have</source>
        <comment>a note on a scanned page; %1 is the sheet&apos;s number</comment>
        <translation>arkusz %1, którego ten test nie ma</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>not an answer sheet</source>
        <comment>a note on a scanned page</comment>
        <translation>to nie arkusz odpowiedzi</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>read from three corner marks</source>
        <comment>a note on a scanned sheet, one of whose four corner marks was not found</comment>
        <translation>odczytano na podstawie trzech znaczników narożnych</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>scanned twice: the same sheet as %1, counted once</source>
        <comment>a note on a scanned page; %1 names the earlier page</comment>
        <translation>zeskanowany dwukrotnie: ten sam arkusz co %1, liczony raz</translation>
    </message>
</context>
<context>
    <name>ContentPackage</name>
    <message>
        <location filename="../src/questions/exchange/ContentPackage.cpp" line="+140"/>
        <source>the zip file is no IMS content package: it holds no %1</source>
        <translation>plik zip nie jest pakietem treści IMS: nie zawiera %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the manifest&apos;s root element is not &lt;manifest&gt;</source>
        <translation>główny element manifestu nie jest elementem &lt;manifest&gt;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the manifest lists %1, which the zip file does not hold</source>
        <translation>manifest wymienia %1, którego nie ma w pliku zip</translation>
    </message>
</context>
<context>
    <name>DictionaryEditController</name>
    <message>
        <location filename="../src/spell/core/DictionaryEditController.cpp" line="+89"/>
        <source>The changes to &quot;%1&quot; could not be written. They are kept, and writing is tried again at the next change.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Nie można zapisać zmian w &quot;%1&quot;. Zostają zachowane, a zapis zostanie ponowiony przy następnej zmianie.</translation>
    </message>
</context>
<context>
    <name>DictionaryListController</name>
    <message>
        <location filename="../src/spell/core/DictionaryListController.cpp" line="+73"/>
        <source>No custom dictionary is in use now: words cannot be added until you create or tick one.</source>
        <translation>Żaden słownik użytkownika nie jest teraz używany: nie można dodawać słów, dopóki nie utworzysz lub nie zaznaczysz słownika.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Added words now go to the custom dictionary &quot;%1&quot;.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Dodawane słowa trafiają teraz do słownika użytkownika &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The file of the custom dictionary &quot;%1&quot; could not be deleted. It is no longer used.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Nie można usunąć pliku słownika użytkownika &quot;%1&quot;. Słownik nie jest już używany.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; cannot be the name of a dictionary.</source>
        <comment>%1 is the name typed</comment>
        <translation>&quot;%1&quot; nie może być nazwą słownika.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The custom dictionary &quot;%1&quot; could not be created.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Nie można utworzyć słownika użytkownika &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The custom dictionary &quot;%1&quot; cannot be opened.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Nie można otworzyć słownika użytkownika &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <location filename="../src/editor/EditController.cpp" line="+15"/>
        <source>Duzoruvuro - Question Editor</source>
        <translation>Duzoruvuro - Edytor pytań</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (read-only)</source>
        <comment>follows the file name in the window&apos;s caption</comment>
        <translation> (tylko do odczytu)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Never used in a test</source>
        <translation>Nigdy nieużyte w teście</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests: %1; last facility %2, discrimination %3</source>
        <translation>Testy: %1; ostatnio łatwość %2, moc różnicująca %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Discard the changes to this question?</source>
        <translation>Odrzucić zmiany w tym pytaniu?</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>FileName: %1</source>
        <comment>%1 is the picture&apos;s file name</comment>
        <translation>Nazwa pliku: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Question %1 of %2</source>
        <translation>Pytanie %1 z %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This link leads to %1.<byte value="xd"/>
It is not an answer button, so it selects no answer.</source>
        <comment>%1 is the link&apos;s target</comment>
        <translation>Ten odnośnik prowadzi do %1.<byte value="xd"/>
Nie jest to przycisk odpowiedzi, więc nie wybiera żadnej odpowiedzi.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Answer %1selected</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Wybrano odpowiedź %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct answer not set.</source>
        <translation>Nie ustawiono poprawnej odpowiedzi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct answer set as %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Poprawna odpowiedź ustawiona na %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Creating a new question</source>
        <translation>Tworzenie nowego pytania</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Editing question %1</source>
        <translation>Edycja pytania %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browsing questions</source>
        <translation>Przeglądanie pytań</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Delete current question?</source>
        <translation>Usunąć bieżące pytanie?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <comment>the name of a change, after Undo</comment>
        <translation>usunięcie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Check mark</source>
        <comment>the name of a change, after Undo</comment>
        <translation>zaznaczenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear check mark</source>
        <comment>the name of a change, after Undo</comment>
        <translation>usunięcie zaznaczenia</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create a new question?</source>
        <translation>Utworzyć nowe pytanie?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch into edit mode?</source>
        <translation>Przełączyć w tryb edycji?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Cancel</source>
        <comment>the name of a change, after Undo</comment>
        <translation>anulowanie edycji</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Check all entries</source>
        <comment>the name of a change, after Undo</comment>
        <translation>zaznaczenie wszystkich</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear checks</source>
        <comment>the name of a change, after Undo</comment>
        <translation>wyczyszczenie zaznaczeń</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Renumber</source>
        <comment>the name of a change, after Undo</comment>
        <translation>przenumerowanie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Duplicate</source>
        <comment>the name of a change, after Undo</comment>
        <translation>zduplikowanie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Move</source>
        <comment>the name of a change, after Undo</comment>
        <translation>przesunięcie</translation>
    </message>
    <message numerus="yes">
        <location line="+49"/>
        <source>%1 of %n question matches</source>
        <translation>
            <numerusform>Pasujące: %1 z %n pytania</numerusform>
            <numerusform>Pasujące: %1 z %n pytań</numerusform>
            <numerusform>Pasujące: %1 z %n pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n questions match</source>
        <translation>
            <numerusform>Pasujące: %1 z %n pytania</numerusform>
            <numerusform>Pasujące: %1 z %n pytań</numerusform>
            <numerusform>Pasujące: %1 z %n pytań</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New question</source>
        <translation>Nowe pytanie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question text</source>
        <translation>Treść pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Odpowiedź %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Spelling</source>
        <comment>the name of a change, after Undo</comment>
        <translation>poprawki pisowni</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Please switch back to browse mode<byte value="xd"/>
before checking spelling</source>
        <translation>Przed sprawdzaniem pisowni<byte value="xd"/>
wróć do trybu przeglądania</translation>
    </message>
</context>
<context>
    <name>EditFiles</name>
    <message>
        <location filename="../src/editor/EditFiles.cpp" line="+20"/>
        <source>Mechanism questions (*.vk)</source>
        <translation>Pytania o mechanizmach (*.vk)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question files (*.vk;*.xml;*.gift;*.txt;*.zip)</source>
        <translation>Pliki pytań (*.vk;*.xml;*.gift;*.txt;*.zip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QTI package (*.zip)</source>
        <translation>Pakiet QTI (*.zip)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 of the %2, the ticked one</source>
        <comment>%2 is a number of questions</comment>
        <translation>zaznaczone: %1 (w banku: %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of the %2, the ticked ones</source>
        <comment>%2 is a number of questions</comment>
        <translation>zaznaczone: %1 (w banku: %2)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The answers of question %1 were not all shuffled: an answer refers to the others (&quot;All of the above&quot;, &quot;A and C&quot;), so it keeps its place.</source>
        <translation>Odpowiedzi pytania %1 nie zostały wymieszane w całości: jedna z odpowiedzi odwołuje się do pozostałych (&quot;Wszystkie powyższe&quot;, &quot;A i C&quot;), więc zostaje na swoim miejscu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answers of questions %1 were not all shuffled: an answer refers to the others (&quot;All of the above&quot;, &quot;A and C&quot;), so it keeps its place.</source>
        <comment>%1 is a list of question numbers</comment>
        <translation>Odpowiedzi pytań %1 nie zostały wymieszane w całości: jedna z odpowiedzi odwołuje się do pozostałych (&quot;Wszystkie powyższe&quot;, &quot;A i C&quot;), więc zostaje na swoim miejscu.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Question %1 was not shuffled freely: it points at another question (&quot;the previous question&quot;, &quot;question 3&quot;), so it stays after the question it names.</source>
        <translation>Pytanie %1 nie zostało swobodnie przetasowane: odwołuje się do innego pytania („poprzednie pytanie”, „pytanie 3”), więc pozostaje po pytaniu, które wskazuje.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Questions %1 were not shuffled freely: they point at other questions (&quot;the previous question&quot;, &quot;question 3&quot;), so each stays after the question it names.</source>
        <comment>%1 is a list of question numbers</comment>
        <translation>Pytania %1 nie zostały swobodnie przetasowane: odwołują się do innych pytań („poprzednie pytanie”, „pytanie 3”), więc każde pozostaje po pytaniu, które wskazuje.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No printer installed</source>
        <translation>Nie zainstalowano drukarki</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Nothing was printed: the questions fill %n page, and the range asked for starts at page %1.</source>
        <translation>
            <numerusform>Nic nie wydrukowano: pytania zajmują %n stronę, a wybrany zakres zaczyna się od strony %1.</numerusform>
            <numerusform>Nic nie wydrukowano: pytania zajmują %n strony, a wybrany zakres zaczyna się od strony %1.</numerusform>
            <numerusform>Nic nie wydrukowano: pytania zajmują %n stron, a wybrany zakres zaczyna się od strony %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Nothing was printed: the questions fill %n pages, and the range asked for starts at page %1.</source>
        <translation>
            <numerusform>Nic nie wydrukowano: pytania zajmują %n stronę, a wybrany zakres zaczyna się od strony %1.</numerusform>
            <numerusform>Nic nie wydrukowano: pytania zajmują %n strony, a wybrany zakres zaczyna się od strony %1.</numerusform>
            <numerusform>Nic nie wydrukowano: pytania zajmują %n stron, a wybrany zakres zaczyna się od strony %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The questions could not be printed.</source>
        <translation>Nie można wydrukować pytań.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The test&apos;s record, which marking its answer sheets needs, could not be saved.</source>
        <translation>Nie można zapisać zapisu testu, potrzebnego do sprawdzenia jego kart odpowiedzi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The test&apos;s record, which marking its answer sheets needs, is in %1.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Zapis testu, potrzebny do sprawdzenia jego kart odpowiedzi, jest w %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>%1 już istnieje.<byte value="xd"/>
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+185"/>
        <source>Open a question file</source>
        <translation>Otwórz plik pytań</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>%1 of the %2 in %3 read whole; the damage starts at byte %4, in question %5.</source>
        <comment>%1 is a number of questions, %3 the file&apos;s name</comment>
        <translation>Odczytano w całości: %1 z %2 w pliku %3; uszkodzenie zaczyna się w bajcie %4, w pytaniu %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 in %2 read whole; the damage starts at byte %3, in the number of questions.</source>
        <comment>%1 is a number of questions, %2 the file&apos;s name</comment>
        <translation>Odczytano w całości: %1 w pliku %2; uszkodzenie zaczyna się w bajcie %3, w liczbie pytań.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recover them into a new untitled document? The damaged file is left as it is.</source>
        <translation>Odzyskać je do nowego dokumentu bez nazwy? Uszkodzony plik pozostanie bez zmian.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This file no longer exists; it is removed from the recent files.</source>
        <translation>Ten plik już nie istnieje; zostanie usunięty z listy ostatnich plików.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 has been changed by another program since it was opened or last saved.<byte value="xd"/>
<byte value="xd"/>
Yes replaces it with this document, and the other program&apos;s changes are lost.<byte value="xd"/>
No saves this document under another name.<byte value="xd"/>
Cancel does not save.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>Plik %1 został zmieniony przez inny program od czasu otwarcia lub ostatniego zapisu.<byte value="xd"/>
<byte value="xd"/>
&quot;Tak&quot; zastępuje go tym dokumentem, a zmiany innego programu zostaną utracone.<byte value="xd"/>
&quot;Nie&quot; zapisuje ten dokument pod inną nazwą.<byte value="xd"/>
&quot;Anuluj&quot; nie zapisuje.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+121"/>
        <source>Save the question file</source>
        <translation>Zapisz plik pytań</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+12"/>
        <source>Import %1</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>Importuj %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Reading %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Wczytywanie %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Storing the pictures</source>
        <translation>Zapisywanie obrazów</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import</source>
        <comment>the name of a change, after Undo</comment>
        <translation>import</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import report</source>
        <translation>Raport importu</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n question of the %1 to import repeats questions of the bank or of the same file (the same text and answers):</source>
        <translation>
            <numerusform>%n pytanie z %1 do zaimportowania powtarza pytania banku lub tego samego pliku (ten sam tekst i odpowiedzi):</numerusform>
            <numerusform>%n pytania z %1 do zaimportowania powtarzają pytania banku lub tego samego pliku (ten sam tekst i odpowiedzi):</numerusform>
            <numerusform>%n pytań z %1 do zaimportowania powtarza pytania banku lub tego samego pliku (ten sam tekst i odpowiedzi):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n questions of the %1 to import repeat questions of the bank or of the same file (the same text and answers):</source>
        <translation>
            <numerusform>%n pytanie z %1 do zaimportowania powtarza pytania banku lub tego samego pliku (ten sam tekst i odpowiedzi):</numerusform>
            <numerusform>%n pytania z %1 do zaimportowania powtarzają pytania banku lub tego samego pliku (ten sam tekst i odpowiedzi):</numerusform>
            <numerusform>%n pytań z %1 do zaimportowania powtarza pytania banku lub tego samego pliku (ten sam tekst i odpowiedzi):</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Leave the repeats out? No imports every question.</source>
        <translation>Pominąć powtórzenia? &quot;Nie&quot; importuje wszystkie pytania.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is the open question file.<byte value="xd"/>
Export the questions under another name.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>%1 jest otwartym plikiem pytań.<byte value="xd"/>
Wyeksportuj pytania pod inną nazwą.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Eksportuj %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Zapisywanie %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 written to %2.</source>
        <comment>%1 is a number of questions, %2 a file&apos;s path</comment>
        <translation>Zapisano %1 w pliku %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, written to %2.</source>
        <comment>%1 says which questions, %2 is a file&apos;s path</comment>
        <translation>Zapisano w pliku %2 – %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Their pictures are in %1.</source>
        <comment>%1 is a folder</comment>
        <translation>Ich obrazy są w folderze %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Any browser opens it. The right answers are inside the page: it is for practice, not for an exam.</source>
        <translation>Stronę można otworzyć w każdej przeglądarce. Poprawne odpowiedzi są zapisane w samej stronie: służy ona do ćwiczeń, a nie do sprawdzianu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please note:</source>
        <translation>Uwaga:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save question file as HTML</source>
        <translation>Zapisz plik pytań jako HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML file (*.htm)</source>
        <translation>Plik HTML (*.htm)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 has changed.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>Plik %1 został zmieniony.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Do you want to save the changes?</source>
        <translation>Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit program</source>
        <translation>Zamykanie programu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save the changes before closing?</source>
        <translation>Czy chcesz zapisać zmiany przed zamknięciem?</translation>
    </message>
</context>
<context>
    <name>EditPictures</name>
    <message>
        <location filename="../src/editor/EditPictures.cpp" line="+36"/>
        <source>Actual size: %1 x %2</source>
        <comment>a picture&apos;s width and height in pixels</comment>
        <translation>Rzeczywisty rozmiar: %1 x %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <location line="+82"/>
        <source>FileName: %1</source>
        <comment>%1 is the picture&apos;s file name</comment>
        <translation>Nazwa pliku: %1</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+34"/>
        <source>Actual size: %1</source>
        <comment>%1 is empty: no picture</comment>
        <translation>Rzeczywisty rozmiar: %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>File not found %1</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Nie znaleziono pliku %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add a picture from file</source>
        <translation>Dodaj obraz z pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;</source>
        <translation>Wszystkie (*.png;*.gif;*.jpg;*.jpeg;*.bmp;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CompuServe GIF Image (*.gif)</source>
        <translation>Obraz CompuServe GIF (*.gif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Plik obrazu JPEG (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>Plik obrazu JPEG (*.jpeg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapy bitowe (*.bmp)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture&apos;s file name &quot;%1&quot; cannot be kept in a question: rename the file without control characters, &quot;..&quot; or letters outside Western European ones.</source>
        <translation>Nazwy pliku obrazu &quot;%1&quot; nie można zapisać w pytaniu: zmień nazwę pliku tak, by nie zawierała znaków sterujących, &quot;..&quot; ani liter spoza alfabetów zachodnioeuropejskich.</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>Replace %1?<byte value="xd"/>
<byte value="xd"/>
The images folder already holds a different picture of that name, used by %n question in this bank (other banks may use it too): every question that uses it would show the new picture.<byte value="xd"/>
<byte value="xd"/>
No keeps both: the new picture is stored as %2.</source>
        <comment>%1 is a picture&apos;s path, %2 another file name</comment>
        <translation>
            <numerusform>Zastąpić %1?<byte value="xd"/>
<byte value="xd"/>
Folder obrazów zawiera już inny obraz o tej nazwie, używany przez %n pytanie w tym banku (mogą go używać także inne banki): każde pytanie, które go używa, pokazywałoby nowy obraz.<byte value="xd"/>
<byte value="xd"/>
&quot;Nie&quot; zachowuje oba: nowy obraz zostanie zapisany jako %2.</numerusform>
            <numerusform>Zastąpić %1?<byte value="xd"/>
<byte value="xd"/>
Folder obrazów zawiera już inny obraz o tej nazwie, używany przez %n pytania w tym banku (mogą go używać także inne banki): każde pytanie, które go używa, pokazywałoby nowy obraz.<byte value="xd"/>
<byte value="xd"/>
&quot;Nie&quot; zachowuje oba: nowy obraz zostanie zapisany jako %2.</numerusform>
            <numerusform>Zastąpić %1?<byte value="xd"/>
<byte value="xd"/>
Folder obrazów zawiera już inny obraz o tej nazwie, używany przez %n pytań w tym banku (mogą go używać także inne banki): każde pytanie, które go używa, pokazywałoby nowy obraz.<byte value="xd"/>
<byte value="xd"/>
&quot;Nie&quot; zachowuje oba: nowy obraz zostanie zapisany jako %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Replace %1?<byte value="xd"/>
<byte value="xd"/>
The images folder already holds a different picture of that name, used by %n questions in this bank (other banks may use it too): every question that uses it would show the new picture.<byte value="xd"/>
<byte value="xd"/>
No keeps both: the new picture is stored as %2.</source>
        <comment>%1 is a picture&apos;s path, %2 another file name</comment>
        <translation>
            <numerusform>Zastąpić %1?<byte value="xd"/>
<byte value="xd"/>
Folder obrazów zawiera już inny obraz o tej nazwie, używany przez %n pytanie w tym banku (mogą go używać także inne banki): każde pytanie, które go używa, pokazywałoby nowy obraz.<byte value="xd"/>
<byte value="xd"/>
&quot;Nie&quot; zachowuje oba: nowy obraz zostanie zapisany jako %2.</numerusform>
            <numerusform>Zastąpić %1?<byte value="xd"/>
<byte value="xd"/>
Folder obrazów zawiera już inny obraz o tej nazwie, używany przez %n pytania w tym banku (mogą go używać także inne banki): każde pytanie, które go używa, pokazywałoby nowy obraz.<byte value="xd"/>
<byte value="xd"/>
&quot;Nie&quot; zachowuje oba: nowy obraz zostanie zapisany jako %2.</numerusform>
            <numerusform>Zastąpić %1?<byte value="xd"/>
<byte value="xd"/>
Folder obrazów zawiera już inny obraz o tej nazwie, używany przez %n pytań w tym banku (mogą go używać także inne banki): każde pytanie, które go używa, pokazywałoby nowy obraz.<byte value="xd"/>
<byte value="xd"/>
&quot;Nie&quot; zachowuje oba: nowy obraz zostanie zapisany jako %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Unable to copy file to images directory</source>
        <translation>Nie można skopiować pliku do folderu obrazów</translation>
    </message>
</context>
<context>
    <name>EditRecovery</name>
    <message>
        <location filename="../src/editor/EditRecovery.cpp" line="+16"/>
        <source>at an unknown time</source>
        <translation>w nieznanym czasie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on %1 at %2</source>
        <comment>a date and a time of day</comment>
        <translation>dnia %1 o godz. %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Another editor holds the recovery copy %1.</source>
        <translation>Kopia odzyskiwania %1 jest zajęta przez inny edytor.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsaved work cannot be kept in a recovery copy:</source>
        <translation>Niezapisanej pracy nie można przechować w kopii odzyskiwania:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is lost if the editor stops unexpectedly: please save often.</source>
        <translation>Zostanie utracona, jeśli edytor nieoczekiwanie przestanie działać: zapisuj często.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The recovery copy of work that is no longer needed cannot be removed:</source>
        <translation>Nie można usunąć kopii odzyskiwania pracy, która nie jest już potrzebna:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If the next start offers it, the work it holds may be older than what was saved.</source>
        <translation>Jeśli przy następnym uruchomieniu zostanie zaproponowana, zawarta w niej praca może być starsza od zapisanej.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>It has been kept as %1.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Została zachowana jako %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A recovery copy of unsaved work was found, but it cannot be read:</source>
        <translation>Znaleziono kopię odzyskiwania niezapisanej pracy, ale nie można jej odczytać:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>an untitled document</source>
        <translation>dokument bez nazwy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1 of the %2 kept)</source>
        <comment>which of the copies kept this is</comment>
        <translation> (kopia %1 z %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The editor did not stop normally last time. Work that was not saved has been kept%1: it belongs to %2 and was written %3.</source>
        <comment>%1 is empty or says which copy this is; %2 is a bank&apos;s name; %3 is when, as &quot;on 2024-05-01 at 10:20:00&quot;</comment>
        <translation>Edytor nie został ostatnio prawidłowo zamknięty. Niezapisana praca została zachowana%1. Dotyczy: %2; zapisano ją %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore it? It opens in a new window, as a changed document that has not been saved yet.<byte value="xd"/>
No discards it.</source>
        <translation>Przywrócić ją? Zostanie otwarta w nowym oknie jako zmieniony, jeszcze niezapisany dokument.<byte value="xd"/>
&quot;Nie&quot; odrzuca ją.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore it? It opens as a changed document that has not been saved yet.<byte value="xd"/>
No discards it.</source>
        <translation>Przywrócić ją? Zostanie otwarta jako zmieniony, jeszcze niezapisany dokument.<byte value="xd"/>
&quot;Nie&quot; odrzuca ją.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discard the unsaved work of %1 for good?</source>
        <comment>%1 is a bank&apos;s name</comment>
        <translation>Trwale odrzucić niezapisaną pracę (%1)?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The recovery copy cannot be removed:</source>
        <translation>Nie można usunąć kopii odzyskiwania:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The recovery copy %1 is being restored by another editor.</source>
        <translation>Kopia odzyskiwania %1 jest przywracana przez inny edytor.</translation>
    </message>
</context>
<context>
    <name>EditSharing</name>
    <message>
        <location filename="../src/editor/EditSharing.cpp" line="+30"/>
        <source>%1 was opened by %2, more than a day ago on another machine: the editor there may have stopped without closing it.</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>Plik %1 otworzono ponad dobę temu na innym komputerze – %2. Tamtejszy edytor mógł przestać działać, nie zamykając pliku.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is open in the editor of %2.<byte value="xd"/>
<byte value="xd"/>
If you both change it, whoever saves last replaces the other&apos;s work.</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>Plik %1 jest otwarty w edytorze, którego używa %2.<byte value="xd"/>
<byte value="xd"/>
Jeśli obie osoby go zmienią, ta, która zapisze jako ostatnia, zastąpi pracę drugiej.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open it read-only, open a copy as a new untitled document, or open it anyway?</source>
        <translation>Otworzyć go tylko do odczytu, otworzyć kopię jako nowy dokument bez nazwy, czy mimo to go otworzyć?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;read-only</source>
        <translation>Otwórz &amp;tylko do odczytu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a &amp;copy</source>
        <translation>Otwórz &amp;kopię</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;anyway</source>
        <translation>Otwórz &amp;mimo to</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 has been changed by another program.<byte value="xd"/>
<byte value="xd"/>
Your changes here are not saved yet: Save asks whether to replace the other version or to save under another name.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>Plik %1 został zmieniony przez inny program.<byte value="xd"/>
<byte value="xd"/>
Twoje zmiany nie są jeszcze zapisane: polecenie Zapisz zapyta, czy zastąpić tamtą wersję, czy zapisać pod inną nazwą.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has been changed by another program.<byte value="xd"/>
<byte value="xd"/>
Load the new version?</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>Plik %1 został zmieniony przez inny program.<byte value="xd"/>
<byte value="xd"/>
Wczytać nową wersję?</translation>
    </message>
</context>
<context>
    <name>EditStore</name>
    <message>
        <location filename="../src/editor/EditStore.cpp" line="+15"/>
        <source>Question text</source>
        <translation>Treść pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Odpowiedź %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>New question</source>
        <comment>the name of a change, after Undo</comment>
        <translation>dodanie pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <comment>the name of a change, after Undo</comment>
        <translation>zaktualizowanie pytania</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Correct answer not set.</source>
        <translation>Nie ustawiono poprawnej odpowiedzi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer %1 is empty, so it cannot be the correct answer.<byte value="xd"/>
Type answer %1 or choose another correct answer.</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Odpowiedź %1 jest pusta, więc nie może być poprawna.<byte value="xd"/>
Wpisz odpowiedź %1 lub wybierz inną poprawną odpowiedź.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>... and %n more</source>
        <comment>lines of a list not shown</comment>
        <translation>
            <numerusform>... i jeszcze %n</numerusform>
            <numerusform>... i jeszcze %n</numerusform>
            <numerusform>... i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The pages would not show this question as typed: a &quot;&lt;&quot; starts markup.</source>
        <translation>Strony nie pokazałyby tego pytania tak, jak je wpisano: znak &quot;&lt;&quot; rozpoczyna znacznik.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write these as plain text? Yes writes them as text (&quot;&lt;&quot; becomes &quot;&amp;lt;&quot;), No keeps them as markup, Cancel goes back to editing.</source>
        <translation>Zapisać je jako zwykły tekst? &quot;Tak&quot; zapisuje je jako tekst (&quot;&lt;&quot; staje się &quot;&amp;lt;&quot;), &quot;Nie&quot; zostawia je jako znaczniki, &quot;Anuluj&quot; wraca do edycji.</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <location filename="../src/editor/qt/main.cpp" line="+33"/>
        <source>Duzoruvuro question editor</source>
        <translation>Duzoruvuro – edytor pytań</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Writes, previews, prints and checks banks of multiple-choice questions.</source>
        <translation>Tworzy, wyświetla w podglądzie, drukuje i sprawdza banki pytań testowych.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FILE.vk</source>
        <comment>the argument&apos;s name in --help</comment>
        <translation>PLIK.vk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The question bank to open (the sample bank when none is given).</source>
        <translation>Bank pytań do otwarcia (gdy nie podano żadnego, bank przykładowy).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restores unsaved work kept from an editor that did not stop normally.</source>
        <translation>Przywraca niezapisaną pracę zachowaną z edytora, który nie został prawidłowo zamknięty.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <location filename="../src/questions/exchange/Exchange.cpp" line="+132"/>
        <source>the file is larger than %1 MB</source>
        <translation>plik jest większy niż %1 MB</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>%1 held another file, which was replaced</source>
        <translation>w miejscu %1 był inny plik, który zastąpiono</translation>
    </message>
</context>
<context>
    <name>ExchangeQuestion</name>
    <message>
        <location filename="../src/questions/exchange/ExchangeQuestion.cpp" line="+18"/>
        <source>is larger than %1 MB</source>
        <comment>said of a picture</comment>
        <translation>jest większy niż %1 MB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>is not a PNG, GIF, JPEG or BMP picture</source>
        <comment>said of a file</comment>
        <translation>nie jest obrazem PNG, GIF, JPEG ani BMP</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>is not in the file</source>
        <comment>said of a picture</comment>
        <translation>nie znajduje się w pliku</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+55"/>
        <source>is damaged</source>
        <comment>said of a picture</comment>
        <translation>jest uszkodzony</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>question %1, answer %2: its picture %3 %4 and was left out</source>
        <comment>%4 says what is wrong with the picture</comment>
        <translation>pytanie %1, odpowiedź %2: obraz %3 %4 i został pominięty</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it shows %1 pictures; a question holds one</source>
        <translation>liczba obrazów: %1, a pytanie może mieć jeden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>question %1: its picture %2 %3 and was left out</source>
        <comment>%3 says what is wrong with the picture</comment>
        <translation>pytanie %1: obraz %2 %3 i został pominięty</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+11"/>
        <source>its picture %1 %2</source>
        <comment>%2 says what is wrong with the picture</comment>
        <translation>obraz %1 %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>question %1: its picture %2 is not in the file; the question keeps the name only</source>
        <translation>pytanie %1: obrazu %2 nie ma w pliku; pytanie zachowuje tylko jego nazwę</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>question %1</source>
        <translation>pytanie %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it has no answers</source>
        <translation>nie ma odpowiedzi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it has %1 answers; a question holds at most five</source>
        <translation>liczba odpowiedzi: %1, a pytanie może mieć najwyżej pięć</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it gives partial credit</source>
        <translation>przyznaje częściowe punkty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>more than one answer is right</source>
        <translation>więcej niż jedna odpowiedź jest poprawna</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>question %1: several answers may be chosen in the file; it came in as single-answer</source>
        <translation>pytanie %1: w pliku można wybrać kilka odpowiedzi; zaimportowano je jako pytanie jednokrotnego wyboru</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>question %1: several answers may be chosen in the file, and %n answer takes marks away; it came in as single-answer, without the negative marks</source>
        <translation>
            <numerusform>pytanie %1: w pliku można wybrać kilka odpowiedzi, a %n odpowiedź odejmuje punkty; zaimportowano je jako pytanie jednokrotnego wyboru, bez punktów ujemnych</numerusform>
            <numerusform>pytanie %1: w pliku można wybrać kilka odpowiedzi, a %n odpowiedzi odejmują punkty; zaimportowano je jako pytanie jednokrotnego wyboru, bez punktów ujemnych</numerusform>
            <numerusform>pytanie %1: w pliku można wybrać kilka odpowiedzi, a %n odpowiedzi odejmuje punkty; zaimportowano je jako pytanie jednokrotnego wyboru, bez punktów ujemnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>question %1: several answers may be chosen in the file, and %n answers take marks away; it came in as single-answer, without the negative marks</source>
        <translation>
            <numerusform>pytanie %1: w pliku można wybrać kilka odpowiedzi, a %n odpowiedź odejmuje punkty; zaimportowano je jako pytanie jednokrotnego wyboru, bez punktów ujemnych</numerusform>
            <numerusform>pytanie %1: w pliku można wybrać kilka odpowiedzi, a %n odpowiedzi odejmują punkty; zaimportowano je jako pytanie jednokrotnego wyboru, bez punktów ujemnych</numerusform>
            <numerusform>pytanie %1: w pliku można wybrać kilka odpowiedzi, a %n odpowiedzi odejmuje punkty; zaimportowano je jako pytanie jednokrotnego wyboru, bez punktów ujemnych</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>question %1: the links to files that are not pictures (%2) were left out, their text kept</source>
        <comment>%2 lists the files&apos; names</comment>
        <translation>pytanie %1: odnośniki do plików, które nie są obrazami (%2), pominięto, ich tekst zachowano</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>question %1: characters outside Western European text kept as HTML character references:%2</source>
        <translation>pytanie %1: znaki spoza alfabetów zachodnioeuropejskich zachowano jako odwołania znakowe HTML:%2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>tags that are not topic areas were left out: %1</source>
        <translation>pominięto tagi, które nie są działami tematycznymi: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>feedback on %n answer was not kept</source>
        <translation>
            <numerusform>nie zachowano informacji zwrotnej do %n odpowiedzi</numerusform>
            <numerusform>nie zachowano informacji zwrotnej do %n odpowiedzi</numerusform>
            <numerusform>nie zachowano informacji zwrotnej do %n odpowiedzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>feedback on %n answers was not kept</source>
        <translation>
            <numerusform>nie zachowano informacji zwrotnej do %n odpowiedzi</numerusform>
            <numerusform>nie zachowano informacji zwrotnej do %n odpowiedzi</numerusform>
            <numerusform>nie zachowano informacji zwrotnej do %n odpowiedzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>general feedback on %n question was not kept</source>
        <translation>
            <numerusform>nie zachowano ogólnej informacji zwrotnej do %n pytania</numerusform>
            <numerusform>nie zachowano ogólnej informacji zwrotnej do %n pytań</numerusform>
            <numerusform>nie zachowano ogólnej informacji zwrotnej do %n pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>general feedback on %n questions was not kept</source>
        <translation>
            <numerusform>nie zachowano ogólnej informacji zwrotnej do %n pytania</numerusform>
            <numerusform>nie zachowano ogólnej informacji zwrotnej do %n pytań</numerusform>
            <numerusform>nie zachowano ogólnej informacji zwrotnej do %n pytań</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file holds no questions</source>
        <translation>plik nie zawiera pytań</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file holds no questions, only descriptions</source>
        <translation>plik nie zawiera pytań, tylko opisy</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>is not in %1</source>
        <comment>said of a picture; %1 is a folder</comment>
        <translation>nie znajduje się w folderze %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot go in the answers of %1</source>
        <comment>said of a picture; %1 is a format</comment>
        <translation>nie może się znaleźć w odpowiedziach formatu %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1, answer %2: its picture %3 %4; the answer was written without it</source>
        <comment>%4 says what is wrong with the picture</comment>
        <translation>pytanie %1, odpowiedź %2: obraz %3 %4; odpowiedź zapisano bez niego</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>question %1 has no answers and was left out</source>
        <translation>pytanie %1 nie ma odpowiedzi i zostało pominięte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 has no correct answer, which %2 cannot hold, and was left out</source>
        <translation>pytanie %1 nie ma poprawnej odpowiedzi, czego %2 nie obsługuje, i zostało pominięte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>question %1 has one answer only, which %2 cannot hold, and was left out</source>
        <translation>pytanie %1 ma tylko jedną odpowiedź, czego %2 nie obsługuje, i zostało pominięte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 has no correct answer: %2</source>
        <translation>pytanie %1 nie ma poprawnej odpowiedzi: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>question %1: %2 holds no pictures; the question was written without %3</source>
        <translation>pytanie %1: %2 nie przechowuje obrazów; pytanie zapisano bez obrazu %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>question %1: its picture %2 %3; the question was written without it</source>
        <translation>pytanie %1: obraz %2 %3; pytanie zapisano bez niego</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1: %2 control character(s) that the file cannot hold were left out</source>
        <translation>pytanie %1: pominięto znaki sterujące, których plik nie może zawierać (%2)</translation>
    </message>
    <message>
        <location filename="../src/questions/exchange/ExchangeQuestion.h" line="+119"/>
        <source>every answer is marked wrong</source>
        <translation>każda odpowiedź jest oznaczona jako błędna</translation>
    </message>
    <message>
        <location filename="../src/questions/exchange/WebPage.cpp" line="+281"/>
        <source>the page says so when an answer is chosen</source>
        <translation>strona informuje o tym po wybraniu odpowiedzi</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/common/Files.cpp" line="+20"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nie można odczytać &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nie można otworzyć &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nie można zapisać &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>it is larger than %1 MB</source>
        <translation>jest większy niż %1 MB</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+170"/>
        <source>it is a folder</source>
        <translation>jest folderem</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+170"/>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
</context>
<context>
    <name>GifDecoder</name>
    <message>
        <location filename="../src/images/GifDecoder.cpp" line="+17"/>
        <source>Invalid GIF Signature Code</source>
        <translation>Nieprawidłowy kod sygnatury GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Local or Global Color Table for Image</source>
        <translation>Brak lokalnej lub globalnej tabeli kolorów obrazu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown Graphics Operation Code</source>
        <translation>Nieznany kod operacji graficznej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Extension Block Size</source>
        <translation>Nieprawidłowy rozmiar bloku rozszerzenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Extension Block Terminator</source>
        <translation>Nieprawidłowy terminator bloku rozszerzenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Integer Size</source>
        <translation>Nieprawidłowy rozmiar liczby całkowitej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No GIF Terminator Found</source>
        <translation>Nie znaleziono terminatora GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Image Descriptor Index</source>
        <translation>Nieprawidłowy indeks deskryptora obrazu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid LZW Code Size</source>
        <translation>Nieprawidłowy rozmiar kodu LZW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid LZW Data Format</source>
        <translation>Nieprawidłowy format danych LZW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value Out Of Range</source>
        <translation>Wartość poza zakresem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Image Description</source>
        <translation>Brak opisu obrazu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Interlace Pass</source>
        <translation>Nieprawidłowy przebieg przeplotu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unexpected end of file</source>
        <translation>Nieoczekiwany koniec pliku</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <location filename="../src/questions/exchange/Gift.cpp" line="+104"/>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the text is not UTF-8</source>
        <translation>tekst nie jest w kodowaniu UTF-8</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>the title that starts with :: is not closed</source>
        <translation>tytuł zaczynający się od :: nie jest zamknięty</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>} without an opening {</source>
        <translation>} bez otwierającego {</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a description without answers</source>
        <translation>to opis bez odpowiedzi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the answers opened with { are not closed</source>
        <translation>odpowiedzi otwarte znakiem { nie są zamknięte</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>it is an essay question</source>
        <translation>to pytanie typu esej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a numerical question</source>
        <translation>to pytanie numeryczne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a true-false question</source>
        <translation>to pytanie typu prawda/fałsz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its answers are not understood</source>
        <translation>nie udało się zrozumieć jego odpowiedzi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a matching question</source>
        <translation>to pytanie typu dopasowywanie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an answer has a weight that is not a number</source>
        <translation>waga jednej z odpowiedzi nie jest liczbą</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is a short-answer question</source>
        <translation>to pytanie z krótką odpowiedzią</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message numerus="yes">
        <location filename="../src/editor/ImportReport.cpp" line="+30"/>
        <source>%n question</source>
        <translation>
            <numerusform>%n pytanie</numerusform>
            <numerusform>%n pytania</numerusform>
            <numerusform>%n pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions</source>
        <translation>
            <numerusform>%n pytanie</numerusform>
            <numerusform>%n pytania</numerusform>
            <numerusform>%n pytań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>... and %n more</source>
        <comment>lines of a list not shown</comment>
        <translation>
            <numerusform>... i jeszcze %n</numerusform>
            <numerusform>... i jeszcze %n</numerusform>
            <numerusform>... i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>question %1 of the file repeats question %2</source>
        <comment>%2 is a question of the bank</comment>
        <translation>pytanie %1 z pliku powtarza pytanie %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 of the file repeats question %2 of the file</source>
        <translation>pytanie %1 z pliku powtarza pytanie %2 z pliku</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>now question %1 repeats question %2</source>
        <comment>both are the numbers of questions in the bank</comment>
        <translation>teraz pytanie %1 powtarza pytanie %2</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n question imported from %1.</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>
            <numerusform>Zaimportowano %n pytanie z %1.</numerusform>
            <numerusform>Zaimportowano %n pytania z %1.</numerusform>
            <numerusform>Zaimportowano %n pytań z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions imported from %1.</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>
            <numerusform>Zaimportowano %n pytanie z %1.</numerusform>
            <numerusform>Zaimportowano %n pytania z %1.</numerusform>
            <numerusform>Zaimportowano %n pytań z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n question skipped:</source>
        <translation>
            <numerusform>Pominięto %n pytanie:</numerusform>
            <numerusform>Pominięto %n pytania:</numerusform>
            <numerusform>Pominięto %n pytań:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions skipped:</source>
        <translation>
            <numerusform>Pominięto %n pytanie:</numerusform>
            <numerusform>Pominięto %n pytania:</numerusform>
            <numerusform>Pominięto %n pytań:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n question left out, repeating others:</source>
        <translation>
            <numerusform>Pominięto %n pytanie powtarzające inne:</numerusform>
            <numerusform>Pominięto %n pytania powtarzające inne:</numerusform>
            <numerusform>Pominięto %n pytań powtarzających inne:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions left out, repeating others:</source>
        <translation>
            <numerusform>Pominięto %n pytanie powtarzające inne:</numerusform>
            <numerusform>Pominięto %n pytania powtarzające inne:</numerusform>
            <numerusform>Pominięto %n pytań powtarzających inne:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n question imported that repeat others:</source>
        <translation>
            <numerusform>Zaimportowano %n pytanie powtarzające inne:</numerusform>
            <numerusform>Zaimportowano %n pytania powtarzające inne:</numerusform>
            <numerusform>Zaimportowano %n pytań powtarzających inne:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions imported that repeat others:</source>
        <translation>
            <numerusform>Zaimportowano %n pytanie powtarzające inne:</numerusform>
            <numerusform>Zaimportowano %n pytania powtarzające inne:</numerusform>
            <numerusform>Zaimportowano %n pytań powtarzających inne:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed on the way:</source>
        <translation>Zmieniono podczas importu:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported, now question %1:</source>
        <translation>Zaimportowano, teraz pytanie %1:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported, now questions %1 to %2:</source>
        <translation>Zaimportowano, teraz pytania od %1 do %2:</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <location filename="../src/common/IniFile.cpp" line="+167"/>
        <source>; it is not written over, and these settings are not kept</source>
        <translation>; nie zostanie nadpisany, a te ustawienia nie zostaną zachowane</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <location filename="../src/images/JpegDecoder.cpp" line="+120"/>
        <source>JPEG error: %1</source>
        <comment>%1 is the JPEG library&apos;s own message</comment>
        <translation>Błąd JPEG: %1</translation>
    </message>
</context>
<context>
    <name>LiveSpeller</name>
    <message>
        <location filename="../src/spell/core/LiveSpeller.cpp" line="+330"/>
        <source>The word could not be written to &quot;%1&quot;. It is kept, and writing is tried again later.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Nie można zapisać wyrazu w &quot;%1&quot;. Zostaje zachowany, a zapis zostanie ponowiony później.</translation>
    </message>
</context>
<context>
    <name>MarksTable</name>
    <message>
        <location filename="../src/marking/MarksTable.cpp" line="+56"/>
        <source>This marks file is not of this test: %1</source>
        <comment>%1 says why</comment>
        <translation>Ten plik z punktami nie pochodzi z tego testu: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 of the marks file: %2</source>
        <comment>%2 says what is wrong there</comment>
        <translation>wiersz %1 pliku z punktami: %2</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The marks file cannot be read: %1</source>
        <translation>Nie można odczytać pliku z punktami: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The marks file is empty.</source>
        <translation>Plik z punktami jest pusty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a marks file: its first line should start with pupil,version,score,out_of,percent.</source>
        <translation>To nie jest plik z punktami: jego pierwszy wiersz powinien zaczynać się od pupil,version,score,out_of,percent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has %1 question columns, and the test has %2 questions.</source>
        <translation>ma %1 kolumn pytań, a test ma %2 pytań.</translation>
    </message>
</context>
<context>
    <name>MarkupCheck</name>
    <message>
        <location filename="../src/editor/MarkupCheck.cpp" line="+114"/>
        <source>%1 is not a tag the pages know: it would vanish</source>
        <comment>%1 is a tag, as &quot;&lt;b&gt;&quot;</comment>
        <translation>%1 to znacznik nieznany stronom: zniknąłby</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no closing &quot;&gt;&quot;: it would swallow the text after it</source>
        <translation>%1 nie ma zamykającego &quot;&gt;&quot;: pochłonąłby tekst po nim</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is never closed: it would change the rest of the page</source>
        <translation>%1 nie jest nigdzie zamknięty: zmieniłby resztę strony</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 closes something the text never opened</source>
        <translation>%1 zamyka coś, czego tekst nie otworzył</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <location filename="../src/questions/exchange/MoodleXml.cpp" line="+81"/>
        <source>only single-answer multiple-choice questions fit a question file</source>
        <translation>do pliku pytań pasują tylko pytania jednokrotnego wyboru</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>several answers may be chosen</source>
        <translation>można wybrać kilka odpowiedzi</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
</context>
<context>
    <name>NewFiles</name>
    <message>
        <location filename="../src/common/NewFiles.cpp" line="+18"/>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <comment>%1 is a folder, %2 the reason</comment>
        <translation>Nie można utworzyć folderu &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../src/htmlviewer/layout/Page.cpp" line="+75"/>
        <source>The page is too large to show: it has %1 MB, and at most %2 MB can be shown.</source>
        <translation>Strona jest za duża, by ją pokazać: ma %1 MB, a można pokazać najwyżej %2 MB.</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <location filename="../src/editor/PictureLoader.cpp" line="+41"/>
        <source>&quot;%1&quot; is not a picture that can be shown (BMP, GIF, JPEG or PNG), or it is damaged.</source>
        <translation>&quot;%1&quot; nie jest obrazem, który można pokazać (BMP, GIF, JPEG lub PNG), albo jest uszkodzony.</translation>
    </message>
</context>
<context>
    <name>PicturePreview</name>
    <message>
        <location filename="../src/editor/PicturePreview.cpp" line="+15"/>
        <source>Too large to preview (%1 MB)</source>
        <translation>Za duży na podgląd (%1 MB)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Actual size: %1 x %2</source>
        <comment>a picture&apos;s width and height in pixels</comment>
        <translation>Rzeczywisty rozmiar: %1 x %2</translation>
    </message>
</context>
<context>
    <name>PngDecoder</name>
    <message>
        <location filename="../src/images/PngDecoder.cpp" line="+239"/>
        <source>Could not read the image because it has an unsupported bit depth.</source>
        <translation>Nie można odczytać obrazu, ponieważ ma nieobsługiwaną głębię bitową.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>The current image being loaded has an invalid palette!</source>
        <translation>Wczytywany obraz ma nieprawidłową paletę!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not read the image because it has an unknown color type.</source>
        <translation>Nie można odczytać obrazu, ponieważ ma nieznany typ koloru.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The image could not be loaded because it uses an unknown set of filter types.</source>
        <translation>Nie można wczytać obrazu, ponieważ używa nieznanego zestawu typów filtrów.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The image has an unknown interlace method.</source>
        <translation>Obraz ma nieznaną metodę przeplotu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The currently being loaded image contains critical(s) chunk(s) not reconized by the decoder.</source>
        <translation>Wczytywany obraz zawiera krytyczne fragmenty, których dekoder nie rozpoznaje.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The current image requeries a palette but it is not avaliable.</source>
        <translation>Wczytywany obraz wymaga palety, ale jest ona niedostępna.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Portable Graphics Network image, it has an invalid file header.</source>
        <translation>Nieprawidłowy obraz Portable Network Graphics: ma nieprawidłowy nagłówek pliku.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t read the PNG image, it has corrupted data. </source>
        <translation>Nie można odczytać obrazu PNG, zawiera uszkodzone dane. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This PNG image is invalid, the IHDR chunk is either not present or it isn&apos;t the first chunk.</source>
        <translation>Ten obraz PNG jest nieprawidłowy: brak fragmentu IHDR albo nie jest on pierwszym fragmentem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The current image being loaded has no data and could not be loaded.</source>
        <translation>Wczytywany obraz nie zawiera danych i nie można go wczytać.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Portable Network Graphics format handler error</source>
        <translation>Błąd obsługi formatu Portable Network Graphics</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../src/htmlviewer/layout/PrintJob.cpp" line="+20"/>
        <source>Printer is not currently printing</source>
        <translation>Drukarka obecnie nie drukuje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printing in progress</source>
        <translation>Trwa drukowanie</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Printer selected is not valid</source>
        <translation>Wybrana drukarka jest nieprawidłowa</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The margins leave too little of the paper to print on: at most %1 mm across and %2 mm down may go to margins.</source>
        <translation>Marginesy zostawiają za mało papieru do druku: na marginesy może przypaść najwyżej %1 mm w poziomie i %2 mm w pionie.</translation>
    </message>
    <message>
        <location line="+320"/>
        <source>Page %1 of %2</source>
        <comment>a printed page&apos;s footer</comment>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1</source>
        <comment>a printed page&apos;s footer</comment>
        <translation>Strona %1</translation>
    </message>
</context>
<context>
    <name>Qti12</name>
    <message>
        <location filename="../src/questions/exchange/Qti12.cpp" line="+104"/>
        <source>it asks for no answer</source>
        <translation>nie wymaga odpowiedzi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for %1 answers; a question asks for one</source>
        <translation>wymaga %1 odpowiedzi, a pytanie wymaga jednej</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the answer is typed in</source>
        <translation>odpowiedź jest wpisywana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer is a number</source>
        <translation>odpowiedź jest liczbą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer is a point on a picture</source>
        <translation>odpowiedź jest punktem na obrazie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers are matched or grouped</source>
        <translation>odpowiedzi są dopasowywane lub grupowane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for an answer of a kind (%1) that a question file cannot hold</source>
        <translation>wymaga odpowiedzi rodzaju (%1), którego plik pytań nie może przechować</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>several answers may be chosen</source>
        <translation>można wybrać kilka odpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answers are put in order</source>
        <translation>odpowiedzi trzeba ułożyć w kolejności</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the answer is not chosen from a list</source>
        <translation>odpowiedzi nie wybiera się z listy</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the package holds no QTI 1.2 questions</source>
        <translation>pakiet nie zawiera pytań QTI 1.2</translation>
    </message>
</context>
<context>
    <name>Qti21</name>
    <message>
        <location filename="../src/questions/exchange/Qti21.cpp" line="+54"/>
        <source>it asks for no answer</source>
        <translation>nie wymaga odpowiedzi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for %1 answers; a question asks for one</source>
        <translation>wymaga %1 odpowiedzi, a pytanie wymaga jednej</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is an %1; a question file holds choices with one right answer</source>
        <translation>to %1, a plik pytań zawiera tylko pytania jednokrotnego wyboru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a %1; a question file holds choices with one right answer</source>
        <translation>to %1, a plik pytań zawiera tylko pytania jednokrotnego wyboru</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>several answers may be chosen</source>
        <translation>można wybrać kilka odpowiedzi</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the package holds no QTI 2.1 questions</source>
        <translation>pakiet nie zawiera pytań QTI 2.1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>question %1: markup that QTI 2.1 texts cannot hold was left out, its text kept</source>
        <translation>pytanie %1: pominięto znaczniki, których teksty QTI 2.1 nie mogą zawierać, tekst zachowano</translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <location filename="../src/questions/QuestionList.cpp" line="+87"/>
        <source>This is not a valid question file.</source>
        <translation>To nie jest prawidłowy plik pytań.</translation>
    </message>
</context>
<context>
    <name>QuestionPages</name>
    <message>
        <location filename="../src/marking/AnswerSheet.cpp" line="+97"/>
        <location line="+53"/>
        <source>Name:</source>
        <comment>on a printed test, before a line</comment>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Date:</source>
        <comment>on a printed test, before a line</comment>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Answer sheet</source>
        <translation>Arkusz odpowiedzi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sheet %1 of %2</source>
        <comment>on an answer sheet of several</comment>
        <translation>Arkusz %1 z %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fill one box in each row fully, in pencil or dark pen. To cancel a mark, rub it out as well as you can: the teacher checks every box that is not clear.</source>
        <translation>W każdym wierszu zamaluj całkowicie jedno pole, ołówkiem lub ciemnym długopisem. Aby anulować zaznaczenie, zetrzyj je najlepiej, jak potrafisz: nauczyciel sprawdza każde niejasne pole.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version</source>
        <comment>above the letter of a test&apos;s version</comment>
        <translation>Wersja</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pupil number</source>
        <comment>above the grid of digits on an answer sheet</comment>
        <translation>Numer ucznia</translation>
    </message>
    <message>
        <location filename="../src/questions/PrintedBank.cpp" line="+63"/>
        <source>Version %1</source>
        <comment>%1 is the letter of a test&apos;s version</comment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Answer key</source>
        <translation>Klucz odpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer key, version %1</source>
        <comment>%1 is the letter of a test&apos;s version</comment>
        <translation>Klucz odpowiedzi, wersja %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seed %1</source>
        <comment>%1 is a number</comment>
        <translation>Ziarno %1</translation>
    </message>
    <message>
        <location filename="../src/questions/QuestionHtml.cpp" line="+32"/>
        <source>Question %1</source>
        <comment>a question&apos;s heading in the pages; %1 is its number</comment>
        <translation>Pytanie %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Answer %1: </source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Odpowiedź %1: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click on one of the buttons below to select an answer</source>
        <translation>Kliknij jeden z przycisków poniżej, aby wybrać odpowiedź</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <location filename="../src/editor/RecoveryFile.cpp" line="+61"/>
        <source>The recovery copy holds a value out of range.</source>
        <translation>Kopia odzyskiwania zawiera wartość spoza zakresu.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The recovery copy holds an unknown edit mode.</source>
        <translation>Kopia odzyskiwania zawiera nieznany tryb edycji.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The recovery copy edits no question.</source>
        <translation>Kopia odzyskiwania nie edytuje żadnego pytania.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is not a recovery copy of this program.</source>
        <translation>To nie jest kopia odzyskiwania tego programu.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <source>The recovery copy is cut short.</source>
        <translation>Kopia odzyskiwania jest ucięta.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The recovery copy has data after its end.</source>
        <translation>Kopia odzyskiwania zawiera dane za swoim końcem.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The recovery copy is too large to read.</source>
        <translation>Kopia odzyskiwania jest za duża, by ją odczytać.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nie można usunąć &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot keep &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nie można zachować &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nie można zablokować &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ResultsController</name>
    <message>
        <location filename="../src/editor/ResultsController.cpp" line="+66"/>
        <source>Recorded beside %1, in place of this test&apos;s earlier analysis.</source>
        <translation>Zapisano obok %1 zamiast wcześniejszej analizy tego testu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded beside %1.</source>
        <translation>Zapisano obok %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The bank %1 is not open and not beside the test&apos;s record: these figures are not recorded.</source>
        <translation>Bank %1 nie jest otwarty ani nie leży obok zapisu testu: te wskaźniki nie zostaną zapisane.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Pupils</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions with a key</source>
        <translation>Pytań z kluczem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean score</source>
        <translation>Średni wynik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median score</source>
        <translation>Mediana wyników</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consistency (KR-20)</source>
        <translation>Spójność (KR-20)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard error of measurement</source>
        <translation>Standardowy błąd pomiaru</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Results of test %1</source>
        <translation>Wyniki testu %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility</source>
        <translation>Łatwość</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrimination</source>
        <translation>Moc różnicująca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper-lower</source>
        <translation>Górna–dolna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank</source>
        <translation>Puste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Findings</source>
        <translation>Uwagi</translation>
    </message>
</context>
<context>
    <name>ScanFiles</name>
    <message>
        <location filename="../src/marking/ScanFiles.cpp" line="+85"/>
        <source>The picture&apos;s size cannot be read: the file is damaged.</source>
        <translation>Nie można odczytać rozmiaru obrazu: plik jest uszkodzony.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture is %1 x %2 pixels, more than a scanned page can be (at most %3 million pixels): scan at 600 dpi or less.</source>
        <translation>Obraz ma %1 x %2 pikseli, więcej, niż może mieć zeskanowana strona (najwyżej %3 mln pikseli): skanuj w rozdzielczości najwyżej 600 dpi.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This is not a scan: only PDF, PNG, JPEG and TIFF files are read.</source>
        <translation>To nie jest skan: odczytywane są tylko pliki PDF, PNG, JPEG i TIFF.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture is damaged and cannot be read.</source>
        <translation>Obraz jest uszkodzony i nie można go odczytać.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The PDF file is too large to read.</source>
        <translation>Plik PDF jest za duży, by go odczytać.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF file is damaged or locked with a password, and cannot be read.</source>
        <translation>Plik PDF jest uszkodzony lub zabezpieczony hasłem i nie można go odczytać.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The PDF file is locked with a password: save the scan without one.</source>
        <translation>Plik PDF jest zabezpieczony hasłem: zapisz skan bez hasła.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The PDF file has no pages.</source>
        <translation>Plik PDF nie ma stron.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF file has %1 pages, more than the %2 that one file may have: split it.</source>
        <translation>Plik PDF ma %1 stron, więcej niż %2, które może mieć jeden plik: podziel go.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the page is damaged</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>strona jest uszkodzona</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the page is too large to render</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>strona jest za duża, by ją wyrenderować</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the page cannot be rendered</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>nie można wyrenderować strony</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../src/htmlviewer/parse/Scanner.cpp" line="+147"/>
        <source>Open Comment at End of HTML File</source>
        <translation>Niezamknięty komentarz na końcu pliku HTML</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Not an HTML or Text document</source>
        <translation>To nie jest dokument HTML ani tekstowy</translation>
    </message>
</context>
<context>
    <name>SpellSettings</name>
    <message>
        <location filename="../src/editor/SpellSettings.cpp" line="+27"/>
        <source>Order suggestions by typing closeness</source>
        <translation>Porządkuj sugestie według typowych literówek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark repeated words while typing</source>
        <translation>Zaznaczaj powtórzone wyrazy podczas pisania</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <location filename="../src/editor/qt/AboutFrm.cpp" line="+17"/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Orvane Educational Software
Questions on mechanisms for teachers</source>
        <translation>Orvane Educational Software
Pytania o mechanizmach dla nauczycieli</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/editor/qt/AboutFrm.h" line="+15"/>
        <source>Duzoruvuro help: about this editor</source>
        <translation>Pomoc Duzoruvuro: o tym edytorze</translation>
    </message>
</context>
<context>
    <name>TAnswerBars</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="+187"/>
        <source>Answers to question %1</source>
        <translation>Odpowiedzi na pytanie %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (key)</source>
        <translation>%1 (klucz)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>blank</source>
        <translation>puste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>several</source>
        <translation>kilka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>% of pupils</source>
        <translation>% uczniów</translation>
    </message>
</context>
<context>
    <name>TEditFrm</name>
    <message>
        <location filename="../src/editor/qt/EditFrm.cpp" line="+104"/>
        <source>Question preview</source>
        <translation>Podgląd pytania</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The selected question&apos;s record in the tests analysed (Tools, Test results)</source>
        <translation>Wyniki wybranego pytania w przeanalizowanych testach (Narzędzia, Wyniki testu)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This bank is saved only under another name (File, Save As).</source>
        <translation>Ten bank można zapisać tylko pod inną nazwą (Plik, Zapisz jako).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The editor starts with its usual settings, and the settings of this session are not kept, so that the file stays as it is.</source>
        <translation>Edytor uruchamia się z ustawieniami domyślnymi, a ustawienia tej sesji nie są zachowywane, aby plik pozostał bez zmian.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import file..</source>
        <translation>&amp;Importuj plik..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export selected questions</source>
        <translation>&amp;Eksportuj zaznaczone pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Question file</source>
        <translation>Plik &amp;pytań</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;HTML file</source>
        <translation>Plik &amp;HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expo&amp;rt</source>
        <translation>Ekspo&amp;rt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>as &amp;Moodle XML</source>
        <translation>jako &amp;Moodle XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;GIFT</source>
        <translation>jako &amp;GIFT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;Aiken</source>
        <translation>jako &amp;Aiken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;QTI 1.2 package</source>
        <translation>jako pakiet &amp;QTI 1.2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as QTI 2.&amp;1 package</source>
        <translation>jako pakiet QTI 2.&amp;1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Web page (any browser)</source>
        <translation>&amp;Strona WWW (dowolna przeglądarka)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All questions</source>
        <translation>&amp;Wszystkie pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected questions</source>
        <translation>&amp;Zaznaczone pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Set&amp;up...</source>
        <translation>&amp;Ustawienia wydruku...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent &amp;files</source>
        <translation>Ostatnie &amp;pliki</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Questions</source>
        <translation>P&amp;ytania</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;New question</source>
        <translation>&amp;Nowe pytanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Update</source>
        <translation>&amp;Aktualizuj</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>Anu&amp;luj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;HTML preview</source>
        <translation>Podgląd &amp;HTML</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dup&amp;licate</source>
        <translation>&amp;Duplikuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move u&amp;p</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move do&amp;wn</source>
        <translation>Przesuń &amp;w dół</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+264"/>
        <source>Und&amp;o</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <location line="-263"/>
        <location line="+266"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check &amp;all entries</source>
        <translation>Zaznacz wszys&amp;tkie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear chec&amp;ks</source>
        <translation>W&amp;yczyść zaznaczenia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renum&amp;ber</source>
        <translation>Przenu&amp;meruj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Auto save</source>
        <translation>&amp;Automatyczny zapis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The desktop&apos;s language</source>
        <translation>Język pulpitu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check &amp;all questions</source>
        <translation>Sprawdź pisownię &amp;wszystkich pytań</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check &amp;current question</source>
        <translation>Sprawdź pisownię &amp;bieżącego pytania</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spelling &amp;options...</source>
        <translation>&amp;Opcje pisowni...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mark scanned answer sheets...</source>
        <translation>&amp;Sprawdź zeskanowane karty odpowiedzi...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The marking of scanned sheets cannot be loaded (%1): reinstall the program.</source>
        <translation>Nie można wczytać sprawdzania zeskanowanych arkuszy (%1): zainstaluj program ponownie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Test &amp;results...</source>
        <translation>Wyniki &amp;testu...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Wyszukaj w Pomocy...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The test results cannot be loaded (%1): reinstall the program.</source>
        <translation>Nie można wczytać wyników testu (%1): zainstaluj program ponownie.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the desktop&apos;s language</source>
        <translation>język pulpitu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program will speak %1 from its next start.</source>
        <translation>Wybrano: %1. Zmiana nastąpi przy następnym uruchomieniu programu.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>(&amp;none)</source>
        <translation>(&amp;brak)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source> (%1)</source>
        <comment>the questions an export writes</comment>
        <translation> – %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Und&amp;o %1</source>
        <comment>%1 names the change to undo</comment>
        <translation>&amp;Cofnij %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo %1</source>
        <comment>%1 names the change to redo</comment>
        <translation>&amp;Ponów %1</translation>
    </message>
</context>
<context>
    <name>TEditToolBar</name>
    <message>
        <location filename="../src/editor/qt/EditToolBar.cpp" line="+76"/>
        <source>New</source>
        <translation>Nowe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a new question</source>
        <translation>Dodaj nowe pytanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the current question</source>
        <translation>Edytuj bieżące pytanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save changes to the current question</source>
        <translation>Zapisz zmiany w bieżącym pytaniu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel edit</source>
        <translation>Anuluj edycję</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the current file</source>
        <translation>Zapisz bieżący plik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview question as HTML</source>
        <translation>Podgląd pytania jako HTML</translation>
    </message>
</context>
<context>
    <name>TEditorSpelling</name>
    <message>
        <location filename="../src/editor/qt/EditorSpelling.cpp" line="+95"/>
        <source>The spelling settings could not be saved. They are kept, and saving is tried again later.</source>
        <translation>Nie można zapisać ustawień pisowni. Zostają zachowane, a zapis zostanie ponowiony później.</translation>
    </message>
</context>
<context>
    <name>TFacilityChart</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="-84"/>
        <source>Facility and discrimination</source>
        <translation>Łatwość i moc różnicująca</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Facility (share right)</source>
        <translation>Łatwość (odsetek poprawnych)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrimination (item-rest)</source>
        <translation>Moc różnicująca (pytanie–reszta)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Question %1: facility %2, discrimination %3</source>
        <translation>Pytanie %1: łatwość %2, moc różnicująca %3</translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <location filename="../src/htmlviewer/qt/FindBar.cpp" line="+15"/>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match case</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Found</source>
        <translation>Znaleziono</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../src/editor/qt/HelpWindow.cpp" line="+50"/>
        <source>Duzoruvuro Help</source>
        <translation>Pomoc Duzoruvuro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+250"/>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Print this page (Ctrl+P)</source>
        <translation>Drukuj tę stronę (Ctrl+P)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Type the words to find:</source>
        <translation>Wpisz szukane wyrazy:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>No page holds all of these words.</source>
        <translation>Żadna strona nie zawiera wszystkich tych wyrazów.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n page found</source>
        <translation>
            <numerusform>Znaleziono %n stronę</numerusform>
            <numerusform>Znaleziono %n strony</numerusform>
            <numerusform>Znaleziono %n stron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n pages found</source>
        <translation>
            <numerusform>Znaleziono %n stronę</numerusform>
            <numerusform>Znaleziono %n strony</numerusform>
            <numerusform>Znaleziono %n stron</numerusform>
        </translation>
    </message>
    <message>
        <location line="+110"/>
        <source>The page could not be printed.</source>
        <translation>Nie można wydrukować strony.</translation>
    </message>
</context>
<context>
    <name>TMarkingDialog</name>
    <message>
        <location filename="../src/editor/qt/MarkingDialog.cpp" line="+47"/>
        <source>Mark scanned answer sheets</source>
        <translation>Sprawdź zeskanowane karty odpowiedzi</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The test&apos;s record (written when the test was printed with answer sheets):</source>
        <translation>Zapis testu (zapisany przy drukowaniu testu z kartami odpowiedzi):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scans (PDF files from a copier, or pictures from a phone or a scanner):</source>
        <translation>Skany (pliki PDF z kopiarki albo zdjęcia z telefonu lub skanera):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add scans...</source>
        <translation>&amp;Dodaj skany...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Read the sheets</source>
        <translation>&amp;Odczytaj karty</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+88"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Type the letters the pupil marked (A to E), a space for none, and press Enter for the next; Accept takes the reading as it is.</source>
        <translation>Wpisz litery zaznaczone przez ucznia (od A do E), spację, gdy żadnej, i naciśnij Enter, aby przejść dalej; Przyjmij zostawia odczyt bez zmian.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Accept the reading</source>
        <translation>&amp;Przyjmij odczyt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Zapisz jako CSV...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The test&apos;s record</source>
        <translation>Zapis testu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test records (*.test.json)</source>
        <translation>Zapisy testów (*.test.json)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scanned answer sheets</source>
        <translation>Zeskanowane karty odpowiedzi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scans (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;All files (*)</source>
        <translation>Skany (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add the scans of the answer sheets first.</source>
        <translation>Najpierw dodaj skany kart odpowiedzi.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reading the sheets...</source>
        <translation>Odczytywanie kart...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Reading %1...</source>
        <translation>Odczytywanie %1...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Questions left to check: %1</source>
        <translation>Pytania do sprawdzenia: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no number</source>
        <translation>bez numeru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing marked</source>
        <translation>nic nie zaznaczono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question %1 of version %2, pupil %3 (%4): read as %5.</source>
        <translation>Pytanie %1 wersji %2, uczeń %3 (%4): odczytano jako %5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>(no picture)</source>
        <translation>(brak obrazu)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Test %1, answer sheets read: %2</source>
        <translation>Test %1, odczytane karty odpowiedzi: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(cancelled: the pages after were not read)</source>
        <translation>(anulowano: dalsze strony nie zostały odczytane)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per cent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To check</source>
        <translation>Do sprawdzenia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sheet</source>
        <translation>karta</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save the marks</source>
        <translation>Zapisz wyniki</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TPageViewer</name>
    <message>
        <location filename="../src/htmlviewer/qt/PageViewer.cpp" line="+310"/>
        <location line="+611"/>
        <location line="+55"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="-646"/>
        <source>Can&apos;t locate file: %1</source>
        <translation>Nie można znaleźć pliku: %1</translation>
    </message>
</context>
<context>
    <name>TPicturePanel</name>
    <message>
        <location filename="../src/editor/qt/PicturePanel.cpp" line="+43"/>
        <source>Add a picture</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the picture from the question</source>
        <translation>Usuń obraz z pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use thumbnail size</source>
        <translation>Użyj rozmiaru miniatury</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display reduced size picture</source>
        <translation>Pokaż obraz w zmniejszonym rozmiarze</translation>
    </message>
</context>
<context>
    <name>TPicturePreviewPane</name>
    <message>
        <location filename="../src/editor/qt/QtPlatform.cpp" line="+220"/>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>TPrintOptionsTab</name>
    <message>
        <location filename="../src/editor/qt/PrintOptionsTab.cpp" line="+34"/>
        <source>&amp;Questions</source>
        <translation>&amp;Pytania</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;The questions</source>
        <translation>&amp;Tylko pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The questions, then an &amp;answer key</source>
        <translation>Pytania, a potem &amp;klucz odpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The answer &amp;key alone</source>
        <translation>Tylko klucz &amp;odpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line for a &amp;name and the date at the top</source>
        <translation>Wiersz na &amp;imię i nazwisko oraz datę u góry</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Versions:</source>
        <translation>&amp;Wersje:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The same seed prints the same versions again</source>
        <translation>To samo ziarno drukuje ponownie te same wersje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Seed:</source>
        <translation>&amp;Ziarno:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shuffle &amp;questions</source>
        <translation>&amp;Mieszaj pytania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shuffle ans&amp;wers</source>
        <translation>Mieszaj o&amp;dpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version A as in the &amp;bank</source>
        <translation>Wersja A jak w &amp;banku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All keys together at the &amp;end</source>
        <translation>Wszystkie klucze razem na koń&amp;cu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An answer s&amp;heet for each version</source>
        <translation>&amp;Arkusz odpowiedzi dla każdej wersji</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>None</source>
        <comment>no pupil-number grid on the answer sheets</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pupils mark their number on the answer sheet, a digit in each column</source>
        <translation>Uczniowie zaznaczają swój numer na karcie odpowiedzi, jedną cyfrę w każdej kolumnie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digits of the &amp;pupil number:</source>
        <translation>Cyfry numeru &amp;ucznia:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prev&amp;iew...</source>
        <translation>Podg&amp;ląd...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Last: %1</source>
        <comment>%1 is the seed number of the last print</comment>
        <translation>Ostatnio: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The seed of the last print</source>
        <translation>Ziarno ostatniego wydruku</translation>
    </message>
</context>
<context>
    <name>TQtPrintDevice</name>
    <message>
        <location filename="../src/htmlviewer/qt/PagePrinter.cpp" line="+34"/>
        <location line="+74"/>
        <source>Printer selected is not valid</source>
        <translation>Wybrana drukarka jest nieprawidłowa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer could not start a new page</source>
        <translation>Drukarka nie mogła rozpocząć nowej strony</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer reported an error at the end of the document</source>
        <translation>Drukarka zgłosiła błąd na końcu dokumentu</translation>
    </message>
</context>
<context>
    <name>TQtPrinter</name>
    <message>
        <location filename="../src/editor/qt/QtPlatform.cpp" line="+114"/>
        <source>Printing...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printing page %1...</source>
        <translation>Drukowanie strony %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Counting the pages...</source>
        <translation>Liczenie stron...</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+5"/>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
</context>
<context>
    <name>TQtProgressView</name>
    <message>
        <location filename="../src/editor/qt/ProgressDialog.cpp" line="+8"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TQtReportView</name>
    <message>
        <location filename="../src/editor/qt/ReportDialog.cpp" line="+24"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
</context>
<context>
    <name>TQuestionListPanel</name>
    <message>
        <location filename="../src/editor/qt/QuestionListPanel.cpp" line="+30"/>
        <source>Question list</source>
        <translation>Lista pytań</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type words to list only the questions with them; Escape clears the filter</source>
        <translation>Wpisz wyrazy, aby wyświetlić tylko zawierające je pytania; Esc czyści filtr</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+58"/>
        <source>Topics</source>
        <translation>Tematy</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>List only questions in some topic areas, with a picture, or without a correct answer</source>
        <translation>Wyświetl tylko pytania z wybranych działów, z obrazem lub bez poprawnej odpowiedzi</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>Has a &amp;picture</source>
        <translation>Z &amp;obrazem</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>No correct a&amp;nswer</source>
        <translation>Bez &amp;poprawnej odpowiedzi</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+13"/>
        <source>Never &amp;used in a test</source>
        <translation>Nigdy nie&amp;użyte w teście</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+20"/>
        <source>&amp;Clear the filter</source>
        <translation>&amp;Wyczyść filtr</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+14"/>
        <source>Did not &amp;discriminate</source>
        <translation>Nie &amp;różnicowało</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its discrimination in the last test that used it was below %1</source>
        <translation>Jego moc różnicująca w ostatnim teście, który go użył, była poniżej %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Topics *</source>
        <comment>the filter button while a filter is on</comment>
        <translation>Tematy *</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click to select a question</source>
        <translation>Kliknij, aby wybrać pytanie</translation>
    </message>
</context>
<context>
    <name>TQuestionTable</name>
    <message>
        <location filename="../src/editor/qt/ResultsPanels.cpp" line="+58"/>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility</source>
        <translation>Łatwość</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Discrimination</source>
        <translation>Moc różnicująca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper-lower</source>
        <translation>Górna–dolna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blank</source>
        <translation>Puste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Findings</source>
        <translation>Uwagi</translation>
    </message>
</context>
<context>
    <name>TResultsWindow</name>
    <message>
        <location filename="../src/editor/qt/ResultsWindow.cpp" line="+28"/>
        <location line="+59"/>
        <source>Test results</source>
        <translation>Wyniki testu</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as P&amp;DF...</source>
        <translation>Eksportuj jako &amp;PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export figures as CS&amp;V...</source>
        <translation>Eksportuj wskaźniki jako CS&amp;V...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printed test&apos;s record</source>
        <translation>Zapis wydrukowanego testu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test records (*.test.json);;All files (*)</source>
        <translation>Zapisy testów (*.test.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The class&apos;s marks or typed answers</source>
        <translation>Wyniki klasy lub wpisane odpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marks (*.csv);;All files (*)</source>
        <translation>Wyniki (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Test results: test %1</source>
        <translation>Wyniki testu: test %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+18"/>
        <source>Export as PDF</source>
        <translation>Eksportuj jako PDF</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+7"/>
        <source>Export figures as CSV</source>
        <translation>Eksportuj wskaźniki jako CSV</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TScoreHistogram</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="-68"/>
        <source>Scores</source>
        <translation>Wyniki punktowe</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Score</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pupils</source>
        <translation>Uczniowie</translation>
    </message>
</context>
<context>
    <name>TTextTabs</name>
    <message>
        <location filename="../src/editor/qt/TextTabs.cpp" line="+17"/>
        <source>Question text</source>
        <translation>Treść pytania</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer A</source>
        <translation>Odpowiedź A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer B</source>
        <translation>Odpowiedź B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer C</source>
        <translation>Odpowiedź C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer D</source>
        <translation>Odpowiedź D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer E</source>
        <translation>Odpowiedź E</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Type question / answer text in the box</source>
        <translation>Wpisz w polu treść pytania / odpowiedzi</translation>
    </message>
</context>
<context>
    <name>TTopicAnswerPanel</name>
    <message>
        <location filename="../src/editor/qt/TopicAnswerPanel.cpp" line="+47"/>
        <source>Topic area</source>
        <translation>Dział tematyczny</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>  Correct answer</source>
        <translation>  Poprawna odpowiedź</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Select the correct answer for the question</source>
        <translation>Wybierz poprawną odpowiedź na pytanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick one or more boxes to show topic areas</source>
        <translation>Zaznacz jedno lub więcej pól, aby wskazać działy tematyczne</translation>
    </message>
</context>
<context>
    <name>TestRecord</name>
    <message>
        <location filename="../src/marking/TestRecord.cpp" line="+90"/>
        <source>This is not a usable test record: %1</source>
        <comment>%1 says why</comment>
        <translation>To nie jest użyteczny zapis testu: %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>it is not the record of a printed test.</source>
        <translation>to nie jest zapis wydrukowanego testu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it was written by a newer version of the program.</source>
        <translation>został zapisany przez nowszą wersję programu.</translation>
    </message>
</context>
<context>
    <name>Topics</name>
    <message>
        <location filename="../src/questions/MechQuestion.cpp" line="+10"/>
        <source>Motion</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levers</source>
        <translation>Dźwignie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linkages</source>
        <translation>Mechanizmy dźwigniowe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gears</source>
        <translation>Koła zębate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ratchet and pawl</source>
        <translation>Mechanizm zapadkowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulley systems</source>
        <translation>Układy bloczków</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sprockets and chain</source>
        <translation>Koła łańcuchowe i łańcuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lifting systems</source>
        <translation>Mechanizmy podnoszące</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cams and followers</source>
        <translation>Krzywki i popychacze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crank and slider</source>
        <translation>Korba i suwak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screw threads</source>
        <translation>Gwinty</translation>
    </message>
</context>
<context>
    <name>TypedAnswers</name>
    <message>
        <location filename="../src/marking/TypedAnswers.cpp" line="+15"/>
        <source>line %1 of the answers file: %2</source>
        <comment>%2 says what is wrong there</comment>
        <translation>wiersz %1 pliku z odpowiedziami: %2</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The answers file cannot be read: %1</source>
        <translation>Nie można odczytać pliku z odpowiedziami: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answers file is empty.</source>
        <translation>Plik z odpowiedziami jest pusty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a file of typed answers: its first line should start with pupil,version,1.</source>
        <translation>To nie jest plik z wpisanymi odpowiedziami: jego pierwszy wiersz powinien zaczynać się od pupil,version,1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This answers file is not of this test: it has %1 question columns, and the test has %2 questions.</source>
        <translation>Ten plik z odpowiedziami nie pochodzi z tego testu: ma %1 kolumn pytań, a test ma %2 pytań.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../src/questions/exchange/WebPage.cpp" line="-118"/>
        <source>question %1: its picture %2 is no BMP, GIF, JPEG or PNG picture; the question was written without it</source>
        <translation>pytanie %1: obraz %2 nie jest obrazem BMP, GIF, JPEG ani PNG; pytanie zapisano bez niego</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Picture for question %1</source>
        <translation>Obraz do pytania %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question %1</source>
        <comment>a question&apos;s heading; %1 is its number</comment>
        <translation>Pytanie %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The correct answer is not set for this question.</source>
        <translation>Dla tego pytania nie ustawiono poprawnej odpowiedzi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not answered: the answer is %1</source>
        <comment>%1 is the right answer&apos;s letter</comment>
        <translation>Brak odpowiedzi: poprawna to %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct</source>
        <translation>Poprawnie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not correct: the answer is %1</source>
        <comment>%1 is the right answer&apos;s letter</comment>
        <translation>Niepoprawnie: poprawna to %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check my answers</source>
        <translation>Sprawdź moje odpowiedzi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 correct</source>
        <comment>%1 answers right of %2 questions</comment>
        <translation>Poprawne: %1 z %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Questions</source>
        <comment>the page&apos;s title when the bank has no name</comment>
        <translation>Pytania</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>en</source>
        <comment>the language of the page, as its code: de, fr, pt-BR...</comment>
        <translation>pl</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <location filename="../src/questions/exchange/XmlDocument.cpp" line="+40"/>
        <source>the element &lt;%1&gt; opened on line %2 is not closed before &lt;/%3&gt;</source>
        <translation>element &lt;%1&gt; otwarty w wierszu %2 nie jest zamknięty przed &lt;/%3&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file ends before the element &lt;%1&gt; opened on line %2 is closed</source>
        <translation>plik kończy się, zanim zamknięto element &lt;%1&gt; otwarty w wierszu %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file holds no XML</source>
        <translation>plik nie zawiera XML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file does not start as XML does</source>
        <translation>plik nie zaczyna się tak jak XML</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something follows the end of the document</source>
        <translation>za końcem dokumentu jest jeszcze coś</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a character is not allowed here, or the text is not in the encoding the file declares (UTF-8 when it declares none)</source>
        <translation>znak jest tu niedozwolony lub tekst nie jest w kodowaniu zadeklarowanym w pliku (UTF-8, jeśli nie zadeklarowano żadnego)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file&apos;s encoding cannot be read</source>
        <translation>nie można odczytać kodowania pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a character reference (&amp;#...;) names no character that XML allows</source>
        <translation>odwołanie znakowe (&amp;#...;) nie wskazuje żadnego znaku dozwolonego w XML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the entity &amp;%1; is not defined</source>
        <translation>encja &amp;%1; nie jest zdefiniowana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a &lt; or &amp; does not start markup (write &amp;lt; or &amp;amp; in text)</source>
        <translation>znak &lt; lub &amp; nie rozpoczyna znacznika (w tekście pisz &amp;lt; lub &amp;amp;)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an attribute&apos;s value holds a &lt; (write &amp;lt;)</source>
        <translation>wartość atrybutu zawiera &lt; (pisz &amp;lt;)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an attribute has no value in quotes</source>
        <translation>atrybut nie ma wartości w cudzysłowie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an element has the same attribute twice</source>
        <translation>element ma dwa razy ten sam atrybut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value in quotes is not closed</source>
        <translation>wartość w cudzysłowie nie jest zamknięta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a tag is not closed with &gt;</source>
        <translation>znacznik nie jest zamknięty znakiem &gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a comment (&lt;!--) is not closed</source>
        <translation>komentarz (&lt;!--) nie jest zamknięty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a CDATA section is not closed</source>
        <translation>sekcja CDATA nie jest zamknięta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the elements are nested more than 256 deep</source>
        <translation>elementy są zagnieżdżone na więcej niż 256 poziomach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a text is longer than 10 MB</source>
        <translation>tekst jest dłuższy niż 10 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the XML is not well-formed (the XML reader&apos;s error %1)</source>
        <translation>XML nie jest poprawnie sformułowany (błąd czytnika XML: %1)</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>an element holds more than %1 attributes</source>
        <translation>element ma więcej niż %1 atrybutów</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not enough memory to read the file</source>
        <translation>za mało pamięci, by odczytać plik</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a document type declaration is not accepted in a question file</source>
        <translation>deklaracja typu dokumentu jest niedozwolona w pliku pytań</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a document type declaration that declares entities or elements is not accepted in a question file</source>
        <translation>deklaracja typu dokumentu, która deklaruje encje lub elementy, jest niedozwolona w pliku pytań</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XML is not well-formed</source>
        <translation>XML nie jest poprawnie sformułowany</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <location filename="../src/questions/exchange/ZipArchive.cpp" line="+88"/>
        <source>the zip file cannot be read: %1</source>
        <translation>nie można odczytać pliku zip: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is not a zip file that can be read (%1)</source>
        <translation>plik nie jest plikiem zip, który można odczytać (%1)</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>the zip file holds more than %1 files</source>
        <translation>plik zip zawiera więcej niż %1 plików</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>entry %1 of the zip file is damaged</source>
        <translation>pozycja %1 pliku zip jest uszkodzona</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the zip file holds &quot;%1&quot;, a name outside its own folder</source>
        <translation>plik zip zawiera &quot;%1&quot;, nazwę spoza własnego folderu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the zip file holds &quot;%1&quot;, a link</source>
        <translation>plik zip zawiera &quot;%1&quot;, który jest dowiązaniem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; would unpack to %2 MB from %3 bytes: the zip file looks made to fill the disk or the memory (a zip bomb) and is not read</source>
        <translation>&quot;%1&quot; rozpakowałby się z %3 bajtów do %2 MB: plik zip wygląda na stworzony, by zapełnić dysk lub pamięć (bomba zip), i nie zostanie odczytany</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the files in the zip file add up to more than %1 MB</source>
        <translation>pliki w pliku zip zajmują łącznie ponad %1 MB</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&quot;%1&quot; in the zip file is larger than %2 MB</source>
        <translation>&quot;%1&quot; w pliku zip jest większy niż %2 MB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; in the zip file is damaged or compressed in a way that cannot be read</source>
        <translation>&quot;%1&quot; w pliku zip jest uszkodzony lub skompresowany w sposób, którego nie można odczytać</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <location filename="../src/results/FiguresReport.cpp" line="+54"/>
        <source>%1 (removed)</source>
        <comment>a question&apos;s place in the bank</comment>
        <translation>%1 (usunięte)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (now %2)</source>
        <comment>a question&apos;s place in the bank then and now</comment>
        <translation>%1 (teraz %2)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Test %1: %2 pupils, %3 questions with a key</source>
        <translation>Test %1: uczniów %2, pytań z kluczem %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mean %1, median %2, standard deviation %3</source>
        <translation>Średnia %1, mediana %2, odchylenie standardowe %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consistency (KR-20) %1, standard error of measurement %2</source>
        <translation>Spójność (KR-20) %1, standardowy błąd pomiaru %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scores:</source>
        <translation>Wyniki:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Question %1: facility %2, discrimination %3, upper-lower %4, blank %5</source>
        <translation>Pytanie %1: łatwość %2, moc różnicująca %3, górna–dolna %4, puste %5</translation>
    </message>
    <message>
        <location filename="../src/results/Findings.cpp" line="+17"/>
        <source>Almost everyone answered it right (facility %1): too easy to tell pupils apart.</source>
        <translation>Prawie wszyscy odpowiedzieli poprawnie (łatwość %1): za łatwe, by odróżnić uczniów.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Almost nobody answered it right (facility %1).</source>
        <translation>Prawie nikt nie odpowiedział poprawnie (łatwość %1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The weaker pupils did better on it than the stronger ones (discrimination %1).</source>
        <translation>Słabsi uczniowie poradzili sobie z nim lepiej niż mocniejsi (moc różnicująca %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It did not discriminate: stronger and weaker pupils did about as well (discrimination %1).</source>
        <translation>Nie różnicowało: mocniejsi i słabsi uczniowie poradzili sobie mniej więcej tak samo (moc różnicująca %1).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Check the key: the strongest third chose %1 more often than the key %2 (%1: %3, %2: %4).</source>
        <translation>Sprawdź klucz: najmocniejsza jedna trzecia wybierała %1 częściej niż klucz %2 (%1: %3, %2: %4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Answer %1 does not distract: nobody chose it.</source>
        <translation>Odpowiedź %1 nie rozprasza: nikt jej nie wybrał.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This question is no longer in the bank; its figures are kept under its fingerprint.</source>
        <translation>Tego pytania nie ma już w banku; jego wskaźniki są przechowywane pod jego odciskiem.</translation>
    </message>
    <message>
        <location filename="../src/results/ItemAnalysis.cpp" line="+41"/>
        <source>The marks file holds no pupils.</source>
        <translation>Plik wyników nie zawiera uczniów.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Only one pupil: the figures that compare pupils (consistency, discrimination) cannot be computed.</source>
        <translation>Tylko jeden uczeń: wskaźników porównujących uczniów (spójność, moc różnicująca) nie da się obliczyć.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every pupil has the same score (%1): with no spread, consistency and discrimination cannot be computed.</source>
        <translation>Wszyscy uczniowie mają ten sam wynik (%1): bez rozrzutu nie da się obliczyć spójności ani mocy różnicującej.</translation>
    </message>
</context>
<context>
    <name>vktool</name>
    <message>
        <location filename="../src/tools/vktool/ImageCommands.cpp" line="+142"/>
        <source>--screen-bits must be 4 or 8</source>
        <translation>--screen-bits musi wynosić 4 lub 8</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/main.cpp" line="+65"/>
        <source>usage: vktool COMMAND ...</source>
        <translation>zapis: vktool POLECENIE ...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>usage: vktool %1</source>
        <comment>%1 is how to call a command</comment>
        <translation>zapis: vktool %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>       vktool %1</source>
        <comment>another way to call the command, under &quot;usage: vktool %1&quot; and lined up with it</comment>
        <translation>       vktool %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>nieznane polecenie &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/QuestionCommands.cpp" line="+165"/>
        <source>export needs --only with the positions to export, or --format</source>
        <translation>export wymaga --only z pozycjami do eksportu albo --format</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--format is %1, not &quot;%2&quot;</source>
        <comment>%1 lists the formats</comment>
        <translation>--format to %1, nie &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/RenderCommands.cpp" line="+155"/>
        <source>--shuffle takes questions, answers, both or none, not &quot;%1&quot;</source>
        <translation>--shuffle przyjmuje questions, answers, both lub none, nie &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--seed takes a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed przyjmuje liczbę całkowitą od 0 do %1, nie &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--pupil-digits is for the answer sheets: add --answer-sheet</source>
        <translation>--pupil-digits dotyczy kart odpowiedzi: dodaj --answer-sheet</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+62"/>
        <location filename="../src/tools/vktool/SpellCommands.cpp" line="+102"/>
        <source>an output file is needed: -o %1</source>
        <translation>potrzebny jest plik wyjściowy: -o %1</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>--only chooses questions of a bank, and &quot;%1&quot; is a page</source>
        <translation>--only wybiera pytania z banku, a &quot;%1&quot; jest stroną</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--answer-key, --answer-key-only, --name-line, --versions and --answer-sheet are for a bank, and &quot;%1&quot; is a page</source>
        <translation>--answer-key, --answer-key-only, --name-line, --versions i --answer-sheet dotyczą banku, a &quot;%1&quot; jest stroną</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--to must not come before --from</source>
        <translation>--to nie może wystąpić przed --from</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/SpellCommands.cpp" line="-41"/>
        <source>&quot;%1&quot; is not a language: give one of %2, or a language id</source>
        <translation>&quot;%1&quot; nie jest językiem: podaj jeden z %2 albo identyfikator języka</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not a language with a dictionary: %2</source>
        <translation>&quot;%1&quot; nie jest językiem ze słownikiem: %2</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>--ranking is design or typing, not &quot;%1&quot;</source>
        <translation>--ranking to design lub typing, nie &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/ToolArgs.cpp" line="+20"/>
        <source>%1 needs a value</source>
        <comment>%1 is an option, as --width</comment>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>an output file is needed: -o OUT</source>
        <translation>potrzebny jest plik wyjściowy: -o OUT</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; is not a position</source>
        <translation>&quot;%1&quot; nie jest pozycją</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>position %1 is outside 1..%2</source>
        <translation>pozycja %1 jest poza zakresem 1..%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>note: %1 is open in the editor of %2, which notices the change</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>uwaga: %1 jest otwarty w edytorze %2, który zauważa zmianę</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/ResultsCommands.cpp" line="+55"/>
        <source>Recorded in %1, replacing the earlier analysis of this test.</source>
        <translation>Zapisano w %1 zamiast wcześniejszej analizy tego testu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded in %1.</source>
        <translation>Zapisano w %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2 questions, %3 tests analysed</source>
        <translation>%1: pytań %2, przeanalizowanych testów %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  test %1 (%2): %3 pupils, mean %4, KR-20 %5</source>
        <translation>  test %1 (%2): uczniów %3, średnia %4, KR-20 %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: never used</source>
        <translation>%1: nigdy nieużyte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: used in %2 tests; last facility %3, discrimination %4</source>
        <translation>%1: użyte w testach: %2; ostatnio łatwość %3, moc różnicująca %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 records of questions no longer in the bank</source>
        <translation>Zapisy pytań, których nie ma już w banku: %1</translation>
    </message>
</context>
</TS>
