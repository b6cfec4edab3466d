#pragma once
// Questions compared as a teacher reads them: repeats within and across banks, and what differs
// between two copies of a bank.
#include <cstddef>
#include <string>
#include <vector>

#include "questions/MechQuestion.h"

namespace questions {

// The question's text and answers with markup, runs of spaces and letter case set aside, the
// answers in any order (empty answer slots left out). Equal keys: the same question.
std::string ContentKey(const TMechQuestion& question);

// The content and the picture's name: questions with equal keys are the same question (the same
// words over another picture make another question).
std::string IdentityKey(const TMechQuestion& question);
// Sixteen hexadecimal digits that name a question by its IdentityKey, whatever its place in the
// bank: moving a question, changing its topics or its correct answer keep it; changing its words
// or its picture make another question.
std::string QuestionFingerprint(const TMechQuestion& question);

// A question that repeats an earlier one: of the bank (OfBank, Of its position), or of the same
// import (Of the earlier imported question's index). Positions count from 0.
struct TRepeat {
  size_t Imported = 0;
  bool OfBank = false;
  size_t Of = 0;
};
// The imported questions that repeat a question of the bank or one imported before them: the same
// content (ContentKey) over the same picture.
std::vector<TRepeat> FindRepeats(const std::vector<const TMechQuestion*>& bank,
                                 const std::vector<const TMechQuestion*>& imported);

// A question of A whose counterpart in B differs: what changed, as "text", "answer B",
// "correct answer", "topics", "picture".
struct TQuestionChange {
  size_t A = 0, B = 0;  // positions, from 0
  std::vector<std::string> What;
};
struct TBankDiff {
  std::vector<size_t> OnlyInA, OnlyInB;  // positions, from 0
  std::vector<TQuestionChange> Changed;
  bool Same() const { return OnlyInA.empty() && OnlyInB.empty() && Changed.empty(); }
};
// Questions are paired by content first (ContentKey), then the rest by position; the order of
// the questions in a bank is not a difference.
TBankDiff DiffBanks(const std::vector<const TMechQuestion*>& a, const std::vector<const TMechQuestion*>& b);

}  // namespace questions
