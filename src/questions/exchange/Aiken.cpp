// Aiken: the question on one line (readers take several), two or more options "A. text" or
// "A) text" in order, then "ANSWER: B". No escapes, markup, feedback, categories or pictures.
#include <charconv>

#include "common/CodePage1252.h"
#include "common/Translate.h"
#include "htmlviewer/parse/CharacterReference.h"
#include "questions/exchange/ExchangeFormat.h"

namespace questions {
namespace {

// Matched case-sensitively at the start of a trimmed line; "answer: B" does not start with it, so
// it is read as text, or fails once options have been read.
constexpr std::string_view AnswerStart = "ANSWER:";

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// "B. Pulley" or "B) Pulley": the option's letter, or 0 when line is no option.
char OptionLetter(std::string_view line) {
  // A capital letter, then '.' or ')', then nothing, a space or a tab: "B. Pulley" gives 'B',
  // while "B.Pulley" and "Be careful" give 0. A trimmed "A. " becomes "A.", an option with empty
  // text.
  if (line.size() < 2 || line[0] < 'A' || line[0] > 'Z' || (line[1] != '.' && line[1] != ')')) return 0;
  return line.size() == 2 || line[2] == ' ' || line[2] == '\t' ? line[0] : 0;
}

class TAikenReader {
public:
  explicit TAikenReader(std::string_view fileName) : fileName_(fileName) {}

  TImportResult Read(std::string_view data, const common::TProgress& progress) {
    if (data.size() > MaxExchangeFileSize)
      throw EExchangeError(fileName_, 0, common::Tr("Aiken", "the file is too large"));
    if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
    const size_t total = data.size();
    size_t number = 0;
    while (!data.empty()) {
      if (number % 256 == 0) common::Report(progress, total - data.size(), total);
      const std::string_view line = TakeLine(data);
      ++number;
      if (!IsValidUtf8(line)) Fail(number, common::Tr("Aiken", "the text is not UTF-8"));
      ReadLine(Trim(line), number);
    }
    // A file that ends after the options but before an ANSWER: line fails here, at its last line.
    if (!text_.empty()) FailUnfinished(number);
    return collector_.Finish();
  }

private:
  [[noreturn]] void Fail(size_t line, const std::string& reason) const { throw EExchangeError(fileName_, line, reason); }
  // The question being read ends (at a blank line or the end of the file) before its ANSWER: line.
  [[noreturn]] void FailUnfinished(size_t line) const {
    const std::string start = std::to_string(start_);
    // The message depends on whether any option was read; both name start_, the line the
    // question's text began on.
    Fail(line,
         raw_.Answers.empty()
             ? common::Args(common::Tr("Aiken", "the question that starts on line %1 has no options"), {start})
             : common::Args(common::Tr("Aiken", "the question that starts on line %1 has no ANSWER: line"), {start}));
  }

  void ReadLine(std::string_view line, size_t number) {
    if (line.empty()) {
      // A blank line inside a question ends it unfinished, and blank lines between questions are
      // skipped.
      if (!text_.empty()) FailUnfinished(number);
      return;
    }
    // The first line is the question's text, whatever it looks like.
    if (text_.empty()) {
      // Any non-blank line here starts a question, even one shaped like an option or an ANSWER:
      // line, because an empty text_ means no question is open.
      start_ = number;
      text_ = line;
      return;
    }
    if (line.starts_with(AnswerStart)) return ReadAnswer(Trim(line.substr(AnswerStart.size())), number);
    const char letter = OptionLetter(line);
    if (letter == 0) {
      // Lines before the first option join the text with '\n'. Once an option has been read, only
      // options or the ANSWER: line may follow.
      if (!raw_.Answers.empty())
        Fail(number, common::Tr("Aiken", "a line that is neither an option nor the ANSWER: line follows the options"));
      text_ += '\n';
      text_ += line;
      return;
    }
    // Options must run from A with no gap: after A and B the next must be C.
    const char expected = static_cast<char>('A' + raw_.Answers.size());
    if (letter != expected)
      Fail(number, common::Args(common::Tr("Aiken", "the option %1 stands where %2 is expected"),
                                {std::string(1, letter), std::string(1, expected)}));
    // The option's text comes after its letter and mark. Fraction 0 marks it wrong until
    // ReadAnswer marks the chosen one.
    raw_.Answers.push_back({std::string(Trim(line.substr(2))), 0, TTextFormat::tfPlain});
  }

