/*
 * Turns a sequence of questions and print options into a paged printout, one item at a time. The
 * constructor lays out segments: runs of name-line, question, key-row or answer-sheet items, each
 * for one version. Each run is appended with its First equal to the current Count(), so the runs
 * cover the items 0..Count()-1 in order with no gaps. SegmentOf finds an item's run by binary
 * search on First. Html wraps each item in a div.question block, and AppendItem passes it to the
 * writer for its kind.
 */
#include "questions/PrintedBank.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Translate.h"
#include "marking/AnswerSheet.h"

namespace questions {

namespace {

// Rounds up; perRow must not be zero. For example, 23 questions with 10 per key row give (23 + 9)
// / 10 = 3 rows, and 0 questions give 0 rows.
size_t RowsOf(size_t count, size_t perRow) { return (count + perRow - 1) / perRow; }

}  // namespace

TPrintedBank::TPrintedBank(std::vector<const TMechQuestion*> sequence, TPrintOptions options)
    : sequence_(std::move(sequence)), options_(options), versions_(MakeVersions(sequence_, options.Versions)) {
  const size_t n = sequence_.size();
  const size_t keyRows = RowsOf(n, KeyColumns);
  const size_t sheets = RowsOf(n, marking::TAnswerSheetGeometry::RowsPerSheet);
  const bool keyAlone = options_.AnswerKey == TAnswerKey::akAlone;
  // Only this case puts each version's key straight after that version. Keys at the end, or keys
  // alone, are all added after every version.
  const bool keyAfterEach =
      options_.AnswerKey == TAnswerKey::akAfterQuestions && options_.KeyPlacement == TKeyPlacement::kpAfterEachVersion;
  for (size_t v = 0; v < versions_.Versions.size(); ++v) {
    if (keyAlone) continue;
    if (options_.NameLine) AddSegment(TItemKind::ikNameLine, v, 1);
    AddSegment(TItemKind::ikQuestion, v, n);
    if (options_.AnswerSheet) AddSegment(TItemKind::ikSheet, v, sheets);
    if (keyAfterEach) AddSegment(TItemKind::ikKeyRow, v, keyRows);
  }
  // With the keys alone no questions are printed, but each version's answer sheet still comes
  // before the keys.
  if (keyAlone && options_.AnswerSheet)
    for (size_t v = 0; v < versions_.Versions.size(); ++v) AddSegment(TItemKind::ikSheet, v, sheets);
  // The keys alone are headed by the name line (each sheet carries its own).
  if (keyAlone && options_.NameLine) AddSegment(TItemKind::ikNameLine, 0, 1);
  // Covers keys at the end and keys alone. Keys after each version were added inside the loop
  // above.
  if (options_.AnswerKey != TAnswerKey::akNone && !keyAfterEach)
    for (size_t v = 0; v < versions_.Versions.size(); ++v) AddSegment(TItemKind::ikKeyRow, v, keyRows);
}

// Every run starts a page of its own (a version, its key, its sheet), but the first, and the
// questions right below their name line.
void TPrintedBank::AddSegment(TItemKind kind, size_t version, size_t count) {
  // Empty runs are never stored, so every segment holds at least one item and an empty sequence
  // adds no question run.
  if (count == 0) return;
  const bool afterNameLine = !segments_.empty() && segments_.back().Kind == TItemKind::ikNameLine;
  // First = Count() keeps the runs contiguous. NewPage is false for the first run and for a run
  // right after a name line.
  segments_.push_back({kind, version, Count(), count, !segments_.empty() && !afterNameLine});
}

const TPrintedBank::TSegment& TPrintedBank::SegmentOf(size_t item) const {
  // The first run whose First is above item; the run before it holds item. The first run starts at
  // 0, so this needs item < Count().
  const auto after = std::upper_bound(segments_.begin(), segments_.end(), item,
                                      [](size_t at, const TSegment& segment) { return at < segment.First; });
  return *(after - 1);
}

std::string TPrintedBank::Html(size_t first, size_t count) const {
  std::string out = "<html><body>";
  // Items past Count() are clipped, so a range that starts beyond the end gives an empty body.
  for (size_t item = first; item < std::min(Count(), first + count); ++item) AppendItem(out, item);
  out += "</body></html>";
  return out;
}

std::string TPrintedBank::VersionLabel(size_t item) const {
  // A single version gives every item an empty label.
  if (versions_.Versions.size() < 2 || item >= Count()) return {};
  return common::Args(common::Tr("QuestionPages", "Version %1", "%1 is the letter of a test's version"),
                      {std::string(1, versions_.Versions[SegmentOf(item).Version].Letter)});
}

void TPrintedBank::AppendItem(std::string& out, size_t item) const {
  const TSegment& segment = SegmentOf(item);
  const size_t index = item - segment.First;
  const TTestVersion& version = versions_.Versions[segment.Version];
  // Sheets each fill a page; the other runs start one with their first item (a key after the
  // questions so that it can be kept apart). A question taller than a page is broken, but never
  // right below its heading.
  const bool newPage = item > 0 && (segment.Kind == TItemKind::ikSheet || (index == 0 && segment.NewPage));
  const bool question = segment.Kind == TItemKind::ikQuestion;
  out += "<div class=\"question\"";
  if (question || newPage) {
    out += " style=\"";
    out += question && newPage ? "page-break-inside: avoid; page-break-before: always"
           : question          ? "page-break-inside: avoid"
                               : "page-break-before: always";
    out += "\"";
  }
  out += '>';
  switch (segment.Kind) {
    case TItemKind::ikNameLine: out += marking::NameLineHtml(); break;
    case TItemKind::ikQuestion: AppendQuestion(out, version, index); break;
    case TItemKind::ikKeyRow: AppendKeyRow(out, version, index); break;
    case TItemKind::ikSheet: AppendSheet(out, version, index); break;
  }
  out += "</div>";
}

void TPrintedBank::AppendQuestion(std::string& out, const TTestVersion& version, size_t position) const {
  const TVersionQuestion& printed = version.Questions[position];
  out += "<p style=\"page-break-after: avoid\"><b>";
  // Numbering restarts at 1 for each version, because position counts within the version's
  // questions.
  out += QuestionHeading(position + 1);
  out += "</b></p>";
  out += printed.Printed(*sequence_[printed.Source]).PrintHtml();
}

void TPrintedBank::AppendKeyRow(std::string& out, const TTestVersion& version, size_t row) const {
  // Only a key's first row carries its heading, plus the seed when the order is shuffled.
  if (row == 0) {
    const std::string heading =
        versions_.Versions.size() < 2
            ? common::Tr("QuestionPages", "Answer key")
            : common::Args(common::Tr("QuestionPages", "Answer key, version %1", "%1 is the letter of a test's version"),
                           {std::string(1, version.Letter)});
    out += "<p><b>" + common::Utf8ToWin1252Html(heading) + "</b>";
    // The seed prints the same versions again.
    if (options_.Versions.Shuffle != TShuffle::shNone)
      out += "<br><font size=\"1\">" +
             common::Utf8ToWin1252Html(common::Args(common::Tr("QuestionPages", "Seed %1", "%1 is a number"),
                                                    {std::to_string(options_.Versions.Seed)})) +
             "</font>";
    out += "</p>";
  }
  out += "<table width=\"100%\"><tr>";
  for (size_t column = 0; column < KeyColumns; ++column) {
    // Row 2, column 3 is index 23, printed as "24." when the version has that many questions.
    // Cells past the end stay empty, so the row keeps 10 columns.
    const size_t index = row * KeyColumns + column;
    out += "<td width=\"10%\">";
    if (index < version.Questions.size()) {
      const TVersionQuestion& printed = version.Questions[index];
      out += std::to_string(index + 1);
      out += ". ";
      out += printed.CorrectLetter(*sequence_[printed.Source]);
    }
    out += "</td>";
  }
  out += "</tr></table>";
}

void TPrintedBank::AppendSheet(std::string& out, const TTestVersion& version, size_t sheet) const {
  // Sheet s covers positions s*RowsPerSheet up to the next sheet's first position, or up to the
  // version's end.
  const size_t first = sheet * marking::TAnswerSheetGeometry::RowsPerSheet;
  const size_t last = std::min(version.Questions.size(), first + marking::TAnswerSheetGeometry::RowsPerSheet);
  std::vector<int> boxes;
  for (size_t position = first; position < last; ++position)
    boxes.push_back(static_cast<int>(version.Questions[position].AnswerSlots.size()));
  marking::TSheetContent content;
  // Letter - 'A' gives version A the number 0.
  content.Code = {options_.Test, version.Letter - 'A', static_cast<int>(sheet)};
  content.Sheets = static_cast<int>(RowsOf(version.Questions.size(), marking::TAnswerSheetGeometry::RowsPerSheet));
  content.FirstNumber = first + 1;
  content.Boxes = std::move(boxes);
  content.PupilDigits = options_.PupilDigits;
  out += marking::AnswerSheetHtml(content);
}

}  // namespace questions
