#include "htmlviewer/layout/HtmlParser.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "htmlviewer/parse/StyleSheetParser.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

TSymbolSet Set(std::initializer_list<HtmlSymbol> symbols) {
  TSymbolSet set;
  for (HtmlSymbol s : symbols) set.set(s);
  return set;
}

// Inline content that every container passes to ParseInline.
const TSymbolSet& InlineCore() {
  static const TSymbolSet set = Set(
      {BSym, BEndSym, ISym, IEndSym, BRSym, EmSym, EmEndSym, StrongSym, StrongEndSym, USym, UEndSym, CiteSym,
       CiteEndSym, VarSym, VarEndSym, TTSym, TTEndSym, CodeSym, CodeEndSym, KbdSym, KbdEndSym, SampSym, SampEndSym,
       ImgSym, ASym, AEndSym, TextSym, InputSym, TextareaSym, TextareaEndSym, SelectSym, FontSym, FontEndSym,
       BasefontSym, SubSym, SubEndSym, SupSym, SupEndSym, BigSym, BigEndSym, SmallSym, SmallEndSym, ScriptSym, SSym,
       SEndSym, StrikeSym, StrikeEndSym, PanelSym, NobrSym, NobrEndSym, WbrSym, SpanSym, SpanEndSym});
  return set;
}

// What ParseBody and list blocks hand to ParseInline.
const TSymbolSet& BodyInline() {
  static const TSymbolSet set =
      InlineCore() | Set({HSym, HEndSym, HRSym, PreSym, TableSym, MapSym, PageSym});
  return set;
}

const TSymbolSet& ParagraphContent() {
  static const TSymbolSet set = InlineCore() | Set({UnknownTagSym, MapSym, PageSym, ScriptEndSym});
  return set;
}

const TSymbolSet& HeadingInline() {
  static const TSymbolSet set = InlineCore() | Set({HRSym, ScriptEndSym});
  return set;
}

const TSymbolSet& ItemInline() {
  static const TSymbolSet set = InlineCore() | Set({HSym, MapSym, PageSym, ScriptEndSym});
  return set;
}

// What ends the content of a table cell (and of content found between a table's rows).
const TSymbolSet& CellEnds() {
  static const TSymbolSet set = Set({TableEndSym, TDSym, TDEndSym, TRSym, TREndSym, THSym, THEndSym, CaptionSym,
                                     CaptionEndSym, ColSym, ColgroupSym});
  return set;
}

TCellVAlign VAlignOf(const TAttribute* attribute, TCellVAlign fallback) {
  if (!attribute) return fallback;
  const std::string value = LowerCase(attribute->Text).substr(0, 9);
  if (value == "top" || value == "baseline") return cvTop;
  if (value == "middle") return cvMiddle;
  if (value == "bottom") return cvBottom;
  return fallback;
}

bool IsList(HtmlSymbol s) { return s == OLSym || s == ULSym || s == DirSym || s == MenuSym || s == DLSym; }

std::string TagOf(HtmlSymbol symbol) { return std::string(ElementName(symbol)); }

}  // namespace

TParseResult HtmlParse(TSectionList& document, std::string source) {
  THtmlParser parser(document, std::move(source));
  parser.ParseHtml();
  return parser.Result;
}

TParseResult HtmlParseText(TSectionList& document, std::string source) {
  THtmlParser parser(document, std::move(source));
  parser.ParseText();
  return parser.Result;
}

THtmlParser::THtmlParser(TSectionList& document, std::string source)
    : document_(document), scanner_(std::move(source)), stack_(document.Styles), cell_(&document) {
  scanner_.IdList = &document.IdNameList;
  scanner_.Document = &document;
  if (scanner_.JapaneseConverted) stack_.Last().SetCharset(128);
  scanner_.CodePage = stack_.Last().CodePage;
  TUrlTarget::ResetNumbering();
  TAttributeList none;
  auto body = std::make_unique<TBodyBlock>(&document, none, document, stack_.LastShared());
  body_ = body.get();
  OpenBlock(std::move(body));
  OpenSection(true, nullptr);
}

void THtmlParser::ParseHtml() {
  try {
    scanner_.Start();
    ParseBody(TSymbolSet());
  } catch (const EParseError&) {
    // What was built stays.
  }
  CloseSection();
}

