/*
 * Lays out and paints HTML tables. BuildGrid turns the parsed rows into a grid in which every
 * place covered by a column or row span holds a dummy cell, so a column index means the same
 * column in every row. MeasureCells and ColumnRanges turn the cells' content widths and width
 * attributes into a minimum, maximum and percentage (in tenths of a percent) for each column, and
 * ColumnWidthsFor picks the widths from those. LayOut lays every cell out once at the top of the
 * rows, sizes the rows, then shifts the cells down into place; Draw paints only the rows that
 * reach the clip. TTableBlock holds the table as the only section of a block and reads the table
 * element's alignment, float, spacing, background, width and height attributes.
 */
#include "htmlviewer/layout/Tables.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "common/MulDiv.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

// A width attribute: pixels, or tenths of a percent for "n%" (1..100 %).
void ReadWidth(const TAttribute* attribute, int32_t& width, bool& percent) {
  // A missing, zero or negative value leaves both outputs as the caller set them.
  if (!attribute || attribute->Value <= 0) return;
  // Any '%' in the text makes the value a percentage; for example "50%" becomes 500 and "250%" is
  // clamped to 100, giving 1000.
  percent = attribute->Text.find('%') != std::string::npos;
  width = percent ? std::clamp(attribute->Value, 1, 100) * 10 : std::min(attribute->Value, MaxBoxValue);
}

// Sums in 64 bits so that many columns near MaxCoordinate cannot overflow the total.
int64_t Sum(const std::vector<int32_t>& values) { return std::accumulate(values.begin(), values.end(), int64_t{0}); }

// a * b / c rounded half away from zero, with a 64-bit product; 0 when c is 0.
int32_t Scale(int64_t a, int64_t b, int64_t c) {
  if (c == 0) return 0;
  // The rounding works on magnitudes, so Scale(7, 1, 2) gives 4 and Scale(-7, 1, 2) gives -4; the
  // result is capped at MaxCoordinate in either sign.
  const int64_t product = a * b;
  const bool negative = (product < 0) != (c < 0);
  const uint64_t magnitude = product < 0 ? 0 - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
  const uint64_t divisor = c < 0 ? 0 - static_cast<uint64_t>(c) : static_cast<uint64_t>(c);
  const int64_t q = static_cast<int64_t>(std::min<uint64_t>((magnitude + divisor / 2) / divisor, MaxCoordinate));
  return static_cast<int32_t>(negative ? -q : q);
}

// Spreads amount over columns [first, first + count) in proportion to weights (equally when they sum to 0).
void Spread(std::vector<int32_t>& target, size_t first, size_t count, int64_t amount,
            const std::vector<int32_t>& weights) {
  int64_t total = 0;
  // Weights are read over the same range that receives the amount, so weights may be the target
  // vector itself.
  for (size_t i = first; i < first + count; ++i) total += weights[i];
  int64_t given = 0;
  for (size_t i = first; i < first + count; ++i) {
    // The last column takes what is left, so the shares always add up to amount. With amount 10
    // and weights 1 and 2 the shares are 3 and 7; with weights summing to 0 over three columns
    // they are 3, 3 and 4.
    const int64_t share = i + 1 == first + count ? amount - given
                          : total > 0            ? amount * weights[i] / total
                                                 : amount / static_cast<int64_t>(count);
    // Each width is capped at MaxCoordinate, so after the cap the column total can fall short of
    // amount.
    target[i] = static_cast<int32_t>(std::min<int64_t>(target[i] + share, MaxCoordinate));
    given += share;
  }
}

}  // namespace

// ---- Cells ----

TCellObj::TCellObj(TSectionList* document, const TProperties& properties, const TAttributeList& attributes,
                   TCellVAlign defaultVAlign)
    : Cell(document, "td"), VAlign(defaultVAlign), Breaks(properties) {
  // Spans are bounded so a huge COLSPAN or ROWSPAN cannot make BuildGrid insert an unbounded
  // number of dummy cells.
  if (const TAttribute* a = attributes.Find(ColspanAttrSym); a && a->Value > 1) ColSpan = std::min(a->Value, MaxTableColumns);
  if (const TAttribute* a = attributes.Find(RowspanAttrSym); a && a->Value > 1) RowSpan = std::min(a->Value, 10000);
  ReadWidth(attributes.Find(WidthAttrSym), SpecWidth, WidthPercent);
  if (const TAttribute* a = attributes.Find(HeightAttrSym); a && a->Value > 0) SpecHeight = std::min(a->Value, MaxBoxValue);
  if (const TAttribute* a = attributes.Find(BgcolorAttrSym))
    if (const auto color = ColorFromString(a->Text)) Background = *color;
  // A CSS background colour overrides the BGCOLOR attribute.
  if (properties.BackgroundColor() != NoColor) Background = properties.BackgroundColor();
  const std::string cssWidth = properties.StringValue(piWidth);
  if (!cssWidth.empty()) {
    // Converting against a base of 1000 makes a CSS percentage come out in tenths of a percent,
    // the same unit ReadWidth uses.
    const TProperties::TBox box = properties.ConvertMargins(1000, 0, document->Styles);
    // A CSS percentage counts only when it converts to strictly between 0 and 1000; a CSS pixel
    // width counts only when positive. Otherwise the attribute's width stands.
    if (cssWidth.find('%') != std::string::npos && box[piWidth] > 0 && box[piWidth] < 1000) {
      SpecWidth = box[piWidth];  // a percentage of 1000 is tenths of a percent
      WidthPercent = true;
    } else if (box[piWidth] > 0 && cssWidth.find('%') == std::string::npos) {
      SpecWidth = box[piWidth];
      WidthPercent = false;
    }
  }
  if (const auto align = properties.VerticalAlign()) {
    if (*align == aTop) VAlign = cvTop;
    else if (*align == aMiddle) VAlign = cvMiddle;
    else if (*align == aBottom) VAlign = cvBottom;
  }
  const TProperties::TBox box = properties.ConvertMargins(0, 0, document->Styles);
  // A padding the style does not give is stored as -1; BuildGrid later replaces it with the
  // table's CELLPADDING.
  auto padding = [&](int index) { return properties.IntValue(index) == NoValue ? -1 : box[index]; };
  PadTop = padding(piPaddingTop);
  PadRight = padding(piPaddingRight);
  PadBottom = padding(piPaddingBottom);
  PadLeft = padding(piPaddingLeft);
  // Only a cell whose style has a border style takes the CSS border widths; DrawCell then paints
  // these in place of the table's sunken frame.
  if (properties.HasBorderStyle()) {
    CssBorder = true;
    BorderTop = box[piBorderTopWidth];
    BorderRight = box[piBorderRightWidth];
    BorderBottom = box[piBorderBottomWidth];
    BorderLeft = box[piBorderLeftWidth];
    if (box[piBorderColor] != static_cast<int32_t>(NoColor)) BorderColor = static_cast<TColor>(box[piBorderColor]);
  }
  BackgroundName = properties.BackgroundImage();
  // The BACKGROUND attribute is used only when the style gives no background image.
  if (const TAttribute* a = attributes.Find(BackgroundAttrSym); a && BackgroundName.empty())
    BackgroundName = std::string(Trim(a->Text));
  BackgroundAxes = properties.BackgroundPosition(document->Styles);
}

