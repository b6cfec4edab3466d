// The PNG decoder against ImageMagick's reading of the same files, and against hand-made files
// that show each rule and each error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Files.h"
#include "images/ImageTestSupport.h"
#include "images/PngDecoder.h"

using namespace images;
using namespace imagetest;

namespace {

// Exceptions from LoadFromStream pass through to the caller.
TPngBitmap Load(const std::string& bytes) {
  TPngBitmap png;
  png.LoadFromStream(bytes);
  return png;
}

// The message a load fails with ("" when it succeeds).
std::string LoadError(const std::string& bytes) {
  try {
    Load(bytes);
  } catch (const EImageError& e) {
    return e.message();
  }
  return "";
}

std::string Message(int number) {
  // Every PNG error message is this fixed title and two CRLF pairs, followed by the text for the
  // number.
  return "Portable Network Graphics format handler error\r\n\r\n" + PngMessageText(number);
}

const std::string Signature("\x89PNG\r\n\x1A\n", 8);

}  // namespace

// Each fixture is decoded plain and interlaced ("-i"), and each must match its PPM exactly, report
// its interlacing and not be transparent. The table fixes the formats: 2-bit samples widen to 4
// bits, 16-bit and alpha-carrying grey become 8-bit, and every RGB or RGBA form becomes 24-bit.
TEST(PngDecoder, DecodesEveryColourTypeAndDepthLikeImageMagick) {
  struct {
    const char* name;
    TPixelFormat format;
  } cases[] = {
      {"grey1", TPixelFormat::pf1bit},   {"grey2", TPixelFormat::pf4bit},   {"grey4", TPixelFormat::pf4bit},
      {"grey8", TPixelFormat::pf8bit},   {"grey16", TPixelFormat::pf8bit},  {"pal1", TPixelFormat::pf1bit},
      {"pal2", TPixelFormat::pf4bit},    {"pal4", TPixelFormat::pf4bit},    {"pal8", TPixelFormat::pf8bit},
      {"greya8", TPixelFormat::pf8bit},  {"greya16", TPixelFormat::pf8bit}, {"rgb8", TPixelFormat::pf24bit},
      {"rgb16", TPixelFormat::pf24bit},  {"rgba8", TPixelFormat::pf24bit},  {"rgba16", TPixelFormat::pf24bit},
  };
  for (const auto& c : cases) {
    const TPpm reference = FixturePpm(std::string(c.name) + ".ppm");
    for (const std::string suffix : {"", "-i"}) {
      const std::string name = c.name + suffix + ".png";
      const TPngBitmap png = Load(FixtureBytes(name));
      EXPECT_EQ(png.Format(), c.format) << name;
      EXPECT_EQ(png.Interlaced(), suffix == "-i") << name;
      EXPECT_EQ(MaxDifference(png, reference), 0) << name;
      EXPECT_FALSE(png.Transparent) << name;
    }
  }
}

TEST(PngDecoder, TwoBitGreyIsWidenedToFourBits) {
  // One row of the four grey levels.
  const TPngBitmap png = Load(MakePng(PngHeader(4, 1, 2, 0), std::string("\0\x1B", 2)));
  ASSERT_EQ(png.Format(), TPixelFormat::pf4bit);
  // Sample v becomes index 5 * v, so the packed byte 0x1B (samples 0, 1, 2, 3) turns into the
  // nibbles 0, 5, 10 and 15, giving the bytes 0x05 and 0xAF. Only those four of the 16 palette
  // entries are checked.
  EXPECT_EQ(png.ScanLine(0)[0], 0x05);
  EXPECT_EQ(png.ScanLine(0)[1], 0xAF);
  ASSERT_EQ(png.Palette().size(), 16u);
  const uint8_t levels[4] = {0, 85, 170, 255};
  for (int v = 0; v < 4; ++v) EXPECT_EQ(png.Palette()[static_cast<size_t>(5 * v)].R, levels[v]);
}

TEST(PngDecoder, SixteenBitGreyKeepsTheHighBytes) {
  const TPngBitmap png = Load(MakePng(PngHeader(2, 1, 16, 0), std::string("\0\x80\xFF\x01\x02", 5)));
  // After filter byte 0 the samples are 0x80FF and 0x0102; only their high bytes, 0x80 and 0x01,
  // become indices into a 256-step palette.
  ASSERT_EQ(png.Format(), TPixelFormat::pf8bit);
  EXPECT_EQ(png.Index(0, 0), 0x80);
  EXPECT_EQ(png.Index(1, 0), 0x01);
  EXPECT_EQ(png.Palette().size(), 256u);
}

