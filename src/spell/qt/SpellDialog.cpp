/*
 * Shows a TSpellDialogController's state in a fixed-layout spelling dialog and passes clicks,
 * edits and window events back to it. The constructor builds the widgets, binds each button to a
 * controller member function and registers itself as controller_.View. Refresh copies captions,
 * texts, suggestions and button states into the widgets, and FitColumns widens a column when a
 * caption needs it. ShowAt, showEvent, changeEvent, closeEvent and reject report showing,
 * activation and cancelling to the controller, while Frame and MonitorOf give it geometry as
 * TRect.
 */
#include "spell/qt/SpellDialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "spell/qt/DialogFonts.h"
#include "spell/qt/Utf8Text.h"

namespace spell {
namespace {

// The constructor's button size, and the least width of each button column in FitColumns.
constexpr int ButtonWidth = 85, ButtonHeight = 23;

// Right and bottom are left + width and top + height, one past QRect's right() and bottom():
// QRect(10, 20, 100, 50) becomes {10, 20, 110, 70}.
TRect ToRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

}  // namespace

TSpellDialog::TSpellDialog(TSpellDialogController& controller, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      controller_(controller) {
  setObjectName("SpellDialog");
  setModal(false);
  // The starting size; FitColumns can only make the dialog wider than this.
  setFixedSize(432, 167);
  QFont dialogFont = font();
  dialogFont.setPointSize(8);
  setFont(dialogFont);

  const auto label = [&](const char* name, int top) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setGeometry(8, top, 94, 16);
    return l;
  };
  // Each button calls its own controller member through the pointer; autoDefault is off, so only
  // ChangeButton, set as default, answers Enter.
  const auto button = [&](const char* name, int left, int top, void (TSpellDialogController::*click)()) {
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    b->setGeometry(left, top, ButtonWidth, ButtonHeight);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, click] { (controller_.*click)(); });
    return b;
  };
  NotFoundText = label("NotFoundText", 11);
  ReplaceWithText = label("ReplaceWithText", 38);
  SuggestionsText = label("SuggestionsText", 64);
  NotFoundEdit = new QLineEdit(this);
  NotFoundEdit->setObjectName("NotFoundEdit");
  NotFoundEdit->setGeometry(104, 8, 140, 21);
  NotFoundEdit->setReadOnly(true);
  // The word is shown but never takes focus; the event filter catches its double-clicks.
  NotFoundEdit->setFocusPolicy(Qt::NoFocus);
  NotFoundEdit->installEventFilter(this);
  ReplaceWithEdit = new QLineEdit(this);
  ReplaceWithEdit->setObjectName("ReplaceWithEdit");
  ReplaceWithEdit->setGeometry(104, 35, 140, 21);
  SuggestionsListbox = new QListWidget(this);
  SuggestionsListbox->setObjectName("SuggestionsListbox");
  SuggestionsListbox->setGeometry(104, 62, 140, 99);
  ReplaceWithText->setBuddy(ReplaceWithEdit);
  SuggestionsText->setBuddy(SuggestionsListbox);

  IgnoreButton = button("IgnoreButton", 252, 8, &TSpellDialogController::ClickIgnore);
  IgnoreAllButton = button("IgnoreAllButton", 340, 8, &TSpellDialogController::ClickIgnoreAll);
  ChangeButton = button("ChangeButton", 252, 35, &TSpellDialogController::ClickChange);
  ChangeAllButton = button("ChangeAllButton", 340, 35, &TSpellDialogController::ClickChangeAll);
  AddButton = button("AddButton", 252, 62, &TSpellDialogController::ClickAdd);
  AutoCorrectButton = button("AutoCorrectButton", 340, 62, &TSpellDialogController::ClickAutoCorrect);
  HelpButton = button("HelpButton", 252, 138, &TSpellDialogController::ClickHelp);
  UndoButton = button("UndoButton", 8, 111, &TSpellDialogController::ClickUndo);
  CancelButton = button("CancelButton", 340, 138, &TSpellDialogController::ClickCancel);
  OptionsButton = button("OptionsButton", 8, 138, &TSpellDialogController::ClickOptions);
  ChangeButton->setDefault(true);

  connect(ReplaceWithEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { controller_.EditReplaceWith(text.toStdString()); });
  connect(SuggestionsListbox, &QListWidget::currentRowChanged, this, [this](int row) {
    // clear, addItems and setCurrentRow in Refresh also change the row; refreshing_ keeps those
    // from reaching the controller.
    if (!refreshing_) controller_.SelectSuggestion(row);
  });
  connect(SuggestionsListbox, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { controller_.DoubleClickSuggestion(SuggestionsListbox->row(item)); });
  setTabOrder(ReplaceWithEdit, SuggestionsListbox);
  // The controller uses View to reach this dialog; the destructor clears it only while it still
  // points here.
  controller_.View = this;
}