// Placeholder for a grid place covered by another cell's column or row span; ColumnRanges, row
// sizing, drawing and ForEachCell all skip it.
TCellObj::TCellObj(TSectionList* document) : Cell(document, "td"), Dummy(true), ColSpan(0), RowSpan(0) {}

// ---- The table ----

ThtmlTable::ThtmlTable(TSectionList* document, const TAttributeList& attributes)
    : TSectionBase(document), Caption(document) {
  // The caption is a real cell, unlike the dummies made by the one-argument cell constructor.
  Caption.Dummy = false;
  if (const TAttribute* a = attributes.Find(BorderAttrSym)) Border = a->Value > 0;
  // CELLPADDING is capped at 50 and CELLSPACING at 40; negative values keep the defaults.
  if (const TAttribute* a = attributes.Find(CellpaddingAttrSym); a && a->Value >= 0) CellPadding = std::min(a->Value, 50);
  if (const TAttribute* a = attributes.Find(CellspacingAttrSym); a && a->Value >= 0) CellSpacing = std::min(a->Value, 40);
  // With a border, spacing grows by 2 for the frames and is at least 1; BORDER=1 with
  // CELLSPACING=2 gives 4.
  if (Border) CellSpacing = std::max(1, CellSpacing + 2);  // the cells' 3-D frames stand in the spacing
  if (const TAttribute* a = attributes.Find(BordercolorAttrSym))
    if (const auto color = ColorFromString(a->Text)) BorderColor = Light = Dark = *color;
  if (const TAttribute* a = attributes.Find(BordercolorlightAttrSym))
    if (const auto color = ColorFromString(a->Text)) Light = *color;
  if (const TAttribute* a = attributes.Find(BordercolordarkAttrSym))
    if (const auto color = ColorFromString(a->Text)) Dark = *color;
}

int64_t ThtmlTable::TColumnRange::MinSum() const { return Sum(min); }
int64_t ThtmlTable::TColumnRange::MaxSum() const { return Sum(max); }

void ThtmlTable::BuildGrid() {
  // Runs once only: a second pass would add dummies again to rows that already hold them.
  if (initialized_) return;
  initialized_ = true;
  for (auto& row : Rows) {
    std::vector<std::unique_ptr<TCellObj>> cells;
    for (auto& cell : row->Cells) {
      // A cell without its own colour takes the row's colour, else the table's.
      if (cell->Background == NoColor) cell->Background = row->Background != NoColor ? row->Background : Background;
      if (cell->BackgroundName.empty() && !row->BackgroundName.empty()) {
        cell->BackgroundName = row->BackgroundName;
        cell->BackgroundAxes = row->BackgroundAxes;
      }
      for (int32_t* pad : {&cell->PadTop, &cell->PadRight, &cell->PadBottom, &cell->PadLeft})
        if (*pad < 0) *pad = CellPadding;
      // A row's height attribute raises the height of each of its cells but never lowers it.
      if (row->RowHeightAttribute > 0) cell->SpecHeight = std::max(cell->SpecHeight, row->RowHeightAttribute);
      if (cell->SpecWidth > 0 && !cell->WidthPercent) anyPixelWidth_ = true;
      row->Breaks.Add(cell->Breaks);
      const int span = cell->ColSpan, rows = cell->RowSpan;
      cells.push_back(std::move(cell));
      // A cell spanning columns is followed by span-1 dummies; they carry the cell's row span so
      // the row-span pass below also fills the places under them, covering the whole rectangle.
      // The row stops growing at MaxTableColumns + 1 cells, enough to mark the table as too wide.
      for (int i = 1; i < span && cells.size() < MaxTableColumns + 1; ++i) {
        cells.push_back(std::make_unique<TCellObj>(Document));
        cells.back()->RowSpan = rows >= 2 ? rows : 1;
      }
    }
    row->Cells = std::move(cells);
  }
  size_t columns = 0;
  for (auto& row : Rows) columns = std::max(columns, row->Cells.size());
  // Row spans: the places below a spanning cell get dummies.
  for (size_t c = 0; c < columns; ++c) {
    for (size_t r = 0; r < Rows.size(); ++r) {
      if (c >= Rows[r]->Cells.size()) continue;
      TCellObj& cell = *Rows[r]->Cells[c];
      if (cell.RowSpan <= 1) continue;
      // A row span reaching past the last row is clipped: a span of 5 starting at row 3 of 5 rows
      // (counting from 0) becomes 2.
      cell.RowSpan = static_cast<int>(std::min<size_t>(cell.RowSpan, Rows.size() - r));
      for (size_t below = r + 1; below < r + static_cast<size_t>(cell.RowSpan); ++below) {
        auto& cells = Rows[below]->Cells;
        if (cells.size() > MaxTableColumns) break;
        auto dummy = std::make_unique<TCellObj>(Document);
        // Inserted dummies have a row span of 1 so they never insert dummies of their own.
        dummy->RowSpan = 1;
        if (c < cells.size()) cells.insert(cells.begin() + static_cast<long>(c), std::move(dummy));
        else cells.push_back(std::move(dummy));
      }
    }
  }
  columns = 0;
  for (auto& row : Rows) columns = std::max(columns, row->Cells.size());
  // A table wider than MaxTableColumns gets zero columns, so ColumnRanges skips every cell and all
  // widths come out empty.
  tooManyColumns_ = columns > MaxTableColumns;
  numColumns_ = tooManyColumns_ ? 0 : static_cast<int>(columns);
  // Column widths from column elements override the widths of the real cells in those columns, so
  // whether any pixel width remains has to be worked out again.
  if (!Columns.empty()) {
    for (auto& row : Rows)
      for (size_t c = 0; c < std::min(row->Cells.size(), Columns.size()); ++c)
        if (Columns[c].Width > 0 && !row->Cells[c]->Dummy) {
          row->Cells[c]->SpecWidth = Columns[c].Width;
          row->Cells[c]->WidthPercent = Columns[c].Percent;
        }
    anyPixelWidth_ = false;
    for (auto& row : Rows)
      for (auto& cell : row->Cells) anyPixelWidth_ |= cell->SpecWidth > 0 && !cell->WidthPercent;
  }
}

