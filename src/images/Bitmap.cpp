/*
 * Keeps pixels as rows padded to four bytes, either as packed palette indices or as 24-bit
 * blue-green-red. Sizes are checked against limits before any memory is taken. Single pixels are
 * read through Index and Pixel. Whole rows come through RgbRow as red-green-blue bytes, which the
 * 24-bit copy, ToRgb and PPM output build on. Masks are 1-bit bitmaps whose set bits mean
 * transparent.
 */
#include "images/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/MulDiv.h"
#include "common/Translate.h"

namespace images {

EImageTooLarge::EImageTooLarge(int64_t width, int64_t height)
    : EImageError(common::Args(common::Tr("Bitmap", "The image is too large (%1 x %2 pixels)."),
                               {std::to_string(width), std::to_string(height)})) {}

size_t TBitmap::RowBytes(int32_t width, TPixelFormat format) {
  const uint64_t bits = static_cast<uint64_t>(width) * static_cast<unsigned>(format);
  // The format's value counts bits per pixel, rounded up to whole 32-bit words. At 24 bits, width
  // 5 gives 120 bits, (120 + 31) / 32 = 4 words, 16 bytes.
  return static_cast<size_t>((bits + 31) / 32 * 4);
}

void TBitmap::CheckBytes(int64_t width, int64_t height, TPixelFormat format) {
  // Negative sizes are refused. Each side is capped at 2^28 before the row size is taken, which
  // keeps the width's cast and the 64-bit product in range.
  if (width < 0 || height < 0 || width > (int64_t{1} << 28) || height > (int64_t{1} << 28) ||
      static_cast<uint64_t>(RowBytes(static_cast<int32_t>(width), format)) * static_cast<uint64_t>(height) >
          MaxDecodedBytes)
    throw EImageTooLarge(width, height);
}

void TBitmap::CheckLimits(int64_t width, int64_t height, TPixelFormat format) {
  if (width > MaxImageWidth || height > MaxImageHeight) throw EImageTooLarge(width, height);
  CheckBytes(width, height, format);
}

void TBitmap::SetSize(int32_t width, int32_t height, TPixelFormat format, TNewPixels pixels) {
  CheckBytes(width, height, format);
  // A zero side makes both zero, so an empty bitmap is always 0 x 0.
  if (width == 0 || height == 0) width = height = 0;
  width_ = width;
  height_ = height;
  format_ = format;
  stride_ = RowBytes(width, format);
  const size_t size = stride_ * static_cast<size_t>(height);
  if (pixels == TNewPixels::npZero) {
    pixels_.assign(size, 0);
    return;
  }
  pixels_.clear();
  pixels_.resize(size);
  // On this path only the padding past the last pixel's byte is zeroed; the pixels are for the
  // caller to write.
  const size_t used = static_cast<size_t>((static_cast<uint64_t>(width) * static_cast<unsigned>(format) + 7) / 8);
  if (used == stride_) return;
  for (int32_t y = 0; y < height; ++y) std::memset(ScanLine(y) + used, 0, stride_ - used);
}

void TBitmap::Clear() {
  SetSize(0, 0, format_);
  palette_.clear();
  Transparent = false;
}

void TBitmap::SetPalette(TPalette palette) {
  // Trimmed to 256 entries, as many as an 8-bit index reaches.
  if (palette.size() > 256) palette.resize(256);
  palette_ = std::move(palette);
}

uint8_t TBitmap::Index(int32_t x, int32_t y) const {
  const uint8_t* row = ScanLine(y);
  switch (format_) {
    // Bits run from the high end, so x = 10 reads byte 1, bit 5. With 4 bits, an even x reads the
    // high nibble.
    case TPixelFormat::pf1bit: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case TPixelFormat::pf4bit: return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
    case TPixelFormat::pf8bit: return row[x];
    case TPixelFormat::pf24bit: break;
  }
  return 0;
}

void TBitmap::SetIndex(int32_t x, int32_t y, uint8_t index) {
  uint8_t* row = ScanLine(y);
  switch (format_) {
    case TPixelFormat::pf1bit: {
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
      row[x >> 3] = (index & 1) ? (row[x >> 3] | bit) : (row[x >> 3] & ~bit);
      break;
    }
    case TPixelFormat::pf4bit:
      row[x >> 1] = (x & 1) ? static_cast<uint8_t>((row[x >> 1] & 0xF0) | (index & 0x0F))
                            : static_cast<uint8_t>((row[x >> 1] & 0x0F) | (index << 4));
      break;
    case TPixelFormat::pf8bit: row[x] = index; break;
    case TPixelFormat::pf24bit: break;
  }
}

TRgb TBitmap::Pixel(int32_t x, int32_t y) const {
  if (format_ == TPixelFormat::pf24bit) {
    const uint8_t* p = ScanLine(y) + 3 * static_cast<size_t>(x);
    // Rows store blue, green, red, and the colour comes back as red, green, blue.
    return {p[2], p[1], p[0]};
  }
  const uint8_t index = Index(x, y);
  // An index past the palette reads as the default colour.
  return index < palette_.size() ? palette_[index] : TRgb{};
}

void TBitmap::SetPixel24(int32_t x, int32_t y, TRgb colour) {
  uint8_t* p = ScanLine(y) + 3 * static_cast<size_t>(x);
  p[0] = colour.B;
  p[1] = colour.G;
  p[2] = colour.R;
}

void TBitmap::RgbRow(int32_t y, uint8_t* rgb) const {
  const uint8_t* row = ScanLine(y);
  if (format_ == TPixelFormat::pf24bit) {
    for (int32_t x = 0; x < width_; ++x, row += 3, rgb += 3) {
      rgb[0] = row[2];
      rgb[1] = row[1];
      rgb[2] = row[0];
    }
    return;
  }
  // The palette is copied into a full 256-entry table, so any index finds a colour: zero past the
  // palette's end.
  std::array<TRgb, 256> colours{};
  std::copy(palette_.begin(), palette_.end(), colours.begin());
  for (int32_t x = 0; x < width_; ++x, rgb += 3) {
    const TRgb c = colours[Index(x, y)];
    rgb[0] = c.R;
    rgb[1] = c.G;
    rgb[2] = c.B;
  }
}

std::vector<uint8_t> TBitmap::ToRgb() const {
  std::vector<uint8_t> rgb(static_cast<size_t>(width_) * height_ * 3);
  // Rows are packed with no padding, width * 3 bytes each.
  for (int32_t y = 0; y < height_; ++y) RgbRow(y, rgb.data() + static_cast<size_t>(y) * width_ * 3);
  return rgb;
}

TBitmap TBitmap::To24Bit() const {
  if (format_ == TPixelFormat::pf24bit) return *this;
  TBitmap copy(width_, height_, TPixelFormat::pf24bit);
  std::vector<uint8_t> rgb(static_cast<size_t>(width_) * 3);
  for (int32_t y = 0; y < height_; ++y) {
    RgbRow(y, rgb.data());
    uint8_t* out = copy.ScanLine(y);
    for (int32_t x = 0; x < width_; ++x) {
      // RgbRow gives red first; 24-bit rows store blue first.
      out[3 * x] = rgb[3 * x + 2];
      out[3 * x + 1] = rgb[3 * x + 1];
      out[3 * x + 2] = rgb[3 * x];
    }
  }
  // Transparency settings carry over; the palette isn't needed.
  copy.Transparent = Transparent;
  copy.TransparentColor = TransparentColor;
  return copy;
}

TBitmap MakeMaskFor(const TBitmap& bitmap, TRgb colour) {
  TBitmap mask(bitmap.Width(), bitmap.Height(), TPixelFormat::pf1bit);
  mask.SetPalette({{0, 0, 0}, {255, 255, 255}});
  // Index 1 marks each pixel equal to colour, which MaskBit reads as transparent.
  for (int32_t y = 0; y < bitmap.Height(); ++y)
    for (int32_t x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Pixel(x, y) == colour) mask.SetIndex(x, y, 1);
  return mask;
}

bool MaskBit(const TBitmap& mask, int32_t x, int32_t y) { return mask.Index(x, y) != 0; }
void SetMaskBit(TBitmap& mask, int32_t x, int32_t y, bool transparent) { mask.SetIndex(x, y, transparent ? 1 : 0); }

TPalette GreyRamp(int count) {
  TPalette palette(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    // Levels spread evenly from 0 to 255: 6 entries give 0, 51, 102, 153, 204, 255. A single entry
    // is black.
    const auto level = static_cast<uint8_t>(count > 1 ? common::MulDiv(k, 255, count - 1) : 0);
    palette[static_cast<size_t>(k)] = {level, level, level};
  }
  return palette;
}

std::string ToPpm(const TBitmap& bitmap) {
  // Binary PPM: a header of width, height and 255, then the packed RGB bytes.
  std::string ppm = "P6\n" + std::to_string(bitmap.Width()) + " " + std::to_string(bitmap.Height()) + "\n255\n";
  const std::vector<uint8_t> rgb = bitmap.ToRgb();
  ppm.append(reinterpret_cast<const char*>(rgb.data()), rgb.size());
  return ppm;
}

}  // namespace images