TEST(PngDecoder, TransparencyOnlyForTruecolour) {
  const TPngBitmap rgb = Load(FixtureBytes("rgb-trns.png"));
  EXPECT_TRUE(rgb.Transparent);
  EXPECT_EQ(rgb.TransparentColor, (TRgb{255, 0, 0}));
  // The decoder only records the transparent colour and leaves the pixel as it is; ImageLoaderTest
  // shows the loader painting it black.
  EXPECT_EQ(rgb.Pixel(3, 3), (TRgb{255, 0, 0}));
  EXPECT_EQ(MaxDifference(rgb, FixturePpm("rgb-trns.ppm")), 0);

  const std::string plte = PngChunk("PLTE", std::string("\0\0\0\xFF\xFF\xFF", 6));
  const TPngBitmap palette =
      Load(MakePng(PngHeader(1, 1, 8, 3), std::string("\0\x01", 2), plte + PngChunk("tRNS", std::string(1, '\0'))));
  EXPECT_FALSE(palette.Transparent);

  // A tRNS too short for three samples is ignored, never read past its end.
  const TPngBitmap shortTrns = Load(MakePng(PngHeader(1, 1, 8, 2), std::string(4, '\0'), PngChunk("tRNS", "ab")));
  EXPECT_FALSE(shortTrns.Transparent);
}

TEST(PngDecoder, SplitImageDataDecodesLikeOneChunk) {
  // The fixture is decoded once, and its pixels are written back as 23 rows of filter byte 0 plus
  // 37 RGB triples (112 bytes each, 2576 in all), then deflated and cut into IDAT chunks of at
  // most 100 bytes.
  const std::string rows = FixtureBytes("rgb8.png");
  TPngBitmap whole = Load(rows);
  std::string raw;
  for (int y = 0; y < 23; ++y) {
    raw += '\0';
    for (int x = 0; x < 37; ++x) {
      const TRgb c = whole.Pixel(x, y);
      raw += {static_cast<char>(c.R), static_cast<char>(c.G), static_cast<char>(c.B)};
    }
  }
  const std::string data = Deflate(raw);
  std::string file = Signature + PngHeader(37, 23, 8, 2);
  for (size_t at = 0; at < data.size(); at += 100) file += PngChunk("IDAT", data.substr(at, 100));
  // The 7-byte ancillary tIME chunk after the data must be skipped.
  file += PngChunk("tIME", "1234567") + PngChunk("IEND", "");
  EXPECT_EQ(Load(file).ToRgb(), whole.ToRgb());
}

