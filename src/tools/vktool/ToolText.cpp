#include "tools/vktool/ToolText.h"

namespace vktool {

std::string PlainLines(std::string_view utf8, std::string_view indent) {
  constexpr std::string_view LineSeparator = "\xE2\x80\xA8", ParagraphSeparator = "\xE2\x80\xA9";
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size(); ++i) {
    const std::string_view rest = utf8.substr(i);
    if (rest.starts_with(LineSeparator) || rest.starts_with(ParagraphSeparator)) {
      i += LineSeparator.size() - 1;
    } else if (utf8[i] == '\r') {
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else if (utf8[i] != '\n') {
      out += utf8[i];
      continue;
    }
    out += '\n';
    out += indent;
  }
  return out;
}

}  // namespace vktool
