#pragma once
// The left panel: the label "Question list", the filter (words, and a menu of topic areas and
// other conditions) and the question list, whose rows are the filter's matches.
#include <QCoreApplication>
#include <QList>
#include <QWidget>

#include "editor/qt/PanelHost.h"
#include "questions/MechQuestion.h"

class QAction;
class QLineEdit;
class QListView;
class QToolButton;

namespace editor {

class TQuestionRows;

class TQuestionListPanel : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TQuestionListPanel)

public:
  TQuestionListPanel(QWidget* parent, IPanelHost& host);
  ~TQuestionListPanel() override;
  void SetUiTexts();
  void Show(const TEditController& controller, const TControlStates& states);
  // Find: the filter's words, selected so that typing replaces them.
  void FocusFilter();
  QList<QWidget*> TabChain() const;

  QWidget* FilterBar;
  QLineEdit* FilterBox;
  QToolButton* FilterBtn;
  QListView* Qlistbox;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  IPanelHost& host_;
  TQuestionRows* rows_;
  unsigned shownListRevision_ = ~0u;
  QAction* FilterTopics[questions::TopicCount];
  QAction *FilterPictureItem, *FilterNoAnswerItem, *FilterNeverUsedItem, *FilterPoorItem;

  QWidget* CreateFilterBar();
  void ApplyFilter();
  void ShowRows(const TEditController& controller);
};

}  // namespace editor
