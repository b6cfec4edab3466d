#pragma once
// What a marked test tells about the class and about each of its questions: the class's scores
// and their consistency, and for each question how many got it right, how each answer drew, and
// whether the stronger pupils did better on it than the weaker ones.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "marking/MarksTable.h"
#include "marking/TestRecord.h"
#include "results/Findings.h"

namespace results {

// A figure that cannot be computed for this class (one pupil, no spread, no key) is empty: it is
// said so, never divided by zero.
using TFigure = std::optional<double>;

struct TQuestionFigures {
  size_t Question = 0;  // index into the record's questions
  size_t Position = 0;  // in the bank when printed, from 1
  // In the bank now (from 1), when the bank is known: empty for a question removed since the test.
  std::optional<size_t> BankPosition;
  bool InBank = true;
  std::string Fingerprint;
  std::string Answers;  // the bank's letters of its answers
  char Key = '-';
  TFigure Facility;      // the share who answered right; empty without a key
  double Blank = 0;      // the share who left it blank
  double Several = 0;    // the share who marked more than one answer
  std::vector<double> Choices;  // the share choosing each answer, in the order of Answers
  // How often each answer was chosen alone by the strongest third of the class (by score).
  std::vector<size_t> StrongChoices;
  TFigure ItemRest;    // correlation of the question's mark with the rest of the test's score
  TFigure UpperLower;  // the share right in the upper 27% minus that in the lower 27%
  std::vector<TFinding> Findings;
};

struct TClassFigures {
  size_t Pupils = 0;
  int OutOf = 0;  // the questions with a key
  TFigure Mean, Median, Sd;
  std::vector<size_t> Distribution;  // pupils per score, from 0 to OutOf
  TFigure Kr20;  // internal consistency (Cronbach's alpha for right/wrong questions)
  TFigure Sem;   // standard error of measurement, in marks
  std::vector<std::string> Notes;  // about the class as a whole, in plain words
  std::vector<TQuestionFigures> Questions;  // in the bank's order when printed
};

// The upper and lower groups of the discrimination index: 27% of the class each.
constexpr double ExtremeGroupShare = 0.27;

// The figures of a class; pupils' answers are per question of the record (missing ones count as
// blank). Spreads are those of the class itself (divided by the number of pupils).
TClassFigures Analyse(const marking::TTestRecord& record, const std::vector<marking::TPupilMarks>& pupils);

// Places each question in the bank as it is now, given the fingerprints of its questions in
// order, and notes the questions no longer in it.
void PlaceInBank(TClassFigures& figures, const std::vector<std::string>& bankFingerprints);

}  // namespace results
