// GIFT: questions separated by blank lines; "::title::", a "[format]" tag, the text, and the
// answers in braces. The characters ~ = # { } : and the backslash are escaped with a backslash
// inside texts, and "\n" is a line break. Topics travel as "// [tag:Levers]" comment lines and as
// "$CATEGORY:" lines.
#include <algorithm>
#include <charconv>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "common/Translate.h"
#include "questions/exchange/ExchangeFormat.h"

namespace questions {
namespace {

// Escape puts a backslash before each of these characters, and Unescape takes it off again. A
// backslash before any other character, except n, is kept as written.
constexpr std::string_view Specials = "~=#{}:\\";
constexpr std::string_view TagStart = "[tag:";
constexpr std::string_view CategoryStart = "$CATEGORY:";
// How the platform shows the braces of a missing-word question in its text.
constexpr std::string_view Blank = "_____";

// Covers CR and LF as well as space and tab, so Trim also strips line ends left inside a block's
// joined text.
bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The position of the first unescaped ch at or after from, or npos.
size_t FindUnescaped(std::string_view text, char ch, size_t from = 0) {
  for (size_t i = from; i < text.size(); ++i) {
    // A backslash skips the character after it, so "\{" never matches. A backslash at the very end
    // steps past the end and the loop stops.
    if (text[i] == '\\') ++i;
    else if (text[i] == ch) return i;
  }
  return std::string_view::npos;
}

// Same escape rule, but matches a substring. In "a\::b::" the first "::" is escaped, so the search
// for "::" gives 5.
size_t FindUnescaped(std::string_view text, std::string_view what, size_t from = 0) {
  for (size_t i = from; i < text.size(); ++i) {
    if (text[i] == '\\') ++i;
    else if (text.substr(i, what.size()) == what) return i;
  }
  return std::string_view::npos;
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // "\n" becomes LF and a backslash before a special is dropped; "a\{b\x" gives "a{b\x". A lone
  // backslash at the end stays.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next == 'n') {
        out += '\n';
        ++i;
        continue;
      }
      if (Specials.find(next) != std::string_view::npos) {
        out += next;
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // CR LF, a lone CR and LF each become the two characters "\n". This keeps a text on the single
    // line that a title or answer occupies when written.
    if (ch == '\r' || ch == '\n') {
      out += "\\n";
      // Skips the LF of a CR LF pair, so the pair gives one "\n" rather than two.
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      if (Specials.find(ch) != std::string_view::npos) out += '\\';
      out += ch;
    }
  }
  return out;
}

// The lines of one question, joined with LF, and the file line where each starts.
struct TBlock {
  std::string Text;
  std::vector<std::pair<size_t, size_t>> Lines;  // (offset in Text, line number)
  std::vector<std::string> Tags;
  size_t LineAt(size_t offset) const {
    size_t line = Lines.empty() ? 0 : Lines.front().second;
    for (const auto& [start, number] : Lines)
      if (start <= offset) line = number;
    return line;
  }
};

class TGiftReader {
public:
  TGiftReader(std::string_view fileName, const TPictureLookup& lookup) : fileName_(fileName), lookup_(lookup) {}

  // The final FinishBlock flushes the last question, because a file need not end with a blank
  // line.
  TImportResult Read(std::string_view data, const common::TProgress& progress) {
    if (data.size() > MaxExchangeFileSize)
      throw EExchangeError(fileName_, 0, common::Tr("Gift", "the file is too large"));
    if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
    const size_t total = data.size();
    size_t lineNumber = 0;
    while (!data.empty()) {
      if (lineNumber % 256 == 0) common::Report(progress, total - data.size(), total);
      const std::string_view line = TakeLine(data);
      ++lineNumber;
      if (!IsValidUtf8(line)) Fail(lineNumber, common::Tr("Gift", "the text is not UTF-8"));
      ReadLine(line, lineNumber);
    }
    FinishBlock();
    return collector_.Finish();
  }

private:
  [[noreturn]] void Fail(size_t line, const std::string& reason) const { throw EExchangeError(fileName_, line, reason); }

