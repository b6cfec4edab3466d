#include "spell/qt/TextBoxParser.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "spell/qt/BoxText.h"

namespace spell {

TTextBoxParser::TTextBoxParser(QPlainTextEdit& box) : box_(&box) { LoadLine(); }

TTextBoxParser::~TTextBoxParser() { QObject::disconnect(watch_); }

bool TTextBoxParser::LoadLine() {
  if (!box_) return false;
  const QTextDocument& document = *box_->document();
  const auto load = [&]() -> bool {
    if (!dirty_ && lineNumber_ == y_) return true;
    if (y_ < 0 || y_ >= document.blockCount()) return false;
    const QTextBlock block = document.findBlockByNumber(y_);
    const QString text = block.text();
    line_ = BoxToWin1252(text);
    line_ += "\r\n";
    paragraphLength_ = static_cast<int>(text.size());
    lineStart_ = block.position();
    lineNumber_ = y_;
    dirty_ = false;
    return true;
  };
  if (!load()) return false;
  if (x_ >= static_cast<int>(line_.size())) {
    if (y_ + 1 >= document.blockCount()) return false;
    ++y_;
    x_ = 0;
    if (!load()) return false;
  } else if (x_ < 0) {
    if (y_ == 0) {
      x_ = 0;
      return false;
    }
    --y_;
    if (!load()) return false;
    x_ = static_cast<int>(line_.size()) - 1;
  }
  return !hasEnd_ || lineStart_ + x_ <= end_.position();
}

unsigned char TTextBoxParser::GetChar() const {
  if (!box_ || dirty_ || lineNumber_ != y_ || x_ < 0 || x_ >= static_cast<int>(line_.size())) return 0;
  return static_cast<unsigned char>(line_[static_cast<size_t>(x_)]);
}

std::string TTextBoxParser::GetLine() const { return lineNumber_ == y_ && !dirty_ ? line_ : std::string(); }

bool TTextBoxParser::MoveNext() {
  ++x_;
  return LoadLine();
}

// A run of word characters never crosses the line's CR LF, so it is read from the loaded line.
bool TTextBoxParser::AppendWhile(const std::array<bool, 256>& take, std::string& out, bool withCurrent) {
  if (hasEnd_ || GetChar() == 0) return TControlParser::AppendWhile(take, out, withCurrent);
  if (withCurrent) out.push_back(line_[static_cast<size_t>(x_)]);
  size_t next = static_cast<size_t>(x_) + 1;
  const size_t first = next;
  while (next < line_.size() && take[static_cast<unsigned char>(line_[next])]) ++next;
  out.append(line_, first, next - first);
  x_ = static_cast<int>(next) - 1;  // on the last character taken
  return MoveNext();
}

bool TTextBoxParser::MovePrevious() {
  --x_;
  return LoadLine();
}

void TTextBoxParser::SetPosition(TTextPos position) {
  x_ = position.x;
  y_ = position.y;
  LoadLine();
}

void TTextBoxParser::SetRangeEnd(TTextPos end) {
  if (!box_) return;
  end_ = QTextCursor(box_->document());
  end_.setPosition(Absolute(end));
  hasEnd_ = true;
}

int TTextBoxParser::Absolute(TTextPos position) const {
  if (!box_) return 0;
  const QTextDocument& document = *box_->document();
  const QTextBlock block = document.findBlockByNumber(std::clamp(position.y, 0, document.blockCount() - 1));
  return block.position() + std::clamp(position.x, 0, std::max(block.length() - 1, 0));
}

TTextPos TTextBoxParser::FromAbsolute(int position) const {
  if (!box_) return {};
  const QTextBlock block = box_->document()->findBlock(position);
  return {position - block.position(), block.blockNumber()};
}

// An edit the user made while the check waited: the cursor keeps its place in the text.
void TTextBoxParser::ContentsChanged(int position, int removed, int added) {
  if (ownEdit_ || !box_) return;
  const int extra = std::max(x_ - paragraphLength_, 0);  // on the line's CR or LF
  int at = lineStart_ + std::min(x_, paragraphLength_);
  int keep = extra;
  if (position < at) {
    if (position + removed <= at) {
      at += added - removed;
    } else {
      at = position + added;
      keep = 0;
    }
  }
  const TTextPos moved = FromAbsolute(std::min(at, box_->document()->characterCount() - 1));
  x_ = moved.x + keep;
  y_ = moved.y;
  dirty_ = true;
  LoadLine();
}

void TTextBoxParser::SelectBack(int length) {
  if (!box_) return;
  x_ -= length;
  LoadLine();
  const int start = lineStart_ + x_;
  marked_ = QTextCursor(box_->document());
  marked_.setPosition(start);
  marked_.setPosition(start + length, QTextCursor::KeepAnchor);
  // The check stops here and the user may edit the text: from now on the place follows the edits.
  // (Until a word is marked nothing else runs, so nobody else can change the text.)
  if (!watch_)
    watch_ = QObject::connect(box_->document(), &QTextDocument::contentsChange,
                              [this](int position, int removed, int added) { ContentsChanged(position, removed, added); });
  if (box_->isVisible()) box_->setTextCursor(marked_);  // a box nobody sees need not show it
}

std::string TTextBoxParser::SelectedText() const {
  if (!box_ || marked_.isNull()) return {};
  return BoxToWin1252(marked_.selectedText());
}

void TTextBoxParser::ReplaceSelection(std::string_view text) {
  if (!box_ || marked_.isNull()) return;
  const int start = marked_.selectionStart();
  const int length = static_cast<int>(text.size());
  ownEdit_ = true;
  marked_.insertText(Win1252ToBox(text));  // through the box's editing, so that its Undo works
  ownEdit_ = false;
  marked_.setPosition(start);
  marked_.setPosition(start + length, QTextCursor::KeepAnchor);
  const TTextPos after = FromAbsolute(start + length);
  x_ = after.x;
  y_ = after.y;
  dirty_ = true;
  LoadLine();
}

void TTextBoxParser::SkipSelection() {
  if (marked_.isNull()) return;
  const TTextPos after = FromAbsolute(marked_.selectionEnd());
  x_ = after.x;
  y_ = after.y;
  LoadLine();
}

void TTextBoxParser::ScrollToSelection() {
  if (!box_ || marked_.isNull() || !box_->isVisible()) return;
  box_->setTextCursor(marked_);
  box_->ensureCursorVisible();
}

TTextPos TTextBoxParser::Caret() const { return box_ ? FromAbsolute(box_->textCursor().selectionStart()) : TTextPos{}; }

TTextRange TTextBoxParser::Selection() const {
  if (!box_) return {};
  const QTextCursor cursor = box_->textCursor();
  return {FromAbsolute(cursor.selectionStart()), FromAbsolute(cursor.selectionEnd())};
}

void TTextBoxParser::PlaceCaret(TTextPos position) {
  if (!box_) return;
  const int at = Absolute(position);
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
