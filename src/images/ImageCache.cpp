/*
 * Keeps decoded pictures in a cache keyed by file name and turns image files or in-memory data
 * into cache items. A TBitmapItem holds either a still bitmap with an optional mask or a
 * multi-frame GIF animation, and reports the bytes it holds. TStringBitmapList pairs normalised
 * keys with items and keeps two counters per item: UsageCount, raised by AddObject and GetImage
 * and lowered by ReleaseUse, and IdleCount, raised by BeginNewDocument and reset by GetImage.
 * Items are dropped only while unused: either once idle past the cache limit, or, under a byte
 * limit, the longest-idle first.
 */
#include "images/ImageCache.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Files.h"

namespace images {

TBitmapItem::TBitmapItem(std::unique_ptr<TBitmap> bitmap, std::unique_ptr<TBitmap> mask, TTransparency transparency)
    : Transparency(transparency), bitmap_(std::move(bitmap)), mask_(std::move(mask)) {}

// Only the animation's own transparency flag decides the item's transparency; a null animation
// gives tpNone.
TBitmapItem::TBitmapItem(std::unique_ptr<TGifAnimation> animation)
    : Transparency(animation && animation->IsTransparent ? TTransparency::tpColor : TTransparency::tpNone),
      animation_(std::move(animation)) {}

// Counts the bitmap and mask when present and, for an animation, its strip and strip mask.
uint64_t TBitmapItem::SizeInBytes() const {
  uint64_t bytes = 0;
  for (const TBitmap* bitmap : {bitmap_.get(), mask_.get()})
    if (bitmap) bytes += bitmap->SizeInBytes();
  if (animation_) bytes += animation_->Strip().SizeInBytes() + animation_->StripMask().SizeInBytes();
  return bytes;
}

// Spaces, tabs and line breaks at either end are dropped and the rest is upper-cased as
// Windows-1252, so " a.gif\n" and "A.GIF" share a key; a blank name gives the empty key.
std::string TStringBitmapList::Key(std::string_view name) {
  const size_t first = name.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const size_t last = name.find_last_not_of(" \t\r\n");
  return common::Win1252ToUpper(name.substr(first, last - first + 1));
}

// Duplicate keys are not refused. When sorted, lower_bound places the new item before any equal
// keys, so IndexOf finds the newest; unsorted, it goes last and the linear search finds the
// oldest.
int TStringBitmapList::AddObject(std::string_view name, std::unique_ptr<TBitmapItem> item) {
  item->UsageCount++;
  std::string key = Key(name);
  auto at = items_.end();
  if (sorted_)
    at = std::lower_bound(items_.begin(), items_.end(), key, [](const auto& entry, const std::string& k) {
      return entry.first < k;
    });
  at = items_.insert(at, {std::move(key), std::move(item)});
  return static_cast<int>(at - items_.begin());
}

int TStringBitmapList::IndexOf(std::string_view name) const {
  const std::string key = Key(name);
  if (sorted_) {
    const auto at = std::lower_bound(items_.begin(), items_.end(), key,
                                     [](const auto& entry, const std::string& k) { return entry.first < k; });
    return at != items_.end() && at->first == key ? static_cast<int>(at - items_.begin()) : -1;
  }
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].first == key) return static_cast<int>(i);
  return -1;
}

// A lookup counts as a use and makes the item fresh again, so it needs a matching ReleaseUse
// before the item can be purged or evicted.
TBitmapItem* TStringBitmapList::GetImage(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  TBitmapItem* item = items_[static_cast<size_t>(index)].second.get();
  item->IdleCount = 0;
  item->UsageCount++;
  return item;
}

// The count never drops below zero, and a name not in the list is ignored.
void TStringBitmapList::ReleaseUse(std::string_view name) {
  const int index = IndexOf(name);
  if (index >= 0) {
    TBitmapItem& item = *items_[static_cast<size_t>(index)].second;
    item.UsageCount = std::max(0, item.UsageCount - 1);
  }
}

// An item still in use stays however long it has been idle. With limit 2, an unused item goes at
// the third BeginNewDocument without a lookup.
void TStringBitmapList::Purge(int limit) {
  std::erase_if(items_, [limit](const auto& entry) {
    return entry.second->IdleCount > limit && entry.second->UsageCount <= 0;
  });
}

void TStringBitmapList::BeginNewDocument() {
  for (auto& entry : items_) entry.second->IdleCount++;
  Purge(maxCache_);
}

// The new limit applies at once to the items already held, not only at the next document.
void TStringBitmapList::SetCacheLimit(int n) {
  Purge(n);
  maxCache_ = n;
}

uint64_t TStringBitmapList::Bytes() const {
  uint64_t bytes = 0;
  for (const auto& entry : items_) bytes += entry.second->SizeInBytes();
  return bytes;
}

