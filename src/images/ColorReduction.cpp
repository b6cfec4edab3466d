/*
 * Reduces a picture to an 8-bit palette bitmap for screens with few colours.
 * ConvertToPaletteBitmap checks the source and makes a zeroed 8-bit result through
 * PaletteBitmapFor. It then converts each source row to RGB and feeds it pixel by pixel to a
 * TFloydSteinbergEngine, in the order the engine's Column() gives, calling NextLine after every
 * row. The engine asks a TFastColorLookup for each pixel's nearest palette entry. Failures are
 * raised as GIFException numbers 65220 to 65225, and PrepareForScreen picks the palette from the
 * screen's colour class.
 */
#include "images/ColorReduction.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "images/ScreenPalette.h"

namespace images {
namespace {

const char* ReductionMessage(int number) {
  switch (number) {
    case 65220: return "Failed to allocate memory for GIF DIB";
    case 65221: return "Failed to create DIB from Bitmap";
    case 65222: return "Image has no DIB";
    case 65223: return "Bitmap image is not valid";
    case 65224: return "Invalid pixel format";
    case 65225: return "Scan line index out of range";
  }
  return "";
}

}  // namespace

GIFException::GIFException(int number) : EImageError(ReductionMessage(number)) {}

// At most 256 entries are used, since the result holds one byte per index. Each palette colour
// seeds its own cell, and when two entries share a cell the lower index keeps it.
TFastColorLookup::TFastColorLookup(const TPalette& palette)
    : TColorLookup(static_cast<int>(std::min<size_t>(palette.size(), 256))),
      palette_(palette.begin(), palette.begin() + Colors),
      inverse_(32768, -1) {
  for (int i = 0; i < Colors; ++i) {
    const TRgb& c = palette_[static_cast<size_t>(i)];
    int16_t& cell = inverse_[Cell(c.R, c.G, c.B)];
    if (cell < 0) cell = static_cast<int16_t>(i);  // the lowest index wins
  }
}

// A cell not yet known is filled by a full search for the colour asked, measured by summed channel
// differences, and strict < keeps the lowest index on ties. With a black-and-white palette, (200,
// 200, 200) is 600 from black and 165 from white, so its cell, and every colour later looked up in
// it, maps to white. The caller must supply at least one colour.
int TFastColorLookup::Lookup(uint8_t r, uint8_t g, uint8_t b, TRgb& chosen) {
  int16_t& cell = inverse_[Cell(r, g, b)];
  if (cell < 0) {
    // 0x30000 exceeds the largest possible distance, 3 x 255.
    int best = 0, bestDistance = 0x30000;
    for (int i = 0; i < Colors; ++i) {
      const TRgb& c = palette_[static_cast<size_t>(i)];
      const int distance = std::abs(r - c.R) + std::abs(g - c.G) + std::abs(b - c.B);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    cell = static_cast<int16_t>(best);
  }
  chosen = palette_[static_cast<size_t>(cell)];
  return cell;
}

// The plain engine maps each pixel to its nearest colour and carries no error.
int TDitherEngine::Dither(uint8_t r, uint8_t g, uint8_t b) {
  TRgb chosen;
  const int index = Lookup.Lookup(r, g, b, chosen);
  column_ += direction_;
  return index;
}

// Flips the direction and starts the next row at its first column in that direction, which gives
// the serpentine order.
void TDitherEngine::NextLine() {
  direction_ = -direction_;
  column_ = direction_ == 1 ? 0 : Width - 1;
}

// Entry x + 1 holds column x; the spare entries 0 and width + 1 take errors pushed past either
// edge.
TFloydSteinbergEngine::TFloydSteinbergEngine(int width, TColorLookup& lookup) : TDitherEngine(width, lookup) {
  for (auto& row : errors_) row.assign(static_cast<size_t>(width) + 2, 0);
}

// Entry ahead still holds the previous row's error for this column, and current_ holds 7/16 of the
// last pixel's error. Both are in sixteenths and are rounded by adding 8 before dividing.
int TFloydSteinbergEngine::Dither(uint8_t r, uint8_t g, uint8_t b) {
  const uint8_t input[3] = {r, g, b};
  uint8_t value[3];
  const size_t ahead = at_ + static_cast<size_t>(direction_);
  for (int c = 0; c < 3; ++c) {
    const int32_t v = input[c] + (errors_[c][ahead] + current_[c] + 8) / 16;
    value[c] = static_cast<uint8_t>(std::clamp(v, 0, 255));
  }
  TRgb chosen;
  const int index = Lookup.Lookup(value[0], value[1], value[2], chosen);
  const uint8_t got[3] = {chosen.R, chosen.G, chosen.B};
  // Spreads this pixel's error: 3/16 to the next row behind, 5/16 below, 1/16 below ahead and 7/16
  // to the next pixel. The slot at at_ is no longer read in this row, so it can take the next
  // row's total.
  for (int c = 0; c < 3; ++c) {
    const int32_t e = value[c] - got[c];
    errors_[c][at_] = belowBehind_[c] + 3 * e;
    belowBehind_[c] = below_[c] + 5 * e;
    below_[c] = e;
    current_[c] = 7 * e;
  }
  at_ = ahead;
  column_ += direction_;
  return index;
}

void TFloydSteinbergEngine::NextLine() {
  for (int c = 0; c < 3; ++c) {
    // This runs before the direction flips, while at_ still points at the last column's entry;
    // clearing the carries keeps errors from crossing to the start of the next row.
    errors_[c][at_] = belowBehind_[c];
    current_[c] = below_[c] = belowBehind_[c] = 0;
  }
  TDitherEngine::NextLine();
  // Points at the spare entry behind the new row's first column.
  at_ = direction_ == 1 ? 0 : static_cast<size_t>(Width) + 1;
}

namespace {

// The pixel formats a picture may come in.
bool KnownFormat(TPixelFormat format) {
  // An enum value outside the four named formats returns false.
  switch (format) {
    case TPixelFormat::pf1bit:
    case TPixelFormat::pf4bit:
    case TPixelFormat::pf8bit:
    case TPixelFormat::pf24bit: return true;
  }
  return false;
}

// A row of the bitmap, for rows 0 to height - 1 only.
uint8_t* RowOf(TBitmap& bitmap, int32_t y) {
  if (bitmap.SizeInBytes() == 0) throw GIFException(65222);
  if (y < 0 || y >= bitmap.Height()) throw GIFException(65225);
  return bitmap.ScanLine(y);
}

// The 8-bit result of the source's size; a pixel block that cannot be had is an error of its own.
TBitmap PaletteBitmapFor(const TBitmap& source, const TPalette& palette) {
  TBitmap result;
  try {
    result.SetSize(source.Width(), source.Height(), TPixelFormat::pf8bit);
  } catch (const std::bad_alloc&) {
    // Running out of memory and passing the size limits both count as failing to allocate.
    throw GIFException(65220);
  } catch (const EImageTooLarge&) {
    throw GIFException(65220);
  }
  if (result.SizeInBytes() == 0) throw GIFException(65221);
  result.SetPalette(palette);
  return result;
}

}  // namespace

TBitmap ConvertToPaletteBitmap(const TBitmap& source, const TPalette& palette) {
  if (source.Empty()) throw GIFException(65223);
  if (!KnownFormat(source.Format())) throw GIFException(65224);
  TBitmap result = PaletteBitmapFor(source, palette);
  TFastColorLookup lookup(palette);
  // With no colours the zeroed result is returned, which also keeps Lookup from reading an empty
  // palette.
  if (lookup.Colors == 0) return result;
  TFloydSteinbergEngine engine(source.Width(), lookup);
  std::vector<uint8_t> rgb(static_cast<size_t>(source.Width()) * 3);
  for (int32_t y = 0; y < source.Height(); ++y) {
    source.RgbRow(y, rgb.data());
    uint8_t* out = RowOf(result, y);
    // The engine decides the column, and the row ends when the column leaves it. RgbRow converts
    // the whole row first, so either direction can read from it.
    for (int x = engine.Column(); x >= 0 && x < source.Width(); x = engine.Column()) {
      const uint8_t* p = rgb.data() + 3 * static_cast<size_t>(x);
      out[x] = static_cast<uint8_t>(engine.Dither(p[0], p[1], p[2]));
    }
    engine.NextLine();
  }
  return result;
}

std::unique_ptr<TBitmap> PrepareForScreen(const TBitmap& bitmap) {
  if (bitmap.Empty()) return nullptr;
  switch (ScreenColorClass()) {
    case 4: return std::make_unique<TBitmap>(ConvertToPaletteBitmap(bitmap, DefaultPalette()));
    case 8: return std::make_unique<TBitmap>(ConvertToPaletteBitmap(bitmap, ScreenPalette()));
  }
  return std::make_unique<TBitmap>(bitmap);
}

}  // namespace images
