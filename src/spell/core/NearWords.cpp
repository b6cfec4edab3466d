#include "spell/core/NearWords.h"

#include <algorithm>
#include <array>

#include "spell/core/MainDictionary.h"
#include "spell/core/TypingCost.h"

namespace spell {
namespace {

constexpr size_t MaxSearchedLength = 64;

// Row d of the table holds the cost of turning each prefix of the typed word into the
// dictionary path of length d; the rows live one after another in one vector. The bound
// tightens to the nearest word found so far plus the spread, since nothing further is offered.
class TNearWordWalker : public TMainDictionary::TWalker {
public:
  TNearWordWalker(std::string_view word, const TTypingModel& model, double bound, double spread,
                  std::vector<TNearWord>& found)
      : model_(model), letters_(model.Letters()), typed_(letters_.ToLower(word)), width_(typed_.size() + 1), bound_(bound), spread_(spread),
        found_(found) {
    rows_.resize(width_);
    deletion_.resize(typed_.size());
    for (size_t j = 0; j < typed_.size(); ++j) {
      deletion_[j] = ExtraLetterCost(typed_, j, model_);
      rows_[j + 1] = rows_[j] + deletion_[j];
    }
  }

  bool Enter(unsigned char ch, bool endsWord) override {
    const size_t depth = path_.size();
    path_.push_back(static_cast<char>(ch));
    lowerPath_.push_back(static_cast<char>(letters_.Lower(ch)));
    const auto c = static_cast<unsigned char>(lowerPath_.back());
    rows_.resize((depth + 2) * width_);
    const double* previous = &rows_[depth * width_];
    double* row = &rows_[(depth + 1) * width_];
    const float* substitution = SubstitutionColumn(c);
    const double insertion = MissingLetterCost(lowerPath_, depth, model_);
    const double surcharge = FirstLetterSurcharge(depth);
    row[0] = previous[0] + insertion + surcharge;
    double best = row[0];
    for (size_t j = 1; j < width_; ++j) {
      double cost = std::min({previous[j] + insertion, row[j - 1] + deletion_[j - 1], previous[j - 1] + substitution[j - 1]});
      if (depth > 0 && j > 1 && typed_[j - 1] == lowerPath_[depth - 1] && typed_[j - 2] == lowerPath_[depth] &&
          typed_[j - 1] != typed_[j - 2])
        cost = std::min(cost, rows_[(depth - 1) * width_ + j - 2] +
                                  SwapCost(static_cast<unsigned char>(typed_[j - 1]), c, model_));
      row[j] = cost + surcharge;
      best = std::min(best, row[j]);
    }
    const double cost = row[width_ - 1];
    if (endsWord && cost <= bound_) {
      found_.push_back({path_, cost});
      bound_ = std::min(bound_, cost + spread_);
    }
    return best <= bound_;
  }

  void Leave() override {
    path_.pop_back();
    lowerPath_.pop_back();
  }

private:
  // The cost of typing each letter of the word where c was meant, worked out once per letter.
  const float* SubstitutionColumn(unsigned char c) {
    std::vector<float>& column = columns_[c];
    if (column.empty()) {
      for (const char t : typed_) column.push_back(static_cast<float>(model_.Substitution(static_cast<unsigned char>(t), c)));
    }
    return column.data();
  }

  // TypingCost's charge for a wrong first letter, added to the row where it becomes certain: at
  // the first letter, or at the second when the first two might be the typed ones swapped.
  double FirstLetterSurcharge(size_t depth) const {
    if (typed_.size() < 1 || depth > 1) return 0;
    const char first = lowerPath_[0];
    if (first == typed_[0]) return 0;
    const bool mayBeSwapped = typed_.size() > 1 && first == typed_[1];
    if (depth == 0) return mayBeSwapped ? 0 : FirstLetterCost;
    return mayBeSwapped && lowerPath_[1] != typed_[0] ? FirstLetterCost : 0;
  }

  const TTypingModel& model_;
  const common::TCodePageTables& letters_;
  std::string typed_;
  size_t width_;
  double bound_, spread_;
  std::vector<TNearWord>& found_;
  std::vector<double> deletion_;
  std::vector<double> rows_;
  std::array<std::vector<float>, 256> columns_;
  std::string path_, lowerPath_;
};

// Follows only the paths whose letters are the typed ones or the same letters with other accents.
class TAccentVariantWalker : public TMainDictionary::TWalker {
public:
  TAccentVariantWalker(std::string_view word, const TTypingModel& model, std::vector<std::string>& found)
      : model_(model), typed_(model.Letters().ToLower(word)), found_(found) {}

