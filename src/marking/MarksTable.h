#pragma once
// The marks of a class on a printed test: for each pupil the answers chosen, in the bank's
// lettering, the score, and the questions a person should look at. Written and read as a CSV file:
//
//   pupil,version,score,out_of,percent,q2,q5,q7,flags
//   0412,B,2,3,66.7,B,,AC,5;7
//
// one column q<N> per question of the test, N its position in the bank when printed, in the bank's
// order; each holds the bank's letter chosen, nothing for a blank, or two letters for two marks.
// `flags` lists the positions of the questions a person should check, separated by ";" ("sheet"
// when the whole sheet needs a person). A question without a key counts for nobody: `out_of` is
// the number of questions with a key.
#include <string>
#include <string_view>
#include <vector>

#include "common/Exception.h"
#include "marking/TestRecord.h"

namespace marking {

class EMarksFile : public common::Exception {
public:
  using common::Exception::Exception;
};

struct TPupilMarks {
  std::string Pupil;  // as read from the sheet or typed; may be empty
  char Version = 'A';
  // One per question of the record (in TTestRecord::Questions order): the bank's letters chosen
  // ("" blank, "B", "AC" for two marks).
  std::vector<std::string> Answers;
  std::vector<bool> Flagged;  // the same places: a person should check this answer
  bool SheetFlagged = false;  // the whole sheet needs a person
  bool operator==(const TPupilMarks&) const = default;
};

// Whether an answer is right: exactly the key's letter.
bool IsRight(const TRecordQuestion& question, std::string_view answer);
int Score(const TTestRecord& record, const TPupilMarks& pupil);
int OutOf(const TTestRecord& record);

// The record's questions in the bank's order (their indexes into TTestRecord::Questions).
std::vector<size_t> BankOrder(const TTestRecord& record);

std::string WriteMarksCsv(const TTestRecord& record, const std::vector<TPupilMarks>& pupils);
// Reads a marks file of this record's test; the header must name the record's questions. Throws
// EMarksFile in plain words ("This marks file is not of this test: ...", "line 4: ...").
std::vector<TPupilMarks> ReadMarksCsv(const TTestRecord& record, std::string_view csv);

}  // namespace marking
