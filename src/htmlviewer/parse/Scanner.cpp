#include "htmlviewer/parse/Scanner.h"

#include <array>
#include <memory>

#include "common/CodePage1252.h"
#include "common/Translate.h"
#include "htmlviewer/parse/CodePages.h"
#include "htmlviewer/parse/StyleSheetParser.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

constexpr size_t MaxNameLength = 255;

bool IsUpperLetter(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Win1252Upper of every byte, looked up for each character read.
const std::array<unsigned char, 256> UpperByte = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = common::Win1252Upper(static_cast<unsigned char>(c));
  return table;
}();

// The bytes a text run takes as they are: not white space or a line end (which fold to one space),
// "&", "<", the end character, or a control character below 9 (which ends the text).
const std::array<bool, 256> PlainText = [] {
  std::array<bool, 256> table{};
  for (int c = 9; c < 256; ++c) table[c] = true;
  for (const int c : {int{'\t'}, int{'\n'}, int{'\r'}, int{' '}, int{'&'}, int{'<'}, int{EofChar}}) table[c] = false;
  return table;
}();

// The bytes a quoted attribute value takes as they are: not the quote, "&", "<" or what ReadChar
// must look at (line ends, tabs, the end).
std::array<bool, 256> QuotedValueBytes(unsigned char quote) {
  std::array<bool, 256> table{};
  for (int c = '\r' + 1; c < 256; ++c) table[c] = true;
  for (const int c : {int{quote}, int{'&'}, int{'<'}, int{EofChar}}) table[c] = false;
  return table;
}
const std::array<bool, 256> DoubleQuotedValue = QuotedValueBytes('"');
const std::array<bool, 256> SingleQuotedValue = QuotedValueBytes('\'');

}  // namespace

int32_t AttributeNumber(std::string_view raw) {
  std::string_view text = Trim(raw);
  const size_t percent = text.find('%');
  if (percent != std::string_view::npos && percent + 1 == text.size()) text.remove_suffix(1);
  if (text.empty()) return 0;
  const char first = text.front();
  if (first != '+' && first != '-' && first != '.' && !IsDigit(static_cast<unsigned char>(first))) return 0;
  const std::optional<double> value = ParseDecimal(text);
  return value ? RoundToInt(*value) : 0;
}

THtmlScanner::THtmlScanner(std::string source) : own_(std::move(source)), source_(own_) { Prepare(); }

THtmlScanner::THtmlScanner(std::string_view source, TBorrowed) : source_(source) { Prepare(); }

void THtmlScanner::Prepare() {
  const size_t nul = source_.find('\0');
  if (nul != std::string::npos) {
    source_ = source_.substr(0, nul + 1);  // the NUL stays as the last character and stops the parse there
  } else if (LooksLikeIso2022Jp(source_)) {
    own_ = Iso2022JpToShiftJis(source_);
    source_ = own_;
    JapaneseConverted = true;
  }
}

void THtmlScanner::Start() {
  Advance();
  NextSymbol();
}

void THtmlScanner::StartText() {
  NoComments = true;
  Advance();
}

inline void THtmlScanner::ReportProgress() {
  if (pos_ % 4096 == 0 && OnProgress && !source_.empty())
    OnProgress(static_cast<int>(static_cast<int64_t>(ProgressBase) * static_cast<int64_t>(pos_) /
                                static_cast<int64_t>(source_.size())));
}

unsigned char THtmlScanner::ReadRawChar() {
  if (readingInclude_) {
    if (includePos_ < include_.size()) return static_cast<unsigned char>(include_[includePos_++]);
    readingInclude_ = false;
    include_.clear();
  }
  if (pos_ >= source_.size()) return EofChar;
  const unsigned char c = static_cast<unsigned char>(source_[pos_++]);
  ++SourcePos;
  ReportProgress();
  return c;
}

unsigned char THtmlScanner::PeekRawChar() const {
  if (readingInclude_ && includePos_ < include_.size()) return static_cast<unsigned char>(include_[includePos_]);
  return pos_ < source_.size() ? static_cast<unsigned char>(source_[pos_]) : EofChar;
}

// Takes the next character of the page when it needs none of ReadChar's care (a line end, a tab,
// the end, an include) and is not stop; false, taking nothing, otherwise. Most characters go here.
inline bool THtmlScanner::TakeSimpleChar(unsigned char stop) {
  if (readingInclude_ || pos_ >= source_.size()) return false;
  const unsigned char c = static_cast<unsigned char>(source_[pos_]);
  if (c <= '\r' || c == EofChar || c == stop) return false;
  ++pos_;
  ++SourcePos;
  ReportProgress();
  lastLineEnd_ = 0;
  Ch = c;
  LCh = UpperByte[c];
  return true;
}

