#pragma once
// The Results window: what a marked test tells about the class and its questions. It composes the
// panels and charts, each showing the controller's state; the File menu opens another class,
// prints the report or writes it as PDF, and writes the figures as CSV.
#include <QCoreApplication>
#include <QMainWindow>
#include <functional>
#include <optional>

#include "editor/ResultsController.h"

class QLabel;
class QMenu;
class QPrinter;

namespace editor {

class TClassFiguresPanel;
class TQuestionTable;
class TScoreHistogram;
class TFacilityChart;
class TAnswerBars;

class TResultsWindow : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(TResultsWindow)

public:
  // folder: where the file dialogs start, the folder of the open bank's test records; openBank:
  // the bank open in the editor, when there is one; recorded: told of the bank whose results file
  // an analysis wrote, so that the editor shows the new records.
  TResultsWindow(QWidget* parent, QString folder, std::function<std::optional<TOpenBank>()> openBank,
                 std::function<void(const std::string& bank)> recorded);
  // Analyses a class; false (after saying why) when a file could not be read.
  bool Open(const QString& recordPath, const QString& marksPath);
  // Asks for a test's record and its marks file, then opens them.
  bool AskAndOpen();

private:
  TResultsController results_;
  std::function<std::optional<TOpenBank>()> openBank_;
  std::function<void(const std::string&)> recorded_;
  TClassFiguresPanel* classFigures_;
  TScoreHistogram* histogram_;
  TFacilityChart* chart_;
  TQuestionTable* table_;
  TAnswerBars* bars_;
  QString folder_;  // where the file dialogs start

  void CreateMenu();
  void ShowAll();
  void Select(int question);
  void Print();
  void ExportPdf();
  void ExportCsv();
  void PrintReport(QPrinter& printer);
};

}  // namespace editor
