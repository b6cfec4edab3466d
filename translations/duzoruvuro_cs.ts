<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>About</name>
    <message>
        <location filename="../src/editor/About.cpp" line="+31"/>
        <source>Question Editor- version %1</source>
        <comment>%1 is the version number</comment>
        <translation>Editor otázek – verze %1</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <location filename="../src/questions/exchange/Aiken.cpp" line="+33"/>
        <source>the file is too large</source>
        <translation>soubor je příliš velký</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the text is not UTF-8</source>
        <translation>text není v kódování UTF-8</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the question that starts on line %1 has no options</source>
        <translation>otázka začínající na řádku %1 nemá žádné možnosti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the question that starts on line %1 has no ANSWER: line</source>
        <translation>otázka začínající na řádku %1 nemá řádek ANSWER:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a line that is neither an option nor the ANSWER: line follows the options</source>
        <translation>po možnostech následuje řádek, který není ani možností, ani řádkem ANSWER:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the option %1 stands where %2 is expected</source>
        <translation>možnost %1 stojí tam, kde se očekává %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the question has fewer than two options</source>
        <translation>otázka má méně než dvě možnosti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ANSWER: %1 names none of the options A to %2</source>
        <translation>ANSWER: %1 neoznačuje žádnou z možností A až %2</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>question %1: line breaks or markup that Aiken cannot hold were written as plain text</source>
        <translation>otázka %1: zalomení řádků nebo značky, které Aiken neumí uložit, byly zapsány jako prostý text</translation>
    </message>
</context>
<context>
    <name>BankLock</name>
    <message>
        <location filename="../src/common/BankLock.cpp" line="+109"/>
        <source>%1 at %2</source>
        <comment>a date and a time of day</comment>
        <translation>%1 v %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown time</source>
        <translation>neznámé doby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2 (process %3), since %4</source>
        <comment>a user, a machine, a process number and a time</comment>
        <translation>%1 na počítači %2 (proces %3), od %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>someone</source>
        <translation>někdo</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <location filename="../src/images/Bitmap.cpp" line="+13"/>
        <source>The image is too large (%1 x %2 pixels).</source>
        <translation>Obrázek je příliš velký (%1 x %2 pixelů).</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <location filename="../src/images/BmpReader.h" line="+13"/>
        <source>Bitmap image is not valid</source>
        <translation>Obrázek BMP není platný</translation>
    </message>
</context>
<context>
    <name>CheckEngine</name>
    <message>
        <location filename="../src/spell/core/CheckEngine.cpp" line="+575"/>
        <source>The spelling settings could not be saved. They are kept, and saving is tried again after the next check.</source>
        <translation>Nastavení pravopisu nelze uložit. Zůstává zachováno a uložení se zopakuje po příští kontrole.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The words added to &quot;%1&quot; could not be saved. They are kept, and saving is tried again after the next check.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Slova přidaná do &quot;%1&quot; nelze uložit. Zůstávají zachována a uložení se zopakuje po příští kontrole.</translation>
    </message>
