#include "editor/EditorText.h"

#include "common/CodePage1252.h"

namespace editor {

std::u16string RecordTextToBox(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += u'\n';
    } else {
      out += common::Win1252ToChar16(byte);
    }
  }
  return out;
}

std::string BoxTextToRecord(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i];
    if (ch == u'\n' || ch == u'\u2029' || ch == u'\u2028') {
      out += "\r\n";
    } else if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out += '?';  // one character outside the code page, not two
      ++i;
    } else {
      out += common::Char16ToWin1252(ch);
    }
  }
  return out;
}

}  // namespace editor
