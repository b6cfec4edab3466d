// Tables: rows, cells, captions, column definitions and content found between the rows.
#include "htmlviewer/layout/HtmlParser.h"

#include <algorithm>

#include "htmlviewer/layout/HtmlParserSymbols.h"

namespace htmlviewer {

using namespace parsing;

namespace {

TCellVAlign VAlignOf(const TAttribute* attribute, TCellVAlign fallback) {
  if (!attribute) return fallback;
  const std::string value = LowerCase(attribute->Text).substr(0, 9);
  if (value == "top" || value == "baseline") return cvTop;
  if (value == "middle") return cvMiddle;
  if (value == "bottom") return cvBottom;
  return fallback;
}

// Which columns of each row are taken, so that a cell finds its column definition past the cells
// of rows above that span down into its row.
class TCellManager {
public:
  explicit TCellManager(size_t columns) : columns_(columns) {}
  // The first free column of the row, or -1 when the row is full.
  int FirstFree(size_t row) {
    while (rows_.size() <= row) rows_.emplace_back(columns_, false);  // rows without cells take nothing
    const auto free = std::find(rows_[row].begin(), rows_[row].end(), false);
    return free == rows_[row].end() ? -1 : static_cast<int>(free - rows_[row].begin());
  }
  // Takes the places of a cell that starts at the row's first free column; a cell that runs into
  // taken places loses the columns it cannot have.
  void Take(size_t row, TCellObj& cell) {
    const int first = FirstFree(row);
    if (first < 0) return;
    const size_t rows = std::min<size_t>(static_cast<size_t>(std::max(cell.RowSpan, 1)), MaxRowsTracked);
    while (rows_.size() < row + rows) rows_.emplace_back(columns_, false);
    for (size_t r = row; r < row + rows && r < rows_.size(); ++r) {
      int taken = 0;
      for (size_t c = static_cast<size_t>(first); c < columns_ && taken < cell.ColSpan && !rows_[r][c]; ++c, ++taken)
        rows_[r][c] = true;
      if (taken < cell.ColSpan) cell.ColSpan = std::max(1, taken);
    }
  }

private:
  // Rows further down than this are not followed: a page of thousands of cells, each spanning
  // thousands of rows, must not take seconds to read.
  static constexpr size_t MaxRowsTracked = 1000;
  size_t columns_;
  std::vector<std::vector<bool>> rows_;
};

}  // namespace

// What the parse of one table keeps while it reads the table's rows.
struct THtmlParser::TTableState {
  TCellBasic* Outer = nullptr;
  bool SavedNoBreak = false;
  int SavedListLevel = 0;
  std::unique_ptr<TTableBlock> Block;
  ThtmlTable* Grid = nullptr;
  std::unique_ptr<TCellList> Row;  // the row being read, or none
  TCellObj* Cell = nullptr;        // the cell being read, or none
  size_t RowLevel = 0;             // the element stack's size below the row's entry
  TCellVAlign RowVAlign = cvMiddle;
  std::optional<TCellManager> Columns;  // once the table has column definitions
  bool ColumnsAllowed = true;           // COL and COLGROUP count only before the first cell
};

void THtmlParser::ParseTable() {
  if (tableLevel_ >= 10) {
    Next();  // tables nested deeper are read as if their tags were not there, and are not counted
    return;
  }
  ++tableLevel_;
  TTableState table = BeginTable();
  try {
    Next();
    while (Sy() != TableEndSym && Sy() != CaptionEndSym && Sy() != EofSym) {
      const HtmlSymbol s = Sy();
      if (s == TDSym || s == THSym) {
        ParseTableCell(table);
      } else if (s == TDEndSym || s == THEndSym) {
        FinishTableCell(table);
        Next();
      } else if (s == TRSym || s == TREndSym) {
        if (inLink_) EndLink();
        if (table.Row) FinishTableRow(table);
        if (s == TRSym) {
          StartTableRow(table);
          ApplyAlign(scanner_.Attributes.Find(AlignAttrSym));
        }
        Next();
      } else if (s == ColSym || s == ColgroupSym) {
        ParseColumns(*table.Grid, table.ColumnsAllowed);
        if (!table.Columns && !table.Grid->Columns.empty()) table.Columns.emplace(table.Grid->Columns.size());
      } else if (s == CaptionSym) {
        ParseCaption(table);
      } else {
        ParseBetweenRows(table);
      }
    }
  } catch (...) {
    FinishTable(table);  // what was read of the table stays in the page
    throw;
  }
  if (inLink_) EndLink();
  FinishTable(table);
  Next();
}

THtmlParser::TTableState THtmlParser::BeginTable() {
  if (inLink_) EndLink();
  CloseSection();
  TTableState table;
  table.Outer = cell_;
  table.SavedNoBreak = noBreak_;
  table.SavedListLevel = listLevel_;
  const std::string align = Top().StringValue(piTextAlign);
  const TJustify defaultJustify = align == "center" ? jCenter : align == "right" ? jRight : jNone;
  Push("table");
  auto grid = std::make_unique<ThtmlTable>(&document_, scanner_.Attributes);
  table.Grid = grid.get();
  const TTableNesting nesting = tableLevel_ > 1 ? TTableNesting::tnNested : TTableNesting::tnOutermost;
  table.Block = std::make_unique<TTableBlock>(&document_, scanner_.Attributes, *table.Outer, stack_.LastShared(),
                                              std::move(grid), nesting);
  if (table.Block->Justify == jNone && table.Block->Float == fsNone) table.Block->Justify = defaultJustify;
  table.RowLevel = stack_.Count();
  return table;
}

void THtmlParser::StartTableRow(TTableState& table) {
  table.RowLevel = stack_.Count();
  Push("tr");
  table.Row = std::make_unique<TCellList>();
  table.Row->Breaks = TPageBreaks(Top());
  table.RowVAlign = VAlignOf(scanner_.Attributes.Find(ValignAttrSym), cvMiddle);
  if (const TAttribute* color = scanner_.Attributes.Find(BgcolorAttrSym))
    table.Row->Background = ColorFromString(color->Text).value_or(NoColor);
  if (Top().BackgroundColor() != NoColor) table.Row->Background = Top().BackgroundColor();
  if (const TAttribute* height = scanner_.Attributes.Find(HeightAttrSym))
    table.Row->RowHeightAttribute = std::max(0, height->Value);
  table.Row->BackgroundName = Top().BackgroundImage();
  if (const TAttribute* picture = scanner_.Attributes.Find(BackgroundAttrSym); picture && table.Row->BackgroundName.empty())
    table.Row->BackgroundName = std::string(Trim(picture->Text));
  table.Row->BackgroundAxes = Top().BackgroundPosition(document_.Styles);
}

void THtmlParser::ParseTableCell(TTableState& table) {
  const HtmlSymbol s = Sy();
  if (inLink_) EndLink();
  listLevel_ = 0;
  table.ColumnsAllowed = false;
  if (table.Row) {
    FinishTableCell(table);
    PopTo(table.RowLevel + 1);
  } else {  // a cell without TR starts a row of its own
    TAttributeList none;
    std::swap(scanner_.Attributes, none);
    StartTableRow(table);
    std::swap(scanner_.Attributes, none);
  }
  Push(s == THSym ? "th" : "td");
  TCellVAlign vAlign = VAlignOf(scanner_.Attributes.Find(ValignAttrSym), table.RowVAlign);
  // The column's alignment beats the cell's own (an attribute never overrides an earlier one).
  if (table.Columns) {
    const int column = table.Columns->FirstFree(table.Grid->Rows.size());
    if (column >= 0 && static_cast<size_t>(column) < table.Grid->Columns.size()) {
      const TColObj& definition = table.Grid->Columns[static_cast<size_t>(column)];
      if (!definition.Align.empty()) Top().SetProp(piTextAlign, definition.Align, document_.Styles);
      if (definition.VAlign) vAlign = *definition.VAlign;
    }
  }
  ApplyAlign(scanner_.Attributes.Find(AlignAttrSym));
  const std::string textAlign = Top().StringValue(piTextAlign);
  if (textAlign.empty() || textAlign == "none")
    Top().SetProp(piTextAlign, std::string(s == THSym ? "center" : "left"), document_.Styles);
  table.Row->Cells.push_back(std::make_unique<TCellObj>(&document_, Top(), scanner_.Attributes, vAlign));
  table.Cell = table.Row->Cells.back().get();
  cell_ = &table.Cell->Cell;
  const TAttribute* width = scanner_.Attributes.Find(WidthAttrSym);
  noBreak_ = scanner_.Attributes.Find(NowrapAttrSym) && (!width || width->Text.find('%') != std::string::npos);
  scanner_.SkipWhite();
  Next();
  ParseBody(CellEnds());
  noBreak_ = table.SavedNoBreak;
}

// Content found between the rows: it is shown before the table.
void THtmlParser::ParseBetweenRows(TTableState& table) {
  FinishTableCell(table);
  ParseBody(CellEnds());
  CloseSection();
}

// The caption goes above the table, or below it for ALIGN=bottom; its text is centred unless a
// style says otherwise.
void THtmlParser::ParseCaption(TTableState& table) {
  if (inLink_) EndLink();
  FinishTableCell(table);
  if (const TAttribute* align = scanner_.Attributes.Find(AlignAttrSym))
    table.Grid->CaptionOnTop = !EqualsNoCase(align->Text, "bottom");
  Push("caption");
  Top().SetProp(piTextAlign, std::string("center"), document_.Styles);
  cell_ = &table.Grid->Caption.Cell;
  Next();
  ParseBody(CellEnds());
  CloseSection();
  Pop("caption");
  cell_ = table.Outer;
  if (Sy() == CaptionEndSym) Next();
}

void THtmlParser::FinishTableCell(TTableState& table) {
  if (table.Cell) {
    cell_ = &table.Cell->Cell;
    CloseSection();
    table.Cell->Cell.DropLastBottomMargin();
    if (table.Columns) table.Columns->Take(table.Grid->Rows.size(), *table.Cell);
  }
  table.Cell = nullptr;
  cell_ = table.Outer;
}

void THtmlParser::FinishTableRow(TTableState& table) {
  FinishTableCell(table);
  if (table.Row) table.Grid->Rows.push_back(std::move(table.Row));
  PopTo(table.RowLevel);
}

void THtmlParser::FinishTable(TTableState& table) {
  FinishTableRow(table);
  Pop("table");
  cell_ = table.Outer;
  table.Grid->BuildGrid();
  table.Block->ShareProperties();
  if (table.Grid->TooManyColumns()) document_.LayoutErrors.push_back("Table has too many Columns");
  else table.Outer->AddSection(std::move(table.Block));
  noBreak_ = table.SavedNoBreak;
  listLevel_ = table.SavedListLevel;
  --tableLevel_;
}

// Column definitions that come after a cell are read past and not used.
void THtmlParser::ParseColumns(ThtmlTable& table, bool allowed) {
  TColObj group;
  if (Sy() == ColgroupSym) {
    if (allowed) ReadColumn(group);
    scanner_.SkipWhite();
    Next();
  }
  while (Sy() == ColSym) {
    if (!allowed) {
      scanner_.SkipWhite();
      Next();
      continue;
    }
    TColObj column = group;
    ReadColumn(column);
    int span = 1;
    if (const TAttribute* spanAttribute = scanner_.Attributes.Find(SpanAttrSym)) span = std::max(1, spanAttribute->Value);
    for (int i = 0; i < std::min(span, 100) && table.Columns.size() < MaxTableColumns; ++i) table.Columns.push_back(column);
    scanner_.SkipWhite();
    Next();
  }
  if (Sy() == ColgroupEndSym) Next();
}

// A COL's or COLGROUP's WIDTH, ALIGN and VALIGN over the defaults in column.
void THtmlParser::ReadColumn(TColObj& column) {
  // A percentage of 1 to 100 is kept in tenths; any other leaves the width as it was.
  if (const TAttribute* width = scanner_.Attributes.Find(WidthAttrSym)) {
    const bool percent = width->Text.find('%') != std::string::npos;
    if (percent) column.Percent = true;
    if (percent && width->Value >= 1 && width->Value <= 100) column.Width = width->Value * 10;
    else if (!percent && width->Value > 0) column.Width = width->Value;
  }
  if (const TAttribute* align = scanner_.Attributes.Find(AlignAttrSym)) {
    switch (AlignmentOf(align->Text)) {
      case aMiddle: column.Align = "center"; break;
      case aLeft: column.Align = "left"; break;
      case aRight: column.Align = "right"; break;
      case aJustify: column.Align = "justify"; break;
      default: break;
    }
  }
  if (const TAttribute* vAlign = scanner_.Attributes.Find(ValignAttrSym)) {
    switch (AlignmentOf(vAlign->Text)) {
      case aTop: case aBaseline: column.VAlign = cvTop; break;
      case aMiddle: column.VAlign = cvMiddle; break;
      case aBottom: column.VAlign = cvBottom; break;
      default: break;
    }
  }
}

}  // namespace htmlviewer
