// Versions of a paper test: the generator, the shuffles, and the answers that keep their places.
#include "questions/TestVersions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

using namespace questions;

// Builds a question with the given answers as they are, unpadded, and CorrectAnswer as a
// zero-based slot.
TMechQuestion Question(std::vector<std::string> answers, int correct) {
  TMechQuestion q;
  q.Text = "q";
  q.Answers = std::move(answers);
  q.CorrectAnswer = correct;
  return q;
}

// Lists, position by position, the bank index each printed question came from; tests compare
// versions through this list.
std::vector<size_t> Order(const TTestVersion& version) {
  std::vector<size_t> order;
  for (const TVersionQuestion& q : version.Questions) order.push_back(q.Source);
  return order;
}

TEST(TestVersionsTest, TheGeneratorGivesTheSameNumbersEverywhere) {
  // The published first outputs for seed 0: a change here would print other versions for a seed.
  TPortableRandom random(0);
  EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(random.Next(), 0x06C45D188009454Fu);
  // Bounded draws stay in range and reach every value.
  for (const uint64_t bound : {1u, 2u, 3u, 5u, 26u}) {
    std::set<uint64_t> seen;
    for (int i = 0; i < 400; ++i) {
      const uint64_t r = random.Below(bound);
      ASSERT_LT(r, bound);
      seen.insert(r);
    }
    // Over 400 draws, every value below the bound must appear.
    EXPECT_EQ(seen.size(), bound);
  }
  // A shuffle, pinned: the same seed must shuffle the same way on any machine.
  std::vector<int> items(10);
  std::iota(items.begin(), items.end(), 0);
  TPortableRandom(42).Shuffle(items);
  EXPECT_EQ(items, (std::vector<int>{0, 9, 5, 8, 6, 4, 7, 2, 1, 3}));
}

// Thirty questions of four answers each. Every version must be a permutation of 0 to 29, and the
// three versions must all differ.
TEST(TestVersionsTest, EachVersionHoldsEveryQuestionOnceInItsOwnOrder) {
  std::vector<TMechQuestion> bank;
  for (int i = 0; i < 30; ++i) bank.push_back(Question({"a", "b", "c", "d"}, i % 4));
  std::vector<const TMechQuestion*> sequence;
  for (const TMechQuestion& q : bank) sequence.push_back(&q);
  std::vector<size_t> identity(30);
  std::iota(identity.begin(), identity.end(), size_t{0});

  // The settings given here are the version count, what to shuffle, whether version A keeps the
  // bank order, and the seed.
  const TVersionSet set = MakeVersions(sequence, {3, TShuffle::shBoth, false, 42});
  ASSERT_EQ(set.Versions.size(), 3u);
  std::set<std::vector<size_t>> orders;
  for (const TTestVersion& version : set.Versions) {
    std::vector<size_t> sorted = Order(version);
    orders.insert(sorted);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, identity) << version.Letter;
  }
  EXPECT_EQ(orders.size(), 3u);
  // Versions are lettered from A, so the third is C.
  EXPECT_EQ(set.Versions[2].Letter, 'C');

  // The same seed gives the same versions; another seed others.
  const TVersionSet again = MakeVersions(sequence, {3, TShuffle::shBoth, false, 42});
  const TVersionSet other = MakeVersions(sequence, {3, TShuffle::shBoth, false, 43});
  for (int v = 0; v < 3; ++v) {
    EXPECT_EQ(Order(again.Versions[v]), Order(set.Versions[v]));
    // The answer order of question 5 is compared too, so the answer shuffle is also fixed by the
    // seed.
    EXPECT_EQ(again.Versions[v].Questions[5].AnswerSlots, set.Versions[v].Questions[5].AnswerSlots);
    EXPECT_NE(Order(other.Versions[v]), Order(set.Versions[v]));
  }

  // Version A as in the bank; the others as they would be without that choice.
  const TVersionSet firstAsBank = MakeVersions(sequence, {3, TShuffle::shBoth, true, 42});
  EXPECT_EQ(Order(firstAsBank.Versions[0]), identity);
  // In version A, question 7 keeps answer slots 0 to 3.
  EXPECT_EQ(firstAsBank.Versions[0].Questions[7].AnswerSlots, (std::vector<uint16_t>{0, 1, 2, 3}));
  EXPECT_EQ(Order(firstAsBank.Versions[1]), Order(set.Versions[1]));

  // What is not shuffled stays as in the bank.
  const TVersionSet questionsOnly = MakeVersions(sequence, {2, TShuffle::shQuestions, false, 42});
  const TVersionSet answersOnly = MakeVersions(sequence, {2, TShuffle::shAnswers, false, 42});
  for (int v = 0; v < 2; ++v) {
    EXPECT_EQ(Order(answersOnly.Versions[v]), identity);
    EXPECT_NE(Order(questionsOnly.Versions[v]), identity);
    for (const TVersionQuestion& q : questionsOnly.Versions[v].Questions)
      EXPECT_EQ(q.AnswerSlots, (std::vector<uint16_t>{0, 1, 2, 3}));
  }
  // Counts questions in version B whose answer order moved; more than 20 of the 30 shows the
  // answer shuffle reaches most questions.
  size_t moved = 0;
  for (const TVersionQuestion& q : answersOnly.Versions[1].Questions)
    moved += q.AnswerSlots != std::vector<uint16_t>{0, 1, 2, 3};
  EXPECT_GT(moved, 20u);
}

