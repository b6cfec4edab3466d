<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <location filename="../src/editor/About.cpp" line="+31"/>
        <source>Question Editor- version %1</source>
        <comment>%1 is the version number</comment>
        <translation>Éditeur de questions - version %1</translation>
    </message>
</context>
<context>
    <name>Aiken</name>
    <message>
        <location filename="../src/questions/exchange/Aiken.cpp" line="+33"/>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the text is not UTF-8</source>
        <translation>le texte n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the question that starts on line %1 has no options</source>
        <translation>la question qui commence à la ligne %1 n&apos;a pas d&apos;options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the question that starts on line %1 has no ANSWER: line</source>
        <translation>la question qui commence à la ligne %1 n&apos;a pas de ligne ANSWER:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a line that is neither an option nor the ANSWER: line follows the options</source>
        <translation>une ligne qui n&apos;est ni une option ni la ligne ANSWER: suit les options</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the option %1 stands where %2 is expected</source>
        <translation>l&apos;option %1 se trouve là où %2 est attendue</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the question has fewer than two options</source>
        <translation>la question a moins de deux options</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ANSWER: %1 names none of the options A to %2</source>
        <translation>ANSWER: %1 ne désigne aucune des options A à %2</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>question %1: line breaks or markup that Aiken cannot hold were written as plain text</source>
        <translation>question %1 : les sauts de ligne ou la mise en forme qu&apos;Aiken ne peut pas contenir ont été écrits en texte brut</translation>
    </message>
</context>
<context>
    <name>BankLock</name>
    <message>
        <location filename="../src/common/BankLock.cpp" line="+109"/>
        <source>%1 at %2</source>
        <comment>a date and a time of day</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown time</source>
        <translation>une heure inconnue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on %2 (process %3), since %4</source>
        <comment>a user, a machine, a process number and a time</comment>
        <translation>%1 sur %2 (processus %3), depuis %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>someone</source>
        <translation>quelqu&apos;un</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <location filename="../src/images/Bitmap.cpp" line="+13"/>
        <source>The image is too large (%1 x %2 pixels).</source>
        <translation>L&apos;image est trop grande (%1 x %2 pixels).</translation>
    </message>
</context>
<context>
    <name>BmpReader</name>
    <message>
        <location filename="../src/images/BmpReader.h" line="+13"/>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;image bitmap n&apos;est pas valide</translation>
    </message>
</context>
<context>
    <name>CheckEngine</name>
    <message>
        <location filename="../src/spell/core/CheckEngine.cpp" line="+575"/>
        <source>The spelling settings could not be saved. They are kept, and saving is tried again after the next check.</source>
        <translation>Les réglages d&apos;orthographe n&apos;ont pas pu être enregistrés. Ils sont conservés, et l&apos;enregistrement sera retenté après la prochaine vérification.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The words added to &quot;%1&quot; could not be saved. They are kept, and saving is tried again after the next check.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Les mots ajoutés à &quot;%1&quot; n&apos;ont pas pu être enregistrés. Ils sont conservés, et l&apos;enregistrement sera retenté après la prochaine vérification.</translation>
    </message>
