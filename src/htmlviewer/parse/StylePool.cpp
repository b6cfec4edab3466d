/*
 * Pools one shared TProperties per distinct style, bucketed by StyleHash and compared with
 * SameStyle; Share returns an equal pooled style or stores the given one, copied while others own
 * it.
 */
#include "htmlviewer/parse/StylePool.h"

namespace htmlviewer {

std::shared_ptr<const TProperties> TStylePool::Share(std::shared_ptr<const TProperties> properties) {
  if (!properties) return properties;
  auto& bucket = byHash_[properties->StyleHash()];
  for (const auto& pooled : bucket)
    if (pooled->SameStyle(*properties)) return pooled;
  if (properties.use_count() > 1) properties = std::make_shared<const TProperties>(*properties);
  bucket.push_back(std::move(properties));
  ++count_;
  return bucket.back();
}

void TStylePool::Clear() {
  byHash_.clear();
  count_ = 0;
}

}  // namespace htmlviewer
