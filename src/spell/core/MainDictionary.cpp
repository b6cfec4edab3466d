#include "spell/core/MainDictionary.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "common/CodePage1252.h"
#include "common/Exception.h"
#include "common/Files.h"

namespace spell {

const std::string_view MainDictionaryBanner =
    "Duzoruvuro main dictionary compiler 4.0\r\n"
    "(C) Orvane. All rights reserved.\r\n"
    "http://www.orvane.example\r\n"
    "spell@orvane.test\r\n"
    "\r\n";

namespace {

uint32_t U32At(std::string_view data, uint64_t pos) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data() + pos);
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

static_assert(std::endian::native == std::endian::little, "the word cache reads keys as little-endian numbers");

// The `size` (at most 8) bytes at `bytes` as a number, the first in the lowest byte, zero above
// them. Whole loads, not a copy byte by byte: a key built in memory and read back at once
// would wait for the copy.
uint64_t LoadUpTo8(const char* bytes, size_t size) {
  const auto load = [bytes](size_t at, auto width) {
    decltype(width) value;
    std::memcpy(&value, bytes + at, sizeof value);
    return static_cast<uint64_t>(value);
  };
  if (size >= 8) return load(0, uint64_t{});
  // Two loads that overlap in the middle; the bytes they share hold the same values.
  if (size >= 4) return load(0, uint32_t{}) | load(size - 4, uint32_t{}) << (8 * (size - 4));
  if (size == 0) return 0;
  return load(0, uint8_t{}) | load(size / 2, uint8_t{}) << (8 * (size / 2)) | load(size - 1, uint8_t{}) << (8 * (size - 1));
}

// The first `limit` bytes of a dictionary file (fewer when it is shorter), and its size.
bool ReadFilePrefix(const fs::path& path, size_t limit, std::string& bytes, uint64_t& size) {
  try {
    bytes = common::ReadRegularFileHead(path, limit, MaxMainDictionaryBytes, size);
  } catch (const common::Exception&) {
    return false;
  }
  return bytes.size() == std::min<uint64_t>(size, limit);
}

}  // namespace

void TMainDictionary::Open(const fs::path& path) {
  // Header, title of at most 255 units, and the twelve 32-bit fields.
  constexpr size_t HeaderLimit = MainHeaderSize + 1 + 2 * 255 + 2 + 12 * 4;
  std::string head;
  uint64_t size = 0;
  if (!ReadFilePrefix(path, HeaderLimit, head, size)) return;
  hitCount_ = 0;
  const bool wasActive = Active();
  SetActive(false);
  if (size <= MainHeaderSize) return;
  if (std::string_view(head).substr(0, MainDictionaryBanner.size()) != MainDictionaryBanner) return;

  const size_t titleLength = static_cast<unsigned char>(head[MainHeaderSize]);
  const size_t fieldsAt = MainHeaderSize + 1 + 2 * titleLength + 2;
  if (head.size() < fieldsAt + 12 * 4) return;
  std::u16string title;
  for (size_t i = 0; i < titleLength; ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(head.data() + MainHeaderSize + 1 + 2 * i);
    title.push_back(static_cast<char16_t>(p[0] | (p[1] << 8)));
  }
  title_ = common::Utf16ToUtf8(title);
  language_ = U32At(head, fieldsAt);
  letters_ = &common::TCodePageTables::Of(common::CodePageOfLanguage(language_));
  wordCount_ = U32At(head, fieldsAt + 4);
  nodeCount_ = U32At(head, fieldsAt + 8);
  tableStart_[0] = fieldsAt + 12 * 4;
  base_[0] = 0;
  for (int k = 0; k < NodeTableCount; ++k) {
    tableCount_[k] = U32At(head, fieldsAt + 12 + 4 * k);
    tableStart_[k + 1] = tableStart_[k] + tableCount_[k] * (4 + k);
    base_[k + 1] = base_[k] + tableCount_[k];
  }
  header_ = head.substr(0, MainHeaderSize);
  fileName_ = path;
  if (wasActive) SetActive(true);
}

void TMainDictionary::SetActive(bool active) {
  if (active == Active() || fileName_.empty()) return;
  if (!active) {
    std::string().swap(data_);
    std::vector<TCacheSet>().swap(cache_);
    return;
  }
  std::string data;
  try {
    data = common::ReadRegularFile(fileName_, MaxMainDictionaryBytes);
  } catch (const common::Exception&) {
    return;
  }
  const uint64_t size = data.size();
  const uint64_t indexAt = tableStart_[NodeTableCount];
  if (size <= indexAt + 4) return;
  const uint64_t indexSize = U32At(data, indexAt);
  if (size < indexAt + indexSize + 4 + FirstLetterTableSize + ReservedBlockSize) return;
  indexStart_ = indexAt + 4;
  indexSize_ = indexSize;
  std::copy_n(data.data() + indexStart_ + indexSize_, FirstLetterTableSize, firstLetters_.begin());
  data_ = std::move(data);
  cache_.assign(CacheSetCount, TCacheSet{});
}

