#pragma once
// The compiled main dictionary (".adm"): a read-only word list stored as a compressed character
// trie, whose equal subtrees the compiler stores once (words that end alike share their endings).
// Every node is one character plus up to eight characters of an unbranched path below it; nodes
// sit in nine tables by the length of that path, and multi-way branches point into a shared area
// of child indexes.
//
// The file is untrusted: every index, offset and link is checked before it is followed, and a
// damaged file simply behaves like an empty dictionary.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/CodePage.h"

namespace spell {

namespace fs = std::filesystem;

// The 123 bytes that open every main dictionary: four CR LF lines and an empty line.
extern const std::string_view MainDictionaryBanner;

// Fixed sizes of the format.
constexpr size_t MainHeaderSize = 1024;
constexpr size_t FirstLetterTableSize = 256 * 8;
constexpr size_t ReservedBlockSize = 256 * 4;
constexpr int NodeTableCount = 9;           // run lengths 0 to 8
// The largest main dictionary read: every node table full holds less. A larger file, a pipe or a
// device named as a dictionary is not opened.
constexpr uint64_t MaxMainDictionaryBytes = uint64_t{128} << 20;
constexpr uint32_t NoChildrenLink = 0xFFFFF;
constexpr uint32_t MaxLink = 0xFFFFF;
constexpr uint32_t WideIndexNodeCount = 0xFFFF;  // from this node count on, indexes are 2 or 3 bytes
constexpr size_t MaxWordLength = 511;        // longest word an enumeration builds

class TMainDictionary {
public:
  TMainDictionary() = default;
  TMainDictionary(const TMainDictionary&) = delete;
  TMainDictionary& operator=(const TMainDictionary&) = delete;

  // Reads and checks the header of path. Failure is silent: FileName() keeps its previous value.
  void Open(const fs::path& path);
  // Loads (true) or drops (false) the body of the file named by FileName().
  void SetActive(bool active);
  bool Active() const { return !data_.empty(); }

  // Exact, byte-for-byte membership. Loads the file on demand.
  bool IsWord(std::string_view word);

  // Answers true to skip the words that continue the word just visited.
  using TVisitor = std::function<bool(std::string_view word)>;
  // Visits every word that begins with prefix, in trie order.
  void EnumerateUnder(std::string_view prefix, const TVisitor& visitor);

  // A search that walks the words depth first, one character at a time, and prunes as it goes:
  // Enter answers whether to go on below the character just entered (endsWord: a word ends on
  // it); every entered character is left again through Leave, innermost first.
  class TWalker {
  public:
    virtual ~TWalker() = default;
    virtual bool Enter(unsigned char ch, bool endsWord) = 0;
    virtual void Leave() = 0;
  };
  // Walks all words of two or more characters. Loads the file on demand.
  void Walk(TWalker& walker);

  void IncrementHits() { ++hitCount_; }

  const fs::path& FileName() const { return fileName_; }
  const std::string& Title() const { return title_; }
  uint32_t Language() const { return language_; }
  // The code page its words are held in, by its language.
  const common::TCodePageTables& Letters() const { return *letters_; }
  uint32_t WordCount() const { return wordCount_; }
  uint32_t NodeCount() const { return nodeCount_; }
  uint32_t HitCount() const { return hitCount_; }

private:
  struct TNode {
    unsigned char ch = 0;
    bool terminal = false;
    uint32_t childCount = 0;
    uint32_t link = 0;
    std::string_view run;
  };
  // A list of children: either one node index, or `count` indexes in the index area.
  struct TChildSet {
    uint32_t count = 0;
    uint32_t link = 0;
    bool single = false;
  };

  bool Locate(uint32_t index, uint64_t& pos, int& runLength) const;
  bool ReadNode(uint32_t index, TNode& node) const;
  bool ChildrenOf(const TNode& node, TChildSet& set) const;
  bool ChildIndex(const TChildSet& set, uint32_t position, size_t& cursor, uint32_t& index) const;
  bool LookUp(std::string_view word) const;
  bool FindChild(const TChildSet& set, unsigned char ch, TNode& child, uint32_t& childIndex) const;
  void Visit(uint32_t index, std::string& word, const TVisitor& visitor, uint64_t& budget, bool skipOwnWord) const;
  void WalkChildren(const TNode& node, TWalker& walker, uint64_t& budget, size_t depth) const;
  // How many nodes one enumeration or walk may pass before the file is taken as damaged.
  uint64_t WalkBudget() const;
  static constexpr uint64_t WalkStepsPerWord = 24;

  fs::path fileName_;
  std::string title_;  // UTF-8
  uint32_t language_ = 0;
  const common::TCodePageTables* letters_ = &common::TCodePageTables::Of(common::CodePageOfLanguage(0));
  uint32_t wordCount_ = 0;
  uint32_t nodeCount_ = 0;
  uint32_t hitCount_ = 0;
  std::array<uint64_t, NodeTableCount> tableCount_{};
  std::array<uint64_t, NodeTableCount + 1> tableStart_{};
  std::array<uint64_t, NodeTableCount + 1> base_{};
  std::string header_;

  // While active: the whole file, and where its index area lies.
  std::string data_;
  uint64_t indexStart_ = 0;
  uint64_t indexSize_ = 0;
  std::array<unsigned char, FirstLetterTableSize> firstLetters_{};

  // Recent answers of IsWord, by hash: running text repeats its words, and a repeated word then
  // costs a hash instead of a walk through the tables. A word of up to 15 bytes is its own key:
  // its bytes zero-padded, with its length in the last byte, whose top bit holds the answer. Each
  // hash chooses a set of four in one cache line, the latest first, so that a few frequent words
  // of the same hash do not keep pushing each other out.
  struct TCacheKey {
    uint64_t low = 0, high = 0;  // all zeros: no word
    bool Holds(const TCacheKey& word) const { return low == word.low && (high & ~FoundBit) == word.high; }
    bool Found() const { return (high & FoundBit) != 0; }
  };
  static constexpr size_t CacheWays = 4;
  struct alignas(64) TCacheSet {
    TCacheKey ways[CacheWays];
  };
  static constexpr uint64_t FoundBit = uint64_t{1} << 63;
  static constexpr size_t MaxCachedLength = 15;
  static constexpr int CacheSetBits = 13;
  static constexpr size_t CacheSetCount = size_t{1} << CacheSetBits;
  std::vector<TCacheSet> cache_;
  static TCacheKey KeyOf(std::string_view word);
  [[gnu::noinline]] bool LookUpAndRemember(std::string_view word, const TCacheKey& key);
  // Multiplication mixes every byte of a half into the high bits, which choose the set.
  TCacheKey* WaysOf(const TCacheKey& key) {
    const uint64_t hash = (key.low * 0x9E3779B97F4A7C15ull) ^ (key.high * 0xC2B2AE3D27D4EB4Full);
    return cache_[hash >> (64 - CacheSetBits)].ways;
  }
};

}  // namespace spell
