// Lists and their items: OL, UL, DIR, MENU, DL, and ADDRESS and BLOCKQUOTE, which are read like
// lists.
#include "htmlviewer/layout/HtmlParser.h"

#include <algorithm>

#include "htmlviewer/layout/HtmlParserSymbols.h"

namespace htmlviewer {

using namespace parsing;

// Parses one list-like element from its opening tag up to its end tag, a terminator or end of
// input. It opens a block for the element and dispatches each child; it and ParseListItem call
// each other for nested lists, with depth_ bounding how deep that goes.
void THtmlParser::ParseListBlock(HtmlSymbol kind, const TSymbolSet& terminators) {
  // Past MaxNesting the tag is only skipped, so deeply nested input cannot recurse without bound;
  // its content then goes into the enclosing block.
  if (depth_ >= MaxNesting) {
    Next();
    return;
  }
  int number = 1;
  char type = '1';
  bool plain = false;
  if (kind == OLSym) {
    // Only a non-negative START is used: START=5 numbers the first item 5.
    if (const TAttribute* start = scanner_.Attributes.Find(StartAttrSym); start && start->Value >= 0) number = start->Value;
    if (const TAttribute* t = scanner_.Attributes.Find(TypeAttrSym); t && !t->Text.empty()) type = t->Text[0];
  } else if (kind == ULSym) {
    const TAttribute* t = scanner_.Attributes.Find(TypeAttrSym);
    const std::string typeText = t ? LowerCase(t->Text) : "";
    // A UL is drawn without markers when it has PLAIN, or a TYPE of "none" or "plain" in any
    // letter case.
    plain = scanner_.Attributes.Find(PlainAttrSym) || typeText == "none" || typeText == "plain";
  }
  const bool isList = kind == OLSym || kind == ULSym || kind == DirSym || kind == MenuSym;
  const TListKind itemKind = kind == OLSym ? lkOrdered : kind == DLSym ? lkDefinition : isList ? lkUnordered : lkNone;
  CloseSection();
  const std::string tag = TagOf(kind);
  Push(tag);
  TBlock* block = OpenBlock(std::make_unique<TBlock>(&document_, scanner_.Attributes, *cell_, stack_.LastShared()));
  block->IsListBlock = isList;
  ++depth_;
  Next();
  const HtmlSymbol end = EndSymbolOf(kind);
  // finish undoes what was set up above: the section, the pushed tag, the block and the depth.
  // When the cell's last bottom margin is dropped, the block takes the paragraph spacing as its
  // own bottom margin instead.
  auto finish = [&] {
    CloseSection();
    if (cell_->DropLastBottomMargin()) {
      block->MarginBottom = ParagraphSpacePixels;
      block->DefaultBottom = true;
    }
    Pop(tag);
    LeaveBlock();
    --depth_;
  };
  // An end tag straight after the opening tag gives an empty block, and listLevel_ is never raised
  // for it.
  if (Sy() == OLEndSym || Sy() == ULEndSym || Sy() == DirEndSym || Sy() == MenuEndSym || Sy() == DLEndSym ||
      Sy() == BlockquoteEndSym) {
    finish();
    return;
  }
  if (isList) ++listLevel_;
  // CENTER, FORM and DIV inside a list also stop at any list end tag or item start, so a missing
  // close tag cannot swallow the next item.
  const TSymbolSet itemEnds = terminators | Set({OLEndSym, LISym, ULEndSym, DirEndSym, MenuEndSym, DLEndSym, DDSym, DTSym, EofSym});
  for (;;) {
    const HtmlSymbol s = Sy();
    if (s == PSym) ParseParagraph(terminators);
    else if (IsList(s)) {
      ParseListBlock(s, terminators);
      // The nested call returns on its end tag, which is consumed here.
      Next();
    } else if (s == LISym || s == DDSym || s == DTSym) {
      // A VALUE other than 0 on LI resets the count: VALUE=10 numbers this item 10 and the next
      // one 11.
      if (const TAttribute* value = scanner_.Attributes.Find(ValueAttrSym); s == LISym && value && value->Value != 0)
        number = value->Value;
      ParseListItem(itemKind, s, number, terminators, plain, type);
      ++number;
    } else if (s == AddressSym || s == BlockquoteSym) ParseContainer(s, terminators);
    else if (s == CenterSym || s == FormSym || s == DivSym) ParseContainer(s, itemEnds);
    else if (BodyInline().test(s)) ParseInline();
    else if (!terminators.test(s)) Next();
    if (Sy() == EofSym || Sy() == end || terminators.test(Sy())) break;
  }
  if (isList) --listLevel_;
  finish();
}

// Parses one LI, DD or DT into a TBlockLI that carries the list kind, nesting level, number,
// marker type and plain flag. It returns at the first symbol it does not take and leaves that
// symbol for ParseListBlock.
void THtmlParser::ParseListItem(TListKind kind, HtmlSymbol item, int number, const TSymbolSet& terminators,
                                bool plain, char type) {
  if (depth_ >= MaxNesting) {
    Next();
    return;
  }
  CloseSection();
  const std::string tag = TagOf(item);
  Push(tag);
  ++depth_;
  TBlock* block = OpenBlock(std::make_unique<TBlockLI>(&document_, scanner_.Attributes, kind, listLevel_, number, type,
                                                       plain, *cell_, stack_.LastShared()));
  OpenSection(true, nullptr);
  scanner_.SkipWhite();
  Next();
  for (;;) {
    const HtmlSymbol s = Sy();
    // Under lkNone (items of ADDRESS or BLOCKQUOTE) a P is not taken here, so it ends the item.
    if (s == PSym && kind != lkNone) ParseParagraph(TSymbolSet());
    else if (ItemInline().test(s)) {
      if (s == ScriptEndSym) Next();
      else ParseInline();
    } else if (IsList(s)) {
      ParseListBlock(s, terminators);
      // Keeps a nested list at the end of an item from adding its bottom margin below the item.
      block->Content.DropLastBottomMargin();
      Next();
    } else if (s == AddressSym || s == BlockquoteSym || s == CenterSym || s == FormSym || s == DivSym) {
      ParseContainer(s, terminators);
    } else if (s == TableSym) {
      ParseTable();
    } else if (s == UnknownTagSym) {
      // Unknown tags are skipped instead of ending the item.
      Next();
    } else {
      // Any other symbol ends the item unconsumed; this includes the next LI, DD or DT, an end
      // tag, or EOF.
      break;
    }
  }
  CloseSection();
  cell_->DropLastBottomMargin();
  Pop(tag);
  LeaveBlock();
  --depth_;
}

}  // namespace htmlviewer
