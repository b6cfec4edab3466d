/*
 * Builds the test record of a print from the printed bank: record questions follow the print
 * sequence, there is one record version per printed version, and the test number is derived last.
 * WithTestNumber builds a throwaway record only to learn that number. SaveTestRecord writes a
 * record beside the printed file.
 */
#include "marking/PrintedTestRecord.h"

#include <algorithm>

#include "common/Files.h"
#include "questions/QuestionMatch.h"

namespace marking {

namespace {

const char* ShuffleName(questions::TShuffle shuffle) {
  switch (shuffle) {
    case questions::TShuffle::shNone: return "none";
    case questions::TShuffle::shQuestions: return "questions";
    case questions::TShuffle::shAnswers: return "answers";
    case questions::TShuffle::shBoth: return "both";
  }
  // Reached only for a value outside the four named ones.
  return "none";
}

// Slot 0 is 'A', slot 1 is 'B'.
char SlotLetter(size_t slot) { return static_cast<char>('A' + slot); }

}  // namespace

TTestRecord MakeTestRecord(const questions::TPrintedBank& printed, std::string bank, const std::vector<size_t>& positions) {
  TTestRecord record;
  record.Bank = std::move(bank);
  const questions::TVersionOptions& options = printed.Options().Versions;
  record.Seed = options.Seed;
  record.PupilDigits = printed.Options().PupilDigits;
  record.Shuffle = ShuffleName(options.Shuffle);
  const auto& sequence = printed.Sequence();
  for (size_t i = 0; i < sequence.size(); ++i) {
    const questions::TMechQuestion& question = *sequence[i];
    TRecordQuestion q;
    // Without a given position, question i is numbered i + 1.
    q.Position = i < positions.size() ? positions[i] : i + 1;
    q.Fingerprint = questions::QuestionFingerprint(question);
    record.Questions.push_back(std::move(q));
  }
  for (const questions::TTestVersion& version : printed.Versions().Versions) {
    TRecordVersion out;
    out.Letter = version.Letter;
    for (const questions::TVersionQuestion& place : version.Questions) {
      const questions::TMechQuestion& question = *sequence[place.Source];
      TPrintedQuestion p;
      p.Question = place.Source;
      // The version's answers as slot letters in its printed order: slots 2,0,1 give "CAB".
      for (const uint16_t slot : place.AnswerSlots) p.Answers += SlotLetter(slot);
      p.Key = place.CorrectLetter(question);
      out.Questions.push_back(std::move(p));
    }
    record.Versions.push_back(std::move(out));
  }
  // Every version prints the same answers of a question, in its own order.
  if (!record.Versions.empty())
    for (const TPrintedQuestion& p : record.Versions.front().Questions) {
      TRecordQuestion& q = record.Questions[p.Question];
      q.Answers = p.Answers;
      std::sort(q.Answers.begin(), q.Answers.end());
      q.Key = p.Key == '-' ? '-' : p.BankLetter(p.Key);
    }
  // The number is computed from the finished record, so this step comes after everything else is
  // filled in.
  record.Test = TestNumber(record);
  return record;
}

questions::TPrintOptions WithTestNumber(const std::vector<const questions::TMechQuestion*>& sequence,
                                        questions::TPrintOptions options) {
  if (!options.AnswerSheet) return options;
  // The bank name and positions are left empty because only the Test field is used.
  options.Test = MakeTestRecord(questions::TPrintedBank(sequence, options), {}, {}).Test;
  return options;
}

std::string SaveTestRecord(const TTestRecord& record, const std::string& printedFile) {
  const std::string path = RecordPathFor(printedFile);
  common::WriteFileAtomic(path, WriteTestRecord(record));
  return path;
}

}  // namespace marking
