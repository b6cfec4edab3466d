// What the viewer asks a laid-out text section: the caret under a point, the point of a caret,
// the text of a selection, matches of a search and the word under the mouse.
#include <algorithm>
#include <functional>

#include "htmlviewer/layout/TextSection.h"

namespace htmlviewer {
namespace {

// ASCII digits and letters count as word characters, as does every code unit from 192 up;
// everything else ends a word.
bool IsWordChar(char16_t ch) {
  return (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || ch >= 192;
}

}  // namespace

// Maps a capital to its small letter where the two lie a fixed distance apart. In ASCII and the
// listed blocks it adds 32 (for example, 'A', 65, becomes 97), and one block adds 80. In the
// 0x100–0x17F block, pairs differ only in the low bit: capitals are odd in two sub-ranges and even
// elsewhere. Any other character is returned unchanged.
char16_t FoldCase(char16_t ch) {
  if (ch < 0x80) return ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch + 32) : ch;
  if ((ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) || (ch >= 0x391 && ch <= 0x3AB) || (ch >= 0x410 && ch <= 0x42F))
    return static_cast<char16_t>(ch + 32);
  if (ch >= 0x400 && ch <= 0x40F) return static_cast<char16_t>(ch + 80);
  if (ch >= 0x100 && ch <= 0x17F && ch != 0x130 && ch != 0x138 && ch != 0x149 && ch != 0x17F)
    return (ch >= 0x139 && ch <= 0x148) || (ch >= 0x179 && ch <= 0x17E) ? static_cast<char16_t>(ch + (ch % 2))
                                                                           : static_cast<char16_t>(ch | 1);
  return ch;
}

std::u16string FoldCase(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& ch : folded) ch = FoldCase(ch);
  return folded;
}

// The lines are sorted by Top. This returns the last line starting at or above y, or the first
// line when y is above them all; callers check y against the line's bottom themselves.
const LineRec* TSection::LineAt(int32_t y) const {
  if (Lines.empty()) return nullptr;
  auto it = std::upper_bound(Lines.begin(), Lines.end(), y, [](int32_t v, const LineRec& line) { return v < line.Top; });
  return it == Lines.begin() ? &Lines.front() : &*(it - 1);
}

int32_t TSection::CaretAt(int32_t x, int32_t y, bool* inText) const {
  if (inText) *inText = false;
  const LineRec* line = LineAt(y);
  if (!line) return StartCurs;
  const int32_t left = X + line->LineIndent;
  // A point left of the line's indent gives the caret at the line's start.
  if (x < left) return StartCurs + line->Start;
  if (y >= line->Top + line->Total()) return StartCurs + line->Start + line->Count;  // below the last line
  // CountThatFits may run past the line, since it stops only at a line break, so the count is
  // capped at the line's own characters.
  int32_t count = std::min(CountThatFits(line->Start, x - left), line->Count);
  if (count < line->Count) {
    // Past the middle of the next character, the caret goes after it.
    const int32_t before = WidthOf(line->Start, count), next = WidthOf(line->Start + count, 1);
    if (inText) *inText = true;
    // Example: the characters before the point measure 40, the next one is 10 wide, and the point
    // is 46 in, so 6 > 5 and the caret goes after that character.
    if (x - left - before > next / 2) ++count;
  }
  // A line that ends in a line break or a space the line absorbed has its caret before it.
  const int32_t end = line->Start + line->Count;
  // The section's very last character is exempt (end < Len), so a caret can still sit after a
  // final space.
  if (line->Start + count == end && count > 0 && end < Len && (Buff[end - 1] == u' ' || Buff[end - 1] == LineBreakChar))
    --count;
  return StartCurs + line->Start + count;
}

// The line is found by Start, so a position equal to the next line's Start lands at the head of
// that line rather than the end of the previous one.
bool TSection::CaretPoint(int32_t pos, int32_t& x, int32_t& top, int32_t& height) const {
  const int32_t index = pos - StartCurs;
  if (index < 0 || index > Len || Lines.empty()) return false;
  auto it = std::upper_bound(Lines.begin(), Lines.end(), index,
                             [](int32_t v, const LineRec& line) { return v < line.Start; });
  const LineRec& line = it == Lines.begin() ? Lines.front() : *(it - 1);
  // The index is capped at the line's end, so a caret in a later, empty-start case never measures
  // past the line.
  x = X + line.LineIndent + WidthOf(line.Start, std::min(index, line.Start + line.Count) - line.Start);
  top = line.Top + line.SpaceAbove;
  height = line.LineHeight;
  return true;
}

// When matchCase is false, only the section's text is folded here; the needle is compared as
// given, so the caller must pass it already folded with FoldCase.
int32_t TSection::FindForward(std::u16string_view needle, int32_t from, bool matchCase) const {
  const int32_t start = std::max(0, from - StartCurs);
  if (needle.empty() || start >= Len) return -1;
  const std::u16string folded = matchCase ? std::u16string() : FoldCase(Buff);
  const std::u16string_view text = matchCase ? std::u16string_view(Buff) : std::u16string_view(folded);
  const size_t found = text.find(needle, static_cast<size_t>(start));
  return found == std::u16string_view::npos ? -1 : StartCurs + static_cast<int32_t>(found);
}

int32_t TSection::FindBackward(std::u16string_view needle, int32_t before, bool matchCase) const {
  // The match must end at or before `before`. Example: StartCurs 100, before 110, needle length 3
  // give limit 7, and rfind accepts matches starting at index 7 or lower, which end by index 10.
  const int64_t limit = static_cast<int64_t>(before) - StartCurs - static_cast<int64_t>(needle.size());
  if (needle.empty() || limit < 0) return -1;
  const std::u16string folded = matchCase ? std::u16string() : FoldCase(Buff);
  const std::u16string_view text = matchCase ? std::u16string_view(Buff) : std::u16string_view(folded);
  const size_t found = text.rfind(needle, static_cast<size_t>(limit));
  return found == std::u16string_view::npos ? -1 : StartCurs + static_cast<int32_t>(found);
}

bool TSection::WordAt(int32_t pos, int32_t& first, int32_t& end) const {
  const int32_t index = pos - StartCurs;
  // A position outside the text, or on a non-word character, has no word; otherwise the word is
  // widened both ways over word characters, and `end` is one past its last character.
  if (index < 0 || index >= Len || !IsWordChar(Buff[index])) return false;
  int32_t a = index, b = index + 1;
  while (a > 0 && IsWordChar(Buff[a - 1])) --a;
  while (b < Len && IsWordChar(Buff[b])) ++b;
  first = StartCurs + a;
  end = StartCurs + b;
  return true;
}

}  // namespace htmlviewer
