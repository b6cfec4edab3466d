// GIF decoding against ImageMagick's reading of gifsicle's files, hand-made streams for the LZW
// rules and the faults, and the animation clock stepped by hand.
#include <gtest/gtest.h>

#include "images/GifAnimation.h"
#include "images/GifDecoder.h"
#include "images/ImageTestSupport.h"

using namespace images;
using namespace imagetest;

namespace {

TGif Decode(const std::string& bytes) {
  TGif gif;
  gif.LoadFromStream(bytes);
  return gif;
}

// An image's colour indices, to compare with expected ones.
std::vector<uint8_t> Indices(const TGifImage& image) { return {image.Pixels.begin(), image.Pixels.end()}; }

std::string DecodeError(const std::string& bytes) {
  try {
    Decode(bytes);
  } catch (const EImageError& e) {
    return e.message();
  }
  return "";
}

// Compares the strip with ImageMagick's coalesced frames: the same transparency, and the same
// colour wherever a pixel is opaque.
void ExpectStripMatches(const std::string& name, bool transparent) {
  TBitmap mask;
  const TBitmap strip = Decode(FixtureBytes(name + ".gif")).GetStripBitmap(mask);
  const TPpm colours = FixturePpm(name + ".ppm");
  ASSERT_EQ(strip.Width(), colours.width) << name;
  ASSERT_EQ(strip.Height(), colours.height) << name;
  ASSERT_EQ(mask.Empty(), !transparent) << name;
  const TPpm alpha = transparent ? FixturePpm(name + "-alpha.ppm") : TPpm{};
  for (int32_t y = 0; y < strip.Height(); ++y)
    for (int32_t x = 0; x < strip.Width(); ++x) {
      const size_t at = 3 * (static_cast<size_t>(y) * strip.Width() + x);
      const bool clear = transparent && alpha.rgb[at] == 0;
      ASSERT_EQ(!mask.Empty() && MaskBit(mask, x, y), clear) << name << " " << x << "," << y;
      if (clear) continue;
      const TRgb c = strip.Pixel(x, y);
      ASSERT_EQ(c, (TRgb{colours.rgb[at], colours.rgb[at + 1], colours.rgb[at + 2]})) << name << " " << x << "," << y;
    }
}

}  // namespace

TEST(GifDecoder, StillAndInterlacedImagesMatchImageMagick) {
  for (const char* name : {"still", "still-i"}) {
    TBitmap mask;
    const TBitmap strip = Decode(FixtureBytes(std::string(name) + ".gif")).GetStripBitmap(mask);
    EXPECT_TRUE(mask.Empty());
    EXPECT_EQ(MaxDifference(strip, FixturePpm("still.ppm")), 0) << name;
  }
}

TEST(GifDecoder, AnimationFramesAreCompositedLikeImageMagick) {
  ExpectStripMatches("anim", true);
  ExpectStripMatches("anim-opaque", false);
  const TGif gif = Decode(FixtureBytes("anim.gif"));
  EXPECT_EQ(gif.ImageCount(), 3);
  EXPECT_EQ(gif.LoopCount, 3);
  EXPECT_EQ(gif.ImageDisposal(1), 2);
  EXPECT_EQ(gif.ImageDelay(2), 12);
}

TEST(GifDecoder, InterlacedRowsComeInPassOrder) {
  // Ten rows of one pixel each; the stream's n-th pixel lands in the n-th row of the pass order.
  std::vector<uint8_t> pixels;
  for (int n = 0; n < 10; ++n) pixels.push_back(static_cast<uint8_t>(n));
  const TGif gif = Decode(GifHeader(1, 10) + GifImage(0, 0, 1, 10, true, GifLiterals(4, pixels)) + ";");
  const int rowOrder[10] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
  for (int n = 0; n < 10; ++n) EXPECT_EQ(gif.Images[0].Pixels[static_cast<size_t>(rowOrder[n])], n);
}

