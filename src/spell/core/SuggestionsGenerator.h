#pragma once
// Replacement words one edit away from a misspelt word: transposed, inserted, deleted or
// substituted letters, and words run together. Each candidate is kept only when the checker's
// acceptance test passes it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/CodePage.h"

namespace spell {

enum TSuggestionKind : uint32_t {
  skInsertion = 1,
  skTransposition = 2,
  skDeletion = 4,
  skSubstitution = 8,
  skSplit = 16,
};

using TAcceptWord = std::function<bool(const std::string& word)>;

class TSuggestionsGenerator {
public:
  TSuggestionsGenerator();

  void SetLanguage(uint32_t language);
  uint32_t Language() const { return language_; }
  void SetDefaultKinds(bool useDefault);
  void SetKinds(uint32_t kinds);
  uint32_t Kinds() const { return kinds_; }
  // The code page of the language's words.
  const common::TCodePageTables& Letters() const {
    return common::TCodePageTables::Of(common::CodePageOfLanguage(language_));
  }

  // Adds up to `max` candidates (-1 = no limit; the list may end one over) to list.
  void Generate(const std::string& word, int max, const TAcceptWord& accept, std::vector<std::string>& list);
  // Generate, then again for a word of mixed case in its normalised form.
  void GenerateWithCase(const std::string& word, int max, const TAcceptWord& accept, std::vector<std::string>& list);

private:
  void AddUnique(const std::string& word);
  bool TryCandidate(const std::string& candidate);
  bool TryCapitalised(const std::string& candidate);
  bool TryTranspositions(size_t distance);
  bool TryInsertions();
  bool TryDeletions();
  bool TrySubstitutions();
  bool TrySplits();

  uint32_t language_ = 0;
  uint32_t kinds_ = 31;
  bool defaultKinds_ = true;
  std::string usageCharSet_;
  std::string startCharSet_;

  // One run.
  std::string word_;
  bool wordIsLower_ = false;
  size_t max_ = 0;
  const std::string* tried_ = nullptr;  // the letters tried inside the word during this run
  const TAcceptWord* accept_ = nullptr;
  std::vector<std::string>* list_ = nullptr;
};

// Levenshtein distance in which an adjacent swap at the same place costs 1.
int EditDistance(std::string_view a, std::string_view b);

bool IsAllLower(std::string_view word, const common::TCodePageTables& letters);
bool IsAllUpper(std::string_view word, const common::TCodePageTables& letters);

}  // namespace spell
