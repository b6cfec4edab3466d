/*
 * Builds lookup tables for three Windows code pages (byte to UTF-16 character, character back to
 * byte, case partner of each byte, whether a byte is a letter) and converts whole strings with
 * them. TCodePageTables::Of hands out one shared instance per code page. Its constructor first
 * fills chars_ and the sorted reverse table bytesByChar_, then derives upper_ and lower_ from
 * UpperOf and LowerOf, then alpha_. The UTF conversions combine these tables with the helpers of
 * CodePage1252. BaseLetter and CodePageOfLanguage stand apart from the tables.
 */
#include "common/CodePage.h"

#include <algorithm>

#include "common/CodePage1252.h"

namespace common {
namespace {

// The upper halves of the two other code pages; the bytes they leave undefined stand for the C1
// control of the same value, as with Windows-1252.
constexpr std::array<char16_t, 128> Upper1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

constexpr std::array<char16_t, 128> Upper1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// The upper-case partner of a letter of these code pages (Basic Latin, Latin-1, Latin Extended-A,
// Cyrillic), or the character itself.
char16_t UpperOf(char16_t ch) {
  // Each step handles one block by arithmetic on its layout. In Basic Latin, Latin-1 and the main
  // Cyrillic row, partners lie 32 apart, so 0x61 gives 0x41. Units outside every range come back
  // unchanged.
  if (ch >= u'a' && ch <= u'z') return ch - 32;
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return ch - 32;
  if (ch == 0xFF) return 0x178;
  // In this range the capital is even and its small letter the next odd value, so clearing bit 0
  // gives the capital: 0x107 & ~1 is 0x106.
  if (ch >= 0x100 && ch <= 0x137) return ch & ~1;
  // Here the parity is reversed (odd capital, then even small letter), so an even unit steps down
  // one: 0x13A gives 0x139, while 0x139 stays.
  if ((ch >= 0x139 && ch <= 0x148) || (ch >= 0x179 && ch <= 0x17E)) return (ch & 1) ? ch : ch - 1;
  if (ch >= 0x14A && ch <= 0x177) return ch & ~1;
  if (ch >= 0x430 && ch <= 0x44F) return ch - 32;
  // The second Cyrillic row sits 80 above its capitals: 0x451 - 80 is 0x401.
  if (ch >= 0x450 && ch <= 0x45F) return ch - 80;
  if (ch == 0x491) return 0x490;
  return ch;
}

// Mirrors UpperOf range for range: 0x41 gives 0x61, 0x106 | 1 gives 0x107, 0x139 + 1 gives 0x13A,
// and 0x401 + 80 gives 0x451.
char16_t LowerOf(char16_t ch) {
  if (ch >= u'A' && ch <= u'Z') return ch + 32;
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return ch + 32;
  if (ch == 0x178) return 0xFF;
  if (ch >= 0x100 && ch <= 0x137) return ch | 1;
  if ((ch >= 0x139 && ch <= 0x148) || (ch >= 0x179 && ch <= 0x17E)) return (ch & 1) ? ch + 1 : ch;
  if (ch >= 0x14A && ch <= 0x177) return ch | 1;
  if (ch >= 0x410 && ch <= 0x42F) return ch + 32;
  if (ch >= 0x400 && ch <= 0x40F) return ch + 80;
  if (ch == 0x490) return 0x491;
  return ch;
}

// Letters without a partner in these code pages: sharp s, the ordinals, micro, the florin.
bool CaselessLetter(char16_t ch) { return ch == 0xDF || ch == 0xAA || ch == 0xBA || ch == 0xB5 || ch == 0x192; }

}  // namespace

char16_t BaseLetter(char16_t ch) {
  // Pairs of a letter and its base, by letter.
  static constexpr std::pair<char16_t, char16_t> Bases[] = {
      {0xE0, 'a'},   {0xE1, 'a'},   {0xE2, 'a'},   {0xE3, 'a'},   {0xE4, 'a'},   {0xE5, 'a'},   {0xE6, 'e'},
      {0xE7, 'c'},   {0xE8, 'e'},   {0xE9, 'e'},   {0xEA, 'e'},   {0xEB, 'e'},   {0xEC, 'i'},   {0xED, 'i'},
      {0xEE, 'i'},   {0xEF, 'i'},   {0xF1, 'n'},   {0xF2, 'o'},   {0xF3, 'o'},   {0xF4, 'o'},   {0xF5, 'o'},
      {0xF6, 'o'},   {0xF8, 'o'},   {0xF9, 'u'},   {0xFA, 'u'},   {0xFB, 'u'},   {0xFC, 'u'},   {0xFD, 'y'},
      {0xFF, 'y'},   {0x103, 'a'},  {0x105, 'a'},  {0x107, 'c'},  {0x10D, 'c'},  {0x10F, 'd'},  {0x111, 'd'},
      {0x119, 'e'},  {0x11B, 'e'},  {0x13A, 'l'},  {0x13E, 'l'},  {0x142, 'l'},  {0x144, 'n'},  {0x148, 'n'},
      {0x151, 'o'},  {0x153, 'o'},  {0x155, 'r'},  {0x159, 'r'},  {0x15B, 's'},  {0x15F, 's'},  {0x161, 's'},
      {0x163, 't'},  {0x165, 't'},  {0x16F, 'u'},  {0x171, 'u'},  {0x17A, 'z'},  {0x17C, 'z'},  {0x17E, 'z'},
      {0x439, 0x438}, {0x451, 0x435}};
  // Bases must stay sorted by its first member for lower_bound. Searching with (ch, 0) lands on
  // ch's entry when there is one, because no second member is below 0. Capitals are not listed, so
  // 0xC9 comes back as itself while 0xE9 gives 'e'.
  const auto* found = std::lower_bound(std::begin(Bases), std::end(Bases), std::pair<char16_t, char16_t>(ch, 0));
  return found != std::end(Bases) && found->first == ch ? found->second : ch;
}

TCodePage CodePageOfLanguage(uint32_t languageId) {
  // Only the low ten bits are compared, so 0x0419 and any other id whose low bits are 0x19 give
  // Windows-1251. Every id whose low bits match no case falls to Windows-1252.
  switch (languageId & 0x3FF) {
    case 0x05:  // Czech
    case 0x15:  // Polish
      return TCodePage::Windows1250;
    case 0x19:  // Russian
      return TCodePage::Windows1251;
    default:
      return TCodePage::Windows1252;
  }
}

const TCodePageTables& TCodePageTables::Of(TCodePage codePage) {
  // All three are function-local statics, constructed the first time control passes here and
  // shared afterwards. C++ runs that first construction once even when threads race to it.
  static const TCodePageTables central(TCodePage::Windows1250), cyrillic(TCodePage::Windows1251),
      western(TCodePage::Windows1252);
  switch (codePage) {
    case TCodePage::Windows1250: return central;
    case TCodePage::Windows1251: return cyrillic;
    case TCodePage::Windows1252: break;
  }
  return western;
}

TCodePageTables::TCodePageTables(TCodePage codePage) : codePage_(codePage) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (byte < 0x80 || codePage == TCodePage::Windows1252) chars_[b] = Win1252ToChar16(b);
    else chars_[b] = (codePage == TCodePage::Windows1250 ? Upper1250 : Upper1251)[byte - 0x80];
    if (byte >= 0x80) bytesByChar_[byte - 0x80] = {chars_[b], b};
  }
  // Sorting must finish before the case loop below, which calls FromChar16 and so binary-searches
  // this array.
  std::sort(bytesByChar_.begin(), bytesByChar_.end());
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    upper_[b] = lower_[b] = b;
    const char16_t ch = chars_[b];
    // A byte gets a case partner only when the mapping changes its character and the partner has a
    // byte in this page. Otherwise FromChar16 gives '?' and the byte stays its own partner. In
    // Windows-1252, 0xE9 holds U+00E9, whose capital U+00C9 is byte 0xC9, so upper_[0xE9] becomes
    // 0xC9.
    const char up = FromChar16(UpperOf(ch)), low = FromChar16(LowerOf(ch));
    if (UpperOf(ch) != ch && up != '?') upper_[b] = static_cast<unsigned char>(up);
    if (LowerOf(ch) != ch && low != '?') lower_[b] = static_cast<unsigned char>(low);
  }
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    // A separate pass, because IsUpper and IsLower read upper_ and lower_, which must be complete.
    // CaselessLetter adds the letters that have no partner.
    alpha_[b] = IsUpper(b) || IsLower(b) || CaselessLetter(chars_[b]);
  }
}