  void ReadLine(std::string_view line, size_t lineNumber) {
    const std::string_view trimmed = Trim(line);
    // A blank line ends the current question. Comment lines add tags only and never split or
    // extend the text.
    if (trimmed.empty()) return FinishBlock();
    if (trimmed.starts_with("//")) return ReadComment(trimmed);
    // A $CATEGORY: line counts only between questions; inside a block it is ordinary text. It
    // applies to every later question until the next one.
    if (block_.Lines.empty() && trimmed.starts_with(CategoryStart)) {
      category_ = Trim(trimmed.substr(CategoryStart.size()));
      return;
    }
    if (!block_.Lines.empty()) block_.Text += '\n';
    // Records where this line starts in Text and its file line, so LineAt can point errors at the
    // right line. The line itself is appended untrimmed.
    block_.Lines.emplace_back(block_.Text.size(), lineNumber);
    block_.Text += line;
  }

  void ReadComment(std::string_view comment) {
    // Takes each "[tag:" up to the next ']', searching on from one past it. An unclosed tag ends
    // the scan, and empty tags are dropped.
    for (size_t at = comment.find(TagStart); at != std::string_view::npos; at = comment.find(TagStart, at + 1)) {
      const size_t end = comment.find(']', at);
      if (end == std::string_view::npos) break;
      const std::string_view tag = Trim(comment.substr(at + TagStart.size(), end - at - TagStart.size()));
      if (!tag.empty()) block_.Tags.emplace_back(tag);
    }
  }

  void FinishBlock() {
    // number_ grows only for blocks with lines, so a block made only of comments takes no number.
    if (!block_.Lines.empty()) collector_.Add(ParseQuestion(block_, ++number_), lookup_);
    // Tags on comment lines after the last question belong to no question.
    block_ = TBlock();
  }

  TRawQuestion ParseQuestion(const TBlock& block, size_t number) const {
    TRawQuestion raw;
    raw.Number = number;
    raw.Tags = block.Tags;
    raw.Category = category_;
    // Without a format tag the text is tfAuto, as the "[moodle]" tag gives.
    raw.Format = TTextFormat::tfAuto;
    const std::string_view text = block.Text;
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (text.substr(pos).starts_with("::")) {
      // The closing "::" is searched with escapes skipped, so "\::" inside a title does not end
      // it.
      const size_t end = FindUnescaped(text, "::", pos + 2);
      if (end == std::string_view::npos)
        Fail(block.LineAt(pos), common::Tr("Gift", "the title that starts with :: is not closed"));
      raw.Name = std::string(Trim(Unescape(text.substr(pos + 2, end - pos - 2))));
      pos = end + 2;
    }
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    pos = ReadFormat(text, pos, raw.Format);
    const size_t open = FindUnescaped(text, '{', pos);
    // When there is no '{', substr(0, npos) is the whole text, so any unescaped '}' in the block
    // fails.
    const size_t strayClose = FindUnescaped(text.substr(0, open), '}', pos);
    if (strayClose != std::string_view::npos)
      Fail(block.LineAt(strayClose), common::Tr("Gift", "} without an opening {"));
    // No braces: the text is kept but the question is listed as skipped.
    if (open == std::string_view::npos) {
      raw.Type = "description";
      raw.Text = Unescape(Trim(text.substr(pos)));
      raw.SkipReason = common::Tr("Gift", "it is a description without answers");
      return raw;
    }
    // The answers end at the first unescaped '}' after the opening one; a '}' inside them must be
    // escaped.
    const size_t close = FindUnescaped(text, '}', open + 1);
    if (close == std::string_view::npos)
      Fail(block.LineAt(open), common::Tr("Gift", "the answers opened with { are not closed"));
    const std::string_view after = Trim(text.substr(close + 1));
    ReadAnswers(Trim(text.substr(open + 1, close - open - 1)), raw);
    // Text after the braces makes a missing-word question: the braces show as a blank.
    if (after.empty()) {
      raw.Text = Unescape(Trim(text.substr(pos, open - pos)));
    } else {
      // "Turn the {=crank} to start" gives "Turn the _____ to start". The parts are unescaped
      // separately, then joined and trimmed as a whole.
      const std::string blanked = Unescape(text.substr(pos, open - pos)) + std::string(Blank) + Unescape(text.substr(close + 1));
      raw.Text = std::string(Trim(blanked));
    }
    return raw;
  }

