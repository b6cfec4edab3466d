#pragma once
// Which questions of the list the filter box lets through: every word typed must appear in the
// question's text or one of its answers (in any case), and the question must be in every topic
// chosen, have a picture or lack a correct answer when those are asked for, and have the record in
// tests asked for (never used, or not discriminating in the last test that used it).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "questions/QuestionList.h"
#include "results/BankResults.h"

namespace editor {

struct TFilterCriteria {
  // Windows-1252, separated by spaces; a character outside it is written as a numeric character
  // reference ("&#952;") and matches the questions that show it, however their text refers to it.
  std::string Words;
  uint16_t Topics = 0;  // bit i: the question must be in topic area i
  bool HasPicture = false;
  bool NoCorrectAnswer = false;
  bool NeverUsed = false;           // in no test analysed
  bool PoorDiscrimination = false;  // in the last test that used it
  bool Empty() const {
    return Words.find_first_not_of(' ') == std::string::npos && !Topics && !HasPicture && !NoCorrectAnswer && !NeverUsed &&
           !PoorDiscrimination;
  }
  bool operator==(const TFilterCriteria&) const = default;
};

// Each question's record in tests, by fingerprint.
using TQuestionRecords = std::unordered_map<std::string, results::TQuestionRecord>;

class TQuestionFilter {
public:
  // records: what the bank remembers of its tests, which the conditions on tests ask about.
  TQuestionFilter(const TFilterCriteria& criteria, const TQuestionRecords& records);
  bool Matches(const questions::TMechQuestion& question) const;
  // Whether it lets every question through: no condition is set.
  bool LetsAllThrough() const { return criteria_.Empty(); }
  // Whether every question this filter lets through is also let through by wider: then a
  // narrower filter only has to look at the wider one's matches.
  bool Narrows(const TQuestionFilter& wider) const;

private:
  std::vector<std::string> words_;  // lower case
  // Words with characters outside Windows-1252, as characters in one case; such a word is looked
  // for in the text as the pages show it, with character references read.
  std::vector<std::u32string> shownWords_;
  TFilterCriteria criteria_;
  const TQuestionRecords& records_;

  bool MatchesRecord(const questions::TMechQuestion& question) const;
};

// Positions in the list of the entries that match.
std::vector<size_t> FilterEntries(const questions::TQuestionList& list, const TQuestionFilter& filter);
std::vector<size_t> FilterEntries(const questions::TQuestionList& list, const TQuestionFilter& filter,
                                  const std::vector<size_t>& candidates);

// The first words of a question's text, on one line, without markup, for its list entry (UTF-8).
std::string FirstWords(std::string_view text, size_t maxChars = 48);

}  // namespace editor
