#pragma once
// Live spelling attached to a text box that was not made for it (any QTextEdit or
// QPlainTextEdit): it watches the box through an event filter, underlines the marked words on a
// transparent layer over the box's text, offers the speller's menu on a marked word, and makes
// the automatic correction when the user finishes a word. The box itself is not changed; the
// driver leaves with the box.
#include <QAbstractScrollArea>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "spell/core/LiveSpeller.h"

class QImage;
class QMenu;
class QPainter;
class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace spell {

// Where a wavy underline sits, from a line's top, read from the line's pixels right of a word
// (`band`: the line's rows, from the word's end on): in each column the first colour from the top
// is the background and the first other one the ink; the lowest row of ink found in the most
// columns is the baseline when it is below the first row and found in at least 6 columns, and the
// underline goes 4 rows under it. Otherwise it goes at the line's height.
int MeasuredUnderlineOffset(const QImage& band, int lineHeight);

class TLiveTextDriver : public QObject {
public:
  // At most this many columns right of a word are read to find its line's baseline.
  static constexpr int MeasuredColumns = 101;

  // Whether the widget is a text box a driver can serve.
  static bool CanDrive(const QWidget* widget);

  TLiveTextDriver(QAbstractScrollArea& box, TWordChecker& checker, TSpellConfig& config);
  ~TLiveTextDriver() override;

  QWidget* Box() const { return box_.data(); }
  // The box is being destroyed: nothing of it may be touched any more.
  void Forget() { box_.clear(); }
  TLiveSpeller& Live() { return live_; }
  void SetColour(const QColor& colour);
  // Marks also in a read-only box.
  void SetReadOnlySpelling(bool on);
  // Before each word live spelling changes, with the box.
  std::function<void(QWidget* box)> OnBeginEditing;
  // Shows the marks again (after the settings changed).
  void Repaint();
  // The menu opens as the right button goes down, and on the menu key and Shift+F10, instead of
  // on the box's context-menu event.
  bool PopupOnRightButtonDown = false;
  // The underline is placed by the baseline read from each line's pixels (for fonts whose
  // descent puts the usual place too low or too high).
  bool MeasureUnderline = false;
  // The menu's "Spelling..." item: the marked word is selected, the host checks the selection
  // (without a handler the item is not offered).
  std::function<void(QWidget* box)> OnCheckSelection;

  // The menu on the marked word at a point of the box's window, or none when no marked word is
  // there; place is set to where it opens (the word's lower left corner).
  std::unique_ptr<QMenu> CreateMenuAt(const QPoint& viewportPoint, QPoint& place);

  // The marked words of the lines in view: line, start and end columns.
  struct TMark {
    int line, startColumn, endColumn;
    friend bool operator==(const TMark&, const TMark&) = default;
  };
  std::vector<TMark> VisibleMarks();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  class TLayer;
  QTextDocument& Document() const;
  QTextCursor TextCursor() const;
  QRect CursorRect(const QTextCursor& cursor) const;
  QTextCursor CursorForPosition(const QPoint& viewportPoint) const;
  void SetTextCursor(const QTextCursor& cursor);
  std::optional<TLivePopup> PopupFor(const QPoint& viewportPoint, const QTextCursor& at);
  QTextBlock FirstVisibleBlock() const;
  bool ReadOnly() const;
  bool Marking();
  std::string LineText(int line) const;
  int CaretColumnOn(int line) const;
  void Paint(QPainter& painter);
  int UnderlineTop(int line, const QRect& wordEnd);
  void CorrectAfterKey();
  void CaretMoved();
  std::unique_ptr<QMenu> CreateMenuFor(const QPoint& viewportPoint, const QTextCursor& at, QPoint& place);
  // Opens the menu on the word at a window point (keyboard: at the caret); false when no marked
  // word is there, so that the box's own menu shows.
  bool Popup(const QPoint& viewportPoint, bool keyboard);
  void Choose(const TLivePopup& popup, TSpellPopupOption option, int suggestion);

  // The box, and the same as a scroll area (used only while the box lives). The pointer that
  // follows the box is of the widget type, which the box still is while it is destroyed.
  QPointer<QWidget> box_;
  QAbstractScrollArea* area_;
  TLiveSpeller live_;
  QPointer<QWidget> layer_;
  QColor colour_ = Qt::red;
  bool readOnlySpelling_ = false;
  int blockCount_ = 1;
  int caretLine_ = 0;
  bool menuShown_ = false;  // by the right button going down: the box's context menu is not shown
  QString typed_;  // the last key's text, for the correction on its release
  // The measured underline offset of each line, for the line height it was measured at.
  struct TMeasured {
    int height = 0, offset = 0;
  };
  std::vector<TMeasured> measured_;
};

}  // namespace spell
