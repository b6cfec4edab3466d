#pragma once
// The single-byte Windows code pages that dictionaries and the words being checked are held in:
// 1252 for the languages written in Western European letters, 1250 for Czech and Polish, 1251 for
// Russian. A language's words are compared byte for byte in its code page, so the text being
// checked is converted to it and words shown to a person are converted back.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace common {

enum class TCodePage : uint16_t { Windows1250 = 1250, Windows1251 = 1251, Windows1252 = 1252 };

// The code page a language's words are held in, by its Windows language id (the primary language
// is the low ten bits: Czech, Polish, Russian; every other language takes Windows-1252).
TCodePage CodePageOfLanguage(uint32_t languageId);

// The tables of one code page: each byte's character and case, built once.
// A small letter without its accent ("é" gives "e", "ł" "l", "ё" "е"), or the letter itself.
char16_t BaseLetter(char16_t ch);

class TCodePageTables {
public:
  static const TCodePageTables& Of(TCodePage codePage);

  TCodePage CodePage() const { return codePage_; }
  char16_t ToChar16(unsigned char byte) const { return chars_[byte]; }
  // The byte of a UTF-16 code unit, or '?' when the code page has no such character.
  char FromChar16(char16_t ch) const;

  unsigned char Upper(unsigned char byte) const { return upper_[byte]; }
  unsigned char Lower(unsigned char byte) const { return lower_[byte]; }
  bool IsUpper(unsigned char byte) const { return lower_[byte] != byte; }
  bool IsLower(unsigned char byte) const { return upper_[byte] != byte; }
  bool IsAlpha(unsigned char byte) const { return alpha_[byte]; }

  std::string ToUpper(std::string_view text) const;
  std::string ToLower(std::string_view text) const;

  std::u16string ToUtf16(std::string_view text) const;
  std::string FromUtf16(std::u16string_view text) const;  // a surrogate pair becomes one '?'
  std::string ToUtf8(std::string_view text) const;
  std::string FromUtf8(std::string_view text) const;       // invalid UTF-8 becomes '?'
  // Whether every character of the UTF-8 text has a byte in the code page.
  bool CanHold(std::string_view utf8) const;

private:
  explicit TCodePageTables(TCodePage codePage);

  TCodePage codePage_;
  std::array<char16_t, 256> chars_{};
  std::array<unsigned char, 256> upper_{}, lower_{};
  std::array<bool, 256> alpha_{};
  std::array<std::pair<char16_t, unsigned char>, 128> bytesByChar_{};  // the upper half, by character
};

}  // namespace common
