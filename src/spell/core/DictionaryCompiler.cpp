#include "spell/core/DictionaryCompiler.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <unordered_map>

#include "common/ByteStream.h"
#include "common/CodePage.h"
#include "common/CodePage1252.h"
#include "spell/core/MainDictionary.h"
#include "spell/core/StemLines.h"

namespace spell {
namespace {

// Wide child indexes below this take two bytes instead of three; the root, which no list names,
// takes index 0.
constexpr size_t ShortIndexLimit = 0x7FFF;

// A node of the word graph: a character, whether a word ends on it, and the nodes that may follow.
// Words that end alike share their endings: the graph is a trie whose equal subtrees are stored once.
struct TGraphNode {
  unsigned char ch = 0;
  bool terminal = false;
  std::vector<uint32_t> children;  // in byte order
  bool operator==(const TGraphNode&) const = default;
};

struct TGraphNodeHash {
  size_t operator()(const TGraphNode& node) const {
    size_t hash = node.ch * 0x9E3779B97F4A7C15ull ^ node.terminal;
    for (const uint32_t child : node.children) hash = (hash ^ child) * 0x100000001B3ull;
    return hash;
  }
};

// Builds the smallest graph of the sorted words: each finished subtree is replaced by an equal one
// already stored, so that the forms of a highly inflected language cost little more than its stems.
class TWordGraphBuilder {
public:
  std::vector<TGraphNode> Build(const std::vector<std::string>& sortedWords) {
    std::string_view previous;
    for (const std::string& word : sortedWords) {
      size_t common = 0;
      while (common < word.size() && common < previous.size() && word[common] == previous[common]) ++common;
      FinishPathBelow(common);
      for (size_t i = common; i < word.size(); ++i) path_.push_back({static_cast<unsigned char>(word[i]), false, {}});
      path_.back().terminal = true;
      previous = word;
    }
    FinishPathBelow(0);
    nodes_.push_back(std::move(path_[0]));  // the root comes last
    return std::move(nodes_);
  }

private:
  // Stores the nodes of the current path deeper than `depth`, each as its parent's last child.
  void FinishPathBelow(size_t depth) {
    while (path_.size() > depth + 1) {
      TGraphNode node = std::move(path_.back());
      path_.pop_back();
      const auto [found, added] = stored_.try_emplace(std::move(node), static_cast<uint32_t>(nodes_.size()));
      if (added) nodes_.push_back(found->first);
      path_.back().children.push_back(found->second);
    }
  }

  std::vector<TGraphNode> nodes_;
  std::unordered_map<TGraphNode, uint32_t, TGraphNodeHash> stored_;
  std::vector<TGraphNode> path_ = std::vector<TGraphNode>(1);
};

// A node as stored: a graph node, the unbranched run below it, and the graph node whose children
// follow the run.
struct TPackedNode {
  uint32_t graphNode = 0;
  std::string run;
  uint32_t tail = 0;
  std::vector<uint32_t> children;  // packed-node numbers
  uint32_t index = 0;              // global node index in the file
  uint32_t uses = 0;               // how many stored child lists name it
};

// Packs the graph into stored nodes, each graph node once as a run's start. Nodes in `noRun`
// keep no run, so that they land in the first table, where the shortest indexes are.
std::vector<TPackedNode> PackGraph(const std::vector<TGraphNode>& graph, const std::vector<bool>& noRun) {
  const auto root = static_cast<uint32_t>(graph.size() - 1);
  std::vector<TPackedNode> packed;
  packed.push_back({root, "", root, {}, 0, 0});
  // A graph node reached as a first character packs without a run (the first-letter table leads
  // straight to the second characters), elsewhere with one: (graph node, with run) -> packed node.
  std::unordered_map<uint64_t, uint32_t> packedOf;
  for (size_t number = 0; number < packed.size(); ++number) {
    const uint32_t tail = packed[number].tail;
    const bool firstCharacters = number == 0;
    for (const uint32_t child : graph[tail].children) {
      const bool withRun = !firstCharacters && !noRun[child];
      const auto [found, added] = packedOf.try_emplace(uint64_t{child} << 1 | withRun, static_cast<uint32_t>(packed.size()));
      if (added) {
        TPackedNode node{child, "", child, {}, 0, 0};
        while (withRun && node.run.size() < NodeTableCount - 1 && graph[node.tail].children.size() == 1 &&
               !graph[graph[node.tail].children[0]].terminal) {
          node.tail = graph[node.tail].children[0];
          node.run.push_back(static_cast<char>(graph[node.tail].ch));
        }
        packed.push_back(std::move(node));
      }
      packed[number].children.push_back(found->second);
    }
  }
  return packed;
}

// Counts, for every packed node, the stored lists of two or more children that name it (equal
// lists are stored once).
void CountUses(std::vector<TPackedNode>& packed) {
  std::set<std::vector<uint32_t>> lists;
  for (const TPackedNode& node : packed)
    if (node.children.size() >= 2) lists.insert(node.children);
  for (const std::vector<uint32_t>& list : lists)
    for (const uint32_t child : list) ++packed[child].uses;
}

class TIndexArea {
public:
  explicit TIndexArea(bool wide) : wide_(wide) {}

