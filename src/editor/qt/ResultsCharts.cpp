/*
 * Draws the Results window's three charts with Qt Charts from a TResultsController's figures. Each
 * view builds its chart once through PlainChart and redraws it in Show. The histogram and the
 * answer bars clear all series and axes and build them again, while the facility chart keeps its
 * series and axes and only replaces its points. The facility chart remembers the controller last
 * shown, for its tooltips, and passes a clicked point's coordinates to the callback it was given.
 */
#include "editor/qt/ResultsCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

#include "editor/qt/PanelWidgets.h"
#include "results/FigureText.h"
#include "results/FiguresReport.h"
#include "results/Findings.h"

namespace editor {

namespace {

QChart* PlainChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->legend()->hide();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(4, 4, 4, 4));
  return chart;
}

void ClearChart(QChart* chart) {
  // removeAllSeries deletes the series, but removeAxis hands each axis back to the caller, so the
  // axes are deleted here.
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
}

QValueAxis* Axis(QChart* chart, Qt::Alignment where, const QString& title, double low, double high) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setRange(low, high);
  chart->addAxis(axis, where);
  return axis;
}

QBarSeries* AddBars(QChart* chart, const QList<qreal>& heights) {
  auto* set = new QBarSet(QString());
  set->append(heights);
  set->setColor(QColor(70, 110, 170));
  auto* series = new QBarSeries;
  series->append(set);
  series->setBarWidth(0.9);
  chart->addSeries(series);
  return series;
}

// Bars over named categories, heights from 0 to top.
void ShowBars(QChart* chart, const QStringList& categories, const QList<qreal>& heights, double top,
              const QString& valueTitle) {
  ClearChart(chart);
  QBarSeries* series = AddBars(chart, heights);
  auto* categoryAxis = new QBarCategoryAxis;
  categoryAxis->append(categories);
  // An answer marked as the key fits under its bar only standing up.
  qsizetype longest = 0;
  for (const QString& category : categories) longest = std::max(longest, category.size());
  // For example, "A" keeps its label level, while "A (key)", at 7 characters, turns every label
  // upright.
  if (longest > 3) categoryAxis->setLabelsAngle(-90);
  chart->addAxis(categoryAxis, Qt::AlignBottom);
  series->attachAxis(categoryAxis);
  QValueAxis* values = Axis(chart, Qt::AlignLeft, valueTitle, 0, top);
  values->setLabelFormat("%d");
  series->attachAxis(values);
}

// A step between labelled scores that leaves room for each label: 1, 2, 5, 10, 20, 50...
int ScoreStep(size_t scores) {
  // Returns the first step at which the scores need at most 12 labels. For 30 scores, 12 and 24
  // are too few and 60 is enough, giving a step of 5.
  for (int step = 1;; step *= 10)
    for (int factor : {1, 2, 5})
      if (scores <= static_cast<size_t>(12 * step * factor)) return step * factor;
}

}  // namespace

TScoreHistogram::TScoreHistogram(QWidget* parent) : QChartView(PlainChart(tr("Scores")), parent) {
  setObjectName("ScoreHistogram");
  setRenderHint(QPainter::Antialiasing);
  setMinimumSize(260, 200);
}

void TScoreHistogram::Show(const TResultsController& results) {
  const std::vector<size_t>& distribution = results.Figures().Distribution;
  QList<qreal> pupils;
  // most starts at 1, so the pupil axis keeps a range above 0 when nobody scored.
  size_t most = 1;
  for (size_t s = 0; s < distribution.size(); ++s) {
    pupils << static_cast<qreal>(distribution[s]);
    most = std::max(most, distribution[s]);
  }
  // The scores run along a value axis, the bar of score s standing at s, so that a long test
  // labels every fifth or tenth score instead of squeezing every one under its bar.
  ClearChart(chart());
  QBarSeries* series = AddBars(chart(), pupils);
  // The range runs half a score past each end, so each bar is centred on its score. Scores 0 to 30
  // give -0.5 to 30.5, labelled at 0, 5, and so on up to 30.
  QValueAxis* scoreAxis = Axis(chart(), Qt::AlignBottom, tr("Score"), -0.5, static_cast<double>(distribution.size()) - 0.5);
  scoreAxis->setTickType(QValueAxis::TicksDynamic);
  scoreAxis->setTickAnchor(0);
  scoreAxis->setTickInterval(ScoreStep(distribution.size()));
  scoreAxis->setLabelFormat("%d");
  series->attachAxis(scoreAxis);
  QValueAxis* values = Axis(chart(), Qt::AlignLeft, tr("Pupils"), 0, static_cast<double>(most));
  values->setLabelFormat("%d");
  // There is one tick per pupil, up to five: most 3 gives ticks at 0 to 3, and most 40 gives six
  // ticks.
  values->setTickCount(static_cast<int>(std::min<size_t>(most, 5)) + 1);
  series->attachAxis(values);
}

