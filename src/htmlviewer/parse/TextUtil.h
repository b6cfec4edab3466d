#pragma once
// Small text helpers of the viewer: trimming, case folding by the Windows-1252 rules, and
// locale-free number conversion with the rounding the viewer uses everywhere (halves to even).
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace htmlviewer {

std::string_view Trim(std::string_view text);     // spaces and control characters at both ends
std::string LowerCase(std::string_view text);     // Windows-1252 case rules
std::string UpperCase(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool Contains(std::string_view text, std::string_view part);
bool EqualsNoCase(std::string_view a, std::string_view b);

// The whole text as a decimal number ("12", "-3.5", ".5", "1e3"); nothing when any character is left over.
std::optional<double> ParseDecimal(std::string_view text);
// The whole text as a decimal integer; nothing when it is not one or does not fit.
std::optional<int32_t> ParseInteger(std::string_view text);
// Rounds halves to even and clamps into the 32-bit range (NaN gives 0).
int32_t RoundToInt(double value);

}  // namespace htmlviewer
