// The record of a printed test: made from what the print job prints, written, read back, and
// refused in plain words when it has been spoilt.
#include "marking/PrintedTestRecord.h"

#include <gtest/gtest.h>

#include "questions/QuestionMatch.h"

namespace {

using namespace marking;
using questions::TMechQuestion;

// Pads the answers with empty slots up to DefaultAnswerSlots; correct is the index of the key
// slot, or -1 for none, so 3 below gives the bank's key D.
TMechQuestion Question(const std::string& text, std::vector<std::string> answers, int correct) {
  TMechQuestion q;
  q.Text = text;
  answers.resize(questions::DefaultAnswerSlots);
  q.Answers = answers;
  q.CorrectAnswer = correct;
  return q;
}

// Record takes the addresses of bank's questions, so they must stay put while MakeTestRecord runs;
// the list {2, 5, 7, 9} gives each question's position in the bank file, as the Position check and
// the message naming position 7 show.
struct TSmallTest {
  // The third question has an empty slot C, so its answers are A, B, D; the fourth has no key.
  std::vector<TMechQuestion> bank{Question("Gear ratio?", {"1:2", "2:1", "1:1"}, 1),
                                  Question("Which lever?", {"first", "second", "third", "none"}, 0),
                                  Question("Cam?", {"pear", "round", "", "heart"}, 3),
                                  Question("Pulley?", {"one", "two"}, -1)};
  TTestRecord Record(uint64_t seed) const {
    std::vector<const TMechQuestion*> sequence;
    for (const TMechQuestion& q : bank) sequence.push_back(&q);
    questions::TPrintOptions options;
    options.AnswerSheet = true;
    options.Versions = {3, questions::TShuffle::shBoth, false, seed};
    return MakeTestRecord(questions::TPrintedBank(sequence, options), "Gears.vk", {2, 5, 7, 9});
  }
};

// A version may reorder questions and answers, so each printed key is turned back through
// BankLetter and must give the bank's key; F lies past every printed answer and gives '\0'.
TEST(TestRecordTest, EveryVersionMapsBackToTheBanksLetters) {
  const TSmallTest test;
  const TTestRecord record = test.Record(7);
  ASSERT_EQ(record.Questions.size(), 4u);
  EXPECT_EQ(record.Questions[2].Answers, "ABD");
  EXPECT_EQ(record.Questions[2].Key, 'D');
  EXPECT_EQ(record.Questions[3].Key, '-');
  EXPECT_EQ(record.Questions[1].Position, 5u);
  EXPECT_EQ(record.Questions[0].Fingerprint, questions::QuestionFingerprint(test.bank[0]));
  ASSERT_EQ(record.Versions.size(), 3u);
  for (const TRecordVersion& version : record.Versions)
    for (const TPrintedQuestion& printed : version.Questions) {
      const TRecordQuestion& question = record.Questions[printed.Question];
      if (question.Key == '-') EXPECT_EQ(printed.Key, '-');
      else EXPECT_EQ(printed.BankLetter(printed.Key), question.Key) << version.Letter;
    }
  EXPECT_EQ(record.Versions[0].Questions[0].BankLetter('F'), '\0');
}

// The largest 64-bit seed, and a bank name with UTF-8 bytes and quotes, must come back unchanged
// through the JSON text.
TEST(TestRecordTest, WritesAndReadsBackTheSameRecord) {
  const TSmallTest test;
  TTestRecord record = test.Record(18446744073709551615ull);
  record.PupilDigits = 4;
  record.Bank = "Zahnr\xC3\xA4" "der \"1\".vk";
  const std::string json = WriteTestRecord(record);
  EXPECT_EQ(ReadTestRecord(json), record) << json;
  EXPECT_EQ(record.TestName().size(), 8u);
  // The number names the test: the same print gives it again, another seed another one.
  EXPECT_EQ(test.Record(7).Test, test.Record(7).Test);
  EXPECT_NE(test.Record(7).Test, test.Record(8).Test);
}

TEST(TestRecordTest, RefusesASpoiltRecordInPlainWords) {
  const TSmallTest test;
  const std::string good = WriteTestRecord(test.Record(7));
  // Returns a copy of the good record with the first match of from replaced; if from is not found,
  // the check fails, so an unspoilt file cannot pass as a case.
  const auto spoilt = [&good](const std::string& from, const std::string& to) {
    std::string json = good;
    const size_t at = json.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return json.replace(at, from.size(), to);
  };
  // Other kinds of file, and an empty one, all get the same message; in the file "question" counts
  // from 1, while in memory Question indexes from 0; ABB is refused though each letter lies in A
  // to E, so a repeated letter fails too.
  struct Case { std::string json, message; } cases[] = {
      {"{}", "it is not the record of a printed test."},
      {"[1]", "it is not the record of a printed test."},
      {"pupil,version,score,out_of,percent\r\n", "it is not the record of a printed test."},  // a marks file
      {"%PDF-1.4\n", "it is not the record of a printed test."},
      {"", "it is not the record of a printed test."},
      {"{\"format\": \"duzoruvuro test record\"", "line 1: '}' expected."},
      {spoilt("\"version\": 1", "\"version\": 9"), "it was written by a newer version of the program."},
      {spoilt("\"answers\": \"ABD\"", "\"answers\": \"ABB\""), "the answers of the question at position 7 should be letters from A to E."},
      {spoilt("{\"question\": 1", "{\"question\": 9"), "\"question\" should be a whole number from 1 to 4."},
      {spoilt("\"pupil_digits\": 0", "\"pupil_digits\": -1"), "\"pupil_digits\" should be a whole number from 0 to 12."},
      {spoilt("\"test\": \"", "\"test\": \"x"), "\"test\" should be eight hexadecimal digits."},
      {spoilt("\"seed\": 7", "\"seed\": -7"), "\"seed\" should be a whole number from 0 to 18446744073709551615."},
  };
  for (const Case& c : cases) {
    try {
      // Reaching ADD_FAILURE means the spoilt text was read without a throw.
      ReadTestRecord(c.json);
      ADD_FAILURE() << c.json;
    } catch (const ETestRecord& error) {
      EXPECT_EQ(error.message(), "This is not a usable test record: " + c.message);
    }
  }
  // A version whose printed answers or key do not match its question.
  TTestRecord record = test.Record(7);
  // The reader compares each version's printed answers with its question's: two letters against
  // the three of ABD are refused.
  record.Versions[1].Questions[0].Answers = "AB";
  EXPECT_THROW(ReadTestRecord(WriteTestRecord(record)), ETestRecord);
  record = test.Record(7);
  // Two printed questions now name the same question of the record, which the reader also refuses.
  record.Versions[1].Questions[1].Question = record.Versions[1].Questions[0].Question;
  EXPECT_THROW(ReadTestRecord(WriteTestRecord(record)), ETestRecord);
}

// The extension .pdf is replaced and other names gain .test.json; a dot in a directory name, or a
// name that is only ".pdf", is not taken as an extension to replace.
TEST(TestRecordTest, LivesBesideThePrintedFile) {
  EXPECT_EQ(RecordPathFor("out/Class 7b.pdf"), "out/Class 7b.test.json");
  EXPECT_EQ(RecordPathFor("out.d/test"), "out.d/test.test.json");
  EXPECT_EQ(RecordPathFor(".pdf"), ".pdf.test.json");
}

}  // namespace
