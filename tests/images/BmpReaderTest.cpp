// The BMP reader against ImageMagick's reading of the same files.
#include <gtest/gtest.h>

#include "common/ByteStream.h"
#include "images/BmpReader.h"
#include "images/ImageTestSupport.h"

using namespace images;
using namespace imagetest;

TEST(BmpReader, ReadsEveryKindLikeImageMagick) {
  struct {
    const char* name;
    TPixelFormat format;
  } cases[] = {
      {"bmp1", TPixelFormat::pf1bit},  {"bmp4", TPixelFormat::pf4bit},   {"bmp8", TPixelFormat::pf8bit},
      {"bmp8-rle", TPixelFormat::pf8bit}, {"bmp16", TPixelFormat::pf24bit}, {"bmp24", TPixelFormat::pf24bit},
      {"bmp32", TPixelFormat::pf24bit},
  };
  for (const auto& c : cases) {
    const TBitmap bitmap = ReadBmp(FixtureBytes(std::string(c.name) + ".bmp"));
    EXPECT_EQ(bitmap.Format(), c.format) << c.name;
    EXPECT_EQ(MaxDifference(bitmap, FixturePpm(std::string(c.name) + ".ppm")), 0) << c.name;
  }
}

namespace {

// A 2 x 2 bitmap of 24 bits per pixel; height < 0 stores the rows top-down.
std::string SmallBmp(int32_t height) {
  std::string file;
  common::TByteWriter out(file);
  out.WriteBytes("BM");
  out.WriteU32(14 + 40 + 16);
  out.WriteU32(0);
  out.WriteU32(14 + 40);
  out.WriteU32(40);
  out.WriteI32(2);
  out.WriteI32(height);
  out.WriteU16(1);
  out.WriteU16(24);
  for (int i = 0; i < 6; ++i) out.WriteU32(0);
  // First stored row: blue, green; second: red, white (bytes blue, green, red; padded to 8).
  out.WriteBytes(std::string("\xFF\0\0\0\xFF\0\0\0", 8));
  out.WriteBytes(std::string("\0\0\xFF\xFF\xFF\xFF\0\0", 8));
  return file;
}

}  // namespace

TEST(BmpReader, RowOrderFollowsTheSignOfTheHeight) {
  const TBitmap bottomUp = ReadBmp(SmallBmp(2));
  EXPECT_EQ(bottomUp.Pixel(0, 0), (TRgb{255, 0, 0}));
  EXPECT_EQ(bottomUp.Pixel(1, 1), (TRgb{0, 255, 0}));
  const TBitmap topDown = ReadBmp(SmallBmp(-2));
  EXPECT_EQ(topDown.Pixel(0, 0), (TRgb{0, 0, 255}));
  EXPECT_EQ(topDown.Pixel(1, 1), (TRgb{255, 255, 255}));
}

TEST(BmpReader, DamagedFilesAreRefused) {
  const std::string good = SmallBmp(2);
  EXPECT_THROW(ReadBmp(good.substr(0, good.size() - 1)), EBmpError);  // pixels cut short
  EXPECT_THROW(ReadBmp(good.substr(0, 30)), EBmpError);              // header cut short
  EXPECT_THROW(ReadBmp("XX" + good.substr(2)), EBmpError);
  std::string huge = good;
  huge[18] = huge[19] = huge[20] = '\x7F';  // width far past the limit
  EXPECT_THROW(ReadBmp(huge), EImageTooLarge);
  // RLE data that ends before its end-of-bitmap code.
  std::string rle = FixtureBytes("bmp8-rle.bmp");
  EXPECT_NO_THROW(ReadBmp(rle));
  EXPECT_THROW(ReadBmp(rle.substr(0, rle.size() - 10)), EBmpError);
}
