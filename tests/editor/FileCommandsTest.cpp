/*
 * Tests the editor controller's file commands (New, Open, Save, Save As, Import, the exports and
 * closing) against scripted message boxes and file dialogs. Each test starts an editor and queues
 * answers in messages.Answers and dialog results in dialogs.Saves or dialogs.Opens, in the order
 * the command is expected to ask for them. It then runs the command and checks the recorded
 * prompts (messages.Shown, dialogs.Seen), the document's list, name and FileState, and what
 * reached the disk. Files are read back through a fresh question list, so the checks see the file
 * and not the editor's memory.
 */
#include <sys/stat.h>

#include "EditorTestSupport.h"
#include "common/Exception.h"

using namespace editortest;
using questions::dsSaved;
using questions::dsSavedModified;
using questions::dsUntitled;
using questions::dsUntitledModified;
using questions::TFileState;
using Y = TMsgResult;

namespace {

// Adds two helpers to the editor fixture: one builds a document in any of the four file states,
// the other counts the questions a bank file holds on disk.
class FileCommandsTest : public EditorFixture {
protected:
  // A started editor whose document is in the given state, with two questions.
  TEditController& InState(TFileState state) {
    // The saved states start from a two-question bank written to disk. The untitled states start
    // empty and get their two questions in memory below. Either way the list ends with two
    // questions.
    TEditController& e = state == dsSaved || state == dsSavedModified ? StartWith({"one", "two"}) : Start();
    if (state == dsUntitled || state == dsUntitledModified) {
      e.List.Add("Question 1", std::make_unique<questions::TMechQuestion>(QuestionWithText("one")));
      e.List.Add("Question 2", std::make_unique<questions::TMechQuestion>(QuestionWithText("two")));
    }
    // FileState is forced afterwards so the document is in exactly the requested state, whatever
    // starting or adding left it in.
    e.List.FileState = state;
    return e;
  }
  // A separate list loads the file, so the count reflects what was written and not the editor's
  // list.
  size_t SavedCount(const fs::path& path) {
    questions::TQuestionList list;
    list.LoadQuestionFile(path);
    return list.Count();
  }
};

// New after every document state and every answer to the save prompt.
TEST_F(FileCommandsTest, NewAsksToSaveAChangedDocument) {
  // One row per document state and save-prompt answer. saveDialogShown says whether Save As must
  // appear, and replaced says whether New ends with an empty untitled document.
  struct Case {
    TFileState state;
    std::optional<Y> answer;            // nothing: no prompt expected
    std::optional<fs::path> saveAsName;  // what the save dialog returns, when it is shown
    bool saveDialogShown, replaced;
  };
  // A bare name: it is joined to dir when queued, and the editor adds the .vk extension, which is
  // why the checks look for picked.vk.
  const fs::path chosen = "picked";  // relative to the scratch folder below
  // Unmodified documents are replaced without a prompt, and Cancel always keeps the document. Yes
  // on an untitled document goes through the save dialog, and replacement depends on whether the
  // dialog returns a name. Yes on a saved document writes over Test.vk with no dialog.
  for (const Case& c : std::vector<Case>{
           {dsUntitled, std::nullopt, std::nullopt, false, true},
           {dsSaved, std::nullopt, std::nullopt, false, true},
           {dsUntitledModified, Y::No, std::nullopt, false, true},
           {dsUntitledModified, Y::Cancel, std::nullopt, false, false},
           {dsUntitledModified, Y::Yes, chosen, true, true},
           {dsUntitledModified, Y::Yes, std::nullopt, true, false},  // the save dialog cancelled
           {dsSavedModified, Y::No, std::nullopt, false, true},
           {dsSavedModified, Y::Cancel, std::nullopt, false, false},
           {dsSavedModified, Y::Yes, std::nullopt, false, true}}) {
    // A missing answer is traced as -1 so the no-prompt rows can be told apart.
    SCOPED_TRACE(testing::Message() << "state " << c.state << " answer " << (c.answer ? int(*c.answer) : -1));
    // Files from the previous row are removed so the SavedCount checks can only see this row's
    // writes.
    fs::remove(Questions() / "Test.vk");
    fs::remove(dir / "picked.vk");
    // The recorders accumulate across loop rows, so they are emptied before each row's counts.
    dialogs.Seen.clear();
    messages.Shown.clear();
    TEditController& e = InState(c.state);
    // Taken before New, which renames a replaced document to untitled.
    const std::string name = e.FileName;
    if (c.answer) messages.Answers = {*c.answer};
    // A dialog result is queued only when the dialog is expected: a path under dir, or nullopt for
    // a cancelled dialog.
    if (c.saveDialogShown) dialogs.Saves = {c.saveAsName ? std::optional(dir / c.saveAsName->string()) : std::nullopt};
    e.New();
    EXPECT_EQ(messages.Shown.size(), c.answer ? 1u : 0u);
    if (c.answer) EXPECT_EQ(messages.Shown[0], name + " has changed.\r\nDo you want to save the changes?");
    EXPECT_EQ(dialogs.Seen.size(), c.saveDialogShown ? 1u : 0u);
    // A replaced document is empty, untitled and in dsUntitled, and the title is the program
    // caption followed directly by "untitled".
    if (c.replaced) {
      EXPECT_EQ(e.List.Count(), 0u);
      EXPECT_EQ(e.FileName, "untitled");
      EXPECT_EQ(e.List.FileState, dsUntitled);
      EXPECT_EQ(e.Title, "Duzoruvuro - Question Editoruntitled");
    } else {
      EXPECT_EQ(e.List.Count(), 2u);
      EXPECT_EQ(e.FileName, name);
      EXPECT_EQ(e.List.FileState, c.state);
    }
    // Only Yes on a saved, modified document writes Test.vk. Both questions must have reached it
    // before the list was cleared.
    if (c.answer == Y::Yes && c.state == dsSavedModified) EXPECT_EQ(SavedCount(Questions() / "Test.vk"), 2u);
    if (c.saveAsName) EXPECT_EQ(SavedCount(dir / "picked.vk"), 2u);
  }
}

// Unmodified documents ask "Exit program", and the answer decides closing. Modified documents ask
// to save, naming the file, and close unless Cancel or a failed save stops them.
TEST_F(FileCommandsTest, CloseAsksAccordingToTheState) {
  struct Case { TFileState state; Y answer; bool closes; std::string question; };
  const std::string changed = " has changed.\r\nDo you want to save the changes before closing?";
  for (const Case& c : std::vector<Case>{{dsUntitled, Y::Yes, true, "Exit program"},
                                         {dsSaved, Y::No, false, "Exit program"},
                                         {dsSavedModified, Y::No, true, changed},
                                         {dsSavedModified, Y::Cancel, false, changed},
                                         {dsSavedModified, Y::Yes, true, changed},
                                         {dsUntitledModified, Y::Yes, false, changed}}) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " answer " << int(c.answer));
    fs::remove(Questions() / "Test.vk");
    messages.Shown.clear();
    TEditController& e = InState(c.state);
    messages.Answers = {c.answer};
    // An untitled document answered Yes needs Save As; the cancelled dialog keeps it open.
    if (c.state == dsUntitledModified) dialogs.Saves = {std::nullopt};  // Save As cancelled: stay open
    EXPECT_EQ(e.QueryClose(), c.closes);
    // Every row shows exactly one question, so index 0 is the one to check.
    ASSERT_EQ(messages.Shown.size(), 1u);
    // The save question is prefixed with the document's name; the exit question stands alone.
    EXPECT_EQ(messages.Shown[0], c.question == changed ? e.FileName + changed : c.question);
  }
}

