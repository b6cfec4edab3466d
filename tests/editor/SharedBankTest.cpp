// Banks on a shared folder: the lock beside an open bank, read-only banks, and a bank changed by
// another program while it is open.
#include <ctime>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "EditorTestSupport.h"
#include "common/BankLock.h"

using namespace editortest;
using Y = TMsgResult;

namespace {

int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

// A process that has ended, so that a lock naming it is left over.
int64_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

class SharedBankTest : public EditorFixture {
protected:
  SharedBankTest() {
    bank = dir / "shared" / "gears.vk";
    fs::create_directories(bank.parent_path());
    WriteBank(bank, {"one", "two"});
  }
  common::TBankLockOwner Colleague(std::string machine, int64_t since) const {
    return {"ann", std::move(machine), 4321, since};
  }
  bool LockIsOurs() const {
    const std::optional<common::TBankLockOwner> owner = common::ReadBankLock(bank);
    return owner && owner->Process == ::getpid() && common::LockState(*owner, Now()) == common::TBankLockState::blOwn;
  }
  fs::path bank;
};

TEST_F(SharedBankTest, OpeningABankTakesItsLockAndNewOpenAndCloseLetItGo) {
  TEditController& e = Start();
  EXPECT_TRUE(e.OpenBank(bank));
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_TRUE(LockIsOurs());
  EXPECT_EQ(common::BankLockPath(bank), bank.parent_path() / ".gears.vk.lock");
  e.New();
  EXPECT_FALSE(fs::exists(common::BankLockPath(bank)));
  EXPECT_TRUE(e.OpenBank(bank));
  WriteBank(dir / "shared" / "levers.vk", {"three"});
  EXPECT_TRUE(e.OpenBank(dir / "shared" / "levers.vk"));
  EXPECT_FALSE(fs::exists(common::BankLockPath(bank)));
  messages.Answers = {Y::Yes};
  EXPECT_TRUE(e.QueryClose());
  EXPECT_FALSE(fs::exists(common::BankLockPath(dir / "shared" / "levers.vk")));
}

TEST_F(SharedBankTest, AnotherEditorsLockNamesItAndOffersReadOnlyACopyOrAnyway) {
  const common::TBankLockOwner ann = Colleague("lab-7", Now() - 600);
  struct TCase {
    size_t choice;
    bool opened;
  } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}};
  for (const TCase& c : cases) {
    common::WriteBankLock(bank, ann);
    messages.Shown.clear();
    TEditController& e = Start();
    messages.Choices = {c.choice};
    EXPECT_EQ(e.OpenBank(bank), c.opened) << c.choice;
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_NE(messages.Shown[0].find("is open in the editor of ann on lab-7 (process 4321), since "), std::string::npos)
        << messages.Shown[0];
    EXPECT_EQ(messages.ChoiceButtons.back(),
              (std::vector<std::string>{"Open &read-only", "Open a &copy", "Open &anyway", "Cancel"}));
    switch (c.choice) {
      case 0:  // read-only: the title says so, Save asks for another name, the colleague keeps the lock
        EXPECT_TRUE(e.ReadOnly);
        EXPECT_EQ(e.Title, WindowCaption() + bank.string() + " (read-only)");
        e.MarkModified();
        dialogs.Saves = {std::nullopt};
        EXPECT_FALSE(e.Save());
        EXPECT_EQ(dialogs.Seen.back().Title, "Save the question file");
        EXPECT_EQ(common::ReadBankLock(bank), ann);
        break;
      case 1:  // a copy: an untitled document with the bank's questions
        EXPECT_EQ(e.FileName, Untitled);
        EXPECT_EQ(e.List.Count(), 2u);
        EXPECT_EQ(e.List.FileState, questions::dsUntitledModified);
        EXPECT_EQ(common::ReadBankLock(bank), ann);
        break;
      case 2:  // anyway: the lock is this editor's now
        EXPECT_FALSE(e.ReadOnly);
        EXPECT_TRUE(LockIsOurs());
        break;
      default:
        EXPECT_EQ(e.List.Count(), 0u);
        EXPECT_EQ(common::ReadBankLock(bank), ann);
    }
  }
}

TEST_F(SharedBankTest, ALeftOverLockIsTakenOverAndAnOldOneElsewhereIsOfferedAsSuch) {
  // Its process ended on this machine: taken over without a question.
  common::TBankLockOwner ended = common::ThisProcessOwner(Now());
  ended.Process = EndedProcess();
  common::WriteBankLock(bank, ended);
  TEditController& e = Start();
  EXPECT_TRUE(e.OpenBank(bank));
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_TRUE(LockIsOurs());
  // Two days old on another machine: asked about, as perhaps left over.
  e.New();
  common::WriteBankLock(bank, Colleague("lab-7", Now() - 2 * 24 * 3600));
  messages.Choices = {2};
  EXPECT_TRUE(e.OpenBank(bank));
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_NE(messages.Shown[0].find("more than a day ago on another machine"), std::string::npos) << messages.Shown[0];
  EXPECT_TRUE(LockIsOurs());
}

TEST_F(SharedBankTest, AChangeByAnotherProgramIsOfferedOrSaidAtOnce) {
  TEditController& e = Start();
  ASSERT_TRUE(e.OpenBank(bank));
  e.QlistboxClick(1);
  e.CheckBankOnDisk();  // unchanged: nothing to say
  EXPECT_TRUE(messages.Shown.empty());
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  WriteBank(bank, {"one", "two, changed", "three"});
  // No: kept as it is, and not asked again for the same version.
  messages.Answers = {Y::No};
  e.CheckBankOnDisk();
  e.CheckBankOnDisk();
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_NE(messages.Shown[0].find("has been changed by another program.\r\n\r\nLoad the new version?"), std::string::npos);
  EXPECT_EQ(e.List.Count(), 2u);
  // A newer version, and Yes: loaded, the selection where it was.
  WriteBank(bank, {"one", "two, changed again", "three"});
  messages.Answers = {Y::Yes};
  e.CheckBankOnDisk();
  EXPECT_EQ(e.List.Count(), 3u);
  EXPECT_EQ(e.List.ItemIndex, 1);
  EXPECT_EQ(e.List.Question(1).Text, "two, changed again");
  EXPECT_EQ(e.List.FileState, questions::dsSaved);
  EXPECT_TRUE(e.Save());  // no question: the version loaded is the one on disk
  EXPECT_EQ(messages.Shown.size(), 2u);
  // With changes here: said at once, and Save asks as before.
  e.MarkModified();
  WriteBank(bank, {"four"});
  e.CheckBankOnDisk();
  ASSERT_EQ(messages.Shown.size(), 3u);
  EXPECT_EQ(messages.Icons[2], TMsgIcon::Information);
  EXPECT_NE(messages.Shown[2].find("Your changes here are not saved yet"), std::string::npos);
  messages.Answers = {Y::Cancel};
  EXPECT_FALSE(e.Save());
  EXPECT_NE(messages.Shown[3].find("has been changed by another program since it was opened"), std::string::npos);
}

}  // namespace
