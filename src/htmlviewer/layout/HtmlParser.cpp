/*
 * Turns HTML source into the document's tree of blocks and text sections. The scanner yields one
 * symbol at a time (Sy, Next). Recursive routines for the body, paragraphs, headings, containers
 * and inline content consume symbols until one in their terminator set appears, and they leave
 * that symbol for their caller. Three pieces of state move together: the element stack of
 * properties (Push and Pop, which refresh the scanner's code page); the current cell with
 * ownerCells_ and openBlocks_ as parallel stacks (OpenBlock and LeaveBlock); and the open text
 * section, which is closed into the current cell before a block opens. A parse error ends the
 * parse but keeps what was built.
 */
#include "htmlviewer/layout/HtmlParser.h"

#include <algorithm>
#include <filesystem>

#include "common/CodePage1252.h"
#include "common/Exception.h"
#include "common/Files.h"
#include "htmlviewer/layout/HtmlParserSymbols.h"
#include "htmlviewer/layout/Pagination.h"
#include "htmlviewer/parse/StyleSheetParser.h"
#include "htmlviewer/parse/TextUtil.h"
#include "htmlviewer/parse/UrlHelpers.h"

namespace htmlviewer {

using namespace parsing;

namespace {

// Throws when the size passes the limit; a size equal to the limit is accepted.
void CheckStyleSheetSize(uintmax_t size) {
  if (size > THtmlParser::MaxStyleSheetSize)
    throw common::Exception("it has " + std::to_string(size) + " bytes, and at most " +
                            std::to_string(THtmlParser::MaxStyleSheetSize) + " are read.");
}

}  // namespace

// events may be null. The result gathers the title, the META elements and the base target met on
// the way.
TParseResult HtmlParse(TSectionList& document, std::string_view source, const TPageEvents* events, int progressBase) {
  THtmlParser parser(document, source, events);
  parser.ParseHtml(progressBase);
  return parser.Result;
}

// Parses the source through ParseText, with no host events.
TParseResult HtmlParseText(TSectionList& document, std::string_view source) {
  THtmlParser parser(document, source);
  parser.ParseText();
  return parser.Result;
}

THtmlParser::THtmlParser(TSectionList& document, std::string_view source, const TPageEvents* events)
    : document_(document), events_(events), scanner_(source, THtmlScanner::TBorrowed{}), stack_(document.Styles),
      cell_(&document) {
  document.SectionsChanged();  // the parse builds inside cells as well as adding to them
  scanner_.IdList = &document.IdNameList;
  scanner_.Document = &document;
  // When the scanner converted Japanese text, the root properties start on charset 128. The
  // scanner then decodes with the root's code page from the first symbol.
  if (scanner_.JapaneseConverted) stack_.Last().SetCharset(128);
  scanner_.CodePage = stack_.Last().CodePage;
  // Link numbering starts afresh for each parse.
  TUrlTarget::ResetNumbering();
  TAttributeList none;
  // An empty BODY block opens at once, so content before any BODY tag has a place to go;
  // ParseBodyTag may replace it.
  auto body = std::make_unique<TBodyBlock>(&document, none, document, stack_.LastShared());
  body_ = body.get();
  OpenBlock(std::move(body));
  OpenSection(true, nullptr);
}

void THtmlParser::ParseHtml(int progressBase) {
  if (events_) {
    scanner_.OnInclude = events_->OnInclude;
    scanner_.ProgressBase = progressBase;
    // Scanner progress is passed on as the running stage with the scanner's percent.
    if (events_->OnProgress)
      scanner_.OnProgress = [this](int percent) { events_->OnProgress(TProgressStage::psRunning, percent); };
  }
  try {
    scanner_.Start();
    // An empty terminator set lets the body run to the end of the file.
    ParseBody(TSymbolSet());
  } catch (const EParseError&) {
    // What was built stays.
  }
  // The last open section is added whether the parse ended at the end of the file or by an error.
  CloseSection();
}

// ---- Frequently used steps ----

void THtmlParser::CloseSection() {
  // With no section open this does nothing, so calling it twice is harmless.
  if (section_) cell_->AddSection(std::move(section_));
}

// The new section takes the current link only while inside a link, and it takes the top properties
// and the current NOBR state.
void THtmlParser::OpenSection(bool indent, const TAttributeList* attributes) {
  TUrlTarget none;
  section_ = std::make_unique<TSection>(&document_, indent, inLink_ ? link_ : none, Top(), attributes);
  section_->NoBreak = noBreak_;
}

// Adds the block to the current cell, then makes the block's content the current cell and pushes
// the old cell for LeaveBlock. A section still open here would later be closed into the block's
// content, so callers close it first.
TBlock* THtmlParser::OpenBlock(std::unique_ptr<TBlock> block) {
  TBlock* added = block.get();
  cell_->AddSection(std::move(block));
  ownerCells_.push_back(cell_);
  openBlocks_.push_back(added);
  cell_ = &added->Content;
  return added;
}

// Returns to the cell that held the block. With no block open it does nothing, so the body's cell
// is never left by an unbalanced call.
void THtmlParser::LeaveBlock() {
  if (ownerCells_.empty()) return;
  cell_ = ownerCells_.back();
  ownerCells_.pop_back();
  openBlocks_.back()->ShareProperties();
  openBlocks_.pop_back();
}

// Returns whether the stack took the element. The code page is refreshed because the new top
// element may carry another charset.
bool THtmlParser::Push(const std::string& tag, const std::string& pseudo) {
  const bool pushed = stack_.Push(tag, scanner_.Attributes, pseudo);
  scanner_.CodePage = Top().CodePage;
  return pushed;
}

// Removes the nearest element with this tag, searching from the top down and never touching the
// root at index 0. Elements above it stay, and a tag that is not open is ignored.
void THtmlParser::Pop(const std::string& tag) {
  for (size_t i = stack_.Count() - 1; i >= 1; --i) {
    if (stack_[i].PropTag == tag) {
      stack_.RemoveAt(i);
      break;
    }
  }
  scanner_.CodePage = Top().CodePage;
}

// Keeps the root. For example, with five elements on the stack, PopTo(3) removes two.
void THtmlParser::PopTo(size_t level) {
  while (stack_.Count() > level && stack_.Count() > 1) stack_.Pop();
  scanner_.CodePage = Top().CodePage;
}

void THtmlParser::FontSwitch() {
  // Later text in the open section uses the top element's font.
  if (section_) section_->ChangeFont(Top());
}

void THtmlParser::BackgroundSwitch() { Top().UpdateTextBackground(); }

void THtmlParser::EndLink() {
  if (inLink_) {
    link_.Clear();
    inLink_ = false;
  }
  Pop("a");
  // The section is told that the link is off and is given the cleared target.
  if (section_) section_->SetLink(false, Top(), link_);
}

// ALIGN is compared in lower case and "middle" means center. Any value other than left, center,
// right or justify is ignored.
void THtmlParser::ApplyAlign(const TAttribute* align) {
  if (!align) return;
  std::string value = LowerCase(align->Text);
  if (value == "middle") value = "center";
  if (value == "left" || value == "center" || value == "right" || value == "justify")
    Top().SetProp(piTextAlign, value, document_.Styles);
}

// ---- The body ----

void THtmlParser::ParseBody(const TSymbolSet& terminators) {
  // Runs until the end of the file or a symbol in terminators, which is left for the caller.
  while (Sy() != EofSym && !terminators.test(Sy())) {
    const HtmlSymbol s = Sy();
    if (s == TitleSym) ParseTitle();
    else if (s == BodySym) ParseBodyTag();
    else if (s == PSym) ParseParagraph(terminators);
    else if (BodyInline().test(s)) ParseInline();
    else if (s == BaseSym) {
      // BASE sets the document's base for later relative names; its target goes into the result.
      if (const TAttribute* href = scanner_.Attributes.Find(HrefAttrSym)) document_.BaseHref = href->Text;
      if (const TAttribute* target = scanner_.Attributes.Find(TargetAttrSym)) Result.BaseTarget = target->Text;
      Next();
    } else if (IsList(s)) {
      ParseListBlock(s, terminators);
      // Whatever ended the list is skipped, unless it is one of the caller's terminators.
      if (!terminators.test(Sy())) Next();
    } else if (s == LISym) {
      // A stray LI, DD or DT outside a list is parsed as an item on its own.
      ParseListItem(lkNone, LISym, 1, terminators, false, '1');
    } else if (s == DDSym || s == DTSym) {
      ParseListItem(lkDefinition, s, 1, terminators, false, '1');
    } else if (s == AddressSym || s == BlockquoteSym || s == CenterSym || s == FormSym || s == DivSym) {
      ParseContainer(s, terminators);
    } else if (s == FormEndSym) {
      // A FORM end tag anywhere clears the current form, so later controls do not join it.
      form_ = nullptr;
      Next();
    } else if (s == MetaSym) {
      ParseMeta();
    } else if (s == LinkSym) {
      ParseLinkElement();
    } else if (s == StyleSym) {
      scanner_.ReadStyleSheet(document_.Styles, "");
      Next();
    } else if (s == BgsoundSym) {
      const TAttribute* source = scanner_.Attributes.Find(SrcAttrSym);
      if (source && events_ && events_->OnSoundRequest) {
        const TAttribute* loop = scanner_.Attributes.Find(LoopAttrSym);
        // A missing LOOP counts as a single play.
        events_->OnSoundRequest(source->Text, loop ? loop->Value : 1, false);
      }
      Next();
    } else {
      // Any other symbol is skipped.
      Next();
    }
  }
}

// PANEL takes its place on the element stack for its own moment, as a picture does, so that the
// rules for its tag, class and id (float, margins, vertical-align) apply to it.
void THtmlParser::AddPanel() {
  Push("panel");
  // The panel takes its properties while its element is on top of the stack.
  section_->AddPanel(scanner_.Attributes, scanner_.TagPos)->ApplyProperties(Top());
  Pop("panel");
}

// LINK REL=stylesheet: the sheet is read from beside the page (or below the server root for a
// name starting with "/"); one that cannot be read (missing, too large, a special file) is left
// out without a word, as a browser does, and the page goes on without it.
void THtmlParser::ParseLinkElement() {
  const TAttribute* href = scanner_.Attributes.Find(HrefAttrSym);
  const TAttribute* rel = scanner_.Attributes.Find(RelAttrSym);
  // Only rel=stylesheet, trimmed and compared case-blind, with an HREF that is not blank, is
  // loaded.
  if (href && rel && EqualsNoCase(Trim(rel->Text), "stylesheet") && !Trim(href->Text).empty()) {
    try {
      LoadStyleSheet(std::string(Trim(href->Text)));
    } catch (const std::exception&) {
    }
  }
  // The host hears of every LINK element, stylesheet or not, with empty strings for missing
  // attributes.
  if (events_ && events_->OnLink) {
    const TAttribute* rev = scanner_.Attributes.Find(RevAttrSym);
    events_->OnLink(rel ? rel->Text : "", rev ? rev->Text : "", href ? href->Text : "");
  }
  Next();
}

void THtmlParser::LoadStyleSheet(const std::string& name) {
  std::string text = ReadStyleSheet(name);
  // Line ends become CRs and tabs spaces, as the sheet reader expects.
  std::string clean;
  clean.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The LF after a CR is dropped, so a CR LF pair becomes one CR. For example, "a\r\nb\nc"
    // becomes "a\rb\rc".
    if (c == '\n' && i > 0 && text[i - 1] == '\r') continue;
    clean += c == '\n' ? '\r' : c == '\t' ? ' ' : c;
  }
  // The sheet's pictures are named from its own folder, written as the page wrote the sheet's name,
  // so that they are found the way the page's own pictures are.
  const std::string written = HTMLToDos(name);
  // If written is "css/main.css", the folder passed is "css/"; a name with no slash passes "".
  const size_t slash = written.rfind('/');
  ParseStyleSheetText(document_.Styles, clean, slash == std::string::npos ? "" : written.substr(0, slash + 1));
}

