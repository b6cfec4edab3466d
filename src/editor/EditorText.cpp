/*
 * Converts question text between the record's Windows-1252 form with CR LF lines and the text
 * box's UTF-16 form with LF lines.
 */
#include "editor/EditorText.h"

#include "common/CodePage1252.h"
#include "htmlviewer/parse/CharacterReference.h"

namespace editor {

std::u16string RecordTextToBox(std::string_view text) {
  const std::u16string wide = htmlviewer::Win1252ToUtf16Letters(text);
  std::u16string out;
  out.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    if (wide[i] == u'\r') {
      // A CR directly followed by LF is consumed as one break, so "a\r\nb" gives "a\nb", not two
      // breaks.
      if (i + 1 < wide.size() && wide[i + 1] == u'\n') ++i;
      out += u'\n';
    } else {
      out += wide[i];
    }
  }
  return out;
}

std::string BoxTextToRecord(std::u16string_view text) {
  std::u16string lines;
  lines.reserve(text.size() + text.size() / 16);
  for (const char16_t ch : text) {
    if (ch == u'\n' || ch == u'\u2029' || ch == u'\u2028') lines += u"\r\n";
    else lines += ch;
  }
  return common::Utf16ToWin1252Html(lines);
}

}  // namespace editor