// Pixels are not zeroed before they are written: what is never written must still be zero, also
// in a bitmap that held a brighter picture before (whose memory the next one reuses). That is the
// padding at the end of each row, and what damaged data leaves unwritten, interlaced or not.
TEST(PngDecoder, WhatIsNotWrittenIsZeroInAReusedBitmap) {
  constexpr uint32_t Width = 5, Height = 6;
  // Every row of the picture, or of each Adam7 pass, in one colour.
  const auto rows = [](uint32_t width, uint32_t height, char value, bool interlaced) {
    // Adam7 passes as x start, x step, y start and y step. A pass is (size + step - start - 1) /
    // step pixels across: for width 5, the pass starting at 4 with step 8 is 1 pixel wide, and the
    // pass starting at 0 with step 4 is 2 pixels wide.
    const int passes[7][4] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                              {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
    std::string raw;
    for (const auto& pass : passes) {
      const int w = interlaced ? (static_cast<int>(width) + pass[1] - pass[0] - 1) / pass[1] : static_cast<int>(width);
      const int h = interlaced ? (static_cast<int>(height) + pass[3] - pass[2] - 1) / pass[3] : static_cast<int>(height);
      // A pass with no columns gets no rows at all, not even filter bytes.
      if (w > 0)
        for (int y = 0; y < h; ++y) raw += '\0' + std::string(3 * static_cast<size_t>(w), value);
      // Without interlacing only one pass is written, and it covers the whole picture.
      if (!interlaced) break;
    }
    return raw;
  };
  const auto cutShort = [](const std::string& raw) {
    std::string data = Deflate(raw);
    data.resize(data.size() / 2);  // the data stops inside the picture
    return data;
  };
  // An 8 x 7 all-0xFF picture loaded first leaves bright bytes in any memory the next load reuses.
  const std::string bright = MakePng(PngHeader(8, 7, 8, 2), rows(8, 7, '\xFF', false));
  struct TCase {
    const char* what;
    std::string file;
    bool fails;
  } cases[] = {
      {"rows of 15 bytes in 16", MakePng(PngHeader(Width, Height, 8, 2), rows(Width, Height, 0x40, false)), false},
      {"data cut short", Signature + PngHeader(Width, Height, 8, 2) +
                             PngChunk("IDAT", cutShort(rows(Width, Height, 0x40, false))) + PngChunk("IEND", ""),
       true},
      {"interlaced", MakePng(PngHeader(Width, Height, 8, 2, 1), rows(Width, Height, 0x40, true)), false},
      {"interlaced, cut short", Signature + PngHeader(Width, Height, 8, 2, 1) +
                                    PngChunk("IDAT", cutShort(rows(Width, Height, 0x40, true))) + PngChunk("IEND", ""),
       true},
  };
  for (const TCase& c : cases) {
    for (const TInflateWay way : {TInflateWay::iwBest, TInflateWay::iwStream}) {
      TPngBitmap png;
      png.LoadFromStream(bright);
      // The way is set after the bright load, so only the load under test uses it.
      png.InflateWay = way;
      try {
        png.LoadFromStream(c.file);
        EXPECT_FALSE(c.fails) << c.what;
      } catch (const EPngError&) {
        EXPECT_TRUE(c.fails) << c.what;
      }
      // Even when the load fails, the bitmap already has the new header's width.
      ASSERT_EQ(png.Width(), static_cast<int32_t>(Width)) << c.what;
      size_t written = 0;
      for (int32_t y = 0; y < png.Height(); ++y) {
        const uint8_t* row = png.ScanLine(y);
        for (size_t x = 0; x < Width; ++x) {
          // A pixel counts as written when its first byte is 0x40. All three of its bytes must
          // then be 0x40, and otherwise all three must be 0, so no 0xFF from the bright picture
          // can survive.
          const bool pixel = row[3 * x] == 0x40;
          written += pixel;
          for (size_t i = 3 * x; i < 3 * x + 3; ++i)
            ASSERT_EQ(row[i], pixel ? 0x40 : 0) << c.what << " row " << y << " byte " << i;
        }
        // The bytes past the 15 used ones, up to the stride, are padding and must be 0.
        for (size_t i = 3 * Width; i < png.Stride(); ++i) ASSERT_EQ(row[i], 0) << c.what << " row " << y << " padding";
      }
      // Cut-short files must leave some of the 30 pixels unwritten, and complete files must leave
      // none.
      EXPECT_EQ(written < Width * Height, c.fails) << c.what;
    }
  }
}

TEST(PngDecoder, TinyInterlacedImageMatchesItsPlainForm) {
  // 3 x 3 palette pixels 0..8: passes 1, 2 and 4 are empty and carry no data.
  const std::string plte = PngChunk("PLTE", std::string(27, '\x10'));
  // Three rows, each a filter byte 0 followed by three indices. The palette's nine entries share
  // one colour, so only the indices are compared.
  const std::string plain = std::string("\0\0\1\2\0\3\4\5\0\6\7\x08", 12);
  // The passes that hold pixels: 0 (0,0); 3 (2,0); 4 (0,2) (2,2); 5 (1,0) and (1,2) in two rows;
  // 6 the whole row 1.
  const std::string interlaced = std::string("\0\0" "\0\2" "\0\6\x08" "\0\1" "\0\7" "\0\3\4\5", 15);
  const TPngBitmap a = Load(MakePng(PngHeader(3, 3, 8, 3, 0), plain, plte));
  const TPngBitmap b = Load(MakePng(PngHeader(3, 3, 8, 3, 1), interlaced, plte));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      // Both forms must give index 3 * y + x at every position.
      EXPECT_EQ(a.Index(x, y), 3 * y + x);
      EXPECT_EQ(b.Index(x, y), 3 * y + x) << x << "," << y;
    }
}

