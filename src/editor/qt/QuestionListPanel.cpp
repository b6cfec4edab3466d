/*
 * Builds the question list panel and passes what the user does in it to the host as commands. The
 * constructor lays out a heading, the filter bar from CreateFilterBar and a list view over
 * TQuestionRows. Show, called with the controller, brings the rows, the current row and the
 * enabled state up to date. ApplyFilter gathers the box's words and the menu's ticks into one
 * TFilterCriteria. Changes that Qt reports while the host is showing are not turned into commands,
 * so that setting the widgets from the controller does not send them back to it.
 */
#include "editor/qt/QuestionListPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Translate.h"
#include "editor/EditorText.h"
#include "editor/qt/AccessKeys.h"
#include "editor/qt/PanelWidgets.h"
#include "editor/qt/QuestionRowPainter.h"
#include "editor/qt/QuestionRows.h"
#include "results/FigureText.h"
#include "results/Findings.h"

namespace editor {

TQuestionListPanel::TQuestionListPanel(QWidget* parent, IPanelHost& host)
    : QWidget(parent), host_(host), rows_(new TQuestionRows(this, host)) {
  setMinimumWidth(30);
  auto* layout = TightLayout<QVBoxLayout>(this);
  auto* label = HeadingLabel(tr("Question list"), this);
  label->setObjectName("QuestionListLabel");
  layout->addWidget(label);
  layout->addWidget(CreateFilterBar());
  Qlistbox = new QListView(this);
  Qlistbox->setObjectName("Qlistbox");
  Qlistbox->setModel(rows_);
  Qlistbox->setItemDelegate(new TQuestionRowPainter(Qlistbox));
  Qlistbox->setSelectionMode(QAbstractItemView::SingleSelection);
  // All rows share one height, the rows' size hint, so the view need not ask each row for its
  // size.
  Qlistbox->setUniformItemSizes(true);
  // A bank of many questions shows its first rows at once and places the others in the
  // moments that follow, rather than keeping the window blank until all are placed.
  Qlistbox->setLayoutMode(QListView::Batched);
  Qlistbox->setBatchSize(2000);
  Qlistbox->installEventFilter(this);
  // Rows are moved by dragging within the list, and the model's moveRows turns a drop into a
  // MoveEntry command.
  Qlistbox->setDragDropMode(QAbstractItemView::InternalMove);
  Qlistbox->setDefaultDropAction(Qt::MoveAction);
  layout->addWidget(Qlistbox, 1);
  connect(Qlistbox->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    // The row is turned into the controller's entry through Visible(), since with a filter on, row
    // and entry differ. A current row set while the host is showing is not sent back as a click.
    if (!host_.Showing()) host_.Command([index = rows_->EntryAt(current.row())](auto& c) { c.QlistboxClick(index); });
  });
}

// The list asks the rows for their labels as long as it exists.
TQuestionListPanel::~TQuestionListPanel() { delete Qlistbox; }

QWidget* TQuestionListPanel::CreateFilterBar() {
  auto* bar = FilterBar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 2, 0, 2);
  row->setSpacing(2);
  FilterBox = new QLineEdit(bar);
  FilterBox->setObjectName("FilterBox");
  FilterBox->setPlaceholderText(tr("Filter"));
  // The clear button shows over some text only: its picture is loaded when there is text.
  connect(FilterBox, &QLineEdit::textChanged, FilterBox, [box = FilterBox](const QString& text) {
    if (!text.isEmpty()) box->setClearButtonEnabled(true);
  });
  FilterBox->installEventFilter(this);
  SetHint(FilterBox, tr("Type words to list only the questions with them; Escape clears the filter"));
  row->addWidget(FilterBox, 1);
  FilterBtn = new QToolButton(bar);
  FilterBtn->setObjectName("FilterBtn");
  FilterBtn->setText(tr("Topics"));
  FilterBtn->setPopupMode(QToolButton::InstantPopup);
  SetHint(FilterBtn, tr("List only questions in some topic areas, with a picture, or without a correct answer"));
  auto* menu = new QMenu(FilterBtn);
  menu->setObjectName("FilterMenu");
  TAccessKeys keys;
  // The fixed items' marked letters are taken before the topic names are marked, so the topics'
  // marks are chosen with those letters already taken.
  for (const QString& fixed : {tr("Has a &picture"), tr("No correct a&nswer"), tr("Never &used in a test"),
                               tr("Did not &discriminate"), tr("&Clear the filter")})
    keys.Take(fixed);
  for (int i = 0; i < questions::TopicCount; ++i) {
    FilterTopics[i] = menu->addAction(keys.Mark(Qt8(common::Tr("Topics", questions::TopicName(i).c_str()))));
    FilterTopics[i]->setCheckable(true);
  }
  menu->addSeparator();
  FilterPictureItem = menu->addAction(tr("Has a &picture"));
  FilterPictureItem->setCheckable(true);
  FilterNoAnswerItem = menu->addAction(tr("No correct a&nswer"));
  FilterNoAnswerItem->setCheckable(true);
  menu->addSeparator();
  FilterNeverUsedItem = menu->addAction(tr("Never &used in a test"));
  FilterNeverUsedItem->setCheckable(true);
  FilterPoorItem = menu->addAction(tr("Did not &discriminate"));
  FilterPoorItem->setCheckable(true);
  FilterPoorItem->setToolTip(tr("Its discrimination in the last test that used it was below %1")
                                 .arg(Qt8(results::FigureText(results::PoorDiscrimination))));
  menu->setToolTipsVisible(true);
  menu->addSeparator();
  QAction* clear = menu->addAction(tr("&Clear the filter"));
  FilterBtn->setMenu(menu);
  row->addWidget(FilterBtn);
  // Each change of the words filters at once, including the clearing done by Escape or by the
  // menu's clear item.
  connect(FilterBox, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  // Any item chosen in the menu, ticked or unticked, filters again. The clear item first unticks
  // every condition and empties the box.
  connect(menu, &QMenu::triggered, this, [this, clear](QAction* action) {
    if (action == clear) {
      for (QAction* topic : FilterTopics) topic->setChecked(false);
      FilterPictureItem->setChecked(false);
      FilterNoAnswerItem->setChecked(false);
      FilterNeverUsedItem->setChecked(false);
      FilterPoorItem->setChecked(false);
      FilterBox->clear();
    }
    ApplyFilter();
  });
  return bar;
}

