/*
 * Fills the Results window's two text panels from a TResultsController: a form of the class's
 * label and value rows with the figures' notes and the recorded text below, and a six-column table
 * with one row per question. Each table cell keeps a number in UserRole, so sorting compares
 * numbers rather than text. The first cell also keeps the question's index in QuestionRole, which
 * maps a row back to its question whatever the sort order. The table raises showing_ while it
 * rebuilds or moves its selection, so its currentCellChanged handler does not report the window's
 * own changes back as a user's choice.
 */
#include "editor/qt/ResultsPanels.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "editor/qt/PanelWidgets.h"
#include "results/FigureText.h"
#include "results/FiguresReport.h"

namespace editor {

namespace {

// A cell that sorts by its number, not by its text; a figure that could not be computed sorts first.
class TFigureItem : public QTableWidgetItem {
public:
  TFigureItem(const QString& text, double value) : QTableWidgetItem(text) { setData(Qt::UserRole, value); }
  bool operator<(const QTableWidgetItem& other) const override {
    // Both sides read the number stored in UserRole, so a column of figures sorts by value.
    return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
  }
};

TFigureItem* Figure(const std::optional<double>& value) {
  // Only the sort key falls back to -2; the shown text comes from FigureText, whether or not the
  // value is present.
  auto* item = new TFigureItem(Qt8(results::FigureText(value)), value.value_or(-2));
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// Kept apart from UserRole, which holds the first column's sort key, so that the question index
// and the row's position never overwrite each other.
constexpr int QuestionRole = Qt::UserRole + 1;

}  // namespace

TClassFiguresPanel::TClassFiguresPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("ClassFigures");
  auto* column = new QVBoxLayout(this);
  figures_ = new QFormLayout;
  column->addLayout(figures_);
  notes_ = new QLabel(this);
  notes_->setWordWrap(true);
  column->addWidget(notes_);
  column->addStretch(1);
}

void TClassFiguresPanel::Show(const TResultsController& results) {
  while (figures_->rowCount()) figures_->removeRow(0);
  for (const auto& [label, value] : results.ClassRows()) figures_->addRow(Qt8(label), new QLabel(Qt8(value), this));
  QString notes;
  for (const std::string& note : results.Figures().Notes) notes += Qt8(note) + "\n";
  // Each note ends in a newline, so the recorded text starts on a line of its own; with no notes
  // the label shows only that text.
  notes_->setText(notes + Qt8(results.Recorded()));
}

TQuestionTable::TQuestionTable(QWidget* parent, std::function<void(int)> selected) : QTableWidget(parent) {
  setObjectName("QuestionTable");
  setColumnCount(6);
  setHorizontalHeaderLabels(
      {tr("Question"), tr("Facility"), tr("Discrimination"), tr("Upper-lower"), tr("Blank"), tr("Findings")});
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->hide();
  // Rows follow the width of the findings column, so that they stay as tall as their text
  // whatever the window's width was when they were filled.
  verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(true);
  connect(this, &QTableWidget::currentCellChanged, this, [this, selected](int row) {
    // A row of -1 means there is no current cell, and a row may not have its first item yet while
    // it is being filled.
    if (showing_ || row < 0 || !item(row, 0)) return;
    selected(item(row, 0)->data(QuestionRole).toInt());
  });
}

void TQuestionTable::Show(const TResultsController& results) {
  showing_ = true;
  // With sorting on, a row can move as soon as one of its cells is set, so the later cells of that
  // index would land in another row.
  setSortingEnabled(false);
  const auto& questions = results.Figures().Questions;
  setRowCount(static_cast<int>(questions.size()));
  for (size_t i = 0; i < questions.size(); ++i) {
    const results::TQuestionFigures& q = questions[i];
    const int row = static_cast<int>(i);
    auto* place = new TFigureItem(Qt8(results::PlaceText(q)), static_cast<double>(q.Position));
    // At fill time the row equals the question's index in Questions; the item keeps that index
    // after sorting moves it.
    place->setData(QuestionRole, row);
    setItem(row, 0, place);
    setItem(row, 1, Figure(q.Facility));
    setItem(row, 2, Figure(q.ItemRest));
    setItem(row, 3, Figure(q.UpperLower));
    setItem(row, 4, Figure(q.Blank));
    QStringList findings;
    for (const results::TFinding& finding : q.Findings) findings << Qt8(finding.Text);
    // Sorting by findings puts the questions with the most to mend together.
    setItem(row, 5, new TFigureItem(findings.join("\n"), static_cast<double>(q.Findings.size())));
  }
  setSortingEnabled(true);
  // Only the first five columns fit their contents; the findings column stretches to the rest of
  // the width and wraps its text.
  for (int column = 0; column < 5; ++column) resizeColumnToContents(column);
  showing_ = false;
  ShowSelection(results);
}

void TQuestionTable::ShowSelection(const TResultsController& results) {
  showing_ = true;
  for (int row = 0; row < rowCount(); ++row)
    if (item(row, 0)->data(QuestionRole).toInt() == results.Selected()) {
      setCurrentCell(row, 0);
      scrollToItem(item(row, 0));
    }
  showing_ = false;
}

}  // namespace editor