</context>
<context>
    <name>ClassMarks</name>
    <message>
        <location filename="../src/marking/ClassMarks.cpp" line="+43"/>
        <source>an answer sheet of another test (%1)</source>
        <comment>a note on a scanned page</comment>
        <translation>une feuille de réponses d&apos;un autre test (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a sheet of version %1, which this test does not have</source>
        <comment>a note on a scanned page; %1 is a version&apos;s letter</comment>
        <translation>une feuille de la version %1, que ce test n&apos;a pas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sheet %1, which this test does not have</source>
        <comment>a note on a scanned page; %1 is the sheet&apos;s number</comment>
        <translation>feuille %1, que ce test n&apos;a pas</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>not an answer sheet</source>
        <comment>a note on a scanned page</comment>
        <translation>pas une feuille de réponses</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>read from three corner marks</source>
        <comment>a note on a scanned sheet, one of whose four corner marks was not found</comment>
        <translation>lue à partir de trois repères d&apos;angle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>scanned twice: the same sheet as %1, counted once</source>
        <comment>a note on a scanned page; %1 names the earlier page</comment>
        <translation>numérisée deux fois : la même feuille que %1, comptée une fois</translation>
    </message>
</context>
<context>
    <name>ContentPackage</name>
    <message>
        <location filename="../src/questions/exchange/ContentPackage.cpp" line="+140"/>
        <source>the zip file is no IMS content package: it holds no %1</source>
        <translation>le fichier zip n&apos;est pas un paquet de contenu IMS : il ne contient pas de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the manifest&apos;s root element is not &lt;manifest&gt;</source>
        <translation>l&apos;élément racine du manifeste n&apos;est pas &lt;manifest&gt;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the manifest lists %1, which the zip file does not hold</source>
        <translation>le manifeste mentionne %1, que le fichier zip ne contient pas</translation>
    </message>
</context>
<context>
    <name>DictionaryEditController</name>
    <message>
        <location filename="../src/spell/core/DictionaryEditController.cpp" line="+89"/>
        <source>The changes to &quot;%1&quot; could not be written. They are kept, and writing is tried again at the next change.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Les modifications de &quot;%1&quot; n&apos;ont pas pu être écrites. Elles sont conservées, et l&apos;écriture sera retentée à la prochaine modification.</translation>
    </message>
</context>
<context>
    <name>DictionaryListController</name>
    <message>
        <location filename="../src/spell/core/DictionaryListController.cpp" line="+73"/>
        <source>No custom dictionary is in use now: words cannot be added until you create or tick one.</source>
        <translation>Aucun dictionnaire personnel n&apos;est utilisé pour l&apos;instant : impossible d&apos;ajouter des mots tant que vous n&apos;en créez ou n&apos;en cochez pas un.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Added words now go to the custom dictionary &quot;%1&quot;.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Les mots ajoutés vont désormais dans le dictionnaire personnel &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The file of the custom dictionary &quot;%1&quot; could not be deleted. It is no longer used.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Le fichier du dictionnaire personnel &quot;%1&quot; n&apos;a pas pu être supprimé. Il n&apos;est plus utilisé.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; cannot be the name of a dictionary.</source>
        <comment>%1 is the name typed</comment>
        <translation>&quot;%1&quot; ne peut pas être le nom d&apos;un dictionnaire.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The custom dictionary &quot;%1&quot; could not be created.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Le dictionnaire personnel &quot;%1&quot; n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The custom dictionary &quot;%1&quot; cannot be opened.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Le dictionnaire personnel &quot;%1&quot; ne peut pas être ouvert.</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <location filename="../src/editor/EditController.cpp" line="+15"/>
        <source>Duzoruvuro - Question Editor</source>
        <translation>Duzoruvuro - Éditeur de questions</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (read-only)</source>
        <comment>follows the file name in the window&apos;s caption</comment>
        <translation> (lecture seule)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Never used in a test</source>
        <translation>Jamais utilisée dans un test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests: %1; last facility %2, discrimination %3</source>
        <translation>Tests : %1 ; dernière facilité %2, discrimination %3</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Discard the changes to this question?</source>
        <translation>Abandonner les modifications de cette question ?</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>FileName: %1</source>
        <comment>%1 is the picture&apos;s file name</comment>
        <translation>Nom du fichier : %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This link leads to %1.<byte value="xd"/>
It is not an answer button, so it selects no answer.</source>
        <comment>%1 is the link&apos;s target</comment>
        <translation>Ce lien mène à %1.<byte value="xd"/>
Ce n&apos;est pas un bouton de réponse : il ne sélectionne aucune réponse.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Answer %1selected</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Réponse %1 sélectionnée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct answer not set.</source>
        <translation>Bonne réponse non définie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct answer set as %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Bonne réponse définie : %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Creating a new question</source>
        <translation>Création d&apos;une nouvelle question</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Editing question %1</source>
        <translation>Modification de la question %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browsing questions</source>
        <translation>Consultation des questions</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Delete current question?</source>
        <translation>Supprimer la question courante ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Check mark</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Cocher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear check mark</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Décocher</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create a new question?</source>
        <translation>Créer une nouvelle question ?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch into edit mode?</source>
        <translation>Passer en mode modification ?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Cancel</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Check all entries</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear checks</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Renumber</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Renuméroter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Duplicate</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Move</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Déplacer</translation>
    </message>
    <message numerus="yes">
        <location line="+49"/>
        <source>%1 of %n question matches</source>
        <translation>
            <numerusform>Correspondances : %1 sur %n question</numerusform>
            <numerusform>Correspondances : %1 sur %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n questions match</source>
        <translation>
            <numerusform>Correspondances : %1 sur %n question</numerusform>
            <numerusform>Correspondances : %1 sur %n questions</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New question</source>
        <translation>Nouvelle question</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question text</source>
        <translation>Texte de la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Spelling</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Orthographe</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Please switch back to browse mode<byte value="xd"/>
before checking spelling</source>
        <translation>Veuillez revenir au mode consultation<byte value="xd"/>
avant de vérifier l&apos;orthographe</translation>
    </message>
</context>
<context>
    <name>EditFiles</name>
    <message>
        <location filename="../src/editor/EditFiles.cpp" line="+20"/>
        <source>Mechanism questions (*.vk)</source>
        <translation>Questions de mécanique (*.vk)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Question files (*.vk;*.xml;*.gift;*.txt;*.zip)</source>
        <translation>Fichiers de questions (*.vk;*.xml;*.gift;*.txt;*.zip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QTI package (*.zip)</source>
        <translation>Paquet QTI (*.zip)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 of the %2, the ticked one</source>
        <comment>%2 is a number of questions</comment>
        <translation>%1 des %2, celle qui est cochée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of the %2, the ticked ones</source>
        <comment>%2 is a number of questions</comment>
        <translation>%1 des %2, celles qui sont cochées</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The answers of question %1 were not all shuffled: an answer refers to the others (&quot;All of the above&quot;, &quot;A and C&quot;), so it keeps its place.</source>
        <translation>Les réponses de la question %1 n&apos;ont pas toutes été mélangées : une réponse renvoie aux autres (&quot;Toutes les réponses ci-dessus&quot;, &quot;A et C&quot;), elle garde donc sa place.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answers of questions %1 were not all shuffled: an answer refers to the others (&quot;All of the above&quot;, &quot;A and C&quot;), so it keeps its place.</source>
        <comment>%1 is a list of question numbers</comment>
        <translation>Les réponses des questions %1 n&apos;ont pas toutes été mélangées : une réponse renvoie aux autres (&quot;Toutes les réponses ci-dessus&quot;, &quot;A et C&quot;), elle garde donc sa place.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Question %1 was not shuffled freely: it points at another question (&quot;the previous question&quot;, &quot;question 3&quot;), so it stays after the question it names.</source>
        <translation>La question %1 n&apos;a pas été mélangée librement : elle renvoie à une autre question (« la question précédente », « question 3 »), elle reste donc après la question qu&apos;elle nomme.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Questions %1 were not shuffled freely: they point at other questions (&quot;the previous question&quot;, &quot;question 3&quot;), so each stays after the question it names.</source>
        <comment>%1 is a list of question numbers</comment>
        <translation>Les questions %1 n&apos;ont pas été mélangées librement : elles renvoient à d&apos;autres questions (« la question précédente », « question 3 »), chacune reste donc après la question qu&apos;elle nomme.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No printer installed</source>
        <translation>Aucune imprimante installée</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Nothing was printed: the questions fill %n page, and the range asked for starts at page %1.</source>
        <translation>
            <numerusform>Rien n&apos;a été imprimé : les questions occupent %n page, et la plage demandée commence à la page %1.</numerusform>
            <numerusform>Rien n&apos;a été imprimé : les questions occupent %n pages, et la plage demandée commence à la page %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Nothing was printed: the questions fill %n pages, and the range asked for starts at page %1.</source>
        <translation>
            <numerusform>Rien n&apos;a été imprimé : les questions occupent %n page, et la plage demandée commence à la page %1.</numerusform>
            <numerusform>Rien n&apos;a été imprimé : les questions occupent %n pages, et la plage demandée commence à la page %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The questions could not be printed.</source>
        <translation>Les questions n&apos;ont pas pu être imprimées.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The test&apos;s record, which marking its answer sheets needs, could not be saved.</source>
        <translation>L&apos;enregistrement du test, nécessaire pour corriger ses feuilles de réponses, n&apos;a pas pu être sauvegardé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The test&apos;s record, which marking its answer sheets needs, is in %1.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>L&apos;enregistrement du test, nécessaire pour corriger ses feuilles de réponses, se trouve dans %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>%1 existe déjà.<byte value="xd"/>
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+185"/>
        <source>Open a question file</source>
        <translation>Ouvrir un fichier de questions</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>%1 of the %2 in %3 read whole; the damage starts at byte %4, in question %5.</source>
        <comment>%1 is a number of questions, %3 the file&apos;s name</comment>
        <translation>Lecture complète de %1 sur %2 dans %3 ; le fichier est endommagé à partir de l&apos;octet %4, dans la question %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 in %2 read whole; the damage starts at byte %3, in the number of questions.</source>
        <comment>%1 is a number of questions, %2 the file&apos;s name</comment>
        <translation>Lecture complète de %1 dans %2 ; le fichier est endommagé à partir de l&apos;octet %3, dans le nombre de questions.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recover them into a new untitled document? The damaged file is left as it is.</source>
        <translation>Les récupérer dans un nouveau document sans titre ? Le fichier endommagé reste tel quel.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This file no longer exists; it is removed from the recent files.</source>
        <translation>Ce fichier n&apos;existe plus ; il est retiré des fichiers récents.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 has been changed by another program since it was opened or last saved.<byte value="xd"/>
<byte value="xd"/>
Yes replaces it with this document, and the other program&apos;s changes are lost.<byte value="xd"/>
No saves this document under another name.<byte value="xd"/>
Cancel does not save.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement.<byte value="xd"/>
<byte value="xd"/>
Oui le remplace par ce document, et les modifications de l&apos;autre programme sont perdues.<byte value="xd"/>
Non enregistre ce document sous un autre nom.<byte value="xd"/>
Annuler n&apos;enregistre rien.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+121"/>
        <source>Save the question file</source>
        <translation>Enregistrer le fichier de questions</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+12"/>
        <source>Import %1</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>Importer %1</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Reading %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Storing the pictures</source>
        <translation>Enregistrement des images</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import report</source>
        <translation>Rapport d&apos;importation</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n question of the %1 to import repeats questions of the bank or of the same file (the same text and answers):</source>
        <translation>
            <numerusform>%n question sur les %1 à importer reprend des questions de la banque ou du même fichier (même texte et mêmes réponses) :</numerusform>
            <numerusform>%n questions sur les %1 à importer reprennent des questions de la banque ou du même fichier (même texte et mêmes réponses) :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n questions of the %1 to import repeat questions of the bank or of the same file (the same text and answers):</source>
        <translation>
            <numerusform>%n question sur les %1 à importer reprend des questions de la banque ou du même fichier (même texte et mêmes réponses) :</numerusform>
            <numerusform>%n questions sur les %1 à importer reprennent des questions de la banque ou du même fichier (même texte et mêmes réponses) :</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Leave the repeats out? No imports every question.</source>
        <translation>Écarter les doublons ? Non importe toutes les questions.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is the open question file.<byte value="xd"/>
Export the questions under another name.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>%1 est le fichier de questions ouvert.<byte value="xd"/>
Exportez les questions sous un autre nom.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Exporter %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing %1</source>
        <comment>%1 is a file&apos;s name</comment>
        <translation>Écriture de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 written to %2.</source>
        <comment>%1 is a number of questions, %2 a file&apos;s path</comment>
        <translation>Export terminé : %1 dans %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, written to %2.</source>
        <comment>%1 says which questions, %2 is a file&apos;s path</comment>
        <translation>Export terminé : %1, dans %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Their pictures are in %1.</source>
        <comment>%1 is a folder</comment>
        <translation>Leurs images sont dans %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Any browser opens it. The right answers are inside the page: it is for practice, not for an exam.</source>
        <translation>Tout navigateur peut l&apos;ouvrir. Les bonnes réponses figurent dans la page : elle sert à l&apos;entraînement, pas à un examen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please note:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save question file as HTML</source>
        <translation>Enregistrer le fichier de questions en HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML file (*.htm)</source>
        <translation>Fichier HTML (*.htm)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 has changed.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 a été modifié.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Do you want to save the changes?</source>
        <translation>Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save the changes before closing?</source>
        <translation>Voulez-vous enregistrer les modifications avant de fermer ?</translation>
    </message>
</context>
<context>
    <name>EditPictures</name>
    <message>
        <location filename="../src/editor/EditPictures.cpp" line="+36"/>
        <source>Actual size: %1 x %2</source>
        <comment>a picture&apos;s width and height in pixels</comment>
        <translation>Taille réelle : %1 x %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <location line="+82"/>
        <source>FileName: %1</source>
        <comment>%1 is the picture&apos;s file name</comment>
        <translation>Nom du fichier : %1</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+34"/>
        <source>Actual size: %1</source>
        <comment>%1 is empty: no picture</comment>
        <translation>Taille réelle : %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>File not found %1</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Fichier introuvable %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add a picture from file</source>
        <translation>Ajouter une image depuis un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;</source>
        <translation>Toutes (*.png;*.gif;*.jpg;*.jpeg;*.bmp;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CompuServe GIF Image (*.gif)</source>
        <translation>Image GIF CompuServe (*.gif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Fichier image JPEG (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>Fichier image JPEG (*.jpeg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture&apos;s file name &quot;%1&quot; cannot be kept in a question: rename the file without control characters, &quot;..&quot; or letters outside Western European ones.</source>
        <translation>Le nom de fichier de l&apos;image &quot;%1&quot; ne peut pas figurer dans une question : renommez le fichier sans caractères de contrôle, sans &quot;..&quot; ni lettres étrangères à l&apos;Europe de l&apos;Ouest.</translation>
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
            <numerusform>Remplacer %1 ?<byte value="xd"/>
<byte value="xd"/>
Le dossier des images contient déjà une autre image de ce nom, utilisée par %n question de cette banque (d&apos;autres banques peuvent aussi l&apos;utiliser) : toutes les questions qui l&apos;utilisent afficheraient la nouvelle image.<byte value="xd"/>
<byte value="xd"/>
Non garde les deux : la nouvelle image est enregistrée sous %2.</numerusform>
            <numerusform>Remplacer %1 ?<byte value="xd"/>
<byte value="xd"/>
Le dossier des images contient déjà une autre image de ce nom, utilisée par %n questions de cette banque (d&apos;autres banques peuvent aussi l&apos;utiliser) : toutes les questions qui l&apos;utilisent afficheraient la nouvelle image.<byte value="xd"/>
<byte value="xd"/>
Non garde les deux : la nouvelle image est enregistrée sous %2.</numerusform>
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
            <numerusform>Remplacer %1 ?<byte value="xd"/>
<byte value="xd"/>
Le dossier des images contient déjà une autre image de ce nom, utilisée par %n question de cette banque (d&apos;autres banques peuvent aussi l&apos;utiliser) : toutes les questions qui l&apos;utilisent afficheraient la nouvelle image.<byte value="xd"/>
<byte value="xd"/>
Non garde les deux : la nouvelle image est enregistrée sous %2.</numerusform>
            <numerusform>Remplacer %1 ?<byte value="xd"/>
<byte value="xd"/>
Le dossier des images contient déjà une autre image de ce nom, utilisée par %n questions de cette banque (d&apos;autres banques peuvent aussi l&apos;utiliser) : toutes les questions qui l&apos;utilisent afficheraient la nouvelle image.<byte value="xd"/>
<byte value="xd"/>
Non garde les deux : la nouvelle image est enregistrée sous %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Unable to copy file to images directory</source>
        <translation>Impossible de copier le fichier dans le dossier des images</translation>
    </message>
</context>
<context>
    <name>EditRecovery</name>
    <message>
        <location filename="../src/editor/EditRecovery.cpp" line="+16"/>
        <source>at an unknown time</source>
        <translation>à une heure inconnue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on %1 at %2</source>
        <comment>a date and a time of day</comment>
        <translation>le %1 à %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Another editor holds the recovery copy %1.</source>
        <translation>Un autre éditeur détient la copie de récupération %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unsaved work cannot be kept in a recovery copy:</source>
        <translation>Le travail non enregistré ne peut pas être conservé dans une copie de récupération :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is lost if the editor stops unexpectedly: please save often.</source>
        <translation>Il sera perdu si l&apos;éditeur s&apos;arrête inopinément : enregistrez souvent.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The recovery copy of work that is no longer needed cannot be removed:</source>
        <translation>La copie de récupération d&apos;un travail devenu inutile ne peut pas être supprimée :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If the next start offers it, the work it holds may be older than what was saved.</source>
        <translation>Si le prochain démarrage la propose, le travail qu&apos;elle contient peut être plus ancien que ce qui a été enregistré.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>It has been kept as %1.</source>
        <comment>%1 is a file&apos;s path</comment>
        <translation>Elle a été conservée sous %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A recovery copy of unsaved work was found, but it cannot be read:</source>
        <translation>Une copie de récupération d&apos;un travail non enregistré a été trouvée, mais elle ne peut pas être lue :</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>an untitled document</source>
        <translation>un document sans titre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1 of the %2 kept)</source>
        <comment>which of the copies kept this is</comment>
        <translation> (%1 sur les %2 conservées)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The editor did not stop normally last time. Work that was not saved has been kept%1: it belongs to %2 and was written %3.</source>
        <comment>%1 is empty or says which copy this is; %2 is a bank&apos;s name; %3 is when, as &quot;on 2024-05-01 at 10:20:00&quot;</comment>
        <translation>L&apos;éditeur ne s&apos;est pas arrêté normalement la dernière fois. Le travail non enregistré a été conservé%1 : il appartient à %2 et a été écrit %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore it? It opens in a new window, as a changed document that has not been saved yet.<byte value="xd"/>
No discards it.</source>
        <translation>Le restaurer ? Il s&apos;ouvre dans une nouvelle fenêtre, comme un document modifié pas encore enregistré.<byte value="xd"/>
Non le supprime.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore it? It opens as a changed document that has not been saved yet.<byte value="xd"/>
No discards it.</source>
        <translation>Le restaurer ? Il s&apos;ouvre comme un document modifié pas encore enregistré.<byte value="xd"/>
Non le supprime.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Discard the unsaved work of %1 for good?</source>
        <comment>%1 is a bank&apos;s name</comment>
        <translation>Supprimer définitivement le travail non enregistré de %1 ?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The recovery copy cannot be removed:</source>
        <translation>La copie de récupération ne peut pas être supprimée :</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The recovery copy %1 is being restored by another editor.</source>
        <translation>La copie de récupération %1 est en cours de restauration par un autre éditeur.</translation>
    </message>
</context>
<context>
    <name>EditSharing</name>
    <message>
        <location filename="../src/editor/EditSharing.cpp" line="+30"/>
        <source>%1 was opened by %2, more than a day ago on another machine: the editor there may have stopped without closing it.</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>%1 a été ouvert par %2, il y a plus d&apos;un jour sur une autre machine : l&apos;éditeur de cette machine s&apos;est peut-être arrêté sans le fermer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is open in the editor of %2.<byte value="xd"/>
<byte value="xd"/>
If you both change it, whoever saves last replaces the other&apos;s work.</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>%1 est ouvert dans l&apos;éditeur de %2.<byte value="xd"/>
<byte value="xd"/>
Si vous le modifiez tous les deux, le dernier qui enregistre remplace le travail de l&apos;autre.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open it read-only, open a copy as a new untitled document, or open it anyway?</source>
        <translation>L&apos;ouvrir en lecture seule, ouvrir une copie comme nouveau document sans titre, ou l&apos;ouvrir quand même ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;read-only</source>
        <translation>Ouvrir en &amp;lecture seule</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a &amp;copy</source>
        <translation>Ouvrir une &amp;copie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;anyway</source>
        <translation>Ouvrir &amp;quand même</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 has been changed by another program.<byte value="xd"/>
<byte value="xd"/>
Your changes here are not saved yet: Save asks whether to replace the other version or to save under another name.</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 a été modifié par un autre programme.<byte value="xd"/>
<byte value="xd"/>
Vos modifications ici ne sont pas encore enregistrées : Enregistrer demandera s&apos;il faut remplacer l&apos;autre version ou enregistrer sous un autre nom.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has been changed by another program.<byte value="xd"/>
<byte value="xd"/>
Load the new version?</source>
        <comment>%1 is the bank&apos;s file name</comment>
        <translation>%1 a été modifié par un autre programme.<byte value="xd"/>
<byte value="xd"/>
Charger la nouvelle version ?</translation>
    </message>
</context>
<context>
    <name>EditStore</name>
    <message>
        <location filename="../src/editor/EditStore.cpp" line="+15"/>
        <source>Question text</source>
        <translation>Texte de la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer %1</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>New question</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Nouvelle question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <comment>the name of a change, after Undo</comment>
        <translation>Valider</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Correct answer not set.</source>
        <translation>Bonne réponse non définie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer %1 is empty, so it cannot be the correct answer.<byte value="xd"/>
Type answer %1 or choose another correct answer.</source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>La réponse %1 est vide : elle ne peut donc pas être la bonne réponse.<byte value="xd"/>
Saisissez la réponse %1 ou choisissez une autre bonne réponse.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>... and %n more</source>
        <comment>lines of a list not shown</comment>
        <translation>
            <numerusform>... et %n autre</numerusform>
            <numerusform>... et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The pages would not show this question as typed: a &quot;&lt;&quot; starts markup.</source>
        <translation>Les pages n&apos;afficheraient pas cette question telle que saisie : un &quot;&lt;&quot; commence un balisage.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write these as plain text? Yes writes them as text (&quot;&lt;&quot; becomes &quot;&amp;lt;&quot;), No keeps them as markup, Cancel goes back to editing.</source>
        <translation>Les écrire comme texte simple ? Oui les écrit comme texte (&quot;&lt;&quot; devient &quot;&amp;lt;&quot;), Non les garde comme balisage, Annuler revient à la modification.</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <location filename="../src/editor/qt/main.cpp" line="+33"/>
        <source>Duzoruvuro question editor</source>
        <translation>Éditeur de questions Duzoruvuro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Writes, previews, prints and checks banks of multiple-choice questions.</source>
        <translation>Rédige, prévisualise, imprime et vérifie des banques de questions à choix multiples.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FILE.vk</source>
        <comment>the argument&apos;s name in --help</comment>
        <translation>FICHIER.vk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The question bank to open (the sample bank when none is given).</source>
        <translation>La banque de questions à ouvrir (la banque d&apos;exemple si aucune n&apos;est indiquée).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restores unsaved work kept from an editor that did not stop normally.</source>
        <translation>Restaure le travail non enregistré conservé par un éditeur qui ne s&apos;est pas arrêté normalement.</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <location filename="../src/questions/exchange/Exchange.cpp" line="+132"/>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>%1 held another file, which was replaced</source>
        <translation>%1 contenait un autre fichier, qui a été remplacé</translation>
    </message>
</context>
<context>
    <name>ExchangeQuestion</name>
    <message>
        <location filename="../src/questions/exchange/ExchangeQuestion.cpp" line="+18"/>
        <source>is larger than %1 MB</source>
        <comment>said of a picture</comment>
        <translation>dépasse %1 Mo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>is not a PNG, GIF, JPEG or BMP picture</source>
        <comment>said of a file</comment>
        <translation>n&apos;est pas une image PNG, GIF, JPEG ou BMP</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>is not in the file</source>
        <comment>said of a picture</comment>
        <translation>ne figure pas dans le fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+55"/>
        <source>is damaged</source>
        <comment>said of a picture</comment>
        <translation>est endommagée</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>question %1, answer %2: its picture %3 %4 and was left out</source>
        <comment>%4 says what is wrong with the picture</comment>
        <translation>question %1, réponse %2 : son image %3 %4 et a été écartée</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it shows %1 pictures; a question holds one</source>
        <translation>elle montre %1 images ; une question n&apos;en contient qu&apos;une</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>question %1: its picture %2 %3 and was left out</source>
        <comment>%3 says what is wrong with the picture</comment>
        <translation>question %1 : son image %2 %3 et a été écartée</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+11"/>
        <source>its picture %1 %2</source>
        <comment>%2 says what is wrong with the picture</comment>
        <translation>son image %1 %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>question %1: its picture %2 is not in the file; the question keeps the name only</source>
        <translation>question %1 : son image %2 ne figure pas dans le fichier ; la question n&apos;en garde que le nom</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>question %1</source>
        <translation>question %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it has no answers</source>
        <translation>elle n&apos;a pas de réponses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it has %1 answers; a question holds at most five</source>
        <translation>elle a %1 réponses ; une question en contient cinq au plus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it gives partial credit</source>
        <translation>elle accorde des points partiels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>more than one answer is right</source>
        <translation>plusieurs réponses sont justes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>question %1: several answers may be chosen in the file; it came in as single-answer</source>
        <translation>question %1 : le fichier permet de choisir plusieurs réponses ; elle a été importée à réponse unique</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>question %1: several answers may be chosen in the file, and %n answer takes marks away; it came in as single-answer, without the negative marks</source>
        <translation>
            <numerusform>question %1 : le fichier permet de choisir plusieurs réponses, et %n réponse retire des points ; elle a été importée à réponse unique, sans les points négatifs</numerusform>
            <numerusform>question %1 : le fichier permet de choisir plusieurs réponses, et %n réponses retirent des points ; elle a été importée à réponse unique, sans les points négatifs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>question %1: several answers may be chosen in the file, and %n answers take marks away; it came in as single-answer, without the negative marks</source>
        <translation>
            <numerusform>question %1 : le fichier permet de choisir plusieurs réponses, et %n réponse retire des points ; elle a été importée à réponse unique, sans les points négatifs</numerusform>
            <numerusform>question %1 : le fichier permet de choisir plusieurs réponses, et %n réponses retirent des points ; elle a été importée à réponse unique, sans les points négatifs</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>question %1: the links to files that are not pictures (%2) were left out, their text kept</source>
        <comment>%2 lists the files&apos; names</comment>
        <translation>question %1 : les liens vers des fichiers qui ne sont pas des images (%2) ont été omis, leur texte conservé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>question %1: characters outside Western European text kept as HTML character references:%2</source>
        <translation>question %1 : les caractères hors du texte d&apos;Europe occidentale ont été gardés en références de caractères HTML :%2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>tags that are not topic areas were left out: %1</source>
        <translation>les mots-clés qui ne sont pas des thèmes ont été écartés : %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>feedback on %n answer was not kept</source>
        <translation>
            <numerusform>le commentaire de %n réponse n&apos;a pas été conservé</numerusform>
            <numerusform>les commentaires de %n réponses n&apos;ont pas été conservés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>feedback on %n answers was not kept</source>
        <translation>
            <numerusform>le commentaire de %n réponse n&apos;a pas été conservé</numerusform>
            <numerusform>les commentaires de %n réponses n&apos;ont pas été conservés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>general feedback on %n question was not kept</source>
        <translation>
            <numerusform>le commentaire général de %n question n&apos;a pas été conservé</numerusform>
            <numerusform>les commentaires généraux de %n questions n&apos;ont pas été conservés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>general feedback on %n questions was not kept</source>
        <translation>
            <numerusform>le commentaire général de %n question n&apos;a pas été conservé</numerusform>
            <numerusform>les commentaires généraux de %n questions n&apos;ont pas été conservés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file holds no questions</source>
        <translation>le fichier ne contient aucune question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file holds no questions, only descriptions</source>
        <translation>le fichier ne contient aucune question, seulement des descriptions</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>is not in %1</source>
        <comment>said of a picture; %1 is a folder</comment>
        <translation>ne figure pas dans %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot go in the answers of %1</source>
        <comment>said of a picture; %1 is a format</comment>
        <translation>ne peut pas figurer dans les réponses en %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1, answer %2: its picture %3 %4; the answer was written without it</source>
        <comment>%4 says what is wrong with the picture</comment>
        <translation>question %1, réponse %2 : son image %3 %4 ; la réponse a été écrite sans elle</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>question %1 has no answers and was left out</source>
        <translation>la question %1 n&apos;a pas de réponses et a été écartée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 has no correct answer, which %2 cannot hold, and was left out</source>
        <translation>la question %1 n&apos;a pas de bonne réponse, ce que %2 ne permet pas, et a été écartée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>question %1 has one answer only, which %2 cannot hold, and was left out</source>
        <translation>la question %1 n&apos;a qu&apos;une seule réponse, ce que %2 ne permet pas, et a été écartée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1 has no correct answer: %2</source>
        <translation>la question %1 n&apos;a pas de bonne réponse : %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>question %1: %2 holds no pictures; the question was written without %3</source>
        <translation>question %1 : %2 ne contient pas d&apos;images ; la question a été écrite sans %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>question %1: its picture %2 %3; the question was written without it</source>
        <translation>question %1 : son image %2 %3 ; la question a été écrite sans elle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>question %1: %2 control character(s) that the file cannot hold were left out</source>
        <translation>question %1 : %2 caractère(s) de contrôle que le fichier ne peut pas contenir ont été omis</translation>
    </message>
    <message>
        <location filename="../src/questions/exchange/ExchangeQuestion.h" line="+119"/>
        <source>every answer is marked wrong</source>
        <translation>toutes les réponses sont marquées fausses</translation>
    </message>
    <message>
        <location filename="../src/questions/exchange/WebPage.cpp" line="+281"/>
        <source>the page says so when an answer is chosen</source>
        <translation>la page l&apos;indique quand une réponse est choisie</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/common/Files.cpp" line="+20"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Impossible de lire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Impossible d&apos;ouvrir &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Impossible d&apos;enregistrer &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+170"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+170"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>GifDecoder</name>
    <message>
        <location filename="../src/images/GifDecoder.cpp" line="+17"/>
        <source>Invalid GIF Signature Code</source>
        <translation>Signature GIF non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Local or Global Color Table for Image</source>
        <translation>Aucune table de couleurs locale ou globale pour l&apos;image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown Graphics Operation Code</source>
        <translation>Code d&apos;opération graphique inconnu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Extension Block Size</source>
        <translation>Taille de bloc d&apos;extension non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Extension Block Terminator</source>
        <translation>Fin de bloc d&apos;extension non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Integer Size</source>
        <translation>Taille d&apos;entier non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No GIF Terminator Found</source>
        <translation>Marqueur de fin GIF introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Image Descriptor Index</source>
        <translation>Index de descripteur d&apos;image non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid LZW Code Size</source>
        <translation>Taille de code LZW non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid LZW Data Format</source>
        <translation>Format de données LZW non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value Out Of Range</source>
        <translation>Valeur hors limites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Image Description</source>
        <translation>Aucune description d&apos;image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Interlace Pass</source>
        <translation>Passe d&apos;entrelacement non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unexpected end of file</source>
        <translation>Fin de fichier inattendue</translation>
    </message>
</context>
<context>
    <name>Gift</name>
    <message>
        <location filename="../src/questions/exchange/Gift.cpp" line="+104"/>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the text is not UTF-8</source>
        <translation>le texte n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>the title that starts with :: is not closed</source>
        <translation>le titre qui commence par :: n&apos;est pas fermé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>} without an opening {</source>
        <translation>} sans { d&apos;ouverture</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a description without answers</source>
        <translation>c&apos;est une description sans réponses</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the answers opened with { are not closed</source>
        <translation>les réponses ouvertes par { ne sont pas fermées</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>it is an essay question</source>
        <translation>c&apos;est une question à développement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a numerical question</source>
        <translation>c&apos;est une question numérique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a true-false question</source>
        <translation>c&apos;est une question vrai-faux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its answers are not understood</source>
        <translation>ses réponses ne sont pas comprises</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a matching question</source>
        <translation>c&apos;est une question d&apos;appariement</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an answer has a weight that is not a number</source>
        <translation>une réponse a un poids qui n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is a short-answer question</source>
        <translation>c&apos;est une question à réponse courte</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message numerus="yes">
        <location filename="../src/editor/ImportReport.cpp" line="+30"/>
        <source>%n question</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>... and %n more</source>
        <comment>lines of a list not shown</comment>
        <translation>
            <numerusform>... et %n autre</numerusform>
            <numerusform>... et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>question %1 of the file repeats question %2</source>
        <comment>%2 is a question of the bank</comment>
        <translation>la question %1 du fichier reprend la question %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>question %1 of the file repeats question %2 of the file</source>
        <translation>la question %1 du fichier reprend la question %2 du fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>now question %1 repeats question %2</source>
        <comment>both are the numbers of questions in the bank</comment>
        <translation>la question %1 reprend désormais la question %2</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n question imported from %1.</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>
            <numerusform>%n question importée depuis %1.</numerusform>
            <numerusform>%n questions importées depuis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions imported from %1.</source>
        <comment>%1 is the name of the file imported</comment>
        <translation>
            <numerusform>%n question importée depuis %1.</numerusform>
            <numerusform>%n questions importées depuis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n question skipped:</source>
        <translation>
            <numerusform>%n question ignorée :</numerusform>
            <numerusform>%n questions ignorées :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions skipped:</source>
        <translation>
            <numerusform>%n question ignorée :</numerusform>
            <numerusform>%n questions ignorées :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n question left out, repeating others:</source>
        <translation>
            <numerusform>%n question écartée (doublon) :</numerusform>
            <numerusform>%n questions écartées (doublons) :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions left out, repeating others:</source>
        <translation>
            <numerusform>%n question écartée (doublon) :</numerusform>
            <numerusform>%n questions écartées (doublons) :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n question imported that repeat others:</source>
        <translation>
            <numerusform>%n question importée en doublon :</numerusform>
            <numerusform>%n questions importées en doublon :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n questions imported that repeat others:</source>
        <translation>
            <numerusform>%n question importée en doublon :</numerusform>
            <numerusform>%n questions importées en doublon :</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed on the way:</source>
        <translation>Modifié à l&apos;importation :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported, now question %1:</source>
        <translation>Importée, désormais question %1 :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported, now questions %1 to %2:</source>
        <translation>Importées, désormais questions %1 à %2 :</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <location filename="../src/common/IniFile.cpp" line="+167"/>
        <source>; it is not written over, and these settings are not kept</source>
        <translation>; il n&apos;est pas écrasé, et ces réglages ne sont pas conservés</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <location filename="../src/images/JpegDecoder.cpp" line="+120"/>
        <source>JPEG error: %1</source>
        <comment>%1 is the JPEG library&apos;s own message</comment>
        <translation>Erreur JPEG : %1</translation>
    </message>
</context>
<context>
    <name>LiveSpeller</name>
    <message>
        <location filename="../src/spell/core/LiveSpeller.cpp" line="+330"/>
        <source>The word could not be written to &quot;%1&quot;. It is kept, and writing is tried again later.</source>
        <comment>%1 is a dictionary&apos;s file</comment>
        <translation>Le mot n&apos;a pas pu être écrit dans &quot;%1&quot;. Il est conservé, et l&apos;écriture sera retentée plus tard.</translation>
    </message>
</context>
<context>
    <name>MarksTable</name>
    <message>
        <location filename="../src/marking/MarksTable.cpp" line="+56"/>
        <source>This marks file is not of this test: %1</source>
        <comment>%1 says why</comment>
        <translation>Ce fichier de notes n&apos;est pas de ce test : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1 of the marks file: %2</source>
        <comment>%2 says what is wrong there</comment>
        <translation>ligne %1 du fichier de notes : %2</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The marks file cannot be read: %1</source>
        <translation>Le fichier de notes ne peut pas être lu : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The marks file is empty.</source>
        <translation>Le fichier de notes est vide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a marks file: its first line should start with pupil,version,score,out_of,percent.</source>
        <translation>Ce n&apos;est pas un fichier de notes : sa première ligne devrait commencer par pupil,version,score,out_of,percent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has %1 question columns, and the test has %2 questions.</source>
        <translation>il a %1 colonnes de questions, et le test a %2 questions.</translation>
    </message>
</context>
<context>
    <name>MarkupCheck</name>
    <message>
        <location filename="../src/editor/MarkupCheck.cpp" line="+114"/>
        <source>%1 is not a tag the pages know: it would vanish</source>
        <comment>%1 is a tag, as &quot;&lt;b&gt;&quot;</comment>
        <translation>La balise %1 est inconnue des pages : elle disparaîtrait</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no closing &quot;&gt;&quot;: it would swallow the text after it</source>
        <translation>La balise %1 n&apos;a pas de &quot;&gt;&quot; fermant : elle avalerait le texte qui la suit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is never closed: it would change the rest of the page</source>
        <translation>La balise %1 n&apos;est jamais fermée : elle modifierait le reste de la page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 closes something the text never opened</source>
        <translation>%1 ferme quelque chose que le texte n&apos;a jamais ouvert</translation>
    </message>
</context>
<context>
    <name>MoodleXml</name>
    <message>
        <location filename="../src/questions/exchange/MoodleXml.cpp" line="+81"/>
        <source>only single-answer multiple-choice questions fit a question file</source>
        <translation>seules les questions à choix multiples à réponse unique conviennent à un fichier de questions</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>several answers may be chosen</source>
        <translation>plusieurs réponses peuvent être choisies</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
</context>
<context>
    <name>NewFiles</name>
    <message>
        <location filename="../src/common/NewFiles.cpp" line="+18"/>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <comment>%1 is a folder, %2 the reason</comment>
        <translation>Impossible de créer le dossier &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../src/htmlviewer/layout/Page.cpp" line="+75"/>
        <source>The page is too large to show: it has %1 MB, and at most %2 MB can be shown.</source>
        <translation>La page est trop grande pour être affichée : elle fait %1 Mo, et au plus %2 Mo peuvent être affichés.</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <location filename="../src/editor/PictureLoader.cpp" line="+41"/>
        <source>&quot;%1&quot; is not a picture that can be shown (BMP, GIF, JPEG or PNG), or it is damaged.</source>
        <translation>&quot;%1&quot; n&apos;est pas une image affichable (BMP, GIF, JPEG ou PNG), ou il est endommagé.</translation>
    </message>
</context>
<context>
    <name>PicturePreview</name>
    <message>
        <location filename="../src/editor/PicturePreview.cpp" line="+15"/>
        <source>Too large to preview (%1 MB)</source>
        <translation>Trop grande pour l&apos;aperçu (%1 Mo)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Actual size: %1 x %2</source>
        <comment>a picture&apos;s width and height in pixels</comment>
        <translation>Taille réelle : %1 x %2</translation>
    </message>
</context>
<context>
    <name>PngDecoder</name>
    <message>
        <location filename="../src/images/PngDecoder.cpp" line="+239"/>
        <source>Could not read the image because it has an unsupported bit depth.</source>
        <translation>Impossible de lire l&apos;image : sa profondeur de bits n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>The current image being loaded has an invalid palette!</source>
        <translation>L&apos;image en cours de chargement a une palette non valide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not read the image because it has an unknown color type.</source>
        <translation>Impossible de lire l&apos;image : son type de couleur est inconnu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The image could not be loaded because it uses an unknown set of filter types.</source>
        <translation>L&apos;image n&apos;a pas pu être chargée : elle utilise un ensemble de types de filtres inconnu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The image has an unknown interlace method.</source>
        <translation>L&apos;image utilise une méthode d&apos;entrelacement inconnue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The currently being loaded image contains critical(s) chunk(s) not reconized by the decoder.</source>
        <translation>L&apos;image en cours de chargement contient des blocs critiques que le décodeur ne reconnaît pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The current image requeries a palette but it is not avaliable.</source>
        <translation>L&apos;image en cours de chargement nécessite une palette, mais celle-ci est absente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Portable Graphics Network image, it has an invalid file header.</source>
        <translation>Image PNG non valide : son en-tête de fichier n&apos;est pas valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t read the PNG image, it has corrupted data. </source>
        <translation>Impossible de lire l&apos;image PNG : ses données sont corrompues. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This PNG image is invalid, the IHDR chunk is either not present or it isn&apos;t the first chunk.</source>
        <translation>Cette image PNG n&apos;est pas valide : le bloc IHDR est absent ou n&apos;est pas le premier bloc.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The current image being loaded has no data and could not be loaded.</source>
        <translation>L&apos;image en cours de chargement ne contient aucune donnée et n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Portable Network Graphics format handler error</source>
        <translation>Erreur du gestionnaire du format PNG</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../src/htmlviewer/layout/PrintJob.cpp" line="+20"/>
        <source>Printer is not currently printing</source>
        <translation>L&apos;imprimante n&apos;est pas en train d&apos;imprimer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printing in progress</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Printer selected is not valid</source>
        <translation>L&apos;imprimante sélectionnée n&apos;est pas valide</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The margins leave too little of the paper to print on: at most %1 mm across and %2 mm down may go to margins.</source>
        <translation>Les marges laissent trop peu de papier pour imprimer : au plus %1 mm en largeur et %2 mm en hauteur peuvent revenir aux marges.</translation>
    </message>
    <message>
        <location line="+320"/>
        <source>Page %1 of %2</source>
        <comment>a printed page&apos;s footer</comment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1</source>
        <comment>a printed page&apos;s footer</comment>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>Qti12</name>
    <message>
        <location filename="../src/questions/exchange/Qti12.cpp" line="+104"/>
        <source>it asks for no answer</source>
        <translation>elle ne demande aucune réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for %1 answers; a question asks for one</source>
        <translation>elle demande %1 réponses ; une question n&apos;en demande qu&apos;une</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the answer is typed in</source>
        <translation>la réponse est saisie au clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer is a number</source>
        <translation>la réponse est un nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer is a point on a picture</source>
        <translation>la réponse est un point sur une image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>answers are matched or grouped</source>
        <translation>les réponses sont à apparier ou à grouper</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for an answer of a kind (%1) that a question file cannot hold</source>
        <translation>elle demande un type de réponse (%1) qu&apos;un fichier de questions ne peut pas contenir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>several answers may be chosen</source>
        <translation>plusieurs réponses peuvent être choisies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answers are put in order</source>
        <translation>les réponses sont à mettre dans l&apos;ordre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the answer is not chosen from a list</source>
        <translation>la réponse n&apos;est pas choisie dans une liste</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the package holds no QTI 1.2 questions</source>
        <translation>le paquet ne contient aucune question QTI 1.2</translation>
    </message>
</context>
<context>
    <name>Qti21</name>
    <message>
        <location filename="../src/questions/exchange/Qti21.cpp" line="+54"/>
        <source>it asks for no answer</source>
        <translation>elle ne demande aucune réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it asks for %1 answers; a question asks for one</source>
        <translation>elle demande %1 réponses ; une question n&apos;en demande qu&apos;une</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is an %1; a question file holds choices with one right answer</source>
        <translation>c&apos;est un élément %1 ; un fichier de questions contient des choix avec une seule bonne réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a %1; a question file holds choices with one right answer</source>
        <translation>c&apos;est un élément %1 ; un fichier de questions contient des choix avec une seule bonne réponse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>several answers may be chosen</source>
        <translation>plusieurs réponses peuvent être choisies</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the package holds no QTI 2.1 questions</source>
        <translation>le paquet ne contient aucune question QTI 2.1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>question %1: markup that QTI 2.1 texts cannot hold was left out, its text kept</source>
        <translation>question %1 : la mise en forme que les textes QTI 2.1 ne peuvent pas contenir a été écartée, son texte a été gardé</translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <location filename="../src/questions/QuestionList.cpp" line="+87"/>
        <source>This is not a valid question file.</source>
        <translation>Ce n&apos;est pas un fichier de questions valide.</translation>
    </message>
</context>
<context>
    <name>QuestionPages</name>
    <message>
        <location filename="../src/marking/AnswerSheet.cpp" line="+97"/>
        <location line="+53"/>
        <source>Name:</source>
        <comment>on a printed test, before a line</comment>
        <translation>Nom :</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Date:</source>
        <comment>on a printed test, before a line</comment>
        <translation>Date :</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Answer sheet</source>
        <translation>Feuille de réponses</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sheet %1 of %2</source>
        <comment>on an answer sheet of several</comment>
        <translation>Feuille %1 sur %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fill one box in each row fully, in pencil or dark pen. To cancel a mark, rub it out as well as you can: the teacher checks every box that is not clear.</source>
        <translation>Remplissez entièrement une case par ligne, au crayon ou au stylo foncé. Pour annuler une marque, effacez-la du mieux possible : l&apos;enseignant vérifie chaque case qui n&apos;est pas nette.</translation>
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
        <translation>Numéro d&apos;élève</translation>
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
        <translation>Corrigé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer key, version %1</source>
        <comment>%1 is the letter of a test&apos;s version</comment>
        <translation>Corrigé, version %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seed %1</source>
        <comment>%1 is a number</comment>
        <translation>Graine %1</translation>
    </message>
    <message>
        <location filename="../src/questions/QuestionHtml.cpp" line="+32"/>
        <source>Question %1</source>
        <comment>a question&apos;s heading in the pages; %1 is its number</comment>
        <translation>Question %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Answer %1: </source>
        <comment>%1 is an answer&apos;s letter</comment>
        <translation>Réponse %1 : </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click on one of the buttons below to select an answer</source>
        <translation>Cliquez sur l&apos;un des boutons ci-dessous pour choisir une réponse</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <location filename="../src/editor/RecoveryFile.cpp" line="+61"/>
        <source>The recovery copy holds a value out of range.</source>
        <translation>La copie de récupération contient une valeur hors limites.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The recovery copy holds an unknown edit mode.</source>
        <translation>La copie de récupération contient un mode de modification inconnu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The recovery copy edits no question.</source>
        <translation>La copie de récupération ne modifie aucune question.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>This is not a recovery copy of this program.</source>
        <translation>Ce n&apos;est pas une copie de récupération de ce programme.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <source>The recovery copy is cut short.</source>
        <translation>La copie de récupération est tronquée.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The recovery copy has data after its end.</source>
        <translation>La copie de récupération contient des données après sa fin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The recovery copy is too large to read.</source>
        <translation>La copie de récupération est trop grande pour être lue.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Impossible de supprimer &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot keep &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Impossible de conserver &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <comment>%1 is a file&apos;s path, %2 the reason</comment>
        <translation>Impossible de verrouiller &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>ResultsController</name>
    <message>
        <location filename="../src/editor/ResultsController.cpp" line="+66"/>
        <source>Recorded beside %1, in place of this test&apos;s earlier analysis.</source>
        <translation>Enregistré à côté de %1, à la place de l&apos;analyse précédente de ce test.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded beside %1.</source>
        <translation>Enregistré à côté de %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The bank %1 is not open and not beside the test&apos;s record: these figures are not recorded.</source>
        <translation>La banque %1 n&apos;est pas ouverte ni à côté de l&apos;enregistrement du test : ces chiffres ne sont pas enregistrés.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions with a key</source>
        <translation>Questions avec corrigé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean score</source>
        <translation>Score moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median score</source>
        <translation>Score médian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consistency (KR-20)</source>
        <translation>Cohérence (KR-20)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard error of measurement</source>
        <translation>Erreur type de mesure</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Results of test %1</source>
        <translation>Résultats du test %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility</source>
        <translation>Facilité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrimination</source>
        <translation>Discrimination</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper-lower</source>
        <translation>Haut-bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank</source>
        <translation>Vide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
</context>
<context>
    <name>ScanFiles</name>
    <message>
        <location filename="../src/marking/ScanFiles.cpp" line="+85"/>
        <source>The picture&apos;s size cannot be read: the file is damaged.</source>
        <translation>La taille de l&apos;image ne peut pas être lue : le fichier est endommagé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The picture is %1 x %2 pixels, more than a scanned page can be (at most %3 million pixels): scan at 600 dpi or less.</source>
        <translation>L&apos;image fait %1 x %2 pixels, plus qu&apos;une page numérisée ne peut en avoir (au plus %3 millions de pixels) : numérisez à 600 ppp ou moins.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This is not a scan: only PDF, PNG, JPEG and TIFF files are read.</source>
        <translation>Ce n&apos;est pas une numérisation : seuls les fichiers PDF, PNG, JPEG et TIFF sont lus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture is damaged and cannot be read.</source>
        <translation>L&apos;image est endommagée et ne peut pas être lue.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The PDF file is too large to read.</source>
        <translation>Le fichier PDF est trop volumineux pour être lu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF file is damaged or locked with a password, and cannot be read.</source>
        <translation>Le fichier PDF est endommagé ou protégé par un mot de passe et ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The PDF file is locked with a password: save the scan without one.</source>
        <translation>Le fichier PDF est protégé par un mot de passe : enregistrez la numérisation sans mot de passe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The PDF file has no pages.</source>
        <translation>Le fichier PDF n&apos;a aucune page.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF file has %1 pages, more than the %2 that one file may have: split it.</source>
        <translation>Le fichier PDF a %1 pages, plus que les %2 qu&apos;un fichier peut avoir : scindez-le.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the page is damaged</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>la page est endommagée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the page is too large to render</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>la page est trop grande pour être rendue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the page cannot be rendered</source>
        <comment>a note on a page of a scanned PDF file</comment>
        <translation>la page ne peut pas être rendue</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../src/htmlviewer/parse/Scanner.cpp" line="+147"/>
        <source>Open Comment at End of HTML File</source>
        <translation>Commentaire non fermé à la fin du fichier HTML</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Not an HTML or Text document</source>
        <translation>Ce n&apos;est ni un document HTML ni un document texte</translation>
    </message>
</context>
<context>
    <name>SpellSettings</name>
    <message>
        <location filename="../src/editor/SpellSettings.cpp" line="+27"/>
        <source>Order suggestions by typing closeness</source>
        <translation>Classer les suggestions selon la proximité de frappe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark repeated words while typing</source>
        <translation>Signaler les mots répétés pendant la frappe</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <location filename="../src/editor/qt/AboutFrm.cpp" line="+17"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Orvane Educational Software
Questions on mechanisms for teachers</source>
        <translation>Orvane Educational Software
Questions de mécanique pour les enseignants</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/editor/qt/AboutFrm.h" line="+15"/>
        <source>Duzoruvuro help: about this editor</source>
        <translation>Aide de Duzoruvuro : à propos de cet éditeur</translation>
    </message>
</context>
<context>
    <name>TAnswerBars</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="+187"/>
        <source>Answers to question %1</source>
        <translation>Réponses à la question %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (key)</source>
        <translation>%1 (corrigé)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>several</source>
        <translation>plusieurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>% of pupils</source>
        <translation>% des élèves</translation>
    </message>
</context>
<context>
    <name>TEditFrm</name>
    <message>
        <location filename="../src/editor/qt/EditFrm.cpp" line="+104"/>
        <source>Question preview</source>
        <translation>Aperçu de la question</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The selected question&apos;s record in the tests analysed (Tools, Test results)</source>
        <translation>L&apos;historique de la question choisie dans les tests analysés (Outils, Résultats du test)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This bank is saved only under another name (File, Save As).</source>
        <translation>Cette banque ne peut être enregistrée que sous un autre nom (Fichier, Enregistrer sous).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The editor starts with its usual settings, and the settings of this session are not kept, so that the file stays as it is.</source>
        <translation>L&apos;éditeur démarre avec ses réglages habituels, et les réglages de cette session ne sont pas conservés, afin que le fichier reste tel quel.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import file..</source>
        <translation>&amp;Importer un fichier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export selected questions</source>
        <translation>Exporter les questions &amp;cochées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Question file</source>
        <translation>Fichier de &amp;questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;HTML file</source>
        <translation>Fichier &amp;HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expo&amp;rt</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>as &amp;Moodle XML</source>
        <translation>en &amp;Moodle XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;GIFT</source>
        <translation>en &amp;GIFT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;Aiken</source>
        <translation>en &amp;Aiken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as &amp;QTI 1.2 package</source>
        <translation>en paquet &amp;QTI 1.2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as QTI 2.&amp;1 package</source>
        <translation>en paquet QTI 2.&amp;1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Web page (any browser)</source>
        <translation>Page &amp;Web (tout navigateur)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All questions</source>
        <translation>&amp;Toutes les questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected questions</source>
        <translation>Questions &amp;cochées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Set&amp;up...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recent &amp;files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Questions</source>
        <translation>&amp;Questions</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;New question</source>
        <translation>&amp;Nouvelle question</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Update</source>
        <translation>&amp;Valider</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;HTML preview</source>
        <translation>A&amp;perçu HTML</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dup&amp;licate</source>
        <translation>D&amp;upliquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move u&amp;p</source>
        <translation>M&amp;onter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move do&amp;wn</source>
        <translation>Desc&amp;endre</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+264"/>
        <source>Und&amp;o</source>
        <translation>&amp;Défaire</translation>
    </message>
    <message>
        <location line="-263"/>
        <location line="+266"/>
        <source>&amp;Redo</source>
        <translation>Re&amp;faire</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check &amp;all entries</source>
        <translation>Tout &amp;cocher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear chec&amp;ks</source>
        <translation>&amp;Tout décocher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renum&amp;ber</source>
        <translation>&amp;Renuméroter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Options</source>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Auto save</source>
        <translation>Enregistrement &amp;automatique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The desktop&apos;s language</source>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check &amp;all questions</source>
        <translation>Orthographe de &amp;toutes les questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spell check &amp;current question</source>
        <translation>Orthographe de la question &amp;courante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spelling &amp;options...</source>
        <translation>&amp;Options d&apos;orthographe...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mark scanned answer sheets...</source>
        <translation>Corriger des feuilles de réponses &amp;numérisées...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The marking of scanned sheets cannot be loaded (%1): reinstall the program.</source>
        <translation>La correction des feuilles numérisées ne peut pas être chargée (%1) : réinstallez le programme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Test &amp;results...</source>
        <translation>&amp;Résultats du test...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The test results cannot be loaded (%1): reinstall the program.</source>
        <translation>Les résultats du test ne peuvent pas être chargés (%1) : réinstallez le programme.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the desktop&apos;s language</source>
        <translation>la langue du bureau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program will speak %1 from its next start.</source>
        <translation>Le programme utilisera %1 à partir du prochain démarrage.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>(&amp;none)</source>
        <translation>(&amp;aucun)</translation>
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
        <translation>&amp;Défaire : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo %1</source>
        <comment>%1 names the change to redo</comment>
        <translation>Re&amp;faire : %1</translation>
    </message>
</context>
<context>
    <name>TEditToolBar</name>
    <message>
        <location filename="../src/editor/qt/EditToolBar.cpp" line="+76"/>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a new question</source>
        <translation>Ajouter une nouvelle question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the current question</source>
        <translation>Modifier la question courante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Valider</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save changes to the current question</source>
        <translation>Enregistrer les modifications de la question courante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel edit</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the current file</source>
        <translation>Enregistrer le fichier courant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview question as HTML</source>
        <translation>Aperçu HTML de la question</translation>
    </message>
</context>
<context>
    <name>TEditorSpelling</name>
    <message>
        <location filename="../src/editor/qt/EditorSpelling.cpp" line="+95"/>
        <source>The spelling settings could not be saved. They are kept, and saving is tried again later.</source>
        <translation>Les réglages d&apos;orthographe n&apos;ont pas pu être enregistrés. Ils sont conservés, et l&apos;enregistrement sera retenté plus tard.</translation>
    </message>
</context>
<context>
    <name>TFacilityChart</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="-84"/>
        <source>Facility and discrimination</source>
        <translation>Facilité et discrimination</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Facility (share right)</source>
        <translation>Facilité (part de réussite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrimination (item-rest)</source>
        <translation>Discrimination (item-reste)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Question %1: facility %2, discrimination %3</source>
        <translation>Question %1 : facilité %2, discrimination %3</translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <location filename="../src/htmlviewer/qt/FindBar.cpp" line="+15"/>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Found</source>
        <translation>Trouvé</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../src/editor/qt/HelpWindow.cpp" line="+50"/>
        <source>Duzoruvuro Help</source>
        <translation>Aide de Duzoruvuro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+250"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="-248"/>
        <source>Print this page (Ctrl+P)</source>
        <translation>Imprimer cette page (Ctrl+P)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Type the words to find:</source>
        <translation>Tapez les mots à rechercher :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>No page holds all of these words.</source>
        <translation>Aucune page ne contient tous ces mots.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n page found</source>
        <translation>
            <numerusform>%n page trouvée</numerusform>
            <numerusform>%n pages trouvées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n pages found</source>
        <translation>
            <numerusform>%n page trouvée</numerusform>
            <numerusform>%n pages trouvées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+110"/>
        <source>The page could not be printed.</source>
        <translation>La page n&apos;a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>TMarkingDialog</name>
    <message>
        <location filename="../src/editor/qt/MarkingDialog.cpp" line="+47"/>
        <source>Mark scanned answer sheets</source>
        <translation>Corriger des feuilles de réponses numérisées</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The test&apos;s record (written when the test was printed with answer sheets):</source>
        <translation>L&apos;enregistrement du test (écrit à l&apos;impression du test avec feuilles de réponses) :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scans (PDF files from a copier, or pictures from a phone or a scanner):</source>
        <translation>Les numérisations (fichiers PDF d&apos;un copieur, ou images d&apos;un téléphone ou d&apos;un scanner) :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add scans...</source>
        <translation>&amp;Ajouter des numérisations...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;move</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Read the sheets</source>
        <translation>&amp;Lire les feuilles</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+88"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Type the letters the pupil marked (A to E), a space for none, and press Enter for the next; Accept takes the reading as it is.</source>
        <translation>Tapez les lettres que l&apos;élève a cochées (A à E), une espace pour aucune, et appuyez sur Entrée pour la suivante ; Accepter garde la lecture telle quelle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Accept the reading</source>
        <translation>&amp;Accepter la lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Enregistrer en CSV...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The test&apos;s record</source>
        <translation>L&apos;enregistrement du test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test records (*.test.json)</source>
        <translation>Enregistrements de tests (*.test.json)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scanned answer sheets</source>
        <translation>Feuilles de réponses numérisées</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scans (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;All files (*)</source>
        <translation>Numérisations (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add the scans of the answer sheets first.</source>
        <translation>Ajoutez d&apos;abord les numérisations des feuilles de réponses.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reading the sheets...</source>
        <translation>Lecture des feuilles...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Questions left to check: %1</source>
        <translation>Questions à vérifier : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no number</source>
        <translation>sans numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing marked</source>
        <translation>rien de coché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question %1 of version %2, pupil %3 (%4): read as %5.</source>
        <translation>Question %1 de la version %2, élève %3 (%4) : lue comme %5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>(no picture)</source>
        <translation>(pas d&apos;image)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Test %1, answer sheets read: %2</source>
        <translation>Test %1, feuilles de réponses lues : %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(cancelled: the pages after were not read)</source>
        <translation>(annulé : les pages suivantes n&apos;ont pas été lues)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per cent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To check</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sheet</source>
        <translation>la feuille</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save the marks</source>
        <translation>Enregistrer les notes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TPageViewer</name>
    <message>
        <location filename="../src/htmlviewer/qt/PageViewer.cpp" line="+310"/>
        <location line="+611"/>
        <location line="+55"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-646"/>
        <source>Can&apos;t locate file: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
</context>
<context>
    <name>TPicturePanel</name>
    <message>
        <location filename="../src/editor/qt/PicturePanel.cpp" line="+43"/>
        <source>Add a picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the picture from the question</source>
        <translation>Retirer l&apos;image de la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use thumbnail size</source>
        <translation>Taille vignette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display reduced size picture</source>
        <translation>Afficher l&apos;image en taille réduite</translation>
    </message>
</context>
<context>
    <name>TPicturePreviewPane</name>
    <message>
        <location filename="../src/editor/qt/QtPlatform.cpp" line="+220"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>TPrintOptionsTab</name>
    <message>
        <location filename="../src/editor/qt/PrintOptionsTab.cpp" line="+34"/>
        <source>&amp;Questions</source>
        <translation>&amp;Questions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;The questions</source>
        <translation>&amp;Les questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The questions, then an &amp;answer key</source>
        <translation>Les questions, puis un &amp;corrigé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The answer &amp;key alone</source>
        <translation>Le corrigé s&amp;eul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A line for a &amp;name and the date at the top</source>
        <translation>Une ligne pour le &amp;nom et la date en haut</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Versions:</source>
        <translation>&amp;Versions :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The same seed prints the same versions again</source>
        <translation>La même graine réimprime les mêmes versions</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Seed:</source>
        <translation>&amp;Graine :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shuffle &amp;questions</source>
        <translation>Mélanger les q&amp;uestions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shuffle ans&amp;wers</source>
        <translation>Mélanger les &amp;réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version A as in the &amp;bank</source>
        <translation>Version A comme dans la &amp;banque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All keys together at the &amp;end</source>
        <translation>&amp;Tous les corrigés ensemble à la fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An answer s&amp;heet for each version</source>
        <translation>Une &amp;feuille de réponses par version</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>None</source>
        <comment>no pupil-number grid on the answer sheets</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pupils mark their number on the answer sheet, a digit in each column</source>
        <translation>Les élèves cochent leur numéro sur la feuille de réponses, un chiffre par colonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digits of the &amp;pupil number:</source>
        <translation>Chiffres du numéro d&apos;é&amp;lève :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prev&amp;iew...</source>
        <translation>&amp;Aperçu...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Last: %1</source>
        <comment>%1 is the seed number of the last print</comment>
        <translation>Dernière : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The seed of the last print</source>
        <translation>La graine de la dernière impression</translation>
    </message>
</context>
<context>
    <name>TQtPrintDevice</name>
    <message>
        <location filename="../src/htmlviewer/qt/PagePrinter.cpp" line="+34"/>
        <location line="+74"/>
        <source>Printer selected is not valid</source>
        <translation>L&apos;imprimante sélectionnée n&apos;est pas valide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The printer could not start a new page</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer une nouvelle page</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer reported an error at the end of the document</source>
        <translation>L&apos;imprimante a signalé une erreur à la fin du document</translation>
    </message>
</context>
<context>
    <name>TQtPrinter</name>
    <message>
        <location filename="../src/editor/qt/QtPlatform.cpp" line="+114"/>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printing page %1...</source>
        <translation>Impression de la page %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Counting the pages...</source>
        <translation>Comptage des pages...</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+5"/>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>TQtProgressView</name>
    <message>
        <location filename="../src/editor/qt/ProgressDialog.cpp" line="+8"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TQtReportView</name>
    <message>
        <location filename="../src/editor/qt/ReportDialog.cpp" line="+24"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>TQuestionListPanel</name>
    <message>
        <location filename="../src/editor/qt/QuestionListPanel.cpp" line="+30"/>
        <source>Question list</source>
        <translation>Liste des questions</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type words to list only the questions with them; Escape clears the filter</source>
        <translation>Tapez des mots pour n&apos;afficher que les questions qui les contiennent ; Échap efface le filtre</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+58"/>
        <source>Topics</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>List only questions in some topic areas, with a picture, or without a correct answer</source>
        <translation>N&apos;afficher que les questions de certains thèmes, avec une image ou sans bonne réponse</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>Has a &amp;picture</source>
        <translation>Avec une &amp;image</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+10"/>
        <source>No correct a&amp;nswer</source>
        <translation>Sans &amp;bonne réponse</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+13"/>
        <source>Never &amp;used in a test</source>
        <translation>Jamais &amp;utilisée dans un test</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+20"/>
        <source>&amp;Clear the filter</source>
        <translation>&amp;Effacer le filtre</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+14"/>
        <source>Did not &amp;discriminate</source>
        <translation>N&apos;a pas &amp;discriminé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its discrimination in the last test that used it was below %1</source>
        <translation>Sa discrimination dans le dernier test qui l&apos;a utilisée était inférieure à %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Topics *</source>
        <comment>the filter button while a filter is on</comment>
        <translation>Thèmes *</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click to select a question</source>
        <translation>Cliquez pour sélectionner une question</translation>
    </message>
</context>
<context>
    <name>TQuestionTable</name>
    <message>
        <location filename="../src/editor/qt/ResultsPanels.cpp" line="+58"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility</source>
        <translation>Facilité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Discrimination</source>
        <translation>Discrimination</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper-lower</source>
        <translation>Haut-bas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blank</source>
        <translation>Vide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
</context>
<context>
    <name>TResultsWindow</name>
    <message>
        <location filename="../src/editor/qt/ResultsWindow.cpp" line="+28"/>
        <location line="+59"/>
        <source>Test results</source>
        <translation>Résultats du test</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export as P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export figures as CS&amp;V...</source>
        <translation>Exporter les chiffres en CS&amp;V...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printed test&apos;s record</source>
        <translation>L&apos;enregistrement du test imprimé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test records (*.test.json);;All files (*)</source>
        <translation>Enregistrements de test (*.test.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The class&apos;s marks or typed answers</source>
        <translation>Les notes de la classe ou les réponses saisies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marks (*.csv);;All files (*)</source>
        <translation>Notes (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Test results: test %1</source>
        <translation>Résultats du test : test %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+18"/>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+7"/>
        <source>Export figures as CSV</source>
        <translation>Exporter les chiffres en CSV</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TScoreHistogram</name>
    <message>
        <location filename="../src/editor/qt/ResultsCharts.cpp" line="-68"/>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
</context>
<context>
    <name>TTextTabs</name>
    <message>
        <location filename="../src/editor/qt/TextTabs.cpp" line="+17"/>
        <source>Question text</source>
        <translation>Texte de la question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer A</source>
        <translation>Réponse A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer B</source>
        <translation>Réponse B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer C</source>
        <translation>Réponse C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer D</source>
        <translation>Réponse D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answer E</source>
        <translation>Réponse E</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Type question / answer text in the box</source>
        <translation>Saisissez le texte de la question ou de la réponse dans la zone</translation>
    </message>
</context>
<context>
    <name>TTopicAnswerPanel</name>
    <message>
        <location filename="../src/editor/qt/TopicAnswerPanel.cpp" line="+47"/>
        <source>Topic area</source>
        <translation>Thème</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>  Correct answer</source>
        <translation>  Bonne réponse</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Select the correct answer for the question</source>
        <translation>Sélectionnez la bonne réponse à la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick one or more boxes to show topic areas</source>
        <translation>Cochez une ou plusieurs cases pour indiquer les thèmes</translation>
    </message>
</context>
<context>
    <name>TestRecord</name>
    <message>
        <location filename="../src/marking/TestRecord.cpp" line="+90"/>
        <source>This is not a usable test record: %1</source>
        <comment>%1 says why</comment>
        <translation>Ce n&apos;est pas un enregistrement de test utilisable : %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>it is not the record of a printed test.</source>
        <translation>ce n&apos;est pas l&apos;enregistrement d&apos;un test imprimé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it was written by a newer version of the program.</source>
        <translation>il a été écrit par une version plus récente du programme.</translation>
    </message>
</context>
<context>
    <name>Topics</name>
    <message>
        <location filename="../src/questions/MechQuestion.cpp" line="+10"/>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Levers</source>
        <translation>Leviers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linkages</source>
        <translation>Systèmes articulés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gears</source>
        <translation>Engrenages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ratchet and pawl</source>
        <translation>Rochet et cliquet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulley systems</source>
        <translation>Systèmes de poulies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sprockets and chain</source>
        <translation>Pignons et chaîne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lifting systems</source>
        <translation>Systèmes de levage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cams and followers</source>
        <translation>Cames et poussoirs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crank and slider</source>
        <translation>Bielle-manivelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screw threads</source>
        <translation>Filetages</translation>
    </message>
</context>
<context>
    <name>TypedAnswers</name>
    <message>
        <location filename="../src/marking/TypedAnswers.cpp" line="+15"/>
        <source>line %1 of the answers file: %2</source>
        <comment>%2 says what is wrong there</comment>
        <translation>ligne %1 du fichier de réponses : %2</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The answers file cannot be read: %1</source>
        <translation>Le fichier de réponses ne peut pas être lu : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answers file is empty.</source>
        <translation>Le fichier de réponses est vide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is not a file of typed answers: its first line should start with pupil,version,1.</source>
        <translation>Ce n&apos;est pas un fichier de réponses saisies : sa première ligne devrait commencer par pupil,version,1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This answers file is not of this test: it has %1 question columns, and the test has %2 questions.</source>
        <translation>Ce fichier de réponses n&apos;est pas de ce test : il a %1 colonnes de questions, et le test a %2 questions.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../src/questions/exchange/WebPage.cpp" line="-118"/>
        <source>question %1: its picture %2 is no BMP, GIF, JPEG or PNG picture; the question was written without it</source>
        <translation>question %1 : son image %2 n&apos;est pas une image BMP, GIF, JPEG ou PNG ; la question a été écrite sans elle</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Picture for question %1</source>
        <translation>Image de la question %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Question %1</source>
        <comment>a question&apos;s heading; %1 is its number</comment>
        <translation>Question %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The correct answer is not set for this question.</source>
        <translation>La bonne réponse n&apos;est pas définie pour cette question.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not answered: the answer is %1</source>
        <comment>%1 is the right answer&apos;s letter</comment>
        <translation>Sans réponse : la réponse est %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct</source>
        <translation>Correct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not correct: the answer is %1</source>
        <comment>%1 is the right answer&apos;s letter</comment>
        <translation>Incorrect : la réponse est %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check my answers</source>
        <translation>Vérifier mes réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 correct</source>
        <comment>%1 answers right of %2 questions</comment>
        <translation>%1 bonnes réponses sur %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Questions</source>
        <comment>the page&apos;s title when the bank has no name</comment>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>en</source>
        <comment>the language of the page, as its code: de, fr, pt-BR...</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <location filename="../src/questions/exchange/XmlDocument.cpp" line="+40"/>
        <source>the element &lt;%1&gt; opened on line %2 is not closed before &lt;/%3&gt;</source>
        <translation>l&apos;élément &lt;%1&gt; ouvert à la ligne %2 n&apos;est pas fermé avant &lt;/%3&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file ends before the element &lt;%1&gt; opened on line %2 is closed</source>
        <translation>le fichier se termine avant que l&apos;élément &lt;%1&gt; ouvert à la ligne %2 soit fermé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file holds no XML</source>
        <translation>le fichier ne contient pas de XML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file does not start as XML does</source>
        <translation>le fichier ne commence pas comme un fichier XML</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something follows the end of the document</source>
        <translation>quelque chose suit la fin du document</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a character is not allowed here, or the text is not in the encoding the file declares (UTF-8 when it declares none)</source>
        <translation>un caractère n&apos;est pas autorisé ici, ou le texte n&apos;est pas dans l&apos;encodage que le fichier déclare (UTF-8 s&apos;il n&apos;en déclare aucun)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file&apos;s encoding cannot be read</source>
        <translation>l&apos;encodage du fichier ne peut pas être lu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a character reference (&amp;#...;) names no character that XML allows</source>
        <translation>une référence de caractère (&amp;#...;) ne désigne aucun caractère autorisé en XML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the entity &amp;%1; is not defined</source>
        <translation>l&apos;entité &amp;%1; n&apos;est pas définie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a &lt; or &amp; does not start markup (write &amp;lt; or &amp;amp; in text)</source>
        <translation>un &lt; ou un &amp; ne commence pas de balise (écrivez &amp;lt; ou &amp;amp; dans le texte)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an attribute&apos;s value holds a &lt; (write &amp;lt;)</source>
        <translation>la valeur d&apos;un attribut contient un &lt; (écrivez &amp;lt;)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an attribute has no value in quotes</source>
        <translation>un attribut n&apos;a pas de valeur entre guillemets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an element has the same attribute twice</source>
        <translation>un élément a deux fois le même attribut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value in quotes is not closed</source>
        <translation>une valeur entre guillemets n&apos;est pas fermée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a tag is not closed with &gt;</source>
        <translation>une balise n&apos;est pas fermée par &gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a comment (&lt;!--) is not closed</source>
        <translation>un commentaire (&lt;!--) n&apos;est pas fermé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a CDATA section is not closed</source>
        <translation>une section CDATA n&apos;est pas fermée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the elements are nested more than 256 deep</source>
        <translation>les éléments sont imbriqués sur plus de 256 niveaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a text is longer than 10 MB</source>
        <translation>un texte dépasse 10 Mo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the XML is not well-formed (the XML reader&apos;s error %1)</source>
        <translation>le XML n&apos;est pas bien formé (erreur %1 du lecteur XML)</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>an element holds more than %1 attributes</source>
        <translation>un élément a plus de %1 attributs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not enough memory to read the file</source>
        <translation>mémoire insuffisante pour lire le fichier</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>a document type declaration is not accepted in a question file</source>
        <translation>une déclaration de type de document n&apos;est pas acceptée dans un fichier de questions</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a document type declaration that declares entities or elements is not accepted in a question file</source>
        <translation>une déclaration de type de document qui déclare des entités ou des éléments n&apos;est pas acceptée dans un fichier de questions</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the XML is not well-formed</source>
        <translation>le XML n&apos;est pas bien formé</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <location filename="../src/questions/exchange/ZipArchive.cpp" line="+88"/>
        <source>the zip file cannot be read: %1</source>
        <translation>le fichier zip ne peut pas être lu : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is not a zip file that can be read (%1)</source>
        <translation>le fichier n&apos;est pas un fichier zip lisible (%1)</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>the zip file holds more than %1 files</source>
        <translation>le fichier zip contient plus de %1 fichiers</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>entry %1 of the zip file is damaged</source>
        <translation>l&apos;entrée %1 du fichier zip est endommagée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the zip file holds &quot;%1&quot;, a name outside its own folder</source>
        <translation>le fichier zip contient &quot;%1&quot;, un nom hors de son propre dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the zip file holds &quot;%1&quot;, a link</source>
        <translation>le fichier zip contient &quot;%1&quot;, un lien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; would unpack to %2 MB from %3 bytes: the zip file looks made to fill the disk or the memory (a zip bomb) and is not read</source>
        <translation>&quot;%1&quot; se décompresserait en %2 Mo à partir de %3 octets : le fichier zip semble conçu pour remplir le disque ou la mémoire (une bombe zip) et n&apos;est pas lu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the files in the zip file add up to more than %1 MB</source>
        <translation>les fichiers du fichier zip dépassent %1 Mo au total</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&quot;%1&quot; in the zip file is larger than %2 MB</source>
        <translation>&quot;%1&quot; dans le fichier zip dépasse %2 Mo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; in the zip file is damaged or compressed in a way that cannot be read</source>
        <translation>&quot;%1&quot; dans le fichier zip est endommagé ou compressé d&apos;une manière qui ne peut pas être lue</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <location filename="../src/results/FiguresReport.cpp" line="+54"/>
        <source>%1 (removed)</source>
        <comment>a question&apos;s place in the bank</comment>
        <translation>%1 (supprimée)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (now %2)</source>
        <comment>a question&apos;s place in the bank then and now</comment>
        <translation>%1 (maintenant %2)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Test %1: %2 pupils, %3 questions with a key</source>
        <translation>Test %1 : %2 élèves, %3 questions avec corrigé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mean %1, median %2, standard deviation %3</source>
        <translation>Moyenne %1, médiane %2, écart type %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Consistency (KR-20) %1, standard error of measurement %2</source>
        <translation>Cohérence (KR-20) %1, erreur type de mesure %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scores:</source>
        <translation>Scores :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Question %1: facility %2, discrimination %3, upper-lower %4, blank %5</source>
        <translation>Question %1 : facilité %2, discrimination %3, haut-bas %4, vide %5</translation>
    </message>
    <message>
        <location filename="../src/results/Findings.cpp" line="+17"/>
        <source>Almost everyone answered it right (facility %1): too easy to tell pupils apart.</source>
        <translation>Presque tous y ont bien répondu (facilité %1) : trop facile pour distinguer les élèves.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Almost nobody answered it right (facility %1).</source>
        <translation>Presque personne n&apos;y a bien répondu (facilité %1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The weaker pupils did better on it than the stronger ones (discrimination %1).</source>
        <translation>Les élèves plus faibles y ont mieux réussi que les plus forts (discrimination %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It did not discriminate: stronger and weaker pupils did about as well (discrimination %1).</source>
        <translation>Elle n&apos;a pas discriminé : les élèves forts et faibles y ont à peu près aussi bien réussi (discrimination %1).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Check the key: the strongest third chose %1 more often than the key %2 (%1: %3, %2: %4).</source>
        <translation>Vérifiez le corrigé : le tiers le plus fort a choisi %1 plus souvent que le corrigé %2 (%1: %3, %2: %4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Answer %1 does not distract: nobody chose it.</source>
        <translation>La réponse %1 ne distrait pas : personne ne l&apos;a choisie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This question is no longer in the bank; its figures are kept under its fingerprint.</source>
        <translation>Cette question n&apos;est plus dans la banque ; ses chiffres sont gardés sous son empreinte.</translation>
    </message>
    <message>
        <location filename="../src/results/ItemAnalysis.cpp" line="+41"/>
        <source>The marks file holds no pupils.</source>
        <translation>Le fichier de notes ne contient aucun élève.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Only one pupil: the figures that compare pupils (consistency, discrimination) cannot be computed.</source>
        <translation>Un seul élève : les chiffres qui comparent les élèves (cohérence, discrimination) ne peuvent pas être calculés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every pupil has the same score (%1): with no spread, consistency and discrimination cannot be computed.</source>
        <translation>Tous les élèves ont le même score (%1) : sans dispersion, la cohérence et la discrimination ne peuvent pas être calculées.</translation>
    </message>
</context>
<context>
    <name>vktool</name>
    <message>
        <location filename="../src/tools/vktool/ImageCommands.cpp" line="+142"/>
        <source>--screen-bits must be 4 or 8</source>
        <translation>--screen-bits doit valoir 4 ou 8</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/main.cpp" line="+65"/>
        <source>usage: vktool COMMAND ...</source>
        <translation>usage : vktool COMMANDE ...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>usage: vktool %1</source>
        <comment>%1 is how to call a command</comment>
        <translation>usage : vktool %1</translation>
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
        <translation>commande inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/QuestionCommands.cpp" line="+165"/>
        <source>export needs --only with the positions to export, or --format</source>
        <translation>export nécessite --only avec les positions à exporter, ou --format</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--format is %1, not &quot;%2&quot;</source>
        <comment>%1 lists the formats</comment>
        <translation>--format vaut %1, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/RenderCommands.cpp" line="+155"/>
        <source>--shuffle takes questions, answers, both or none, not &quot;%1&quot;</source>
        <translation>--shuffle accepte questions, answers, both ou none, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--seed takes a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed accepte un nombre entier de 0 à %1, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>--pupil-digits is for the answer sheets: add --answer-sheet</source>
        <translation>--pupil-digits concerne les feuilles de réponses : ajoutez --answer-sheet</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+62"/>
        <location filename="../src/tools/vktool/SpellCommands.cpp" line="+102"/>
        <source>an output file is needed: -o %1</source>
        <translation>un fichier de sortie est nécessaire : -o %1</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>--only chooses questions of a bank, and &quot;%1&quot; is a page</source>
        <translation>--only choisit des questions d&apos;une banque, et &quot;%1&quot; est une page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--answer-key, --answer-key-only, --name-line, --versions and --answer-sheet are for a bank, and &quot;%1&quot; is a page</source>
        <translation>--answer-key, --answer-key-only, --name-line, --versions et --answer-sheet s&apos;appliquent à une banque, et &quot;%1&quot; est une page</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--to must not come before --from</source>
        <translation>--to ne doit pas précéder --from</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/SpellCommands.cpp" line="-41"/>
        <source>&quot;%1&quot; is not a language: give one of %2, or a language id</source>
        <translation>&quot;%1&quot; n&apos;est pas une langue : indiquez l&apos;une de %2, ou un identifiant de langue</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not a language with a dictionary: %2</source>
        <translation>&quot;%1&quot; n&apos;est pas une langue avec dictionnaire : %2</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>--ranking is design or typing, not &quot;%1&quot;</source>
        <translation>--ranking vaut design ou typing, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/ToolArgs.cpp" line="+20"/>
        <source>%1 needs a value</source>
        <comment>%1 is an option, as --width</comment>
        <translation>%1 nécessite une valeur</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>an output file is needed: -o OUT</source>
        <translation>un fichier de sortie est nécessaire : -o SORTIE</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; is not a position</source>
        <translation>&quot;%1&quot; n&apos;est pas une position</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>position %1 is outside 1..%2</source>
        <translation>la position %1 est hors de 1..%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>note: %1 is open in the editor of %2, which notices the change</source>
        <comment>%1 is a bank&apos;s path; %2 names a user, a machine and a time</comment>
        <translation>remarque : %1 est ouvert dans l&apos;éditeur de %2, qui remarque la modification</translation>
    </message>
    <message>
        <location filename="../src/tools/vktool/ResultsCommands.cpp" line="+55"/>
        <source>Recorded in %1, replacing the earlier analysis of this test.</source>
        <translation>Enregistré dans %1, à la place de l&apos;analyse précédente de ce test.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded in %1.</source>
        <translation>Enregistré dans %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2 questions, %3 tests analysed</source>
        <translation>%1 : %2 questions, %3 tests analysés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  test %1 (%2): %3 pupils, mean %4, KR-20 %5</source>
        <translation>  test %1 (%2) : %3 élèves, moyenne %4, KR-20 %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: never used</source>
        <translation>%1 : jamais utilisée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: used in %2 tests; last facility %3, discrimination %4</source>
        <translation>%1 : utilisée dans %2 tests ; dernière facilité %3, discrimination %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 records of questions no longer in the bank</source>
        <translation>%1 historiques de questions qui ne sont plus dans la banque</translation>
    </message>
</context>
</TS>