  void ReadAnswer(std::string_view letter, size_t number) {
    if (raw_.Answers.size() < 2) Fail(number, common::Tr("Aiken", "the question has fewer than two options"));
    // "C" gives index 2. An empty or longer letter gives Answers.size(), which is out of range. A
    // lowercase letter gives at least 32 ('a' - 'A'), which is above any count of A to Z options,
    // so both fail below.
    const size_t index = letter.size() == 1 ? static_cast<size_t>(letter[0] - 'A') : raw_.Answers.size();
    if (index >= raw_.Answers.size())
      Fail(number,
           common::Args(common::Tr("Aiken", "ANSWER: %1 names none of the options A to %2"),
                        {std::string(letter), std::string(1, static_cast<char>('A' + raw_.Answers.size() - 1))}));
    raw_.Answers[index].Fraction = 100;
    // Questions are numbered from 1, in file order.
    raw_.Number = ++questions_;
    raw_.Type = "multichoice";
    raw_.Format = TTextFormat::tfPlain;
    raw_.Text = std::move(text_);
    collector_.Add(std::move(raw_), [](std::string_view) { return std::nullopt; });
    // Resetting raw_ and emptying text_ returns to the between-questions state, so the next
    // non-blank line starts a new question.
    raw_ = TRawQuestion();
    text_.clear();
  }

