// Banks on a shared folder: the lock beside an open bank, read-only banks, and a bank that another
// program changes while it is open.
#include <ctime>
#include <unistd.h>

#include "common/BankLock.h"
#include "common/Files.h"
#include "common/Translate.h"
#include "editor/EditController.h"

namespace editor {

namespace {

// Seconds since the epoch. Both lock checks judge a lock's age by this clock, and it is also the
// time that goes into this process's own lock.
int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

// True only when access() reports that this process may write the path. A path that does not exist
// also gives false.
bool Writable(const fs::path& path) { return ::access(path.c_str(), W_OK) == 0; }

}  // namespace

// Opens as usual without asking when there is no lock, or when its state is free, own or stale. A
// held lock, or an old lock on another machine, builds a message for Choose instead. The chosen
// index is then mapped through the choices table.
TEditController::TOpenAs TEditController::AskAboutBankLock(const fs::path& path) {
  const std::optional<common::TBankLockOwner> owner = common::ReadBankLock(path);
  if (!owner) return TOpenAs::oaAsUsual;
  std::string text;
  switch (common::LockState(*owner, Now())) {
    case common::TBankLockState::blFree:
    case common::TBankLockState::blOwn:
    case common::TBankLockState::blStale: return TOpenAs::oaAsUsual;  // its editor has ended
    case common::TBankLockState::blOldElsewhere:
      text = common::Args(common::Tr("EditSharing",
                                     "%1 was opened by %2, more than a day ago on another machine: the editor "
                                     "there may have stopped without closing it.",
                                     "%1 is a bank's path; %2 names a user, a machine and a time"),
                          {path.string(), common::DescribeOwner(*owner)});
      break;
    case common::TBankLockState::blHeld:
      text = common::Args(common::Tr("EditSharing",
                                     "%1 is open in the editor of %2.\r\n\r\nIf you both change it, whoever "
                                     "saves last replaces the other's work.",
                                     "%1 is a bank's path; %2 names a user, a machine and a time"),
                          {path.string(), common::DescribeOwner(*owner)});
      break;
  }
  // The four buttons must stay in the same order as the choices table below.
  const size_t choice = services_.Messages.Choose(
      text + "\r\n\r\n" +
          common::Tr("EditSharing", "Open it read-only, open a copy as a new untitled document, or open it anyway?"),
      {common::Tr("EditSharing", "Open &read-only"), common::Tr("EditSharing", "Open a &copy"),
       common::Tr("EditSharing", "Open &anyway"), common::Tr("EditSharing", "Cancel")});
  constexpr TOpenAs choices[] = {TOpenAs::oaReadOnly, TOpenAs::oaCopy, TOpenAs::oaAsUsual, TOpenAs::oaCancel};
  // An index past the four buttons, if Choose ever gives one, counts as Cancel.
  return choice < std::size(choices) ? choices[choice] : TOpenAs::oaCancel;
}

// Only a held lock leads to read-only here. An old lock on another machine opens as usual, which
// differs from AskAboutBankLock, where it asks.
TEditController::TOpenAs TEditController::OpenAsWithoutAsking(const fs::path& path) {
  const std::optional<common::TBankLockOwner> owner = common::ReadBankLock(path);
  return owner && common::LockState(*owner, Now()) == common::TBankLockState::blHeld ? TOpenAs::oaReadOnly
                                                                                      : TOpenAs::oaAsUsual;
}

void TEditController::HoldBank(const fs::path& path, TOpenAs how) {
  // Removes the lock of whatever bank was open before and resets ReadOnly, so that only the new
  // bank's state remains.
  ReleaseBankLock();
  // A bare file name has an empty parent_path, so the current folder "." is tested for writing
  // instead.
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  // A bank whose file or folder cannot be written is saved under another name.
  ReadOnly = how == TOpenAs::oaReadOnly || !Writable(path) || !Writable(folder);
  if (!ReadOnly) {
    try {
      common::WriteBankLock(path, common::ThisProcessOwner(Now()));
      // Set only after the write succeeds, so ReleaseBankLock removes only a lock this process
      // wrote.
      lockedBank_ = path;
    } catch (const std::exception&) {
      // A folder that takes no lock file: the bank is still written as usual.
    }
  }
  SetTitle();
}

void TEditController::ReleaseBankLock() {
  // With no lock of its own, nothing is removed.
  if (lockedBank_) common::RemoveBankLock(*lockedBank_);
  lockedBank_.reset();
  ReadOnly = false;
}

void TEditController::CheckBankOnDisk() {
  // Does nothing for an untitled bank, a bank with no stamp yet, or while the spell check runs.
  if (!diskStamp_ || FileName == Untitled || SpellChecking) return;
  // Asked at every activation of the window: a bank not written since is not read.
  if (common::SameSizeAndTime(FileName, *diskStamp_)) return;
  std::optional<common::TFileStamp> now;
  try {
    // A file larger than the limit, or one that cannot be read, throws here and is passed over
    // silently.
    now = common::StampFile(FileName, questions::MaxQuestionFileBytes);
  } catch (const std::exception&) {
    return;  // gone or unreadable for a moment (a colleague's save replaces it): Save says more
  }
  // The stamp already loaded, or the version the user was already told about, asks nothing. A
  // declined version is not asked about again at the next activation.
  if (*now == *diskStamp_ || (toldStamp_ && *now == *toldStamp_)) return;
  // When the content is the same and only the size or time differs, the new stamp is taken over
  // without asking.
  if (!common::ChangedSince(FileName, *diskStamp_)) {
    diskStamp_ = now;  // touched, not changed
    return;
  }
  toldStamp_ = now;  // asked once for each version
  // With unsaved changes or an edit under way the new version is never loaded here; the user is
  // only told.
  if (List.Modified() || EditMode != emBrowse) {
    Ask(common::Args(common::Tr("EditSharing",
                                "%1 has been changed by another program.\r\n\r\nYour changes here are not "
                                "saved yet: Save asks whether to replace the other version or to save under "
                                "another name.",
                                "%1 is the bank's file name"),
                     {FileName}),
        TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  if (Ask(common::Args(common::Tr("EditSharing", "%1 has been changed by another program.\r\n\r\nLoad the new version?",
                                  "%1 is the bank's file name"),
                       {FileName}),
          TMsgIcon::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  // The selection is kept so that it can be restored in the reloaded list.
  const int selected = List.ItemIndex;
  questions::TQuestionList loaded;
  try {
    // Loads into a separate list, so a failing load leaves the open list untouched.
    loaded.LoadQuestionFile(FileName);
  } catch (const std::exception& error) {
    ShowError(common::UserMessage(error));
    return;
  }
  List.Entries = std::move(loaded.Entries);
  List.FileState = questions::dsSaved;
  diskStamp_ = now;
  ResetHistory();
  ListChanged();
  // For example, with 7 selected and 5 entries loaded, index 4 is selected; an empty list gives
  // -1.
  List.ItemIndex = List.Count() == 0 ? -1 : std::min(selected, static_cast<int>(List.Count()) - 1);
  ShowQuestion();
}

}  // namespace editor
