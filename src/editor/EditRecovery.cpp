// The recovery copy: unsaved work written aside now and then, and offered back after a crash.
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

fs::path TEditController::RecoveryPath() const { return recoveryFolder_ / RecoveryFileName; }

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
    WriteRecoveryCopy(RecoveryPath(), RecoveryBytes(copy, List.Entries));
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
  if (!ownsRecoveryCopy_) return;  // another run's copy is not this run's to remove
  try {
    RemoveRecoveryCopy(RecoveryPath());
  } catch (const std::exception& error) {
    // Still this run's: removing it is tried again, at the next save and at the end.
    if (!recoveryFailureShown_)
      ShowError("The recovery copy of work that is no longer needed cannot be removed:\r\n" +
                common::UserMessage(error) + "\r\n\r\nIf the next start offers it, the work it holds may be older "
                "than what was saved.");
    recoveryFailureShown_ = true;
    return;
  }
  ownsRecoveryCopy_ = false;
}

bool TEditController::OfferRecovery() {
  if (recoveryFolder_.empty()) return false;
  const fs::path path = RecoveryPath();
  std::optional<TRecoveryCopy> found;
  try {
    found = ReadRecoveryCopy(path);
  } catch (const std::exception& error) {
    // Kept aside, where the next copy does not overwrite it.
    std::string kept;
    try {
      kept = "\r\n\r\nIt has been kept as " + SetDamagedCopyAside(path).string() + ".";
    } catch (const std::exception&) {
    }
    ShowError("A recovery copy of unsaved work was found, but it cannot be read:\r\n" + common::UserMessage(error) + kept);
    return false;
  }
  if (!found) {
    std::error_code ec;
    fs::remove(path, ec);  // an emptied copy that could not be removed before may go now
    return false;
  }
  TRecoveryCopy copy = std::move(*found);
  const std::string bank = copy.BankName == Untitled ? "an untitled document" : copy.BankName;
  const std::string text = "The editor did not stop normally last time. Work that was not saved has been kept: it belongs to " +
                           bank + " and was written " + TimeText(copy.WrittenAt) +
                           ".\r\n\r\nRestore it? It opens as a changed document that has not been saved yet.\r\n"
                           "No discards it.";
  if (Ask(text, TMsgIcon::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes &&
      Ask("Discard the unsaved work of " + bank + " for good?", TMsgIcon::Confirmation, TMsgButtons::YesNoDefaultNo) ==
          TMsgResult::Yes) {
    ownsRecoveryCopy_ = true;  // given up: this run removes it, or says why it cannot
    DropRecoveryCopy();
    return false;
  }
  RestoreRecoveryCopy(std::move(copy));
  return true;
}

void TEditController::RestoreRecoveryCopy(TRecoveryCopy copy) {
  ShowPicture({});
  List.Clear();
  List.Entries = std::move(copy.Entries);
  FileName = copy.BankName;
  List.FileState = FileName == Untitled ? questions::dsUntitledModified : questions::dsSavedModified;
  diskStamp_ = copy.BankStamp;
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
