#include "spell/qt/LiveTextDriver.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "spell/qt/BoxText.h"
#include "spell/qt/LiveMarks.h"

namespace spell {

// A transparent layer over the box's text that draws the marks; the mouse goes through it.
class TLiveTextDriver::TLayer : public QWidget {
public:
  TLayer(QWidget& viewport, TLiveTextDriver& driver) : QWidget(&viewport), driver_(driver) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(viewport.rect());
    show();
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    driver_.Paint(painter);
  }

private:
  TLiveTextDriver& driver_;
};

bool TLiveTextDriver::CanDrive(const QWidget* widget) {
  return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

TLiveTextDriver::TLiveTextDriver(QAbstractScrollArea& box, TWordChecker& checker, TSpellConfig& config)
    : box_(&box), area_(&box), live_(checker, config) {
  layer_ = new TLayer(*box.viewport(), *this);
  blockCount_ = Document().blockCount();
  connect(&Document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { FollowDocumentChange(Document(), position, added, blockCount_, &live_); });
  live_.OnInvalidate = [this] { Repaint(); };
  box.installEventFilter(this);
  box.viewport()->installEventFilter(this);
}

TLiveTextDriver::~TLiveTextDriver() {
  if (!box_) return;
  box_->removeEventFilter(this);
  area_->viewport()->removeEventFilter(this);
  delete layer_;
}

QTextDocument& TLiveTextDriver::Document() const {
  if (auto* rich = qobject_cast<QTextEdit*>(area_)) return *rich->document();
  return *static_cast<QPlainTextEdit*>(area_)->document();
}

QTextCursor TLiveTextDriver::TextCursor() const {
  if (auto* rich = qobject_cast<QTextEdit*>(area_)) return rich->textCursor();
  return static_cast<QPlainTextEdit*>(area_)->textCursor();
}

QRect TLiveTextDriver::CursorRect(const QTextCursor& cursor) const {
  if (auto* rich = qobject_cast<QTextEdit*>(area_)) return rich->cursorRect(cursor);
  return static_cast<QPlainTextEdit*>(area_)->cursorRect(cursor);
}

// The block at the top of the window: the marks are looked for from there, not from the start.
QTextBlock TLiveTextDriver::FirstVisibleBlock() const {
  if (auto* rich = qobject_cast<QTextEdit*>(area_)) return rich->cursorForPosition(QPoint(0, 0)).block();
  return static_cast<QPlainTextEdit*>(area_)->cursorForPosition(QPoint(0, 0)).block();
}

bool TLiveTextDriver::ReadOnly() const {
  if (auto* rich = qobject_cast<QTextEdit*>(area_)) return rich->isReadOnly();
  return static_cast<QPlainTextEdit*>(area_)->isReadOnly();
}

void TLiveTextDriver::SetColour(const QColor& colour) {
  if (colour == colour_) return;
  colour_ = colour;
  Repaint();
}

void TLiveTextDriver::SetReadOnlySpelling(bool on) {
  if (on == readOnlySpelling_) return;
  readOnlySpelling_ = on;
  Repaint();
}

void TLiveTextDriver::Repaint() {
  if (layer_) layer_->update();
}

// Marks show while live spelling is on, in a read-only box only when asked for.
bool TLiveTextDriver::Marking() {
  if (!box_) return false;
  live_.SetReadOnly(ReadOnly());
  return live_.SpellingActive() && (!ReadOnly() || readOnlySpelling_);
}

std::string TLiveTextDriver::LineText(int line) const {
  return BoxToBytes(Document().findBlockByNumber(line).text(), live_.Checker().Letters());
}

int TLiveTextDriver::CaretColumnOn(int line) const {
  const QTextCursor cursor = TextCursor();
  if (!box_->hasFocus() || cursor.hasSelection() || cursor.blockNumber() != line) return -1;
  return cursor.positionInBlock();
}

std::vector<TLiveTextDriver::TMark> TLiveTextDriver::VisibleMarks() {
  std::vector<TMark> marks;
  if (!Marking()) return marks;
  const int bottom = area_->viewport()->height();
  for (QTextBlock block = FirstVisibleBlock(); block.isValid(); block = block.next()) {
    QTextCursor start(block);
    const QRect first = CursorRect(start);
    if (first.top() > bottom) break;
    if (!block.isVisible()) continue;
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    if (CursorRect(end).bottom() < 0) continue;
    const int line = block.blockNumber();
    for (const TSpellingError& e : live_.LineErrors(line, BoxToBytes(block.text(), live_.Checker().Letters()), CaretColumnOn(line)))
      marks.push_back({line, e.startColumn, e.endColumn});
  }
  return marks;
}

void TLiveTextDriver::Paint(QPainter& painter) {
  const std::vector<TMark> marks = VisibleMarks();
  if (marks.empty()) return;
  painter.setPen(QPen(colour_, 1));
  const int width = area_->viewport()->width();
  for (const TMark& mark : marks) {
    const int at = Document().findBlockByNumber(mark.line).position();
    QTextCursor from(&Document()), to(&Document());
    from.setPosition(at + mark.startColumn);
    to.setPosition(at + mark.endColumn);
    const QRect a = CursorRect(from), b = CursorRect(to);
    if (a.top() == b.top()) {
      DrawLiveWave(painter, a.left(), b.left(), a.bottom() - 3);
    } else {  // the word wraps: underlined on both of its lines
      DrawLiveWave(painter, a.left(), width, a.bottom() - 3);
      DrawLiveWave(painter, 0, b.left(), b.bottom() - 3);
    }
  }
}

// A word finished with a delimiter gets its automatic correction, when it has one.
void TLiveTextDriver::CorrectAfterKey() {
  const QString typed = std::exchange(typed_, QString());
  if (typed.size() != 1 || ReadOnly() || TextCursor().hasSelection()) return;
  live_.SetReadOnly(false);
  const QTextCursor caret = TextCursor();
  const int line = caret.blockNumber();
  const std::optional<TLiveEdit> edit =
      live_.CorrectionAt(line, LineText(line), caret.positionInBlock(), live_.Checker().Letters().FromChar16(typed[0].unicode()));
  if (!edit) return;
  ApplyLiveEdits(TextCursor(), {*edit}, live_.Checker().Letters(), [this] {
    if (OnBeginEditing) OnBeginEditing(box_);
  });
}

bool TLiveTextDriver::eventFilter(QObject* watched, QEvent* event) {
  if (!box_) return false;
  if (watched != box_ && event->type() == QEvent::Resize && layer_) {
    layer_->setGeometry(area_->viewport()->rect());
  } else if (watched == box_) {
    switch (event->type()) {
      case QEvent::KeyPress: typed_ = static_cast<QKeyEvent*>(event)->text(); break;
      case QEvent::KeyRelease: CorrectAfterKey(); break;
      case QEvent::FocusIn:
      case QEvent::FocusOut: Repaint(); break;  // the word at the caret is marked once the box is left
      default: break;
    }
  }
  return false;
}

}  // namespace spell
