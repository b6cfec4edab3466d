#pragma once
// Sound-alike codes of words: a tree of replacement rules per language turns a word into a short
// code, and words of a main dictionary with the same code become suggestions.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spell {

class TMainDictionary;

class TReplaceNode {
public:
  // The rule that applies at text[position]: the longest listed source that matches.
  bool Match(std::string_view text, size_t position, std::string& replacement, size_t& consumed) const;
  void Clear();
  // A rule: `source` (which may look ahead beyond the `consumed` characters it replaces) becomes
  // `replacement`. A later rule with the same source replaces the earlier one.
  void AddRule(std::string_view source, std::string_view replacement, size_t consumed);

private:
  std::array<std::unique_ptr<TReplaceNode>, 256> children_;
  bool hasChildren_ = false;
  bool endsRule_ = false;
  std::string replacement_;
  size_t consumed_ = 0;
};

class TPhoneticsMap : public TReplaceNode {
public:
  // Loads the rules of the language's primary language (low byte); other languages get general rules.
  void SetLanguage(int64_t language);
  int64_t Language() const { return language_; }
  void SetStartDepth(int depth);
  int StartDepth() const { return startDepth_; }
  void SetDistanceDivisor(int divisor) { distanceDivisor_ = divisor; }
  int DistanceDivisor() const { return distanceDivisor_; }
  void SetDistanceMax(int max) { distanceMax_ = max; }
  int DistanceMax() const { return distanceMax_; }
  void SetRemoveDupes(bool on) { removeDupes_ = on; }
  void SetLimit(int limit) { limit_ = limit; }

  std::string Transcode(std::string_view word) const;
  // Whether a candidate at this edit distance is close enough for a word of this length.
  bool WithinDistance(std::string_view word, int distance) const;

private:
  int startDepth_ = 2;
  bool removeDupes_ = true;
  int limit_ = 6;
  int64_t language_ = -1;
  int distanceDivisor_ = 2;
  int distanceMax_ = 4;
};

constexpr size_t MaxPhoneticCandidates = 500;

// Adds to list the words of the dictionary that sound like `word` (same code, same first
// characters), unless the list already holds them in any letter case.
void PhoneticSearch(TMainDictionary& dictionary, const TPhoneticsMap& map, const std::string& word,
                    std::vector<std::string>& list);

}  // namespace spell