// Blank answers are dropped from the printed slots, so five answers with two blanks print three.
// Over 20 seeds, "pulley" must sit under the reported letter and at the page's CorrectAnswer, with
// the two unused places left empty.
TEST(TestVersionsTest, BlanksStayOutAndTheLetterFollowsTheCorrectAnswer) {
  const TMechQuestion q = Question({"lever", "", "pulley", "", "cam"}, 2);
  const std::vector<const TMechQuestion*> sequence{&q};
  for (uint64_t seed = 0; seed < 20; ++seed) {
    const TVersionQuestion printed = MakeVersions(sequence, {1, TShuffle::shAnswers, false, seed}).Versions[0].Questions[0];
    ASSERT_EQ(printed.AnswerSlots.size(), 3u);
    const TMechQuestion page = printed.Printed(q);
    const char letter = printed.CorrectLetter(q);
    ASSERT_GE(letter, 'A');
    EXPECT_EQ(page.Answers[static_cast<size_t>(letter - 'A')], "pulley");
    EXPECT_EQ(page.Answers[static_cast<size_t>(page.CorrectAnswer)], "pulley");
    EXPECT_TRUE(page.Answers[3].empty() && page.Answers[4].empty());
  }
  // CorrectLetter gives '-' when the correct slot is not among the printed ones: slot 1 is blank
  // and left out, and -1 names no slot at all.
  EXPECT_EQ((TVersionQuestion{0, {0, 2}}.CorrectLetter(Question({"a", "", "c"}, 1))), '-');
  EXPECT_EQ((TVersionQuestion{0, {0, 2}}.CorrectLetter(Question({"a", "", "c"}, -1))), '-');
}

TEST(TestVersionsTest, AnswersThatReferToOthersKeepTheirPlaces) {
  struct Case { const char* answer; TAnswerReference reference; } cases[] = {
      {"All of the above", TAnswerReference::arOthers},
      {"none of these", TAnswerReference::arOthers},
      {"<b>Neither</b> of the above", TAnswerReference::arOthers},
      {"Both A and B", TAnswerReference::arLetters},
      {"A and C", TAnswerReference::arLetters},
      {"B, C &amp; D", TAnswerReference::arLetters},
      {"Answer C is also right", TAnswerReference::arLetters},
      {"(B)", TAnswerReference::arLetters},
      {"D", TAnswerReference::arLetters},
      {"A pair of scissors", TAnswerReference::arNone},
      {"A lever and a pulley", TAnswerReference::arNone},
      {"A crowbar &amp; a see-saw", TAnswerReference::arNone},
      {"The load moves above the effort", TAnswerReference::arNone},
      {"Class 2 lever", TAnswerReference::arNone}};
  // Answers that speak of the others, like "All of the above", are arOthers, and answers that name
  // option letters are arLetters. An ordinary answer that merely starts with "A" or contains
  // "above" is arNone.
  for (const Case& c : cases) EXPECT_EQ(ReferenceOf(c.answer), c.reference) << c.answer;

  const TMechQuestion above = Question({"lever", "pulley", "cam", "All of the above"}, 3);
  const TMechQuestion letters = Question({"lever", "pulley", "Both A and B", "cam"}, 2);
  const TMechQuestion plain = Question({"lever", "pulley", "cam", "gear"}, 0);
  const std::vector<const TMechQuestion*> sequence{&plain, &above, &letters};
  bool othersMoved = false;
  for (uint64_t seed = 0; seed < 20; ++seed) {
    const TVersionSet set = MakeVersions(sequence, {2, TShuffle::shAnswers, false, seed});
    // KeptAnswers lists bank positions 1 and 2, the two questions holding such answers, for every
    // seed.
    EXPECT_EQ(set.KeptAnswers, (std::vector<size_t>{1, 2}));
    for (const TTestVersion& version : set.Versions) {
      // The "All of the above" answer stays in its last slot, so its letter is D in every version.
      // Meanwhile, othersMoved shows that the answers before it still move in some version.
      EXPECT_EQ(version.Questions[1].AnswerSlots[3], 3u);
      EXPECT_EQ(version.Questions[1].CorrectLetter(above), 'D');
      // A question with a letter-naming answer keeps every answer in place.
      EXPECT_EQ(version.Questions[2].AnswerSlots, (std::vector<uint16_t>{0, 1, 2, 3}));
      othersMoved = othersMoved || version.Questions[1].AnswerSlots[0] != 0;
    }
  }
  EXPECT_TRUE(othersMoved);
  // When answers are not shuffled, nothing needs keeping, so KeptAnswers is empty.
  EXPECT_TRUE(MakeVersions(sequence, {2, TShuffle::shQuestions, false, 1}).KeptAnswers.empty());
}

