/*
 * Keeps the screen colour class in one file-wide variable and builds the 256-entry screen palette
 * from the 20 static colours once, on its first request.
 */
#include "images/ScreenPalette.h"

namespace images {
namespace {

int screenClass = 24;

const TPalette StaticColors = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

TPalette BuildScreenPalette() {
  // The first ten static colours open the palette and the last ten close it. Between them go 215
  // cube colours and 21 greys, so 10 + 215 + 21 + 10 = 256. The cube's white is left out because
  // the closing static colours end with it.
  TPalette palette(StaticColors.begin(), StaticColors.begin() + 10);
  constexpr uint8_t Levels[6] = {55, 115, 165, 205, 235, 255};
  for (uint8_t b : Levels)
    for (uint8_t g : Levels)
      for (uint8_t r : Levels)
        if (!(r == 255 && g == 255 && b == 255)) palette.push_back({r, g, b});
  // The greys 135 to 250 in steps of 5 are 24 values. 165, 205 and 235 are dropped because the
  // cube already has them, which leaves 21.
  for (int grey = 135; grey <= 250; grey += 5)
    if (grey != 165 && grey != 205 && grey != 235) {
      const auto v = static_cast<uint8_t>(grey);
      palette.push_back({v, v, v});
    }
  palette.insert(palette.end(), StaticColors.begin() + 10, StaticColors.end());
  return palette;
}

}  // namespace

int ScreenColorClass() { return screenClass; }

// A depth of 0 or below also gives 4, and 16 or 32 give 24.
void SetScreenColorClass(int bitsPerPixel) { screenClass = bitsPerPixel <= 4 ? 4 : bitsPerPixel <= 8 ? 8 : 24; }

const TPalette& DefaultPalette() { return StaticColors; }

const TPalette& ScreenPalette() {
  static const TPalette palette = BuildScreenPalette();
  return palette;
}

}  // namespace images
