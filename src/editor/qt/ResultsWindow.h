#pragma once
// The Results window: what a marked test tells about the class and its questions. It composes the
// panels and charts, each showing the controller's state; the File menu opens another class,
// prints the report or writes it as PDF, and writes the figures as CSV.
#include <QCoreApplication>
#include <QString>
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

// What the results window is given: where its file dialogs start (the open bank's test records),
// the bank open in the editor when there is one, and whom to tell of the bank whose records an
// analysis wrote, so that the editor shows the new records.
struct TResultsWindowContext {
  QString Folder;
  std::function<std::optional<TOpenBank>()> OpenBank;
  std::function<void(const std::string& bank)> Recorded;
};

class TResultsWindow : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(TResultsWindow)

public:
  TResultsWindow(QWidget* parent, TResultsWindowContext context);
  // Analyses a class; false (after saying why) when a file could not be read.
  bool Open(const QString& recordPath, const QString& marksPath);
  // Asks for a test's record and its marks file, then opens them.
  bool AskAndOpen();

private:
  TResultsController results_;
  TResultsWindowContext context_;  // its Folder follows the files the user opens
  TClassFiguresPanel* classFigures_;
  TScoreHistogram* histogram_;
  TFacilityChart* chart_;
  TQuestionTable* table_;
  TAnswerBars* bars_;

  void CreateMenu();
  void ShowAll();
  void Select(int question);
  void Print();
  void ExportPdf();
  void ExportCsv();
  void PrintReport(QPrinter& printer);
};

}  // namespace editor
