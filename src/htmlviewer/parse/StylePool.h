#pragma once
// Computed styles kept once per page: the blocks of a page of many alike elements (thousands of
// paragraphs, list items or cells) hold one shared copy of each distinct style instead of a
// copy each, which would cost over two kilobytes an element.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "htmlviewer/parse/Properties.h"

namespace htmlviewer {

class TStylePool {
public:
  // The pooled style equal to properties (SameStyle): an earlier one when there is one, else
  // properties itself, or a copy of it while someone else (the parser's element stack) may
  // still change it.
  std::shared_ptr<const TProperties> Share(std::shared_ptr<const TProperties> properties);
  // How many distinct styles are pooled.
  size_t Count() const { return count_; }
  void Clear();

private:
  std::unordered_map<size_t, std::vector<std::shared_ptr<const TProperties>>> byHash_;
  size_t count_ = 0;
};

}  // namespace htmlviewer
