#pragma once
// The find bar under a page (Ctrl+F): the text to find, Previous and Next, Match case, and what
// came of the last search, which screen readers hear too.
#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace htmlviewer {

class TFindBar : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TFindBar)

public:
  explicit TFindBar(QWidget* parent);
  // Searches the page; gives whether a match was found (and shown).
  std::function<bool(const std::u16string& text, bool matchCase, bool backward)> OnFind;
  std::function<void()> OnClose;

  // Searches for the bar's text and shows what came of it.
  void Find(bool backward);
  // The text is ready to be typed over.
  void Open();
  bool Empty() const;

private:
  QLineEdit* edit_;
  QCheckBox* matchCase_;
  QLabel* status_;
};

}  // namespace htmlviewer
