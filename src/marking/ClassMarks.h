#pragma once
// The marks of a class from its scanned pages: each page found and read, pages that are not
// sheets of this test listed and skipped, a page scanned twice counted once, and the sheets of one
// pupil gathered into one row.
//
// The pages as read, for checking the reader, are a CSV file:
//
//   page,version,sheet,pupil,q1,q2,...,flags,note
//   class.pdf#1,B,1,0412,C,,AD,...,2;3,
//
// `page` the file as given (and #N for page N of a PDF); `version` its letter; `sheet` from 1;
// `pupil` the digits read ('?' for a column without one clear mark); q1, q2, ... the questions as
// numbered on the sheets, each with the printed letters read as marked, filled for the questions
// on that page; `flags` the question numbers a person should check, separated by ";", or `sheet`
// when the whole page needs a person; `note` why a page was skipped or needs a person.
#include <optional>
#include <string>
#include <vector>

#include "marking/MarksTable.h"
#include "marking/ScanFiles.h"
#include "marking/SheetReading.h"

namespace marking {

enum class TPageKind {
  pkSheet,      // a sheet of this test, counted
  pkDuplicate,  // the same sheet as an earlier page: not counted again
  pkSkipped,    // not a sheet of this test, or unreadable: listed, never guessed
};

struct TPageResult {
  std::string Name;
  TPageKind Kind = TPageKind::pkSkipped;
  std::string Note;  // why it was skipped, or what a person should know
  TSheetReading Reading;
  // The straightened sheet, kept when pictures for a person are wanted, until the next page comes
  // (a class's sheets are not all held at once).
  std::optional<TFoundSheet> Found;
};

class TClassMarking {
public:
  explicit TClassMarking(const TTestRecord& record, bool keepPictures = false);

  // Finds and reads one page and returns what became of it.
  const TPageResult& AddPage(const TScanPage& page);
  // A person's reading of row `row` of page `page` (the printed letters marked, "" for none): it
  // replaces the machine's and is no longer flagged.
  void Decide(size_t page, size_t row, const std::string& letters);
  // A file that could not be read at all.
  void AddUnreadable(const std::string& name, const std::string& reason);

  const std::vector<TPageResult>& Pages() const { return pages_; }
  // One row per pupil, in the order their first sheet came.
  std::vector<TPupilMarks> Pupils() const;
  std::string PagesCsv() const;
  // The printed question number (from 1) of a row of a sheet.
  static int QuestionNumber(int sheet, int row) { return sheet * TAnswerSheetGeometry::RowsPerSheet + row + 1; }

private:
  const TTestRecord& record_;
  bool keepPictures_;
  std::vector<TPageResult> pages_;

  std::string WrongSheet(const TSheetCode& code) const;
  const TPageResult* SameSheet(const TPageResult& page) const;
};

}  // namespace marking
