/*
 * Places the picture panel's buttons, labels, picture box and thumbnail box at fixed positions and
 * turns each user action into a command the host runs on the controller. Show does the reverse,
 * copying the controller's picture state back into the widgets. The thumbnail box sends its
 * command only while the host is not showing state, and SetUiTexts sizes the panel so the
 * translated text of that box fits.
 */
#include "editor/qt/PicturePanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

#include "editor/qt/PanelWidgets.h"
#include "editor/qt/ToolIcons.h"

namespace editor {

TPicturePanel::TPicturePanel(QWidget* parent, IPanelHost& host) : QWidget(parent), host_(host) {
  setObjectName("PicturePanel");
  AddPicBtn = new QToolButton(this);
  AddPicBtn->setObjectName("AddPicBtn");
  AddPicBtn->setIcon(ToolIcon(TToolIcon::tiAddPicture));
  AddPicBtn->setGeometry(7, 6, 32, 29);
  ClearPicBtn = new QToolButton(this);
  ClearPicBtn->setObjectName("ClearPicBtn");
  ClearPicBtn->setIcon(ToolIcon(TToolIcon::tiClearPicture));
  ClearPicBtn->setGeometry(45, 6, 32, 29);
  PicFileLabel = new QLabel(this);
  PicFileLabel->setObjectName("PicFileLabel");
  PicFileLabel->move(84, 5);
  PicSizeLabel = new QLabel(this);
  PicSizeLabel->setObjectName("PicSizeLabel");
  PicSizeLabel->move(82, 26);
  QPic = new TPictureBoxWidget(this);
  QPic->setObjectName("QPic");
  QPic->setGeometry(7, 49, 200, 150);
  TNailChk = new QCheckBox(this);
  TNailChk->setObjectName("TNailChk");
  TNailChk->move(220, 89);
  TNailChk->setChecked(true);
  // Both buttons send their commands unconditionally, while the tick box passes its new state.
  connect(AddPicBtn, &QToolButton::clicked, this, [this] { host_.Command([](auto& c) { c.AddPicture(); }); });
  connect(ClearPicBtn, &QToolButton::clicked, this, [this] { host_.Command([](auto& c) { c.ClearPicture(); }); });
  connect(TNailChk, &QCheckBox::clicked, this, [this](bool ticked) {
    if (!host_.Showing()) host_.Command([ticked](auto& c) { c.TNailChkClick(ticked); });
  });
}

void TPicturePanel::SetUiTexts() {
  SetHint(AddPicBtn, tr("Add a picture"));
  SetHint(ClearPicBtn, tr("Remove the picture from the question"));
  TNailChk->setText(tr("Use thumbnail size"));
  SetHint(TNailChk, tr("Display reduced size picture"));
  // The panel is at least as wide as the box's text in the language shown, so that the window
  // widens to it rather than cutting it at its edge.
  TNailChk->adjustSize();
  // With the box at x 220 and its text 150 wide, the panel's minimum width is 374.
  setMinimumWidth(TNailChk->x() + TNailChk->width() + 4);
}

void TPicturePanel::Show(const TEditController& c) {
  const TBounds& box = c.PicBox.Bounds;
  // The box takes the controller's bounds, so its 200 by 150 starting geometry lasts only until
  // the first Show.
  QPic->setGeometry(box.Left, box.Top, box.Width, box.Height);
  QPic->SetPicture(c.PicBox.Picture, c.PicBox.Placeholder);
  PicFileLabel->setText(Qt8(c.PicFileLabel));
  // The labels were placed with move and no size, so each is resized to fit its new text.
  PicFileLabel->adjustSize();
  PicSizeLabel->setText(Qt8(c.PicSizeLabel));
  PicSizeLabel->adjustSize();
  TNailChk->setChecked(c.ThumbnailTicked);
}

// Only the two buttons and the tick box are listed; the labels and the picture box are left out.
QList<QWidget*> TPicturePanel::TabChain() const { return {AddPicBtn, ClearPicBtn, TNailChk}; }

}  // namespace editor