// A new question being typed when the program closes is stored as the second question before the
// bank is written, and the editor returns to browsing.
TEST_F(FileCommandsTest, YesStoresTheEditInProgressBeforeSaving) {
  TEditController& e = StartWith({"one"});
  e.SetEditStatus(ebNew);
  e.SetEditText("unfinished");  // no correct answer yet: stored all the same
  messages.Answers = {Y::Yes};
  EXPECT_TRUE(e.QueryClose());
  EXPECT_EQ(e.EditMode, emBrowse);
  questions::TQuestionList saved;
  saved.LoadQuestionFile(Questions() / "Test.vk");
  ASSERT_EQ(saved.Count(), 2u);
  EXPECT_EQ(saved.Question(1).Text, "unfinished");
}

// Save during an edit stores the edit first, as Update would, so that the file holds what the
// window shows; when storing stops (the teacher goes back to editing), nothing is saved. An edit
// as it began is left open and the bank saved.
TEST_F(FileCommandsTest, SavingDuringAnEditStoresTheEditFirst) {
  // The same sequence runs once through Save and once through Save As.
  for (const bool saveAs : {false, true}) {
    SCOPED_TRACE(saveAs ? "Save As" : "Save");
    TEditController& e = StartWith({"one"});
    e.SetEditStatus(ebEdit);
    e.SetEditText("changed <b");
    messages.Answers = {Y::Cancel};  // the "<" would start markup: back to editing
    // Storing fails, so the save returns false, the edit stays open in emEdit, and the file still
    // holds the old text, as the next check shows.
    EXPECT_FALSE(saveAs ? e.SaveAs() : e.Save());
    EXPECT_EQ(e.EditMode, emEdit);
    questions::TQuestionList saved;
    saved.LoadQuestionFile(Questions() / "Test.vk");
    EXPECT_EQ(saved.Question(0).Text, "one");
    // Without the "<", storing succeeds and the save can go ahead.
    e.SetEditText("changed");
    if (saveAs) {
      // The dialog returns the bank's own path, so the replace question appears and Yes confirms
      // it.
      dialogs.Saves = {Questions() / "Test.vk"};
      messages.Answers = {Y::Yes};  // replace it
    }
    EXPECT_TRUE(saveAs ? e.SaveAs() : e.Save());
    EXPECT_EQ(e.EditMode, emBrowse);
    EXPECT_EQ(e.List.FileState, dsSaved);
    saved.LoadQuestionFile(Questions() / "Test.vk");
    EXPECT_EQ(saved.Question(0).Text, "changed");
    EXPECT_FALSE(e.List.Modified()) << "nothing left to save";
  }
  // A new question that was started but never typed in is not added: the count stays 1 while the
  // save succeeds.
  TEditController& e = StartWith({"one"});
  e.SetEditStatus(ebNew);
  EXPECT_TRUE(e.Save());
  EXPECT_EQ(e.EditMode, emNew);
  EXPECT_EQ(e.List.Count(), 1u);
}

