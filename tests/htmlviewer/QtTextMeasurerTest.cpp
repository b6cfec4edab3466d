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
  EXPECT_EQ(measurer.CharsThatFit(id, u"Which lever?", width), 12u);
  EXPECT_LT(measurer.CharsThatFit(id, u"Which lever?", width / 2), 8u);
  ThtFontInfo mono{"Courier New", 10, fsBold, 0, NoColor, 0};
  const TFontId courier = measurer.CreateFont(mono);
  EXPECT_EQ(measurer.TextWidth(courier, u"iiii"), measurer.TextWidth(courier, u"WWWW"));
}
