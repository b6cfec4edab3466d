// The results kept beside a bank: written and read back, a test analysed twice counted once, each
// question's record found by its fingerprint, and a damaged file refused in plain words.
#include "results/BankResults.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "common/Files.h"
#include "support/TestSupport.h"

namespace {

using namespace results;

TTestResult Analysed(std::string name, std::vector<TQuestionResult> questions) {
  return {std::move(name), "2026-12-14T18:40:00Z", 6, 1.5, 0.9574, std::nullopt, std::move(questions)};
}

TEST(BankResultsTest, KeepsEachQuestionsRecordByFingerprintAndCountsATestOnce) {
  TBankResults results;
  EXPECT_FALSE(AddTestResult(results, Analysed("0000000a", {{"f1", 1, 0.5, 0.25, 0.5, 0}, {"f2", 2, 1, std::nullopt, 0, 0}})));
  EXPECT_FALSE(AddTestResult(results, Analysed("0000000b", {{"f2", 4, 0.75, -0.125, 0.5, 0.25}})));
  // Test a again, with its marks mended: it replaces the first analysis in its place.
  EXPECT_TRUE(AddTestResult(results, Analysed("0000000a", {{"f1", 1, 0.625, 0.3, 0.5, 0}, {"f2", 2, 1, std::nullopt, 0, 0}})));
  ASSERT_EQ(results.Tests.size(), 2u);

  const auto records = QuestionRecords(results);
  EXPECT_EQ(records.at("f1").Tests, 1u);
  EXPECT_EQ(records.at("f1").Facility, 0.625);
  EXPECT_EQ(records.at("f2").Tests, 2u);  // its last figures are test b's, where it sat at 4
  EXPECT_EQ(records.at("f2").Facility, 0.75);
  EXPECT_EQ(records.at("f2").Discrimination, -0.125);
  EXPECT_EQ(records.at("f2").LastTest, "0000000b");
  EXPECT_FALSE(records.count("f3"));

  EXPECT_EQ(ReadBankResults(WriteBankResults(results)), results);
}

TEST(BankResultsTest, SavesBesideTheBankAndRefusesADamagedFile) {
  const testsupport::TTempDir folder;
  const std::string bank = (folder / "Gears.vk").string();
  EXPECT_TRUE(LoadBankResults(bank).Tests.empty());  // never analysed
  TBankResults results;
  AddTestResult(results, Analysed("0000000a", {{"f1", 1, 0.5, 0.25, 0.5, 0}}));
  SaveBankResults(bank, results);
  EXPECT_TRUE(std::filesystem::exists(folder / "Gears.vk.results.json"));
  EXPECT_EQ(LoadBankResults(bank), results);

  struct Case { std::string json, message; } cases[] = {
      {"{\"format\": \"duzoruvuro test record\"}", "This is not a usable results file: it is not a file of test results."},
      {"{\"format\": \"duzoruvuro results\", \"version\": 2, \"tests\": []}",
       "This is not a usable results file: it was written by a newer version of the program."},
      {"{\"format\": \"duzoruvuro results\", \"version\": 1, \"tests\": [{\"test\": \"xyz\"}]}",
       "This is not a usable results file: \"test\" should be eight hexadecimal digits."},
  };
  for (const Case& c : cases) {
    try {
      ReadBankResults(c.json);
      ADD_FAILURE() << c.json;
    } catch (const EResultsFile& error) {
      EXPECT_EQ(error.message(), c.message);
    }
  }
  common::WriteFileAtomic(folder / "Gears.vk.results.json", "{\"format\": ");
  EXPECT_THROW(LoadBankResults(bank), EResultsFile);
}

}  // namespace
