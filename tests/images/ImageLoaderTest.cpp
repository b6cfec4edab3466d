// The loaders the viewer calls, with their transparency masks, and the image cache.
#include <gtest/gtest.h>

#include "images/ImageCache.h"
#include "images/ImageLoader.h"
#include "images/ImageTestSupport.h"
#include "images/ScreenPalette.h"
#include "support/TestSupport.h"

using namespace images;
using namespace imagetest;

// Detection looks only at the leading bytes: the letters after GIF choose between the two GIF
// types, and bytes that match no signature give itUnknown.
TEST(ImageLoader, DetectsTypesFromTheFirstBytes) {
  EXPECT_EQ(DetectImageType("BM\0\0"), TImageType::itBMP);
  EXPECT_EQ(DetectImageType("GIF89a"), TImageType::itGIF89);
  EXPECT_EQ(DetectImageType("GIF87a"), TImageType::itGIF87);
  EXPECT_EQ(DetectImageType("\x89PNG"), TImageType::itPNG);
  EXPECT_EQ(DetectImageType("\xFF\xD8\xFF"), TImageType::itJPEG);
  EXPECT_EQ(DetectImageType("<html>"), TImageType::itUnknown);
}

// Each of the three fixtures is 37 pixels wide, and with tpNone requested none of them gets a mask
// or a changed transparency. Every failure below must return null, because a throw would fail the
// test.
TEST(ImageLoader, LoadsBmpPngJpegAndRefusesTheRest) {
  for (const char* name : {"bmp8.bmp", "rgb8.png", "jpeg.jpg"}) {
    TTransparency transparency = TTransparency::tpNone;
    std::unique_ptr<TBitmap> mask;
    auto bitmap = LoadImageFromFile(testsupport::Fixture(std::string("images/") + name), transparency, mask);
    ASSERT_TRUE(bitmap) << name;
    EXPECT_EQ(bitmap->Width(), 37);
    EXPECT_EQ(transparency, TTransparency::tpNone);
    EXPECT_FALSE(mask);
  }
  TTransparency transparency = TTransparency::tpNone;
  std::unique_ptr<TBitmap> mask;
  const std::string jpeg = FixtureBytes("jpeg.jpg");
  // Both cut-down JPEGs must come back null, whether the loader refuses the prefix outright or
  // fails while decoding it.
  EXPECT_FALSE(LoadImageFromStream(jpeg.substr(0, 19), transparency, mask));
  EXPECT_FALSE(LoadImageFromStream(jpeg.substr(0, 20), transparency, mask));  // decoded, and damaged
  // The stream loader returns null for GIF data; GIFs load through LoadImageItem, which is tested
  // below.
  EXPECT_FALSE(LoadImageFromStream(FixtureBytes("still.gif"), transparency, mask));
  EXPECT_FALSE(LoadImageFromFile("/nonexistent/picture.png", transparency, mask));
}

// A tRNS chunk switches transparency to tpPngChunk. The transparent pixel at (3,3) gets its mask
// bit and is painted black, while the opaque pixel at (0,0) stays unmasked and keeps its colour.
TEST(ImageLoader, PngTransparencyMakesAMaskAndBlackensTheImage) {
  TTransparency transparency = TTransparency::tpNone;
  std::unique_ptr<TBitmap> mask;
  // A truecolour PNG with tRNS has no palette: its own transparent colour is used.
  auto bitmap = LoadImageFromStream(FixtureBytes("rgb-trns.png"), transparency, mask);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(transparency, TTransparency::tpPngChunk);
  ASSERT_TRUE(mask);
  EXPECT_TRUE(MaskBit(*mask, 3, 3));
  EXPECT_FALSE(MaskBit(*mask, 0, 0));
  EXPECT_EQ(bitmap->Pixel(3, 3), (TRgb{0, 0, 0}));
  EXPECT_EQ(bitmap->Pixel(0, 0), (TRgb{0x30, 0x80, 0xC0}));

  // A palette PNG with tRNS: palette entry 0 is the transparent colour.
  const std::string plte = PngChunk("PLTE", std::string("\x10\x20\x30\xFF\xFF\xFF", 6));
  // A 2 x 1 palette image at depth 8: one row of filter byte 0 followed by indices 0 and 1, with a
  // one-entry tRNS that gives entry 0 alpha 0.
  const std::string png = MakePng(PngHeader(2, 1, 8, 3), std::string("\0\0\1", 3), plte + PngChunk("tRNS", std::string(1, '\0')));
  transparency = TTransparency::tpNone;
  // Twenty zero bytes after IEND must not stop the load.
  bitmap = LoadImageFromStream(png + std::string(20, '\0'), transparency, mask);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(transparency, TTransparency::tpPngChunk);
  // Pixel 0 uses palette entry 0 and is masked; pixel 1 uses entry 1 and is not.
  EXPECT_TRUE(MaskBit(*mask, 0, 0));
  EXPECT_FALSE(MaskBit(*mask, 1, 0));

  // RGBA: the probe stops at its header, whatever chunks follow.
  EXPECT_EQ(ProbePngTransparency(MakePng(PngHeader(1, 1, 8, 6), std::string(5, '\0'), PngChunk("tRNS", "abcdef"))),
            TTransparency::tpNone);
}

