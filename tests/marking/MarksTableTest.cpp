// The marks file: scores against the key, written in the bank's order and read back; a file of
// another test is refused in plain words.
#include "marking/MarksTable.h"

#include <gtest/gtest.h>

namespace {

using namespace marking;

// Two questions printed in the bank's places 7 and 2 (so the bank's order is 2, 7), one without a
// key, in one version.
TTestRecord SmallRecord() {
  TTestRecord record;
  record.Questions = {{7, "f7", "ABC", 'C'}, {2, "f2", "ABD", 'D'}, {9, "f9", "AB", '-'}};
  record.Versions = {{'A', {{0, "CAB", 'A'}, {1, "ABD", 'C'}, {2, "AB", '-'}}}};
  return record;
}

TEST(MarksTableTest, ScoresAndWritesInTheBanksOrder) {
  const TTestRecord record = SmallRecord();
  std::vector<TPupilMarks> pupils(2);
  pupils[0] = {"0412", 'A', {"C", "D", "A"}, {false, false, false}};
  pupils[1] = {"7, \"x\"", 'A', {"AC", "", "B"}, {true, true, false}, true};
  EXPECT_EQ(Score(record, pupils[0]), 2);
  EXPECT_EQ(Score(record, pupils[1]), 0);  // two marks are never right
  EXPECT_EQ(OutOf(record), 2);             // the question without a key counts for nobody
  const std::string csv = WriteMarksCsv(record, pupils);
  EXPECT_EQ(csv,
            "pupil,version,score,out_of,percent,q2,q7,q9,flags\r\n"
            "0412,A,2,2,100.0,D,C,A,\r\n"
            "\"7, \"\"x\"\"\",A,0,2,0.0,,AC,B,sheet;2;7\r\n");
  EXPECT_EQ(ReadMarksCsv(record, csv), pupils);
}

TEST(MarksTableTest, RefusesAMarksFileOfAnotherTestOrWithWrongCells) {
  const TTestRecord record = SmallRecord();
  const std::string header = "pupil,version,score,out_of,percent,q2,q7,q9,flags\n";
  struct Case { std::string csv, message; } cases[] = {
      {"", "The marks file is empty."},
      {"name,score\n", "This is not a marks file: its first line should start with pupil,version,score,out_of,percent."},
      {"pupil,version,score,out_of,percent,q2,q7,flags\n",
       "This marks file is not of this test: it has 2 question columns, and the test has 3 questions."},
      {"pupil,version,score,out_of,percent,q2,q8,q9,flags\n",
       "This marks file is not of this test: its column \"q8\" should be \"q7\"."},
      {header + "1,B,0,2,0,,,,\n", "line 2 of the marks file: \"B\" is not a version of the test."},
      {header + "1,A,0,2,0,E,,,\n", "line 2 of the marks file: \"E\" is not an answer of the question at position 2 (ABD)."},
      {header + "1,A,0,2,0,,,,3\n", "line 2 of the marks file: the flag \"3\" names no question of the test."},
      {header + "1,A,0\n", "line 2 of the marks file: it has 3 fields, and the first line 9."},
      {header + "1,A,\"0\n", "The marks file cannot be read: line 2: a quoted field is not closed."},
  };
  for (const Case& c : cases) {
    try {
      ReadMarksCsv(record, c.csv);
      ADD_FAILURE() << c.csv;
    } catch (const EMarksFile& error) {
      EXPECT_EQ(error.message(), c.message);
    }
  }
  // Letters in lower case and spaces are read as a person types them.
  EXPECT_EQ(ReadMarksCsv(record, header + "1,A,,,,d , c a,,\n")[0].Answers, (std::vector<std::string>{"AC", "D", ""}));
}

}  // namespace
