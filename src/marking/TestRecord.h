#pragma once
// The record of a printed paper test: what marking a scanned answer sheet needs besides the scan.
// Printing a test with answer sheets writes it beside the PDF as NAME.test.json:
//
//   {
//     "format": "duzoruvuro test record", "version": 1,
//     "test": "1f0c33a7",            -- eight hexadecimal digits, printed on every sheet
//     "bank": "Gears.vk",            -- the bank's file name
//     "seed": 481516, "shuffle": "both",   -- as the print was made (none, questions, answers, both)
//     "pupil_digits": 0,             -- columns of the sheets' pupil-number grid
//     "questions": [                 -- the test's questions in the order they were chosen
//       {"position": 3, "fingerprint": "9ad1...", "answers": "ABCD", "key": "B"}, ...
//     ],                             -- position in the bank (from 1), the bank's letters of its
//                                    -- answers (empty slots left out) and of the correct one
//                                    -- when printed; fingerprint names the question
//     "versions": [
//       {"letter": "A", "questions": [
//         {"question": 2, "answers": "CADB", "key": "B"}, ...   -- in printed order
//       ]}, ...                      -- "question": which of the test's questions (from 1);
//     ]                              -- "answers": the bank's letter of each printed answer, in
//   }                                -- printed order; "key": the printed letter of the correct one
//
// A question without a correct answer has the key "-".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Exception.h"

namespace marking {

// A record that cannot be read; the message says what is wrong in plain words.
class ETestRecord : public common::Exception {
public:
  using common::Exception::Exception;
};

struct TRecordQuestion {
  size_t Position = 0;      // in the bank when printed, from 1
  std::string Fingerprint;  // questions::QuestionFingerprint
  std::string Answers;      // the bank's letters of its answers, empty slots left out ("ABD")
  char Key = '-';           // the bank's letter of the correct answer, '-' for none
  bool operator==(const TRecordQuestion&) const = default;
};

struct TPrintedQuestion {
  size_t Question = 0;  // index into TTestRecord::Questions, from 0
  std::string Answers;  // the bank's letters in printed order ("CADB": printed A is the bank's C)
  char Key = '-';       // the printed letter of the correct answer, '-' for none
  // The bank's letter of a printed letter, or '\0' when the question has no such answer.
  char BankLetter(char printed) const;
  bool operator==(const TPrintedQuestion&) const = default;
};

struct TRecordVersion {
  char Letter = 'A';
  std::vector<TPrintedQuestion> Questions;  // in printed order
  bool operator==(const TRecordVersion&) const = default;
};

struct TTestRecord {
  static constexpr int FormatVersion = 1;
  uint32_t Test = 0;  // the test's number, printed on its sheets
  std::string Bank;   // UTF-8
  uint64_t Seed = 0;
  std::string Shuffle = "none";
  int PupilDigits = 0;
  std::vector<TRecordQuestion> Questions;
  std::vector<TRecordVersion> Versions;

  // The version of a letter, or nullptr.
  const TRecordVersion* Version(char letter) const;
  // The test's number as it is written: eight hexadecimal digits.
  std::string TestName() const;
  bool operator==(const TTestRecord&) const = default;
};

// The number that tells one printed test from another: a hash of the questions, their printed
// orders and the seed, so that printing the same test again gives the same number.
uint32_t TestNumber(const TTestRecord& record);

std::string WriteTestRecord(const TTestRecord& record);
// Reads and checks a record: every index and letter in range. Throws ETestRecord.
TTestRecord ReadTestRecord(std::string_view json);
// The record of a file (at most MaxRecordBytes); the message names the file. Throws.
constexpr uint64_t MaxRecordBytes = 16 * 1024 * 1024;
TTestRecord ReadTestRecordFile(const std::string& path);

// NAME.test.json for a print going to NAME.pdf (or NAME).
std::string RecordPathFor(const std::string& printedFile);

}  // namespace marking
