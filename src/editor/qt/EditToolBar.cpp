/*
 * A strip of seven tool buttons (open, save, new, edit, update, cancel, HTML) and a bold label
 * that hands each click to the host as a command on the controller. The constructor creates the
 * widgets and wires them, but places only the label and bottom line. SetUiTexts gives the buttons
 * their captions and hints and only then sizes and places them from those captions, so it must run
 * before the strip is usable and again whenever the language changes. Show mirrors the
 * controller's state onto the buttons, and TabChain gives their focus order.
 */
#include "editor/qt/EditToolBar.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "editor/EditorLayout.h"
#include "editor/qt/PanelWidgets.h"
#include "editor/qt/ToolIcons.h"

namespace editor {

namespace {

// Shared by every button and by the separator, so they line up in one row.
constexpr int ButtonHeight = 36;

// Builds a flat button with its caption under a 16-pixel icon; the caption and place come later
// from SetUiTexts.
QToolButton* ToolButton(QWidget* parent, const char* name, TToolIcon icon) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setIcon(ToolIcon(icon));
  button->setIconSize(QSize(16, 16));
  return button;
}

}  // namespace

TEditToolBar::TEditToolBar(QWidget* parent, IPanelHost& host) : QFrame(parent), host_(host) {
  setObjectName("ToolBar");
  setFixedHeight(Height);
  setFrameShape(QFrame::NoFrame);
  auto* bottomLine = new QFrame(this);
  bottomLine->setFrameShape(QFrame::HLine);
  bottomLine->setFrameShadow(QFrame::Sunken);
  // The 4000-pixel width lets the sunken line cover any window width, in the last three pixels of
  // the fixed height.
  bottomLine->setGeometry(0, Height - 3, 4000, 3);

  FileOpenBtn = ToolButton(this, "FileOpenBtn", TToolIcon::tiOpen);
  FileSaveBtn = ToolButton(this, "FileSaveBtn", TToolIcon::tiSave);
  separator_ = VerticalLine(this);
  NewBtn = ToolButton(this, "NewBtn", TToolIcon::tiNew);
  EditBtn = ToolButton(this, "EditBtn", TToolIcon::tiEdit);
  UpdateBtn = ToolButton(this, "UpdateBtn", TToolIcon::tiUpdate);
  CancelBtn = ToolButton(this, "CancelBtn", TToolIcon::tiCancel);
  HTMLBtn = ToolButton(this, "HTMLBtn", TToolIcon::tiHtml);
  HTMLBtn->setCheckable(true);

  EditLabel = new QLabel(this);
  EditLabel->setObjectName("EditLabel");
  QFont labelFont("Arial");
  labelFont.setPixelSize(16);
  labelFont.setBold(true);
  EditLabel->setFont(labelFont);
  // The label keeps this fixed place; the caption-based layout below never moves it.
  EditLabel->setGeometry(511, 6, 280, 24);

  // Each click passes a command to the host rather than calling the controller directly.
  auto command = [this](QToolButton* button, TEditCommand run) {
    connect(button, &QToolButton::clicked, this, [this, run] { host_.Command(run); });
  };
  command(FileOpenBtn, [](auto& c) { c.Open(); });
  command(FileSaveBtn, [](auto& c) { c.Save(); });
  command(NewBtn, [](auto& c) { c.SetEditStatus(ebNew); });
  command(EditBtn, [](auto& c) { c.SetEditStatus(ebEdit); });
  command(UpdateBtn, [](auto& c) { c.SetEditStatus(ebUpdate); });
  command(CancelBtn, [](auto& c) { c.SetEditStatus(ebCancel); });
  // The button is checkable, so clicked carries its new checked state, which goes to HTMLBtnClick.
  connect(HTMLBtn, &QToolButton::clicked, this,
          [this](bool down) { host_.Command([down](auto& c) { c.HTMLBtnClick(down); }); });
}

void TEditToolBar::SetUiTexts() {
  struct Button {
    QToolButton* button;
    QString caption;
    QString hint;
  };
  for (const Button& b :
       {Button{NewBtn, tr("New"), tr("Add a new question")},
        Button{EditBtn, tr("Edit"), tr("Edit the current question")},
        Button{UpdateBtn, tr("Update"), tr("Save changes to the current question")},
        Button{CancelBtn, tr("Cancel"), tr("Cancel edit")}, Button{FileOpenBtn, tr("Open"), tr("Open a file")},
        Button{FileSaveBtn, tr("Save"), tr("Save the current file")},
        Button{HTMLBtn, tr("HTML"), tr("Preview question as HTML")}}) {
    b.button->setText(b.caption);
    SetHint(b.button, b.hint);
  }
  const QFontMetrics metrics(font());
  const auto caption = [&](const QToolButton* button) { return metrics.horizontalAdvance(button->text()); };
  // Widths of 'm' and of each caption, in open-to-HTML order, decide each button's bounds and the
  // separator's left edge.
  const TToolButtons layout = ToolButtonLayout(
      metrics.horizontalAdvance(u'm'), {caption(FileOpenBtn), caption(FileSaveBtn), caption(NewBtn), caption(EditBtn),
                                        caption(UpdateBtn), caption(CancelBtn), caption(HTMLBtn)});
  separator_->setGeometry(layout.Separator, 2, 2, ButtonHeight);
  constexpr int top = 2;
  auto place = [](QToolButton* button, const TBounds& b) { button->setGeometry(b.Left, top, b.Width, ButtonHeight); };
  place(FileOpenBtn, layout.Open);
  place(FileSaveBtn, layout.Save);
  place(NewBtn, layout.New);
  place(EditBtn, layout.Edit);
  place(UpdateBtn, layout.Update);
  place(CancelBtn, layout.Cancel);
  place(HTMLBtn, layout.Html);
}

void TEditToolBar::Show(const TEditController& controller, const TControlStates& states) {
  // setChecked does not emit clicked, so mirroring the controller here sends no command back.
  HTMLBtn->setChecked(controller.HtmlDown);
  NewBtn->setEnabled(states.NewBtn);
  EditBtn->setEnabled(states.EditBtn);
  UpdateBtn->setEnabled(states.UpdateBtn);
  CancelBtn->setEnabled(states.CancelBtn);
  EditLabel->setText(Qt8(states.EditLabel));
}

QList<QWidget*> TEditToolBar::TabChain() const {
  return {FileOpenBtn, FileSaveBtn, NewBtn, EditBtn, UpdateBtn, CancelBtn, HTMLBtn};
}

}  // namespace editor
