#pragma once
// Builds a document from a page: the scanner's symbols become blocks, list items, text sections,
// links and images, with every element's computed style on the way.
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "htmlviewer/layout/Blocks.h"
#include "htmlviewer/layout/FormControls.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/PageEvents.h"
#include "htmlviewer/layout/Tables.h"
#include "htmlviewer/layout/TextSection.h"
#include "htmlviewer/parse/PropStack.h"
#include "htmlviewer/parse/Scanner.h"

namespace htmlviewer {

using TSymbolSet = std::bitset<SymbolCount>;

struct TParseResult {
  std::vector<TMeta> Metas;
  std::string Title;
  std::string BaseTarget;
};

// Parses source into document (which should be empty); errors end the parse and keep what was built.
// The source is read where it lies: it must not change while the parse runs.
// The events, when given, hear of LINK, SCRIPT and BGSOUND elements, fill include directives and
// follow the progress of the parse up to progressBase percent.
TParseResult HtmlParse(TSectionList& document, std::string_view source, const TPageEvents* events = nullptr,
                       int progressBase = 100);
// A plain-text document: every line preformatted.
TParseResult HtmlParseText(TSectionList& document, std::string_view source);

class THtmlParser {
public:
  THtmlParser(TSectionList& document, std::string_view source, const TPageEvents* events = nullptr);
  void ParseHtml(int progressBase = 100);
  void ParseText();  // PreParser.cpp
  TParseResult Result;

  // Containers nested deeper than this are read as content of the deepest one.
  static constexpr int MaxNesting = 150;
  // Linked style sheets larger than this are not read.
  static constexpr uintmax_t MaxStyleSheetSize = 1 << 20;

private:
  void ParseBody(const TSymbolSet& terminators);
  void ParseInline();
  void ParseHeading();
  void ParseParagraph(const TSymbolSet& terminators);
  void ParseContainer(HtmlSymbol symbol, const TSymbolSet& terminators);
  void ParseFont(HtmlSymbol symbol, bool inPre);
  void ParseBreak(const TSymbolSet& terminators);
  void ParseBodyTag();
  void ParseLink();
  void ParseMeta();
  void ParseTitle();
  void ParseLinkElement();
  void AddPanel();
  void LoadStyleSheet(const std::string& name);
  std::string ReadStyleSheet(const std::string& name);
  // Lists (ListParser.cpp).
  void ParseListBlock(HtmlSymbol kind, const TSymbolSet& terminators);
  void ParseListItem(TListKind kind, HtmlSymbol item, int number, const TSymbolSet& terminators, bool plain, char type);
  // Content read character by character or passed over (PreParser.cpp).
  struct TPreState;
  void ParsePre();
  bool ParsePreTag(TPreState& pre);
  void OpenPreLine(bool indent);
  void FlushPre(TPreState& pre);
  void ClosePreSection(TPreState& pre);
  void ClosePreSectionUnlessEmpty(TPreState& pre);
  void EndPreLine(TPreState& pre);
  void ClosePreParagraph(TPreState& pre);
  void ClosePreForm(TPreState& pre);
  bool ParseMap();
  // Passes over the content up to endTag and the tag itself; gives the content when keep is set.
  std::string SkipRawContent(const char* endTag, bool keep = false);
  void ParseScript();
  // Forms (FormParser.cpp).
  ThtmlForm& CurrentForm();
  void BeginForm();
  void DropFormControls();
  void ParseFormControl();
  void ParseSelect(TSelectFormControlObj& control);
  void ParseTextArea(TTextAreaFormControlObj& control);
  // Tables (TableParser.cpp).
  struct TTableState;
  void ParseTable();
  TTableState BeginTable();
  void StartTableRow(TTableState& table);
  void ParseTableCell(TTableState& table);
  void ParseBetweenRows(TTableState& table);
  void ParseCaption(TTableState& table);
  void FinishTableCell(TTableState& table);
  void FinishTableRow(TTableState& table);
  void FinishTable(TTableState& table);
  void ParseColumns(ThtmlTable& table, bool allowed);
  void ReadColumn(TColObj& column);

  void CloseSection();
  void OpenSection(bool indent, const TAttributeList* attributes);
  TBlock* OpenBlock(std::unique_ptr<TBlock> block);
  void LeaveBlock();
  bool Push(const std::string& tag, const std::string& pseudo = "");
  void Pop(const std::string& tag);
  void PopTo(size_t level);
  void FontSwitch();
  void BackgroundSwitch();
  void EndLink();
  void ApplyAlign(const TAttribute* align);
  TProperties& Top() { return stack_.Last(); }
  void Next() { scanner_.NextSymbol(); }
  HtmlSymbol Sy() const { return scanner_.Sy; }

  TSectionList& document_;
  const TPageEvents* events_;
  THtmlScanner scanner_;
  TPropStack stack_;
  TCellBasic* cell_;
  std::vector<TCellBasic*> ownerCells_;
  std::vector<TBlock*> openBlocks_;  // the blocks whose cells ownerCells_ left, innermost last
  std::unique_ptr<TSection> section_;
  TBodyBlock* body_ = nullptr;
  TUrlTarget link_;
  bool inLink_ = false;
  int listLevel_ = 0;
  bool noBreak_ = false;
  int baseFontSize_ = 3;
  int depth_ = 0;
  int tableLevel_ = 0;
  ThtmlForm* form_ = nullptr;  // the form new controls join; nullptr outside any
};

}  // namespace htmlviewer