void ThtmlTable::MeasureCells(TLongWords longWords) {
  for (auto& row : Rows)
    for (auto& cell : row->Cells) {
      if (cell->Dummy) continue;
      int32_t min, max;
      cell->Cell.MeasureWidths(min, max, longWords);
      // A cell's range includes one cell spacing and its HSpace, so the column sums cover
      // everything but the spacing at the right edge of the table.
      cell->Min = AddClamped(min, CellSpacing + cell->HSpace());
      cell->Max = AddClamped(max, CellSpacing + cell->HSpace());
    }
}

// Denominator is the table width used to turn pixel widths into percentages; 0 leaves pixel widths
// without a percentage.
ThtmlTable::TColumnRange ThtmlTable::ColumnRanges(int32_t denominator) const {
  TColumnRange r;
  r.min.assign(numColumns_, 0);
  r.max.assign(numColumns_, 0);
  r.pct.assign(numColumns_, 0);
  int widestSpan = 1;
  for (auto& row : Rows)
    for (auto& cell : row->Cells) widestSpan = std::max(widestSpan, cell->ColSpan);
  // Cells are taken in order of growing column span, so the single-column cells fix each column's
  // bounds before a spanning cell adds only what those columns lack.
  for (int span = 1; span <= widestSpan; ++span) {
    for (auto& row : Rows) {
      for (size_t c = 0; c < row->Cells.size(); ++c) {
        const TCellObj& cell = *row->Cells[c];
        // Cells reaching past the last column are left out, so a grid of zero columns yields
        // all-empty ranges.
        if (cell.Dummy || cell.ColSpan != span || c + span > static_cast<size_t>(numColumns_)) continue;
        const bool pixel = cell.SpecWidth > 0 && !cell.WidthPercent;
        const int32_t p = cell.WidthPercent ? cell.SpecWidth
                          : pixel && denominator > 0 ? std::min<int32_t>(1000, Scale(cell.SpecWidth, 1000, denominator))
                                                     : 0;
        int32_t cellMin = cell.Min;
        // A pixel width raises the maximum to that width plus spacing, never below the cell's
        // minimum.
        int32_t cellMax = pixel ? std::max(cellMin, AddClamped(cell.SpecWidth, CellSpacing + cell.HSpace())) : cell.Max;
        if (span == 1) {
          r.min[c] = std::max(r.min[c], cellMin);
          r.max[c] = std::max(r.max[c], cellMax);
          r.pct[c] = std::max(r.pct[c], p);
          continue;
        }
        int64_t minSum = 0, maxSum = 0, pctSum = 0;
        size_t without = 0;
        for (size_t i = c; i < c + span; ++i) {
          minSum += r.min[i];
          maxSum += r.max[i];
          pctSum += r.pct[i];
          without += r.pct[i] == 0;
        }
        if (p > 0 || pctSum > 0) {
          // When every spanned column has a percentage and they sum to less than the cell's, they
          // are scaled up: 100 and 200 under 600 become 200 and 400.
          if (without == 0 && pctSum < p && pctSum > 0) {
            for (size_t i = c; i < c + span; ++i) r.pct[i] = Scale(r.pct[i], p, pctSum);
          } else if (without > 0 && p - pctSum > 0) {
            for (size_t i = c; i < c + span; ++i)
              if (r.pct[i] == 0) r.pct[i] = static_cast<int32_t>((p - pctSum) / static_cast<int64_t>(without));
          }
        }
        // A surplus minimum goes by the columns' minimums when all have percentages, else by their
        // maximums; a surplus maximum always goes by the maximums.
        if (cellMin > minSum) Spread(r.min, c, span, cellMin - minSum, without == 0 ? r.min : r.max);
        if (cellMax > maxSum) Spread(r.max, c, span, cellMax - maxSum, r.max);
      }
    }
  }
  // Spreading minimums can push a column's minimum past its maximum, so each maximum is raised to
  // at least its minimum.
  for (int c = 0; c < numColumns_; ++c) r.max[c] = std::max(r.max[c], r.min[c]);
  return r;
}