// The first Yes answers New's save prompt and the second answers QueryClose's. Both saves fail, so
// neither command goes ahead.
TEST_F(FileCommandsTest, AFailedSaveStopsNewAndClose) {
  TEditController& e = StartWith({"one"});
  e.MarkModified();
  // The folder does not exist, so writing to this path must fail.
  e.FileName = (dir / "gone" / "Test.vk").string();  // its folder has disappeared
  messages.Answers = {Y::Yes, Y::Yes};
  e.New();
  EXPECT_EQ(e.List.Count(), 1u);
  EXPECT_FALSE(e.QueryClose());
  // The recorded messages are New's prompt, its error, the close prompt and its error, so index 1
  // is the first error.
  ASSERT_EQ(messages.Shown.size(), 4u);
  EXPECT_EQ(messages.Icons[1], TMsgIcon::Error);
  EXPECT_NE(messages.Shown[1].find("Cannot save"), std::string::npos);
  // The document remains modified and keeps its saved name after both failures.
  EXPECT_EQ(e.List.FileState, dsSavedModified);
}

// Save and Export refuse a pipe or a folder chosen as the file: it stays as it was, and so does the
// document.
TEST_F(FileCommandsTest, SaveAndExportRefuseWhatIsNoRegularFile) {
  TEditController& e = StartWith({"one"});
  e.MarkModified();
  const std::string name = e.FileName;
  // mkfifo makes named pipes, owner read/write only, in place of the files a user might pick.
  ASSERT_EQ(::mkfifo((dir / "pipe.vk").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "pipe.html").c_str(), 0600), 0);
  // A folder named like a bank, to be picked as the file.
  fs::create_directory(dir / "folder.vk");
  for (const char* chosen : {"pipe.vk", "folder.vk"}) {
    dialogs.Saves = {dir / chosen};
    // The chosen names exist, so Save As asks to replace them; Yes lets it reach the write, which
    // must refuse.
    messages.Answers = {Y::Yes};  // replace it
    // SaveAs must throw EFileError; reaching ADD_FAILURE means it returned instead.
    try {
      e.SaveAs();
      ADD_FAILURE() << chosen;
    } catch (const common::EFileError& error) {
      // The error message names the chosen path.
      EXPECT_NE(std::string(error.what()).find(chosen), std::string::npos) << error.what();
    }
    EXPECT_EQ(e.FileName, name);
    EXPECT_EQ(e.List.FileState, dsSavedModified);
  }
  dialogs.Saves = {dir / "pipe.html"};
  messages.Answers = {Y::Yes};
  // The HTML export refuses a pipe the same way.
  EXPECT_THROW(e.ExportExchange(questions::TExchangeFormat::efWebPage), common::EFileError);
  // The pipes are still pipes and the folder is still empty: nothing was written through or into
  // them.
  EXPECT_TRUE(fs::is_fifo(dir / "pipe.vk"));
  EXPECT_TRUE(fs::is_fifo(dir / "pipe.html"));
  EXPECT_TRUE(fs::is_empty(dir / "folder.vk"));
}

