#pragma once
// A plain-text box with live spelling: it underlines the words its TLiveSpeller marks on the
// lines in view, offers the speller's menu on a marked word, and makes the automatic correction
// when a word is finished. The marks are drawn over the box's own painting; they never touch the
// text, the caret or the selection.
#include <QColor>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <functional>
#include <memory>
#include <vector>

#include "spell/core/CheckEngine.h"
#include "spell/core/LiveSpeller.h"

class QMenu;

namespace spell {

class TSpellTextBox : public QPlainTextEdit {
public:
  explicit TSpellTextBox(QWidget* parent = nullptr);

  // The speller this box asks; null switches live spelling off.
  void SetLiveSpeller(TLiveSpeller* live);
  TLiveSpeller* LiveSpeller() const { return live_; }
  void SetLiveSpellingColor(const QColor& colour);
  // Marks also while the box is read-only (off: a read-only box shows none).
  void SetLiveSpellingReadOnly(bool on);
  bool LiveSpellingReadOnly() const { return readOnlyMarks_; }
  // Kept for hosts that set it: Qt paints every widget through a back buffer already.
  bool DoubleBuffered = true;
  // The spell checker's version, for a host's About box.
  static constexpr const char* Version = TCheckEngine::Version;

  // The menu's "Spelling..." item: the marked word is selected, the host checks the selection.
  std::function<void()> OnCheckSelection;
  // The spelling dialog ignored the selected word once: the marks ignore it there too.
  void SelectedWordIgnored();
  // Live spelling is about to change a word of the box (each word of a Change All in turn).
  std::function<void(QWidget* box)> OnBeginEditing;
  // Live spelling changed the text (a correction or a choice from the menu).
  std::function<void()> OnLiveEdit;

  // The menu for a point of the viewport: the speller's menu on a marked word, else the box's own.
  std::unique_ptr<QMenu> CreateMenuAt(const QPoint& viewportPoint);
  // The marked words of the lines in view, as painted last: line, start and end columns.
  struct TMark {
    int line, startColumn, endColumn;
  };
  std::vector<TMark> VisibleMarks();

protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  std::optional<TLivePopup> PopupFor(const QPoint& viewportPoint, const QTextCursor& at);
  std::unique_ptr<QMenu> CreateMenuFor(const QPoint& viewportPoint, const QTextCursor& at, QPoint& place);
  void AddEditItems(QMenu& menu);
  void ContentsChanged(int position, int removed, int added);
  void CaretMoved();
  int CaretColumnOn(int line) const;
  std::string LineText(int line) const;
  // Makes the edits as one undo step.
  void ApplyEdits(std::vector<TLiveEdit> edits);
  void ChoosePopupItem(const TLivePopup& popup, TSpellPopupOption option, int suggestion);
  bool HostShowsMenu(const QTextCursor& at);

  TLiveSpeller* live_ = nullptr;
  QColor colour_ = Qt::red;
  bool readOnlyMarks_ = false;
  // The first paint was shown without marks while the dictionaries opened just after it.
  bool firstPaintDone_ = false;
  int blockCount_ = 1;
  int caretLine_ = 0;
};

}  // namespace spell
