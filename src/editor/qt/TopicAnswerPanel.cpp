#include "editor/qt/TopicAnswerPanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Translate.h"
#include "editor/qt/PanelWidgets.h"
#include "questions/MechQuestion.h"

namespace editor {
namespace {

// The width a check list needs to show each of its rows whole, as the style sizes a row with its
// check box, its text and their margins, and the list's frame.
int WidthForRows(const QListWidget& list) {
  QStyleOptionViewItem row;
  row.initFrom(&list);
  row.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  row.font = list.font();
  int widest = 0;
  for (int i = 0; i < list.count(); ++i) {
    row.text = list.item(i)->text();
    widest = std::max(widest, list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &row, QSize(), &list).width());
  }
  return widest + 2 * list.frameWidth();
}

}  // namespace

TTopicAnswerPanel::TTopicAnswerPanel(QWidget* parent, IPanelHost& host) : QWidget(parent), host_(host) {
  auto* row = TightLayout<QHBoxLayout>(this);

  auto* topics = new QWidget(this);
  auto* topicsLayout = TightLayout<QVBoxLayout>(topics);
  auto* topicLabel = HeadingLabel(tr("Topic area"), topics);
  topicLabel->setObjectName("TopicLabel");
  topicsLayout->addWidget(topicLabel);
  TopicListbox = new QListWidget(topics);
  TopicListbox->setObjectName("TopicListbox");
  TopicListbox->setSelectionMode(QAbstractItemView::NoSelection);
  TopicListbox->setFocusPolicy(Qt::StrongFocus);
  // White with black text in every state, so that the topics stay readable while browsing, when
  // the list is disabled. A palette, not a style sheet, whose style costs every paint of the list.
  QPalette colours = TopicListbox->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, Qt::white);
    colours.setColor(group, QPalette::Text, Qt::black);
  }
  TopicListbox->setPalette(colours);
  for (int i = 0; i < questions::TopicCount; ++i) {
    auto* item = new QListWidgetItem(Qt8(common::Tr("Topics", questions::TopicName(i).c_str())), TopicListbox);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(0, 14));
  }
  topicsLayout->addWidget(TopicListbox, 1);
  // The column is 141 pixels wide, or as wide as the topics' names in another language need.
  constexpr int TopicsWidth = 141;

  topics->setFixedWidth(std::max(TopicsWidth, WidthForRows(*TopicListbox)));
  row->addWidget(topics);
  connect(TopicListbox, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (host_.Showing()) return;
    const int topic = TopicListbox->row(item);
    const bool ticked = item->checkState() == Qt::Checked;
    host_.Command([topic, ticked](auto& c) { c.SetTopicTicked(topic, ticked); });
  });

  auto* answers = new QWidget(this);
  row->addWidget(VerticalLine(this));
  auto* answerLabel = new QLabel(tr("  Correct answer"), answers);
  answerLabel->setObjectName("AnswerLabel");
  // The column is 96 pixels wide, or as wide as a longer label in another language needs; the
  // answers stay centred under the label.
  constexpr int ColumnWidth = 96;
  const int width = std::max(ColumnWidth, answerLabel->fontMetrics().horizontalAdvance(answerLabel->text()) + 4);
  answers->setFixedWidth(width);
  answerLabel->setGeometry(0, 0, width, 16);
  AnswerBox = new QGroupBox(answers);
  AnswerBox->setObjectName("AnswerRG");
  AnswerBox->setGeometry(16 + (width - ColumnWidth) / 2, 20, 64, 182);
  auto* radios = new QVBoxLayout(AnswerBox);
  AnswerRG = new QButtonGroup(this);
  for (int i = 0; i < questions::DefaultAnswerSlots; ++i) {
    auto* radio = new QRadioButton(QString(QChar(u'A' + i)), AnswerBox);
    radio->setObjectName(QString("Answer%1").arg(QChar(u'A' + i)));
    AnswerRG->addButton(radio, i);
    radio->installEventFilter(this);
    radios->addWidget(radio);
  }
  row->addWidget(answers);
  connect(AnswerRG, &QButtonGroup::idClicked, this, [this](int answer) {
    if (!host_.Showing()) host_.Command([answer](auto& c) { c.SetAnswerSelection(answer); });
  });
}

void TTopicAnswerPanel::SetUiTexts() {
  SetHint(AnswerBox, tr("Select the correct answer for the question"));
  SetHint(TopicListbox, tr("Tick one or more boxes to show topic areas"));
}

void TTopicAnswerPanel::Show(const TEditController& c) {
  // An exclusive group cannot show "no selection" while it is exclusive.
  AnswerRG->setExclusive(false);
  for (QAbstractButton* radio : AnswerRG->buttons()) radio->setChecked(AnswerRG->id(radio) == c.AnswerIndex);
  AnswerRG->setExclusive(true);
  for (int i = 0; i < TopicListbox->count(); ++i)
    TopicListbox->item(i)->setCheckState(c.TopicTicks & (1u << i) ? Qt::Checked : Qt::Unchecked);
}

QList<QWidget*> TTopicAnswerPanel::TabChain() const {
  QList<QWidget*> chain{TopicListbox};
  for (QAbstractButton* radio : AnswerRG->buttons()) chain << radio;
  return chain;
}

bool TTopicAnswerPanel::eventFilter(QObject* watched, QEvent* event) {
  const int answer = AnswerRG->id(qobject_cast<QAbstractButton*>(watched));
  if (answer < 0) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    // Tabbing into the correct answers lands on the one chosen, or on A when there is none.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    QAbstractButton* chosen = AnswerRG->button(std::max(0, host_.Controller().AnswerIndex));
    if (chosen != watched && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
      chosen->setFocus(reason);
  }
  if (event->type() == QEvent::KeyPress) {
    // The arrow keys choose the correct answer.
    const auto* key = static_cast<QKeyEvent*>(event);
    const int step = key->key() == Qt::Key_Up || key->key() == Qt::Key_Left    ? -1
                     : key->key() == Qt::Key_Down || key->key() == Qt::Key_Right ? 1
                                                                                 : 0;
    if (step != 0 && key->modifiers() == Qt::NoModifier) {
      const int next = std::clamp(answer + step, 0, questions::DefaultAnswerSlots - 1);
      QAbstractButton* radio = AnswerRG->button(next);
      radio->setFocus(Qt::TabFocusReason);
      radio->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace editor
