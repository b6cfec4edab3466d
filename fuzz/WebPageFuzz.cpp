// Arbitrary questions written as a web page, the whole way an export goes: the page holds every
// question, and nothing of the questions' markup can run, load or lead elsewhere.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "FuzzQuestions.h"
#include "ScratchFile.h"
#include "common/Files.h"
#include "questions/exchange/Exchange.h"

namespace {

size_t CountIgnoringCase(std::string text, std::string_view part) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::TScratchFolder folder("fuzz-web-page");
  static const bool pictureWritten = (common::WriteFileAtomic(folder.Path() / "p#1.png", fuzz::SmallPng), true);
  (void)pictureWritten;
  const questions::TQuestions bank =
      fuzz::QuestionsFrom(std::string_view(reinterpret_cast<const char*>(data), size), "p#1.png");
  const std::filesystem::path page = folder.Path() / "page.html";
  const questions::TExportResult result =
      questions::ExportQuestions(fuzz::Pointers(bank), questions::TExchangeFormat::efWebPage, page, folder.Path());
  const std::string html = common::ReadWholeFile(page);
  if (CountIgnoringCase(html, "<script") != 1 || CountIgnoringCase(html, "<iframe") != 0 ||
      CountIgnoringCase(html, "<a ") != 0 || CountIgnoringCase(html, " onerror") != 0 ||
      CountIgnoringCase(html, " onclick=\"") != 0)
    std::abort();
  if (CountIgnoringCase(html, "<section") != result.Written) std::abort();
  return 0;
}