namespace {

// Rows of pixels (bpp bytes each) as a PNG holds them: each row filtered with the next filter of
// the cycle None, Sub, Up, Average, Paeth, after its filter byte.
std::string FilterRows(const std::vector<std::string>& rows, size_t bpp) {
  std::string out;
  // The row above the first is taken as zeros, as PNG does.
  const std::string zeros(rows[0].size(), '\0');
  for (size_t y = 0; y < rows.size(); ++y) {
    const auto* raw = reinterpret_cast<const uint8_t*>(rows[y].data());
    const auto* above = reinterpret_cast<const uint8_t*>(y ? rows[y - 1].data() : zeros.data());
    // y % 5 cycles None, Sub, Up, Average and Paeth, so the 11 rows use each filter at least
    // twice.
    const int filter = static_cast<int>(y % 5);
    out += static_cast<char>(filter);
    for (size_t i = 0; i < rows[y].size(); ++i) {
      // a is the byte bpp to the left, b the byte above and c the byte above-left; positions left
      // of the row count as 0.
      const int a = i >= bpp ? raw[i - bpp] : 0, b = above[i], c = i >= bpp ? above[i - bpp] : 0;
      const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      // Average rounds down, and on ties Paeth prefers a, then b, then c, in the order the PNG
      // standard gives.
      const int predictor[5] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
      // The char cast stores the difference mod 256: a 10 after a left byte of 200 under Sub is
      // stored as 66.
      out += static_cast<char>(raw[i] - predictor[filter]);
    }
  }
  return out;
}

std::string Gama(uint32_t g) {
  // gAMA holds the gamma times 100000 as a big-endian 32-bit number.
  return PngChunk("gAMA", {static_cast<char>(g >> 24), static_cast<char>(g >> 16), static_cast<char>(g >> 8),
                           static_cast<char>(g)});
}

uint8_t GammaOf100000(int v) {
  // The expected output for gAMA 100000 with a display exponent of 2.2. For example, 0x80 gives
  // 255 * (128 / 255)^(1 / 2.2), about 186.4, which rounds to 186.
  return static_cast<uint8_t>(std::nearbyint(255 * std::pow(v / 255.0, 1 / (100000 / 100000.0 * 2.2))));
}

}  // namespace

TEST(PngDecoder, EveryFilterUndoesAlikeStraightIntoTheBitmapAndThroughARowBuffer) {
  // Truecolour rows without gamma unfilter straight into the bitmap, with gamma through a row
  // buffer; widths whose rows end on a 4-byte boundary and widths that do not.
  struct {
    int colorType;
    size_t channels;
  } kinds[] = {{2, 3}, {6, 4}, {0, 1}};
  // usedBytes is the part of a row that the pixels fill, rounded up to whole bytes; the rest of
  // the stride is padding.
  auto usedBytes = [](const TBitmap& b) { return (static_cast<size_t>(b.Width()) * b.BitsPerPixel() + 7) / 8; };
  for (const auto& kind : kinds)
    for (const uint32_t width : {1u, 4u, 7u}) {
      std::vector<std::string> rows;
      uint32_t seed = 12345;
      for (int y = 0; y < 11; ++y) {
        std::string row;
        for (size_t i = 0; i < width * kind.channels; ++i) {
          // A fixed-seed linear congruential sequence in wrapping 32-bit arithmetic, so the rows
          // are the same on every run; the char keeps the low 8 of the top 9 bits.
          seed = seed * 1103515245 + 12345;
          row += static_cast<char>(seed >> 23);
        }
        rows.push_back(row);
      }
      const std::string header = PngHeader(width, 11, 8, kind.colorType);
      const std::string data = FilterRows(rows, kind.channels);
      const TPngBitmap plain = Load(MakePng(header, data));
      const TPngBitmap gamma = Load(MakePng(header, data, Gama(100000)));
      for (int y = 0; y < 11; ++y)
        for (uint32_t x = 0; x < width; ++x) {
          const auto* p = reinterpret_cast<const uint8_t*>(rows[static_cast<size_t>(y)].data()) + x * kind.channels;
          const int ix = static_cast<int>(x);
          const std::string where = std::to_string(kind.colorType) + ": " + std::to_string(x) + "," + std::to_string(y);
          // Grey indices must equal the samples with or without gamma. For colour, the RGBA alpha
          // byte is ignored and each channel must match the gamma table.
          if (kind.channels == 1) {
            EXPECT_EQ(plain.Index(ix, y), p[0]) << where;
            EXPECT_EQ(gamma.Index(ix, y), p[0]) << where;
            continue;
          }
          EXPECT_EQ(plain.Pixel(ix, y), (TRgb{p[0], p[1], p[2]})) << where;
          EXPECT_EQ(gamma.Pixel(ix, y), (TRgb{GammaOf100000(p[0]), GammaOf100000(p[1]), GammaOf100000(p[2])})) << where;
        }
      // The padding at each row's end stays 0.
      for (int y = 0; y < 11; ++y)
        for (size_t i = usedBytes(plain); i < plain.Stride(); ++i) EXPECT_EQ(plain.ScanLine(y)[i], 0) << y;
    }
}