  // A tag is recognised only exactly at pos and with that letter case; any other bracketed text
  // stays part of the text.
  static size_t ReadFormat(std::string_view text, size_t pos, TTextFormat& format) {
    static const std::pair<std::string_view, TTextFormat> tags[] = {{"[html]", TTextFormat::tfHtml},
                                                                    {"[moodle]", TTextFormat::tfAuto},
                                                                    {"[plain]", TTextFormat::tfPlain},
                                                                    {"[markdown]", TTextFormat::tfMarkdown}};
    for (const auto& [tag, value] : tags) {
      if (text.substr(pos).starts_with(tag)) {
        format = value;
        return pos + tag.size();
      }
    }
    return pos;
  }

  // One answer inside the braces: its marker (~ or =), its text and its feedback after '#'.
  struct TGiftAnswer {
    char Marker = '~';
    std::string_view Text, Feedback;
  };

  // The answers, split at each unescaped ~ or =.
  static std::vector<TGiftAnswer> SplitAnswers(std::string_view answers) {
    std::vector<TGiftAnswer> split;
    for (size_t pos = 0; pos < answers.size();) {
      // answers[pos] is the marker, which ReadAnswers has checked is ~ or =. The scan runs to the
      // next unescaped ~ or =.
      size_t end = pos + 1;
      while (end < answers.size() && answers[end] != '~' && answers[end] != '=') end += answers[end] == '\\' ? 2 : 1;
      // Skipping an escape by 2 can run one past the end; this clamps it.
      end = std::min(end, answers.size());
      const std::string_view body = answers.substr(pos + 1, end - pos - 1);
      const size_t hash = FindUnescaped(body, '#');
      const std::string_view feedback = hash == std::string_view::npos ? std::string_view() : body.substr(hash + 1);
      // "=4#right ~5" gives ('=', "4", "right ") and ('~', "5", ""). With no '#', substr(0, npos)
      // keeps the whole body as the text.
      split.push_back({answers[pos], body.substr(0, hash), feedback});
      pos = end;
    }
    return split;
  }

  // Whether an answer's text pairs "left -> right"; a "->" in its feedback or in an HTML comment
  // does not count.
  static bool HasArrow(const TGiftAnswer& answer) {
    // Only text before each "<!--" is searched for "->". The search then resumes after the
    // matching "-->", and an unclosed comment ends it.
    for (std::string_view text = answer.Text; !text.empty();) {
      const size_t comment = text.find("<!--");
      if (FindUnescaped(text.substr(0, comment), "->") != std::string_view::npos) return true;
      const size_t commentEnd = comment == std::string_view::npos ? comment : text.find("-->", comment + 4);
      if (commentEnd == std::string_view::npos) break;
      text.remove_prefix(commentEnd + 3);
    }
    return false;
  }

  // A matching question pairs "=left -> right" in every answer; a wrong answer (~), or a right
  // one without a pair, makes the arrows part of a choice question's answers.
  static bool IsMatching(const std::vector<TGiftAnswer>& answers) {
    return std::all_of(answers.begin(), answers.end(),
                       [](const TGiftAnswer& answer) { return answer.Marker == '=' && HasArrow(answer); });
  }

  // A feedback with nothing in it but its format marker counts as none.
  static bool HasText(std::string_view feedback) {
    // A feedback of "[html] " alone gives false: after trimming and taking off the leading format
    // tag, nothing is left.
    TTextFormat ignored;
    feedback = Trim(feedback);
    return !Trim(feedback.substr(ReadFormat(feedback, 0, ignored))).empty();
  }

