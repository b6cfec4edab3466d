/*
 * Converts between Windows-1252 bytes, UTF-16 and UTF-8, and maps the case of Windows-1252 bytes.
 * Bytes below 0x80 and from 0xA0 up stand for the code unit of the same value; only 0x80-0x9F go
 * through HighControls. The UTF-8 side rests on NextUtf8 and AppendUtf8, the surrogate side on
 * ToUtf16Units and inline pairing. Case answers come from one CaseTables, built on the first
 * Cases() call. Utf16ToWin1252 goes through the shared Windows-1252 TCodePageTables.
 */
#include "common/CodePage1252.h"

#include <array>

#include "common/CodePage.h"

namespace common {
namespace {

// Indexed by byte minus 0x80 for bytes 0x80 to 0x9F. Char16ToWin1252 searches it in reverse.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
  CaseTables() {
    for (int i = 0; i < 256; ++i) upper[i] = lower[i] = static_cast<unsigned char>(i);
    // Sets both directions in one call. Every byte never paired maps to itself in both tables.
    auto pair = [this](int up, int low) {
      upper[low] = static_cast<unsigned char>(up);
      lower[up] = static_cast<unsigned char>(low);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    // Skipping 0xD7 also leaves 0xF7 without a partner.
    for (int c = 0xC0; c <= 0xDE; ++c)
      if (c != 0xD7) pair(c, c + 32);
    pair(0x8A, 0x9A);
    pair(0x8C, 0x9C);
    pair(0x8E, 0x9E);
    pair(0x9F, 0xFF);
  }
};

const CaseTables& Cases() {
  static const CaseTables tables;
  return tables;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // Two bytes carry 11 bits: U+00E9 gives 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t NextUtf8(std::string_view text, size_t& pos) {
  // Requires pos < text.size(). The lead byte is always consumed, so a stray continuation byte or
  // an invalid lead yields one U+FFFD and the caller's loop moves on.
  const unsigned char lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra;
  char32_t cp, min;
  if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; min = 0x80; }
  else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; min = 0x800; }
  else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; min = 0x10000; }
  else return 0xFFFD;
  for (int i = 0; i < extra; ++i) {
    // A missing or wrong continuation byte is left unread, so the next call takes it as a new
    // lead. For E2 82 AC, cp goes 0x2, 0x82, then 0x20AC.
    if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  }
  // Rejects overlong forms (C0 80 builds 0, below min 0x80), surrogates and values past U+10FFFF.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

int ToUtf16Units(char32_t cp, char16_t units[2]) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x10000) {
    units[0] = static_cast<char16_t>(cp);
    return 1;
  }
  // For U+1F600, 0xF600 >> 10 is 0x3D, giving 0xD83D, and 0xF600 & 0x3FF is 0x200, giving 0xDE00.
  units[0] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
  units[1] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
  return 2;
}

char16_t Win1252ToChar16(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return HighControls[byte - 0x80];
  return byte;
}

char Char16ToWin1252(char16_t ch) {
  // Only 0x80-0x9F differ from the code unit, so just the 32 entries of HighControls need a
  // search.
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<char>(ch);
  for (size_t i = 0; i < HighControls.size(); ++i)
    if (HighControls[i] == ch) return static_cast<char>(0x80 + i);
  return '?';
}

std::u16string Win1252ToUtf16(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  for (size_t i = 0; i < text.size(); ++i) out[i] = Win1252ToChar16(static_cast<unsigned char>(text[i]));
  return out;
}

std::string Utf16ToWin1252(std::u16string_view text) {
  return TCodePageTables::Of(TCodePage::Windows1252).FromUtf16(text);
}

std::string Win1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (unsigned char byte : text) AppendUtf8(out, Win1252ToChar16(byte));
  return out;
}

std::string Utf8ToWin1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const char32_t cp = NextUtf8(text, pos);
    out += cp > 0xFFFF ? '?' : Char16ToWin1252(static_cast<char16_t>(cp));
  }
  return out;
}

std::string Utf16ToWin1252Html(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t ch = text[i];
    if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      ++i;
      // Combines the pair into one code point, so D83D DE00 becomes 0x1F600 and a single
      // reference, "&#128512;".
      ch = 0x10000 + ((ch - 0xD800) << 10) + (text[i] - 0xDC00u);
    }
    const char byte = ch <= 0xFFFF ? Char16ToWin1252(static_cast<char16_t>(ch)) : '?';
    // A real '?' is written as itself. Any other character that comes back as '?' is written as
    // its decimal code.
    if (byte != '?' || ch == u'?') out += byte;
    else out += "&#" + std::to_string(static_cast<uint32_t>(ch)) + ";";
  }
  return out;
}

std::string Utf8ToWin1252Html(std::string_view text) { return Utf16ToWin1252Html(Utf8ToUtf16(text)); }

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    char16_t units[2];
    // Appends as many units as ToUtf16Units reports, one or two.
    out.append(units, ToUtf16Units(NextUtf8(text, pos), units));
  }
  return out;
}

unsigned char Win1252Upper(unsigned char byte) { return Cases().upper[byte]; }
unsigned char Win1252Lower(unsigned char byte) { return Cases().lower[byte]; }
// A byte counts as a capital exactly when lowering changes it, and as small when raising it does.
bool Win1252IsUpper(unsigned char byte) { return Cases().lower[byte] != byte; }
bool Win1252IsLower(unsigned char byte) { return Cases().upper[byte] != byte; }

bool Win1252IsAlpha(unsigned char byte) {
  // Letters without a case partner still count: sharp s, the feminine and masculine ordinals, micro.
  return Win1252IsUpper(byte) || Win1252IsLower(byte) || byte == 0xDF || byte == 0xAA || byte == 0xBA ||
         byte == 0xB5 || byte == 0x83;
}

std::string Win1252ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(Win1252Upper(static_cast<unsigned char>(c)));
  return out;
}

std::string Win1252ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(Win1252Lower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace common
