/*
 * Turns BMP, PNG or JPEG bytes into a bitmap ready for the screen. LoadImageFromFile reads the
 * file and hands its bytes to LoadImageFromStream. That function tells the format from the first
 * eight bytes, decodes it, builds a mask for lower-left or tRNS transparency, and blackens the
 * masked pixels for tRNS. On screens of colour class 8 or below it then reduces the colours. Any
 * EImageError from a decoder, and any file error, ends as nullptr.
 */
#include "images/ImageLoader.h"

#include "common/Files.h"
#include "images/BmpReader.h"
#include "images/ColorReduction.h"
#include "images/JpegDecoder.h"
#include "images/PngDecoder.h"
#include "images/ScreenPalette.h"

namespace images {

TImageType DetectImageType(std::string_view b) {
  if (b.substr(0, 2) == "BM") return TImageType::itBMP;
  // GIF89 is tested before GIF8, which is a prefix of it and would otherwise take every GIF89 as
  // GIF87; substr of a shorter view only gives fewer bytes, so short data simply fails each test.
  if (b.substr(0, 5) == "GIF89") return TImageType::itGIF89;
  if (b.substr(0, 4) == "GIF8") return TImageType::itGIF87;
  if (b.size() >= 4 && static_cast<uint8_t>(b[0]) == 137 && b.substr(1, 3) == "PNG") return TImageType::itPNG;
  if (b.size() >= 2 && static_cast<uint8_t>(b[0]) == 255 && static_cast<uint8_t>(b[1]) == 216) return TImageType::itJPEG;
  return TImageType::itUnknown;
}

TTransparency ProbePngTransparency(std::string_view data) {
  // Chunks begin after the 8-byte signature; each is length, type, data and CRC, so the next
  // starts 12 + length further on: an IHDR of length 13 at 8 puts the next chunk at 33.
  size_t pos = 8;
  while (data.size() >= pos + 8) {
    const auto* p = reinterpret_cast<const uint8_t*>(data.data() + pos);
    const uint64_t length = (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    const std::string_view type = data.substr(pos + 4, 4);
    if (type == "IDAT") break;
    if (type == "tRNS") return TTransparency::tpPngChunk;
    // p[17] is the IHDR's colour-type byte (8 bytes of chunk head plus 9 into the data); any other
    // colour type than 2 or 3 stops the walk with tpNone.
    if (type == "IHDR" && (length < 13 || data.size() < pos + 18 || (p[17] != 2 && p[17] != 3))) break;
    pos += 12 + length;
  }
  return TTransparency::tpNone;
}

std::unique_ptr<TBitmap> MakeMask(const TBitmap& bitmap, bool useGivenColor, TRgb color) {
  if (bitmap.Empty()) return nullptr;
  // The lower-left pixel is column 0 of the last row.
  const TRgb transparent = useGivenColor ? color : bitmap.Pixel(0, bitmap.Height() - 1);
  return std::make_unique<TBitmap>(MakeMaskFor(bitmap, transparent));
}

namespace {

TBitmap Decode(std::string_view data, TImageType type, TTransparency& transparency) {
  switch (type) {
    // A JPEG has no transparency, so a wished tpLowerLeft is dropped here; a BMP keeps the wish,
    // and a PNG keeps it unless a tRNS chunk replaces it.
    case TImageType::itJPEG: transparency = TTransparency::tpNone; return ReadJpeg(data, ScreenColorClass());
    case TImageType::itPNG: {
      if (ProbePngTransparency(data) == TTransparency::tpPngChunk) transparency = TTransparency::tpPngChunk;
      TPngBitmap png;
      png.LoadFromStream(data);
      return std::move(static_cast<TBitmap&>(png));
    }
    default: return ReadBmp(data);
  }
}

// The colour a PNG's tRNS chunk makes transparent: palette entry 0 of a palette image, and the
// chunk's own colour of a truecolour one, which has no palette to read.
TRgb PngTransparentColor(const TBitmap& bitmap) {
  if (bitmap.Format() == TPixelFormat::pf24bit) return bitmap.TransparentColor;
  return bitmap.Palette().empty() ? TRgb{} : bitmap.Palette()[0];
}

// Transparent pixels become black, so that drawing the mask with AND and the picture with OR
// shows the background through them.
TBitmap BlackenMasked(const TBitmap& bitmap, const TBitmap& mask) {
  TBitmap result = bitmap.To24Bit();
  for (int32_t y = 0; y < result.Height(); ++y)
    for (int32_t x = 0; x < result.Width(); ++x)
      if (MaskBit(mask, x, y)) result.SetPixel24(x, y, {});
  return result;
}

}  // namespace

std::unique_ptr<TBitmap> LoadImageFromStream(std::string_view data, TTransparency& transparency,
                                             std::unique_ptr<TBitmap>& mask) {
  mask.reset();
  if (data.size() <= 19) return nullptr;
  const TImageType type = DetectImageType(data.substr(0, 8));
  if (type != TImageType::itBMP && type != TImageType::itPNG && type != TImageType::itJPEG) return nullptr;
  try {
    auto bitmap = std::make_unique<TBitmap>(Decode(data, type, transparency));
    if (bitmap->Empty()) return nullptr;
    if (transparency == TTransparency::tpLowerLeft) {
      mask = MakeMask(*bitmap, false, {});
    } else if (transparency == TTransparency::tpPngChunk) {
      // The bitmap is not empty here, so MakeMask returns a mask for BlackenMasked to read.
      mask = MakeMask(*bitmap, true, PngTransparentColor(*bitmap));
      *bitmap = BlackenMasked(*bitmap, *mask);
    }
    if (ScreenColorClass() <= 8)
      if (auto reduced = PrepareForScreen(*bitmap)) bitmap = std::move(reduced);
    return bitmap;
  } catch (const EImageError&) {
    // The partial mask is dropped so that a failed load gives neither picture nor mask.
    mask.reset();
    return nullptr;
  }
}

std::unique_ptr<TBitmap> LoadImageFromFile(const std::filesystem::path& path, TTransparency& transparency,
                                           std::unique_ptr<TBitmap>& mask) {
  mask.reset();
  std::string data;
  try {
    data = common::ReadRegularFile(path, MaxImageFileBytes);
  } catch (const common::EFileError&) {
    return nullptr;
  }
  return LoadImageFromStream(data, transparency, mask);
}

}  // namespace images
