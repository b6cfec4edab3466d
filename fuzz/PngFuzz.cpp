// Feeds arbitrary bytes to the PNG decoder and to the loader's transparency path: each file
// either decodes or fails with an image error, within the memory limits.
#include <cstdint>
#include <memory>

#include "images/ImageLoader.h"
#include "images/PngDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    images::TPngBitmap png;
    png.LoadFromStream(bytes);
    if (png.Width() <= 256 && png.Height() <= 256) (void)png.ToRgb();
  } catch (const images::EImageError&) {
  }
  images::TTransparency transparency = images::TTransparency::tpLowerLeft;
  std::unique_ptr<images::TBitmap> mask;
  (void)images::LoadImageFromStream(bytes, transparency, mask);
  return 0;
}
