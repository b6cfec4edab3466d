/*
 * Turns a recovery copy into bytes and back, and keeps the copy files and their lock files on
 * disk. RecoveryBytes writes the magic line, the bank's name, time and optional stamp, each
 * entry's caption, check mark and question, the selected index and an optional edit state, and
 * ParseRecoveryCopy reads the same fields in the same order, so a field added to one must be added
 * to the other at the same place. Reading checks each index against the count of entries already
 * read, and turns a cut-short stream or a failed allocation into EBadRecoveryFile. The file
 * functions use POSIX calls to read, write, remove or empty a copy, or set a damaged one aside.
 * TRecoveryLock holds an flock on a ".lock" file beside the copy for as long as the editor runs.
 */
#include "editor/RecoveryFile.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "common/BankLock.h"
#include "common/ByteStream.h"
#include "common/Files.h"
#include "common/Translate.h"

namespace editor {

namespace fs = std::filesystem;

namespace {

// 2: the typed texts beside the record texts are gone (the record holds every letter).
constexpr std::string_view Magic = "DUZRECOVERY2\n";
// Beyond any real document: a damaged count cannot claim more memory than the data could hold.
constexpr uint32_t MaxEntries = static_cast<uint32_t>(questions::MaxQuestionCount);

// A 32-bit length, then the bytes with no terminator; "abc" is written as the count 3 and three
// bytes, which is the shape ReadText expects.
void WriteText(common::TByteWriter& out, std::string_view text) {
  out.WriteU32(static_cast<uint32_t>(text.size()));
  out.WriteBytes(text);
}

std::string ReadText(common::TByteReader& in) {
  const uint32_t length = in.ReadU32();
  return std::string(in.ReadBytes(length));
}

// Low half first, then high half. Going through uint64_t keeps the shift defined for negative
// values: -1 is written as two halves of all ones, and ReadI64 joins them back into -1.
void WriteI64(common::TByteWriter& out, int64_t value) {
  out.WriteU32(static_cast<uint32_t>(static_cast<uint64_t>(value)));
  out.WriteU32(static_cast<uint32_t>(static_cast<uint64_t>(value) >> 32));
}

// The low half is read into its own variable first, because the order of two ReadU32 calls inside
// one expression would be unspecified.
int64_t ReadI64(common::TByteReader& in) {
  const uint64_t low = in.ReadU32();
  return static_cast<int64_t>(low | (static_cast<uint64_t>(in.ReadU32()) << 32));
}

void WriteQuestion(common::TByteWriter& out, const questions::TMechQuestion& question) { question.SaveToStream(out); }

// Starts from a blank question, which LoadFromStream then fills from the stream.
questions::TMechQuestion ReadQuestion(common::TByteReader& in) {
  questions::TMechQuestion question{questions::TMechQuestion::TBlank{}};
  question.LoadFromStream(in);
  return question;
}

// The range is inclusive at both ends, so an index read from a damaged file cannot point past the
// list. With 3 entries and low -1, only -1 to 2 pass.
int ReadIndex(common::TByteReader& in, int low, int high) {
  const int32_t value = in.ReadI32();
  if (value < low || value > high)
    throw EBadRecoveryFile(common::Tr("RecoveryFile", "The recovery copy holds a value out of range."));
  return value;
}

// The field order here must match ReadEdit exactly. The picture path goes in as UTF-8 bytes, so a
// non-ASCII name survives the round trip.
void WriteEdit(common::TByteWriter& out, const TEditState& edit) {
  out.WriteU8(static_cast<uint8_t>(edit.Mode));
  out.WriteI32(edit.ItemIndex);
  WriteQuestion(out, edit.Work);
  WriteQuestion(out, edit.WorkStart);
  out.WriteU32(static_cast<uint32_t>(edit.WorkSlots));
  out.WriteI32(edit.TabIndex);
  WriteText(out, edit.EditText);
  out.WriteI32(edit.AnswerIndex);
  out.WriteU16(edit.TopicTicks);
  const std::u8string source = edit.PictureSource.u8string();
  WriteText(out, std::string_view(reinterpret_cast<const char*>(source.data()), source.size()));
  out.WriteU8(edit.ReplacePicture);
  out.WriteU8(edit.ThumbnailTicked);
}

// entries bounds ItemIndex. A new question may have -1, but an edit must name an existing entry.
// With no entries the range is -1 to -1, so any emEdit copy is refused.
TEditState ReadEdit(common::TByteReader& in, size_t entries) {
  TEditState edit;
  const uint8_t mode = in.ReadU8();
  if (mode != emNew && mode != emEdit)
    throw EBadRecoveryFile(common::Tr("RecoveryFile", "The recovery copy holds an unknown edit mode."));
  edit.Mode = static_cast<TEditMode>(mode);
  edit.ItemIndex = ReadIndex(in, -1, static_cast<int>(entries) - 1);
  if (edit.Mode == emEdit && edit.ItemIndex < 0)
    throw EBadRecoveryFile(common::Tr("RecoveryFile", "The recovery copy edits no question."));
  edit.Work = ReadQuestion(in);
  edit.WorkStart = ReadQuestion(in);
  edit.WorkSlots = static_cast<size_t>(ReadIndex(in, 0, questions::MaxAnswerSlots));
  edit.TabIndex = ReadIndex(in, 0, TextTabCount - 1);
  edit.EditText = ReadText(in);
  // Bounded by the default slot count, not by WorkSlots; -1 is allowed.
  edit.AnswerIndex = ReadIndex(in, -1, questions::DefaultAnswerSlots - 1);
  edit.TopicTicks = in.ReadU16();
  const std::string source = ReadText(in);
  edit.PictureSource = std::filesystem::path(std::u8string(source.begin(), source.end()));
  edit.ReplacePicture = in.ReadU8() != 0;
  edit.ThumbnailTicked = in.ReadU8() != 0;
  // The working copy always has the answer slots of the edit page's tabs.
  if (edit.Work.Answers.size() < questions::DefaultAnswerSlots) edit.Work.Answers.resize(questions::DefaultAnswerSlots);
  return edit;
}

}  // namespace

// data starts as the magic line and the writer appends after it. Each entry's Question is
// dereferenced, so none may be null. The stamp's unsigned size and hash travel through int64
// casts, and the reverse casts on reading give back the same bits.
std::string RecoveryBytes(const TRecoveryCopy& copy, const std::vector<questions::TQuestionEntry>& entries) {
  std::string data(Magic);
  common::TByteWriter out(data);
  WriteText(out, copy.BankName);
  WriteI64(out, copy.WrittenAt);
  out.WriteU8(copy.BankStamp.has_value());
  if (copy.BankStamp) {
    WriteI64(out, static_cast<int64_t>(copy.BankStamp->Size));
    WriteI64(out, copy.BankStamp->Time);
    WriteI64(out, static_cast<int64_t>(copy.BankStamp->Hash));
  }
  out.WriteU32(static_cast<uint32_t>(entries.size()));
  for (const questions::TQuestionEntry& entry : entries) {
    WriteText(out, entry.Caption);
    out.WriteU8(entry.Checked);
    WriteQuestion(out, *entry.Question);
  }
  out.WriteI32(copy.ItemIndex);
  out.WriteU8(copy.Edit.has_value());
  if (copy.Edit) WriteEdit(out, *copy.Edit);
  return data;
}

// Any other first line, including one with a different format number, is refused before anything
// else is read.
TRecoveryCopy ParseRecoveryCopy(std::string_view data) {
  if (data.substr(0, Magic.size()) != Magic)
    throw EBadRecoveryFile(common::Tr("RecoveryFile", "This is not a recovery copy of this program."));
  common::TByteReader in(data.substr(Magic.size()));
  try {
    TRecoveryCopy copy;
    copy.BankName = ReadText(in);
    copy.WrittenAt = ReadI64(in);
    if (in.ReadU8()) {
      common::TFileStamp stamp;
      stamp.Size = static_cast<uint64_t>(ReadI64(in));
      stamp.Time = ReadI64(in);
      stamp.Hash = static_cast<uint64_t>(ReadI64(in));
      copy.BankStamp = stamp;
    }
    // Worked example of the bound below: with 70 bytes left, at most 2 entries can be claimed.
    const uint32_t count = in.ReadU32();
    // Each entry takes at least a caption length, its check mark and the smallest record.
    if (count > MaxEntries || count > in.Remaining() / 35)
      throw EBadRecoveryFile(common::Tr("RecoveryFile", "The recovery copy is cut short."));
    for (uint32_t i = 0; i < count; ++i) {
      questions::TQuestionEntry entry;
      entry.Caption = ReadText(in);
      entry.Checked = in.ReadU8() != 0;
      entry.Question = std::make_unique<questions::TMechQuestion>(ReadQuestion(in));
      copy.Entries.push_back(std::move(entry));
    }
    // Checked against count only after the entries are read, because the index follows them in the
    // file.
    copy.ItemIndex = ReadIndex(in, -1, static_cast<int>(count) - 1);
    if (in.ReadU8()) copy.Edit = ReadEdit(in, count);
    // Trailing bytes make the whole copy invalid, not just ignored.
    if (!in.AtEnd()) throw EBadRecoveryFile(common::Tr("RecoveryFile", "The recovery copy has data after its end."));
    return copy;
  } catch (const common::ETruncated&) {
    throw EBadRecoveryFile(common::Tr("RecoveryFile", "The recovery copy is cut short."));
  } catch (const std::bad_alloc&) {
    throw EBadRecoveryFile(common::Tr("RecoveryFile", "The recovery copy is too large to read."));
  }
}

namespace {

// What a failed file operation says; %1 is the file's path, %2 the system's reason.
std::string CannotRemove() {
  return common::Tr("RecoveryFile", "Cannot remove \"%1\": %2", "%1 is a file's path, %2 the reason");
}
std::string CannotKeep() {
  return common::Tr("RecoveryFile", "Cannot keep \"%1\": %2", "%1 is a file's path, %2 the reason");
}
std::string CannotLock() {
  return common::Tr("RecoveryFile", "Cannot lock \"%1\": %2", "%1 is a file's path, %2 the reason");
}

// text holds %1 for the file's path and %2 for the system's reason.
[[noreturn]] void ThrowFileError(const std::string& text, const fs::path& path, int error) {
  throw common::EFileError(common::Args(text, {path.string(), std::strerror(error)}));
}

}  // namespace

// A path whose status cannot be read counts as absent. An empty file means a copy that an earlier
// run could only empty, so it also gives none.
std::optional<TRecoveryCopy> ReadRecoveryCopy(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(fs::status(path, ec))) return std::nullopt;
  const std::string data = common::ReadRegularFile(path, MaxRecoveryFileBytes);
  if (data.empty()) return std::nullopt;
  return ParseRecoveryCopy(data);
}