// A table with a width: percentage columns get their share where their content allows, the rest
// of the space goes to the others.
std::vector<int32_t> ThtmlTable::ExactFit(const TColumnRange& r, int32_t target) const {
  const size_t n = r.min.size();
  std::vector<int32_t> widths(n);
  std::vector<bool> fixed(n, false);
  int64_t unfixedPct = 0;
  bool anyWithout = false;
  for (size_t c = 0; c < n; ++c) {
    if (r.pct[c] > 0) {
      // A percentage column wants target * pct / 1000; when its minimum already exceeds that it is
      // pinned at the minimum and marked fixed.
      const int32_t share = Scale(target, r.pct[c], 1000);
      if (r.min[c] < share) {
        widths[c] = share;
        unfixedPct += r.pct[c];
      } else {
        widths[c] = r.min[c];
        fixed[c] = true;
      }
    } else {
      widths[c] = r.min[c];
      anyWithout = true;
    }
  }
  // A negative d is room left over; a positive d is how far the columns exceed the target.
  int64_t d = Sum(widths) - target;
  if (d < 0) {
    int64_t flexibility = 0;
    for (size_t c = 0; c < n; ++c)
      if (r.pct[c] == 0) flexibility += r.max[c] - r.min[c];
    std::vector<int32_t> weights(n, 0);
    // With only percentage columns the room goes to the unfixed ones by percentage; otherwise it
    // goes to the columns without one, by how much they can grow.
    if (!anyWithout) {
      for (size_t c = 0; c < n; ++c)
        if (r.pct[c] > 0 && !fixed[c]) weights[c] = r.pct[c];
    } else {
      for (size_t c = 0; c < n; ++c)
        if (r.pct[c] == 0) weights[c] = flexibility == 0 || flexibility < -d / 4 ? 1 : r.max[c] - r.min[c];
    }
    if (std::any_of(weights.begin(), weights.end(), [](int32_t w) { return w > 0; })) Spread(widths, 0, n, -d, weights);
  } else if (d > 0) {
    // Each round spreads the excess over the unfixed percentage columns by percentage; a column
    // that would drop below its minimum is pinned there and leaves the pool. Up to four rounds
    // run, ending early once a round pins nothing.
    for (int round = 0; round < 4 && d > 0 && unfixedPct > 0; ++round) {
      bool fixedAny = false;
      for (size_t c = 0; c < n && unfixedPct > 0; ++c) {
        if (r.pct[c] == 0 || fixed[c]) continue;
        const int32_t loss = Scale(d, r.pct[c], unfixedPct);
        if (widths[c] - loss < r.min[c]) {
          d -= widths[c] - r.min[c];
          widths[c] = r.min[c];
          fixed[c] = true;
          unfixedPct -= r.pct[c];
          fixedAny = true;
        }
      }
      if (!fixedAny) break;
    }
    if (d > 0 && unfixedPct > 0) {
      // Whatever excess remains is taken from the unfixed percentage columns in proportion to
      // their percentages.
      int64_t taken = 0;
      for (size_t c = 0; c < n; ++c)
        if (r.pct[c] > 0 && !fixed[c]) {
          const int32_t loss = Scale(d, r.pct[c], unfixedPct);
          widths[c] -= loss;
          taken += loss;
        }
      d -= taken;
    }
  }
  // Rounding: a shortfall goes to the first column, an excess comes from the first unfixed one.
  const int64_t error = target - Sum(widths);
  if (n > 0 && error > 0) widths[0] = AddClamped(widths[0], error);
  if (n > 0 && error < 0) {
    size_t c = 0;
    while (c < n && fixed[c]) ++c;
    // Only a column not pinned at its minimum gives up the excess, and never below its minimum, so
    // the sum can stay above the target.
    if (c < n) widths[c] = std::max(r.min[c], AddClamped(widths[c], error));
  }
  return widths;
}

std::vector<int32_t> ThtmlTable::ColumnWidthsFor(int32_t available) {
  // One spacing is kept back for the right edge of the grid, which no cell's range includes.
  const int32_t target = std::max(0, available - CellSpacing);
  const bool hasWidth = SpecWidth > 0;
  // Pixel widths are turned into percentages only when the table has a width or no cell has a
  // pixel width; a table with no width and pixel cells keeps them as pixel widths.
  TColumnRange r = ColumnRanges(!anyPixelWidth_ || hasWidth ? target : 0);
  const int64_t minSum = r.MinSum();
  // When the target cannot even hold the minimums, every column gets its minimum.
  if (minSum >= target) return r.min;
  // The condition reduces to hasWidth: a table with a width is fitted to it exactly.
  if ((!anyPixelWidth_ || hasWidth) && hasWidth) return ExactFit(r, target);
  if (!anyPixelWidth_) {
    const int64_t pctSum = Sum(r.pct);
    if (pctSum > 0 && pctSum <= 1000) {
      int64_t noPctMax = 0, need1 = 0;
      for (int c = 0; c < numColumns_; ++c) {
        if (r.pct[c] == 0) noPctMax += r.max[c];
        else need1 = std::max<int64_t>(need1, int64_t{r.max[c]} * 1000 / r.pct[c]);
      }
      // need2 is the width at which the other columns' maximums fit the share left to them: 300
      // beside 40 % needs 300 * 1000 / 600 = 500. When the percentages take 100 % and other
      // columns have content, 30000 is asked.
      const int64_t need2 = pctSum > 999 ? (noPctMax >= 1 ? 30000 : 0) : noPctMax * 1000 / (1000 - pctSum);
      const int64_t desired = std::max(need1, need2);
      // If the target allows, the table is only as wide as desired: with desired 500, the 40 %
      // column gets 200 and the other columns split the remaining 60 % by their maximums, here
      // 300.
      if (target >= desired) {
        std::vector<int32_t> widths(numColumns_);
        for (int c = 0; c < numColumns_; ++c)
          widths[c] = r.pct[c] > 0 ? Scale(desired, r.pct[c], 1000)
                                   : noPctMax > 0 ? Scale(int64_t{r.max[c]} * (1000 - pctSum) / 1000, desired, noPctMax) : 0;
        return widths;
      }
      // Percentage columns that cannot get their share give it up; the others are fitted.
      int64_t previous = INT64_MAX;
      // Dropping and rescaling percentages is repeated at most 100 times, and room is made to
      // shrink every round so the loop ends.
      for (int round = 0; round < 100; ++round) {
        int64_t pctWidth = 0, fixedMin = 0;
        for (int c = 0; c < numColumns_; ++c) {
          // A percentage that cannot hold its column's minimum at the target is given up, and that
          // column counts among the fixed minimums.
          if (r.pct[c] > 0 && Scale(target, r.pct[c], 1000) < r.min[c]) r.pct[c] = 0;
          if (r.pct[c] > 0) pctWidth += Scale(target, r.pct[c], 1000);
          else fixedMin += r.min[c];
        }
        if (pctWidth == 0) break;
        int64_t room = target - fixedMin;
        if (room >= previous) room = previous - 1;
        if (pctWidth + fixedMin > target && room > 0) {
          // When percentage widths and fixed minimums overflow the target, the percentages are
          // scaled by room / pctWidth and tried again.
          for (int c = 0; c < numColumns_; ++c) r.pct[c] = Scale(r.pct[c], room, pctWidth);
          previous = room;
          continue;
        }
        for (int c = 0; c < numColumns_; ++c)
          if (r.pct[c] > 0) r.min[c] = r.max[c] = std::max(r.min[c], Scale(target, r.pct[c], 1000));
        break;
      }
    }
  }
  const int64_t newMin = r.MinSum(), newMax = r.MaxSum();
  std::vector<int32_t> widths(numColumns_);
  for (int c = 0; c < numColumns_; ++c) {
    // Between the bounds each column moves from its minimum toward its maximum in step: minimums
    // 100 and 100, maximums 300 and 100, target 300 give 200 and 100. A target at or above the
    // total maximum leaves the table narrower than the target.
    if (target < newMax && newMax != newMin && target > newMin)
      widths[c] = r.min[c] + Scale(r.max[c] - r.min[c], target - newMin, newMax - newMin);
    else widths[c] = target >= newMax ? r.max[c] : r.min[c];
  }
  return widths;
}

