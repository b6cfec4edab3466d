// Answers typed from the sheets: printed letters become the bank's through each version's order,
// and either kind of marks file reads into the same marks.
#include "marking/TypedAnswers.h"

#include <gtest/gtest.h>

namespace {

using namespace marking;

// Two questions, the bank's 7 (key C) and 2 (key D). Version A prints them as chosen with the
// answers in the bank's order; version B prints question 2 first, its answers as D, A, B.
TTestRecord TwoVersions() {
  TTestRecord record;
  record.Questions = {{7, "f7", "ABC", 'C'}, {2, "f2", "ABD", 'D'}};
  record.Versions = {{'A', {{0, "ABC", 'C'}, {1, "ABD", 'C'}}}, {'B', {{1, "DAB", 'A'}, {0, "CAB", 'A'}}}};
  return record;
}

TEST(TypedAnswersTest, TurnsPrintedLettersIntoTheBanksAndReadsEitherKind) {
  const TTestRecord record = TwoVersions();
  // Ann (A) ticked printed C and C: both right. Ben (B) ticked printed A (the bank's D, right) and
  // printed B (the bank's A); Cy (b, lower case) left the second blank by stopping the row early,
  // and ticked printed "a c" (the bank's D and B) on the first.
  const std::vector<TPupilMarks> pupils = ReadClassMarks(record,
                                                         "pupil,version,1,2\r\n"
                                                         "Ann,A,C,C\r\n"
                                                         "Ben,B,A,B\r\n"
                                                         "Cy,b,a c\r\n");
  ASSERT_EQ(pupils.size(), 3u);
  EXPECT_EQ(pupils[0].Answers, (std::vector<std::string>{"C", "D"}));
  EXPECT_EQ(pupils[1].Answers, (std::vector<std::string>{"A", "D"}));
  EXPECT_EQ(pupils[2].Answers, (std::vector<std::string>{"", "BD"}));
  EXPECT_EQ(pupils[2].Version, 'B');
  EXPECT_EQ(Score(record, pupils[0]), 2);
  EXPECT_EQ(Score(record, pupils[1]), 1);
  // The same class as a marks file reads to the same answers.
  const std::vector<TPupilMarks> again = ReadClassMarks(record, WriteMarksCsv(record, pupils));
  for (size_t i = 0; i < pupils.size(); ++i) EXPECT_EQ(again[i].Answers, pupils[i].Answers);
}

TEST(TypedAnswersTest, RefusesAnotherTestsAnswersAndWrongCells) {
  const TTestRecord record = TwoVersions();
  const std::string header = "pupil,version,1,2\n";
  struct Case { std::string csv, message; } cases[] = {
      {"pupil,version,1,2,3\n", "This answers file is not of this test: it has 3 question columns, and the test has 2 questions."},
      {"pupil,version,1,3\n", "The answers file's column \"3\" should be \"2\"."},
      {header + "Ann,,A,A\n", "line 2 of the answers file: \"\" is not a version of the test."},
      {header + "Ann,C,A,A\n", "line 2 of the answers file: \"C\" is not a version of the test."},
      {header + "Ann,B,A,D\n", "line 2 of the answers file: \"D\" is not an answer of question 2 as printed (A to C)."},
      {header + "Ann,B,AA\n", "line 2 of the answers file: \"AA\" is not an answer of question 1 as printed (A to C)."},
      {header + "Ann,A,A,A,A\n", "line 2 of the answers file: it has 5 fields, and the first line 4."},
  };
  for (const Case& c : cases) {
    try {
      ReadTypedAnswersCsv(record, c.csv);
      ADD_FAILURE() << c.csv;
    } catch (const EMarksFile& error) {
      EXPECT_EQ(error.message(), c.message);
    }
  }
  // One version: its letter may be left out.
  TTestRecord single = record;
  single.Versions.pop_back();
  EXPECT_EQ(ReadTypedAnswersCsv(single, header + "Ann,,B,\n")[0].Answers, (std::vector<std::string>{"B", ""}));
}

}  // namespace
