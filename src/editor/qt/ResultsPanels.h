#pragma once
// The Results window's panels of text: the class's figures with the notes about them, and the
// table of questions, sortable by any column, whose selected row is the question selected.
#include <QCoreApplication>
#include <QTableWidget>
#include <QWidget>
#include <functional>

#include "editor/ResultsController.h"

class QFormLayout;
class QLabel;

namespace editor {

class TClassFiguresPanel : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TClassFiguresPanel)

public:
  explicit TClassFiguresPanel(QWidget* parent);
  void Show(const TResultsController& results);

private:
  QFormLayout* figures_;
  QLabel* notes_;
};

class TQuestionTable : public QTableWidget {
  Q_DECLARE_TR_FUNCTIONS(TQuestionTable)

public:
  TQuestionTable(QWidget* parent, std::function<void(int question)> selected);
  // All rows again (a new class).
  void Show(const TResultsController& results);
  // Only the selection (a click in a chart).
  void ShowSelection(const TResultsController& results);

private:
  bool showing_ = false;
};

}  // namespace editor
