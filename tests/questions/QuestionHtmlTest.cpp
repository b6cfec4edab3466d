/*
 * Checks the HTML a question produces: the numbered preview page from PreviewHtml, the printable
 * fragment from PrintHtml, and the whole document from DocumentHtml. Exact strings pin the markup,
 * and Count checks how often a piece appears where only the number matters.
 */
#include <gtest/gtest.h>

#include "questions/MechQuestion.h"

using namespace questions;

namespace {
// Counts matches that may overlap, since each search restarts one character after the last hit;
// "aa" is counted twice in "aaa".
size_t Count(const std::string& haystack, const std::string& needle) {
  size_t n = 0;
  for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
  return n;
}
}  // namespace

// The question text goes into the page unescaped, and blank answers produce no list item. Each
// link letter follows its slot, so the third answer links to "C" although it is the second item.
TEST(QuestionHtml, PreviewPageWithoutPicture) {
  TMechQuestion q;
  q.Text = "Which <b>lever</b>?";
  q.Answers = {"One", "", "Three", "", ""};
  EXPECT_EQ(q.PreviewHtml(3),
            "<html><body ><table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
            "<td width=\"100%\" bgcolor=\"#E0E8F4\"><font color=\"#000000\"><strong>&nbsp; Question 3</strong>"
            "</font></td></tr></table><p>Which <b>lever</b>?</p>"
            "<p><font color=\"#FF0000\">Click on one of the buttons below to select an answer</font></p>"
            "<ol type=\"A\"><li><a href=\"A\"><img border=\"0\" src=\"/Images/button.gif\" align=\"middle\" "
            "width=\"20\" height=\"18\"></a> &nbsp;One</li><li><a href=\"C\"><img border=\"0\" "
            "src=\"/Images/button.gif\" align=\"middle\" width=\"20\" height=\"18\"></a> &nbsp;Three</li>"
            "</ol></body></html>");
}

// The same picture table heads both pages, with width and height taken from PictureRect and the
// file placed under /Images/.
TEST(QuestionHtml, PictureTableInBothBuilders) {
  TMechQuestion q;
  q.Text = "T";
  q.PictureName = "x.png";
  q.PictureRect = {0, 0, 200, 150};
  const std::string body =
      "<table border=\"0\" width=\"100%\"><tr> <td width=\"25%\" valign=\"top\" align=\"left\">"
      "<img src=\"/Images/x.png\" width=\"200\" height=\"150\"></td><td width=\"75%\" valign=\"top\" "
      "align=\"left\">T  </td></tr></table>";
  EXPECT_NE(q.PreviewHtml(1).find(body), std::string::npos);
  EXPECT_EQ(q.PrintHtml(), body + "<ol type=\"A\"></ol>");
}

// A picture name that is empty, climbs out with "..", holds a path separator or holds a control
// byte must be rejected by IsPlainPictureName. Such a name must leave both pages as if there were
// no picture.
TEST(QuestionHtml, OnlyPlainPictureNamesReachThePage) {
  TMechQuestion plain;
  plain.Text = "T";
  for (const char* bad : {"", "..", "../../../outside/secret.png", "a/b.png", "a\\b.png", "a\tb.png", "a\x7F.png"}) {
    EXPECT_FALSE(IsPlainPictureName(bad)) << bad;
    TMechQuestion q = plain;
    q.PictureName = bad;
    EXPECT_EQ(q.PreviewHtml(1), plain.PreviewHtml(1)) << bad;
    EXPECT_EQ(q.PrintHtml(), plain.PrintHtml()) << bad;
  }
}

// Accepted names keep spaces and high bytes as they are but turn &, <, > and double quotes into
// entities. An existing entity is therefore escaped again, and a quote cannot end the src
// attribute early.
TEST(QuestionHtml, PictureNamesAreEscapedInThePage) {
  struct Case { const char* name; const char* source; } cases[] = {
      {"cam.png", "/Images/cam.png"},
      {"a b.jpg", "/Images/a b.jpg"},
      {"\xE9t\xE9.bmp", "/Images/\xE9t\xE9.bmp"},
      {"nut&bolt.png", "/Images/nut&amp;bolt.png"},
      {"a&amp;b.png", "/Images/a&amp;amp;b.png"},
      {"a<b>.png", "/Images/a&lt;b&gt;.png"},
      {"x.png\" onload=\"y", "/Images/x.png&quot; onload=&quot;y"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(IsPlainPictureName(c.name)) << c.name;
    TMechQuestion q;
    q.PictureName = c.name;
    q.PictureRect = {0, 0, 20, 10};
    const std::string img = std::string("<img src=\"") + c.source + "\" width=\"20\" height=\"10\">";
    EXPECT_EQ(Count(q.PreviewHtml(1), img), 1u) << c.name;
    EXPECT_EQ(Count(q.PrintHtml(), img), 1u) << c.name;
  }
}

TEST(QuestionHtml, EmptyAnswersGiveEmptyLists) {
  TMechQuestion q;
  const std::string preview = q.PreviewHtml(1);
  EXPECT_EQ(preview.substr(preview.size() - 32), "<ol type=\"A\"></ol></body></html>");
  EXPECT_EQ(q.PrintHtml(), "<p>Enter the text for the question</p><ol type=\"A\"></ol>");
}

// In the printed form each answer starts with the byte 0x8D in an Arial font, while the preview
// lists the same two answers as plain items.
TEST(QuestionHtml, PrintedAnswersCarryTheBoxByte) {
  TMechQuestion q;
  q.Text = "Q";
  q.Answers = {"a", "b"};
  EXPECT_EQ(q.PrintHtml(),
            "<p>Q</p><ol type=\"A\"><li><font FACE=\"Arial\">\x8D</font>&nbsp; a</li>"
            "<li><font FACE=\"Arial\">\x8D</font>&nbsp; b</li></ol>");
  EXPECT_EQ(Count(q.PreviewHtml(1), "<li>"), 2u);
}

TEST(QuestionHtml, DocumentNumbersBySequencePosition) {
  EXPECT_EQ(DocumentHtml({}), "<html><body></body></html>");
  TMechQuestion a, b;
  a.Text = "first";
  b.Text = "second";
  EXPECT_EQ(DocumentHtml({&b, &a}),
            "<html><body><p><b>Question 1</b></p>" + b.PrintHtml() + "<p><b>Question 2</b></p>" + a.PrintHtml() +
                "</body></html>");
}

// With 1000 answers every one is listed, but only the first 26 get a link.
TEST(QuestionHtml, OnlySlotsThatHaveALetterGetALink) {
  TMechQuestion q;
  q.Text = "Q";
  q.Answers = std::vector<std::string>(1000, "x");
  const std::string preview = q.PreviewHtml(1);
  EXPECT_EQ(Count(preview, "<li>"), 1000u);
  EXPECT_EQ(Count(preview, "<a href=\""), 26u);
  EXPECT_NE(preview.find("<a href=\"Z\">"), std::string::npos);
  for (size_t at = preview.find("<a href=\""); at != std::string::npos; at = preview.find("<a href=\"", at + 1)) {
    // The character nine places after each match is the one right after href=", which must be a
    // single capital letter followed by the closing quote.
    const char letter = preview[at + 9];
    EXPECT_TRUE(letter >= 'A' && letter <= 'Z' && preview[at + 10] == '"') << preview.substr(at, 12);
  }
}
