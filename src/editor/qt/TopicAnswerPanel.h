#pragma once
// The question's topic areas (a check list) and its correct answer (radio buttons A to E), side
// by side in the edit page's top panel.
#include <QCoreApplication>
#include <QList>
#include <QWidget>

#include "editor/qt/PanelHost.h"

class QButtonGroup;
class QListWidget;

namespace editor {

class TTopicAnswerPanel : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TTopicAnswerPanel)

public:
  TTopicAnswerPanel(QWidget* parent, IPanelHost& host);
  void SetUiTexts();
  void Show(const TEditController& controller);
  QList<QWidget*> TabChain() const;

  QListWidget* TopicListbox;
  QWidget* AnswerBox;
  QButtonGroup* AnswerRG;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  IPanelHost& host_;
};

}  // namespace editor
