// The recovery copy of unsaved work: kept aside while the teacher works, offered back after a crash.
#include <algorithm>
#include <chrono>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include "EditorTestSupport.h"
#include "editor/RecoveryFile.h"

using namespace editortest;
using Y = TMsgResult;

namespace {

class RecoveryTest : public EditorFixture {
protected:
  RecoveryTest() { recovery = dir / "userdata"; }
  // The name of the copy an earlier version of the editor kept, as every run's copy is read.
  fs::path Copy() const { return recovery / RecoveryFileName; }
  std::vector<fs::path> Copies() const { return FindRecoveryCopies(recovery); }
  std::unique_ptr<TEditController> NewEditor() {
    TEditorServices services{messages, dialogs, pictures, viewer, nullptr, spell};
    services.RestoreInNewWindow = [this](const fs::path& copy) { newWindows.push_back(copy); };
    return std::make_unique<TEditController>(services, base, recovery);
  }
  // A new run of the editor on the same folders, as after a crash: the old controller is dropped
  // without closing.
  TEditController& Restart() {
    ed.reset();
    messages.Shown.clear();
    ed = NewEditor();
    return *ed;
  }
  std::vector<fs::path> newWindows;  // the copies given to new windows to restore
};

TEST_F(RecoveryTest, AnEditInProgressIsKeptAsideAndRestoredAfterACrash) {
  TEditController& e = StartWith({"one", "two", "three"});
  const std::string bank = testsupport::ReadFile(Questions() / "Test.vk");
  e.KeepRecoveryCopy();
  EXPECT_TRUE(Copies().empty());  // nothing unsaved, nothing kept
  e.SetChecked(2, true);
  e.QlistboxClick(1);
  messages.Answers = {Y::Yes};
  e.DeleteCurrentQuestion();
  e.QlistboxClick(0);
  e.SetEditStatus(ebEdit);
  e.SelectTab(2);
  e.SetEditText("typed into B");
  e.SelectTab(3);
  e.SetBoxText(u"typed \u03B8 into C");
  e.SetAnswerSelection(2);
  e.KeepRecoveryCopy();
  ASSERT_EQ(Copies(), std::vector<fs::path>{e.RecoveryPath()});
  EXPECT_EQ(testsupport::ReadFile(Questions() / "Test.vk"), bank);  // the bank itself is not touched

  TEditController& r = Restart();
  messages.Answers = {Y::Yes};
  ASSERT_TRUE(r.OfferRecovery());
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_NE(messages.Shown[0].find("belongs to " + (Questions() / "Test.vk").string() + " and was written on "),
            std::string::npos)
      << messages.Shown[0];
  EXPECT_EQ(Captions(r), (std::vector<std::string>{"Question 1", "Question 3"}));
  EXPECT_TRUE(r.List.Entries[1].Checked);
  EXPECT_EQ(r.EditMode, emEdit);
  EXPECT_EQ(r.List.ItemIndex, 0);
  EXPECT_EQ(r.TabIndex, 3);
  EXPECT_EQ(r.BoxText(), u"typed \u03B8 into C");
  EXPECT_EQ(r.AnswerIndex, 2);
  EXPECT_EQ(r.List.FileState, questions::dsSavedModified);
  EXPECT_EQ(r.Title, WindowCaption() + (Questions() / "Test.vk").string());
  // Stored and saved, the work is safe in the bank and the copy goes.
  r.SetEditStatus(ebUpdate);
  EXPECT_EQ(r.List.Question(0).GetAnswer(1), "typed into B");
  EXPECT_EQ(r.List.Question(0).GetAnswer(2), "typed &#952; into C");
  EXPECT_TRUE(r.Save());
  EXPECT_TRUE(Copies().empty());
  questions::TQuestionList saved;
  saved.LoadQuestionFile(Questions() / "Test.vk");
  EXPECT_EQ(saved.Count(), 2u);
}

TEST_F(RecoveryTest, DiscardingIsConfirmedAndACleanCloseLeavesNoCopy) {
  TEditController& e = Start();
  e.SetEditStatus(ebNew);
  e.SetEditText("a new question");
  e.KeepRecoveryCopy();
  const auto written = fs::last_write_time(e.RecoveryPath());
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a rewrite would show in the file's time
  e.KeepRecoveryCopy();  // nothing changed: not written again
  EXPECT_EQ(fs::last_write_time(e.RecoveryPath()), written);

  // No, then No to discarding: restored after all.
  TEditController& r = Restart();
  messages.Answers = {Y::No, Y::No};
  EXPECT_TRUE(r.OfferRecovery());
  EXPECT_NE(messages.Shown[0].find("belongs to an untitled document"), std::string::npos);
  EXPECT_EQ(messages.Buttons[1], TMsgButtons::YesNoDefaultNo);
  EXPECT_EQ(r.EditMode, emNew);
  EXPECT_EQ(r.EditText, "a new question");
  EXPECT_EQ(r.List.FileState, questions::dsUntitledModified);
  // Closing normally without saving: the teacher chose so, and the copy goes.
  messages.Answers = {Y::No};
  EXPECT_TRUE(r.QueryClose());
  EXPECT_TRUE(Copies().empty());

  // Discarded for good.
  Restart().SetEditStatus(ebNew);
  ed->KeepRecoveryCopy();
  TEditController& d = Restart();
  messages.Answers = {Y::No, Y::Yes};
  EXPECT_FALSE(d.OfferRecovery());
  EXPECT_TRUE(Copies().empty());
  EXPECT_TRUE(fs::is_empty(recovery));  // the lock files too
  d.Startup();
  EXPECT_EQ(d.List.Count(), 0u);
}

TEST_F(RecoveryTest, EachEditorKeepsItsOwnCopyAndOnlyEndedEditorsCopiesAreOffered) {
  TEditController& first = StartWith({"one"});
  first.SetEditStatus(ebNew);
  first.SetEditText("the first window's work");
  first.KeepRecoveryCopy();
  // A second editor, while the first runs: the first one's copy is not its to offer or remove.
  std::unique_ptr<TEditController> second = NewEditor();
  EXPECT_FALSE(second->OfferRecovery());
  EXPECT_TRUE(messages.Shown.empty()) << messages.Shown[0];
  second->SetEditStatus(ebNew);
  second->SetEditText("the second window's work");
  second->KeepRecoveryCopy();
  EXPECT_EQ(Copies().size(), 2u);
  EXPECT_NE(first.RecoveryPath(), second->RecoveryPath());
  EXPECT_NE(first.RecoveryPath().filename().string().find("-" + std::to_string(::getpid()) + "-"), std::string::npos);

  // Both end without closing: the next start offers both, one after the other.
  second.reset();
  TEditController& r = Restart();
  messages.Answers = {Y::Yes, Y::Yes};
  EXPECT_TRUE(r.OfferRecovery());
  ASSERT_EQ(messages.Shown.size(), 2u);
  EXPECT_NE(messages.Shown[0].find("(1 of the 2 kept)"), std::string::npos) << messages.Shown[0];
  EXPECT_NE(messages.Shown[1].find("It opens in a new window"), std::string::npos) << messages.Shown[1];
  ASSERT_EQ(newWindows.size(), 1u);
  std::unique_ptr<TEditController> other = NewEditor();
  EXPECT_TRUE(other->RestoreFrom(newWindows[0]));
  std::vector<std::string> restored{r.EditText, other->EditText};
  std::sort(restored.begin(), restored.end());
  EXPECT_EQ(restored, (std::vector<std::string>{"the first window's work", "the second window's work"}));
  // Each is now the copy of the editor that restored it, and neither is offered while they run.
  std::vector<fs::path> own{r.RecoveryPath(), other->RecoveryPath()};
  std::sort(own.begin(), own.end());
  std::vector<fs::path> copies = Copies();
  std::sort(copies.begin(), copies.end());
  EXPECT_EQ(copies, own);
  messages.Shown.clear();
  EXPECT_FALSE(NewEditor()->OfferRecovery());
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_FALSE(NewEditor()->RestoreFrom(other->RecoveryPath()));  // taken: said so
  EXPECT_EQ(messages.Shown.size(), 1u);
}

TEST_F(RecoveryTest, ADamagedCopyIsReportedAndKeptAside) {
  fs::create_directories(recovery);
  testsupport::WriteFile(Copy(), "DUZRECOVERY2\nxx");
  TEditController& e = Start();
  EXPECT_FALSE(e.OfferRecovery());
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Icons[0], TMsgIcon::Error);
  EXPECT_NE(messages.Shown[0].find("cut short"), std::string::npos) << messages.Shown[0];
  EXPECT_TRUE(fs::exists(recovery / "recovery.vkr.damaged"));
  EXPECT_FALSE(fs::exists(Copy()));
}

