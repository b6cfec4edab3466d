#pragma once
// The recovery copy: the unsaved document and the edit in progress, written to the user's data
// folder every few seconds (RecoveryIntervalMs), so that a crash or a killed process loses little.
// It is read back only by this program; still, a damaged copy gives a clear error, never a crash.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/Exception.h"
#include "common/FileStamp.h"
#include "editor/EditState.h"
#include "questions/QuestionList.h"

namespace editor {

inline constexpr const char* RecoveryFileName = "recovery.vkr";

class EBadRecoveryFile : public common::Exception {
public:
  using common::Exception::Exception;
};

struct TRecoveryCopy {
  std::string BankName;                         // UTF-8 path of the bank, or "untitled"
  int64_t WrittenAt = 0;                        // seconds since 1970
  std::optional<common::TFileStamp> BankStamp;  // the bank as last opened or saved
  int ItemIndex = -1;
  std::optional<TEditState> Edit;               // the edit in progress, if any
  std::vector<questions::TQuestionEntry> Entries;  // the document's entries, as read back
};

// The bytes of a recovery copy of the document whose entries are given (copy.Entries is not used,
// so that writing needs no copy of the document).
std::string RecoveryBytes(const TRecoveryCopy& copy, const std::vector<questions::TQuestionEntry>& entries);
// Throws EBadRecoveryFile when data is not a whole recovery copy.
TRecoveryCopy ParseRecoveryCopy(std::string_view data);

}  // namespace editor
