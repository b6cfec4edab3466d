#pragma once
// Zip archives in memory, through libzip: the container of content packages.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "questions/exchange/ExchangeTypes.h"

typedef struct zip zip_t;

namespace questions {

// More entries than a package of thousands of questions, each a file with a picture or two,
// holds; the directory of a larger archive is not walked.
constexpr size_t MaxZipEntries = 50000;
// All entries inflated together: as much as the largest exchange file that is read whole.
constexpr uint64_t MaxZipInflatedSize = MaxExchangeFileSize;
// Deflate reaches about 1000:1 on the most repetitive data; XML and pictures come nowhere near
// 100:1. An entry that claims more, past a size too small to matter, is taken for a zip bomb.
constexpr uint64_t MaxZipRatio = 200;
constexpr uint64_t ZipRatioFloor = uint64_t{1} << 20;

// A zip archive that data holds. Opening it checks every entry before anything is inflated: a
// name with "..", a name that is absolute or a link refuses the whole archive, as do too many
// entries, too large ones and a zip bomb. Errors are EExchangeError naming fileName. The reader
// reads data where it is: data must outlive it.
class TZipReader {
public:
  TZipReader(std::string_view data, std::string_view fileName);
  ~TZipReader();
  TZipReader(const TZipReader&) = delete;
  TZipReader& operator=(const TZipReader&) = delete;

  // The names of the files, in the archive's order (folders left out).
  const std::vector<std::string>& Names() const { return names_; }
  // The inflated size of the file of that name, or nothing when there is none.
  std::optional<uint64_t> SizeOf(const std::string& name) const;
  // The bytes of the file of that name, or nothing when there is none. Throws EExchangeError when
  // it is larger than limit or damaged.
  std::optional<std::string> Read(const std::string& name, uint64_t limit) const;

private:
  struct TEntry {
    uint64_t Index = 0, Size = 0;
  };
  zip_t* zip_ = nullptr;
  std::string fileName_;
  std::vector<std::string> names_;
  std::map<std::string, TEntry> entries_;
};

// Whether data starts as a zip archive does (an empty archive included).
bool LooksLikeZip(std::string_view data);

// A zip archive built in memory: pictures stored as they are, other files deflated.
class TZipWriter {
public:
  enum class TStorage { sDeflated, sStored };
  void Add(std::string name, std::string bytes, TStorage storage = TStorage::sDeflated);
  // The archive's bytes.
  std::string Finish() const;

private:
  struct TFile {
    std::string Name, Bytes;
    TStorage Storage;
  };
  std::vector<TFile> files_;
};

}  // namespace questions
