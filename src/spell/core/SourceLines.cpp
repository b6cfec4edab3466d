/*
 * Walks a view of the text one line at a time, keeping the read position and how many lines it has
 * handed out.
 */
#include "spell/core/SourceLines.h"

#include "common/Exception.h"

namespace spell {

TSourceLines::TSourceLines(std::string_view text, size_t maxLineBytes) : text_(text), maxLineBytes_(maxLineBytes) {
  if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
}

// The count rises before the length check, so Where() names a refused line too. The bound counts a
// trailing '\r'. A text ending in '\n' yields no empty last line, since at_ then reaches the end.
bool TSourceLines::Next(std::string_view& line) {
  if (at_ >= text_.size()) return false;
  size_t end = text_.find('\n', at_);
  if (end == std::string_view::npos) end = text_.size();
  line = text_.substr(at_, end - at_);
  at_ = end + 1;
  ++number_;
  if (line.size() > maxLineBytes_)
    throw common::Exception("longer than " + std::to_string(maxLineBytes_) + " bytes");
  if (line.ends_with('\r')) line.remove_suffix(1);
  return true;
}

}  // namespace spell