</context>
<context>
    <name>ClassMarks</name>
    <message>
        <location filename="../src/marking/ClassMarks.cpp" line="+43"/>
        <source>an answer sheet of another test (%1)</source>
        <comment>a note on a scanned page</comment>
        <translation>odpovědní list jiného testu (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a sheet of version %1, which this test does not have</source>
        <comment>a note on a scanned page; %1 is a version&apos;s letter</comment>
        <translation>list verze %1, kterou tento test nemá</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sheet %1, which this test does not have</source>
        <comment>a note on a scanned page; %1 is the sheet&apos;s number</comment>
        <translation>list %1, který tento test nemá</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>not an answer sheet</source>
        <comment>a note on a scanned page</comment>
        <translation>není odpovědní list</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>read from three corner marks</source>
        <comment>a note on a scanned sheet, one of whose four corner marks was not found</comment>
        <translation>přečteno podle tří rohových značek</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>scanned twice: the same sheet as %1, counted once</source>
        <comment>a note on a scanned page; %1 names the earlier page</comment>
        <translation>naskenováno dvakrát: stejný list jako %1, započítán jednou</translation>
    </message>
</context>
<context>
    <name>ContentPackage</name>
    <message>
        <location filename="../src/questions/exchange/ContentPackage.cpp" line="+140"/>
        <source>the zip file is no IMS content package: it holds no %1</source>
        <translation>soubor zip není obsahový balíček IMS: neobsahuje %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the manifest&apos;s root element is not &lt;manifest&gt;</source>
        <translation>kořenový element manifestu není &lt;manifest&gt;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the manifest lists %1, which the zip file does not hold</source>
        <translation>manifest uvádí %1, který soubor zip neobsahuje</translation>
    </message>
</context>
<context>
    <name>DictionaryEditController</name>
    <message>
        <location filename="../src/spell/core/DictionaryEditController.cpp" line="+89"/>
        <source>The changes to &quot;%1&quot; could not be written. They are kept, and writing is tried again at the next change.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Změny v &quot;%1&quot; nelze zapsat. Zůstávají zachovány a zápis se zopakuje při příští změně.</translation>
    </message>
</context>
<context>
    <name>DictionaryListController</name>
    <message>
        <location filename="../src/spell/core/DictionaryListController.cpp" line="+73"/>
        <source>No custom dictionary is in use now: words cannot be added until you create or tick one.</source>
        <translation>Teď se nepoužívá žádný vlastní slovník: slova nelze přidávat, dokud nějaký nevytvoříte nebo nezaškrtnete.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Added words now go to the custom dictionary &quot;%1&quot;.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Přidaná slova teď jdou do vlastního slovníku &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The file of the custom dictionary &quot;%1&quot; could not be deleted. It is no longer used.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Soubor vlastního slovníku &quot;%1&quot; nelze smazat. Slovník se už nepoužívá.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; cannot be the name of a dictionary.</source>
        <comment>%1 is the name typed</comment>
        <translation>&quot;%1&quot; nemůže být názvem slovníku.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The custom dictionary &quot;%1&quot; could not be created.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Vlastní slovník &quot;%1&quot; nelze vytvořit.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The custom dictionary &quot;%1&quot; cannot be opened.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Vlastní slovník &quot;%1&quot; nelze otevřít.</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <location filename="../src/editor/EditController.cpp" line="+15"/>
        <source>Duzoruvuro - Question Editor</source>
        <translation>Duzoruvuro - Editor otázek</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (read-only)</source>
        <comment>follows the file name in the window&apos;s caption</comment>
        <translation> (jen pro čtení)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Never used in a test</source>
        <translation>Nikdy nepoužita v testu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests: %1; last facility %2, discrimination %3</source>
        <translation>Testů: %1; naposledy obtížnost %2, citlivost %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Discard the changes to this question?</source>
        <translation>Zahodit změny v této otázce?</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>FileName: %1</source>
        <comment>%1 is the picture&apos;s file name</comment>
        <translation>Název souboru: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Question %1 of %2</source>
        <translation>Otázka %1 z %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This link leads to %1.<byte value="xd"/>
It is not an answer button, so it selects no answer.</source>
        <comment>%1 is the link&apos;s target</comment>
        <translation>Tento odkaz vede na %1.<byte value="xd"/>
Není to tlačítko odpovědi, takže nevybírá žádnou odpověď.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Answer %1selected</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Vybrána odpověď %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct answer not set.</source>
        <translation>Správná odpověď není nastavena.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct answer set as %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Správná odpověď nastavena na %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Creating a new question</source>
        <translation>Vytváření nové otázky</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Editing question %1</source>
        <translation>Úprava otázky %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browsing questions</source>
        <translation>Procházení otázek</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Delete current question?</source>
        <translation>Odstranit aktuální otázku?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <comment>the name of a change, after Undo</comment>
        <translation>odstranění</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Check mark</source>
        <comment>the name of a change, after Undo</comment>
        <translation>zaškrtnutí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear check mark</source>
        <comment>the name of a change, after Undo</comment>
        <translation>zrušení zaškrtnutí</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create a new question?</source>
        <translation>Vytvořit novou otázku?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch into edit mode?</source>
        <translation>Přepnout do režimu úprav?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Cancel</source>
        <comment>the name of a change, after Undo</comment>
        <translation>zrušení úprav</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Check all entries</source>
        <comment>the name of a change, after Undo</comment>
        <translation>zaškrtnutí všech</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear checks</source>
        <comment>the name of a change, after Undo</comment>
        <translation>zrušení všech zaškrtnutí</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Renumber</source>
        <comment>the name of a change, after Undo</comment>
        <translation>přečíslování</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Duplicate</source>
        <comment>the name of a change, after Undo</comment>
        <translation>duplikování</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Move</source>
        <comment>the name of a change, after Undo</comment>
        <translation>přesunutí</translation>
    </message>
    <message numerus="yes">
        <location line="+49"/>
        <source>%1 of %n question matches</source>
        <translation>
            <numerusform>Vyhovuje: %1 (celkem %n otázka)</numerusform>
            <numerusform>Vyhovuje: %1 (celkem %n otázky)</numerusform>
            <numerusform>Vyhovuje: %1 (celkem %n otázek)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n questions match</source>
        <translation>
            <numerusform>Vyhovuje: %1 (celkem %n otázka)</numerusform>
            <numerusform>Vyhovuje: %1 (celkem %n otázky)</numerusform>
            <numerusform>Vyhovuje: %1 (celkem %n otázek)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New question</source>
        <translation>Nová otázka</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question text</source>
        <translation>Text otázky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Odpověď %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Spelling</source>
        <comment>the name of a change, after Undo</comment>
        <translation>oprava pravopisu</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Please switch back to browse mode<byte value="xd"/>
before checking spelling</source>
        <translation>Před kontrolou pravopisu<byte value="xd"/>
se vraťte do režimu procházení</translation>
    </message>
</context>
<context>
    <name>EditFiles</name>
    <message>
        <location filename="../src/editor/EditFiles.cpp" line="+20"/>
        <source>Mechanism questions (*.vk)</source>
        <translation>Otázky o mechanismech (*.vk)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question files (*.vk;*.xml;*.gift;*.txt;*.zip)</source>
        <translation>Soubory s otázkami (*.vk;*.xml;*.gift;*.txt;*.zip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QTI package (*.zip)</source>
        <translation>Balíček QTI (*.zip)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 of the %2, the ticked one</source>
        <comment>%2 is a number of questions</comment>
        <translation>zaškrtnuté: %1 (v bance: %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of the %2, the ticked ones</source>
        <comment>%2 is a number of questions</comment>
        <translation>zaškrtnuté: %1 (v bance: %2)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The answers of question %1 were not all shuffled: an answer refers to the others (&quot;All of the above&quot;, &quot;A and C&quot;), so it keeps its place.</source>
        <translation>Odpovědi otázky %1 nebyly zamíchány všechny: jedna odpověď odkazuje na ostatní (&quot;Všechny uvedené&quot;, &quot;A a C&quot;), proto zůstává na svém místě.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answers of questions %1 were not all shuffled: an answer refers to the others (&quot;All of the above&quot;, &quot;A and C&quot;), so it keeps its place.</source>
        <comment>%1 is a list of question numbers</comment>
        <translation>Odpovědi otázek %1 nebyly zamíchány všechny: jedna odpověď odkazuje na ostatní (&quot;Všechny uvedené&quot;, &quot;A a C&quot;), proto zůstává na svém místě.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Question %1 was not shuffled freely: it points at another question (&quot;the previous question&quot;, &quot;question 3&quot;), so it stays after the question it names.</source>
        <translation>Otázka %1 nebyla zamíchána volně: odkazuje na jinou otázku („předchozí otázka“, „otázka 3“), a proto zůstává za otázkou, kterou jmenuje.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Questions %1 were not shuffled freely: they point at other questions (&quot;the previous question&quot;, &quot;question 3&quot;), so each stays after the question it names.</source>
        <comment>%1 is a list of question numbers</comment>
        <translation>Otázky %1 nebyly zamíchány volně: odkazují na jiné otázky („předchozí otázka“, „otázka 3“), a proto každá zůstává za otázkou, kterou jmenuje.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No printer installed</source>
        <translation>Není nainstalována žádná tiskárna</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Nothing was printed: the questions fill %n page, and the range asked for starts at page %1.</source>
        <translation>
            <numerusform>Nic se nevytisklo: otázky zabírají %n stránku a požadovaný rozsah začíná stránkou %1.</numerusform>
            <numerusform>Nic se nevytisklo: otázky zabírají %n stránky a požadovaný rozsah začíná stránkou %1.</numerusform>
            <numerusform>Nic se nevytisklo: otázky zabírají %n stránek a požadovaný rozsah začíná stránkou %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Nothing was printed: the questions fill %n pages, and the range asked for starts at page %1.</source>
        <translation>
            <numerusform>Nic se nevytisklo: otázky zabírají %n stránku a požadovaný rozsah začíná stránkou %1.</numerusform>
            <numerusform>Nic se nevytisklo: otázky zabírají %n stránky a požadovaný rozsah začíná stránkou %1.</numerusform>
            <numerusform>Nic se nevytisklo: otázky zabírají %n stránek a požadovaný rozsah začíná stránkou %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The questions could not be printed.</source>
        <translation>Otázky nelze vytisknout.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The test&apos;s record, which marking its answer sheets needs, could not be saved.</source>
        <translation>Záznam testu, který je potřeba k opravení jeho odpovědních listů, nelze uložit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The test&apos;s record, which marking its answer sheets needs, is in %1.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Záznam testu, který je potřeba k opravení jeho odpovědních listů, je v %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>%1 již existuje.<byte value="xd"/>
Chcete jej nahradit?</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+185"/>
        <source>Open a question file</source>
        <translation>Otevřít soubor s otázkami</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>%1 of the %2 in %3 read whole; the damage starts at byte %4, in question %5.</source>
        <comment>%1 is a number of questions, %3 the file&apos;s name</comment>
        <translation>Celé přečteno: %1 z %2 v souboru %3; poškození začíná na bajtu %4, v otázce %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 in %2 read whole; the damage starts at byte %3, in the number of questions.</source>
        <comment>%1 is a number of questions, %2 the file&apos;s name</comment>
        <translation>Celé přečteno: %1 v souboru %2; poškození začíná na bajtu %3, v počtu otázek.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recover them into a new untitled document? The damaged file is left as it is.</source>
        <translation>Obnovit je do nového dokumentu bez názvu? Poškozený soubor zůstane beze změny.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This file no longer exists; it is removed from the recent files.</source>
        <translation>Tento soubor již neexistuje; odebere se ze seznamu posledních souborů.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 has been changed by another program since it was opened or last saved.<byte value="xd"/>
<byte value="xd"/>
Yes replaces it with this document, and the other program&apos;s changes are lost.<byte value="xd"/>
No saves this document under another name.<byte value="xd"/>
Cancel does not save.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>Soubor %1 byl od otevření nebo posledního uložení změněn jiným programem.<byte value="xd"/>
<byte value="xd"/>
&quot;Ano&quot; jej nahradí tímto dokumentem a změny jiného programu se ztratí.<byte value="xd"/>
&quot;Ne&quot; uloží tento dokument pod jiným názvem.<byte value="xd"/>
&quot;Zrušit&quot; neukládá.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+121"/>
        <source>Save the question file</source>
        <translation>Uložit soubor s otázkami</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+12"/>
        <source>Import %1</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>Importovat %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Reading %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Načítání %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Storing the pictures</source>
        <translation>Ukládání obrázků</translation>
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
        <translation>Zpráva o importu</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n question of the %1 to import repeats questions of the bank or of the same file (the same text and answers):</source>
        <translation>
            <numerusform>%n otázka z %1 importovaných opakuje otázky banky nebo téhož souboru (stejný text a odpovědi):</numerusform>
            <numerusform>%n otázky z %1 importovaných opakují otázky banky nebo téhož souboru (stejný text a odpovědi):</numerusform>
            <numerusform>%n otázek z %1 importovaných opakuje otázky banky nebo téhož souboru (stejný text a odpovědi):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n questions of the %1 to import repeat questions of the bank or of the same file (the same text and answers):</source>
        <translation>
            <numerusform>%n otázka z %1 importovaných opakuje otázky banky nebo téhož souboru (stejný text a odpovědi):</numerusform>
            <numerusform>%n otázky z %1 importovaných opakují otázky banky nebo téhož souboru (stejný text a odpovědi):</numerusform>
            <numerusform>%n otázek z %1 importovaných opakuje otázky banky nebo téhož souboru (stejný text a odpovědi):</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Leave the repeats out? No imports every question.</source>
        <translation>Vynechat opakující se otázky? &quot;Ne&quot; importuje všechny otázky.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is the open question file.<byte value="xd"/>
Export the questions under another name.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>%1 je otevřený soubor s otázkami.<byte value="xd"/>
Exportujte otázky pod jiným názvem.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Exportovat %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Zápis %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 written to %2.</source>
        <comment>%1 is a number of questions, %2 a file&apos;s path</comment>
        <translation>Do souboru %2 zapsáno: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, written to %2.</source>
        <comment>%1 says which questions, %2 is a file&apos;s path</comment>
        <translation>Zapsáno do souboru %2 – %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Their pictures are in %1.</source>
        <comment>%1 is a folder</comment>
        <translation>Jejich obrázky jsou ve složce %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Any browser opens it. The right answers are inside the page: it is for practice, not for an exam.</source>
        <translation>Stránku otevře každý prohlížeč. Správné odpovědi jsou přímo ve stránce: je určena k procvičování, ne ke zkoušení.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please note:</source>
        <translation>Upozornění:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save question file as HTML</source>
        <translation>Uložit soubor s otázkami jako HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML file (*.htm)</source>
        <translation>Soubor HTML (*.htm)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 has changed.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>Soubor %1 byl změněn.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Do you want to save the changes?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit program</source>
        <translation>Ukončení programu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save the changes before closing?</source>
        <translation>Chcete před zavřením uložit změny?</translation>
    </message>
</context>
<context>
    <name>EditPictures</name>
    <message>
        <location filename="../src/editor/EditPictures.cpp" line="+36"/>
        <source>Actual size: %1 x %2</source>
        <comment>a picture&apos;s width and height in pixels</comment>
        <translation>Skutečná velikost: %1 x %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <location line="+82"/>
        <source>FileName: %1</source>
        <comment>%1 is the picture&apos;s file name</comment>
        <translation>Název souboru: %1</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+34"/>
        <source>Actual size: %1</source>
        <comment>%1 is empty: no picture</comment>
        <translation>Skutečná velikost: %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>File not found %1</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Soubor nenalezen %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add a picture from file</source>
        <translation>Přidat obrázek ze souboru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;</source>
        <translation>Vše (*.png;*.gif;*.jpg;*.jpeg;*.bmp;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CompuServe GIF Image (*.gif)</source>
        <translation>Obrázek CompuServe GIF (*.gif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Obrázek JPEG (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>Obrázek JPEG (*.jpeg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmapy (*.bmp)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture&apos;s file name &quot;%1&quot; cannot be kept in a question: rename the file without control characters, &quot;..&quot; or letters outside Western European ones.</source>
        <translation>Název souboru obrázku &quot;%1&quot; nelze v otázce uchovat: přejmenujte soubor tak, aby neobsahoval řídicí znaky, &quot;..&quot; ani písmena mimo západoevropské abecedy.</translation>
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
            <numerusform>Nahradit %1?<byte value="xd"/>
<byte value="xd"/>
Složka obrázků již obsahuje jiný obrázek s tímto názvem, který používá %n otázka v této bance (mohou ho používat i jiné banky): každá otázka, která ho používá, by zobrazila nový obrázek.<byte value="xd"/>
<byte value="xd"/>
&quot;Ne&quot; zachová oba: nový obrázek se uloží jako %2.</numerusform>
            <numerusform>Nahradit %1?<byte value="xd"/>
<byte value="xd"/>
Složka obrázků již obsahuje jiný obrázek s tímto názvem, který používají %n otázky v této bance (mohou ho používat i jiné banky): každá otázka, která ho používá, by zobrazila nový obrázek.<byte value="xd"/>
<byte value="xd"/>
&quot;Ne&quot; zachová oba: nový obrázek se uloží jako %2.</numerusform>
            <numerusform>Nahradit %1?<byte value="xd"/>
<byte value="xd"/>
Složka obrázků již obsahuje jiný obrázek s tímto názvem, který používá %n otázek v této bance (mohou ho používat i jiné banky): každá otázka, která ho používá, by zobrazila nový obrázek.<byte value="xd"/>
<byte value="xd"/>
&quot;Ne&quot; zachová oba: nový obrázek se uloží jako %2.</numerusform>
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
            <numerusform>Nahradit %1?<byte value="xd"/>
<byte value="xd"/>
Složka obrázků již obsahuje jiný obrázek s tímto názvem, který používá %n otázka v této bance (mohou ho používat i jiné banky): každá otázka, která ho používá, by zobrazila nový obrázek.<byte value="xd"/>
<byte value="xd"/>
&quot;Ne&quot; zachová oba: nový obrázek se uloží jako %2.</numerusform>
            <numerusform>Nahradit %1?<byte value="xd"/>
<byte value="xd"/>
Složka obrázků již obsahuje jiný obrázek s tímto názvem, který používají %n otázky v této bance (mohou ho používat i jiné banky): každá otázka, která ho používá, by zobrazila nový obrázek.<byte value="xd"/>
<byte value="xd"/>
&quot;Ne&quot; zachová oba: nový obrázek se uloží jako %2.</numerusform>
            <numerusform>Nahradit %1?<byte value="xd"/>
<byte value="xd"/>
Složka obrázků již obsahuje jiný obrázek s tímto názvem, který používá %n otázek v této bance (mohou ho používat i jiné banky): každá otázka, která ho používá, by zobrazila nový obrázek.<byte value="xd"/>
<byte value="xd"/>
&quot;Ne&quot; zachová oba: nový obrázek se uloží jako %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Unable to copy file to images directory</source>
        <translation>Soubor nelze zkopírovat do složky obrázků</translation>
    </message>
</context>
<context>
    <name>EditRecovery</name>
    <message>
        <location filename="../src/editor/EditRecovery.cpp" line="+16"/>
        <source>at an unknown time</source>
        <translation>v neznámou dobu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on %1 at %2</source>
        <comment>a date and a time of day</comment>
        <translation>dne %1 v %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Another editor holds the recovery copy %1.</source>
        <translation>Záchrannou kopii %1 drží jiný editor.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsaved work cannot be kept in a recovery copy:</source>
        <translation>Neuloženou práci nelze uchovat v záchranné kopii:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is lost if the editor stops unexpectedly: please save often.</source>
        <translation>Pokud se editor nečekaně ukončí, práce se ztratí: ukládejte často.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The recovery copy of work that is no longer needed cannot be removed:</source>
        <translation>Záchrannou kopii práce, která už není potřeba, nelze odstranit:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If the next start offers it, the work it holds may be older than what was saved.</source>
        <translation>Pokud ji příští spuštění nabídne, práce v ní může být starší než to, co bylo uloženo.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>It has been kept as %1.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Byla uchována jako %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A recovery copy of unsaved work was found, but it cannot be read:</source>
        <translation>Byla nalezena záchranná kopie neuložené práce, ale nelze ji přečíst:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>an untitled document</source>
        <translation>dokument bez názvu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1 of the %2 kept)</source>
        <comment>which of the copies kept this is</comment>
        <translation> (kopie %1 z %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The editor did not stop normally last time. Work that was not saved has been kept%1: it belongs to %2 and was written %3.</source>
        <comment>%1 is empty or says which copy this is; %2 is a bank&apos;s name; %3 is when, as &quot;on 2024-05-01 at 10:20:00&quot;</comment>
        <translation>Editor se minule neukončil normálně. Neuložená práce byla uchována%1. Týká se: %2; byla zapsána %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore it? It opens in a new window, as a changed document that has not been saved yet.<byte value="xd"/>
No discards it.</source>
        <translation>Obnovit ji? Otevře se v novém okně jako změněný, dosud neuložený dokument.<byte value="xd"/>
&quot;Ne&quot; ji zahodí.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore it? It opens as a changed document that has not been saved yet.<byte value="xd"/>
No discards it.</source>
        <translation>Obnovit ji? Otevře se jako změněný, dosud neuložený dokument.<byte value="xd"/>
&quot;Ne&quot; ji zahodí.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discard the unsaved work of %1 for good?</source>
        <comment>%1 is a bank&apos;s name</comment>
        <translation>Natrvalo zahodit neuloženou práci (%1)?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The recovery copy cannot be removed:</source>
        <translation>Záchrannou kopii nelze odstranit:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The recovery copy %1 is being restored by another editor.</source>
        <translation>Záchrannou kopii %1 obnovuje jiný editor.</translation>
    </message>
</context>
<context>
    <name>EditSharing</name>
    <message>
        <location filename="../src/editor/EditSharing.cpp" line="+30"/>
        <source>%1 was opened by %2, more than a day ago on another machine: the editor there may have stopped without closing it.</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>Soubor %1 byl otevřen před více než dnem na jiném počítači – %2. Tamní editor se mohl ukončit, aniž by soubor zavřel.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is open in the editor of %2.<byte value="xd"/>
<byte value="xd"/>
If you both change it, whoever saves last replaces the other&apos;s work.</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>Soubor %1 je otevřen v editoru, který používá %2.<byte value="xd"/>
<byte value="xd"/>
Pokud jej změníte oba, ten, kdo uloží jako poslední, nahradí práci toho druhého.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open it read-only, open a copy as a new untitled document, or open it anyway?</source>
        <translation>Otevřít jen pro čtení, otevřít kopii jako nový dokument bez názvu, nebo přesto otevřít?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;read-only</source>
        <translation>Otevřít &amp;jen pro čtení</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a &amp;copy</source>
        <translation>Otevřít &amp;kopii</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;anyway</source>
        <translation>Otevřít &amp;přesto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 has been changed by another program.<byte value="xd"/>
<byte value="xd"/>
Your changes here are not saved yet: Save asks whether to replace the other version or to save under another name.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>Soubor %1 byl změněn jiným programem.<byte value="xd"/>
<byte value="xd"/>
Vaše změny zde ještě nejsou uloženy: příkaz Uložit se zeptá, zda nahradit druhou verzi, nebo uložit pod jiným názvem.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has been changed by another program.<byte value="xd"/>
<byte value="xd"/>
Load the new version?</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>Soubor %1 byl změněn jiným programem.<byte value="xd"/>
<byte value="xd"/>
Načíst novou verzi?</translation>
    </message>
</context>
<context>
    <name>EditStore</name>
    <message>
        <location filename="../src/editor/EditStore.cpp" line="+15"/>
        <source>Question text</source>
        <translation>Text otázky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Odpověď %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>New question</source>
        <comment>the name of a change, after Undo</comment>
        <translation>nová otázka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <comment>the name of a change, after Undo</comment>
        <translation>aktualizace</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Correct answer not set.</source>
        <translation>Správná odpověď není nastavena.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer %1 is empty, so it cannot be the correct answer.<byte value="xd"/>
Type answer %1 or choose another correct answer.</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Odpověď %1 je prázdná, a proto nemůže být správnou odpovědí.<byte value="xd"/>
Napište odpověď %1 nebo zvolte jinou správnou odpověď.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>... and %n more</source>
        <comment>lines of a list not shown</comment>
        <translation>
            <numerusform>... a %n další</numerusform>
            <numerusform>... a %n další</numerusform>
            <numerusform>... a %n dalších</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The pages would not show this question as typed: a &quot;&lt;&quot; starts markup.</source>
        <translation>Stránky by tuto otázku nezobrazily tak, jak byla napsána: znak &quot;&lt;&quot; zahajuje značku.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write these as plain text? Yes writes them as text (&quot;&lt;&quot; becomes &quot;&amp;lt;&quot;), No keeps them as markup, Cancel goes back to editing.</source>
        <translation>Zapsat je jako prostý text? &quot;Ano&quot; je zapíše jako text (&quot;&lt;&quot; se změní na &quot;&amp;lt;&quot;), &quot;Ne&quot; je ponechá jako značky, &quot;Zrušit&quot; se vrátí k úpravám.</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <location filename="../src/editor/qt/main.cpp" line="+33"/>
        <source>Duzoruvuro question editor</source>
        <translation>Duzoruvuro – editor otázek</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Writes, previews, prints and checks banks of multiple-choice questions.</source>
        <translation>Píše, zobrazuje v náhledu, tiskne a kontroluje banky otázek s výběrem odpovědi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FILE.vk</source>
        <comment>the argument&apos;s name in --help</comment>
        <translation>SOUBOR.vk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The question bank to open (the sample bank when none is given).</source>
        <translation>Banka otázek, která se otevře (není-li zadána žádná, ukázková banka).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restores unsaved work kept from an editor that did not stop normally.</source>
        <translation>Obnoví neuloženou práci uchovanou z editoru, který se neukončil normálně.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <location filename="../src/questions/exchange/Exchange.cpp" line="+132"/>
        <source>the file is larger than %1 MB</source>
        <translation>soubor je větší než %1 MB</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>%1 held another file, which was replaced</source>
        <translation>na místě %1 byl jiný soubor, který byl nahrazen</translation>
    </message>
</context>
<context>
    <name>ExchangeQuestion</name>
    <message>
        <location filename="../src/questions/exchange/ExchangeQuestion.cpp" line="+18"/>
        <source>is larger than %1 MB</source>
        <comment>said of a picture</comment>
        <translation>je větší než %1 MB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>is not a PNG, GIF, JPEG or BMP picture</source>
        <comment>said of a file</comment>
        <translation>není obrázek PNG, GIF, JPEG ani BMP</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>is not in the file</source>
        <comment>said of a picture</comment>
        <translation>v souboru není</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+55"/>
        <source>is damaged</source>
        <comment>said of a picture</comment>
        <translation>je poškozený</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>question %1, answer %2: its picture %3 %4 and was left out</source>
        <comment>%4 says what is wrong with the picture</comment>
        <translation>otázka %1, odpověď %2: obrázek %3 %4, a proto byl vynechán</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it shows %1 pictures; a question holds one</source>
        <translation>počet obrázků: %1, otázka může mít jen jeden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>question %1: its picture %2 %3 and was left out</source>
        <comment>%3 says what is wrong with the picture</comment>
        <translation>otázka %1: obrázek %2 %3, a proto byl vynechán</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+11"/>
        <source>its picture %1 %2</source>
        <comment>%2 says what is wrong with the picture</comment>
        <translation>obrázek %1 %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>question %1: its picture %2 is not in the file; the question keeps the name only</source>
        <translation>otázka %1: obrázek %2 v souboru není; otázka si ponechává jen jeho název</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>question %1</source>
        <translation>otázka %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it has no answers</source>
        <translation>nemá žádné odpovědi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it has %1 answers; a question holds at most five</source>
        <translation>počet odpovědí: %1, otázka může mít nejvýše pět</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it gives partial credit</source>
        <translation>uděluje částečné body</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>more than one answer is right</source>
        <translation>správná je více než jedna odpověď</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>question %1: several answers may be chosen in the file; it came in as single-answer</source>
        <translation>otázka %1: v souboru lze vybrat více odpovědí; byla importována jako otázka s jednou odpovědí</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>question %1: several answers may be chosen in the file, and %n answer takes marks away; it came in as single-answer, without the negative marks</source>
        <translation>
            <numerusform>otázka %1: v souboru lze vybrat více odpovědí a %n odpověď strhává body; byla importována jako otázka s jednou odpovědí, bez záporných bodů</numerusform>
            <numerusform>otázka %1: v souboru lze vybrat více odpovědí a %n odpovědi strhávají body; byla importována jako otázka s jednou odpovědí, bez záporných bodů</numerusform>
            <numerusform>otázka %1: v souboru lze vybrat více odpovědí a %n odpovědí strhává body; byla importována jako otázka s jednou odpovědí, bez záporných bodů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>question %1: several answers may be chosen in the file, and %n answers take marks away; it came in as single-answer, without the negative marks</source>
        <translation>
            <numerusform>otázka %1: v souboru lze vybrat více odpovědí a %n odpověď strhává body; byla importována jako otázka s jednou odpovědí, bez záporných bodů</numerusform>
            <numerusform>otázka %1: v souboru lze vybrat více odpovědí a %n odpovědi strhávají body; byla importována jako otázka s jednou odpovědí, bez záporných bodů</numerusform>
            <numerusform>otázka %1: v souboru lze vybrat více odpovědí a %n odpovědí strhává body; byla importována jako otázka s jednou odpovědí, bez záporných bodů</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>question %1: the links to files that are not pictures (%2) were left out, their text kept</source>
        <comment>%2 lists the files&apos; names</comment>
        <translation>otázka %1: odkazy na soubory, které nejsou obrázky (%2), byly vynechány, jejich text zůstal</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>question %1: characters outside Western European text kept as HTML character references:%2</source>
        <translation>otázka %1: znaky mimo západoevropské abecedy byly zachovány jako znakové odkazy HTML:%2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>tags that are not topic areas were left out: %1</source>
        <translation>štítky, které nejsou tematickými oblastmi, byly vynechány: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>feedback on %n answer was not kept</source>
        <translation>
            <numerusform>zpětná vazba k %n odpovědi nebyla zachována</numerusform>
            <numerusform>zpětná vazba k %n odpovědím nebyla zachována</numerusform>
            <numerusform>zpětná vazba k %n odpovědím nebyla zachována</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>feedback on %n answers was not kept</source>
        <translation>
            <numerusform>zpětná vazba k %n odpovědi nebyla zachována</numerusform>
            <numerusform>zpětná vazba k %n odpovědím nebyla zachována</numerusform>
            <numerusform>zpětná vazba k %n odpovědím nebyla zachována</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>general feedback on %n question was not kept</source>
        <translation>
            <numerusform>obecná zpětná vazba k %n otázce nebyla zachována</numerusform>
            <numerusform>obecná zpětná vazba k %n otázkám nebyla zachována</numerusform>
            <numerusform>obecná zpětná vazba k %n otázkám nebyla zachována</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>general feedback on %n questions was not kept</source>
        <translation>
            <numerusform>obecná zpětná vazba k %n otázce nebyla zachována</numerusform>
            <numerusform>obecná zpětná vazba k %n otázkám nebyla zachována</numerusform>
            <numerusform>obecná zpětná vazba k %n otázkám nebyla zachována</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file holds no questions</source>
        <translation>soubor neobsahuje žádné otázky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file holds no questions, only descriptions</source>
        <translation>soubor neobsahuje žádné otázky, jen popisy</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>is not in %1</source>
        <comment>said of a picture; %1 is a folder</comment>
        <translation>není ve složce %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot go in the answers of %1</source>
        <comment>said of a picture; %1 is a format</comment>
        <translation>nemůže být v odpovědích formátu %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1, answer %2: its picture %3 %4; the answer was written without it</source>
        <comment>%4 says what is wrong with the picture</comment>
        <translation>otázka %1, odpověď %2: obrázek %3 %4; odpověď byla zapsána bez něj</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>question %1 has no answers and was left out</source>
        <translation>otázka %1 nemá žádné odpovědi, a proto byla vynechána</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 has no correct answer, which %2 cannot hold, and was left out</source>
        <translation>otázka %1 nemá správnou odpověď, což %2 neumí uložit, a proto byla vynechána</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>question %1 has one answer only, which %2 cannot hold, and was left out</source>
        <translation>otázka %1 má jen jednu odpověď, což %2 neumí uložit, a proto byla vynechána</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 has no correct answer: %2</source>
        <translation>otázka %1 nemá správnou odpověď: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>question %1: %2 holds no pictures; the question was written without %3</source>
        <translation>otázka %1: %2 neukládá obrázky; otázka byla zapsána bez obrázku %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>question %1: its picture %2 %3; the question was written without it</source>
        <translation>otázka %1: obrázek %2 %3; otázka byla zapsána bez něj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1: %2 control character(s) that the file cannot hold were left out</source>
        <translation>otázka %1: byly vynechány řídicí znaky, které soubor nemůže obsahovat (%2)</translation>
    </message>
    <message>
        <location filename="../src/questions/exchange/ExchangeQuestion.h" line="+119"/>
        <source>every answer is marked wrong</source>
        <translation>všechny odpovědi jsou označeny jako špatné</translation>
    </message>
    <message>
        <location filename="../src/questions/exchange/WebPage.cpp" line="+281"/>
        <source>the page says so when an answer is chosen</source>
        <translation>stránka to oznámí po výběru odpovědi</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/common/Files.cpp" line="+20"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nelze číst &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nelze otevřít &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nelze uložit &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>it is larger than %1 MB</source>
        <translation>je větší než %1 MB</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+170"/>
        <source>it is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+170"/>
        <source>it is not a regular file</source>
        <translation>není to běžný soubor</translation>
    </message>
</context>
<context>
    <name>GifDecoder</name>
    <message>
        <location filename="../src/images/GifDecoder.cpp" line="+17"/>
        <source>Invalid GIF Signature Code</source>
        <translation>Neplatný kód signatury GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Local or Global Color Table for Image</source>
        <translation>Obrázek nemá místní ani globální tabulku barev</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown Graphics Operation Code</source>
        <translation>Neznámý kód grafické operace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Extension Block Size</source>
        <translation>Neplatná velikost bloku rozšíření</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Extension Block Terminator</source>
        <translation>Neplatné zakončení bloku rozšíření</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Integer Size</source>
        <translation>Neplatná velikost celého čísla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No GIF Terminator Found</source>
        <translation>Nenalezeno zakončení GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Image Descriptor Index</source>
        <translation>Neplatný index popisovače obrázku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid LZW Code Size</source>
        <translation>Neplatná velikost kódu LZW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid LZW Data Format</source>
        <translation>Neplatný formát dat LZW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value Out Of Range</source>
        <translation>Hodnota je mimo rozsah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Image Description</source>
        <translation>Chybí popis obrázku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Interlace Pass</source>
        <translation>Neplatný průchod prokládání</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unexpected end of file</source>
        <translation>Neočekávaný konec souboru</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <location filename="../src/questions/exchange/Gift.cpp" line="+104"/>
        <source>the file is too large</source>
        <translation>soubor je příliš velký</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the text is not UTF-8</source>
        <translation>text není v kódování UTF-8</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>the title that starts with :: is not closed</source>
        <translation>název začínající :: není uzavřen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>} without an opening {</source>
        <translation>} bez otevírající {</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a description without answers</source>
        <translation>je to popis bez odpovědí</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the answers opened with { are not closed</source>
        <translation>odpovědi otevřené znakem { nejsou uzavřeny</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>it is an essay question</source>
        <translation>je to otázka typu esej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a numerical question</source>
        <translation>je to numerická otázka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a true-false question</source>
        <translation>je to otázka typu pravda/nepravda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its answers are not understood</source>
        <translation>jejím odpovědím nelze porozumět</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a matching question</source>
        <translation>je to otázka typu přiřazování</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an answer has a weight that is not a number</source>
        <translation>odpověď má váhu, která není číslo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is a short-answer question</source>
        <translation>je to otázka s krátkou odpovědí</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message numerus="yes">
        <location filename="../src/editor/ImportReport.cpp" line="+30"/>
        <source>%n question</source>
        <translation>
            <numerusform>%n otázka</numerusform>
            <numerusform>%n otázky</numerusform>
            <numerusform>%n otázek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions</source>
        <translation>
            <numerusform>%n otázka</numerusform>
            <numerusform>%n otázky</numerusform>
            <numerusform>%n otázek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>... and %n more</source>
        <comment>lines of a list not shown</comment>
        <translation>
            <numerusform>... a %n další</numerusform>
            <numerusform>... a %n další</numerusform>
            <numerusform>... a %n dalších</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>question %1 of the file repeats question %2</source>
        <comment>%2 is a question of the bank</comment>
        <translation>otázka %1 souboru opakuje otázku %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 of the file repeats question %2 of the file</source>
        <translation>otázka %1 souboru opakuje otázku %2 souboru</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>now question %1 repeats question %2</source>
        <comment>both are the numbers of questions in the bank</comment>
        <translation>nyní otázka %1 opakuje otázku %2</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n question imported from %1.</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>
            <numerusform>Importována %n otázka z %1.</numerusform>
            <numerusform>Importovány %n otázky z %1.</numerusform>
            <numerusform>Importováno %n otázek z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions imported from %1.</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>
            <numerusform>Importována %n otázka z %1.</numerusform>
            <numerusform>Importovány %n otázky z %1.</numerusform>
            <numerusform>Importováno %n otázek z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n question skipped:</source>
        <translation>
            <numerusform>Přeskočena %n otázka:</numerusform>
            <numerusform>Přeskočeny %n otázky:</numerusform>
            <numerusform>Přeskočeno %n otázek:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions skipped:</source>
        <translation>
            <numerusform>Přeskočena %n otázka:</numerusform>
            <numerusform>Přeskočeny %n otázky:</numerusform>
            <numerusform>Přeskočeno %n otázek:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n question left out, repeating others:</source>
        <translation>
            <numerusform>Vynechána %n otázka, která opakuje jiné:</numerusform>
            <numerusform>Vynechány %n otázky, které opakují jiné:</numerusform>
            <numerusform>Vynecháno %n otázek, které opakují jiné:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions left out, repeating others:</source>
        <translation>
            <numerusform>Vynechána %n otázka, která opakuje jiné:</numerusform>
            <numerusform>Vynechány %n otázky, které opakují jiné:</numerusform>
            <numerusform>Vynecháno %n otázek, které opakují jiné:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n question imported that repeat others:</source>
        <translation>
            <numerusform>Importována %n otázka, která opakuje jiné:</numerusform>
            <numerusform>Importovány %n otázky, které opakují jiné:</numerusform>
            <numerusform>Importováno %n otázek, které opakují jiné:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions imported that repeat others:</source>
        <translation>
            <numerusform>Importována %n otázka, která opakuje jiné:</numerusform>
            <numerusform>Importovány %n otázky, které opakují jiné:</numerusform>
            <numerusform>Importováno %n otázek, které opakují jiné:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed on the way:</source>
        <translation>Změněno během importu:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported, now question %1:</source>
        <translation>Importováno, nyní otázka %1:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported, now questions %1 to %2:</source>
        <translation>Importováno, nyní otázky %1 až %2:</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <location filename="../src/common/IniFile.cpp" line="+167"/>
        <source>; it is not written over, and these settings are not kept</source>
        <translation>; nebude přepsán a tato nastavení se neuchovají</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <location filename="../src/images/JpegDecoder.cpp" line="+120"/>
        <source>JPEG error: %1</source>
        <comment>%1 is the JPEG library&apos;s own message</comment>
        <translation>Chyba JPEG: %1</translation>
    </message>
</context>
<context>
    <name>LiveSpeller</name>
    <message>
        <location filename="../src/spell/core/LiveSpeller.cpp" line="+330"/>
        <source>The word could not be written to &quot;%1&quot;. It is kept, and writing is tried again later.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Slovo nelze zapsat do &quot;%1&quot;. Zůstává zachováno a zápis se později zopakuje.</translation>
    </message>
</context>
<context>
    <name>MarksTable</name>
    <message>
        <location filename="../src/marking/MarksTable.cpp" line="+56"/>
        <source>This marks file is not of this test: %1</source>
        <comment>%1 says why</comment>
        <translation>Tento soubor s body nepatří k tomuto testu: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 of the marks file: %2</source>
        <comment>%2 says what is wrong there</comment>
        <translation>řádek %1 souboru s body: %2</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The marks file cannot be read: %1</source>
        <translation>Soubor s body nelze přečíst: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The marks file is empty.</source>
        <translation>Soubor s body je prázdný.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a marks file: its first line should start with pupil,version,score,out_of,percent.</source>
        <translation>Toto není soubor s body: jeho první řádek má začínat pupil,version,score,out_of,percent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has %1 question columns, and the test has %2 questions.</source>
        <translation>má %1 sloupců otázek a test má %2 otázek.</translation>
    </message>
</context>
<context>
    <name>MarkupCheck</name>
    <message>
        <location filename="../src/editor/MarkupCheck.cpp" line="+114"/>
        <source>%1 is not a tag the pages know: it would vanish</source>
        <comment>%1 is a tag, as &quot;&lt;b&gt;&quot;</comment>
        <translation>%1 není značka, kterou stránky znají: zmizela by</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no closing &quot;&gt;&quot;: it would swallow the text after it</source>
        <translation>%1 nemá uzavírací &quot;&gt;&quot;: pohltila by text za sebou</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is never closed: it would change the rest of the page</source>
        <translation>%1 není nikdy uzavřena: změnila by zbytek stránky</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 closes something the text never opened</source>
        <translation>%1 uzavírá něco, co text nikdy neotevřel</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <location filename="../src/questions/exchange/MoodleXml.cpp" line="+81"/>
        <source>only single-answer multiple-choice questions fit a question file</source>
        <translation>do souboru s otázkami se hodí jen otázky s výběrem jedné odpovědi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>several answers may be chosen</source>
        <translation>lze vybrat více odpovědí</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>the file is too large</source>
        <translation>soubor je příliš velký</translation>
    </message>
</context>
<context>
    <name>NewFiles</name>
    <message>
        <location filename="../src/common/NewFiles.cpp" line="+18"/>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <comment>%1 is a folder, %2 the reason</comment>
        <translation>Nelze vytvořit složku &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../src/htmlviewer/layout/Page.cpp" line="+75"/>
        <source>The page is too large to show: it has %1 MB, and at most %2 MB can be shown.</source>
        <translation>Stránka je příliš velká na zobrazení: má %1 MB a zobrazit lze nejvýše %2 MB.</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <location filename="../src/editor/PictureLoader.cpp" line="+41"/>
        <source>&quot;%1&quot; is not a picture that can be shown (BMP, GIF, JPEG or PNG), or it is damaged.</source>
        <translation>&quot;%1&quot; není obrázek, který lze zobrazit (BMP, GIF, JPEG nebo PNG), nebo je poškozený.</translation>
    </message>
</context>
<context>
    <name>PicturePreview</name>
    <message>
        <location filename="../src/editor/PicturePreview.cpp" line="+15"/>
        <source>Too large to preview (%1 MB)</source>
        <translation>Příliš velký pro náhled (%1 MB)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Actual size: %1 x %2</source>
        <comment>a picture&apos;s width and height in pixels</comment>
        <translation>Skutečná velikost: %1 x %2</translation>
    </message>
</context>
<context>
    <name>PngDecoder</name>
    <message>
        <location filename="../src/images/PngDecoder.cpp" line="+239"/>
        <source>Could not read the image because it has an unsupported bit depth.</source>
        <translation>Obrázek nelze přečíst, protože má nepodporovanou bitovou hloubku.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>The current image being loaded has an invalid palette!</source>
        <translation>Načítaný obrázek má neplatnou paletu!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not read the image because it has an unknown color type.</source>
        <translation>Obrázek nelze přečíst, protože má neznámý typ barev.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The image could not be loaded because it uses an unknown set of filter types.</source>
        <translation>Obrázek nelze načíst, protože používá neznámou sadu typů filtrů.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The image has an unknown interlace method.</source>
        <translation>Obrázek má neznámou metodu prokládání.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The currently being loaded image contains critical(s) chunk(s) not reconized by the decoder.</source>
        <translation>Načítaný obrázek obsahuje kritické bloky, které dekodér nerozpoznal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The current image requeries a palette but it is not avaliable.</source>
        <translation>Načítaný obrázek vyžaduje paletu, ale ta není k dispozici.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Portable Graphics Network image, it has an invalid file header.</source>
        <translation>Neplatný obrázek Portable Network Graphics: má neplatnou hlavičku souboru.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t read the PNG image, it has corrupted data. </source>
        <translation>Obrázek PNG nelze přečíst, obsahuje poškozená data. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This PNG image is invalid, the IHDR chunk is either not present or it isn&apos;t the first chunk.</source>
        <translation>Tento obrázek PNG je neplatný: blok IHDR chybí nebo není prvním blokem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The current image being loaded has no data and could not be loaded.</source>
        <translation>Načítaný obrázek neobsahuje žádná data a nelze jej načíst.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Portable Network Graphics format handler error</source>
        <translation>Chyba obsluhy formátu Portable Network Graphics</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../src/htmlviewer/layout/PrintJob.cpp" line="+20"/>
        <source>Printer is not currently printing</source>
        <translation>Tiskárna právě netiskne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printing in progress</source>
        <translation>Probíhá tisk</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Printer selected is not valid</source>
        <translation>Vybraná tiskárna není platná</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The margins leave too little of the paper to print on: at most %1 mm across and %2 mm down may go to margins.</source>
        <translation>Okraje ponechávají pro tisk příliš málo papíru: na okraje může připadnout nejvýše %1 mm na šířku a %2 mm na výšku.</translation>
    </message>
    <message>
        <location line="+320"/>
        <source>Page %1 of %2</source>
        <comment>a printed page&apos;s footer</comment>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1</source>
        <comment>a printed page&apos;s footer</comment>
        <translation>Strana %1</translation>
    </message>
</context>
<context>
    <name>Qti12</name>
    <message>
        <location filename="../src/questions/exchange/Qti12.cpp" line="+104"/>
        <source>it asks for no answer</source>
        <translation>nevyžaduje žádnou odpověď</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for %1 answers; a question asks for one</source>
        <translation>počet požadovaných odpovědí: %1, otázka vyžaduje jednu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the answer is typed in</source>
        <translation>odpověď se zadává psaním</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer is a number</source>
        <translation>odpověď je číslo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer is a point on a picture</source>
        <translation>odpověď je bod na obrázku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers are matched or grouped</source>
        <translation>odpovědi se přiřazují nebo seskupují</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for an answer of a kind (%1) that a question file cannot hold</source>
        <translation>vyžaduje odpověď druhu (%1), který soubor s otázkami nemůže obsahovat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>several answers may be chosen</source>
        <translation>lze vybrat více odpovědí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answers are put in order</source>
        <translation>odpovědi se mají seřadit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the answer is not chosen from a list</source>
        <translation>odpověď se nevybírá ze seznamu</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the file is too large</source>
        <translation>soubor je příliš velký</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the package holds no QTI 1.2 questions</source>
        <translation>balíček neobsahuje žádné otázky QTI 1.2</translation>
    </message>
</context>
<context>
    <name>Qti21</name>
    <message>
        <location filename="../src/questions/exchange/Qti21.cpp" line="+54"/>
        <source>it asks for no answer</source>
        <translation>nevyžaduje žádnou odpověď</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for %1 answers; a question asks for one</source>
        <translation>počet požadovaných odpovědí: %1, otázka vyžaduje jednu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is an %1; a question file holds choices with one right answer</source>
        <translation>je to %1; soubor s otázkami obsahuje jen výběr s jednou správnou odpovědí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a %1; a question file holds choices with one right answer</source>
        <translation>je to %1; soubor s otázkami obsahuje jen výběr s jednou správnou odpovědí</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>several answers may be chosen</source>
        <translation>lze vybrat více odpovědí</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>the file is too large</source>
        <translation>soubor je příliš velký</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the package holds no QTI 2.1 questions</source>
        <translation>balíček neobsahuje žádné otázky QTI 2.1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>question %1: markup that QTI 2.1 texts cannot hold was left out, its text kept</source>
        <translation>otázka %1: značky, které texty QTI 2.1 nemohou obsahovat, byly vynechány, text zůstal zachován</translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <location filename="../src/questions/QuestionList.cpp" line="+87"/>
        <source>This is not a valid question file.</source>
        <translation>Toto není platný soubor s otázkami.</translation>
    </message>
</context>
<context>
    <name>QuestionPages</name>
    <message>
        <location filename="../src/marking/AnswerSheet.cpp" line="+97"/>
        <location line="+53"/>
        <source>Name:</source>
        <comment>on a printed test, before a line</comment>
        <translation>Jméno:</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Date:</source>
        <comment>on a printed test, before a line</comment>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Answer sheet</source>
        <translation>Odpovědní list</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sheet %1 of %2</source>
        <comment>on an answer sheet of several</comment>
        <translation>List %1 z %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fill one box in each row fully, in pencil or dark pen. To cancel a mark, rub it out as well as you can: the teacher checks every box that is not clear.</source>
        <translation>V každém řádku zcela vyplňte jedno políčko, tužkou nebo tmavým perem. Chcete-li značku zrušit, co nejlépe ji vygumujte: učitel zkontroluje každé políčko, které není jasné.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version</source>
        <comment>above the letter of a test&apos;s version</comment>
        <translation>Verze</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pupil number</source>
        <comment>above the grid of digits on an answer sheet</comment>
        <translation>Číslo žáka</translation>
    </message>
    <message>
        <location filename="../src/questions/PrintedBank.cpp" line="+63"/>
        <source>Version %1</source>
        <comment>%1 is the letter of a test&apos;s version</comment>
        <translation>Verze %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Answer key</source>
        <translation>Klíč odpovědí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer key, version %1</source>
        <comment>%1 is the letter of a test&apos;s version</comment>
        <translation>Klíč odpovědí, verze %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seed %1</source>
        <comment>%1 is a number</comment>
        <translation>Semínko %1</translation>
    </message>
    <message>
        <location filename="../src/questions/QuestionHtml.cpp" line="+32"/>
        <source>Question %1</source>
        <comment>a question&apos;s heading in the pages; %1 is its number</comment>
        <translation>Otázka %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Answer %1: </source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Odpověď %1: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click on one of the buttons below to select an answer</source>
        <translation>Kliknutím na jedno z tlačítek níže vyberte odpověď</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <location filename="../src/editor/RecoveryFile.cpp" line="+61"/>
        <source>The recovery copy holds a value out of range.</source>
        <translation>Záchranná kopie obsahuje hodnotu mimo rozsah.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The recovery copy holds an unknown edit mode.</source>
        <translation>Záchranná kopie obsahuje neznámý režim úprav.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The recovery copy edits no question.</source>
        <translation>Záchranná kopie neupravuje žádnou otázku.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is not a recovery copy of this program.</source>
        <translation>Toto není záchranná kopie tohoto programu.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <source>The recovery copy is cut short.</source>
        <translation>Záchranná kopie je zkrácená.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The recovery copy has data after its end.</source>
        <translation>Záchranná kopie obsahuje data za svým koncem.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The recovery copy is too large to read.</source>
        <translation>Záchranná kopie je příliš velká na přečtení.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nelze odstranit &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot keep &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nelze uchovat &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Nelze zamknout &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ResultsController</name>
    <message>
        <location filename="../src/editor/ResultsController.cpp" line="+66"/>
        <source>Recorded beside %1, in place of this test&apos;s earlier analysis.</source>
        <translation>Zapsáno vedle %1 místo dřívější analýzy tohoto testu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded beside %1.</source>
        <translation>Zapsáno vedle %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The bank %1 is not open and not beside the test&apos;s record: these figures are not recorded.</source>
        <translation>Banka %1 není otevřená ani vedle záznamu testu: tyto údaje se nezapíší.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Pupils</source>
        <translation>Žáci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions with a key</source>
        <translation>Otázek s klíčem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean score</source>
        <translation>Průměrný počet bodů</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median score</source>
        <translation>Medián bodů</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard deviation</source>
        <translation>Směrodatná odchylka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consistency (KR-20)</source>
        <translation>Konzistence (KR-20)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard error of measurement</source>
        <translation>Standardní chyba měření</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Results of test %1</source>
        <translation>Výsledky testu %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility</source>
        <translation>Obtížnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrimination</source>
        <translation>Citlivost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper-lower</source>
        <translation>Horní–dolní</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank</source>
        <translation>Nevyplněno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Findings</source>
        <translation>Zjištění</translation>
    </message>
</context>
<context>
    <name>ScanFiles</name>
    <message>
        <location filename="../src/marking/ScanFiles.cpp" line="+85"/>
        <source>The picture&apos;s size cannot be read: the file is damaged.</source>
        <translation>Velikost obrázku nelze přečíst: soubor je poškozený.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture is %1 x %2 pixels, more than a scanned page can be (at most %3 million pixels): scan at 600 dpi or less.</source>
        <translation>Obrázek má %1 x %2 pixelů, víc, než může mít naskenovaná stránka (nejvýše %3 milionů pixelů): skenujte s rozlišením nejvýše 600 dpi.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This is not a scan: only PDF, PNG, JPEG and TIFF files are read.</source>
        <translation>Toto není sken: čtou se jen soubory PDF, PNG, JPEG a TIFF.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture is damaged and cannot be read.</source>
        <translation>Obrázek je poškozený a nelze ho přečíst.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The PDF file is too large to read.</source>
        <translation>Soubor PDF je příliš velký na přečtení.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF file is damaged or locked with a password, and cannot be read.</source>
        <translation>Soubor PDF je poškozený nebo zamčený heslem a nelze ho přečíst.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The PDF file is locked with a password: save the scan without one.</source>
        <translation>Soubor PDF je zamčený heslem: uložte sken bez hesla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The PDF file has no pages.</source>
        <translation>Soubor PDF nemá žádné stránky.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF file has %1 pages, more than the %2 that one file may have: split it.</source>
        <translation>Soubor PDF má %1 stránek, víc než %2, které smí mít jeden soubor: rozdělte ho.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the page is damaged</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>stránka je poškozená</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the page is too large to render</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>stránka je příliš velká na vykreslení</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the page cannot be rendered</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>stránku nelze vykreslit</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../src/htmlviewer/parse/Scanner.cpp" line="+147"/>
        <source>Open Comment at End of HTML File</source>
        <translation>Neuzavřený komentář na konci souboru HTML</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Not an HTML or Text document</source>
        <translation>Nejde o dokument HTML ani textový dokument</translation>
    </message>
</context>
<context>
    <name>SpellSettings</name>
    <message>
        <location filename="../src/editor/SpellSettings.cpp" line="+27"/>
        <source>Order suggestions by typing closeness</source>
        <translation>Řadit návrhy podle pravděpodobných překlepů</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark repeated words while typing</source>
        <translation>Označovat opakovaná slova během psaní</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <location filename="../src/editor/qt/AboutFrm.cpp" line="+17"/>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Orvane Educational Software
Questions on mechanisms for teachers</source>
        <translation>Orvane Educational Software
Otázky o mechanismech pro učitele</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/editor/qt/AboutFrm.h" line="+15"/>
        <source>Duzoruvuro help: about this editor</source>
        <translation>Nápověda Duzoruvuro: o tomto editoru</translation>
    </message>
</context>
<context>
    <name>TAnswerBars</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="+187"/>
        <source>Answers to question %1</source>
        <translation>Odpovědi na otázku %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (key)</source>
        <translation>%1 (klíč)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>blank</source>
        <translation>nevyplněno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>several</source>
        <translation>více</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>% of pupils</source>
        <translation>% žáků</translation>
    </message>
</context>
<context>
    <name>TEditFrm</name>
    <message>
        <location filename="../src/editor/qt/EditFrm.cpp" line="+104"/>
        <source>Question preview</source>
        <translation>Náhled otázky</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The selected question&apos;s record in the tests analysed (Tools, Test results)</source>
        <translation>Záznam vybrané otázky v analyzovaných testech (Nástroje, Výsledky testu)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read-only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This bank is saved only under another name (File, Save As).</source>
        <translation>Tuto banku lze uložit jen pod jiným názvem (Soubor, Uložit jako).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The editor starts with its usual settings, and the settings of this session are not kept, so that the file stays as it is.</source>
        <translation>Editor se spustí s obvyklým nastavením a nastavení této relace se neuchová, aby soubor zůstal beze změny.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Uložit &amp;jako...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import file..</source>
        <translation>&amp;Importovat soubor..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export selected questions</source>
        <translation>&amp;Exportovat zaškrtnuté otázky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Question file</source>
        <translation>Soubor s &amp;otázkami</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;HTML file</source>
        <translation>Soubor &amp;HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expo&amp;rt</source>
        <translation>Expo&amp;rt</translation>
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
        <translation>jako balíček &amp;QTI 1.2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as QTI 2.&amp;1 package</source>
        <translation>jako balíček QTI 2.&amp;1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Web page (any browser)</source>
        <translation>&amp;Webová stránka (libovolný prohlížeč)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All questions</source>
        <translation>&amp;Všechny otázky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected questions</source>
        <translation>&amp;Zaškrtnuté otázky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Set&amp;up...</source>
        <translation>N&amp;astavení tisku...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent &amp;files</source>
        <translation>Poslední &amp;soubory</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Questions</source>
        <translation>&amp;Otázky</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;New question</source>
        <translation>&amp;Nová otázka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Update</source>
        <translation>&amp;Aktualizovat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Storno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;HTML preview</source>
        <translation>Náhled &amp;HTML</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Delete</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dup&amp;licate</source>
        <translation>&amp;Duplikovat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move u&amp;p</source>
        <translation>&amp;Posunout nahoru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move do&amp;wn</source>
        <translation>Posunout do&amp;lů</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+264"/>
        <source>Und&amp;o</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <location line="-263"/>
        <location line="+266"/>
        <source>&amp;Redo</source>
        <translation>Zno&amp;vu</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>&amp;Find...</source>
        <translation>Na&amp;jít...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check &amp;all entries</source>
        <translation>Zaš&amp;krtnout vše</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear chec&amp;ks</source>
        <translation>Z&amp;rušit zaškrtnutí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renum&amp;ber</source>
        <translation>Přečíslova&amp;t</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Auto save</source>
        <translation>&amp;Automatické ukládání</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The desktop&apos;s language</source>
        <translation>Jazyk pracovního prostředí</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check &amp;all questions</source>
        <translation>Kontrola pravopisu &amp;všech otázek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check &amp;current question</source>
        <translation>Kontrola pravopisu &amp;aktuální otázky</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spelling &amp;options...</source>
        <translation>&amp;Možnosti pravopisu...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mark scanned answer sheets...</source>
        <translation>&amp;Opravit naskenované odpovědní listy...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The marking of scanned sheets cannot be loaded (%1): reinstall the program.</source>
        <translation>Opravování naskenovaných listů nelze načíst (%1): nainstalujte program znovu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Test &amp;results...</source>
        <translation>Výsledky &amp;testu...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Hledat v nápovědě...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>O &amp;programu...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The test results cannot be loaded (%1): reinstall the program.</source>
        <translation>Výsledky testu nelze načíst (%1): nainstalujte program znovu.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the desktop&apos;s language</source>
        <translation>jazyk pracovního prostředí</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program will speak %1 from its next start.</source>
        <translation>Program bude od příštího spuštění používat %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>(&amp;none)</source>
        <translation>(žá&amp;dné)</translation>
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
        <translation>&amp;Zpět: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo %1</source>
        <comment>%1 names the change to redo</comment>
        <translation>Zno&amp;vu: %1</translation>
    </message>
</context>
<context>
    <name>TEditToolBar</name>
    <message>
        <location filename="../src/editor/qt/EditToolBar.cpp" line="+76"/>
        <source>New</source>
        <translation>Nová</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a new question</source>
        <translation>Přidat novou otázku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the current question</source>
        <translation>Upravit aktuální otázku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save changes to the current question</source>
        <translation>Uložit změny aktuální otázky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel edit</source>
        <translation>Zrušit úpravy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the current file</source>
        <translation>Uložit aktuální soubor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview question as HTML</source>
        <translation>Náhled otázky jako HTML</translation>
    </message>
</context>
<context>
    <name>TEditorSpelling</name>
    <message>
        <location filename="../src/editor/qt/EditorSpelling.cpp" line="+95"/>
        <source>The spelling settings could not be saved. They are kept, and saving is tried again later.</source>
        <translation>Nastavení pravopisu nelze uložit. Zůstává zachováno a uložení se později zopakuje.</translation>
    </message>
</context>
<context>
    <name>TFacilityChart</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="-84"/>
        <source>Facility and discrimination</source>
        <translation>Obtížnost a citlivost</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Facility (share right)</source>
        <translation>Obtížnost (podíl správných)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrimination (item-rest)</source>
        <translation>Citlivost (položka–zbytek)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Question %1: facility %2, discrimination %3</source>
        <translation>Otázka %1: obtížnost %2, citlivost %3</translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <location filename="../src/htmlviewer/qt/FindBar.cpp" line="+15"/>
        <source>Find:</source>
        <translation>Najít:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match case</source>
        <translation>Rozlišovat velikost písmen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Not found</source>
        <translation>Nenalezeno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Found</source>
        <translation>Nalezeno</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../src/editor/qt/HelpWindow.cpp" line="+50"/>
        <source>Duzoruvuro Help</source>
        <translation>Nápověda Duzoruvuro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+250"/>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Print this page (Ctrl+P)</source>
        <translation>Vytisknout tuto stránku (Ctrl+P)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Type the words to find:</source>
        <translation>Zadejte hledaná slova:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>No page holds all of these words.</source>
        <translation>Žádná stránka neobsahuje všechna tato slova.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n page found</source>
        <translation>
            <numerusform>Nalezena %n stránka</numerusform>
            <numerusform>Nalezeny %n stránky</numerusform>
            <numerusform>Nalezeno %n stránek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n pages found</source>
        <translation>
            <numerusform>Nalezena %n stránka</numerusform>
            <numerusform>Nalezeny %n stránky</numerusform>
            <numerusform>Nalezeno %n stránek</numerusform>
        </translation>
    </message>
    <message>
        <location line="+110"/>
        <source>The page could not be printed.</source>
        <translation>Stránku nelze vytisknout.</translation>
    </message>
</context>
<context>
    <name>TMarkingDialog</name>
    <message>
        <location filename="../src/editor/qt/MarkingDialog.cpp" line="+47"/>
        <source>Mark scanned answer sheets</source>
        <translation>Opravit naskenované odpovědní listy</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The test&apos;s record (written when the test was printed with answer sheets):</source>
        <translation>Záznam testu (zapsaný při tisku testu s odpovědními listy):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Procházet...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scans (PDF files from a copier, or pictures from a phone or a scanner):</source>
        <translation>Skeny (soubory PDF z kopírky nebo obrázky z telefonu či skeneru):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add scans...</source>
        <translation>Přid&amp;at skeny...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>Odeb&amp;rat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Read the sheets</source>
        <translation>&amp;Přečíst listy</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+88"/>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Type the letters the pupil marked (A to E), a space for none, and press Enter for the next; Accept takes the reading as it is.</source>
        <translation>Napište písmena, která žák označil (A až E), mezeru pro žádné, a stiskněte Enter pro další; Přijmout ponechá čtení tak, jak je.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Accept the reading</source>
        <translation>Přij&amp;mout čtení</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>&amp;Další</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Uložit jako CSV...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The test&apos;s record</source>
        <translation>Záznam testu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test records (*.test.json)</source>
        <translation>Záznamy testů (*.test.json)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scanned answer sheets</source>
        <translation>Naskenované odpovědní listy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scans (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;All files (*)</source>
        <translation>Skeny (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;Všechny soubory (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add the scans of the answer sheets first.</source>
        <translation>Nejprve přidejte skeny odpovědních listů.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reading the sheets...</source>
        <translation>Čtou se listy...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Reading %1...</source>
        <translation>Čte se %1...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Questions left to check: %1</source>
        <translation>Zbývá zkontrolovat otázek: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no number</source>
        <translation>bez čísla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing marked</source>
        <translation>nic neoznačeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question %1 of version %2, pupil %3 (%4): read as %5.</source>
        <translation>Otázka %1 verze %2, žák %3 (%4): přečteno jako %5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>(no picture)</source>
        <translation>(bez obrázku)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Test %1, answer sheets read: %2</source>
        <translation>Test %1, přečtené odpovědní listy: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(cancelled: the pages after were not read)</source>
        <translation>(zrušeno: další stránky nebyly přečteny)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pupil</source>
        <translation>Žák</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Body</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per cent</source>
        <translation>Procenta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To check</source>
        <translation>Ke kontrole</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sheet</source>
        <translation>list</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save the marks</source>
        <translation>Uložit výsledky</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TPageViewer</name>
    <message>
        <location filename="../src/htmlviewer/qt/PageViewer.cpp" line="+310"/>
        <location line="+611"/>
        <location line="+55"/>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <location line="-646"/>
        <source>Can&apos;t locate file: %1</source>
        <translation>Soubor nelze najít: %1</translation>
    </message>
</context>
<context>
    <name>TPicturePanel</name>
    <message>
        <location filename="../src/editor/qt/PicturePanel.cpp" line="+43"/>
        <source>Add a picture</source>
        <translation>Přidat obrázek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the picture from the question</source>
        <translation>Odebrat obrázek z otázky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use thumbnail size</source>
        <translation>Použít velikost miniatury</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display reduced size picture</source>
        <translation>Zobrazit obrázek ve zmenšené velikosti</translation>
    </message>
</context>
<context>
    <name>TPicturePreviewPane</name>
    <message>
        <location filename="../src/editor/qt/QtPlatform.cpp" line="+220"/>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
</context>
<context>
    <name>TPrintOptionsTab</name>
    <message>
        <location filename="../src/editor/qt/PrintOptionsTab.cpp" line="+34"/>
        <source>&amp;Questions</source>
        <translation>&amp;Otázky</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;The questions</source>
        <translation>&amp;Jen otázky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The questions, then an &amp;answer key</source>
        <translation>Otázky a potom &amp;klíč odpovědí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The answer &amp;key alone</source>
        <translation>&amp;Pouze klíč odpovědí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line for a &amp;name and the date at the top</source>
        <translation>Řádek pro jméno a &amp;datum nahoře</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Versions:</source>
        <translation>&amp;Verze:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The same seed prints the same versions again</source>
        <translation>Stejné semínko vytiskne znovu stejné verze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Seed:</source>
        <translation>&amp;Semínko:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shuffle &amp;questions</source>
        <translation>Zamíchat o&amp;tázky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shuffle ans&amp;wers</source>
        <translation>&amp;Zamíchat odpovědi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version A as in the &amp;bank</source>
        <translation>Verze A jako v &amp;bance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All keys together at the &amp;end</source>
        <translation>Všechny klíče společně na kon&amp;ci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An answer s&amp;heet for each version</source>
        <translation>Odpovědní &amp;list pro každou verzi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>None</source>
        <comment>no pupil-number grid on the answer sheets</comment>
        <translation>Žádné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pupils mark their number on the answer sheet, a digit in each column</source>
        <translation>Žáci vyznačí své číslo na odpovědním listu, jednu číslici v každém sloupci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digits of the &amp;pupil number:</source>
        <translation>Číslice čísla ž&amp;áka:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prev&amp;iew...</source>
        <translation>&amp;Náhled...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Last: %1</source>
        <comment>%1 is the seed number of the last print</comment>
        <translation>Poslední: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The seed of the last print</source>
        <translation>Semínko posledního tisku</translation>
    </message>
</context>
<context>
    <name>TQtPrintDevice</name>
    <message>
        <location filename="../src/htmlviewer/qt/PagePrinter.cpp" line="+34"/>
        <location line="+74"/>
        <source>Printer selected is not valid</source>
        <translation>Vybraná tiskárna není platná</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer could not start a new page</source>
        <translation>Tiskárna nemohla začít novou stránku</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer reported an error at the end of the document</source>
        <translation>Tiskárna ohlásila chybu na konci dokumentu</translation>
    </message>
</context>
<context>
    <name>TQtPrinter</name>
    <message>
        <location filename="../src/editor/qt/QtPlatform.cpp" line="+114"/>
        <source>Printing...</source>
        <translation>Tisk...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printing page %1...</source>
        <translation>Tisk stránky %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Counting the pages...</source>
        <translation>Počítání stránek...</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+5"/>
        <source>Print Preview</source>
        <translation>Náhled tisku</translation>
    </message>
</context>
<context>
    <name>TQtProgressView</name>
    <message>
        <location filename="../src/editor/qt/ProgressDialog.cpp" line="+8"/>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>TQtReportView</name>
    <message>
        <location filename="../src/editor/qt/ReportDialog.cpp" line="+24"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
</context>
<context>
    <name>TQuestionListPanel</name>
    <message>
        <location filename="../src/editor/qt/QuestionListPanel.cpp" line="+30"/>
        <source>Question list</source>
        <translation>Seznam otázek</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type words to list only the questions with them; Escape clears the filter</source>
        <translation>Napište slova, aby se zobrazily jen otázky, které je obsahují; Esc filtr vymaže</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+58"/>
        <source>Topics</source>
        <translation>Témata</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>List only questions in some topic areas, with a picture, or without a correct answer</source>
        <translation>Zobrazit jen otázky z vybraných tematických oblastí, s obrázkem nebo bez správné odpovědi</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>Has a &amp;picture</source>
        <translation>S &amp;obrázkem</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>No correct a&amp;nswer</source>
        <translation>&amp;Bez správné odpovědi</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+13"/>
        <source>Never &amp;used in a test</source>
        <translation>Nikdy &amp;nepoužita v testu</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+20"/>
        <source>&amp;Clear the filter</source>
        <translation>&amp;Vymazat filtr</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+14"/>
        <source>Did not &amp;discriminate</source>
        <translation>Ne&amp;rozlišovala</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its discrimination in the last test that used it was below %1</source>
        <translation>Její citlivost v posledním testu, který ji použil, byla pod %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Topics *</source>
        <comment>the filter button while a filter is on</comment>
        <translation>Témata *</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click to select a question</source>
        <translation>Klepnutím vyberte otázku</translation>
    </message>
</context>
<context>
    <name>TQuestionTable</name>
    <message>
        <location filename="../src/editor/qt/ResultsPanels.cpp" line="+58"/>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility</source>
        <translation>Obtížnost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Discrimination</source>
        <translation>Citlivost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper-lower</source>
        <translation>Horní–dolní</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blank</source>
        <translation>Nevyplněno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Findings</source>
        <translation>Zjištění</translation>
    </message>
</context>
<context>
    <name>TResultsWindow</name>
    <message>
        <location filename="../src/editor/qt/ResultsWindow.cpp" line="+28"/>
        <location line="+59"/>
        <source>Test results</source>
        <translation>Výsledky testu</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Tisk...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as P&amp;DF...</source>
        <translation>Exportovat jako P&amp;DF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export figures as CS&amp;V...</source>
        <translation>Exportovat údaje jako CS&amp;V...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printed test&apos;s record</source>
        <translation>Záznam vytištěného testu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test records (*.test.json);;All files (*)</source>
        <translation>Záznamy testů (*.test.json);;Všechny soubory (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The class&apos;s marks or typed answers</source>
        <translation>Známky třídy nebo opsané odpovědi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marks (*.csv);;All files (*)</source>
        <translation>Známky (*.csv);;Všechny soubory (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Test results: test %1</source>
        <translation>Výsledky testu: test %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+18"/>
        <source>Export as PDF</source>
        <translation>Exportovat jako PDF</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+7"/>
        <source>Export figures as CSV</source>
        <translation>Exportovat údaje jako CSV</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TScoreHistogram</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="-68"/>
        <source>Scores</source>
        <translation>Body</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Score</source>
        <translation>Body</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pupils</source>
        <translation>Žáci</translation>
    </message>
</context>
<context>
    <name>TTextTabs</name>
    <message>
        <location filename="../src/editor/qt/TextTabs.cpp" line="+17"/>
        <source>Question text</source>
        <translation>Text otázky</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer A</source>
        <translation>Odpověď A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer B</source>
        <translation>Odpověď B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer C</source>
        <translation>Odpověď C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer D</source>
        <translation>Odpověď D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer E</source>
        <translation>Odpověď E</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Type question / answer text in the box</source>
        <translation>Do pole napište text otázky / odpovědi</translation>
    </message>
</context>
<context>
    <name>TTopicAnswerPanel</name>
    <message>
        <location filename="../src/editor/qt/TopicAnswerPanel.cpp" line="+47"/>
        <source>Topic area</source>
        <translation>Tematická oblast</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>  Correct answer</source>
        <translation>  Správná odpověď</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Select the correct answer for the question</source>
        <translation>Vyberte správnou odpověď na otázku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick one or more boxes to show topic areas</source>
        <translation>Zaškrtnutím jednoho nebo více políček určete tematické oblasti</translation>
    </message>
</context>
<context>
    <name>TestRecord</name>
    <message>
        <location filename="../src/marking/TestRecord.cpp" line="+90"/>
        <source>This is not a usable test record: %1</source>
        <comment>%1 says why</comment>
        <translation>Toto není použitelný záznam testu: %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>it is not the record of a printed test.</source>
        <translation>není to záznam vytištěného testu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it was written by a newer version of the program.</source>
        <translation>zapsala ho novější verze programu.</translation>
    </message>
</context>
<context>
    <name>Topics</name>
    <message>
        <location filename="../src/questions/MechQuestion.cpp" line="+10"/>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levers</source>
        <translation>Páky</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linkages</source>
        <translation>Kloubové mechanismy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gears</source>
        <translation>Ozubená kola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ratchet and pawl</source>
        <translation>Rohatka a západka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulley systems</source>
        <translation>Kladkové systémy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sprockets and chain</source>
        <translation>Řetězová kola a řetěz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lifting systems</source>
        <translation>Zdvihací zařízení</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cams and followers</source>
        <translation>Vačky a zdvihátka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crank and slider</source>
        <translation>Klika a posuvník</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screw threads</source>
        <translation>Šroubové závity</translation>
    </message>
</context>
<context>
    <name>TypedAnswers</name>
    <message>
        <location filename="../src/marking/TypedAnswers.cpp" line="+15"/>
        <source>line %1 of the answers file: %2</source>
        <comment>%2 says what is wrong there</comment>
        <translation>řádek %1 souboru s odpověďmi: %2</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The answers file cannot be read: %1</source>
        <translation>Soubor s odpověďmi nelze přečíst: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answers file is empty.</source>
        <translation>Soubor s odpověďmi je prázdný.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a file of typed answers: its first line should start with pupil,version,1.</source>
        <translation>Toto není soubor s napsanými odpověďmi: jeho první řádek má začínat pupil,version,1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This answers file is not of this test: it has %1 question columns, and the test has %2 questions.</source>
        <translation>Tento soubor s odpověďmi nepatří k tomuto testu: má %1 sloupců otázek a test má %2 otázek.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../src/questions/exchange/WebPage.cpp" line="-118"/>
        <source>question %1: its picture %2 is no BMP, GIF, JPEG or PNG picture; the question was written without it</source>
        <translation>otázka %1: obrázek %2 není obrázek BMP, GIF, JPEG ani PNG; otázka byla zapsána bez něj</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Picture for question %1</source>
        <translation>Obrázek k otázce %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question %1</source>
        <comment>a question&apos;s heading; %1 is its number</comment>
        <translation>Otázka %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The correct answer is not set for this question.</source>
        <translation>Správná odpověď u této otázky není nastavena.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not answered: the answer is %1</source>
        <comment>%1 is the right answer&apos;s letter</comment>
        <translation>Nezodpovězeno: správná odpověď je %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct</source>
        <translation>Správně</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not correct: the answer is %1</source>
        <comment>%1 is the right answer&apos;s letter</comment>
        <translation>Špatně: správná odpověď je %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check my answers</source>
        <translation>Zkontrolovat odpovědi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 correct</source>
        <comment>%1 answers right of %2 questions</comment>
        <translation>Správně %1 z %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Questions</source>
        <comment>the page&apos;s title when the bank has no name</comment>
        <translation>Otázky</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>en</source>
        <comment>the language of the page, as its code: de, fr, pt-BR...</comment>
        <translation>cs</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <location filename="../src/questions/exchange/XmlDocument.cpp" line="+40"/>
        <source>the element &lt;%1&gt; opened on line %2 is not closed before &lt;/%3&gt;</source>
        <translation>element &lt;%1&gt; otevřený na řádku %2 není uzavřen před &lt;/%3&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file ends before the element &lt;%1&gt; opened on line %2 is closed</source>
        <translation>soubor končí dřív, než je uzavřen element &lt;%1&gt; otevřený na řádku %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file holds no XML</source>
        <translation>soubor neobsahuje XML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file does not start as XML does</source>
        <translation>soubor nezačíná tak, jak začíná XML</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something follows the end of the document</source>
        <translation>za koncem dokumentu ještě něco následuje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a character is not allowed here, or the text is not in the encoding the file declares (UTF-8 when it declares none)</source>
        <translation>znak zde není povolen nebo text není v kódování, které soubor deklaruje (UTF-8, pokud žádné nedeklaruje)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file&apos;s encoding cannot be read</source>
        <translation>kódování souboru nelze přečíst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a character reference (&amp;#...;) names no character that XML allows</source>
        <translation>znakový odkaz (&amp;#...;) neoznačuje žádný znak, který XML povoluje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the entity &amp;%1; is not defined</source>
        <translation>entita &amp;%1; není definována</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a &lt; or &amp; does not start markup (write &amp;lt; or &amp;amp; in text)</source>
        <translation>znak &lt; nebo &amp; nezačíná značku (v textu pište &amp;lt; nebo &amp;amp;)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an attribute&apos;s value holds a &lt; (write &amp;lt;)</source>
        <translation>hodnota atributu obsahuje &lt; (pište &amp;lt;)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an attribute has no value in quotes</source>
        <translation>atribut nemá hodnotu v uvozovkách</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an element has the same attribute twice</source>
        <translation>element má stejný atribut dvakrát</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value in quotes is not closed</source>
        <translation>hodnota v uvozovkách není uzavřena</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a tag is not closed with &gt;</source>
        <translation>značka není uzavřena znakem &gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a comment (&lt;!--) is not closed</source>
        <translation>komentář (&lt;!--) není uzavřen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a CDATA section is not closed</source>
        <translation>sekce CDATA není uzavřena</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the elements are nested more than 256 deep</source>
        <translation>elementy jsou vnořeny hlouběji než 256 úrovní</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a text is longer than 10 MB</source>
        <translation>text je delší než 10 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the XML is not well-formed (the XML reader&apos;s error %1)</source>
        <translation>XML není správně utvořený (chyba čtečky XML: %1)</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>an element holds more than %1 attributes</source>
        <translation>prvek má více než %1 atributů</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not enough memory to read the file</source>
        <translation>nedostatek paměti pro čtení souboru</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a document type declaration is not accepted in a question file</source>
        <translation>deklarace typu dokumentu není v souboru s otázkami přípustná</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a document type declaration that declares entities or elements is not accepted in a question file</source>
        <translation>deklarace typu dokumentu, která deklaruje entity nebo elementy, není v souboru s otázkami přípustná</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XML is not well-formed</source>
        <translation>XML není správně utvořený</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <location filename="../src/questions/exchange/ZipArchive.cpp" line="+88"/>
        <source>the zip file cannot be read: %1</source>
        <translation>soubor zip nelze přečíst: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is not a zip file that can be read (%1)</source>
        <translation>soubor není čitelný soubor zip (%1)</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>the zip file holds more than %1 files</source>
        <translation>soubor zip obsahuje více než %1 souborů</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>entry %1 of the zip file is damaged</source>
        <translation>položka %1 souboru zip je poškozená</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the zip file holds &quot;%1&quot;, a name outside its own folder</source>
        <translation>soubor zip obsahuje &quot;%1&quot;, název mimo vlastní složku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the zip file holds &quot;%1&quot;, a link</source>
        <translation>soubor zip obsahuje &quot;%1&quot;, což je odkaz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; would unpack to %2 MB from %3 bytes: the zip file looks made to fill the disk or the memory (a zip bomb) and is not read</source>
        <translation>&quot;%1&quot; by se z %3 bajtů rozbalil na %2 MB: soubor zip vypadá jako vytvořený k zaplnění disku nebo paměti (zip bomba), a proto se nečte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the files in the zip file add up to more than %1 MB</source>
        <translation>soubory v souboru zip mají dohromady více než %1 MB</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&quot;%1&quot; in the zip file is larger than %2 MB</source>
        <translation>&quot;%1&quot; v souboru zip je větší než %2 MB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; in the zip file is damaged or compressed in a way that cannot be read</source>
        <translation>&quot;%1&quot; v souboru zip je poškozený nebo komprimovaný způsobem, který nelze přečíst</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <location filename="../src/results/FiguresReport.cpp" line="+54"/>
        <source>%1 (removed)</source>
        <comment>a question&apos;s place in the bank</comment>
        <translation>%1 (odstraněna)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (now %2)</source>
        <comment>a question&apos;s place in the bank then and now</comment>
        <translation>%1 (nyní %2)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Test %1: %2 pupils, %3 questions with a key</source>
        <translation>Test %1: žáků %2, otázek s klíčem %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mean %1, median %2, standard deviation %3</source>
        <translation>Průměr %1, medián %2, směrodatná odchylka %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consistency (KR-20) %1, standard error of measurement %2</source>
        <translation>Konzistence (KR-20) %1, standardní chyba měření %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scores:</source>
        <translation>Body:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Question %1: facility %2, discrimination %3, upper-lower %4, blank %5</source>
        <translation>Otázka %1: obtížnost %2, citlivost %3, horní–dolní %4, nevyplněno %5</translation>
    </message>
    <message>
        <location filename="../src/results/Findings.cpp" line="+17"/>
        <source>Almost everyone answered it right (facility %1): too easy to tell pupils apart.</source>
        <translation>Téměř všichni odpověděli správně (obtížnost %1): příliš snadná, aby žáky rozlišila.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Almost nobody answered it right (facility %1).</source>
        <translation>Téměř nikdo neodpověděl správně (obtížnost %1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The weaker pupils did better on it than the stronger ones (discrimination %1).</source>
        <translation>Slabší žáci ji zvládli lépe než silnější (citlivost %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It did not discriminate: stronger and weaker pupils did about as well (discrimination %1).</source>
        <translation>Nerozlišovala: silnější i slabší žáci ji zvládli zhruba stejně (citlivost %1).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Check the key: the strongest third chose %1 more often than the key %2 (%1: %3, %2: %4).</source>
        <translation>Zkontrolujte klíč: nejsilnější třetina volila %1 častěji než klíč %2 (%1: %3, %2: %4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Answer %1 does not distract: nobody chose it.</source>
        <translation>Odpověď %1 neodvádí pozornost: nikdo ji nezvolil.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This question is no longer in the bank; its figures are kept under its fingerprint.</source>
        <translation>Tato otázka už v bance není; její údaje zůstávají uložené pod jejím otiskem.</translation>
    </message>
    <message>
        <location filename="../src/results/ItemAnalysis.cpp" line="+41"/>
        <source>The marks file holds no pupils.</source>
        <translation>Soubor známek neobsahuje žádné žáky.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Only one pupil: the figures that compare pupils (consistency, discrimination) cannot be computed.</source>
        <translation>Jen jeden žák: údaje, které žáky porovnávají (konzistence, citlivost), nelze spočítat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every pupil has the same score (%1): with no spread, consistency and discrimination cannot be computed.</source>
        <translation>Všichni žáci mají stejný počet bodů (%1): bez rozptylu nelze spočítat konzistenci ani citlivost.</translation>
    </message>
</context>
<context>
    <name>vktool</name>
    <message>
        <location filename="../src/tools/vktool/ImageCommands.cpp" line="+142"/>
        <source>--screen-bits must be 4 or 8</source>
        <translation>--screen-bits musí být 4 nebo 8</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/main.cpp" line="+65"/>
        <source>usage: vktool COMMAND ...</source>
        <translation>užití: vktool PŘÍKAZ ...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>usage: vktool %1</source>
        <comment>%1 is how to call a command</comment>
        <translation>užití: vktool %1</translation>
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
        <translation>neznámý příkaz &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/QuestionCommands.cpp" line="+165"/>
        <source>export needs --only with the positions to export, or --format</source>
        <translation>export potřebuje --only s pozicemi k exportu, nebo --format</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> or </source>
        <translation> nebo </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--format is %1, not &quot;%2&quot;</source>
        <comment>%1 lists the formats</comment>
        <translation>--format je %1, ne &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/RenderCommands.cpp" line="+155"/>
        <source>--shuffle takes questions, answers, both or none, not &quot;%1&quot;</source>
        <translation>--shuffle přijímá questions, answers, both nebo none, ne &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--seed takes a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed přijímá celé číslo od 0 do %1, ne &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--pupil-digits is for the answer sheets: add --answer-sheet</source>
        <translation>--pupil-digits je pro odpovědní listy: přidejte --answer-sheet</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+62"/>
        <location filename="../src/tools/vktool/SpellCommands.cpp" line="+102"/>
        <source>an output file is needed: -o %1</source>
        <translation>je potřeba výstupní soubor: -o %1</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>--only chooses questions of a bank, and &quot;%1&quot; is a page</source>
        <translation>--only vybírá otázky banky, ale &quot;%1&quot; je stránka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--answer-key, --answer-key-only, --name-line, --versions and --answer-sheet are for a bank, and &quot;%1&quot; is a page</source>
        <translation>--answer-key, --answer-key-only, --name-line, --versions a --answer-sheet jsou pro banku, ale &quot;%1&quot; je stránka</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--to must not come before --from</source>
        <translation>--to nesmí být před --from</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/SpellCommands.cpp" line="-41"/>
        <source>&quot;%1&quot; is not a language: give one of %2, or a language id</source>
        <translation>&quot;%1&quot; není jazyk: zadejte jeden z %2 nebo identifikátor jazyka</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not a language with a dictionary: %2</source>
        <translation>&quot;%1&quot; není jazyk se slovníkem: %2</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>--ranking is design or typing, not &quot;%1&quot;</source>
        <translation>--ranking je design nebo typing, ne &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/ToolArgs.cpp" line="+20"/>
        <source>%1 needs a value</source>
        <comment>%1 is an option, as --width</comment>
        <translation>%1 vyžaduje hodnotu</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unknown option %1</source>
        <translation>neznámá volba %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>an output file is needed: -o OUT</source>
        <translation>je potřeba výstupní soubor: -o OUT</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; is not a position</source>
        <translation>&quot;%1&quot; není pozice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>position %1 is outside 1..%2</source>
        <translation>pozice %1 je mimo rozsah 1..%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>note: %1 is open in the editor of %2, which notices the change</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>poznámka: %1 je otevřen v editoru %2, který změnu zaznamená</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/ResultsCommands.cpp" line="+55"/>
        <source>Recorded in %1, replacing the earlier analysis of this test.</source>
        <translation>Zapsáno do %1 místo dřívější analýzy tohoto testu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded in %1.</source>
        <translation>Zapsáno do %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2 questions, %3 tests analysed</source>
        <translation>%1: otázek %2, analyzovaných testů %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  test %1 (%2): %3 pupils, mean %4, KR-20 %5</source>
        <translation>  test %1 (%2): žáků %3, průměr %4, KR-20 %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: never used</source>
        <translation>%1: nikdy nepoužita</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: used in %2 tests; last facility %3, discrimination %4</source>
        <translation>%1: použita v testech: %2; naposledy obtížnost %3, citlivost %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 records of questions no longer in the bank</source>
        <translation>Záznamy otázek, které už v bance nejsou: %1</translation>
    </message>
</context>
</TS>