TEST(PngDecoder, GammaIsAppliedOnlyWhenItIsUsable) {
  const auto gama = Gama;
  const auto expected = GammaOf100000;
  const std::string row("\0\x80\x40\xC0", 4);
  const std::string header = PngHeader(1, 1, 8, 2);
  EXPECT_EQ(Load(MakePng(header, row, gama(100000))).Pixel(0, 0),
            (TRgb{expected(0x80), expected(0x40), expected(0xC0)}));
  // 45455 is about 1 / 2.2, so the exponent 1 / (0.45455 * 2.2) is within 0.0001 of 1 and every
  // value maps to itself.
  EXPECT_EQ(Load(MakePng(header, row, gama(45455))).Pixel(0, 0), (TRgb{0x80, 0x40, 0xC0}));
  // A gamma of 0, or one after the image data, leaves the pixels as they are instead of black.
  EXPECT_EQ(Load(MakePng(header, row, gama(0))).Pixel(0, 0), (TRgb{0x80, 0x40, 0xC0}));
  EXPECT_EQ(Load(MakePng(header, row, "", gama(100000))).Pixel(0, 0), (TRgb{0x80, 0x40, 0xC0}));
  // The transparent colour goes through the same table as the pixels, so it still matches them.
  const TPngBitmap trns =
      Load(MakePng(header, row, gama(100000) + PngChunk("tRNS", std::string("\0\x80\0\x40\0\xC0", 6))));
  // The tRNS samples are 16-bit: 0x0080, 0x0040 and 0x00C0, the same as the row's pixel before
  // gamma.
  EXPECT_TRUE(trns.Transparent);
  EXPECT_EQ(trns.TransparentColor, trns.Pixel(0, 0));
}

TEST(PngDecoder, ReportsEachFaultWithItsMessage) {
  const std::string rgbRow(4, '\0');
  const std::string good = MakePng(PngHeader(1, 1, 8, 2), rgbRow);
  std::string badCrc = good;
  // The 8 signature bytes plus the 25-byte IHDR chunk (length, type, 13 data bytes, CRC) end at
  // this CRC's last byte.
  badCrc[8 + 25 - 1] ^= 1;  // last CRC byte of IHDR
  // Dropping 20 bytes removes the 12-byte IEND and the last 8 bytes of IDAT, so IDAT's length runs
  // past the end of the file.
  std::string cutChunk = good.substr(0, good.size() - 20);
  struct {
    const char* what;
    std::string file;
    std::string message;
  } cases[] = {
      {"bad signature", "\x89PNX\r\n\x1A\n", Message(65226)},
      {"signature only", Signature, Message(65230)},
      {"IHDR not first", Signature + PngChunk("tEXt", "a") + PngHeader(1, 1, 8, 2) + PngChunk("IDAT", Deflate(rgbRow)),
       Message(65230)},
      {"no image data", Signature + PngHeader(1, 1, 8, 2) + PngChunk("IEND", ""), Message(65231)},
      {"wrong CRC", badCrc, Message(65229)},
      {"chunk longer than the file", cutChunk, Message(65229)},
      {"unknown critical chunk", MakePng(PngHeader(1, 1, 8, 2), rgbRow, PngChunk("ABCD", "")), Message(65204)},
      {"unknown colour type", MakePng(PngHeader(1, 1, 8, 5), rgbRow), Message(65201)},
      {"no palette", MakePng(PngHeader(1, 1, 8, 3), std::string(2, '\0')), Message(65205)},
      {"ragged palette", MakePng(PngHeader(1, 1, 8, 3), std::string(2, '\0'), PngChunk("PLTE", "abcd")), Message(65200)},
      {"unknown filter", MakePng(PngHeader(1, 1, 8, 2), std::string("\x05\0\0\0", 4)), Message(65202)},
      {"unknown interlace", MakePng(PngHeader(1, 1, 8, 2, 2), rgbRow), Message(65203)},
      {"truncated image data", MakePng(PngHeader(1, 2, 8, 2), rgbRow), Message(65229)},
      {"damaged image data", Signature + PngHeader(1, 1, 8, 2) + PngChunk("IDAT", "garbage") + PngChunk("IEND", ""),
       Message(65229)},
      {"bit depth not allowed for the colour type", MakePng(PngHeader(1, 1, 4, 2), rgbRow),
       "Portable Network Graphics format handler error\r\n\r\n"
       "Could not read the image because it has an unsupported bit depth."},
  };
  // Colour type 5 and interlace 2 are undefined, and filter 5 is outside 0 to 4. ABCD is critical
  // because its first letter is upper case, and a palette must be a multiple of 3 bytes. Depth 4
  // is not allowed for RGB, and that error has its own text instead of a numbered message.
  for (const auto& c : cases) EXPECT_EQ(LoadError(c.file), c.message) << c.what;
  // The unchanged file loads without error, so each failure above comes from its one change.
  EXPECT_EQ(LoadError(good), "");
}

