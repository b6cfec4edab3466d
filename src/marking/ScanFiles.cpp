/*
 * Turns a scan file into grey pages for the sheet reader. ReadScanFile reads the bytes under a
 * size limit and picks a path by content: a PDF is rendered page by page through Poppler, and
 * anything else must be one PNG, JPEG or TIFF picture. Picture sizes are read from the headers and
 * checked against TScanLimits both before decoding and after. Each page is handed to a callback,
 * which can stop a PDF early.
 */
#include "marking/ScanFiles.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <opencv2/imgproc.hpp>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include "common/Files.h"
#include "common/Translate.h"
#include "marking/PictureCodecs.h"

namespace marking {

namespace {

bool StartsWith(std::string_view bytes, std::string_view head) { return bytes.substr(0, head.size()) == head; }

// Reads big-endian: the result is b[at] * 256 + b[at + 1].
uint32_t Big16(std::string_view b, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 8) | static_cast<unsigned char>(b[at + 1]);
}
uint32_t Big32(std::string_view b, size_t at) { return (Big16(b, at) << 16) | Big16(b, at + 2); }

TPictureSize PngSize(std::string_view b) {
  // Width and height follow the IHDR tag as big-endian 32-bit values, clamped so the cast to int
  // stays positive. A short or odd header gives a zero size, which CheckSize rejects as damaged.
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return {};
  return {static_cast<int>(std::min<uint32_t>(Big32(b, 16), INT32_MAX)), static_cast<int>(std::min<uint32_t>(Big32(b, 20), INT32_MAX))};
}

// The size from the first start-of-frame marker.
TPictureSize JpegSize(std::string_view b) {
  // Starts after the two-byte start-of-image marker; every segment must begin with 0xFF.
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return {};
    const unsigned marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xFF) { ++at; continue; }
    // Markers that have no length field are skipped two bytes at a time.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { at += 2; continue; }
    const uint32_t length = Big16(b, at + 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return {};
      // A frame header holds the height at +5 and the width at +7; the size is returned as width,
      // then height.
      return {static_cast<int>(Big16(b, at + 7)), static_cast<int>(Big16(b, at + 5))};
    }
    // The length counts its own two bytes, so the next marker starts at 2 + length.
    at += 2 + length;
  }
  return {};
}

// The first picture's ImageWidth and ImageLength from the first directory.
TPictureSize TiffSize(std::string_view b) {
  if (b.size() < 8) return {};
  // Byte order comes from the first byte: 'I' means little-endian, and anything else is read as
  // big-endian.
  const bool little = b[0] == 'I';
  const auto u16 = [&](size_t at) -> uint32_t {
    if (at + 2 > b.size()) return 0;
    const auto lo = static_cast<unsigned char>(b[at + (little ? 0 : 1)]), hi = static_cast<unsigned char>(b[at + (little ? 1 : 0)]);
    return lo | (static_cast<uint32_t>(hi) << 8);
  };
  const auto u32 = [&](size_t at) -> uint32_t {
    return little ? (u16(at) | (u16(at + 2) << 16)) : ((u16(at) << 16) | u16(at + 2));
  };
  // The first directory's offset is at byte 4. The directory holds a 2-byte count followed by
  // 12-byte entries, which are read only while a whole entry fits.
  const size_t dir = u32(4);
  if (dir + 2 > b.size()) return {};
  const uint32_t entries = u16(dir);
  TPictureSize size;
  for (uint32_t i = 0; i < entries && dir + 2 + (i + 1) * 12 <= b.size(); ++i) {
    const size_t entry = dir + 2 + i * 12;
    const uint32_t tag = u16(entry), type = u16(entry + 2);
    // Type 3 is a 16-bit value, and other types are read as 32-bit; a missing tag leaves zero.
    const uint32_t value = type == 3 ? u16(entry + 8) : u32(entry + 8);
    if (tag == 256) size.Width = static_cast<int>(std::min<uint32_t>(value, INT32_MAX));
    if (tag == 257) size.Height = static_cast<int>(std::min<uint32_t>(value, INT32_MAX));
  }
  return size;
}

bool IsPng(std::string_view b) { return StartsWith(b, "\x89PNG\r\n\x1a\n"); }
bool IsJpeg(std::string_view b) { return StartsWith(b, "\xFF\xD8\xFF"); }
bool IsTiff(std::string_view b) { return StartsWith(b, std::string_view("II*\0", 4)) || StartsWith(b, std::string_view("MM\0*", 4)); }
// The PDF header may sit anywhere in the first 1024 bytes, not only at the start.
bool IsPdf(std::string_view b) { return b.substr(0, 1024).find("%PDF-") != std::string_view::npos; }

void CheckSize(int width, int height, const TScanLimits& limits) {
  if (width <= 0 || height <= 0) throw EScanFile(common::Tr("ScanFiles", "The picture's size cannot be read: the file is damaged."));
  // The product is taken in 64 bits because 50000 x 50000 would overflow an int. The number of
  // millions in the message is rounded down.
  if (width > limits.MaxSide || height > limits.MaxSide ||
      static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > limits.MaxPixels)
    throw EScanFile(common::Args(common::Tr("ScanFiles",
                                            "The picture is %1 x %2 pixels, more than a scanned page can be (at most %3 "
                                            "million pixels): scan at 600 dpi or less."),
                                 {std::to_string(width), std::to_string(height),
                                  std::to_string(limits.MaxPixels / 1'000'000)}));
}

