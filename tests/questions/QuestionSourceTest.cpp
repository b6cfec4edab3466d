/*
 * Checks ParseQuestionSource, which turns a line-based text of [question] sections and key: value
 * lines into questions, and the ESourceError it throws for bad lines.
 */
#include "questions/QuestionSource.h"

#include <gtest/gtest.h>

using namespace questions;

// Topic names set bits (0x0009 for the two given), and the letter C becomes index 2. Repeated text
// lines join with CRLF, the two-byte UTF-8 sequence becomes the single byte \xB0, and answers pad
// to five.
TEST(QuestionSource, ReadsEveryKey) {
  const TQuestions bank = ParseQuestionSource(
      "# comment\n[question]\ntopics: Motion, Gears\ncorrect: C\npicture: g.png 160 100\n"
      "text: first line\ntext: 90\xC2\xB0 turn\nA: one\nC: three\n\n[question]\n");
  ASSERT_EQ(bank.size(), 2u);
  const TMechQuestion& q = *bank[0];
  EXPECT_EQ(q.Topics, 0x0009);
  EXPECT_EQ(q.CorrectAnswer, 2);
  EXPECT_EQ(q.PictureName, "g.png");
  EXPECT_EQ(q.PictureRect, (TRect{0, 0, 160, 100}));
  EXPECT_EQ(q.Text, "first line\r\n90\xB0 turn");
  EXPECT_EQ(q.Answers, (std::vector<std::string>{"one", "", "three", "", ""}));
  EXPECT_EQ(*bank[1], TMechQuestion());
}

TEST(QuestionSource, MistakesNameTheLine) {
  const char* bad[] = {"text: before any question", "[question]\ntopics: Springs", "[question]\ncorrect: F",
                       "[question]\npicture: x.png wide", "[question]\ncolour: red"};
  for (const char* source : bad) EXPECT_THROW(ParseQuestionSource(source), ESourceError) << source;
  try {
    ParseQuestionSource("[question]\n\ncorrect: Z");
  } catch (const ESourceError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("line 3:", 0), 0u) << e.what();
  }
}