void THtmlParser::ParseText() {
  CloseSection();
  scanner_.StartText();
  Push("pre");
  TokenObj token;
  auto openLine = [&] {
    section_ = std::make_unique<TSection>(&document_, false, link_, Top(), nullptr);
    section_->Preformatted = true;
  };
  openLine();
  while (scanner_.Ch != EofChar) {
    if (scanner_.Ch == '\r') {
      section_->AddTokenText(token);
      token.Clear();
      CloseSection();
      openLine();
    } else {
      token.AddUnicodeChar(common::Win1252ToChar16(scanner_.Ch), scanner_.SourcePos);
      if (token.Count() > 200) {
        section_->AddTokenText(token);
        token.Clear();
      }
    }
    scanner_.ReadChar();
  }
  section_->AddTokenText(token);
  CloseSection();
  Pop("pre");
}

// ---- Frequently used steps ----

void THtmlParser::CloseSection() {
  if (section_) cell_->AddSection(std::move(section_));
}

void THtmlParser::OpenSection(bool indent, const TAttributeList* attributes) {
  TUrlTarget none;
  section_ = std::make_unique<TSection>(&document_, indent, inLink_ ? link_ : none, Top(), attributes);
  section_->NoBreak = noBreak_;
}

TBlock* THtmlParser::OpenBlock(std::unique_ptr<TBlock> block) {
  TBlock* added = block.get();
  cell_->AddSection(std::move(block));
  ownerCells_.push_back(cell_);
  cell_ = &added->Content;
  return added;
}

void THtmlParser::LeaveBlock() {
  if (ownerCells_.empty()) return;
  cell_ = ownerCells_.back();
  ownerCells_.pop_back();
}

bool THtmlParser::Push(const std::string& tag, const std::string& pseudo) {
  const bool pushed = stack_.Push(tag, scanner_.Attributes, pseudo);
  scanner_.CodePage = Top().CodePage;
  return pushed;
}

void THtmlParser::Pop(const std::string& tag) {
  for (size_t i = stack_.Count() - 1; i >= 1; --i) {
    if (stack_[i].PropTag == tag) {
      stack_.RemoveAt(i);
      break;
    }
  }
  scanner_.CodePage = Top().CodePage;
}

void THtmlParser::PopTo(size_t level) {
  while (stack_.Count() > level && stack_.Count() > 1) stack_.Pop();
  scanner_.CodePage = Top().CodePage;
}

void THtmlParser::FontSwitch() {
  if (section_) section_->ChangeFont(Top());
}

void THtmlParser::BackgroundSwitch() { Top().UpdateTextBackground(); }

void THtmlParser::EndLink() {
  if (inLink_) {
    link_.Clear();
    inLink_ = false;
  }
  Pop("a");
  if (section_) section_->SetLink(false, Top(), link_);
}

void THtmlParser::ApplyAlign(const TAttribute* align) {
  if (!align) return;
  std::string value = LowerCase(align->Text);
  if (value == "middle") value = "center";
  if (value == "left" || value == "center" || value == "right" || value == "justify")
    Top().SetProp(piTextAlign, value, document_.Styles);
}

// ---- The body ----

void THtmlParser::ParseBody(const TSymbolSet& terminators) {
  while (Sy() != EofSym && !terminators.test(Sy())) {
    const HtmlSymbol s = Sy();
    if (s == TitleSym) ParseTitle();
    else if (s == BodySym) ParseBodyTag();
    else if (s == PSym) ParseParagraph(terminators);
    else if (BodyInline().test(s)) ParseInline();
    else if (s == BaseSym) {
      if (const TAttribute* href = scanner_.Attributes.Find(HrefAttrSym)) Result.BaseHref = href->Text;
      if (const TAttribute* target = scanner_.Attributes.Find(TargetAttrSym)) Result.BaseTarget = target->Text;
      Next();
    } else if (IsList(s)) {
      ParseListBlock(s, terminators);
      if (!terminators.test(Sy())) Next();
    } else if (s == LISym) {
      ParseListItem(lkNone, LISym, 1, terminators, false, '1');
    } else if (s == DDSym || s == DTSym) {
      ParseListItem(lkDefinition, s, 1, terminators, false, '1');
    } else if (s == AddressSym || s == BlockquoteSym || s == CenterSym || s == FormSym || s == DivSym) {
      ParseContainer(s, terminators);
    } else if (s == MetaSym) {
      ParseMeta();
    } else if (s == StyleSym) {
      scanner_.ReadStyleSheet(document_.Styles, "");
      Next();
    } else {
      Next();
    }
  }
}

