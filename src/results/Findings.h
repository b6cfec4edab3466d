#pragma once
// The questions worth a look, in plain words, each with the figure behind it.
#include <string>
#include <vector>

namespace results {

struct TQuestionFigures;

enum class EFinding { TooEasy, TooHard, NegativeDiscrimination, NoDiscrimination, CheckKey, NoDistractor, NotInBank };

struct TFinding {
  EFinding Kind;
  std::string Text;  // in the program's language
};

// Item analysis's usual rules of thumb. A question nearly everyone gets right, or nearly nobody,
// tells little about who knows more: classroom guides set the useful range of facility at about
// 0.20 to 0.90.
constexpr double EasyFacility = 0.90;  // at or above: too easy
constexpr double HardFacility = 0.20;  // at or below: almost nobody right
// Ebel's classic grading of discrimination: 0.40 and above very good, 0.30 to 0.39 good, 0.20 to
// 0.29 marginal, below 0.20 poor (revise or drop the question).
constexpr double PoorDiscrimination = 0.20;
// The key check and the distractor check compare pupils, which needs a class of at least this many.
constexpr size_t PupilsToCompare = 3;

// The findings of one question, in the order a teacher would mend them.
std::vector<TFinding> FindingsOf(const TQuestionFigures& question, size_t pupils);

}  // namespace results
