#include "spell/core/DictionaryCompiler.h"

#include <algorithm>
#include <array>

#include "common/ByteStream.h"
#include "common/CodePage1252.h"
#include "spell/core/MainDictionary.h"

namespace spell {
namespace {

struct TTrieNode {
  unsigned char ch = 0;
  bool terminal = false;
  std::vector<uint32_t> children;  // in byte order
};

// A node as stored: a trie node, the unbranched run below it, and the trie node whose children
// follow the run.
struct TPackedNode {
  uint32_t trieNode = 0;
  std::string run;
  uint32_t tail = 0;
  std::vector<uint32_t> children;  // packed-node numbers
  uint32_t index = 0;              // global node index in the file
};

std::vector<TTrieNode> BuildTrie(const std::vector<std::string>& sortedWords) {
  std::vector<TTrieNode> trie(1);
  for (const std::string& word : sortedWords) {
    uint32_t node = 0;
    for (const char c : word) {
      const auto ch = static_cast<unsigned char>(c);
      std::vector<uint32_t>& children = trie[node].children;
      // Sorted input: a matching child can only be the last one added.
      if (!children.empty() && trie[children.back()].ch == ch) {
        node = children.back();
        continue;
      }
      trie.push_back({ch, false, {}});
      const auto added = static_cast<uint32_t>(trie.size() - 1);
      trie[node].children.push_back(added);
      node = added;
    }
    trie[node].terminal = true;
  }
  return trie;
}

std::vector<TPackedNode> PackTrie(const std::vector<TTrieNode>& trie) {
  std::vector<TPackedNode> packed;
  packed.push_back({0, "", 0, {}, 0});
  // Depth first; children are pushed in reverse so that every list comes out in byte order.
  std::vector<std::pair<uint32_t, uint32_t>> pending;  // (packed parent, trie child)
  const std::vector<uint32_t>& first = trie[0].children;
  for (auto it = first.rbegin(); it != first.rend(); ++it) pending.push_back({0, *it});
  while (!pending.empty()) {
    const auto [parent, trieNode] = pending.back();
    pending.pop_back();
    TPackedNode node{trieNode, "", trieNode, {}, 0};
    // First characters carry no run: the first-letter table leads straight to the second ones.
    if (parent != 0) {
      while (node.run.size() < NodeTableCount - 1 && trie[node.tail].children.size() == 1 &&
             !trie[trie[node.tail].children[0]].terminal) {
        node.tail = trie[node.tail].children[0];
        node.run.push_back(static_cast<char>(trie[node.tail].ch));
      }
    }
    packed.push_back(std::move(node));
    const auto number = static_cast<uint32_t>(packed.size() - 1);
    packed[parent].children.push_back(number);
    const std::vector<uint32_t>& below = trie[packed[number].tail].children;
    for (auto it = below.rbegin(); it != below.rend(); ++it) pending.push_back({number, *it});
  }
  return packed;
}

class TIndexArea {
public:
  explicit TIndexArea(bool wide) : wide_(wide) {}

  // Appends a list of node indexes, with a count byte in front when asked; returns its offset.
  uint32_t Append(const std::vector<uint32_t>& indexes, bool withCount) {
    const size_t offset = bytes_.size();
    if (withCount) bytes_.push_back(static_cast<char>(indexes.size()));
    for (const uint32_t index : indexes) AppendIndex(index);
    return static_cast<uint32_t>(offset);
  }
  const std::string& bytes() const { return bytes_; }

private:
  void AppendIndex(uint32_t index) {
    if (!wide_) {
      bytes_.push_back(static_cast<char>(index & 0xFF));
      bytes_.push_back(static_cast<char>(index >> 8));
    } else if (index < 0x8000) {
      bytes_.push_back(static_cast<char>(0x80 | (index >> 8)));
      bytes_.push_back(static_cast<char>(index & 0xFF));
    } else {
      bytes_.push_back(static_cast<char>(index >> 16));
      bytes_.push_back(static_cast<char>((index >> 8) & 0xFF));
      bytes_.push_back(static_cast<char>(index & 0xFF));
    }
  }

  bool wide_;
  std::string bytes_;
};

void CheckLink(uint64_t link, uint64_t limit) {
  if (link > limit) throw ECompileError("the word list is too large for a main dictionary");
}

}  // namespace

TCompiledDictionary CompileMainDictionary(std::vector<std::string> words, const TCompileOptions& options) {
  TCompiledDictionary result;
  std::erase_if(words, [&](const std::string& word) {
    const bool unusable = word.size() > MaxWordLength || word.find('\0') != std::string::npos;
    if (unusable && !word.empty()) ++result.skippedWords;
    return unusable || word.empty();
  });
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());

