/*
 * Writes a class's figures as JSON, CSV or plain text, each walking the questions in their stored
 * order. JSON is built by concatenating per-question pieces. CSV and text share PlaceText for a
 * question's place and Shares for how each answer drew. Whether the JSON carries bank_position
 * depends on BankKnown, which reads what PlaceInBank leaves in the questions.
 */
#include "results/FiguresReport.h"

#include "common/Csv.h"
#include "common/Json.h"
#include "common/Translate.h"
#include "results/FigureText.h"

namespace results {

namespace {

std::string FindingsJson(const TQuestionFigures& q) {
  std::string out = "[";
  for (size_t i = 0; i < q.Findings.size(); ++i) out += (i ? ", " : "") + common::JsonString(q.Findings[i].Text);
  return out + "]";
}

// Keys are the answer letters and values their shares, so Choices must hold one entry for each
// letter of Answers.
std::string ChoicesJson(const TQuestionFigures& q) {
  std::string out = "{";
  for (size_t a = 0; a < q.Answers.size(); ++a)
    out += (a ? ", " : "") + common::JsonString(std::string(1, q.Answers[a])) + ": " + FigureJson(q.Choices[a]);
  return out + "}";
}

// The "discrimination" field carries the item-rest correlation. bank_position is written only when
// bankKnown, and as null for a question removed from the bank.
std::string QuestionJson(const TQuestionFigures& q, bool bankKnown) {
  std::string out = "{\"position\": " + std::to_string(q.Position);
  if (bankKnown)
    out += ", \"bank_position\": " + (q.BankPosition ? std::to_string(*q.BankPosition) : std::string("null"));
  return out + ", \"fingerprint\": " + common::JsonString(q.Fingerprint) +
         ", \"key\": " + common::JsonString(std::string(1, q.Key)) + ",\n     \"facility\": " + FigureJson(q.Facility) +
         ", \"discrimination\": " + FigureJson(q.ItemRest) + ", \"upper_lower\": " + FigureJson(q.UpperLower) +
         ", \"blank\": " + FigureJson(q.Blank) + ", \"several\": " + FigureJson(q.Several) +
         ",\n     \"choices\": " + ChoicesJson(q) + ",\n     \"findings\": " + FindingsJson(q) + "}";
}

// Until the bank is placed, every question keeps InBank true and has no BankPosition, so this
// stays false. After placing, each question has one or the other, so only an empty question list
// reads false.
bool BankKnown(const TClassFigures& figures) {
  for (const TQuestionFigures& q : figures.Questions)
    if (q.BankPosition || !q.InBank) return true;
  return false;
}

std::string Shares(const TQuestionFigures& q) {
  std::string out;
  for (size_t a = 0; a < q.Answers.size(); ++a)
    out += (a ? " " : "") + std::string(1, q.Answers[a]) + (q.Answers[a] == q.Key ? "*" : "") + " " +
           std::to_string(static_cast<int>(q.Choices[a] * 100 + 0.5)) + "%";
  return out;
}

}  // namespace

std::string PlaceText(const TQuestionFigures& q) {
  const std::string printed = std::to_string(q.Position);
  // A removed question shows only its printed number and the removal. A position equal to the
  // printed one, or an unknown one, shows the printed number alone.
  if (!q.InBank) return common::Args(common::Tr("results", "%1 (removed)", "a question's place in the bank"), {printed});
  if (q.BankPosition && *q.BankPosition != q.Position)
    return common::Args(common::Tr("results", "%1 (now %2)", "a question's place in the bank then and now"),
                        {printed, std::to_string(*q.BankPosition)});
  return printed;
}

std::string FiguresJson(const TClassFigures& f, const std::string& testName) {
  std::string out = "{\"test\": " + common::JsonString(testName) + ", \"pupils\": " + std::to_string(f.Pupils) +
                    ", \"out_of\": " + std::to_string(f.OutOf) + ",\n \"mean\": " + FigureJson(f.Mean) +
                    ", \"median\": " + FigureJson(f.Median) + ", \"sd\": " + FigureJson(f.Sd) +
                    ", \"kr20\": " + FigureJson(f.Kr20) + ", \"sem\": " + FigureJson(f.Sem) + ",\n \"distribution\": [";
  for (size_t s = 0; s < f.Distribution.size(); ++s) out += (s ? ", " : "") + std::to_string(f.Distribution[s]);
  out += "],\n \"notes\": [";
  for (size_t i = 0; i < f.Notes.size(); ++i) out += (i ? ", " : "") + common::JsonString(f.Notes[i]);
  out += "],\n \"questions\": [";
  // This is decided once for the whole test, so either every question carries bank_position or
  // none does.
  const bool bankKnown = BankKnown(f);
  for (size_t i = 0; i < f.Questions.size(); ++i) out += (i ? ",\n    " : "\n    ") + QuestionJson(f.Questions[i], bankKnown);
  return out + "\n ]}\n";
}

std::string FiguresCsv(const TClassFigures& f) {
  // The header says position, but its cells hold PlaceText, such as "3 (now 5)".
  std::string out = common::CsvLine({"position", "key", "facility", "discrimination", "upper_lower", "blank", "choices",
                                     "findings"});
  for (const TQuestionFigures& q : f.Questions) {
    std::string findings;
    // When a question has several findings, they share one cell, joined by spaces.
    for (const TFinding& finding : q.Findings) findings += (findings.empty() ? "" : " ") + finding.Text;
    // Figures go through FigureText, so an uncomputed one reads "-" rather than being left empty.
    out += common::CsvLine({PlaceText(q), std::string(1, q.Key), FigureText(q.Facility), FigureText(q.ItemRest),
                            FigureText(q.UpperLower), FigureText(q.Blank), Shares(q), findings});
  }
  return out;
}

std::string FiguresText(const TClassFigures& f, const std::string& testName) {
  using common::Args;
  using common::Tr;
  std::string out = Args(Tr("results", "Test %1: %2 pupils, %3 questions with a key"),
                         {testName, std::to_string(f.Pupils), std::to_string(f.OutOf)}) + "\n";
  out += Args(Tr("results", "Mean %1, median %2, standard deviation %3"),
              {FigureText(f.Mean), FigureText(f.Median), FigureText(f.Sd)}) + "\n";
  out += Args(Tr("results", "Consistency (KR-20) %1, standard error of measurement %2"),
              {FigureText(f.Kr20), FigureText(f.Sem)}) + "\n";
  // Only scores that some pupil reached are listed, as score:pupils, for example " 12:3 15:1".
  out += Tr("results", "Scores:");
  for (size_t s = 0; s < f.Distribution.size(); ++s)
    if (f.Distribution[s]) out += " " + std::to_string(s) + ":" + std::to_string(f.Distribution[s]);
  out += "\n";
  for (const std::string& note : f.Notes) out += note + "\n";
  for (const TQuestionFigures& q : f.Questions) {
    out += "\n" + Args(Tr("results", "Question %1: facility %2, discrimination %3, upper-lower %4, blank %5"),
                       {PlaceText(q), FigureText(q.Facility), FigureText(q.ItemRest), FigureText(q.UpperLower),
                        FigureText(q.Blank)}) + "\n";
    out += "  " + Shares(q) + "\n";
    for (const TFinding& finding : q.Findings) out += "  - " + finding.Text + "\n";
  }
  return out;
}

}  // namespace results