TEST_F(FileCommandsTest, SaveAsSettlesTheExtensionBeforeAskingToReplace) {
  TEditController& e = StartWith({"one"});
  // "bank" gets .vk added. "bank.txt" has its extension replaced, so it becomes the bank.vk the
  // first save just created.
  dialogs.Saves = {dir / "bank", dir / "bank.txt"};
  EXPECT_TRUE(e.SaveAs());
  EXPECT_EQ(e.FileName, (dir / "bank.vk").string());
  // The title is the program caption followed directly by the full path.
  EXPECT_EQ(e.Title, "Duzoruvuro - Question Editor" + (dir / "bank.vk").string());
  EXPECT_EQ(dialogs.Seen[0].Title, "Save the question file");
  EXPECT_EQ(dialogs.Seen[0].Filter, "Mechanism questions (*.vk)|*.vk");
  // The first save dialog opens in the banks folder.
  EXPECT_EQ(dialogs.Seen[0].InitialDir, Questions());
  e.MarkModified();
  messages.Answers = {Y::No};  // bank.txt would replace bank.vk
  EXPECT_FALSE(e.SaveAs());
  // The replace question names bank.vk, the settled name, and not bank.txt.
  EXPECT_EQ(messages.Shown.back(), (dir / "bank.vk").string() + " already exists.\r\nDo you want to replace it?");
  EXPECT_EQ(e.List.FileState, dsSavedModified);
  // Refusing to replace writes nothing under either name.
  EXPECT_FALSE(fs::exists(dir / "bank.txt"));
}

TEST_F(FileCommandsTest, QuestionFileDialogsStartInTheOpenBanksFolder) {
  fs::create_directories(dir / "term 2");
  WriteBank(dir / "term 2" / "gears.vk", {"one"});
  TEditController& e = Start();
  // Results for Open, Import (cancelled) and the Open after New (cancelled). New shows no dialog,
  // since the opened bank is unmodified, so three dialogs are seen in all.
  dialogs.Opens = {dir / "term 2" / "gears.vk", std::nullopt, std::nullopt};
  e.Open();
  e.Import();
  e.New();
  e.Open();
  ASSERT_EQ(dialogs.Seen.size(), 3u);
  // Untitled: the banks folder, or wherever the user last left the dialog.
  EXPECT_EQ(dialogs.Seen[0].InitialDir, Questions());
  EXPECT_EQ(dialogs.Seen[0].Start, TStartFolder::sfLastUsed);
  // Import reads other files: where it was last used, the first time in the bank's folder.
  EXPECT_EQ(dialogs.Seen[1].InitialDir, dir / "term 2");
  EXPECT_EQ(dialogs.Seen[1].Start, TStartFolder::sfLastUsed);
  // The Open after New is untitled again, so it behaves like the first.
  EXPECT_EQ(dialogs.Seen[2].Start, TStartFolder::sfLastUsed);
  // The bank's own dialogs start in its folder, but not in the program's folder of samples.
  dialogs.Opens = {dir / "term 2" / "gears.vk", Questions() / "Test.vk", std::nullopt};
  // Writing Test.vk lets the second of these opens succeed.
  WriteBank(Questions() / "Test.vk", {"sample"});
  e.Open();
  e.Open();
  e.Open();
  // With gears.vk open, the dialog starts in that bank's folder.
  EXPECT_EQ(dialogs.Seen[4].Start, TStartFolder::sfInitialDir);
  // With the sample bank in Questions() open, the dialog falls back to the last-used folder.
  EXPECT_EQ(dialogs.Seen[5].Start, TStartFolder::sfLastUsed);
  EXPECT_EQ(dialogs.Seen[5].InitialDir, Questions());
}