// Advance, with its common case inlined into the scanner's own loops.
inline void THtmlScanner::Step() {
  if (!TakeSimpleChar('<')) Advance();
}

void THtmlScanner::ReadChar() {
  if (TakeSimpleChar(EofChar)) return;
  unsigned char c = ReadRawChar();
  if ((c == '\n' && lastLineEnd_ == 1) || (c == '\r' && lastLineEnd_ == 2)) {
    lastLineEnd_ = 0;
    c = ReadRawChar();
  }
  if (c == '\n') {
    c = '\r';
    lastLineEnd_ = 2;
  } else if (c == '\r') {
    lastLineEnd_ = 1;
  } else {
    lastLineEnd_ = 0;
    if (c == '\t') c = ' ';
  }
  Ch = c;
  LCh = UpperByte[c];
  if (c == EofChar && InComment) throw EParseError(common::Tr("Scanner", "Open Comment at End of HTML File"));
}

void THtmlScanner::Advance() {
  if (TakeSimpleChar('<')) return;
  for (;;) {
    ReadChar();
    // Comments do not nest: inside one (a reference in an include directive's value is read
    // through here) "<!" is plain text, and the end of the page stays an open comment.
    if (Ch != '<' || NoComments || InComment || PeekRawChar() != '!') return;
    ReadChar();  // the "!"
    InComment = true;
    ReadChar();
    bool comment = false;
    if (Ch == '-') {
      ReadChar();
      comment = Ch == '-';
    }
    if (comment && OnInclude && !readingInclude_ && PeekRawChar() == '#') {
      ReadChar();
      ReadIncludeDirective();
    } else if (comment) {
      ReadChar();  // past the opening "--", which cannot close the comment
      SkipDashRule();
    } else {
      while (Ch != '>') ReadChar();  // a declaration: up to its ">"
    }
    InComment = false;
  }
}

// A comment ends at the first ">" after two or more dashes (spaces and line ends may stand between).
// Reads from the current character on: the dash that stops a run of dashes and spaces, as in
// "-- -->", may itself begin the closing dashes.
void THtmlScanner::SkipDashRule() {
  for (;;) {
    while (Ch != '-') ReadChar();
    ReadChar();
    if (Ch != '-') continue;
    while (Ch == '-') ReadChar();
    while (Ch == ' ' || Ch == '\r') ReadChar();
    if (Ch == '>') return;
  }
}

void THtmlScanner::ReadIncludeDirective() {
  std::string command;
  ReadChar();
  while (IsDigit(LCh) || IsUpperLetter(LCh) || Ch == '_') {
    command += static_cast<char>(Ch);
    ReadChar();
  }
  std::vector<std::string> params;
  for (;;) {
    while (Ch == ' ' || Ch == '\r') ReadChar();
    if (!IsUpperLetter(LCh)) break;
    std::string name;
    while (IsDigit(LCh) || IsUpperLetter(LCh) || Ch == '_') {
      name += static_cast<char>(LCh);
      ReadChar();
    }
    while (Ch == ' ' || Ch == '\r') ReadChar();
    if (Ch != '=') break;
    ReadChar();
    while (Ch == ' ' || Ch == '\r') ReadChar();
    params.push_back(name + "=" + ReadIncludeValue());
  }
  SkipDashRule();
  std::string text = OnInclude(command, params);
  if (!text.empty()) {
    include_ = std::move(text);
    includePos_ = 0;
    readingInclude_ = true;
  }
}

std::string THtmlScanner::ReadIncludeValue() {
  std::string value;
  if (Ch == '"' || Ch == '\'') {
    const unsigned char quote = Ch;
    ReadChar();
    while (Ch != quote && Ch != EofChar) {
      if (Ch == '&') {
        value += ReadEntityToString(SystemCodePage);
        continue;
      }
      value += Ch == '\r' ? ' ' : static_cast<char>(Ch);
      ReadChar();
    }
    if (Ch == quote) ReadChar();
  } else {
    while (Ch != ' ' && Ch != '\r' && Ch != EofChar && Ch != '-' && Ch != '>') {
      value += static_cast<char>(Ch);
      ReadChar();
    }
  }
  return value;
}

