/*
 * Tests the style-sheet parser as it fills a TStyleList. The cases cover shorthand expansion,
 * skipped comments and at-rules, selector lists, stopping at a style end tag, input that ends
 * early, link pseudo-classes, and image URLs resolved against a base. ParseStyleSheetText parses a
 * whole string. ParseStyleSheet instead pulls characters through caller-supplied next and peek
 * callbacks, with the current character passed by reference. Rules are looked up by their
 * lower-cased selector key.
 */
#include "htmlviewer/parse/StyleSheetParser.h"

#include <gtest/gtest.h>

#include "htmlviewer/parse/TextMeasurer.h"

using namespace htmlviewer;

namespace {

// Members are built in declaration order, so the measurer must come before the style list that
// takes it.
struct TSheetFixture : ::testing::Test {
  TFakeTextMeasurer measurer;
  TStyleList styles{measurer};
  // Throws on a missing key so a failing test reports the selector instead of dereferencing end().
  const TProperties& Rule(const std::string& key) {
    const auto it = styles.Rules().find(key);
    if (it == styles.Rules().end()) throw std::runtime_error("no rule " + key);
    return *it->second;
  }
};

}  // namespace

TEST_F(TSheetFixture, Shorthands) {
  ParseStyleSheetText(styles,
                      "h2 { font: bold 12pt arial }\n"
                      "div { margin: 5px 10px; padding: 1px 2px 3px }\n"
                      "p.box { border: 1px solid #ff0000 }\n"
                      "td { border-left: thick dotted }\n"
                      "body { background: url(\"bg.gif\") #00ff00 no-repeat fixed left top }\n"
                      "ul { list-style: square url(dot.gif) }",
                      "");
  EXPECT_EQ(Rule("h2").StringValue(piFontWeight), "bold");
  EXPECT_EQ(Rule("h2").StringValue(piFontSize), "12pt");
  EXPECT_EQ(Rule("h2").StringValue(piFontFamily), "arial");
  const TProperties& div = Rule("div");
  // With two margin values, the first goes to top and bottom and the second to right and left.
  EXPECT_EQ(div.StringValue(piMarginTop), "5px");
  EXPECT_EQ(div.StringValue(piMarginBottom), "5px");
  EXPECT_EQ(div.StringValue(piMarginRight), "10px");
  EXPECT_EQ(div.StringValue(piMarginLeft), "10px");
  // With three padding values, left copies the second value and bottom takes the third.
  EXPECT_EQ(div.StringValue(piPaddingLeft), "2px");
  EXPECT_EQ(div.StringValue(piPaddingBottom), "3px");
  const TProperties& box = Rule("p.box");
  for (int side = piBorderTopWidth; side <= piBorderLeftWidth; ++side) EXPECT_EQ(box.StringValue(side), "1px");
  for (int side = piBorderTopStyle; side <= piBorderLeftStyle; ++side) EXPECT_EQ(box.StringValue(side), "solid");
  // Colours are stored with the bytes reversed: #ff0000 becomes 0x0000FF, flagged PaletteRelative.
  EXPECT_EQ(box.IntValue(piBorderColor), 0x0000FF | PaletteRelative);
  EXPECT_EQ(Rule("td").StringValue(piBorderLeftWidth), "thick");
  EXPECT_EQ(Rule("td").StringValue(piBorderLeftStyle), "dotted");
  // A border-left shorthand also sets the general border style.
  EXPECT_EQ(Rule("td").StringValue(piBorderStyle), "dotted");
  const TProperties& body = Rule("body");
  // The quotes around the url are removed.
  EXPECT_EQ(body.BackgroundImage(), "bg.gif");
  EXPECT_EQ(body.IntValue(piBackgroundColor), 0x00FF00 | PaletteRelative);
  EXPECT_EQ(body.StringValue(piBackgroundRepeat), "no-repeat");
  EXPECT_EQ(body.StringValue(piBackgroundAttachment), "fixed");
  // Both position keywords are kept together as one string.
  EXPECT_EQ(body.StringValue(piBackgroundPosition), "left top");
  EXPECT_EQ(Rule("ul").StringValue(piListStyleType), "square");
  EXPECT_EQ(Rule("ul").ListStyleImage(), "dot.gif");
}