TEST_F(FileCommandsTest, SaveOfAnEmptyUntitledListWritesAnEmptyFile) {
  TEditController& e = Start();
  // Save on an untitled document goes through the dialog; the name gets .vk added.
  dialogs.Saves = {dir / "empty"};
  EXPECT_TRUE(e.Save());
  // A bank with no questions is still 8 bytes long on disk.
  EXPECT_EQ(testsupport::ReadFile(dir / "empty.vk").size(), 8u);
  EXPECT_EQ(e.List.FileState, dsSaved);
}

// Open ends the edit in progress, loads the chosen bank, selects its first question and shows its
// text.
TEST_F(FileCommandsTest, OpenLoadsAndReturnsToBrowsing) {
  TEditController& e = StartWith({"one"});
  WriteBank(dir / "other.vk", {"x", "y"});
  e.SetEditStatus(ebEdit);
  messages.Answers = {Y::No};
  dialogs.Opens = {dir / "other.vk"};
  e.Open();
  EXPECT_EQ(dialogs.Seen[0].Title, "Open a question file");
  EXPECT_EQ(dialogs.Seen[0].DefaultExt, "*.vk");
  EXPECT_EQ(e.EditMode, emBrowse);
  EXPECT_EQ(e.List.Count(), 2u);
  EXPECT_EQ(e.List.ItemIndex, 0);
  EXPECT_EQ(e.EditText, "x");
  EXPECT_EQ(e.List.FileState, dsSaved);
  EXPECT_EQ(e.Title, "Duzoruvuro - Question Editor" + (dir / "other.vk").string());
}

// The open bank is modified, and its second question is selected so any change of selection would
// show.
TEST_F(FileCommandsTest, AFailedOpenOrImportChangesNothing) {
  TEditController& e = StartWith({"one", "two"});
  e.QlistboxClick(1);
  e.MarkModified();
  testsupport::WriteFile(dir / "bad.vk", "garbage garbage");
  // One No for each Open's save-changes prompt; Import asks no such question.
  messages.Answers = {Y::No, Y::No};
  dialogs.Opens = {dir / "bad.vk", dir / "missing.vk", dir / "bad.vk"};
  e.Open();
  e.Open();
  e.Import();
  // The messages are: prompt, bad-file error, prompt, missing-file error, and Import's bad-file
  // error.
  ASSERT_EQ(messages.Shown.size(), 5u);
  // The error names the file without its folder, followed by the fixed sentence.
  EXPECT_EQ(messages.Shown[1], "bad.vk\r\nThis is not a valid question file.");
  EXPECT_EQ(messages.Icons[1], TMsgIcon::Error);
  EXPECT_NE(messages.Shown[3].find("missing.vk"), std::string::npos);
  EXPECT_EQ(messages.Shown[4], messages.Shown[1]);
  EXPECT_EQ(e.List.Count(), 2u);
  // Selection, name and state are all as before the three failures.
  EXPECT_EQ(e.List.ItemIndex, 1);
  EXPECT_EQ(e.FileName, (Questions() / "Test.vk").string());
  EXPECT_EQ(e.List.FileState, dsSavedModified);
}

TEST_F(FileCommandsTest, ABankThatIsNoFileIsRefusedBeforeAnythingWaits) {
  // Named on the command line, in Recent files or in Open, a pipe once froze the editor before it
  // painted and /dev/zero filled memory: the stamp read the whole file before the loader's check.
  for (const testsupport::TSpecialFile& special :
       testsupport::MakeSpecialFiles(dir, questions::MaxQuestionFileBytes + 1)) {
    // A fresh controller for each special file, so Startup runs on an empty editor every time.
    ed.reset();
    messages.Shown.clear();
    ed = std::make_unique<TEditController>(TEditorServices{messages, dialogs, pictures, viewer, nullptr, spell}, base);
    TEditController& e = *ed;
    // The path is passed as the command-line file at startup, then reached through Recent files
    // and through Open.
    e.Startup(special.path);
    e.RecentFiles.Add(special.path);
    messages.Answers = {Y::OK, Y::OK};
    e.OpenRecent(0);
    dialogs.Opens = {special.path};
    e.Open();
    // Each of the three routes refuses with one message naming the path, and the editor stays
    // empty and untitled.
    ASSERT_EQ(messages.Shown.size(), 3u) << special.label;
    for (const std::string& shown : messages.Shown) EXPECT_NE(shown.find(special.path.string()), std::string::npos) << shown;
    EXPECT_EQ(e.List.Count(), 0u);
    EXPECT_EQ(e.FileName, Untitled);
  }
}

