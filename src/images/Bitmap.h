#pragma once
// The program's own bitmap: what every image decoder produces and what the viewer and the
// editor's picture box draw.
//
// Pixel layout (chosen so that a Qt canvas can wrap the pixels without copying):
// - rows are stored top-down, row 0 first; each row is Stride() bytes, the packed pixels padded
//   with zero bytes to a multiple of 4;
// - pf1bit: 8 pixels a byte, the leftmost pixel in the most significant bit (QImage::Format_Mono);
// - pf4bit: 2 pixels a byte, the leftmost pixel in the high nibble (no QImage format: draw through
//   RgbRow or ToRgb);
// - pf8bit: one palette index a byte (QImage::Format_Indexed8);
// - pf24bit: bytes blue, green, red for each pixel (QImage::Format_BGR888), no palette.
// Palette formats carry up to 2^bits colours; an index past the palette's end shows as black.
//
// A mask is a pf1bit bitmap of the same size whose set bits (white) mark transparent pixels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Exception.h"
#include "images/UnsetAllocator.h"

namespace images {

// The decoders' limits. Every image file is untrusted: a header is checked against these before
// any pixel memory is taken, so a hostile file cannot make us allocate more than this.
constexpr int32_t MaxImageWidth = 16384;
constexpr int32_t MaxImageHeight = 16384;
constexpr uint64_t MaxDecodedBytes = 128ull << 20;  // one bitmap's pixels, or all frames of a GIF
// The largest picture file that is read: an uncompressed BMP of the largest bitmap with its header
// and palette. Anything larger cannot be a picture we would show.
constexpr uint64_t MaxImageFileBytes = MaxDecodedBytes + (1 << 20);

// The base of every image error; each format's error class derives from it.
class EImageError : public common::Exception {
public:
  using common::Exception::Exception;
};

// The image is larger than the limits above.
class EImageTooLarge : public EImageError {
public:
  EImageTooLarge(int64_t width, int64_t height);
};

struct TRgb {
  uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};
using TPalette = std::vector<TRgb>;

enum class TPixelFormat : uint8_t { pf1bit = 1, pf4bit = 4, pf8bit = 8, pf24bit = 24 };

// What a bitmap's pixels hold when it takes a new size: zeros, or nothing yet for a decoder that
// writes every pixel at once (zeroing megabytes just before they are written costs a twentieth of
// decoding a large picture). The padding at the end of each row is zeroed either way.
enum class TNewPixels : uint8_t { npZero, npUnset };

struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

class TBitmap {
public:
  TBitmap() = default;
  TBitmap(int32_t width, int32_t height, TPixelFormat format) { SetSize(width, height, format); }

  // Bytes of one row of the given format, padded to 4.
  static size_t RowBytes(int32_t width, TPixelFormat format);
  // Throws EImageTooLarge unless width x height of format fits the limits.
  static void CheckLimits(int64_t width, int64_t height, TPixelFormat format);

  // Throws EImageTooLarge when the pixels of width x height of format pass MaxDecodedBytes. (The
  // decoders also hold images to MaxImageWidth and MaxImageHeight through CheckLimits; a GIF's
  // strip of frames side by side may be wider.)
  static void CheckBytes(int64_t width, int64_t height, TPixelFormat format);

  // Reshapes the bitmap; every pixel becomes 0, or with npUnset is left for the caller to write.
  // The palette is kept. Checks CheckBytes.
  void SetSize(int32_t width, int32_t height, TPixelFormat format, TNewPixels pixels = TNewPixels::npZero);
  void Clear();

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  TPixelFormat Format() const { return format_; }
  int BitsPerPixel() const { return static_cast<int>(format_); }
  size_t Stride() const { return stride_; }
  const uint8_t* Bits() const { return pixels_.data(); }
  uint8_t* Bits() { return pixels_.data(); }
  size_t SizeInBytes() const { return pixels_.size(); }
  uint8_t* ScanLine(int32_t y) { return pixels_.data() + static_cast<size_t>(y) * stride_; }
  const uint8_t* ScanLine(int32_t y) const { return pixels_.data() + static_cast<size_t>(y) * stride_; }

  const TPalette& Palette() const { return palette_; }
  void SetPalette(TPalette palette);

  // The palette index of a pixel of a palette format.
  uint8_t Index(int32_t x, int32_t y) const;
  void SetIndex(int32_t x, int32_t y, uint8_t index);
  // The colour of a pixel in any format.
  TRgb Pixel(int32_t x, int32_t y) const;
  void SetPixel24(int32_t x, int32_t y, TRgb colour);

  // Row y as Width() pixels of 3 bytes red, green, blue.
  void RgbRow(int32_t y, uint8_t* rgb) const;
  // All rows as RGB, top-down and unpadded (what a binary PPM holds).
  std::vector<uint8_t> ToRgb() const;
  // A 24-bit copy of the bitmap (itself when it already is 24-bit).
  TBitmap To24Bit() const;

  // The colour that a drawing with a mask leaves out (truecolour PNGs with tRNS, GIFs).
  bool Transparent = false;
  TRgb TransparentColor;

private:
  int32_t width_ = 0, height_ = 0;
  TPixelFormat format_ = TPixelFormat::pf24bit;
  size_t stride_ = 0;
  std::vector<uint8_t, TUnsetAllocator<uint8_t>> pixels_;
  TPalette palette_;
};

// A mask of bitmap's size: set (white) where the pixel's colour is colour, clear elsewhere.
TBitmap MakeMaskFor(const TBitmap& bitmap, TRgb colour);
bool MaskBit(const TBitmap& mask, int32_t x, int32_t y);
void SetMaskBit(TBitmap& mask, int32_t x, int32_t y, bool transparent);

// The palette of a grey ramp of count entries: entry k = MulDiv(k, 255, count - 1).
TPalette GreyRamp(int count);

// Binary PPM (P6) of the bitmap's colours.
std::string ToPpm(const TBitmap& bitmap);

}  // namespace images
