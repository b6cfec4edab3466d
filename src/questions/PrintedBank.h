#pragma once
// A bank as it is printed: an optional name and date line at the top of the first page, the
// questions numbered 1, 2, 3... and an optional answer key (each question's number with the letter
// of its correct answer), after the questions or alone. A paper test may come in versions, each
// with its questions and answers in another order, its own key and its own answer sheet. The print
// job lays out a long bank a part at a time, so the bank is a sequence of items, each a block of
// PrintedItemClass kept on one page.
#include <cstdint>
#include <string>
#include <vector>

#include "questions/MechQuestion.h"
#include "questions/TestVersions.h"

namespace questions {

enum class TAnswerKey { akNone, akAfterQuestions, akAlone };
// Where the keys of several versions go: each after its version, or all together at the end.
enum class TKeyPlacement { kpAfterEachVersion, kpAtTheEnd };

struct TPrintOptions {
  TAnswerKey AnswerKey = TAnswerKey::akNone;
  bool NameLine = false;  // "Name:" and "Date:" with room to write, at the top of the first page
  TVersionOptions Versions{};
  TKeyPlacement KeyPlacement = TKeyPlacement::kpAfterEachVersion;
  bool AnswerSheet = false;  // one for each version, after its questions
  int PupilDigits = 0;       // columns of the answer sheet's pupil-number grid, 0 for none
  uint32_t Test = 0;         // the test's number that the sheets carry (marking::TestNumber)
  bool operator==(const TPrintOptions&) const = default;
};

inline constexpr const char* PrintedItemClass = "div.question";

class TPrintedBank {
public:
  static constexpr size_t KeyColumns = 10;  // answers in one row of the key

  TPrintedBank(std::vector<const TMechQuestion*> sequence, TPrintOptions options);
  size_t Count() const { return segments_.empty() ? 0 : segments_.back().First + segments_.back().Count; }
  // The page of count items from first.
  std::string Html(size_t first, size_t count) const;
  // "Version B" for every item of version B when there are several versions; empty otherwise.
  std::string VersionLabel(size_t item) const;
  // The version (from 0) an item belongs to: each version's pages are numbered by themselves.
  size_t VersionOf(size_t item) const { return item < Count() ? SegmentOf(item).Version : 0; }
  // Positions (from 0) in the sequence of the questions some of whose answers kept their places.
  const std::vector<size_t>& KeptAnswers() const { return versions_.KeptAnswers; }
  const std::vector<const TMechQuestion*>& Sequence() const { return sequence_; }
  const TVersionSet& Versions() const { return versions_; }
  const TPrintOptions& Options() const { return options_; }

private:
  enum class TItemKind { ikNameLine, ikQuestion, ikKeyRow, ikSheet };
  // A run of items of one kind and one version.
  struct TSegment {
    TItemKind Kind;
    size_t Version, First, Count;
    bool NewPage;  // its first item starts a page
  };

  std::vector<const TMechQuestion*> sequence_;
  TPrintOptions options_;
  TVersionSet versions_;
  std::vector<TSegment> segments_;

  void AddSegment(TItemKind kind, size_t version, size_t count);
  const TSegment& SegmentOf(size_t item) const;
  void AppendItem(std::string& out, size_t item) const;
  void AppendQuestion(std::string& out, const TTestVersion& version, size_t position) const;
  void AppendKeyRow(std::string& out, const TTestVersion& version, size_t row) const;
  void AppendSheet(std::string& out, const TTestVersion& version, size_t sheet) const;
};

}  // namespace questions
