/*
 * Checks how style rules, HTML attributes and inheritance combine into each element's properties,
 * and tests the unit, font-size and font-family helpers they use. The fixture builds a style list
 * on a fake text measurer. Its small stack's Push inherits from the top entry and then applies the
 * rules that match, so each test pushes elements in document order and reads the top entry's
 * values. The TPropStack tests check the production stack's depth limit, its re-derivation after a
 * removal, its reuse of popped entries, and that each element's font matches its own font info.
 */
#include "htmlviewer/parse/Properties.h"

#include <gtest/gtest.h>

#include "htmlviewer/parse/PropStack.h"
#include "htmlviewer/parse/StyleSheetParser.h"
#include "htmlviewer/parse/Attributes.h"
#include "htmlviewer/parse/TextMeasurer.h"

using namespace htmlviewer;

namespace {

// A small element stack: entry 0 is the document's base entry.
class TStack {
public:
  // The base entry takes the default sheet's values and charset and is tagged "default", so the
  // first pushed element inherits as it would from a document root.
  explicit TStack(TStyleList& styles) : styles_(styles) {
    auto base = std::make_shared<TProperties>();
    base->CopyValues(styles.Default());
    base->SetCharset(styles.Default().Charset);
    base->PropTag = "default";
    entries_.push_back(std::move(base));
  }
  // Each entry first inherits from the current top and only then has rules combined in, so rules
  // override inherited values; pushes nest, so each later push in a test becomes a descendant of
  // the earlier ones.
  TProperties& Push(const std::string& tag, const std::string& cls = "", const std::string& pseudo = "",
                    std::shared_ptr<const TProperties> style = nullptr) {
    auto entry = std::make_shared<TProperties>();
    entry->InheritFrom(*entries_.back());
    // This is the index of the current top, which is the new element's parent; TAncestry reads the
    // entries from there downwards when matching descendant rules.
    const int below = static_cast<int>(entries_.size()) - 1;
    entry->CombineRules(styles_, TAncestry(&entries_, below), tag, style, "", pseudo, "", cls);
    // Each entry lives in its own heap object, so the reference returned here stays valid when
    // later pushes grow the vector.
    entries_.push_back(std::move(entry));
    return *entries_.back();
  }

private:
  // The stack holds the style list by reference, so the style list must outlive the stack; the
  // fixture's member order ensures this.
  TStyleList& styles_;
  std::vector<std::shared_ptr<TProperties>> entries_;
};

// Members are built in declaration order: the measurer, then the style list on it, then the stack
// on the style list. Reordering them would hand a constructor an object that is not yet built.
struct TStyleFixture : ::testing::Test {
  TFakeTextMeasurer measurer;
  TStyleList styles{measurer};
  TStack stack{styles};
};

}  // namespace

// With no sheet loaded, paragraph margins come from the default sheet. At 600 by 400 the converted
// top margin is 14 and is flagged as a default margin, and a P pushed inside PRE gets a top margin
// of 0.
TEST_F(TStyleFixture, DefaultSheetGivesParagraphSpacingAndPreMargins) {
  TProperties& p = stack.Push("p");
  EXPECT_EQ(p.IntValue(piMarginTop), ParagraphSpace);
  EXPECT_EQ(p.IntValue(piMarginBottom), ParagraphSpace);
  const TProperties::TBox box = p.ConvertMargins(600, 400, styles);
  EXPECT_EQ(box[piMarginTop], 14);
  EXPECT_TRUE(box.DefaultMarginTop);
  stack.Push("pre");
  EXPECT_EQ(stack.Push("p").IntValue(piMarginTop), 0);  // "p inside pre"
}

// Colours compare in the stored order, where red is 0x0000FF and blue is 0xFF0000. The .x rule
// wins over the p rule on the same element, while a plain P nested inside keeps the tag rule's red
// rather than inheriting blue.
TEST_F(TStyleFixture, ClassRulesComeAfterTagRules) {
  ParseStyleSheetText(styles, "p { color: red } .x { color: blue }", "");
  EXPECT_EQ(stack.Push("p", "x").IntValue(piColor), 0xFF0000);
  EXPECT_EQ(stack.Push("p").IntValue(piColor), 0x0000FF);
}

