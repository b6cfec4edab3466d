// The recovery copy: unsaved work written aside now and then, and offered back after a crash.
#include <cstdio>
#include <ctime>

#include "common/ContentHash.h"
#include "common/Files.h"
#include "common/Translate.h"
#include "editor/EditController.h"

namespace editor {

namespace {

// LocalDateTime may give nothing for the stored seconds. The text returned fits the "was written
// %3" sentence either way.
std::string TimeText(int64_t seconds) {
  const std::optional<common::TDateTimeText> moment = common::LocalDateTime(seconds);
  if (!moment) return common::Tr("EditRecovery", "at an unknown time");
  return common::Args(common::Tr("EditRecovery", "on %1 at %2", "a date and a time of day"), {moment->Date, moment->Time});
}

}  // namespace

// The path can change when TakeOverCopy keeps an older copy's name.
fs::path TEditController::RecoveryPath() const { return recoveryPath_; }

// Does nothing without a recovery folder. With nothing unsaved, neither a changed list nor an edit
// in progress, this run's copy is dropped instead. The hash is taken before WrittenAt is set, so
// the mere passing of time never makes an unchanged copy look new.
void TEditController::KeepRecoveryCopy() {
  if (recoveryFolder_.empty()) return;
  if (!List.Modified() && EditMode == emBrowse) {
    DropRecoveryCopy();
    return;
  }
  TRecoveryCopy copy;
  copy.BankName = FileName;
  copy.BankStamp = diskStamp_;
  copy.ItemIndex = HasSelection() ? List.ItemIndex : -1;
  if (EditMode != emBrowse) copy.Edit = CaptureEdit();
  const uint64_t hash = common::ContentHash(RecoveryBytes(copy, List.Entries));
  if (ownsRecoveryCopy_ && hash == recoveryHash_) return;  // written already
  copy.WrittenAt = static_cast<int64_t>(std::time(nullptr));
  try {
    fs::create_directories(recoveryFolder_);
    // The lock comes first: no other editor may take the copy for one whose editor has ended.
    if (!recoveryLock_) recoveryLock_ = TRecoveryLock::Take(recoveryPath_);
    if (!recoveryLock_)
      throw common::EFileError(common::Args(common::Tr("EditRecovery", "Another editor holds the recovery copy %1."),
                                            {recoveryPath_.string()}));
    WriteRecoveryCopy(recoveryPath_, RecoveryBytes(copy, List.Entries));
  } catch (const std::exception& error) {
    // The message is shown once per stretch of failures. The success below clears the flag, so a
    // failure after a later success is shown again.
    if (!recoveryFailureShown_)
      ShowError(common::Tr("EditRecovery", "Unsaved work cannot be kept in a recovery copy:") + "\r\n" +
                common::UserMessage(error) + "\r\n\r\n" +
                common::Tr("EditRecovery", "It is lost if the editor stops unexpectedly: please save often."));
    recoveryFailureShown_ = true;
    return;
  }
  recoveryFailureShown_ = false;
  // The copy counts as this run's only once a write has succeeded.
  ownsRecoveryCopy_ = true;
  recoveryHash_ = hash;
}

// Only a copy that this run wrote or took over is removed. If removal fails, ownership and the
// lock stay, so the next call tries again.
void TEditController::DropRecoveryCopy() {
  if (!ownsRecoveryCopy_) return;
  try {
    RemoveRecoveryCopy(recoveryPath_);
  } catch (const std::exception& error) {
    // Still this run's: removing it is tried again, at the next save and at the end.
    if (!recoveryFailureShown_)
      ShowError(common::Tr("EditRecovery", "The recovery copy of work that is no longer needed cannot be removed:") +
                "\r\n" + common::UserMessage(error) + "\r\n\r\n" +
                common::Tr("EditRecovery",
                           "If the next start offers it, the work it holds may be older than what was saved."));
    recoveryFailureShown_ = true;
    return;
  }
  // The lock file is removed before the lock object is released.
  if (recoveryLock_) recoveryLock_->Remove();
  recoveryLock_.reset();
  ownsRecoveryCopy_ = false;
}

// Returns whether a copy was restored into this window. Every lock of an ended editor is held
// until that copy's offer is done, so two starting editors never offer the same copy. Once one
// copy is restored, restored goes in as windowTaken, so the remaining copies go to new windows or
// wait for the next start.
bool TEditController::OfferRecovery() {
  if (recoveryFolder_.empty()) return false;
  // Only the copies of editors that have ended: a running editor holds its copy's lock.
  std::vector<std::pair<fs::path, TRecoveryLock>> ended;
  for (const fs::path& path : FindRecoveryCopies(recoveryFolder_)) {
    try {
      if (std::optional<TRecoveryLock> lock = TRecoveryLock::Take(path)) ended.emplace_back(path, std::move(*lock));
    } catch (const std::exception&) {
      // Whether its editor still runs cannot be told: it is left alone.
    }
  }
  bool restored = false;
  for (size_t i = 0; i < ended.size(); ++i)
    restored |= OfferCopy(ended[i].first, std::move(ended[i].second), i + 1, ended.size(), restored);
  return restored;
}

// Gives the copy, or nothing in two cases. An unreadable copy is set aside and reported, and its
// lock is removed only if setting it aside worked. An empty copy is deleted.
std::optional<TRecoveryCopy> TEditController::ReadCopyToOffer(const fs::path& path, TRecoveryLock& lock) {
  std::optional<TRecoveryCopy> found;
  try {
    found = ReadRecoveryCopy(path);
  } catch (const std::exception& error) {
    // Kept aside, where the next copy does not overwrite it.
    std::string kept;
    try {
      kept = "\r\n\r\n" + common::Args(common::Tr("EditRecovery", "It has been kept as %1.", "%1 is a file's path"),
                                       {SetDamagedCopyAside(path).string()});
      lock.Remove();
    } catch (const std::exception&) {
    }
    ShowError(common::Tr("EditRecovery", "A recovery copy of unsaved work was found, but it cannot be read:") + "\r\n" +
              common::UserMessage(error) + kept);
    return std::nullopt;
  }
  if (!found) {
    std::error_code ec;
    // symlink_status counts a dangling link as still existing, so the lock is removed only once no
    // file of any kind is left at the path.
    if (fs::remove(path, ec) || !fs::exists(fs::symlink_status(path, ec)))
      lock.Remove();  // an emptied copy that could not be removed before may go now
  }
  return found;
}

// Returns true only when the copy was restored into this window. Only a Yes to the second question
// discards the copy: answering No there restores it as if the first answer had been Yes. Returning
// without restoring ends the lock passed by value.
bool TEditController::OfferCopy(const fs::path& path, TRecoveryLock lock, size_t number, size_t count,
                                bool windowTaken) {
  if (windowTaken && !services_.RestoreInNewWindow) return false;  // offered at the next start
  std::optional<TRecoveryCopy> found = ReadCopyToOffer(path, lock);
  if (!found) return false;
  const std::string bank =
      found->BankName == Untitled ? common::Tr("EditRecovery", "an untitled document") : found->BankName;
  const std::string which =
      count > 1 ? common::Args(common::Tr("EditRecovery", " (%1 of the %2 kept)", "which of the copies kept this is"),
                               {std::to_string(number), std::to_string(count)})
                : std::string();
  const std::string text =
      common::Args(
          common::Tr("EditRecovery",
                     "The editor did not stop normally last time. Work that was not saved has been "
                     "kept%1: it belongs to %2 and was written %3.",
                     "%1 is empty or says which copy this is; %2 is a bank's name; %3 is when, as \"on 2024-05-01 at "
                     "10:20:00\""),
          {which, bank, TimeText(found->WrittenAt)}) +
      "\r\n\r\n" +
      (windowTaken ? common::Tr("EditRecovery",
                                "Restore it? It opens in a new window, as a changed document that has not been "
                                "saved yet.\r\nNo discards it.")
                   : common::Tr("EditRecovery",
                                "Restore it? It opens as a changed document that has not been saved yet.\r\n"
                                "No discards it."));
  if (Ask(text, TMsgIcon::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes &&
      Ask(common::Args(common::Tr("EditRecovery", "Discard the unsaved work of %1 for good?", "%1 is a bank's name"),
                       {bank}),
          TMsgIcon::Confirmation, TMsgButtons::YesNoDefaultNo) == TMsgResult::Yes) {
    try {
      RemoveRecoveryCopy(path);
      lock.Remove();
    } catch (const std::exception& error) {
      ShowError(common::Tr("EditRecovery", "The recovery copy cannot be removed:") + "\r\n" +
                common::UserMessage(error));
    }
    return false;
  }
  if (windowTaken) {
    { TRecoveryLock released = std::move(lock); }  // let go, for the new window to take
    services_.RestoreInNewWindow(path);
    return false;
  }
  TakeOverCopy(path, std::move(lock), std::move(*found));
  return true;
}

// Used when a window is opened for one given copy. A throw from Take and a lock held by another
// editor each end with a message and no restore.
bool TEditController::RestoreFrom(const fs::path& copy) {
  std::optional<TRecoveryLock> lock;
  try {
    lock = TRecoveryLock::Take(copy);
  } catch (const std::exception& error) {
    ShowError(common::UserMessage(error));
    return false;
  }
  if (!lock) {
    ShowError(common::Args(common::Tr("EditRecovery", "The recovery copy %1 is being restored by another editor."),
                           {copy.string()}));
    return false;
  }
  std::optional<TRecoveryCopy> found = ReadCopyToOffer(copy, *lock);
  if (!found) return false;
  TakeOverCopy(copy, std::move(*lock), std::move(*found));
  return true;
}

// The copy is renamed to this run's path, so later writes replace it. That needs this run's own
// lock first. If the lock or the rename fails, this run's lock is dropped, and the run adopts the
// old path and its lock instead.
void TEditController::TakeOverCopy(const fs::path& path, TRecoveryLock lock, TRecoveryCopy copy) {
  // Under this run's name; where the folder allows no renaming, this run keeps the old name.
  try {
    recoveryLock_ = TRecoveryLock::Take(recoveryPath_);
  } catch (const std::exception&) {
  }
  if (recoveryLock_ && ::rename(path.c_str(), recoveryPath_.c_str()) == 0) {
    lock.Remove();
  } else {
    if (recoveryLock_) recoveryLock_->Remove();
    recoveryPath_ = path;
    recoveryLock_ = std::move(lock);
  }
  RestoreRecoveryCopy(std::move(copy));
}

// The history is reset and then marked unsaved, so the restored questions count as unsaved work.
// stateBeforeEdit_ is set only after ResumeEdit, so it holds the modified state. Clearing
// recoveryHash_ keeps the next KeepRecoveryCopy from taking the restored copy as already written.
void TEditController::RestoreRecoveryCopy(TRecoveryCopy copy) {
  ShowPicture({});
  List.Clear();
  List.Entries = std::move(copy.Entries);
  FileName = copy.BankName;
  List.FileState = FileName == Untitled ? questions::dsUntitledModified : questions::dsSavedModified;
  diskStamp_ = copy.BankStamp;
  if (FileName != Untitled) HoldBank(FileName, OpenAsWithoutAsking(FileName));
  ResetHistory();
  history_.MarkUnsaved();
  SetTitle();
  ListChanged();
  List.ItemIndex = copy.ItemIndex;
  ShowQuestion();
  if (copy.Edit) {
    ResumeEdit(std::move(*copy.Edit), nullptr);
    stateBeforeEdit_ = List.FileState;
  }
  ownsRecoveryCopy_ = true;  // it goes once the work is saved
  recoveryHash_ = 0;
}

}  // namespace editor