  // Appends a list of node indexes, with a count byte in front when asked, unless the same list
  // is there already; returns its offset.
  uint32_t Append(const std::vector<uint32_t>& indexes, bool withCount) {
    std::string list;
    std::swap(list, bytes_);
    if (withCount) bytes_.push_back(static_cast<char>(indexes.size()));
    for (const uint32_t index : indexes) AppendIndex(index);
    std::swap(list, bytes_);
    const auto [found, added] = offsets_.try_emplace(list, static_cast<uint32_t>(bytes_.size()));
    if (added) bytes_ += list;
    return found->second;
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
  std::unordered_map<std::string, uint32_t> offsets_;
};

// The packed nodes, with the nodes that child lists name most often kept without a run, so that
// they can all take the two-byte indexes of the first table's start.
std::vector<TPackedNode> PackedForShortIndexes(const std::vector<TGraphNode>& graph) {
  std::vector<bool> noRun(graph.size(), false);
  std::vector<TPackedNode> packed = PackGraph(graph, noRun);
  CountUses(packed);
  std::vector<uint32_t> byUses(packed.size());
  std::iota(byUses.begin(), byUses.end(), 0);
  const size_t shortIndexes = std::min<size_t>(byUses.size(), ShortIndexLimit);
  std::partial_sort(byUses.begin(), byUses.begin() + static_cast<std::ptrdiff_t>(shortIndexes), byUses.end(),
                    [&](uint32_t a, uint32_t b) { return packed[a].uses > packed[b].uses; });
  bool changed = false;
  for (size_t i = 0; i < shortIndexes; ++i) {
    const TPackedNode& node = packed[byUses[i]];
    if (node.uses == 0) break;
    if (!node.run.empty()) changed = noRun[node.graphNode] = true;
  }
  if (!changed) return packed;
  packed = PackGraph(graph, noRun);
  CountUses(packed);
  return packed;
}

// Gives every packed node its global index: table by table, the root first of all. The first
// table starts with the nodes that child lists name most, which get two-byte indexes; elsewhere
// nodes come breadth first, so that the children of a node lie side by side.
std::array<std::vector<uint32_t>, NodeTableCount> NumberNodes(std::vector<TPackedNode>& packed) {
  std::array<std::vector<uint32_t>, NodeTableCount> tables;
  for (uint32_t number = 0; number < packed.size(); ++number) tables[packed[number].run.size()].push_back(number);
  std::stable_sort(tables[0].begin() + 1, tables[0].end(),
                   [&](uint32_t a, uint32_t b) { return packed[a].uses > packed[b].uses; });
  uint32_t next = 0;
  for (const auto& table : tables)
    for (const uint32_t number : table) packed[number].index = next++;
  return tables;
}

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

  const std::vector<TGraphNode> graph = TWordGraphBuilder().Build(words);
  std::vector<TPackedNode> packed = PackedForShortIndexes(graph);
  CheckLink(packed.size(), 0x7FFFFF);
  if (!meter.Fits()) {
    worstLink = meter.Worst();
    return result;
  }
  const std::array<std::vector<uint32_t>, NodeTableCount> tables = NumberNodes(packed);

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
      const TGraphNode& graphNode = graph[node.graphNode];
      const uint32_t entry = graphNode.ch | (link << 8) | (childCount << 28) | (graphNode.terminal ? 1u << 31 : 0u);
      common::TByteWriter(nodeTables).WriteU32(entry);
      nodeTables += node.run;
    }
  }

  std::string firstLetters(FirstLetterTableSize, '\0');
  for (const uint32_t number : packed[0].children) {
    const TPackedNode& node = packed[number];
    const unsigned char ch = graph[node.graphNode].ch;
    char* entry = &firstLetters[8 * ch];
    entry[0] = graph[node.graphNode].terminal ? 1 : 0;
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
  // Shared endings let whole languages fit: the whole list is tried first.
  double worstLink = 0;
  size_t count = words.size();
  TCompiledDictionary best = compilePrefix(count, worstLink);
  if (worstLink <= 1) return best;
  // Links grow about as the words do: guess from how far over or under the last try went, every
  // other try halving the interval instead, until the count is known to a thousandth.
  size_t fits = 0, over = count;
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
  for (const TStemLine& line : ParseStemLines(text)) {
    words += line.word;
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
