<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <location filename="../src/editor/About.cpp" line="+31"/>
        <source>Question Editor- version %1</source>
        <comment>%1 is the version number</comment>
        <translation>Frageneditor – Version %1</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <location filename="../src/questions/exchange/Aiken.cpp" line="+33"/>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the text is not UTF-8</source>
        <translation>der Text ist nicht UTF-8</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the question that starts on line %1 has no options</source>
        <translation>die Frage ab Zeile %1 hat keine Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the question that starts on line %1 has no ANSWER: line</source>
        <translation>die Frage ab Zeile %1 hat keine ANSWER:-Zeile</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a line that is neither an option nor the ANSWER: line follows the options</source>
        <translation>auf die Optionen folgt eine Zeile, die weder Option noch ANSWER:-Zeile ist</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the option %1 stands where %2 is expected</source>
        <translation>die Option %1 steht, wo %2 erwartet wird</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the question has fewer than two options</source>
        <translation>die Frage hat weniger als zwei Optionen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ANSWER: %1 names none of the options A to %2</source>
        <translation>ANSWER: %1 nennt keine der Optionen A bis %2</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>question %1: line breaks or markup that Aiken cannot hold were written as plain text</source>
        <translation>Frage %1: Zeilenumbrüche oder Markup, das Aiken nicht darstellen kann, wurden als reiner Text geschrieben</translation>
    </message>
</context>
<context>
    <name>BankLock</name>
    <message>
        <location filename="../src/common/BankLock.cpp" line="+109"/>
        <source>%1 at %2</source>
        <comment>a date and a time of day</comment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown time</source>
        <translation>unbekannter Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2 (process %3), since %4</source>
        <comment>a user, a machine, a process number and a time</comment>
        <translation>%1 auf %2 (Prozess %3), seit %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>someone</source>
        <translation>jemand</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <location filename="../src/images/Bitmap.cpp" line="+13"/>
        <source>The image is too large (%1 x %2 pixels).</source>
        <translation>Das Bild ist zu groß (%1 x %2 Pixel).</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <location filename="../src/images/BmpReader.h" line="+13"/>
        <source>Bitmap image is not valid</source>
        <translation>Die Bitmap-Grafik ist ungültig</translation>
    </message>
</context>
<context>
    <name>CheckEngine</name>
    <message>
        <location filename="../src/spell/core/CheckEngine.cpp" line="+575"/>
        <source>The spelling settings could not be saved. They are kept, and saving is tried again after the next check.</source>
        <translation>Die Rechtschreibeinstellungen konnten nicht gespeichert werden. Sie bleiben erhalten, und nach der nächsten Prüfung wird erneut gespeichert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The words added to &quot;%1&quot; could not be saved. They are kept, and saving is tried again after the next check.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Die zu „%1“ hinzugefügten Wörter konnten nicht gespeichert werden. Sie bleiben erhalten, und nach der nächsten Prüfung wird erneut gespeichert.</translation>
    </message>