// With tpLowerLeft requested, the mask comes from the bottom-left pixel (x 0, y Height - 1): a
// pixel must be masked exactly when its colour equals that corner's.
TEST(ImageLoader, LowerLeftMaskOnRequest) {
  TTransparency transparency = TTransparency::tpLowerLeft;
  std::unique_ptr<TBitmap> mask;
  auto bitmap = LoadImageFromFile(testsupport::Fixture("images/bmp24.bmp"), transparency, mask);
  ASSERT_TRUE(bitmap && mask);
  const TRgb corner = bitmap->Pixel(0, bitmap->Height() - 1);
  for (int32_t y = 0; y < bitmap->Height(); ++y)
    for (int32_t x = 0; x < bitmap->Width(); ++x) EXPECT_EQ(MaskBit(*mask, x, y), bitmap->Pixel(x, y) == corner);
}

TEST(ImageLoader, PaletteScreensGetReducedPictures) {
  SetScreenColorClass(8);
  TTransparency transparency = TTransparency::tpNone;
  std::unique_ptr<TBitmap> mask;
  auto bitmap = LoadImageFromFile(testsupport::Fixture("images/rgb8.png"), transparency, mask);
  // The screen class is restored before the first ASSERT, so a failing assertion cannot leave
  // later tests on an 8-bit screen.
  SetScreenColorClass(24);
  ASSERT_TRUE(bitmap);
  // On an 8-bit screen the loader returns an 8-bit bitmap that uses the shared screen palette.
  EXPECT_EQ(bitmap->Format(), TPixelFormat::pf8bit);
  EXPECT_EQ(bitmap->Palette(), ScreenPalette());
}

TEST(ImageLoader, GifFilesBecomeBitmapsOrAnimations) {
  // The second argument asks for a lower-left mask: false leaves tpNone, and true gives a mask
  // with tpLowerLeft. The three-frame GIF becomes an animation instead of a bitmap.
  auto still = LoadImageItem(testsupport::Fixture("images/still.gif"), false);
  ASSERT_TRUE(still && still->Bitmap());
  EXPECT_EQ(still->Transparency, TTransparency::tpNone);
  auto corner = LoadImageItem(testsupport::Fixture("images/still.gif"), true);
  ASSERT_TRUE(corner && corner->Mask());
  EXPECT_EQ(corner->Transparency, TTransparency::tpLowerLeft);
  auto animated = LoadImageItem(testsupport::Fixture("images/anim.gif"), false);
  ASSERT_TRUE(animated && animated->Animation());
  EXPECT_EQ(animated->Animation()->FrameCount, 3);
  // The JPEG fixture's path, with .gif in place of .jpg, must give null.
  EXPECT_FALSE(LoadImageItem(testsupport::Fixture("images/jpeg.jpg").replace_extension(".gif"), false));
  // PNGs also load through LoadImageItem and keep the mask that their tRNS gives.
  auto png = LoadImageItem(testsupport::Fixture("images/rgb-trns.png"), false);
  ASSERT_TRUE(png && png->Mask());
}

TEST(ImageCache, ItemsLiveWhileUsedAndForAFewDocumentsAfter) {
  TStringBitmapList cache;
  auto item = [] { return std::make_unique<TBitmapItem>(std::make_unique<TBitmap>(1, 1, TPixelFormat::pf24bit), nullptr,
                                                        TTransparency::tpNone); };
  // Keys are trimmed and compared without regard to case, so this padded, mixed-case key is found
  // by the lower- and upper-case lookups below.
  cache.AddObject("  /images/Lever.PNG ", item());
  cache.AddObject("button.gif", item());
  EXPECT_EQ(cache.IndexOf("/IMAGES/lever.png"), 0);
  cache.ReleaseUse("/images/lever.png");  // the lever is no longer shown; the button still is
  for (int document = 0; document < 4; ++document) cache.BeginNewDocument();
  EXPECT_EQ(cache.Count(), 2);  // idle 4 times: not more than the limit yet
  // The fifth document drops the idle lever, and the button, which is still in use, moves up to
  // index 0.
  cache.BeginNewDocument();
  EXPECT_EQ(cache.IndexOf("/images/lever.png"), -1);
  ASSERT_EQ(cache.IndexOf("BUTTON.GIF"), 0);

  // Asking again resets the idle count.
  TBitmapItem* button = cache.GetImage(0);
  EXPECT_EQ(button->IdleCount, 0);
  // AddObject counted one use and GetImage a second, so two ReleaseUse calls follow to bring the
  // count to none.
  EXPECT_EQ(button->UsageCount, 2);
  cache.ReleaseUse("button.gif");
  cache.ReleaseUse("button.gif");
  cache.BeginNewDocument();
  // After one idle document the button is still within the old limit; a limit of 0 removes it at
  // once, without waiting for another document.
  cache.SetCacheLimit(0);
  EXPECT_EQ(cache.Count(), 0);

  // Once the list is sorted, AddObject inserts in key order, so a, added last, is at index 0 and c
  // at 2; lookups still ignore case.
  cache.SetSorted();
  cache.AddObject("b", item());
  cache.AddObject("c", item());
  cache.AddObject("a", item());
  EXPECT_EQ(cache.IndexOf("A"), 0);
  EXPECT_EQ(cache.IndexOf("c"), 2);
  // Clear removes items even while they are still in use.
  cache.Clear();
  EXPECT_EQ(cache.Count(), 0);
}