// Inflated at once or streamed, every file gives the same bitmap, or the same error after the
// same rows: the fixtures and the fuzzer's corpus (damaged, cut short, odd sizes).
TEST(PngDecoder, BothWaysOfInflatingGiveTheSameBitmaps) {
  std::vector<std::filesystem::path> files;
  // Every regular file in the corpus folder counts, but only .png files among the fixtures. More
  // than 100 files are required, so a near-empty corpus fails.
  for (const auto& folder : {std::filesystem::path(DUZ_FIXTURES) / "images",
                             std::filesystem::path(DUZ_FIXTURES) / "../../fuzz/corpus/fuzz_png"})
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.is_regular_file() && (folder.filename() == "fuzz_png" || entry.path().extension() == ".png"))
        files.push_back(entry.path());
  ASSERT_GT(files.size(), 100u);
  const auto decode = [](const std::string& bytes, TInflateWay way) {
    TPngBitmap png;
    png.InflateWay = way;
    std::string error;
    try {
      png.LoadFromStream(bytes);
    } catch (const EImageError& e) {
      error = e.message();
    }
    std::string pixels;
    // Rows are read even after an error, so both ways must stop at the same row with the same
    // bytes; RowBytes leaves the padding out.
    for (int32_t y = 0; y < png.Height(); ++y)
      pixels.append(reinterpret_cast<const char*>(png.ScanLine(y)), TBitmap::RowBytes(png.Width(), png.Format()));
    return std::pair(error, pixels);
  };
  for (const auto& file : files) {
    const std::string bytes = common::ReadWholeFile(file);
    EXPECT_EQ(decode(bytes, TInflateWay::iwBest), decode(bytes, TInflateWay::iwStream)) << file.filename();
  }
}

// No rows come with the first two headers: 16000 x 16000 at 8 bytes a pixel would be 2,048,000,000
// bytes. The 6000 x 6000 RGB image, 108,000,000 bytes, is within the limits, but its 100 zero
// bytes do not fill even the first row of 18001 bytes.
TEST(PngDecoder, HeadersClaimingHugeImagesAreRefusedBeforeAllocating) {
  // Beyond the limits.
  EXPECT_THROW(Load(MakePng(PngHeader(100000, 1, 8, 2), "")), EImageTooLarge);
  EXPECT_THROW(Load(MakePng(PngHeader(16000, 16000, 16, 6), "")), EImageTooLarge);
  // Within the limits, but with far too little data to fill the picture: refused as cut short.
  EXPECT_EQ(LoadError(MakePng(PngHeader(6000, 6000, 8, 2), std::string(100, '\0'))), Message(65229));
}

TEST(PngDecoder, ProgressIsReportedPerRow) {
  TPngBitmap png;
  int calls = 0, last = -1;
  // The callback gets a stage name, a percentage and a rectangle, and every call must be for the
  // drawing stage.
  png.OnProgress = [&](const std::string& stage, int percent, const TRect&) {
    EXPECT_EQ(stage, "Drawing...");
    ++calls;
    last = percent;
  };
  png.LoadFromStream(FixtureBytes("rgb8.png"));
  // One call per row for the 23 rows. The percentage comes from the zero-based row, so the last
  // one is 2200 / 23 = 95.65, which rounds to 96 and never reaches 100.
  EXPECT_EQ(calls, 23);
  EXPECT_EQ(last, 96);  // MulDiv(22, 100, 23)
}
