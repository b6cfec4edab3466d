#pragma once
// The picture panel: the buttons that add and remove the question's picture, its file name and
// size, the picture box and "Use thumbnail size".
#include <QCoreApplication>
#include <QList>
#include <QWidget>

#include "editor/qt/PanelHost.h"
#include "editor/qt/PictureBox.h"

class QCheckBox;
class QLabel;
class QToolButton;

namespace editor {

class TPicturePanel : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TPicturePanel)

public:
  TPicturePanel(QWidget* parent, IPanelHost& host);
  void SetUiTexts();
  void Show(const TEditController& controller);
  QList<QWidget*> TabChain() const;

  QToolButton *AddPicBtn, *ClearPicBtn;
  QLabel *PicFileLabel, *PicSizeLabel;
  TPictureBoxWidget* QPic;
  QCheckBox* TNailChk;

private:
  IPanelHost& host_;
};

}  // namespace editor
