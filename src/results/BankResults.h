#pragma once
// What the bank remembers of the tests that used its questions: NAME.vk.results.json beside the
// bank (the bank itself is never touched). Each analysed test adds its figures, per question by
// the question's fingerprint, so that a question moved, edited in its key or placed elsewhere
// keeps its record, and a question deleted keeps it too until it comes back:
//
//   {
//     "format": "duzoruvuro results", "version": 1,
//     "tests": [                         -- in the order first analysed
//       {"test": "1f0c33a7",             -- the printed test's number; analysing it again replaces it
//        "analysed": "2026-12-14T18:40:00Z",
//        "pupils": 28, "mean": 14.25, "sd": 3.1, "kr20": 0.71,   -- null where not computed
//        "questions": [
//          {"fingerprint": "9ad1...", "position": 3,   -- position: in the bank when printed
//           "facility": 0.82, "discrimination": 0.31, "upper_lower": 0.4, "blank": 0.04}, ...
//        ]}, ...
//     ]
//   }
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Exception.h"
#include "marking/TestRecord.h"
#include "questions/QuestionList.h"
#include "results/ItemAnalysis.h"

namespace results {

class EResultsFile : public common::Exception {
public:
  using common::Exception::Exception;
};

struct TQuestionResult {
  std::string Fingerprint;
  size_t Position = 0;
  TFigure Facility, Discrimination, UpperLower;
  double Blank = 0;
  bool operator==(const TQuestionResult&) const = default;
};

struct TTestResult {
  std::string Test;      // eight hexadecimal digits
  std::string Analysed;  // UTC, as 2026-12-14T18:40:00Z
  size_t Pupils = 0;
  TFigure Mean, Sd, Kr20;
  std::vector<TQuestionResult> Questions;
  bool operator==(const TTestResult&) const = default;
};

struct TBankResults {
  static constexpr int FormatVersion = 1;
  std::vector<TTestResult> Tests;
  bool operator==(const TBankResults&) const = default;
};

// A question's record over the tests: how many used it, and its figures in the last of them.
struct TQuestionRecord {
  size_t Tests = 0;
  TFigure Facility, Discrimination;
  std::string LastTest;
};

constexpr uint64_t MaxResultsBytes = 64 * 1024 * 1024;

// NAME.vk.results.json for NAME.vk.
std::string ResultsPathFor(const std::string& bankPath);

TTestResult TestResultOf(const marking::TTestRecord& record, const TClassFigures& figures, std::string analysed);
// Adds a test's figures; an earlier analysis of the same test is replaced in its place, so that a
// test analysed twice counts once. Tells whether it replaced one.
bool AddTestResult(TBankResults& results, TTestResult test);

std::string WriteBankResults(const TBankResults& results);
// Throws EResultsFile in plain words.
TBankResults ReadBankResults(std::string_view json);
// The results kept beside a bank; none when there is no such file yet. Throws EResultsFile naming
// the file.
TBankResults LoadBankResults(const std::string& bankPath);
// Writes them beside the bank atomically: a failed save leaves the old file whole. Throws.
void SaveBankResults(const std::string& bankPath, const TBankResults& results);

// Adds a class's figures to the results beside the bank, now. Tells whether they replaced an
// earlier analysis of the same test. Throws when the results file cannot be read or written.
bool RecordTestResult(const std::string& bankPath, const marking::TTestRecord& record, const TClassFigures& figures);

// The fingerprints of a bank's questions, in its order.
std::vector<std::string> BankFingerprints(const questions::TQuestionList& bank);

// Each question's record, by fingerprint.
std::unordered_map<std::string, TQuestionRecord> QuestionRecords(const TBankResults& results);

// The moment now, as TTestResult::Analysed writes it.
std::string UtcNow();

}  // namespace results
