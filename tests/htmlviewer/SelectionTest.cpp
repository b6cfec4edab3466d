// Selection, copy and find on pages laid out with the fake font: characters 8 pixels wide, spaces
// 4, lines 18 high; the body has margins of 10 and 5.
#include <gtest/gtest.h>

#include "common/CodePage1252.h"
#include "htmlviewer/layout/Find.h"
#include "htmlviewer/layout/Selection.h"
#include "htmlviewer/layout/TextSection.h"

using namespace htmlviewer;

namespace {

struct TLaidOut {
  explicit TLaidOut(const std::string& html, int32_t width = 600) : page(measurer), selection(page) {
    page.LoadHtml(html);
    page.LayOut(width);
  }
  // The page point of a caret before position pos, moved into its line.
  std::pair<int32_t, int32_t> PointOf(int32_t pos) const {
    int32_t x = 0, top = 0, height = 0;
    EXPECT_TRUE(page.Document().CaretToPoint(pos, x, top, height));
    return {x + 1, top + height / 2};
  }
  int32_t PosOf(const std::u16string& text) const { return FindText(page.Document(), text, 0, true, false); }
  std::string Selected() const { return common::Utf16ToUtf8(selection.Text()); }

  TFakeTextMeasurer measurer;
  THtmlPage page;
  TSelection selection;
};

}  // namespace

TEST(Selection, CopiesWithLineEndsWhereLinesAndBlocksBreak) {
  TLaidOut page("<p>one two three</p><p>four<br>five &nbsp;six</p><table><tr><td>cell</td></tr></table>", 100);
  page.selection.SelectAll();
  EXPECT_EQ(page.Selected(), "one two\nthree\nfour\nfive  six\ncell");
  // Parts: from inside a line to inside a later one, and within a line.
  struct Part { const char16_t* from; const char16_t* to; const char* text; } parts[] = {
      {u"two", u"our", "two\nthree\nf"},
      {u"hree", u"six", "hree\nfour\nfive  "},
      {u"ve", u"ell", "ve  six\nc"},
      {u"wo", u"hree", "wo\nt"},
  };
  for (const Part& part : parts)
    EXPECT_EQ(common::Utf16ToUtf8(page.page.Document().CopyText(page.PosOf(part.from), page.PosOf(part.to))), part.text)
        << common::Utf16ToUtf8(part.from);
  // Pictures copy as nothing, and a block of nothing but a picture adds no empty line.
  TLaidOut pictures("<p>a <img width=8 height=8> b<img width=8 height=8></p><p><img width=8 height=8></p><p>c</p>");
  pictures.selection.SelectAll();
  EXPECT_EQ(pictures.Selected(), "a  b\nc");
}

// A paragraph longer than a block of the document's text store, between short ones, copied whole
// at two widths: its lines change in number, from thousands to a few hundred and back to one each.
TEST(Selection, CopiesALongParagraphWholeAtEveryWidth) {
  constexpr int Words = 8000;
  std::string paragraph;
  for (int i = 0; i < Words; ++i) paragraph += "gear ";
  const auto lines = [&](int wordsPerLine) {
    std::string text;
    for (int i = 0; i < Words; ++i) text += i == 0 ? "gear" : i % wordsPerLine == 0 ? "\ngear" : " gear";
    return text;
  };
  TLaidOut page("<p>one two three</p><p>" + paragraph + "</p><p>four</p>", 100);
  page.selection.SelectAll();
  EXPECT_EQ(page.Selected(), "one two\nthree\n" + lines(2) + "\nfour");
  page.page.LayOut(600);
  page.selection.SelectAll();
  EXPECT_EQ(page.Selected(), "one two three\n" + lines(16) + "\nfour");
  page.page.LayOut(100);
  page.selection.SelectAll();
  EXPECT_EQ(page.Selected(), "one two\nthree\n" + lines(2) + "\nfour");
}