// Poppler's own complaints about a damaged file are not for the user: the reader says what matters.
void Quiet(const std::string&, void*) {}

}  // namespace

TPictureSize PictureSize(std::string_view bytes) {
  if (IsPng(bytes)) return PngSize(bytes);
  if (IsJpeg(bytes)) return JpegSize(bytes);
  if (IsTiff(bytes)) return TiffSize(bytes);
  return {};
}

cv::Mat DecodePicture(std::string_view bytes, const TScanLimits& limits) {
  if (!IsPng(bytes) && !IsJpeg(bytes) && !IsTiff(bytes))
    throw EScanFile(common::Tr("ScanFiles", "This is not a scan: only PDF, PNG, JPEG and TIFF files are read."));
  const TPictureSize size = PictureSize(bytes);
  // The size is checked before decoding, so an oversized picture is refused from its header alone.
  CheckSize(size.Width, size.Height, limits);
  const cv::Mat grey = DecodeGreyPicture(bytes);
  if (grey.empty()) throw EScanFile(common::Tr("ScanFiles", "The picture is damaged and cannot be read."));
  // A file whose later pictures or tags disagree with its header is held to the limits as decoded.
  CheckSize(grey.cols, grey.rows, limits);
  return grey;
}

void ReadPdfPages(std::string_view bytes, const std::string& name, const TScanLimits& limits,
                  const std::function<bool(TScanPage&&)>& each) {
  poppler::set_debug_error_function(Quiet, nullptr);
  // load_from_raw_data takes the length as an int.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) throw EScanFile(common::Tr("ScanFiles", "The PDF file is too large to read."));
  std::unique_ptr<poppler::document> document(
      poppler::document::load_from_raw_data(bytes.data(), static_cast<int>(bytes.size())));
  if (!document) throw EScanFile(common::Tr("ScanFiles", "The PDF file is damaged or locked with a password, and cannot be read."));
  if (document->is_locked()) throw EScanFile(common::Tr("ScanFiles", "The PDF file is locked with a password: save the scan without one."));
  const int pages = document->pages();
  if (pages <= 0) throw EScanFile(common::Tr("ScanFiles", "The PDF file has no pages."));
  if (pages > limits.MaxPages)
    throw EScanFile(common::Args(
        common::Tr("ScanFiles", "The PDF file has %1 pages, more than the %2 that one file may have: split it."),
        {std::to_string(pages), std::to_string(limits.MaxPages)}));
  poppler::page_renderer renderer;
  renderer.set_image_format(poppler::image::format_gray8);
  renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
  for (int i = 0; i < pages; ++i) {
    TScanPage page;
    page.Name = name + "#" + std::to_string(i + 1);
    std::unique_ptr<poppler::page> p(document->create_page(i));
    // A damaged page is passed on with an Error, and the next page is still read.
    if (!p) {
      page.Error = common::Tr("ScanFiles", "the page is damaged", "a note on a page of a scanned PDF file");
    } else {
      const poppler::rectf box = p->page_rect();
      // Page sizes are in points, 72 to the inch: an A4 page of 595 x 842 points at 300 dpi is
      // about 2479 x 3508 pixels. The negated test also refuses NaN.
      const double width = box.width() * limits.Dpi / 72.0, height = box.height() * limits.Dpi / 72.0;
      if (!(width > 0 && height > 0) || width > limits.MaxSide || height > limits.MaxSide ||
          width * height > static_cast<double>(limits.MaxPixels)) {
        page.Error = common::Tr("ScanFiles", "the page is too large to render", "a note on a page of a scanned PDF file");
      } else {
        const poppler::image image = renderer.render_page(p.get(), limits.Dpi, limits.Dpi);
        if (!image.is_valid() || image.format() != poppler::image::format_gray8) {
          page.Error = common::Tr("ScanFiles", "the page cannot be rendered", "a note on a page of a scanned PDF file");
        } else {
          // Wraps Poppler's buffer with its row stride and then clones it, because image owns the
          // pixels and goes out of scope.
          const cv::Mat view(image.height(), image.width(), CV_8UC1, const_cast<char*>(image.const_data()),
                             static_cast<size_t>(image.bytes_per_row()));
          page.Grey = view.clone();
        }
      }
    }
    // If the callback returns false, the remaining pages are not read.
    if (!each(std::move(page))) return;
  }
}

void ReadScanFile(const std::string& path, const TScanLimits& limits, const std::function<bool(TScanPage&&)>& each) {
  std::string bytes;
  try {
    bytes = common::ReadRegularFile(path, limits.MaxFileBytes);
  } catch (const common::Exception& error) {
    throw EScanFile(error.message());
  }
  // Pages are named by the file name without its folders.
  const std::string name = std::filesystem::path(path).filename().string();
  try {
    if (IsPdf(bytes)) return ReadPdfPages(bytes, name, limits, each);
    TScanPage page;
    page.Name = name;
    page.Grey = DecodePicture(bytes, limits);
    each(std::move(page));
  } catch (const EScanFile& error) {
    // Errors from both the PDF path and the picture path get the file name in front.
    throw EScanFile(name + ": " + error.message());
  }
}

}  // namespace marking
