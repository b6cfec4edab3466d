// Aiken: reading teachers' files, refusing broken ones by line, and writing what Aiken can hold.
#include <gtest/gtest.h>

#include "questions/exchange/Exchange.h"
#include "questions/exchange/ExchangeFormat.h"
#include "questions/QuestionList.h"
#include "support/TestSupport.h"

using namespace questions;
using testsupport::Fixture;
using testsupport::ReadFile;
using testsupport::TTempDir;

namespace {

// Borrows raw pointers from the owning list for ExportQuestions, so the list must outlive them.
std::vector<const TMechQuestion*> Pointers(const TQuestions& questions) {
  std::vector<const TMechQuestion*> all;
  for (const auto& q : questions) all.push_back(q.get());
  return all;
}

// Pads the answers to DefaultAnswerSlots with empty strings, so the question has the shape of a
// stored record.
std::unique_ptr<TMechQuestion> Question(std::string text, std::vector<std::string> answers, int32_t correct) {
  auto q = std::make_unique<TMechQuestion>();
  q->Text = std::move(text);
  answers.resize(DefaultAnswerSlots);
  q->Answers = std::move(answers);
  q->CorrectAnswer = correct;
  return q;
}

}  // namespace

// The fixture is recognised as Aiken from its content. Reading it escapes & and < as entities,
// joins text lines with <br> and CRLF, and turns the ANSWER: letter into a zero-based index.
TEST(Aiken, ATeachersFileIsToldApartByItsContentAndRead) {
  const fs::path file = Fixture("exchange/bank.aiken.txt");
  EXPECT_EQ(DetectExchangeFormat(ReadFile(file), file), TExchangeFormat::efAiken);
  const TImportResult result = ReadExchangeFile(file);
  ASSERT_EQ(result.Questions.size(), 3u);
  EXPECT_TRUE(result.Skipped.empty());
  EXPECT_TRUE(result.Notes.empty());
  const TMechQuestion& ratio = result.Questions[1].Question;
  EXPECT_EQ(ratio.Text, "A driver gear with 10 teeth turns a driven gear with 30 teeth.<br>\r\nWhat is the gear ratio?");
  EXPECT_EQ(ratio.Answers, (std::vector<std::string>{"1:3", "3:1", "1:1", "3 &lt; 4 &amp; more", ""}));
  EXPECT_EQ(ratio.CorrectAnswer, 1);
  EXPECT_EQ(result.Questions[0].Question.Answers[0], "A lever");
  EXPECT_EQ(result.Questions[2].Question.CorrectAnswer, 0);

  // GIFT files are not taken for Aiken, even with an ANSWER: line in a text.
  const std::string gift = "// a comment\n::Q::Which?\nA. one\nANSWER\\: A {=a ~b}\n";
  EXPECT_EQ(DetectExchangeFormat(gift, "q.gift"), TExchangeFormat::efGift);
  EXPECT_EQ(DetectExchangeFormat("Which? {=a ~b}\n", "q.gift"), TExchangeFormat::efGift);
}