// The DIV between TD and P does not stop "td p" from matching, and the value reads back as the
// sheet's text "0". A second stack with no TD keeps the default paragraph spacing.
TEST_F(TStyleFixture, DescendantRulesLookThroughAncestors) {
  ParseStyleSheetText(styles, "td p { margin-top: 0 }", "");
  stack.Push("table");
  stack.Push("td");
  stack.Push("div");
  EXPECT_EQ(stack.Push("p").StringValue(piMarginTop), "0");
  TStack outside(styles);
  EXPECT_EQ(outside.Push("p").IntValue(piMarginTop), ParagraphSpace);
}

// Both "div .nav:link" and "div .nav" apply to the link, one setting colour and the other the
// margin, even though the "p ..." rules sort among them; the link font's colour follows the rule.
// Under a P instead of a DIV, none of the red rules match.
TEST_F(TStyleFixture, EveryContextualRuleThatMatchesApplies) {
  // Keys of other elements sort between the element's own: "nav-item" and "nav0" before "nav:link".
  ParseStyleSheetText(styles, "p .nav-item { color: green } p .nav0 { color: green } div .nav:link { color: red } "
                              "div .nav { margin-top: 7px }", "");
  stack.Push("div");
  TProperties& link = stack.Push("a", "nav", "link");
  const TColor red = 0x0000FF;
  EXPECT_EQ(link.IntValue(piColor), static_cast<int32_t>(red));
  ASSERT_TRUE(link.HasLinkFonts);
  EXPECT_EQ(link.LinkFonts[lfLink].Color, red);
  EXPECT_EQ(link.StringValue(piMarginTop), "7px");
  TStack outside(styles);
  outside.Push("p");
  EXPECT_NE(outside.Push("a", "nav", "link").IntValue(piColor), static_cast<int32_t>(red));
}

// A rule's colour stays when an attribute colour is set later on the same element; FONT has no
// colour rule, so there the attribute takes effect.
TEST_F(TStyleFixture, AttributesNeverOverrideRules) {
  ParseStyleSheetText(styles, "span { color: green }", "");
  TProperties& span = stack.Push("span");
  span.SetProp(piColor, static_cast<int32_t>(0x0000FF), styles);  // FONT COLOR=red inside
  EXPECT_EQ(span.IntValue(piColor), 0x008000);
  TProperties& plain = stack.Push("font");
  plain.SetProp(piColor, static_cast<int32_t>(0x0000FF), styles);
  EXPECT_EQ(plain.IntValue(piColor), 0x0000FF);
}

// Property names in a STYLE attribute match regardless of case, and the background is stored with
// PaletteRelative added. The colour inherits to the B, but the background and margins do not, and
// B's default rule makes it bold.
TEST_F(TStyleFixture, InheritanceAndStyleAttribute) {
  auto style = std::make_shared<TProperties>();
  ParseInlineStyle("COLOR: nonsense; Background-Color: #00ff00; margin-left: 3px", *style);
  TProperties& div = stack.Push("div", "", "", style);
  EXPECT_EQ(div.IntValue(piColor), 0);  // an unreadable colour in a STYLE attribute is black
  EXPECT_EQ(div.BackgroundColor(), 0x00FF00 | PaletteRelative);
  TProperties& b = stack.Push("b");
  EXPECT_EQ(b.IntValue(piColor), 0);               // inherited
  EXPECT_EQ(b.BackgroundColor(), NoColor);         // not inherited
  EXPECT_EQ(b.IntValue(piMarginLeft), NoValue);    // box values start afresh
  EXPECT_TRUE(b.GetFontInfo(styles).Style & fsBold);
}

// An a:hover rule turns hover fonts on and reaches only the two hover states. Unvisited and
// visited links keep their colour, and the link font stays underlined.
TEST_F(TStyleFixture, LinkFontsTakeHoverOnlyWhereAsked) {
  ParseStyleSheetText(styles, "a:hover { color: red }", "");
  EXPECT_TRUE(styles.UseHover());
  TProperties& a = stack.Push("a", "", "link");
  ASSERT_TRUE(a.HasLinkFonts);
  const TColor red = 0x0000FF;
  EXPECT_NE(a.LinkFonts[lfLink].Color, red);
  EXPECT_NE(a.LinkFonts[lfVisited].Color, red);
  EXPECT_EQ(a.LinkFonts[lfHover].Color, red);
  EXPECT_EQ(a.LinkFonts[lfVisitedHover].Color, red);
  EXPECT_TRUE(a.LinkFonts[lfLink].Style & fsUnderline);
}

