/*
 * Builds correction candidates by editing the misspelt word one way at a time and passing each
 * edit to the caller's acceptance test; accepted ones are appended to the caller's list, skipping
 * words already there. Generate stores the run's word, limit, test and list in members that every
 * Try method reads. It then runs the enabled edit kinds in a fixed order, stops at the first one
 * that reports the list full, and clears the pointers. Which letter set is tried inside the word
 * depends on whether the word is all lower case. EditDistance is a separate measure in which
 * swapping two neighbours counts as one edit.
 */
#include "spell/core/SuggestionsGenerator.h"

#include <algorithm>
#include <array>


namespace spell {
namespace {

// Generate returns at once for longer words, leaving the list unchanged.
constexpr size_t MaxGeneratedWordLength = 250;

std::string ByteRange(int first, int last) {
  std::string bytes;
  for (int ch = first; ch <= last; ++ch) bytes.push_back(static_cast<char>(ch));
  return bytes;
}

std::string_view LanguageCharacters(uint32_t language) {
  if (language == 1029) return "\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E";
  if ((language & 0xFF) == 12) return "\x9C";
  if (language == 1049) return "\xB2\xA2\xB1\xA1\xBC\xAC\xB6\xA6";
  if (language == 1045) return "\xB9\xE6\xEA\xB3\xB3\xF1\xF3\x9C\xBF\x9F\xA5\xC6\xCA\xA3\xD1\xD3\x8C\xAF\x8F";
  return {};
}

}  // namespace

bool IsAllLower(std::string_view word, const common::TCodePageTables& letters) {
  return std::none_of(word.begin(), word.end(), [&](char ch) { return letters.IsUpper(static_cast<unsigned char>(ch)); });
}

bool IsAllUpper(std::string_view word, const common::TCodePageTables& letters) {
  return std::none_of(word.begin(), word.end(), [&](char ch) { return letters.IsLower(static_cast<unsigned char>(ch)); });
}

TSuggestionsGenerator::TSuggestionsGenerator() {
  // Both sets hold the apostrophe and 'a' to 'z' plus further code page bytes; startCharSet_ also
  // holds 'A' to 'Z' and 0xC0 to 0xFF. Only startCharSet_ is tried at the first position, and it
  // is used inside the word too when the word has a capital.
  usageCharSet_ = "'" + ByteRange('a', 'z') + "\xD7" + ByteRange(0xDE, 0xFF) + "\xB8\xA8\xB9\xB3\xBF";
  startCharSet_ = "'" + ByteRange('a', 'z') + ByteRange('A', 'Z') + ByteRange(0xC0, 0xFF) + "\xB8\xA8\xB9\xB3\xBF";
}

void TSuggestionsGenerator::SetLanguage(uint32_t language) {
  // Setting the same language again changes nothing. Otherwise default kinds are recomputed,
  // because they depend on the language, and the language's extra bytes are appended to both sets.
  if (language == language_) return;
  language_ = language;
  if (defaultKinds_) SetDefaultKinds(true);
  const std::string_view added = LanguageCharacters(language);
  usageCharSet_ += added;
  startCharSet_ += added;
}

void TSuggestionsGenerator::SetDefaultKinds(bool useDefault) {
  defaultKinds_ = useDefault;
  // 31 enables all five kinds; 15 leaves out skSplit.
  if (useDefault) kinds_ = language_ == 1053 ? 15 : 31;
}

void TSuggestionsGenerator::SetKinds(uint32_t kinds) {
  kinds_ = kinds;
  defaultKinds_ = false;
}

void TSuggestionsGenerator::AddUnique(const std::string& word) {
  if (std::find(list_->begin(), list_->end(), word) == list_->end()) list_->push_back(word);
}

bool TSuggestionsGenerator::TryCandidate(const std::string& candidate) {
  if (candidate.size() < 2) return false;
  // A rejected candidate may still pass with its first letter raised, but only when the typed word
  // is all lower case. Returning true means the list is over max_, and every caller stops the run.
  if (!(*accept_)(candidate)) return wordIsLower_ && TryCapitalised(candidate);
  // The check comes after acceptance and before adding, so the list can end one over. With max_ 2,
  // the third accepted candidate is still added, and the fourth stops the run.
  if (list_->size() > max_) return true;
  // For a word in lower case, the lower-case form of a candidate is offered instead.
  if (wordIsLower_ && !IsAllLower(candidate, Letters()) && (*accept_)(Letters().ToLower(candidate))) return false;
  AddUnique(candidate);
  return false;
}

// A word typed in lower case may be a slip of one written with a capital (a German noun, a name):
// "übersetzng" is offered "Übersetzung".
bool TSuggestionsGenerator::TryCapitalised(const std::string& candidate) {
  // Only the first letter is raised; a candidate whose first letter has no other upper-case form
  // is dropped.
  const auto first = static_cast<unsigned char>(candidate[0]);
  const unsigned char upper = Letters().Upper(first);
  if (upper == first) return false;
  std::string capitalised = candidate;
  capitalised[0] = static_cast<char>(upper);
  if (!(*accept_)(capitalised)) return false;
  if (list_->size() > max_) return true;
  AddUnique(capitalised);
  return false;
}

bool TSuggestionsGenerator::TryTranspositions(size_t distance) {
  const size_t n = word_.size();
  // Swapping letters `distance` apart needs at least distance+2 letters. A 3-letter word gets
  // swaps at distance 1 but none at distance 2.
  if (distance + 1 >= n) return false;
  std::string candidate = word_;
  // Pairs are tried from the end towards the start. Each swap is undone before the next, so each
  // candidate differs from word_ in one pair only.
  for (size_t i = n - distance; i >= 1; --i) {
    std::swap(candidate[i - 1], candidate[i - 1 + distance]);
    if (TryCandidate(candidate)) return true;
    std::swap(candidate[i - 1], candidate[i - 1 + distance]);
  }
  return false;
}

bool TSuggestionsGenerator::TryInsertions() {
  const size_t n = word_.size();
  std::string candidate;
  // Insertion points run from after the last letter down to before the second. The front is tried
  // below with startCharSet_, since a first letter may be a capital.
  for (size_t p = n + 1; p >= 2; --p) {
    for (const char ch : *tried_) {
      candidate = word_;
      candidate.insert(p - 1, 1, ch);
      if (TryCandidate(candidate)) return true;
    }
  }
  for (const char ch : startCharSet_) {
    candidate = ch + word_;
    if (TryCandidate(candidate)) return true;
  }
  return false;
}

bool TSuggestionsGenerator::TryDeletions() {
  // Each letter is removed in turn, last first; TryCandidate drops results shorter than two
  // letters.
  for (size_t i = word_.size(); i >= 1; --i) {
    std::string candidate = word_;
    candidate.erase(i - 1, 1);
    if (TryCandidate(candidate)) return true;
  }
  return false;
}

bool TSuggestionsGenerator::TrySubstitutions() {
  std::string candidate = word_;
  // The first letter is left to the loop below, which tries startCharSet_ there; each position
  // gets its own letter back before the next is changed.
  for (size_t i = word_.size(); i >= 2; --i) {
    for (const char ch : *tried_) {
      candidate[i - 1] = ch;
      if (TryCandidate(candidate)) return true;
    }
    candidate[i - 1] = word_[i - 1];
  }
  for (const char ch : startCharSet_) {
    candidate[0] = ch;
    if (TryCandidate(candidate)) return true;
  }
  return false;
}

bool TSuggestionsGenerator::TrySplits() {
  const size_t n = word_.size();
  const TAcceptWord& accept = *accept_;
  // Each side keeps at least two letters, so "inon" is tried only as "in on". Both halves must
  // pass the test on their own.
  for (size_t k = 2; k + 2 <= n; ++k) {
    const std::string first = word_.substr(0, k), second = word_.substr(k);
    if (!accept(first) || !accept(second)) continue;
    if (list_->size() > max_) return true;
    AddUnique(first + " " + second);
  }
  // A missing space after a full stop: "end.Next" becomes "end.  Next".
  const size_t stop = word_.find('.');
  // Only a word with a single full stop followed by more text is split there. The letter after the
  // stop must equal its upper-case form, so it is upper case or has no case.
  if (stop != std::string::npos && word_.find('.', stop + 1) == std::string::npos && stop + 1 < n) {
    const unsigned char after = static_cast<unsigned char>(word_[stop + 1]);
    if (after == Letters().Upper(after) && accept(word_.substr(0, stop)) && accept(word_.substr(stop + 1))) {
      if (list_->size() > max_) return true;
      AddUnique(word_.substr(0, stop + 1) + "  " + word_.substr(stop + 1));
    }
  }
  return false;
}

void TSuggestionsGenerator::Generate(const std::string& word, int max, const TAcceptWord& accept,
                                     std::vector<std::string>& list) {
  // Nothing is generated for a missing test, an empty or overlong word, or a max of 0 or below -1.
  if (!accept || word.empty() || max == 0 || max < -1 || word.size() > MaxGeneratedWordLength) return;
  word_ = word;
  wordIsLower_ = IsAllLower(word, Letters());
  // -1 means no limit, taken as 65535.
  max_ = max == -1 ? 65535 : static_cast<size_t>(max);
  accept_ = &accept;
  list_ = &list;
  // A word with any capital tries the larger set inside it as well.
  tried_ = wordIsLower_ ? &usageCharSet_ : &startCharSet_;
  (kinds_ & skTransposition && TryTranspositions(1)) || (kinds_ & skInsertion && TryInsertions()) ||
      (kinds_ & skDeletion && TryDeletions()) || (kinds_ & skSubstitution && TrySubstitutions()) ||
      (kinds_ & skTransposition && TryTranspositions(2)) || (kinds_ & skSplit && TrySplits());
  // Both point at the caller's arguments, which need not outlive this call.
  accept_ = nullptr;
  list_ = nullptr;
}

void TSuggestionsGenerator::GenerateWithCase(const std::string& word, int max, const TAcceptWord& accept,
                                             std::vector<std::string>& list) {
  Generate(word, max, accept, list);
  const common::TCodePageTables& letters = Letters();
  // A word all in one case has nothing to normalise. Any other word is run again into the same
  // list: kept capitalised ("McDonlad" becomes "Mcdonlad"), or all lower case when it does not
  // start with a capital ("eXampel" becomes "exampel").
  if (word.empty() || IsAllUpper(word, letters) || IsAllLower(word, letters)) return;
  const auto first = static_cast<unsigned char>(word[0]);
  const std::string normal = letters.IsUpper(first) ? word.substr(0, 1) + letters.ToLower(word.substr(1)) : letters.ToLower(word);
  Generate(normal, max, accept, list);
}

int EditDistance(std::string_view a, std::string_view b) {
  // Longer words would not fit the 256-entry rows, so the longer length is returned instead.
  if (a.size() > 254 || b.size() > 254) return static_cast<int>(std::max(a.size(), b.size()));
  // Three rows of the table: two rows back are needed for an adjacent swap, which costs one edit.
  std::array<int, 256> older{}, previous{}, current{};
  for (size_t j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); ++j) {
      const int substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
      // A swap of two different neighbouring letters costs one edit: "ab" against "ba" gives 1,
      // taken from older[0] + 1, not 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && a[i - 1] != a[i - 2])
        current[j] = std::min(current[j], older[j - 2] + 1);
    }
    // Rows are moved by copying, so when the next row starts, older holds row i-1 and previous
    // holds row i.
    older = previous;
    previous = current;
  }
  return previous[b.size()];
}

}  // namespace spell
