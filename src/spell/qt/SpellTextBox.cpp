#include "spell/qt/SpellTextBox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

#include "spell/qt/BoxText.h"
#include "spell/qt/LiveMarks.h"
#include "spell/qt/LiveMenu.h"
#include "spell/qt/Utf8Text.h"

namespace spell {

TSpellTextBox::TSpellTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  blockCount_ = document()->blockCount();
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int removed, int added) { ContentsChanged(position, removed, added); });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { CaretMoved(); });
}

void TSpellTextBox::SetLiveSpeller(TLiveSpeller* live) {
  live_ = live;
  if (live_) live_->Clear();
  viewport()->update();
}

void TSpellTextBox::SetLiveSpellingColor(const QColor& colour) {
  colour_ = colour;
  viewport()->update();
}

void TSpellTextBox::SetLiveSpellingReadOnly(bool on) {
  readOnlyMarks_ = on;
  viewport()->update();
}

void TSpellTextBox::ContentsChanged(int position, int, int added) {
  FollowDocumentChange(*document(), position, added, blockCount_, live_);
}

// A word left unmarked because the caret was at its end is marked once the caret goes.
void TSpellTextBox::CaretMoved() {
  const int line = textCursor().blockNumber();
  if (live_ && line != caretLine_ && live_->WaitsForCaret(caretLine_)) viewport()->update();
  caretLine_ = line;
}

int TSpellTextBox::CaretColumnOn(int line) const {
  const QTextCursor cursor = textCursor();
  if (!hasFocus() || cursor.hasSelection() || cursor.blockNumber() != line) return -1;
  return cursor.positionInBlock();
}

std::string TSpellTextBox::LineText(int line) const {
  return BoxToBytes(document()->findBlockByNumber(line).text(), live_->Checker().Letters());
}

void TSpellTextBox::SelectedWordIgnored() {
  const QTextCursor cursor = textCursor();
  if (!live_ || !cursor.hasSelection()) return;
  const QTextBlock block = document()->findBlock(cursor.selectionStart());
  live_->IgnoreWordAt(block.blockNumber(), LineText(block.blockNumber()), cursor.selectionStart() - block.position());
  viewport()->update();
}

std::vector<TSpellTextBox::TMark> TSpellTextBox::VisibleMarks() {
  std::vector<TMark> marks;
  if (!live_ || !live_->SpellingActive() || (isReadOnly() && !readOnlyMarks_)) return marks;
  live_->SetReadOnly(isReadOnly());
  const int bottom = viewport()->height();
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
    if (box.top() > bottom) break;
    if (!block.isVisible()) continue;
    const int line = block.blockNumber();
    for (const TSpellingError& e : live_->LineErrors(line, BoxToBytes(block.text(), live_->Checker().Letters()), CaretColumnOn(line)))
      marks.push_back({line, e.startColumn, e.endColumn});
  }
  return marks;
}

void TSpellTextBox::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  // The window shows before the dictionaries open: they open right after its first paint, and
  // the marks follow at once.
  if (!firstPaintDone_) {
    firstPaintDone_ = true;
    if (live_ && !live_->Checker().DictionariesOpen()) {
      QTimer::singleShot(0, this, [this] { viewport()->update(); });
      return;
    }
  }
  const std::vector<TMark> marks = VisibleMarks();
  if (marks.empty()) return;
  QPainter painter(viewport());
  painter.setPen(QPen(colour_, 1));
  const QPointF offset = contentOffset();
  for (const TMark& mark : marks) {
    const QTextBlock block = document()->findBlockByNumber(mark.line);
    const QTextLayout* layout = block.layout();
    if (!layout) continue;
    const qreal top = blockBoundingGeometry(block).translated(offset).top();
    // A word that wraps is underlined on each of its lines.
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine row = layout->lineAt(i);
      const int from = std::max(mark.startColumn, row.textStart());
      const int to = std::min(mark.endColumn, row.textStart() + row.textLength());
      if (from >= to) continue;
      const qreal left = row.cursorToX(from) + offset.x() + layout->position().x();
      const qreal right = row.cursorToX(to) + offset.x() + layout->position().x();
      DrawLiveWave(painter, left, right, top + layout->position().y() + row.y() + row.ascent() + 1);
    }
  }
}

std::unique_ptr<QMenu> TSpellTextBox::CreateMenuAt(const QPoint& viewportPoint) {
  QPoint place = viewportPoint;
  return CreateMenuFor(viewportPoint, cursorForPosition(viewportPoint), place);
}

// The speller's popup for the word at a cursor, when a marked word is there.
std::optional<TLivePopup> TSpellTextBox::PopupFor(const QPoint& viewportPoint, const QTextCursor& at) {
  if (!live_ || !live_->SpellingActive() || (isReadOnly() && !readOnlyMarks_) || !viewport()->rect().contains(viewportPoint))
    return std::nullopt;
  live_->SetReadOnly(isReadOnly());
  return live_->PopupAt(at.blockNumber(), LineText(at.blockNumber()), at.positionInBlock());
}

