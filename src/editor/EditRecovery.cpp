// The recovery copy: unsaved work written aside now and then, and offered back after a crash.
#include <cstdio>
#include <ctime>

#include "common/Files.h"
#include "editor/EditController.h"

namespace editor {

namespace {

std::string TimeText(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  char text[64] = "at an unknown time";
  if (localtime_r(&time, &local)) std::strftime(text, sizeof text, "on %Y-%m-%d at %H:%M:%S", &local);
  return text;
}

}  // namespace

fs::path TEditController::RecoveryPath() const { return recoveryPath_; }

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
    if (!recoveryLock_) throw common::EFileError("Another editor holds the recovery copy " + recoveryPath_.string() + ".");
    WriteRecoveryCopy(recoveryPath_, RecoveryBytes(copy, List.Entries));
  } catch (const std::exception& error) {
    if (!recoveryFailureShown_)
      ShowError("Unsaved work cannot be kept in a recovery copy:\r\n" + common::UserMessage(error) +
                "\r\n\r\nIt is lost if the editor stops unexpectedly: please save often.");
    recoveryFailureShown_ = true;
    return;
  }
  recoveryFailureShown_ = false;
  ownsRecoveryCopy_ = true;
  recoveryHash_ = hash;
}

void TEditController::DropRecoveryCopy() {
  if (!ownsRecoveryCopy_) return;
  try {
    RemoveRecoveryCopy(recoveryPath_);
  } catch (const std::exception& error) {
    // Still this run's: removing it is tried again, at the next save and at the end.
    if (!recoveryFailureShown_)
      ShowError("The recovery copy of work that is no longer needed cannot be removed:\r\n" +
                common::UserMessage(error) + "\r\n\r\nIf the next start offers it, the work it holds may be older "
                "than what was saved.");
    recoveryFailureShown_ = true;
    return;
  }
  if (recoveryLock_) recoveryLock_->Remove();
  recoveryLock_.reset();
  ownsRecoveryCopy_ = false;
}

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

std::optional<TRecoveryCopy> TEditController::ReadCopyToOffer(const fs::path& path, TRecoveryLock& lock) {
  std::optional<TRecoveryCopy> found;
  try {
    found = ReadRecoveryCopy(path);
  } catch (const std::exception& error) {
    // Kept aside, where the next copy does not overwrite it.
    std::string kept;
    try {
      kept = "\r\n\r\nIt has been kept as " + SetDamagedCopyAside(path).string() + ".";
      lock.Remove();
    } catch (const std::exception&) {
    }
    ShowError("A recovery copy of unsaved work was found, but it cannot be read:\r\n" + common::UserMessage(error) + kept);
    return std::nullopt;
  }
  if (!found) {
    std::error_code ec;
    if (fs::remove(path, ec) || !fs::exists(fs::symlink_status(path, ec)))
      lock.Remove();  // an emptied copy that could not be removed before may go now
  }
  return found;
}

bool TEditController::OfferCopy(const fs::path& path, TRecoveryLock lock, size_t number, size_t count,
                                bool windowTaken) {
  if (windowTaken && !services_.RestoreInNewWindow) return false;  // offered at the next start
  std::optional<TRecoveryCopy> found = ReadCopyToOffer(path, lock);
  if (!found) return false;
  const std::string bank = found->BankName == Untitled ? "an untitled document" : found->BankName;
  const std::string which =
      count > 1 ? " (" + std::to_string(number) + " of the " + std::to_string(count) + " kept)" : std::string();
  const std::string text = "The editor did not stop normally last time. Work that was not saved has been kept" + which +
                           ": it belongs to " + bank + " and was written " + TimeText(found->WrittenAt) +
                           ".\r\n\r\nRestore it? It opens " + (windowTaken ? "in a new window, " : "") +
                           "as a changed document that has not been saved yet.\r\nNo discards it.";
  if (Ask(text, TMsgIcon::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes &&
      Ask("Discard the unsaved work of " + bank + " for good?", TMsgIcon::Confirmation, TMsgButtons::YesNoDefaultNo) ==
          TMsgResult::Yes) {
    try {
      RemoveRecoveryCopy(path);
      lock.Remove();
    } catch (const std::exception& error) {
      ShowError("The recovery copy cannot be removed:\r\n" + common::UserMessage(error));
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

bool TEditController::RestoreFrom(const fs::path& copy) {
  std::optional<TRecoveryLock> lock;
  try {
    lock = TRecoveryLock::Take(copy);
  } catch (const std::exception& error) {
    ShowError(common::UserMessage(error));
    return false;
  }
  if (!lock) {
    ShowError("The recovery copy " + copy.string() + " is being restored by another editor.");
    return false;
  }
  std::optional<TRecoveryCopy> found = ReadCopyToOffer(copy, *lock);
  if (!found) return false;
  TakeOverCopy(copy, std::move(*lock), std::move(*found));
  return true;
}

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
