// Feeds arbitrary bytes to the BMP reader; small pictures are also reduced to the screen palette.
#include <cstdint>

#include "images/BmpReader.h"
#include "images/ColorReduction.h"
#include "images/ScreenPalette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const images::TBitmap bitmap = images::ReadBmp(std::string_view(reinterpret_cast<const char*>(data), size));
    if (bitmap.Width() <= 128 && bitmap.Height() <= 128)
      (void)images::ConvertToPaletteBitmap(bitmap, images::ScreenPalette());
  } catch (const images::EImageError&) {
  }
  return 0;
}
