// Feeds arbitrary bytes to the reader of scanned PDF files: a damaged, locked or oversized file
// must give a clear error or pages within the limits, never a crash.
#include <cstdint>

#include "marking/ScanFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  marking::TScanLimits limits;
  limits.Dpi = 30;
  limits.MaxPages = 8;
  limits.MaxPixels = 1'000'000;
  try {
    marking::ReadPdfPages(bytes, "fuzz.pdf", limits, [&](marking::TScanPage&& page) {
      if (page.Grey.total() > limits.MaxPixels) __builtin_trap();
      return true;
    });
  } catch (const marking::EScanFile&) {
  }
  return 0;
}
