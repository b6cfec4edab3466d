#include "common/FileStamp.h"

#include "common/Files.h"

namespace common {

namespace fs = std::filesystem;

namespace {

constexpr uint64_t EmptyHash = 0xCBF29CE484222325ull;  // 64-bit FNV-1a

uint64_t HashOn(uint64_t hash, std::string_view data) {
  for (const unsigned char byte : data) {
    hash ^= byte;
    hash *= 0x100000001B3ull;
  }
  return hash;
}

int64_t WriteTime(const fs::path& path, std::error_code& ec) {
  return static_cast<int64_t>(fs::last_write_time(path, ec).time_since_epoch().count());
}

}  // namespace

uint64_t ContentHash(std::string_view data) { return HashOn(EmptyHash, data); }

TFileStamp StampFile(const fs::path& path, uint64_t maxBytes) {
  std::error_code ec;
  const int64_t time = WriteTime(path, ec);  // before the read: a write meanwhile shows as a change
  TFileStamp stamp{0, 0, EmptyHash};
  // Read in pieces: a large bank is not held in memory for its stamp.
  ReadRegularFileInPieces(path, maxBytes, [&stamp](std::string_view piece) {
    stamp.Size += piece.size();
    stamp.Hash = HashOn(stamp.Hash, piece);
  });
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