TEST_F(RecoveryTest, EachDamagedCopyIsKeptUnderItsOwnName) {
  fs::create_directories(recovery);
  const std::string copies[] = {"DUZRECOVERY2\nfirst", "DUZRECOVERY1\nsecond", "not a copy at all"};
  for (const std::string& copy : copies) {
    testsupport::WriteFile(Copy(), copy);
    messages.Shown.clear();
    EXPECT_FALSE(Restart().OfferRecovery());
    ASSERT_EQ(messages.Shown.size(), 1u);
  }
  // Each was said to be kept: each still is.
  EXPECT_EQ(testsupport::ReadFile(recovery / "recovery.vkr.damaged"), copies[0]);
  EXPECT_EQ(testsupport::ReadFile(recovery / "recovery.vkr.damaged-2"), copies[1]);
  EXPECT_EQ(testsupport::ReadFile(recovery / "recovery.vkr.damaged-3"), copies[2]);
  EXPECT_NE(messages.Shown[0].find("kept as " + (recovery / "recovery.vkr.damaged-3").string()), std::string::npos)
      << messages.Shown[0];
}

TEST_F(RecoveryTest, ACopyThatIsNoFileOrTooLargeIsRefusedBeforeItIsRead) {
  // A copy of 2 GiB once took 4 GB and many seconds before the window appeared.
  testsupport::TTempDir specials;
  for (const testsupport::TSpecialFile& special : testsupport::MakeSpecialFiles(specials, MaxRecoveryFileBytes + 1)) {
    if (special.label == "/dev/zero") continue;  // a link to it is the next test's
    fs::remove_all(recovery);
    fs::create_directories(recovery);
    fs::rename(special.path, Copy());
    EXPECT_FALSE(Restart().OfferRecovery()) << special.label;
    if (special.label == "a dangling link") {
      EXPECT_TRUE(messages.Shown.empty());  // nothing there
      continue;
    }
    ASSERT_EQ(messages.Shown.size(), 1u) << special.label;
    EXPECT_NE(messages.Shown[0].find("cannot be read"), std::string::npos) << messages.Shown[0];
    EXPECT_TRUE(fs::exists(fs::symlink_status(recovery / "recovery.vkr.damaged"))) << special.label;
  }
}

