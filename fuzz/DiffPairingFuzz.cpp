// Two arbitrary banks compared: every question of each side is paired once or listed as only
// there, a bank compared with itself is the same, and so is a bank with its questions reordered.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "FuzzQuestions.h"
#include "questions/QuestionMatch.h"

namespace {

void CheckAccounted(const questions::TBankDiff& diff, size_t a, size_t b) {
  std::vector<size_t> inA = diff.OnlyInA, inB = diff.OnlyInB;
  for (const questions::TQuestionChange& change : diff.Changed) {
    inA.push_back(change.A);
    inB.push_back(change.B);
    if (change.What.empty()) std::abort();
  }
  std::sort(inA.begin(), inA.end());
  std::sort(inB.begin(), inB.end());
  if (std::adjacent_find(inA.begin(), inA.end()) != inA.end() || (!inA.empty() && inA.back() >= a)) std::abort();
  if (std::adjacent_find(inB.begin(), inB.end()) != inB.end() || (!inB.empty() && inB.back() >= b)) std::abort();
  // What is neither only on one side nor changed was paired with an equal question: the counts agree.
  if (a - inA.size() != b - inB.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t split = bytes.find('\x1D');
  const questions::TQuestions a = fuzz::QuestionsFrom(bytes.substr(0, split));
  const questions::TQuestions b =
      fuzz::QuestionsFrom(split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));
  const std::vector<const questions::TMechQuestion*> left = fuzz::Pointers(a), right = fuzz::Pointers(b);
  CheckAccounted(questions::DiffBanks(left, right), left.size(), right.size());
  if (!questions::DiffBanks(left, left).Same()) std::abort();
  std::vector<const questions::TMechQuestion*> reversed(left.rbegin(), left.rend());
  if (!questions::DiffBanks(left, reversed).Same()) std::abort();
  return 0;
}
