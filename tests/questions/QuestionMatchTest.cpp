#include "questions/QuestionMatch.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace questions;

namespace {

TMechQuestion Question(std::string text, std::vector<std::string> answers, int32_t correct, uint16_t topics) {
  TMechQuestion q;
  q.Text = std::move(text);
  answers.resize(5);
  q.Answers = answers;
  q.CorrectAnswer = correct;
  q.Topics = topics;
  return q;
}

std::vector<const TMechQuestion*> Pointers(const std::vector<TMechQuestion>& bank) {
  std::vector<const TMechQuestion*> all;
  for (const TMechQuestion& q : bank) all.push_back(&q);
  return all;
}

}  // namespace

// Questions of the same content pair first with one that differs in nothing else: a bank compared
// with itself in another order is the same, and a change is found on the question that changed.
TEST(DiffBanks, QuestionsMovedAboutAreNoChange) {
  std::vector<TMechQuestion> bank = {Question("Same", {"a", "b"}, 0, 1), Question("same", {"a", "b"}, 0, 1),
                                     Question("SAME", {"b", "a"}, 1, 2), Question("other", {"x", "y"}, 1, 0)};
  std::vector<const TMechQuestion*> a = Pointers(bank), reversed(a.rbegin(), a.rend());
  EXPECT_TRUE(DiffBanks(a, reversed).Same());
  std::rotate(reversed.begin(), reversed.begin() + 1, reversed.end());
  EXPECT_TRUE(DiffBanks(a, reversed).Same());

  std::vector<TMechQuestion> changed = bank;
  changed[1].Topics = 4;
  std::vector<const TMechQuestion*> b = Pointers(changed);
  std::reverse(b.begin(), b.end());
  const TBankDiff diff = DiffBanks(a, b);
  ASSERT_EQ(diff.Changed.size(), 1u);
  EXPECT_EQ(diff.Changed[0].What, std::vector<std::string>{"topics"});
  EXPECT_TRUE(diff.OnlyInA.empty());
  EXPECT_TRUE(diff.OnlyInB.empty());
}
