#pragma once
// What a file looked like when the program last read or wrote it, so that a change made by another
// program since (a colleague on a shared folder, a sync client) can be noticed before it is
// overwritten.
#include <cstdint>
#include <filesystem>

namespace common {

struct TFileStamp {
  uint64_t Size = 0;
  int64_t Time = 0;   // last write, in the file clock's ticks
  uint64_t Hash = 0;  // of the content
  bool operator==(const TFileStamp&) const = default;
};

// The stamp of the file as it is now: only a regular file of at most maxBytes is read, so that a
// pipe or a device named as the file is refused before anything waits or fills memory. Throws
// EFileError when it cannot be read.
TFileStamp StampFile(const std::filesystem::path& path, uint64_t maxBytes);

// Whether the file's content differs from the stamped one. A file whose size and time are as
// stamped counts as unchanged without being read; one that is gone counts as unchanged, since
// writing it loses nothing.
bool ChangedSince(const std::filesystem::path& path, const TFileStamp& stamp);
// Whether the file's size and time are still the stamped ones: nothing is read.
bool SameSizeAndTime(const std::filesystem::path& path, const TFileStamp& stamp);

}  // namespace common