void WriteRecoveryCopy(const fs::path& path, std::string_view bytes) {
  common::WriteFileAtomic(path, bytes, common::TFileOwner::foProgram);
}

// A missing file counts as removed. errno is saved at once, because open overwrites it and the
// message must give the reason removal failed. The file is emptied only after fstat shows it is a
// regular file.
void RemoveRecoveryCopy(const fs::path& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return;
  const int removeError = errno;
  // The folder keeps its entries, but the file itself may still be written: emptied, it offers
  // nothing. Never through a link, and never waiting on a pipe.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) ThrowFileError(CannotRemove(), path, removeError);
  struct stat info {};
  const bool emptied = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) == 0;
  ::close(fd);
  if (!emptied) ThrowFileError(CannotRemove(), path, removeError);
}

// Tries ".damaged", then ".damaged-2", ".damaged-3" and so on. symlink_status makes even a
// dangling link count as a name already taken.
fs::path SetDamagedCopyAside(const fs::path& path) {
  for (int n = 1;; ++n) {
    const fs::path aside = path.string() + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) ThrowFileError(CannotKeep(), path, errno);
    return aside;
  }
}

// Swaps the last extension: "recovery-host-1234-1.vkr" gives "recovery-host-1234-1.lock".
fs::path LockPathOf(const fs::path& copyPath) { return fs::path(copyPath).replace_extension(".lock"); }

