// The web page export: one file that needs nothing else, with the bank's markup made safe and well
// formed for browsers. How the page behaves in a browser is tested in a real one (tests/browser).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <regex>

#include "questions/exchange/Exchange.h"
#include "questions/exchange/ExchangeFormat.h"
#include "questions/QuestionList.h"
#include "questions/exchange/WebMarkup.h"
#include "common/Translate.h"
#include "support/TestSupport.h"

using namespace questions;
using testsupport::ReadFile;
using testsupport::TTempDir;
using testsupport::WriteFile;

namespace {

std::unique_ptr<TMechQuestion> Question(std::string text, std::vector<std::string> answers, int32_t correct,
                                        std::string picture = {}) {
  auto q = std::make_unique<TMechQuestion>();
  q->Text = std::move(text);
  answers.resize(std::max(answers.size(), size_t{DefaultAnswerSlots}));
  q->Answers = std::move(answers);
  q->CorrectAnswer = correct;
  q->PictureName = std::move(picture);
  q->PictureRect = {0, 0, 160, 100};
  return q;
}

std::vector<const TMechQuestion*> Pointers(const TQuestions& questions) {
  std::vector<const TMechQuestion*> all;
  for (const auto& q : questions) all.push_back(q.get());
  return all;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(WebMarkup, KeepsTheBanksMarkupWellFormedAndLeavesOutWhatRunsOrLoads) {
  const std::pair<std::string, std::string> cases[] = {
      {"A <b>first-class</b> lever", "A <b>first-class</b> lever"},
      {"<B>bold<I>both", "<b>bold<i>both</i></b>"},  // closed within the text, never left open
      {"</div></b>text</p>", "text"},                // ends nothing that the text did not open
      {"<b>a<i>b</b>c", "<b>a<i>b</i></b>c"},
      {"<p>one<p>two<ul><li>a<li>b</ul>", "<p>one</p><p>two</p><ul><li>a</li><li>b</li></ul>"},
      {"<table><tr><td>1<td>2<tr><td>3</table>", "<table><tr><td>1</td><td>2</td></tr><tr><td>3</td></tr></table>"},
      {"a < b && c > d", "a &lt; b &amp;&amp; c &gt; d"},
      {"caf&eacute; &#150; &#x20AC;&#8364 &amp;&lt;&quot; &nosuch; &#; &", "café – €€ &amp;&lt;\" &amp;nosuch; &amp;#; &amp;"},
      {"&#9;tab&#0;", " tab?"},
      {"<script>alert('<b>')</script>ok<style>p{}</style>", "ok"},
      {"<SCRIPT src=x>alert(1)</SCRIPT >after", "after"},
      {"<img src=\"http://example.com/x.png\" onerror=\"steal()\">t", "t"},
      {"<a href=\"http://example.com\" onclick=\"x()\">link</a>", "link"},
      {"<font color=red size=\"+1\" onmouseover=x style=\"background:url(http://e/x)\">r</font>",
       "<font color=\"red\" size=\"+1\">r</font>"},
      {"<td nowrap width=\"50%\" width=\"9\">", "<td nowrap width=\"50%\"></td>"},
      {"<font face=\"a&quot;b\">f</font>", "<font face=\"a&quot;b\">f</font>"},
      {"<!-- a <b> comment -->x<!doctype html><?php ?>y", "xy"},
      {"line\r\nbreak\rhere", "line\nbreak\nhere"},
      {"text <b class", "text "},  // a tag that does not close is left out
      {"<input value=1><button>press</button><iframe src=x>inside</iframe>", "press"},
  };
  for (const auto& [html, expected] : cases) EXPECT_EQ(BrowserMarkup(html), expected) << html;
}

// Deep nesting costs time in proportion to its depth: each start and end tag finds the open
// element it ends by its name, never by walking all those open. (Walking them took minutes.)
TEST(WebPage, DeeplyNestedMarkupIsWrittenInLinearTime) {
  std::string lists, divs;
  for (int i = 0; i < 25000; ++i) lists += "<ul><li>";
  for (int i = 0; i < 100000; ++i) divs += "<div>";
  divs += "x</b></nosuch>";
  for (int i = 0; i < 100000; ++i) divs += "</p><li></div>";
  TQuestions questions;
  questions.push_back(Question(lists, {"a", "b"}, 0));
  questions.push_back(Question("q", {divs, "b"}, 0));
  TTempDir dir;
  const auto start = std::chrono::steady_clock::now();
  ExportQuestions(Pointers(questions), TExchangeFormat::efWebPage, dir / "deep.html", dir.path());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 10.0);
  const std::string page = ReadFile(dir / "deep.html");
  EXPECT_EQ(Count(page, "<ul>"), Count(page, "</ul>"));
  EXPECT_EQ(Count(page, "<li>"), Count(page, "</li>"));
  EXPECT_EQ(Count(page, "<div"), Count(page, "</div>"));
  EXPECT_EQ(Count(page, "<ul>"), 25000u);
}

TEST(WebPage, OneFileHoldsThePicturesTheStylesAndTheScript) {
  TTempDir dir;
  // Pictures whose Base64 ends with each kind of padding; one that is no picture at all.
  WriteFile(dir / "a.gif", "GIF89a!");
  WriteFile(dir / "b b.gif", "GIF89a!!");
  WriteFile(dir / "c.gif", "GIF89a!!!");
  WriteFile(dir / "notes.png", "not a picture");
  TQuestions bank;
  bank.push_back(Question("A <b>first-class</b> lever. 45\xB0?", {"A wheelbarrow", "A pair of scissors"}, 1, "a.gif"));
  bank.push_back(Question("no answers", {}, -1));
  bank.push_back(Question("Gaps", {"first", "", "third <i>x"}, 2, "b b.gif"));
  bank.push_back(Question("Not set", {"one", "two"}, -1, "c.gif"));
  bank.push_back(Question("Broken picture", {"one"}, 0, "notes.png"));
  // A damaged bank may hold more answers than letters: those past Z go by their numbers.
  std::vector<std::string> many(30, "x");
  bank.push_back(Question("Many", many, 27));
  const TExportResult result =
      ExportQuestions(Pointers(bank), TExchangeFormat::efWebPage, dir / "quiz.html", dir.path(), {}, "Gears & <levers>");
  EXPECT_EQ(result.Written, 5u);
  EXPECT_EQ(result.Notes, (std::vector<std::string>{
                              "question 2 has no answers and was left out",
                              "question 4 has no correct answer: the page says so when an answer is chosen",
                              "question 5: its picture notes.png is no BMP, GIF, JPEG or PNG picture; the question was "
                              "written without it"}));
  const std::string page = ReadFile(dir / "quiz.html");
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">", 0), 0u);
  EXPECT_EQ(Count(page, "<title>Gears &amp; &lt;levers&gt;</title>"), 1u);
  EXPECT_EQ(Count(page, "<h1>Gears &amp; &lt;levers&gt;</h1>"), 1u);
  EXPECT_EQ(Count(page, "default-src 'none'"), 1u);
  // Every picture is inside the page, in its own format.
  EXPECT_NE(page.find("<img src=\"data:image/gif;base64,R0lGODlhIQ==\" width=\"160\" height=\"100\" "
                      "alt=\"Picture for question 1\">"),
            std::string::npos);
  EXPECT_NE(page.find("data:image/gif;base64,R0lGODlhISE=\""), std::string::npos);
  EXPECT_NE(page.find("data:image/gif;base64,R0lGODlhISEh\""), std::string::npos);
  const std::regex source(R"((src|href)\s*=\s*"?([^" >]*))");
  for (std::sregex_iterator it(page.begin(), page.end(), source), end; it != end; ++it)
    EXPECT_EQ((*it)[2].str().rfind("data:", 0), 0u) << (*it)[0];
  EXPECT_EQ(Count(page, "<img "), 3u);
  // Numbered as shown; letters for the answers shown, so a gap in the slots moves the right one.
  EXPECT_NE(page.find("<h2 id=\"q2-title\">Question 2</h2>"), std::string::npos);
  EXPECT_NE(page.find("<section class=\"question\" id=\"q1\" aria-labelledby=\"q1-title\" data-answer=\"B\">"),
            std::string::npos);
  EXPECT_NE(page.find("<div class=\"text\">A <b>first-class</b> lever. 45\xC2\xB0?</div>"), std::string::npos);
  EXPECT_NE(page.find("<button type=\"button\" data-letter=\"B\"><span class=\"letter\">B.</span> A pair of "
                      "scissors</button>"),
            std::string::npos);
  EXPECT_NE(page.find("id=\"q2\" aria-labelledby=\"q2-title\" data-answer=\"B\""), std::string::npos);
  EXPECT_NE(page.find("<span class=\"letter\">B.</span> third <i>x</i></button>"), std::string::npos);
  EXPECT_NE(page.find("id=\"q3\" aria-labelledby=\"q3-title\" data-answer=\"\""), std::string::npos);
  EXPECT_NE(page.find("id=\"q5\" aria-labelledby=\"q5-title\" data-answer=\"28\""), std::string::npos);
  EXPECT_NE(page.find("<button type=\"button\" data-letter=\"Z\"><span class=\"letter\">Z.</span> x</button></li>\n"
                      "<li><button type=\"button\" data-letter=\"27\"><span class=\"letter\">27.</span> x</button>"),
            std::string::npos);
  EXPECT_EQ(Count(page, "<p class=\"result\" aria-live=\"polite\"></p>"), 5u);
  EXPECT_EQ(Count(page, "<script>"), 1u);
  EXPECT_TRUE(page.ends_with("</script>\n</body>\n</html>\n"));
  EXPECT_TRUE(IsValidUtf8(page));

  // A page is no bank to import, though its styles' braces would pass for GIFT.
  EXPECT_THROW(ReadExchangeFile(dir / "quiz.html"), EBadFile);

  // Untitled banks and empty selections still make a page.
  ExportQuestions({}, TExchangeFormat::efWebPage, dir / "empty.html", dir.path());
  EXPECT_NE(ReadFile(dir / "empty.html").find("<title>Questions</title>"), std::string::npos);
}

// The page speaks the language the export was made in: its headings, the page's language and the
// texts its script shows all come from the translation.
TEST(WebPage, FixedWordsComeFromTheTranslation) {
  TTempDir dir;
  TQuestions bank;
  bank.push_back(Question("Ein Hebel?", {"ja", "nein"}, 0));
  common::SetTranslator([](const char* context, const char* source, const char*, int) -> std::string {
    static const std::map<std::string, std::string> german = {
        {"Question %1", "Frage %1"}, {"en", "de"}, {"Check my answers", "Antworten pr\u00FCfen"}, {"Questions", "Fragen"}};
    const auto found = german.find(source);
    return std::strcmp(context, "WebPage") == 0 && found != german.end() ? found->second : std::string();
  });
  ExportQuestions(Pointers(bank), TExchangeFormat::efWebPage, dir / "quiz.html", dir.path(), {}, "");
  common::SetTranslator(nullptr);
  const std::string page = ReadFile(dir / "quiz.html");
  EXPECT_EQ(page.find("<html lang=\"en\">"), std::string::npos);
  EXPECT_NE(page.find("<html lang=\"de\">"), std::string::npos);
  EXPECT_NE(page.find("<title>Fragen</title>"), std::string::npos);
  EXPECT_NE(page.find("<h2 id=\"q1-title\">Frage 1</h2>"), std::string::npos);
  EXPECT_NE(page.find("check: \"Antworten pr\u00FCfen\""), std::string::npos);
  EXPECT_EQ(page.find("Question"), std::string::npos);
}
