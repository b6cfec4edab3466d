/*
 * Out-of-line members of the string parser: binding a caller's string, marking the word behind the
 * cursor, and replacing or passing it. Each binding and replacement takes a fresh version number,
 * so a reader that kept text can tell it changed.
 */
#include "spell/core/ControlParser.h"

#include <algorithm>
#include <atomic>

namespace spell {

namespace {

uint64_t NewTextVersion() {
  // Atomic, so parsers on different threads never get the same number; the first is 1, so a
  // never-bound parser's 0 matches none.
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

void TStringParser::BindSource(std::string& text) {
  text_ = &text;
  textVersion_ = NewTextVersion();
  x_ = 1;
  marked_ = 0;
  hasEnd_ = false;
  endColumn_ = 0;
}

void TStringParser::SelectBack(int length) {
  marked_ = std::max(length, 0);
  x_ -= marked_;
}

std::string TStringParser::SelectedText() const {
  if (!text_ || x_ < 1 || static_cast<size_t>(x_ - 1) > text_->size()) return {};
  return text_->substr(static_cast<size_t>(x_ - 1), static_cast<size_t>(marked_));
}

void TStringParser::ReplaceSelection(std::string_view text) {
  if (!text_) return;
  const int length = static_cast<int>(text.size());
  // Keeps the range end after the same text: replacing 3 characters with 5 moves it on by 2.
  if (hasEnd_) endColumn_ += length - marked_;
  const size_t start = static_cast<size_t>(std::max(x_ - 1, 0));
  if (start <= text_->size()) text_->replace(start, static_cast<size_t>(marked_), text);
  textVersion_ = NewTextVersion();
  x_ += length;
  marked_ = length;
}

void TStringParser::SkipSelection() { x_ += marked_; }

}  // namespace spell
