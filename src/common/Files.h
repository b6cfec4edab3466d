#pragma once
// File access the whole program shares: whole-file reads, atomic saves, and name lookup that
// ignores letter case the way the program's Windows heritage expects.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ByteStream.h"

namespace common {

namespace fs = std::filesystem;

// A regular file of at most maxBytes opened for reading in pieces (see TByteReader), refused as
// ReadRegularFile refuses; Size is its size when it was opened.
class TFileSource : public TByteSource {
public:
  // Throws EFileError naming the file and the reason.
  TFileSource(const fs::path& path, uint64_t maxBytes);
  ~TFileSource() override;
  TFileSource(const TFileSource&) = delete;
  TFileSource& operator=(const TFileSource&) = delete;
  uint64_t Size() const { return size_; }
  size_t Read(char* dst, size_t capacity) override;  // throws EFileError on a read error

private:
  fs::path path_;
  int fd_ = -1;
  uint64_t size_ = 0;
};

// The whole content of a regular file the program wrote itself (a test's output), without a bound.
// Whatever a user or another program can name goes through ReadRegularFile and its bound. Throws
// EFileError naming the file and the reason.
std::string ReadWholeFile(const fs::path& path);

// The whole content of a file given as untrusted input: only a regular file of at most maxBytes is
// read, since a device such as /dev/zero reads without end and a pipe can wait for ever. Throws
// EFileError naming the file and the reason.
std::string ReadRegularFile(const fs::path& path, uint64_t maxBytes);

// The same file handed to take a piece at a time, never held whole. Throws as ReadRegularFile does.
void ReadRegularFileInPieces(const fs::path& path, uint64_t maxBytes, const std::function<void(std::string_view)>& take);

// The first count bytes of such a file (fewer when it is shorter), with its size. Throws as
// ReadRegularFile does.
std::string ReadRegularFileHead(const fs::path& path, size_t count, uint64_t maxBytes, uint64_t& size);

// Why ReadRegularFile would refuse path, in words for the user ("it is not a regular file", "it
// is larger than 16 MB"), told without opening it; empty when it would not, or when nothing of
// that name exists.
std::string RegularFileProblem(const fs::path& path, uint64_t maxBytes);

// The real path of path (links, "." and ".." resolved) when it names an existing entry inside one
// of roots, which are resolved the same way; empty otherwise. Roots that are empty are ignored.
fs::path ResolveInside(const fs::path& path, const std::vector<fs::path>& roots);

// Whose file a save writes. A user's file saved through a symbolic link keeps the link, and the
// file it leads to is replaced. The program's own private file (the recovery copy) is always a
// regular file of the program's folder that only its user can read: a link in its place is
// replaced, never followed, so that the save cannot reach a pipe, a device or another file. A file
// the program shares with other users (the lock beside a bank) is not followed either, and gets
// the usual permissions, so that colleagues can read it.
enum class TFileOwner { foUser, foProgram, foShared };

// How far a save goes before it returns. Saves of documents and settings wait until the file is
// on the disk, so that even a power failure keeps them. A file that only tells other programs
// something while this one runs (the lock beside a bank) needs no more than every reader seeing
// it whole: it does not wait for the disk, which on a busy or shared disk takes milliseconds.
enum class TSaveReach { srDisk, srReaders };

// Writes data to path so that the path holds either the old content or the new one, never a
// mixture: a temporary file in the same folder is written, flushed and renamed over the target.
// On failure the temporary file is removed, the old file is untouched, and EFileError says why.
// Only a regular file is replaced: a pipe, a device or a folder at path is refused and left alone.
void WriteFileAtomic(const fs::path& path, std::string_view data, TFileOwner owner = TFileOwner::foUser,
                     TSaveReach reach = TSaveReach::srDisk);

// The same, for content that comes in pieces (a long document printed to a file): the temporary
// file is made at once, so that a path that cannot be written is known before the work starts;
// the target is replaced by Commit. Destroyed without Commit, it leaves the old file as it was.
// Every call throws EFileError naming the file and the reason.
class TAtomicFileWriter {
public:
  explicit TAtomicFileWriter(const fs::path& path, TFileOwner owner = TFileOwner::foUser,
                             TSaveReach reach = TSaveReach::srDisk);
  ~TAtomicFileWriter();
  TAtomicFileWriter(const TAtomicFileWriter&) = delete;
  TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;
  void Write(std::string_view data);
  void Commit();

private:
  [[noreturn]] void Fail(int error);
  fs::path path_, target_, temp_;
  TSaveReach reach_;
  int fd_ = -1;
};

// The path with every missing component replaced by an entry of its folder whose name differs
// only in letter case. Components that match nothing are kept as given.
fs::path ResolvePathNoCase(const fs::path& path);

// Whether both paths name the same existing file, through links and other spellings included.
bool SameFile(const fs::path& a, const fs::path& b);

// The folder that holds the running executable.
fs::path ProgramFolder();

// The file name with its folder removed, as text ("notes.txt" for "/a/b/notes.txt").
std::string BareFileName(const fs::path& path);

// The path with its extension replaced by ext (which includes the dot).
fs::path ChangeFileExt(const fs::path& path, std::string_view ext);

}  // namespace common
