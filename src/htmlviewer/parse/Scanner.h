#pragma once
// The HTML scanner: reads a page's bytes, normalises line ends, skips comments, serves include
// directives, and cuts the input into symbols (start tags, end tags, text runs, the end) with the
// attributes of each tag and the decoded characters of each text run. Every character keeps its
// index in the source.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Exception.h"
#include "htmlviewer/parse/Attributes.h"
#include "htmlviewer/parse/Positions.h"
#include "htmlviewer/parse/ReferenceReader.h"
#include "htmlviewer/parse/TextTokens.h"
#include "htmlviewer/parse/Vocabulary.h"

namespace htmlviewer {

class EParseError : public common::Exception {
public:
  using common::Exception::Exception;
};

// An include directive "<!--#name param=value -->": the handler returns the text to read in its place.
using TIncludeHandler =
    std::function<std::string(const std::string& command, const std::vector<std::string>& params)>;

class TStyleList;

class THtmlScanner {
public:
  // Prepares the source: cut after a NUL byte; ISO-2022-JP converted to Shift-JIS.
  explicit THtmlScanner(std::string source);
  // The same over a page that the caller keeps, unchanged, for as long as the scanner reads it:
  // a page of megabytes is then read where it lies instead of copied.
  struct TBorrowed {};
  THtmlScanner(std::string_view source, TBorrowed);
  // It reads through a view, possibly into itself.
  THtmlScanner(const THtmlScanner&) = delete;
  THtmlScanner& operator=(const THtmlScanner&) = delete;

  // Hooks, all optional.
  TIncludeHandler OnInclude;
  std::function<void(int percent)> OnProgress;
  int ProgressBase = 100;
  TIDNameList* IdList = nullptr;                        // where ID attributes are registered
  const ISourcePositionLocator* Document = nullptr;     // what those position targets ask
  uint32_t CodePage = 1252;  // the code page of the current element; the parse driver keeps it up to date

  // State, read by the parse driver.
  HtmlSymbol Sy = NoSym;  // the current symbol
  int32_t TagPos = 0;     // source index of the "<" of the current tag
  int HeadingLevel = 0;   // 1..6 after an H1..H6 tag
  TAttributeList Attributes;
  TokenObj Token;
  unsigned char Ch = EofChar;   // the current character, case unchanged
  unsigned char LCh = EofChar;  // the same, upper-cased
  int32_t SourcePos = -1;       // index of the last character taken from the source
  bool NoComments = false;
  bool InComment = false;
  bool JapaneseConverted = false;

  // Starts an HTML parse: the first character becomes current and the first symbol is read.
  void Start();
  // Starts a plain-text read: comments are not special.
  void StartText();

  unsigned char ReadRawChar();
  unsigned char PeekRawChar() const;
  void ReadChar();
  void Advance();
  void SkipWhite();
  void NextSymbol();

  // Character references starting at "&": into token (bytes of the page's code page go to the
  // pending collection, which is decoded into token first when a character follows), or as bytes
  // in a code page.
  void ReadEntityToToken(TokenObj& token, TCharCollection& pending, uint32_t codePage);
  std::string ReadEntityToString(uint32_t codePage);

  // After a STYLE start tag: hands the input to the style-sheet parser until the "<" of the end tag.
  void ReadStyleSheet(TStyleList& styles, const std::string& basePath);

  // A META declared EUC-JP: the rest is read as Shift-JIS (every byte keeps its offset).
  void ConvertEucJp();

  std::string_view Source() const { return source_; }

private:
  // A reference as read, with the characters looked at kept as written (with their source
  // indices) for when it names nothing: at most "&" and a name of MaxReferenceName characters,
  // held here so that reading a reference allocates nothing.
  struct TEntity {
    TReferenceRead read;
    static constexpr size_t MaxLiteral = 1 + MaxReferenceName;
    char literal[MaxLiteral];
    int32_t literalIndices[MaxLiteral];
    size_t literalLength = 0;
    void Keep(unsigned char c, int32_t index) {
      if (literalLength == MaxLiteral) return;
      literal[literalLength] = static_cast<char>(c);
      literalIndices[literalLength++] = index;
    }
    std::string_view Written() const { return {literal, literalLength}; }
  };
  TEntity ReadEntity();
  void SkipDashRule();
  void ReadIncludeDirective();
  std::string ReadIncludeValue();
  bool GetTag();
  bool GetAttribute();
  void GetText();
  std::string_view TakeSimpleRun(const std::array<bool, 256>& takes);
  void ReportProgress();
  bool TakeSimpleChar(unsigned char stop);
  void Step();

  void Prepare();

  std::string own_;          // the page when the scanner keeps it, or converted
  std::string_view source_;  // what is read: own_ or the caller's page
  TCharCollection run_;  // the bytes of the text being read, kept to spare allocating for every run
  std::optional<EParseError> pendingError_;  // raised after the text read before it was delivered
  size_t pos_ = 0;
  bool readingInclude_ = false;
  std::string include_;
  size_t includePos_ = 0;
  int lastLineEnd_ = 0;  // 0 none, 1 CR, 2 LF
};

// The numeric value of an attribute's text: a trailing "%" dropped, a decimal rounded halves to
// even, 0 when the text is not a number.
int32_t AttributeNumber(std::string_view text);

}  // namespace htmlviewer
