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
};

void THtmlParser::ParseTable() {
  if (++tableLevel_ > 10) {
    Next();  // tables nested deeper are read as if their tags were not there
    return;
  }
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
        ParseColumns(*table.Grid);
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
  table.Block = std::make_unique<TTableBlock>(&document_, scanner_.Attributes, *table.Outer, stack_.LastShared(),
                                              std::move(grid));
  if (table.Block->Justify == jNone && table.Block->Float == fsNone) table.Block->Justify = defaultJustify;
  table.RowLevel = stack_.Count();
  return table;
}

void THtmlParser::StartTableRow(TTableState& table) {
  table.RowLevel = stack_.Count();
  Push("tr");
  table.Row = std::make_unique<TCellList>();
  table.RowVAlign = VAlignOf(scanner_.Attributes.Find(ValignAttrSym), cvMiddle);
  if (const TAttribute* color = scanner_.Attributes.Find(BgcolorAttrSym))
    table.Row->Background = ColorFromString(color->Text).value_or(NoColor);
  if (Top().BackgroundColor() != NoColor) table.Row->Background = Top().BackgroundColor();
  if (const TAttribute* height = scanner_.Attributes.Find(HeightAttrSym))
    table.Row->RowHeightAttribute = std::max(0, height->Value);
}

void THtmlParser::ParseTableCell(TTableState& table) {
  const HtmlSymbol s = Sy();
  if (inLink_) EndLink();
  listLevel_ = 0;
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
  ApplyAlign(scanner_.Attributes.Find(AlignAttrSym));
  const std::string textAlign = Top().StringValue(piTextAlign);
  if (textAlign.empty() || textAlign == "none")
    Top().SetProp(piTextAlign, std::string(s == THSym ? "center" : "left"), document_.Styles);
  table.Row->Cells.push_back(std::make_unique<TCellObj>(
      &document_, Top(), scanner_.Attributes, VAlignOf(scanner_.Attributes.Find(ValignAttrSym), table.RowVAlign)));
  table.Cell = table.Row->Cells.back().get();
  cell_ = &table.Cell->Cell;
  const TAttribute* width = scanner_.Attributes.Find(WidthAttrSym);
  noBreak_ = scanner_.Attributes.Find(NowrapAttrSym) && (!width || width->Text.find('%') != std::string::npos);
  scanner_.SkipWhite();
  Next();
  ParseBody(CellEnds());
  noBreak_ = table.SavedNoBreak;
}

// A caption, or content found between the rows: it is shown before the table.
void THtmlParser::ParseBetweenRows(TTableState& table) {
  FinishTableCell(table);
  const bool caption = Sy() == CaptionSym;
  if (caption) {
    Push("caption");
    Next();
  }
  ParseBody(CellEnds());
  CloseSection();
  if (caption) {
    Pop("caption");
    if (Sy() == CaptionEndSym) Next();
  }
}

void THtmlParser::FinishTableCell(TTableState& table) {
  if (table.Cell) {
    cell_ = &table.Cell->Cell;
    CloseSection();
    table.Cell->Cell.DropLastBottomMargin();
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
  if (table.Grid->TooManyColumns()) document_.LayoutErrors.push_back("Table has too many Columns");
  else table.Outer->AddSection(std::move(table.Block));
  noBreak_ = table.SavedNoBreak;
  listLevel_ = table.SavedListLevel;
  --tableLevel_;
}

void THtmlParser::ParseColumns(ThtmlTable& table) {
  TColObj group;
  if (Sy() == ColgroupSym) {
    if (const TAttribute* width = scanner_.Attributes.Find(WidthAttrSym); width && width->Value > 0) {
      group.Percent = width->Text.find('%') != std::string::npos;
      group.Width = group.Percent ? std::clamp(width->Value, 1, 100) * 10 : width->Value;
    }
    scanner_.SkipWhite();
    Next();
  }
  while (Sy() == ColSym) {
    TColObj column = group;
    int span = 1;
    if (const TAttribute* width = scanner_.Attributes.Find(WidthAttrSym); width && width->Value > 0) {
      column.Percent = width->Text.find('%') != std::string::npos;
      column.Width = column.Percent ? std::clamp(width->Value, 1, 100) * 10 : width->Value;
    }
    if (const TAttribute* spanAttribute = scanner_.Attributes.Find(SpanAttrSym)) span = std::max(1, spanAttribute->Value);
    for (int i = 0; i < std::min(span, 100) && table.Columns.size() < MaxTableColumns; ++i) table.Columns.push_back(column);
    scanner_.SkipWhite();
    Next();
  }
  if (Sy() == ColgroupEndSym) Next();
}

}  // namespace htmlviewer