// Where node `index` starts in the file and the length of its run; false for an index outside the tables.
bool TMainDictionary::Locate(uint32_t index, uint64_t& pos, int& runLength) const {
  if (index >= base_[NodeTableCount]) return false;
  int k = 0;
  while (index >= base_[k + 1]) ++k;  // most nodes lie in the first tables
  pos = tableStart_[k] + (index - base_[k]) * (4 + k);
  runLength = k;
  return true;
}

bool TMainDictionary::ReadNode(uint32_t index, TNode& node) const {
  uint64_t pos = 0;
  int runLength = 0;
  if (!Locate(index, pos, runLength)) return false;
  const uint32_t word = U32At(data_, pos);
  node.ch = static_cast<unsigned char>(word & 0xFF);
  node.link = (word >> 8) & 0xFFFFF;
  node.childCount = (word >> 28) & 7;
  node.terminal = (word >> 31) != 0;
  node.run = std::string_view(data_).substr(pos + 4, runLength);
  return true;
}

bool TMainDictionary::ChildrenOf(const TNode& node, TChildSet& set) const {
  set = {};
  if (node.childCount == 1) {
    set = {1, node.link, true};
  } else if (node.childCount > 1) {
    set = {node.childCount, node.link, false};
  } else if (node.link != NoChildrenLink) {
    if (node.link >= indexSize_) return false;
    set = {static_cast<unsigned char>(data_[indexStart_ + node.link]), node.link + 1, false};
  }
  return true;
}

// Reads the index at `cursor` (an offset into the index area) and moves the cursor past it.
bool TMainDictionary::ChildIndex(const TChildSet& set, uint32_t position, size_t& cursor, uint32_t& index) const {
  if (set.single) {
    index = set.link;
    return position == 0;
  }
  const auto byteAt = [&](uint64_t offset) { return static_cast<unsigned char>(data_[indexStart_ + offset]); };
  if (nodeCount_ < WideIndexNodeCount) {
    if (cursor + 2 > indexSize_) return false;
    index = byteAt(cursor) | (byteAt(cursor + 1) << 8);
    cursor += 2;
    return true;
  }
  if (cursor + 2 > indexSize_) return false;
  const unsigned char b0 = byteAt(cursor);
  if (b0 & 0x80) {
    index = ((b0 & 0x7Fu) << 8) | byteAt(cursor + 1);
    cursor += 2;
    return true;
  }
  if (cursor + 3 > indexSize_) return false;
  index = (static_cast<uint32_t>(b0) << 16) | (byteAt(cursor + 1) << 8) | byteAt(cursor + 2);
  cursor += 3;
  return true;
}

bool TMainDictionary::FindChild(const TChildSet& set, unsigned char ch, TNode& child, uint32_t& childIndex) const {
  size_t cursor = set.link;
  for (uint32_t i = 0; i < set.count; ++i) {
    if (!ChildIndex(set, i, cursor, childIndex)) return false;
    // Only the character is needed to pass a child by.
    uint64_t pos = 0;
    int runLength = 0;
    if (!Locate(childIndex, pos, runLength)) return false;
    if (static_cast<unsigned char>(data_[pos]) == ch) return ReadNode(childIndex, child);
  }
  return false;
}

// The key of a word of 1 to MaxCachedLength characters: bytes 0 to 7 in `low`, the rest in `high`
// below the length. Whole loads, the second ending with the word and moved down into place.
TMainDictionary::TCacheKey TMainDictionary::KeyOf(std::string_view word) {
  const char* bytes = word.data();
  const size_t size = word.size();
  const uint64_t length = static_cast<uint64_t>(size) << 56;
  if (size <= 8) return {LoadUpTo8(bytes, size), length};
  uint64_t last = 0;
  std::memcpy(&last, bytes + size - 8, sizeof last);
  return {LoadUpTo8(bytes, 8), last >> (8 * (16 - size)) | length};
}

bool TMainDictionary::IsWord(std::string_view word) {
  if (word.empty()) return false;
  if (!Active()) {
    SetActive(true);
    if (!Active()) return false;
  }
  if (word.size() > MaxCachedLength) return LookUp(word);
  const TCacheKey key = KeyOf(word);
  const TCacheKey& latest = WaysOf(key)[0];
  if (latest.Holds(key)) return latest.Found();
  return LookUpAndRemember(word, key);
}

// The word is not the latest of its set: one of the others, which moves to the front, or a walk
// through the tables whose answer goes to the front and pushes the oldest out. Out of line, so
// that the common answer above needs no stack frame.
bool TMainDictionary::LookUpAndRemember(std::string_view word, const TCacheKey& key) {
  TCacheKey* ways = WaysOf(key);
  size_t at = 1;
  while (at < CacheWays && !ways[at].Holds(key)) ++at;
  TCacheKey front = key;
  if (at < CacheWays) front = ways[at];
  else if (LookUp(word)) front.high |= FoundBit;
  const size_t moved = std::min(at, CacheWays - 1);  // the ways before it, or all but the oldest
  std::copy_backward(ways, ways + moved, ways + moved + 1);
  ways[0] = front;
  return front.Found();
}

