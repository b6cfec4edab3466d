#pragma once
// Colour reduction for screens of 8 bits per pixel or fewer: a truecolour picture becomes an
// 8-bit palette bitmap, dithered with Floyd-Steinberg error diffusion in serpentine order and a
// cached nearest-colour lookup.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "images/Bitmap.h"

namespace images {

// The colour reduction's error (messages 65220 to 65225).
class GIFException : public EImageError {
public:
  explicit GIFException(int number);
};

// Maps a colour to a palette index and gives back the palette's colour.
class TColorLookup {
public:
  explicit TColorLookup(int colors) : Colors(colors) {}
  virtual ~TColorLookup() = default;
  virtual int Lookup(uint8_t r, uint8_t g, uint8_t b, TRgb& chosen) = 0;
  const int Colors;
};

// Nearest colour by the sum of channel differences, remembered for every colour that shares
// the top 5 bits of red, green and blue: the first colour of a cell decides for the whole cell.
class TFastColorLookup : public TColorLookup {
public:
  explicit TFastColorLookup(const TPalette& palette);
  int Lookup(uint8_t r, uint8_t g, uint8_t b, TRgb& chosen) override;

private:
  static size_t Cell(uint8_t r, uint8_t g, uint8_t b) { return (r >> 3) + 32u * (g >> 3) + 1024u * (b >> 3); }
  TPalette palette_;
  std::vector<int16_t> inverse_;  // 32768 cells: palette index, or -1 while unknown
};

// Walks the rows in serpentine order: left to right, then right to left.
class TDitherEngine {
public:
  TDitherEngine(int width, TColorLookup& lookup) : Width(width), Lookup(lookup) {}
  virtual ~TDitherEngine() = default;
  // The palette index for one pixel; moves one column in the current direction.
  virtual int Dither(uint8_t r, uint8_t g, uint8_t b);
  virtual void NextLine();
  int Direction() const { return direction_; }
  int Column() const { return column_; }

protected:
  const int Width;
  TColorLookup& Lookup;
  int direction_ = 1;
  int column_ = 0;
};

class TFloydSteinbergEngine : public TDitherEngine {
public:
  TFloydSteinbergEngine(int width, TColorLookup& lookup);
  int Dither(uint8_t r, uint8_t g, uint8_t b) override;
  void NextLine() override;

private:
  // Per channel: one row of errors in sixteenths (width + 2 entries, one spare at each end); the
  // entries behind the current column already hold the next row's errors.
  std::array<std::vector<int32_t>, 3> errors_;
  size_t at_ = 0;  // the entry just behind the current column
  std::array<int32_t, 3> current_{}, below_{}, belowBehind_{};
};

// An 8-bit bitmap of source's size with the given palette, every pixel chosen by Floyd-Steinberg
// dithering. An empty palette leaves every pixel 0.
TBitmap ConvertToPaletteBitmap(const TBitmap& source, const TPalette& palette);

// The bitmap as the screen can show it: on screens of colour class 4 reduced to the 20 static
// colours, on class 8 to the shared screen palette, otherwise copied. Nothing for an empty bitmap.
std::unique_ptr<TBitmap> PrepareForScreen(const TBitmap& bitmap);

}  // namespace images