TEST(GifDecoder, FullTableKeepsDecodingWithTwelveBitCodes) {
  std::vector<uint8_t> pixels(6000);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 3);
  const TGif gif = Decode(GifHeader(6000, 1) + GifImage(0, 0, 6000, 1, false, GifLiterals(2, pixels)) + ";");
  EXPECT_EQ(Indices(gif.Images[0]), pixels);
}

TEST(GifDecoder, GrowingRepeatsAndAStringPastTheLastPixel) {
  // Pixel 1, then codes that each repeat the string before with its first character: 1, 11, 111,
  // ... 1 x 20 in all 210 pixels. Long images take the wide copy, short ones the byte loop; the
  // last string runs past the last pixel and is cut. Interlaced, the same codes go the other road.
  std::vector<std::pair<int, int>> codes{{4, 3}, {1, 3}};
  int width = 3, nextFree = 6;
  for (int length = 2; length <= 20; ++length) {
    codes.push_back({nextFree, width});
    if (++nextFree >= (1 << width)) ++width;
  }
  codes.push_back({5, width});
  for (const int pixels : {1, 3, 40, 200, 209}) {
    for (const bool interlaced : {false, true}) {
      const TGif gif = Decode(GifHeader(pixels, 1) + GifImage(0, 0, pixels, 1, interlaced, GifData(2, codes)) + ";");
      EXPECT_EQ(Indices(gif.Images[0]), std::vector<uint8_t>(static_cast<size_t>(pixels), 1)) << pixels << interlaced;
    }
  }
}

TEST(GifDecoder, FramesAreClippedToTheScreen) {
  // A 4 x 4 frame at (2, 2) on a 3 x 3 screen: only its top-left pixel is visible.
  const std::vector<uint8_t> pixels(16, 2);
  TGif gif = Decode(GifHeader(3, 3) + GifImage(2, 2, 4, 4, false, GifLiterals(2, pixels)) +
                    GifImage(60000, 0, 2, 1, false, GifLiterals(2, {1, 1})) + ";");
  TBitmap mask;
  const TBitmap strip = gif.GetStripBitmap(mask);
  EXPECT_EQ(strip.Width(), 6);
  EXPECT_EQ(strip.Pixel(2, 2), (TRgb{255, 0, 0}));
  EXPECT_EQ(strip.Pixel(1, 1), (TRgb{0, 0, 0}));
  EXPECT_EQ(strip.Pixel(5, 2), (TRgb{255, 0, 0}));  // the second frame builds on the first
}

TEST(GifDecoder, PixelsThatCannotShowAreNeverDecoded) {
  // Decoding ends once the visible part is written: this data holds nothing beyond it.
  TGif gif = Decode(GifHeader(1, 1) + GifImage(0, 0, 60000, 60000, false, GifLiterals(2, {2})) + ";");
  EXPECT_EQ(Indices(gif.Images[0]), std::vector<uint8_t>{2});
  // Interlaced, the three visible rows of ten are complete with the pass order's sixth row.
  gif = Decode(GifHeader(1, 3) + GifImage(0, 0, 1, 10, true, GifLiterals(2, {1, 0, 0, 2, 0, 3})) + ";");
  EXPECT_EQ(Indices(gif.Images[0]), (std::vector<uint8_t>{1, 3, 2}));
  // Real files with long strings: a smaller screen keeps exactly the top-left part of each frame.
  for (const char* name : {"still.gif", "still-i.gif"}) {
    std::string bytes = FixtureBytes(name);
    const TGif whole = Decode(bytes);
    bytes[6] = static_cast<char>(whole.ScreenWidth / 3), bytes[7] = 0;
    bytes[8] = static_cast<char>(whole.ScreenHeight / 2), bytes[9] = 0;
    const TGif part = Decode(bytes);
    const TGifImage &a = whole.Images[0], &b = part.Images[0];
    ASSERT_EQ(b.VisibleWidth, whole.ScreenWidth / 3) << name;
    for (int32_t y = 0; y < b.VisibleHeight; ++y)
      for (int32_t x = 0; x < b.VisibleWidth; ++x)
        ASSERT_EQ(b.Pixels[y * b.VisibleWidth + x], a.Pixels[y * a.VisibleWidth + x]) << name << " " << x << "," << y;
  }
  EXPECT_EQ(DecodeError(GifHeader(2, 2) + GifImage(0, 0, 3000, 3, false, GifLiterals(2, {0, 1, 2})) + ";"),
            "TGif: Invalid LZW Data Format");
}

