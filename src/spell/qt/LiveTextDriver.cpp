/*
 * Drives live spelling for a QTextEdit or QPlainTextEdit it does not own. The constructor puts a
 * transparent TLayer over the viewport, follows contentsChange to keep the speller's line caches
 * aligned, and filters events of both the box and its viewport. eventFilter routes keys,
 * context-menu and right-button events, resizes and focus changes. Painting asks VisibleMarks for
 * the errors on the lines in view and draws a wave under each; UnderlineTop can place it by a
 * baseline measured from the line's pixels. Popup and Choose build the speller's menu and make its
 * edits through the box's cursor, and CorrectAfterKey makes an automatic correction once a key's
 * release follows its press.
 */
#include "spell/qt/LiveTextDriver.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "spell/qt/BoxText.h"
#include "spell/qt/LiveMarks.h"
#include "spell/qt/LiveMenu.h"

namespace spell {

// A transparent layer over the box's text that draws the marks; the mouse goes through it.
class TLiveTextDriver::TLayer : public QWidget {
public:
  // A child of the viewport sized to its whole rectangle; eventFilter resizes it whenever the
  // viewport is resized. Its painting is done entirely by the driver's Paint.
  TLayer(QWidget& viewport, TLiveTextDriver& driver) : QWidget(&viewport), driver_(driver) {
    setObjectName("LiveSpellLayer");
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

int MeasuredUnderlineOffset(const QImage& band, int lineHeight) {
  const int columns = std::min(band.width(), TLiveTextDriver::MeasuredColumns), rows = band.height();
  std::vector<int> counts(static_cast<size_t>(std::max(rows, 0)), 0);
  for (int x = 0; x < columns; ++x) {
    // Row 0 of each column is the background sample; below it only pixels of the first other
    // colour count as ink, so pixels of any further colour are passed over.
    const QRgb background = band.pixel(x, 0);
    std::optional<QRgb> ink;
    int lowest = -1;
    for (int y = 1; y < rows; ++y) {
      const QRgb pixel = band.pixel(x, y);
      if (pixel == background) continue;
      if (!ink) ink = pixel;
      if (pixel == *ink) lowest = y;
    }
    if (lowest >= 0) ++counts[static_cast<size_t>(lowest)];
  }
  // Row 0 is never counted, so with no ink at all every count is 0 and row 0 wins; baseline >= 1
  // turns that case into the line height. Example: lowest ink at row 13 in 40 columns gives offset
  // 17; fewer than 6 columns gives lineHeight.
  const auto most = std::max_element(counts.begin(), counts.end());  // the first of equals
  // Only reached when the band has no rows, so counts is empty.
  if (most == counts.end()) return lineHeight;
  const int baseline = static_cast<int>(most - counts.begin());
  return baseline >= 1 && *most >= 6 ? baseline + 4 : lineHeight;
}

bool TLiveTextDriver::CanDrive(const QWidget* widget) {
  return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

TLiveTextDriver::TLiveTextDriver(QAbstractScrollArea& box, TWordChecker& checker, TSpellConfig& config)
    : box_(&box), area_(&box), live_(checker, config) {
  layer_ = new TLayer(*box.viewport(), *this);
  // Seeded here so the first contentsChange compares against the document's real block count.
  blockCount_ = Document().blockCount();
  // The removed-character count is unused: FollowDocumentChange works out the old lines from the
  // change in block count.
  connect(&Document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { FollowDocumentChange(Document(), position, added, blockCount_, &live_); });
  // The speller's invalidation only schedules a repaint of the layer.
  live_.OnInvalidate = [this] { Repaint(); };
  caretLine_ = TextCursor().blockNumber();
  // cursorPositionChanged is declared separately on each of the two classes, so it is connected on
  // the concrete type.
  if (auto* rich = qobject_cast<QTextEdit*>(&box)) connect(rich, &QTextEdit::cursorPositionChanged, this, [this] { CaretMoved(); });
  else connect(static_cast<QPlainTextEdit*>(&box), &QPlainTextEdit::cursorPositionChanged, this, [this] { CaretMoved(); });
  // The box gives keys, focus and its own context-menu events; the viewport gives mouse presses,
  // resizes and context menus over the text.
  box.installEventFilter(this);
  box.viewport()->installEventFilter(this);
}

TLiveTextDriver::~TLiveTextDriver() {
  // With box_ null (the box destroyed, or Forget called) neither the box nor its viewport is
  // touched.
  if (!box_) return;
  box_->removeEventFilter(this);
  area_->viewport()->removeEventFilter(this);
  delete layer_;
}

QTextDocument& TLiveTextDriver::Document() const {
  // area_ is one of the two types CanDrive accepts, so anything that is not a QTextEdit is taken
  // as a QPlainTextEdit, here and in the helpers below.
  if (auto* rich = qobject_cast<QTextEdit*>(area_)) return *rich->document();
  return *static_cast<QPlainTextEdit*>(area_)->document();
}

QTextCursor TLiveTextDriver::TextCursor() const {
  if (auto* rich = qobject_cast<QTextEdit*>(area_)) return rich->textCursor();
  return static_cast<QPlainTextEdit*>(area_)->textCursor();
}

void TLiveTextDriver::SetTextCursor(const QTextCursor& cursor) {
  if (auto* rich = qobject_cast<QTextEdit*>(area_)) return rich->setTextCursor(cursor);
  static_cast<QPlainTextEdit*>(area_)->setTextCursor(cursor);
}

QTextCursor TLiveTextDriver::CursorForPosition(const QPoint& viewportPoint) const {
  if (auto* rich = qobject_cast<QTextEdit*>(area_)) return rich->cursorForPosition(viewportPoint);
  return static_cast<QPlainTextEdit*>(area_)->cursorForPosition(viewportPoint);
}

QRect TLiveTextDriver::CursorRect(const QTextCursor& cursor) const {
  if (auto* rich = qobject_cast<QTextEdit*>(area_)) return rich->cursorRect(cursor);
  return static_cast<QPlainTextEdit*>(area_)->cursorRect(cursor);
}

// The block at the top of the window: the marks are looked for from there, not from the start.
QTextBlock TLiveTextDriver::FirstVisibleBlock() const { return CursorForPosition(QPoint(0, 0)).block(); }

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
  // The speller is given the box's read-only state on every call, since the box's setting can
  // change between calls.
  live_.SetReadOnly(ReadOnly());
  return live_.SpellingActive() && (!ReadOnly() || readOnlySpelling_);
}

std::string TLiveTextDriver::LineText(int line) const {
  return BoxToBytes(Document().findBlockByNumber(line).text(), live_.Checker().Letters());
}

int TLiveTextDriver::CaretColumnOn(int line) const {
  const QTextCursor cursor = TextCursor();
  // -1 means no caret column: the box lacks focus, text is selected, or the caret is on another
  // line. With a column, LineErrors can leave the word at the caret unmarked.
  if (!box_->hasFocus() || cursor.hasSelection() || cursor.blockNumber() != line) return -1;
  return cursor.positionInBlock();
}

std::vector<TLiveTextDriver::TMark> TLiveTextDriver::VisibleMarks() {
  std::vector<TMark> marks;
  if (!Marking()) return marks;
  const int bottom = area_->viewport()->height();
  // Walks from the top block and stops at the first whose top is below the viewport; hidden blocks
  // and blocks ending above the top are skipped.
  for (QTextBlock block = FirstVisibleBlock(); block.isValid(); block = block.next()) {
    QTextCursor start(block);
    const QRect first = CursorRect(start);
    if (first.top() > bottom) break;
    if (!block.isVisible()) continue;
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    if (CursorRect(end).bottom() < 0) continue;
    const int line = block.blockNumber();
    // The block's text goes to the speller as bytes in the checker's letters, and each error's
    // columns become a mark.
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
    // Marks hold columns within a block, so a document position is the block's start plus the
    // column.
    from.setPosition(at + mark.startColumn);
    to.setPosition(at + mark.endColumn);
    const QRect a = CursorRect(from), b = CursorRect(to);
    // Equal tops mean both ends are on one visual line.
    if (a.top() == b.top()) {
      DrawLiveWave(painter, a.left(), b.left(), UnderlineTop(mark.line, b));
    } else {  // the word wraps: underlined on both of its lines
      // On a wrap the first part runs to the viewport's right edge and the rest starts at x 0,
      // each three pixels above its own line's bottom, without measuring.
      DrawLiveWave(painter, a.left(), width, a.bottom() - 3);
      DrawLiveWave(painter, 0, b.left(), b.bottom() - 3);
    }
  }
}

// The top of the wave under a word whose end is at wordEnd (the caret's rectangle there): just
// above the line's bottom, or where the line's own pixels put its baseline.
int TLiveTextDriver::UnderlineTop(int line, const QRect& wordEnd) {
  if (!MeasureUnderline) return wordEnd.bottom() - 3;
  const int height = wordEnd.height();
  // measured_ is indexed by line number and grows on demand; an entry is measured again whenever
  // the line's height differs from the one it holds.
  if (line >= static_cast<int>(measured_.size())) measured_.resize(static_cast<size_t>(line) + 1);
  TMeasured& measured = measured_[static_cast<size_t>(line)];
  if (measured.height != height) {
    QWidget& window = *area_->viewport();
    // The band starts at the word's end and is at most MeasuredColumns wide, cut at the viewport's
    // right edge, so near that edge it can be empty.
    const QRect band(wordEnd.left(), wordEnd.top(), std::min(MeasuredColumns, window.width() - wordEnd.left()), height);
    // Defaulting the offset to the height makes the result top + height - 4, which is bottom() - 3
    // for a QRect: the unmeasured place.
    measured = {height, height};
    if (!band.isEmpty()) {
      // The box's own rendering of the line, without the marks over it.
      QImage pixels(band.size(), QImage::Format_RGB32);
      pixels.fill(window.palette().color(window.backgroundRole()));
      // Only DrawWindowBackground is passed, without DrawChildren, which keeps the layer, a child
      // of the viewport, out of the image.
      window.render(&pixels, QPoint(), QRegion(band), QWidget::DrawWindowBackground);
      measured.offset = MeasuredUnderlineOffset(pixels, height);
    }
  }
  // Example: a 17-pixel line with its baseline at row 13 has offset 17, so the wave's top is the
  // line's top plus 13.
  return wordEnd.top() + measured.offset - 4;
}

// A word left unmarked because the caret was at its end is marked once the caret leaves its line.
void TLiveTextDriver::CaretMoved() {
  const int line = TextCursor().blockNumber();
  // Only a caret leaving a line on which the speller still holds a word back causes a repaint;
  // moves within a line do not.
  if (line != caretLine_ && live_.WaitsForCaret(caretLine_)) Repaint();
  caretLine_ = line;
}

std::unique_ptr<QMenu> TLiveTextDriver::CreateMenuAt(const QPoint& viewportPoint, QPoint& place) {
  return CreateMenuFor(viewportPoint, CursorForPosition(viewportPoint), place);
}

std::optional<TLivePopup> TLiveTextDriver::PopupFor(const QPoint& viewportPoint, const QTextCursor& at) {
  // No popup while not marking, for a point outside the viewport, or when the speller offers no
  // items there.
  if (!Marking() || !area_->viewport()->rect().contains(viewportPoint)) return std::nullopt;
  std::optional<TLivePopup> popup = live_.PopupAt(at.blockNumber(), LineText(at.blockNumber()), at.positionInBlock());
  if (!popup || popup->items.empty()) return std::nullopt;
  return popup;
}

std::unique_ptr<QMenu> TLiveTextDriver::CreateMenuFor(const QPoint& viewportPoint, const QTextCursor& at, QPoint& place) {
  const std::optional<TLivePopup> popup = PopupFor(viewportPoint, at);
  if (!popup) return nullptr;
  // The popup is copied into the callback, because the menu and its choice outlive this function's
  // locals.
  const TLivePopup shared = *popup;
  auto menu = CreateLiveMenu(shared, box_, [this, shared](TSpellPopupOption option, int suggestion) {
    Choose(shared, option, suggestion);
  });
  QTextCursor start(&Document());
  start.setPosition(Document().findBlockByNumber(shared.line).position() + shared.startColumn);
  // place is in viewport coordinates; Popup maps it to the screen.
  place = CursorRect(start).bottomLeft();
  return menu;
}

bool TLiveTextDriver::Popup(const QPoint& viewportPoint, bool keyboard) {
  // From the keyboard the caret is used, and the centre of its rectangle stands in as the point
  // checked against the viewport.
  const QTextCursor at = keyboard ? TextCursor() : CursorForPosition(viewportPoint);
  const QPoint point = keyboard ? CursorRect(at).center() : viewportPoint;
  const std::optional<TLivePopup> popup = PopupFor(point, at);
  if (!popup) return false;
  const TLivePopup shared = *popup;
  // A host's OnPopupDoMenu goes first; the Qt menu is built only when the host did not handle it.
  if (HostShowsLiveMenu(live_, shared, [this, shared](TSpellPopupOption option, int suggestion) {
        Choose(shared, option, suggestion);
      }))
    return true;
  QPoint place;
  const std::unique_ptr<QMenu> menu = CreateMenuFor(point, at, place);
  if (!menu) return false;
  // exec runs a nested event loop until an item is chosen or the menu closes.
  menu->exec(area_->viewport()->mapToGlobal(place));
  return true;
}

void TLiveTextDriver::Choose(const TLivePopup& popup, TSpellPopupOption option, int suggestion) {
  if (!box_ || option == spCancel) return;
  const int start = Document().findBlockByNumber(popup.line).position();
  // The Spelling item selects the marked word in the box and hands it to the host's check.
  if (option == spDialog) {
    QTextCursor word(&Document());
    word.setPosition(start + popup.startColumn);
    word.setPosition(start + popup.endColumn, QTextCursor::KeepAnchor);
    SetTextCursor(word);
    if (OnCheckSelection) OnCheckSelection(box_);
    return;
  }
  // Every other option goes to the speller, which returns the edits to make and reads any line's
  // text through LineText.
  std::vector<TLiveEdit> edits =
      live_.Choose(popup, option, suggestion, Document().blockCount(), [this](int line) { return LineText(line); });
  // In a read-only box the edits are dropped, but the layer is still repainted to show the marks
  // after the choice.
  if (!edits.empty() && !ReadOnly())
    ApplyLiveEdits(TextCursor(), std::move(edits), live_.Checker().Letters(), [this] {
      if (OnBeginEditing) OnBeginEditing(box_);
    });
  Repaint();
}

// A word finished with a delimiter gets its automatic correction, when it has one.
void TLiveTextDriver::CorrectAfterKey() {
  // typed_ is used up here, so a release without a fresh press does nothing; only one typed
  // character without a selection can bring a correction.
  const QString typed = std::exchange(typed_, QString());
  if (typed.size() != 1 || ReadOnly() || TextCursor().hasSelection()) return;
  // The box was just found writable, so the speller is told so before it is asked.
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
  // After Forget every event passes through untouched.
  if (!box_) return false;
  if (event->type() == QEvent::ContextMenu) {
    // With the menu on the button going down, the context-menu event that follows is the box's.
    if (PopupOnRightButtonDown) return std::exchange(menuShown_, false);
    auto* menu = static_cast<QContextMenuEvent*>(event);
    // The box's own event carries a position in the scroll area, which is mapped into the
    // viewport's coordinates.
    const QPoint point = watched == box_ ? area_->viewport()->mapFrom(area_, menu->pos()) : menu->pos();
    return Popup(point, menu->reason() == QContextMenuEvent::Keyboard);
  }
  if (watched != box_ && event->type() == QEvent::MouseButtonPress && PopupOnRightButtonDown) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A handled press is eaten, and menuShown_ records that the following context-menu event is to
    // be eaten too.
    if (mouse->button() == Qt::RightButton) return menuShown_ = Popup(mouse->position().toPoint(), false);
  }
  if (watched != box_ && event->type() == QEvent::Resize && layer_) {
    layer_->setGeometry(area_->viewport()->rect());
  } else if (watched == box_) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool menuKey = key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        // Here the context-menu event would only pass on menuShown_, so the menu key has to open
        // the live menu itself.
        if (PopupOnRightButtonDown && menuKey && Popup(QPoint(), true)) return true;
        // The text is kept on press and used on release, because the filter returns false and the
        // box inserts the character in between.
        typed_ = key->text();
        break;
      }
      case QEvent::KeyRelease: CorrectAfterKey(); break;
      case QEvent::FocusIn:
      case QEvent::FocusOut: Repaint(); break;  // the word at the caret is marked once the box is left
      default: break;
    }
  }
  // Every other event goes on to the box.
  return false;
}

}  // namespace spell
