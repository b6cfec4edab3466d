/*
 * Reads one HTML character reference through the shared reference reader and turns numeric codes
 * 0x20 to 0xFF into their Windows-1252 characters. It then uses that reader to turn Windows-1252
 * text into UTF-16, where only numeric references that end in ';' and name characters outside the
 * code page are replaced by those characters.
 */
#include "htmlviewer/parse/CharacterReference.h"

#include "common/CodePage1252.h"
#include "htmlviewer/parse/ReferenceReader.h"

namespace htmlviewer {

namespace {

// The text as the reference reader's cursor.
struct TTextCursor {
  std::string_view text;
  size_t at;
  // Reading past the end yields 0 rather than touching memory outside text.
  unsigned char Current() const { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0; }
  void Step() { ++at; }
};

}  // namespace

std::optional<TCharacterReference> ReadCharacterReference(std::string_view text, size_t pos) {
  if (pos >= text.size() || text[pos] != '&') return std::nullopt;
  TTextCursor cursor{text, pos};
  const TReferenceRead read = ReadReference(cursor);
  if (read.Kind == TReferenceKind::None) return std::nullopt;
  char32_t code = read.Code;
  // Numbers below 0x20 and above 0xFF stay as Unicode, so &#150; names the Windows-1252 character
  // at byte 150, not U+0096.
  if (read.Kind == TReferenceKind::Numeric && code <= 0xFF && code >= 0x20)
    code = common::Win1252ToChar16(static_cast<unsigned char>(code));
  return TCharacterReference{code, cursor.at};
}

std::u16string Win1252ToUtf16Letters(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '#') {
      const auto reference = ReadCharacterReference(text, i);
      // Without a reference the code is 0, which fails both tests below, so reference is
      // dereferenced only when one was read.
      const char32_t code = reference ? reference->Code : 0;
      // Lacking means the code page has no byte for the character: either a supplementary code up
      // to MaxReferenceCode, or a non-surrogate BMP code from 0xA0 whose Windows-1252 encoding
      // falls back to '?'.
      const bool lacking = code > 0xFFFF ? code <= MaxReferenceCode
                                         : code >= 0xA0 && (code < 0xD800 || code > 0xDFFF) &&
                                               common::Char16ToWin1252(static_cast<char16_t>(code)) == '?';
      // Only references written with their ';' are read; i then moves to the ';' so the loop's ++i
      // lands after it.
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
