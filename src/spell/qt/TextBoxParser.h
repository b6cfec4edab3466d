#pragma once
// The editor's text box as a text source for the spell checker. Lines are the box's paragraphs,
// read as Windows-1252 bytes; columns count UTF-16 units of the paragraph. The words are read from
// the text given, or from a copy of the box's text; the box itself is touched only when the check
// marks a word: the word is marked in the box and replaced through the box's own editing, so the
// box's Undo takes the change back. Edits the user makes meanwhile move the cursor and the marked
// word with the text. A box that is not visible keeps its own cursor: the marked word is only
// remembered.
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <functional>
#include <string>

#include "common/CodePage.h"
#include "spell/core/LinesParser.h"

namespace spell {

class TTextBoxParser final : public TLinesParser {
public:
  // Checks what the box shows, read in the checker's code page (`letters`).
  TTextBoxParser(QPlainTextEdit& box, const common::TCodePageTables& letters);
  // Checks `text` (bytes of the checker's code page, lines separated by CR LF), which `show` puts into the box: it
  // runs only when the check first marks a word, so a text that needs nothing from the user never
  // goes through the box. Until then the caret is at the start of the text. For whole-text checks.
  // The text is read where it lies: it must stay as it is until the check is over.
  TTextBoxParser(QPlainTextEdit& box, std::string_view text, const common::TCodePageTables& letters,
                 std::function<void()> show);
  ~TTextBoxParser() override;
  TTextBoxParser(const TTextBoxParser&) = delete;
  TTextBoxParser& operator=(const TTextBoxParser&) = delete;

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

  // Whether the box holds the text: it was given the box, or `show` ran.
  bool Shown() const { return shown_; }

  // The next text of a check sequence, as the constructor above takes it: one parser serves all
  // the texts, so that nothing is set up and torn down for each.
  void Load(std::string_view text, const common::TCodePageTables& letters, std::function<void()> show);
  // Lets go of the text and of the box's changes: the box is the user's again.
  void Release();

private:
  bool Show();
  void Watch();
  void LeaveBox();
  void ReadBox();
  void Follow(int position, int removed, int added);
  bool Marked() const { return box_ && markStart_ >= 0; }
  // A cursor holding the marked word; made only when the box itself needs one.
  QTextCursor MarkedCursor() const;

  QPointer<QPlainTextEdit> box_;
  std::function<void()> show_;
  bool shown_ = true;
  bool following_ = false;  // the text read is the box's text, and the box's changes are followed
  QMetaObject::Connection watch_;
  QPointer<QTextDocument> watched_;
  // The marked word, as character indices in the box, or -1.
  int markStart_ = -1, markEnd_ = -1;
  std::string boxText_;  // what the box showed when it was last read
  const common::TCodePageTables* letters_ = &common::TCodePageTables::Of(common::TCodePage::Windows1252);
};

}  // namespace spell
