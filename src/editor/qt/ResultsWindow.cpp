/*
 * Builds the results window around one TResultsController, whose state every panel and chart
 * redraws from. Open runs the controller on a test record and a marks file, then redraws all the
 * views. A click in the chart or a row in the table goes through Select, which updates the
 * controller and redraws only the views that follow the selection. The File menu opens another
 * class, prints or writes the report as PDF, and writes the figures as CSV. The window deletes
 * itself when it is closed.
 */
#include "editor/qt/ResultsWindow.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Exception.h"
#include "common/Files.h"
#include "editor/qt/PanelWidgets.h"
#include "editor/qt/ResultsCharts.h"
#include "editor/qt/ResultsPanels.h"

namespace editor {

TResultsWindow::TResultsWindow(QWidget* parent, TResultsWindowContext context)
    : QMainWindow(parent), context_(std::move(context)) {
  setObjectName("ResultsWindow");
  setWindowTitle(tr("Test results"));
  // DuzShowTestResults creates the window with new and keeps no pointer to it, so closing it,
  // including the close after a cancelled AskAndOpen, is what frees it.
  setAttribute(Qt::WA_DeleteOnClose);
  classFigures_ = new TClassFiguresPanel(this);
  histogram_ = new TScoreHistogram(this);
  chart_ = new TFacilityChart(this, [this](double facility, double discrimination) {
    // QuestionNear turns the clicked point into a question index; Select ignores a negative one.
    Select(results_.QuestionNear(facility, discrimination));
  });
  table_ = new TQuestionTable(this, [this](int question) { Select(question); });
  bars_ = new TAnswerBars(this);

  auto* top = new QSplitter(Qt::Horizontal);
  top->addWidget(classFigures_);
  top->addWidget(histogram_);
  top->addWidget(chart_);
  // The figures panel keeps its own width while the histogram and the chart share any extra width;
  // below, the table takes three parts of the extra width to the answer bars' one.
  top->setStretchFactor(1, 1);
  top->setStretchFactor(2, 1);
  auto* bottom = new QSplitter(Qt::Horizontal);
  bottom->addWidget(table_);
  bottom->addWidget(bars_);
  bottom->setStretchFactor(0, 3);
  bottom->setStretchFactor(1, 1);
  auto* split = new QSplitter(Qt::Vertical);
  split->addWidget(top);
  split->addWidget(bottom);
  setCentralWidget(split);
  CreateMenu();
  resize(1100, 760);
}

void TResultsWindow::CreateMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  // Adds one File entry; an empty key sequence, as the two exports pass, gives the entry no
  // shortcut.
  const auto item = [this, file](const QString& text, QKeySequence key, auto run) {
    QAction* action = file->addAction(text);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, run);
  };
  item(tr("&Open..."), QKeySequence::Open, [this] { AskAndOpen(); });
  file->addSeparator();
  item(tr("&Print..."), QKeySequence::Print, [this] { Print(); });
  item(tr("Export as P&DF..."), {}, [this] { ExportPdf(); });
  item(tr("Export figures as CS&V..."), {}, [this] { ExportCsv(); });
  file->addSeparator();
  item(tr("&Close"), QKeySequence::Close, [this] { close(); });
}

bool TResultsWindow::AskAndOpen() {
  const QString record = QFileDialog::getOpenFileName(this, tr("The printed test's record"), context_.Folder,
                                                      tr("Test records (*.test.json);;All files (*)"));
  if (record.isEmpty()) return false;
  // The folder moves to the record's folder at once, so the marks dialog opens beside the record
  // even when the user cancels it.
  context_.Folder = QFileInfo(record).absolutePath();
  const QString marks = QFileDialog::getOpenFileName(this, tr("The class's marks or typed answers"), context_.Folder,
                                                     tr("Marks (*.csv);;All files (*)"));
  // Cancelling the marks dialog returns false without reading either file.
  return !marks.isEmpty() && Open(record, marks);
}

bool TResultsWindow::Open(const QString& recordPath, const QString& marksPath) {
  try {
    // OpenBank is called on each open, so the analysis uses whatever bank is open in the editor at
    // that moment.
    results_.Open(recordPath.toStdString(), marksPath.toStdString(), context_.OpenBank());
  } catch (const std::exception& error) {
    QMessageBox::critical(this, tr("Test results"), Qt8(common::UserMessage(error)));
    // The class shown before, and the window's title, stay as they were.
    return false;
  }
  context_.Folder = QFileInfo(recordPath).absolutePath();
  setWindowTitle(tr("Test results: test %1").arg(Qt8(results_.TestName())));
  ShowAll();
  // The editor is told only when the controller names a bank whose records the analysis wrote.
  if (!results_.RecordedBank().empty()) context_.Recorded(results_.RecordedBank());
  return true;
}

void TResultsWindow::ShowAll() {
  classFigures_->Show(results_);
  histogram_->Show(results_);
  chart_->Show(results_);
  table_->Show(results_);
  bars_->Show(results_);
}

void TResultsWindow::Select(int question) {
  if (question < 0 || question == results_.Selected()) return;
  results_.Select(question);
  // The table only moves its current row, so the user's sort order is kept.
  chart_->Show(results_);
  table_->ShowSelection(results_);
  bars_->Show(results_);
}

void TResultsWindow::PrintReport(QPrinter& printer) {
  QTextDocument report;
  // The charts print as they show, at the printer's size of the window's pixels.
  report.addResource(QTextDocument::ImageResource, QUrl("histogram.png"), histogram_->grab().toImage());
  report.addResource(QTextDocument::ImageResource, QUrl("chart.png"), chart_->grab().toImage());
  report.setHtml(Qt8(results_.ReportHtml("histogram.png", "chart.png")));
  report.print(&printer);
}

void TResultsWindow::Print() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  // A cancelled dialog prints nothing.
  if (dialog.exec() == QDialog::Accepted) PrintReport(printer);
}

void TResultsWindow::ExportPdf() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Export as PDF"), context_.Folder + "/results-" + Qt8(results_.TestName()) + ".pdf",
                                                    tr("PDF files (*.pdf)"));
  if (path.isEmpty()) return;
  // The printer writes where it is told as it goes: a file of its own first, so that a failure
  // leaves an earlier report of that name whole.
  const QString pending = path + ".printing";
  try {
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pending);
      PrintReport(printer);
    }
    const std::string pdf = common::ReadWholeFile(pending.toStdString());
    QFile::remove(pending);
    // The finished PDF replaces the chosen file in one step, through WriteFileAtomic.
    common::WriteFileAtomic(path.toStdString(), pdf);
  } catch (const std::exception& error) {
    // The partial file is removed on any failure, including a failed read or write after printing.
    QFile::remove(pending);
    QMessageBox::critical(this, tr("Export as PDF"), Qt8(common::UserMessage(error)));
  }
}

void TResultsWindow::ExportCsv() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Export figures as CSV"),
                                                    context_.Folder + "/results-" + Qt8(results_.TestName()) + ".csv",
                                                    tr("CSV files (*.csv)"));
  if (path.isEmpty()) return;
  try {
    // An existing file of that name is replaced only through WriteFileAtomic; a failure is shown
    // in a message box.
    common::WriteFileAtomic(path.toStdString(), results_.FiguresCsv());
  } catch (const std::exception& error) {
    QMessageBox::critical(this, tr("Export figures as CSV"), Qt8(common::UserMessage(error)));
  }
}

}  // namespace editor
