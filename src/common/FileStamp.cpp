#include "common/FileStamp.h"

#include "common/Files.h"

namespace common {

namespace fs = std::filesystem;

uint64_t ContentHash(std::string_view data) {
  uint64_t hash = 0xCBF29CE484222325ull;  // 64-bit FNV-1a
  for (const unsigned char byte : data) {
    hash ^= byte;
    hash *= 0x100000001B3ull;
  }
  return hash;
}

namespace {

int64_t WriteTime(const fs::path& path, std::error_code& ec) {
  return static_cast<int64_t>(fs::last_write_time(path, ec).time_since_epoch().count());
}

}  // namespace

TFileStamp StampFile(const fs::path& path, uint64_t maxBytes) {
  std::error_code ec;
  const int64_t time = WriteTime(path, ec);  // before the read: a write meanwhile shows as a change
  const std::string content = ReadRegularFile(path, maxBytes);
  return {content.size(), ec ? 0 : time, ContentHash(content)};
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
    return ContentHash(ReadRegularFile(path, stamp.Size)) != stamp.Hash;
  } catch (const std::exception&) {
    return true;  // unreadable now: better to ask than to overwrite blindly
  }
}

}  // namespace common