TEST_F(FileCommandsTest, ImportAppendsAndKeepsTheDocumentName) {
  TEditController& e = StartWith({"one", "two", "three"});
  WriteBank(dir / "more.vk", {"four", "five"});
  messages.Answers = {Y::Yes};
  // Yes confirms deleting the selected first question. The remaining questions keep their
  // captions.
  e.QlistboxDeleteKey();  // leaves a gap: Question 2, Question 3
  // Ticks the second remaining question; the import must not move or copy ticks.
  e.SetChecked(1, true);
  dialogs.Opens = {dir / "more.vk"};
  e.Import();
  // Imported questions are numbered on from the count after deletion (2, so 3 and 4). This repeats
  // "Question 3".
  EXPECT_EQ(Captions(e), (std::vector<std::string>{"Question 2", "Question 3", "Question 3", "Question 4"}));
  EXPECT_TRUE(e.List.Entries[1].Checked);  // the teacher's ticks stay
  EXPECT_FALSE(e.List.Entries[0].Checked || e.List.Entries[2].Checked || e.List.Entries[3].Checked);
  EXPECT_EQ(e.FileName, (Questions() / "Test.vk").string());
  EXPECT_EQ(e.List.FileState, dsSavedModified);
  // The selection goes back to the first entry after the import.
  EXPECT_EQ(e.List.ItemIndex, 0);
  // The save writes all four questions to Test.vk; the imported file is left with its two.
  EXPECT_TRUE(e.Save());
  EXPECT_EQ(SavedCount(Questions() / "Test.vk"), 4u);
  EXPECT_EQ(SavedCount(dir / "more.vk"), 2u);

  // Import is offered only while browsing.
  e.SetEditStatus(ebEdit);
  // While editing, the menu disables Import, and calling Import anyway shows no dialog and adds
  // nothing.
  EXPECT_FALSE(e.FileMenuState().Import);
  e.Import();  // no dialog expected
  EXPECT_EQ(e.List.Count(), 4u);
}

// File, Open takes a learning platform's file as a new untitled bank, through the import and its
// report; one that cannot be read leaves the open bank as it was.
TEST_F(FileCommandsTest, OpenMakesANewBankOfAPlatformsFile) {
  TEditController& e = StartWith({"one"});
  // Three questions, the third repeating the first's text.
  testsupport::WriteFile(dir / "levers.gift", "::L1:: Which lever? {=first ~second}\n\n::L2:: Which gear? {=spur ~worm}\n\n"
                                              "::L3:: Which lever? {=first ~second}\n");
  // A truncated XML quiz that cannot be read.
  testsupport::WriteFile(dir / "bad.xml", "<?xml version=\"1.0\"?>\n<quiz>\n<question>\n");
  dialogs.Opens = {dir / "bad.xml"};
  // The unreadable file leaves the bank with its name and single question.
  e.Open();
  EXPECT_EQ(e.FileName, (Questions() / "Test.vk").string());
  ASSERT_EQ(e.List.Count(), 1u);
  messages.Answers = {Y::No};  // keep the repeat
  dialogs.Opens = {dir / "levers.gift"};
  e.Open();
  // The Open dialog's filter offers the platform's file type.
  EXPECT_NE(dialogs.Seen.back().Filter.find("*.gift"), std::string::npos);
  EXPECT_EQ(e.FileName, Untitled);
  EXPECT_EQ(e.List.FileState, dsUntitledModified);
  ASSERT_EQ(e.List.Count(), 3u);
  EXPECT_EQ(e.List.Question(1).Text, "Which gear?");
  ASSERT_EQ(reports.Shown.size(), 1u);
  // The report must start with the import count and the file's name.
  EXPECT_EQ(reports.Shown[0].rfind("Import report: 3 questions imported from levers.gift.", 0), 0u) << reports.Shown[0];
  EXPECT_NE(messages.Shown.back().find("repeat"), std::string::npos) << "only the file's own repeats";
  EXPECT_TRUE(e.List.Modified()) << "the new bank is not saved anywhere yet";
}

