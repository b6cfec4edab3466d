#pragma once
// The Results window's state, without Qt: a marked class read with its test's record, the figures
// and findings, the question selected (by the table, the chart or the bars), and the report that
// prints. Analysing a test records its figures beside its bank.
#include <optional>
#include <string>
#include <vector>

#include "marking/TestRecord.h"
#include "results/ItemAnalysis.h"

namespace editor {

// The bank open in the editor: its file and its questions' fingerprints in its order.
struct TOpenBank {
  std::string Path;
  std::vector<std::string> Fingerprints;
};

class TResultsController {
public:
  // Reads the test's record and the marks (either kind of marks file) and analyses them. The bank
  // is the open one when the test was printed from it, else the bank beside the record; the
  // figures are recorded beside it (Recorded says where, or why not). Throws on a bad file, and
  // then the window keeps what it showed.
  void Open(const std::string& recordPath, const std::string& marksPath, const std::optional<TOpenBank>& openBank);

  const results::TClassFigures& Figures() const { return figures_; }
  const std::string& TestName() const { return testName_; }
  // The bank whose results file was written; empty when none was.
  const std::string& RecordedBank() const { return recordedBank_; }
  const std::string& Recorded() const { return recorded_; }

  // The question selected, an index into Figures().Questions, or -1.
  int Selected() const { return selected_; }
  void Select(int question);
  // The question whose point is nearest to (facility, discrimination) on the chart, or -1.
  int QuestionNear(double facility, double discrimination) const;

  // The class's figures as label and value, in the order shown.
  std::vector<std::pair<std::string, std::string>> ClassRows() const;
  // The whole report as a page to print: images are the charts, by their names in the page.
  std::string ReportHtml(const std::string& histogramImage, const std::string& chartImage) const;
  std::string FiguresCsv() const;

private:
  results::TClassFigures figures_;
  std::string testName_;
  std::string recordedBank_, recorded_;
  int selected_ = -1;
};

}  // namespace editor
