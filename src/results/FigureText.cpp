/*
 * Writes figures as text: two decimals for reading, and for JSON at most four decimals with
 * trailing zeros trimmed.
 */
#include "results/FigureText.h"

#include <cstdio>

namespace results {

std::string FigureText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  // A small negative such as -0.004 prints as "-0.00" and is shown as plain zero.
  return std::string(text) == "-0.00" ? "0.00" : text;
}

std::string FigureText(const std::optional<double>& value) { return value ? FigureText(*value) : "-"; }

std::string FigureJson(const std::optional<double>& value) {
  if (!value) return "null";
  char text[48];
  std::snprintf(text, sizeof text, "%.4f", *value);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

}  // namespace results
