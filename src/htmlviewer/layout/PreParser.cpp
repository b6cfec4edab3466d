// Content read character by character or passed over whole: PRE, plain-text documents, maps,
// and the raw content of SCRIPT and TEXTAREA.
#include "htmlviewer/layout/HtmlParser.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "htmlviewer/layout/HtmlParserSymbols.h"
#include "htmlviewer/layout/Pagination.h"

namespace htmlviewer {

using namespace parsing;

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

// One PRE being read: the text of the current run, and the P and FORM opened inside it, each with a
// block of its own (a P always inside the FORM).
struct THtmlParser::TPreState {
  TokenObj token;
  size_t level = 0;  // the element stack with "pre" pushed
  bool paragraphOpen = false;
  bool formOpen = false;
  bool skipLineEnd = false;  // a line end directly after BR or P belongs to the tag
};

void THtmlParser::ParsePre() {
  CloseSection();
  Push("pre");
  TPreState pre;
  pre.level = stack_.Count();
  OpenBlock(std::make_unique<TBlock>(&document_, scanner_.Attributes, *cell_, stack_.LastShared()));
  OpenPreLine(true);
  // The text of PRE is read character by character: spaces and line ends stay.
  while (scanner_.Ch != EofChar) {
    const unsigned char ch = scanner_.Ch;
    if (ch == '\r') {
      if (!pre.skipLineEnd) EndPreLine(pre);
      pre.skipLineEnd = false;
      scanner_.Advance();
      continue;
    }
    pre.skipLineEnd = false;
    if (ch == '&') {
      TCharCollection pending;
      scanner_.ReadEntityToToken(pre.token, pending, scanner_.CodePage);
      pre.token.AddString(pending, scanner_.CodePage);
    } else if (ch != '<') {
      if (ch < 9) {
        scanner_.Advance();
        continue;
      }
      TCharCollection run;
      while (scanner_.Ch != '<' && scanner_.Ch != '\r' && scanner_.Ch != EofChar && scanner_.Ch >= 9 && scanner_.Ch != '&') {
        run.AddChar(static_cast<char>(scanner_.Ch), scanner_.SourcePos);
        scanner_.Advance();
      }
      pre.token.AddString(run, scanner_.CodePage);
    } else {
      Next();
      if (!ParsePreTag(pre)) break;
    }
  }
  ClosePreParagraph(pre);
  ClosePreForm(pre);
  ClosePreSection(pre);
  PopTo(pre.level);
  Pop("pre");
  LeaveBlock();
  Next();
}

// A tag inside PRE (the current symbol); false when it ends the PRE.
bool THtmlParser::ParsePreTag(TPreState& pre) {
  for (;;) {  // a map abandoned at a foreign symbol leaves that symbol to be handled here
    const HtmlSymbol s = Sy();
    switch (s) {
      case PreEndSym: case TDEndSym: case THEndSym:
        return false;
      case BSym: case ISym: case EmSym: case StrongSym: case USym: case CiteSym: case VarSym: case SSym:
      case StrikeSym: case SpanSym:
        FlushPre(pre);
        Push(TagOf(s));
        BackgroundSwitch();
        FontSwitch();
        break;
      case BEndSym: case IEndSym: case EmEndSym: case StrongEndSym: case UEndSym: case CiteEndSym: case VarEndSym:
      case SEndSym: case StrikeEndSym: case SpanEndSym:
        FlushPre(pre);
        Pop(TagOf(s));
        FontSwitch();
        break;
      case BRSym:
        EndPreLine(pre);
        pre.skipLineEnd = true;
        break;
      case PSym:
        ClosePreParagraph(pre);
        ClosePreSectionUnlessEmpty(pre);
        pre.skipLineEnd = true;
        Push("p");
        OpenBlock(std::make_unique<TBlock>(&document_, scanner_.Attributes, *cell_, stack_.LastShared()));
        OpenPreLine(true);
        pre.paragraphOpen = true;
        break;
      case PEndSym:
        if (pre.paragraphOpen) {
          ClosePreParagraph(pre);
          OpenPreLine(true);
        }
        break;
      case ImgSym: {
        FlushPre(pre);
        Push("img");
        section_->AddImage(scanner_.Attributes, scanner_.TagPos)->ApplyProperties(Top());
        Pop("img");
        break;
      }
      case ASym:
        FlushPre(pre);
        ParseLink();
        break;
      case AEndSym:
        FlushPre(pre);
        EndLink();
        break;
      case TextSym:
        pre.token.AddUnicodeChar(u'<', scanner_.TagPos);
        break;
      case InputSym: case SelectSym: case TextareaSym:
        FlushPre(pre);
        ParseFormControl();
        break;
      case PanelSym:
        FlushPre(pre);
        if (!section_) OpenPreLine(true);
        AddPanel();
        break;
      case FormSym:
        ClosePreParagraph(pre);
        ClosePreForm(pre);
        ClosePreSection(pre);
        Push("form");
        OpenBlock(std::make_unique<TBlock>(&document_, scanner_.Attributes, *cell_, stack_.LastShared()));
        BeginForm();
        OpenPreLine(true);
        pre.formOpen = true;
        break;
      case FormEndSym:
        ClosePreParagraph(pre);
        ClosePreForm(pre);
        form_ = nullptr;
        if (!section_) OpenPreLine(true);
        break;
      case MapSym:
        if (!ParseMap()) continue;
        break;
      case ScriptSym:
        ParseScript();
        break;
      case PageSym:
        ClosePreSection(pre);
        cell_->AddSection(std::make_unique<TPage>(&document_));
        OpenPreLine(false);
        break;
      case FontSym: case BasefontSym:
        FlushPre(pre);
        ParseFont(s, true);
        FontSwitch();
        break;
      case FontEndSym:
        if (stack_.Count() > pre.level) {
          FlushPre(pre);
          Pop("font");
          FontSwitch();
        }
        break;
      default:
        break;
    }
    return true;
  }
}

void THtmlParser::OpenPreLine(bool indent) {
  OpenSection(indent, nullptr);
  section_->Preformatted = true;
}

void THtmlParser::FlushPre(TPreState& pre) {
  if (section_) section_->AddTokenText(pre.token);
  pre.token.Clear();
}

// The line so far goes to its cell (an empty one is dropped there).
void THtmlParser::ClosePreSection(TPreState& pre) {
  FlushPre(pre);
  CloseSection();
}

// At the edges of a P the line a line end left empty is dropped rather than shown as a blank one.
void THtmlParser::ClosePreSectionUnlessEmpty(TPreState& pre) {
  FlushPre(pre);
  if (section_ && section_->IsEmpty()) section_.reset();
  CloseSection();
}

void THtmlParser::EndPreLine(TPreState& pre) {
  ClosePreSection(pre);
  OpenPreLine(false);
}

void THtmlParser::ClosePreParagraph(TPreState& pre) {
  if (!pre.paragraphOpen) return;
  ClosePreSectionUnlessEmpty(pre);
  Pop("p");
  LeaveBlock();
  pre.paragraphOpen = false;
}

void THtmlParser::ClosePreForm(TPreState& pre) {
  if (!pre.formOpen) return;
  ClosePreSection(pre);
  Pop("form");
  LeaveBlock();
  pre.formOpen = false;
}

// True when the map ended at its end tag or at the end of the page (the caller reads on); false
// when a third foreign symbol abandoned it, which is left for the caller.
bool THtmlParser::ParseMap() {
  auto map = std::make_unique<TMapItem>(scanner_.Attributes.Find(NameAttrSym) ? scanner_.Attributes.Find(NameAttrSym)->Text : "");
  Next();
  int foreign = 0;
  while (Sy() != MapEndSym && Sy() != EofSym) {
    if (Sy() == AreaSym) map->AddArea(scanner_.Attributes);
    else if (Sy() != TextSym && ++foreign == 3) return false;
    Next();
  }
  if (Sy() == MapEndSym) document_.MapList.push_back(std::move(map));
  return true;
}

// SCRIPT: its content is not markup; everything up to the end tag is passed over. (A TEXTAREA's
// content is kept: ParseTextArea reads it.)
std::string THtmlParser::SkipRawContent(const char* endTag, bool keep) {
  const std::string end = endTag;
  std::string window, content;
  scanner_.NoComments = true;
  while (scanner_.Ch != EofChar) {
    if (keep) content += static_cast<char>(scanner_.Ch);
    // The scanner gives a line end as CR; the host is given CR LF.
    if (keep && scanner_.Ch == '\r') content += '\n';
    window += static_cast<char>(scanner_.LCh);
    if (window.size() > end.size()) window.erase(0, window.size() - end.size());
    if (window == end) {
      if (keep) content.resize(content.size() - end.size());
      break;
    }
    scanner_.ReadChar();
  }
  while (scanner_.Ch != '>' && scanner_.Ch != EofChar) scanner_.ReadChar();
  scanner_.NoComments = false;
  if (scanner_.Ch == '>') scanner_.Advance();  // the end tag goes whole, its ">" with it
  return content;
}

// SCRIPT: not shown; a host that runs scripts is given its NAME, LANGUAGE and text.
void THtmlParser::ParseScript() {
  const bool wanted = events_ && events_->OnScript;
  std::string name, language;
  if (wanted) {
    if (const TAttribute* a = scanner_.Attributes.Find(NameAttrSym)) name = a->Text;
    if (const TAttribute* a = scanner_.Attributes.Find(LanguageAttrSym)) language = a->Text;
  }
  std::string script = SkipRawContent("</SCRIPT", wanted);
  if (wanted) events_->OnScript(name, language, script);
}

}  // namespace htmlviewer
