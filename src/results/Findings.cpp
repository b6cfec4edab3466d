/*
 * Builds a question's findings from its figures. FindingsOf runs the checks in a fixed order: the
 * removal note, the key check, facility, discrimination, then unchosen answers. A figure left
 * empty yields no finding from its check. The two checks that compare pupils run only for a class
 * of PupilsToCompare or more.
 */
#include "results/Findings.h"

#include "common/Translate.h"
#include "results/FigureText.h"
#include "results/ItemAnalysis.h"

namespace results {

namespace {

std::string Letter(char c) { return std::string(1, c); }

void FacilityFindings(const TQuestionFigures& q, std::vector<TFinding>& findings) {
  if (!q.Facility) return;
  const std::string figure = FigureText(*q.Facility);
  // Both bounds are inclusive: a facility of 0.90 counts as too easy and 0.20 as too hard.
  // Anything between them gives no finding.
  if (*q.Facility >= EasyFacility)
    findings.push_back({EFinding::TooEasy, common::Args(common::Tr("results", "Almost everyone answered it right "
                                                                              "(facility %1): too easy to tell pupils apart."),
                                                        {figure})});
  else if (*q.Facility <= HardFacility)
    findings.push_back(
        {EFinding::TooHard, common::Args(common::Tr("results", "Almost nobody answered it right (facility %1)."), {figure})});
}

void DiscriminationFindings(const TQuestionFigures& q, std::vector<TFinding>& findings) {
  if (!q.ItemRest) return;
  const std::string figure = FigureText(*q.ItemRest);
  // A negative figure gets only its own finding. Zero up to just below 0.20 counts as no
  // discrimination.
  if (*q.ItemRest < 0)
    findings.push_back({EFinding::NegativeDiscrimination,
                        common::Args(common::Tr("results", "The weaker pupils did better on it than the stronger ones "
                                                           "(discrimination %1)."),
                                     {figure})});
  else if (*q.ItemRest < PoorDiscrimination)
    findings.push_back({EFinding::NoDiscrimination,
                        common::Args(common::Tr("results", "It did not discriminate: stronger and weaker pupils did "
                                                           "about as well (discrimination %1)."),
                                     {figure})});
}

// A wrong answer the strongest third chose more often than the key is most often a slip in the key.
void KeyFinding(const TQuestionFigures& q, std::vector<TFinding>& findings) {
  // A question whose key is not among its answers, as with the '-' of no key, is skipped. The
  // comparison is strict, so a tie leaves the key standing. Among wrong answers that beat it, the
  // first in Answers order is named: A at 4 against key B at 2 names A.
  const size_t key = q.Answers.find(q.Key);
  if (key == std::string::npos) return;
  size_t most = key;
  for (size_t a = 0; a < q.Answers.size(); ++a)
    if (q.StrongChoices[a] > q.StrongChoices[most]) most = a;
  if (most == key) return;
  findings.push_back({EFinding::CheckKey,
                      common::Args(common::Tr("results", "Check the key: the strongest third chose %1 more often than "
                                                         "the key %2 (%1: %3, %2: %4)."),
                                   {Letter(q.Answers[most]), Letter(q.Key), std::to_string(q.StrongChoices[most]),
                                    std::to_string(q.StrongChoices[key])})});
}

void DistractorFindings(const TQuestionFigures& q, std::vector<TFinding>& findings) {
  // Choices counts only pupils who marked a single answer, so a letter marked only alongside
  // others still counts as unchosen. The key is never flagged.
  for (size_t a = 0; a < q.Answers.size(); ++a)
    if (q.Answers[a] != q.Key && q.Choices[a] == 0)
      findings.push_back({EFinding::NoDistractor,
                          common::Args(common::Tr("results", "Answer %1 does not distract: nobody chose it."),
                                       {Letter(q.Answers[a])})});
}

}  // namespace

std::vector<TFinding> FindingsOf(const TQuestionFigures& q, size_t pupils) {
  std::vector<TFinding> findings;
  if (!q.InBank)
    findings.push_back({EFinding::NotInBank, common::Tr("results", "This question is no longer in the bank; its "
                                                                   "figures are kept under its fingerprint.")});
  if (pupils >= PupilsToCompare) KeyFinding(q, findings);
  FacilityFindings(q, findings);
  DiscriminationFindings(q, findings);
  if (pupils >= PupilsToCompare) DistractorFindings(q, findings);
  return findings;
}

}  // namespace results
