/*
 * Builds the dictionary edit dialog as three tabs, added words, auto-correct pairs and excluded
 * words, each with an explanation, edits, a list and Add and Delete buttons. Every user action is
 * handed to a TDictionaryEditController and followed by Refresh, which redraws texts, tab
 * visibility, lists, selections, edits and button states from the controller. Refresh leaves lists
 * and edits untouched when they already show the controller's state, so typing keeps its cursor
 * and lists keep their scroll position. refreshing_ mutes the auto-correct list's selection
 * signals while Refresh sets them.
 */
#include "spell/qt/DictionaryEditDialog.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTabWidget>
#include <QTreeWidget>

#include "spell/qt/Utf8Text.h"

namespace spell {
namespace {

// The dialog is wider than its first design, so that words and replacements show in full; the
// lists, the edits and the explanations take the extra room, the buttons move right by it.
constexpr int Wider = 160;

// No button is auto-default, so a focused button does not take Enter.
QPushButton* Button(QWidget* parent, const char* name, int left, int top) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setGeometry(left, top, 75, 23);
  b->setAutoDefault(false);
  return b;
}

QLabel* Explanation(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Spans the page: 289 + 160 = 449 px.
  label->setGeometry(8, 8, 289 + Wider, 41);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

TDictionaryEditDialog::TDictionaryEditDialog(TDictionaryEditController& controller, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      controller_(controller) {
  setObjectName("CustomDictionaryEditDialog");
  setModal(true);
  QFont dialogFont = font();
  dialogFont.setPointSize(8);
  setFont(dialogFont);
  setFixedSize(314 + Wider, 333);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName("PageControl");
  PageControl->setGeometry(0, 0, 313 + Wider, 297);
  addedPage_ = MakeWordPage(wpAdded, "AddedWordsSheet");

  AutoCorrectWordsSheet = new QWidget;
  AutoCorrectWordsSheet->setObjectName("AutoCorrectWordsSheet");
  AutoCorrectWordsExplain = Explanation(AutoCorrectWordsSheet, "AutoCorrectWordsExplain");
  ReplaceEditLabel = new QLabel(AutoCorrectWordsSheet);
  ReplaceEditLabel->move(8, 48);
  WithEditLabel = new QLabel(AutoCorrectWordsSheet);
  // Each auto-correct edit takes half of Wider: ReplaceEdit is 81 + 80 = 161 px wide, and WithEdit
  // starts at 96 + 80 = 176.
  WithEditLabel->move(96 + Wider / 2, 48);
  ReplaceEdit = new QLineEdit(AutoCorrectWordsSheet);
  ReplaceEdit->setObjectName("ReplaceEdit");
  ReplaceEdit->setGeometry(8, 64, 81 + Wider / 2, 21);
  WithEdit = new QLineEdit(AutoCorrectWordsSheet);
  WithEdit->setObjectName("WithEdit");
  WithEdit->setGeometry(96 + Wider / 2, 64, 121 + Wider / 2, 21);
  ReplaceEditLabel->setBuddy(ReplaceEdit);
  WithEditLabel->setBuddy(WithEdit);
  AutoCorrectList = new QTreeWidget(AutoCorrectWordsSheet);
  AutoCorrectList->setObjectName("AutoCorrectList");
  AutoCorrectList->setGeometry(8, 91, 209 + Wider, 170);
  AutoCorrectList->setColumnCount(2);
  AutoCorrectList->setHeaderHidden(true);
  AutoCorrectList->setRootIsDecorated(false);
  AutoCorrectList->setColumnWidth(0, 88 + Wider / 2);  // the distance between the two edits
  AddAutoCorrectButton = Button(AutoCorrectWordsSheet, "AddAutoCorrectButton", 224 + Wider, 64);
  DeleteAutoCorrectButton = Button(AutoCorrectWordsSheet, "DeleteAutoCorrectButton", 224 + Wider, 91);
  // Added between the two word pages, so the tabs run added words, auto-correct, excluded words.
  PageControl->addTab(AutoCorrectWordsSheet, "");
  excludedPage_ = MakeWordPage(wpExcluded, "ExcludedWordsSheet");

  // textEdited comes only from the user, not from setText, so Refresh setting the edits does not
  // call back here.
  connect(ReplaceEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    controller_.EditReplace(text.toStdString());
    Refresh();
  });
  connect(WithEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    controller_.EditWith(text.toStdString());
    Refresh();
  });
  connect(ReplaceEdit, &QLineEdit::returnPressed, this, [this] {
    // An empty Replace edit keeps the focus, as there is nothing to replace yet.
    if (!ReplaceEdit->text().isEmpty()) WithEdit->setFocus();
  });
  connect(WithEdit, &QLineEdit::returnPressed, this, [this] {
    if (AddAutoCorrectButton->isEnabled()) AddAutoCorrectButton->click();
  });
  connect(AutoCorrectList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // A null item, as when the list is emptied, tells the controller nothing.
    if (refreshing_ || !item) return;
    controller_.SelectPair(AutoCorrectList->indexOfTopLevelItem(item));
    Refresh();
  });
  // A pair deselected (not replaced by another) leaves the edits to say what Add and Delete do:
  // looked at a moment later, once a new selection would have arrived.
  connect(AutoCorrectList, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (refreshing_ || !AutoCorrectList->selectedItems().isEmpty()) return;
    // The single shot is tied to this, so it does not run once the dialog is gone; the Replace
    // text is handed back as if typed, and Refresh shows what the controller then makes of it.
    QTimer::singleShot(5, this, [this] {
      if (!AutoCorrectList->selectedItems().isEmpty()) return;
      controller_.EditReplace(ReplaceEdit->text().toStdString());
      Refresh();
    });
  });
  connect(AddAutoCorrectButton, &QPushButton::clicked, this, [this] {
    controller_.AddPair();
    Refresh();
  });
  connect(DeleteAutoCorrectButton, &QPushButton::clicked, this, [this] {
    controller_.DeletePair();
    Refresh();
  });

  OK = Button(this, "OK", 231 + Wider, 304);
  // With no default button, Enter in an edit runs only its returnPressed handler and does not
  // close the dialog.
  OK->setDefault(false);
  connect(OK, &QPushButton::clicked, this, &QDialog::accept);
  HelpButton = Button(this, "HelpButton", 150 + Wider, 304);
  HelpButton->setVisible(HelpButtonVisible(controller_.CommandsVisible, controller_.Help));
  HelpButton->setEnabled(controller_.CommandsEnabled.Has(sdcHelp));
  connect(HelpButton, &QPushButton::clicked, this, [this] { controller_.Help.Open(); });
  // Filled only once every page and connection exists.
  controller_.Fill();
  Refresh();
}

