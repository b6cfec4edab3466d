// Form controls in a page: INPUT, SELECT with its options, and TEXTAREA, whose content is read raw.
#include <algorithm>

#include "htmlviewer/layout/FormControls.h"
#include "htmlviewer/layout/HtmlParser.h"
#include "htmlviewer/layout/HtmlParserSymbols.h"
#include "htmlviewer/parse/CodePages.h"

namespace htmlviewer {

using namespace parsing;

namespace {
std::u16string Trimmed(const std::u16string& text) {
  const auto blank = [](char16_t c) { return c <= u' ' || c == 0xA0; };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::u16string(first, last) : std::u16string();
}
}  // namespace

// Controls outside any FORM join a form of their own, without action, until the next FORM.
ThtmlForm& THtmlParser::CurrentForm() {
  if (!form_) {
    document_.Forms.push_back(std::make_unique<ThtmlForm>(&document_, nullptr));
    form_ = document_.Forms.back().get();
  }
  return *form_;
}

void THtmlParser::BeginForm() {
  document_.Forms.push_back(std::make_unique<ThtmlForm>(&document_, &scanner_.Attributes));
  form_ = document_.Forms.back().get();
}

// Everything before BODY is thrown away, the controls in it too.
void THtmlParser::DropFormControls() {
  for (auto& form : document_.Forms) {
    form->Controls.clear();
    form->NonHiddenCount = 0;
  }
  document_.FormControls.clear();
}

// At INPUT, SELECT or TEXTAREA: the control joins the current form and takes its place in the text.
// SELECT ends on the symbol that ended its options; TEXTAREA with the character after its end tag.
void THtmlParser::ParseFormControl() {
  const HtmlSymbol s = Sy();
  if (!section_) OpenSection(true, nullptr);
  const std::string tag = s == InputSym ? "input" : s == SelectSym ? "select" : "textarea";
  Push(tag);
  ThtmlForm& form = CurrentForm();
  TFormControlObj& control = form.Add(MakeFormControl(s, form, scanner_.Attributes, Top().CodePage));
  document_.FormControls.push_back(&control);
  if (control.Visible()) section_->AddFormControl(control, scanner_.TagPos);
  if (s == SelectSym) ParseSelect(static_cast<TSelectFormControlObj&>(control));
  else if (s == TextareaSym) ParseTextArea(static_cast<TTextAreaFormControlObj&>(control));
  control.ApplyProperties(Top());
  control.SizeControl(document_.Measurer());
  Pop(tag);
}

void THtmlParser::ParseSelect(TSelectFormControlObj& control) {
  static const TSymbolSet ends = CellEnds() | Set({PSym, EofSym, InputSym, SelectEndSym});
  const bool savedNoBreak = noBreak_;
  noBreak_ = false;
  const uint32_t codePage = Top().CodePage;
  bool inOption = false, selected = false, valueGiven = false;
  std::u16string text, value;
  auto finishOption = [&] {
    if (inOption) control.AddOption(Trimmed(text), value, valueGiven, selected);
    inOption = false;
  };
  Next();
  while (!ends.test(Sy())) {
    if (Sy() == OptionSym || Sy() == OptionEndSym) {
      finishOption();
      if (Sy() == OptionSym) {
        inOption = true;
        text.clear();
        const TAttribute* valueAttribute = scanner_.Attributes.Find(ValueAttrSym);
        valueGiven = valueAttribute != nullptr;
        value = valueGiven ? DecodeText(valueAttribute->Text, codePage) : std::u16string();
        selected = scanner_.Attributes.Find(SelectedAttrSym) != nullptr;
      }
    } else if (Sy() == TextSym && inOption) {
      text += scanner_.Token.GetString();
    }
    Next();
  }
  finishOption();
  control.ResetToInitial();
  noBreak_ = savedNoBreak;
}

// The content up to "</textarea" is text: tags in it stay as written, character references are
// decoded, and each line end ends a line. A line end right after the start tag is not content.
void THtmlParser::ParseTextArea(TTextAreaFormControlObj& control) {
  static const std::string endTag = "</TEXTAREA";
  const uint32_t codePage = Top().CodePage;
  std::string line;
  auto addLine = [&](bool lineEnd) {
    control.AddLine(DecodeText(line, codePage) + (lineEnd ? u"\r\n" : u""));
    line.clear();
  };
  if (scanner_.Ch == '\r') scanner_.ReadChar();
  while (scanner_.Ch != EofChar) {
    const unsigned char ch = scanner_.Ch;
    if (ch == '<') {
      std::string seen;
      size_t matched = 0;
      while (matched < endTag.size() && scanner_.Ch != EofChar && scanner_.LCh == static_cast<unsigned char>(endTag[matched])) {
        seen += static_cast<char>(scanner_.Ch);
        scanner_.ReadChar();
        ++matched;
      }
      const unsigned char after = scanner_.Ch;
      if (matched == endTag.size() && (after == '>' || after == ' ' || after == '\t' || after == '\r' || after == EofChar)) {
        while (scanner_.Ch != '>' && scanner_.Ch != EofChar) scanner_.ReadChar();
        if (scanner_.Ch == '>') scanner_.Advance();  // the end tag is consumed whole
        break;
      }
      line += seen;
    } else if (ch == '&') {
      line += scanner_.ReadEntityToString(codePage);
    } else if (ch == '\r') {
      addLine(true);
      scanner_.ReadChar();
    } else {
      line += static_cast<char>(ch);
      scanner_.ReadChar();
    }
  }
  if (!line.empty()) addLine(false);
  control.ResetToInitial();
}

}  // namespace htmlviewer