TEST(GifDecoder, FaultsAreReportedWithTheirMessages) {
  const std::string header = GifHeader(2, 2);
  const std::string pixels = GifLiterals(2, {0, 1, 2, 3});
  const std::string good = header + GifImage(0, 0, 2, 2, false, pixels) + ";";
  std::string noTable = good;
  noTable[10] = 0;  // no global table flag: the table's bytes are read as blocks
  const std::string noTableFile = "GIF87a" + std::string("\2\0\2\0\0\0\0", 7) + GifImage(0, 0, 2, 2, false, pixels) + ";";
  struct {
    const char* what;
    std::string file;
    std::string message;
  } cases[] = {
      {"signature", "GIF88a" + good.substr(6), "TGif: Invalid GIF Signature Code"},
      {"no colour table", noTableFile, "TGif: No Local or Global Color Table for Image"},
      {"unknown block", header + "?", "TGif: Unknown Graphics Operation Code"},
      {"unknown extension", header + "!\xAB", "TGif: unknown extension: 00AB"},
      {"graphic control size", header + "!\xF9\x05", "TGif: Invalid Extension Block Size"},
      {"graphic control terminator", header + std::string("!\xF9\x04\0\0\0\0\x01", 8),
       "TGif: Invalid Extension Block Terminator"},
      {"no image", header + ";", "TGif: No Image Description"},
      {"cut short", good.substr(0, good.size() - 4), "TGif: Unexpected end of file"},
      {"clear then end", header + GifImage(0, 0, 2, 2, false, GifData(2, {{4, 3}, {5, 3}})) + ";",
       "TGif: Invalid LZW Data Format"},
      {"first code not a character", header + GifImage(0, 0, 2, 2, false, GifData(2, {{4, 3}, {6, 3}})) + ";",
       "TGif: Invalid LZW Data Format"},
      {"code past the table", header + GifImage(0, 0, 2, 2, false, GifData(2, {{4, 3}, {1, 3}, {7, 3}})) + ";",
       "TGif: Invalid LZW Data Format"},
      {"data ends before the image", header + GifImage(0, 0, 2, 2, false, GifLiterals(2, {0, 1, 2})) + ";",
       "TGif: Invalid LZW Data Format"},
      {"no data at all", header + GifImage(0, 0, 2, 2, false, std::string("\2\0", 2)) + ";",
       "TGif: Invalid LZW Data Format"},
      {"code size", header + GifImage(0, 0, 2, 2, false, std::string("\x0C\1\0\0", 4)) + ";",
       "TGif: Invalid LZW Code Size"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeError(c.file), c.message) << c.what;
  EXPECT_EQ(DecodeError(good), "");
  // A frame without rows holds no pixels and ends at once, whatever its data.
  EXPECT_EQ(DecodeError(header + GifImage(0, 0, 5, 0, true, pixels) + GifImage(0, 0, 2, 2, false, pixels) + ";"), "");
  // A comment cut short after an image ends the file.
  EXPECT_EQ(DecodeError(header + GifImage(0, 0, 2, 2, false, pixels) + "!\xFE\x05" "ab"), "");
}

TEST(GifDecoder, HugeScreensAreRefused) {
  EXPECT_THROW(Decode(GifHeader(60000, 60000) + GifImage(0, 0, 1, 1, false, GifLiterals(2, {0})) + ";"), EImageTooLarge);
  // Within the size limits, but so many frames that the strip would pass the memory limit.
  std::string many = GifHeader(8000, 8000);
  for (int i = 0; i < 4; ++i) many += GifImage(0, 0, 1, 1, false, GifLiterals(2, {0}));
  EXPECT_THROW(Decode(many + ";"), EImageTooLarge);
}

namespace {

struct TFakeClock {
  uint32_t now = 1000;
  TClock Clock() {
    return [this] { return now; };
  }
};

}  // namespace

TEST(GifAnimation, LoopCountPlaysThatManyTimesThenStopsOnTheLastFrame) {
  TFakeClock clock;
  bool single = true;
  auto animation = LoadGifFromStream(FixtureBytes("anim.gif"), single, clock.Clock());
  ASSERT_TRUE(animation);
  EXPECT_FALSE(single);
  EXPECT_EQ(animation->Iterations, 3);
  EXPECT_TRUE(animation->IsTransparent);
  EXPECT_EQ(animation->Frames[0].Delay, 50u);
  EXPECT_EQ(animation->Frames[1].Delay, 30u);  // no delay runs at 30 ms
  EXPECT_EQ(animation->Frames[2].Delay, 120u);
  EXPECT_EQ(animation->PreviousDisposal, 2);

  animation->SetAnimate(true);
  clock.now += 49;
  EXPECT_FALSE(animation->CheckTime());
  std::vector<int> shown{animation->CurrentFrame};
  for (int step = 0; step < 20 && animation->Animate(); ++step) {
    clock.now += 200;
    if (animation->CheckTime()) shown.push_back(animation->CurrentFrame);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3}));
  EXPECT_FALSE(animation->Animate());
  EXPECT_EQ(animation->CurrentFrame, 3);
}