// Read-only access is enough for flock, and the file is created with mode 0600. LOCK_NB makes the
// call return at once: EWOULDBLOCK means another editor holds the lock, which gives none. Any
// other failure throws, with errno saved before close can change it.
std::optional<TRecoveryLock> TRecoveryLock::Take(const fs::path& copyPath) {
  const fs::path path = LockPathOf(copyPath);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) ThrowFileError(CannotLock(), path, errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return std::nullopt;
    ThrowFileError(CannotLock(), path, error);
  }
  return TRecoveryLock(fd, path);
}

// The source's descriptor becomes -1, so its destructor closes nothing.
TRecoveryLock::TRecoveryLock(TRecoveryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

// The lock held before the move is released first, so its descriptor is not leaked.
TRecoveryLock& TRecoveryLock::operator=(TRecoveryLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

TRecoveryLock::~TRecoveryLock() { Release(); }

// Closing the descriptor drops the flock. Setting -1 makes a second call do nothing.
void TRecoveryLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// The lock file is unlinked while the lock is still held, then the lock is released. A moved-from
// lock removes nothing.
void TRecoveryLock::Remove() {
  if (fd_ >= 0) ::unlink(path_.c_str());  // a folder that allows no removal keeps a lock file, which offers nothing
  Release();
}

namespace {

// The machine's name as part of a file name.
std::string FileMachineName() {
  // Each character that is not a letter, a digit or '.' becomes '_', so "my host" gives "my_host".
  // The cast to unsigned char keeps isalnum defined for bytes above 127.
  std::string safe = common::MachineName();
  for (char& c : safe)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
  return safe;
}

// Accepts both "recovery.vkr" and the per-editor names, and leaves out any name containing
// ".damaged".
bool IsCopyName(const std::string& name) {
  return name.starts_with("recovery") && name.ends_with(".vkr") && name.find(".damaged") == std::string::npos;
}

}  // namespace

// The machine and process id keep editors apart. The atomic counter keeps two calls in one process
// apart, even from different threads: "recovery-host-1234-1.vkr", then "-2".
fs::path NewRecoveryPath(const fs::path& folder) {
  static std::atomic<unsigned> count{0};
  return folder / ("recovery-" + FileMachineName() + "-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".vkr");
}

// A directory error ends the listing with what was found so far. lstat takes a link's own time. A
// file whose time cannot be read sorts as 0, so it comes first. Equal times are ordered by path.
std::vector<fs::path> FindRecoveryCopies(const fs::path& folder) {
  std::vector<std::pair<int64_t, fs::path>> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsCopyName(it->path().filename().string())) continue;
    struct stat info {};
    const int64_t time = ::lstat(it->path().c_str(), &info) == 0 ? info.st_mtim.tv_sec * 1000000000 + info.st_mtim.tv_nsec : 0;
    found.emplace_back(time, it->path());
  }
  std::sort(found.begin(), found.end());
  std::vector<fs::path> copies;
  for (auto& [time, path] : found) copies.push_back(std::move(path));
  return copies;
}

}  // namespace editor
