// Arbitrary questions written as a web page, the whole way an export goes: the page holds every
// question, and no tag made from the questions' markup can run, load or lead elsewhere.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <regex>

#include "FuzzQuestions.h"
#include "ScratchFile.h"
#include "common/Files.h"
#include "questions/exchange/Exchange.h"

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Whether a tag of the questions' part of the page could run, load or lead elsewhere: an element
// of those kinds, or an event handler among its attributes (their quoted values set aside). Text
// there holds no '<' of its own (it is escaped), so every '<' starts a tag the writer made.
bool Unsafe(std::string_view tag) {
  static const std::regex values(R"("[^"]*")"), handler(R"(\son[a-z]+\s*=)"),
      kinds(R"(^</?(script|style|iframe|a|object|embed|form|input|link|meta|base)\b)");
  const std::string names = std::regex_replace(Lower(tag), values, "\"\"");
  return std::regex_search(names, handler) || std::regex_search(names, kinds);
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
  const size_t main = html.find("<main>"), end = html.find("</main>");
  if (main == std::string::npos || end == std::string::npos || html.find("<script", end) == std::string::npos) std::abort();
  size_t sections = 0;
  for (size_t at = html.find('<', main); at < end; at = html.find('<', at + 1)) {
    const size_t close = html.find('>', at);
    if (close == std::string::npos || close > end || Unsafe(std::string_view(html).substr(at, close + 1 - at))) std::abort();
    sections += html.compare(at, 9, "<section ") == 0 ? 1 : 0;
  }
  if (sections != result.Written) std::abort();
  return 0;
}
