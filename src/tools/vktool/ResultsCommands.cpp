/*
 * Analyses a marked test and lists what a bank keeps of its tests. RunResults reads the test
 * record, reads the class's marks against that record and computes the figures. When a bank is
 * found, given by --bank or lying beside the record under the name the record holds, the figures
 * are matched to its questions and stored in its results. PrintBankRecords joins the bank's
 * current fingerprints with those stored results, which are keyed by fingerprint rather than by
 * position.
 */
#include "tools/vktool/ResultsCommands.h"

#include <filesystem>
#include <iostream>
#include <unordered_set>

#include "common/Files.h"
#include "common/Translate.h"
#include "marking/TypedAnswers.h"
#include "results/BankResults.h"
#include "results/FigureText.h"
#include "results/FiguresReport.h"

namespace vktool {

namespace fs = std::filesystem;

namespace {

// The largest marks file read, 64 MiB.
constexpr uint64_t MaxMarksBytes = 64 * 1024 * 1024;

// Marks-file errors gain the file's path in front; other errors pass through unchanged.
std::vector<marking::TPupilMarks> ReadMarksFile(const marking::TTestRecord& record, const std::string& path) {
  try {
    return marking::ReadClassMarks(record, common::ReadRegularFile(path, MaxMarksBytes));
  } catch (const marking::EMarksFile& error) {
    throw marking::EMarksFile(path + ": " + error.message());
  }
}

// The bank the record names when it lies beside the record; empty when it does not.
std::string BankBeside(const std::string& recordPath, const marking::TTestRecord& record) {
  const fs::path beside = fs::path(recordPath).parent_path() / record.Bank;
  std::error_code error;
  // The error_code form turns a failing check into an empty result instead of an exception; an
  // empty Bank name returns empty without touching the file system.
  return !record.Bank.empty() && fs::is_regular_file(beside, error) ? beside.string() : std::string();
}

}  // namespace

int RunResults(TArgs& args) {
  const bool json = args.TakeFlag("--json");
  const bool noRecord = args.TakeFlag("--no-record");
  const std::optional<std::string> bankOption = args.TakeOption("--bank");
  const std::vector<std::string> files = args.Expect(2);
  const marking::TTestRecord record = marking::ReadTestRecordFile(files[0]);
  results::TClassFigures figures = results::Analyse(record, ReadMarksFile(record, files[1]));
  // --bank overrides the bank beside the record.
  const std::string bank = bankOption ? *bankOption : BankBeside(files[0], record);
  if (!bank.empty()) {
    questions::TQuestionList list;
    list.LoadQuestionFile(bank);
    // The figures are placed in the bank before they are printed and recorded.
    results::PlaceInBank(figures, results::BankFingerprints(list));
  }
  std::cout << (json ? results::FiguresJson(figures, record.TestName()) : results::FiguresText(figures, record.TestName()));
  // The message goes to standard error, so standard output holds only the figures, for example the
  // JSON.
  if (!bank.empty() && !noRecord) {
    const bool replaced = results::RecordTestResult(bank, record, figures);
    std::cerr << common::Args(replaced ? common::Tr("vktool", "Recorded in %1, replacing the earlier analysis of this test.")
                                       : common::Tr("vktool", "Recorded in %1."),
                              {results::ResultsPathFor(bank)})
              << "\n";
  }
  return 0;
}

void PrintBankRecords(const std::string& bankPath) {
  questions::TQuestionList list;
  list.LoadQuestionFile(bankPath);
  const results::TBankResults kept = results::LoadBankResults(bankPath);
  // The kept records, keyed by fingerprint.
  const auto records = results::QuestionRecords(kept);
  std::cout << common::Args(common::Tr("vktool", "%1: %2 questions, %3 tests analysed"),
                            {common::BareFileName(bankPath), std::to_string(list.Count()), std::to_string(kept.Tests.size())})
            << "\n";
  for (const results::TTestResult& test : kept.Tests)
    std::cout << common::Args(common::Tr("vktool", "  test %1 (%2): %3 pupils, mean %4, KR-20 %5"),
                              {test.Test, test.Analysed, std::to_string(test.Pupils), results::FigureText(test.Mean),
                               results::FigureText(test.Kr20)})
              << "\n";
  const std::vector<std::string> fingerprints = results::BankFingerprints(list);
  // Questions are numbered by bank position from 1; one with no kept record is reported as never
  // used.
  for (size_t i = 0; i < fingerprints.size(); ++i) {
    const auto found = records.find(fingerprints[i]);
    if (found == records.end()) {
      std::cout << common::Args(common::Tr("vktool", "%1: never used"), {std::to_string(i + 1)}) << "\n";
      continue;
    }
    const results::TQuestionRecord& r = found->second;
    std::cout << common::Args(common::Tr("vktool", "%1: used in %2 tests; last facility %3, discrimination %4"),
                              {std::to_string(i + 1), std::to_string(r.Tests), results::FigureText(r.Facility),
                               results::FigureText(r.Discrimination)})
              << "\n";
  }
  const std::unordered_set<std::string> inBank(fingerprints.begin(), fingerprints.end());
  size_t gone = 0;
  // Each record whose fingerprint matches no question now in the bank is counted once.
  for (const auto& [fingerprint, record] : records) gone += !inBank.count(fingerprint);
  if (gone)
    std::cout << common::Args(common::Tr("vktool", "%1 records of questions no longer in the bank"), {std::to_string(gone)})
              << "\n";
}

}  // namespace vktool
