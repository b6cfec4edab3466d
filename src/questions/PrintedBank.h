#pragma once
// A bank as it is printed: an optional name and date line at the top of the first page, the
// questions numbered 1, 2, 3... and an optional answer key (each question's number with the letter
// of its correct answer), after the questions or alone. The print job lays out a long bank a part
// at a time, so the bank is a sequence of items, each a block of PrintedItemClass kept on one page.
#include <string>
#include <vector>

#include "questions/MechQuestion.h"

namespace questions {

enum class TAnswerKey { akNone, akAfterQuestions, akAlone };

struct TPrintOptions {
  TAnswerKey AnswerKey = TAnswerKey::akNone;
  bool NameLine = false;  // "Name:" and "Date:" with room to write, at the top of the first page
  bool operator==(const TPrintOptions&) const = default;
};

inline constexpr const char* PrintedItemClass = "div.question";

class TPrintedBank {
public:
  static constexpr size_t KeyColumns = 10;  // answers in one row of the key

  TPrintedBank(std::vector<const TMechQuestion*> sequence, TPrintOptions options);
  size_t Count() const { return nameLines_ + questionItems_ + keyRows_; }
  // The page of count items from first.
  std::string Html(size_t first, size_t count) const;

private:
  std::vector<const TMechQuestion*> sequence_;
  TPrintOptions options_;
  size_t nameLines_, questionItems_, keyRows_;

  void AppendItem(std::string& out, size_t item) const;
  void AppendKeyRow(std::string& out, size_t row) const;
};

// The letter the printed page gives the correct answer: empty answers are not printed, so the ones
// after them move up. '-' when no correct answer is set or its text is empty.
char PrintedAnswerLetter(const TMechQuestion& question);

}  // namespace questions