void THtmlScanner::SkipWhite() {
  while (Ch == ' ' || Ch == '\r') Step();
}

void THtmlScanner::NextSymbol() {
  Token.Clear();
  if (pendingError_) {
    const EParseError error = *pendingError_;
    pendingError_.reset();
    throw error;
  }
  if (Ch == EofChar) {
    Sy = EofSym;
    return;
  }
  if (Ch == '<') {
    GetTag();
    return;
  }
  if (Ch < 9) throw EParseError(common::Tr("Scanner", "Not an HTML or Text document"));
  GetText();
}

bool THtmlScanner::GetTag() {
  TagPos = SourcePos;
  const int32_t lessThanIndex = SourcePos;
  Step();
  bool endTag = false;
  if (Ch == '/') {
    endTag = true;
    Step();
  } else if (!IsUpperLetter(LCh)) {
    Sy = TextSym;
    Token.AddUnicodeChar(u'<', lessThanIndex);
    return true;
  }
  Sy = UnknownTagSym;
  std::string name;
  while (IsUpperLetter(LCh)) {
    if (name.size() < MaxNameLength) name += static_cast<char>(LCh);
    Step();
  }
  if (const auto element = FindElement(name)) Sy = endTag ? element->end : element->start;
  SkipWhite();
  HeadingLevel = 0;
  if ((Sy == HSym || Sy == HEndSym) && Ch >= '1' && Ch <= '6') {
    HeadingLevel = Ch - '0';
    Step();
  }
  Attributes.Clear();
  while (GetAttribute()) {
  }
  while (Ch != '>' && Ch != EofChar) Step();
  if (Ch == '>' && Sy == ScriptSym) {
    // A script's text is raw from its first character: a comment opener there belongs to it.
    const bool noComments = NoComments;
    NoComments = true;
    Step();
    NoComments = noComments;
  } else if (Ch == '>' && Sy != StyleSym) {
    Step();
  }
  return true;
}

bool THtmlScanner::GetAttribute() {
  SkipWhite();
  if (!IsUpperLetter(LCh)) return false;
  TAttribute attribute;
  while (IsUpperLetter(LCh) || Ch == '-') {
    attribute.Name += static_cast<char>(LCh);
    Step();
  }
  attribute.Which = FindAttribute(attribute.Name);
  SkipWhite();
  attribute.Value = attribute.Which == BorderAttrSym ? 1 : 0;
  if (Ch == '=') {
    Step();
    SkipWhite();
    if (Ch == '"' || Ch == '\'') {
      const unsigned char quote = Ch;
      const HtmlSymbol saved = Sy;
      Step();
      while (Ch != quote && Ch != EofChar) {
        if (Ch == '&') {
          attribute.Text += ReadEntityToString(CodePage);
          continue;
        }
        if (Ch != '\r') {
          attribute.Text += static_cast<char>(Ch);
          attribute.Text += TakeSimpleRun(quote == '"' ? DoubleQuotedValue : SingleQuotedValue);
        }
        Step();
      }
      if (Ch == quote) Step();
      Sy = saved;
      attribute.Value = AttributeNumber(attribute.Text);
    } else if (Ch == '+' || Ch == '-' || IsDigit(Ch)) {
      while (Ch != ' ' && Ch != '\r' && Ch != EofChar && Ch != '%' && Ch != '>') {
        attribute.Text += static_cast<char>(Ch);
        Step();
      }
      SkipWhite();
      const std::optional<double> number = ParseDecimal(attribute.Text);
      attribute.Value = number ? RoundToInt(*number) : 0;
      if (Ch == '%') {
        attribute.Text += '%';
        Step();
      }
    } else {
      while (Ch != ' ' && Ch != '\r' && Ch != EofChar && Ch != '>') {
        attribute.Text += static_cast<char>(Ch);
        Step();
      }
    }
  }
  if (attribute.Which == IdAttrSym && !attribute.Text.empty() && IdList)
    IdList->AddChPos(attribute.Text, std::make_unique<TChPosObj>(Document, SourcePos));
  Attributes.Add(std::move(attribute));
  return true;
}