void THtmlParser::ParseTitle() {
  Next();
  while (Sy() == TextSym) {
    Result.Title += common::Utf16ToWin1252(scanner_.Token.GetString());
    Next();
  }
}

void THtmlParser::ParseBodyTag() {
  if (!body_->Content.Sections.empty() || tableLevel_ > 0) {  // a BODY inside content is ignored
    Next();
    return;
  }
  section_.reset();  // everything before BODY is discarded
  Push("body");
  const TStyleList& styles = document_.Styles;
  int32_t marginWidth = 10, marginHeight = 5;
  for (const TAttribute& a : scanner_.Attributes.Items()) {
    switch (a.Which) {
      case TextAttrSym:
        if (auto c = ColorFromString(a.Text)) Top().SetProp(piColor, static_cast<int32_t>(*c | PaletteRelative), styles);
        break;
      case BgcolorAttrSym:
        if (auto c = ColorFromString(a.Text)) Top().SetProp(piBackgroundColor, static_cast<int32_t>(*c | PaletteRelative), styles);
        break;
      case LinkAttrSym:
        if (auto c = ColorFromString(a.Text)) document_.Styles.SetLinkColor("link", *c);
        break;
      case VlinkAttrSym:
        if (auto c = ColorFromString(a.Text)) document_.Styles.SetLinkColor("visited", *c);
        break;
      case OlinkAttrSym:
        if (auto c = ColorFromString(a.Text)) document_.Styles.SetLinkColor("hover", *c);
        break;
      case BackgroundAttrSym: Top().SetProp(piBackgroundImage, "url(" + a.Text + ")", styles); break;
      case MarginwidthAttrSym: marginWidth = std::clamp(a.Value, 0, 200); break;
      case MarginheightAttrSym: marginHeight = std::clamp(a.Value, 0, 200); break;
      default: break;
    }
  }
  Top().SetProp(piMarginLeft, marginWidth, styles);
  Top().SetProp(piMarginRight, marginWidth, styles);
  Top().SetProp(piMarginTop, marginHeight, styles);
  Top().SetProp(piMarginBottom, marginHeight, styles);
  // The new body replaces the old one in its cell.
  TCellBasic* owner = ownerCells_.empty() ? &document_ : ownerCells_.front();
  ownerCells_.clear();
  cell_ = owner;
  auto& sections = owner->Sections;
  sections.erase(std::remove_if(sections.begin(), sections.end(),
                                [&](const std::unique_ptr<TSectionBase>& s) { return s.get() == body_; }),
                 sections.end());
  auto body = std::make_unique<TBodyBlock>(&document_, scanner_.Attributes, *owner, stack_.LastShared());
  body_ = body.get();
  document_.Background = Top().BackgroundColor();
  OpenBlock(std::move(body));
  OpenSection(true, nullptr);
  Next();
}

