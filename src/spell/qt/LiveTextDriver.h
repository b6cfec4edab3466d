#pragma once
// Live spelling attached to a text box that was not made for it (any QTextEdit or
// QPlainTextEdit): it watches the box through an event filter, underlines the marked words on a
// transparent layer over the box's text, and makes the automatic correction when the user
// finishes a word. The box itself is not changed; the driver leaves with the box.
#include <QAbstractScrollArea>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "spell/core/LiveSpeller.h"

class QPainter;
class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace spell {

class TLiveTextDriver : public QObject {
public:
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
  QTextBlock FirstVisibleBlock() const;
  bool ReadOnly() const;
  bool Marking();
  std::string LineText(int line) const;
  int CaretColumnOn(int line) const;
  void Paint(QPainter& painter);
  void CorrectAfterKey();

  // The box, and the same as a scroll area (used only while the box lives). The pointer that
  // follows the box is of the widget type, which the box still is while it is destroyed.
  QPointer<QWidget> box_;
  QAbstractScrollArea* area_;
  TLiveSpeller live_;
  QPointer<QWidget> layer_;
  QColor colour_ = Qt::red;
  bool readOnlySpelling_ = false;
  int blockCount_ = 1;
  QString typed_;  // the last key's text, for the correction on its release
};

}  // namespace spell
