#include "spell/qt/TextBoxParser.h"

#include <QTextDocument>
#include <algorithm>

#include "spell/qt/BoxText.h"

namespace spell {
namespace {

// The box's whole text, its paragraphs separated by line feeds.
std::string DocumentToWin1252(const QString& text) {
  std::string bytes = BoxToWin1252(text);
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] == QChar::ParagraphSeparator) bytes[static_cast<size_t>(i)] = '\n';
  return bytes;
}

}  // namespace

TTextBoxParser::TTextBoxParser(QPlainTextEdit& box) : box_(&box) { ReadBox(); }

TTextBoxParser::TTextBoxParser(QPlainTextEdit& box, std::string_view text, std::function<void()> show) : box_(&box) {
  Load(text, std::move(show));
}

TTextBoxParser::~TTextBoxParser() { QObject::disconnect(watch_); }

void TTextBoxParser::Load(std::string_view text, std::function<void()> show) {
  LeaveBox();
  show_ = std::move(show);
  StartText(text);
}

void TTextBoxParser::Release() {
  LeaveBox();
  show_ = nullptr;
  ClearText();
  boxText_.clear();
}

// Stops following the box and forgets the marked word; the next text goes into the box afresh.
void TTextBoxParser::LeaveBox() {
  shown_ = false;
  if (watch_) {
    QObject::disconnect(watch_);
    watch_ = {};
  }
  if (!marked_.isNull()) marked_ = QTextCursor();
}

void TTextBoxParser::ReadBox() {
  if (!box_) return;
  boxText_ = DocumentToWin1252(box_->document()->toRawText());
  SetText(boxText_);
}

// Puts the text into the box the first time a word is marked, and from then on follows the box:
// the user may edit it while the check waits.
bool TTextBoxParser::Show() {
  if (!shown_) {
    shown_ = true;
    if (show_) show_();
    ReadBox();  // what the box shows now is the text, should it differ from what was read
  }
  if (!box_) return false;
  if (!watch_)
    watch_ = QObject::connect(box_->document(), &QTextDocument::contentsChange,
                              [this](int position, int removed, int added) { Follow(position, removed, added); });
  return true;
}

// The box changed (the user typed, or a word was replaced): the cursor and the end of the range
// keep their places in the text.
void TTextBoxParser::Follow(int position, int removed, int added) {
  const auto moved = [&](int index) {
    if (position >= index) return index;
    return position + removed <= index ? index + added - removed : position + added;
  };
  const TTextPos here = Position();
  const int at = CharacterIndex(here);
  // On the line's CR or LF, unless the text around was replaced.
  const bool swallowed = position < at && position + removed > at;
  const int extra = swallowed ? 0 : std::max(here.x - (at - CharacterIndex({0, here.y})), 0);
  const int end = RangeEndIndex();
  ReadBox();
  const TTextPos after = PositionOfIndex(moved(at));
  SetPosition({after.x + extra, after.y});
  SetRangeEndIndex(end >= 0 ? moved(end) : -1);
}

void TTextBoxParser::SelectBack(int length) {
  const TTextPos here = Position();
  SetPosition({here.x - length, here.y});
  if (!Show()) return;
  const int start = CharacterIndex(Position());
  marked_ = QTextCursor(box_->document());
  // Inside an edit block the cursor does not work out its place on the screen, which would lay
  // the paragraph out.
  marked_.beginEditBlock();
  marked_.setPosition(start);
  marked_.setPosition(std::min(start + length, box_->document()->characterCount() - 1), QTextCursor::KeepAnchor);
  marked_.endEditBlock();
  if (box_->isVisible()) box_->setTextCursor(marked_);  // a box nobody sees need not show it
}

std::string TTextBoxParser::SelectedText() const {
  if (!box_ || marked_.isNull()) return {};
  return BoxToWin1252(marked_.selectedText());
}

void TTextBoxParser::ReplaceSelection(std::string_view text) {
  if (!box_ || marked_.isNull()) return;
  const int start = marked_.selectionStart();
  const int length = static_cast<int>(text.size());  // one UTF-16 unit for each byte
  marked_.insertText(Win1252ToBox(text));  // through the box's editing, so that its Undo works
  marked_.setPosition(start);
  marked_.setPosition(start + length, QTextCursor::KeepAnchor);
  SetPosition(PositionOfIndex(start + length));
}

void TTextBoxParser::SkipSelection() {
  if (marked_.isNull()) return;
  SetPosition(PositionOfIndex(marked_.selectionEnd()));
}

void TTextBoxParser::ScrollToSelection() {
  if (!box_ || marked_.isNull() || !box_->isVisible()) return;
  box_->setTextCursor(marked_);
  box_->ensureCursorVisible();
}

TTextPos TTextBoxParser::Caret() const {
  return box_ && shown_ ? PositionOfIndex(box_->textCursor().selectionStart()) : TTextPos{};
}

TTextRange TTextBoxParser::Selection() const {
  if (!box_ || !shown_) return {};
  const QTextCursor cursor = box_->textCursor();
  return {PositionOfIndex(cursor.selectionStart()), PositionOfIndex(cursor.selectionEnd())};
}

void TTextBoxParser::PlaceCaret(TTextPos position) {
  if (!box_ || !shown_) return;  // the box does not show the text
  const int at = CharacterIndex(position);
  const QTextCursor current = box_->textCursor();
  if (!current.hasSelection() && current.position() == at) return;  // moving the caret lays the box out
  QTextCursor cursor(box_->document());
  cursor.setPosition(at);
  box_->setTextCursor(cursor);
}

TRect TTextBoxParser::GetControlRect() const {
  if (!box_ || !box_->isVisible()) return {};
  const QPoint topLeft = box_->mapToGlobal(QPoint(0, 0));
  return {topLeft.x(), topLeft.y(), topLeft.x() + box_->width(), topLeft.y() + box_->height()};
}

TRect TTextBoxParser::GetWordRect() const {
  if (!box_ || !box_->isVisible() || marked_.isNull()) return {};
  QTextCursor start(box_->document()), end(box_->document());
  start.setPosition(marked_.selectionStart());
  end.setPosition(marked_.selectionEnd());
  const QRect first = box_->cursorRect(start), last = box_->cursorRect(end);
  const int right = last.top() == first.top() ? last.left() : box_->viewport()->width();
  const QPoint topLeft = box_->viewport()->mapToGlobal(first.topLeft());
  return {topLeft.x(), topLeft.y(), topLeft.x() + std::max(right - first.left(), 1), topLeft.y() + first.height()};
}

}  // namespace spell