void THtmlParser::ParseInline() {
  const HtmlSymbol s = Sy();
  switch (s) {
    case BSym: case ISym: case EmSym: case StrongSym: case USym: case CiteSym: case VarSym: case SSym:
    case StrikeSym: case TTSym: case CodeSym: case KbdSym: case SampSym: case SpanSym:
      Push(TagOf(s));
      BackgroundSwitch();
      FontSwitch();
      break;
    case BEndSym: case IEndSym: case EmEndSym: case StrongEndSym: case UEndSym: case CiteEndSym: case VarEndSym:
    case SEndSym: case StrikeEndSym: case TTEndSym: case CodeEndSym: case KbdEndSym: case SampEndSym: case SpanEndSym:
    case SubEndSym: case SupEndSym: case BigEndSym: case SmallEndSym:
      Pop(TagOf(s));
      FontSwitch();
      break;
    case SubSym: case SupSym: case BigSym: case SmallSym:
      if (!section_) OpenSection(true, nullptr);
      Push(TagOf(s));
      BackgroundSwitch();
      FontSwitch();
      break;
    case BRSym:
      ParseBreak(TSymbolSet());
      return;
    case HSym:
      ParseHeading();
      return;
    case HRSym: {
      CloseSection();
      Push("hr");
      OpenBlock(std::make_unique<THRBlock>(&document_, scanner_.Attributes, *cell_, stack_.LastShared()));
      LeaveBlock();
      Pop("hr");
      break;
    }
    case PreSym:
      ParsePre();
      return;
    case ImgSym: {
      if (!section_) OpenSection(true, nullptr);
      Push("img");
      TImageObj* image = section_->AddImage(scanner_.Attributes, scanner_.TagPos);
      image->ApplyProperties(Top());
      Pop("img");
      break;
    }
    case ASym:
      ParseLink();
      break;
    case AEndSym:
      EndLink();
      break;
    case TextSym:
      if (!section_) OpenSection(true, nullptr);
      section_->AddTokenText(scanner_.Token);
      break;
    case TableSym:
      ParseTable();
      return;
    case FontSym: case BasefontSym:
      ParseFont(s, false);
      FontSwitch();
      break;
    case FontEndSym:
      Pop("font");
      FontSwitch();
      break;
    case MapSym:
      ParseMap();
      return;
    case PageSym:
      CloseSection();
      break;
    case ScriptSym:
      SkipRawContent("</SCRIPT");
      break;
    case TextareaSym:
      SkipRawContent("</TEXTAREA");
      break;
    case SelectSym:
      while (Sy() != EofSym && Sy() != SelectEndSym && Sy() != PSym && !CellEnds().test(Sy())) Next();
      if (Sy() != SelectEndSym) return;
      break;
    case NobrSym: case NobrEndSym:
      noBreak_ = s == NobrSym;
      if (section_) section_->NoBreak = noBreak_;
      break;
    case WbrSym:
      if (section_ && noBreak_) {
        section_->NoBreak = false;
        section_->AddChar(u' ', scanner_.TagPos);
        section_->NoBreak = true;
      }
      break;
    default:
      break;
  }
  Next();
}

void THtmlParser::ParseHeading() {
  if (scanner_.HeadingLevel < 1 || scanner_.HeadingLevel > 6 || depth_ >= MaxNesting) {
    Next();
    return;
  }
  CloseSection();
  const std::string tag = "h" + std::to_string(scanner_.HeadingLevel);
  Push(tag);
  ApplyAlign(scanner_.Attributes.Find(AlignAttrSym));
  TAttributeList attributes = scanner_.Attributes;
  scanner_.SkipWhite();
  Next();
  if (Sy() == CenterSym) {
    Top().SetProp(piTextAlign, std::string("center"), document_.Styles);
    Next();
  }
  const size_t level = stack_.Count();
  ++depth_;
  OpenBlock(std::make_unique<TBlock>(&document_, attributes, *cell_, stack_.LastShared()));
  OpenSection(true, &attributes);
  for (;;) {
    const HtmlSymbol s = Sy();
    if (s == PSym) ParseParagraph(TSymbolSet());
    else if (s == UnknownTagSym) Next();
    else if (s == DivSym) ParseContainer(DivSym, Set({HEndSym}));
    else if (HeadingInline().test(s)) ParseInline();
    else break;
  }
  CloseSection();
  PopTo(level);
  Pop(tag);
  LeaveBlock();
  --depth_;
  if (Sy() == HEndSym) Next();
}

void THtmlParser::ParseParagraph(const TSymbolSet& terminators) {
  if (terminators.test(PSym)) return;
  CloseSection();
  scanner_.SkipWhite();
  TAttributeList attributes = scanner_.Attributes;
  Next();
  while (Sy() == PSym || Sy() == PEndSym) {
    if (Sy() == PSym) attributes = scanner_.Attributes;
    scanner_.SkipWhite();
    Next();
  }
  std::swap(scanner_.Attributes, attributes);
  Push("p");
  ApplyAlign(scanner_.Attributes.Find(AlignAttrSym));
  OpenBlock(std::make_unique<TBlock>(&document_, scanner_.Attributes, *cell_, stack_.LastShared()));
  std::swap(scanner_.Attributes, attributes);
  while (!terminators.test(Sy()) && ParagraphContent().test(Sy())) {
    if (Sy() == UnknownTagSym || Sy() == ScriptEndSym) Next();
    else ParseInline();
  }
  CloseSection();
  Pop("p");
  LeaveBlock();
  if (Sy() == PEndSym) Next();
}

