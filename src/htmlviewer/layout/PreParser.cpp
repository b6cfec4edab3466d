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
      case InputSym: case SelectSym: case TextareaSym:
        flush();
        ParseFormControl();
        break;
      case PanelSym:
        flush();
        if (!section_) openLine(true);
        section_->AddPanel(scanner_.Attributes, scanner_.TagPos);
        break;
      case FormSym:
        BeginForm();
        break;
      case FormEndSym:
        form_ = nullptr;
        break;
      case PageSym:
        flush();
        CloseSection();
        cell_->AddSection(std::make_unique<TPage>(&document_));
        openLine(false);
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

// SCRIPT: its content is not markup; everything up to the end tag is passed over. (A TEXTAREA's
// content is kept: ParseTextArea reads it.)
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
  if (scanner_.Ch == '>') scanner_.Advance();  // the end tag goes whole, its ">" with it
}

}  // namespace htmlviewer
