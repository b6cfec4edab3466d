#pragma once
// GIF87a and GIF89a decoding: every image of the file with its extensions, and the strip of all
// frames side by side, each composited over the one before.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "images/Bitmap.h"

namespace images {

// "TGif: " followed by the message of the numbered fault, or an unknown extension's label.
class EGifError : public EImageError {
public:
  explicit EGifError(int number);
  explicit EGifError(const std::string& text) : EImageError("TGif: " + text) {}
};

// The most images a file may hold; their pixels and the strip are bounded by MaxDecodedBytes too.
constexpr int MaxGifFrames = 4096;

using TGifPixels = std::vector<uint8_t, TUnsetAllocator<uint8_t>>;

struct TGifGraphicControl {
  uint8_t Disposal = 0;  // 0..7, of which 0..3 mean something
  bool UserInput = false;
  bool Transparent = false;
  uint16_t Delay = 0;  // hundredths of a second
  uint8_t TransparentIndex = 0;
};

struct TGifImage {
  uint16_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool LocalTable = false, Interlaced = false, Sorted = false;
  int TableSize = 0;
  int ColorTable = -1;  // index into TGif::ColorTables
  std::optional<TGifGraphicControl> Control;
  std::vector<std::string> Comments;
  uint8_t LzwCodeSize = 0;
  // The decoded colour indices of the part of the image inside the logical screen, row by row:
  // VisibleWidth x VisibleHeight. Pixels outside the screen are dropped while decoding.
  int32_t VisibleWidth = 0, VisibleHeight = 0;
  TGifPixels Pixels;
  std::string LzwData;
};

class TGif {
public:
  // Reads a whole file. Throws EGifError (or EImageTooLarge past the limits).
  void LoadFromStream(std::string_view data);

  std::string Signature;
  int ScreenWidth = 0, ScreenHeight = 0;
  bool GlobalTableFlag = false, SortedFlag = false;
  int ColorResolution = 0, GlobalTableSize = 0, BackgroundIndex = 0, AspectRatio = 0;
  int GlobalColorTable = -1;
  int LoopCount = -1;  // from a NETSCAPE application extension
  std::vector<TPalette> ColorTables;
  std::vector<TGifImage> Images;

  int ImageCount() const { return static_cast<int>(Images.size()); }
  int ImageDelay(int i) const { return Images[i].Control ? Images[i].Control->Delay : 0; }
  int ImageDisposal(int i) const { return Images[i].Control ? Images[i].Control->Disposal : 0; }
  // The transparent colour index of image i, or -1.
  int TransparentIndex(int i) const;
  // Some image has a transparent colour.
  bool Transparent() const;

  // The 24-bit strip: ScreenWidth x ImageCount wide, ScreenHeight high, frame i in cell i. mask
  // gets the strip's mask (set = transparent) when the file is transparent, else it is emptied.
  TBitmap GetStripBitmap(TBitmap& mask) const;

private:
  void ReadImage(std::string_view data, size_t& pos, std::optional<TGifGraphicControl>& control,
                 std::vector<std::string>& comments);
  void DecodeImage(TGifImage& image) const;
};

}  // namespace images
