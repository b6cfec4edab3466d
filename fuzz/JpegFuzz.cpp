// Feeds arbitrary bytes to the JPEG decoder for a truecolour and a palette screen: libjpeg's
// errors must come back as exceptions, never end the program.
#include <cstdint>

#include "images/JpegDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (int screen : {24, 8}) {
    try {
      (void)images::ReadJpeg(bytes, screen);
    } catch (const images::EImageError&) {
      break;
    }
  }
  return 0;
}
