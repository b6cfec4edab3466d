#pragma once
// The editor's text box as a text source for the spell checker. Lines are the box's paragraphs,
// each read as Windows-1252 bytes ending in CR LF (so the last word of a line ends normally);
// columns count UTF-16 units of the paragraph. The word being checked is marked in the box and
// replaced through the box's own editing, so the box's Undo takes the change back. Edits the user
// makes meanwhile move the cursor and the marked word with the text.
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <string>

#include "spell/core/ControlParser.h"

namespace spell {

class TTextBoxParser final : public TControlParser {
public:
  explicit TTextBoxParser(QPlainTextEdit& box);
  ~TTextBoxParser() override;
  TTextBoxParser(const TTextBoxParser&) = delete;
  TTextBoxParser& operator=(const TTextBoxParser&) = delete;

  unsigned char GetChar() const override;
  std::string GetLine() const override;
  bool MoveNext() override;
  bool MovePrevious() override;
  bool AppendWhile(const std::array<bool, 256>& take, std::string& out, bool withCurrent) override;
  void SetPosition(TTextPos position) override;
  void SetRangeEnd(TTextPos end) override;
  TTextPos Position() const override { return {x_, y_}; }
  void SelectBack(int length) override;
  std::string SelectedText() const override;
  void ReplaceSelection(std::string_view text) override;
  void SkipSelection() override;
  void ScrollToSelection() override;
  TTextPos Caret() const override;
  TTextRange Selection() const override;
  void PlaceCaret(TTextPos position) override;
  TRect GetControlRect() const override;
  TRect GetWordRect() const override;

private:
  bool LoadLine();
  int Absolute(TTextPos position) const;
  TTextPos FromAbsolute(int position) const;
  void ContentsChanged(int position, int removed, int added);

  QPointer<QPlainTextEdit> box_;
  QMetaObject::Connection watch_;
  int x_ = 0, y_ = 0;
  // The loaded line: its text with CR LF, the paragraph's start in the document and its number.
  std::string line_;
  int lineStart_ = 0, lineNumber_ = -1;
  int paragraphLength_ = 0;
  bool dirty_ = true;
  QTextCursor marked_;
  bool hasEnd_ = false;
  QTextCursor end_;
  bool ownEdit_ = false;
};

}  // namespace spell
