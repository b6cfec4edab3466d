// JPEG decoding through libjpeg: pixels close to ImageMagick's (which uses the same library, with
// its own colour conversion for CMYK), and every libjpeg failure turned into our exception.
#include <gtest/gtest.h>

#include "images/ImageTestSupport.h"
#include "images/JpegDecoder.h"
#include "images/ScreenPalette.h"

using namespace images;
using namespace imagetest;

TEST(JpegDecoder, DecodesLikeImageMagick) {
  // The colour, progressive, grey and CMYK fixtures all come out 24-bit and within 2 per sample of
  // their references.
  for (const char* name : {"jpeg", "jpeg-progressive", "jpeg-grey", "jpeg-cmyk"}) {
    const TBitmap bitmap = ReadJpeg(FixtureBytes(std::string(name) + ".jpg"), 24);
    EXPECT_EQ(bitmap.Format(), TPixelFormat::pf24bit) << name;
    EXPECT_LE(MaxDifference(bitmap, FixturePpm(std::string(name) + ".ppm")), 2) << name;
  }
}

TEST(JpegDecoder, PaletteScreensGetEightBitImages) {
  // At depth 8 the screen palette is used; at depth 4 the image stays 8-bit with a palette of its
  // own of more than 16 colours. Grey images get a 256-step grey ramp instead of the screen
  // palette.
  const TBitmap screen8 = ReadJpeg(FixtureBytes("jpeg.jpg"), 8);
  EXPECT_EQ(screen8.Format(), TPixelFormat::pf8bit);
  EXPECT_EQ(screen8.Palette(), ScreenPalette());
  const TBitmap screen4 = ReadJpeg(FixtureBytes("jpeg.jpg"), 4);
  EXPECT_EQ(screen4.Format(), TPixelFormat::pf8bit);
  EXPECT_LE(screen4.Palette().size(), 256u);
  EXPECT_GT(screen4.Palette().size(), 16u);
  const TBitmap grey = ReadJpeg(FixtureBytes("jpeg-grey.jpg"), 8);
  EXPECT_EQ(grey.Palette(), GreyRamp(256));
  EXPECT_LE(MaxDifference(grey, FixturePpm("jpeg-grey.ppm")), 2);
}

TEST(JpegDecoder, FailuresBecomeExceptions) {
  const std::string good = FixtureBytes("jpeg.jpg");
  // Half the file, its first 20 bytes, a bare start marker, or a start marker followed by junk:
  // each must throw EJpegError.
  for (const std::string& bad : {good.substr(0, good.size() / 2), good.substr(0, 20), std::string("\xFF\xD8\xFF", 3),
                                 std::string("\xFF\xD8") + std::string(100, 'x')}) {
    EXPECT_THROW(ReadJpeg(bad, 24), EJpegError) << bad.size();
  }
}

TEST(JpegDecoder, HeadersClaimingHugeImagesAreRefused) {
  std::string jpeg = FixtureBytes("jpeg.jpg");
  // The first FF C0 is taken as the baseline frame header; bytes 5 to 8 after it are the height
  // and the width, each two bytes big-endian.
  const size_t sof = jpeg.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  jpeg[sof + 5] = jpeg[sof + 6] = jpeg[sof + 7] = jpeg[sof + 8] = '\xEA';  // 60138 x 60138
  EXPECT_THROW(ReadJpeg(jpeg, 24), EImageTooLarge);
}
