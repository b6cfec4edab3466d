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

}  // namespace htmlviewer
