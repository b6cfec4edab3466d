/*
 * Searches the text sections of a laid-out document for a string and finds the box a match takes.
 * FindText binary-searches the section list for the section holding the start position, then asks
 * each section in turn, forward or backward, until one reports a match. FindNextMatch chooses that
 * start from the selection and wraps to the other end when nothing is found. BoxOf turns two
 * positions into a rectangle on the first one's line.
 */
#include "htmlviewer/layout/Find.h"

#include <algorithm>

#include "htmlviewer/layout/TextSection.h"

namespace htmlviewer {

int32_t FindText(const TSectionList& document, std::u16string_view text, int32_t from, bool matchCase, bool backward) {
  if (text.empty()) return -1;
  const std::u16string needle = matchCase ? std::u16string(text) : FoldCase(text);
  const std::vector<TTextPlace>& sections = document.TextSections();
  // The first section that starts after from. With starts 0, 100 and 250 and from 120 it is the
  // one at 250, so the forward search begins at 100 and the backward search tries 100, then 0.
  auto at = std::upper_bound(sections.begin(), sections.end(), from,
                             [](int32_t v, const TTextPlace& place) { return v < place.Start; });
  if (!backward) {
    for (auto it = at == sections.begin() ? at : at - 1; it != sections.end(); ++it)
      if (const int32_t found = it->Section->FindForward(needle, from, matchCase); found >= 0) return found;
    return -1;
  }
  for (auto it = at; it != sections.begin();)
    if (const int32_t found = (--it)->Section->FindBackward(needle, from, matchCase); found >= 0) return found;
  return -1;
}

std::optional<TTextBox> BoxOf(const TSectionList& document, int32_t from, int32_t to) {
  int32_t x1, top, height, x2, top2, height2;
  if (!document.CaretToPoint(from, x1, top, height)) return std::nullopt;
  const TSection* section = document.SectionOfPos(from);
  // When the end cannot be placed or lies on another line, the box runs to the end of the used
  // part of the line where the match starts.
  if (!document.CaretToPoint(to, x2, top2, height2) || top2 != top) {
    // The rest of the line where it starts.
    const LineRec* line = section->LineAt(top);
    x2 = section->X + line->LineIndent + line->Used;
  }
  // A to that lies left of from on the same line gives width 0 rather than a negative one.
  return TTextBox{x1, top, std::max(0, x2 - x1), height};
}

int32_t FindNextMatch(const TSectionList& document, const std::u16string& text, const TSelection& selection,
                      bool matchCase, bool backward) {
  if (text.empty()) return -1;
  const int32_t n = static_cast<int32_t>(text.size());
  int32_t found;
  if (backward) {
    // For SelStart 40 and a 5-character text, the backward search starts at 44.
    found = FindText(document, text, selection.SelStart + n - 1, matchCase, true);
    if (found < 0) found = FindText(document, text, document.CharCount(), matchCase, true);
  } else {
    // With a selection, starting one past its start passes over the match already selected. With
    // none, a match right at the caret counts.
    found = FindText(document, text, selection.Empty() ? selection.Caret : selection.SelStart + 1, matchCase, false);
    if (found < 0) found = FindText(document, text, 0, matchCase, false);
  }
  return found;
}

}  // namespace htmlviewer