TEST(Selection, DragsFromAnAnchorAndShiftClickExtends) {
  TLaidOut page("<p>alpha beta gamma</p><p>delta epsilon</p>");
  const auto [bx, by] = page.PointOf(page.PosOf(u"beta"));
  const auto [ex, ey] = page.PointOf(page.PosOf(u"silon"));
  page.selection.Press(bx, by, false);
  page.selection.Drag(ex, ey);
  page.selection.Release(ex, ey);
  EXPECT_EQ(page.Selected(), "beta gamma\ndelta ep");
  // Dragging back above the anchor selects the other way.
  const auto [ax, ay] = page.PointOf(page.PosOf(u"lpha"));
  page.selection.Press(ax, ay, true);
  page.selection.Release(ax, ay);
  EXPECT_EQ(page.Selected(), "lpha ");
  // A press without Shift starts again: nothing selected.
  page.selection.Press(ex, ey, false);
  page.selection.Release(ex, ey);
  EXPECT_TRUE(page.selection.Empty());
  // Points left of a line, below the page and above it.
  page.selection.Press(0, by, false);
  page.selection.Release(500, 100000);
  EXPECT_EQ(page.Selected(), "alpha beta gamma\ndelta epsilon");
  page.selection.Press(500, 100000, false);
  page.selection.Release(-5, -50);
  EXPECT_EQ(page.Selected(), "alpha beta gamma\ndelta epsilon");
}

TEST(Selection, DoubleClickSelectsAWord) {
  struct Case { const char* html; const char16_t* at; const char* word; } cases[] = {
      {"<p>costs 1250, then</p>", u"250", "1250"},          // digits only, not the comma
      {"<p>the d\xE9j\xE0vu word</p>", u"j", "d\xC3\xA9j\xC3\xA0vu"},  // letters from 192 up belong to words
      {"<p>one <b>bold</b>er</p>", u"old", "bolder"},         // a font change inside a word
  };
  for (const Case& c : cases) {
    TLaidOut page(c.html);
    const auto [x, y] = page.PointOf(page.PosOf(c.at));
    EXPECT_TRUE(page.selection.SelectWord(x + 2, y)) << c.html;
    EXPECT_EQ(page.Selected(), c.word) << c.html;
  }
  TLaidOut page("<p>a, b</p>");
  const auto [x, y] = page.PointOf(page.PosOf(u","));
  EXPECT_FALSE(page.selection.SelectWord(x + 2, y));
  page.selection.NoSelect = true;
  const auto [bx, by] = page.PointOf(page.PosOf(u"b"));
  EXPECT_FALSE(page.selection.SelectWord(bx + 2, by));
  page.selection.SelectAll();
  EXPECT_TRUE(page.selection.Empty());
}

TEST(Find, FindsForwardsBackwardsWithOrWithoutCase) {
  TLaidOut page("<p>Gear one</p><table><tr><td>gear two</td></tr></table><p>GEAR three</p>");
  const TSectionList& document = page.page.Document();
  const int32_t first = FindText(document, u"gear", 0, false, false);
  const int32_t second = FindText(document, u"gear", first + 1, false, false);
  const int32_t third = FindText(document, u"GeAr", second + 1, false, false);
  EXPECT_EQ(first, 0);
  EXPECT_GT(second, first);
  EXPECT_GT(third, second);
  EXPECT_EQ(FindText(document, u"gear", third + 1, false, false), -1);
  EXPECT_EQ(FindText(document, u"gear", 0, true, false), second);
  EXPECT_EQ(FindText(document, u"gear", third, false, true), second);  // backwards: ending before third
  EXPECT_EQ(FindText(document, u"Gear", document.CharCount(), true, true), first);
  EXPECT_EQ(FindText(document, u"missing", 0, false, false), -1);
  const auto box = BoxOf(document, second, second + 4);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Width, 32);
  EXPECT_EQ(box->Height, 18);
  EXPECT_EQ(document.CaretFromPoint(box->X + 1, box->Y + 2), second);
}