TEST_F(RecoveryTest, TheCopyIsWrittenAsARegularFileNeverThroughALink) {
  testsupport::TTempDir elsewhere;
  ASSERT_EQ(::mkfifo((elsewhere / "pipe").c_str(), 0600), 0);
  testsupport::WriteFile(elsewhere / "notes.txt", "someone's notes");
  for (const fs::path& target : {elsewhere / "pipe", elsewhere / "notes.txt", elsewhere / "nowhere"}) {
    fs::remove_all(recovery);
    fs::create_directories(recovery);
    TEditController& e = Restart();
    fs::create_symlink(target, e.RecoveryPath());
    e.SetEditStatus(ebNew);
    e.SetEditText("a new question");
    e.KeepRecoveryCopy();
    EXPECT_TRUE(messages.Shown.empty()) << target;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(e.RecoveryPath()))) << target;
    messages.Answers = {Y::Yes};
    EXPECT_TRUE(Restart().OfferRecovery());
  }
  EXPECT_TRUE(fs::is_fifo(elsewhere / "pipe"));
  EXPECT_EQ(testsupport::ReadFile(elsewhere / "notes.txt"), "someone's notes");
  EXPECT_FALSE(fs::exists(elsewhere / "nowhere"));
}

TEST_F(RecoveryTest, InAReadOnlyFolderASavedDocumentLeavesNoCopyToOffer) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TEditController& e = StartWith({"one"});
  e.MarkModified();
  e.KeepRecoveryCopy();
  ASSERT_EQ(Copies().size(), 1u);
  fs::permissions(recovery, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_TRUE(e.Save());
  messages.Answers = {Y::Yes};
  EXPECT_TRUE(e.QueryClose());
  EXPECT_EQ(messages.Shown.size(), 1u);  // only the question to exit
  TEditController& r = Restart();
  EXPECT_FALSE(r.OfferRecovery());
  EXPECT_TRUE(messages.Shown.empty()) << messages.Shown[0];
  fs::permissions(recovery, fs::perms::owner_all);
  EXPECT_FALSE(Restart().OfferRecovery());
  EXPECT_TRUE(Copies().empty());  // gone as soon as the folder allows
}