// The comment, the @import and the whole @media block are skipped. Selectors are lower-cased and
// trimmed at the commas, and the unknown property is ignored.
TEST_F(TSheetFixture, CommentsAtRulesAndSelectorLists) {
  ParseStyleSheetText(styles,
                      "/* note */ @import url(x.css); @media print { p { color: red } }\n"
                      "H1, .Note , td P { COLOR: Blue; bogus: 1; }",
                      "");
  // A named colour carries no PaletteRelative flag; "blue" is stored reversed as 0xFF0000.
  EXPECT_EQ(Rule("h1").IntValue(piColor), 0xFF0000);
  EXPECT_EQ(Rule(".note").IntValue(piColor), 0xFF0000);
  EXPECT_EQ(Rule("p 110td ").IntValue(piColor), 0xFF0000);
  EXPECT_EQ(styles.Rules().count("p"), 1u);  // only the default rule: the media block was skipped
  EXPECT_FALSE(Rule("p").IntValue(piColor));
}

// Starts with '>' as current, as though the style tag had just been read.
TEST_F(TSheetFixture, StopsAtTheEndTagWithTheCharacterUpperCased) {
  const std::string text = "h1 { color: red }</style>";
  size_t at = 0;
  char current = '>';
  // Both callbacks return EndOfInput once the text runs out. The parser stops at "</", leaving '<'
  // in current and the rest unread.
  ParseStyleSheet(
      styles, current, [&]() -> char { return at < text.size() ? text[at++] : EndOfInput; },
      [&]() -> char { return at < text.size() ? text[at] : EndOfInput; }, "");
  EXPECT_EQ(current, '<');
  EXPECT_EQ(text.substr(at), "/style>");
}

TEST_F(TSheetFixture, UnterminatedInputKeepsWhatWasRead) {
  // The unclosed "i" rule is still stored.
  ParseStyleSheetText(styles, "b { color: red } i { color: blue", "");
  EXPECT_EQ(Rule("b").IntValue(piColor), 0x0000FF);
  EXPECT_EQ(Rule("i").IntValue(piColor), 0xFF0000);
  // No expectation follows: this only checks that an unclosed comment returns.
  ParseStyleSheetText(styles, "u { color: green /* never closed", "");
}

TEST_F(TSheetFixture, LinkColoursAndLinkedSheetUrls) {
  // Colours set on a:link also reach the ::hover and ::visited rules, and a plain "a" rule feeds
  // ::link.
  ParseStyleSheetText(styles, "a:link { color: #010203 } a { text-decoration: none }", "");
  EXPECT_EQ(Rule("::hover").IntValue(piColor), 0x030201 | PaletteRelative);
  EXPECT_EQ(Rule("::visited").IntValue(piColor), 0x030201 | PaletteRelative);
  EXPECT_EQ(Rule("::link").StringValue(piTextDecoration), "none");
  ParseStyleSheetText(styles, "p { background-image: url(img/x.gif) } div { background-image: url(http://h/y.gif) }",
                      "http://host/css/");
  EXPECT_EQ(Rule("p").StringValue(piBackgroundImage), "url(http://host/css/img/x.gif)");
  EXPECT_EQ(Rule("div").StringValue(piBackgroundImage), "url(http://h/y.gif)");
  // The base may be a bare path with no host.
  ParseStyleSheetText(styles, "li { list-style-image: url(d.gif) }", "/sheets/");
  EXPECT_EQ(Rule("li").StringValue(piListStyleImage), "url(/sheets/d.gif)");
}
