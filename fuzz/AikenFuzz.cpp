// Feeds arbitrary bytes to the Aiken reader: it must read questions or refuse the file with an
// exchange error. Whatever it reads must write as Aiken that reads back to as many questions.
#include <cstdint>
#include <cstdlib>

#include "questions/exchange/ExchangeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)questions::LooksLikeAiken(bytes);
  questions::TImportResult result;
  try {
    result = questions::ReadAiken(bytes, "fuzz.txt");
  } catch (const questions::EExchangeError&) {
    return 0;
  }
  std::vector<const questions::TMechQuestion*> all;
  for (const auto& imported : result.Questions) all.push_back(&imported.Question);
  std::vector<std::string> notes;
  const std::vector<questions::TExportItem> items =
      questions::MakeExportItems(all, questions::CodecOf(questions::TExchangeFormat::efAiken).Items, {}, "/nonexistent", notes);
  const std::string written = questions::WriteAiken(items, notes);
  try {
    if (questions::ReadAiken(written, "back.txt").Questions.size() != items.size()) std::abort();
  } catch (const questions::EExchangeError&) {
    std::abort();  // our own writer made a file that does not read
  }
  return 0;
}
