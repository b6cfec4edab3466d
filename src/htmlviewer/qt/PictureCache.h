#pragma once
// Pictures as Qt images, found by what they show rather than where they live in memory: painting
// that outlives the documents it draws (a print job that loads its document in parts) draws a
// picture met again on a later page from the same image, which a PDF file then holds once, and
// can never take a new picture for an old one that had the same address.
#include <QImage>
#include <cstdint>
#include <vector>

#include "images/Bitmap.h"

namespace htmlviewer {

// How a canvas shows colours: as they are, or each as its grey (a printer set to grayscale).
enum class TColorMode : uint8_t { Color, Grayscale };

class TPictureCache {
public:
  explicit TPictureCache(size_t capacityBytes = 32 << 20) : capacity_(capacityBytes) {}
  // The image of bitmap, transparent where mask is set, in the colours of mode. The least recently
  // used pictures go when the images pass the capacity; the last one found always stays.
  QImage Find(const images::TBitmap& bitmap, const images::TBitmap* mask, TColorMode mode = TColorMode::Color);
  // The image reduced to at most size pixels (see ToQImage).
  QImage Find(const images::TBitmap& bitmap, const images::TBitmap* mask, TColorMode mode, QSize size);
  void Clear() {
    entries_.clear();
    bytes_ = 0;
  }
  size_t Size() const { return entries_.size(); }

private:
  struct TEntry {
    uint64_t Key;
    int32_t Width, Height;
    QImage Image;
  };
  size_t capacity_, bytes_ = 0;
  std::vector<TEntry> entries_;  // the most recently used last
};

}  // namespace htmlviewer
