#pragma once
// A document's image cache: decoded pictures by name, shared by every place that shows them and
// kept across a few documents while unused.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "images/Bitmap.h"
#include "images/GifAnimation.h"
#include "images/ImageLoader.h"

namespace images {

// One cached picture: a bitmap or an animation, its mask, and how often and how lately it is used.
class TBitmapItem {
public:
  TBitmapItem(std::unique_ptr<TBitmap> bitmap, std::unique_ptr<TBitmap> mask, TTransparency transparency);
  explicit TBitmapItem(std::unique_ptr<TGifAnimation> animation);

  TBitmap* Bitmap() const { return bitmap_.get(); }
  TGifAnimation* Animation() const { return animation_.get(); }
  TBitmap* Mask() const { return mask_.get(); }
  void SetMask(std::unique_ptr<TBitmap> mask) { mask_ = std::move(mask); }
  // The memory its pixels take: picture or animation strip, and masks.
  uint64_t SizeInBytes() const;
  TTransparency Transparency;
  int IdleCount = 0;   // documents loaded since it was last asked for
  int UsageCount = 0;  // document objects that show it

private:
  std::unique_ptr<TBitmap> bitmap_;
  std::unique_ptr<TGifAnimation> animation_;
  std::unique_ptr<TBitmap> mask_;
};

class TStringBitmapList {
public:
  // Names are compared trimmed and without regard to case.
  static std::string Key(std::string_view name);

  // Adds the item under name and counts one use of it; gives its index.
  int AddObject(std::string_view name, std::unique_ptr<TBitmapItem> item);
  // The index of name, or -1.
  int IndexOf(std::string_view name) const;
  // The item at index, asked for again: idle count 0, one more use.
  TBitmapItem* GetImage(int index);
  // A document object that showed name is gone.
  void ReleaseUse(std::string_view name);
  // A new document: every item has been idle one more time; those idle longer than the limit and
  // without uses are freed.
  void BeginNewDocument();
  // Frees the items idle longer than n and without uses, and keeps n as the limit.
  void SetCacheLimit(int n);
  int CacheLimit() const { return maxCache_; }
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  // Keeps the names in sorted order from now on (lookups by binary search).
  void SetSorted();

  // The pixels of all items, and a bound on them (0: none). A new picture goes in only if MakeRoom
  // says so: unused items are freed, least recently used first, until it fits; false when it
  // does not fit all the same.
  uint64_t Bytes() const;
  void SetByteLimit(uint64_t bytes) { byteLimit_ = bytes; }
  bool MakeRoom(uint64_t bytes);

private:
  void Purge(int limit);
  std::vector<std::pair<std::string, std::unique_ptr<TBitmapItem>>> items_;
  int maxCache_ = 4;
  bool sorted_ = false;
  uint64_t byteLimit_ = 0;
};

// A picture whose lower-left pixel's colour is see-through, with the mask that makes it so.
std::unique_ptr<TBitmapItem> WithLowerLeftMask(std::unique_ptr<TBitmap> bitmap);

// Loads a picture file for the cache: a GIF (by its extension) with one frame becomes a bitmap,
// with its mask when it is transparent (or, when lowerLeftMask is asked for, the lower-left
// pixel's mask); one with several frames stays an animation; anything else goes through
// LoadImageFromFile. nullptr when the picture cannot be read.
std::unique_ptr<TBitmapItem> LoadImageItem(const std::filesystem::path& path, bool lowerLeftMask,
                                           TClock clock = SystemClock());
// The same for a picture held in memory, a GIF told by its first bytes.
std::unique_ptr<TBitmapItem> LoadImageItemFromStream(std::string_view data, bool lowerLeftMask,
                                                     TClock clock = SystemClock());

}  // namespace images
