/*
 * Lays out a text as lines over its own bytes. ReadLines records where each line starts in the
 * text and in a count where every break takes two characters, and LoadLine caches one line for the
 * inline reads. Indexes with one character per break come from those starts minus the line number.
 */
#include "spell/core/LinesParser.h"

#include <algorithm>
#include <cstring>

namespace spell {
namespace {

// Where `ch` first comes in [from, end), or end.
const char* Find(const char* from, const char* end, char ch) {
  const void* found = from < end ? std::memchr(from, ch, static_cast<size_t>(end - from)) : nullptr;
  return found ? static_cast<const char*>(found) : end;
}

}  // namespace

void TLinesParser::ReadLines(std::string_view text) {
  text_ = text;
  hasEnd_ = false;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  // A CR is looked for again only once the lines have passed the last one found, so that a text
  // broken by LF alone is not searched to its end for every line.
  const char* cr = Find(begin, end, '\r');
  // stop is the nearer of the next LF and the next CR, since an LF is only looked for before the
  // CR found.
  const char* stop = Find(begin, cr, '\n');
  if (stop == end) {  // one line, as most texts are
    starts_.resize(2);
    starts_[1] = static_cast<int>(text.size()) + 2;
    sources_.resize(1);
    return;
  }
  starts_.resize(1);
  sources_.clear();
  for (const char* from = begin;;) {
    sources_.push_back(static_cast<int>(from - begin));
    // For "ab\r\ncd" starts_ becomes {0, 4, 8} and sources_ {0, 4}; a text ending in a break gets
    // a last, empty line.
    starts_.push_back(starts_.back() + static_cast<int>(stop - from) + 2);
    if (stop == end) break;
    from = stop + (*stop == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
    if (cr < from) cr = Find(from, end, '\r');
    stop = Find(from, cr, '\n');
  }
}

void TLinesParser::SetText(std::string_view text) {
  ReadLines(text);
  LoadLine(std::clamp(y_, 0, LineCount() - 1));
}

void TLinesParser::StartText(std::string_view text) {
  ReadLines(text);
  x_ = 0;
  LoadLine(0);
}

void TLinesParser::LoadLine(int y) {
  y_ = y;
  lineStart_ = starts_[static_cast<size_t>(y)];
  lineLength_ = starts_[static_cast<size_t>(y) + 1] - lineStart_;
  paragraph_ = ParagraphLength(y);
  line_ = text_.data() + sources_[static_cast<size_t>(y)];
}

bool TLinesParser::Settle() {
  // A column past the line's LF moves to column 0 of the next line, and one before 0 moves to the
  // previous line's LF; at the very start the column is put back on 0 and false is returned.
  if (x_ >= lineLength_) {
    if (y_ + 1 >= LineCount()) return false;
    LoadLine(y_ + 1);
    x_ = 0;
  } else if (x_ < 0) {
    if (y_ == 0) {
      x_ = 0;
      return false;
    }
    LoadLine(y_ - 1);
    x_ = lineLength_ - 1;
  }
  return InRange();
}

void TLinesParser::SetPosition(TTextPos position) {
  x_ = position.x;
  if (position.y == y_ && x_ >= 0 && x_ < lineLength_) return;  // on the current line
  LoadLine(std::clamp(position.y, 0, LineCount() - 1));
  Settle();
}

void TLinesParser::SetRangeEnd(TTextPos end) {
  const int y = std::clamp(end.y, 0, LineCount() - 1);
  end_ = {std::clamp(end.x, 0, ParagraphLength(y)), y};
  endOffset_ = starts_[static_cast<size_t>(y)] + end_.x;
  hasEnd_ = true;
}

TTextPos TLinesParser::RangeEnd() const {
  if (hasEnd_) return end_;
  const int last = LineCount() - 1;
  return {ParagraphLength(last), last};
}

void TLinesParser::SetRangeEndIndex(int index) {
  if (index < 0) hasEnd_ = false;
  else SetRangeEnd(PositionOfIndex(index));
}

int TLinesParser::CharacterIndex(TTextPos position) const {
  const int y = std::clamp(position.y, 0, LineCount() - 1);
  // Each break counts two in starts_ but one here: in "ab\r\ncd", {1, 1} gives 4 - 1 + 1 = 4, the
  // "d".
  return starts_[static_cast<size_t>(y)] - y + std::clamp(position.x, 0, ParagraphLength(y));
}

int TLinesParser::CharacterCount() const {
  const int last = LineCount() - 1;
  return CharacterIndex({ParagraphLength(last), last});
}

std::string TLinesParser::Characters(int from, int to) const {
  std::string out;
  const TTextPos end = PositionOfIndex(to);
  for (TTextPos at = PositionOfIndex(from); at.y <= end.y; at = {0, at.y + 1}) {
    const int stop = at.y == end.y ? end.x : ParagraphLength(at.y);
    if (stop > at.x) out.append(text_.substr(static_cast<size_t>(sources_[static_cast<size_t>(at.y)] + at.x),
                                             static_cast<size_t>(stop - at.x)));
    if (at.y < end.y) out += "\r\n";
  }
  return out;
}

TTextPos TLinesParser::PositionOfIndex(int index) const {
  // The line whose first character comes last at or before the index.
  int low = 0, high = LineCount() - 1;
  while (low < high) {
    // The middle rounds up so that low = middle always moves on; the search ends on the last line
    // starting at or before the index.
    const int middle = (low + high + 1) / 2;
    if (starts_[static_cast<size_t>(middle)] - middle <= index) low = middle;
    else high = middle - 1;
  }
  const int start = starts_[static_cast<size_t>(low)] - low;
  // An index on a line break lands on that line's CR: index 2 in "ab\r\ncd" gives {2, 0}.
  return {std::clamp(index - start, 0, ParagraphLength(low)), low};
}

}  // namespace spell