void TQuestionListPanel::ApplyFilter() {
  // Changes made while the host is showing are not sent as a new filter.
  if (host_.Showing()) return;
  TFilterCriteria criteria;
  // A character outside the code page is looked for as the questions store it, as a reference.
  criteria.Words = BoxTextToRecord(FilterBox->text().toStdU16String());
  for (int i = 0; i < questions::TopicCount; ++i)
    if (FilterTopics[i]->isChecked()) criteria.Topics |= static_cast<uint16_t>(1u << i);
  criteria.HasPicture = FilterPictureItem->isChecked();
  criteria.NoCorrectAnswer = FilterNoAnswerItem->isChecked();
  criteria.NeverUsed = FilterNeverUsedItem->isChecked();
  criteria.PoorDiscrimination = FilterPoorItem->isChecked();
  // The words are left out because the box shows them itself: the star on the button marks only
  // the conditions hidden in the menu.
  const bool filtered = criteria.Topics || criteria.HasPicture || criteria.NoCorrectAnswer || criteria.NeverUsed ||
                        criteria.PoorDiscrimination;
  FilterBtn->setText(filtered ? tr("Topics *", "the filter button while a filter is on") : tr("Topics"));
  host_.Command([&criteria](auto& c) { c.SetFilter(criteria); });
}

void TQuestionListPanel::SetUiTexts() { SetHint(Qlistbox, tr("Click to select a question")); }

void TQuestionListPanel::ShowRows(const TEditController& c) {
  // The rows are refreshed only when the controller's list revision differs from the one last
  // shown. The stored revision starts at ~0u, so a first Show refreshes unless the controller's
  // revision is that value.
  if (c.ListRevision != shownListRevision_) {
    shownListRevision_ = c.ListRevision;
    rows_->Refresh();
  }
  const std::vector<size_t>& visible = c.Visible();
  // Visible() is searched as a sorted list of entries. With visible {2, 5, 9} and entry 5
  // selected, the current row is 1; with entry 4, which the filter hides, no row is current.
  const auto shown = std::lower_bound(visible.begin(), visible.end(), static_cast<size_t>(c.List.ItemIndex));
  const bool listed = c.List.ItemIndex >= 0 && shown != visible.end() && *shown == static_cast<size_t>(c.List.ItemIndex);
  Qlistbox->setCurrentIndex(listed ? rows_->index(static_cast<int>(shown - visible.begin())) : QModelIndex());
}

void TQuestionListPanel::Show(const TEditController& controller, const TControlStates& states) {
  ShowRows(controller);
  Qlistbox->setEnabled(states.ListEnabled);
  FilterBox->setEnabled(states.ListEnabled);
  FilterBtn->setEnabled(states.ListEnabled);
}

void TQuestionListPanel::FocusFilter() {
  FilterBox->setFocus(Qt::ShortcutFocusReason);
  FilterBox->selectAll();
}

QList<QWidget*> TQuestionListPanel::TabChain() const { return {FilterBox, FilterBtn, Qlistbox}; }

// Delete in the list becomes the controller's delete command and is consumed. Escape in the filter
// box clears it only when it has text; otherwise the key is left to the usual handling.
bool TQuestionListPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == Qlistbox && key->key() == Qt::Key_Delete) {
      host_.Command([](auto& c) { c.QlistboxDeleteKey(); });
      return true;
    }
    if (watched == FilterBox && key->key() == Qt::Key_Escape && !FilterBox->text().isEmpty()) {
      FilterBox->clear();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace editor
