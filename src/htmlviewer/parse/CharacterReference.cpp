#include "htmlviewer/parse/CharacterReference.h"

#include "common/CodePage1252.h"
#include "htmlviewer/parse/Vocabulary.h"

namespace htmlviewer {

namespace {

// The longest reference name the viewer reads.
constexpr size_t MaxReferenceName = 11;
constexpr char32_t MaxCodePoint = 0x10FFFF;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

}  // namespace

std::optional<TCharacterReference> ReadCharacterReference(std::string_view text, size_t pos) {
  if (pos >= text.size() || text[pos] != '&') return std::nullopt;
  size_t at = pos + 1;
  char32_t code = 0;
  if (at < text.size() && text[at] == '#') {
    ++at;
    const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
    if (hex) ++at;
    const size_t digits = at;
    auto digit = [hex](char ch) -> int {
      if (IsDigit(ch)) return ch - '0';
      if (hex && ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
      if (hex && ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
      return -1;
    };
    for (; at < text.size() && digit(text[at]) >= 0; ++at)
      if (code <= MaxCodePoint) code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit(text[at]));
    if (at == digits) return std::nullopt;
    if (code <= 0xFF && code >= 0x20) code = common::Win1252ToChar16(static_cast<unsigned char>(code));
  } else {
    while (at < text.size() && at - pos - 1 < MaxReferenceName && (IsLetter(text[at]) || IsDigit(text[at]))) ++at;
    const auto found = FindNamedReference(text.substr(pos + 1, at - pos - 1));
    if (at == pos + 1 || !found) return std::nullopt;
    code = *found;
  }
  if (at < text.size() && text[at] == ';') ++at;
  return TCharacterReference{code, at};
}

std::u16string Win1252ToUtf16Letters(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '#') {
      const auto reference = ReadCharacterReference(text, i);
      const char32_t code = reference ? reference->Code : 0;
      const bool lacking = code > 0xFFFF ? code <= MaxCodePoint
                                         : code >= 0xA0 && (code < 0xD800 || code > 0xDFFF) &&
                                               common::Char16ToWin1252(static_cast<char16_t>(code)) == '?';
      if (lacking && text[reference->End - 1] == ';') {
        char16_t units[2];
        out.append(units, static_cast<size_t>(common::ToUtf16Units(code, units)));
        i = reference->End - 1;
        continue;
      }
    }
    out += common::Win1252ToChar16(static_cast<unsigned char>(text[i]));
  }
  return out;
}

std::string Win1252ToUtf8Letters(std::string_view text) { return common::Utf16ToUtf8(Win1252ToUtf16Letters(text)); }

}  // namespace htmlviewer
