#pragma once
// How figures are written: two decimals for people, four for files, null for a figure that could
// not be computed.
#include <optional>
#include <string>

namespace results {

// "0.93", "-0.12".
std::string FigureText(double value);
// The same, or "-" when the figure could not be computed.
std::string FigureText(const std::optional<double>& value);
// A JSON number with four decimals at most ("0.3636", "1.5", "0"), or null.
std::string FigureJson(const std::optional<double>& value);

}  // namespace results