std::string THtmlParser::ReadStyleSheet(const std::string& name) {
  // With a hook set, only the hook supplies the text, and a null result counts as a failure.
  if (document_.GetStyleSheetHook) {
    std::optional<std::string> text = document_.GetStyleSheetHook(name);
    if (!text) throw common::Exception("it could not be loaded.");
    CheckStyleSheetSize(text->size());
    return std::move(*text);
  }
  // A full URL with any scheme other than file: is refused.
  if (const std::string named = document_.WithBase(name); IsFullURL(named) && !StartsWith(LowerCase(named), "file:"))
    throw common::Exception("only files can be read.");
  const std::filesystem::path path = document_.LocalFile(name);
  std::error_code error;
  // The error-code overload keeps a missing file from throwing a filesystem error, so the message
  // below is thrown instead. An empty path also counts as not found.
  const uintmax_t size = path.empty() ? 0 : std::filesystem::file_size(path, error);
  if (path.empty() || error) throw common::Exception("the file cannot be found.");
  // The size is checked before reading, and the read itself is capped at the same maximum.
  CheckStyleSheetSize(size);
  return common::ReadRegularFile(path, MaxStyleSheetSize);
}

void THtmlParser::ParseTitle() {
  // Consecutive text tokens after TITLE are appended to the title; the first symbol that is not
  // text is left for the body loop.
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
  DropFormControls();
  Push("body");
  const TStyleList& styles = document_.Styles;
  // The style list's margins are the defaults. MARGINWIDTH and MARGINHEIGHT replace them, clamped
  // to 0..200, so marginwidth=500 gives 200.
  int32_t marginWidth = styles.MarginWidth(), marginHeight = styles.MarginHeight();
  for (const TAttribute& a : scanner_.Attributes.Items()) {
    switch (a.Which) {
      case TextAttrSym:
        // Colors are stored marked as palette-relative.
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
        // OLINK turns on link hovering even when its color cannot be read.
        document_.LinksActive = true;
        break;
      case BackgroundAttrSym: Top().SetProp(piBackgroundImage, "url(" + a.Text + ")", styles); break;
      case BgpropertiesAttrSym:
        if (EqualsNoCase(a.Text, "fixed")) Top().SetProp(piBackgroundAttachment, std::string("fixed"), styles);
        break;
      case MarginwidthAttrSym: marginWidth = std::clamp(a.Value, 0, 200); break;
      case MarginheightAttrSym: marginHeight = std::clamp(a.Value, 0, 200); break;
      default: break;
    }
  }
  // Left and right margins take the width, and top and bottom margins take the height.
  Top().SetProp(piMarginLeft, marginWidth, styles);
  Top().SetProp(piMarginRight, marginWidth, styles);
  Top().SetProp(piMarginTop, marginHeight, styles);
  Top().SetProp(piMarginBottom, marginHeight, styles);
  // The new body replaces the old one in its cell.
  TCellBasic* owner = ownerCells_.empty() ? &document_ : ownerCells_.front();
  ownerCells_.clear();
  openBlocks_.clear();
  cell_ = owner;
  auto& sections = owner->Sections;
  // Only the old body is removed; other sections in that cell stay.
  sections.erase(std::remove_if(sections.begin(), sections.end(),
                                [&](const std::unique_ptr<TSectionBase>& s) { return s.get() == body_; }),
                 sections.end());
  auto body = std::make_unique<TBodyBlock>(&document_, scanner_.Attributes, *owner, stack_.LastShared());
  body_ = body.get();
  // The document's background comes from the BODY properties just set.
  document_.Background = Top().BackgroundColor();
  document_.BackgroundImage = Top().BackgroundImage();
  document_.BackgroundAxes = Top().BackgroundPosition(styles);
  OpenBlock(std::move(body));
  OpenSection(true, nullptr);
  Next();
}

