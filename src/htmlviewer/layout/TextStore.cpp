#include "htmlviewer/layout/TextStore.h"

#include <algorithm>

namespace htmlviewer {

std::u16string_view TTextStore::Keep(std::u16string_view text) {
  if (text.empty()) return {};
  char16_t* kept = nullptr;
  if (text.size() > BlockChars) {
    // A block of its own; the current block stays for the texts after it.
    blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(text.size()));
    kept = blocks_.back().get();
  } else {
    if (text.size() > left_) {
      blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(BlockChars));
      free_ = blocks_.back().get();
      left_ = BlockChars;
    }
    kept = free_;
    free_ += text.size();
    left_ -= text.size();
  }
  std::copy(text.begin(), text.end(), kept);
  return {kept, text.size()};
}

}  // namespace htmlviewer
