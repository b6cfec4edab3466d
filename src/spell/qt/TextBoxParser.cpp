#include "spell/qt/TextBoxParser.h"

#include <QTextDocument>
#include <algorithm>

#include "spell/qt/BoxText.h"

namespace spell {
namespace {

// The box's whole text, its paragraphs separated by line feeds.
std::string DocumentToBytes(const QString& text, const common::TCodePageTables& letters) {
  std::string bytes = BoxToBytes(text, letters);
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] == QChar::ParagraphSeparator) bytes[static_cast<size_t>(i)] = '\n';
  return bytes;
}

}  // namespace

TTextBoxParser::TTextBoxParser(QPlainTextEdit& box, const common::TCodePageTables& letters)
    : box_(&box), letters_(&letters) {
  ReadBox();
  Watch();
}

TTextBoxParser::TTextBoxParser(QPlainTextEdit& box, std::string_view text, const common::TCodePageTables& letters,
                               std::function<void()> show)
    : box_(&box) {
  Load(text, letters, std::move(show));
}

TTextBoxParser::~TTextBoxParser() { QObject::disconnect(watch_); }

void TTextBoxParser::Load(std::string_view text, const common::TCodePageTables& letters, std::function<void()> show) {
  LeaveBox();
  letters_ = &letters;
  show_.swap(show);
  StartText(text);
}

void TTextBoxParser::Release() {
  LeaveBox();
  show_ = nullptr;
  StartText("");  // an empty line is left
  boxText_.clear();
}

// Stops following the box and forgets the marked word; the next text goes into the box afresh.
void TTextBoxParser::LeaveBox() {
  shown_ = following_ = false;
  markStart_ = markEnd_ = -1;
}

void TTextBoxParser::ReadBox() {
  if (!box_) return;
  boxText_ = DocumentToBytes(box_->document()->toRawText(), *letters_);
  SetText(boxText_);
}

// Follows the box's changes from now on. The connection stays for the parser's life, so that a
// sequence of texts does not connect and disconnect for each; it is made again only for another
// document.
void TTextBoxParser::Watch() {
  following_ = box_ != nullptr;
  if (!box_ || watched_ == box_->document()) return;
  QObject::disconnect(watch_);
  watched_ = box_->document();
  watch_ = QObject::connect(watched_, &QTextDocument::contentsChange, [this](int position, int removed, int added) {
    if (following_) Follow(position, removed, added);
  });
}

// Puts the text into the box the first time a word is marked, and from then on follows the box:
// the user may edit it while the check waits.
bool TTextBoxParser::Show() {
  if (!following_) {
    if (!shown_) {
      shown_ = true;
      if (show_) show_();
    }
    ReadBox();  // what the box shows now is the text, should it differ from what was read
    Watch();
  }
  return box_ != nullptr;
}

// The box changed (the user typed, or a word was replaced): the cursor, the end of the range and
// the marked word keep their places in the text.
void TTextBoxParser::Follow(int position, int removed, int added) {
  // Where a character index lands; what is typed right at a word's start goes in front of it.
  const auto moved = [&](int index, bool pushedByTyping = false) {
    if (position > index || (position == index && !(pushedByTyping && removed == 0))) return index;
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
  if (markStart_ >= 0) {
    markStart_ = moved(markStart_, true);
    markEnd_ = std::max(moved(markEnd_), markStart_);
  }
}

QTextCursor TTextBoxParser::MarkedCursor() const {
  const int last = box_->document()->characterCount() - 1;
  QTextCursor cursor(box_->document());
  // Inside an edit block the cursor does not work out its place on the screen, which would lay
  // the paragraph out.
  cursor.beginEditBlock();
  cursor.setPosition(std::min(markStart_, last));
  cursor.setPosition(std::min(markEnd_, last), QTextCursor::KeepAnchor);
  cursor.endEditBlock();
  return cursor;
}

void TTextBoxParser::SelectBack(int length) {
  const TTextPos here = Position();
  SetPosition({here.x - length, here.y});
  if (!Show()) return;
  markStart_ = CharacterIndex(Position());
  markEnd_ = std::min(markStart_ + length, CharacterCount());
  if (box_->isVisible()) box_->setTextCursor(MarkedCursor());  // a box nobody sees need not show it
}

// Read from the copy of the box's text, which follows every change of the box.
std::string TTextBoxParser::SelectedText() const { return Marked() ? Characters(markStart_, markEnd_) : std::string(); }

void TTextBoxParser::ReplaceSelection(std::string_view text) {
  if (!Marked()) return;
  const int start = markStart_;
  const int length = static_cast<int>(text.size());  // one UTF-16 unit for each byte
  MarkedCursor().insertText(BytesToBox(text, *letters_));  // through the box's editing, so that its Undo works
  markStart_ = start;
  markEnd_ = start + length;
  SetPosition(PositionOfIndex(markEnd_));
}

// The word stays as it is: its selection in the box collapses behind it (Ignore, Ignore All, Add).
void TTextBoxParser::SkipSelection() {
  if (markStart_ < 0) return;
  SetPosition(PositionOfIndex(markEnd_));
  if (Marked() && box_->isVisible()) {
    QTextCursor cursor = MarkedCursor();
    cursor.clearSelection();
    box_->setTextCursor(cursor);
  }
}

void TTextBoxParser::ScrollToSelection() {
  if (!Marked() || !box_->isVisible()) return;
  box_->setTextCursor(MarkedCursor());
  box_->ensureCursorVisible();
}

TTextPos TTextBoxParser::Caret() const {
  return shown_ && box_ ? PositionOfIndex(box_->textCursor().selectionStart()) : TTextPos{};
}

TTextRange TTextBoxParser::Selection() const {
  if (!shown_ || !box_) return {};
  const QTextCursor cursor = box_->textCursor();
  return {PositionOfIndex(cursor.selectionStart()), PositionOfIndex(cursor.selectionEnd())};
}

void TTextBoxParser::PlaceCaret(TTextPos position) {
  if (!shown_ || !box_) return;  // the box does not show the text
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
  if (!Marked() || !box_->isVisible()) return {};
  const QTextCursor marked = MarkedCursor();
  QTextCursor start(box_->document()), end(box_->document());
  start.setPosition(marked.selectionStart());
  end.setPosition(marked.selectionEnd());
  const QRect first = box_->cursorRect(start), last = box_->cursorRect(end);
  const int right = last.top() == first.top() ? last.left() : box_->viewport()->width();
  const QPoint topLeft = box_->viewport()->mapToGlobal(first.topLeft());
  return {topLeft.x(), topLeft.y(), topLeft.x() + std::max(right - first.left(), 1), topLeft.y() + first.height()};
}

}  // namespace spell
