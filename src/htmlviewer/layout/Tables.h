#pragma once
// Tables: rows of cells with column and row spans turned into a grid, column widths from the
// cells' content and their pixel or percentage widths, row heights, vertical alignment, cell
// backgrounds and the 3-D frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "htmlviewer/layout/Blocks.h"

namespace htmlviewer {

constexpr int MaxTableColumns = 200;

class EProcessError : public common::Exception {
public:
  using common::Exception::Exception;
};

enum TCellVAlign : uint8_t { cvTop, cvMiddle, cvBottom };

class TCellObj {
public:
  TCellObj(TSectionList* document, const TProperties& properties, const TAttributeList& attributes,
           TCellVAlign defaultVAlign);
  explicit TCellObj(TSectionList* document);  // a dummy that fills a spanned place of the grid

  TCell Cell;
  bool Dummy = false;
  int ColSpan = 1, RowSpan = 1;
  int32_t SpecWidth = 0;  // pixels, or tenths of a percent when WidthPercent
  bool WidthPercent = false;
  int32_t SpecHeight = 0;
  TCellVAlign VAlign = cvMiddle;
  TColor Background = NoColor;
  int32_t PadTop = -1, PadRight = -1, PadBottom = -1, PadLeft = -1;  // -1: the table's cell padding
  int32_t HSpace() const { return PadLeft + PadRight; }
  int32_t VSpace() const { return PadTop + PadBottom; }
  bool Empty() const { return Cell.Sections.empty(); }
  // Layout results.
  int32_t Height = 0, ContentHeight = 0, YIndent = 0;
  int32_t Min = 0, Max = 0;
};

struct TCellList {
  std::vector<std::unique_ptr<TCellObj>> Cells;
  TColor Background = NoColor;
  int32_t RowHeightAttribute = 0;
  int32_t Height = 0, Top = 0;
};

struct TColObj {
  int32_t Width = 0;
  bool Percent = false;
};

class ThtmlTable : public TSectionBase {
public:
  ThtmlTable(TSectionList* document, const TAttributeList& attributes);

  std::vector<std::unique_ptr<TCellList>> Rows;
  std::vector<TColObj> Columns;
  bool Border = false;
  int32_t CellPadding = 1, CellSpacing = 2;
  TColor Background = NoColor;
  int32_t SpecWidth = 0;  // pixels, or tenths of a percent when WidthPercent
  bool WidthPercent = false;
  int32_t SpecHeight = 0;
  std::vector<int32_t> ColumnWidths;
  int32_t TableWidth = 0;

  int32_t LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                 int32_t& maxWidth) override;
  int32_t Draw(TPaintContext& context, int32_t x, int32_t y) override;
  void ForEachCell(const std::function<void(TCellBasic&)>& visit) override;
  void MeasureWidths(int32_t& min, int32_t& max) override;
  void Offset(int32_t dx, int32_t dy) override;
  void Dump(std::string& out, int depth) const override;
  const char* Kind() const override { return "table"; }
  // Turns the rows into the grid (spans fill their places with dummies); done once, when the
  // table is complete. A table wider than MaxTableColumns is then dropped by the parser.
  void BuildGrid();
  bool TooManyColumns() const { return tooManyColumns_; }

private:
  struct TColumnRange {
    std::vector<int32_t> min, max, pct;
    int64_t MinSum() const;
    int64_t MaxSum() const;
  };
  void MeasureCells();
  TColumnRange ColumnRanges(int32_t denominator) const;
  std::vector<int32_t> ColumnWidthsFor(int32_t available);
  std::vector<int32_t> ExactFit(const TColumnRange& ranges, int32_t target) const;
  int32_t SpanWidth(size_t column, int span) const;
  bool initialized_ = false;
  bool tooManyColumns_ = false;
  bool anyPixelWidth_ = false;
  int numColumns_ = 0;
  std::vector<int32_t> columnStarts_;
};

// The block around a table: its outer width, alignment, float and spacing.
class TTableBlock : public TBlock {
public:
  TTableBlock(TSectionList* document, const TAttributeList& attributes, TCellBasic& ownerCell,
              std::shared_ptr<const TProperties> properties, std::unique_ptr<ThtmlTable> table);
  ThtmlTable* Table() const;
  TJustify Justify = jNone;  // or centre, right
  const char* Kind() const override { return "tableblock"; }

protected:
  int32_t FindWidth(int32_t available, TProperties::TBox& box) override;
};

}  // namespace htmlviewer
