/*
 * Tests four small parsing types: image-map hit testing on areas read through the HTML scanner,
 * the case-insensitive id list, link numbering, and property values that share their texts. Each
 * test builds its objects directly and checks them with no shared fixture. The image-map tests
 * depend on the MapOf helper, which feeds markup through the scanner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "htmlviewer/parse/Links.h"
#include "htmlviewer/parse/Positions.h"
#include "htmlviewer/parse/PropValue.h"
#include "htmlviewer/parse/Scanner.h"

using namespace htmlviewer;

namespace {
// Builds a map named "m" from markup by running the scanner to EofSym and adding the attributes of
// each area symbol. All other symbols are stepped over.
TMapItem MapOf(const std::string& areas) {
  TMapItem map("m");
  THtmlScanner scanner(areas);
  // Start must run before Sy is read, because the loop tests Sy before its first NextSymbol call.
  scanner.Start();
  while (scanner.Sy != EofSym) {
    if (scanner.Sy == AreaSym) map.AddArea(scanner.Attributes);
    scanner.NextSymbol();
  }
  return map;
}
}  // namespace

TEST(ImageMaps, ShapesAndNohref) {
  // The shape name is matched in any case, and coords may be split by commas or spaces; both maps
  // must answer alike.
  const TMapItem commas = MapOf("<area shape=CIRCLE coords=\"10,10,5\" href=c>");
  const TMapItem spaces = MapOf("<area shape=circle coords=\"10 10 5\" href=c>");
  for (const TMapItem* map : {&commas, &spaces}) {
    EXPECT_EQ(map->GetURL(5, 10)->Url, "c");
    // The circle's edge counts: (15, 10) lies exactly 5 from the centre and hits, while (16, 10)
    // lies 6 away and misses.
    EXPECT_EQ(map->GetURL(15, 10)->Url, "c");
    EXPECT_EQ(map->GetURL(10, 15)->Url, "c");
    EXPECT_FALSE(map->GetURL(16, 10));
  }
  const TMapItem map = MapOf(
      "<area coords=\"0,0,9,9\" nohref href=a><area coords=\"0,0,20,20\" href=b target=t>"
      "<area shape=poly coords=\"30,0,40,0,35,10\" href=p><area shape=rect coords=\"1,2,3\" href=short>");
  EXPECT_EQ(map.AreaCount(), 3u);      // the short rectangle is dropped
  EXPECT_FALSE(map.GetURL(5, 5));      // NOHREF wins although a later area holds the point
  EXPECT_EQ(map.GetURL(15, 15)->Target, "t");
  EXPECT_EQ(map.GetURL(35, 5)->Url, "p");
  // At y = 9 the triangle spans only about x = 34.5 to 35.5, so x = 31 falls outside it.
  EXPECT_FALSE(map.GetURL(31, 9));
  // The name given as "m" comes back upper-cased.
  EXPECT_EQ(map.MapName(), "M");
}

TEST(IdNames, ReplacingANameFreesItsPositionTarget) {
  TIDNameList ids;
  // The second name differs only in case, so it replaces the first entry rather than adding one;
  // Find is case-insensitive as well.
  ids.AddChPos("Top", std::make_unique<TChPosObj>(nullptr, 5));
  ids.AddChPos("top", std::make_unique<TChPosObj>(nullptr, 9));
  EXPECT_EQ(ids.Count(), 1u);
  EXPECT_EQ(static_cast<TChPosObj*>(ids.Find("TOP"))->ChPos, 9);
  ids.Clear();
  EXPECT_EQ(ids.Find("top"), nullptr);
}

TEST(Links, EveryLinkGetsItsOwnNumber) {
  // Numbering is global, so it is reset here to make the first SetUrl give 1.
  TUrlTarget::ResetNumbering();
  TUrlTarget a, b;
  a.SetUrl("x", "");
  b.SetUrl("y", "_top");
  EXPECT_EQ(a.ID, 1);
  EXPECT_EQ(b.ID, 2);
  // Clear empties the URL and sets the number back to 0.
  b.Clear();
  EXPECT_TRUE(b.Url.empty());
  EXPECT_EQ(b.ID, 0);
}

// Values share their texts: every copy, reassignment and move must leave each value holding what
// it was given, whichever of them goes first (the sanitizers catch a text freed too soon or never).
TEST(PropValues, SharedTextsOutliveTheValueTheyCameFrom) {
  std::vector<TPropValue> copies;
  {
    TPropValue original(std::string("times new roman, serif"));
    copies.assign(3, original);
    const TPropValue& same = copies[1];
    // Self-assignment must not free the shared text before copying it.
    copies[1] = same;  // onto itself
    copies[2] = TPropValue(int32_t{7});
    TPropValue moved(std::move(original));
    EXPECT_TRUE(original.IsUnset());
    copies.push_back(moved);
    TPropValue& alias = moved;
    // Self-move must keep the text, as the next check shows.
    moved = std::move(alias);
    EXPECT_EQ(*moved.Text(), "times new roman, serif");
  }
  EXPECT_EQ(*copies[0].Text(), "times new roman, serif");
  EXPECT_EQ(*copies[1].Text(), "times new roman, serif");
  EXPECT_EQ(*copies[2].Int(), 7);
  EXPECT_FALSE(copies[2].Text());
  EXPECT_EQ(copies[3], copies[0]);
  EXPECT_EQ(TPropValue(std::string("a")), TPropValue(std::string("a")));  // equal texts, not shared
  EXPECT_NE(TPropValue(std::string("2")), TPropValue(int32_t{2}));
  // A double and an int of equal value still compare unequal, as text and int do.
  EXPECT_NE(TPropValue(2.0), TPropValue(int32_t{2}));
  EXPECT_EQ(TPropValue(), TPropValue(std::monostate()));
}