  const std::vector<TTrieNode> trie = BuildTrie(words);
  std::vector<TPackedNode> packed = PackTrie(trie);
  CheckLink(packed.size(), 0x7FFFFF);

  // Global indexes: table by table, the root first of all. Within a table, nodes come breadth
  // first, so that the children of a node, which a lookup scans, lie side by side.
  std::array<std::vector<uint32_t>, NodeTableCount> tables;
  std::vector<uint32_t> queue = {0};
  for (size_t head = 0; head < queue.size(); ++head) {
    const TPackedNode& node = packed[queue[head]];
    tables[node.run.size()].push_back(queue[head]);
    queue.insert(queue.end(), node.children.begin(), node.children.end());
  }
  uint32_t next = 0;
  for (const auto& table : tables)
    for (const uint32_t number : table) packed[number].index = next++;

  const auto nodeCount = static_cast<uint32_t>(packed.size());
  TIndexArea area(nodeCount >= WideIndexNodeCount);
  auto childIndexes = [&](const TPackedNode& node) {
    std::vector<uint32_t> indexes;
    for (const uint32_t child : node.children) indexes.push_back(packed[child].index);
    return indexes;
  };

  std::string nodeTables;
  for (const auto& table : tables) {
    for (const uint32_t number : table) {
      const TPackedNode& node = packed[number];
      const size_t count = node.children.size();
      uint32_t link = NoChildrenLink, childCount = 0;
      if (count == 1) {
        link = packed[node.children[0]].index;
        childCount = 1;
        CheckLink(link, MaxLink);
      } else if (count >= 2 && count <= 7) {
        link = area.Append(childIndexes(node), false);
        childCount = static_cast<uint32_t>(count);
        CheckLink(link, MaxLink);
      } else if (count >= 8) {
        link = area.Append(childIndexes(node), true);
        CheckLink(link, MaxLink - 1);
      }
      const TTrieNode& trieNode = trie[node.trieNode];
      const uint32_t entry = trieNode.ch | (link << 8) | (childCount << 28) | (trieNode.terminal ? 1u << 31 : 0u);
      common::TByteWriter(nodeTables).WriteU32(entry);
      nodeTables += node.run;
    }
  }

  std::string firstLetters(FirstLetterTableSize, '\0');
  for (const uint32_t number : packed[0].children) {
    const TPackedNode& node = packed[number];
    const unsigned char ch = trie[node.trieNode].ch;
    char* entry = &firstLetters[8 * ch];
    entry[0] = trie[node.trieNode].terminal ? 1 : 0;
    entry[1] = static_cast<char>(node.children.size());
    uint32_t link = 0;
    if (node.children.size() == 1) link = packed[node.children[0]].index;
    if (node.children.size() > 1) link = area.Append(childIndexes(node), false);
    for (int b = 0; b < 4; ++b) entry[4 + b] = static_cast<char>(link >> (8 * b));
  }

  std::string out(MainDictionaryBanner);
  out.resize(MainHeaderSize, '\0');
  common::TByteWriter writer(out);
  const std::u16string title = options.title.substr(0, 255);
  out.push_back(static_cast<char>(title.size()));
  for (const char16_t unit : title) writer.WriteU16(unit);
  writer.WriteU16(0);
  writer.WriteU32(options.language);
  writer.WriteU32(static_cast<uint32_t>(words.size()));
  writer.WriteU32(nodeCount);
  for (const auto& table : tables) writer.WriteU32(static_cast<uint32_t>(table.size()));
  out += nodeTables;
  writer.WriteU32(static_cast<uint32_t>(area.bytes().size()));
  out += area.bytes();
  out += firstLetters;
  out.append(ReservedBlockSize, '\0');

  result.bytes = std::move(out);
  result.wordCount = static_cast<uint32_t>(words.size());
  result.nodeCount = nodeCount;
  return result;
}

std::vector<std::string> ParseWordList(const std::string& text, size_t* unencodable) {
  // Valid UTF-8 survives a round trip through UTF-16; anything else is taken as Windows-1252.
  const bool utf8 = common::Utf16ToUtf8(common::Utf8ToUtf16(text)) == text;
  std::vector<std::string> words;
  size_t skipped = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (line.empty()) continue;
    if (utf8) {
      const std::u16string wide = common::Utf8ToUtf16(line);
      line = common::Utf16ToWin1252(wide);
      if (common::Win1252ToUtf16(line) != wide) {
        ++skipped;
        continue;
      }
    }
    words.push_back(std::move(line));
  }
  if (unencodable) *unencodable = skipped;
  return words;
}

}  // namespace spell