int32_t ThtmlTable::SpanWidth(size_t column, int span) const {
  int64_t width = 0;
  // A span below 1 counts as 1, and columns past the last width are not added, so the result is 0
  // when ColumnWidths is empty.
  for (size_t c = column; c < column + static_cast<size_t>(std::max(span, 1)) && c < ColumnWidths.size(); ++c)
    width += ColumnWidths[c];
  return static_cast<int32_t>(std::min<int64_t>(width, MaxCoordinate));
}

void ThtmlTable::MeasureWidths(int32_t& min, int32_t& max, TLongWords longWords) {
  MeasureCells(longWords);
  // Only a pixel width can serve as the denominator here, since a percentage width has no pixel
  // value yet.
  const TColumnRange r = ColumnRanges(SpecWidth > 0 && !WidthPercent ? SpecWidth : 0);
  min = AddClamped(r.MinSum(), CellSpacing);
  max = AddClamped(r.MaxSum(), CellSpacing);
  if (SpecWidth > 0 && !WidthPercent) {
    // A pixel width raises both the minimum and the maximum to itself.
    min = std::max(min, SpecWidth);
    max = std::max(max, SpecWidth);
  }
  int32_t captionMin, captionMax;
  Caption.Cell.MeasureWidths(captionMin, captionMax, longWords);
  min = std::max(min, captionMin);
  // The caption's minimum widens both results.
  max = std::max(max, captionMin);
}

int32_t ThtmlTable::LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                           int32_t& maxWidth) {
  // Cells are measured again at each layout, so the column ranges use the current long-word
  // setting.
  MeasureCells(context.LongWords);
  X = x;
  Width = width;
  StartCurs = context.CharPos;
  YDraw = DrawTop = y;
  // The width is narrowed to the span the indent manager leaves free at y.
  ColumnWidths = ColumnWidthsFor(std::min(width, im.RightEdge(y) - im.LeftEdge(y)));
  // columnStarts_ holds running sums from 0: widths 100 and 150 give starts 0, 100 and 250, the
  // last being the grid's width without its right spacing.
  columnStarts_.assign(ColumnWidths.size() + 1, 0);
  for (size_t c = 0; c < ColumnWidths.size(); ++c)
    columnStarts_[c + 1] = AddClamped(columnStarts_[c], ColumnWidths[c]);
  TableWidth = AddClamped(columnStarts_.back(), CellSpacing);
  int32_t captionMin, captionMax;
  Caption.Cell.MeasureWidths(captionMin, captionMax, context.LongWords);
  const int32_t totalWidth = std::max(TableWidth, captionMin);
  // A caption wider than the grid centres the rows under it.
  rowsIndent_ = (totalWidth - TableWidth) / 2;
  // List items take the table's bottom as their first baseline, not a line inside a cell.
  int32_t* baselineSlot = context.FirstLineBaseline;
  // Cleared while cells and caption are laid out so that no line inside them claims the baseline;
  // restored below.
  context.FirstLineBaseline = nullptr;
  int32_t unusedMax = 0;
  captionHeight_ = CaptionOnTop ? Caption.Cell.LayOut(context, x, y, totalWidth, unusedMax) : 0;
  rowsTop_ = AddClamped(y, captionHeight_);
  MeasureRowHeights(context, rowsTop_);
  // The rows' height includes the spacing below the last row.
  rowsHeight_ = AddClamped(PlaceRows(rowsTop_) - rowsTop_, CellSpacing);
  if (!CaptionOnTop) captionHeight_ = Caption.Cell.LayOut(context, x, AddClamped(rowsTop_, rowsHeight_), totalWidth, unusedMax);
  context.FirstLineBaseline = baselineSlot;
  SectionHeight = AddClamped(captionHeight_, rowsHeight_);
  DrawHeight = SectionHeight;
  DrawBot = AddClamped(y, SectionHeight);
  // A baseline slot still unset after the table receives the table's bottom.
  if (baselineSlot && *baselineSlot < 0) *baselineSlot = DrawBot;
  maxWidth = std::max(maxWidth, totalWidth);
  // The table's own length is added after its cells have been laid out.
  context.CharPos += Len;
  return SectionHeight;
}

