#include "common/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/CodePage1252.h"
#include "common/Exception.h"
#include "common/Translate.h"

namespace common {
namespace {

// What a failed file operation says; %1 is the file's path, %2 the system's reason.
std::string CannotRead() { return Tr("Files", "Cannot read \"%1\": %2", "%1 is a file's path, %2 the reason"); }
std::string CannotOpen() { return Tr("Files", "Cannot open \"%1\": %2", "%1 is a file's path, %2 the reason"); }
std::string CannotSave() { return Tr("Files", "Cannot save \"%1\": %2", "%1 is a file's path, %2 the reason"); }

// text holds %1 for the file's path and %2 for the system's reason.
[[noreturn]] void ThrowFileError(const std::string& text, const fs::path& path, int error) {
  throw EFileError(Args(text, {path.string(), std::strerror(error)}));
}

class FileDescriptor {
public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }
  int Close() {
    int result = 0;
    if (fd_ >= 0) result = ::close(fd_);
    fd_ = -1;
    return result;
  }

private:
  int fd_;
};

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// File names compared without regard to case, for ASCII and the Latin letters of Windows-1252.
std::u16string FoldCase(const std::string& utf8Name) {
  std::u16string name = Utf8ToUtf16(utf8Name);
  for (char16_t& ch : name) {
    const char byte = Char16ToWin1252(ch);
    if (byte != '?') ch = Win1252ToChar16(Win1252Lower(static_cast<unsigned char>(byte)));
  }
  return name;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) { return FoldCase(a) == FoldCase(b); }

std::string TooLarge(uint64_t bytes) {
  return Args(Tr("Files", "it is larger than %1 MB"), {std::to_string((bytes + (1 << 20) - 1) >> 20)});
}

// Why a file of that state is not read as a whole regular file of at most maxBytes, or empty: a
// device such as /dev/zero reads without end and a pipe can wait for ever.
std::string Refusal(const struct stat& info, uint64_t maxBytes) {
  if (S_ISDIR(info.st_mode)) return Tr("Files", "it is a folder");
  if (!S_ISREG(info.st_mode)) return Tr("Files", "it is not a regular file");
  if (static_cast<uint64_t>(info.st_size) > maxBytes) return TooLarge(maxBytes);
  return {};
}

// The state of an open file that is to be read whole. Throws EFileError when Refusal objects.
struct stat StatRegularFile(int fd, const fs::path& path, uint64_t maxBytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) ThrowFileError(CannotRead(), path, errno);
  const std::string refusal = Refusal(info, maxBytes);
  if (!refusal.empty()) throw EFileError(Args(CannotRead(), {path.string(), refusal}));
  return info;
}

// Opened without blocking: opening a pipe without a writer would wait.
int OpenForReading(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) ThrowFileError(CannotOpen(), path, errno);
  return fd;
}

}  // namespace

TFileSource::TFileSource(const fs::path& path, uint64_t maxBytes) : path_(path) {
  FileDescriptor fd(OpenForReading(path));
  const struct stat info = StatRegularFile(fd.get(), path, maxBytes);
  size_ = info.st_size > 0 ? static_cast<uint64_t>(info.st_size) : 0;
  fd_ = fd.Release();
}

TFileSource::~TFileSource() { ::close(fd_); }

size_t TFileSource::Read(char* dst, size_t capacity) {
  for (;;) {
    const ssize_t got = ::read(fd_, dst, capacity);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) ThrowFileError(CannotRead(), path_, errno);
  }
}

