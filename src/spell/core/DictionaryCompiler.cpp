#include "spell/core/DictionaryCompiler.h"

#include <algorithm>
#include <array>

#include "common/ByteStream.h"
#include "common/CodePage.h"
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

// The largest link a list needed, measured against the format's limit (1 and below fits).
class TLinkMeter {
public:
  void Check(uint64_t link, uint64_t limit) { worst_ = std::max(worst_, static_cast<double>(link) / static_cast<double>(limit)); }
  bool Fits() const { return worst_ <= 1; }
  double Worst() const { return worst_; }

private:
  double worst_ = 0;
};

// Compiles the words, or measures how far over the format's limits they go (bytes left empty).
TCompiledDictionary Compile(std::vector<std::string> words, const TCompileOptions& options, double& worstLink) {
  TCompiledDictionary result;
  TLinkMeter meter;
  const auto CheckLink = [&](uint64_t link, uint64_t limit) { meter.Check(link, limit); };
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
  if (!meter.Fits()) {
    worstLink = meter.Worst();
    return result;
  }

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
  worstLink = meter.Worst();
  if (!meter.Fits()) return result;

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

}  // namespace

TCompiledDictionary CompileMainDictionary(std::vector<std::string> words, const TCompileOptions& options) {
  double worstLink = 0;
  TCompiledDictionary result = Compile(std::move(words), options, worstLink);
  if (worstLink > 1) throw ECompileError("the word list is too large for a main dictionary");
  return result;
}

TCompiledDictionary FitMainDictionary(const std::vector<std::string>& words, const TCompileOptions& options) {
  const auto compilePrefix = [&](size_t count, double& worstLink) {
    return Compile(std::vector<std::string>(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(count)),
                   options, worstLink);
  };
  // A list far larger than the format holds is not compiled whole: the first try takes a count
  // of words that dictionaries of this format usually hold.
  constexpr size_t FirstTry = 600'000;
  double worstLink = 0;
  size_t count = std::min(words.size(), FirstTry);
  TCompiledDictionary best = compilePrefix(count, worstLink);
  if (worstLink <= 1 && count == words.size()) return best;
  // Links grow about as the words do: guess from how far over or under the last try went, every
  // other try halving the interval instead, until the count is known to a thousandth.
  size_t fits = worstLink <= 1 ? count : 0, over = worstLink <= 1 ? words.size() : count;
  for (bool bisect = false; over - fits > std::max<size_t>(1, over / 1000); bisect = !bisect) {
    const auto guess = static_cast<size_t>(static_cast<double>(count) / worstLink * 0.995);
    count = bisect || guess <= fits || guess >= over ? fits + (over - fits) / 2 : guess;
    TCompiledDictionary tried = compilePrefix(count, worstLink);
    if (worstLink <= 1) {
      fits = count;
      best = std::move(tried);
    } else {
      over = count;
    }
  }
  if (fits == 0) throw ECompileError("not even the first word fits in a main dictionary");
  best.leftOver = words.size() - fits;
  return best;
}

std::vector<std::string> StemsFirst(std::vector<std::string> words, const std::unordered_set<std::string>& stems) {
  // The stems lead, in the list's order. Among the other words, a word starts a new family unless it shares all but its last four letters (and at least
  // three) with the family's first word.
  const auto sameFamily = [](const std::string& first, const std::string& word) {
    const size_t shorter = std::min(first.size(), word.size());
    const size_t shared = std::max<size_t>(3, shorter > 4 ? shorter - 4 : 0);
    return shorter >= shared && first.compare(0, shared, word, 0, shared) == 0;
  };
  std::vector<std::pair<size_t, size_t>> ranks;  // (place in its family, word)
  ranks.reserve(words.size());
  size_t familyStart = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i == 0 || !sameFamily(words[familyStart], words[i])) familyStart = i;
    ranks.push_back({stems.contains(words[i]) ? 0 : 1 + i - familyStart, i});
  }
  std::stable_sort(ranks.begin(), ranks.end());
  std::vector<std::string> ordered;
  ordered.reserve(words.size());
  for (const auto& [place, word] : ranks) ordered.push_back(std::move(words[word]));
  return ordered;
}

std::unordered_set<std::string> ParseStemList(const std::string& text, common::TCodePage codePage) {
  std::string words;
  size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (bool first = true; start < text.size(); first = false) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = std::string_view(text).substr(start, end - start);
    start = end + 1;
    const bool count = first && !line.empty() && line.find_first_not_of("0123456789 \r") == std::string_view::npos;
    if (count) continue;
    words += line.substr(0, line.find_first_of("/\t "));
    words += '\n';
  }
  std::vector<std::string> stems = ParseWordList(words, codePage);
  return {std::make_move_iterator(stems.begin()), std::make_move_iterator(stems.end())};
}

std::vector<std::string> ParseWordList(const std::string& text, common::TCodePage codePage, size_t* unencodable) {
  const common::TCodePageTables& page = common::TCodePageTables::Of(codePage);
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
      line = page.FromUtf16(wide);
      if (page.ToUtf16(line) != wide) {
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