void THtmlParser::ParseInline() {
  const HtmlSymbol s = Sy();
  switch (s) {
    case BSym: case ISym: case EmSym: case StrongSym: case USym: case CiteSym: case VarSym: case SSym:
    case StrikeSym: case TTSym: case CodeSym: case KbdSym: case SampSym: case SpanSym:
      // Styling tags push their element and refresh the background and font. Their end tags pop
      // the nearest element of that tag.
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
      // BR, headings, PRE, tables and some maps and selects consume their own symbols, so those
      // cases return without the final Next.
      ParseBreak(TSymbolSet());
      return;
    case HSym:
      ParseHeading();
      return;
    case HRSym: {
      // A rule is a block with no content: it is opened and left at once, under its own element so
      // its styles apply.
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
      // The picture takes its properties while IMG is on top, then the element is popped.
      TImageObj* image = section_->AddImage(scanner_.Attributes, scanner_.TagPos);
      image->ApplyProperties(Top());
      Pop("img");
      break;
    }
    case PanelSym:
      if (!section_) OpenSection(true, nullptr);
      AddPanel();
      break;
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
      if (ParseMap()) break;
      return;  // what abandoned the map belongs to the caller
    case PageSym:
      CloseSection();
      // The page break is a section of its own. No new section opens after it, so the next text
      // opens one.
      cell_->AddSection(std::make_unique<TPage>(&document_));
      break;
    case ScriptSym:
      ParseScript();
      break;
    case InputSym: case TextareaSym:
      ParseFormControl();
      break;
    case SelectSym:
      ParseFormControl();
      if (Sy() != SelectEndSym) return;  // what ended the options belongs to the caller
      break;
    case NobrSym: case NobrEndSym:
      // NOBR and its end tag set the no-break state for the open section and for later ones.
      noBreak_ = s == NobrSym;
      if (section_) section_->NoBreak = noBreak_;
      break;
    case WbrSym:
      // WBR inside NOBR adds a space where a break is allowed. The no-break state is lifted for
      // that one character only.
      if (section_ && noBreak_) {
        section_->NoBreak = false;
        section_->AddChar(u' ', scanner_.TagPos);
        section_->NoBreak = true;
      }
      break;
    default:
      break;
  }
  // Every case that reaches here has its symbol consumed by this Next.
  Next();
}

