/*
 * Keeps the results of analysed tests for a question bank in a JSON file beside the bank, at the
 * path ResultsPathFor gives. RecordTestResult loads that file and puts in the new test's figures,
 * replacing any earlier result of the same test. It then writes the whole file back through
 * WriteFileAtomic, with ReadBankResults and WriteBankResults converting between the text and
 * TBankResults. QuestionRecords folds the stored tests into one record per question fingerprint,
 * and BankFingerprints gives the fingerprints of a bank's questions to match those records
 * against.
 */
#include "results/BankResults.h"

#include <ctime>
#include <filesystem>

#include "common/Files.h"
#include "common/Json.h"
#include "questions/QuestionMatch.h"
#include "results/FigureText.h"

namespace results {

namespace {

// Checked against the tests array's size before any test is parsed.
constexpr size_t MaxTests = 100'000;

[[noreturn]] void Wrong(const std::string& what) {
  throw EResultsFile("This is not a usable results file: " + what);
}

// A missing member and an explicit null both give no figure; any other value must be a number.
TFigure ReadFigure(const common::TJsonValue* value, std::string_view what) {
  if (!value || value->IsNull()) return std::nullopt;
  return value->Number(what);
}

TQuestionResult ReadQuestion(const common::TJsonValue& value) {
  TQuestionResult q;
  q.Fingerprint = value.Member("fingerprint").String("fingerprint");
  // Positions count from 1; 0 and anything over a billion are refused.
  q.Position = static_cast<size_t>(value.Member("position").Integer("position", 1, 1'000'000'000));
  q.Facility = ReadFigure(value.Find("facility"), "facility");
  q.Discrimination = ReadFigure(value.Find("discrimination"), "discrimination");
  q.UpperLower = ReadFigure(value.Find("upper_lower"), "upper_lower");
  // A missing or null blank count reads as 0, not as no figure.
  q.Blank = ReadFigure(value.Find("blank"), "blank").value_or(0);
  return q;
}

TTestResult ReadTest(const common::TJsonValue& value) {
  TTestResult test;
  test.Test = value.Member("test").String("test");
  // Only lowercase hex digits pass: "00ab12cd" is accepted, while "00AB12CD" and a seven-digit id
  // are refused.
  if (test.Test.size() != 8 || test.Test.find_first_not_of("0123456789abcdef") != std::string::npos)
    Wrong("\"test\" should be eight hexadecimal digits.");
  test.Analysed = value.Member("analysed").String("analysed");
  test.Pupils = static_cast<size_t>(value.Member("pupils").Integer("pupils", 0, 1'000'000'000));
  test.Mean = ReadFigure(value.Find("mean"), "mean");
  test.Sd = ReadFigure(value.Find("sd"), "sd");
  test.Kr20 = ReadFigure(value.Find("kr20"), "kr20");
  for (const common::TJsonValue& q : value.Member("questions").Array("questions")) test.Questions.push_back(ReadQuestion(q));
  return test;
}

}  // namespace

std::string ResultsPathFor(const std::string& bankPath) { return bankPath + ".results.json"; }

TTestResult TestResultOf(const marking::TTestRecord& record, const TClassFigures& figures, std::string analysed) {
  TTestResult test{record.TestName(), std::move(analysed), figures.Pupils, figures.Mean, figures.Sd, figures.Kr20, {}};
  for (const TQuestionFigures& q : figures.Questions)
    test.Questions.push_back({q.Fingerprint, q.Position, q.Facility, q.ItemRest, q.UpperLower, q.Blank});
  return test;
}

// Returns true when a result of the same test was replaced. The new result takes the earlier one's
// place, so tests keep the order in which they were first recorded.
bool AddTestResult(TBankResults& results, TTestResult test) {
  for (TTestResult& earlier : results.Tests)
    if (earlier.Test == test.Test) {
      earlier = std::move(test);
      return true;
    }
  results.Tests.push_back(std::move(test));
  return false;
}

std::string WriteBankResults(const TBankResults& results) {
  using common::JsonString;
  // Built by hand in a fixed layout. Every string goes through JsonString and every figure through
  // FigureJson, in the shape ReadBankResults reads back.
  std::string out = "{\n  \"format\": \"duzoruvuro results\",\n  \"version\": " +
                    std::to_string(TBankResults::FormatVersion) + ",\n  \"tests\": [";
  for (size_t t = 0; t < results.Tests.size(); ++t) {
    const TTestResult& test = results.Tests[t];
    out += (t ? ",\n    " : "\n    ");
    out += "{\"test\": " + JsonString(test.Test) + ", \"analysed\": " + JsonString(test.Analysed) +
           ", \"pupils\": " + std::to_string(test.Pupils) + ", \"mean\": " + FigureJson(test.Mean) +
           ", \"sd\": " + FigureJson(test.Sd) + ", \"kr20\": " + FigureJson(test.Kr20) + ",\n     \"questions\": [";
    for (size_t i = 0; i < test.Questions.size(); ++i) {
      const TQuestionResult& q = test.Questions[i];
      out += (i ? ",\n      " : "\n      ");
      out += "{\"fingerprint\": " + JsonString(q.Fingerprint) + ", \"position\": " + std::to_string(q.Position) +
             ", \"facility\": " + FigureJson(q.Facility) + ", \"discrimination\": " + FigureJson(q.Discrimination) +
             ", \"upper_lower\": " + FigureJson(q.UpperLower) + ", \"blank\": " + FigureJson(q.Blank) + "}";
    }
    out += "\n    ]}";
  }
  return out + "\n  ]\n}\n";
}

TBankResults ReadBankResults(std::string_view json) {
  try {
    const common::TJsonValue root = common::ParseJson(json);
    // The format member is checked first, so JSON of any other kind is refused with this message,
    // not with a missing-member error.
    if (!root.IsObject() || !root.Find("format") || root.Member("format").String("format") != "duzoruvuro results")
      Wrong("it is not a file of test results.");
    // Files of this version or any older one are read.
    if (root.Member("version").Integer("version", 1, 1'000'000) > TBankResults::FormatVersion)
      Wrong("it was written by a newer version of the program.");
    TBankResults results;
    const auto& tests = root.Member("tests").Array("tests");
    if (tests.size() > MaxTests) Wrong("it holds more than 100000 tests.");
    for (const common::TJsonValue& test : tests) results.Tests.push_back(ReadTest(test));
    return results;
  } catch (const common::EJsonError& error) {
    // JSON errors become EResultsFile. Wrong never returns, so control cannot fall off the end of
    // the function.
    Wrong(error.message());
  }
}

TBankResults LoadBankResults(const std::string& bankPath) {
  const std::string path = ResultsPathFor(bankPath);
  std::error_code error;
  // With the error_code form, a file whose existence cannot be checked is treated like a missing
  // one; both give empty results.
  if (!std::filesystem::exists(path, error)) return {};
  try {
    return ReadBankResults(common::ReadRegularFile(path, MaxResultsBytes));
  } catch (const EResultsFile& e) {
    // Only EResultsFile gets the path put in front of its message; other errors from reading the
    // file pass through as they are.
    throw EResultsFile(path + ": " + e.message());
  }
}

void SaveBankResults(const std::string& bankPath, const TBankResults& results) {
  common::WriteFileAtomic(ResultsPathFor(bankPath), WriteBankResults(results));
}

// Reads, changes and rewrites the whole file, stamping the analysis with the current UTC time.
// Returns whether an earlier result of this test was replaced.
bool RecordTestResult(const std::string& bankPath, const marking::TTestRecord& record, const TClassFigures& figures) {
  TBankResults results = LoadBankResults(bankPath);
  const bool replaced = AddTestResult(results, TestResultOf(record, figures, UtcNow()));
  SaveBankResults(bankPath, results);
  return replaced;
}

std::vector<std::string> BankFingerprints(const questions::TQuestionList& bank) {
  std::vector<std::string> fingerprints;
  fingerprints.reserve(bank.Count());
  // One fingerprint per question, in the bank's order, so index i belongs to question i.
  for (size_t i = 0; i < bank.Count(); ++i) fingerprints.push_back(questions::QuestionFingerprint(bank.Question(i)));
  return fingerprints;
}

std::unordered_map<std::string, TQuestionRecord> QuestionRecords(const TBankResults& results) {
  std::unordered_map<std::string, TQuestionRecord> records;
  // Tests are visited in stored order, so a later test overwrites the figures and LastTest, while
  // Tests counts every appearance. A question in test A and then test B ends with B's facility,
  // LastTest B and Tests 2.
  for (const TTestResult& test : results.Tests)
    for (const TQuestionResult& q : test.Questions) {
      TQuestionRecord& record = records[q.Fingerprint];
      ++record.Tests;
      record.Facility = q.Facility;
      record.Discrimination = q.Discrimination;
      record.LastTest = test.Test;
    }
  return records;
}

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r fills utc without a shared static buffer. The text has the form YYYY-MM-DDTHH:MM:SSZ,
  // 20 characters, which fits in text.
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace results