char TCodePageTables::FromChar16(char16_t ch) const {
  if (ch < 0x80) return static_cast<char>(ch);
  // A character with no byte gives '?', the same byte as a real question mark. Callers that must
  // tell the two apart test for u'?' first, as CanHold does.
  const auto found = std::lower_bound(bytesByChar_.begin(), bytesByChar_.end(), std::pair<char16_t, unsigned char>(ch, 0));
  return found != bytesByChar_.end() && found->first == ch ? static_cast<char>(found->second) : '?';
}

std::string TCodePageTables::ToUpper(std::string_view text) const {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(Upper(static_cast<unsigned char>(c)));
  return out;
}

std::string TCodePageTables::ToLower(std::string_view text) const {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
  return out;
}

std::u16string TCodePageTables::ToUtf16(std::string_view text) const {
  std::u16string out(text.size(), u'\0');
  for (size_t i = 0; i < text.size(); ++i) out[i] = ToChar16(static_cast<unsigned char>(text[i]));
  return out;
}

std::string TCodePageTables::FromUtf16(std::u16string_view text) const {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i];
    // For a surrogate pair, the low half is skipped and only the high half is looked up. No byte
    // maps to it, so the pair yields a single '?'.
    if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
      ++i;
    out += FromChar16(ch);
  }
  return out;
}

std::string TCodePageTables::ToUtf8(std::string_view text) const { return Utf16ToUtf8(ToUtf16(text)); }

std::string TCodePageTables::FromUtf8(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const char32_t cp = NextUtf8(text, pos);
    // NextUtf8 moves pos past each character. A code point above U+FFFF cannot be one unit and
    // becomes '?'. A malformed sequence arrives as U+FFFD and is looked up like any other unit.
    out += cp > 0xFFFF ? '?' : FromChar16(static_cast<char16_t>(cp));
  }
  return out;
}

bool TCodePageTables::CanHold(std::string_view utf8) const {
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t cp = NextUtf8(utf8, pos);
    // A literal question mark is skipped, because FromChar16 returns '?' for it and it would be
    // mistaken for a missing character. Empty text gives true.
    if (cp == u'?') continue;
    if (cp > 0xFFFF || FromChar16(static_cast<char16_t>(cp)) == '?') return false;
  }
  return true;
}

}  // namespace common
