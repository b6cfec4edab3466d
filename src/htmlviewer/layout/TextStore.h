#pragma once
// The finished text of a document's sections, kept side by side in large blocks.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace htmlviewer {

// A page holds tens of thousands of short text sections. Kept each in its own allocation, their
// texts lie scattered over the heap, and reading a page's text in order (copying it, finding in it)
// waits on memory at every section. Kept here, in the order the sections are finished, they lie one
// after the other. A kept text never moves and lives as long as the store.
class TTextStore {
public:
  std::u16string_view Keep(std::u16string_view text);

private:
  // 64 KB: big enough that a block holds hundreds of sections, small enough that the last one's
  // unused rest costs little.
  static constexpr size_t BlockChars = 32 * 1024;
  std::vector<std::unique_ptr<char16_t[]>> blocks_;
  char16_t* free_ = nullptr;
  size_t left_ = 0;
};

}  // namespace htmlviewer
