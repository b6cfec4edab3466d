#pragma once
// Finding text in a laid-out page, forwards or backwards, with or without regard to case; and the
// box a match takes on the page.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "htmlviewer/layout/Document.h"
#include "htmlviewer/layout/Selection.h"

namespace htmlviewer {

// The position of the first match at or after from (backward: the last one ending at or before
// from), or -1. A match lies within one paragraph or cell.
int32_t FindText(const TSectionList& document, std::u16string_view text, int32_t from, bool matchCase, bool backward);

// The next match after the selection (backward: the one before it), starting over at the other
// end of the page when there is none that way; -1 when the page holds no match.
int32_t FindNextMatch(const TSectionList& document, const std::u16string& text, const TSelection& selection,
                      bool matchCase, bool backward);

struct TTextBox {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
};
// The box of positions [from, to) on the page: the part on the line where it starts.
std::optional<TTextBox> BoxOf(const TSectionList& document, int32_t from, int32_t to);

}  // namespace htmlviewer
