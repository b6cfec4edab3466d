/*
 * Reads a CSV of answers typed from a printed test's sheets and turns it into the same per-pupil
 * marks as a marked class's file, checked against the test's record. ReadClassMarks looks only at
 * the first line, through IsTypedAnswersCsv, to pick this reader or ReadMarksCsv. The reader
 * checks that the header's question columns run 1, 2, 3… and that their count equals the record's
 * questions. For each row it picks the pupil's version and sends each printed column through that
 * version's TPrintedQuestion to the record's question index, turning printed letters into sorted
 * bank letters.
 */
#include "marking/TypedAnswers.h"

#include <algorithm>

#include "common/Csv.h"
#include "common/Translate.h"

namespace marking {

namespace {

// Question columns begin after these two, so header[2] must be "1".
constexpr size_t FixedCount = 2;  // pupil, version

[[noreturn]] void Wrong(size_t line, const std::string& what) {
  throw EMarksFile(common::Args(common::Tr("TypedAnswers", "line %1 of the answers file: %2", "%2 says what is wrong there"),
                                {std::to_string(line), what}));
}

bool IsTypedHeader(const common::TCsvRow& header) {
  // At least one question column is required, so a header of only "pupil,version" is not typed
  // answers.
  return header.size() > FixedCount && header[0] == "pupil" && header[1] == "version" && header[2] == "1";
}

// The printed question's answers as a cell gives them, turned into the bank's letters.
std::string BankLetters(const std::string& cell, const TPrintedQuestion& printed, size_t number, size_t line) {
  // Spaces are skipped and lower case is taken as upper case. With Answers "CADB", the cell "ba"
  // gives B→A and a→C, which sort to "AC"; an empty cell gives "", a blank.
  std::string letters;
  for (const char c : cell) {
    if (c == ' ') continue;
    const char letter = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    const char bank = printed.BankLetter(letter);
    // The repeat test is on the bank's letter, so "AA" is rejected, as is any letter past the
    // printed answers.
    if (!bank || letters.find(bank) != std::string::npos)
      Wrong(line, "\"" + cell + "\" is not an answer of question " + std::to_string(number) + " as printed (A to " +
                      std::string(1, static_cast<char>('A' + printed.Answers.size() - 1)) + ").");
    letters += bank;
  }
  // Sorting makes the order in which marks were typed irrelevant.
  std::sort(letters.begin(), letters.end());
  return letters;
}

const TRecordVersion& VersionOf(const TTestRecord& record, const std::string& cell, size_t line) {
  // An empty cell is accepted only when the test has one version; otherwise it falls through and
  // is looked up as '\0'.
  if (cell.empty() && record.Versions.size() == 1) return record.Versions[0];
  // A cell longer than one character is looked up as '\0'.
  const char letter = cell.size() == 1 ? cell[0] : '\0';
  const TRecordVersion* version = record.Version(letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter);
  if (!version) Wrong(line, "\"" + cell + "\" is not a version of the test.");
  return *version;
}

}  // namespace

bool IsTypedAnswersCsv(std::string_view csv) {
  // Only the first line is parsed, so the rest of the text cannot make the test fail; with no line
  // break the whole text is taken.
  const size_t end = csv.find_first_of("\r\n");
  try {
    const std::vector<common::TCsvRow> rows = common::ReadCsv(csv.substr(0, end), {1, 10'000});
    return !rows.empty() && IsTypedHeader(rows[0]);
  } catch (const common::ECsvError&) {
    return false;
  }
}

std::vector<TPupilMarks> ReadTypedAnswersCsv(const TTestRecord& record, std::string_view csv) {
  std::vector<common::TCsvRow> rows;
  try {
    rows = common::ReadCsv(csv);
  } catch (const common::ECsvError& error) {
    throw EMarksFile(common::Args(common::Tr("TypedAnswers", "The answers file cannot be read: %1"), {error.message()}));
  }
  if (rows.empty()) throw EMarksFile(common::Tr("TypedAnswers", "The answers file is empty."));
  const common::TCsvRow& header = rows[0];
  if (!IsTypedHeader(header))
    throw EMarksFile(
        common::Tr("TypedAnswers", "This is not a file of typed answers: its first line should start with pupil,version,1."));
  // IsTypedHeader guarantees count is at least 1.
  const size_t count = header.size() - FixedCount;
  for (size_t column = 0; column < count; ++column)
    if (header[FixedCount + column] != std::to_string(column + 1))
      throw EMarksFile("The answers file's column \"" + header[FixedCount + column] + "\" should be \"" +
                       std::to_string(column + 1) + "\".");
  // Only the count is compared, so another test with the same number of questions passes this
  // check.
  if (count != record.Questions.size())
    throw EMarksFile(common::Args(common::Tr("TypedAnswers", "This answers file is not of this test: it has %1 question "
                                                             "columns, and the test has %2 questions."),
                                  {std::to_string(count), std::to_string(record.Questions.size())}));
  std::vector<TPupilMarks> pupils;
  pupils.reserve(rows.size() - 1);
  for (size_t r = 1; r < rows.size(); ++r) {
    const common::TCsvRow& row = rows[r];
    const size_t line = r + 1;
    // Longer rows are rejected; shorter ones are allowed, and their missing answers stay blank.
    if (row.size() > header.size())
      Wrong(line, "it has " + std::to_string(row.size()) + " fields, and the first line " + std::to_string(header.size()) + ".");
    TPupilMarks pupil;
    pupil.Pupil = row[0];
    const TRecordVersion& version = VersionOf(record, row.size() > 1 ? row[1] : std::string(), line);
    pupil.Version = version.Letter;
    // Answers are indexed by the record's question, not by printed order; Flagged stays at its
    // defaults.
    pupil.Answers.resize(record.Questions.size());
    pupil.Flagged.resize(record.Questions.size());
    // Stops at the shorter of the version's questions and the row. Column n goes to
    // printed.Question, so if a version prints question 3 first, column 1 fills Answers[2].
    for (size_t n = 0; n < version.Questions.size() && FixedCount + n < row.size(); ++n) {
      const TPrintedQuestion& printed = version.Questions[n];
      pupil.Answers[printed.Question] = BankLetters(row[FixedCount + n], printed, n + 1, line);
    }
    pupils.push_back(std::move(pupil));
  }
  return pupils;
}

std::vector<TPupilMarks> ReadClassMarks(const TTestRecord& record, std::string_view csv) {
  return IsTypedAnswersCsv(csv) ? ReadTypedAnswersCsv(record, csv) : ReadMarksCsv(record, csv);
}

}  // namespace marking
