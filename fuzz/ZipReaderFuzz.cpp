// Feeds arbitrary bytes to the zip reader alone: it must list and read the archive or refuse it
// with an exchange error, in bounded time and memory, whatever its end records and directory say.
#include <cstdint>
#include <cstdlib>

#include "questions/exchange/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const questions::TZipReader zip(bytes, "fuzz.zip");
    if (zip.Names().size() > questions::MaxZipEntries) std::abort();
    for (const std::string& name : zip.Names()) {
      const std::optional<uint64_t> size = zip.SizeOf(name);
      if (!size) std::abort();  // every listed name has its entry
      try {
        const std::optional<std::string> read = zip.Read(name, uint64_t{1} << 20);
        if (!read || read->size() != *size) std::abort();
      } catch (const questions::EExchangeError&) {
      }
    }
  } catch (const questions::EExchangeError&) {
  }
  return 0;
}