TDictionaryEditDialog::TWordPageWidgets TDictionaryEditDialog::MakeWordPage(TWordPage which, const char* name) {
  TWordPageWidgets w;
  // The page has no parent until addTab below places it in PageControl.
  w.page = new QWidget;
  w.page->setObjectName(name);
  w.explanation = Explanation(w.page, "Explanation");
  w.editLabel = new QLabel(w.page);
  w.editLabel->move(8, 48);
  w.edit = new QLineEdit(w.page);
  w.edit->setObjectName("WordEdit");
  w.edit->setGeometry(8, 64, 209 + Wider, 21);
  w.editLabel->setBuddy(w.edit);
  w.list = new QListWidget(w.page);
  w.list->setObjectName("WordList");
  w.list->setGeometry(8, 91, 209 + Wider, 170);
  w.add = Button(w.page, "AddButton", 224 + Wider, 64);
  w.remove = Button(w.page, "DeleteButton", 224 + Wider, 91);
  PageControl->addTab(w.page, "");
  // The lambdas capture the button and list pointers, not w, which is a local returned by value.
  QPushButton* add = w.add;
  // which picks the controller's list, so both word pages share this code.
  connect(w.edit, &QLineEdit::textEdited, this, [this, which](const QString& text) {
    controller_.EditWord(which, text.toStdString());
    Refresh();
  });
  connect(w.edit, &QLineEdit::returnPressed, this, [add] {
    if (add->isEnabled()) add->click();
  });
  QListWidget* list = w.list;
  // itemClicked comes only from the user's clicks, so Refresh's setCurrentRow does not come back
  // here and the word pages need no refreshing_ check.
  connect(w.list, &QListWidget::itemClicked, this, [this, which, list](QListWidgetItem* item) {
    controller_.SelectWord(which, list->row(item));
    Refresh();
  });
  connect(w.add, &QPushButton::clicked, this, [this, which] {
    controller_.AddWord(which);
    Refresh();
  });
  connect(w.remove, &QPushButton::clicked, this, [this, which] {
    controller_.DeleteWord(which);
    Refresh();
  });
  return w;
}