// Lays every cell out once, in document order, in its column at top, and gives every row its
// height from the heights of its cells; a cell spanning rows shares what it needs beyond them
// among them. PlaceRows then only moves the cells down into place: laying them out again there
// would double the work at every level of tables nested in tables.
void ThtmlTable::MeasureRowHeights(TLayoutContext& context, int32_t top) {
  for (auto& row : Rows) {
    row->Height = 0;
    for (size_t c = 0; c < row->Cells.size(); ++c) {
      TCellObj& cell = *row->Cells[c];
      if (cell.Dummy) continue;
      // The content width leaves out one spacing and HSpace for each cell, matching what
      // MeasureCells added to its range.
      const int32_t contentWidth = std::max(0, SpanWidth(c, cell.ColSpan) - CellSpacing - cell.HSpace());
      int32_t cellMax = 0;
      // Every cell is laid out with its top at the rows' top; PlaceRows shifts it by the
      // difference to its true top.
      cell.ContentHeight = cell.Cell.LayOut(context, AddClamped(CellLeft(c), int64_t{cell.PadLeft} + cell.BorderLeft), top,
                                            contentWidth, cellMax);
    }
  }
  int tallestSpan = 1;
  for (auto& row : Rows)
    for (auto& cell : row->Cells) tallestSpan = std::max(tallestSpan, cell->RowSpan);
  maxRowSpan_ = tallestSpan;
  // Rows are sized by single-row cells first, so a spanning cell adds only what its rows lack.
  for (int span = 1; span <= tallestSpan; ++span) {
    for (size_t r = 0; r + span <= Rows.size(); ++r) {
      for (size_t c = 0; c < Rows[r]->Cells.size(); ++c) {
        TCellObj& cell = *Rows[r]->Cells[c];
        if (cell.Dummy || std::max(cell.RowSpan, 1) != span) continue;
        // A cell needs the larger of its height attribute and its content plus VSpace, plus one
        // spacing above.
        const int32_t height = AddClamped(std::max(cell.SpecHeight, AddClamped(cell.ContentHeight, cell.VSpace())), CellSpacing);
        if (span == 1) {
          Rows[r]->Height = std::max(Rows[r]->Height, height);
          continue;
        }
        int64_t spanned = 0;
        for (size_t k = r; k < r + span; ++k) spanned += Rows[k]->Height;
        if (spanned < height) {
          // The shortfall is shared evenly and the remainder goes to the last spanned row: rows of
          // 20 and 30 under a cell of 61 become 25 and 36.
          const int64_t extra = height - spanned, each = extra / span;
          for (size_t k = r; k < r + span; ++k) Rows[k]->Height = AddClamped(Rows[k]->Height, each);
          Rows[r + span - 1]->Height = AddClamped(Rows[r + span - 1]->Height, extra - each * span);
        }
      }
    }
  }
  int64_t rowsHeight = 0;
  for (auto& row : Rows) rowsHeight += row->Height;
  // A table height above what the rows need is shared among all rows the same way, with the
  // remainder going to the last row.
  if (SpecHeight > 0 && rowsHeight + CellSpacing < SpecHeight && !Rows.empty()) {
    const int64_t extra = SpecHeight - rowsHeight - CellSpacing, each = extra / static_cast<int64_t>(Rows.size());
    for (auto& row : Rows) row->Height = AddClamped(row->Height, each);
    Rows.back()->Height = AddClamped(Rows.back()->Height, extra - each * static_cast<int64_t>(Rows.size()));
  }
}

// Places the rows from top down and moves every cell, laid out at top, into its place; gives the Y
// below the last row.
int32_t ThtmlTable::PlaceRows(int32_t top) {
  int32_t rowTop = top;
  for (size_t r = 0; r < Rows.size(); ++r) {
    Rows[r]->Top = rowTop;
    for (size_t c = 0; c < Rows[r]->Cells.size(); ++c) {
      TCellObj& cell = *Rows[r]->Cells[c];
      if (cell.Dummy) continue;
      int64_t height = 0;
      // A cell's height is the sum of the rows it spans, each with its spacing.
      for (size_t k = r; k < std::min(Rows.size(), r + std::max(cell.RowSpan, 1)); ++k) height += Rows[k]->Height;
      cell.Height = static_cast<int32_t>(std::min<int64_t>(height, MaxCoordinate));
      // Slack is the room left inside the cell; top alignment ignores it, bottom takes all of it
      // and middle takes half.
      const int32_t slack = cell.Height - cell.ContentHeight - CellSpacing - cell.VSpace();
      cell.YIndent = cell.VAlign == cvTop ? 0 : cell.VAlign == cvBottom ? slack : slack / 2;
      const int32_t cellTop =
          AddClamped(rowTop, int64_t{CellSpacing} + cell.PadTop + cell.BorderTop + std::max(cell.YIndent, 0));
      // The shift is the distance from the top the cell was laid out at to its true top inside
      // spacing, padding and border.
      if (cellTop != top) cell.Cell.Offset(0, static_cast<int32_t>(int64_t{cellTop} - top));
      if (!cell.BackgroundFetched) {
        // The picture is looked up once per cell; the flag stays set even when nothing loads, so
        // it is not asked for again.
        cell.BackgroundFetched = true;
        if (!cell.BackgroundName.empty() && Document->ShowImages)
          cell.BackgroundPicture = Document->GetTheImage(cell.BackgroundName);  // dropped when it cannot be loaded
      }
    }
    // Rows follow each other with no gap; the spacing between them lies inside each row's height.
    rowTop = AddClamped(rowTop, Rows[r]->Height);
  }
  return rowTop;
}

int32_t ThtmlTable::Draw(TPaintContext& context, int32_t, int32_t y) {
  ICanvas& canvas = context.Canvas;
  const int32_t offset = context.YOffset;
  const TClipRect& clip = context.Clip;
  // A table wholly outside the clip draws nothing but still reports its height.
  if (!clip.Intersects(DrawTop - offset, DrawBot - offset)) return y + SectionHeight;
  // The frames' default light side would vanish on white paper or a white page: there it is silver.
  const TColor page = Document->Background;
  const bool white = context.Printing || page == NoColor || PlainColor(page) == 0xFFFFFF;
  const TColor light = context.PrintedColor(Light == SysButtonHighlight && white ? 0xC0C0C0 : Light);
  const TColor dark = context.PrintedColor(Dark);
  if (CaptionOnTop) Caption.Cell.Draw(context, 0, 0);
  if (BorderColor != NoColor) DrawBorderColor(context);
  // Only the rows that reach the clip, and those whose cells span down into it.
  const auto reaching = std::partition_point(Rows.begin(), Rows.end(), [&](const auto& row) {
    return row->Top + row->Height < clip.Top + offset;
  });
  // The search start moves back by the tallest row span less one, so a cell spanning down from a
  // row above the clip is still drawn.
  const size_t firstRow = static_cast<size_t>(std::max<ptrdiff_t>(0, (reaching - Rows.begin()) - (maxRowSpan_ - 1)));
  for (size_t r = firstRow; r < Rows.size(); ++r) {
    const TCellList& row = *Rows[r];
    // Rows starting below the clip end the loop, since every later row starts lower still.
    if (row.Top > clip.Bottom + offset) break;
    for (size_t c = 0; c < row.Cells.size(); ++c) {
      TCellObj& cell = *row.Cells[c];
      if (cell.Dummy) continue;
      const int32_t top = row.Top + CellSpacing - offset, bottom = row.Top + cell.Height - offset;
      // The box is widened by a pixel each way so the sunken frame just outside it is drawn too.
      if (!context.Clip.Intersects(top - 1, bottom + 1)) continue;
      DrawCell(context, cell, CellLeft(c), top, X + rowsIndent_ + columnStarts_[c] + SpanWidth(c, cell.ColSpan), bottom,
               light, dark);
    }
  }
  // The outer frame is raised, light top and left, dark bottom and right, against the cells'
  // sunken frames.
  if (Border) {  // a raised frame around the grid
    const int32_t left = X + rowsIndent_, top = rowsTop_ - offset;
    const int32_t right = left + TableWidth - 1, bottom = rowsTop_ + rowsHeight_ - 1 - offset;
    canvas.Line(left, top, right, top, light);
    canvas.Line(left, top, left, bottom, light);
    canvas.Line(left, bottom, right, bottom, dark);
    canvas.Line(right, top, right, bottom, dark);
  }
  if (!CaptionOnTop) Caption.Cell.Draw(context, 0, 0);
  return y + SectionHeight;
}

