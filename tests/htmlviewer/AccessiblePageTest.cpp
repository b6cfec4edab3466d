// What screen readers are told of a laid-out page: its text in reading order, mapped to document
// positions both ways, and its links with their names.
#include <gtest/gtest.h>

#include "common/CodePage1252.h"
#include "htmlviewer/layout/AccessiblePage.h"
#include "htmlviewer/layout/Find.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/TextSection.h"
#include "questions/MechQuestion.h"

using namespace htmlviewer;

namespace {

struct TRead {
  explicit TRead(const std::string& html) : page(measurer) {
    page.LoadHtml(html);
    page.LayOut(600);
    order = TFocusOrder(page.Document());
    reading = TAccessiblePage(page.Document(), order);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const TAccessibleLink& link : reading.Links()) names.push_back(common::Utf16ToUtf8(link.Name));
    return names;
  }
  TFakeTextMeasurer measurer;
  THtmlPage page;
  TFocusOrder order;
  TAccessiblePage reading;
};

}  // namespace

TEST(AccessiblePage, TextInReadingOrderMapsToDocumentPositionsBothWays) {
  TRead read("<p>One <a href=x>two</a></p><table><tr><td>cell</td></tr></table><p>three<br>four <img alt=pic> end</p>");
  EXPECT_EQ(common::Utf16ToUtf8(read.reading.Text()), "One two\ncell\nthree\nfour   end");
  // Every document position has its offset, and comes back from it.
  const TSectionList& document = read.page.Document();
  for (int32_t pos = 0; pos <= document.CharCount(); ++pos)
    EXPECT_EQ(read.reading.PositionOf(read.reading.OffsetOf(pos)), pos) << pos;
  // The offset of a character reads that character.
  const int32_t four = FindText(document, u"four", 0, true, false);
  EXPECT_EQ(read.reading.Text().substr(read.reading.OffsetOf(four), 4), u"four");
  // Offsets out of range stay in the page.
  EXPECT_EQ(read.reading.PositionOf(-3), document.TextSections().front().Start);
  EXPECT_EQ(read.reading.PositionOf(100000), document.CharCount());
  EXPECT_TRUE(TRead("").reading.Text().empty());
}

TEST(AccessiblePage, LinksAreNamedByTheirTextPicturesOrCaption) {
  TRead read(
      "<p><a href=t tabindex=1>  the   <b>text</b> </a> <a href=alt><img alt=\"Go home\" width=8 height=8></a> "
      "<a href=title><img title=Tip width=8 height=8></a></p>"
      "<ul><li><a href=A><img width=20 height=18></a> &nbsp;A <i>wheel</i>barrow <a href=next>next</a></li>"
      "<li><a href=bare></a><a href=\"empty.html\"><img width=8 height=8></a></li></ul>");
  // In reading order, though the first takes the first Tab stop anyway.
  EXPECT_EQ(read.Names(), (std::vector<std::string>{"the text", "Go home", "Tip", "A wheelbarrow", "next", "empty.html"}));
  const TAccessibleLink& button = read.reading.Links()[3];
  EXPECT_EQ(button.Caption, u"A wheelbarrow");  // up to the next link
  EXPECT_EQ(read.reading.Text().substr(button.TextStart, button.TextEnd - button.TextStart), u" ");  // the picture
  EXPECT_EQ(read.reading.LinkOfItem(button.Item), 3);
  EXPECT_EQ(read.reading.LinkOfItem(TFocusOrder::PageItself), -1);
}

// The preview page names each answer's button by the answer, as the page shows it.
TEST(AccessiblePage, PreviewAnswerButtonsAreNamedByTheirAnswers) {
  questions::TMechQuestion question;
  question.Text = "Which <b>lever</b>?";
  question.Answers = {"A <b>wheel</b>barrow", "", "Tongs &amp; tweezers", "", ""};
  TRead read(question.PreviewHtml(1));
  std::vector<std::string> names;
  for (const TAccessibleLink& link : read.reading.Links())
    names.push_back(common::Utf16ToUtf8(questions::AnswerButtonName(link.Url, link.Caption)));
  EXPECT_EQ(names, (std::vector<std::string>{"Answer A: A wheelbarrow", "Answer C: Tongs & tweezers"}));
  EXPECT_TRUE(questions::AnswerButtonName("http://x", u"caption").empty());
  EXPECT_TRUE(questions::AnswerButtonName("", u"caption").empty());
}
