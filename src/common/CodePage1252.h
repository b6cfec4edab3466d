#pragma once
// Windows-1252 ("ANSI") text, the encoding of question texts, words and dictionaries, and its
// conversions to UTF-16 and UTF-8 exactly as Windows performs them: the five bytes that have no
// character in the code page (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value.
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

char16_t Win1252ToChar16(unsigned char byte);
// The Windows-1252 byte of a UTF-16 code unit, or '?' when the code page has no such character.
char Char16ToWin1252(char16_t ch);

std::u16string Win1252ToUtf16(std::string_view text);
std::string Utf16ToWin1252(std::u16string_view text);  // a surrogate pair becomes one '?'
std::string Win1252ToUtf8(std::string_view text);
std::string Utf8ToWin1252(std::string_view text);       // invalid UTF-8 bytes become '?'
// For texts that pages show (question texts, printed headings): a character the code page lacks
// becomes a numeric character reference ("&#960;", a surrogate pair one reference), which the
// pages show as the character.
std::string Utf16ToWin1252Html(std::u16string_view text);
std::string Utf8ToWin1252Html(std::string_view text);

std::string Utf16ToUtf8(std::u16string_view text);     // lone surrogates become U+FFFD

// A code point appended as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
// One character of UTF-8 at text[pos], pos moved past it; U+FFFD for a malformed sequence.
char32_t NextUtf8(std::string_view text, size_t& pos);
// A code point as one or two UTF-16 units (a surrogate pair above U+FFFF); a surrogate or a value
// past U+10FFFF becomes U+FFFD. Gives the number of units written to units.
int ToUtf16Units(char32_t codePoint, char16_t units[2]);
std::u16string Utf8ToUtf16(std::string_view text);     // invalid sequences become U+FFFD

// Case mapping of Windows-1252 bytes as the system's character functions do it: a-z, the accented
// letters 0xE0-0xFE (not 0xF7), and the pairs 0x8A/0x9A, 0x8C/0x9C, 0x8E/0x9E, 0x9F/0xFF.
unsigned char Win1252Upper(unsigned char byte);
unsigned char Win1252Lower(unsigned char byte);
bool Win1252IsUpper(unsigned char byte);
bool Win1252IsLower(unsigned char byte);
bool Win1252IsAlpha(unsigned char byte);
std::string Win1252ToUpper(std::string_view text);
std::string Win1252ToLower(std::string_view text);

}  // namespace common