void THtmlParser::ParseHeading() {
  // A level outside 1..6, or nesting at the limit, skips the tag.
  if (scanner_.HeadingLevel < 1 || scanner_.HeadingLevel > 6 || depth_ >= MaxNesting) {
    Next();
    return;
  }
  CloseSection();
  const std::string tag = "h" + std::to_string(scanner_.HeadingLevel);
  Push(tag);
  ApplyAlign(scanner_.Attributes.Find(AlignAttrSym));
  // The attributes are copied because Next replaces them with those of the following tag.
  TAttributeList attributes = scanner_.Attributes;
  scanner_.SkipWhite();
  Next();
  // A CENTER right after the heading tag centers the heading.
  if (Sy() == CenterSym) {
    Top().SetProp(piTextAlign, std::string("center"), document_.Styles);
    Next();
  }
  // The stack depth with the heading element on top; elements left open inside the heading are
  // popped down to it before the heading itself.
  const size_t level = stack_.Count();
  ++depth_;
  OpenBlock(std::make_unique<TBlock>(&document_, attributes, *cell_, stack_.LastShared()));
  OpenSection(true, &attributes);
  // Paragraphs, DIVs and heading-inline content belong to the heading. Unknown tags are skipped,
  // and any other symbol ends the heading.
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
  // A P that the caller treats as a terminator is left for the caller.
  if (terminators.test(PSym)) return;
  CloseSection();
  scanner_.SkipWhite();
  TAttributeList attributes = scanner_.Attributes;
  Next();
  // Runs of P and /P collapse into one paragraph that takes the last P's attributes. For example,
  // <p class=a><p class=b> opens one block with class b.
  while (Sy() == PSym || Sy() == PEndSym) {
    if (Sy() == PSym) attributes = scanner_.Attributes;
    scanner_.SkipWhite();
    Next();
  }
  // The paragraph's attributes are swapped in for the push and the block, then swapped back so the
  // scanner again holds those of the current symbol.
  std::swap(scanner_.Attributes, attributes);
  Push("p");
  ApplyAlign(scanner_.Attributes.Find(AlignAttrSym));
  OpenBlock(std::make_unique<TBlock>(&document_, scanner_.Attributes, *cell_, stack_.LastShared()));
  std::swap(scanner_.Attributes, attributes);
  // Content stops at a terminator or at the first symbol a paragraph cannot hold. Unknown tags and
  // stray script end tags are skipped.
  while (!terminators.test(Sy()) && ParagraphContent().test(Sy())) {
    if (Sy() == UnknownTagSym || Sy() == ScriptEndSym) Next();
    else ParseInline();
  }
  CloseSection();
  Pop("p");
  LeaveBlock();
  if (Sy() == PEndSym) Next();
}