TEST(Aiken, ErrorsNameTheLineAndNothingIsRead) {
  // Each broken fixture must throw EExchangeError whose whole message is the file name, the line
  // and the fault.
  const std::pair<const char*, const char*> cases[] = {
      {"aiken-no-answer.txt", "aiken-no-answer.txt, line 4: the question that starts on line 1 has no ANSWER: line"},
      {"aiken-out-of-order.txt", "aiken-out-of-order.txt, line 3: the option C stands where B is expected"},
      {"aiken-unknown-answer.txt", "aiken-unknown-answer.txt, line 4: ANSWER: D names none of the options A to B"},
  };
  for (const auto& [name, message] : cases) {
    try {
      ReadExchangeFile(Fixture(std::string("exchange/") + name));
      ADD_FAILURE() << name << " was read";
    } catch (const EExchangeError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  const std::pair<const char*, const char*> texts[] = {
      {"Q\nA. a\nB. b\nANSWER: A\n\nLast question\n", "t.txt, line 6: the question that starts on line 6 has no options"},
      {"Q\nA. a\nANSWER: A\n", "t.txt, line 3: the question has fewer than two options"},
      {"Q\nA. a\nB. b\nstray words\nANSWER: A\n", "t.txt, line 4: a line that is neither an option nor the ANSWER: line"},
      {"Q\nA. a\nB. b\nANSWER: AB\n", "t.txt, line 4: ANSWER: AB names none of the options A to B"},
      {"Q\nA. caf\xE9\n", "t.txt, line 2: the text is not UTF-8"},
  };
  for (const auto& [text, message] : texts) {
    try {
      ReadAiken(text, "t.txt");
      ADD_FAILURE() << text << " was read";
    } catch (const EExchangeError& e) {
      // Only the start of each message is compared, so the inline cases pin the line and the fault
      // without fixing any tail.
      EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
    }
  }
  // Six options are read, and the question is listed as one that a record cannot hold.
  const TImportResult six = ReadAiken("Q\nA. a\nB. b\nC. c\nD. d\nE. e\nF. f\nANSWER: F\n", "six.txt");
  EXPECT_TRUE(six.Questions.empty());
  ASSERT_EQ(six.Skipped.size(), 1u);
  // Six options parse, but the question lands in Skipped instead of Questions. DescribeSkipped
  // names its number, its kind and its answer count.
  EXPECT_EQ(DescribeSkipped(six.Skipped[0]), "question 1 (multichoice): it has 6 answers; a question holds at most five");
}

// Exporting writes texts as UTF-8 and drops blank answers, and reading back reverses the encoding.
// Words like "A." or "ANSWER:" inside a text or answer come back as text.
TEST(Aiken, RoundTripKeepsTextsAnswersAndTheCorrectAnswer) {
  TQuestions questions;
  questions.push_back(Question("Which lever is it? caf\xE9 & &amp; A. not an option", {"First", "", "Third", "ANSWER: x"}, 2));
  questions.push_back(Question("ANSWER: B looks like the end", {"x", "y"}, 1));
  TTempDir dir;
  const TExportResult exported = ExportQuestions(Pointers(questions), TExchangeFormat::efAiken, dir / "out.txt", dir.path());
  EXPECT_EQ(exported.Written, 2u);
  EXPECT_TRUE(exported.Notes.empty()) << exported.Notes.front();
  // The blank second answer is left out, so Third becomes B, and the correct answer at slot 2 is
  // written as ANSWER: B.
  EXPECT_EQ(ReadFile(dir / "out.txt"),
            "Which lever is it? caf\xC3\xA9 & & A. not an option\nA. First\nB. Third\nC. ANSWER: x\nANSWER: B\n\n"
            "ANSWER: B looks like the end\nA. x\nB. y\nANSWER: B\n\n");
  const TImportResult back = ReadExchangeFile(dir / "out.txt");
  ASSERT_EQ(back.Questions.size(), 2u);
  // Both the raw & and the decoded &amp; come back as &amp;, and \xE9 returns as one byte.
  EXPECT_EQ(back.Questions[0].Question.Text, "Which lever is it? caf\xE9 &amp; &amp; A. not an option");
  EXPECT_EQ(back.Questions[0].Question.Answers, (std::vector<std::string>{"First", "Third", "ANSWER: x", "", ""}));
  EXPECT_EQ(back.Questions[0].Question.CorrectAnswer, 1);  // the gap before C closed up
  EXPECT_EQ(back.Questions[1].Question, *questions[1]);
}

// Questions Aiken cannot hold are left out with a note. Markup is flattened and a picture dropped,
// each with a note, while the question is still written.
TEST(Aiken, WhatAikenCannotHoldIsWrittenPlainAndNoted) {
  TQuestions questions;
  questions.push_back(Question("<p>Two <b>lines</b>:</p>\r\n<p>one&nbsp;&#8211; two</p>", {"a<br>b", "c"}, 0));
  questions.push_back(Question("No correct answer", {"a", "b"}, -1));
  questions.push_back(Question("One answer", {"a"}, 0));
  questions.push_back(Question("With a picture", {"a", "b"}, 1));
  questions.back()->PictureName = "lever.png";
  questions.push_back(Question("<img src=\"x.png\">", {"a", "b"}, 0));
  TTempDir dir;
  const TExportResult exported = ExportQuestions(Pointers(questions), TExchangeFormat::efAiken, dir / "out.txt", dir.path());
  EXPECT_EQ(exported.Written, 3u);
  // Notes for left-out questions and for the picture come first, in question order, and the
  // plain-text notes follow after them.
  EXPECT_EQ(exported.Notes, (std::vector<std::string>{
      "question 2 has no correct answer, which Aiken cannot hold, and was left out",
      "question 3 has one answer only, which Aiken cannot hold, and was left out",
      "question 4: Aiken holds no pictures; the question was written without lever.png",
      "question 1: line breaks or markup that Aiken cannot hold were written as plain text",
      "question 5: line breaks or markup that Aiken cannot hold were written as plain text"}));
  // &nbsp; became a space, and the numeric entity became its UTF-8 bytes. The <br> inside an
  // answer became a space, and a text holding only an image was written as Question 5.
  EXPECT_EQ(ReadFile(dir / "out.txt"),
            "Two lines: one \xE2\x80\x93 two\nA. a b\nB. c\nANSWER: A\n\n"
            "With a picture\nA. a\nB. b\nANSWER: B\n\n"
            "Question 5\nA. a\nB. b\nANSWER: A\n\n");
  // The written file reads back as three questions, so the flattened output still parses as Aiken.
  EXPECT_EQ(ReadExchangeFile(dir / "out.txt").Questions.size(), 3u);
}
