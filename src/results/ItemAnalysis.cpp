/*
 * Turns a marked test into class figures and per-question figures. Analyse scores each pupil
 * through marking, fills in the class figures, and ranks pupils strongest first. It then computes
 * each question, in the bank's order, from that ranking and a shared spread flag. KR-20 comes last
 * because it needs every question's facility. PlaceInBank can run afterwards to match questions to
 * the bank as it is now and redo their findings.
 */
#include "results/ItemAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>

#include "common/Translate.h"

namespace results {

namespace {

using marking::TPupilMarks;
using marking::TRecordQuestion;
using marking::TTestRecord;

const std::string& AnswerOf(const TPupilMarks& pupil, size_t question) {
  // The blank string is static so the returned reference outlives the call. A pupil with fewer
  // answers than the record has questions reads as blank.
  static const std::string blank;
  return question < pupil.Answers.size() ? pupil.Answers[question] : blank;
}

// The pupils from the highest score to the lowest; equal scores keep the file's order.
std::vector<size_t> StrongestFirst(const std::vector<int>& scores) {
  // The sort is stable, which matters at the edges of the strongest third and the 27% groups:
  // among equal scores, file order decides who falls inside.
  std::vector<size_t> order(scores.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return scores[a] > scores[b]; });
  return order;
}

size_t GroupSize(size_t pupils, double share) {
  // Rounds to the nearest whole number, with a minimum of one. For 28 pupils this gives a third of
  // 9 (from 9.33) and a 27% group of 8 (from 7.56).
  return std::max<size_t>(1, static_cast<size_t>(std::llround(share * static_cast<double>(pupils))));
}

void ClassFigures(TClassFigures& figures, const std::vector<int>& scores) {
  const size_t n = scores.size();
  // Scores are taken to lie from 0 to OutOf, which are the indices of this table.
  figures.Distribution.assign(static_cast<size_t>(figures.OutOf) + 1, 0);
  for (const int score : scores) ++figures.Distribution[static_cast<size_t>(score)];
  // With no pupils, Mean, Median and Sd stay empty, so every figure that compares pupils stays
  // uncomputed.
  if (n == 0) {
    figures.Notes.push_back(common::Tr("results", "The marks file holds no pupils."));
    return;
  }
  int64_t sum = 0, squares = 0;
  for (const int score : scores) {
    sum += score;
    squares += int64_t{score} * score;
  }
  figures.Mean = static_cast<double>(sum) / static_cast<double>(n);
  std::vector<int> sorted = scores;
  std::sort(sorted.begin(), sorted.end());
  // With an even number of pupils, the two middle scores are averaged: 12 and 14 give 13.
  figures.Median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
  // n * sum of squares - sum^2 is n^2 times the variance, exact in whole numbers: no spread is
  // told exactly, never from a rounding.
  const int64_t spread = static_cast<int64_t>(n) * squares - sum * sum;
  // This is the population deviation. Scores 2 and 4 give sum 6 and squares 20, so spread is
  // 2*20-36 = 4 and Sd = 2/2 = 1.
  figures.Sd = std::sqrt(static_cast<double>(spread)) / static_cast<double>(n);
  // One pupil also means no spread; in that case the single-pupil note is the one written.
  if (n == 1)
    figures.Notes.push_back(common::Tr(
        "results", "Only one pupil: the figures that compare pupils (consistency, discrimination) cannot be computed."));
  else if (spread == 0)
    figures.Notes.push_back(common::Args(
        common::Tr("results", "Every pupil has the same score (%1): with no spread, consistency and discrimination "
                              "cannot be computed."),
        {std::to_string(scores[0])}));
}

// KR-20 from the questions' facilities: k/(k-1) * (1 - sum of p(1-p) / variance of the scores).
void Consistency(TClassFigures& figures) {
  // KR-20 needs two keyed questions, two pupils and a nonzero spread; otherwise Kr20 and Sem stay
  // empty. The variance used is Sd squared, the class's own.
  const int k = figures.OutOf;
  if (k < 2 || !figures.Sd || *figures.Sd == 0 || figures.Pupils < 2) return;
  double items = 0;
  for (const TQuestionFigures& q : figures.Questions)
    if (q.Facility) items += *q.Facility * (1 - *q.Facility);
  const double variance = *figures.Sd * *figures.Sd;
  figures.Kr20 = k / (k - 1.0) * (1 - items / variance);
  // The factor k/(k-1) can lift KR-20 above 1. The clamp then gives Sem 0 instead of the root of a
  // negative.
  figures.Sem = *figures.Sd * std::sqrt(std::max(0.0, 1 - *figures.Kr20));
}

// The correlation of the question's mark (0 or 1) with the rest of each pupil's score, from
// exact whole-number sums; empty when either has no spread.
TFigure ItemRest(const std::vector<char>& right, const std::vector<int>& scores) {
  // The question's own mark is taken out of each score, so the mark is not correlated with itself.
  // Marks are 0 or 1, so sx is also their sum of squares: marks 1,1,0,0 give vx = 4*2-2*2 = 4.
  const int64_t n = static_cast<int64_t>(scores.size());
  int64_t sx = 0, sy = 0, sxy = 0, syy = 0;
  for (size_t p = 0; p < scores.size(); ++p) {
    const int64_t x = right[p], y = scores[p] - x;
    sx += x;
    sy += y;
    sxy += x * y;
    syy += y * y;
  }
  const int64_t vx = n * sx - sx * sx, vy = n * syy - sy * sy;
  if (vx <= 0 || vy <= 0) return std::nullopt;
  return static_cast<double>(n * sxy - sx * sy) / std::sqrt(static_cast<double>(vx) * static_cast<double>(vy));
}

TQuestionFigures QuestionFigures(const TTestRecord& record, size_t i, const std::vector<TPupilMarks>& pupils,
                                 const std::vector<int>& scores, const std::vector<size_t>& strongestFirst,
                                 bool spread) {
  const TRecordQuestion& question = record.Questions[i];
  TQuestionFigures q;
  q.Question = i;
  q.Position = question.Position;
  q.Fingerprint = question.Fingerprint;
  q.Answers = question.Answers;
  q.Key = question.Key;
  q.Choices.assign(q.Answers.size(), 0);
  q.StrongChoices.assign(q.Answers.size(), 0);
  const size_t n = pupils.size();
  if (n == 0) return q;
  std::vector<size_t> chosen(q.Answers.size(), 0);
  std::vector<char> right(n, 0);
  size_t blank = 0, several = 0, rightCount = 0;
  for (size_t p = 0; p < n; ++p) {
    const std::string& answer = AnswerOf(pupils[p], i);
    if (answer.empty()) ++blank;
    else if (answer.size() > 1) ++several;
    else if (const size_t at = q.Answers.find(answer[0]); at != std::string::npos) ++chosen[at];
    right[p] = marking::IsRight(question, answer);
    rightCount += right[p];
  }
  const double share = 1.0 / static_cast<double>(n);
  q.Blank = static_cast<double>(blank) * share;
  q.Several = static_cast<double>(several) * share;
  for (size_t a = 0; a < chosen.size(); ++a) q.Choices[a] = static_cast<double>(chosen[a]) * share;
  const size_t third = GroupSize(n, 1.0 / 3);
  for (size_t s = 0; s < third; ++s) {
    const std::string& answer = AnswerOf(pupils[strongestFirst[s]], i);
    // Counts single answers only, the key included; KeyFinding compares these counts.
    if (answer.size() == 1)
      if (const size_t at = q.Answers.find(answer[0]); at != std::string::npos) ++q.StrongChoices[at];
  }
  if (question.Key == '-') return q;
  q.Facility = static_cast<double>(rightCount) * share;
  // With every total the same, the rest of the score only mirrors the mark: nothing to compare.
  if (!spread) return q;
  q.ItemRest = ItemRest(right, scores);
  const size_t group = GroupSize(n, ExtremeGroupShare);
  // The two groups must not overlap; 3 pupils give groups of 1 each. With 28 pupils the groups are
  // 8 each, and 7 right in the upper group against 3 in the lower gives 0.5.
  if (2 * group <= n) {
    size_t upper = 0, lower = 0;
    for (size_t s = 0; s < group; ++s) {
      upper += right[strongestFirst[s]];
      lower += right[strongestFirst[n - 1 - s]];
    }
    q.UpperLower = (static_cast<double>(upper) - static_cast<double>(lower)) / static_cast<double>(group);
  }
  return q;
}

}  // namespace