// One cell in its box: the background colour and picture over the padding box, the content, then
// the style's borders or else the table's sunken frame just outside the box (empty cells get none).
void ThtmlTable::DrawCell(TPaintContext& context, TCellObj& cell, int32_t left, int32_t top, int32_t right,
                          int32_t bottom, TColor light, TColor dark) {
  ICanvas& canvas = context.Canvas;
  // The padding box lies inside the CSS borders; background colour and picture cover only it.
  const TClipRect padding{left + cell.BorderLeft, top + cell.BorderTop, right - cell.BorderRight, bottom - cell.BorderBottom};
  if (const TColor background = context.PrintedBackground(cell.Background); background != NoColor)
    canvas.FillRect(padding.Left, padding.Top, padding.Right, padding.Bottom, background);
  if (cell.BackgroundPicture && context.PaintsBackgrounds())
    TileBackground(canvas, *cell.BackgroundPicture, cell.BackgroundAxes, padding, padding);
  cell.Cell.Draw(context, 0, 0);
  if (cell.CssBorder) {
    const TColor color = context.PrintedColor(cell.BorderColor);
    // Top and bottom borders span the full box width, the side borders only the height between
    // them, so the corners are painted once.
    if (cell.BorderTop) canvas.FillRect(left, top, right, padding.Top, color);
    if (cell.BorderBottom) canvas.FillRect(left, padding.Bottom, right, bottom, color);
    if (cell.BorderLeft) canvas.FillRect(left, padding.Top, padding.Left, padding.Bottom, color);
    if (cell.BorderRight) canvas.FillRect(padding.Right, padding.Top, right, padding.Bottom, color);
  } else if (Border && !cell.Empty()) {
    // The sunken frame has dark top and left edges one pixel outside the box and light bottom and
    // right edges on it.
    canvas.Line(left - 1, top - 1, right, top - 1, dark);
    canvas.Line(left - 1, top - 1, left - 1, bottom, dark);
    canvas.Line(left - 1, bottom, right, bottom, light);
    canvas.Line(right, top - 1, right, bottom, light);
  }
}

// BORDERCOLOR fills the spacing between the cells, and the places of the grid no cell takes.
void ThtmlTable::DrawBorderColor(TPaintContext& context) {
  ICanvas& canvas = context.Canvas;
  // Cell slots are placed from the rows' left edge plus the column starts, matching the boxes
  // DrawCell paints.
  const int32_t offset = context.YOffset, left = X + rowsIndent_, spacing = CellSpacing;
  const int32_t bottom = rowsTop_ + rowsHeight_ - offset;
  for (const auto& row : Rows) {
    const int32_t top = row->Top - offset;
    if (!context.Clip.Intersects(top, top + row->Height + spacing)) continue;
    for (size_t c = 0; c < static_cast<size_t>(numColumns_); ++c) {
      const int32_t slotLeft = left + columnStarts_[c];
      // A row shorter than the grid has no cell at this column, so the whole slot is painted.
      if (c >= row->Cells.size()) {
        canvas.FillRect(slotLeft, top, left + columnStarts_[c + 1], top + row->Height, BorderColor);
        continue;
      }
      const TCellObj& cell = *row->Cells[c];
      // Dummies are skipped: the band of the cell spanning over them already covers their place.
      if (cell.Dummy) continue;
      const int32_t slotRight = slotLeft + SpanWidth(c, cell.ColSpan), slotBottom = top + cell.Height;
      // Each cell paints the spacing above it across its whole span and the spacing at its left
      // down its whole height.
      canvas.FillRect(slotLeft, top, slotRight, top + spacing, BorderColor);
      canvas.FillRect(slotLeft, top + spacing, slotLeft + spacing, slotBottom, BorderColor);
    }
  }
  // The right and bottom edges of the grid have no cell to paint their spacing, so they are filled
  // once for the whole table.
  canvas.FillRect(left + TableWidth - spacing, rowsTop_ - offset, left + TableWidth, bottom, BorderColor);
  canvas.FillRect(left, bottom - spacing, left + TableWidth, bottom, BorderColor);
}

void ThtmlTable::Offset(int32_t dx, int32_t dy) {
  TSectionBase::Offset(dx, dy);
  // Only the vertical move is kept here; the horizontal one reaches the cells through their own
  // Offset, while column starts stay relative to X.
  rowsTop_ = AddClamped(rowsTop_, dy);
  Caption.Cell.Offset(dx, dy);
  for (auto& row : Rows) {
    row->Top = AddClamped(row->Top, dy);
    for (auto& cell : row->Cells) cell->Cell.Offset(dx, dy);
  }
}

// In document order: a caption on top comes first, one below last.
void ThtmlTable::ForEachCell(const std::function<void(TCellBasic&)>& visit) {
  // Dummies are not visited, so each real cell is visited once.
  if (CaptionOnTop) visit(Caption.Cell);
  for (auto& row : Rows)
    for (auto& cell : row->Cells)
      if (!cell->Dummy) visit(cell->Cell);
  if (!CaptionOnTop) visit(Caption.Cell);
}