void THtmlParser::ParseListBlock(HtmlSymbol kind, const TSymbolSet& terminators) {
  if (depth_ >= MaxNesting) {
    Next();
    return;
  }
  int number = 1;
  char type = '1';
  bool plain = false;
  if (kind == OLSym) {
    if (const TAttribute* start = scanner_.Attributes.Find(StartAttrSym); start && start->Value >= 0) number = start->Value;
    if (const TAttribute* t = scanner_.Attributes.Find(TypeAttrSym); t && !t->Text.empty()) type = t->Text[0];
  } else if (kind == ULSym) {
    const TAttribute* t = scanner_.Attributes.Find(TypeAttrSym);
    const std::string typeText = t ? LowerCase(t->Text) : "";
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
  if (Sy() == OLEndSym || Sy() == ULEndSym || Sy() == DirEndSym || Sy() == MenuEndSym || Sy() == DLEndSym ||
      Sy() == BlockquoteEndSym) {
    finish();
    return;
  }
  if (isList) ++listLevel_;
  const TSymbolSet itemEnds = terminators | Set({OLEndSym, LISym, ULEndSym, DirEndSym, MenuEndSym, DLEndSym, DDSym, DTSym, EofSym});
  for (;;) {
    const HtmlSymbol s = Sy();
    if (s == PSym) ParseParagraph(terminators);
    else if (IsList(s)) {
      ParseListBlock(s, terminators);
      Next();
    } else if (s == LISym || s == DDSym || s == DTSym) {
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
    if (s == PSym && kind != lkNone) ParseParagraph(TSymbolSet());
    else if (ItemInline().test(s)) {
      if (s == ScriptEndSym) Next();
      else ParseInline();
    } else if (IsList(s)) {
      ParseListBlock(s, terminators);
      block->Content.DropLastBottomMargin();
      Next();
    } else if (s == AddressSym || s == BlockquoteSym || s == CenterSym || s == FormSym || s == DivSym) {
      ParseContainer(s, terminators);
    } else if (s == TableSym) {
      ParseTable();
    } else if (s == UnknownTagSym) {
      Next();
    } else {
      break;
    }
  }
  CloseSection();
  cell_->DropLastBottomMargin();
  Pop(tag);
  LeaveBlock();
  --depth_;
}

void THtmlParser::ParseContainer(HtmlSymbol symbol, const TSymbolSet& terminators) {
  if (depth_ >= MaxNesting) {
    Next();
    return;
  }
  ++depth_;
  if (symbol == AddressSym || symbol == BlockquoteSym) {
    CloseSection();
    ParseListBlock(symbol, terminators | Set({AddressEndSym, BlockquoteEndSym}));
    if (Sy() == AddressEndSym || Sy() == BlockquoteEndSym) Next();
  } else if (symbol == CenterSym) {
    CloseSection();
    Push("center");
    OpenSection(true, nullptr);
    Next();
    ParseBody(terminators | Set({CenterEndSym}));
    CloseSection();
    Pop("center");
    OpenSection(true, nullptr);
    if (Sy() == CenterEndSym) Next();
  } else {  // FORM, DIV
    const std::string tag = symbol == FormSym ? "form" : "div";
    const HtmlSymbol end = symbol == FormSym ? FormEndSym : DivEndSym;
    CloseSection();
    Push(tag);
    if (symbol == DivSym) ApplyAlign(scanner_.Attributes.Find(AlignAttrSym));
    TBlock* block = OpenBlock(std::make_unique<TBlock>(&document_, scanner_.Attributes, *cell_, stack_.LastShared()));
    OpenSection(true, nullptr);
    Next();
    ParseBody(terminators | Set({end}) | (symbol == FormSym ? Set({FormSym}) : TSymbolSet()));
    CloseSection();
    Pop(tag);
    if (cell_->DropLastBottomMargin()) {
      block->MarginBottom = ParagraphSpacePixels;
      block->DefaultBottom = true;
    }
    LeaveBlock();
    OpenSection(true, nullptr);
    if (Sy() == end) Next();
  }
  --depth_;
}

void THtmlParser::ParseFont(HtmlSymbol symbol, bool inPre) {
  std::optional<int> size;
  std::optional<TColor> color;
  std::string face;
  std::optional<uint8_t> charset;
  for (const TAttribute& a : scanner_.Attributes.Items()) {
    if (a.Which == SizeAttrSym) {
      int value = a.Value;
      if (a.Text.size() > 1 && (a.Text[0] == '+' || a.Text[0] == '-')) value += baseFontSize_;
      size = std::clamp(value, 1, 7);
      if (symbol == BasefontSym) baseFontSize_ = *size;
    } else if (a.Which == ColorAttrSym) {
      color = ColorFromString(a.Text);
    } else if (a.Which == FaceAttrSym && symbol != BasefontSym && !a.Text.empty()) {
      face = a.Text;
    } else if (a.Which == CharsetAttrSym) {
      charset = CharsetFromString(a.Text);
    }
  }
  Push("font");
  BackgroundSwitch();
  const TStyleList& styles = document_.Styles;
  if (color) Top().SetProp(piColor, static_cast<int32_t>(*color | PaletteRelative), styles);
  if (size) Top().SetProp(piFontSize, inPre ? styles.FontSizes().Pre[*size] : styles.FontSizes().Normal[*size], styles);
  if (!face.empty()) Top().SetProp(piFontFamily, ResolveFontFamily(face, styles.Measurer()), styles);
  if (charset && *charset != EucJpMarker) Top().SetCharset(*charset);
  Top().DiscardFont();
  scanner_.CodePage = Top().CodePage;
}

void THtmlParser::ParseBreak(const TSymbolSet& terminators) {
  if (terminators.test(BRSym)) return;
  TAttributeList attributes = scanner_.Attributes;
  if (attributes.Find(ClearAttrSym)) {
    CloseSection();
  } else {
    if (!section_) OpenSection(false, &attributes);
    section_->AddChar(LineBreakChar, scanner_.TagPos);
    CloseSection();
  }
  OpenSection(false, &attributes);
  Next();
}

void THtmlParser::ParseLink() {
  const TAttribute* href = scanner_.Attributes.Find(HrefAttrSym);
  std::string pseudo;
  if (href) {
    if (inLink_) EndLink();
    inLink_ = true;
    const TAttribute* target = scanner_.Attributes.Find(TargetAttrSym);
    link_.SetUrl(href->Text, target ? target->Text : "");
    if (const TAttribute* tab = scanner_.Attributes.Find(TabindexAttrSym)) link_.TabIndex = tab->Value;
    pseudo = "link";
  }
  Push("a", pseudo);
  BackgroundSwitch();
  if (section_) FontSwitch();
  else OpenSection(true, nullptr);
  if (const TAttribute* name = scanner_.Attributes.Find(NameAttrSym); name && !name->Text.empty()) {
    std::string key = UpperCase(name->Text);
    if (key[0] == '#') key.erase(0, 1);
    document_.IdNameList.AddObject(key, section_.get());
    section_->HoldsTarget = true;
  }
  if (href) section_->SetLink(true, Top(), link_);
}

void THtmlParser::ParseMeta() {
  const TAttribute* equiv = scanner_.Attributes.Find(HttpEquivAttrSym);
  const TAttribute* content = scanner_.Attributes.Find(ContentAttrSym);
  if (equiv && content && EqualsNoCase(equiv->Text, "content-type")) {
    const std::string lower = LowerCase(content->Text);
    if (const auto charset = CharsetFromString(lower)) {
      if (*charset == EucJpMarker) {
        scanner_.ConvertEucJp();
        Top().SetCharset(128);
      } else {
        Top().SetCharset(*charset);
      }
    } else if (Contains(lower, "utf-8")) {
      Top().SetUtf8();
    }
    scanner_.CodePage = Top().CodePage;
  }
  Next();
}

void THtmlParser::ParsePre() {
  CloseSection();
  Push("pre");
  const size_t level = stack_.Count();
  OpenBlock(std::make_unique<TBlock>(&document_, scanner_.Attributes, *cell_, stack_.LastShared()));
  auto openLine = [&](bool indent) {
    OpenSection(indent, nullptr);
    section_->Preformatted = true;
  };
  openLine(true);
  TokenObj token;
  auto flush = [&] {
    if (section_) section_->AddTokenText(token);
    token.Clear();
  };
  auto lineEnd = [&] {
    flush();
    CloseSection();
    openLine(false);
  };
  // The text of PRE is read character by character: spaces and line ends stay.
  bool skipNextLineEnd = false;
  while (scanner_.Ch != EofChar) {
    const unsigned char ch = scanner_.Ch;
    if (ch == '\r') {
      if (!skipNextLineEnd) lineEnd();
      skipNextLineEnd = false;
      scanner_.Advance();
      continue;
    }
    skipNextLineEnd = false;
    if (ch == '&') {
      TCharCollection pending;
      scanner_.ReadEntityToToken(token, pending, scanner_.CodePage);
      token.AddString(pending, scanner_.CodePage);
      continue;
    }
    if (ch != '<') {
      if (ch < 9) {
        scanner_.Advance();
        continue;
      }
      TCharCollection run;
      while (scanner_.Ch != '<' && scanner_.Ch != '\r' && scanner_.Ch != EofChar && scanner_.Ch >= 9 && scanner_.Ch != '&') {
        run.AddChar(static_cast<char>(scanner_.Ch), scanner_.SourcePos);
        scanner_.Advance();
      }
      token.AddString(run, scanner_.CodePage);
      continue;
    }
    Next();
    const HtmlSymbol s = Sy();
    if (s == PreEndSym || s == TDEndSym || s == THEndSym) break;
    switch (s) {
      case BSym: case ISym: case EmSym: case StrongSym: case USym: case CiteSym: case VarSym: case SSym:
      case StrikeSym: case SpanSym:
        flush();
        Push(TagOf(s));
        BackgroundSwitch();
        FontSwitch();
        break;
      case BEndSym: case IEndSym: case EmEndSym: case StrongEndSym: case UEndSym: case CiteEndSym: case VarEndSym:
      case SEndSym: case StrikeEndSym: case SpanEndSym:
        flush();
        Pop(TagOf(s));
        FontSwitch();
        break;
      case BRSym:
        lineEnd();
        skipNextLineEnd = true;
        break;
      case ImgSym: {
        flush();
        Push("img");
        section_->AddImage(scanner_.Attributes, scanner_.TagPos)->ApplyProperties(Top());
        Pop("img");
        break;
      }
      case ASym:
        flush();
        ParseLink();
        break;
      case AEndSym:
        flush();
        EndLink();
        break;
      case TextSym:
        token.AddUnicodeChar(u'<', scanner_.TagPos);
        break;
      case FontSym: case BasefontSym:
        flush();
        ParseFont(s, true);
        FontSwitch();
        break;
      case FontEndSym:
        if (stack_.Count() > level) {
          flush();
          Pop("font");
          FontSwitch();
        }
        break;
      default:
        break;
    }
  }
  flush();
  CloseSection();
  PopTo(level);
  Pop("pre");
  LeaveBlock();
  Next();
}

void THtmlParser::ParseTable() {
  if (++tableLevel_ > 10) {
    Next();  // tables nested deeper are read as if their tags were not there
    return;
  }
  if (inLink_) EndLink();
  CloseSection();
  TCellBasic* const outer = cell_;
  const bool savedNoBreak = noBreak_;
  const int savedListLevel = listLevel_;
  const std::string align = Top().StringValue(piTextAlign);
  const TJustify defaultJustify = align == "center" ? jCenter : align == "right" ? jRight : jNone;
  Push("table");
  auto table = std::make_unique<ThtmlTable>(&document_, scanner_.Attributes);
  ThtmlTable* const grid = table.get();
  auto block = std::make_unique<TTableBlock>(&document_, scanner_.Attributes, *outer, stack_.LastShared(), std::move(table));
  if (block->Justify == jNone && block->Float == fsNone) block->Justify = defaultJustify;
  std::unique_ptr<TCellList> row;
  TCellObj* cell = nullptr;
  size_t rowLevel = stack_.Count();
  TCellVAlign rowVAlign = cvMiddle;
  auto finishCell = [&] {
    if (cell) {
      cell_ = &cell->Cell;
      CloseSection();
      cell->Cell.DropLastBottomMargin();
    }
    cell = nullptr;
    cell_ = outer;
  };
  auto finishRow = [&] {
    finishCell();
    if (row) grid->Rows.push_back(std::move(row));
    PopTo(rowLevel);
  };
  auto finishTable = [&] {
    finishRow();
    Pop("table");
    cell_ = outer;
    grid->BuildGrid();
    if (grid->TooManyColumns()) document_.LayoutErrors.push_back("Table has too many Columns");
    else outer->AddSection(std::move(block));
    noBreak_ = savedNoBreak;
    listLevel_ = savedListLevel;
    --tableLevel_;
  };
  auto startRow = [&] {
    rowLevel = stack_.Count();
    Push("tr");
    row = std::make_unique<TCellList>();
    rowVAlign = VAlignOf(scanner_.Attributes.Find(ValignAttrSym), cvMiddle);
    if (const TAttribute* color = scanner_.Attributes.Find(BgcolorAttrSym))
      row->Background = ColorFromString(color->Text).value_or(NoColor);
    if (Top().BackgroundColor() != NoColor) row->Background = Top().BackgroundColor();
    if (const TAttribute* height = scanner_.Attributes.Find(HeightAttrSym)) row->RowHeightAttribute = std::max(0, height->Value);
  };
  try {
    Next();
    while (Sy() != TableEndSym && Sy() != CaptionEndSym && Sy() != EofSym) {
      const HtmlSymbol s = Sy();
      if (s == TDSym || s == THSym) {
        if (inLink_) EndLink();
        listLevel_ = 0;
        if (row) {
          finishCell();
          PopTo(rowLevel + 1);
        } else {
          TAttributeList none;
          std::swap(scanner_.Attributes, none);
          startRow();
          std::swap(scanner_.Attributes, none);
        }
        Push(s == THSym ? "th" : "td");
        ApplyAlign(scanner_.Attributes.Find(AlignAttrSym));
        const std::string textAlign = Top().StringValue(piTextAlign);
        if (textAlign.empty() || textAlign == "none")
          Top().SetProp(piTextAlign, std::string(s == THSym ? "center" : "left"), document_.Styles);
        row->Cells.push_back(std::make_unique<TCellObj>(
            &document_, Top(), scanner_.Attributes, VAlignOf(scanner_.Attributes.Find(ValignAttrSym), rowVAlign)));
        cell = row->Cells.back().get();
        cell_ = &cell->Cell;
        const TAttribute* width = scanner_.Attributes.Find(WidthAttrSym);
        noBreak_ = scanner_.Attributes.Find(NowrapAttrSym) && (!width || width->Text.find('%') != std::string::npos);
        scanner_.SkipWhite();
        Next();
        ParseBody(CellEnds());
        noBreak_ = savedNoBreak;
      } else if (s == TDEndSym || s == THEndSym) {
        finishCell();
        Next();
      } else if (s == TRSym) {
        if (inLink_) EndLink();
        if (row) finishRow();
        startRow();
        ApplyAlign(scanner_.Attributes.Find(AlignAttrSym));
        Next();
      } else if (s == TREndSym) {
        if (inLink_) EndLink();
        if (row) finishRow();
        Next();
      } else if (s == ColSym || s == ColgroupSym) {
        ParseColumns(*grid);
      } else {
        // A caption, or content found between the rows: it is shown before the table.
        finishCell();
        const bool caption = s == CaptionSym;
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
    }
  } catch (...) {
    finishTable();  // what was read of the table stays in the page
    throw;
  }
  if (inLink_) EndLink();
  finishTable();
  Next();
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

void THtmlParser::ParseMap() {
  auto map = std::make_unique<TMapItem>(scanner_.Attributes.Find(NameAttrSym) ? scanner_.Attributes.Find(NameAttrSym)->Text : "");
  Next();
  int foreign = 0;
  while (Sy() != MapEndSym && Sy() != EofSym) {
    if (Sy() == AreaSym) map->AddArea(scanner_.Attributes);
    else if (Sy() != TextSym && ++foreign == 3) return;  // abandoned
    Next();
  }
  if (Sy() == MapEndSym) document_.MapList.push_back(std::move(map));
  Next();
}

// SCRIPT and TEXTAREA: their content is not markup; everything up to the end tag is passed over.
void THtmlParser::SkipRawContent(const char* endTag) {
  const std::string end = endTag;
  std::string window;
  scanner_.NoComments = true;
  while (scanner_.Ch != EofChar) {
    window += static_cast<char>(scanner_.LCh);
    if (window.size() > end.size()) window.erase(0, window.size() - end.size());
    if (window == end) break;
    scanner_.ReadChar();
  }
  while (scanner_.Ch != '>' && scanner_.Ch != EofChar) scanner_.ReadChar();
  scanner_.NoComments = false;
}

}  // namespace htmlviewer
