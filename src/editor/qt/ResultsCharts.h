#pragma once
// The Results window's charts, each a small view over the controller's figures: the class's
// scores as a histogram, each question's facility against its discrimination (a click selects
// the question), and the selected question's answers as bars.
#include <QChartView>
#include <QCoreApplication>
#include <functional>

#include "editor/ResultsController.h"

class QScatterSeries;

namespace editor {

class TScoreHistogram : public QChartView {
  Q_DECLARE_TR_FUNCTIONS(TScoreHistogram)

public:
  explicit TScoreHistogram(QWidget* parent);
  void Show(const TResultsController& results);
};

class TFacilityChart : public QChartView {
  Q_DECLARE_TR_FUNCTIONS(TFacilityChart)

public:
  // select: called with the question nearest to where the teacher clicked.
  TFacilityChart(QWidget* parent, std::function<void(double facility, double discrimination)> clicked);
  void Show(const TResultsController& results);

private:
  QScatterSeries *questions_, *selected_;
  const TResultsController* shown_ = nullptr;
};

class TAnswerBars : public QChartView {
  Q_DECLARE_TR_FUNCTIONS(TAnswerBars)

public:
  explicit TAnswerBars(QWidget* parent);
  void Show(const TResultsController& results);
};

}  // namespace editor
