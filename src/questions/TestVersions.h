#pragma once
// Paper tests in versions: the same questions in another order, and the answers of each question
// in another order, so that neighbours cannot copy. A version is made from a seed alone, so that
// the same seed gives the same versions on any machine and with any compiler.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "questions/MechQuestion.h"

namespace questions {

enum class TShuffle { shNone, shQuestions, shAnswers, shBoth };

constexpr int MaxVersions = 26;  // lettered A to Z

struct TVersionOptions {
  int Versions = 1;  // 1..MaxVersions
  TShuffle Shuffle = TShuffle::shNone;
  bool FirstAsInBank = false;  // version A keeps the bank's order of questions and answers
  uint64_t Seed = 0;
  bool operator==(const TVersionOptions&) const = default;
};

// A small generator with a fixed, published definition (SplitMix64): the same seed gives the same
// numbers everywhere, which std::shuffle and the standard distributions do not promise.
class TPortableRandom {
public:
  explicit TPortableRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // A number in [0, bound), every value equally likely (draws that would favour some are redrawn).
  uint64_t Below(uint64_t bound);
  // Fisher-Yates, from the last element down.
  template <class T> void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(i)]);
  }

private:
  uint64_t state_;
};

// A new seed for a print, drawn from the system's entropy and short enough to note down (six
// digits).
uint64_t NewSeed();

// One question as a version prints it: which question of the sequence, and the slots of its
// answers in printed order (empty answers left out, so the letters run A, B, C...).
struct TVersionQuestion {
  size_t Source = 0;
  std::vector<uint16_t> AnswerSlots;
  // The letter under which the correct answer is printed; '-' when none is set or it is empty.
  char CorrectLetter(const TMechQuestion& question) const;
  // The question with its answers in printed order, for the page.
  TMechQuestion Printed(const TMechQuestion& question) const;
};

struct TTestVersion {
  char Letter = 'A';
  std::vector<TVersionQuestion> Questions;
};

// Whether an answer refers to the other answers ("All of the above", "None of these", "Both A and
// B", "A and C"), so that it must keep its place. Markup is set aside.
enum class TAnswerReference { arNone, arOthers, arLetters };
TAnswerReference ReferenceOf(std::string_view answer);

// Whether a question points at other questions of the test: "the previous question", "the
// question above" (Previous) or "question 3", "questions 2 and 4" (Numbers, from 1). Markup is
// set aside.
struct TQuestionReference {
  bool Previous = false;
  std::vector<size_t> Numbers;
  bool Any() const { return Previous || !Numbers.empty(); }
};
TQuestionReference QuestionReferenceOf(std::string_view text);

struct TVersionSet {
  std::vector<TTestVersion> Versions;
  // Positions (from 0) in the sequence of the questions whose answers, or some of them, keep
  // their places because an answer refers to the others; only when answers are shuffled.
  std::vector<size_t> KeptAnswers;
  // Positions (from 0) of the questions kept after the questions they point at; only when
  // questions are shuffled.
  std::vector<size_t> KeptQuestions;
};

// The versions of a sequence of questions. An answer that refers to the others keeps its place;
// when one names another answer by its letter, every answer of that question keeps its place.
// A question that points at the one before it moves with it, right after it; one that names
// questions by number keeps its number, and so do the questions it names.
TVersionSet MakeVersions(const std::vector<const TMechQuestion*>& sequence, TVersionOptions options);

}  // namespace questions
