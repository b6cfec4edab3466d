/*
 * Scores pupils' marks against a test record and writes or reads them as CSV. TPupilMarks keeps
 * answers in record order, while the file lists questions in bank order from BankOrder, so both
 * writing and reading map through that order. Reading checks the header against the record before
 * any row is read. Each bad cell becomes an EMarksFile that names its line.
 */
#include "marking/MarksTable.h"

#include <algorithm>
#include <cstdio>

#include "common/Csv.h"
#include "common/Translate.h"

namespace marking {

bool IsRight(const TRecordQuestion& question, std::string_view answer) {
  // A key of '-' means no key, and such a question is never right. Two letters such as "AC" never
  // match a one-letter key.
  return question.Key != '-' && answer.size() == 1 && answer[0] == question.Key;
}

int Score(const TTestRecord& record, const TPupilMarks& pupil) {
  int score = 0;
  // Stops at the shorter of the two lists, so missing answers score nothing.
  for (size_t i = 0; i < record.Questions.size() && i < pupil.Answers.size(); ++i)
    score += IsRight(record.Questions[i], pupil.Answers[i]);
  return score;
}

int OutOf(const TTestRecord& record) {
  return static_cast<int>(std::count_if(record.Questions.begin(), record.Questions.end(),
                                        [](const TRecordQuestion& q) { return q.Key != '-'; }));
}

std::vector<size_t> BankOrder(const TTestRecord& record) {
  std::vector<size_t> order(record.Questions.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The sort is stable, so questions with equal positions keep their record order.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return record.Questions[a].Position < record.Questions[b].Position; });
  return order;
}

namespace {

const char* const FixedColumns[] = {"pupil", "version", "score", "out_of", "percent"};
constexpr size_t FixedCount = std::size(FixedColumns);

std::string Percent(int score, int outOf) {
  // When no question has a key, the cell is left empty instead of dividing by zero. 2 of 3 gives
  // "66.7".
  if (outOf == 0) return "";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 100.0 * score / outOf);
  return text;
}

std::string Flags(const TTestRecord& record, const TPupilMarks& pupil, const std::vector<size_t>& order) {
  std::string flags = pupil.SheetFlagged ? "sheet" : "";
  // Flagged questions are listed in bank order by their positions, after "sheet" if it is set.
  for (const size_t i : order)
    if (i < pupil.Flagged.size() && pupil.Flagged[i])
      flags += (flags.empty() ? "" : ";") + std::to_string(record.Questions[i].Position);
  return flags;
}

[[noreturn]] void NotOfThisTest(const std::string& why) {
  throw EMarksFile(common::Args(common::Tr("MarksTable", "This marks file is not of this test: %1", "%1 says why"), {why}));
}

[[noreturn]] void Wrong(size_t line, const std::string& what) {
  throw EMarksFile(common::Args(common::Tr("MarksTable", "line %1 of the marks file: %2", "%2 says what is wrong there"),
                                {std::to_string(line), what}));
}

// The bank's letters chosen, as written in a cell: each of the question's answers at most once.
std::string Choice(const std::string& cell, const TRecordQuestion& question, size_t line) {
  std::string letters;
  for (const char c : cell) {
    if (c == ' ') continue;
    // Spaces are ignored, and lower-case a to e are taken as capitals. Any other character must be
    // one of the question's answers and appear only once, or the line is rejected. Sorting makes
    // "ca" read as "AC", the same form Pupils stores.
    const char letter = (c >= 'a' && c <= 'e') ? static_cast<char>(c - 'a' + 'A') : c;
    if (question.Answers.find(letter) == std::string::npos || letters.find(letter) != std::string::npos)
      Wrong(line, "\"" + cell + "\" is not an answer of the question at position " + std::to_string(question.Position) +
                      " (" + question.Answers + ").");
    letters += letter;
  }
  std::sort(letters.begin(), letters.end());
  return letters;
}

void ReadFlags(const std::string& cell, const TTestRecord& record, TPupilMarks& pupil, size_t line) {
  size_t start = 0;
  // The bound is <= so the text after the last ';' is still read. An empty cell yields one empty
  // piece, which is skipped like the pieces of ";;".
  while (start <= cell.size()) {
    const size_t end = std::min(cell.find(';', start), cell.size());
    const std::string flag = cell.substr(start, end - start);
    start = end + 1;
    if (flag.empty()) continue;
    if (flag == "sheet") {
      pupil.SheetFlagged = true;
      continue;
    }
    bool found = false;
    for (size_t i = 0; i < record.Questions.size(); ++i)
      if (std::to_string(record.Questions[i].Position) == flag) pupil.Flagged[i] = found = true;
    if (!found) Wrong(line, "the flag \"" + flag + "\" names no question of the test.");
  }
}

}  // namespace

