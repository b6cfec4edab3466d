#include "common/FileStamp.h"

#include "common/ContentHash.h"
#include "common/Files.h"

namespace common {

namespace fs = std::filesystem;

namespace {

int64_t WriteTime(const fs::path& path, std::error_code& ec) {
  return static_cast<int64_t>(fs::last_write_time(path, ec).time_since_epoch().count());
}

}  // namespace

TFileStamp StampFile(const fs::path& path, uint64_t maxBytes) {
  std::error_code ec;
  const int64_t time = WriteTime(path, ec);  // before the read: a write meanwhile shows as a change
  TFileStamp stamp;
  TContentHasher hasher;
  // Read in pieces: a large bank is not held in memory for its stamp.
  ReadRegularFileInPieces(path, maxBytes, [&stamp, &hasher](std::string_view piece) {
    stamp.Size += piece.size();
    hasher.Add(piece);
  });
  stamp.Hash = hasher.Value();
  stamp.Time = ec ? 0 : time;
  return stamp;
}

bool SameSizeAndTime(const fs::path& path, const TFileStamp& stamp) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  return !ec && size == stamp.Size && WriteTime(path, ec) == stamp.Time && !ec;
}

bool ChangedSince(const fs::path& path, const TFileStamp& stamp) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return false;
  if (SameSizeAndTime(path, stamp)) return false;
  const uintmax_t size = fs::file_size(path, ec);
  if (!ec && size != stamp.Size) return true;
  // Touched but perhaps not changed (a sync client, a copy that kept the bytes): the content decides.
  try {
    return StampFile(path, stamp.Size).Hash != stamp.Hash;  // read in pieces, as when stamped
  } catch (const std::exception&) {
    return true;  // unreadable now: better to ask than to overwrite blindly
  }
}

}  // namespace common
