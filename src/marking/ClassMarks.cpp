/*
 * Turns a class's scanned pages into marks for each pupil. AddPage takes pages in scan order,
 * checks each page's code against this record's test, version and sheet count, reads it, and
 * appends a TPageResult to pages_. A repeat of a sheet already counted is kept as a duplicate.
 * Decide lets a person overwrite a row's letters afterwards. Pupils then walks pages_ in order,
 * joins sheets into pupils by number and version or, without a number, by their order in the
 * scans, and maps printed letters to the bank's. PagesCsv writes the pages as they were read.
 */
#include "marking/ClassMarks.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/Csv.h"
#include "common/Translate.h"

namespace marking {

namespace {

using G = TAnswerSheetGeometry;

// Rounds up: with R rows a sheet, a version of R + 1 questions needs 2 sheets, and one of 0
// questions needs none.
int SheetsOf(const TRecordVersion& version) {
  return static_cast<int>((version.Questions.size() + G::RowsPerSheet - 1) / G::RowsPerSheet);
}

char VersionLetter(const TSheetCode& code) { return static_cast<char>('A' + code.Version); }

// Two readings of one piece of paper: the same letters, and boxes of the same darkness.
bool SameReading(const TSheetReading& a, const TSheetReading& b) {
  // Two sheets differ if the pupil digits, the number of rows, a row's letters or its count of
  // boxes differ; darkness is compared only after all of these match.
  if (a.Pupil != b.Pupil || a.Rows.size() != b.Rows.size()) return false;
  double difference = 0;
  size_t count = 0;
  for (size_t i = 0; i < a.Rows.size(); ++i) {
    if (a.Rows[i].Letters != b.Rows[i].Letters || a.Rows[i].Darkness.size() != b.Rows[i].Darkness.size()) return false;
    for (size_t j = 0; j < a.Rows[i].Darkness.size(); ++j, ++count)
      difference += std::abs(a.Rows[i].Darkness[j] - b.Rows[i].Darkness[j]);
  }
  // The mean absolute difference over all boxes must be under 0.03; with no boxes at all, matching
  // letters are enough.
  return count == 0 || difference / static_cast<double>(count) < 0.03;
}

}  // namespace

TClassMarking::TClassMarking(const TTestRecord& record, bool keepPictures) : record_(record), keepPictures_(keepPictures) {}

// Returns an empty string when the code fits this test, or else a note for the page. The checks
// run in the order test, version, sheet, so the sheet count is only taken from a version that
// exists.
std::string TClassMarking::WrongSheet(const TSheetCode& code) const {
  if (code.Test != record_.Test) {
    TTestRecord other;
    other.Test = code.Test;
    return common::Args(common::Tr("ClassMarks", "an answer sheet of another test (%1)", "a note on a scanned page"),
                        {other.TestName()});
  }
  const TRecordVersion* version = record_.Version(VersionLetter(code));
  if (!version)
    return common::Args(common::Tr("ClassMarks", "a sheet of version %1, which this test does not have",
                                   "a note on a scanned page; %1 is a version's letter"),
                        {std::string(1, VersionLetter(code))});
  if (code.Sheet >= SheetsOf(*version))
    return common::Args(common::Tr("ClassMarks", "sheet %1, which this test does not have",
                                   "a note on a scanned page; %1 is the sheet's number"),
                        {std::to_string(code.Sheet + 1)});
  return {};
}

// Compares only with earlier counted sheets of the same code, so a third scan is matched against
// the first scan and not against the duplicate. The pointer is into pages_.
const TPageResult* TClassMarking::SameSheet(const TPageResult& page) const {
  for (const TPageResult& earlier : pages_)
    if (earlier.Kind == TPageKind::pkSheet && earlier.Reading.Code == page.Reading.Code &&
        SameReading(earlier.Reading, page.Reading))
      return &earlier;
  return nullptr;
}

const TPageResult& TClassMarking::AddPage(const TScanPage& scan) {
  // Only the newest page keeps its picture: the previous page's picture is dropped before this one
  // is read.
  if (!pages_.empty()) pages_.back().Found.reset();
  TPageResult page;
  page.Name = scan.Name;
  if (!scan.Error.empty()) {
    page.Note = scan.Error;
  } else if (std::optional<TFoundSheet> found = FindSheet(scan.Grey); !found) {
    page.Note = common::Tr("ClassMarks", "not an answer sheet", "a note on a scanned page");
  } else if (const std::string wrong = WrongSheet(found->Code); !wrong.empty()) {
    page.Note = wrong;
  } else {
    const TRecordVersion& version = *record_.Version(VersionLetter(found->Code));
    page.Reading = ReadSheet(*found, PrintedBoxes(record_, version, found->Code.Sheet), record_.PupilDigits);
    page.Kind = TPageKind::pkSheet;
    // A sheet with fewer than four corner marks is still read, and the note says so; a duplicate
    // note below replaces it.
    if (found->Marks < 4)
      page.Note = common::Tr("ClassMarks", "read from three corner marks", "a note on a scanned sheet, one of whose four corner marks was not found");
    // This runs before page is pushed, so the page cannot match itself and the pointer is still
    // valid when its Name is copied.
    if (const TPageResult* same = SameSheet(page)) {
      page.Kind = TPageKind::pkDuplicate;
      page.Note = common::Args(common::Tr("ClassMarks", "scanned twice: the same sheet as %1, counted once",
                                          "a note on a scanned page; %1 names the earlier page"),
                               {same->Name});
    }
    if (keepPictures_) page.Found = std::move(found);
  }
  // The returned reference points into pages_ and can be invalidated when a later page makes the
  // vector grow.
  pages_.push_back(std::move(page));
  return pages_.back();
}

void TClassMarking::Decide(size_t page, size_t row, const std::string& letters) {
  // at() throws std::out_of_range for a page or row that does not exist.
  TRowReading& reading = pages_.at(page).Reading.Rows.at(row);
  reading.Letters = letters;
  reading.Flagged = false;
}

void TClassMarking::AddUnreadable(const std::string& name, const std::string& reason) {
  TPageResult page;
  page.Name = name;
  page.Note = reason;
  pages_.push_back(std::move(page));
}

std::vector<TPupilMarks> TClassMarking::Pupils() const {
  struct TGathered {
    TPupilMarks Marks;
    std::vector<bool> Sheets;  // which of the version's sheets came
  };
  std::vector<TGathered> pupils;
  std::map<std::string, size_t> byNumber;  // a readable pupil number and version: its row
  const size_t questions = record_.Questions.size();
  for (const TPageResult& page : pages_) {
    if (page.Kind != TPageKind::pkSheet) continue;
    const TSheetReading& reading = page.Reading;
    const TRecordVersion& version = *record_.Version(VersionLetter(reading.Code));
    // A number counts only when every column was read; a single '?' makes the sheet unnumbered.
    const bool numbered = !reading.Pupil.empty() && reading.Pupil.find('?') == std::string::npos;
    // The key joins the number and the version letter: "0412" and 'B' give "0412B". The same
    // number on two versions therefore makes two pupils.
    const std::string key = reading.Pupil + VersionLetter(reading.Code);
    size_t row = pupils.size();
    if (numbered) {
      // A known key whose row already holds this sheet starts a new row. Because emplace below
      // never overwrites, the key keeps pointing at its first row.
      if (const auto known = byNumber.find(key); known != byNumber.end() && !pupils[known->second].Sheets[reading.Code.Sheet])
        row = known->second;
    } else if (!pupils.empty()) {
      // Without a number to go by, a pupil's sheets follow one another in the scans.
      const TGathered& last = pupils.back();
      const int sheet = reading.Code.Sheet;
      // Joins the last row only if the version matches, the previous sheet came and this one has
      // not. Sheet 0 always starts a row, so unnumbered sheets 0,1,0,1 of one version make two
      // pupils.
      if (last.Marks.Version == VersionLetter(reading.Code) && sheet > 0 && last.Sheets[sheet - 1] && !last.Sheets[sheet])
        row = pupils.size() - 1;
    }
    if (row == pupils.size()) {
      TGathered fresh;
      fresh.Marks.Pupil = reading.Pupil;
      fresh.Marks.Version = VersionLetter(reading.Code);
      fresh.Marks.Answers.assign(questions, "");
      fresh.Marks.Flagged.assign(questions, false);
      fresh.Sheets.assign(static_cast<size_t>(SheetsOf(version)), false);
      if (numbered) byNumber.emplace(key, row);
      pupils.push_back(std::move(fresh));
    }
    TGathered& pupil = pupils[row];
    pupil.Sheets[static_cast<size_t>(reading.Code.Sheet)] = true;
    pupil.Marks.SheetFlagged = pupil.Marks.SheetFlagged || reading.SheetFlagged || reading.PupilFlagged;
    for (size_t i = 0; i < reading.Rows.size(); ++i) {
      // Row i of sheet s is the version's question s * RowsPerSheet + i. Its Question field
      // indexes the record's questions.
      const TPrintedQuestion& printed = version.Questions[static_cast<size_t>(reading.Code.Sheet) * G::RowsPerSheet + i];
      std::string bank;
      // Printed letters become the bank's letters and are sorted, so the same choice is stored the
      // same way whatever the version's order. A letter with no bank letter is dropped.
      for (const char letter : reading.Rows[i].Letters)
        if (const char b = printed.BankLetter(letter)) bank += b;
      std::sort(bank.begin(), bank.end());
      pupil.Marks.Answers[printed.Question] = bank;
      pupil.Marks.Flagged[printed.Question] = reading.Rows[i].Flagged;
    }
  }
  std::vector<TPupilMarks> out;
  for (TGathered& pupil : pupils) {
    // A sheet that did not come leaves its questions blank, for a person to see.
    const TRecordVersion& version = *record_.Version(pupil.Marks.Version);
    for (size_t sheet = 0; sheet < pupil.Sheets.size(); ++sheet) {
      if (pupil.Sheets[sheet]) continue;
      pupil.Marks.SheetFlagged = true;
      // Flags each question the missing sheet would have held, stopping at the version's end when
      // the last sheet is short.
      for (size_t i = sheet * G::RowsPerSheet; i < version.Questions.size() && i < (sheet + 1) * G::RowsPerSheet; ++i)
        pupil.Marks.Flagged[version.Questions[i].Question] = true;
    }
    out.push_back(std::move(pupil.Marks));
  }
  return out;
}

std::string TClassMarking::PagesCsv() const {
  // The widest version sets how many q columns there are, so every row has the same width.
  size_t numbers = 0;
  for (const TRecordVersion& version : record_.Versions) numbers = std::max(numbers, version.Questions.size());
  common::TCsvRow header{"page", "version", "sheet", "pupil"};
  for (size_t n = 1; n <= numbers; ++n) header.push_back("q" + std::to_string(n));
  header.push_back("flags");
  header.push_back("note");
  std::string out = common::CsvLine(header);
  for (const TPageResult& page : pages_) {
    common::TCsvRow row(header.size());
    row[0] = page.Name;
    // Skipped pages get only their name and note; duplicates are written in full.
    row.back() = page.Note;
    if (page.Kind == TPageKind::pkSkipped) {
      out += common::CsvLine(row);
      continue;
    }
    const TSheetReading& reading = page.Reading;
    row[1] = std::string(1, VersionLetter(reading.Code));
    row[2] = std::to_string(reading.Code.Sheet + 1);
    row[3] = reading.Pupil;
    std::string flags = reading.SheetFlagged || reading.PupilFlagged ? "sheet" : "";
    for (size_t i = 0; i < reading.Rows.size(); ++i) {
      const int number = QuestionNumber(reading.Code.Sheet, static_cast<int>(i));
      // Column 4 is q1, so question number n goes to column 3 + n. Row 0 of sheet 1 is number
      // RowsPerSheet + 1.
      row[3 + static_cast<size_t>(number)] = reading.Rows[i].Letters;
      if (reading.Rows[i].Flagged) flags += (flags.empty() ? "" : ";") + std::to_string(number);
    }
    // The flags cell starts with "sheet" when the sheet or its pupil number needs a person,
    // followed by the flagged numbers joined by ";".
    row[row.size() - 2] = flags;
    out += common::CsvLine(row);
  }
  return out;
}

}  // namespace marking