TEST(GifAnimation, WithoutLoopCountItRepeatsForEver) {
  TFakeClock clock;
  bool single = true;
  auto animation = LoadGifFromStream(FixtureBytes("anim-opaque.gif"), single, clock.Clock());
  ASSERT_TRUE(animation);
  EXPECT_EQ(animation->Iterations, 0);
  EXPECT_EQ(animation->Frames[0].Delay, 70u);
  animation->SetAnimate(true);
  for (int step = 0; step < 100; ++step) {
    clock.now += 70;
    EXPECT_TRUE(animation->CheckTime());
  }
  EXPECT_TRUE(animation->Animate());
  EXPECT_EQ(animation->CurrentFrame, 100 % 3 + 1);
  EXPECT_EQ(animation->Draw({0, 0, 16, 14}), (TRect{8 * (100 % 3), 0, 8 * (100 % 3 + 1), 7}));
  EXPECT_EQ(animation->StretchedRect, (TRect{0, 0, 16, 14}));
  EXPECT_EQ(animation->GetMask(), nullptr);
}

TEST(GifAnimation, FirstFrameCopiesAndFrameSelection) {
  bool single = false;
  auto still = LoadGifFromStream(FixtureBytes("still.gif"), single);
  ASSERT_TRUE(still);
  EXPECT_TRUE(single);
  EXPECT_EQ(MaxDifference(still->GetBitmap(), FixturePpm("still.ppm")), 0);

  auto animation = LoadGifFromStream(FixtureBytes("anim.gif"), single);
  ASSERT_TRUE(animation);
  const TBitmap* mask = animation->GetMask();
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(MaskBit(*mask, 0, 15));  // below the first frame's opaque part
  EXPECT_FALSE(MaskBit(*mask, 0, 0));
  animation->SetCurrentFrame(0);
  EXPECT_EQ(animation->CurrentFrame, 3);
  animation->SetCurrentFrame(7);
  EXPECT_EQ(animation->CurrentFrame, 1);
  auto copy = animation->CreateCopy();
  EXPECT_TRUE(copy->IsCopy());
  EXPECT_EQ(&copy->Strip(), &animation->Strip());

  EXPECT_EQ(LoadGifFromStream("GIF89a", single), nullptr);
  EXPECT_EQ(LoadGifFromFile("/nonexistent/x.gif", single), nullptr);
}