</context>
<context>
    <name>ClassMarks</name>
    <message>
        <location filename="../src/marking/ClassMarks.cpp" line="+43"/>
        <source>an answer sheet of another test (%1)</source>
        <comment>a note on a scanned page</comment>
        <translation>ein Antwortbogen eines anderen Tests (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a sheet of version %1, which this test does not have</source>
        <comment>a note on a scanned page; %1 is a version&apos;s letter</comment>
        <translation>ein Blatt der Version %1, die dieser Test nicht hat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sheet %1, which this test does not have</source>
        <comment>a note on a scanned page; %1 is the sheet&apos;s number</comment>
        <translation>Blatt %1, das dieser Test nicht hat</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>not an answer sheet</source>
        <comment>a note on a scanned page</comment>
        <translation>kein Antwortbogen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>read from three corner marks</source>
        <comment>a note on a scanned sheet, one of whose four corner marks was not found</comment>
        <translation>anhand von drei Eckmarken gelesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>scanned twice: the same sheet as %1, counted once</source>
        <comment>a note on a scanned page; %1 names the earlier page</comment>
        <translation>doppelt eingescannt: dasselbe Blatt wie %1, einmal gezählt</translation>
    </message>
</context>
<context>
    <name>ContentPackage</name>
    <message>
        <location filename="../src/questions/exchange/ContentPackage.cpp" line="+140"/>
        <source>the zip file is no IMS content package: it holds no %1</source>
        <translation>die zip-Datei ist kein IMS-Content-Package: sie enthält kein %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the manifest&apos;s root element is not &lt;manifest&gt;</source>
        <translation>das Wurzelelement des Manifests ist nicht &lt;manifest&gt;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the manifest lists %1, which the zip file does not hold</source>
        <translation>das Manifest nennt %1, das die zip-Datei nicht enthält</translation>
    </message>
</context>
<context>
    <name>DictionaryEditController</name>
    <message>
        <location filename="../src/spell/core/DictionaryEditController.cpp" line="+89"/>
        <source>The changes to &quot;%1&quot; could not be written. They are kept, and writing is tried again at the next change.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Die Änderungen an „%1“ konnten nicht geschrieben werden. Sie bleiben erhalten, und bei der nächsten Änderung wird erneut geschrieben.</translation>
    </message>
</context>
<context>
    <name>DictionaryListController</name>
    <message>
        <location filename="../src/spell/core/DictionaryListController.cpp" line="+73"/>
        <source>No custom dictionary is in use now: words cannot be added until you create or tick one.</source>
        <translation>Zurzeit wird kein Benutzerwörterbuch verwendet: Wörter können erst hinzugefügt werden, wenn Sie eines anlegen oder ankreuzen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Added words now go to the custom dictionary &quot;%1&quot;.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Hinzugefügte Wörter kommen jetzt in das Benutzerwörterbuch „%1“.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The file of the custom dictionary &quot;%1&quot; could not be deleted. It is no longer used.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Die Datei des Benutzerwörterbuchs „%1“ konnte nicht gelöscht werden. Es wird nicht mehr verwendet.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; cannot be the name of a dictionary.</source>
        <comment>%1 is the name typed</comment>
        <translation>„%1“ kann nicht der Name eines Wörterbuchs sein.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The custom dictionary &quot;%1&quot; could not be created.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Das Benutzerwörterbuch „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The custom dictionary &quot;%1&quot; cannot be opened.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Das Benutzerwörterbuch „%1“ kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <location filename="../src/editor/EditController.cpp" line="+15"/>
        <source>Duzoruvuro - Question Editor</source>
        <translation>Duzoruvuro - Frageneditor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (read-only)</source>
        <comment>follows the file name in the window&apos;s caption</comment>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Never used in a test</source>
        <translation>Noch in keinem Test verwendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests: %1; last facility %2, discrimination %3</source>
        <translation>Tests: %1; zuletzt Lösungsquote %2, Trennschärfe %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Discard the changes to this question?</source>
        <translation>Die Änderungen an dieser Frage verwerfen?</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>FileName: %1</source>
        <comment>%1 is the picture&apos;s file name</comment>
        <translation>Dateiname: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This link leads to %1.<byte value="xd"/>
It is not an answer button, so it selects no answer.</source>
        <comment>%1 is the link&apos;s target</comment>
        <translation>Dieser Link führt zu %1.<byte value="xd"/>
Er ist keine Antwortschaltfläche und wählt daher keine Antwort aus.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Answer %1selected</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Antwort %1 ausgewählt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct answer not set.</source>
        <translation>Keine richtige Antwort festgelegt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct answer set as %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Richtige Antwort festgelegt: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Creating a new question</source>
        <translation>Neue Frage wird erstellt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Editing question %1</source>
        <translation>Frage %1 wird bearbeitet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browsing questions</source>
        <translation>Fragen ansehen</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Delete current question?</source>
        <translation>Aktuelle Frage löschen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Check mark</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Häkchen setzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear check mark</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Häkchen entfernen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create a new question?</source>
        <translation>Eine neue Frage erstellen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch into edit mode?</source>
        <translation>In den Bearbeitungsmodus wechseln?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Cancel</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Check all entries</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Alle ankreuzen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear checks</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Alle Häkchen entfernen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Renumber</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Neu nummerieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Duplicate</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Move</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Verschieben</translation>
    </message>
    <message numerus="yes">
        <location line="+49"/>
        <source>%1 of %n question matches</source>
        <translation>
            <numerusform>%1 von %n Frage gefunden</numerusform>
            <numerusform>%1 von %n Fragen gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n questions match</source>
        <translation>
            <numerusform>%1 von %n Frage gefunden</numerusform>
            <numerusform>%1 von %n Fragen gefunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New question</source>
        <translation>Neue Frage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question text</source>
        <translation>Fragetext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Spelling</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Please switch back to browse mode<byte value="xd"/>
before checking spelling</source>
        <translation>Bitte wechseln Sie vor der Rechtschreibprüfung<byte value="xd"/>
zurück in den Ansichtsmodus</translation>
    </message>
</context>
<context>
    <name>EditFiles</name>
    <message>
        <location filename="../src/editor/EditFiles.cpp" line="+20"/>
        <source>Mechanism questions (*.vk)</source>
        <translation>Mechanikfragen (*.vk)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question files (*.vk;*.xml;*.gift;*.txt;*.zip)</source>
        <translation>Fragendateien (*.vk;*.xml;*.gift;*.txt;*.zip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QTI package (*.zip)</source>
        <translation>QTI-Paket (*.zip)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 of the %2, the ticked one</source>
        <comment>%2 is a number of questions</comment>
        <translation>%1 von %2, die angekreuzte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of the %2, the ticked ones</source>
        <comment>%2 is a number of questions</comment>
        <translation>%1 von %2, die angekreuzten</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The answers of question %1 were not all shuffled: an answer refers to the others (&quot;All of the above&quot;, &quot;A and C&quot;), so it keeps its place.</source>
        <translation>Die Antworten von Frage %1 wurden nicht alle gemischt: Eine Antwort bezieht sich auf die anderen („Alle oben genannten“, „A und C“) und behält daher ihren Platz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answers of questions %1 were not all shuffled: an answer refers to the others (&quot;All of the above&quot;, &quot;A and C&quot;), so it keeps its place.</source>
        <comment>%1 is a list of question numbers</comment>
        <translation>Die Antworten der Fragen %1 wurden nicht alle gemischt: Eine Antwort bezieht sich auf die anderen („Alle oben genannten“, „A und C“) und behält daher ihren Platz.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Question %1 was not shuffled freely: it points at another question (&quot;the previous question&quot;, &quot;question 3&quot;), so it stays after the question it names.</source>
        <translation>Frage %1 wurde nicht frei gemischt: Sie verweist auf eine andere Frage („die vorige Frage“, „Frage 3“) und bleibt daher hinter der Frage, die sie nennt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Questions %1 were not shuffled freely: they point at other questions (&quot;the previous question&quot;, &quot;question 3&quot;), so each stays after the question it names.</source>
        <comment>%1 is a list of question numbers</comment>
        <translation>Die Fragen %1 wurden nicht frei gemischt: Sie verweisen auf andere Fragen („die vorige Frage“, „Frage 3“), daher bleibt jede hinter der Frage, die sie nennt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No printer installed</source>
        <translation>Kein Drucker installiert</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Nothing was printed: the questions fill %n page, and the range asked for starts at page %1.</source>
        <translation>
            <numerusform>Es wurde nichts gedruckt: Die Fragen füllen %n Seite, der gewünschte Bereich beginnt aber bei Seite %1.</numerusform>
            <numerusform>Es wurde nichts gedruckt: Die Fragen füllen %n Seiten, der gewünschte Bereich beginnt aber bei Seite %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Nothing was printed: the questions fill %n pages, and the range asked for starts at page %1.</source>
        <translation>
            <numerusform>Es wurde nichts gedruckt: Die Fragen füllen %n Seite, der gewünschte Bereich beginnt aber bei Seite %1.</numerusform>
            <numerusform>Es wurde nichts gedruckt: Die Fragen füllen %n Seiten, der gewünschte Bereich beginnt aber bei Seite %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The questions could not be printed.</source>
        <translation>Die Fragen konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The test&apos;s record, which marking its answer sheets needs, could not be saved.</source>
        <translation>Die Aufzeichnung des Tests, die zum Auswerten seiner Antwortbögen nötig ist, konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The test&apos;s record, which marking its answer sheets needs, is in %1.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Die Aufzeichnung des Tests, die zum Auswerten seiner Antwortbögen nötig ist, liegt in %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>%1 ist bereits vorhanden.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+185"/>
        <source>Open a question file</source>
        <translation>Fragendatei öffnen</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>%1 of the %2 in %3 read whole; the damage starts at byte %4, in question %5.</source>
        <comment>%1 is a number of questions, %3 the file&apos;s name</comment>
        <translation>%1 von %2 in %3 vollständig gelesen; die Beschädigung beginnt bei Byte %4, in Frage %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 in %2 read whole; the damage starts at byte %3, in the number of questions.</source>
        <comment>%1 is a number of questions, %2 the file&apos;s name</comment>
        <translation>%1 in %2 vollständig gelesen; die Beschädigung beginnt bei Byte %3, in der Anzahl der Fragen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recover them into a new untitled document? The damaged file is left as it is.</source>
        <translation>In einem neuen, unbenannten Dokument wiederherstellen? Die beschädigte Datei bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This file no longer exists; it is removed from the recent files.</source>
        <translation>Diese Datei existiert nicht mehr; sie wird aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 has been changed by another program since it was opened or last saved.<byte value="xd"/>
<byte value="xd"/>
Yes replaces it with this document, and the other program&apos;s changes are lost.<byte value="xd"/>
No saves this document under another name.<byte value="xd"/>
Cancel does not save.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 wurde seit dem Öffnen oder letzten Speichern von einem anderen Programm geändert.<byte value="xd"/>
<byte value="xd"/>
Ja ersetzt die Datei durch dieses Dokument; die Änderungen des anderen Programms gehen verloren.<byte value="xd"/>
Nein speichert dieses Dokument unter einem anderen Namen.<byte value="xd"/>
Abbrechen speichert nicht.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+121"/>
        <source>Save the question file</source>
        <translation>Fragendatei speichern</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+12"/>
        <source>Import %1</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Reading %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Storing the pictures</source>
        <translation>Bilder werden gespeichert</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import report</source>
        <translation>Importbericht</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n question of the %1 to import repeats questions of the bank or of the same file (the same text and answers):</source>
        <translation>
            <numerusform>%n der %1 zu importierenden Fragen wiederholt Fragen der Fragenbank oder derselben Datei (gleicher Text und gleiche Antworten):</numerusform>
            <numerusform>%n der %1 zu importierenden Fragen wiederholen Fragen der Fragenbank oder derselben Datei (gleicher Text und gleiche Antworten):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n questions of the %1 to import repeat questions of the bank or of the same file (the same text and answers):</source>
        <translation>
            <numerusform>%n der %1 zu importierenden Fragen wiederholt Fragen der Fragenbank oder derselben Datei (gleicher Text und gleiche Antworten):</numerusform>
            <numerusform>%n der %1 zu importierenden Fragen wiederholen Fragen der Fragenbank oder derselben Datei (gleicher Text und gleiche Antworten):</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Leave the repeats out? No imports every question.</source>
        <translation>Die Wiederholungen weglassen? Nein importiert alle Fragen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is the open question file.<byte value="xd"/>
Export the questions under another name.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>%1 ist die geöffnete Fragendatei.<byte value="xd"/>
Exportieren Sie die Fragen unter einem anderen Namen.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 written to %2.</source>
        <comment>%1 is a number of questions, %2 a file&apos;s path</comment>
        <translation>%1 in %2 geschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, written to %2.</source>
        <comment>%1 says which questions, %2 is a file&apos;s path</comment>
        <translation>%1, in %2 geschrieben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Their pictures are in %1.</source>
        <comment>%1 is a folder</comment>
        <translation>Die zugehörigen Bilder liegen in %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Any browser opens it. The right answers are inside the page: it is for practice, not for an exam.</source>
        <translation>Jeder Browser kann sie öffnen. Die richtigen Antworten stehen in der Seite: Sie dient zum Üben, nicht für Prüfungen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please note:</source>
        <translation>Bitte beachten:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save question file as HTML</source>
        <translation>Fragendatei als HTML speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML file (*.htm)</source>
        <translation>HTML-Datei (*.htm)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 has changed.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 wurde geändert.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Do you want to save the changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save the changes before closing?</source>
        <translation>Möchten Sie die Änderungen vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>EditPictures</name>
    <message>
        <location filename="../src/editor/EditPictures.cpp" line="+36"/>
        <source>Actual size: %1 x %2</source>
        <comment>a picture&apos;s width and height in pixels</comment>
        <translation>Originalgröße: %1 x %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <location line="+82"/>
        <source>FileName: %1</source>
        <comment>%1 is the picture&apos;s file name</comment>
        <translation>Dateiname: %1</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+34"/>
        <source>Actual size: %1</source>
        <comment>%1 is empty: no picture</comment>
        <translation>Originalgröße: %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>File not found %1</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add a picture from file</source>
        <translation>Bild aus Datei hinzufügen</translation>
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
        <translation>CompuServe-GIF-Bild (*.gif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG-Bilddatei (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>JPEG-Bilddatei (*.jpeg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture&apos;s file name &quot;%1&quot; cannot be kept in a question: rename the file without control characters, &quot;..&quot; or letters outside Western European ones.</source>
        <translation>Der Dateiname „%1“ des Bildes kann nicht in einer Frage gespeichert werden: Benennen Sie die Datei ohne Steuerzeichen, „..“ und Buchstaben außerhalb der westeuropäischen um.</translation>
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
            <numerusform>%1 ersetzen?<byte value="xd"/>
<byte value="xd"/>
Der Bilderordner enthält bereits ein anderes Bild mit diesem Namen, das %n Frage dieser Fragenbank verwendet (andere Fragenbanken eventuell auch): Jede Frage, die es verwendet, würde das neue Bild zeigen.<byte value="xd"/>
<byte value="xd"/>
Nein behält beide: Das neue Bild wird als %2 gespeichert.</numerusform>
            <numerusform>%1 ersetzen?<byte value="xd"/>
<byte value="xd"/>
Der Bilderordner enthält bereits ein anderes Bild mit diesem Namen, das %n Fragen dieser Fragenbank verwenden (andere Fragenbanken eventuell auch): Jede Frage, die es verwendet, würde das neue Bild zeigen.<byte value="xd"/>
<byte value="xd"/>
Nein behält beide: Das neue Bild wird als %2 gespeichert.</numerusform>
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
            <numerusform>%1 ersetzen?<byte value="xd"/>
<byte value="xd"/>
Der Bilderordner enthält bereits ein anderes Bild mit diesem Namen, das %n Frage dieser Fragenbank verwendet (andere Fragenbanken eventuell auch): Jede Frage, die es verwendet, würde das neue Bild zeigen.<byte value="xd"/>
<byte value="xd"/>
Nein behält beide: Das neue Bild wird als %2 gespeichert.</numerusform>
            <numerusform>%1 ersetzen?<byte value="xd"/>
<byte value="xd"/>
Der Bilderordner enthält bereits ein anderes Bild mit diesem Namen, das %n Fragen dieser Fragenbank verwenden (andere Fragenbanken eventuell auch): Jede Frage, die es verwendet, würde das neue Bild zeigen.<byte value="xd"/>
<byte value="xd"/>
Nein behält beide: Das neue Bild wird als %2 gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Unable to copy file to images directory</source>
        <translation>Die Datei konnte nicht in den Bilderordner kopiert werden</translation>
    </message>
</context>
<context>
    <name>EditRecovery</name>
    <message>
        <location filename="../src/editor/EditRecovery.cpp" line="+16"/>
        <source>at an unknown time</source>
        <translation>zu einem unbekannten Zeitpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on %1 at %2</source>
        <comment>a date and a time of day</comment>
        <translation>am %1 um %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Another editor holds the recovery copy %1.</source>
        <translation>Die Wiederherstellungskopie %1 wird von einem anderen Editor verwendet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsaved work cannot be kept in a recovery copy:</source>
        <translation>Ungespeicherte Arbeit kann nicht in einer Wiederherstellungskopie gesichert werden:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is lost if the editor stops unexpectedly: please save often.</source>
        <translation>Sie geht verloren, wenn der Editor unerwartet beendet wird: Bitte speichern Sie oft.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The recovery copy of work that is no longer needed cannot be removed:</source>
        <translation>Die nicht mehr benötigte Wiederherstellungskopie kann nicht entfernt werden:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If the next start offers it, the work it holds may be older than what was saved.</source>
        <translation>Falls sie beim nächsten Start angeboten wird, ist ihr Inhalt möglicherweise älter als der gespeicherte Stand.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>It has been kept as %1.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A recovery copy of unsaved work was found, but it cannot be read:</source>
        <translation>Eine Wiederherstellungskopie ungespeicherter Arbeit wurde gefunden, kann aber nicht gelesen werden:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>an untitled document</source>
        <translation>einem unbenannten Dokument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1 of the %2 kept)</source>
        <comment>which of the copies kept this is</comment>
        <translation> (Kopie %1 von %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The editor did not stop normally last time. Work that was not saved has been kept%1: it belongs to %2 and was written %3.</source>
        <comment>%1 is empty or says which copy this is; %2 is a bank&apos;s name; %3 is when, as &quot;on 2024-05-01 at 10:20:00&quot;</comment>
        <translation>Der Editor wurde beim letzten Mal nicht normal beendet. Nicht gespeicherte Arbeit wurde aufbewahrt%1: Sie gehört zu %2 und wurde %3 geschrieben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore it? It opens in a new window, as a changed document that has not been saved yet.<byte value="xd"/>
No discards it.</source>
        <translation>Wiederherstellen? Sie wird in einem neuen Fenster als geändertes, noch nicht gespeichertes Dokument geöffnet.<byte value="xd"/>
Nein verwirft sie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore it? It opens as a changed document that has not been saved yet.<byte value="xd"/>
No discards it.</source>
        <translation>Wiederherstellen? Sie wird als geändertes, noch nicht gespeichertes Dokument geöffnet.<byte value="xd"/>
Nein verwirft sie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discard the unsaved work of %1 for good?</source>
        <comment>%1 is a bank&apos;s name</comment>
        <translation>Die ungespeicherte Arbeit von %1 endgültig verwerfen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The recovery copy cannot be removed:</source>
        <translation>Die Wiederherstellungskopie kann nicht entfernt werden:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The recovery copy %1 is being restored by another editor.</source>
        <translation>Die Wiederherstellungskopie %1 wird gerade von einem anderen Editor wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>EditSharing</name>
    <message>
        <location filename="../src/editor/EditSharing.cpp" line="+30"/>
        <source>%1 was opened by %2, more than a day ago on another machine: the editor there may have stopped without closing it.</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>%1 wurde von %2 geöffnet, vor mehr als einem Tag auf einem anderen Rechner: Der Editor dort wurde möglicherweise beendet, ohne die Datei zu schließen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is open in the editor of %2.<byte value="xd"/>
<byte value="xd"/>
If you both change it, whoever saves last replaces the other&apos;s work.</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>%1 ist im Editor von %2 geöffnet.<byte value="xd"/>
<byte value="xd"/>
Wenn Sie beide die Datei ändern, ersetzt, wer zuletzt speichert, die Arbeit des anderen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open it read-only, open a copy as a new untitled document, or open it anyway?</source>
        <translation>Schreibgeschützt öffnen, eine Kopie als neues unbenanntes Dokument öffnen oder trotzdem öffnen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;read-only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a &amp;copy</source>
        <translation>&amp;Kopie öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;anyway</source>
        <translation>&amp;Trotzdem öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 has been changed by another program.<byte value="xd"/>
<byte value="xd"/>
Your changes here are not saved yet: Save asks whether to replace the other version or to save under another name.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 wurde von einem anderen Programm geändert.<byte value="xd"/>
<byte value="xd"/>
Ihre Änderungen hier sind noch nicht gespeichert: Beim Speichern werden Sie gefragt, ob die andere Version ersetzt oder unter einem anderen Namen gespeichert werden soll.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has been changed by another program.<byte value="xd"/>
<byte value="xd"/>
Load the new version?</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 wurde von einem anderen Programm geändert.<byte value="xd"/>
<byte value="xd"/>
Die neue Version laden?</translation>
    </message>
</context>
<context>
    <name>EditStore</name>
    <message>
        <location filename="../src/editor/EditStore.cpp" line="+15"/>
        <source>Question text</source>
        <translation>Fragetext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>New question</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Neue Frage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Correct answer not set.</source>
        <translation>Keine richtige Antwort festgelegt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer %1 is empty, so it cannot be the correct answer.<byte value="xd"/>
Type answer %1 or choose another correct answer.</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Antwort %1 ist leer und kann daher nicht die richtige Antwort sein.<byte value="xd"/>
Geben Sie Antwort %1 ein oder wählen Sie eine andere richtige Antwort.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>... and %n more</source>
        <comment>lines of a list not shown</comment>
        <translation>
            <numerusform>... und %n weitere</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The pages would not show this question as typed: a &quot;&lt;&quot; starts markup.</source>
        <translation>Die Seiten würden diese Frage nicht wie eingegeben anzeigen: Ein „&lt;“ leitet Markup ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write these as plain text? Yes writes them as text (&quot;&lt;&quot; becomes &quot;&amp;lt;&quot;), No keeps them as markup, Cancel goes back to editing.</source>
        <translation>Als reinen Text schreiben? Ja schreibt sie als Text („&lt;“ wird zu „&amp;lt;“), Nein behält sie als Markup, Abbrechen kehrt zur Bearbeitung zurück.</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <location filename="../src/editor/qt/main.cpp" line="+33"/>
        <source>Duzoruvuro question editor</source>
        <translation>Duzoruvuro-Frageneditor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Writes, previews, prints and checks banks of multiple-choice questions.</source>
        <translation>Erstellt, zeigt, druckt und prüft Fragenbanken mit Multiple-Choice-Fragen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FILE.vk</source>
        <comment>the argument&apos;s name in --help</comment>
        <translation>DATEI.vk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The question bank to open (the sample bank when none is given).</source>
        <translation>Die zu öffnende Fragenbank (ohne Angabe die Beispielbank).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restores unsaved work kept from an editor that did not stop normally.</source>
        <translation>Stellt ungespeicherte Arbeit eines nicht normal beendeten Editors wieder her.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <location filename="../src/questions/exchange/Exchange.cpp" line="+132"/>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>%1 held another file, which was replaced</source>
        <translation>%1 war eine andere Datei und wurde ersetzt</translation>
    </message>
</context>
<context>
    <name>ExchangeQuestion</name>
    <message>
        <location filename="../src/questions/exchange/ExchangeQuestion.cpp" line="+18"/>
        <source>is larger than %1 MB</source>
        <comment>said of a picture</comment>
        <translation>ist größer als %1 MB</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>is not a PNG, GIF, JPEG or BMP picture</source>
        <comment>said of a file</comment>
        <translation>ist kein PNG-, GIF-, JPEG- oder BMP-Bild</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>is not in the file</source>
        <comment>said of a picture</comment>
        <translation>ist nicht in der Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+55"/>
        <source>is damaged</source>
        <comment>said of a picture</comment>
        <translation>ist beschädigt</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>question %1, answer %2: its picture %3 %4 and was left out</source>
        <comment>%4 says what is wrong with the picture</comment>
        <translation>Frage %1, Antwort %2: ihr Bild %3 %4 und wurde weggelassen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it shows %1 pictures; a question holds one</source>
        <translation>sie zeigt %1 Bilder; eine Frage hat nur eins</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>question %1: its picture %2 %3 and was left out</source>
        <comment>%3 says what is wrong with the picture</comment>
        <translation>Frage %1: ihr Bild %2 %3 und wurde weggelassen</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+11"/>
        <source>its picture %1 %2</source>
        <comment>%2 says what is wrong with the picture</comment>
        <translation>ihr Bild %1 %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>question %1: its picture %2 is not in the file; the question keeps the name only</source>
        <translation>Frage %1: ihr Bild %2 ist nicht in der Datei; die Frage behält nur den Namen</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it has no answers</source>
        <translation>sie hat keine Antworten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it has %1 answers; a question holds at most five</source>
        <translation>sie hat %1 Antworten; eine Frage hat höchstens fünf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it gives partial credit</source>
        <translation>sie vergibt Teilpunkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>more than one answer is right</source>
        <translation>mehr als eine Antwort ist richtig</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>question %1: several answers may be chosen in the file; it came in as single-answer</source>
        <translation>Frage %1: in der Datei sind mehrere Antworten wählbar; sie wurde mit einer richtigen Antwort importiert</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>question %1: several answers may be chosen in the file, and %n answer takes marks away; it came in as single-answer, without the negative marks</source>
        <translation>
            <numerusform>Frage %1: in der Datei sind mehrere Antworten wählbar, und %n Antwort zieht Punkte ab; sie wurde mit einer richtigen Antwort importiert, ohne die Minuspunkte</numerusform>
            <numerusform>Frage %1: in der Datei sind mehrere Antworten wählbar, und %n Antworten ziehen Punkte ab; sie wurde mit einer richtigen Antwort importiert, ohne die Minuspunkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>question %1: several answers may be chosen in the file, and %n answers take marks away; it came in as single-answer, without the negative marks</source>
        <translation>
            <numerusform>Frage %1: in der Datei sind mehrere Antworten wählbar, und %n Antwort zieht Punkte ab; sie wurde mit einer richtigen Antwort importiert, ohne die Minuspunkte</numerusform>
            <numerusform>Frage %1: in der Datei sind mehrere Antworten wählbar, und %n Antworten ziehen Punkte ab; sie wurde mit einer richtigen Antwort importiert, ohne die Minuspunkte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>question %1: the links to files that are not pictures (%2) were left out, their text kept</source>
        <comment>%2 lists the files&apos; names</comment>
        <translation>Frage %1: Die Verweise auf Dateien, die keine Bilder sind (%2), wurden weggelassen, ihr Text behalten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>question %1: characters outside Western European text kept as HTML character references:%2</source>
        <translation>Frage %1: Zeichen außerhalb westeuropäischer Schrift als HTML-Zeichenreferenzen behalten:%2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>tags that are not topic areas were left out: %1</source>
        <translation>Tags, die keine Themenbereiche sind, wurden weggelassen: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>feedback on %n answer was not kept</source>
        <translation>
            <numerusform>Feedback zu %n Antwort wurde nicht übernommen</numerusform>
            <numerusform>Feedback zu %n Antworten wurde nicht übernommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>feedback on %n answers was not kept</source>
        <translation>
            <numerusform>Feedback zu %n Antwort wurde nicht übernommen</numerusform>
            <numerusform>Feedback zu %n Antworten wurde nicht übernommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>general feedback on %n question was not kept</source>
        <translation>
            <numerusform>allgemeines Feedback zu %n Frage wurde nicht übernommen</numerusform>
            <numerusform>allgemeines Feedback zu %n Fragen wurde nicht übernommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>general feedback on %n questions was not kept</source>
        <translation>
            <numerusform>allgemeines Feedback zu %n Frage wurde nicht übernommen</numerusform>
            <numerusform>allgemeines Feedback zu %n Fragen wurde nicht übernommen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file holds no questions</source>
        <translation>die Datei enthält keine Fragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file holds no questions, only descriptions</source>
        <translation>die Datei enthält keine Fragen, nur Beschreibungen</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>is not in %1</source>
        <comment>said of a picture; %1 is a folder</comment>
        <translation>ist nicht in %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot go in the answers of %1</source>
        <comment>said of a picture; %1 is a format</comment>
        <translation>kann in %1 nicht in Antworten stehen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1, answer %2: its picture %3 %4; the answer was written without it</source>
        <comment>%4 says what is wrong with the picture</comment>
        <translation>Frage %1, Antwort %2: ihr Bild %3 %4; die Antwort wurde ohne das Bild geschrieben</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>question %1 has no answers and was left out</source>
        <translation>Frage %1 hat keine Antworten und wurde weggelassen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 has no correct answer, which %2 cannot hold, and was left out</source>
        <translation>Frage %1 hat keine richtige Antwort, was %2 nicht darstellen kann, und wurde weggelassen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>question %1 has one answer only, which %2 cannot hold, and was left out</source>
        <translation>Frage %1 hat nur eine Antwort, was %2 nicht darstellen kann, und wurde weggelassen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 has no correct answer: %2</source>
        <translation>Frage %1 hat keine richtige Antwort: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>question %1: %2 holds no pictures; the question was written without %3</source>
        <translation>Frage %1: %2 kann keine Bilder aufnehmen; die Frage wurde ohne %3 geschrieben</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>question %1: its picture %2 %3; the question was written without it</source>
        <translation>Frage %1: ihr Bild %2 %3; die Frage wurde ohne das Bild geschrieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1: %2 control character(s) that the file cannot hold were left out</source>
        <translation>Frage %1: %2 Steuerzeichen, die die Datei nicht aufnehmen kann, wurden weggelassen</translation>
    </message>
    <message>
        <location filename="../src/questions/exchange/ExchangeQuestion.h" line="+119"/>
        <source>every answer is marked wrong</source>
        <translation>jede Antwort ist als falsch markiert</translation>
    </message>
    <message>
        <location filename="../src/questions/exchange/WebPage.cpp" line="+281"/>
        <source>the page says so when an answer is chosen</source>
        <translation>die Seite meldet das, wenn eine Antwort gewählt wird</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/common/Files.cpp" line="+20"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>it is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+170"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+170"/>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
</context>
<context>
    <name>GifDecoder</name>
    <message>
        <location filename="../src/images/GifDecoder.cpp" line="+17"/>
        <source>Invalid GIF Signature Code</source>
        <translation>Ungültige GIF-Signatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Local or Global Color Table for Image</source>
        <translation>Keine lokale oder globale Farbtabelle für das Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown Graphics Operation Code</source>
        <translation>Unbekannter Grafik-Operationscode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Extension Block Size</source>
        <translation>Ungültige Größe des Erweiterungsblocks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Extension Block Terminator</source>
        <translation>Ungültiger Abschluss des Erweiterungsblocks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Integer Size</source>
        <translation>Ungültige Ganzzahlgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No GIF Terminator Found</source>
        <translation>Kein GIF-Abschlusszeichen gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Image Descriptor Index</source>
        <translation>Ungültiger Index der Bildbeschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid LZW Code Size</source>
        <translation>Ungültige LZW-Codegröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid LZW Data Format</source>
        <translation>Ungültiges LZW-Datenformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value Out Of Range</source>
        <translation>Wert außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Image Description</source>
        <translation>Keine Bildbeschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Interlace Pass</source>
        <translation>Ungültiger Interlace-Durchgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unexpected end of file</source>
        <translation>Unerwartetes Dateiende</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <location filename="../src/questions/exchange/Gift.cpp" line="+104"/>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the text is not UTF-8</source>
        <translation>der Text ist nicht UTF-8</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>the title that starts with :: is not closed</source>
        <translation>der mit :: beginnende Titel ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>} without an opening {</source>
        <translation>} ohne öffnende {</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a description without answers</source>
        <translation>sie ist eine Beschreibung ohne Antworten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the answers opened with { are not closed</source>
        <translation>die mit { geöffneten Antworten sind nicht geschlossen</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>it is an essay question</source>
        <translation>sie ist eine Freitextfrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a numerical question</source>
        <translation>sie ist eine numerische Frage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a true-false question</source>
        <translation>sie ist eine Wahr-Falsch-Frage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its answers are not understood</source>
        <translation>ihre Antworten sind nicht verständlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a matching question</source>
        <translation>sie ist eine Zuordnungsfrage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an answer has a weight that is not a number</source>
        <translation>eine Antwort hat eine Gewichtung, die keine Zahl ist</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is a short-answer question</source>
        <translation>sie ist eine Kurzantwortfrage</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message numerus="yes">
        <location filename="../src/editor/ImportReport.cpp" line="+30"/>
        <source>%n question</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>... and %n more</source>
        <comment>lines of a list not shown</comment>
        <translation>
            <numerusform>... und %n weitere</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>question %1 of the file repeats question %2</source>
        <comment>%2 is a question of the bank</comment>
        <translation>Frage %1 der Datei wiederholt Frage %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 of the file repeats question %2 of the file</source>
        <translation>Frage %1 der Datei wiederholt Frage %2 der Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>now question %1 repeats question %2</source>
        <comment>both are the numbers of questions in the bank</comment>
        <translation>Frage %1 wiederholt jetzt Frage %2</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n question imported from %1.</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>
            <numerusform>%n Frage aus %1 importiert.</numerusform>
            <numerusform>%n Fragen aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions imported from %1.</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>
            <numerusform>%n Frage aus %1 importiert.</numerusform>
            <numerusform>%n Fragen aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n question skipped:</source>
        <translation>
            <numerusform>%n Frage übersprungen:</numerusform>
            <numerusform>%n Fragen übersprungen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions skipped:</source>
        <translation>
            <numerusform>%n Frage übersprungen:</numerusform>
            <numerusform>%n Fragen übersprungen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n question left out, repeating others:</source>
        <translation>
            <numerusform>%n Frage weggelassen, da sie andere wiederholt:</numerusform>
            <numerusform>%n Fragen weggelassen, da sie andere wiederholen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions left out, repeating others:</source>
        <translation>
            <numerusform>%n Frage weggelassen, da sie andere wiederholt:</numerusform>
            <numerusform>%n Fragen weggelassen, da sie andere wiederholen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n question imported that repeat others:</source>
        <translation>
            <numerusform>%n Frage importiert, die andere wiederholt:</numerusform>
            <numerusform>%n Fragen importiert, die andere wiederholen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions imported that repeat others:</source>
        <translation>
            <numerusform>%n Frage importiert, die andere wiederholt:</numerusform>
            <numerusform>%n Fragen importiert, die andere wiederholen:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed on the way:</source>
        <translation>Beim Import geändert:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported, now question %1:</source>
        <translation>Importiert, jetzt Frage %1:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported, now questions %1 to %2:</source>
        <translation>Importiert, jetzt Fragen %1 bis %2:</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <location filename="../src/common/IniFile.cpp" line="+167"/>
        <source>; it is not written over, and these settings are not kept</source>
        <translation>; sie wird nicht überschrieben, und diese Einstellungen werden nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <location filename="../src/images/JpegDecoder.cpp" line="+120"/>
        <source>JPEG error: %1</source>
        <comment>%1 is the JPEG library&apos;s own message</comment>
        <translation>JPEG-Fehler: %1</translation>
    </message>
</context>
<context>
    <name>LiveSpeller</name>
    <message>
        <location filename="../src/spell/core/LiveSpeller.cpp" line="+330"/>
        <source>The word could not be written to &quot;%1&quot;. It is kept, and writing is tried again later.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Das Wort konnte nicht in „%1“ geschrieben werden. Es bleibt erhalten, und das Schreiben wird später erneut versucht.</translation>
    </message>
</context>
<context>
    <name>MarksTable</name>
    <message>
        <location filename="../src/marking/MarksTable.cpp" line="+56"/>
        <source>This marks file is not of this test: %1</source>
        <comment>%1 says why</comment>
        <translation>Diese Punktedatei gehört nicht zu diesem Test: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 of the marks file: %2</source>
        <comment>%2 says what is wrong there</comment>
        <translation>Zeile %1 der Punktedatei: %2</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The marks file cannot be read: %1</source>
        <translation>Die Punktedatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The marks file is empty.</source>
        <translation>Die Punktedatei ist leer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a marks file: its first line should start with pupil,version,score,out_of,percent.</source>
        <translation>Dies ist keine Punktedatei: Ihre erste Zeile sollte mit pupil,version,score,out_of,percent beginnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has %1 question columns, and the test has %2 questions.</source>
        <translation>Sie hat %1 Fragenspalten, und der Test hat %2 Fragen.</translation>
    </message>
</context>
<context>
    <name>MarkupCheck</name>
    <message>
        <location filename="../src/editor/MarkupCheck.cpp" line="+114"/>
        <source>%1 is not a tag the pages know: it would vanish</source>
        <comment>%1 is a tag, as &quot;&lt;b&gt;&quot;</comment>
        <translation>%1 ist kein Tag, den die Seiten kennen: Er würde verschwinden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no closing &quot;&gt;&quot;: it would swallow the text after it</source>
        <translation>%1 hat kein schließendes „&gt;“: Es würde den nachfolgenden Text verschlucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is never closed: it would change the rest of the page</source>
        <translation>%1 wird nie geschlossen: Es würde den Rest der Seite verändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 closes something the text never opened</source>
        <translation>%1 schließt etwas, das der Text nie geöffnet hat</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <location filename="../src/questions/exchange/MoodleXml.cpp" line="+81"/>
        <source>only single-answer multiple-choice questions fit a question file</source>
        <translation>nur Multiple-Choice-Fragen mit einer richtigen Antwort passen in eine Fragendatei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>several answers may be chosen</source>
        <translation>mehrere Antworten sind wählbar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
</context>
<context>
    <name>NewFiles</name>
    <message>
        <location filename="../src/common/NewFiles.cpp" line="+18"/>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <comment>%1 is a folder, %2 the reason</comment>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../src/htmlviewer/layout/Page.cpp" line="+75"/>
        <source>The page is too large to show: it has %1 MB, and at most %2 MB can be shown.</source>
        <translation>Die Seite ist zu groß zum Anzeigen: Sie hat %1 MB, angezeigt werden können höchstens %2 MB.</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <location filename="../src/editor/PictureLoader.cpp" line="+41"/>
        <source>&quot;%1&quot; is not a picture that can be shown (BMP, GIF, JPEG or PNG), or it is damaged.</source>
        <translation>„%1“ ist kein anzeigbares Bild (BMP, GIF, JPEG oder PNG) oder ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>PicturePreview</name>
    <message>
        <location filename="../src/editor/PicturePreview.cpp" line="+15"/>
        <source>Too large to preview (%1 MB)</source>
        <translation>Zu groß für die Vorschau (%1 MB)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Actual size: %1 x %2</source>
        <comment>a picture&apos;s width and height in pixels</comment>
        <translation>Originalgröße: %1 x %2</translation>
    </message>
</context>
<context>
    <name>PngDecoder</name>
    <message>
        <location filename="../src/images/PngDecoder.cpp" line="+239"/>
        <source>Could not read the image because it has an unsupported bit depth.</source>
        <translation>Das Bild kann nicht gelesen werden, weil es eine nicht unterstützte Bittiefe hat.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>The current image being loaded has an invalid palette!</source>
        <translation>Das geladene Bild hat eine ungültige Palette!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not read the image because it has an unknown color type.</source>
        <translation>Das Bild kann nicht gelesen werden, weil es einen unbekannten Farbtyp hat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The image could not be loaded because it uses an unknown set of filter types.</source>
        <translation>Das Bild kann nicht geladen werden, weil es unbekannte Filtertypen verwendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The image has an unknown interlace method.</source>
        <translation>Das Bild hat eine unbekannte Interlace-Methode.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The currently being loaded image contains critical(s) chunk(s) not reconized by the decoder.</source>
        <translation>Das geladene Bild enthält kritische Chunks, die der Decoder nicht kennt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The current image requeries a palette but it is not avaliable.</source>
        <translation>Das Bild benötigt eine Palette, die aber nicht vorhanden ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Portable Graphics Network image, it has an invalid file header.</source>
        <translation>Ungültiges PNG-Bild: Der Dateikopf ist ungültig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t read the PNG image, it has corrupted data. </source>
        <translation>Das PNG-Bild kann nicht gelesen werden, es enthält beschädigte Daten. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This PNG image is invalid, the IHDR chunk is either not present or it isn&apos;t the first chunk.</source>
        <translation>Dieses PNG-Bild ist ungültig: Der IHDR-Chunk fehlt oder ist nicht der erste Chunk.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The current image being loaded has no data and could not be loaded.</source>
        <translation>Das Bild enthält keine Daten und konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Portable Network Graphics format handler error</source>
        <translation>Fehler beim Verarbeiten des PNG-Formats</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../src/htmlviewer/layout/PrintJob.cpp" line="+20"/>
        <source>Printer is not currently printing</source>
        <translation>Der Drucker druckt gerade nicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printing in progress</source>
        <translation>Druckvorgang läuft</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The margins leave too little of the paper to print on: at most %1 mm across and %2 mm down may go to margins.</source>
        <translation>Die Ränder lassen zu wenig Papier zum Bedrucken: Höchstens %1 mm in der Breite und %2 mm in der Höhe dürfen auf Ränder entfallen.</translation>
    </message>
    <message>
        <location line="+320"/>
        <source>Page %1 of %2</source>
        <comment>a printed page&apos;s footer</comment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1</source>
        <comment>a printed page&apos;s footer</comment>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>Qti12</name>
    <message>
        <location filename="../src/questions/exchange/Qti12.cpp" line="+104"/>
        <source>it asks for no answer</source>
        <translation>sie verlangt keine Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for %1 answers; a question asks for one</source>
        <translation>sie verlangt %1 Antworten; eine Frage verlangt eine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the answer is typed in</source>
        <translation>die Antwort wird eingetippt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer is a number</source>
        <translation>die Antwort ist eine Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer is a point on a picture</source>
        <translation>die Antwort ist ein Punkt auf einem Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers are matched or grouped</source>
        <translation>Antworten werden zugeordnet oder gruppiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for an answer of a kind (%1) that a question file cannot hold</source>
        <translation>sie verlangt eine Antwortart (%1), die eine Fragendatei nicht aufnehmen kann</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>several answers may be chosen</source>
        <translation>mehrere Antworten sind wählbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answers are put in order</source>
        <translation>die Antworten werden geordnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the answer is not chosen from a list</source>
        <translation>die Antwort wird nicht aus einer Liste gewählt</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the package holds no QTI 1.2 questions</source>
        <translation>das Paket enthält keine QTI-1.2-Fragen</translation>
    </message>
</context>
<context>
    <name>Qti21</name>
    <message>
        <location filename="../src/questions/exchange/Qti21.cpp" line="+54"/>
        <source>it asks for no answer</source>
        <translation>sie verlangt keine Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for %1 answers; a question asks for one</source>
        <translation>sie verlangt %1 Antworten; eine Frage verlangt eine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is an %1; a question file holds choices with one right answer</source>
        <translation>sie ist vom Typ %1; eine Fragendatei enthält Auswahlfragen mit einer richtigen Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a %1; a question file holds choices with one right answer</source>
        <translation>sie ist vom Typ %1; eine Fragendatei enthält Auswahlfragen mit einer richtigen Antwort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>several answers may be chosen</source>
        <translation>mehrere Antworten sind wählbar</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the package holds no QTI 2.1 questions</source>
        <translation>das Paket enthält keine QTI-2.1-Fragen</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>question %1: markup that QTI 2.1 texts cannot hold was left out, its text kept</source>
        <translation>Frage %1: Markup, das QTI-2.1-Texte nicht aufnehmen können, wurde weggelassen, der Text blieb erhalten</translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <location filename="../src/questions/QuestionList.cpp" line="+87"/>
        <source>This is not a valid question file.</source>
        <translation>Dies ist keine gültige Fragendatei.</translation>
    </message>
</context>
<context>
    <name>QuestionPages</name>
    <message>
        <location filename="../src/marking/AnswerSheet.cpp" line="+97"/>
        <location line="+53"/>
        <source>Name:</source>
        <comment>on a printed test, before a line</comment>
        <translation>Name:</translation>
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
        <translation>Antwortbogen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sheet %1 of %2</source>
        <comment>on an answer sheet of several</comment>
        <translation>Blatt %1 von %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fill one box in each row fully, in pencil or dark pen. To cancel a mark, rub it out as well as you can: the teacher checks every box that is not clear.</source>
        <translation>Füllen Sie in jeder Zeile ein Kästchen ganz aus, mit Bleistift oder dunklem Stift. Um eine Markierung zu streichen, radieren Sie sie so gut wie möglich aus: Die Lehrkraft prüft jedes Kästchen, das nicht eindeutig ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version</source>
        <comment>above the letter of a test&apos;s version</comment>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pupil number</source>
        <comment>above the grid of digits on an answer sheet</comment>
        <translation>Schülernummer</translation>
    </message>
    <message>
        <location filename="../src/questions/PrintedBank.cpp" line="+63"/>
        <source>Version %1</source>
        <comment>%1 is the letter of a test&apos;s version</comment>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Answer key</source>
        <translation>Lösungsschlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer key, version %1</source>
        <comment>%1 is the letter of a test&apos;s version</comment>
        <translation>Lösungsschlüssel, Version %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seed %1</source>
        <comment>%1 is a number</comment>
        <translation>Startwert %1</translation>
    </message>
    <message>
        <location filename="../src/questions/QuestionHtml.cpp" line="+32"/>
        <source>Question %1</source>
        <comment>a question&apos;s heading in the pages; %1 is its number</comment>
        <translation>Frage %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Answer %1: </source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Antwort %1: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click on one of the buttons below to select an answer</source>
        <translation>Klicken Sie auf eine der Schaltflächen unten, um eine Antwort auszuwählen</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <location filename="../src/editor/RecoveryFile.cpp" line="+61"/>
        <source>The recovery copy holds a value out of range.</source>
        <translation>Die Wiederherstellungskopie enthält einen Wert außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The recovery copy holds an unknown edit mode.</source>
        <translation>Die Wiederherstellungskopie enthält einen unbekannten Bearbeitungsmodus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The recovery copy edits no question.</source>
        <translation>Die Wiederherstellungskopie bearbeitet keine Frage.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is not a recovery copy of this program.</source>
        <translation>Dies ist keine Wiederherstellungskopie dieses Programms.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <source>The recovery copy is cut short.</source>
        <translation>Die Wiederherstellungskopie ist unvollständig.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The recovery copy has data after its end.</source>
        <translation>Die Wiederherstellungskopie hat Daten nach ihrem Ende.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The recovery copy is too large to read.</source>
        <translation>Die Wiederherstellungskopie ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>„%1“ kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot keep &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>„%1“ kann nicht aufbewahrt werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>„%1“ kann nicht gesperrt werden: %2</translation>
    </message>
</context>
<context>
    <name>ResultsController</name>
    <message>
        <location filename="../src/editor/ResultsController.cpp" line="+66"/>
        <source>Recorded beside %1, in place of this test&apos;s earlier analysis.</source>
        <translation>Neben %1 festgehalten, anstelle der früheren Auswertung dieses Tests.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded beside %1.</source>
        <translation>Neben %1 festgehalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The bank %1 is not open and not beside the test&apos;s record: these figures are not recorded.</source>
        <translation>Die Sammlung %1 ist weder geöffnet noch neben dem Datensatz des Tests: diese Kennzahlen werden nicht festgehalten.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions with a key</source>
        <translation>Fragen mit Lösung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean score</source>
        <translation>Mittlere Punktzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median score</source>
        <translation>Median der Punktzahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consistency (KR-20)</source>
        <translation>Konsistenz (KR-20)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard error of measurement</source>
        <translation>Standardmessfehler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Results of test %1</source>
        <translation>Ergebnisse von Test %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility</source>
        <translation>Lösungsquote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrimination</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper-lower</source>
        <translation>Oben-unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
</context>
<context>
    <name>ScanFiles</name>
    <message>
        <location filename="../src/marking/ScanFiles.cpp" line="+85"/>
        <source>The picture&apos;s size cannot be read: the file is damaged.</source>
        <translation>Die Größe des Bildes kann nicht gelesen werden: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture is %1 x %2 pixels, more than a scanned page can be (at most %3 million pixels): scan at 600 dpi or less.</source>
        <translation>Das Bild hat %1 x %2 Pixel, mehr als eine eingescannte Seite haben kann (höchstens %3 Millionen Pixel): Scannen Sie mit höchstens 600 dpi.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This is not a scan: only PDF, PNG, JPEG and TIFF files are read.</source>
        <translation>Dies ist kein Scan: Nur PDF-, PNG-, JPEG- und TIFF-Dateien werden gelesen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture is damaged and cannot be read.</source>
        <translation>Das Bild ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The PDF file is too large to read.</source>
        <translation>Die PDF-Datei ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF file is damaged or locked with a password, and cannot be read.</source>
        <translation>Die PDF-Datei ist beschädigt oder mit einem Kennwort gesperrt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The PDF file is locked with a password: save the scan without one.</source>
        <translation>Die PDF-Datei ist mit einem Kennwort gesperrt: Speichern Sie den Scan ohne Kennwort.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The PDF file has no pages.</source>
        <translation>Die PDF-Datei hat keine Seiten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF file has %1 pages, more than the %2 that one file may have: split it.</source>
        <translation>Die PDF-Datei hat %1 Seiten, mehr als die %2, die eine Datei haben darf: Teilen Sie sie auf.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the page is damaged</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>die Seite ist beschädigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the page is too large to render</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>die Seite ist zu groß zum Darstellen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the page cannot be rendered</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>die Seite kann nicht dargestellt werden</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../src/htmlviewer/parse/Scanner.cpp" line="+147"/>
        <source>Open Comment at End of HTML File</source>
        <translation>Offener Kommentar am Ende der HTML-Datei</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Not an HTML or Text document</source>
        <translation>Kein HTML- oder Textdokument</translation>
    </message>
</context>
<context>
    <name>SpellSettings</name>
    <message>
        <location filename="../src/editor/SpellSettings.cpp" line="+27"/>
        <source>Order suggestions by typing closeness</source>
        <translation>Vorschläge nach Tastaturnähe sortieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark repeated words while typing</source>
        <translation>Wortwiederholungen bei der Eingabe markieren</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <location filename="../src/editor/qt/AboutFrm.cpp" line="+17"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Orvane Educational Software
Questions on mechanisms for teachers</source>
        <translation>Orvane Educational Software
Fragen zu Mechanismen für Lehrkräfte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/editor/qt/AboutFrm.h" line="+15"/>
        <source>Duzoruvuro help: about this editor</source>
        <translation>Duzoruvuro-Hilfe: über diesen Editor</translation>
    </message>
</context>
<context>
    <name>TAnswerBars</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="+187"/>
        <source>Answers to question %1</source>
        <translation>Antworten auf Frage %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (key)</source>
        <translation>%1 (Lösung)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>several</source>
        <translation>mehrere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>% of pupils</source>
        <translation>% der Schüler</translation>
    </message>
</context>
<context>
    <name>TEditFrm</name>
    <message>
        <location filename="../src/editor/qt/EditFrm.cpp" line="+104"/>
        <source>Question preview</source>
        <translation>Fragenvorschau</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The selected question&apos;s record in the tests analysed (Tools, Test results)</source>
        <translation>Die Bilanz der gewählten Frage in den ausgewerteten Tests (Extras, Testergebnisse)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This bank is saved only under another name (File, Save As).</source>
        <translation>Diese Fragenbank kann nur unter einem anderen Namen gespeichert werden (Datei, Speichern unter).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The editor starts with its usual settings, and the settings of this session are not kept, so that the file stays as it is.</source>
        <translation>Der Editor startet mit den üblichen Einstellungen, und die Einstellungen dieser Sitzung werden nicht gespeichert, damit die Datei unverändert bleibt.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import file..</source>
        <translation>Datei &amp;importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export selected questions</source>
        <translation>&amp;Ausgewählte Fragen exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Question file</source>
        <translation>&amp;Fragendatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;HTML file</source>
        <translation>&amp;HTML-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expo&amp;rt</source>
        <translation>Expo&amp;rtieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>as &amp;Moodle XML</source>
        <translation>als &amp;Moodle XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;GIFT</source>
        <translation>als &amp;GIFT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;Aiken</source>
        <translation>als &amp;Aiken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;QTI 1.2 package</source>
        <translation>als &amp;QTI-1.2-Paket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as QTI 2.&amp;1 package</source>
        <translation>als QTI-2.&amp;1-Paket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Web page (any browser)</source>
        <translation>&amp;Webseite (beliebiger Browser)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All questions</source>
        <translation>&amp;Alle Fragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected questions</source>
        <translation>A&amp;usgewählte Fragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Set&amp;up...</source>
        <translation>Druck&amp;einrichtung...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent &amp;files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Questions</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;New question</source>
        <translation>&amp;Neue Frage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Update</source>
        <translation>Überneh&amp;men</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;HTML preview</source>
        <translation>&amp;HTML-Vorschau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dup&amp;licate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move u&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+264"/>
        <source>Und&amp;o</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="-263"/>
        <location line="+266"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check &amp;all entries</source>
        <translation>&amp;Alle ankreuzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear chec&amp;ks</source>
        <translation>Häkchen en&amp;tfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renum&amp;ber</source>
        <translation>Neu nummer&amp;ieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Auto save</source>
        <translation>&amp;Automatisch speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check &amp;all questions</source>
        <translation>Rechtschreibung: &amp;alle Fragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check &amp;current question</source>
        <translation>Rechtschreibung: aktuelle &amp;Frage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spelling &amp;options...</source>
        <translation>Rechtschreib&amp;optionen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mark scanned answer sheets...</source>
        <translation>Eingescannte Antwortbögen aus&amp;werten...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The marking of scanned sheets cannot be loaded (%1): reinstall the program.</source>
        <translation>Das Auswerten gescannter Bögen kann nicht geladen werden (%1): Installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Test &amp;results...</source>
        <translation>Test&amp;ergebnisse...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Suche in der Hilfe...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The test results cannot be loaded (%1): reinstall the program.</source>
        <translation>Die Testergebnisse können nicht geladen werden (%1): Installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the desktop&apos;s language</source>
        <translation>die Sprache des Desktops</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program will speak %1 from its next start.</source>
        <translation>Das Programm verwendet ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>(&amp;none)</source>
        <translation>(&amp;keine)</translation>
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
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo %1</source>
        <comment>%1 names the change to redo</comment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>TEditToolBar</name>
    <message>
        <location filename="../src/editor/qt/EditToolBar.cpp" line="+76"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a new question</source>
        <translation>Neue Frage hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the current question</source>
        <translation>Aktuelle Frage bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save changes to the current question</source>
        <translation>Änderungen an der aktuellen Frage übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel edit</source>
        <translation>Bearbeitung abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the current file</source>
        <translation>Aktuelle Datei speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview question as HTML</source>
        <translation>HTML-Vorschau der Frage</translation>
    </message>
</context>
<context>
    <name>TEditorSpelling</name>
    <message>
        <location filename="../src/editor/qt/EditorSpelling.cpp" line="+95"/>
        <source>The spelling settings could not be saved. They are kept, and saving is tried again later.</source>
        <translation>Die Rechtschreibeinstellungen konnten nicht gespeichert werden. Sie bleiben erhalten, und das Speichern wird später erneut versucht.</translation>
    </message>
</context>
<context>
    <name>TFacilityChart</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="-84"/>
        <source>Facility and discrimination</source>
        <translation>Lösungsquote und Trennschärfe</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Facility (share right)</source>
        <translation>Lösungsquote (Anteil richtig)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrimination (item-rest)</source>
        <translation>Trennschärfe (Item-Rest)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Question %1: facility %2, discrimination %3</source>
        <translation>Frage %1: Lösungsquote %2, Trennschärfe %3</translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <location filename="../src/htmlviewer/qt/FindBar.cpp" line="+15"/>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../src/editor/qt/HelpWindow.cpp" line="+50"/>
        <source>Duzoruvuro Help</source>
        <translation>Duzoruvuro-Hilfe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+250"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Print this page (Ctrl+P)</source>
        <translation>Diese Seite drucken (Strg+P)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Type the words to find:</source>
        <translation>Suchbegriffe eingeben:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>No page holds all of these words.</source>
        <translation>Keine Seite enthält alle diese Wörter.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n page found</source>
        <translation>
            <numerusform>%n Seite gefunden</numerusform>
            <numerusform>%n Seiten gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n pages found</source>
        <translation>
            <numerusform>%n Seite gefunden</numerusform>
            <numerusform>%n Seiten gefunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+110"/>
        <source>The page could not be printed.</source>
        <translation>Die Seite konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>TMarkingDialog</name>
    <message>
        <location filename="../src/editor/qt/MarkingDialog.cpp" line="+47"/>
        <source>Mark scanned answer sheets</source>
        <translation>Eingescannte Antwortbögen auswerten</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The test&apos;s record (written when the test was printed with answer sheets):</source>
        <translation>Die Aufzeichnung des Tests (beim Drucken mit Antwortbögen geschrieben):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scans (PDF files from a copier, or pictures from a phone or a scanner):</source>
        <translation>Die Scans (PDF-Dateien vom Kopierer oder Bilder von Handy oder Scanner):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add scans...</source>
        <translation>Scans &amp;hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Read the sheets</source>
        <translation>Bögen &amp;lesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+88"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Type the letters the pupil marked (A to E), a space for none, and press Enter for the next; Accept takes the reading as it is.</source>
        <translation>Tippen Sie die Buchstaben, die der Schüler angekreuzt hat (A bis E), ein Leerzeichen für keinen, und drücken Sie Enter für die nächste; Übernehmen nimmt die Lesung, wie sie ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Accept the reading</source>
        <translation>Lesung ü&amp;bernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Save as CSV...</source>
        <translation>Als CSV &amp;speichern...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The test&apos;s record</source>
        <translation>Die Aufzeichnung des Tests</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test records (*.test.json)</source>
        <translation>Testaufzeichnungen (*.test.json)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scanned answer sheets</source>
        <translation>Eingescannte Antwortbögen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scans (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;All files (*)</source>
        <translation>Scans (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add the scans of the answer sheets first.</source>
        <translation>Fügen Sie zuerst die Scans der Antwortbögen hinzu.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reading the sheets...</source>
        <translation>Die Bögen werden gelesen...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Questions left to check: %1</source>
        <translation>Noch zu prüfende Fragen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no number</source>
        <translation>ohne Nummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing marked</source>
        <translation>nichts angekreuzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question %1 of version %2, pupil %3 (%4): read as %5.</source>
        <translation>Frage %1 von Version %2, Schüler %3 (%4): gelesen als %5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>(no picture)</source>
        <translation>(kein Bild)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Test %1, answer sheets read: %2</source>
        <translation>Test %1, gelesene Antwortbögen: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(cancelled: the pages after were not read)</source>
        <translation>(abgebrochen: die Seiten danach wurden nicht gelesen)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per cent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To check</source>
        <translation>Zu prüfen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sheet</source>
        <translation>der Bogen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save the marks</source>
        <translation>Die Ergebnisse speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>TPageViewer</name>
    <message>
        <location filename="../src/htmlviewer/qt/PageViewer.cpp" line="+310"/>
        <location line="+611"/>
        <location line="+55"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-646"/>
        <source>Can&apos;t locate file: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>TPicturePanel</name>
    <message>
        <location filename="../src/editor/qt/PicturePanel.cpp" line="+43"/>
        <source>Add a picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the picture from the question</source>
        <translation>Bild aus der Frage entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use thumbnail size</source>
        <translation>Miniaturgröße verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display reduced size picture</source>
        <translation>Bild verkleinert anzeigen</translation>
    </message>
</context>
<context>
    <name>TPicturePreviewPane</name>
    <message>
        <location filename="../src/editor/qt/QtPlatform.cpp" line="+220"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>TPrintOptionsTab</name>
    <message>
        <location filename="../src/editor/qt/PrintOptionsTab.cpp" line="+34"/>
        <source>&amp;Questions</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;The questions</source>
        <translation>&amp;Die Fragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The questions, then an &amp;answer key</source>
        <translation>Die Fragen, dann ein &amp;Lösungsschlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The answer &amp;key alone</source>
        <translation>Nur der Lösungss&amp;chlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line for a &amp;name and the date at the top</source>
        <translation>Oben eine Zeile für &amp;Name und Datum</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Versions:</source>
        <translation>&amp;Versionen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The same seed prints the same versions again</source>
        <translation>Derselbe Startwert druckt wieder dieselben Versionen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shuffle &amp;questions</source>
        <translation>Fragen &amp;mischen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shuffle ans&amp;wers</source>
        <translation>Ant&amp;worten mischen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version A as in the &amp;bank</source>
        <translation>Version A wie in der Fragen&amp;bank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All keys together at the &amp;end</source>
        <translation>Alle Schlüssel zusammen am &amp;Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An answer s&amp;heet for each version</source>
        <translation>Ein Antwortb&amp;ogen je Version</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>None</source>
        <comment>no pupil-number grid on the answer sheets</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pupils mark their number on the answer sheet, a digit in each column</source>
        <translation>Die Schüler markieren ihre Nummer auf dem Antwortbogen, eine Ziffer in jeder Spalte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digits of the &amp;pupil number:</source>
        <translation>Ziffern der &amp;Schülernummer:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prev&amp;iew...</source>
        <translation>Vorsc&amp;hau...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Last: %1</source>
        <comment>%1 is the seed number of the last print</comment>
        <translation>Zuletzt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The seed of the last print</source>
        <translation>Der Startwert des letzten Drucks</translation>
    </message>
</context>
<context>
    <name>TQtPrintDevice</name>
    <message>
        <location filename="../src/htmlviewer/qt/PagePrinter.cpp" line="+34"/>
        <location line="+74"/>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer could not start a new page</source>
        <translation>Der Drucker konnte keine neue Seite beginnen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer reported an error at the end of the document</source>
        <translation>Der Drucker meldete am Ende des Dokuments einen Fehler</translation>
    </message>
</context>
<context>
    <name>TQtPrinter</name>
    <message>
        <location filename="../src/editor/qt/QtPlatform.cpp" line="+114"/>
        <source>Printing...</source>
        <translation>Wird gedruckt...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printing page %1...</source>
        <translation>Seite %1 wird gedruckt...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Counting the pages...</source>
        <translation>Seiten werden gezählt...</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+5"/>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>TQtProgressView</name>
    <message>
        <location filename="../src/editor/qt/ProgressDialog.cpp" line="+8"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TQtReportView</name>
    <message>
        <location filename="../src/editor/qt/ReportDialog.cpp" line="+24"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>TQuestionListPanel</name>
    <message>
        <location filename="../src/editor/qt/QuestionListPanel.cpp" line="+30"/>
        <source>Question list</source>
        <translation>Fragenliste</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type words to list only the questions with them; Escape clears the filter</source>
        <translation>Wörter eingeben, um nur Fragen mit diesen Wörtern anzuzeigen; Esc löscht den Filter</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+58"/>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>List only questions in some topic areas, with a picture, or without a correct answer</source>
        <translation>Nur Fragen bestimmter Themenbereiche, mit Bild oder ohne richtige Antwort anzeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>Has a &amp;picture</source>
        <translation>Mit &amp;Bild</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>No correct a&amp;nswer</source>
        <translation>Ohne richtige &amp;Antwort</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+13"/>
        <source>Never &amp;used in a test</source>
        <translation>Noch in keinem Test &amp;verwendet</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+20"/>
        <source>&amp;Clear the filter</source>
        <translation>Filter &amp;löschen</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+14"/>
        <source>Did not &amp;discriminate</source>
        <translation>&amp;Trennte nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its discrimination in the last test that used it was below %1</source>
        <translation>Ihre Trennschärfe im letzten Test, der sie verwendete, lag unter %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Topics *</source>
        <comment>the filter button while a filter is on</comment>
        <translation>Themen *</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click to select a question</source>
        <translation>Klicken, um eine Frage auszuwählen</translation>
    </message>
</context>
<context>
    <name>TQuestionTable</name>
    <message>
        <location filename="../src/editor/qt/ResultsPanels.cpp" line="+58"/>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility</source>
        <translation>Lösungsquote</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Discrimination</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper-lower</source>
        <translation>Oben-unten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
</context>
<context>
    <name>TResultsWindow</name>
    <message>
        <location filename="../src/editor/qt/ResultsWindow.cpp" line="+28"/>
        <location line="+59"/>
        <source>Test results</source>
        <translation>Testergebnisse</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export figures as CS&amp;V...</source>
        <translation>Kennzahlen als CS&amp;V exportieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printed test&apos;s record</source>
        <translation>Der Datensatz des gedruckten Tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test records (*.test.json);;All files (*)</source>
        <translation>Testdatensätze (*.test.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The class&apos;s marks or typed answers</source>
        <translation>Die Bewertungen der Klasse oder abgetippte Antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marks (*.csv);;All files (*)</source>
        <translation>Bewertungen (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Test results: test %1</source>
        <translation>Testergebnisse: Test %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+18"/>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+7"/>
        <source>Export figures as CSV</source>
        <translation>Kennzahlen als CSV exportieren</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>TScoreHistogram</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="-68"/>
        <source>Scores</source>
        <translation>Punktzahlen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
</context>
<context>
    <name>TTextTabs</name>
    <message>
        <location filename="../src/editor/qt/TextTabs.cpp" line="+17"/>
        <source>Question text</source>
        <translation>Fragetext</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer A</source>
        <translation>Antwort A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer B</source>
        <translation>Antwort B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer C</source>
        <translation>Antwort C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer D</source>
        <translation>Antwort D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer E</source>
        <translation>Antwort E</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Type question / answer text in the box</source>
        <translation>Frage- bzw. Antworttext in das Feld eingeben</translation>
    </message>
</context>
<context>
    <name>TTopicAnswerPanel</name>
    <message>
        <location filename="../src/editor/qt/TopicAnswerPanel.cpp" line="+47"/>
        <source>Topic area</source>
        <translation>Themenbereich</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>  Correct answer</source>
        <translation>  Richtige Antwort</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Select the correct answer for the question</source>
        <translation>Richtige Antwort der Frage auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick one or more boxes to show topic areas</source>
        <translation>Ein oder mehrere Kästchen ankreuzen, um Themenbereiche anzugeben</translation>
    </message>
</context>
<context>
    <name>TestRecord</name>
    <message>
        <location filename="../src/marking/TestRecord.cpp" line="+90"/>
        <source>This is not a usable test record: %1</source>
        <comment>%1 says why</comment>
        <translation>Dies ist kein brauchbarer Testdatensatz: %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>it is not the record of a printed test.</source>
        <translation>Es ist nicht der Datensatz eines gedruckten Tests.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it was written by a newer version of the program.</source>
        <translation>Er wurde von einer neueren Version des Programms geschrieben.</translation>
    </message>
</context>
<context>
    <name>Topics</name>
    <message>
        <location filename="../src/questions/MechQuestion.cpp" line="+10"/>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levers</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linkages</source>
        <translation>Koppelgetriebe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gears</source>
        <translation>Zahnräder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ratchet and pawl</source>
        <translation>Sperrrad und Sperrklinke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulley systems</source>
        <translation>Rollen und Riemenscheiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sprockets and chain</source>
        <translation>Kettenräder und Kette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lifting systems</source>
        <translation>Hebesysteme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cams and followers</source>
        <translation>Nocken und Stößel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crank and slider</source>
        <translation>Kurbel und Schieber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screw threads</source>
        <translation>Gewinde</translation>
    </message>
</context>
<context>
    <name>TypedAnswers</name>
    <message>
        <location filename="../src/marking/TypedAnswers.cpp" line="+15"/>
        <source>line %1 of the answers file: %2</source>
        <comment>%2 says what is wrong there</comment>
        <translation>Zeile %1 der Antwortdatei: %2</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The answers file cannot be read: %1</source>
        <translation>Die Antwortdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answers file is empty.</source>
        <translation>Die Antwortdatei ist leer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a file of typed answers: its first line should start with pupil,version,1.</source>
        <translation>Dies ist keine Datei mit eingegebenen Antworten: Ihre erste Zeile sollte mit pupil,version,1 beginnen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This answers file is not of this test: it has %1 question columns, and the test has %2 questions.</source>
        <translation>Diese Antwortdatei gehört nicht zu diesem Test: Sie hat %1 Fragenspalten, und der Test hat %2 Fragen.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../src/questions/exchange/WebPage.cpp" line="-118"/>
        <source>question %1: its picture %2 is no BMP, GIF, JPEG or PNG picture; the question was written without it</source>
        <translation>Frage %1: ihr Bild %2 ist kein BMP-, GIF-, JPEG- oder PNG-Bild; die Frage wurde ohne das Bild geschrieben</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Picture for question %1</source>
        <translation>Bild zu Frage %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question %1</source>
        <comment>a question&apos;s heading; %1 is its number</comment>
        <translation>Frage %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The correct answer is not set for this question.</source>
        <translation>Für diese Frage ist keine richtige Antwort festgelegt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not answered: the answer is %1</source>
        <comment>%1 is the right answer&apos;s letter</comment>
        <translation>Nicht beantwortet: richtig ist %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not correct: the answer is %1</source>
        <comment>%1 is the right answer&apos;s letter</comment>
        <translation>Falsch: richtig ist %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check my answers</source>
        <translation>Antworten prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 correct</source>
        <comment>%1 answers right of %2 questions</comment>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Questions</source>
        <comment>the page&apos;s title when the bank has no name</comment>
        <translation>Fragen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>en</source>
        <comment>the language of the page, as its code: de, fr, pt-BR...</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <location filename="../src/questions/exchange/XmlDocument.cpp" line="+40"/>
        <source>the element &lt;%1&gt; opened on line %2 is not closed before &lt;/%3&gt;</source>
        <translation>das in Zeile %2 geöffnete Element &lt;%1&gt; ist vor &lt;/%3&gt; nicht geschlossen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file ends before the element &lt;%1&gt; opened on line %2 is closed</source>
        <translation>die Datei endet, bevor das in Zeile %2 geöffnete Element &lt;%1&gt; geschlossen ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file holds no XML</source>
        <translation>die Datei enthält kein XML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file does not start as XML does</source>
        <translation>die Datei beginnt nicht wie XML</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something follows the end of the document</source>
        <translation>auf das Ende des Dokuments folgt noch etwas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a character is not allowed here, or the text is not in the encoding the file declares (UTF-8 when it declares none)</source>
        <translation>ein Zeichen ist hier nicht erlaubt, oder der Text ist nicht in der Kodierung, die die Datei angibt (UTF-8, wenn sie keine angibt)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file&apos;s encoding cannot be read</source>
        <translation>die Kodierung der Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a character reference (&amp;#...;) names no character that XML allows</source>
        <translation>eine Zeichenreferenz (&amp;#...;) nennt kein Zeichen, das XML erlaubt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the entity &amp;%1; is not defined</source>
        <translation>die Entität &amp;%1; ist nicht definiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a &lt; or &amp; does not start markup (write &amp;lt; or &amp;amp; in text)</source>
        <translation>ein &lt; oder &amp; leitet kein Markup ein (im Text &amp;lt; oder &amp;amp; schreiben)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an attribute&apos;s value holds a &lt; (write &amp;lt;)</source>
        <translation>ein Attributwert enthält ein &lt; (&amp;lt; schreiben)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an attribute has no value in quotes</source>
        <translation>ein Attribut hat keinen Wert in Anführungszeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an element has the same attribute twice</source>
        <translation>ein Element hat dasselbe Attribut zweimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value in quotes is not closed</source>
        <translation>ein Wert in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a tag is not closed with &gt;</source>
        <translation>ein Tag ist nicht mit &gt; geschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a comment (&lt;!--) is not closed</source>
        <translation>ein Kommentar (&lt;!--) ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a CDATA section is not closed</source>
        <translation>ein CDATA-Abschnitt ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the elements are nested more than 256 deep</source>
        <translation>die Elemente sind tiefer als 256 Ebenen verschachtelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a text is longer than 10 MB</source>
        <translation>ein Text ist länger als 10 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the XML is not well-formed (the XML reader&apos;s error %1)</source>
        <translation>das XML ist nicht wohlgeformt (Fehler %1 des XML-Lesers)</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>an element holds more than %1 attributes</source>
        <translation>ein Element hat mehr als %1 Attribute</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not enough memory to read the file</source>
        <translation>nicht genug Speicher, um die Datei zu lesen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a document type declaration is not accepted in a question file</source>
        <translation>eine Dokumenttyp-Deklaration ist in einer Fragendatei nicht zulässig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a document type declaration that declares entities or elements is not accepted in a question file</source>
        <translation>eine Dokumenttyp-Deklaration, die Entitäten oder Elemente deklariert, ist in einer Fragendatei nicht zulässig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XML is not well-formed</source>
        <translation>das XML ist nicht wohlgeformt</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <location filename="../src/questions/exchange/ZipArchive.cpp" line="+88"/>
        <source>the zip file cannot be read: %1</source>
        <translation>die zip-Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is not a zip file that can be read (%1)</source>
        <translation>die Datei ist keine lesbare zip-Datei (%1)</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>the zip file holds more than %1 files</source>
        <translation>die zip-Datei enthält mehr als %1 Dateien</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>entry %1 of the zip file is damaged</source>
        <translation>Eintrag %1 der zip-Datei ist beschädigt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the zip file holds &quot;%1&quot;, a name outside its own folder</source>
        <translation>die zip-Datei enthält „%1“, einen Namen außerhalb ihres eigenen Ordners</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the zip file holds &quot;%1&quot;, a link</source>
        <translation>die zip-Datei enthält „%1“, eine Verknüpfung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; would unpack to %2 MB from %3 bytes: the zip file looks made to fill the disk or the memory (a zip bomb) and is not read</source>
        <translation>„%1“ würde aus %3 Bytes auf %2 MB entpackt: die zip-Datei scheint gemacht, um die Festplatte oder den Speicher zu füllen (eine Zip-Bombe), und wird nicht gelesen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the files in the zip file add up to more than %1 MB</source>
        <translation>die Dateien in der zip-Datei ergeben zusammen mehr als %1 MB</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&quot;%1&quot; in the zip file is larger than %2 MB</source>
        <translation>„%1“ in der zip-Datei ist größer als %2 MB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; in the zip file is damaged or compressed in a way that cannot be read</source>
        <translation>„%1“ in der zip-Datei ist beschädigt oder auf eine Weise komprimiert, die nicht gelesen werden kann</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <location filename="../src/results/FiguresReport.cpp" line="+54"/>
        <source>%1 (removed)</source>
        <comment>a question&apos;s place in the bank</comment>
        <translation>%1 (entfernt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (now %2)</source>
        <comment>a question&apos;s place in the bank then and now</comment>
        <translation>%1 (jetzt %2)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Test %1: %2 pupils, %3 questions with a key</source>
        <translation>Test %1: %2 Schüler, %3 Fragen mit Lösung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mean %1, median %2, standard deviation %3</source>
        <translation>Mittelwert %1, Median %2, Standardabweichung %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consistency (KR-20) %1, standard error of measurement %2</source>
        <translation>Konsistenz (KR-20) %1, Standardmessfehler %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scores:</source>
        <translation>Punktzahlen:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Question %1: facility %2, discrimination %3, upper-lower %4, blank %5</source>
        <translation>Frage %1: Lösungsquote %2, Trennschärfe %3, oben-unten %4, leer %5</translation>
    </message>
    <message>
        <location filename="../src/results/Findings.cpp" line="+17"/>
        <source>Almost everyone answered it right (facility %1): too easy to tell pupils apart.</source>
        <translation>Fast alle haben sie richtig beantwortet (Lösungsquote %1): zu leicht, um die Schüler zu unterscheiden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Almost nobody answered it right (facility %1).</source>
        <translation>Fast niemand hat sie richtig beantwortet (Lösungsquote %1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The weaker pupils did better on it than the stronger ones (discrimination %1).</source>
        <translation>Die schwächeren Schüler lösten sie besser als die stärkeren (Trennschärfe %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It did not discriminate: stronger and weaker pupils did about as well (discrimination %1).</source>
        <translation>Sie trennte nicht: stärkere und schwächere Schüler lösten sie etwa gleich gut (Trennschärfe %1).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Check the key: the strongest third chose %1 more often than the key %2 (%1: %3, %2: %4).</source>
        <translation>Lösung prüfen: das stärkste Drittel wählte %1 öfter als die Lösung %2 (%1: %3, %2: %4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Answer %1 does not distract: nobody chose it.</source>
        <translation>Antwort %1 lenkt nicht ab: niemand hat sie gewählt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This question is no longer in the bank; its figures are kept under its fingerprint.</source>
        <translation>Diese Frage ist nicht mehr in der Sammlung; ihre Kennzahlen bleiben unter ihrem Fingerabdruck erhalten.</translation>
    </message>
    <message>
        <location filename="../src/results/ItemAnalysis.cpp" line="+41"/>
        <source>The marks file holds no pupils.</source>
        <translation>Die Bewertungsdatei enthält keine Schüler.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Only one pupil: the figures that compare pupils (consistency, discrimination) cannot be computed.</source>
        <translation>Nur ein Schüler: die Kennzahlen, die Schüler vergleichen (Konsistenz, Trennschärfe), lassen sich nicht berechnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every pupil has the same score (%1): with no spread, consistency and discrimination cannot be computed.</source>
        <translation>Alle Schüler haben dieselbe Punktzahl (%1): ohne Streuung lassen sich Konsistenz und Trennschärfe nicht berechnen.</translation>
    </message>
</context>
<context>
    <name>vktool</name>
    <message>
        <location filename="../src/tools/vktool/ImageCommands.cpp" line="+142"/>
        <source>--screen-bits must be 4 or 8</source>
        <translation>--screen-bits muss 4 oder 8 sein</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/main.cpp" line="+65"/>
        <source>usage: vktool COMMAND ...</source>
        <translation>Aufruf: vktool BEFEHL ...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>usage: vktool %1</source>
        <comment>%1 is how to call a command</comment>
        <translation>Aufruf: vktool %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>       vktool %1</source>
        <comment>another way to call the command, under &quot;usage: vktool %1&quot; and lined up with it</comment>
        <translation>        vktool %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/QuestionCommands.cpp" line="+165"/>
        <source>export needs --only with the positions to export, or --format</source>
        <translation>export braucht --only mit den zu exportierenden Positionen oder --format</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--format is %1, not &quot;%2&quot;</source>
        <comment>%1 lists the formats</comment>
        <translation>--format ist %1, nicht „%2“</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/RenderCommands.cpp" line="+155"/>
        <source>--shuffle takes questions, answers, both or none, not &quot;%1&quot;</source>
        <translation>--shuffle nimmt questions, answers, both oder none, nicht „%1“</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--seed takes a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed nimmt eine ganze Zahl von 0 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--pupil-digits is for the answer sheets: add --answer-sheet</source>
        <translation>--pupil-digits gilt für die Antwortbögen: fügen Sie --answer-sheet hinzu</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+62"/>
        <location filename="../src/tools/vktool/SpellCommands.cpp" line="+102"/>
        <source>an output file is needed: -o %1</source>
        <translation>eine Ausgabedatei ist nötig: -o %1</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>--only chooses questions of a bank, and &quot;%1&quot; is a page</source>
        <translation>--only wählt Fragen einer Fragenbank aus, aber „%1“ ist eine Seite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--answer-key, --answer-key-only, --name-line, --versions and --answer-sheet are for a bank, and &quot;%1&quot; is a page</source>
        <translation>--answer-key, --answer-key-only, --name-line, --versions und --answer-sheet gelten für eine Fragenbank, aber „%1“ ist eine Seite</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--to must not come before --from</source>
        <translation>--to darf nicht vor --from stehen</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/SpellCommands.cpp" line="-41"/>
        <source>&quot;%1&quot; is not a language: give one of %2, or a language id</source>
        <translation>„%1“ ist keine Sprache: Geben Sie eine von %2 oder eine Sprach-ID an</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not a language with a dictionary: %2</source>
        <translation>„%1“ ist keine Sprache mit Wörterbuch: %2</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>--ranking is design or typing, not &quot;%1&quot;</source>
        <translation>--ranking ist design oder typing, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/ToolArgs.cpp" line="+20"/>
        <source>%1 needs a value</source>
        <comment>%1 is an option, as --width</comment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>an output file is needed: -o OUT</source>
        <translation>eine Ausgabedatei ist nötig: -o AUSGABE</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; is not a position</source>
        <translation>„%1“ ist keine Position</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>position %1 is outside 1..%2</source>
        <translation>Position %1 liegt außerhalb von 1..%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>note: %1 is open in the editor of %2, which notices the change</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>Hinweis: %1 ist im Editor von %2 geöffnet, der die Änderung bemerkt</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/ResultsCommands.cpp" line="+55"/>
        <source>Recorded in %1, replacing the earlier analysis of this test.</source>
        <translation>In %1 festgehalten, anstelle der früheren Auswertung dieses Tests.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded in %1.</source>
        <translation>In %1 festgehalten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2 questions, %3 tests analysed</source>
        <translation>%1: %2 Fragen, %3 Tests ausgewertet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  test %1 (%2): %3 pupils, mean %4, KR-20 %5</source>
        <translation>  Test %1 (%2): %3 Schüler, Mittelwert %4, KR-20 %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: never used</source>
        <translation>%1: noch nie verwendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: used in %2 tests; last facility %3, discrimination %4</source>
        <translation>%1: in %2 Tests verwendet; zuletzt Lösungsquote %3, Trennschärfe %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 records of questions no longer in the bank</source>
        <translation>%1 Bilanzen von Fragen, die nicht mehr in der Sammlung sind</translation>
    </message>
</context>
</TS>
