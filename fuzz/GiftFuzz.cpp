// Feeds arbitrary bytes to the GIFT reader: it must read questions or refuse the file with an
// exchange error. Whatever it reads must write as GIFT that reads back without an error.
#include <cstdint>
#include <cstdlib>

#include "questions/exchange/ExchangeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Pictures are looked up beside the file; here a source names a small picture or nothing.
  const questions::TPictureLookup lookup = [](std::string_view source) -> std::optional<std::string> {
    if (source.size() % 3 == 0) return std::nullopt;
    return std::string("GIF89a\x10\x00\x08\x00", 10);
  };
  questions::TImportResult result;
  try {
    result = questions::ReadGift(bytes, "fuzz.gift", lookup);
  } catch (const questions::EExchangeError&) {
    return 0;
  }
  std::vector<const questions::TMechQuestion*> all;
  for (const auto& imported : result.Questions) all.push_back(&imported.Question);
  std::vector<std::string> notes;
  const std::string written = questions::WriteGift(questions::MakeExportItems(all, questions::CodecOf(questions::TExchangeFormat::efGift).Items, "fuzz_images/", "/nonexistent", notes));
  try {
    (void)questions::ReadGift(written, "back.gift", lookup);
  } catch (const questions::EExchangeError&) {
    std::abort();  // our own writer made a file that does not read
  }
  return 0;
}
