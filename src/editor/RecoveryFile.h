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
// The largest recovery copy read: the largest bank, with its captions and an edit in progress.
inline constexpr uint64_t MaxRecoveryFileBytes = questions::MaxQuestionFileBytes + (uint64_t{64} << 20);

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

// The files of a recovery copy, each at the path given, so that every running editor can keep
// its own.
// The copy at path; none when nothing is there, or an empty file (a copy that an earlier run could
// only empty). Only a regular file of at most MaxRecoveryFileBytes is read. Throws
// EBadRecoveryFile or common::EFileError.
std::optional<TRecoveryCopy> ReadRecoveryCopy(const std::filesystem::path& path);
// Writes a copy's bytes as the program's private file: a link in its place is replaced, never
// followed. Throws common::EFileError.
void WriteRecoveryCopy(const std::filesystem::path& path, std::string_view bytes);
// Removes the copy; in a folder that allows no removal, empties it instead, so that no later start
// offers work that was saved or given up. Throws common::EFileError when neither could be done.
void RemoveRecoveryCopy(const std::filesystem::path& path);
// Moves a copy that cannot be read out of the way, under a name of its own ("recovery.vkr.damaged",
// then "recovery.vkr.damaged-2"...), never over one kept before. Answers the name; throws
// common::EFileError.
std::filesystem::path SetDamagedCopyAside(const std::filesystem::path& path);

// Every running editor keeps its copy under a name of its own, which says the machine and the
// process ("recovery-host-1234-1.vkr"), beside a lock file of the same name (".lock") that the
// editor holds for as long as it runs. A copy whose lock can be taken belongs to an editor that no
// longer runs; the kernel lets the lock go however the editor ended.
class TRecoveryLock {
public:
  // Takes the lock of the copy at copyPath, making the lock file when it is not there yet. None
  // when a running editor holds it; throws common::EFileError when the file cannot be made.
  static std::optional<TRecoveryLock> Take(const std::filesystem::path& copyPath);
  TRecoveryLock(TRecoveryLock&& other) noexcept;
  TRecoveryLock& operator=(TRecoveryLock&& other) noexcept;
  TRecoveryLock(const TRecoveryLock&) = delete;
  TRecoveryLock& operator=(const TRecoveryLock&) = delete;
  ~TRecoveryLock();
  // Removes the lock file, then lets the lock go: for a copy that is gone.
  void Remove();

private:
  TRecoveryLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  void Release();
  int fd_ = -1;
  std::filesystem::path path_;
};

// The lock file of the copy at copyPath.
std::filesystem::path LockPathOf(const std::filesystem::path& copyPath);
// A new name for this run's copy in folder, unlike any other running editor's.
std::filesystem::path NewRecoveryPath(const std::filesystem::path& folder);
// The copies in folder (the names of this program's copies, damaged ones set aside left out),
// oldest first.
std::vector<std::filesystem::path> FindRecoveryCopies(const std::filesystem::path& folder);

}  // namespace editor
