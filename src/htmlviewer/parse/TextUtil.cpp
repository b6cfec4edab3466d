/*
 * Implements the text helpers without locale dependence: trimming compares raw bytes, case work
 * goes through the Windows-1252 tables, and numbers are read with std::from_chars, which ignores
 * the locale. Both parsers strip one leading '+' themselves because from_chars refuses it.
 */
#include "htmlviewer/parse/TextUtil.h"

#include <charconv>
#include <limits>

#include "common/CodePage1252.h"

namespace htmlviewer {

// Bytes are compared unsigned, so bytes from 0x80 up are kept and only 0x00..0x20 are removed.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

std::string LowerCase(std::string_view text) { return common::Win1252ToLower(text); }
std::string UpperCase(std::string_view text) { return common::Win1252ToUpper(text); }
// substr clamps to the text's length, so a prefix longer than the text compares unequal instead of
// throwing.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Folding is per byte, so equal lengths are required first.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (common::Win1252Lower(static_cast<unsigned char>(a[i])) != common::Win1252Lower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<double> ParseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Keywords ("normal", "auto") are asked about far more often than numbers are written, and no
  // number starts with a letter: the finite ones start with a digit, a sign or a point.
  if (text.empty()) return std::nullopt;
  const char first = text.front();
  // This check also keeps from_chars from accepting "inf" or "nan", which start with letters.
  if (!((first >= '0' && first <= '9') || first == '-' || first == '.')) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" fails because end stops at 'p'; an out-of-range value fails through the error code.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int32_t> ParseInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "2147483648" gives result_out_of_range and so nothing; "+7" reaches from_chars as "7".
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int32_t RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  // nearbyint follows the default round-to-nearest mode: 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(value);
  // int32 max is exact in a double, so 3e9 clamps to 2147483647 here.
  if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

}  // namespace htmlviewer
