#pragma once
// The symbol sets and small readers that the parts of the HTML parser share.
#include <initializer_list>
#include <string>

#include "htmlviewer/layout/HtmlParser.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer::parsing {

inline TSymbolSet Set(std::initializer_list<HtmlSymbol> symbols) {
  TSymbolSet set;
  for (HtmlSymbol s : symbols) set.set(s);
  return set;
}

// Inline content that every container passes to ParseInline.
inline const TSymbolSet& InlineCore() {
  static const TSymbolSet set = Set(
      {BSym, BEndSym, ISym, IEndSym, BRSym, EmSym, EmEndSym, StrongSym, StrongEndSym, USym, UEndSym, CiteSym,
       CiteEndSym, VarSym, VarEndSym, TTSym, TTEndSym, CodeSym, CodeEndSym, KbdSym, KbdEndSym, SampSym, SampEndSym,
       ImgSym, ASym, AEndSym, TextSym, InputSym, TextareaSym, TextareaEndSym, SelectSym, FontSym, FontEndSym,
       BasefontSym, SubSym, SubEndSym, SupSym, SupEndSym, BigSym, BigEndSym, SmallSym, SmallEndSym, ScriptSym, SSym,
       SEndSym, StrikeSym, StrikeEndSym, PanelSym, NobrSym, NobrEndSym, WbrSym, SpanSym, SpanEndSym});
  return set;
}

// What ParseBody and list blocks hand to ParseInline.
inline const TSymbolSet& BodyInline() {
  static const TSymbolSet set =
      InlineCore() | Set({HSym, HEndSym, HRSym, PreSym, TableSym, MapSym, PageSym});
  return set;
}

inline const TSymbolSet& ParagraphContent() {
  static const TSymbolSet set = InlineCore() | Set({UnknownTagSym, MapSym, PageSym, ScriptEndSym});
  return set;
}

inline const TSymbolSet& HeadingInline() {
  static const TSymbolSet set = InlineCore() | Set({HRSym, ScriptEndSym});
  return set;
}

inline const TSymbolSet& ItemInline() {
  static const TSymbolSet set = InlineCore() | Set({HSym, MapSym, PageSym, ScriptEndSym});
  return set;
}

// What ends the content of a table cell (and of content found between a table's rows).
inline const TSymbolSet& CellEnds() {
  static const TSymbolSet set = Set({TableEndSym, TDSym, TDEndSym, TRSym, TREndSym, THSym, THEndSym, CaptionSym,
                                     CaptionEndSym, ColSym, ColgroupSym});
  return set;
}

inline bool IsList(HtmlSymbol s) { return s == OLSym || s == ULSym || s == DirSym || s == MenuSym || s == DLSym; }

inline std::string TagOf(HtmlSymbol symbol) { return std::string(ElementName(symbol)); }

}  // namespace htmlviewer::parsing
