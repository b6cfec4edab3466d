// vktool's picture commands, run as a user would run them, against the pixels the reference
// tools decoded from every fixture.
#include <gtest/gtest.h>

#include <set>

#include "images/ImageTestSupport.h"
#include "images/ScreenPalette.h"
#include "support/TestSupport.h"

using namespace testsupport;
using namespace imagetest;

namespace {

// Each call runs the built vktool with empty standard input and returns its exit code and both
// outputs.
TRunResult Vktool(const std::vector<std::string>& args) { return RunProgram(BuiltProgram("vktool"), args); }
// Picture fixtures live under tests/fixtures/images; vktool gets the path as text.
std::string FixturePath(const std::string& name) { return Fixture("images/" + name).string(); }

// vktool image decode of a fixture, as a PPM.
TPpm DecodeWithVktool(const std::string& name, const std::vector<std::string>& extra = {}) {
  // The scratch folder is removed when the function returns, so the PPM must be read back inside
  // the return expression, before the folder goes.
  TTempDir dir;
  std::vector<std::string> args = {"image", "decode", FixturePath(name), "-o", (dir / "out.ppm").string()};
  // Extra options such as --frame go after the output name.
  args.insert(args.end(), extra.begin(), extra.end());
  const TRunResult r = Vktool(args);
  // EXPECT, not ASSERT: a failed decode is recorded and an empty TPpm is returned, so a loop over
  // fixtures goes on to the next one instead of stopping.
  EXPECT_EQ(r.exitCode, 0) << name << ": " << r.err;
  return r.exitCode == 0 ? ReadPpm(ReadFile(dir / "out.ppm")) : TPpm{};
}

// Gives the largest difference of any one sample between two pictures. 256 stands for a size
// mismatch and is above either tolerance the tests allow (0 or 2). Samples 200 and 198 give 2,
// which passes the JPEG check but not the exact ones. Only pictures of equal size reach the loop,
// whose rgb arrays are then taken to be the same length.
int MaxDifference(const TPpm& a, const TPpm& b) {
  if (a.width != b.width || a.height != b.height) return 256;
  int worst = 0;
  for (size_t i = 0; i < a.rgb.size(); ++i) worst = std::max(worst, std::abs(a.rgb[i] - b.rgb[i]));
  return worst;
}

}  // namespace

// Each PNG base is decoded twice, plain and interlaced ("-i"), and both must match the one
// reference exactly.
TEST(VktoolImage, DecodesEveryFixtureToTheReferencePixels) {
  for (const char* base : {"grey1", "grey2", "grey4", "grey8", "grey16", "pal1", "pal2", "pal4", "pal8", "greya8",
                           "greya16", "rgb8", "rgb16", "rgba8", "rgba16"}) {
    const TPpm reference = FixturePpm(std::string(base) + ".ppm");
    EXPECT_EQ(MaxDifference(DecodeWithVktool(std::string(base) + ".png"), reference), 0) << base;
    EXPECT_EQ(MaxDifference(DecodeWithVktool(std::string(base) + "-i.png"), reference), 0) << base;
  }
  for (const char* name : {"rgb-trns", "bmp1", "bmp4", "bmp8", "bmp8-rle", "bmp16", "bmp24", "bmp32"}) {
    // The first letter picks the extension: every BMP name starts with 'b', so "bmp8-rle" becomes
    // "bmp8-rle.bmp" and "rgb-trns" becomes "rgb-trns.png".
    const std::string file = std::string(name) + (name[0] == 'b' ? ".bmp" : ".png");
    EXPECT_EQ(MaxDifference(DecodeWithVktool(file), FixturePpm(std::string(name) + ".ppm")), 0) << name;
  }
  // JPEG decoders may round differently, so up to 2 per sample is allowed.
  for (const char* name : {"jpeg", "jpeg-progressive", "jpeg-grey", "jpeg-cmyk"})
    EXPECT_LE(MaxDifference(DecodeWithVktool(std::string(name) + ".jpg"), FixturePpm(std::string(name) + ".ppm")), 2)
        << name;
  // The plain and the interlaced GIF share one reference.
  EXPECT_EQ(MaxDifference(DecodeWithVktool("still.gif"), FixturePpm("still.ppm")), 0);
  EXPECT_EQ(MaxDifference(DecodeWithVktool("still-i.gif"), FixturePpm("still.ppm")), 0);
}

TEST(VktoolImage, DecodesEachFrameOfAnAnimation) {
  // The reference holds the composited frames side by side; transparent pixels have no colour.
  for (const char* name : {"anim", "anim-opaque"}) {
    // The strip holds three frames side by side, so its width is three times one frame's width.
    const TPpm strip = FixturePpm(std::string(name) + ".ppm");
    const bool transparent = std::string(name) == "anim";
    // Only "anim" has a mask; for "anim-opaque" every pixel is compared.
    const TPpm alpha = transparent ? FixturePpm("anim-alpha.ppm") : TPpm{};
    // --frame counts from 1.
    for (int frame = 1; frame <= 3; ++frame) {
      const TPpm decoded = DecodeWithVktool(std::string(name) + ".gif", {"--frame", std::to_string(frame)});
      ASSERT_EQ(decoded.width * 3, strip.width);
      for (int y = 0; y < decoded.height; ++y)
        for (int x = 0; x < decoded.width; ++x)
          for (int c = 0; c < 3; ++c) {
            // This is the first sample of the pixel in the strip (and in the alpha strip, which
            // has the same layout). For 20-pixel frames, frame 2 at x=5, y=1 gives 3 * (1 * 60 +
            // 20 + 5) = 255.
            const size_t at = 3 * (static_cast<size_t>(y) * strip.width + (frame - 1) * decoded.width + x);
            // A zero in the alpha reference marks a transparent pixel, whose colour is left open.
            if (transparent && alpha.rgb[at] == 0) continue;
            // The decoded picture is indexed with its own width, not the strip's.
            ASSERT_EQ(decoded.rgb[3 * (static_cast<size_t>(y) * decoded.width + x) + c], strip.rgb[at + c])
                << name << " frame " << frame << " at " << x << "," << y;
          }
    }
  }
}