void ThtmlTable::Dump(std::string& out, int depth) const {
  std::string columns;
  // Column widths are listed comma-separated in grid order.
  for (int32_t w : ColumnWidths) columns += (columns.empty() ? "" : ",") + std::to_string(w);
  out += std::string(static_cast<size_t>(depth) * 2, ' ') + "table x=" + std::to_string(X + rowsIndent_) + " y=" +
         std::to_string(rowsTop_) + " w=" + std::to_string(TableWidth) + " h=" + std::to_string(rowsHeight_) +
         " columns=" + columns + "\n";
  if (CaptionOnTop) Caption.Cell.Dump(out, depth + 2);
  for (size_t r = 0; r < Rows.size(); ++r)
    for (size_t c = 0; c < Rows[r]->Cells.size(); ++c) {
      const TCellObj& cell = *Rows[r]->Cells[c];
      if (cell.Dummy) continue;
      // Cell positions and sizes are reported without the spacing above and to the left, which the
      // cell does not paint.
      out += std::string(static_cast<size_t>(depth) * 2 + 2, ' ') + "cell row=" + std::to_string(r) + " column=" +
             std::to_string(c) + " x=" + std::to_string(CellLeft(c)) + " y=" +
             std::to_string(Rows[r]->Top + CellSpacing) + " w=" + std::to_string(SpanWidth(c, cell.ColSpan) - CellSpacing) +
             " h=" + std::to_string(cell.Height - CellSpacing) + "\n";
      cell.Cell.Dump(out, depth + 2);
    }
  if (!CaptionOnTop) Caption.Cell.Dump(out, depth + 2);
}

// ---- The table's block ----

TTableBlock::TTableBlock(TSectionList* document, const TAttributeList& attributes, TCellBasic& ownerCell,
                         std::shared_ptr<const TProperties> properties, std::unique_ptr<ThtmlTable> table,
                         TTableNesting nesting)
    : TBlock(document, attributes, ownerCell, std::move(properties)) {
  // The pointer is kept before ownership moves into Content; the table becomes the block's first
  // section, which Table relies on.
  ThtmlTable* const grid = table.get();
  Content.Sections.push_back(std::move(table));
  if (const TAttribute* align = attributes.Find(AlignAttrSym)) {
    const std::string value = LowerCase(align->Text);
    if (value == "center") Justify = jCenter;
    else if ((value == "left" || value == "right") && !Props->FloatSide()) {
      Float = value == "left" ? fsLeft : fsRight;
      if (ZIndex == 0) ZIndex = 1;
    }
  }
  TColor background = NoColor;
  if (const TAttribute* color = attributes.Find(BgcolorAttrSym)) background = ColorFromString(color->Text).value_or(NoColor);
  // A CSS background colour overrides BGCOLOR.
  if (Props->BackgroundColor() != NoColor) background = Props->BackgroundColor();
  if (const TAttribute* picture = attributes.Find(BackgroundAttrSym); picture && BackgroundName.empty())
    BackgroundName = std::string(Trim(picture->Text));
  // With a picture the block paints colour and picture behind the whole table; without, the cells
  // take the colour.
  if (BackgroundName.empty()) grid->Background = background;
  else AttributeBackground = background;
  ReadWidth(attributes.Find(WidthAttrSym), grid->SpecWidth, grid->WidthPercent);
  // A floating table keeps HSPACE and VSPACE free around it where it has no margins of its own.
  const auto space = [&](HtmlSymbol which, int64_t most) {
    const TAttribute* a = attributes.Find(which);
    // Negative values count by their magnitude; HSPACE is capped at 40 and VSPACE at 200.
    return a ? static_cast<int32_t>(std::min(std::abs(int64_t{a->Value}), most)) : 0;
  };
  if (Float) {
    HSpace = space(HspaceAttrSym, 40);
    if (const int32_t vspace = space(VspaceAttrSym, 200); vspace > 0) {
      // VSPACE fills only margins that are zero.
      if (MarginTop == 0) MarginTop = vspace;
      if (MarginBottom == 0) MarginBottom = vspace;
    }
  }
  if (const TAttribute* height = attributes.Find(HeightAttrSym); height && height->Value > 0) {
    // A pixel height goes straight to the table; a percentage is kept only for the outermost
    // table, capped at 110, and marks the document as sized by the window height.
    if (height->Text.find('%') == std::string::npos) grid->SpecHeight = std::min(height->Value, MaxBoxValue);
    else if (nesting == TTableNesting::tnOutermost) {
      HeightPercent = std::min(height->Value, 110);
      document->SizedByWindowHeight = true;
    }
  }
}

int32_t TTableBlock::LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                            int32_t& maxWidth) {
  // The percentage is resolved against the current window height at each layout: 50 % of 600 gives
  // 300.
  if (HeightPercent > 0) Table()->SpecHeight = Scale(context.WindowHeight, HeightPercent, 100);
  return TBlock::LayOut(context, x, y, width, im, maxWidth);
}

ThtmlTable* TTableBlock::Table() const { return static_cast<ThtmlTable*>(Content.Sections.front().get()); }

int32_t TTableBlock::FindWidth(int32_t available, TProperties::TBox& box, TLongWords longWords) {
  for (int side : {piMarginLeft, piMarginRight}) {
    // Auto margins become zero here, and a floating table's zero margins take HSPACE.
    if (box[side] == AutoMargin) box[side] = 0;
    if (Float && box[side] == 0) box[side] = HSpace;
  }
  const int32_t space = std::max(0, available - box[piMarginLeft] - box[piMarginRight] - box[piBorderLeftWidth] -
                                        box[piBorderRightWidth] - box[piPaddingLeft] - box[piPaddingRight]);
  ThtmlTable* table = Table();
  int32_t min, max;
  table->MeasureWidths(min, max, longWords);
  int32_t width;
  // A positive CSS width wins; otherwise the table's attribute width is used, a percentage taken
  // of the free space (500 of 800 gives 400), but never below the table's minimum.
  if (box[piWidth] != AutoMargin && box[piWidth] > 0) width = box[piWidth];
  else if (table->SpecWidth > 0)
    width = std::max(min, table->WidthPercent ? Scale(space, table->SpecWidth, 1000) : table->SpecWidth);
  else width = max <= space ? max : std::max(min, space);
  // Centring and right alignment work through the left margin, and only when neither margin is
  // set: a width of 600 centred in 800 gets a left margin of 100.
  if (width < space && box[piMarginLeft] == 0 && box[piMarginRight] == 0) {
    if (Justify == jCenter) box[piMarginLeft] = (space - width) / 2;
    else if (Justify == jRight) box[piMarginLeft] = space - width;
  }
  return width;
}

}  // namespace htmlviewer