  bool Enter(unsigned char ch, bool endsWord) override {
    const size_t depth = path_.size();
    path_.push_back(static_cast<char>(ch));
    if (depth >= typed_.size()) return false;
    const auto typed = static_cast<unsigned char>(typed_[depth]);
    if (model_.Letters().Lower(ch) != typed && !model_.DiffersOnlyInAccent(typed, ch)) return false;
    if (endsWord && depth + 1 == typed_.size()) found_.push_back(path_);
    return true;
  }

  void Leave() override { path_.pop_back(); }

private:
  const TTypingModel& model_;
  std::string typed_;
  std::vector<std::string>& found_;
  std::string path_;
};

std::string InCaseOf(const std::string& typed, std::string word, const common::TCodePageTables& letters) {
  if (typed.size() > 1 && IsAllUpper(typed, letters)) return letters.ToUpper(word);
  if (!typed.empty() && !word.empty() && letters.IsUpper(static_cast<unsigned char>(typed[0])))
    word[0] = static_cast<char>(letters.Upper(static_cast<unsigned char>(word[0])));
  return word;
}

}  // namespace

double NearWordBound(size_t length) {
  if (length <= 2) return 0.7;
  if (length <= 4) return 1.3;
  if (length <= 7) return 1.8;
  return 2.2;
}

std::vector<TNearWord> FindNearWords(TMainDictionary& dictionary, std::string_view word, double bound, double spread) {
  std::vector<TNearWord> found;
  if (word.empty() || word.size() > MaxSearchedLength) return found;
  TNearWordWalker walker(word, TTypingModel::OfLanguage(dictionary.Language()), bound, spread, found);
  dictionary.Walk(walker);
  std::stable_sort(found.begin(), found.end(), [](const TNearWord& a, const TNearWord& b) { return a.cost < b.cost; });
  // Words found before a nearer one tightened the bound may lie beyond the spread.
  const auto beyond = std::find_if(found.begin(), found.end(),
                                   [&](const TNearWord& w) { return w.cost > found.front().cost + spread; });
  found.erase(beyond, found.end());
  return found;
}

void AddAccentVariants(TMainDictionary& dictionary, const std::string& word, const TAcceptWord& accept,
                       std::vector<std::string>& list, std::vector<std::string>& otherCase) {
  if (word.empty() || word.size() > MaxSearchedLength) return;
  std::vector<std::string> found;
  TAccentVariantWalker walker(word, TTypingModel::OfLanguage(dictionary.Language()), found);
  dictionary.Walk(walker);
  const common::TCodePageTables& letters = dictionary.Letters();
  // One accent missed is likelier than two: the variants with the fewest changed letters first.
  const std::string typed = letters.ToLower(word);
  const auto changedLetters = [&](const std::string& variant) {
    size_t changed = 0;
    for (size_t i = 0; i < variant.size(); ++i)
      changed += letters.Lower(static_cast<unsigned char>(variant[i])) != static_cast<unsigned char>(typed[i]);
    return changed;
  };
  std::stable_sort(found.begin(), found.end(),
                   [&](const std::string& a, const std::string& b) { return changedLetters(a) < changedLetters(b); });
  const auto holds = [](const std::vector<std::string>& words, const std::string& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
  };
  for (const std::string& variant : found) {
    const std::string offered = InCaseOf(word, variant, letters);
    if (offered == word || holds(list, offered) || holds(otherCase, offered) || !accept(offered)) continue;
    (changedLetters(variant) == 0 ? otherCase : list).push_back(offered);
  }
}

void AddNearWords(TMainDictionary& dictionary, const std::string& word, const TAcceptWord& accept, double spread,
                  std::vector<std::string>& list) {
  // Words already in the list, one slip away mostly, tighten the bound before the walk starts.
  double bound = NearWordBound(word.size());
  const TTypingModel& model = TTypingModel::OfLanguage(dictionary.Language());
  for (const std::string& known : list) bound = std::min(bound, TypingCost(word, known, model) + spread);
  const common::TCodePageTables& letters = dictionary.Letters();
  const bool lower = IsAllLower(word, letters);
  for (const TNearWord& candidate : FindNearWords(dictionary, word, bound, spread)) {
    const std::string offered = InCaseOf(word, candidate.word, letters);
    if (offered == word || std::find(list.begin(), list.end(), offered) != list.end() || !accept(offered)) continue;
    // A word in lower case is offered the lower-case form of a name that is also an ordinary word.
    if (lower && !IsAllLower(offered, letters) && accept(letters.ToLower(offered))) continue;
    list.push_back(offered);
  }
}

}  // namespace spell
