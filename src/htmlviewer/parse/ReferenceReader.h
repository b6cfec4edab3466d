#pragma once
// The one reader of character references: "&#952;", "&#x3B8;" or "&theta;", the ";" optional.
// The page scanner, the readers of question texts and the spelling rule that skips references all
// read them here, so that they agree on where a reference starts, ends and what it names.
#include <cstddef>
#include <cstdint>

#include "htmlviewer/parse/Vocabulary.h"

namespace htmlviewer {

// The character the scanner reads at the end of a page.
constexpr unsigned char EofChar = 26;
// The longest reference name read.
constexpr size_t MaxReferenceName = 11;
constexpr char32_t MaxReferenceCode = 0x10FFFF;

enum class TReferenceKind : uint8_t { None, Numeric, Named };

struct TReferenceRead {
  TReferenceKind Kind = TReferenceKind::None;
  char32_t Code = 0;    // as written: a number up to 255 is for the caller to read in its code page
  bool Closed = false;  // ended by a ";", which was taken
};

namespace detail {
inline int ReferenceDigit(unsigned char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
inline bool IsNameCharacter(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
template <class TCursor>
bool TakeSemicolon(TCursor& cursor) {
  if (cursor.Current() != ';') return false;
  cursor.Step();
  return true;
}
}  // namespace detail

// Reads the reference whose "&" is under the cursor. The cursor offers Current(), the character
// under it (below 9 or EofChar past the end), and Step(), which moves on by one. The cursor is left
// after the reference, or, when none starts here, after what was looked at: "&#", "&#x", or "&"
// and a name that names nothing (its first character may be any but a space, a line end, "<" or
// the end, so that "&&amp;" is text as a whole).
template <class TCursor>
TReferenceRead ReadReference(TCursor& cursor) {
  cursor.Step();
  if (cursor.Current() == '#') {
    cursor.Step();
    int base = 10;
    if ((cursor.Current() | 0x20) == 'x') {
      cursor.Step();
      base = 16;
    }
    if (detail::ReferenceDigit(cursor.Current(), base) < 0) return {};
    char32_t code = 0;
    for (int d = detail::ReferenceDigit(cursor.Current(), base); d >= 0;
         d = detail::ReferenceDigit(cursor.Current(), base)) {
      // Digits beyond the last code point cannot make a character: stop growing, keep reading.
      if (code <= MaxReferenceCode) code = code * static_cast<char32_t>(base) + static_cast<char32_t>(d);
      cursor.Step();
    }
    return {TReferenceKind::Numeric, code, detail::TakeSemicolon(cursor)};
  }
  const unsigned char first = cursor.Current();
  if (first == '<' || first == ' ' || first == '\r' || first == EofChar || first < 9) return {};
  char name[MaxReferenceName];
  size_t length = 0;
  name[length++] = static_cast<char>(first);
  cursor.Step();
  while (length < MaxReferenceName && detail::IsNameCharacter(cursor.Current())) {
    name[length++] = static_cast<char>(cursor.Current());
    cursor.Step();
  }
  const auto code = FindNamedReference(std::string_view(name, length));
  if (!code) return {};
  return {TReferenceKind::Named, *code, detail::TakeSemicolon(cursor)};
}

}  // namespace htmlviewer