// The whole report is compared for the animated GIF; for the other fixtures one line each is
// checked: PNG colour type and interlace, a transparent colour, palette depth, and an endless
// loop.
TEST(VktoolImage, InfoDescribesThePicture) {
  TRunResult r = Vktool({"image", "info", FixturePath("anim.gif")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "anim.gif\n  Format: GIF89a\n  Size: 20 x 16\n  Bits per pixel: 3\n  Frames: 3 (plays 3 times)\n"
            "  Transparency: mask\n");
  r = Vktool({"image", "info", FixturePath("rgb16-i.png")});
  EXPECT_NE(r.out.find("Format: PNG (colour type 2, 16-bit samples, interlaced)"), std::string::npos) << r.out;
  r = Vktool({"image", "info", FixturePath("rgb-trns.png")});
  EXPECT_NE(r.out.find("Transparency: colour #FF0000"), std::string::npos) << r.out;
  r = Vktool({"image", "info", FixturePath("pal4.png")});
  EXPECT_NE(r.out.find("Bits per pixel: 4"), std::string::npos) << r.out;
  r = Vktool({"image", "info", FixturePath("anim-opaque.gif")});
  EXPECT_NE(r.out.find("Frames: 3 (loops for ever)"), std::string::npos) << r.out;
}

// At 4 bits the output may use only DefaultPalette and at 8 bits only ScreenPalette; bits goes to
// --screen-bits as text.
TEST(VktoolImage, ReduceUsesOnlyTheScreenPalette) {
  TTempDir dir;
  for (const auto& [bits, palette] : {std::pair{"4", &images::DefaultPalette()}, std::pair{"8", &images::ScreenPalette()}}) {
    const TRunResult r = Vktool({"image", "reduce", FixturePath("rgb8.png"), "--screen-bits", bits, "-o",
                                 (dir / "out.ppm").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const TPpm reduced = ReadPpm(ReadFile(dir / "out.ppm"));
    // Reduction must keep the fixture's width of 37 pixels.
    EXPECT_EQ(reduced.width, 37);
    std::set<std::tuple<int, int, int>> allowed, used;
    for (const images::TRgb& c : *palette) allowed.insert({c.R, c.G, c.B});
    for (size_t i = 0; i < reduced.rgb.size(); i += 3) used.insert({reduced.rgb[i], reduced.rgb[i + 1], reduced.rgb[i + 2]});
    for (const auto& colour : used) EXPECT_TRUE(allowed.count(colour)) << bits;
    // More than four colours must be used, so an output of a few flat colours does not pass.
    EXPECT_GT(used.size(), 4u) << bits;
  }
}

TEST(VktoolImage, ErrorsAndMistakes) {
  TTempDir dir;
  const std::string out = (dir / "out.ppm").string();
  WriteFile(dir / "notes.txt", "hello, this is not a picture at all");
  // The first 100 bytes of a valid PNG: a picture recognised as PNG whose data ends early.
  WriteFile(dir / "cut.png", ReadFile(Fixture("images/rgb8.png")).substr(0, 100));
  TRunResult r = Vktool({"image", "info", (dir / "notes.txt").string()});
  EXPECT_EQ(r.exitCode, 1);
  // The message names the file without its folder.
  EXPECT_EQ(r.err, "notes.txt: not a BMP, GIF, JPEG or PNG picture\n");
  r = Vktool({"image", "decode", (dir / "cut.png").string(), "-o", out});
  EXPECT_EQ(r.exitCode, 1);
  // The message starts with the file's name and carries the PNG handler's own reason after it.
  EXPECT_EQ(r.err.find("cut.png: "), 0u) << r.err;  // the decoder's reason, with the file it is about
  EXPECT_NE(r.err.find("Portable Network Graphics format handler error"), std::string::npos) << r.err;
  // A failed decode leaves no output file.
  EXPECT_FALSE(fs::exists(out));
  // Misuse exits with 2: a frame past the animation's 3, screen bits other than 4 or 8, decode
  // without -o, and the show subcommand.
  EXPECT_EQ(Vktool({"image", "decode", FixturePath("anim.gif"), "--frame", "4", "-o", out}).exitCode, 2);
  EXPECT_EQ(Vktool({"image", "reduce", FixturePath("rgb8.png"), "--screen-bits", "16", "-o", out}).exitCode, 2);
  EXPECT_EQ(Vktool({"image", "decode", FixturePath("rgb8.png")}).exitCode, 2);
  EXPECT_EQ(Vktool({"image", "show", FixturePath("rgb8.png")}).exitCode, 2);
}