std::string WriteMarksCsv(const TTestRecord& record, const std::vector<TPupilMarks>& pupils) {
  const std::vector<size_t> order = BankOrder(record);
  common::TCsvRow header(std::begin(FixedColumns), std::end(FixedColumns));
  for (const size_t i : order) header.push_back("q" + std::to_string(record.Questions[i].Position));
  header.push_back("flags");
  std::string out = common::CsvLine(header);
  const int outOf = OutOf(record);
  for (const TPupilMarks& pupil : pupils) {
    const int score = Score(record, pupil);
    common::TCsvRow row{pupil.Pupil, std::string(1, pupil.Version), std::to_string(score), std::to_string(outOf),
                        Percent(score, outOf)};
    // When a pupil has fewer answers than the record has questions, the remaining cells are left
    // empty.
    for (const size_t i : order) row.push_back(i < pupil.Answers.size() ? pupil.Answers[i] : std::string());
    row.push_back(Flags(record, pupil, order));
    out += common::CsvLine(row);
  }
  return out;
}

std::vector<TPupilMarks> ReadMarksCsv(const TTestRecord& record, std::string_view csv) {
  std::vector<common::TCsvRow> rows;
  try {
    rows = common::ReadCsv(csv);
  } catch (const common::ECsvError& error) {
    throw EMarksFile(common::Args(common::Tr("MarksTable", "The marks file cannot be read: %1"), {error.message()}));
  }
  if (rows.empty()) throw EMarksFile(common::Tr("MarksTable", "The marks file is empty."));
  const common::TCsvRow& header = rows[0];
  const std::vector<size_t> order = BankOrder(record);
  if (header.size() < FixedCount || !std::equal(std::begin(FixedColumns), std::end(FixedColumns), header.begin()))
    throw EMarksFile(common::Tr("MarksTable",
                                "This is not a marks file: its first line should start with pupil,version,score,out_of,percent."));
  // The header must hold exactly the fixed columns, one q column per question and "flags" last.
  // The count in the message is guarded so that a header shorter than the fixed columns plus one
  // gives 0.
  if (header.size() != FixedCount + order.size() + 1 || header.back() != "flags")
    NotOfThisTest(common::Args(common::Tr("MarksTable", "it has %1 question columns, and the test has %2 questions."),
                               {std::to_string(header.size() >= FixedCount + 1 ? header.size() - FixedCount - 1 : 0),
                                std::to_string(order.size())}));
  // The columns must name the positions in bank order, so a file with the same questions in
  // another order is rejected.
  for (size_t column = 0; column < order.size(); ++column)
    if (header[FixedCount + column] != "q" + std::to_string(record.Questions[order[column]].Position))
      NotOfThisTest("its column \"" + header[FixedCount + column] + "\" should be \"q" +
                    std::to_string(record.Questions[order[column]].Position) + "\".");
  std::vector<TPupilMarks> pupils;
  for (size_t r = 1; r < rows.size(); ++r) {
    const common::TCsvRow& row = rows[r];
    const size_t line = r + 1;
    if (row.size() != header.size())
      Wrong(line, "it has " + std::to_string(row.size()) + " fields, and the first line " + std::to_string(header.size()) + ".");
    // score, out_of and percent are not read back: Score and OutOf recompute them from the
    // answers.
    TPupilMarks pupil;
    pupil.Pupil = row[0];
    if (row[1].size() != 1 || !record.Version(row[1][0])) Wrong(line, "\"" + row[1] + "\" is not a version of the test.");
    pupil.Version = row[1][0];
    pupil.Answers.resize(record.Questions.size());
    pupil.Flagged.resize(record.Questions.size());
    // Each column's answer goes back to its record index through order.
    for (size_t column = 0; column < order.size(); ++column)
      pupil.Answers[order[column]] = Choice(row[FixedCount + column], record.Questions[order[column]], line);
    ReadFlags(row.back(), record, pupil, line);
    pupils.push_back(std::move(pupil));
  }
  return pupils;
}

}  // namespace marking
