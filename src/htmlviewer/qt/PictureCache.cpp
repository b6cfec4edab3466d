/*
 * Turns bitmaps into Qt images and keeps them, keyed by a hash of content and colour mode plus the
 * size asked for. Entries sit in a vector ordered by use: a hit moves to the end, and a miss
 * converts the bitmap and appends it. The oldest entries are then dropped until the byte total
 * fits the capacity.
 */
#include "htmlviewer/qt/PictureCache.h"

#include <functional>
#include <string_view>

#include "common/HashCombine.h"
#include "htmlviewer/qt/QtCanvas.h"

namespace htmlviewer {
namespace {

uint64_t HashBytes(const void* data, size_t size) {
  return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), size));
}

using common::HashCombine;

// What the image of a bitmap and its mask depends on: sizes, format, pixels, palette, mask.
uint64_t ContentKey(const images::TBitmap& bitmap, const images::TBitmap* mask) {
  // Width fills the high 32 bits and height the low ones, so 10 x 20 and 20 x 10 key differently.
  uint64_t key = HashCombine(static_cast<uint64_t>(bitmap.Width()) << 32 | static_cast<uint32_t>(bitmap.Height()),
                             static_cast<uint64_t>(bitmap.Format()));
  key = HashCombine(key, HashBytes(bitmap.Bits(), bitmap.SizeInBytes()));
  const images::TPalette& palette = bitmap.Palette();
  if (!palette.empty()) key = HashCombine(key, HashBytes(palette.data(), palette.size() * sizeof(images::TRgb)));
  if (mask) {
    key = HashCombine(key, static_cast<uint64_t>(mask->Width()) << 32 | static_cast<uint32_t>(mask->Height()));
    key = HashCombine(key, HashBytes(mask->Bits(), mask->SizeInBytes()));
  } else {
    // A constant stands in for the absent mask, which keeps unmasked bitmaps apart from masked
    // ones.
    key = HashCombine(key, 1);
  }
  return key;
}

}  // namespace

QImage TPictureCache::Find(const images::TBitmap& bitmap, const images::TBitmap* mask, TColorMode mode) {
  return Find(bitmap, mask, mode, QSize(bitmap.Width(), bitmap.Height()));
}

QImage TPictureCache::Find(const images::TBitmap& bitmap, const images::TBitmap* mask, TColorMode mode, QSize size) {
  // A size beyond the bitmap is cut to it, and an empty one grows to 1 x 1: 200 x 20 asked of a
  // 100 x 50 bitmap gives 100 x 20.
  size = size.boundedTo(QSize(bitmap.Width(), bitmap.Height())).expandedTo(QSize(1, 1));
  const uint64_t key = HashCombine(ContentKey(bitmap, mask), static_cast<uint64_t>(mode));
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->Key != key || it->Width != size.width() || it->Height != size.height()) continue;
    TEntry found = std::move(*it);
    entries_.erase(it);
    entries_.push_back(std::move(found));
    return entries_.back().Image;
  }
  entries_.push_back(TEntry{key, size.width(), size.height(), ToQImage(bitmap, mask, mode, size)});
  bytes_ += static_cast<size_t>(entries_.back().Image.sizeInBytes());
  // gone + 1 < size spares the newest entry, so an image bigger than the capacity is still kept,
  // with bytes_ left above it.
  size_t gone = 0;
  while (bytes_ > capacity_ && gone + 1 < entries_.size()) bytes_ -= static_cast<size_t>(entries_[gone++].Image.sizeInBytes());
  entries_.erase(entries_.begin(), entries_.begin() + static_cast<ptrdiff_t>(gone));
  return entries_.back().Image;
}

}  // namespace htmlviewer