TClassFigures Analyse(const TTestRecord& record, const std::vector<TPupilMarks>& pupils) {
  TClassFigures figures;
  figures.Pupils = pupils.size();
  figures.OutOf = marking::OutOf(record);
  std::vector<int> scores(pupils.size());
  for (size_t p = 0; p < pupils.size(); ++p) scores[p] = marking::Score(record, pupils[p]);
  ClassFigures(figures, scores);
  const std::vector<size_t> strongestFirst = StrongestFirst(scores);
  const bool spread = figures.Sd && *figures.Sd > 0;
  for (const size_t i : marking::BankOrder(record)) {
    figures.Questions.push_back(QuestionFigures(record, i, pupils, scores, strongestFirst, spread));
    // These findings assume every question is in the bank; PlaceInBank redoes them.
    figures.Questions.back().Findings = FindingsOf(figures.Questions.back(), figures.Pupils);
  }
  Consistency(figures);
  return figures;
}

void PlaceInBank(TClassFigures& figures, const std::vector<std::string>& bankFingerprints) {
  std::unordered_map<std::string, size_t> positions;
  // Walking backward makes the first of any duplicate fingerprints write last, so it keeps its
  // position.
  for (size_t i = bankFingerprints.size(); i-- > 0;) positions[bankFingerprints[i]] = i + 1;  // the first of twins
  for (TQuestionFigures& q : figures.Questions) {
    const auto found = positions.find(q.Fingerprint);
    q.InBank = found != positions.end();
    q.BankPosition = q.InBank ? std::optional<size_t>(found->second) : std::nullopt;
    q.Findings = FindingsOf(q, figures.Pupils);
  }
}

}  // namespace results
