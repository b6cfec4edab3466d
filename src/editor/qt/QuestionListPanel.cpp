#include "editor/qt/QuestionListPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "common/Translate.h"
#include "editor/EditorText.h"
#include "editor/qt/AccessKeys.h"
#include "editor/qt/PanelWidgets.h"

namespace editor {

namespace {

// A row of the list. Its label is made from its entry when the list first asks for it, so that a
// bank of many questions costs labels for the rows on screen only, and kept until the row shows
// another entry. Its tick is its entry's until the list sets one (when the user ticks the row, or
// the tick changes), so that a row holds no value of its own until then.
class TQuestionListItem final : public QListWidgetItem {
public:
  static constexpr int Type = QListWidgetItem::UserType + 1;
  static constexpr int RowHeight = 14;

  TQuestionListItem(const std::function<QString(size_t)>& labels, size_t entry, Qt::CheckState state)
      : QListWidgetItem(nullptr, Type), labels_(labels), entry_(entry), state_(state) {
    setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
  }
  void ShowEntry(size_t entry, Qt::CheckState state) {
    entry_ = entry;
    state_ = state;
    label_ = QString();
    labelled_ = false;
  }
  QVariant data(int role) const override {
    switch (role) {
      case Qt::DisplayRole:
        if (!labelled_) label_ = labels_(entry_);
        labelled_ = true;
        return label_;
      case Qt::SizeHintRole:
        return QSize(0, RowHeight);
      case Qt::CheckStateRole: {
        const QVariant set = QListWidgetItem::data(role);
        return set.isValid() ? set : QVariant(state_);
      }
      default:
        return QListWidgetItem::data(role);
    }
  }

private:
  const std::function<QString(size_t)>& labels_;
  size_t entry_;
  Qt::CheckState state_;
  mutable QString label_;
  mutable bool labelled_ = false;
};

}  // namespace

TQuestionListPanel::TQuestionListPanel(QWidget* parent, IPanelHost& host)
    : QWidget(parent), host_(host), labels_([this](size_t entry) {
        // A row may be painted between a change that drops entries and the rows' update: a row
        // whose entry is gone shows nothing until then.
        const TEditController& c = host_.Controller();
        return entry < c.List.Entries.size() ? Qt8(c.EntryLabel(entry)) : QString();
      }) {
  setMinimumWidth(30);
  auto* layout = TightLayout<QVBoxLayout>(this);
  auto* label = HeadingLabel(tr("Question list"), this);
  label->setObjectName("QuestionListLabel");
  layout->addWidget(label);
  layout->addWidget(CreateFilterBar());
  Qlistbox = new QListWidget(this);
  Qlistbox->setObjectName("Qlistbox");
  Qlistbox->setUniformItemSizes(true);
  Qlistbox->installEventFilter(this);
  Qlistbox->setDragDropMode(QAbstractItemView::InternalMove);
  Qlistbox->setDefaultDropAction(Qt::MoveAction);
  layout->addWidget(Qlistbox, 1);
  connect(Qlistbox, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!host_.Showing()) host_.Command([index = EntryAt(row)](auto& c) { c.QlistboxClick(index); });
  });
  connect(Qlistbox, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (host_.Showing()) return;
    const int index = EntryAt(Qlistbox->row(item));
    const bool checked = item->checkState() == Qt::Checked;
    host_.Command([index, checked](auto& c) { c.SetChecked(index, checked); });
  });
  // A dropped entry: the list has moved the row itself; the controller moves the entry, and the
  // list is then shown again from it.
  connect(Qlistbox->model(), &QAbstractItemModel::rowsMoved, this,
          [this](const QModelIndex&, int first, int, const QModelIndex&, int before) {
            if (host_.Showing()) return;
            const auto& visible = host_.Controller().Visible();
            if (visible.empty()) return;
            const size_t from = static_cast<size_t>(EntryAt(first));
            size_t to = static_cast<size_t>(before) < visible.size() ? visible[static_cast<size_t>(before)] : visible.back() + 1;
            if (to > from) --to;  // the entry leaves its place first
            shownListRevision_ = ~0u;
            host_.Command([from, to](auto& c) { c.MoveEntry(from, to); });
          });
}

// The rows ask labels_ for their labels as long as they exist.
TQuestionListPanel::~TQuestionListPanel() { delete Qlistbox; }