// Phrases such as "previous question", "question above" or "preceding question" set Previous, even
// with markup between the words. "Question" or "questions" followed by numbers collects those
// numbers. The word question on its own sets neither.
TEST(TestVersionsTest, QuestionsThatPointAtOthersAreFound) {
  struct TCase {
    const char* text;
    bool previous;
    std::vector<size_t> numbers;
  } cases[] = {
      {"In the previous question, which gear turns faster?", true, {}},
      {"Look at the <b>question above</b>: what is the ratio?", true, {}},
      {"The preceding question showed a cam.", true, {}},
      {"Using your answer to Question 3, find the force.", false, {3}},
      {"Compare questions 2 and 4.", false, {2, 4}},
      {"Which question is about levers?", false, {}},
      {"A question of balance: 3 pulleys lift 12 kg.", false, {}},
  };
  for (const TCase& c : cases) {
    const TQuestionReference reference = QuestionReferenceOf(c.text);
    EXPECT_EQ(reference.Previous, c.previous) << c.text;
    EXPECT_EQ(reference.Numbers, c.numbers) << c.text;
  }
}

// Twelve questions where 3 follows up 2 ("the previous question"), 4 and 5 follow up 3 in a chain,
// and 9 names question 7: in every shuffled version 2, 3, 4, 5 stay together in that order, and 7
// and 9 keep their numbers; the rest is shuffled. Without such questions a seed makes the versions
// it always made (checked by the test of each version's order above).
TEST(TestVersionsTest, QuestionsThatPointAtOthersStayAfterThem) {
  // Indices are zero-based. bank[2], bank[3] and bank[4] each point at the question before, and
  // bank[8] names question 7, which is bank[6].
  std::vector<TMechQuestion> bank(12, Question({"a", "b"}, 0));
  bank[2].Text = "In the previous question, which way does it turn?";
  bank[3].Text = "And in the question above?";
  bank[4].Text = "The previous question again.";
  bank[8].Text = "Using question 7, find the ratio.";
  std::vector<const TMechQuestion*> sequence;
  for (const TMechQuestion& q : bank) sequence.push_back(&q);
  const TVersionSet set = MakeVersions(sequence, {6, TShuffle::shBoth, false, 99});
  // KeptQuestions holds the zero-based indices of the referring questions: 2, 3, 4 and 8.
  EXPECT_EQ(set.KeptQuestions, (std::vector<size_t>{2, 3, 4, 8}));
  std::set<std::vector<size_t>> orders;
  for (const TTestVersion& version : set.Versions) {
    const std::vector<size_t> order = Order(version);
    orders.insert(order);
    // Source 1 is question 2, the head of the chain. It must be followed by 2, 3 and 4, and all
    // four must fit before the end.
    const auto second = std::find(order.begin(), order.end(), 1);
    ASSERT_LE(second + 4, order.end());
    EXPECT_EQ(std::vector<size_t>(second, second + 4), (std::vector<size_t>{1, 2, 3, 4})) << version.Letter;
    // Question 7 (index 6) and question 9 (index 8) stay at the positions they have in the bank.
    EXPECT_EQ(order[6], 6u) << version.Letter;
    EXPECT_EQ(order[8], 8u) << version.Letter;
  }
  EXPECT_GT(orders.size(), 1u) << "the other questions are still shuffled";
  // With questions left unshuffled, no question is held back.
  EXPECT_TRUE(MakeVersions(sequence, {2, TShuffle::shAnswers, false, 99}).KeptQuestions.empty());
}

}  // namespace