namespace {

// Reads fd to its end, from a string of the size the file had when it was opened (it may have
// grown since), but never more than limit + 1 bytes: the caller tells a file past its limit. The
// end of a file read to its stated size is found with a small probe, so that a large file is never
// held twice while the string grows.
std::string ReadToEnd(int fd, const fs::path& path, uint64_t size, uint64_t limit) {
  std::string data(static_cast<size_t>(std::min(size, limit)), '\0');
  size_t filled = 0;
  const auto readInto = [&](char* at, size_t capacity) {
    for (;;) {
      const ssize_t got = ::read(fd, at, capacity);
      if (got >= 0) return static_cast<size_t>(got);
      if (errno != EINTR) ThrowFileError(CannotRead(), path, errno);
    }
  };
  for (;;) {
    if (filled == data.size()) {
      if (filled > limit) break;
      char probe[4096];
      const size_t got = readInto(probe, static_cast<size_t>(std::min<uint64_t>(sizeof probe, limit + 1 - filled)));
      if (got == 0) break;
      data.resize(static_cast<size_t>(std::min<uint64_t>(limit + 1, data.size() + std::max<size_t>(got, 65536))));
      std::memcpy(data.data() + filled, probe, got);
      filled += got;
      continue;
    }
    const size_t got = readInto(data.data() + filled, data.size() - filled);
    if (got == 0) break;
    filled += got;
  }
  data.resize(filled);
  return data;
}

}  // namespace

std::string ReadWholeFile(const fs::path& path) { return ReadRegularFile(path, std::numeric_limits<uint64_t>::max() - 1); }

std::string ReadRegularFile(const fs::path& path, uint64_t maxBytes) {
  FileDescriptor fd(OpenForReading(path));
  const struct stat info = StatRegularFile(fd.get(), path, maxBytes);
  std::string data = ReadToEnd(fd.get(), path, static_cast<uint64_t>(info.st_size), maxBytes);
  if (data.size() > maxBytes)  // it grew while it was read
    throw EFileError(Args(CannotRead(), {path.string(), TooLarge(maxBytes)}));
  return data;
}

void ReadRegularFileInPieces(const fs::path& path, uint64_t maxBytes, const std::function<void(std::string_view)>& take) {
  TFileSource source(path, maxBytes);
  // Pieces of 64 KiB, or one piece a little larger than a smaller file.
  std::vector<char> piece(static_cast<size_t>(std::min<uint64_t>(64 << 10, source.Size() + 1)));
  uint64_t total = 0;
  for (size_t got; (got = source.Read(piece.data(), piece.size())) != 0;) {
    total += got;
    if (total > maxBytes)  // it grew while it was read
      throw EFileError(Args(CannotRead(), {path.string(), TooLarge(maxBytes)}));
    take({piece.data(), got});
  }
}

std::string ReadRegularFileHead(const fs::path& path, size_t count, uint64_t maxBytes, uint64_t& size) {
  TFileSource source(path, maxBytes);
  size = source.Size();
  std::string head(static_cast<size_t>(std::min<uint64_t>(count, size)), '\0');
  size_t filled = 0;
  while (filled < head.size()) {
    const size_t got = source.Read(head.data() + filled, head.size() - filled);
    if (got == 0) break;
    filled += got;
  }
  head.resize(filled);
  return head;
}

std::string RegularFileProblem(const fs::path& path, uint64_t maxBytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
  return Refusal(info, maxBytes);
}

namespace {

// The real path of an existing entry, or empty.
fs::path RealPath(const fs::path& path) {
  std::error_code ec;
  fs::path real = fs::canonical(path, ec);
  return ec ? fs::path() : real;
}

}  // namespace

fs::path ResolveInside(const fs::path& path, const std::vector<fs::path>& roots) {
  if (path.empty()) return {};
  const fs::path real = RealPath(path);
  if (real.empty()) return {};
  for (const fs::path& root : roots) {
    if (root.empty()) continue;
    const fs::path realRoot = RealPath(root);
    if (realRoot.empty()) continue;
    // Inside means below it, component by component ("/srv/html2" is not inside "/srv/html").
    auto [rootEnd, at] = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    if (rootEnd == realRoot.end() && at != real.end()) return real;
  }
  return {};
}

