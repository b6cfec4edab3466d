<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA">
<context>
    <name>About</name>
    <message>
        <location filename="../src/editor/About.cpp" line="+31"/>
        <source>Question Editor- version %1</source>
        <comment>%1 is the version number</comment>
        <translation>Vraagredigeerder – weergawe %1</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <location filename="../src/questions/exchange/Aiken.cpp" line="+33"/>
        <source>the file is too large</source>
        <translation>die lêer is te groot</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the text is not UTF-8</source>
        <translation>die teks is nie UTF-8 nie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the question that starts on line %1 has no options</source>
        <translation>die vraag wat op reël %1 begin, het geen opsies nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the question that starts on line %1 has no ANSWER: line</source>
        <translation>die vraag wat op reël %1 begin, het geen ANSWER:-reël nie</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a line that is neither an option nor the ANSWER: line follows the options</source>
        <translation>ná die opsies volg &apos;n reël wat nóg &apos;n opsie nóg die ANSWER:-reël is</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the option %1 stands where %2 is expected</source>
        <translation>die opsie %1 staan waar %2 verwag word</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the question has fewer than two options</source>
        <translation>die vraag het minder as twee opsies</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ANSWER: %1 names none of the options A to %2</source>
        <translation>ANSWER: %1 noem geen van die opsies A tot %2 nie</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>question %1: line breaks or markup that Aiken cannot hold were written as plain text</source>
        <translation>vraag %1: reëlbreuke of opmaak wat Aiken nie kan bevat nie, is as gewone teks geskryf</translation>
    </message>
</context>
<context>
    <name>BankLock</name>
    <message>
        <location filename="../src/common/BankLock.cpp" line="+109"/>
        <source>%1 at %2</source>
        <comment>a date and a time of day</comment>
        <translation>%1 om %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown time</source>
        <translation>&apos;n onbekende tyd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2 (process %3), since %4</source>
        <comment>a user, a machine, a process number and a time</comment>
        <translation>%1 op %2 (proses %3), sedert %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>someone</source>
        <translation>iemand</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <location filename="../src/images/Bitmap.cpp" line="+13"/>
        <source>The image is too large (%1 x %2 pixels).</source>
        <translation>Die prent is te groot (%1 x %2 beeldpunte).</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <location filename="../src/images/BmpReader.h" line="+13"/>
        <source>Bitmap image is not valid</source>
        <translation>Die bitmap-prent is ongeldig</translation>
    </message>
</context>
<context>
    <name>CheckEngine</name>
    <message>
        <location filename="../src/spell/core/CheckEngine.cpp" line="+575"/>
        <source>The spelling settings could not be saved. They are kept, and saving is tried again after the next check.</source>
        <translation>Die speltoetsinstellings kon nie gestoor word nie. Hulle word behou, en ná die volgende toets word weer probeer om hulle te stoor.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The words added to &quot;%1&quot; could not be saved. They are kept, and saving is tried again after the next check.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Die woorde wat by &quot;%1&quot; gevoeg is, kon nie gestoor word nie. Hulle word behou, en ná die volgende toets word weer probeer om hulle te stoor.</translation>
    </message>