TSpellDialog::~TSpellDialog() {
  if (controller_.View == this) controller_.View = nullptr;
}

void TSpellDialog::Refresh() {
  const TSpellDialogController& c = controller_;
  refreshing_ = true;
  setWindowTitle(Qt8(c.Caption));
  NotFoundText->setText(Qt8(c.NotFoundLabel));
  ReplaceWithText->setText(Qt8(c.ReplaceWithLabel));
  SuggestionsText->setText(Qt8(c.SuggestionsLabel));
  NotFoundEdit->setText(Qt8(c.NotFoundText));
  // setText only on a difference, so the caret in the edit is not moved while the user types.
  if (ReplaceWithEdit->text() != Qt8(c.ReplaceWith)) ReplaceWithEdit->setText(Qt8(c.ReplaceWith));
  ReplaceWithEdit->setEnabled(c.ReplaceWithEnabled);
  QStringList items;
  for (const std::string& suggestion : c.Suggestions) items << Qt8(suggestion);
  QStringList shown;
  for (int i = 0; i < SuggestionsListbox->count(); ++i) shown << SuggestionsListbox->item(i)->text();
  // The list is rebuilt only when its texts differ, so an unchanged list keeps its scroll
  // position.
  if (shown != items) {
    SuggestionsListbox->clear();
    SuggestionsListbox->addItems(items);
  }
  SuggestionsListbox->setEnabled(c.SuggestionsEnabled);
  SuggestionsListbox->setCurrentRow(c.SelectedSuggestion);
  const struct {
    QPushButton* widget;
    const TSpellDialogController::TButton& state;
  } buttons[] = {{IgnoreButton, c.IgnoreButton},     {IgnoreAllButton, c.IgnoreAllButton},
                 {ChangeButton, c.ChangeButton},     {ChangeAllButton, c.ChangeAllButton},
                 {AddButton, c.AddButton},           {AutoCorrectButton, c.AutoCorrectButton},
                 {HelpButton, c.HelpButton},         {UndoButton, c.UndoButton},
                 {CancelButton, c.CancelButton},     {OptionsButton, c.OptionsButton}};
  for (const auto& b : buttons) {
    b.widget->setText(Qt8(b.state.Caption));
    b.widget->setVisible(b.state.Visible);
    b.widget->setEnabled(b.state.Enabled);
  }
  // Undo takes the Options row, 138, when the controller asks for it, else its own row at 111.
  UndoButton->move(8, c.UndoInOptionsPlace ? 138 : 111);
  FitColumns();
  // Focus moves once after ShowAt showed the dialog, and only to an enabled edit.
  if (focusReplaceWith_ && ReplaceWithEdit->isEnabled()) {
    focusReplaceWith_ = false;
    ReplaceWithEdit->setFocus(Qt::ActiveWindowFocusReason);
  }
  refreshing_ = false;
}

