// Feeds arbitrary bytes to the QTI 1.2 and 2.1 readers as XML documents: each must read questions
// or refuse the file with an exchange error. What one reads must write as a package that the same
// reader reads back without an error.
#include <cstdint>
#include <cstdlib>

#include "questions/exchange/ExchangeFormat.h"

namespace {

using namespace questions;

using TReader = TImportResult (*)(std::string_view, std::string_view, const TPictureLookup&, const common::TProgress&);

// Pictures beside the document: a source names a small picture or nothing.
std::optional<std::string> Lookup(std::string_view source) {
  if (source.size() % 3 == 0) return std::nullopt;
  return std::string("GIF89a\x10\x00\x08\x00", 10);
}

void Check(std::string_view bytes, TReader read, TExchangeFormat format) {
  TImportResult result;
  try {
    result = read(bytes, "fuzz.xml", Lookup, {});
  } catch (const EExchangeError&) {
    return;
  }
  std::vector<const TMechQuestion*> all;
  for (const auto& imported : result.Questions) all.push_back(&imported.Question);
  std::vector<std::string> notes;
  const std::vector<TExportItem> items = MakeExportItems(all, CodecOf(format).Items, "images/", "/nonexistent", notes);
  const std::string package = format == TExchangeFormat::efQti12 ? WriteQti12(items, "fuzz") : WriteQti21(items, "fuzz", notes);
  try {
    (void)read(package, "back.zip", Lookup, {});
  } catch (const EExchangeError&) {
    std::abort();  // our own writer made a package that does not read
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes, ReadQti12, TExchangeFormat::efQti12);
  Check(bytes, ReadQti21, TExchangeFormat::efQti21);
  return 0;
}