// An empty untitled editor disables Save, Save As, Import, Export and Print. After a bank is
// opened all but Export are on, and Export follows from ticking a question.
TEST_F(FileCommandsTest, FileMenuEnabling) {
  TEditController& e = Start();
  TFileMenuState s = e.FileMenuState();
  EXPECT_FALSE(s.Save || s.SaveAs || s.Import || s.Export || s.Print);
  WriteBank(dir / "b.vk", {"one", "two"});
  dialogs.Opens = {dir / "b.vk"};
  e.Open();
  s = e.FileMenuState();
  EXPECT_TRUE(s.Save && s.SaveAs && s.Import && s.Print);
  EXPECT_FALSE(s.Export);
  e.SetChecked(1, true);
  EXPECT_TRUE(e.FileMenuState().Export);
}

TEST_F(FileCommandsTest, ExportsLeaveTheDocumentAlone) {
  TEditController& e = StartWith({"one", "two", "three", "four"});
  e.SetChecked(1, true);
  e.SetChecked(3, true);
  e.MarkModified();
  // "page.txt" becomes page.htm and "subset" becomes subset.vk.
  dialogs.Saves = {dir / "page.txt", dir / "subset"};
  e.ExportCheckedHtml();
  EXPECT_EQ(dialogs.Seen[0].Title, "Save question file as HTML");
  EXPECT_EQ(dialogs.Seen[0].Filter, "HTML file (*.htm)|*.htm");
  const std::string page = testsupport::ReadFile(dir / "page.htm");
  // The page is exactly the HTML of the two ticked questions plus a CRLF.
  EXPECT_EQ(page, questions::DocumentHtml({&e.List.Question(1), &e.List.Question(3)}) + "\r\n");
  // The two exported questions are numbered 1 and 2 afresh, so no "Question 3" appears even though
  // the fourth question was exported.
  EXPECT_NE(page.find("Question 1"), std::string::npos);
  EXPECT_NE(page.find("Question 2"), std::string::npos);
  EXPECT_EQ(page.find("Question 3"), std::string::npos);
  e.ExportQuestionFile();
  EXPECT_EQ(SavedCount(dir / "subset.vk"), 2u);
  // The export writes a separate file: the document keeps its name and modified state.
  EXPECT_EQ(e.List.FileState, dsSavedModified);
  EXPECT_EQ(e.FileName, (Questions() / "Test.vk").string());

  // Exporting a subset over the open file itself would lose the other questions.
  messages.Answers = {Y::Yes};
  dialogs.Saves = {Questions() / "Test"};
  e.ExportQuestionFile();
  EXPECT_EQ(messages.Icons.back(), TMsgIcon::Error);
  EXPECT_EQ(SavedCount(Questions() / "Test.vk"), 4u);
}

}  // namespace

