// The class's and each question's figures against a small class worked out by hand, the findings
// they lead to, and the classes that leave figures undefined.
#include "results/ItemAnalysis.h"

#include <gtest/gtest.h>

namespace {

using namespace results;
using marking::TPupilMarks;
using marking::TTestRecord;

// Three questions printed as the bank's 3, 1, 2 (so the bank's order is 1, 2, 3) in one version:
// the bank's 1 has answers ABC (key A), 2 has ABCD (key B), 3 has ABC (key C).
TTestRecord ThreeQuestions() {
  TTestRecord record;
  record.Questions = {{3, "f3", "ABC", 'C'}, {1, "f1", "ABC", 'A'}, {2, "f2", "ABCD", 'B'}};
  record.Versions = {{'A', {{0, "ABC", 'C'}, {1, "ABC", 'A'}, {2, "ABCD", 'B'}}}};
  return record;
}

// Answers per pupil in the bank's order 1, 2, 3, stored in the record's order 3, 1, 2.
TPupilMarks Pupil(std::string name, std::string q1, std::string q2, std::string q3) {
  return {std::move(name), 'A', {std::move(q3), std::move(q1), std::move(q2)}, {false, false, false}};
}

// The worked example. Answers (bank's 1, 2, 3) and scores:
//   P1  A B C  3      P4  A - B  1   (- blank)
//   P2  A B A  2      P5  B B B  1
//   P3  A C C  2      P6  C C A  0
// Class: sum 9, mean 9/6 = 1.5; sorted 0 1 1 2 2 3, median (1 + 2)/2 = 1.5; squares 19, variance
// 19/6 - 1.5^2 = 11/12, sd = sqrt(11/12) = 0.95743; distribution 0:1 1:2 2:2 3:1.
// Facility: q1 4/6, q2 3/6, q3 2/6; p(1-p): 2/9 + 1/4 + 2/9 = 25/36.
// KR-20 = 3/2 (1 - (25/36) / (11/12)) = 3/2 (1 - 25/33) = 4/11 = 0.36364;
// SEM = sd sqrt(1 - 4/11) = sqrt(11/12 * 7/11) = sqrt(7/12) = 0.76376.
// Item-rest, x the mark and y the rest of the score, r = (n Sxy - Sx Sy) / sqrt((n Sxx - Sx^2)(n Syy - Sy^2)):
//   q1: x 111100, y 211010: Sx 4, Sy 5, Sxy 4, Syy 7: (24 - 20) / sqrt(8 * 17) = 0.34300
//   q2: x 110010, y 212100: Sx 3, Sy 6, Sxy 3, Syy 10: (18 - 18) / ... = 0
//   q3: x 101000, y 221110: Sx 2, Sy 7, Sxy 3, Syy 11: (18 - 14) / sqrt(8 * 17) = 0.34300
// Upper and lower 27%: round(6 * 0.27) = 2 pupils each, strongest first P1 P2 | P5 P6:
//   q1: 2/2 - 0/2 = 1;  q2: 2/2 - 1/2 = 0.5;  q3: 1/2 - 0/2 = 0.5.
// Choices: q1 A 4/6, B 1/6, C 1/6; q2 A 0, B 3/6, C 2/6, D 0, blank 1/6; q3 A, B, C 2/6 each.
std::vector<TPupilMarks> WorkedClass() {
  return {Pupil("P1", "A", "B", "C"), Pupil("P2", "A", "B", "A"), Pupil("P3", "A", "C", "C"),
          Pupil("P4", "A", "", "B"),  Pupil("P5", "B", "B", "B"), Pupil("P6", "C", "C", "A")};
}

std::vector<EFinding> Kinds(const TQuestionFigures& q) {
  std::vector<EFinding> kinds;
  for (const TFinding& f : q.Findings) kinds.push_back(f.Kind);
  return kinds;
}

TEST(ItemAnalysisTest, HoldsEveryFigureToTheWorkedExample) {
  const TClassFigures f = Analyse(ThreeQuestions(), WorkedClass());
  EXPECT_EQ(f.Pupils, 6u);
  EXPECT_EQ(f.OutOf, 3);
  EXPECT_DOUBLE_EQ(*f.Mean, 1.5);
  EXPECT_DOUBLE_EQ(*f.Median, 1.5);
  EXPECT_NEAR(*f.Sd, 0.957427, 1e-6);
  EXPECT_EQ(f.Distribution, (std::vector<size_t>{1, 2, 2, 1}));
  EXPECT_NEAR(*f.Kr20, 4.0 / 11, 1e-9);
  EXPECT_NEAR(*f.Sem, 0.763763, 1e-6);
  EXPECT_TRUE(f.Notes.empty());

  ASSERT_EQ(f.Questions.size(), 3u);
  struct Expected {
    size_t position;
    double facility, blank, itemRest, upperLower;
    std::vector<double> choices;
  } expected[] = {
      {1, 4 / 6.0, 0, 0.342997, 1, {4 / 6.0, 1 / 6.0, 1 / 6.0}},
      {2, 3 / 6.0, 1 / 6.0, 0, 0.5, {0, 3 / 6.0, 2 / 6.0, 0}},
      {3, 2 / 6.0, 0, 0.342997, 0.5, {2 / 6.0, 2 / 6.0, 2 / 6.0}},
  };
  for (size_t i = 0; i < 3; ++i) {
    const TQuestionFigures& q = f.Questions[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(q.Position, expected[i].position);
    EXPECT_NEAR(*q.Facility, expected[i].facility, 1e-9);
    EXPECT_NEAR(q.Blank, expected[i].blank, 1e-9);
    EXPECT_NEAR(*q.ItemRest, expected[i].itemRest, 1e-6);
    EXPECT_NEAR(*q.UpperLower, expected[i].upperLower, 1e-9);
    ASSERT_EQ(q.Choices.size(), expected[i].choices.size());
    for (size_t a = 0; a < q.Choices.size(); ++a) EXPECT_NEAR(q.Choices[a], expected[i].choices[a], 1e-9);
  }
  // Only q2 needs a look: it did not discriminate, and nobody chose A or D.
  EXPECT_TRUE(f.Questions[0].Findings.empty());
  EXPECT_TRUE(f.Questions[2].Findings.empty());
  ASSERT_EQ(Kinds(f.Questions[1]),
            (std::vector<EFinding>{EFinding::NoDiscrimination, EFinding::NoDistractor, EFinding::NoDistractor}));
  EXPECT_EQ(f.Questions[1].Findings[0].Text,
            "It did not discriminate: stronger and weaker pupils did about as well (discrimination 0.00).");
  EXPECT_EQ(f.Questions[1].Findings[2].Text, "Answer D does not distract: nobody chose it.");
}

// The bank's 3 keyed A by a slip where B is right: the two strongest of six (the top third) chose
// B, the weaker ones A. Scores with the slip: S1 2, S2 2, W1 2, S3 1, W2 1, W3 1, so the top third
// (strongest first, ties in the file's order) is S1 and S2.
TEST(ItemAnalysisTest, FlagsAKeyTheStrongestPupilsDisagreeWith) {
  TTestRecord record = ThreeQuestions();
  record.Questions[0].Key = 'A';
  record.Versions[0].Questions[0].Key = 'A';
  const std::vector<TPupilMarks> pupils = {Pupil("S1", "A", "B", "B"), Pupil("S2", "A", "B", "B"),
                                           Pupil("S3", "A", "C", "B"), Pupil("W1", "A", "C", "A"),
                                           Pupil("W2", "B", "C", "A"), Pupil("W3", "C", "C", "A")};
  const TClassFigures f = Analyse(record, pupils);
  const TQuestionFigures& q3 = f.Questions[2];
  EXPECT_EQ(q3.StrongChoices, (std::vector<size_t>{0, 2, 0}));
  ASSERT_FALSE(q3.Findings.empty());
  EXPECT_EQ(q3.Findings[0].Kind, EFinding::CheckKey);
  EXPECT_EQ(q3.Findings[0].Text, "Check the key: the strongest third chose B more often than the key A (B: 2, A: 0).");
  EXPECT_LT(*q3.ItemRest, 0);
  EXPECT_EQ(Kinds(q3)[1], EFinding::NegativeDiscrimination);
}

TEST(ItemAnalysisTest, SaysWhatCannotBeComputedAndNeverDividesByZero) {
  const TTestRecord record = ThreeQuestions();
  // One pupil: the class's figures are that pupil's, nothing compares pupils.
  const TClassFigures one = Analyse(record, {Pupil("P1", "A", "C", "C")});
  EXPECT_DOUBLE_EQ(*one.Mean, 2);
  EXPECT_DOUBLE_EQ(*one.Sd, 0);
  EXPECT_FALSE(one.Kr20 || one.Sem || one.Questions[0].ItemRest || one.Questions[0].UpperLower);
  // One pupil: no key or distractor check, only what is true of that pupil.
  EXPECT_EQ(Kinds(one.Questions[1]), std::vector<EFinding>{EFinding::TooHard});
  ASSERT_EQ(one.Notes.size(), 1u);
  EXPECT_NE(one.Notes[0].find("Only one pupil"), std::string::npos);

  // Every pupil scores 1, and a pupil whose answers stop early counts the rest as blank.
  // P3's row stops after the record's first question (the bank's 3, right).
  const TPupilMarks shortRow{"P3", 'A', {"C"}, {}};
  const TClassFigures flat = Analyse(record, {Pupil("P1", "A", "C", "A"), Pupil("P2", "B", "B", "B"), shortRow});
  EXPECT_DOUBLE_EQ(*flat.Sd, 0);
  EXPECT_FALSE(flat.Kr20 || flat.Sem);
  EXPECT_EQ(flat.Notes, (std::vector<std::string>{
                            "Every pupil has the same score (1): with no spread, consistency and discrimination cannot "
                            "be computed."}));
  // With every total the same, the rest of the score mirrors the mark: no discrimination is made up.
  EXPECT_FALSE(flat.Questions[0].ItemRest || flat.Questions[0].UpperLower);
  EXPECT_NEAR(flat.Questions[0].Blank, 1 / 3.0, 1e-9);  // P3's missing answer

  // No pupils at all.
  const TClassFigures none = Analyse(record, {});
  EXPECT_FALSE(none.Mean || none.Median || none.Sd || none.Questions[0].Facility);
  EXPECT_EQ(none.Distribution, (std::vector<size_t>{0, 0, 0, 0}));
}

TEST(ItemAnalysisTest, PlacesQuestionsInTheBankAsItIsNow) {
  TClassFigures f = Analyse(ThreeQuestions(), WorkedClass());
  // Since the test the bank's 1 moved to 2 and its 3 was deleted.
  PlaceInBank(f, {"f2", "f1", "new"});
  EXPECT_EQ(f.Questions[0].BankPosition, 2u);
  EXPECT_EQ(f.Questions[1].BankPosition, 1u);
  EXPECT_FALSE(f.Questions[2].BankPosition);
  EXPECT_EQ(Kinds(f.Questions[2]), std::vector<EFinding>{EFinding::NotInBank});
}

}  // namespace
