#pragma once
// The lines of a dictionary's source file (an affix file, a list of stems), one at a time: a
// leading byte-order mark is skipped, the carriage return before a line's end dropped, and a line
// longer than the bound refused, so that a damaged file cannot make one line cost without end.
#include <string>
#include <string_view>

namespace spell {

class TSourceLines {
public:
  TSourceLines(std::string_view text, size_t maxLineBytes);
  // The next line; false at the end. Throws common::Exception ("longer than N bytes") for a line
  // over the bound.
  bool Next(std::string_view& line);
  // "line N: " for the line Next gave last, to begin a message about it.
  std::string Where() const { return "line " + std::to_string(number_) + ": "; }
  size_t Number() const { return number_; }

private:
  std::string_view text_;
  size_t maxLineBytes_;
  size_t at_ = 0;
  size_t number_ = 0;
};

}  // namespace spell