  // The checks run in this order, and each one returns at its first match; "multichoice" stays
  // only when none of them applies.
  static void ReadAnswers(std::string_view answers, TRawQuestion& raw) {
    raw.Type = "multichoice";
    auto skip = [&](const char* type, const char* why) {
      raw.Type = type;
      raw.SkipReason = common::Tr("Gift", why);
    };
    // The "####" general feedback is cut off first, so it does not become part of the last
    // answer's feedback.
    if (const size_t general = FindUnescaped(answers, "####"); general != std::string_view::npos) {
      raw.GeneralFeedback = HasText(answers.substr(general + 4));
      answers = Trim(answers.substr(0, general));
    }
    if (answers.empty()) return skip("essay", DUZ_TR_NOOP("Gift", "it is an essay question"));
    if (answers.front() == '#') return skip("numerical", DUZ_TR_NOOP("Gift", "it is a numerical question"));
    // "{T}" or "{FALSE#why}" count as true-false, with letter case as written.
    const std::string_view word = Trim(answers.substr(0, FindUnescaped(answers, '#')));
    if (word == "T" || word == "F" || word == "TRUE" || word == "FALSE")
      return skip("truefalse", DUZ_TR_NOOP("Gift", "it is a true-false question"));
    if (answers.front() != '~' && answers.front() != '=')
      return skip("unknown", DUZ_TR_NOOP("Gift", "its answers are not understood"));
    const std::vector<TGiftAnswer> split = SplitAnswers(answers);
    if (IsMatching(split)) return skip("matching", DUZ_TR_NOOP("Gift", "it is a matching question"));

    bool anyWrong = false;
    for (const TGiftAnswer& given : split) {
      std::string_view body = given.Text;
      // An answer starts at 100 for = and 0 for ~, in the question's format. A weight or the
      // answer's own format tag may then change either.
      TRawQuestion::TAnswer answer{{}, given.Marker == '=' ? 100.0 : 0.0, raw.Format};
      // A bad weight skips the whole question, leaving the answers read so far in raw.
      if (!ReadWeight(body, answer.Fraction))
        return skip("multichoice", DUZ_TR_NOOP("Gift", "an answer has a weight that is not a number"));
      body = Trim(body);
      body = body.substr(ReadFormat(body, 0, answer.Format));
      anyWrong |= given.Marker == '~';
      answer.Text = Unescape(Trim(body));
      raw.Answers.push_back(std::move(answer));
      raw.AnswersWithFeedback += HasText(given.Feedback) ? 1 : 0;
    }
    // Does not return, so raw keeps every answer; since an = is present, SeveralMayBeChosen comes
    // out false.
    if (!anyWrong) skip("shortanswer", DUZ_TR_NOOP("Gift", "it is a short-answer question"));
    // Without a right answer (=), every answer's weight counts: several may be chosen.
    raw.SeveralMayBeChosen = std::none_of(split.begin(), split.end(), [](const TGiftAnswer& a) { return a.Marker == '='; });
  }

  // "%50%answer": the weight in percent, taken off the front of body.
  static bool ReadWeight(std::string_view& body, double& fraction) {
    const std::string_view trimmed = Trim(body);
    // Without a leading '%', the answer keeps its marker's fraction and body is left as it is.
    if (!trimmed.starts_with('%')) return true;
    const size_t end = trimmed.find('%', 1);
    if (end == std::string_view::npos) return false;
    const std::string_view number = trimmed.substr(1, end - 1);
    const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), fraction);
    // The whole number must parse: "%-25%" gives -25, while "%50 %" fails because of the space.
    if (error != std::errc() || stop != number.data() + number.size()) return false;
    body = trimmed.substr(end + 1);
    return true;
  }

  std::string_view fileName_;
  // Held by reference, so the lookup given to the constructor must outlive the reader.
  const TPictureLookup& lookup_;
  TImportCollector collector_;
  TBlock block_;
  std::string category_;  // of the last $CATEGORY: line
  size_t number_ = 0;
};

}  // namespace

// A fresh reader for each call, so no block, category or numbering carries over between files.
TImportResult ReadGift(std::string_view data, std::string_view fileName, const TPictureLookup& lookup,
                       const common::TProgress& progress) {
  return TGiftReader(fileName, lookup).Read(data, progress);
}

