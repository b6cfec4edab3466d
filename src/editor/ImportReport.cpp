/*
 * Writes the report shown after questions are imported into a bank. The list already ends with the
 * imported questions, from index first on. The report gives their count, then what was skipped,
 * the repeats found, and the notes on what was changed, and lists the imported questions last.
 * Every section starts after a blank line, and each of its lines follows a CR LF. AppendLines cuts
 * every list at maxLines, and the strings pass through common::Tr with plural counts.
 */
#include "editor/ImportReport.h"

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "common/Translate.h"
#include "questions/exchange/ExchangeQuestion.h"

namespace editor {
namespace {

// Where a summary is cut. A cut at a space is only taken when that space lies at or after half of
// this length.
constexpr size_t SummaryLength = 70;

// The start of a question's text as one line, cut at a word where it is long.
std::string Summary(const std::string& win1252Html) {
  bool changed = false;
  std::string line = questions::PlainTextLine(common::Win1252ToUtf8(win1252Html), changed);
  if (line.size() <= SummaryLength) return line;
  // Cuts at the last space at or before position 70. When that space comes before 35, or there is
  // none, the cut falls at 70 and moves back to the start of a UTF-8 character.
  size_t cut = line.rfind(' ', SummaryLength);
  if (cut == std::string::npos || cut < SummaryLength / 2) {
    cut = SummaryLength;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  }
  return line.substr(0, cut) + "...";
}

}  // namespace

// Singular and plural are separate source strings, so that each can be translated. %n takes the
// count.
std::string QuestionCount(size_t count) {
  const int n = common::TrCount(count);  // a plain name: lupdate reads no call in the count
  return count == 1 ? common::Tr("ImportReport", "%n question", nullptr, 1)
                    : common::Tr("ImportReport", "%n questions", nullptr, n);
}

void AppendLines(std::string& text, const std::vector<std::string>& lines, size_t maxLines) {
  // Each line is preceded by CR LF, so the list continues below its heading.
  for (size_t i = 0; i < lines.size() && i < maxLines; ++i) text += "\r\n" + lines[i];
  // With maxLines 3 and five lines, three are shown, followed by "... and 2 more". With maxLines
  // 0, only that last line appears.
  if (lines.size() > maxLines) {
    const int more = common::TrCount(lines.size() - maxLines);
    text += "\r\n" + common::Tr("ImportReport", "... and %n more", "lines of a list not shown", more);
  }
}

// Of and Imported are zero-based indexes and are shown one-based. A repeat of a bank question
// numbers that question in the bank; a repeat of another question from the file numbers it in the
// file when left out, or by its new place first + Of + 1 when imported. With first 10, Imported 2
// and Of 0 of the file, the imported line reads "now question 13 repeats question 11".
std::vector<std::string> RepeatLines(const std::vector<questions::TRepeat>& repeats, size_t first, bool leftOut) {
  std::vector<std::string> lines;
  for (const questions::TRepeat& repeat : repeats) {
    const std::string of = std::to_string(repeat.Of + 1), theirs = std::to_string(first + repeat.Of + 1);
    if (leftOut) {
      const std::string imported = std::to_string(repeat.Imported + 1);
      lines.push_back(
          repeat.OfBank
              ? common::Args(common::Tr("ImportReport", "question %1 of the file repeats question %2",
                                        "%2 is a question of the bank"),
                             {imported, of})
              : common::Args(common::Tr("ImportReport", "question %1 of the file repeats question %2 of the file"),
                             {imported, of}));
    } else {
      lines.push_back(common::Args(common::Tr("ImportReport", "now question %1 repeats question %2",
                                              "both are the numbers of questions in the bank"),
                                   {std::to_string(first + repeat.Imported + 1), repeat.OfBank ? of : theirs}));
    }
  }
  return lines;
}

std::string ImportReport(const questions::TImportResult& result, const std::filesystem::path& file,
                         const questions::TQuestionList& list, size_t first, size_t maxLines,
                         const TImportRepeats& repeats) {
  // What was skipped and changed comes first: a long list of imported questions would hide it.
  const size_t imported = list.Count() - first;
  const int importedCount = common::TrCount(imported);  // a plain name: lupdate reads no call in the count
  std::string text = common::Args(
      imported == 1
          ? common::Tr("ImportReport", "%n question imported from %1.", "%1 is the name of the file imported", 1)
          : common::Tr("ImportReport", "%n questions imported from %1.", "%1 is the name of the file imported",
                       importedCount),
      {common::BareFileName(file)});
  if (!result.Skipped.empty()) {
    const size_t skipped = result.Skipped.size();
    const int skippedCount = common::TrCount(skipped);
    text += "\r\n\r\n" + (skipped == 1
                              ? common::Tr("ImportReport", "%n question skipped:", nullptr, 1)
                              : common::Tr("ImportReport", "%n questions skipped:", nullptr, skippedCount));
    std::vector<std::string> lines;
    for (const questions::TSkippedQuestion& skipped : result.Skipped) lines.push_back(questions::DescribeSkipped(skipped));
    AppendLines(text, lines, maxLines);
  }
  if (!repeats.Found.empty()) {
    const int found = common::TrCount(repeats.Found.size());
    text += "\r\n\r\n";
    if (repeats.LeftOut)
      text += found == 1 ? common::Tr("ImportReport", "%n question left out, repeating others:", nullptr, 1)
                         : common::Tr("ImportReport", "%n questions left out, repeating others:", nullptr, found);
    else
      text += found == 1 ? common::Tr("ImportReport", "%n question imported that repeat others:", nullptr, 1)
                         : common::Tr("ImportReport", "%n questions imported that repeat others:", nullptr, found);
    AppendLines(text, RepeatLines(repeats.Found, first, repeats.LeftOut), maxLines);
  }
  if (!result.Notes.empty()) {
    text += "\r\n\r\n" + common::Tr("ImportReport", "Changed on the way:");
    AppendLines(text, result.Notes, maxLines);
  }
  if (imported > 0) {
    text += "\r\n\r\n" + (imported == 1 ? common::Args(common::Tr("ImportReport", "Imported, now question %1:"),
                                                       {std::to_string(first + 1)})
                                        : common::Args(common::Tr("ImportReport", "Imported, now questions %1 to %2:"),
                                                       {std::to_string(first + 1), std::to_string(list.Count())}));
    std::vector<std::string> lines;
    // Each line is the question's one-based number in the bank, two spaces and its Summary.
    for (size_t i = first; i < list.Count(); ++i) lines.push_back(std::to_string(i + 1) + "  " + Summary(list.Question(i).Text));
    AppendLines(text, lines, maxLines);
  }
  return text;
}

}  // namespace editor