namespace {

// A bank changed by another program since it was opened or saved is not overwritten without a word.
TEST_F(FileCommandsTest, SaveNoticesABankChangedByAnotherProgram) {
  // Each row changes the bank on disk behind the editor, then saves. A rewrite of the same size or
  // longer raises a question. A change of time alone, or removal, saves silently.
  const fs::path bank = Questions() / "Test.vk";
  struct Case {
    const char* change;     // what the other program does
    std::optional<Y> answer;  // nothing: no question expected
    bool ours;              // the bank holds this document afterwards
  };
  for (const Case& c : std::vector<Case>{{"same size", Y::Cancel, false},
                                         {"longer", Y::Yes, true},
                                         {"same size", Y::No, false},
                                         {"touch", std::nullopt, true},
                                         {"remove", std::nullopt, true}}) {
    SCOPED_TRACE(testing::Message() << c.change << " " << (c.answer ? int(*c.answer) : -1));
    messages.Shown.clear();
    // Deleting one of the two questions (Yes confirms it) makes this document one question long,
    // so a count of 1 on disk identifies it as ours.
    TEditController& e = StartWith({"one", "two"});
    e.QlistboxClick(0);
    messages.Answers = {Y::Yes};
    e.DeleteCurrentQuestion();
    // Only the messages from the save are counted.
    messages.Shown.clear();
    const std::string change = c.change;
    if (change == "same size") WriteBank(bank, {"ONE", "TWO"});
    if (change == "longer") WriteBank(bank, {"one", "two", "three"});
    if (change == "touch") fs::last_write_time(bank, fs::last_write_time(bank) + std::chrono::seconds(5));
    if (change == "remove") fs::remove(bank);
    // The other program's content is kept to show that a refused save leaves it byte for byte.
    const std::string theirs = fs::exists(bank) ? testsupport::ReadFile(bank) : "";
    if (c.answer) messages.Answers = {*c.answer};
    // No saves under another name, through the dialog, to mine.vk.
    if (c.answer == Y::No) dialogs.Saves = {dir / "mine"};
    // Only Cancel makes Save return false.
    EXPECT_EQ(e.Save(), c.answer != Y::Cancel);
    if (c.answer) {
      ASSERT_EQ(messages.Shown.size(), 1u);
      EXPECT_EQ(messages.Shown[0].rfind(bank.string() + " has been changed by another program", 0), 0u) << messages.Shown[0];
      // The question offers Yes, No and Cancel, with Cancel as the default.
      EXPECT_EQ(messages.Buttons.back(), TMsgButtons::YesNoCancelDefaultCancel);
    } else {
      EXPECT_TRUE(messages.Shown.empty());
    }
    EXPECT_EQ(SavedCount(bank) == 1, c.ours);
    if (!c.ours) EXPECT_EQ(testsupport::ReadFile(bank), theirs);
    if (c.answer == Y::No) EXPECT_EQ(SavedCount(dir / "mine.vk"), 1u);
    // Saved, the bank is ours again: the next save asks nothing.
    if (c.answer != Y::Cancel) {
      messages.Shown.clear();
      e.Save();
      EXPECT_TRUE(messages.Shown.empty());
    }
  }
}

}  // namespace

namespace {

// A damaged bank is refused as before, and the questions that read whole are offered as a new
// untitled document; the damaged file stays as it was.
TEST_F(FileCommandsTest, TheWholeQuestionsOfADamagedBankCanBeRecovered) {
  WriteBank(dir / "good.vk", {"one", "two", "three"});
  const std::string whole = testsupport::ReadFile(dir / "good.vk");
  const fs::path cut = dir / "cut.vk";
  // Cutting the last 5 bytes damages the third question, leaving the first two whole.
  testsupport::WriteFile(cut, whole.substr(0, whole.size() - 5));
  // No declines the recovery offer; Yes takes the whole questions as a new document.
  for (const Y answer : {Y::No, Y::Yes}) {
    messages.Shown.clear();
    TEditController& e = StartWith({"open before"});
    dialogs.Opens = {cut};
    messages.Answers = {answer};
    e.Open();
    // First the usual refusal, then the offer counting the whole questions and locating the
    // damage.
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_EQ(messages.Shown[0], "cut.vk\r\nThis is not a valid question file.");
    EXPECT_EQ(messages.Shown[1].rfind("2 questions of the 3 in cut.vk read whole; the damage starts at byte ", 0), 0u)
        << messages.Shown[1];
    EXPECT_NE(messages.Shown[1].find(", in question 3."), std::string::npos);
    // Declining leaves the bank that was open before.
    if (answer == Y::No) {
      EXPECT_EQ(e.List.Question(0).Text, "open before");
      continue;
    }
    EXPECT_EQ(Captions(e), (std::vector<std::string>{"Question 1", "Question 2"}));
    EXPECT_EQ(e.List.Question(1).Text, "two");
    EXPECT_EQ(e.FileName, "untitled");
    EXPECT_EQ(e.List.FileState, dsUntitledModified);
    EXPECT_EQ(testsupport::ReadFile(cut), whole.substr(0, whole.size() - 5));
    // Saving asks for a name: never over the damaged file unasked.
    dialogs.Saves = {std::nullopt};
    EXPECT_FALSE(e.Save());
  }
}

}  // namespace