// Rows show the filter's matches: row r is entry Visible()[r].
int TQuestionListPanel::EntryAt(int row) {
  const auto& visible = host_.Controller().Visible();
  return row >= 0 && static_cast<size_t>(row) < visible.size() ? static_cast<int>(visible[static_cast<size_t>(row)]) : -1;
}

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
  for (const QString& fixed : {tr("Has a &picture"), tr("No correct a&nswer"), tr("&Clear the filter")})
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
  QAction* clear = menu->addAction(tr("&Clear the filter"));
  FilterBtn->setMenu(menu);
  row->addWidget(FilterBtn);
  connect(FilterBox, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  connect(menu, &QMenu::triggered, this, [this, clear](QAction* action) {
    if (action == clear) {
      for (QAction* topic : FilterTopics) topic->setChecked(false);
      FilterPictureItem->setChecked(false);
      FilterNoAnswerItem->setChecked(false);
      FilterBox->clear();
    }
    ApplyFilter();
  });
  return bar;
}

void TQuestionListPanel::ApplyFilter() {
  if (host_.Showing()) return;
  TFilterCriteria criteria;
  // A character outside the code page is looked for as the questions store it, as a reference.
  criteria.Words = BoxTextToRecord(FilterBox->text().toStdU16String());
  for (int i = 0; i < questions::TopicCount; ++i)
    if (FilterTopics[i]->isChecked()) criteria.Topics |= static_cast<uint16_t>(1u << i);
  criteria.HasPicture = FilterPictureItem->isChecked();
  criteria.NoCorrectAnswer = FilterNoAnswerItem->isChecked();
  const bool filtered = criteria.Topics || criteria.HasPicture || criteria.NoCorrectAnswer;
  FilterBtn->setText(filtered ? tr("Topics *", "the filter button while a filter is on") : tr("Topics"));
  host_.Command([&criteria](auto& c) { c.SetFilter(criteria); });
}

void TQuestionListPanel::SetUiTexts() { SetHint(Qlistbox, tr("Click to select a question")); }

void TQuestionListPanel::ShowRows(const TEditController& c) {
  const std::vector<size_t>& visible = c.Visible();
  if (c.ListRevision != shownListRevision_) {
    shownListRevision_ = c.ListRevision;
    Qlistbox->setUpdatesEnabled(false);
    // An entry shows a check box, ticked or not.
    const auto stateOf = [&](size_t row) { return c.List.Entries[visible[row]].Checked ? Qt::Checked : Qt::Unchecked; };
    const size_t kept = std::min(static_cast<size_t>(Qlistbox->count()), visible.size());
    for (size_t row = 0; row < kept; ++row) {
      QListWidgetItem* item = Qlistbox->item(static_cast<int>(row));
      if (item->type() != TQuestionListItem::Type) {  // not one of ours: made again
        delete Qlistbox->takeItem(static_cast<int>(row));
        Qlistbox->insertItem(static_cast<int>(row), new TQuestionListItem(labels_, visible[row], stateOf(row)));
        continue;
      }
      static_cast<TQuestionListItem*>(item)->ShowEntry(visible[row], stateOf(row));
      if (item->checkState() != stateOf(row)) item->setCheckState(stateOf(row));  // a tick the list set earlier
    }
    // Rows beyond those are removed or added while the list's model keeps quiet, and the view then
    // starts afresh once: told of each row, it works for each (a view not shown yet restarts a timer).
    if (static_cast<size_t>(Qlistbox->count()) != visible.size()) {
      {
        const QSignalBlocker quiet(Qlistbox->model());
        while (static_cast<size_t>(Qlistbox->count()) > visible.size()) delete Qlistbox->takeItem(Qlistbox->count() - 1);
        for (size_t row = kept; row < visible.size(); ++row)
          Qlistbox->addItem(new TQuestionListItem(labels_, visible[row], stateOf(row)));
      }
      Qlistbox->reset();
    }
    Qlistbox->setUpdatesEnabled(true);
  }
  const auto shown = std::lower_bound(visible.begin(), visible.end(), static_cast<size_t>(c.List.ItemIndex));
  const bool listed = c.List.ItemIndex >= 0 && shown != visible.end() && *shown == static_cast<size_t>(c.List.ItemIndex);
  Qlistbox->setCurrentRow(listed ? static_cast<int>(shown - visible.begin()) : -1);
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