  std::string_view fileName_;
  TImportCollector collector_;
  TRawQuestion raw_;  // the question being read
  std::string text_;  // its text so far; empty between questions
  size_t start_ = 0;  // the line its text starts on
  // The count of finished questions, which gives each its Number.
  size_t questions_ = 0;
};

// The character a reference at text[pos] ('&') stands for, as a page shows it, appended to out;
// the position after it, or pos itself when it is none.
size_t DecodeEntity(std::string_view text, size_t pos, std::string& out) {
  const auto reference = htmlviewer::ReadCharacterReference(text, pos);
  if (!reference) return pos;
  // A no-break space becomes a plain space, so it collapses with neighbouring spaces later.
  out += Utf8Of(reference->Code == 0xA0 ? U' ' : reference->Code);
  return reference->End;
}

bool IsLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// Whether the tag that starts at html[pos] ('<') breaks the line, as br, p and table cells do; other
// tags (b, i, span, img) leave their neighbours joined.
bool BreaksLine(std::string_view html, size_t pos) {
  // The name is the letters and digits after '<' and an optional '/'. OR-ing 0x20 lowercases ASCII
  // letters and leaves digits unchanged, so "</TD>" gives "td". "<!--" gives an empty name, which
  // breaks nothing.
  size_t start = pos + 1;
  if (start < html.size() && html[start] == '/') ++start;
  size_t end = start;
  while (end < html.size() && (IsLetter(html[end]) || (html[end] >= '0' && html[end] <= '9'))) ++end;
  std::string name(html.substr(start, end - start));
  for (char& ch : name) ch = static_cast<char>(ch | 0x20);
  static const std::string_view breaking[] = {"br", "p",  "div", "li", "tr", "td", "th", "table", "ul", "ol", "hr",
                                              "h1", "h2", "h3",  "h4", "h5", "h6", "blockquote"};
  for (std::string_view tag : breaking)
    if (name == tag) return true;
  return false;
}

}  // namespace

// The first pass drops tags and comments, puts a space where a tag breaks the line, decodes
// references and turns CR, LF and tab into spaces. The second pass collapses runs of spaces and
// trims both ends. changed is only ever set true, never reset, so a caller can gather it over
// several calls.
std::string PlainTextLine(std::string_view html, bool& changed) {
  std::string text;
  text.reserve(html.size());
  for (size_t pos = 0; pos < html.size();) {
    const char ch = html[pos];
    // '<' counts as a tag only before a letter, '/' or '!', so "a < b" keeps its '<'.
    if (ch == '<' && pos + 1 < html.size() && (IsLetter(html[pos + 1]) || html[pos + 1] == '/' || html[pos + 1] == '!')) {
      const bool comment = html.substr(pos).starts_with("<!--");
      const size_t end = comment ? html.find("-->", pos + 4) : html.find('>', pos);
      // An unclosed tag or comment takes the rest of the text with it.
      const size_t after = end == std::string_view::npos ? html.size() : end + (comment ? 3 : 1);
      // "a<br>b" gives "a b", but "a<b>x</b>c" gives "axc".
      if (BreaksLine(html, pos)) text += ' ';
      changed = true;
      pos = after;
    } else if (ch == '&') {
      const size_t after = DecodeEntity(html, pos, text);
      // An '&' that starts no reference is copied as it is, and the scan moves on by one
      // character.
      if (after == pos) text += ch;
      pos = after == pos ? pos + 1 : after;
    } else {
      if (ch == '\r' || ch == '\n') changed = true;
      text += ch == '\r' || ch == '\n' || ch == '\t' ? ' ' : ch;
      ++pos;
    }
  }
  std::string line;
  line.reserve(text.size());
  for (char ch : text)
    if (ch != ' ' || (!line.empty() && line.back() != ' ')) line += ch;
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

bool LooksLikeAiken(std::string_view data) {
  if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
  // The text counts as Aiken once an ANSWER: line follows an option line. Blank lines between them
  // keep afterOption, and any other line resets it.
  bool afterOption = false, first = true;
  while (!data.empty()) {
    const std::string_view line = Trim(TakeLine(data));
    if (line.empty()) continue;
    // GIFT starts so; Aiken has no comments or titles.
    if (first && (line.starts_with("//") || line.starts_with("::") || line.starts_with("$CATEGORY:"))) return false;
    first = false;
    if (afterOption && line.starts_with(AnswerStart)) return true;
    afterOption = OptionLetter(line) != 0;
  }
  return false;
}

TImportResult ReadAiken(std::string_view data, std::string_view fileName, const common::TProgress& progress) {
  return TAikenReader(fileName).Read(data, progress);
}

std::string WriteAiken(const std::vector<TExportItem>& items, std::vector<std::string>& notes,
                       const common::TProgress& progress) {
  std::string out;
  for (const TExportItem& item : items) {
    // Progress is reported every 64 items, counted by the item's index.
    if (const auto done = static_cast<size_t>(&item - items.data()); done % 64 == 0) common::Report(progress, done, items.size());
    if (item.Correct < 0) continue;  // MakeExportItems leaves such questions out with a note
    bool changed = false;
    std::string text = PlainTextLine(item.Text, changed);
    // When the question's text is empty, the item's Name is used instead.
    if (text.empty()) text = item.Name;  // a question of a picture alone
    out += text + "\n";
    for (size_t a = 0; a < item.Answers.size(); ++a)
      out += std::string(1, static_cast<char>('A' + a)) + ". " + PlainTextLine(item.Answers[a], changed) + "\n";
    // Correct 1 gives "ANSWER: B". The blank line after it ends the question for the reader.
    out += std::string(AnswerStart) + " " + static_cast<char>('A' + item.Correct) + "\n\n";
    // changed is reset for each item and gathers over its text and all its answers, so a question
    // gets at most one note.
    if (changed)
      notes.push_back(common::Args(common::Tr("Aiken",
                                              "question %1: line breaks or markup that Aiken cannot hold were "
                                              "written as plain text"),
                                   {std::to_string(item.Number)}));
  }
  return out;
}

namespace {

TRecognition RecogniseAiken(std::string_view data, const fs::path&) {
  // A NUL byte rules the data out, and even a match is only likely.
  return data.find('\0') == std::string_view::npos && LooksLikeAiken(data) ? TRecognition::rLikely : TRecognition::rNo;
}

TImportResult Read(const TReadInput& input) { return ReadAiken(input.Data, input.FileName, input.Progress); }
std::string Write(const TWriteInput& input) { return WriteAiken(input.Items, input.Notes, input.Progress); }

}  // namespace

const TExchangeCodec AikenCodec{
    .Export = {TExchangeFormat::efAiken, "aiken", "Export questions as Aiken", "Aiken text", ".txt"},
    .Recognise = RecogniseAiken,
    .Read = Read,
    .Write = Write,
    .Items = {.FormatName = "Aiken", .Pictures = TPictureHome::phNone, .NeedsRightAnswer = true},
};

}  // namespace questions