// The columns keep the dialog's places and widths unless a text in another language needs more:
// then that column, and the dialog with it, grows. The labels' column holds the Undo and Options
// buttons below them too.
void TSpellDialog::FitColumns() {
  const auto captionWidth = [](const QPushButton* b) {
    // Mnemonic ampersands are removed before measuring, and 12 pixels of padding are added.
    return b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) + 12;
  };
  const auto widest = [&](std::initializer_list<QPushButton*> column) {
    int width = ButtonWidth;
    for (const QPushButton* b : column) width = std::max(width, captionWidth(b));
    return width;
  };
  constexpr int Margin = 8, LabelsWidth = 94, EditWidth = 140, Gap = 3;
  const int leftButtons = widest({UndoButton, OptionsButton});
  // The labels' column is at least the left buttons' width minus 2, so with editLeft = 8 + labels
  // + 2 the edits start where those buttons end: buttons 100 wide give labels 98 and editLeft 108.
  int labels = std::max(LabelsWidth, leftButtons - 2);
  for (const QLabel* l : {NotFoundText, ReplaceWithText, SuggestionsText}) labels = std::max(labels, l->sizeHint().width());
  for (QLabel* l : {NotFoundText, ReplaceWithText, SuggestionsText}) l->setGeometry(Margin, l->y(), labels, 16);
  for (QPushButton* b : {UndoButton, OptionsButton}) b->setGeometry(Margin, b->y(), leftButtons, ButtonHeight);
  const int editLeft = Margin + labels + 2;
  for (QWidget* w : std::initializer_list<QWidget*>{NotFoundEdit, ReplaceWithEdit, SuggestionsListbox})
    w->setGeometry(editLeft, w->y(), EditWidth, w->height());

  const int first = widest({IgnoreButton, ChangeButton, AddButton, HelpButton});
  const int second = widest({IgnoreAllButton, ChangeAllButton, AutoCorrectButton, CancelButton});
  // With the defaults editLeft is 104, the first column 252, the second 252 + 85 + 3 = 340, and
  // the width 340 + 85 + 7 = 432, the constructor's layout.
  const int firstLeft = editLeft + EditWidth + Margin;
  for (QPushButton* b : {IgnoreButton, ChangeButton, AddButton, HelpButton}) b->setGeometry(firstLeft, b->y(), first, ButtonHeight);
  for (QPushButton* b : {IgnoreAllButton, ChangeAllButton, AutoCorrectButton, CancelButton})
    b->setGeometry(firstLeft + first + Gap, b->y(), second, ButtonHeight);
  // The dialog is never narrower than its starting 432 pixels.
  setFixedSize(std::max(432, firstLeft + first + Gap + second + 7), 167);
}

void TSpellDialog::ShowAt(int left, int top) {
  move(left, top);  // a window's position is that of its frame
  if (!isVisible()) {
    // The fonts and the modality are applied only when the dialog is shown from hidden, not when
    // an open dialog is moved.
    ApplyDialogFonts(*this, controller_.Engine().DialogFonts());
    setWindowModality(controller_.Modal ? Qt::ApplicationModal : Qt::NonModal);  // only while hidden
    show();
    // The dialog takes the keyboard, also where no window manager hands it over: keys meant
    // for its commands must not reach the text it checks.
    activateWindow();
    // Refresh uses this to focus the Replace With edit once.
    focusReplaceWith_ = true;
  }
  raise();
}

void TSpellDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The controller is told after Qt's own show handling has run.
  controller_.Shown();
}

void TSpellDialog::HideWindow() {
  // Cleared so that activation is counted afresh the next time the dialog is shown.
  wasActive_ = false;
  hide();
}

TRect TSpellDialog::Frame() const { return ToRect(frameGeometry()); }

TRect TSpellDialog::MonitorOf(const TRect& rect) const {
  // The screen under the rectangle's centre, else the primary screen, else an empty TRect; the
  // result is its available area.
  const QPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  QScreen* screen = QGuiApplication::screenAt(centre);
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? ToRect(screen->availableGeometry()) : TRect{};
}

void TSpellDialog::changeEvent(QEvent* event) {
  // Only a dialog the user had in front counts as left for the text; one that never became active
  // (no window manager, say) keeps its commands.
  if (event->type() == QEvent::ActivationChange && isVisible()) {
    if (isActiveWindow()) {
      wasActive_ = true;
      controller_.Activated();
    } else if (wasActive_) {
      controller_.Deactivated();
    }
  }
  QDialog::changeEvent(event);
}

void TSpellDialog::closeEvent(QCloseEvent* event) {
  // Ignoring the close keeps the window open; cancelling goes through the controller.
  event->ignore();  // the check hides the dialog when it ends
  controller_.ClickCancel();
}

// Escape and other rejections go to ClickCancel too, instead of closing the dialog here.
void TSpellDialog::reject() { controller_.ClickCancel(); }

bool TSpellDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == NotFoundEdit && event->type() == QEvent::MouseButtonDblClick) {
    controller_.DoubleClickNotFound();
    // Eating the double-click keeps the line edit from handling it after the controller has.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace spell
