/*
 * Collects the Tab stops of a laid-out page and answers where Tab lands and where a stop shows.
 * The constructor walks the text sections in order, merges the link runs that share a link ID into
 * one item, adds each placed, visible and enabled form control, and then sorts them. Step and
 * Enter move between indices, with PageItself (-1) standing for the page itself. Boxes maps an
 * item back to rectangles through the section's lines and text widths, and Bounds and PaintFocus
 * build on Boxes.
 */
#include "htmlviewer/layout/FocusOrder.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "htmlviewer/layout/TextSection.h"

namespace htmlviewer {
namespace {

bool Focusable(const TFormControlObj& control) { return control.Placed && control.Visible() && !control.Disabled; }

// The runs of one link that follow each other in a section make one span.
void AddLinkSpans(const TSection& section, std::vector<TFocusItem>& items, std::unordered_map<int32_t, size_t>& byId) {
  for (size_t r = 0; r < section.Fonts.size(); ++r) {
    const TFontObj& font = *section.Fonts[r].Font;
    if (!font.IsLink()) continue;
    // Run r covers its Pos up to the next run's Pos, or up to the section's length for the last
    // run. StartCurs turns these into document positions.
    const int32_t first = section.StartCurs + section.Fonts[r].Pos;
    const int32_t end = section.StartCurs + (r + 1 < section.Fonts.size() ? section.Fonts[r + 1].Pos : section.Len);
    if (first >= end) continue;
    // Runs with one link ID, even in later sections, join the item made for the first of them.
    // That first run supplies the item's TabIndex and First.
    auto [it, added] = byId.try_emplace(font.Link.ID, items.size());
    if (added) items.push_back(TFocusItem{&font.Link, nullptr, font.Link.TabIndex, first, {}});
    std::vector<TLinkSpan>& spans = items[it->second].Spans;
    // Runs that touch merge: [10,15) followed by [15,22) becomes [10,22).
    if (!spans.empty() && spans.back().Section == &section && spans.back().End == first) spans.back().End = end;
    else spans.push_back(TLinkSpan{&section, first, end});
  }
}

// The box of the characters [first, end) of a line, spaces at either end left out; floating
// pictures among them stand apart and get boxes of their own.
void AddLineBoxes(const TSection& section, const LineRec& line, int32_t first, int32_t end, std::vector<TPageBox>& out) {
  // Floating pictures are placed apart from the line's text, so each gets its own box from where
  // it was placed.
  for (int32_t i = first; i < end; ++i)
    if (section.Buff[i] == ImageChar)
      if (const TFloatingObj* object = section.ObjectAt(i); object && object->Floating() && object->Placed)
        out.push_back({object->FloatX, object->DrawY, object->FloatX + object->Width, object->DrawY + object->Height});
  auto blank = [&](int32_t i) { return section.Buff[i] == u' ' || section.Buff[i] == LineBreakChar; };
  while (first < end && blank(first)) ++first;
  while (end > first && blank(end - 1)) --end;
  if (first >= end) return;
  // The left edge is the line's start plus its indent plus the width of the line's text before
  // first.
  const int32_t left = section.X + line.LineIndent + section.WidthOf(line.Start, first - line.Start);
  const int32_t right = left + section.WidthOf(first, end - first);
  if (right > left) out.push_back({left, line.Top, right, line.Top + line.Total()});
}

}  // namespace

TFocusOrder::TFocusOrder(const TSectionList& document) {
  std::unordered_map<int32_t, size_t> byId;
  for (const TTextPlace& place : document.TextSections()) {
    const TSection* section = place.Section;
    AddLinkSpans(*section, items_, byId);
    for (TFormControlObj* control : section->Controls)
      if (Focusable(*control)) items_.push_back(TFocusItem{nullptr, control, control->TabIndex, section->StartCurs + control->Pos, {}});
  }
  // Page order first, then a TABINDEX of 1 or more ahead of the rest.
  std::stable_sort(items_.begin(), items_.end(), [](const TFocusItem& a, const TFocusItem& b) { return a.First < b.First; });
  // Both sorts are stable, so page order survives among equal keys. TABINDEX 1 at 90, 2 at 50 and
  // 0 at 10 give the order 90, 50, 10. A zero or negative TABINDEX sorts last.
  auto key = [](const TFocusItem& item) { return item.TabIndex > 0 ? item.TabIndex : INT32_MAX; };
  std::stable_sort(items_.begin(), items_.end(), [&](const TFocusItem& a, const TFocusItem& b) { return key(a) < key(b); });
}

TFocusStep TFocusOrder::Step(int from, TFocusDirection direction) const {
  const int count = static_cast<int>(items_.size());
  const int to = direction == TFocusDirection::fdForward ? from + 1 : from - 1;
  // Shift+Tab on the page leaves it. With three items, forward from 2 also leaves, and backward
  // from 0 reaches the page.
  if (from == PageItself && direction == TFocusDirection::fdBackward) return {TFocusStep::fsLeave};
  if (to == PageItself) return {TFocusStep::fsPage};
  if (to < 0 || to >= count) return {TFocusStep::fsLeave};
  return {TFocusStep::fsItem, to};
}

TFocusStep TFocusOrder::Enter(TFocusDirection direction) const {
  // An empty page is entered at the page itself, even going backward.
  if (direction == TFocusDirection::fdForward || items_.empty()) return {TFocusStep::fsPage};
  return {TFocusStep::fsItem, static_cast<int>(items_.size()) - 1};
}

int TFocusOrder::IndexOfLink(int32_t linkId) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].Link && items_[i].Link->ID == linkId) return static_cast<int>(i);
  return PageItself;
}

