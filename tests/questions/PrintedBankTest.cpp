// A bank as printed: its items (name line, questions, answer key rows) page by page.
#include "questions/PrintedBank.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "common/Translate.h"

namespace {

using namespace questions;

TMechQuestion Question(const std::string& text, std::vector<std::string> answers, int correct) {
  TMechQuestion q;
  q.Text = text;
  answers.resize(DefaultAnswerSlots);
  q.Answers = answers;
  q.CorrectAnswer = correct;
  return q;
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PrintedBankTest, TheKeyGivesTheLettersThePageShows) {
  // Empty answers are not printed, so the letters after them move up.
  struct Case { std::vector<std::string> answers; int correct; char letter; } cases[] = {
      {{"a", "b", "c"}, 2, 'C'},  {{"a", "", "c"}, 2, 'B'}, {{"", "", "", "", "e"}, 4, 'A'},
      {{"a", "b"}, -1, '-'},     {{"a", "", "c"}, 1, '-'}, {{"a", "b"}, 7, '-'}};
  for (const Case& c : cases) {
    const TMechQuestion q = Question("q", c.answers, c.correct);
    EXPECT_EQ(MakeVersions({&q}, {}).Versions[0].Questions[0].CorrectLetter(q), c.letter) << c.correct;
  }
}

TEST(PrintedBankTest, ItemsFollowTheOptions) {
  std::vector<TMechQuestion> bank;
  for (int i = 0; i < 23; ++i) bank.push_back(Question("question " + std::to_string(i + 1), {"a", "b", "c"}, i % 3));
  std::vector<const TMechQuestion*> sequence;
  for (const TMechQuestion& q : bank) sequence.push_back(&q);
  struct Case { TPrintOptions options; size_t count; } cases[] = {
      {{}, 23},
      {{TAnswerKey::akNone, true}, 24},
      {{TAnswerKey::akAfterQuestions, false}, 26},  // three rows of ten
      {{TAnswerKey::akAlone, true}, 4}};
  for (const Case& c : cases) EXPECT_EQ(TPrintedBank(sequence, c.options).Count(), c.count);

  // Questions only: as before, numbered on through the parts.
  const TPrintedBank plain(sequence, {});
  const std::string part = plain.Html(20, 5);
  EXPECT_EQ(part.rfind("<html><body><div class=\"question\" style=\"page-break-inside: avoid\"><p style=\"page-break-after: "
                       "avoid\"><b>Question 21</b></p><p>question 21</p>", 0), 0u) << part;
  EXPECT_EQ(Occurrences(part, "<div class=\"question\""), 3u);

  // The name line heads the first page; the key starts a page of its own after the questions.
  const TPrintedBank full(sequence, {TAnswerKey::akAfterQuestions, true});
  const std::string all = full.Html(0, full.Count());
  EXPECT_LT(all.find("Name: "), all.find("Question 1<"));
  EXPECT_NE(all.find("Date: "), std::string::npos);
  EXPECT_EQ(Occurrences(all, "page-break-before: always"), 1u);
  EXPECT_LT(all.find("Question 23<"), all.find("page-break-before: always\"><p><b>Answer key</b></p>"));
  EXPECT_NE(all.find("<td width=\"10%\">1. A</td><td width=\"10%\">2. B</td><td width=\"10%\">3. C</td>"),
            std::string::npos);
  EXPECT_NE(all.find("<td width=\"10%\">23. B</td><td width=\"10%\"></td>"), std::string::npos);
  EXPECT_EQ(Occurrences(all, "Answer key"), 1u);

  // The key alone: no questions, and no page of its own to start.
  const TPrintedBank key(sequence, {TAnswerKey::akAlone, false});
  const std::string keyOnly = key.Html(0, key.Count());
  EXPECT_EQ(keyOnly.find("Question"), std::string::npos);
  EXPECT_EQ(keyOnly.find("page-break-before"), std::string::npos);
  EXPECT_NE(keyOnly.find("12. C"), std::string::npos);
  EXPECT_EQ(TPrintedBank({}, {TAnswerKey::akAlone, false}).Count(), 0u);
}

TEST(PrintedBankTest, VersionsEachStartAPageAndNameTheirItems) {
  std::vector<TMechQuestion> bank;
  for (int i = 0; i < 30; ++i) bank.push_back(Question("question " + std::to_string(i + 1), {"a", "b", "c"}, i % 3));
  std::vector<const TMechQuestion*> sequence;
  for (const TMechQuestion& q : bank) sequence.push_back(&q);
  const TVersionOptions three{3, TShuffle::shBoth, false, 42};
  using K = TKeyPlacement;
  // 30 questions: 3 key rows and 2 answer sheets a version.
  // Every run starts a page but the first, and the questions below their name line.
  struct Case { TPrintOptions options; size_t count, pages; std::map<size_t, std::string> labels; } cases[] = {
      {{TAnswerKey::akAfterQuestions, true, three, K::kpAfterEachVersion, true}, 3 * 36, 3 + 4 + 4,
       {{0, "Version A"}, {35, "Version A"}, {36, "Version B"}, {107, "Version C"}, {108, ""}}},
      {{TAnswerKey::akAfterQuestions, false, three, K::kpAtTheEnd, false}, 3 * 30 + 3 * 3, 5,
       {{89, "Version C"}, {90, "Version A"}, {98, "Version C"}}},
      // The sheets first, each with its name line; the keys below a name line of their own.
      {{TAnswerKey::akAlone, true, three, K::kpAtTheEnd, true}, 3 * 2 + 1 + 3 * 3, (3 * 2 - 1) + 1 + 2,
       {{0, "Version A"}, {6, "Version A"}, {15, "Version C"}}},
      {{TAnswerKey::akAfterQuestions, false, {}, K::kpAtTheEnd, true}, 30 + 2 + 3, 3, {{0, ""}, {34, ""}}}};
  for (const Case& c : cases) {
    const TPrintedBank printed(sequence, c.options);
    ASSERT_EQ(printed.Count(), c.count);
    const std::string all = printed.Html(0, printed.Count());
    EXPECT_EQ(Occurrences(all, "page-break-before: always"), c.pages) << c.count;
    for (const auto& [item, label] : c.labels) EXPECT_EQ(printed.VersionLabel(item), label) << item;
    EXPECT_EQ(Occurrences(all, "Answer key, version C"), c.options.Versions.Versions == 3 ? 1u : 0u);
  }
  // The seed is printed small on each key; a test without shuffling has none to print.
  const TPrintedBank keyed(sequence, {TAnswerKey::akAlone, false, three});
  EXPECT_EQ(Occurrences(keyed.Html(0, keyed.Count()), "Seed 42"), 3u);
  EXPECT_EQ(keyed.Html(0, 1).find("<html><body><div class=\"question\"><p><b>Answer key, version A</b>"), 0u);
}

// The pages' headings in Russian: their letters go into the Windows-1252 page as references.
std::string Russian(const char* context, const char* source, const char*, int) {
  static const std::map<std::string, std::string> texts = {
      {"Name:", "\u0418\u043C\u044F:"},           // Имя:
      {"Question %1", "\u0412\u043E\u043F\u0440\u043E\u0441 %1"},  // Вопрос %1
      {"Answer key, version %1", "\u041A\u043B\u044E\u0447, \u0432\u0430\u0440\u0438\u0430\u043D\u0442 %1"},
      {"Version %1", "\u0412\u0430\u0440\u0438\u0430\u043D\u0442 %1"}};
  const auto found = texts.find(source);
  return std::strcmp(context, "QuestionPages") == 0 && found != texts.end() ? found->second : std::string();
}

TEST(PrintedBankTest, TranslatedHeadingsAreWrittenAsReferencesWhereTheCodePageLacksTheirLetters) {
  const TMechQuestion q = Question("q", {"a", "b"}, 0);
  common::SetTranslator(Russian);
  const TPrintedBank printed({&q}, {TAnswerKey::akAfterQuestions, true, {2, TShuffle::shNone, false, 1}});
  const std::string all = printed.Html(0, printed.Count());
  const std::string label = printed.VersionLabel(1);
  common::SetTranslator(nullptr);
  EXPECT_NE(all.find("<p>&#1048;&#1084;&#1103;: ____"), std::string::npos) << all;
  EXPECT_NE(all.find("<b>&#1042;&#1086;&#1087;&#1088;&#1086;&#1089; 1</b>"), std::string::npos) << all;
  EXPECT_NE(all.find("&#1050;&#1083;&#1102;&#1095;, &#1074;&#1072;&#1088;&#1080;&#1072;&#1085;&#1090; B"), std::string::npos);
  EXPECT_NE(all.find("Date: ____"), std::string::npos);  // a text not translated stays English
  EXPECT_EQ(label, "\u0412\u0430\u0440\u0438\u0430\u043D\u0442 A");  // the header is UTF-8
}

}  // namespace