// Writes a $CATEGORY: line whenever an item's category differs from the one before. As category
// starts empty, a first item without a category writes none.
std::string WriteGift(const std::vector<TExportItem>& items, const common::TProgress& progress) {
  std::string out;
  std::string_view category;
  for (size_t i = 0; i < items.size(); ++i) {
    const TExportItem& item = items[i];
    // Reports progress every 64 items.
    if (i % 64 == 0) common::Report(progress, i, items.size());
    if (item.Category != category) {
      category = item.Category;
      out += std::string(CategoryStart) + " " + item.Category + "\n\n";
    }
    // Numbers by position in items, so with the question's tags, which follow as "[tag:" comment
    // lines, it heads each question.
    out += "// question " + std::to_string(i + 1) + "\n";
    for (const std::string& tag : item.Tags) out += "// " + std::string(TagStart) + tag + "]\n";
    // Escaping the text turns line breaks into "\n", and "[html]" makes the reader take it as
    // HTML.
    out += "::" + Escape(item.Name) + "::[html]" + Escape(item.Text) + " {\n";
    for (size_t a = 0; a < item.Answers.size(); ++a) {
      // An answer that starts like a format marker gets one of its own, so that it reads back whole.
      const std::string marker = Trim(item.Answers[a]).starts_with('[') ? "[html]" : "";
      // With Correct at -1 every answer gets ~, which reads back as a question where several may
      // be chosen and every weight is 0.
      out += (static_cast<int>(a) == item.Correct ? "\t=" : "\t~") + marker + Escape(item.Answers[a]) + "\n";
    }
    out += "}\n\n";
  }
  return out;
}

// "bank.txt" gives the folder "bank_images" beside it.
fs::path GiftPictureFolder(const fs::path& giftFile) {
  return giftFile.parent_path() / (giftFile.stem().string() + "_images");
}

namespace {

// Braces, a title, a comment or a category: GIFT is what is left when no other format is sure.
// A text named .gift is GIFT whatever it holds (descriptions alone have none of these).
TRecognition RecogniseGift(std::string_view data, const fs::path& file) {
  // A NUL byte means binary or UTF-16 data, never GIFT.
  if (data.find('\0') != std::string_view::npos) return TRecognition::rNo;
  // The extension is lowercased, so ".GIFT" counts too. Any valid UTF-8 file named so is a guess,
  // whatever it holds.
  if (common::Win1252ToLower(file.extension().string()) == ".gift" && IsValidUtf8(data)) return TRecognition::rGuess;
  if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
  while (!data.empty() && (data.front() == ' ' || data.front() == '\t' || data.front() == '\r' || data.front() == '\n'))
    data.remove_prefix(1);
  // A '{' anywhere counts; the other markers count only at the start, after the byte order mark
  // and leading blanks.
  const bool gift = data.find('{') != std::string_view::npos || data.starts_with("::") || data.starts_with("//") ||
                    data.starts_with("$CATEGORY:");
  return gift ? TRecognition::rGuess : TRecognition::rNo;
}

TImportResult Read(const TReadInput& input) {
  // The lookup made by PicturesBeside is a temporary that lasts until ReadGift returns, which
  // covers the reader's use of it.
  return ReadGift(input.Data, input.FileName, PicturesBeside(input.File), input.Progress);
}

std::string Write(const TWriteInput& input) { return WriteGift(input.Items, input.Progress); }

// The picture folder's name, percent-encoded, and a slash, so img sources are relative to the GIFT
// file.
std::string PictureSource(const fs::path& file) { return PercentEncode(GiftPictureFolder(file).filename().string()) + "/"; }

}  // namespace

// Only FormatName is set, so pictures sit in the text and no right answer is required, as the
// TItemRules defaults give.
const TExchangeCodec GiftCodec{
    .Export = {TExchangeFormat::efGift, "gift", "Export questions as GIFT", "GIFT text", ".txt"},
    .Recognise = RecogniseGift,
    .Read = Read,
    .Write = Write,
    .Items = {.FormatName = "GIFT"},
    .PictureSource = PictureSource,
    .PictureFolder = GiftPictureFolder,
};

}  // namespace questions
