/*
 * Builds the inputs the image tests decode and the references they compare against. Reference
 * pixels come from binary PPM fixtures, which are parsed into 8-bit samples and compared sample by
 * sample with a decoded bitmap. PNG files are assembled in layers: each chunk gets a big-endian
 * length and a zlib CRC, IHDR is one such chunk, and MakePng places it, any extra chunks and one
 * IDAT of compressed rows between the signature and IEND. The GIF helpers return pieces that are
 * meant to be joined in order: a header, an image descriptor, then LZW data split into sub-blocks.
 */
#include "images/ImageTestSupport.h"

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>

#include "support/TestSupport.h"

namespace imagetest {

// number skips whitespace and then reads digits, starting after the two magic bytes; those bytes
// are checked before any number is read.
TPpm ReadPpm(const std::string& data) {
  TPpm ppm;
  size_t pos = 2;
  auto number = [&] {
    while (pos < data.size() && (data[pos] == ' ' || data[pos] == '\n' || data[pos] == '\r' || data[pos] == '\t')) ++pos;
    size_t end = pos;
    while (end < data.size() && data[end] >= '0' && data[end] <= '9') ++end;
    const int v = std::atoi(data.substr(pos, end - pos).c_str());
    pos = end;
    return v;
  };
  if (data.compare(0, 2, "P6") != 0) throw std::runtime_error("not a binary PPM");
  ppm.width = number();
  ppm.height = number();
  const int maxval = number();
  // Skips the single whitespace byte that separates maxval from the samples.
  ++pos;
  const size_t samples = static_cast<size_t>(ppm.width) * ppm.height * 3;
  // A maxval above 255 means two big-endian bytes per sample, and reading every other byte keeps
  // the high bytes. A 37 x 23 file has 2553 samples, so it needs 5106 bytes at 16 bits.
  const size_t bytes = maxval > 255 ? 2 : 1;
  if (data.size() - pos < samples * bytes) throw std::runtime_error("short PPM");
  ppm.rgb.resize(samples);
  for (size_t i = 0; i < samples; ++i) ppm.rgb[i] = static_cast<uint8_t>(data[pos + i * bytes]);
  return ppm;
}

std::string FixtureBytes(const std::string& name) { return testsupport::ReadFile(testsupport::Fixture("images/" + name)); }
TPpm FixturePpm(const std::string& name) { return ReadPpm(FixtureBytes(name)); }

int MaxDifference(const images::TBitmap& bitmap, const TPpm& reference) {
  // 256 is more than two 8-bit samples can ever differ by, so a size mismatch fails any tolerance
  // the tests use.
  if (bitmap.Width() != reference.width || bitmap.Height() != reference.height) return 256;
  const std::vector<uint8_t> rgb = bitmap.ToRgb();
  int worst = 0;
  // The uint8_t operands are promoted to int before the subtraction, so a negative difference does
  // not wrap.
  for (size_t i = 0; i < rgb.size(); ++i) worst = std::max(worst, std::abs(rgb[i] - reference.rgb[i]));
  return worst;
}

// Most significant byte first, as PNG stores numbers: 37 becomes 00 00 00 25.
static std::string BigEndian(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string PngChunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  // The CRC covers the type and the data but not the length; crc32 called with 0 starts a new CRC.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  return BigEndian(static_cast<uint32_t>(data.size())) + body + BigEndian(static_cast<uint32_t>(crc));
}

std::string PngHeader(uint32_t width, uint32_t height, int depth, int colorType, int interlace) {
  // Compression and filter method are always 0, and interlace is the last of the 13 data bytes.
  return PngChunk("IHDR", BigEndian(width) + BigEndian(height) + std::string{static_cast<char>(depth),
                  static_cast<char>(colorType), 0, 0, static_cast<char>(interlace)});
}

std::string Deflate(const std::string& raw) {
  // compressBound gives the most space compress can need; compress lowers size to what it actually
  // wrote, and the resize trims the rest.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
           static_cast<uLong>(raw.size()));
  out.resize(size);
  return out;
}

std::string MakePng(const std::string& ihdr, const std::string& rows, const std::string& before,
                    const std::string& after) {
  // Chunks in before go between IHDR and IDAT, and those in after go between IDAT and IEND.
  return std::string("\x89PNG\r\n\x1A\n", 8) + ihdr + before + PngChunk("IDAT", Deflate(rows)) + after +
         PngChunk("IEND", "");
}

}  // namespace imagetest

namespace imagetest {

// GIF numbers are little-endian: 37 becomes 25 00.
static std::string Word(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

std::string GifData(int minCodeSize, const std::vector<std::pair<int, int>>& codesAndWidths) {
  std::string packed;
  uint32_t buffer = 0;
  int bits = 0;
  for (const auto& [code, width] : codesAndWidths) {
    // Each code goes above the bits already waiting, and whole bytes leave from the bottom. With
    // codes 4 and then 1, both 3 bits wide, the buffer holds 4 | 1 << 3 = 12 in 6 bits, which is
    // flushed as the single byte 0x0C.
    buffer |= static_cast<uint32_t>(code) << bits;
    bits += width;
    while (bits >= 8) {
      packed += static_cast<char>(buffer & 0xFF);
      buffer >>= 8;
      bits -= 8;
    }
  }
  if (bits > 0) packed += static_cast<char>(buffer & 0xFF);
  std::string out(1, static_cast<char>(minCodeSize));
  // Sub-blocks hold at most 255 bytes, each after its length byte; an empty list of codes gives
  // only the code size byte and the terminator.
  for (size_t at = 0; at < packed.size(); at += 255) {
    const std::string block = packed.substr(at, 255);
    out += static_cast<char>(block.size());
    out += block;
  }
  return out + '\0';
}

std::string GifLiterals(int minCodeSize, const std::vector<uint8_t>& pixels) {
  const int clear = 1 << minCodeSize;
  int width = minCodeSize + 1, nextFree = clear + 2;
  std::vector<std::pair<int, int>> codes{{clear, width}};
  for (size_t i = 0; i < pixels.size(); ++i) {
    codes.push_back({pixels[i], width});
    // The first pixel after the clear code adds no table entry, and each later pixel adds one. The
    // width grows when the next free code reaches 1 << width, up to 12 bits. With minCodeSize 2,
    // pixels 0 to 2 go out in 3 bits, the third raises nextFree to 8, and pixel 3 onward uses 4
    // bits.
    if (i > 0 && nextFree < 4096) {
      ++nextFree;
      if (nextFree >= (1 << width) && width < 12) ++width;
    }
  }
  // The end code, clear + 1, is written at the current width.
  codes.push_back({clear + 1, width});
  return GifData(minCodeSize, codes);
}

std::string GifHeader(int width, int height) {
  return "GIF89a" + Word(width) + Word(height) + std::string("\x81\0\0", 3) +
         std::string("\0\0\0\xFF\xFF\xFF\xFF\0\0\0\xFF\0", 12);
}

std::string GifImage(int left, int top, int width, int height, bool interlaced, const std::string& data) {
  // The leading ',' starts an image descriptor, and 0x40 in its flag byte marks interlacing.
  return "," + Word(left) + Word(top) + Word(width) + Word(height) + std::string(1, interlaced ? '\x40' : '\0') + data;
}

}  // namespace imagetest
