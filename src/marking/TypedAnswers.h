#pragma once
// Answers typed by hand from the sheets of a printed test, one row per pupil:
//
//   pupil,version,1,2,3
//   Ann,B,C,,A
//
// a column per question in the order printed on the sheets (1 is the first question printed), each
// holding the letter ticked as printed on that pupil's version (nothing for a blank, "AC" for two
// marks). The version may be left empty when the test was printed in one version; a row may stop
// early, its last answers being blank. Read with the test's record, the rows become the same
// marks as a marked class's file: the bank's letters, per question of the record.
#include <string_view>
#include <vector>

#include "marking/MarksTable.h"
#include "marking/TestRecord.h"

namespace marking {

// Reads typed answers; throws EMarksFile in plain words ("line 4 of the answers file: ...").
std::vector<TPupilMarks> ReadTypedAnswersCsv(const TTestRecord& record, std::string_view csv);

// Whether the text's first line is the header of typed answers (pupil,version,1,...).
bool IsTypedAnswersCsv(std::string_view csv);

// Either kind of file, told apart by its first line: a marks file or typed answers. Throws EMarksFile.
std::vector<TPupilMarks> ReadClassMarks(const TTestRecord& record, std::string_view csv);

}  // namespace marking