void THtmlScanner::GetText() {
  Sy = TextSym;
  const uint32_t codePage = CodePage;
  TCharCollection& run = run_;
  run.Clear();
  try {
    for (;;) {
      if (Ch == ' ' || Ch == '\r') {
        run.AddChar(' ', SourcePos);
        while (Ch == ' ' || Ch == '\r') Step();
      } else if (Ch == '&') {
        Token.AddString(run, codePage);
        run.Clear();
        ReadEntityToToken(Token, run, codePage);
      } else if (Ch == '<' || Ch == EofChar || Ch < 9) {
        break;
      } else {
        run.AddChar(static_cast<char>(Ch), SourcePos);
        const int32_t next = SourcePos + 1;
        run.AddRun(TakeSimpleRun(PlainText), next);  // text is most of a page
        Step();
      }
    }
  } catch (const EParseError& error) {
    // The text before an unclosed comment is delivered; the error comes with the next symbol.
    pendingError_ = error;
    Ch = LCh = EofChar;
  }
  Token.AddString(run, codePage);
}

// Takes the characters that follow straight from the source for as long as takes holds for them,
// as Advance would take them one by one; the last one taken becomes current. takes must refuse
// what ReadChar and Advance have to look at: line ends, tabs, "<" and the end.
std::string_view THtmlScanner::TakeSimpleRun(const std::array<bool, 256>& takes) {
  if (readingInclude_) return {};
  const size_t start = pos_;
  size_t end = start;
  while (end < source_.size() && takes[static_cast<unsigned char>(source_[end])]) ++end;
  if (end == start) return {};
  for (size_t next = (start / 4096 + 1) * 4096; next <= end; next += 4096) {
    pos_ = next;  // progress is reported at the same places as when reading character by character
    ReportProgress();
  }
  pos_ = end;
  SourcePos += static_cast<int32_t>(end - start);
  Ch = static_cast<unsigned char>(source_[end - 1]);
  LCh = UpperByte[Ch];
  return source_.substr(start, end - start);
}

THtmlScanner::TEntity THtmlScanner::ReadEntity() {
  // The scanner as the reader's cursor: every character stepped over is kept for the literal.
  struct TCursor {
    THtmlScanner& scanner;
    TEntity& entity;
    unsigned char Current() const { return scanner.Ch; }
    void Step() {
      entity.Keep(scanner.Ch, scanner.SourcePos);
      scanner.Step();
    }
  };
  TEntity entity;
  TCursor cursor{*this, entity};
  entity.read = ReadReference(cursor);
  return entity;
}

void THtmlScanner::ReadEntityToToken(TokenObj& token, TCharCollection& pending, uint32_t codePage) {
  const int32_t index = SourcePos;
  const TEntity entity = ReadEntity();
  if (entity.read.Kind == TReferenceKind::None) {
    for (size_t i = 0; i < entity.literalLength; ++i) pending.AddChar(entity.literal[i], entity.literalIndices[i]);
    return;
  }
  const char32_t code = entity.read.Code;
  if (code < 32) {
    pending.AddChar('?', index);
  } else if (entity.read.Kind == TReferenceKind::Numeric && code <= 255) {
    pending.AddChar(static_cast<char>(code), index);  // read in the page's own code page
  } else {
    token.AddString(pending, codePage);
    pending.Clear();
    char16_t units[2];
    const int count = common::ToUtf16Units(code, units);
    for (int u = 0; u < count; ++u) token.AddUnicodeChar(units[u], index);
  }
}

std::string THtmlScanner::ReadEntityToString(uint32_t codePage) {
  const TEntity entity = ReadEntity();
  if (entity.read.Kind == TReferenceKind::None) return std::string(entity.Written());
  const char32_t code = entity.read.Code;
  if (code < 32) return "?";
  if (entity.read.Kind == TReferenceKind::Numeric && code <= 255) return std::string(1, static_cast<char>(code));
  char16_t units[2];
  const int count = common::ToUtf16Units(code, units);
  return EncodeText(std::u16string_view(units, count), codePage).substr(0, MaxReferenceName);
}

void THtmlScanner::ReadStyleSheet(TStyleList& styles, const std::string& basePath) {
  char current = static_cast<char>(Ch);
  ParseStyleSheet(
      styles, current,
      [this]() -> char {
        ReadChar();
        return static_cast<char>(Ch);
      },
      [this]() -> char { return static_cast<char>(PeekRawChar()); }, basePath);
  Ch = LCh = static_cast<unsigned char>(current);
}

void THtmlScanner::ConvertEucJp() {
  if (JapaneseConverted) return;
  own_ = EucJpToShiftJis(source_);  // same length: reading goes on at the same offset
  source_ = own_;
  JapaneseConverted = true;
}

}  // namespace htmlviewer
