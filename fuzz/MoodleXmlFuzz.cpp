// Feeds arbitrary bytes to the Moodle XML reader: it must read questions or refuse the file with
// an exchange error, in bounded time and memory; what it reads must write back out.
#include <cstdint>

#include "questions/exchange/ExchangeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const questions::TImportResult result = questions::ReadMoodleXml(bytes, "fuzz.xml");
    std::vector<const questions::TMechQuestion*> all;
    for (const auto& imported : result.Questions) all.push_back(&imported.Question);
    std::vector<std::string> notes;
    (void)questions::WriteMoodleXml(questions::MakeExportItems(all, questions::CodecOf(questions::TExchangeFormat::efMoodleXml).Items, questions::PluginFilePrefix, "/nonexistent", notes));
  } catch (const questions::EExchangeError&) {
  }
  return 0;
}
