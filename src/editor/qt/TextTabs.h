#pragma once
// The text tabs: "Question text" and "Answer A" to "Answer E" above the one text box that shows
// the chosen text.
#include <QCoreApplication>
#include <QList>
#include <QWidget>
#include <utility>

#include "editor/qt/PanelHost.h"

class QTabBar;

namespace spell {
class TSpellTextBox;
}

namespace editor {

class TTextTabs : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TTextTabs)

public:
  TTextTabs(QWidget* parent, IPanelHost& host);
  void SetUiTexts();
  void Show(const TEditController& controller, const TControlStates& states);
  QList<QWidget*> TabChain() const;

  QTabBar* QTab;
  spell::TSpellTextBox* QEdit;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  IPanelHost& host_;
  unsigned shownTextRevision_ = ~0u;
  std::pair<int, int> shownSlot_{-1, -1};  // the entry and tab whose text the box shows
};

}  // namespace editor