void TDictionaryEditDialog::ShowWordPage(TWordPageWidgets& w, const TDictionaryEditController::TWordList& state) {
  QStringList items;
  for (const std::string& word : state.words) items << Qt8(word);
  QStringList shown;
  for (int i = 0; i < w.list->count(); ++i) shown << w.list->item(i)->text();
  // The list is refilled only when its texts differ from the controller's words, so an unchanged
  // list keeps its items and scroll position.
  if (shown != items) {
    w.list->clear();
    w.list->addItems(items);
  }
  // -1 leaves no current row; clearSelection then removes any highlight left behind.
  w.list->setCurrentRow(state.selected);
  if (state.selected >= 0) w.list->scrollToItem(w.list->item(state.selected));
  else w.list->clearSelection();
  // setText would move the cursor to the end, so it runs only when the controller's text differs
  // from what the user typed.
  if (w.edit->text() != Qt8(state.edit)) w.edit->setText(Qt8(state.edit));
  w.add->setEnabled(state.addEnabled);
  w.remove->setEnabled(state.deleteEnabled);
}

void TDictionaryEditDialog::Refresh() {
  const TDictionaryEditController& c = controller_;
  refreshing_ = true;
  setWindowTitle(Qt8(c.Caption));
  const struct {
    TWordPageWidgets& widgets;
    const TDictionaryEditController::TWordList& state;
    const std::string &page, &explanation, &label;
    bool visible;
  } pages[] = {{addedPage_, c.Added, c.AddedPage, c.AddedExplanation, c.AddedEditLabel, c.AddedVisible},
               {excludedPage_, c.Excluded, c.ExcludedPage, c.ExcludedExplanation, c.ExcludedEditLabel, c.ExcludedVisible}};
  // Each element binds one word page's widgets to its controller state and texts, so one loop
  // draws both pages.
  for (const auto& p : pages) {
    const int index = PageControl->indexOf(p.widgets.page);
    PageControl->setTabText(index, Qt8(p.page));
    PageControl->setTabVisible(index, p.visible);
    p.widgets.explanation->setText(Qt8(p.explanation));
    p.widgets.editLabel->setText(Qt8(p.label));
    // Each label is resized to its new text, which may be a translation of any length.
    p.widgets.editLabel->adjustSize();
    p.widgets.add->setText(Qt8(c.AddButton));
    p.widgets.remove->setText(Qt8(c.DeleteButton));
    ShowWordPage(p.widgets, p.state);
  }
  const int autoIndex = PageControl->indexOf(AutoCorrectWordsSheet);
  PageControl->setTabText(autoIndex, Qt8(c.AutoCorrectPage));
  PageControl->setTabVisible(autoIndex, c.AutoCorrectVisible);
  AutoCorrectWordsExplain->setText(Qt8(c.AutoCorrectExplanation));
  ReplaceEditLabel->setText(Qt8(c.ReplaceLabel));
  ReplaceEditLabel->adjustSize();
  WithEditLabel->setText(Qt8(c.WithLabel));
  WithEditLabel->adjustSize();
  AddAutoCorrectButton->setText(Qt8(c.AddButton));
  DeleteAutoCorrectButton->setText(Qt8(c.DeleteButton));
  const TDictionaryEditController::TPairList& pairs = c.AutoCorrect;
  // The count is compared first, so topLevelItem(i++) stays within the list; e.g. three rows
  // against three pairs whose second replacement changed stops at i = 1 and the list is rebuilt.
  if (AutoCorrectList->topLevelItemCount() != static_cast<int>(pairs.pairs.size()) ||
      std::any_of(pairs.pairs.begin(), pairs.pairs.end(), [&, i = 0](const auto& pair) mutable {
        const QTreeWidgetItem* item = AutoCorrectList->topLevelItem(i++);
        return item->text(0) != Qt8(pair.first) || item->text(1) != Qt8(pair.second);
      })) {
    AutoCorrectList->clear();
    for (const auto& [word, replacement] : pairs.pairs) new QTreeWidgetItem(AutoCorrectList, {Qt8(word), Qt8(replacement)});
  }
  if (pairs.selected >= 0) {
    AutoCorrectList->setCurrentItem(AutoCorrectList->topLevelItem(pairs.selected));
    AutoCorrectList->scrollToItem(AutoCorrectList->currentItem());
  } else {
    // With no selected pair there is no current item; the signals this emits are muted by
    // refreshing_.
    AutoCorrectList->setCurrentItem(nullptr);
  }
  // Set only on a difference, for the same cursor reason as on the word pages.
  if (ReplaceEdit->text() != Qt8(pairs.replace)) ReplaceEdit->setText(Qt8(pairs.replace));
  if (WithEdit->text() != Qt8(pairs.with)) WithEdit->setText(Qt8(pairs.with));
  AddAutoCorrectButton->setEnabled(pairs.addEnabled);
  DeleteAutoCorrectButton->setEnabled(pairs.deleteEnabled);
  OK->setText(Qt8(c.OKButton));
  HelpButton->setText(Qt8(c.HelpButton));
  refreshing_ = false;
}

}  // namespace spell