</context>
<context>
    <name>ClassMarks</name>
    <message>
        <location filename="../src/marking/ClassMarks.cpp" line="+43"/>
        <source>an answer sheet of another test (%1)</source>
        <comment>a note on a scanned page</comment>
        <translation>&apos;n antwoordblad van &apos;n ander toets (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a sheet of version %1, which this test does not have</source>
        <comment>a note on a scanned page; %1 is a version&apos;s letter</comment>
        <translation>&apos;n blad van weergawe %1, wat hierdie toets nie het nie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sheet %1, which this test does not have</source>
        <comment>a note on a scanned page; %1 is the sheet&apos;s number</comment>
        <translation>blad %1, wat hierdie toets nie het nie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>not an answer sheet</source>
        <comment>a note on a scanned page</comment>
        <translation>nie &apos;n antwoordblad nie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>read from three corner marks</source>
        <comment>a note on a scanned sheet, one of whose four corner marks was not found</comment>
        <translation>gelees van drie hoekmerke</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>scanned twice: the same sheet as %1, counted once</source>
        <comment>a note on a scanned page; %1 names the earlier page</comment>
        <translation>twee keer geskandeer: dieselfde blad as %1, een keer getel</translation>
    </message>
</context>
<context>
    <name>ContentPackage</name>
    <message>
        <location filename="../src/questions/exchange/ContentPackage.cpp" line="+140"/>
        <source>the zip file is no IMS content package: it holds no %1</source>
        <translation>die zip-lêer is nie &apos;n IMS-inhoudpakket nie: dit bevat geen %1 nie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the manifest&apos;s root element is not &lt;manifest&gt;</source>
        <translation>die manifes se wortelelement is nie &lt;manifest&gt; nie</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the manifest lists %1, which the zip file does not hold</source>
        <translation>die manifes noem %1, wat nie in die zip-lêer is nie</translation>
    </message>
</context>
<context>
    <name>DictionaryEditController</name>
    <message>
        <location filename="../src/spell/core/DictionaryEditController.cpp" line="+89"/>
        <source>The changes to &quot;%1&quot; could not be written. They are kept, and writing is tried again at the next change.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Die veranderinge aan &quot;%1&quot; kon nie geskryf word nie. Hulle word behou, en by die volgende verandering word weer probeer om hulle te skryf.</translation>
    </message>
</context>
<context>
    <name>DictionaryListController</name>
    <message>
        <location filename="../src/spell/core/DictionaryListController.cpp" line="+73"/>
        <source>No custom dictionary is in use now: words cannot be added until you create or tick one.</source>
        <translation>Geen persoonlike woordeboek word nou gebruik nie: woorde kan nie bygevoeg word voordat u een skep of merk nie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Added words now go to the custom dictionary &quot;%1&quot;.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Bygevoegde woorde gaan nou na die persoonlike woordeboek &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The file of the custom dictionary &quot;%1&quot; could not be deleted. It is no longer used.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Die lêer van die persoonlike woordeboek &quot;%1&quot; kon nie geskrap word nie. Dit word nie meer gebruik nie.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; cannot be the name of a dictionary.</source>
        <comment>%1 is the name typed</comment>
        <translation>&quot;%1&quot; kan nie die naam van &apos;n woordeboek wees nie.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The custom dictionary &quot;%1&quot; could not be created.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Die persoonlike woordeboek &quot;%1&quot; kon nie geskep word nie.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The custom dictionary &quot;%1&quot; cannot be opened.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Die persoonlike woordeboek &quot;%1&quot; kan nie oopgemaak word nie.</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <location filename="../src/editor/EditController.cpp" line="+15"/>
        <source>Duzoruvuro - Question Editor</source>
        <translation>Duzoruvuro - Vraagredigeerder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (read-only)</source>
        <comment>follows the file name in the window&apos;s caption</comment>
        <translation> (leesalleen)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Never used in a test</source>
        <translation>Nog nooit in &apos;n toets gebruik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests: %1; last facility %2, discrimination %3</source>
        <translation>Toetse: %1; laaste maklikheid %2, diskriminasie %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Discard the changes to this question?</source>
        <translation>Verwerp die veranderinge aan hierdie vraag?</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>FileName: %1</source>
        <comment>%1 is the picture&apos;s file name</comment>
        <translation>Lêernaam: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Question %1 of %2</source>
        <translation>Vraag %1 van %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This link leads to %1.<byte value="xd"/>
It is not an answer button, so it selects no answer.</source>
        <comment>%1 is the link&apos;s target</comment>
        <translation>Hierdie skakel lei na %1.<byte value="xd"/>
Dit is nie &apos;n antwoordknoppie nie, dus kies dit geen antwoord nie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Answer %1selected</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Antwoord %1 gekies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct answer not set.</source>
        <translation>Korrekte antwoord nie gestel nie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct answer set as %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Korrekte antwoord gestel as %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Creating a new question</source>
        <translation>Skep &apos;n nuwe vraag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Editing question %1</source>
        <translation>Redigeer vraag %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browsing questions</source>
        <translation>Blaai deur vrae</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Delete current question?</source>
        <translation>Skrap huidige vraag?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Skrap</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Check mark</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Merk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear check mark</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Verwyder merkie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create a new question?</source>
        <translation>Skep &apos;n nuwe vraag?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch into edit mode?</source>
        <translation>Skakel oor na redigeermodus?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Cancel</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Check all entries</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Merk alles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear checks</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Wis merkies</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Renumber</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Hernommer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Duplicate</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Dupliseer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Move</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Skuif</translation>
    </message>
    <message numerus="yes">
        <location line="+49"/>
        <source>%1 of %n question matches</source>
        <translation>
            <numerusform>%1 van %n vraag pas</numerusform>
            <numerusform>%1 van %n vrae pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n questions match</source>
        <translation>
            <numerusform>%1 van %n vraag pas</numerusform>
            <numerusform>%1 van %n vrae pas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New question</source>
        <translation>Nuwe vraag</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question text</source>
        <translation>Vraagteks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Antwoord %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Spelling</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Speltoets</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Please switch back to browse mode<byte value="xd"/>
before checking spelling</source>
        <translation>Skakel asseblief terug na blaaimodus<byte value="xd"/>
voordat u die spelling toets</translation>
    </message>
</context>
<context>
    <name>EditFiles</name>
    <message>
        <location filename="../src/editor/EditFiles.cpp" line="+20"/>
        <source>Mechanism questions (*.vk)</source>
        <translation>Meganisme-vrae (*.vk)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question files (*.vk;*.xml;*.gift;*.txt;*.zip)</source>
        <translation>Vraelêers (*.vk;*.xml;*.gift;*.txt;*.zip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QTI package (*.zip)</source>
        <translation>QTI-pakket (*.zip)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle lêers (*)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 of the %2, the ticked one</source>
        <comment>%2 is a number of questions</comment>
        <translation>%1 van die %2, die gemerkte een</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of the %2, the ticked ones</source>
        <comment>%2 is a number of questions</comment>
        <translation>%1 van die %2, die gemerktes</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The answers of question %1 were not all shuffled: an answer refers to the others (&quot;All of the above&quot;, &quot;A and C&quot;), so it keeps its place.</source>
        <translation>Die antwoorde van vraag %1 is nie almal geskommel nie: &apos;n antwoord verwys na die ander (&quot;Al die bogenoemde&quot;, &quot;A en C&quot;) en behou dus sy plek.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answers of questions %1 were not all shuffled: an answer refers to the others (&quot;All of the above&quot;, &quot;A and C&quot;), so it keeps its place.</source>
        <comment>%1 is a list of question numbers</comment>
        <translation>Die antwoorde van vrae %1 is nie almal geskommel nie: &apos;n antwoord verwys na die ander (&quot;Al die bogenoemde&quot;, &quot;A en C&quot;) en behou dus sy plek.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Question %1 was not shuffled freely: it points at another question (&quot;the previous question&quot;, &quot;question 3&quot;), so it stays after the question it names.</source>
        <translation>Vraag %1 is nie vrylik geskommel nie: dit verwys na &apos;n ander vraag (&quot;die vorige vraag&quot;, &quot;vraag 3&quot;), en bly dus ná die vraag wat dit noem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Questions %1 were not shuffled freely: they point at other questions (&quot;the previous question&quot;, &quot;question 3&quot;), so each stays after the question it names.</source>
        <comment>%1 is a list of question numbers</comment>
        <translation>Vrae %1 is nie vrylik geskommel nie: hulle verwys na ander vrae (&quot;die vorige vraag&quot;, &quot;vraag 3&quot;), en elkeen bly dus ná die vraag wat dit noem.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No printer installed</source>
        <translation>Geen drukker geïnstalleer nie</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Nothing was printed: the questions fill %n page, and the range asked for starts at page %1.</source>
        <translation>
            <numerusform>Niks is gedruk nie: die vrae vul %n bladsy, en die gevraagde reeks begin by bladsy %1.</numerusform>
            <numerusform>Niks is gedruk nie: die vrae vul %n bladsye, en die gevraagde reeks begin by bladsy %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Nothing was printed: the questions fill %n pages, and the range asked for starts at page %1.</source>
        <translation>
            <numerusform>Niks is gedruk nie: die vrae vul %n bladsy, en die gevraagde reeks begin by bladsy %1.</numerusform>
            <numerusform>Niks is gedruk nie: die vrae vul %n bladsye, en die gevraagde reeks begin by bladsy %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The questions could not be printed.</source>
        <translation>Die vrae kon nie gedruk word nie.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The test&apos;s record, which marking its answer sheets needs, could not be saved.</source>
        <translation>Die toets se rekord, wat nodig is om sy antwoordblaaie na te sien, kon nie gestoor word nie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The test&apos;s record, which marking its answer sheets needs, is in %1.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Die toets se rekord, wat nodig is om sy antwoordblaaie na te sien, is in %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>%1 bestaan reeds.<byte value="xd"/>
Wil u dit vervang?</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+185"/>
        <source>Open a question file</source>
        <translation>Open &apos;n vraelêer</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>%1 of the %2 in %3 read whole; the damage starts at byte %4, in question %5.</source>
        <comment>%1 is a number of questions, %3 the file&apos;s name</comment>
        <translation>%1 van die %2 in %3 heeltemal gelees; die skade begin by greep %4, in vraag %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 in %2 read whole; the damage starts at byte %3, in the number of questions.</source>
        <comment>%1 is a number of questions, %2 the file&apos;s name</comment>
        <translation>%1 in %2 heeltemal gelees; die skade begin by greep %3, in die aantal vrae.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recover them into a new untitled document? The damaged file is left as it is.</source>
        <translation>Herstel hulle in &apos;n nuwe naamlose dokument? Die beskadigde lêer bly soos dit is.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This file no longer exists; it is removed from the recent files.</source>
        <translation>Hierdie lêer bestaan nie meer nie; dit word uit die onlangse lêers verwyder.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 has been changed by another program since it was opened or last saved.<byte value="xd"/>
<byte value="xd"/>
Yes replaces it with this document, and the other program&apos;s changes are lost.<byte value="xd"/>
No saves this document under another name.<byte value="xd"/>
Cancel does not save.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 is deur &apos;n ander program verander sedert dit oopgemaak of laas gestoor is.<byte value="xd"/>
<byte value="xd"/>
Ja vervang dit met hierdie dokument, en die ander program se veranderinge gaan verlore.<byte value="xd"/>
Nee stoor hierdie dokument onder &apos;n ander naam.<byte value="xd"/>
Kanselleer stoor nie.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+121"/>
        <source>Save the question file</source>
        <translation>Stoor die vraelêer</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+12"/>
        <source>Import %1</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>Voer %1 in</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Reading %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Lees %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Storing the pictures</source>
        <translation>Stoor die prente</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Invoer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import report</source>
        <translation>Invoerverslag</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n question of the %1 to import repeats questions of the bank or of the same file (the same text and answers):</source>
        <translation>
            <numerusform>%n van die %1 vrae om in te voer herhaal vrae van die vraebank of van dieselfde lêer (dieselfde teks en antwoorde):</numerusform>
            <numerusform>%n van die %1 vrae om in te voer herhaal vrae van die vraebank of van dieselfde lêer (dieselfde teks en antwoorde):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n questions of the %1 to import repeat questions of the bank or of the same file (the same text and answers):</source>
        <translation>
            <numerusform>%n van die %1 vrae om in te voer herhaal vrae van die vraebank of van dieselfde lêer (dieselfde teks en antwoorde):</numerusform>
            <numerusform>%n van die %1 vrae om in te voer herhaal vrae van die vraebank of van dieselfde lêer (dieselfde teks en antwoorde):</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Leave the repeats out? No imports every question.</source>
        <translation>Laat die herhalings weg? Nee voer elke vraag in.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is the open question file.<byte value="xd"/>
Export the questions under another name.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>%1 is die oop vraelêer.<byte value="xd"/>
Voer die vrae onder &apos;n ander naam uit.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Voer %1 uit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Skryf %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 written to %2.</source>
        <comment>%1 is a number of questions, %2 a file&apos;s path</comment>
        <translation>%1 na %2 geskryf.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, written to %2.</source>
        <comment>%1 says which questions, %2 is a file&apos;s path</comment>
        <translation>%1, na %2 geskryf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Their pictures are in %1.</source>
        <comment>%1 is a folder</comment>
        <translation>Hulle prente is in %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Any browser opens it. The right answers are inside the page: it is for practice, not for an exam.</source>
        <translation>Enige blaaier kan dit oopmaak. Die regte antwoorde is binne-in die bladsy: dit is vir oefening, nie vir &apos;n eksamen nie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please note:</source>
        <translation>Let wel:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save question file as HTML</source>
        <translation>Stoor vraelêer as HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML file (*.htm)</source>
        <translation>HTML-lêer (*.htm)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 has changed.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 is verander.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Do you want to save the changes?</source>
        <translation>Wil u die veranderinge stoor?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit program</source>
        <translation>Verlaat program</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save the changes before closing?</source>
        <translation>Wil u die veranderinge stoor voordat u sluit?</translation>
    </message>
</context>
<context>
    <name>EditPictures</name>
    <message>
        <location filename="../src/editor/EditPictures.cpp" line="+36"/>
        <source>Actual size: %1 x %2</source>
        <comment>a picture&apos;s width and height in pixels</comment>
        <translation>Werklike grootte: %1 x %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <location line="+82"/>
        <source>FileName: %1</source>
        <comment>%1 is the picture&apos;s file name</comment>
        <translation>Lêernaam: %1</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+34"/>
        <source>Actual size: %1</source>
        <comment>%1 is empty: no picture</comment>
        <translation>Werklike grootte: %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>File not found %1</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Lêer nie gevind nie: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add a picture from file</source>
        <translation>Voeg &apos;n prent uit &apos;n lêer by</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;</source>
        <translation>Alle (*.png;*.gif;*.jpg;*.jpeg;*.bmp;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CompuServe GIF Image (*.gif)</source>
        <translation>CompuServe GIF-prent (*.gif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG-prentlêer (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>JPEG-prentlêer (*.jpeg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture&apos;s file name &quot;%1&quot; cannot be kept in a question: rename the file without control characters, &quot;..&quot; or letters outside Western European ones.</source>
        <translation>Die prent se lêernaam &quot;%1&quot; kan nie in &apos;n vraag gehou word nie: hernoem die lêer sonder beheerkarakters, &quot;..&quot; of letters buite die Wes-Europese.</translation>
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
            <numerusform>Vervang %1?<byte value="xd"/>
<byte value="xd"/>
Die prentegids bevat reeds &apos;n ander prent met daardie naam, wat deur %n vraag in hierdie vraebank gebruik word (ander vraebanke gebruik dit dalk ook): elke vraag wat dit gebruik, sal die nuwe prent wys.<byte value="xd"/>
<byte value="xd"/>
Nee hou albei: die nuwe prent word as %2 gestoor.</numerusform>
            <numerusform>Vervang %1?<byte value="xd"/>
<byte value="xd"/>
Die prentegids bevat reeds &apos;n ander prent met daardie naam, wat deur %n vrae in hierdie vraebank gebruik word (ander vraebanke gebruik dit dalk ook): elke vraag wat dit gebruik, sal die nuwe prent wys.<byte value="xd"/>
<byte value="xd"/>
Nee hou albei: die nuwe prent word as %2 gestoor.</numerusform>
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
            <numerusform>Vervang %1?<byte value="xd"/>
<byte value="xd"/>
Die prentegids bevat reeds &apos;n ander prent met daardie naam, wat deur %n vraag in hierdie vraebank gebruik word (ander vraebanke gebruik dit dalk ook): elke vraag wat dit gebruik, sal die nuwe prent wys.<byte value="xd"/>
<byte value="xd"/>
Nee hou albei: die nuwe prent word as %2 gestoor.</numerusform>
            <numerusform>Vervang %1?<byte value="xd"/>
<byte value="xd"/>
Die prentegids bevat reeds &apos;n ander prent met daardie naam, wat deur %n vrae in hierdie vraebank gebruik word (ander vraebanke gebruik dit dalk ook): elke vraag wat dit gebruik, sal die nuwe prent wys.<byte value="xd"/>
<byte value="xd"/>
Nee hou albei: die nuwe prent word as %2 gestoor.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Unable to copy file to images directory</source>
        <translation>Kan nie die lêer na die prentegids kopieer nie</translation>
    </message>
</context>
<context>
    <name>EditRecovery</name>
    <message>
        <location filename="../src/editor/EditRecovery.cpp" line="+16"/>
        <source>at an unknown time</source>
        <translation>op &apos;n onbekende tyd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on %1 at %2</source>
        <comment>a date and a time of day</comment>
        <translation>op %1 om %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Another editor holds the recovery copy %1.</source>
        <translation>&apos;n Ander redigeerder hou die herstelkopie %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsaved work cannot be kept in a recovery copy:</source>
        <translation>Ongestoorde werk kan nie in &apos;n herstelkopie gehou word nie:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is lost if the editor stops unexpectedly: please save often.</source>
        <translation>Dit gaan verlore as die redigeerder onverwags stop: stoor asseblief gereeld.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The recovery copy of work that is no longer needed cannot be removed:</source>
        <translation>Die herstelkopie van werk wat nie meer nodig is nie, kan nie verwyder word nie:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If the next start offers it, the work it holds may be older than what was saved.</source>
        <translation>As die volgende begin dit aanbied, kan die werk daarin ouer wees as wat gestoor is.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>It has been kept as %1.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Dit is as %1 gehou.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A recovery copy of unsaved work was found, but it cannot be read:</source>
        <translation>&apos;n Herstelkopie van ongestoorde werk is gevind, maar dit kan nie gelees word nie:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>an untitled document</source>
        <translation>&apos;n naamlose dokument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1 of the %2 kept)</source>
        <comment>which of the copies kept this is</comment>
        <translation> (kopie %1 van %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The editor did not stop normally last time. Work that was not saved has been kept%1: it belongs to %2 and was written %3.</source>
        <comment>%1 is empty or says which copy this is; %2 is a bank&apos;s name; %3 is when, as &quot;on 2024-05-01 at 10:20:00&quot;</comment>
        <translation>Die redigeerder het laas nie normaal gestop nie. Werk wat nie gestoor is nie, is gehou%1: dit behoort aan %2 en is %3 geskryf.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore it? It opens in a new window, as a changed document that has not been saved yet.<byte value="xd"/>
No discards it.</source>
        <translation>Herstel dit? Dit word in &apos;n nuwe venster oopgemaak as &apos;n veranderde dokument wat nog nie gestoor is nie.<byte value="xd"/>
Nee verwerp dit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore it? It opens as a changed document that has not been saved yet.<byte value="xd"/>
No discards it.</source>
        <translation>Herstel dit? Dit word oopgemaak as &apos;n veranderde dokument wat nog nie gestoor is nie.<byte value="xd"/>
Nee verwerp dit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discard the unsaved work of %1 for good?</source>
        <comment>%1 is a bank&apos;s name</comment>
        <translation>Verwerp die ongestoorde werk van %1 vir altyd?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The recovery copy cannot be removed:</source>
        <translation>Die herstelkopie kan nie verwyder word nie:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The recovery copy %1 is being restored by another editor.</source>
        <translation>Die herstelkopie %1 word deur &apos;n ander redigeerder herstel.</translation>
    </message>
</context>
<context>
    <name>EditSharing</name>
    <message>
        <location filename="../src/editor/EditSharing.cpp" line="+30"/>
        <source>%1 was opened by %2, more than a day ago on another machine: the editor there may have stopped without closing it.</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>%1 is meer as &apos;n dag gelede op &apos;n ander masjien deur %2 oopgemaak: die redigeerder daar het dalk gestop sonder om dit te sluit.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is open in the editor of %2.<byte value="xd"/>
<byte value="xd"/>
If you both change it, whoever saves last replaces the other&apos;s work.</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>%1 is oop in die redigeerder van %2.<byte value="xd"/>
<byte value="xd"/>
As julle dit albei verander, vervang wie laaste stoor die ander se werk.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open it read-only, open a copy as a new untitled document, or open it anyway?</source>
        <translation>Open dit leesalleen, open &apos;n kopie as &apos;n nuwe naamlose dokument, of open dit tog?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;read-only</source>
        <translation>Open &amp;leesalleen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a &amp;copy</source>
        <translation>Open &apos;n &amp;kopie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;anyway</source>
        <translation>Open &amp;tog</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 has been changed by another program.<byte value="xd"/>
<byte value="xd"/>
Your changes here are not saved yet: Save asks whether to replace the other version or to save under another name.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 is deur &apos;n ander program verander.<byte value="xd"/>
<byte value="xd"/>
U veranderinge hier is nog nie gestoor nie: Stoor vra of die ander weergawe vervang moet word of onder &apos;n ander naam gestoor moet word.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has been changed by another program.<byte value="xd"/>
<byte value="xd"/>
Load the new version?</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 is deur &apos;n ander program verander.<byte value="xd"/>
<byte value="xd"/>
Laai die nuwe weergawe?</translation>
    </message>
</context>
<context>
    <name>EditStore</name>
    <message>
        <location filename="../src/editor/EditStore.cpp" line="+15"/>
        <source>Question text</source>
        <translation>Vraagteks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Antwoord %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>New question</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Nuwe vraag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Werk by</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Correct answer not set.</source>
        <translation>Korrekte antwoord nie gestel nie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer %1 is empty, so it cannot be the correct answer.<byte value="xd"/>
Type answer %1 or choose another correct answer.</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Antwoord %1 is leeg, dus kan dit nie die korrekte antwoord wees nie.<byte value="xd"/>
Tik antwoord %1 of kies &apos;n ander korrekte antwoord.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>... and %n more</source>
        <comment>lines of a list not shown</comment>
        <translation>
            <numerusform>... en nog %n</numerusform>
            <numerusform>... en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The pages would not show this question as typed: a &quot;&lt;&quot; starts markup.</source>
        <translation>Die bladsye sal hierdie vraag nie wys soos getik nie: &apos;n &quot;&lt;&quot; begin opmaak.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write these as plain text? Yes writes them as text (&quot;&lt;&quot; becomes &quot;&amp;lt;&quot;), No keeps them as markup, Cancel goes back to editing.</source>
        <translation>Skryf hierdie as gewone teks? Ja skryf hulle as teks (&quot;&lt;&quot; word &quot;&amp;lt;&quot;), Nee hou hulle as opmaak, Kanselleer gaan terug na redigering.</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <location filename="../src/editor/qt/main.cpp" line="+33"/>
        <source>Duzoruvuro question editor</source>
        <translation>Duzoruvuro-vraagredigeerder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Writes, previews, prints and checks banks of multiple-choice questions.</source>
        <translation>Skryf, voorskou, druk en toets banke van meerkeusevrae.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FILE.vk</source>
        <comment>the argument&apos;s name in --help</comment>
        <translation>LÊER.vk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The question bank to open (the sample bank when none is given).</source>
        <translation>Die vraebank om oop te maak (die voorbeeldbank as geen gegee word nie).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restores unsaved work kept from an editor that did not stop normally.</source>
        <translation>Herstel ongestoorde werk wat gehou is van &apos;n redigeerder wat nie normaal gestop het nie.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <location filename="../src/questions/exchange/Exchange.cpp" line="+132"/>
        <source>the file is larger than %1 MB</source>
        <translation>die lêer is groter as %1 MB</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>%1 held another file, which was replaced</source>
        <translation>%1 was &apos;n ander lêer, wat vervang is</translation>
    </message>
</context>
<context>
    <name>ExchangeQuestion</name>
    <message>
        <location filename="../src/questions/exchange/ExchangeQuestion.cpp" line="+18"/>
        <source>is larger than %1 MB</source>
        <comment>said of a picture</comment>
        <translation>is groter as %1 MB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>is not a PNG, GIF, JPEG or BMP picture</source>
        <comment>said of a file</comment>
        <translation>is nie &apos;n PNG-, GIF-, JPEG- of BMP-prent nie</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>is not in the file</source>
        <comment>said of a picture</comment>
        <translation>is nie in die lêer nie</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+55"/>
        <source>is damaged</source>
        <comment>said of a picture</comment>
        <translation>is beskadig</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>question %1, answer %2: its picture %3 %4 and was left out</source>
        <comment>%4 says what is wrong with the picture</comment>
        <translation>vraag %1, antwoord %2: sy prent %3 %4 en is weggelaat</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it shows %1 pictures; a question holds one</source>
        <translation>dit wys %1 prente; &apos;n vraag bevat een</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>question %1: its picture %2 %3 and was left out</source>
        <comment>%3 says what is wrong with the picture</comment>
        <translation>vraag %1: sy prent %2 %3 en is weggelaat</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+11"/>
        <source>its picture %1 %2</source>
        <comment>%2 says what is wrong with the picture</comment>
        <translation>sy prent %1 %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>question %1: its picture %2 is not in the file; the question keeps the name only</source>
        <translation>vraag %1: sy prent %2 is nie in die lêer nie; die vraag behou net die naam</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>question %1</source>
        <translation>vraag %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it has no answers</source>
        <translation>dit het geen antwoorde nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it has %1 answers; a question holds at most five</source>
        <translation>dit het %1 antwoorde; &apos;n vraag bevat hoogstens vyf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it gives partial credit</source>
        <translation>dit gee gedeeltelike punte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>more than one answer is right</source>
        <translation>meer as een antwoord is korrek</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>question %1: several answers may be chosen in the file; it came in as single-answer</source>
        <translation>vraag %1: verskeie antwoorde kan in die lêer gekies word; dit is met een korrekte antwoord ingevoer</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>question %1: several answers may be chosen in the file, and %n answer takes marks away; it came in as single-answer, without the negative marks</source>
        <translation>
            <numerusform>vraag %1: verskeie antwoorde kan in die lêer gekies word, en %n antwoord trek punte af; dit is met een korrekte antwoord ingevoer, sonder die minuspunte</numerusform>
            <numerusform>vraag %1: verskeie antwoorde kan in die lêer gekies word, en %n antwoorde trek punte af; dit is met een korrekte antwoord ingevoer, sonder die minuspunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>question %1: several answers may be chosen in the file, and %n answers take marks away; it came in as single-answer, without the negative marks</source>
        <translation>
            <numerusform>vraag %1: verskeie antwoorde kan in die lêer gekies word, en %n antwoord trek punte af; dit is met een korrekte antwoord ingevoer, sonder die minuspunte</numerusform>
            <numerusform>vraag %1: verskeie antwoorde kan in die lêer gekies word, en %n antwoorde trek punte af; dit is met een korrekte antwoord ingevoer, sonder die minuspunte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>question %1: the links to files that are not pictures (%2) were left out, their text kept</source>
        <comment>%2 lists the files&apos; names</comment>
        <translation>vraag %1: die skakels na lêers wat nie prente is nie (%2) is weggelaat, hul teks behou</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>question %1: characters outside Western European text kept as HTML character references:%2</source>
        <translation>vraag %1: karakters buite Wes-Europese skrif as HTML-karakterverwysings behou:%2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>tags that are not topic areas were left out: %1</source>
        <translation>etikette wat nie onderwerpareas is nie, is weggelaat: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>feedback on %n answer was not kept</source>
        <translation>
            <numerusform>terugvoer op %n antwoord is nie behou nie</numerusform>
            <numerusform>terugvoer op %n antwoorde is nie behou nie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>feedback on %n answers was not kept</source>
        <translation>
            <numerusform>terugvoer op %n antwoord is nie behou nie</numerusform>
            <numerusform>terugvoer op %n antwoorde is nie behou nie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>general feedback on %n question was not kept</source>
        <translation>
            <numerusform>algemene terugvoer op %n vraag is nie behou nie</numerusform>
            <numerusform>algemene terugvoer op %n vrae is nie behou nie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>general feedback on %n questions was not kept</source>
        <translation>
            <numerusform>algemene terugvoer op %n vraag is nie behou nie</numerusform>
            <numerusform>algemene terugvoer op %n vrae is nie behou nie</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file holds no questions</source>
        <translation>die lêer bevat geen vrae nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file holds no questions, only descriptions</source>
        <translation>die lêer bevat geen vrae nie, net beskrywings</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>is not in %1</source>
        <comment>said of a picture; %1 is a folder</comment>
        <translation>is nie in %1 nie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot go in the answers of %1</source>
        <comment>said of a picture; %1 is a format</comment>
        <translation>kan nie in %1 se antwoorde staan nie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1, answer %2: its picture %3 %4; the answer was written without it</source>
        <comment>%4 says what is wrong with the picture</comment>
        <translation>vraag %1, antwoord %2: sy prent %3 %4; die antwoord is sonder die prent geskryf</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>question %1 has no answers and was left out</source>
        <translation>vraag %1 het geen antwoorde nie en is weggelaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 has no correct answer, which %2 cannot hold, and was left out</source>
        <translation>vraag %1 het geen korrekte antwoord nie, wat %2 nie kan bevat nie, en is weggelaat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>question %1 has one answer only, which %2 cannot hold, and was left out</source>
        <translation>vraag %1 het net een antwoord, wat %2 nie kan bevat nie, en is weggelaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 has no correct answer: %2</source>
        <translation>vraag %1 het geen korrekte antwoord nie: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>question %1: %2 holds no pictures; the question was written without %3</source>
        <translation>vraag %1: %2 kan geen prente bevat nie; die vraag is sonder %3 geskryf</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>question %1: its picture %2 %3; the question was written without it</source>
        <translation>vraag %1: sy prent %2 %3; die vraag is sonder die prent geskryf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1: %2 control character(s) that the file cannot hold were left out</source>
        <translation>vraag %1: %2 beheerkarakter(s) wat die lêer nie kan bevat nie, is weggelaat</translation>
    </message>
    <message>
        <location filename="../src/questions/exchange/ExchangeQuestion.h" line="+119"/>
        <source>every answer is marked wrong</source>
        <translation>elke antwoord is as verkeerd gemerk</translation>
    </message>
    <message>
        <location filename="../src/questions/exchange/WebPage.cpp" line="+281"/>
        <source>the page says so when an answer is chosen</source>
        <translation>die bladsy sê so wanneer &apos;n antwoord gekies word</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/common/Files.cpp" line="+20"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Kan nie &quot;%1&quot; lees nie: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Kan nie &quot;%1&quot; oopmaak nie: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Kan nie &quot;%1&quot; stoor nie: %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>it is larger than %1 MB</source>
        <translation>dit is groter as %1 MB</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+170"/>
        <source>it is a folder</source>
        <translation>dit is &apos;n gids</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+170"/>
        <source>it is not a regular file</source>
        <translation>dit is nie &apos;n gewone lêer nie</translation>
    </message>
</context>
<context>
    <name>GifDecoder</name>
    <message>
        <location filename="../src/images/GifDecoder.cpp" line="+17"/>
        <source>Invalid GIF Signature Code</source>
        <translation>Ongeldige GIF-handtekening</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Local or Global Color Table for Image</source>
        <translation>Geen plaaslike of globale kleurtabel vir prent nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown Graphics Operation Code</source>
        <translation>Onbekende grafiese bewerkingskode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Extension Block Size</source>
        <translation>Ongeldige grootte van uitbreidingsblok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Extension Block Terminator</source>
        <translation>Ongeldige einde van uitbreidingsblok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Integer Size</source>
        <translation>Ongeldige heelgetalgrootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No GIF Terminator Found</source>
        <translation>Geen GIF-einde gevind nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Image Descriptor Index</source>
        <translation>Ongeldige indeks van prentbeskrywing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid LZW Code Size</source>
        <translation>Ongeldige LZW-kodegrootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid LZW Data Format</source>
        <translation>Ongeldige LZW-dataformaat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value Out Of Range</source>
        <translation>Waarde buite bereik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Image Description</source>
        <translation>Geen prentbeskrywing nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Interlace Pass</source>
        <translation>Ongeldige interlace-deurgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unexpected end of file</source>
        <translation>Onverwagte einde van lêer</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <location filename="../src/questions/exchange/Gift.cpp" line="+104"/>
        <source>the file is too large</source>
        <translation>die lêer is te groot</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the text is not UTF-8</source>
        <translation>die teks is nie UTF-8 nie</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>the title that starts with :: is not closed</source>
        <translation>die titel wat met :: begin, is nie gesluit nie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>} without an opening {</source>
        <translation>} sonder &apos;n openende {</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a description without answers</source>
        <translation>dit is &apos;n beskrywing sonder antwoorde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the answers opened with { are not closed</source>
        <translation>die antwoorde wat met { oopgemaak is, is nie gesluit nie</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>it is an essay question</source>
        <translation>dit is &apos;n opstelvraag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a numerical question</source>
        <translation>dit is &apos;n numeriese vraag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a true-false question</source>
        <translation>dit is &apos;n waar-of-vals-vraag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its answers are not understood</source>
        <translation>die antwoorde word nie verstaan nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a matching question</source>
        <translation>dit is &apos;n paringsvraag</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an answer has a weight that is not a number</source>
        <translation>&apos;n antwoord het &apos;n gewig wat nie &apos;n getal is nie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is a short-answer question</source>
        <translation>dit is &apos;n kortantwoordvraag</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message numerus="yes">
        <location filename="../src/editor/ImportReport.cpp" line="+30"/>
        <source>%n question</source>
        <translation>
            <numerusform>%n vraag</numerusform>
            <numerusform>%n vrae</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions</source>
        <translation>
            <numerusform>%n vraag</numerusform>
            <numerusform>%n vrae</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>... and %n more</source>
        <comment>lines of a list not shown</comment>
        <translation>
            <numerusform>... en nog %n</numerusform>
            <numerusform>... en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>question %1 of the file repeats question %2</source>
        <comment>%2 is a question of the bank</comment>
        <translation>vraag %1 van die lêer herhaal vraag %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 of the file repeats question %2 of the file</source>
        <translation>vraag %1 van die lêer herhaal vraag %2 van die lêer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>now question %1 repeats question %2</source>
        <comment>both are the numbers of questions in the bank</comment>
        <translation>nou herhaal vraag %1 vraag %2</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n question imported from %1.</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>
            <numerusform>%n vraag uit %1 ingevoer.</numerusform>
            <numerusform>%n vrae uit %1 ingevoer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions imported from %1.</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>
            <numerusform>%n vraag uit %1 ingevoer.</numerusform>
            <numerusform>%n vrae uit %1 ingevoer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n question skipped:</source>
        <translation>
            <numerusform>%n vraag oorgeslaan:</numerusform>
            <numerusform>%n vrae oorgeslaan:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions skipped:</source>
        <translation>
            <numerusform>%n vraag oorgeslaan:</numerusform>
            <numerusform>%n vrae oorgeslaan:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n question left out, repeating others:</source>
        <translation>
            <numerusform>%n vraag weggelaat wat ander herhaal:</numerusform>
            <numerusform>%n vrae weggelaat wat ander herhaal:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions left out, repeating others:</source>
        <translation>
            <numerusform>%n vraag weggelaat wat ander herhaal:</numerusform>
            <numerusform>%n vrae weggelaat wat ander herhaal:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n question imported that repeat others:</source>
        <translation>
            <numerusform>%n vraag ingevoer wat ander herhaal:</numerusform>
            <numerusform>%n vrae ingevoer wat ander herhaal:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions imported that repeat others:</source>
        <translation>
            <numerusform>%n vraag ingevoer wat ander herhaal:</numerusform>
            <numerusform>%n vrae ingevoer wat ander herhaal:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed on the way:</source>
        <translation>Onderweg verander:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported, now question %1:</source>
        <translation>Ingevoer, nou vraag %1:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported, now questions %1 to %2:</source>
        <translation>Ingevoer, nou vrae %1 tot %2:</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <location filename="../src/common/IniFile.cpp" line="+167"/>
        <source>; it is not written over, and these settings are not kept</source>
        <translation>; dit word nie oorskryf nie, en hierdie instellings word nie gehou nie</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <location filename="../src/images/JpegDecoder.cpp" line="+120"/>
        <source>JPEG error: %1</source>
        <comment>%1 is the JPEG library&apos;s own message</comment>
        <translation>JPEG-fout: %1</translation>
    </message>
</context>
<context>
    <name>LiveSpeller</name>
    <message>
        <location filename="../src/spell/core/LiveSpeller.cpp" line="+330"/>
        <source>The word could not be written to &quot;%1&quot;. It is kept, and writing is tried again later.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Die woord kon nie na &quot;%1&quot; geskryf word nie. Dit word behou, en later word weer probeer om dit te skryf.</translation>
    </message>
</context>
<context>
    <name>MarksTable</name>
    <message>
        <location filename="../src/marking/MarksTable.cpp" line="+56"/>
        <source>This marks file is not of this test: %1</source>
        <comment>%1 says why</comment>
        <translation>Hierdie puntelêer is nie van hierdie toets nie: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 of the marks file: %2</source>
        <comment>%2 says what is wrong there</comment>
        <translation>reël %1 van die puntelêer: %2</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The marks file cannot be read: %1</source>
        <translation>Die puntelêer kan nie gelees word nie: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The marks file is empty.</source>
        <translation>Die puntelêer is leeg.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a marks file: its first line should start with pupil,version,score,out_of,percent.</source>
        <translation>Dit is nie &apos;n puntelêer nie: sy eerste reël moet met pupil,version,score,out_of,percent begin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has %1 question columns, and the test has %2 questions.</source>
        <translation>dit het %1 vraagkolomme, en die toets het %2 vrae.</translation>
    </message>
</context>
<context>
    <name>MarkupCheck</name>
    <message>
        <location filename="../src/editor/MarkupCheck.cpp" line="+114"/>
        <source>%1 is not a tag the pages know: it would vanish</source>
        <comment>%1 is a tag, as &quot;&lt;b&gt;&quot;</comment>
        <translation>%1 is nie &apos;n etiket wat die bladsye ken nie: dit sal verdwyn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no closing &quot;&gt;&quot;: it would swallow the text after it</source>
        <translation>%1 het geen sluitende &quot;&gt;&quot; nie: dit sal die teks daarna insluk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is never closed: it would change the rest of the page</source>
        <translation>%1 word nooit gesluit nie: dit sal die res van die bladsy verander</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 closes something the text never opened</source>
        <translation>%1 sluit iets wat die teks nooit oopgemaak het nie</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <location filename="../src/questions/exchange/MoodleXml.cpp" line="+81"/>
        <source>only single-answer multiple-choice questions fit a question file</source>
        <translation>net meerkeusevrae met een korrekte antwoord pas in &apos;n vraelêer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>several answers may be chosen</source>
        <translation>verskeie antwoorde kan gekies word</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>the file is too large</source>
        <translation>die lêer is te groot</translation>
    </message>
</context>
<context>
    <name>NewFiles</name>
    <message>
        <location filename="../src/common/NewFiles.cpp" line="+18"/>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <comment>%1 is a folder, %2 the reason</comment>
        <translation>Kan nie die gids &quot;%1&quot; maak nie: %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../src/htmlviewer/layout/Page.cpp" line="+75"/>
        <source>The page is too large to show: it has %1 MB, and at most %2 MB can be shown.</source>
        <translation>Die bladsy is te groot om te wys: dit is %1 MB, en hoogstens %2 MB kan gewys word.</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <location filename="../src/editor/PictureLoader.cpp" line="+41"/>
        <source>&quot;%1&quot; is not a picture that can be shown (BMP, GIF, JPEG or PNG), or it is damaged.</source>
        <translation>&quot;%1&quot; is nie &apos;n prent wat gewys kan word nie (BMP, GIF, JPEG of PNG), of dit is beskadig.</translation>
    </message>
</context>
<context>
    <name>PicturePreview</name>
    <message>
        <location filename="../src/editor/PicturePreview.cpp" line="+15"/>
        <source>Too large to preview (%1 MB)</source>
        <translation>Te groot om te voorskou (%1 MB)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Actual size: %1 x %2</source>
        <comment>a picture&apos;s width and height in pixels</comment>
        <translation>Werklike grootte: %1 x %2</translation>
    </message>
</context>
<context>
    <name>PngDecoder</name>
    <message>
        <location filename="../src/images/PngDecoder.cpp" line="+239"/>
        <source>Could not read the image because it has an unsupported bit depth.</source>
        <translation>Kon nie die prent lees nie, want dit het &apos;n bitdiepte wat nie ondersteun word nie.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>The current image being loaded has an invalid palette!</source>
        <translation>Die prent wat gelaai word, het &apos;n ongeldige palet!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not read the image because it has an unknown color type.</source>
        <translation>Kon nie die prent lees nie, want dit het &apos;n onbekende kleurtipe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The image could not be loaded because it uses an unknown set of filter types.</source>
        <translation>Die prent kon nie gelaai word nie, want dit gebruik onbekende filtertipes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The image has an unknown interlace method.</source>
        <translation>Die prent het &apos;n onbekende interlace-metode.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The currently being loaded image contains critical(s) chunk(s) not reconized by the decoder.</source>
        <translation>Die prent wat gelaai word, bevat kritieke stukke wat die dekodeerder nie herken nie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The current image requeries a palette but it is not avaliable.</source>
        <translation>Die prent benodig &apos;n palet, maar dit is nie beskikbaar nie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Portable Graphics Network image, it has an invalid file header.</source>
        <translation>Ongeldige PNG-prent: dit het &apos;n ongeldige lêerkop.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t read the PNG image, it has corrupted data. </source>
        <translation>Kan nie die PNG-prent lees nie, dit het beskadigde data. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This PNG image is invalid, the IHDR chunk is either not present or it isn&apos;t the first chunk.</source>
        <translation>Hierdie PNG-prent is ongeldig: die IHDR-stuk ontbreek of is nie die eerste stuk nie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The current image being loaded has no data and could not be loaded.</source>
        <translation>Die prent wat gelaai word, het geen data nie en kon nie gelaai word nie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Portable Network Graphics format handler error</source>
        <translation>Fout in die PNG-formaathanteerder</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../src/htmlviewer/layout/PrintJob.cpp" line="+20"/>
        <source>Printer is not currently printing</source>
        <translation>Drukker druk tans nie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printing in progress</source>
        <translation>Besig om te druk</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Printer selected is not valid</source>
        <translation>Gekose drukker is ongeldig</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The margins leave too little of the paper to print on: at most %1 mm across and %2 mm down may go to margins.</source>
        <translation>Die kantlyne laat te min van die papier om op te druk: hoogstens %1 mm oor die breedte en %2 mm oor die hoogte mag kantlyne wees.</translation>
    </message>
    <message>
        <location line="+320"/>
        <source>Page %1 of %2</source>
        <comment>a printed page&apos;s footer</comment>
        <translation>Bladsy %1 van %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1</source>
        <comment>a printed page&apos;s footer</comment>
        <translation>Bladsy %1</translation>
    </message>
</context>
<context>
    <name>Qti12</name>
    <message>
        <location filename="../src/questions/exchange/Qti12.cpp" line="+104"/>
        <source>it asks for no answer</source>
        <translation>dit vra geen antwoord nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for %1 answers; a question asks for one</source>
        <translation>dit vra %1 antwoorde; &apos;n vraag vra een</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the answer is typed in</source>
        <translation>die antwoord word ingetik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer is a number</source>
        <translation>die antwoord is &apos;n getal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer is a point on a picture</source>
        <translation>die antwoord is &apos;n punt op &apos;n prent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers are matched or grouped</source>
        <translation>antwoorde word gepaar of gegroepeer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for an answer of a kind (%1) that a question file cannot hold</source>
        <translation>dit vra &apos;n soort antwoord (%1) wat &apos;n vraelêer nie kan bevat nie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>several answers may be chosen</source>
        <translation>verskeie antwoorde kan gekies word</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answers are put in order</source>
        <translation>die antwoorde word in volgorde geplaas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the answer is not chosen from a list</source>
        <translation>die antwoord word nie uit &apos;n lys gekies nie</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the file is too large</source>
        <translation>die lêer is te groot</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the package holds no QTI 1.2 questions</source>
        <translation>die pakket bevat geen QTI 1.2-vrae nie</translation>
    </message>
</context>
<context>
    <name>Qti21</name>
    <message>
        <location filename="../src/questions/exchange/Qti21.cpp" line="+54"/>
        <source>it asks for no answer</source>
        <translation>dit vra geen antwoord nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for %1 answers; a question asks for one</source>
        <translation>dit vra %1 antwoorde; &apos;n vraag vra een</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is an %1; a question file holds choices with one right answer</source>
        <translation>dit is &apos;n %1; &apos;n vraelêer bevat keuses met een korrekte antwoord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a %1; a question file holds choices with one right answer</source>
        <translation>dit is &apos;n %1; &apos;n vraelêer bevat keuses met een korrekte antwoord</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>several answers may be chosen</source>
        <translation>verskeie antwoorde kan gekies word</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>the file is too large</source>
        <translation>die lêer is te groot</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the package holds no QTI 2.1 questions</source>
        <translation>die pakket bevat geen QTI 2.1-vrae nie</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>question %1: markup that QTI 2.1 texts cannot hold was left out, its text kept</source>
        <translation>vraag %1: opmaak wat QTI 2.1-tekste nie kan bevat nie, is weggelaat, die teks is behou</translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <location filename="../src/questions/QuestionList.cpp" line="+87"/>
        <source>This is not a valid question file.</source>
        <translation>Dit is nie &apos;n geldige vraelêer nie.</translation>
    </message>
</context>
<context>
    <name>QuestionPages</name>
    <message>
        <location filename="../src/marking/AnswerSheet.cpp" line="+97"/>
        <location line="+53"/>
        <source>Name:</source>
        <comment>on a printed test, before a line</comment>
        <translation>Naam:</translation>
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
        <translation>Antwoordblad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sheet %1 of %2</source>
        <comment>on an answer sheet of several</comment>
        <translation>Blad %1 van %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fill one box in each row fully, in pencil or dark pen. To cancel a mark, rub it out as well as you can: the teacher checks every box that is not clear.</source>
        <translation>Vul een blokkie in elke ry heeltemal in, met potlood of donker pen. Om &apos;n merk te kanselleer, vee dit so goed as wat jy kan uit: die onderwyser kontroleer elke blokkie wat nie duidelik is nie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version</source>
        <comment>above the letter of a test&apos;s version</comment>
        <translation>Weergawe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pupil number</source>
        <comment>above the grid of digits on an answer sheet</comment>
        <translation>Leerdernommer</translation>
    </message>
    <message>
        <location filename="../src/questions/PrintedBank.cpp" line="+63"/>
        <source>Version %1</source>
        <comment>%1 is the letter of a test&apos;s version</comment>
        <translation>Weergawe %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Answer key</source>
        <translation>Antwoordsleutel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer key, version %1</source>
        <comment>%1 is the letter of a test&apos;s version</comment>
        <translation>Antwoordsleutel, weergawe %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seed %1</source>
        <comment>%1 is a number</comment>
        <translation>Beginwaarde %1</translation>
    </message>
    <message>
        <location filename="../src/questions/QuestionHtml.cpp" line="+32"/>
        <source>Question %1</source>
        <comment>a question&apos;s heading in the pages; %1 is its number</comment>
        <translation>Vraag %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Answer %1: </source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Antwoord %1: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click on one of the buttons below to select an answer</source>
        <translation>Klik op een van die knoppies hieronder om &apos;n antwoord te kies</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <location filename="../src/editor/RecoveryFile.cpp" line="+61"/>
        <source>The recovery copy holds a value out of range.</source>
        <translation>Die herstelkopie bevat &apos;n waarde buite bereik.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The recovery copy holds an unknown edit mode.</source>
        <translation>Die herstelkopie bevat &apos;n onbekende redigeermodus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The recovery copy edits no question.</source>
        <translation>Die herstelkopie redigeer geen vraag nie.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is not a recovery copy of this program.</source>
        <translation>Dit is nie &apos;n herstelkopie van hierdie program nie.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <source>The recovery copy is cut short.</source>
        <translation>Die herstelkopie is afgekap.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The recovery copy has data after its end.</source>
        <translation>Die herstelkopie het data ná sy einde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The recovery copy is too large to read.</source>
        <translation>Die herstelkopie is te groot om te lees.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Kan nie &quot;%1&quot; verwyder nie: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot keep &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Kan nie &quot;%1&quot; hou nie: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Kan nie &quot;%1&quot; sluit nie: %2</translation>
    </message>
</context>
<context>
    <name>ResultsController</name>
    <message>
        <location filename="../src/editor/ResultsController.cpp" line="+66"/>
        <source>Recorded beside %1, in place of this test&apos;s earlier analysis.</source>
        <translation>Langs %1 aangeteken, in die plek van hierdie toets se vorige ontleding.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded beside %1.</source>
        <translation>Langs %1 aangeteken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The bank %1 is not open and not beside the test&apos;s record: these figures are not recorded.</source>
        <translation>Die bank %1 is nie oop nie en nie langs die toets se rekord nie: hierdie syfers word nie aangeteken nie.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Pupils</source>
        <translation>Leerders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions with a key</source>
        <translation>Vrae met &apos;n sleutel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean score</source>
        <translation>Gemiddelde punt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median score</source>
        <translation>Mediaanpunt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard deviation</source>
        <translation>Standaardafwyking</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consistency (KR-20)</source>
        <translation>Konsekwentheid (KR-20)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard error of measurement</source>
        <translation>Standaardmeetfout</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Results of test %1</source>
        <translation>Uitslae van toets %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility</source>
        <translation>Maklikheid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrimination</source>
        <translation>Diskriminasie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper-lower</source>
        <translation>Bo-onder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Findings</source>
        <translation>Bevindings</translation>
    </message>
</context>
<context>
    <name>ScanFiles</name>
    <message>
        <location filename="../src/marking/ScanFiles.cpp" line="+85"/>
        <source>The picture&apos;s size cannot be read: the file is damaged.</source>
        <translation>Die prent se grootte kan nie gelees word nie: die lêer is beskadig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture is %1 x %2 pixels, more than a scanned page can be (at most %3 million pixels): scan at 600 dpi or less.</source>
        <translation>Die prent is %1 x %2 pieksels, meer as wat &apos;n geskandeerde bladsy kan wees (hoogstens %3 miljoen pieksels): skandeer teen 600 dpi of minder.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This is not a scan: only PDF, PNG, JPEG and TIFF files are read.</source>
        <translation>Dit is nie &apos;n skandering nie: slegs PDF-, PNG-, JPEG- en TIFF-lêers word gelees.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture is damaged and cannot be read.</source>
        <translation>Die prent is beskadig en kan nie gelees word nie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The PDF file is too large to read.</source>
        <translation>Die PDF-lêer is te groot om te lees.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF file is damaged or locked with a password, and cannot be read.</source>
        <translation>Die PDF-lêer is beskadig of met &apos;n wagwoord gesluit en kan nie gelees word nie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The PDF file is locked with a password: save the scan without one.</source>
        <translation>Die PDF-lêer is met &apos;n wagwoord gesluit: stoor die skandering sonder een.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The PDF file has no pages.</source>
        <translation>Die PDF-lêer het geen bladsye nie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF file has %1 pages, more than the %2 that one file may have: split it.</source>
        <translation>Die PDF-lêer het %1 bladsye, meer as die %2 wat een lêer mag hê: verdeel dit.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the page is damaged</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>die bladsy is beskadig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the page is too large to render</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>die bladsy is te groot om te vertoon</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the page cannot be rendered</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>die bladsy kan nie vertoon word nie</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../src/htmlviewer/parse/Scanner.cpp" line="+147"/>
        <source>Open Comment at End of HTML File</source>
        <translation>Oop kommentaar aan die einde van HTML-lêer</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Not an HTML or Text document</source>
        <translation>Nie &apos;n HTML- of teksdokument nie</translation>
    </message>
</context>
<context>
    <name>SpellSettings</name>
    <message>
        <location filename="../src/editor/SpellSettings.cpp" line="+27"/>
        <source>Order suggestions by typing closeness</source>
        <translation>Orden voorstelle volgens tiknabyheid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark repeated words while typing</source>
        <translation>Merk herhaalde woorde terwyl u tik</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <location filename="../src/editor/qt/AboutFrm.cpp" line="+17"/>
        <source>About</source>
        <translation>Oor</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Orvane Educational Software
Questions on mechanisms for teachers</source>
        <translation>Orvane Educational Software
Vrae oor meganismes vir onderwysers</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/editor/qt/AboutFrm.h" line="+15"/>
        <source>Duzoruvuro help: about this editor</source>
        <translation>Duzoruvuro-hulp: oor hierdie redigeerder</translation>
    </message>
</context>
<context>
    <name>TAnswerBars</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="+187"/>
        <source>Answers to question %1</source>
        <translation>Antwoorde op vraag %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (key)</source>
        <translation>%1 (sleutel)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>blank</source>
        <translation>leeg</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>several</source>
        <translation>verskeie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>% of pupils</source>
        <translation>% van leerders</translation>
    </message>
</context>
<context>
    <name>TEditFrm</name>
    <message>
        <location filename="../src/editor/qt/EditFrm.cpp" line="+104"/>
        <source>Question preview</source>
        <translation>Vraagvoorskou</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The selected question&apos;s record in the tests analysed (Tools, Test results)</source>
        <translation>Die gekose vraag se rekord in die ontlede toetse (Gereedskap, Toetsuitslae)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read-only</source>
        <translation>Leesalleen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This bank is saved only under another name (File, Save As).</source>
        <translation>Hierdie vraebank word slegs onder &apos;n ander naam gestoor (Lêer, Stoor as).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The editor starts with its usual settings, and the settings of this session are not kept, so that the file stays as it is.</source>
        <translation>Die redigeerder begin met sy gewone instellings, en die instellings van hierdie sessie word nie gehou nie, sodat die lêer bly soos dit is.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;File</source>
        <translation>&amp;Lêer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Nuut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Stoor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Stoor &amp;as...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import file..</source>
        <translation>Lêer &amp;invoer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export selected questions</source>
        <translation>Voer &amp;gekose vrae uit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Question file</source>
        <translation>&amp;Vraelêer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;HTML file</source>
        <translation>&amp;HTML-lêer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expo&amp;rt</source>
        <translation>Uitvoe&amp;r</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>as &amp;Moodle XML</source>
        <translation>as &amp;Moodle XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;GIFT</source>
        <translation>as &amp;GIFT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;Aiken</source>
        <translation>as &amp;Aiken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;QTI 1.2 package</source>
        <translation>as &amp;QTI 1.2-pakket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as QTI 2.&amp;1 package</source>
        <translation>as QTI 2.&amp;1-pakket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Web page (any browser)</source>
        <translation>&amp;Webblad (enige blaaier)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Druk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All questions</source>
        <translation>&amp;Alle vrae</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected questions</source>
        <translation>&amp;Gekose vrae</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Set&amp;up...</source>
        <translation>Dru&amp;kkeropstelling...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent &amp;files</source>
        <translation>Onlangse &amp;lêers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Verlaat</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Questions</source>
        <translation>&amp;Vrae</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;New question</source>
        <translation>&amp;Nuwe vraag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>R&amp;edigeer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Update</source>
        <translation>Werk &amp;by</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Kanselleer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;HTML preview</source>
        <translation>&amp;HTML-voorskou</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Delete</source>
        <translation>&amp;Skrap</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dup&amp;licate</source>
        <translation>&amp;Dupliseer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move u&amp;p</source>
        <translation>Skuif o&amp;p</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move do&amp;wn</source>
        <translation>Skuif a&amp;f</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+264"/>
        <source>Und&amp;o</source>
        <translation>&amp;Ontdoen</translation>
    </message>
    <message>
        <location line="-263"/>
        <location line="+266"/>
        <source>&amp;Redo</source>
        <translation>He&amp;rdoen</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>&amp;Find...</source>
        <translation>&amp;Vind...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check &amp;all entries</source>
        <translation>Merk &amp;alles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear chec&amp;ks</source>
        <translation>&amp;Wis merkies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renum&amp;ber</source>
        <translation>Herno&amp;mmer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Options</source>
        <translation>&amp;Opsies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Auto save</source>
        <translation>&amp;Outomatiese stoor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The desktop&apos;s language</source>
        <translation>Die werkskerm se taal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Tools</source>
        <translation>&amp;Nutsgoed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check &amp;all questions</source>
        <translation>Speltoets: &amp;alle vrae</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check &amp;current question</source>
        <translation>Speltoets: &amp;huidige vraag</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spelling &amp;options...</source>
        <translation>Speltoets&amp;opsies...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mark scanned answer sheets...</source>
        <translation>&amp;Merk geskandeerde antwoordblaaie...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The marking of scanned sheets cannot be loaded (%1): reinstall the program.</source>
        <translation>Die nasien van geskandeerde blaaie kan nie gelaai word nie (%1): installeer die program weer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Test &amp;results...</source>
        <translation>Toets&amp;uitslae...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Soek in Hulp...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>&amp;Oor...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The test results cannot be loaded (%1): reinstall the program.</source>
        <translation>Die toetsuitslae kan nie gelaai word nie (%1): installeer die program weer.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the desktop&apos;s language</source>
        <translation>die werkskerm se taal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program will speak %1 from its next start.</source>
        <translation>Die program sal %1 gebruik vanaf die volgende keer dat dit begin.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>(&amp;none)</source>
        <translation>(&amp;geen)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source> (%1)</source>
        <comment>the questions an export writes</comment>
        <translation> (%1)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Und&amp;o %1</source>
        <comment>%1 names the change to undo</comment>
        <translation>&amp;Ontdoen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo %1</source>
        <comment>%1 names the change to redo</comment>
        <translation>He&amp;rdoen: %1</translation>
    </message>
</context>
<context>
    <name>TEditToolBar</name>
    <message>
        <location filename="../src/editor/qt/EditToolBar.cpp" line="+76"/>
        <source>New</source>
        <translation>Nuut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a new question</source>
        <translation>Voeg &apos;n nuwe vraag by</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Redigeer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the current question</source>
        <translation>Redigeer die huidige vraag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Werk by</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save changes to the current question</source>
        <translation>Stoor veranderinge aan die huidige vraag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel edit</source>
        <translation>Kanselleer redigering</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a file</source>
        <translation>Open &apos;n lêer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Stoor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the current file</source>
        <translation>Stoor die huidige lêer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview question as HTML</source>
        <translation>Voorskou vraag as HTML</translation>
    </message>
</context>
<context>
    <name>TEditorSpelling</name>
    <message>
        <location filename="../src/editor/qt/EditorSpelling.cpp" line="+95"/>
        <source>The spelling settings could not be saved. They are kept, and saving is tried again later.</source>
        <translation>Die speltoetsinstellings kon nie gestoor word nie. Hulle word behou, en later word weer probeer om hulle te stoor.</translation>
    </message>
</context>
<context>
    <name>TFacilityChart</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="-84"/>
        <source>Facility and discrimination</source>
        <translation>Maklikheid en diskriminasie</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Facility (share right)</source>
        <translation>Maklikheid (deel reg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrimination (item-rest)</source>
        <translation>Diskriminasie (item-res)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Question %1: facility %2, discrimination %3</source>
        <translation>Vraag %1: maklikheid %2, diskriminasie %3</translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <location filename="../src/htmlviewer/qt/FindBar.cpp" line="+15"/>
        <source>Find:</source>
        <translation>Soek:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match case</source>
        <translation>Hooflettergevoelig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Sluit</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Not found</source>
        <translation>Nie gevind nie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Found</source>
        <translation>Gevind</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../src/editor/qt/HelpWindow.cpp" line="+50"/>
        <source>Duzoruvuro Help</source>
        <translation>Duzoruvuro-hulp</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Vorentoe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+250"/>
        <source>Print</source>
        <translation>Druk</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Print this page (Ctrl+P)</source>
        <translation>Druk hierdie bladsy (Ctrl+P)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Type the words to find:</source>
        <translation>Tik die woorde om te soek:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Search</source>
        <translation>Soek</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>No page holds all of these words.</source>
        <translation>Geen bladsy bevat al hierdie woorde nie.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n page found</source>
        <translation>
            <numerusform>%n bladsy gevind</numerusform>
            <numerusform>%n bladsye gevind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n pages found</source>
        <translation>
            <numerusform>%n bladsy gevind</numerusform>
            <numerusform>%n bladsye gevind</numerusform>
        </translation>
    </message>
    <message>
        <location line="+110"/>
        <source>The page could not be printed.</source>
        <translation>Die bladsy kon nie gedruk word nie.</translation>
    </message>
</context>
<context>
    <name>TMarkingDialog</name>
    <message>
        <location filename="../src/editor/qt/MarkingDialog.cpp" line="+47"/>
        <source>Mark scanned answer sheets</source>
        <translation>Merk geskandeerde antwoordblaaie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The test&apos;s record (written when the test was printed with answer sheets):</source>
        <translation>Die toets se rekord (geskryf toe die toets met antwoordblaaie gedruk is):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Blaai...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scans (PDF files from a copier, or pictures from a phone or a scanner):</source>
        <translation>Die skanderings (PDF-lêers van &apos;n kopieermasjien, of prente van &apos;n foon of &apos;n skandeerder):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add scans...</source>
        <translation>&amp;Voeg skanderings by...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>&amp;Verwyder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Read the sheets</source>
        <translation>&amp;Lees die blaaie</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+88"/>
        <source>Close</source>
        <translation>Sluit</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Type the letters the pupil marked (A to E), a space for none, and press Enter for the next; Accept takes the reading as it is.</source>
        <translation>Tik die letters wat die leerder gemerk het (A tot E), &apos;n spasie vir geen, en druk Enter vir die volgende; Aanvaar neem die lesing soos dit is.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Accept the reading</source>
        <translation>&amp;Aanvaar die lesing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Stoor as CSV...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The test&apos;s record</source>
        <translation>Die toets se rekord</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test records (*.test.json)</source>
        <translation>Toetsrekords (*.test.json)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scanned answer sheets</source>
        <translation>Geskandeerde antwoordblaaie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scans (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;All files (*)</source>
        <translation>Skanderings (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;Alle lêers (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add the scans of the answer sheets first.</source>
        <translation>Voeg eers die skanderings van die antwoordblaaie by.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reading the sheets...</source>
        <translation>Lees die blaaie...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Reading %1...</source>
        <translation>Lees %1...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Questions left to check: %1</source>
        <translation>Vrae oor om na te gaan: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no number</source>
        <translation>geen nommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing marked</source>
        <translation>niks gemerk nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question %1 of version %2, pupil %3 (%4): read as %5.</source>
        <translation>Vraag %1 van weergawe %2, leerder %3 (%4): gelees as %5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>(no picture)</source>
        <translation>(geen prent nie)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Test %1, answer sheets read: %2</source>
        <translation>Toets %1, antwoordblaaie gelees: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(cancelled: the pages after were not read)</source>
        <translation>(gekanselleer: die bladsye daarna is nie gelees nie)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pupil</source>
        <translation>Leerder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Weergawe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Punte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per cent</source>
        <translation>Persent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To check</source>
        <translation>Om na te gaan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sheet</source>
        <translation>die blad</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save the marks</source>
        <translation>Stoor die punte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-lêers (*.csv)</translation>
    </message>
</context>
<context>
    <name>TPageViewer</name>
    <message>
        <location filename="../src/htmlviewer/qt/PageViewer.cpp" line="+310"/>
        <location line="+611"/>
        <location line="+55"/>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <location line="-646"/>
        <source>Can&apos;t locate file: %1</source>
        <translation>Kan nie lêer vind nie: %1</translation>
    </message>
</context>
<context>
    <name>TPicturePanel</name>
    <message>
        <location filename="../src/editor/qt/PicturePanel.cpp" line="+43"/>
        <source>Add a picture</source>
        <translation>Voeg &apos;n prent by</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the picture from the question</source>
        <translation>Verwyder die prent uit die vraag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use thumbnail size</source>
        <translation>Gebruik duimnaelgrootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display reduced size picture</source>
        <translation>Wys verkleinde prent</translation>
    </message>
</context>
<context>
    <name>TPicturePreviewPane</name>
    <message>
        <location filename="../src/editor/qt/QtPlatform.cpp" line="+220"/>
        <source>Preview</source>
        <translation>Voorskou</translation>
    </message>
</context>
<context>
    <name>TPrintOptionsTab</name>
    <message>
        <location filename="../src/editor/qt/PrintOptionsTab.cpp" line="+34"/>
        <source>&amp;Questions</source>
        <translation>&amp;Vrae</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;The questions</source>
        <translation>&amp;Die vrae</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The questions, then an &amp;answer key</source>
        <translation>Die vrae, dan &apos;n &amp;antwoordsleutel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The answer &amp;key alone</source>
        <translation>Slegs die antwoord&amp;sleutel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line for a &amp;name and the date at the top</source>
        <translation>Bo-aan &apos;n reël vir &amp;naam en datum</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Versions:</source>
        <translation>&amp;Weergawes:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The same seed prints the same versions again</source>
        <translation>Dieselfde beginwaarde druk weer dieselfde weergawes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Seed:</source>
        <translation>&amp;Beginwaarde:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shuffle &amp;questions</source>
        <translation>Skommel vra&amp;e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shuffle ans&amp;wers</source>
        <translation>Sk&amp;ommel antwoorde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version A as in the &amp;bank</source>
        <translation>Weergawe A soos in die vraeban&amp;k</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All keys together at the &amp;end</source>
        <translation>A&amp;lle sleutels saam aan die einde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An answer s&amp;heet for each version</source>
        <translation>&apos;n An&amp;twoordblad vir elke weergawe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>None</source>
        <comment>no pupil-number grid on the answer sheets</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pupils mark their number on the answer sheet, a digit in each column</source>
        <translation>Leerders merk hul nommer op die antwoordblad, een syfer in elke kolom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digits of the &amp;pupil number:</source>
        <translation>Syfers van die &amp;leerdernommer:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prev&amp;iew...</source>
        <translation>Voorsko&amp;u...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Last: %1</source>
        <comment>%1 is the seed number of the last print</comment>
        <translation>Laaste: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The seed of the last print</source>
        <translation>Die beginwaarde van die laaste drukwerk</translation>
    </message>
</context>
<context>
    <name>TQtPrintDevice</name>
    <message>
        <location filename="../src/htmlviewer/qt/PagePrinter.cpp" line="+34"/>
        <location line="+74"/>
        <source>Printer selected is not valid</source>
        <translation>Gekose drukker is ongeldig</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer could not start a new page</source>
        <translation>Die drukker kon nie &apos;n nuwe bladsy begin nie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer reported an error at the end of the document</source>
        <translation>Die drukker het &apos;n fout aan die einde van die dokument gemeld</translation>
    </message>
</context>
<context>
    <name>TQtPrinter</name>
    <message>
        <location filename="../src/editor/qt/QtPlatform.cpp" line="+114"/>
        <source>Printing...</source>
        <translation>Druk tans...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Druk</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printing page %1...</source>
        <translation>Druk bladsy %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Counting the pages...</source>
        <translation>Tel die bladsye...</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+5"/>
        <source>Print Preview</source>
        <translation>Drukvoorskou</translation>
    </message>
</context>
<context>
    <name>TQtProgressView</name>
    <message>
        <location filename="../src/editor/qt/ProgressDialog.cpp" line="+8"/>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
</context>
<context>
    <name>TQtReportView</name>
    <message>
        <location filename="../src/editor/qt/ReportDialog.cpp" line="+24"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieer</translation>
    </message>
</context>
<context>
    <name>TQuestionListPanel</name>
    <message>
        <location filename="../src/editor/qt/QuestionListPanel.cpp" line="+30"/>
        <source>Question list</source>
        <translation>Vraelys</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type words to list only the questions with them; Escape clears the filter</source>
        <translation>Tik woorde om slegs die vrae daarmee te lys; Escape maak die filter skoon</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+58"/>
        <source>Topics</source>
        <translation>Onderwerpe</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>List only questions in some topic areas, with a picture, or without a correct answer</source>
        <translation>Lys slegs vrae in sekere onderwerpareas, met &apos;n prent, of sonder &apos;n korrekte antwoord</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>Has a &amp;picture</source>
        <translation>Met &apos;n &amp;prent</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>No correct a&amp;nswer</source>
        <translation>Sonder korrekte &amp;antwoord</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+13"/>
        <source>Never &amp;used in a test</source>
        <translation>Nog nooit in &apos;n toets &amp;gebruik</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+20"/>
        <source>&amp;Clear the filter</source>
        <translation>Maak filter &amp;skoon</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+14"/>
        <source>Did not &amp;discriminate</source>
        <translation>Het nie ge&amp;diskrimineer nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its discrimination in the last test that used it was below %1</source>
        <translation>Sy diskriminasie in die laaste toets wat dit gebruik het, was onder %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Topics *</source>
        <comment>the filter button while a filter is on</comment>
        <translation>Onderwerpe *</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click to select a question</source>
        <translation>Klik om &apos;n vraag te kies</translation>
    </message>
</context>
<context>
    <name>TQuestionTable</name>
    <message>
        <location filename="../src/editor/qt/ResultsPanels.cpp" line="+58"/>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility</source>
        <translation>Maklikheid</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Discrimination</source>
        <translation>Diskriminasie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper-lower</source>
        <translation>Bo-onder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blank</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Findings</source>
        <translation>Bevindings</translation>
    </message>
</context>
<context>
    <name>TResultsWindow</name>
    <message>
        <location filename="../src/editor/qt/ResultsWindow.cpp" line="+28"/>
        <location line="+59"/>
        <source>Test results</source>
        <translation>Toetsuitslae</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&amp;File</source>
        <translation>&amp;Lêer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Druk...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as P&amp;DF...</source>
        <translation>Voer uit as &amp;PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export figures as CS&amp;V...</source>
        <translation>Voer syfers uit as CS&amp;V...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Sluit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printed test&apos;s record</source>
        <translation>Die gedrukte toets se rekord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test records (*.test.json);;All files (*)</source>
        <translation>Toetsrekords (*.test.json);;Alle lêers (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The class&apos;s marks or typed answers</source>
        <translation>Die klas se punte of getikte antwoorde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marks (*.csv);;All files (*)</source>
        <translation>Punte (*.csv);;Alle lêers (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Test results: test %1</source>
        <translation>Toetsuitslae: toets %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+18"/>
        <source>Export as PDF</source>
        <translation>Voer uit as PDF</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-lêers (*.pdf)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+7"/>
        <source>Export figures as CSV</source>
        <translation>Voer syfers uit as CSV</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-lêers (*.csv)</translation>
    </message>
</context>
<context>
    <name>TScoreHistogram</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="-68"/>
        <source>Scores</source>
        <translation>Punte</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Score</source>
        <translation>Punte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pupils</source>
        <translation>Leerders</translation>
    </message>
</context>
<context>
    <name>TTextTabs</name>
    <message>
        <location filename="../src/editor/qt/TextTabs.cpp" line="+17"/>
        <source>Question text</source>
        <translation>Vraagteks</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer A</source>
        <translation>Antwoord A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer B</source>
        <translation>Antwoord B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer C</source>
        <translation>Antwoord C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer D</source>
        <translation>Antwoord D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer E</source>
        <translation>Antwoord E</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Type question / answer text in the box</source>
        <translation>Tik vraag- / antwoordteks in die blokkie</translation>
    </message>
</context>
<context>
    <name>TTopicAnswerPanel</name>
    <message>
        <location filename="../src/editor/qt/TopicAnswerPanel.cpp" line="+47"/>
        <source>Topic area</source>
        <translation>Onderwerparea</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>  Correct answer</source>
        <translation>  Korrekte antwoord</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Select the correct answer for the question</source>
        <translation>Kies die korrekte antwoord vir die vraag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick one or more boxes to show topic areas</source>
        <translation>Merk een of meer blokkies om onderwerpareas aan te dui</translation>
    </message>
</context>
<context>
    <name>TestRecord</name>
    <message>
        <location filename="../src/marking/TestRecord.cpp" line="+90"/>
        <source>This is not a usable test record: %1</source>
        <comment>%1 says why</comment>
        <translation>Dit is nie &apos;n bruikbare toetsrekord nie: %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>it is not the record of a printed test.</source>
        <translation>dit is nie die rekord van &apos;n gedrukte toets nie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it was written by a newer version of the program.</source>
        <translation>dit is deur &apos;n nuwer weergawe van die program geskryf.</translation>
    </message>
</context>
<context>
    <name>Topics</name>
    <message>
        <location filename="../src/questions/MechQuestion.cpp" line="+10"/>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levers</source>
        <translation>Hefbome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linkages</source>
        <translation>Koppelstangstelsels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gears</source>
        <translation>Ratte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ratchet and pawl</source>
        <translation>Palrat en pal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulley systems</source>
        <translation>Katrolstelsels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sprockets and chain</source>
        <translation>Kettingratte en ketting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lifting systems</source>
        <translation>Hystelsels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cams and followers</source>
        <translation>Nokke en volgers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crank and slider</source>
        <translation>Slinger en glyer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screw threads</source>
        <translation>Skroefdraad</translation>
    </message>
</context>
<context>
    <name>TypedAnswers</name>
    <message>
        <location filename="../src/marking/TypedAnswers.cpp" line="+15"/>
        <source>line %1 of the answers file: %2</source>
        <comment>%2 says what is wrong there</comment>
        <translation>reël %1 van die antwoordlêer: %2</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The answers file cannot be read: %1</source>
        <translation>Die antwoordlêer kan nie gelees word nie: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answers file is empty.</source>
        <translation>Die antwoordlêer is leeg.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a file of typed answers: its first line should start with pupil,version,1.</source>
        <translation>Dit is nie &apos;n lêer van getikte antwoorde nie: sy eerste reël moet met pupil,version,1 begin.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This answers file is not of this test: it has %1 question columns, and the test has %2 questions.</source>
        <translation>Hierdie antwoordlêer is nie van hierdie toets nie: dit het %1 vraagkolomme, en die toets het %2 vrae.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../src/questions/exchange/WebPage.cpp" line="-118"/>
        <source>question %1: its picture %2 is no BMP, GIF, JPEG or PNG picture; the question was written without it</source>
        <translation>vraag %1: sy prent %2 is nie &apos;n BMP-, GIF-, JPEG- of PNG-prent nie; die vraag is sonder die prent geskryf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Picture for question %1</source>
        <translation>Prent vir vraag %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question %1</source>
        <comment>a question&apos;s heading; %1 is its number</comment>
        <translation>Vraag %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The correct answer is not set for this question.</source>
        <translation>Die korrekte antwoord is nie vir hierdie vraag gestel nie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not answered: the answer is %1</source>
        <comment>%1 is the right answer&apos;s letter</comment>
        <translation>Nie beantwoord nie: die antwoord is %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct</source>
        <translation>Korrek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not correct: the answer is %1</source>
        <comment>%1 is the right answer&apos;s letter</comment>
        <translation>Nie korrek nie: die antwoord is %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check my answers</source>
        <translation>Kontroleer my antwoorde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 correct</source>
        <comment>%1 answers right of %2 questions</comment>
        <translation>%1 van %2 korrek</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Questions</source>
        <comment>the page&apos;s title when the bank has no name</comment>
        <translation>Vrae</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>en</source>
        <comment>the language of the page, as its code: de, fr, pt-BR...</comment>
        <translation>af</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <location filename="../src/questions/exchange/XmlDocument.cpp" line="+40"/>
        <source>the element &lt;%1&gt; opened on line %2 is not closed before &lt;/%3&gt;</source>
        <translation>die element &lt;%1&gt; wat op reël %2 oopgemaak is, is nie voor &lt;/%3&gt; gesluit nie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file ends before the element &lt;%1&gt; opened on line %2 is closed</source>
        <translation>die lêer eindig voordat die element &lt;%1&gt; wat op reël %2 oopgemaak is, gesluit is</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file holds no XML</source>
        <translation>die lêer bevat geen XML nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file does not start as XML does</source>
        <translation>die lêer begin nie soos XML begin nie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something follows the end of the document</source>
        <translation>iets volg ná die einde van die dokument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a character is not allowed here, or the text is not in the encoding the file declares (UTF-8 when it declares none)</source>
        <translation>&apos;n karakter word nie hier toegelaat nie, of die teks is nie in die enkodering wat die lêer aandui nie (UTF-8 as dit geen aandui nie)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file&apos;s encoding cannot be read</source>
        <translation>die lêer se enkodering kan nie gelees word nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a character reference (&amp;#...;) names no character that XML allows</source>
        <translation>&apos;n karakterverwysing (&amp;#...;) noem geen karakter wat XML toelaat nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the entity &amp;%1; is not defined</source>
        <translation>die entiteit &amp;%1; is nie gedefinieer nie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a &lt; or &amp; does not start markup (write &amp;lt; or &amp;amp; in text)</source>
        <translation>&apos;n &lt; of &amp; begin nie opmaak nie (skryf &amp;lt; of &amp;amp; in teks)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an attribute&apos;s value holds a &lt; (write &amp;lt;)</source>
        <translation>&apos;n kenmerk se waarde bevat &apos;n &lt; (skryf &amp;lt;)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an attribute has no value in quotes</source>
        <translation>&apos;n kenmerk het geen waarde tussen aanhalingstekens nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an element has the same attribute twice</source>
        <translation>&apos;n element het dieselfde kenmerk twee keer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value in quotes is not closed</source>
        <translation>&apos;n waarde tussen aanhalingstekens is nie gesluit nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a tag is not closed with &gt;</source>
        <translation>&apos;n etiket is nie met &gt; gesluit nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a comment (&lt;!--) is not closed</source>
        <translation>&apos;n kommentaar (&lt;!--) is nie gesluit nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a CDATA section is not closed</source>
        <translation>&apos;n CDATA-afdeling is nie gesluit nie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the elements are nested more than 256 deep</source>
        <translation>die elemente is meer as 256 vlakke diep genes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a text is longer than 10 MB</source>
        <translation>&apos;n teks is langer as 10 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the XML is not well-formed (the XML reader&apos;s error %1)</source>
        <translation>die XML is nie goed gevorm nie (die XML-leser se fout %1)</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>an element holds more than %1 attributes</source>
        <translation>&apos;n element het meer as %1 attribute</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not enough memory to read the file</source>
        <translation>nie genoeg geheue om die lêer te lees nie</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a document type declaration is not accepted in a question file</source>
        <translation>&apos;n dokumenttipe-verklaring word nie in &apos;n vraelêer aanvaar nie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a document type declaration that declares entities or elements is not accepted in a question file</source>
        <translation>&apos;n dokumenttipe-verklaring wat entiteite of elemente verklaar, word nie in &apos;n vraelêer aanvaar nie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XML is not well-formed</source>
        <translation>die XML is nie goed gevorm nie</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <location filename="../src/questions/exchange/ZipArchive.cpp" line="+88"/>
        <source>the zip file cannot be read: %1</source>
        <translation>die zip-lêer kan nie gelees word nie: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is not a zip file that can be read (%1)</source>
        <translation>die lêer is nie &apos;n zip-lêer wat gelees kan word nie (%1)</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>the zip file holds more than %1 files</source>
        <translation>die zip-lêer bevat meer as %1 lêers</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>entry %1 of the zip file is damaged</source>
        <translation>inskrywing %1 van die zip-lêer is beskadig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the zip file holds &quot;%1&quot;, a name outside its own folder</source>
        <translation>die zip-lêer bevat &quot;%1&quot;, &apos;n naam buite sy eie gids</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the zip file holds &quot;%1&quot;, a link</source>
        <translation>die zip-lêer bevat &quot;%1&quot;, &apos;n skakel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; would unpack to %2 MB from %3 bytes: the zip file looks made to fill the disk or the memory (a zip bomb) and is not read</source>
        <translation>&quot;%1&quot; sou uit %3 grepe tot %2 MB uitpak: die zip-lêer lyk gemaak om die skyf of die geheue te vul (&apos;n zip-bom) en word nie gelees nie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the files in the zip file add up to more than %1 MB</source>
        <translation>die lêers in die zip-lêer is saam groter as %1 MB</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&quot;%1&quot; in the zip file is larger than %2 MB</source>
        <translation>&quot;%1&quot; in die zip-lêer is groter as %2 MB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; in the zip file is damaged or compressed in a way that cannot be read</source>
        <translation>&quot;%1&quot; in die zip-lêer is beskadig of saamgepers op &apos;n manier wat nie gelees kan word nie</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <location filename="../src/results/FiguresReport.cpp" line="+54"/>
        <source>%1 (removed)</source>
        <comment>a question&apos;s place in the bank</comment>
        <translation>%1 (verwyder)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (now %2)</source>
        <comment>a question&apos;s place in the bank then and now</comment>
        <translation>%1 (nou %2)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Test %1: %2 pupils, %3 questions with a key</source>
        <translation>Toets %1: %2 leerders, %3 vrae met &apos;n sleutel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mean %1, median %2, standard deviation %3</source>
        <translation>Gemiddeld %1, mediaan %2, standaardafwyking %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consistency (KR-20) %1, standard error of measurement %2</source>
        <translation>Konsekwentheid (KR-20) %1, standaardmeetfout %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scores:</source>
        <translation>Punte:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Question %1: facility %2, discrimination %3, upper-lower %4, blank %5</source>
        <translation>Vraag %1: maklikheid %2, diskriminasie %3, bo-onder %4, leeg %5</translation>
    </message>
    <message>
        <location filename="../src/results/Findings.cpp" line="+17"/>
        <source>Almost everyone answered it right (facility %1): too easy to tell pupils apart.</source>
        <translation>Byna almal het dit reg beantwoord (maklikheid %1): te maklik om leerders te onderskei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Almost nobody answered it right (facility %1).</source>
        <translation>Byna niemand het dit reg beantwoord nie (maklikheid %1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The weaker pupils did better on it than the stronger ones (discrimination %1).</source>
        <translation>Die swakker leerders het beter daarmee gevaar as die sterker leerders (diskriminasie %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It did not discriminate: stronger and weaker pupils did about as well (discrimination %1).</source>
        <translation>Dit het nie gediskrimineer nie: sterker en swakker leerders het omtrent ewe goed gevaar (diskriminasie %1).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Check the key: the strongest third chose %1 more often than the key %2 (%1: %3, %2: %4).</source>
        <translation>Kontroleer die sleutel: die sterkste derde het %1 meer gekies as die sleutel %2 (%1: %3, %2: %4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Answer %1 does not distract: nobody chose it.</source>
        <translation>Antwoord %1 lei nie af nie: niemand het dit gekies nie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This question is no longer in the bank; its figures are kept under its fingerprint.</source>
        <translation>Hierdie vraag is nie meer in die bank nie; sy syfers word onder sy vingerafdruk bewaar.</translation>
    </message>
    <message>
        <location filename="../src/results/ItemAnalysis.cpp" line="+41"/>
        <source>The marks file holds no pupils.</source>
        <translation>Die puntelêer bevat geen leerders nie.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Only one pupil: the figures that compare pupils (consistency, discrimination) cannot be computed.</source>
        <translation>Net een leerder: die syfers wat leerders vergelyk (konsekwentheid, diskriminasie) kan nie bereken word nie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every pupil has the same score (%1): with no spread, consistency and discrimination cannot be computed.</source>
        <translation>Elke leerder het dieselfde punt (%1): sonder spreiding kan konsekwentheid en diskriminasie nie bereken word nie.</translation>
    </message>
</context>
<context>
    <name>vktool</name>
    <message>
        <location filename="../src/tools/vktool/ImageCommands.cpp" line="+142"/>
        <source>--screen-bits must be 4 or 8</source>
        <translation>--screen-bits moet 4 of 8 wees</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/main.cpp" line="+65"/>
        <source>usage: vktool COMMAND ...</source>
        <translation>gebruik: vktool OPDRAG ...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>usage: vktool %1</source>
        <comment>%1 is how to call a command</comment>
        <translation>gebruik: vktool %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>       vktool %1</source>
        <comment>another way to call the command, under &quot;usage: vktool %1&quot; and lined up with it</comment>
        <translation>         vktool %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>onbekende opdrag &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/QuestionCommands.cpp" line="+165"/>
        <source>export needs --only with the positions to export, or --format</source>
        <translation>export het --only met die posisies om uit te voer nodig, of --format</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--format is %1, not &quot;%2&quot;</source>
        <comment>%1 lists the formats</comment>
        <translation>--format is %1, nie &quot;%2&quot; nie</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/RenderCommands.cpp" line="+155"/>
        <source>--shuffle takes questions, answers, both or none, not &quot;%1&quot;</source>
        <translation>--shuffle neem questions, answers, both of none, nie &quot;%1&quot; nie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--seed takes a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed neem &apos;n heelgetal van 0 tot %1, nie &quot;%2&quot; nie</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--pupil-digits is for the answer sheets: add --answer-sheet</source>
        <translation>--pupil-digits is vir die antwoordblaaie: voeg --answer-sheet by</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+62"/>
        <location filename="../src/tools/vktool/SpellCommands.cpp" line="+102"/>
        <source>an output file is needed: -o %1</source>
        <translation>&apos;n afvoerlêer is nodig: -o %1</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>--only chooses questions of a bank, and &quot;%1&quot; is a page</source>
        <translation>--only kies vrae van &apos;n vraebank, en &quot;%1&quot; is &apos;n bladsy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--answer-key, --answer-key-only, --name-line, --versions and --answer-sheet are for a bank, and &quot;%1&quot; is a page</source>
        <translation>--answer-key, --answer-key-only, --name-line, --versions en --answer-sheet is vir &apos;n vraebank, en &quot;%1&quot; is &apos;n bladsy</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--to must not come before --from</source>
        <translation>--to mag nie voor --from kom nie</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/SpellCommands.cpp" line="-41"/>
        <source>&quot;%1&quot; is not a language: give one of %2, or a language id</source>
        <translation>&quot;%1&quot; is nie &apos;n taal nie: gee een van %2, of &apos;n taal-ID</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not a language with a dictionary: %2</source>
        <translation>&quot;%1&quot; is nie &apos;n taal met &apos;n woordeboek nie: %2</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>--ranking is design or typing, not &quot;%1&quot;</source>
        <translation>--ranking is design of typing, nie &quot;%1&quot; nie</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/ToolArgs.cpp" line="+20"/>
        <source>%1 needs a value</source>
        <comment>%1 is an option, as --width</comment>
        <translation>%1 het &apos;n waarde nodig</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unknown option %1</source>
        <translation>onbekende opsie %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>an output file is needed: -o OUT</source>
        <translation>&apos;n afvoerlêer is nodig: -o AFVOER</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; is not a position</source>
        <translation>&quot;%1&quot; is nie &apos;n posisie nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>position %1 is outside 1..%2</source>
        <translation>posisie %1 is buite 1..%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>note: %1 is open in the editor of %2, which notices the change</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>let wel: %1 is oop in die redigeerder van %2, wat die verandering opmerk</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/ResultsCommands.cpp" line="+55"/>
        <source>Recorded in %1, replacing the earlier analysis of this test.</source>
        <translation>Aangeteken in %1, in die plek van die vorige ontleding van hierdie toets.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded in %1.</source>
        <translation>Aangeteken in %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2 questions, %3 tests analysed</source>
        <translation>%1: %2 vrae, %3 toetse ontleed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  test %1 (%2): %3 pupils, mean %4, KR-20 %5</source>
        <translation>  toets %1 (%2): %3 leerders, gemiddeld %4, KR-20 %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: never used</source>
        <translation>%1: nog nooit gebruik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: used in %2 tests; last facility %3, discrimination %4</source>
        <translation>%1: in %2 toetse gebruik; laaste maklikheid %3, diskriminasie %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 records of questions no longer in the bank</source>
        <translation>%1 rekords van vrae wat nie meer in die bank is nie</translation>
    </message>
</context>
</TS>
