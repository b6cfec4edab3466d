/*
 * Reads and builds zip archives held in memory, through the LibZip() function table. TZipReader
 * first scans the raw bytes for the entry count each end record declares. It then opens the
 * archive and checks every entry's name, link flag, sizes and compression ratio, keeping each
 * file's index and inflated size in entries_ and its name in names_. Read later inflates one entry
 * by that index, never more bytes than were recorded for it. TZipWriter only collects files until
 * Finish writes them all into a fresh memory buffer and reads the finished archive back out.
 */
#include "questions/exchange/ZipArchive.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "common/Exception.h"
#include "common/Translate.h"
#include "questions/exchange/LibZip.h"

namespace questions {
namespace {

// Copies the message into a std::string before zip_error_fini releases the error, so the caller
// must not finish the same error again.
std::string ErrorText(zip_error_t& error) {
  std::string text = LibZip().zip_error_strerror(&error);
  LibZip().zip_error_fini(&error);
  return text;
}

// A name that would leave the folder it is unpacked in: absolute, on a drive, or climbing out with "..".
bool IsUnsafeName(std::string_view name) {
  // A backslash counts as a separator as well as a slash, so names made on Windows are held to the
  // same rule; an empty name is refused too.
  if (name.empty() || name.front() == '/' || name.front() == '\\') return true;
  if (name.size() >= 2 && name[1] == ':') return true;  // "C:..."
  // Splits on both separators and looks for a whole component equal to "..": "a/../b" and "..\\x"
  // are refused, "a..b" is not. The loop runs while start <= size so that the last component, even
  // an empty one after a trailing slash, is still looked at.
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return name.find('\0') != std::string_view::npos;
}

bool IsLink(zip_t* zip, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  // An entry whose attributes cannot be read is taken as no link. For an entry made on Unix the
  // upper 16 bits of the external attributes hold the file mode, whose type bits mark a symbolic
  // link.
  if (LibZip().zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

uint64_t LittleEndian(std::string_view data, size_t at, size_t bytes) {
  uint64_t value = 0;
  // Walks from the highest byte down, so the byte at "at" ends up least significant: the bytes
  // 0x34 0x12 give 0x1234.
  for (size_t i = bytes; i-- > 0;) value = value << 8 | static_cast<unsigned char>(data[at + i]);
  return value;
}

// The most entries that an end record near the end of data declares (a zip64 one included), read
// before the archive is opened: the library would read a directory of any length whole. Every
// candidate counts, since a comment may hold what looks like one.
uint64_t DeclaredEntries(std::string_view data) {
  // An end record is 22 bytes followed by a comment of at most 65535 bytes, so it can only start
  // within the last 22 + 65535 bytes; first is the lowest start tried.
  constexpr size_t EndRecordSize = 22, Zip64LocatorSize = 20, Zip64RecordSize = 56, MaxCommentSize = 0xFFFF;
  uint64_t most = 0;
  if (data.size() < EndRecordSize) return 0;
  const size_t first = data.size() > EndRecordSize + MaxCommentSize ? data.size() - EndRecordSize - MaxCommentSize : 0;
  // Starts at the last place a whole end record fits (size - 22) and walks down; testing before
  // the decrement lets first itself, 0 included, be tried without wrapping around.
  for (size_t at = data.size() - EndRecordSize + 1; at-- > first;) {
    if (data.substr(at, 4) != "PK\x05\x06") continue;
    // Bytes 10 and 11 of the end record hold the total number of entries.
    uint64_t count = LittleEndian(data, at + 10, 2);
    // 0xFFFF means the real count is in the zip64 record, found through the locator that sits
    // directly before the end record; bytes 8 to 15 of the locator give that record's offset.
    if (count == 0xFFFF && at >= Zip64LocatorSize && data.substr(at - Zip64LocatorSize, 4) == "PK\x06\x07") {
      const uint64_t record = LittleEndian(data, at - Zip64LocatorSize + 8, 8);
      // The offset comes from the data itself, so it is only followed when a whole 56-byte record
      // fits there; that record's entry count is at bytes 32 to 39.
      if (data.size() >= Zip64RecordSize && record <= data.size() - Zip64RecordSize &&
          data.substr(record, 4) == "PK\x06\x06")
        count = LittleEndian(data, record + 32, 8);
    }
    most = std::max(most, count);
  }
  return most;
}

// A size in whole megabytes, for messages.
std::string Megabytes(uint64_t bytes) { return std::to_string(bytes >> 20); }

}  // namespace

// The first signature starts a local file header, the second an end record, which alone makes up
// an archive with no entries.
bool LooksLikeZip(std::string_view data) { return data.starts_with("PK\x03\x04") || data.starts_with("PK\x05\x06"); }

TZipReader::TZipReader(std::string_view data, std::string_view fileName) : fileName_(fileName) {
  const auto fail = [&](const std::string& reason) { return EExchangeError(fileName_, 0, reason); };
  const auto tooMany = [&] {
    return fail(common::Args(common::Tr("ZipArchive", "the zip file holds more than %1 files"),
                             {std::to_string(MaxZipEntries)}));
  };
  // The raw bytes are counted before any libzip call, and the count libzip reports after opening
  // is checked again below.
  if (DeclaredEntries(data) > MaxZipEntries) throw tooMany();
  zip_error_t error;
  LibZip().zip_error_init(&error);
  // With freep 0 the source reads data in place and never frees it, which is why data must outlive
  // the reader.
  zip_source_t* source = LibZip().zip_source_buffer_create(data.data(), data.size(), 0, &error);
  if (!source)
    throw fail(common::Args(common::Tr("ZipArchive", "the zip file cannot be read: %1"), {ErrorText(error)}));
  // ZIP_CHECKCONS has libzip check the archive's consistency as it opens it. On failure the source
  // still has to be freed here; on success it goes with zip_.
  zip_ = LibZip().zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!zip_) {
    LibZip().zip_source_free(source);
    throw fail(
        common::Args(common::Tr("ZipArchive", "the file is not a zip file that can be read (%1)"), {ErrorText(error)}));
  }
  LibZip().zip_error_fini(&error);
  // From here zip_ is open. A constructor that throws never runs the destructor, so the catch
  // below discards zip_ itself.
  try {
    const zip_int64_t count = LibZip().zip_get_num_entries(zip_, 0);
    // A negative count is libzip's error value; it is reported as too many entries.
    if (count < 0 || static_cast<uint64_t>(count) > MaxZipEntries) throw tooMany();
    uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
      zip_stat_t stat;
      LibZip().zip_stat_init(&stat);
      // An entry whose name or inflated size is unknown cannot be checked, so it refuses the
      // archive; index + 1 numbers entries from 1 in the message.
      if (LibZip().zip_stat_index(zip_, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
        throw fail(
            common::Args(common::Tr("ZipArchive", "entry %1 of the zip file is damaged"), {std::to_string(index + 1)}));
      const std::string name = stat.name;
      if (IsUnsafeName(name))
        throw fail(
            common::Args(common::Tr("ZipArchive", "the zip file holds \"%1\", a name outside its own folder"), {name}));
      if (IsLink(zip_, index))
        throw fail(common::Args(common::Tr("ZipArchive", "the zip file holds \"%1\", a link"), {name}));
      // When the compressed size is unknown the inflated size takes its place, which makes the
      // ratio 1 and leaves only the size limits.
      const uint64_t packed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : stat.size;
      // Entries of 1 MB or less are never taken for bombs. For example, 10 MB from 40 KB gives
      // 10485760 / 40960 = 256 > 200 and is refused, while 10 MB from 100 KB gives 102 and passes.
      // max(packed, 1) keeps a compressed size of 0 from dividing by zero.
      if (stat.size > ZipRatioFloor && stat.size / std::max<uint64_t>(packed, 1) > MaxZipRatio)
        throw fail(common::Args(common::Tr("ZipArchive",
                                           "\"%1\" would unpack to %2 MB from %3 bytes: the zip file looks made "
                                           "to fill the disk or the memory (a zip bomb) and is not read"),
                                {name, Megabytes(stat.size), std::to_string(packed)}));
      total += stat.size;
      // Before this addition total was at most the limit, so testing stat.size on its own also
      // catches an entry large enough to wrap the sum around.
      if (stat.size > MaxZipInflatedSize || total > MaxZipInflatedSize)
        throw fail(common::Args(common::Tr("ZipArchive", "the files in the zip file add up to more than %1 MB"),
                                {Megabytes(MaxZipInflatedSize)}));
      // Folders have passed every check and count towards the total but are not listed. name
      // cannot be empty here, since IsUnsafeName refuses an empty name.
      if (name.back() == '/') continue;  // a folder
      // Of entries with the same name, the first is kept and listed once; later ones only add to
      // the total.
      if (entries_.emplace(name, TEntry{index, stat.size}).second) names_.push_back(name);
    }
  } catch (...) {
    LibZip().zip_discard(zip_);
    throw;
  }
}

// zip_discard closes the archive without writing anything back.
TZipReader::~TZipReader() { LibZip().zip_discard(zip_); }

std::optional<uint64_t> TZipReader::SizeOf(const std::string& name) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return std::nullopt;
  return found->second.Size;
}

std::optional<std::string> TZipReader::Read(const std::string& name, uint64_t limit) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return std::nullopt;
  const TEntry& entry = found->second;
  // The limit is compared with the directory's size before anything is inflated.
  if (entry.Size > limit)
    throw EExchangeError(fileName_, 0,
                         common::Args(common::Tr("ZipArchive", "\"%1\" in the zip file is larger than %2 MB"),
                                      {name, Megabytes(limit)}));
  zip_file_t* file = LibZip().zip_fopen_index(zip_, entry.Index, 0);
  const auto damaged = [&] {
    return EExchangeError(fileName_, 0,
                          common::Args(common::Tr("ZipArchive",
                                                  "\"%1\" in the zip file is damaged or "
                                                  "compressed in a way that cannot be read"),
                                       {name}));
  };
  if (!file) throw damaged();
  // Never more than the size the directory gave, which the bounds were checked against; the
  // checksum at the end finds an entry whose data says otherwise.
  std::string bytes(entry.Size, '\0');
  uint64_t got = 0;
  // zip_fread may return fewer bytes than asked for. The loop stops at the recorded size, or at
  // the end of the data or an error (n <= 0).
  while (got < entry.Size) {
    const zip_int64_t n = LibZip().zip_fread(file, bytes.data() + got, entry.Size - got);
    if (n <= 0) break;
    got += static_cast<uint64_t>(n);
  }
  char extra;
  // One more byte read past the recorded size reveals data longer than the directory says; for an
  // empty entry this is the only read.
  const bool longer = got == entry.Size && LibZip().zip_fread(file, &extra, 1) > 0;
  // zip_fclose runs before any throw, so the file is always closed; a nonzero result also counts
  // as damage.
  const bool failed = LibZip().zip_fclose(file) != 0;
  if (got != entry.Size || longer || failed) throw damaged();
  return bytes;
}

// Nothing is built yet. Finish is const and leaves files_ as it is, so it can be called again.
void TZipWriter::Add(std::string name, std::string bytes, TStorage storage) {
  files_.push_back({std::move(name), std::move(bytes), storage});
}

std::string TZipWriter::Finish() const {
  const auto fail = [](const std::string& reason) { return common::Exception("The zip file could not be built: " + reason); };
  zip_error_t error;
  LibZip().zip_error_init(&error);
  // An empty buffer source; zip_close later writes the archive's bytes into it.
  zip_source_t* out = LibZip().zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!out) throw fail(ErrorText(error));
  LibZip().zip_source_keep(out);  // outlives the archive, which writes into it when closed
  struct TSourceFree {
    void operator()(zip_source_t* s) const { LibZip().zip_source_free(s); }
  };
  // keep frees out on every way out of Finish, throws included.
  const std::unique_ptr<zip_source_t, TSourceFree> keep(out);
  // ZIP_TRUNCATE starts an empty archive instead of reading one from out.
  zip_t* zip = LibZip().zip_open_from_source(out, ZIP_TRUNCATE, &error);
  if (!zip) throw fail(ErrorText(error));
  LibZip().zip_error_fini(&error);
  for (const TFile& file : files_) {
    // Each file's source points into files_ without copying (freep 0); the bytes stay valid
    // through zip_close because Finish does not change files_.
    zip_source_t* data = LibZip().zip_source_buffer(zip, file.Bytes.data(), file.Bytes.size(), 0);
    const zip_int64_t index = data ? LibZip().zip_file_add(zip, file.Name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // A source that zip_file_add refused still has to be freed here; discarding the archive
      // writes nothing into out.
      if (data) LibZip().zip_source_free(data);
      const std::string reason = LibZip().zip_strerror(zip);
      LibZip().zip_discard(zip);
      throw fail(reason);
    }
    // Stored entries keep their bytes as they are; all others are deflated.
    LibZip().zip_set_file_compression(zip, static_cast<zip_uint64_t>(index),
                             file.Storage == TStorage::sStored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  }
  // Compression and writing into out happen here. On failure the archive is discarded, so out
  // holds no finished archive.
  if (LibZip().zip_close(zip) != 0) {
    const std::string reason = LibZip().zip_strerror(zip);
    LibZip().zip_discard(zip);
    throw fail(reason);
  }
  zip_stat_t stat;
  LibZip().zip_stat_init(&stat);
  // After closing, out holds the whole archive. Its size comes from the source's stat, and it is
  // read back in one call.
  if (LibZip().zip_source_stat(out, &stat) != 0 || LibZip().zip_source_open(out) != 0) throw fail("its bytes cannot be read back");
  std::string bytes(stat.size, '\0');
  const zip_int64_t n = LibZip().zip_source_read(out, bytes.data(), stat.size);
  LibZip().zip_source_close(out);
  // A short read also counts as failure.
  if (n < 0 || static_cast<uint64_t>(n) != stat.size) throw fail("its bytes cannot be read back");
  return bytes;
}

}  // namespace questions