int TFocusOrder::IndexOfControl(const TFormControlObj* control) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (control && items_[i].Control == control) return static_cast<int>(i);
  return PageItself;
}

std::vector<TPageBox> TFocusOrder::Boxes(int index) const {
  std::vector<TPageBox> boxes;
  if (index < 0 || index >= static_cast<int>(items_.size())) return boxes;
  const TFocusItem& item = items_[static_cast<size_t>(index)];
  if (item.Control) {
    const TFormControlObj& c = *item.Control;
    boxes.push_back({c.Left, c.Top, c.Left + c.Width, c.Top + c.Height});
    return boxes;
  }
  for (const TLinkSpan& span : item.Spans) {
    const TSection& section = *span.Section;
    const int32_t first = span.First - section.StartCurs, end = span.End - section.StartCurs;
    // The first line starting after first, stepped back one, is the line that holds first.
    auto line = std::upper_bound(section.Lines.begin(), section.Lines.end(), first,
                                 [](int32_t v, const LineRec& l) { return v < l.Start; });
    if (line != section.Lines.begin()) --line;
    for (; line != section.Lines.end() && line->Start < end; ++line)
      AddLineBoxes(section, *line, std::max(first, line->Start), std::min(end, line->Start + line->Count), boxes);
  }
  return boxes;
}

TPageBox TFocusOrder::Bounds(int index) const {
  const std::vector<TPageBox> boxes = Boxes(index);
  // With no boxes the result is an all-zero box.
  if (boxes.empty()) return {};
  TPageBox all = boxes.front();
  for (const TPageBox& box : boxes) {
    all.Left = std::min(all.Left, box.Left);
    all.Top = std::min(all.Top, box.Top);
    all.Right = std::max(all.Right, box.Right);
    all.Bottom = std::max(all.Bottom, box.Bottom);
  }
  return all;
}

void TFocusOrder::PaintFocus(ICanvas& canvas, int index, int32_t xOffset, int32_t yOffset) const {
  // A control's own window shows that it has the focus.
  if (index < 0 || index >= static_cast<int>(items_.size()) || items_[static_cast<size_t>(index)].Control) return;
  // The frame stands a little outside the link, so that it shows round a picture that fills its line.
  constexpr int32_t Outset = 2;
  // Subtracting the offsets turns page coordinates into window coordinates.
  for (const TPageBox& box : Boxes(index))
    canvas.FocusRect(box.Left - xOffset - Outset, box.Top - yOffset - Outset, box.Right - xOffset + Outset,
                     box.Bottom - yOffset + Outset);
}

}  // namespace htmlviewer
