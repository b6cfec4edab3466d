#include "editor/EditorText.h"

#include <algorithm>

#include "common/CodePage1252.h"

namespace editor {

namespace {

bool IsLineBreak(char16_t ch) { return ch == u'\n' || ch == u'\u2029' || ch == u'\u2028'; }

// The character at text[i], a surrogate pair counted as one; i is left on its last unit.
char32_t CharacterAt(std::u16string_view text, size_t& i) {
  const char16_t ch = text[i];
  if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
    ++i;
    return 0x10000 + ((static_cast<char32_t>(ch) - 0xD800) << 10) + (text[i] - 0xDC00);
  }
  return ch;
}

// Whether the code page holds the character ('?' itself is stored as it is).
bool Storable(char32_t ch) { return ch < 0x10000 && (ch == u'?' || common::Char16ToWin1252(static_cast<char16_t>(ch)) != '?'); }

}  // namespace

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

std::string BoxTextToRecord(std::u16string_view text, TUnstorable unstorable) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsLineBreak(text[i])) {
      out += "\r\n";
      continue;
    }
    const char32_t ch = CharacterAt(text, i);
    if (Storable(ch)) out += common::Char16ToWin1252(static_cast<char16_t>(ch));
    else if (unstorable == TUnstorable::usReference) out += "&#" + std::to_string(static_cast<uint32_t>(ch)) + ";";
    else out += '?';  // one character outside the code page, even when it takes two units
  }
  return out;
}

std::u32string UnstorableCharacters(std::u16string_view text) {
  std::u32string found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsLineBreak(text[i])) continue;
    const char32_t ch = CharacterAt(text, i);
    if (!Storable(ch) && std::find(found.begin(), found.end(), ch) == found.end()) found += ch;
  }
  return found;
}

}  // namespace editor
