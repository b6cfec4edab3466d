/*
 * Reads a test's record and the class's marks, analyses them into figures, records those figures
 * beside the question bank they belong to, and keeps them for the results page. Open is the only
 * method that sets the figures. Select, QuestionNear, ClassRows, ReportHtml and FiguresCsv all
 * work on what the last Open left. Open assigns its members only after the reading, the analysis
 * and the recording have all succeeded, so an Open that throws leaves the earlier results shown.
 */
#include "editor/ResultsController.h"

#include <cmath>
#include <filesystem>

#include "common/Files.h"
#include "common/Translate.h"
#include "marking/TypedAnswers.h"
#include "questions/QuestionList.h"
#include "results/BankResults.h"
#include "results/FigureText.h"
#include "results/FiguresReport.h"

namespace editor {

namespace fs = std::filesystem;
using common::Tr;

namespace {

// The largest marks file ReadRegularFile is asked to read.
constexpr uint64_t MaxMarksBytes = 64 * 1024 * 1024;

// HTML text of UTF-8.
std::string Escape(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

// The bank the figures belong to: the open one when the record names it, else the one beside it.
std::optional<TOpenBank> BankOf(const marking::TTestRecord& record, const std::string& recordPath,
                                const std::optional<TOpenBank>& openBank) {
  // The open bank is matched by its bare file name against the name in the record. Otherwise a
  // bank of that name in the record's folder is loaded, and its fingerprints are taken.
  if (openBank && common::BareFileName(openBank->Path) == record.Bank) return openBank;
  const fs::path beside = fs::path(recordPath).parent_path() / record.Bank;
  std::error_code error;
  if (record.Bank.empty() || !fs::is_regular_file(beside, error)) return std::nullopt;
  questions::TQuestionList list;
  list.LoadQuestionFile(beside);
  return TOpenBank{beside.string(), results::BankFingerprints(list)};
}

}  // namespace

void TResultsController::Open(const std::string& recordPath, const std::string& marksPath,
                              const std::optional<TOpenBank>& openBank) {
  const marking::TTestRecord record = marking::ReadTestRecordFile(recordPath);
  std::vector<marking::TPupilMarks> pupils;
  try {
    // An EMarksFile is thrown again with the marks path in front, so the message says which file
    // failed.
    pupils = marking::ReadClassMarks(record, common::ReadRegularFile(marksPath, MaxMarksBytes));
  } catch (const marking::EMarksFile& error) {
    throw marking::EMarksFile(marksPath + ": " + error.message());
  }
  results::TClassFigures figures = results::Analyse(record, pupils);
  const std::optional<TOpenBank> bank = BankOf(record, recordPath, openBank);
  std::string recordedBank, recorded;
  if (bank) {
    // Figures are placed against the bank's fingerprints before they are recorded, so the recorded
    // figures carry their places.
    results::PlaceInBank(figures, bank->Fingerprints);
    const bool replaced = results::RecordTestResult(bank->Path, record, figures);
    recordedBank = bank->Path;
    recorded = common::Args(
        replaced ? Tr("ResultsController", "Recorded beside %1, in place of this test's earlier analysis.")
                 : Tr("ResultsController", "Recorded beside %1."),
        {common::BareFileName(bank->Path)});
  } else {
    recorded = common::Args(Tr("ResultsController", "The bank %1 is not open and not beside the test's record: "
                                                    "these figures are not recorded."),
                            {record.Bank});
  }
  figures_ = std::move(figures);
  testName_ = record.TestName();
  recordedBank_ = recordedBank;
  recorded_ = recorded;
  // Selects the first question, or -1 when the test had none.
  selected_ = figures_.Questions.empty() ? -1 : 0;
}

void TResultsController::Select(int question) {
  // An out-of-range question clears the selection instead of being kept.
  selected_ = question >= 0 && static_cast<size_t>(question) < figures_.Questions.size() ? question : -1;
}

// Questions without both a facility and an item-rest figure are skipped. Distance is plain
// Euclidean on the two chart axes, and on a tie the earlier question wins. From (0.5, 0.3), a
// question at (0.6, 0.3) is 0.1 away and beats one at (0.5, 0.5), which is 0.2 away. Gives -1 when
// no question has both figures.
int TResultsController::QuestionNear(double facility, double discrimination) const {
  int nearest = -1;
  double best = 0;
  for (size_t i = 0; i < figures_.Questions.size(); ++i) {
    const results::TQuestionFigures& q = figures_.Questions[i];
    if (!q.Facility || !q.ItemRest) continue;
    const double distance = std::hypot(*q.Facility - facility, *q.ItemRest - discrimination);
    if (nearest < 0 || distance < best) {
      nearest = static_cast<int>(i);
      best = distance;
    }
  }
  return nearest;
}

std::vector<std::pair<std::string, std::string>> TResultsController::ClassRows() const {
  using results::FigureText;
  const results::TClassFigures& f = figures_;
  return {{Tr("ResultsController", "Pupils"), std::to_string(f.Pupils)},
          {Tr("ResultsController", "Questions with a key"), std::to_string(f.OutOf)},
          {Tr("ResultsController", "Mean score"), FigureText(f.Mean)},
          {Tr("ResultsController", "Median score"), FigureText(f.Median)},
          {Tr("ResultsController", "Standard deviation"), FigureText(f.Sd)},
          {Tr("ResultsController", "Consistency (KR-20)"), FigureText(f.Kr20)},
          {Tr("ResultsController", "Standard error of measurement"), FigureText(f.Sem)}};
}

// Labels, notes, headings, places and findings are escaped. Figure values go in as FigureText
// gives them, and the image sources as passed.
std::string TResultsController::ReportHtml(const std::string& histogramImage, const std::string& chartImage) const {
  using results::FigureText;
  std::string html = "<html><body><h2>" +
                     Escape(common::Args(Tr("ResultsController", "Results of test %1"), {testName_})) + "</h2><table>";
  for (const auto& [label, value] : ClassRows()) html += "<tr><td>" + Escape(label) + "</td><td>" + value + "</td></tr>";
  html += "</table>";
  for (const std::string& note : figures_.Notes) html += "<p>" + Escape(note) + "</p>";
  html += "<p><img src=\"" + histogramImage + "\"></p><p><img src=\"" + chartImage + "\"></p>";
  html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>";
  for (const std::string& heading :
       {Tr("ResultsController", "Question"), Tr("ResultsController", "Facility"),
        Tr("ResultsController", "Discrimination"), Tr("ResultsController", "Upper-lower"),
        Tr("ResultsController", "Blank"), Tr("ResultsController", "Findings")})
    html += "<th>" + Escape(heading) + "</th>";
  html += "</tr>";
  for (const results::TQuestionFigures& q : figures_.Questions) {
    std::string findings;
    for (const results::TFinding& finding : q.Findings) findings += Escape(finding.Text) + "<br>";
    html += "<tr><td>" + Escape(results::PlaceText(q)) + "</td><td>" + FigureText(q.Facility) + "</td><td>" +
            FigureText(q.ItemRest) + "</td><td>" + FigureText(q.UpperLower) + "</td><td>" + FigureText(q.Blank) +
            "</td><td>" + findings + "</td></tr>";
  }
  return html + "</table></body></html>";
}

std::string TResultsController::FiguresCsv() const { return results::FiguresCsv(figures_); }

}  // namespace editor