TFacilityChart::TFacilityChart(QWidget* parent, std::function<void(double, double)> clicked)
    : QChartView(PlainChart(tr("Facility and discrimination")), parent),
      questions_(new QScatterSeries),
      selected_(new QScatterSeries) {
  setObjectName("FacilityChart");
  setRenderHint(QPainter::Antialiasing);
  setMinimumSize(300, 240);
  questions_->setMarkerSize(11);
  questions_->setColor(QColor(70, 110, 170));
  selected_->setMarkerSize(17);
  selected_->setColor(QColor(220, 120, 30));
  // The limits of the findings, drawn as lines: below the level line the question did not
  // discriminate; left and right of the upright ones it was too hard or too easy.
  const auto line = [this](QPointF from, QPointF to) {
    auto* series = new QLineSeries;
    series->append(from);
    series->append(to);
    series->setPen(QPen(QColor(180, 180, 180), 1, Qt::DashLine));
    chart()->addSeries(series);
  };
  line({0, results::PoorDiscrimination}, {1, results::PoorDiscrimination});
  line({results::HardFacility, -1}, {results::HardFacility, 1});
  line({results::EasyFacility, -1}, {results::EasyFacility, 1});
  chart()->addSeries(questions_);
  chart()->addSeries(selected_);
  QValueAxis* x = Axis(chart(), Qt::AlignBottom, tr("Facility (share right)"), 0, 1);
  QValueAxis* y = Axis(chart(), Qt::AlignLeft, tr("Discrimination (item-rest)"), -1, 1);
  // Every series, the three dashed lines included, is attached to both axes, so all of them share
  // one scale.
  for (QAbstractSeries* series : chart()->series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
  for (QScatterSeries* series : {questions_, selected_})
    connect(series, &QScatterSeries::clicked, this, [clicked](const QPointF& at) { clicked(at.x(), at.y()); });
  connect(questions_, &QScatterSeries::hovered, this, [this](const QPointF& at, bool entered) {
    // The tooltip needs a controller from an earlier Show. Until then, or when the cursor leaves a
    // dot, the tooltip is hidden; a point with no question near it leaves the tooltip as it was.
    if (!entered || !shown_) return QToolTip::hideText();
    const int near = shown_->QuestionNear(at.x(), at.y());
    if (near < 0) return;
    const results::TQuestionFigures& q = shown_->Figures().Questions[static_cast<size_t>(near)];
    QToolTip::showText(QCursor::pos(), tr("Question %1: facility %2, discrimination %3")
                                           .arg(Qt8(results::PlaceText(q)), Qt8(results::FigureText(q.Facility)),
                                                Qt8(results::FigureText(q.ItemRest))));
  });
}

void TFacilityChart::Show(const TResultsController& results) {
  // Only a pointer is kept, so the controller must stay alive, or be replaced by a later Show,
  // before the next hover.
  shown_ = &results;
  QList<QPointF> points, selected;
  const auto& questions = results.Figures().Questions;
  for (size_t i = 0; i < questions.size(); ++i) {
    if (!questions[i].Facility || !questions[i].ItemRest) continue;
    const QPointF point(*questions[i].Facility, *questions[i].ItemRest);
    (static_cast<int>(i) == results.Selected() ? selected : points) << point;
  }
  questions_->replace(points);
  selected_->replace(selected);
}

TAnswerBars::TAnswerBars(QWidget* parent) : QChartView(PlainChart(QString()), parent) {
  setObjectName("AnswerBars");
  setRenderHint(QPainter::Antialiasing);
  setMinimumSize(220, 180);
}

void TAnswerBars::Show(const TResultsController& results) {
  const int selected = results.Selected();
  // With no question selected, the bars and the title are cleared.
  if (selected < 0) {
    ClearChart(chart());
    chart()->setTitle(QString());
    return;
  }
  const results::TQuestionFigures& q = results.Figures().Questions[static_cast<size_t>(selected)];
  chart()->setTitle(tr("Answers to question %1").arg(Qt8(results::PlaceText(q))));
  QStringList answers;
  QList<qreal> shares;
  for (size_t a = 0; a < q.Answers.size(); ++a) {
    const QString letter(QChar(q.Answers[a]));
    answers << (q.Answers[a] == q.Key ? tr("%1 (key)").arg(letter) : letter);
    // Shares are fractions, drawn as percentages on a 0 to 100 axis: a share of 0.25 becomes a bar
    // of 25.
    shares << q.Choices[a] * 100;
  }
  answers << tr("blank");
  shares << q.Blank * 100;
  // Blank always gets a bar, while "several" gets one only when its share is above 0.
  if (q.Several > 0) {
    answers << tr("several");
    shares << q.Several * 100;
  }
  ShowBars(chart(), answers, shares, 100, tr("% of pupils"));
}

}  // namespace editor