bool TMainDictionary::LookUp(std::string_view word) const {
  const unsigned char* entry = &firstLetters_[8 * static_cast<unsigned char>(word[0])];
  if (word.size() == 1) return entry[0] != 0;
  if (entry[1] == 0) return false;
  TChildSet set{entry[1], static_cast<uint32_t>(entry[4] | (entry[5] << 8) | (entry[6] << 16)) |
                              (static_cast<uint32_t>(entry[7]) << 24),
                entry[1] == 1};
  size_t i = 1;
  for (;;) {
    TNode child;
    uint32_t childIndex = 0;
    if (!FindChild(set, static_cast<unsigned char>(word[i]), child, childIndex)) return false;
    if (i == word.size() - 1) return child.terminal;
    if (!child.run.empty()) {
      if (word.substr(i + 1, child.run.size()) != child.run) return false;
      i += child.run.size();
      if (i == word.size() - 1) return false;  // the word ends inside or right after the run
    }
    ++i;
    if (!ChildrenOf(child, set) || set.count == 0) return false;
  }
}

void TMainDictionary::EnumerateUnder(std::string_view prefix, const TVisitor& visitor) {
  if (prefix.empty()) return;
  if (!Active()) SetActive(true);
  if (!Active()) return;
  TNode node;
  if (!ReadNode(0, node)) return;
  uint64_t budget = WalkBudget();
  size_t i = 0;
  for (;;) {
    TChildSet set;
    TNode child;
    uint32_t childIndex = 0;
    if (!ChildrenOf(node, set) || !FindChild(set, static_cast<unsigned char>(prefix[i]), child, childIndex)) return;
    const std::string_view rest = prefix.substr(i + 1);
    const size_t common = std::min(rest.size(), child.run.size());
    if (rest.substr(0, common) != child.run.substr(0, common)) return;
    if (rest.size() <= child.run.size()) {
      // The prefix ends on this node or inside its run: its own word is shorter than the
      // prefix when the prefix reaches into the run.
      std::string word(prefix.substr(0, i));
      Visit(childIndex, word, visitor, budget, !rest.empty());
      return;
    }
    i += 1 + child.run.size();
    node = child;
  }
}

void TMainDictionary::Visit(uint32_t index, std::string& word, const TVisitor& visitor, uint64_t& budget,
                            bool skipOwnWord) const {
  if (budget == 0) return;
  --budget;
  TNode node;
  if (!ReadNode(index, node) || word.size() + 1 + node.run.size() > MaxWordLength) return;
  const size_t length = word.size();
  word.push_back(static_cast<char>(node.ch));
  if (node.terminal && !skipOwnWord && visitor(word)) {
    word.resize(length);
    return;
  }
  word.append(node.run);
  TChildSet set;
  if (ChildrenOf(node, set)) {
    size_t cursor = set.link;
    for (uint32_t i = 0; i < set.count; ++i) {
      uint32_t childIndex = 0;
      if (!ChildIndex(set, i, cursor, childIndex)) break;
      Visit(childIndex, word, visitor, budget, false);
    }
  }
  word.resize(length);
}

void TMainDictionary::Walk(TWalker& walker) {
  if (!Active()) SetActive(true);
  if (!Active()) return;
  TNode root;
  if (!ReadNode(0, root)) return;
  uint64_t budget = WalkBudget();
  WalkChildren(root, walker, budget, 0);
}

uint64_t TMainDictionary::WalkBudget() const {
  // Words that end alike share their nodes, so a walk may pass a node once for each word it
  // ends; a word passes at most one node per letter. A damaged file may claim any word count or
  // loop back on itself, so the count taken is bounded by the file's size as well.
  const uint64_t words = std::min<uint64_t>(wordCount_, 4 * data_.size());
  return base_[NodeTableCount] + words * WalkStepsPerWord;
}

void TMainDictionary::WalkChildren(const TNode& node, TWalker& walker, uint64_t& budget, size_t depth) const {
  TChildSet set;
  if (!ChildrenOf(node, set)) return;
  size_t cursor = set.link;
  for (uint32_t i = 0; i < set.count && budget > 0; ++i) {
    uint32_t childIndex = 0;
    TNode child;
    if (!ChildIndex(set, i, cursor, childIndex)) return;
    --budget;
    if (!ReadNode(childIndex, child) || depth + 1 + child.run.size() > MaxWordLength) continue;
    // One-letter words live in the first-letter table, not in the nodes below the root.
    size_t entered = 1;
    bool deeper = walker.Enter(child.ch, child.terminal && depth > 0);
    for (size_t k = 0; deeper && k < child.run.size(); ++k, ++entered)
      deeper = walker.Enter(static_cast<unsigned char>(child.run[k]), false);
    if (deeper) WalkChildren(child, walker, budget, depth + entered);
    while (entered-- > 0) walker.Leave();
  }
}

}  // namespace spell
