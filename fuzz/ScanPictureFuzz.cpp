// Feeds arbitrary bytes to the reader of scanned pictures (PNG, JPEG, TIFF) and looks for an
// answer sheet on whatever decodes: a bad file must give a clear error, never a crash, and no
// picture larger than the limits may be decoded.
#include <cstdint>

#include "marking/ScanFiles.h"
#include "marking/SheetFinder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  marking::TScanLimits limits;
  limits.MaxPixels = 4'000'000;
  limits.MaxSide = 4000;
  try {
    const cv::Mat page = marking::DecodePicture(bytes, limits);
    if (page.total() > limits.MaxPixels) __builtin_trap();
    (void)marking::FindSheet(page);
  } catch (const marking::EScanFile&) {
  }
  return 0;
}