namespace {

// The file a chain of symbolic links leads to (the path itself when it is no link), so that a save
// replaces that file and keeps the links. A dangling link leads to the file it names.
fs::path FollowLinks(const fs::path& path) {
  fs::path target = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(target, ec)) return target;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) ThrowFileError(CannotSave(), path, ec.value());
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  ThrowFileError(CannotSave(), path, ELOOP);
}

// Why a save must not replace what is at target, or empty. Only a regular file is replaced (or a
// link in the place of a program's own file): a pipe, a device or a folder named as an output is
// left as it is, since renaming over it would take away its node (as root, even /dev/full).
std::string OutputRefusal(const fs::path& target) {
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return Tr("Files", "it is a folder");
  return Tr("Files", "it is not a regular file");
}

void RefuseOutput(const fs::path& path, const fs::path& target) {
  const std::string refusal = OutputRefusal(target);
  if (!refusal.empty()) throw EFileError(Args(CannotSave(), {path.string(), refusal}));
}

}  // namespace

TAtomicFileWriter::TAtomicFileWriter(const fs::path& path, TFileOwner owner, TSaveReach reach)
    : path_(path), target_(owner == TFileOwner::foUser ? FollowLinks(path) : path), reach_(reach) {
  RefuseOutput(path_, target_);
  const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target_.filename().string() + ".XXXXXX")).string();
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) ThrowFileError(CannotSave(), path, errno);
  temp_ = pattern;
  // Keep the permissions of the file being replaced; a new file gets the usual 0666 & ~umask.
  struct stat old {};
  mode_t mode;
  if (owner == TFileOwner::foProgram) {
    mode = 0600;
  } else if (owner == TFileOwner::foUser && ::stat(target_.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd_, mode) != 0) Fail(errno);
}

TAtomicFileWriter::~TAtomicFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

void TAtomicFileWriter::Fail(int error) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  ThrowFileError(CannotSave(), path_, error);
}

void TAtomicFileWriter::Write(std::string_view data) {
  if (fd_ < 0) ThrowFileError(CannotSave(), path_, EBADF);
  if (!WriteAll(fd_, data)) Fail(errno);
}

void TAtomicFileWriter::Commit() {
  if (fd_ < 0) ThrowFileError(CannotSave(), path_, EBADF);
  if (reach_ == TSaveReach::srDisk && ::fsync(fd_) != 0) Fail(errno);
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) Fail(errno);
  // Something else may have taken the name while the content was written.
  if (!OutputRefusal(target_).empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
    RefuseOutput(path_, target_);
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
  temp_.clear();
  if (reach_ == TSaveReach::srReaders) return;
  // The rename itself reaches the disk with the folder's entry.
  const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

void WriteFileAtomic(const fs::path& path, std::string_view data, TFileOwner owner, TSaveReach reach) {
  TAtomicFileWriter file(path, owner, reach);
  file.Write(data);
  file.Commit();
}

fs::path ResolvePathNoCase(const fs::path& path) {
  std::error_code ec;
  if (path.empty() || fs::exists(path, ec)) return path;
  fs::path result = path.root_path();
  bool matching = true;
  for (const fs::path& part : path.relative_path()) {
    const fs::path exact = result / part;
    if (!matching || part == "." || part == ".." || fs::exists(exact, ec)) {
      result = exact;
      continue;
    }
    const fs::path folder = result.empty() ? fs::path(".") : result;
    fs::path found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (SameNameIgnoringCase(it->path().filename().string(), part.string())) {
        found = it->path().filename();
        break;
      }
    }
    if (found.empty()) {
      matching = false;
      result = exact;
    } else {
      result /= found;
    }
  }
  return result;
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

std::string BareFileName(const fs::path& path) { return path.filename().string(); }

fs::path ChangeFileExt(const fs::path& path, std::string_view ext) {
  fs::path result = path;
  result.replace_extension(std::string(ext));
  return result;
}

}  // namespace common
