#include "editor/ImportReport.h"

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "questions/exchange/ExchangeQuestion.h"

namespace editor {
namespace {

constexpr size_t SummaryLength = 70;

// The start of a question's text as one line, cut at a word where it is long.
std::string Summary(const std::string& win1252Html) {
  bool changed = false;
  std::string line = questions::PlainTextLine(common::Win1252ToUtf8(win1252Html), changed);
  if (line.size() <= SummaryLength) return line;
  size_t cut = line.rfind(' ', SummaryLength);
  if (cut == std::string::npos || cut < SummaryLength / 2) {
    cut = SummaryLength;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  }
  return line.substr(0, cut) + "...";
}

}  // namespace

std::string Plural(size_t count, const char* word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

void AppendLines(std::string& text, const std::vector<std::string>& lines, size_t maxLines) {
  for (size_t i = 0; i < lines.size() && i < maxLines; ++i) text += "\r\n" + lines[i];
  if (lines.size() > maxLines) text += "\r\n... and " + std::to_string(lines.size() - maxLines) + " more";
}

std::vector<std::string> RepeatLines(const std::vector<questions::TRepeat>& repeats, size_t first, bool leftOut) {
  std::vector<std::string> lines;
  for (const questions::TRepeat& repeat : repeats) {
    const std::string of = repeat.OfBank ? "question " + std::to_string(repeat.Of + 1)
                           : leftOut     ? "question " + std::to_string(repeat.Of + 1) + " of the file"
                                         : "question " + std::to_string(first + repeat.Of + 1);
    lines.push_back(leftOut ? "question " + std::to_string(repeat.Imported + 1) + " of the file repeats " + of
                            : "now question " + std::to_string(first + repeat.Imported + 1) + " repeats " + of);
  }
  return lines;
}

std::string ImportReport(const questions::TImportResult& result, const std::filesystem::path& file,
                         const questions::TQuestionList& list, size_t first, size_t maxLines,
                         const TImportRepeats& repeats) {
  // What was skipped and changed comes first: a long list of imported questions would hide it.
  const size_t imported = list.Count() - first;
  std::string text = Plural(imported, "question") + " imported from " + common::BareFileName(file) + ".";
  if (!result.Skipped.empty()) {
    text += "\r\n\r\n" + Plural(result.Skipped.size(), "question") + " skipped:";
    std::vector<std::string> lines;
    for (const questions::TSkippedQuestion& skipped : result.Skipped) lines.push_back(questions::DescribeSkipped(skipped));
    AppendLines(text, lines, maxLines);
  }
  if (!repeats.Found.empty()) {
    text += "\r\n\r\n" + Plural(repeats.Found.size(), "question") +
            (repeats.LeftOut ? " left out, repeating others:" : " imported that repeat others:");
    AppendLines(text, RepeatLines(repeats.Found, first, repeats.LeftOut), maxLines);
  }
  if (!result.Notes.empty()) {
    text += "\r\n\r\nChanged on the way:";
    AppendLines(text, result.Notes, maxLines);
  }
  if (imported > 0) {
    text += imported == 1 ? "\r\n\r\nImported, now question " + std::to_string(first + 1) + ":"
                          : "\r\n\r\nImported, now questions " + std::to_string(first + 1) + " to " +
                                std::to_string(list.Count()) + ":";
    std::vector<std::string> lines;
    for (size_t i = first; i < list.Count(); ++i) lines.push_back(std::to_string(i + 1) + "  " + Summary(list.Question(i).Text));
    AppendLines(text, lines, maxLines);
  }
  return text;
}

}  // namespace editor
