/*
 * Mouse positions become character offsets through the document. Press sets the anchor, Drag and
 * Release move the caret through ExtendTo, and the selection is kept ordered as SelStart ≤ SelEnd
 * whichever way the drag went.
 */
#include "htmlviewer/layout/Selection.h"

#include <algorithm>

#include "htmlviewer/layout/TextSection.h"

namespace htmlviewer {

void TSelection::Reset() {
  Anchor = -1;
  Caret = SelStart = SelEnd = 0;
  Selecting = false;
}

void TSelection::Press(int32_t x, int32_t y, bool extend) {
  Selecting = true;
  const int32_t pos = page_.Document().CaretFromPoint(x, y);
  // With no anchor yet (-1 after Reset), a Shift press starts a new selection.
  if (extend && Anchor >= 0) {
    ExtendTo(pos);
    return;
  }
  Anchor = pos;
  Caret = pos;
  SelStart = SelEnd = pos;
}

void TSelection::Drag(int32_t x, int32_t y) {
  if (!Selecting || Anchor < 0) return;
  ExtendTo(page_.Document().CaretFromPoint(x, y));
}

void TSelection::Release(int32_t x, int32_t y) {
  Drag(x, y);
  Selecting = false;
}

void TSelection::ExtendTo(int32_t pos) {
  Caret = pos;
  // Under NoSelect the caret still follows the mouse, but the range is left as it was.
  if (NoSelect) return;
  SelStart = std::min(Anchor, pos);
  SelEnd = std::max(Anchor, pos);
}

bool TSelection::SelectWord(int32_t x, int32_t y) {
  if (NoSelect) return false;
  int32_t first = 0, end = 0;
  if (!page_.Document().WordAtPoint(x, y, first, end)) return false;
  Select(first, end);
  // Anchoring at the word's start lets a Shift press extend from there.
  Anchor = first;
  return true;
}

void TSelection::SelectAll() {
  if (NoSelect) return;
  Anchor = 0;
  Select(0, page_.Document().CharCount());
}

void TSelection::Select(int32_t start, int32_t end) {
  SelStart = std::min(start, end);
  SelEnd = std::max(start, end);
  Caret = SelStart;
}

std::u16string TSelection::Text() const {
  return Empty() ? std::u16string() : page_.Document().CopyText(SelStart, SelEnd);
}

}  // namespace htmlviewer
