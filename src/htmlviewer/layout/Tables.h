#pragma once
// Tables: rows of cells with column and row spans turned into a grid, column widths from the
// cells' content and their pixel or percentage widths, row heights, vertical alignment, cell
// backgrounds and the 3-D frames.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "htmlviewer/layout/Backgrounds.h"
#include "htmlviewer/layout/Blocks.h"

namespace htmlviewer {

constexpr int MaxTableColumns = 200;

class EProcessError : public common::Exception {
public:
  using common::Exception::Exception;
};

enum TCellVAlign : uint8_t { cvTop, cvMiddle, cvBottom };

// What a row or a cell asks of the printed pages.
struct TPageBreaks {
  bool Before = false, After = false, AvoidInside = false;
  TPageBreaks() = default;
  explicit TPageBreaks(const TProperties& properties)
      : Before(properties.PageBreakBefore()), After(properties.PageBreakAfter()),
        AvoidInside(properties.AvoidPageBreakInside()) {}
  void Add(const TPageBreaks& other) {
    Before |= other.Before;
    After |= other.After;
    AvoidInside |= other.AvoidInside;
  }
};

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
  // A background picture (the BACKGROUND attribute or a style), its place, and the picture once fetched.
  std::string BackgroundName;
  TBackgroundAxes BackgroundAxes{};
  images::TBitmapItem* BackgroundPicture = nullptr;
  bool BackgroundFetched = false;
  TPageBreaks Breaks;
  int32_t PadTop = -1, PadRight = -1, PadBottom = -1, PadLeft = -1;  // -1: the table's cell padding
  // Borders from a style (only when it gives the cell a border style) replace the table's frame.
  int32_t BorderTop = 0, BorderRight = 0, BorderBottom = 0, BorderLeft = 0;
  bool CssBorder = false;
  TColor BorderColor = 0;
  int32_t HSpace() const { return PadLeft + PadRight + BorderLeft + BorderRight; }
  int32_t VSpace() const { return PadTop + PadBottom + BorderTop + BorderBottom; }
  bool Empty() const { return Cell.Sections.empty(); }
  // Layout results.
  int32_t Height = 0, ContentHeight = 0, YIndent = 0;
  int32_t Min = 0, Max = 0;
};

struct TCellList {
  std::vector<std::unique_ptr<TCellObj>> Cells;
  TColor Background = NoColor;
  std::string BackgroundName;  // goes to the cells that have none
  TBackgroundAxes BackgroundAxes{};
  TPageBreaks Breaks;  // the row's own, and its cells'
  int32_t RowHeightAttribute = 0;
  int32_t Height = 0, Top = 0;
};

struct TColObj {
  int32_t Width = 0;
  bool Percent = false;
  std::string Align;                  // "left", "center", "right", "justify", or empty
  std::optional<TCellVAlign> VAlign;  // replaces the cells' own
};

class ThtmlTable : public TSectionBase {
public:
  ThtmlTable(TSectionList* document, const TAttributeList& attributes);

  std::vector<std::unique_ptr<TCellList>> Rows;
  std::vector<TColObj> Columns;
  bool Border = false;
  int32_t CellPadding = 1, CellSpacing = 2;
  TColor Background = NoColor;
  // BORDERCOLOR fills the spacing between the cells; the frames' colours follow it unless
  // BORDERCOLORLIGHT and BORDERCOLORDARK set them.
  TColor BorderColor = NoColor;
  TColor Light = SysButtonHighlight, Dark = SysButtonShadow;
  // The caption: above the rows, or below them for ALIGN=bottom.
  TCellObj Caption;
  bool CaptionOnTop = true;
  int32_t SpecWidth = 0;  // pixels, or tenths of a percent when WidthPercent
  bool WidthPercent = false;
  int32_t SpecHeight = 0;
  std::vector<int32_t> ColumnWidths;
  int32_t TableWidth = 0;

  int32_t LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                 int32_t& maxWidth) override;
  int32_t Draw(TPaintContext& context, int32_t x, int32_t y) override;
  void FindPageEnd(TPageBreakContext& page) const override;
  void ForEachCell(const std::function<void(TCellBasic&)>& visit) override;
  void MeasureWidths(int32_t& min, int32_t& max, TLongWords longWords) override;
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
  void MeasureCells(TLongWords longWords);
  TColumnRange ColumnRanges(int32_t denominator) const;
  std::vector<int32_t> ColumnWidthsFor(int32_t available);
  std::vector<int32_t> ExactFit(const TColumnRange& ranges, int32_t target) const;
  int32_t SpanWidth(size_t column, int span) const;
  int32_t CellLeft(size_t column) const { return X + rowsIndent_ + columnStarts_[column] + CellSpacing; }
  void DrawCell(TPaintContext& context, TCellObj& cell, int32_t left, int32_t top, int32_t right, int32_t bottom,
                TColor light, TColor dark);
  void DrawBorderColor(TPaintContext& context);
  void MeasureRowHeights(TLayoutContext& context, int32_t top);
  int32_t PlaceRows(int32_t top);
  bool initialized_ = false;
  bool tooManyColumns_ = false;
  bool anyPixelWidth_ = false;
  int numColumns_ = 0;
  int maxRowSpan_ = 1;
  std::vector<int32_t> columnStarts_;
  int32_t rowsIndent_ = 0;  // under a wider caption the rows are centred
  int32_t rowsTop_ = 0, rowsHeight_ = 0, captionHeight_ = 0;
};

// The block around a table: its outer width, alignment, float and spacing.
// Whether a table stands inside another one: only a table that does not takes a percentage height.
enum class TTableNesting : uint8_t { tnOutermost, tnNested };

class TTableBlock : public TBlock {
public:
  TTableBlock(TSectionList* document, const TAttributeList& attributes, TCellBasic& ownerCell,
              std::shared_ptr<const TProperties> properties, std::unique_ptr<ThtmlTable> table,
              TTableNesting nesting = TTableNesting::tnOutermost);
  ThtmlTable* Table() const;
  TJustify Justify = jNone;  // or centre, right
  // HSPACE: the left and right margins of a floating table that has none of its own.
  int32_t HSpace = 0;
  // HEIGHT as a share of the window's height, 1 to 110 percent; 0 when it is not one.
  int32_t HeightPercent = 0;
  int32_t LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                 int32_t& maxWidth) override;
  const char* Kind() const override { return "tableblock"; }

protected:
  int32_t FindWidth(int32_t available, TProperties::TBox& box, TLongWords longWords) override;
};

}  // namespace htmlviewer
