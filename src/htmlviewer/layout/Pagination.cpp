#include "htmlviewer/layout/Pagination.h"

#include <algorithm>

#include "htmlviewer/layout/Blocks.h"
#include "htmlviewer/layout/Tables.h"
#include "htmlviewer/layout/TextSection.h"

namespace htmlviewer {

void TCellBasic::FindPageEnd(TPageBreakContext& page) const {
  for (size_t i = sortedByTop_ ? FirstReaching(page.PageTop) : 0; i < Sections.size(); ++i) {
    const TSectionBase& section = *Sections[i];
    if (section.YDraw >= page.PageBottom) {
      if (sortedByTop_) break;
      continue;
    }
    if (section.DrawBot < page.PageTop) continue;
    section.FindPageEnd(page);
  }
}

void TPage::FindPageEnd(TPageBreakContext& page) const {
  if (YDraw > page.PageTop + 5 && page.HasContent) page.EndAt(YDraw);
}

void TSection::FindPageEnd(TPageBreakContext& page) const {
  auto first = std::partition_point(Lines.begin(), Lines.end(),
                                    [&](const LineRec& line) { return line.Top < page.PageTop; });
  for (auto it = first; it != Lines.end() && it->Top < page.PageBottom; ++it) {
    page.HasContent = true;
    page.NoteLine(it->Top);
    if (it->Total() < page.PageHeight) page.Lines.emplace_back(it->Top, it->Top + it->Total());
  }
  // A floating picture is not cut either, unless it is taller than a page.
  for (const auto& image : Objects)
    if (image->Floating() && image->DrawY >= page.PageTop && image->DrawY < page.PageBottom &&
        image->BoxHeight() < page.PageHeight)
      page.Lines.emplace_back(image->DrawY, image->DrawY + image->BoxHeight());
}

int32_t TBlock::BorderTop() const { return AddClamped(YDraw, int64_t{clearance_} + MarginTop); }

void TBlock::FindPageEnd(TPageBreakContext& page) const {
  if (DisplayNone) return;
  if (Positioning == poAbsolute) {
    Content.FindPageEnd(page);
    return;
  }
  const int32_t top = BorderTop();
  const int32_t bottom = std::max(contentBottom_ + box_[piPaddingBottom] + box_[piBorderBottomWidth], Content.MaxDrawBottom);
  if (Props->PageBreakBefore() && page.HasContent && page.EndAt(top)) return;
  if (Props->AvoidPageBreakInside() && page.ShouldMove(top, bottom) && page.EndAt(top)) return;
  const bool contentAbove = page.HasContent;
  Content.FindPageEnd(page);
  if (Props->PageBreakAfter()) page.EndAt(AddClamped(YDraw, SectionHeight));
  else if (Props->AvoidPageBreakAfter() && contentAbove && top > page.PageTop && bottom > top)
    page.KeepWithNext(top, bottom);
}

void ThtmlTable::FindPageEnd(TPageBreakContext& page) const {
  // A table that would start in the last third of the page starts the next one instead.
  if (page.InLowerThird(YDraw) && page.ShouldMove(YDraw, DrawBot) && page.EndAt(YDraw)) return;
  if (CaptionOnTop) Caption.Cell.FindPageEnd(page);
  const int32_t halfSpacing = CellSpacing / 2;
  auto firstRow = std::partition_point(Rows.begin(), Rows.end(),
                                       [&](const auto& row) { return row->Top + row->Height <= page.PageTop; });
  // Cells spanning rows reach down from rows above.
  const size_t from = static_cast<size_t>(std::max<ptrdiff_t>(0, (firstRow - Rows.begin()) - (maxRowSpan_ - 1)));
  for (size_t r = from; r < Rows.size(); ++r) {
    const TCellList& row = *Rows[r];
    const int32_t top = row.Top, bottom = AddClamped(row.Top, row.Height);
    if (top >= page.PageBottom) break;
    const bool moveRow = row.Breaks.AvoidInside || (r > 0 && page.InLowerThird(top));
    if ((row.Breaks.Before && top > page.PageTop && page.HasContent) || (moveRow && page.ShouldMove(top, bottom))) {
      if (page.EndAt(top + halfSpacing)) {
        page.TableCut = true;
        return;
      }
    }
    for (const auto& cell : row.Cells)
      if (!cell->Dummy) cell->Cell.FindPageEnd(page);
    if (row.Breaks.After && bottom > page.PageTop && page.EndAt(bottom + halfSpacing)) {
      page.TableCut = true;
      return;
    }
  }
  if (!CaptionOnTop) Caption.Cell.FindPageEnd(page);
}

namespace {

// The lowest place at or above bottom that cuts none of the lines; pageTop when there is none.
int32_t CleanCut(std::vector<std::pair<int32_t, int32_t>>& lines, int32_t pageTop, int32_t bottom) {
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (bool moved = true; moved && bottom > pageTop;) {
    moved = false;
    for (const auto& [top, end] : lines) {
      if (top < bottom && end > bottom) {
        bottom = top;
        moved = true;
      }
    }
  }
  return bottom;
}

// A block that should stay with what follows it does not end a page: when nothing after it is
// left on the page, the page ends above it (the last first, so that headings in a row go on
// together). Not at the end of the document, where nothing follows.
bool MoveKeptBlocks(TPageBreakContext& page, int32_t documentHeight) {
  bool moved = false;
  for (auto it = page.KeptWithNext.rbegin(); it != page.KeptWithNext.rend(); ++it) {
    const bool last = it->Bottom <= page.PageBottom && it->Next >= page.PageBottom;
    if (last && page.PageBottom < documentHeight && page.EndAt(it->Top)) moved = true;
  }
  return moved;
}

// The end of the page from pageTop; whether anything is printed on it.
std::pair<int32_t, bool> PageEnd(const TSectionList& document, int32_t pageTop, int32_t pageHeight) {
  pageHeight = std::max(pageHeight, 1);
  TPageBreakContext page(pageTop, pageHeight);
  document.FindPageEnd(page);
  auto cutCleanly = [&page] {
    if (page.TableCut) return;
    // Lines in cells side by side can leave no clean place; the page is then cut where it ends.
    const int32_t cut = CleanCut(page.Lines, page.PageTop, page.PageBottom);
    if (cut > page.PageTop) page.PageBottom = cut;
  };
  cutCleanly();
  if (MoveKeptBlocks(page, document.Height)) cutCleanly();
  return {page.PageBottom > pageTop ? page.PageBottom : AddClamped(pageTop, pageHeight), page.HasContent};
}

}  // namespace

int32_t FindPageEnd(const TSectionList& document, int32_t pageTop, int32_t pageHeight) {
  return PageEnd(document, pageTop, pageHeight).first;
}

TPageList Paginate(const TSectionList& document, int32_t pageHeight) {
  TPageList pages{{0}, 0};
  for (int32_t top = 0;;) {
    const auto [end, hasContent] = PageEnd(document, top, pageHeight);
    if (!hasContent && pages.Starts.size() > 1 && end >= document.Height) {
      pages.Starts.pop_back();
      pages.LastEnd = top;  // the page before ends where the empty one began
      break;
    }
    if (end >= document.Height || end >= MaxCoordinate) {
      pages.LastEnd = end;
      break;
    }
    pages.Starts.push_back(top = end);
  }
  return pages;
}

}  // namespace htmlviewer
