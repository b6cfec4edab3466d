#include "htmlviewer/layout/Placeholders.h"

#include <memory>
#include <string_view>

namespace htmlviewer {
namespace {

// A 16 x 16 picture from rows of letters: k black, w white, g grey, r red, b blue, . transparent.
std::unique_ptr<images::TBitmapItem> Icon(const std::string_view (&rows)[16]) {
  auto bitmap = std::make_unique<images::TBitmap>(16, 16, images::TPixelFormat::pf24bit);
  auto mask = std::make_unique<images::TBitmap>(images::MakeMaskFor(*bitmap, images::TRgb{1, 2, 3}));
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) {
      const char c = x < static_cast<int32_t>(rows[y].size()) ? rows[y][static_cast<size_t>(x)] : '.';
      const images::TRgb colour = c == 'k' ? images::TRgb{0, 0, 0} : c == 'w' ? images::TRgb{255, 255, 255}
                                  : c == 'g' ? images::TRgb{128, 128, 128} : c == 'r' ? images::TRgb{204, 0, 0}
                                  : c == 'b' ? images::TRgb{0, 64, 192} : images::TRgb{0, 0, 0};
      bitmap->SetPixel24(x, y, colour);
      images::SetMaskBit(*mask, x, y, c == '.');
    }
  return std::make_unique<images::TBitmapItem>(std::move(bitmap), std::move(mask), images::TTransparency::tpColor);
}

// A page with a red cross: the picture could not be loaded.
constexpr std::string_view ErrorRows[16] = {
    "gggggggggg......", "gwwwwwwwwgg.....", "gwwwwwwwwgwg....", "gwwwwwwwwggggg..",
    "gwwwwwwwwwwwwg..", "gwrrwwwwwwrrwg..", "gwwrrwwwwrrwwg..", "gwwwrrwwrrwwwg..",
    "gwwwwrrrrwwwwg..", "gwwwwwrrwwwwwg..", "gwwwwrrrrwwwwg..", "gwwwrrwwrrwwwg..",
    "gwwrrwwwwrrwwg..", "gwrrwwwwwwrrwg..", "gwwwwwwwwwwwwg..", "gggggggggggggg..",
};
// A page with an hourglass: the picture is not shown yet.
constexpr std::string_view DelayedRows[16] = {
    "gggggggggg......", "gwwwwwwwwgg.....", "gwwwwwwwwgwg....", "gwwwwwwwwggggg..",
    "gwwwwwwwwwwwwg..", "gwwbbbbbbbbwwg..", "gwwwbbbbbbwwwg..", "gwwwwbbbbwwwwg..",
    "gwwwwwbbwwwwwg..", "gwwwwwbbwwwwwg..", "gwwwwbwwbwwwwg..", "gwwwbwwwwbwwwg..",
    "gwwbbbbbbbbwwg..", "gwwwwwwwwwwwwg..", "gwwwwwwwwwwwwg..", "gggggggggggggg..",
};

}  // namespace

const images::TBitmapItem& ErrorImageIcon() {
  static const std::unique_ptr<images::TBitmapItem> icon = Icon(ErrorRows);
  return *icon;
}

const images::TBitmapItem& DelayedImageIcon() {
  static const std::unique_ptr<images::TBitmapItem> icon = Icon(DelayedRows);
  return *icon;
}

}  // namespace htmlviewer