// 2em of 12 is 24, and larger is 12×1.25 = 15. 16px at 96 pixels per inch is 16×72/96 = 12 points.
// An unreadable size gives back the third argument, and out-of-range sizes clamp to MaxFontSize
// and MinFontSize.
TEST(UnitConversion, FontSizesAndLengths) {
  EXPECT_DOUBLE_EQ(ConvertFontSize("2em", 12, 12, 96), 24);
  EXPECT_DOUBLE_EQ(ConvertFontSize("larger", 12, 12, 96), 15);
  EXPECT_DOUBLE_EQ(ConvertFontSize("x-large", 10, 12, 96), 24);
  EXPECT_DOUBLE_EQ(ConvertFontSize("16px", 12, 12, 96), 12);
  EXPECT_DOUBLE_EQ(ConvertFontSize("12 pt", 10, 11, 96), 11);  // the unit is not trimmed: unknown
  EXPECT_DOUBLE_EQ(ConvertFontSize("99999999999pt", 12, 12, 96), MaxFontSize);
  EXPECT_DOUBLE_EQ(ConvertFontSize("-3pt", 12, 12, 96), MinFontSize);
  // 1in at 96 pixels per inch is 96, and 50% of 200 is 100. With the flag set, a bare 2 is
  // multiplied by 7. 2em uses the sixth argument: 2×8 = 16. An unknown unit returns the fourth
  // argument, but an empty string returns 0.
  EXPECT_EQ(ConvertLength("1in", false, 0, 0, 0, 0, 96), 96);
  EXPECT_EQ(ConvertLength("50%", false, 200, 0, 0, 0, 96), 100);
  EXPECT_EQ(ConvertLength("5", false, 200, 0, 0, 0, 96), 5);
  EXPECT_EQ(ConvertLength("2", true, 7, 0, 0, 0, 96), 14);
  EXPECT_EQ(ConvertLength("2em", false, 0, 0, 4, 8, 96), 16);
  EXPECT_EQ(ConvertLength("3furlongs", false, 0, -1, 0, 0, 96), -1);
  EXPECT_EQ(ConvertLength("", false, 0, 9, 0, 0, 96), 0);
  EXPECT_EQ(ConvertLength("1e999px", false, 0, -1, 0, 0, 96), -1);  // "e" starts an unknown unit
  EXPECT_EQ(ConvertLength("99999999999in", false, 0, 0, 0, 0, 96), 2147483647);  // clamped
}

// Entry 7 is 36 in the normal table and 30 in the PRE table; after SetFontSizeBase(24), entry 3
// equals the new base.
TEST(FontSizes, HtmlSizeTables) {
  TFontSizeTables tables;
  EXPECT_EQ(tables.Normal[7], 36);
  EXPECT_EQ(tables.Pre[7], 30);
  EXPECT_EQ(tables.Normal[1], 8);
  tables.SetFontSizeBase(24);
  EXPECT_EQ(tables.Normal[3], 24);
}

// The first installed family in the list is chosen and quotes are stripped. The generic monospace
// resolves to Courier New, and a list with nothing installed gives an empty name.
TEST(FontFamilies, FirstInstalledWithGenericNames) {
  TFakeTextMeasurer measurer;
  EXPECT_EQ(ResolveFontFamily("Nonesuch, Arial", measurer), "Arial");
  EXPECT_EQ(ResolveFontFamily("monospace", measurer), "Courier New");
  EXPECT_EQ(ResolveFontFamily("'Times New Roman'", measurer), "Times New Roman");
  EXPECT_EQ(ResolveFontFamily("Nonesuch, Other", measurer), "");
}

