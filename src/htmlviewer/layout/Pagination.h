#pragma once
// Where printed pages end. A page runs from its top for a page's height; the sections on it can
// only pull its end up: a block that asks for a break before or after itself, or that should not
// be broken and would cross the end, a table that would start low on the page, a table row, a
// forced break (PAGE), a block that should stay with what follows it (a heading) and would be
// the last thing on the page. Text lines are never cut where that can be avoided: the page ends
// above the first line that would cross its end.
#include <cstdint>
#include <utility>
#include <vector>

#include "htmlviewer/layout/Document.h"

namespace htmlviewer {

struct TPageBreakContext {
  TPageBreakContext(int32_t pageTop, int32_t pageHeight)
      : PageTop(pageTop), PageBottom(AddClamped(pageTop, pageHeight)), PageHeight(pageHeight) {}
  int32_t PageTop;
  int32_t PageBottom;  // only ever moves up
  int32_t PageHeight;  // of a whole page
  // A table row ended the page: lines of the table that cross the end are cut there, not moved.
  bool TableCut = false;
  // Something is printed on the page above what is looked at now: a break before it makes no
  // empty page.
  bool HasContent = false;
  // Lines (top, bottom) on the page that are shorter than a page: the end may not cut them.
  std::vector<std::pair<int32_t, int32_t>> Lines;
  // Blocks below other content on the page that should not end it (page-break-after: avoid):
  // their top and bottom, and the top of the first line after them once one is met.
  struct TKeptBlock {
    int32_t Top, Bottom;
    int32_t Next = MaxCoordinate;
  };
  std::vector<TKeptBlock> KeptWithNext;

  void KeepWithNext(int32_t top, int32_t bottom) {
    waiting_.push_back(KeptWithNext.size());
    KeptWithNext.push_back({top, bottom});
  }
  // A line at top is on the page: it follows the kept blocks above it.
  void NoteLine(int32_t top) {
    for (size_t i = 0; i < waiting_.size();) {
      TKeptBlock& block = KeptWithNext[waiting_[i]];
      if (top < block.Bottom) {
        ++i;
        continue;
      }
      block.Next = top;
      waiting_[i] = waiting_.back();
      waiting_.pop_back();
    }
  }

  // Ends the page at y when y lies below the page's top and above its end so far.
  bool EndAt(int32_t y) {
    if (y <= PageTop || y >= PageBottom) return false;
    PageBottom = y;
    return true;
  }
  bool InLowerThird(int32_t y) const { return y >= PageTop + PageHeight - PageHeight / 3; }
  // Whether something from top to bottom must move to the next page rather than be cut.
  bool ShouldMove(int32_t top, int32_t bottom) const {
    return top > PageTop && bottom > PageBottom && bottom - top < PageHeight;
  }

private:
  std::vector<size_t> waiting_;  // the kept blocks no line has followed yet
};

// A forced page break (the PAGE element): zero high; the page ends at it.
class TPage : public TSectionBase {
public:
  using TSectionBase::TSectionBase;
  void FindPageEnd(TPageBreakContext& page) const override;
  const char* Kind() const override { return "pagebreak"; }
};

// The pages a laid-out document is printed on: where each begins (the first at 0), and where the
// last one ends; every other page ends where the next begins.
struct TPageList {
  std::vector<int32_t> Starts;
  int32_t LastEnd = 0;
  size_t Count() const { return Starts.size(); }
  int32_t EndOf(size_t page) const { return page + 1 < Starts.size() ? Starts[page + 1] : LastEnd; }
};
// The pages of a laid-out document, pageHeight high each. A last page with nothing on it (after a
// break at the very end) is left out.
TPageList Paginate(const TSectionList& document, int32_t pageHeight);
// Where the page from pageTop ends: the top of the next one.
int32_t FindPageEnd(const TSectionList& document, int32_t pageTop, int32_t pageHeight);

}  // namespace htmlviewer