// The live menu opens at the marked word's lower left corner (place is set to it); elsewhere the
// box's own menu opens where it was asked for.
std::unique_ptr<QMenu> TSpellTextBox::CreateMenuFor(const QPoint& viewportPoint, const QTextCursor& at, QPoint& place) {
  const std::optional<TLivePopup> popup = PopupFor(viewportPoint, at);
  // A read-only box offers nothing for its marked words: its own menu (copy, select all) shows.
  if (!popup || popup->items.empty()) return std::unique_ptr<QMenu>(createStandardContextMenu(viewportPoint));
  const TLivePopup shared = *popup;
  auto menu = CreateLiveMenu(shared, this, [this, shared](TSpellPopupOption option, int suggestion) {
    ChoosePopupItem(shared, option, suggestion);
  });
  AddEditItems(*menu);
  QTextCursor start(document());
  start.setPosition(document()->findBlockByNumber(shared.line).position() + shared.startColumn);
  place = cursorRect(start).bottomLeft();
  return menu;
}

void TSpellTextBox::ChoosePopupItem(const TLivePopup& popup, TSpellPopupOption option, int suggestion) {
  if (!live_ || option == spCancel) return;
  if (option == spDialog) {
    QTextCursor word(document());
    const int start = document()->findBlockByNumber(popup.line).position();
    word.setPosition(start + popup.startColumn);
    word.setPosition(start + popup.endColumn, QTextCursor::KeepAnchor);
    setTextCursor(word);
    if (OnCheckSelection) OnCheckSelection();
    return;
  }
  ApplyEdits(live_->Choose(popup, option, suggestion, document()->blockCount(), [this](int line) { return LineText(line); }));
  viewport()->update();
}

// A host that shows the menu on a marked word itself answers the choice here.
bool TSpellTextBox::HostShowsMenu(const QTextCursor& at) {
  if (!live_ || !live_->OnPopupDoMenu || !live_->SpellingActive()) return false;
  live_->SetReadOnly(isReadOnly());
  const std::optional<TLivePopup> popup = live_->PopupAt(at.blockNumber(), LineText(at.blockNumber()), at.positionInBlock());
  return popup && HostShowsLiveMenu(*live_, *popup, [this, &popup](TSpellPopupOption option, int suggestion) {
           ChoosePopupItem(*popup, option, suggestion);
         });
}

// The box's own editing commands follow the spelling items, as in its standard menu, and in Qt's
// words for them in the program's language (Qt's own translations hold them; the context is not
// written out as a literal, so that our translation sources do not collect them again).
void TSpellTextBox::AddEditItems(QMenu& menu) {
  static const char* const QtTextControl = "QWidgetTextControl";
  const bool selected = textCursor().hasSelection();
  menu.addSeparator();
  // ours: the English caption; qt: Qt's own text for the command, which its translations hold.
  const auto add = [&](const char* ours, const char* qt, bool enabled, void (QPlainTextEdit::*run)()) {
    const QString translated = QCoreApplication::translate(QtTextControl, qt);
    QAction* action = menu.addAction(translated == QLatin1String(qt) ? QString::fromLatin1(ours) : translated);
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, run);
  };
  add("Cu&t", "Cu&t", selected && !isReadOnly(), &QPlainTextEdit::cut);
  add("&Copy", "&Copy", selected, &QPlainTextEdit::copy);
  add("&Paste", "&Paste", !isReadOnly() && canPaste(), &QPlainTextEdit::paste);
  add("Select &All", "Select All", !document()->isEmpty(), &QPlainTextEdit::selectAll);
}

void TSpellTextBox::contextMenuEvent(QContextMenuEvent* event) {
  // From the keyboard the menu is for the word at the caret, and opens below it.
  const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
  const QPoint point = keyboard ? cursorRect().bottomLeft() + QPoint(1, 1) : event->pos();
  if (HostShowsMenu(keyboard ? textCursor() : cursorForPosition(point))) return;
  QPoint place = point;
  std::unique_ptr<QMenu> menu = keyboard ? CreateMenuFor(cursorRect().center(), textCursor(), place)
                                         : CreateMenuFor(point, cursorForPosition(point), place);
  menu->exec(viewport()->mapToGlobal(place));
}

void TSpellTextBox::keyPressEvent(QKeyEvent* event) {
  QPlainTextEdit::keyPressEvent(event);
  const QString typed = event->text();
  if (!live_ || typed.size() != 1 || isReadOnly() || textCursor().hasSelection()) return;
  live_->SetReadOnly(false);
  const QTextCursor caret = textCursor();
  const int line = caret.blockNumber();
  const std::optional<TLiveEdit> edit =
      live_->CorrectionAt(line, LineText(line), caret.positionInBlock(), live_->Checker().Letters().FromChar16(typed[0].unicode()));
  if (edit) ApplyEdits({*edit});
}

void TSpellTextBox::ApplyEdits(std::vector<TLiveEdit> edits) {
  if (edits.empty() || isReadOnly()) return;
  ApplyLiveEdits(textCursor(), std::move(edits), live_->Checker().Letters(), [this] {
    if (OnBeginEditing) OnBeginEditing(this);
  });
  if (OnLiveEdit) OnLiveEdit();
}

}  // namespace spell