// Pushes beyond MaxDepth are refused, so the count stops at MaxDepth plus the base entry.
TEST(PropStack, DepthIsBoundedAndMisnestingRederives) {
  TFakeTextMeasurer measurer;
  TStyleList styles(measurer);
  ParseStyleSheetText(styles, "b { color: red }", "");
  TPropStack stack(styles);
  TAttributeList none;
  for (int i = 0; i < 100000; ++i) stack.Push("div", none);  // refused beyond the limit, quickly
  EXPECT_EQ(stack.Count(), TPropStack::MaxDepth + 1);

  TPropStack misnested(styles);
  misnested.Push("b", none);
  misnested.Push("i", none);
  EXPECT_EQ(misnested.Last().IntValue(piColor), 0x0000FF);
  misnested.RemoveAt(1);  // "<b><i></b>": the I no longer inherits B's colour
  EXPECT_EQ(misnested.Count(), 2u);
  EXPECT_EQ(misnested.Last().IntValue(piColor), 0);
  EXPECT_EQ(misnested.Last().PropTag, "i");
}

// An entry still held through LastShared is not recycled and keeps its 30pt font after the stack
// moves on. Entries that are popped and pushed again must match those of a fresh stack, with no
// margin, colour, STYLE values or font left over from the TD and P that used them before.
TEST(PropStack, PoppedEntriesStartAfreshAndKeptOnesAreNeverReused) {
  TFakeTextMeasurer measurer;
  TStyleList styles(measurer);
  ParseStyleSheetText(styles, "big { font-size: 30pt } td p { margin-top: 0 }", "");
  TAttributeList styled;
  styled.Add(TAttribute{StyleAttrSym, 0, "STYLE", "color: #00ff00; margin-left: 3px"});
  TAttributeList none;
  TPropStack stack(styles);
  stack.Push("big", styled);
  (void)stack.Last().GetFont(styles);
  const std::shared_ptr<const TProperties> kept = stack.LastShared();  // a block holds it
  const TProperties keptBefore = *kept;
  stack.Pop();
  stack.Push("td", none);
  stack.Push("p", styled);
  (void)stack.Last().GetFont(styles);
  stack.Pop();
  stack.Pop();
  stack.Push("div", none);  // these two take the entries of the TD and the P
  stack.Push("p", none);

  TPropStack fresh(styles);
  fresh.Push("div", none);
  fresh.Push("p", none);
  EXPECT_TRUE(stack.Last().SameStyle(fresh.Last()));
  EXPECT_EQ(stack.Last().SetHere, fresh.Last().SetHere);
  EXPECT_EQ(stack.Last().IntValue(piMarginTop), ParagraphSpace);  // not the "td p" margin of before
  EXPECT_EQ(stack.Last().IntValue(piColor), 0);
  EXPECT_EQ(stack.Last().GetFont(styles).Info, fresh.Last().GetFont(styles).Info);
  EXPECT_TRUE(kept->SameStyle(keptBefore));
  EXPECT_EQ(kept->GetFontInfo(styles).Size, 30);
}

// Fonts are remembered by what they are made from: an element that differs from those before in
// any one of those things, or asks again after others pushed its font out, gets its own font.
TEST(PropStack, EveryElementGetsTheFontOfItsOwnStyle) {
  // Each declaration changes one font ingredient, and each runs under two charsets. The second
  // round asks again for fonts made in the first, and every font must match GetFontInfo, the text
  // background and the measurer's em size.
  TFakeTextMeasurer measurer;
  TStyleList styles(measurer);
  const std::vector<std::string> declarations = {
      "", "font-family: arial", "font-size: 20pt", "font-style: italic", "font-weight: bold",
      "text-decoration: underline", "color: #ff0000", "background-color: #00ff00", "font-size: 9pt",
      "font-family: courier new", "font-weight: 700", "text-decoration: line-through"};
  for (int round = 0; round < 2; ++round) {
    for (const std::string& declaration : declarations) {
      for (const uint8_t charset : {uint8_t{0}, uint8_t{204}}) {
        TAttributeList attributes;
        if (!declaration.empty()) attributes.Add(TAttribute{StyleAttrSym, 0, "STYLE", declaration});
        TPropStack stack(styles);
        stack.Last().SetCharset(charset);
        stack.Push("span", attributes);
        TProperties& element = stack.Last();
        element.UpdateTextBackground();
        const ThtFontInfo expected = element.GetFontInfo(styles);
        const TMyFont& font = element.GetFont(styles);
        SCOPED_TRACE(declaration + " charset " + std::to_string(charset));
        EXPECT_EQ(font.Info, expected);
        EXPECT_EQ(font.Background, element.TextBackground);
        EXPECT_EQ(element.EmSize, measurer.Metrics(measurer.CreateFont(expected)).EmSize());
      }
    }
  }
}