void THtmlParser::ParseContainer(HtmlSymbol symbol, const TSymbolSet& terminators) {
  // At the nesting limit the tag is skipped, and its content is then parsed by the caller as part
  // of the enclosing block.
  if (depth_ >= MaxNesting) {
    Next();
    return;
  }
  ++depth_;
  if (symbol == AddressSym || symbol == BlockquoteSym) {
    CloseSection();
    // ADDRESS and BLOCKQUOTE are parsed as list blocks, and either end tag ends them.
    ParseListBlock(symbol, terminators | Set({AddressEndSym, BlockquoteEndSym}));
    if (Sy() == AddressEndSym || Sy() == BlockquoteEndSym) Next();
  } else if (symbol == CenterSym) {
    CloseSection();
    Push("center");
    // CENTER has no block of its own. Its content goes into sections made under the center
    // element, and a plain section follows.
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
    if (symbol == FormSym) BeginForm();
    OpenSection(true, nullptr);
    Next();
    // For FORM, a nested FORM tag also ends the container.
    ParseBody(terminators | Set({end}) | (symbol == FormSym ? Set({FormSym}) : TSymbolSet()));
    CloseSection();
    Pop(tag);
    // When the content's last bottom margin was dropped, the block takes the paragraph spacing as
    // its own default bottom margin.
    if (cell_->DropLastBottomMargin()) {
      block->MarginBottom = ParagraphSpacePixels;
      block->DefaultBottom = true;
    }
    LeaveBlock();
    OpenSection(true, nullptr);
    if (Sy() == end) {
      // Only a consumed FORM end tag clears the form here; a form ended by anything else keeps
      // form_ set.
      if (end == FormEndSym) form_ = nullptr;
      Next();
    }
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
      // A SIZE of more than one character that starts with + or - is added to the base font size,
      // and every result is clamped to 1..7. With a base of 3 and Value 2 for "+2", the size is 5;
      // a Value of -9 for "-9" gives 1.
      if (a.Text.size() > 1 && (a.Text[0] == '+' || a.Text[0] == '-')) value += baseFontSize_;
      size = std::clamp(value, 1, 7);
      // BASEFONT also sets the base for later relative sizes.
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
  // The size indexes the PRE or the normal font size table.
  if (size) Top().SetProp(piFontSize, inPre ? styles.FontSizes().Pre[*size] : styles.FontSizes().Normal[*size], styles);
  if (!face.empty()) Top().SetProp(piFontFamily, ResolveFontFamily(face, styles.Measurer()), styles);
  // The EUC-JP marker is never applied as a FONT charset.
  if (charset && *charset != EucJpMarker) Top().SetCharset(*charset);
  Top().DiscardFont();
  scanner_.CodePage = Top().CodePage;
}

void THtmlParser::ParseBreak(const TSymbolSet& terminators) {
  if (terminators.test(BRSym)) return;
  TAttributeList attributes = scanner_.Attributes;
  // BR with CLEAR only closes the section. A plain BR first adds a line break to the section,
  // opening one if needed.
  if (attributes.Find(ClearAttrSym)) {
    CloseSection();
  } else {
    if (!section_) OpenSection(false, &attributes);
    section_->AddChar(LineBreakChar, scanner_.TagPos);
    CloseSection();
  }
  // The section after a break is not indented and carries the BR's attributes.
  OpenSection(false, &attributes);
  Next();
}

void THtmlParser::ParseLink() {
  const TAttribute* href = scanner_.Attributes.Find(HrefAttrSym);
  std::string pseudo;
  if (href) {
    // Links do not nest: an A with HREF inside a link ends the old link first.
    if (inLink_) EndLink();
    inLink_ = true;
    const TAttribute* target = scanner_.Attributes.Find(TargetAttrSym);
    link_.SetUrl(href->Text, target ? target->Text : "");
    if (const TAttribute* tab = scanner_.Attributes.Find(TabindexAttrSym)) link_.TabIndex = tab->Value;
    // Only an A with HREF takes the link pseudo-class.
    pseudo = "link";
  }
  Push("a", pseudo);
  BackgroundSwitch();
  // With a section open only the font changes. Otherwise a new section starts, and it takes the
  // current link.
  if (section_) FontSwitch();
  else OpenSection(true, nullptr);
  if (const TAttribute* name = scanner_.Attributes.Find(NameAttrSym); name && !name->Text.empty()) {
    // Names are listed upper-cased without a leading #, pointing at the open section. For example,
    // name="#Top" is listed as "TOP".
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
  const TAttribute* name = scanner_.Attributes.Find(NameAttrSym);
  // Every META is recorded, with missing attributes as empty strings.
  Result.Metas.push_back({equiv ? equiv->Text : "", name ? name->Text : "", content ? content->Text : ""});
  if (equiv && content && EqualsNoCase(equiv->Text, "content-type")) {
    const std::string lower = LowerCase(content->Text);
    // For http-equiv Content-Type, a recognized charset wins. EUC-JP converts the scanner's text
    // and uses charset 128, and utf-8 is looked for only when no charset is recognized.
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
  // The host hears of the element once the character set it names is in force.
  if (events_ && events_->OnMeta) {
    const TMeta& meta = Result.Metas.back();
    events_->OnMeta(meta.HttpEquiv, meta.Name, meta.Content);
  }
  Next();
}

}  // namespace htmlviewer
