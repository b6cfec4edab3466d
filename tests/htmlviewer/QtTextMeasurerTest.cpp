#include "htmlviewer/qt/QtTextMeasurer.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "support/QtTestApp.h"

using namespace htmlviewer;

TEST(QtTextMeasurer, LiberationFontsStandInForTheWindowsNames) {
  testsupport::TQtTestApp app;
  TQtTextMeasurer measurer;
  for (const char* family : {"Arial", "Times New Roman", "Courier New"}) EXPECT_TRUE(measurer.IsFontInstalled(family)) << family;
  EXPECT_FALSE(measurer.IsFontInstalled("Nonesuch Sans"));

  ThtFontInfo arial{"Arial", 12, 0, 0, NoColor, 0};
  const TFontId id = measurer.CreateFont(arial);
  EXPECT_EQ(measurer.CreateFont(arial), id);
  const TFontMetrics& m = measurer.Metrics(id);
  EXPECT_EQ(m.EmSize(), 16);  // 12 points at 96 pixels per inch
  EXPECT_NEAR(m.Height, 18, 1);
  const int32_t width = measurer.TextWidth(id, u"Which lever?");
  EXPECT_GT(width, 60);
  EXPECT_LT(width, 110);
  const TTextFit all = measurer.CharsThatFit(id, u"Which lever?", width);
  EXPECT_EQ(all.Count, 12u);
  EXPECT_EQ(all.Width, width);  // measured once, for the line that takes it all
  const TTextFit half = measurer.CharsThatFit(id, u"Which lever?", width / 2);
  EXPECT_LT(half.Count, 8u);
  EXPECT_EQ(half.Width, -1);
  ThtFontInfo mono{"Courier New", 10, fsBold, 0, NoColor, 0};
  const TFontId courier = measurer.CreateFont(mono);
  EXPECT_EQ(measurer.TextWidth(courier, u"iiii"), measurer.TextWidth(courier, u"WWWW"));
  // Dashes, quotes and the ellipsis are summed from cached advances; a Cyrillic letter sends the
  // whole text to Qt, and both ways agree.
  for (const TFontId font : {id, courier}) {
    const std::u16string punctuated = u"\u201CGear\u2019s ratio\u201D \u2013 3:1 \u2014 \u2022 \u2026";
    EXPECT_EQ(measurer.TextWidth(font, punctuated + u"\u0416"),
              measurer.TextWidth(font, punctuated) + measurer.TextWidth(font, u"\u0416"));
  }
}
