#pragma once
// Helpers for the image tests: reference pixels from PPM files and hand-made PNG files.
#include <cstdint>
#include <string>
#include <vector>

#include "images/Bitmap.h"

namespace imagetest {

struct TPpm {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // 8-bit samples; 16-bit files give their high bytes
};
TPpm ReadPpm(const std::string& data);
TPpm FixturePpm(const std::string& name);
std::string FixtureBytes(const std::string& name);

// The largest difference of any sample, or 256 when the sizes differ.
int MaxDifference(const images::TBitmap& bitmap, const TPpm& reference);

// One PNG chunk with its length and CRC.
std::string PngChunk(const std::string& type, const std::string& data);
std::string PngHeader(uint32_t width, uint32_t height, int depth, int colorType, int interlace = 0);
// The signature, IHDR, the extra chunks, one IDAT of the compressed rows (each with its filter
// byte) and IEND.
std::string MakePng(const std::string& ihdr, const std::string& rows, const std::string& before = "",
                    const std::string& after = "");
std::string Deflate(const std::string& raw);

}  // namespace imagetest

namespace imagetest {

// LZW codes of the given widths, packed least significant bit first into GIF data sub-blocks
// (with the code size byte before them and the 0 terminator after them).
std::string GifData(int minCodeSize, const std::vector<std::pair<int, int>>& codesAndWidths);
// Pixels as a valid LZW stream that never clears after its first code: every code is a single
// character, and the code width grows as the decoder's table fills.
std::string GifLiterals(int minCodeSize, const std::vector<uint8_t>& pixels);
// "GIF89a", a logical screen of width x height with a global table of black, white, red, green.
std::string GifHeader(int width, int height);
// An image descriptor without a local table, followed by data.
std::string GifImage(int left, int top, int width, int height, bool interlaced, const std::string& data);

}  // namespace imagetest
