#include "editor/qt/TextTabs.h"

#include <QKeyEvent>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/qt/PanelWidgets.h"
#include "spell/qt/SpellTextBox.h"

namespace editor {

namespace {

constexpr const char* TabCaptions[TextTabCount] = {
    QT_TRANSLATE_NOOP("TTextTabs", "Question text"), QT_TRANSLATE_NOOP("TTextTabs", "Answer A"),
    QT_TRANSLATE_NOOP("TTextTabs", "Answer B"),      QT_TRANSLATE_NOOP("TTextTabs", "Answer C"),
    QT_TRANSLATE_NOOP("TTextTabs", "Answer D"),      QT_TRANSLATE_NOOP("TTextTabs", "Answer E")};

// Whether a key pressed in the text box is an attempt to type: a modifier on its own is not, Tab
// and Escape are not, and neither is Alt with a letter, which opens the menus.
bool AttemptsToType(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
      return false;  // moving on, or leaving, is not typing
    default:
      return !(key.modifiers() & Qt::AltModifier);
  }
}

// The tab a key switches to while the text box has the focus, or -1: Ctrl+PgUp and Ctrl+PgDn step
// through the tabs (round the end), Alt+1 to Alt+6 go to one.
int TabForKey(const QKeyEvent& key, int current) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier && (key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown))
    return (current + (key.key() == Qt::Key_PageUp ? TextTabCount - 1 : 1)) % TextTabCount;
  if (modifiers == Qt::AltModifier && key.key() >= Qt::Key_1 && key.key() < Qt::Key_1 + TextTabCount)
    return key.key() - Qt::Key_1;
  return -1;
}

}  // namespace

TTextTabs::TTextTabs(QWidget* parent, IPanelHost& host) : QWidget(parent), host_(host) {
  auto* layout = TightLayout<QVBoxLayout>(this);
  QTab = new QTabBar(this);
  QTab->setObjectName("QTab");
  QTab->setFixedHeight(26);
  QTab->setDrawBase(false);
  QTab->setExpanding(false);
  // Flat buttons: the chosen text's pressed in, the one under the mouse raised and lit.
  QTab->setAttribute(Qt::WA_Hover);
  QTab->setStyleSheet(
      "QTabBar::tab { background: transparent; border: 1px solid transparent; border-radius: 2px;"
      " padding: 2px 10px; margin: 2px 1px; }"
      "QTabBar::tab:hover { background: palette(light); border-color: palette(mid); }"
      "QTabBar::tab:selected { background: palette(midlight); border-color: palette(dark); }");
  for (const char* caption : TabCaptions) QTab->addTab(tr(caption));
  layout->addWidget(QTab);
  QEdit = new spell::TSpellTextBox(this);
  QEdit->setObjectName("QEdit");
  QFont editFont("Arial");
  editFont.setPixelSize(13);
  QEdit->setFont(editFont);
  QEdit->setTabChangesFocus(true);  // Ctrl+Tab types a tab
  QEdit->installEventFilter(this);
  layout->addWidget(QEdit, 1);

  connect(QTab, &QTabBar::currentChanged, this, [this](int tab) {
    if (!host_.Showing()) host_.Command([tab](auto& c) { c.SelectTab(tab); });
  });
  connect(QEdit, &QPlainTextEdit::textChanged, this, [this] {
    if (host_.Showing()) return;
    // The raw text keeps no-break spaces, which the plain text turns into spaces.
    host_.Controller().SetBoxText(QEdit->document()->toRawText().toStdU16String());
  });
}

void TTextTabs::SetUiTexts() { SetHint(QEdit, tr("Type question / answer text in the box")); }

void TTextTabs::Show(const TEditController& c, const TControlStates& states) {
  QTab->setCurrentIndex(c.TabIndex);
  if (c.EditTextRevision != shownTextRevision_) {
    // The same text of the same slot (the spelling check corrected it in the box) keeps the
    // box's undo history: Ctrl+Z in the box takes back the check's changes one by one.
    const QString text = QString::fromStdU16String(c.BoxText());
    const std::pair<int, int> slot{c.List.ItemIndex, c.TabIndex};
    QString shown = QEdit->document()->toRawText();
    shown.replace(QChar::ParagraphSeparator, u'\n');
    if (shown != text || slot != shownSlot_) QEdit->setPlainText(text);
    shownTextRevision_ = c.EditTextRevision;
    shownSlot_ = slot;
  }
  QEdit->setReadOnly(states.TextReadOnly);
}

QList<QWidget*> TTextTabs::TabChain() const { return {QTab, QEdit}; }

bool TTextTabs::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QEdit && event->type() == QEvent::FocusIn && host_.Controller().ShowsPlaceholder()) {
    // After the click that gave the focus has placed the cursor, so that typing replaces it all.
    QTimer::singleShot(0, QEdit, [this] {
      if (host_.Controller().ShowsPlaceholder()) QEdit->selectAll();
    });
  }
  if (watched != QEdit || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (const int tab = TabForKey(*key, QTab->currentIndex()); tab >= 0) {
    host_.Command([tab](auto& c) { c.SelectTab(tab); });
    return true;
  }
  if (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ControlModifier)) {
    if (!QEdit->isReadOnly()) QEdit->insertPlainText("\t");
    return true;
  }
  if (host_.Controller().EditMode == emBrowse && !(key->modifiers() & Qt::ControlModifier) && AttemptsToType(*key)) {
    // The box is read-only while browsing: a key offers to start editing, and is not typed.
    host_.Command([](auto& c) { c.QEditKeyDown(false); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace editor
