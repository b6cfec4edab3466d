/*
 * Converts bytes to and from standard Base64. AppendBase64 writes each group of three bytes as
 * four digits and closes a shorter tail with '=' padding. DecodeBase64 gathers six bits per digit
 * and skips white space, then rejects unknown characters and digits that come after '='.
 */
#include "common/Base64.h"

#include <cstdint>

namespace common {

void AppendBase64(std::string& out, std::string_view bytes) {
  static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  size_t i = 0;
  // Three bytes make a 24-bit group that splits into four 6-bit digits.
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i]) << 16 |
                                                 static_cast<unsigned char>(bytes[i + 1]) << 8 |
                                                 static_cast<unsigned char>(bytes[i + 2]));
    out += Digits[group >> 18];
    out += Digits[(group >> 12) & 63];
    out += Digits[(group >> 6) & 63];
    out += Digits[group & 63];
  }
  // One byte left gives two digits and "==", two bytes give three digits and "="; the single byte
  // 0xFF makes group 0xFF0000, the digits 63 and 48, and "/w==".
  if (i == bytes.size()) return;
  const bool two = i + 2 == bytes.size();
  const uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i]) << 16 |
                                               (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0));
  out += Digits[group >> 18];
  out += Digits[(group >> 12) & 63];
  out += two ? Digits[(group >> 6) & 63] : '=';
  out += '=';
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  int count = 0, padding = 0;
  for (char ch : text) {
    int value;
    if (ch >= 'A' && ch <= 'Z') value = ch - 'A';
    else if (ch >= 'a' && ch <= 'z') value = ch - 'a' + 26;
    else if (ch >= '0' && ch <= '9') value = ch - '0' + 52;
    else if (ch == '+') value = 62;
    else if (ch == '/') value = 63;
    else if (ch == '=') { ++padding; continue; }
    else if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') continue;
    else return std::nullopt;
    // A digit after any '=' is refused, so padding can only come at the end.
    if (padding) return std::nullopt;
    bits = bits << 6 | static_cast<uint32_t>(value);
    // Four digits carry 24 bits, which are exactly three bytes.
    if (++count == 4) {
      out += static_cast<char>(bits >> 16);
      out += static_cast<char>(bits >> 8);
      out += static_cast<char>(bits);
      bits = 0;
      count = 0;
    }
  }
  // A single leftover digit carries only 6 bits, not a whole byte; padding itself is not required,
  // but more than two '=' is refused.
  if (count == 1 || padding > 2) return std::nullopt;
  // Two leftover digits give 12 bits, whose top 8 are one byte; three digits give 18 bits and two
  // bytes, and the low bits left over are dropped.
  if (count == 2) out += static_cast<char>(bits >> 4);
  if (count == 3) {
    out += static_cast<char>(bits >> 10);
    out += static_cast<char>(bits >> 2);
  }
  return out;
}

}  // namespace common
