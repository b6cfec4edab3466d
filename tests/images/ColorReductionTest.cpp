// Floyd-Steinberg reduction to a palette, and what the screen's colour class chooses.
#include <gtest/gtest.h>

#include "images/ColorReduction.h"
#include "images/ImageTestSupport.h"
#include "images/ScreenPalette.h"

using namespace images;
using namespace imagetest;

namespace {

TBitmap Filled(int32_t width, int32_t height, TRgb colour) {
  TBitmap bitmap(width, height, TPixelFormat::pf24bit);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) bitmap.SetPixel24(x, y, colour);
  return bitmap;
}

// Restores the screen colour class a test forces.
struct TScreenClass {
  explicit TScreenClass(int bits) { SetScreenColorClass(bits); }
  ~TScreenClass() { SetScreenColorClass(24); }
};

}  // namespace

TEST(ColorReduction, PaletteColoursMapToThemselvesAndTheLowestIndexWins) {
  const TPalette palette = {{10, 20, 30}, {200, 100, 50}, {200, 100, 50}, {0, 0, 0}};
  const TBitmap result = ConvertToPaletteBitmap(Filled(7, 5, {200, 100, 50}), palette);
  ASSERT_EQ(result.Format(), TPixelFormat::pf8bit);
  EXPECT_EQ(result.Palette(), palette);
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 7; ++x) EXPECT_EQ(result.Index(x, y), 1);
}

TEST(ColorReduction, MidGreyDithersToAnEvenPatternInSerpentineOrder) {
  const TPalette blackAndWhite = {{0, 0, 0}, {255, 255, 255}};
  const TBitmap result = ConvertToPaletteBitmap(Filled(16, 16, {128, 128, 128}), blackAndWhite);
  int white = 0;
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) white += result.Index(x, y);
  EXPECT_NEAR(white, 128, 4);
  // The first row runs left to right: the first pixel takes no error and rounds up to white;
  // the second row starts from the right.
  EXPECT_EQ(result.Index(0, 0), 1);
  EXPECT_EQ(result.Index(1, 0), 0);
}

TEST(ColorReduction, ErrorsSpreadSerpentineInSixteenthsTruncatedTowardsZero) {
  // A hand-computed 3 x 2 case on a two-entry palette: row 0 left to right, row 1 right to left.
  const TPalette palette = {{0, 0, 0}, {255, 255, 255}};
  TBitmap source(3, 2, TPixelFormat::pf24bit);
  const uint8_t levels[2][3] = {{100, 200, 50}, {120, 30, 240}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) source.SetPixel24(x, y, {levels[y][x], levels[y][x], levels[y][x]});
  const TBitmap result = ConvertToPaletteBitmap(source, palette);
  // Row 0: 100 -> 0 (error 100); 200 + (700 + 8) / 16 = 244 -> 1 (error -11);
  //        50 + (-77 + 8) / 16 = 46 (truncated towards zero) -> 0 (error 46).
  // Row 1 from the right: 240 + (219 + 8) / 16 = 254 -> 1 (error -1); 30 + (183 - 7 + 8) / 16 = 41 -> 0
  //        (error 41); 120 + (467 + 287 + 8) / 16 = 167 -> 1.
  const int expected[2][3] = {{0, 1, 0}, {1, 0, 1}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(result.Index(x, y), expected[y][x]) << x << "," << y;
}

TEST(ColorReduction, FastLookupRemembersTheFirstColourOfACell) {
  const TPalette palette = {{0, 0, 0}, {20, 20, 20}, {255, 255, 255}};
  TFastColorLookup lookup(palette);
  TRgb chosen;
  // 15 and 8 share a cell: 15 finds entry 1, and 8 gets it too although entry 0 is nearer.
  EXPECT_EQ(lookup.Lookup(15, 15, 15, chosen), 1);
  EXPECT_EQ(chosen, (TRgb{20, 20, 20}));
  EXPECT_EQ(lookup.Lookup(8, 8, 8, chosen), 1);
  EXPECT_EQ(lookup.Lookup(1, 1, 1, chosen), 0);
}

TEST(ColorReduction, PrepareForScreenFollowsTheColourClass) {
  const TBitmap picture = Filled(4, 4, {0, 0, 255});
  EXPECT_EQ(PrepareForScreen(TBitmap()), nullptr);
  {
    TScreenClass screen(4);
    auto reduced = PrepareForScreen(picture);
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->Palette(), DefaultPalette());
    EXPECT_EQ(reduced->Pixel(2, 2), (TRgb{0, 0, 255}));
  }
  {
    TScreenClass screen(6);
    EXPECT_EQ(ScreenColorClass(), 8);
    auto reduced = PrepareForScreen(picture);
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->Palette(), ScreenPalette());
  }
  auto copy = PrepareForScreen(picture);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Format(), TPixelFormat::pf24bit);
}

TEST(ColorReduction, ScreenPaletteLayout) {
  const TPalette& palette = ScreenPalette();
  ASSERT_EQ(palette.size(), 256u);
  EXPECT_EQ(palette[0], (TRgb{0, 0, 0}));
  EXPECT_EQ(palette[10], (TRgb{55, 55, 55}));
  EXPECT_EQ(palette[11], (TRgb{115, 55, 55}));  // red changes fastest
  EXPECT_EQ(palette[16], (TRgb{55, 115, 55}));
  EXPECT_EQ(palette[224], (TRgb{235, 255, 255}));  // the cube without its white corner
  EXPECT_EQ(palette[225], (TRgb{135, 135, 135}));
  EXPECT_EQ(palette[245], (TRgb{250, 250, 250}));
  EXPECT_EQ(palette[255], (TRgb{255, 255, 255}));
}

// What the reduction cannot work on is reported with the reduction's own messages.
TEST(ColorReduction, ABitmapWithoutPixelsOrOfAnUnknownFormatIsReported) {
  const TPalette palette = {{0, 0, 0}, {255, 255, 255}};
  const auto message = [&](const TBitmap& source) -> std::string {
    try {
      ConvertToPaletteBitmap(source, palette);
    } catch (const GIFException& error) {
      return error.what();
    }
    return "";
  };
  EXPECT_EQ(message(TBitmap()), "Bitmap image is not valid");
  TBitmap unknown;
  unknown.SetSize(2, 2, static_cast<TPixelFormat>(32));
  EXPECT_EQ(message(unknown), "Invalid pixel format");
  EXPECT_EQ(message(Filled(2, 2, {1, 2, 3})), "");
}
