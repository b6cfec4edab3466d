#pragma once
// The tool bar: Open and Save, the editing buttons New, Edit, Update, Cancel and HTML, and the
// label naming the editing state.
#include <QCoreApplication>
#include <QFrame>
#include <QList>

#include "editor/qt/PanelHost.h"

class QLabel;
class QToolButton;

namespace editor {

class TEditToolBar : public QFrame {
  Q_DECLARE_TR_FUNCTIONS(TEditToolBar)

public:
  static constexpr int Height = 41;

  TEditToolBar(QWidget* parent, IPanelHost& host);
  // Captions and hints, and the buttons lined up by the width of the window font's "m".
  void SetUiTexts();
  void Show(const TEditController& controller, const TControlStates& states);
  QList<QWidget*> TabChain() const;

  QToolButton *FileOpenBtn, *FileSaveBtn, *NewBtn, *EditBtn, *UpdateBtn, *CancelBtn, *HTMLBtn;
  QLabel* EditLabel;

private:
  IPanelHost& host_;
  QFrame* separator_ = nullptr;  // the line between the file buttons and the edit buttons
};

}  // namespace editor
