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