TEST(RecoveryFileTest, EveryCutOrChangedByteIsAClearErrorOrAWholeCopy) {
  std::vector<questions::TQuestionEntry> entries;
  entries.push_back({"Question 1", std::make_unique<questions::TMechQuestion>(QuestionWithText("one")), true});
  entries.push_back({"Question 4", std::make_unique<questions::TMechQuestion>(QuestionWithText("four")), false});
  TRecoveryCopy copy;
  copy.BankName = "/banks/gears.vk";
  copy.WrittenAt = 1765000000;
  copy.BankStamp = common::TFileStamp{120, 77, 0x1234567890ull};
  copy.ItemIndex = 1;
  TEditState edit;
  edit.Mode = emEdit;
  edit.ItemIndex = 1;
  edit.Work = QuestionWithText("four, edited");
  edit.TabIndex = 2;
  edit.EditText = "b typed &#952;";
  edit.PictureSource = "/home/t/gear.png";
  copy.Edit = edit;
  const std::string data = RecoveryBytes(copy, entries);

  const TRecoveryCopy back = ParseRecoveryCopy(data);
  EXPECT_EQ(back.BankName, copy.BankName);
  EXPECT_EQ(back.WrittenAt, copy.WrittenAt);
  EXPECT_EQ(back.BankStamp, copy.BankStamp);
  ASSERT_EQ(back.Entries.size(), 2u);
  EXPECT_EQ(back.Entries[1].Caption, "Question 4");
  EXPECT_TRUE(back.Entries[0].Checked);
  ASSERT_TRUE(back.Edit);
  EXPECT_EQ(back.Edit->Work.Text, "four, edited");
  EXPECT_EQ(back.Edit->EditText, "b typed &#952;");
  EXPECT_EQ(back.Edit->PictureSource, fs::path("/home/t/gear.png"));

  for (size_t length = 0; length < data.size(); ++length)
    EXPECT_THROW(ParseRecoveryCopy(data.substr(0, length)), EBadRecoveryFile) << length;
  for (size_t at = 0; at < data.size(); ++at) {
    std::string changed = data;
    changed[at] = static_cast<char>(~changed[at]);
    try {
      ParseRecoveryCopy(changed);
    } catch (const EBadRecoveryFile&) {
    }
  }
}

}  // namespace
