#pragma once
// The pages of scanned answer sheets, from the files a scanner or a phone makes: PDF (each page
// rendered at a chosen resolution), PNG, JPEG and TIFF. Every reader checks a page's size before
// it allocates anything for it, so a damaged or hostile file gives a clear answer, never a crash
// or an exhausted machine.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <opencv2/core.hpp>

#include "common/Exception.h"

namespace marking {

// A file that cannot be read as scans at all; the message says why in plain words.
class EScanFile : public common::Exception {
public:
  using common::Exception::Exception;
};

struct TScanLimits {
  uint64_t MaxFileBytes = 512ull << 20;
  int MaxPages = 2000;               // in one PDF
  uint64_t MaxPixels = 60'000'000;   // of one page: an A4 page at 600 dpi is 35 million
  int MaxSide = 20'000;
  int Dpi = 200;                     // at which PDF pages are rendered
};

// One page: its name as the marks show it ("scan.pdf#3", or the file's name), and the page in
// grey (one byte a pixel), or the reason it could not be read.
struct TScanPage {
  std::string Name;
  cv::Mat Grey;
  std::string Error;
};

// Gives each page of a file in turn, as it is read, to `each`, which returns false to stop.
// Throws EScanFile for a file that is no scan (an unknown kind, damaged, locked with a password).
void ReadScanFile(const std::string& path, const TScanLimits& limits, const std::function<bool(TScanPage&&)>& each);

// The readers of one kind, on the bytes of a file. `name` names the file in messages.
void ReadPdfPages(std::string_view bytes, const std::string& name, const TScanLimits& limits,
                  const std::function<bool(TScanPage&&)>& each);
cv::Mat DecodePicture(std::string_view bytes, const TScanLimits& limits);

// The width and height a picture's header states (PNG, JPEG, TIFF), read without decoding it.
struct TPictureSize {
  int Width = 0, Height = 0;
};
TPictureSize PictureSize(std::string_view bytes);

}  // namespace marking
