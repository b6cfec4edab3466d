/*
 * Tests TMechQuestion's defaults for a new question, its answer access by index, CopyFrom and the
 * topic names with their bit flags.
 */
#include "questions/MechQuestion.h"

#include <gtest/gtest.h>

using namespace questions;

TEST(MechQuestion, NewQuestionDefaults) {
  TMechQuestion q;
  EXPECT_EQ(q.Text, "Enter the text for the question");
  EXPECT_EQ(q.Answers, TAnswerSlots(5));
  EXPECT_EQ(q.CorrectAnswer, -1);
  EXPECT_EQ(q.Topics, 0);
  EXPECT_TRUE(q.PictureName.empty());
  EXPECT_EQ(q.PictureRect, TRect{});
}

// Out-of-range indexes are ignored by SetAnswer and read as empty by GetAnswer; the bound is the
// current slot count, so a three-slot question refuses index 3.
TEST(MechQuestion, AnswerSlotsNeverGrowOrShrink) {
  TMechQuestion q;
  q.SetAnswer(4, "E");
  q.SetAnswer(5, "none");
  q.SetAnswer(-1, "none");
  EXPECT_EQ(q.GetAnswer(4), "E");
  EXPECT_EQ(q.GetAnswer(5), "");
  EXPECT_EQ(q.GetAnswer(-1), "");
  EXPECT_EQ(q.Answers.size(), 5u);

  TMechQuestion three;
  three.Answers = {"a", "b", "c"};
  three.SetAnswer(3, "d");
  EXPECT_EQ(three.GetAnswer(3), "");
  EXPECT_EQ(three.Answers.size(), 3u);
}

TEST(MechQuestion, CopyFromMakesAnIndependentCopy) {
  TMechQuestion source;
  source.Answers = {"a", "b", "c"};
  source.Text = "t";
  source.PictureName = "x.png";
  source.PictureRect = {0, 0, 20, 10};
  source.Topics = 0x0009;
  source.CorrectAnswer = 2;
  TMechQuestion copy;
  copy.CopyFrom(&source);
  EXPECT_EQ(copy, source);
  copy.SetAnswer(0, "changed");
  EXPECT_EQ(source.GetAnswer(0), "a");
  // CopyFrom(nullptr) leaves the copy as it was.
  copy.CopyFrom(nullptr);
  EXPECT_EQ(copy.GetAnswer(0), "changed");
}

TEST(MechQuestion, TopicNames) {
  EXPECT_EQ(TopicName(mtMotion), "Motion");
  EXPECT_EQ(TopicName(mtRatchetAndPawl), "Ratchet and pawl");
  EXPECT_EQ(TopicName(mtScrewThreads), "Screw threads");
  EXPECT_EQ(TopicName(11), "");
  EXPECT_EQ(TopicName(-1), "");
  // Topics are bit flags: these two topics are bits 0 and 3, the 0x0009 used above.
  EXPECT_EQ((1 << mtMotion) | (1 << mtGears), 0x0009);
}
