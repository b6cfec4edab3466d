// Feeds arbitrary text to the web page's markup cleaner: what comes out must hold only the kept
// elements, closed in the order they were opened, and must come out unchanged when cleaned again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "questions/exchange/WebMarkup.h"

namespace {

bool IsNameChar(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'); }

// Every tag names a kept element in lower case; end tags match the latest open element; nothing
// is left open.
void CheckWellFormed(std::string_view html) {
  static const std::string_view voids[] = {"br", "wbr", "hr"};
  static const std::string_view dropped[] = {"script", "style", "img", "a", "iframe", "input", "button", "object"};
  std::vector<std::string> open;
  for (size_t pos = html.find('<'); pos != std::string_view::npos; pos = html.find('<', pos + 1)) {
    const bool end = pos + 1 < html.size() && html[pos + 1] == '/';
    size_t stop = pos + (end ? 2 : 1);
    while (stop < html.size() && IsNameChar(html[stop])) ++stop;
    const std::string name(html.substr(pos + (end ? 2 : 1), stop - pos - (end ? 2 : 1)));
    if (name.empty()) std::abort();  // a bare '<' must have been escaped
    for (std::string_view tag : dropped)
      if (name == tag) std::abort();
    bool isVoid = false;
    for (std::string_view tag : voids) isVoid = isVoid || name == tag;
    if (end) {
      if (open.empty() || open.back() != name) std::abort();
      open.pop_back();
    } else if (!isVoid) {
      open.push_back(name);
    }
  }
  if (!open.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view html(reinterpret_cast<const char*>(data), size);
  const std::string clean = questions::BrowserMarkup(html);
  CheckWellFormed(clean);
  if (questions::BrowserMarkup(clean) != clean) std::abort();
  return 0;
}