bool TStringBitmapList::MakeRoom(uint64_t bytes) {
  // A byte limit of zero means no limit.
  if (byteLimit_ == 0) return true;
  uint64_t held = Bytes();
  // Example: limit 100, 80 held, 30 asked: unused items go until 70 or less is held. When only
  // items in use are left, false is returned, and the evictions already made stand.
  while (held + bytes > byteLimit_) {
    // The unused item idle the longest goes first.
    auto oldest = items_.end();
    for (auto it = items_.begin(); it != items_.end(); ++it)
      if (it->second->UsageCount <= 0 && (oldest == items_.end() || it->second->IdleCount > oldest->second->IdleCount))
        oldest = it;
    if (oldest == items_.end()) return false;
    held -= oldest->second->SizeInBytes();
    items_.erase(oldest);
  }
  return true;
}

void TStringBitmapList::SetSorted() {
  sorted_ = true;
  // Equal keys keep their previous order; the sort has to come before AddObject and IndexOf can
  // binary-search.
  std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::unique_ptr<TBitmapItem> WithLowerLeftMask(std::unique_ptr<TBitmap> bitmap) {
  auto mask = MakeMask(*bitmap, false, {});
  return std::make_unique<TBitmapItem>(std::move(bitmap), std::move(mask), TTransparency::tpLowerLeft);
}

namespace {

// A GIF with one frame becomes a bitmap, with its mask when it is transparent; one with several
// frames stays an animation.
std::unique_ptr<TBitmapItem> ItemOfGif(std::unique_ptr<TGifAnimation> animation, bool singleFrame, bool lowerLeftMask) {
  if (!animation) return nullptr;
  if (!singleFrame) return std::make_unique<TBitmapItem>(std::move(animation));
  // The first frame and its mask are copied out, and the animation itself is freed when this
  // returns.
  auto bitmap = std::make_unique<TBitmap>(animation->GetBitmap());
  // A mask from the GIF's own transparent colour takes precedence over the lower-left mask.
  if (const TBitmap* mask = animation->GetMask())
    return std::make_unique<TBitmapItem>(std::move(bitmap), std::make_unique<TBitmap>(*mask), TTransparency::tpColor);
  if (lowerLeftMask) return WithLowerLeftMask(std::move(bitmap));
  return std::make_unique<TBitmapItem>(std::move(bitmap), nullptr, TTransparency::tpNone);
}

std::unique_ptr<TBitmapItem> ItemOfBitmap(std::unique_ptr<TBitmap> bitmap, std::unique_ptr<TBitmap> mask,
                                          TTransparency transparency) {
  if (!bitmap) return nullptr;
  return std::make_unique<TBitmapItem>(std::move(bitmap), std::move(mask), transparency);
}

}  // namespace

namespace {

// A picture's data as the cache keeps it: GIF data through the GIF loader, the rest through
// LoadImageFromStream.
std::unique_ptr<TBitmapItem> ItemOfData(std::string_view data, bool gif, bool lowerLeftMask, TClock clock) {
  if (gif) {
    bool singleFrame = true;
    auto animation = LoadGifFromStream(data, singleFrame, std::move(clock));
    return ItemOfGif(std::move(animation), singleFrame, lowerLeftMask);
  }
  TTransparency transparency = lowerLeftMask ? TTransparency::tpLowerLeft : TTransparency::tpNone;
  std::unique_ptr<TBitmap> mask;
  auto bitmap = LoadImageFromStream(data, transparency, mask);
  return ItemOfBitmap(std::move(bitmap), std::move(mask), transparency);
}

}  // namespace

std::unique_ptr<TBitmapItem> LoadImageItem(const std::filesystem::path& path, bool lowerLeftMask, TClock clock) {
  const std::string name = path.filename().string();
  // Only the file name's extension, compared case-insensitively, chooses the GIF path;
  // LoadImageItemFromStream looks at the content instead.
  const bool gif = name.size() >= 4 && common::Win1252ToLower(name.substr(name.size() - 4)) == ".gif";
  std::string data;
  try {
    data = common::ReadRegularFile(path, MaxImageFileBytes);
  } catch (const common::Exception&) {
    return nullptr;
  }
  return ItemOfData(data, gif, lowerLeftMask, std::move(clock));
}

std::unique_ptr<TBitmapItem> LoadImageItemFromStream(std::string_view data, bool lowerLeftMask, TClock clock) {
  // Only the first 8 bytes, or fewer when the data is shorter, are looked at.
  const TImageType type = DetectImageType(data.substr(0, 8));
  return ItemOfData(data, type == TImageType::itGIF87 || type == TImageType::itGIF89, lowerLeftMask, std::move(clock));
}

}  // namespace images
