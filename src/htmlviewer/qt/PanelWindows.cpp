/*
 * Gives each panel of a document a hidden, white, boxed QFrame under the viewer's page and tells
 * the host through Create. PlacePanelWindows later moves each frame to its laid-out place, less
 * the scroll offset. Destroying a panel's window runs the host's Destroy first, then takes the
 * frame down unless it is already gone.
 */
#include "htmlviewer/qt/PanelWindows.h"

#include <QFrame>
#include <QPalette>
#include <QPointer>

#include "common/CodePage1252.h"
#include "htmlviewer/qt/ChildWindows.h"
#include "htmlviewer/layout/PanelObj.h"

namespace htmlviewer {
namespace {

class TPanelWindow final : public IPanelWindow {
public:
  TPanelWindow(QWidget* widget, const TPanelHandlers& handlers) : widget_(widget), handlers_(handlers) {}
  // The QPointer turns null once the frame is deleted elsewhere, so it is checked both before and
  // after the host's handler.
  ~TPanelWindow() override {
    if (!widget_) return;
    if (handlers_.Destroy) handlers_.Destroy(widget_);
    if (!widget_) return;  // the host took it down itself
    TakeDownChildWindow(*widget_);
  }
  QWidget* Widget() const { return widget_; }

private:
  QPointer<QWidget> widget_;
  const TPanelHandlers& handlers_;
};

QString FromWindows(const std::string& text) { return QString::fromStdString(common::Win1252ToUtf8(text)); }

}  // namespace

void CreatePanelWindows(TSectionList& document, QWidget* parent, const TPanelHandlers& handlers) {
  for (TPanelObj* panel : document.Panels) {
    if (!panel) continue;
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    frame->setPalette(white);
    frame->setAutoFillBackground(true);
    frame->setObjectName(FromWindows(panel->Name));
    frame->hide();  // until the page is laid out
    panel->Window = std::make_unique<TPanelWindow>(frame, handlers);
    // Window is set before Create runs, so PanelWindowOf already finds the frame from inside the
    // handler.
    if (handlers.Create) handlers.Create(panel->Name, panel->Type, panel->Source, frame);
  }
}

QWidget* PanelWindowOf(const TPanelObj& panel) {
  const auto* window = dynamic_cast<const TPanelWindow*>(panel.Window.get());
  return window ? window->Widget() : nullptr;
}

void PlacePanelWindows(TSectionList& document, int scrollX, int scrollY) {
  for (TPanelObj* panel : document.Panels) {
    // Null panels and panels without a frame are skipped. Example: Left 100, DrawY 500, scrolled
    // to (0, 300) puts the frame at (100, 200).
    if (QWidget* widget = panel ? PanelWindowOf(*panel) : nullptr)
      PlaceChildWindow(*widget, panel->Placed,
                       QRect(panel->Left() - scrollX, panel->DrawY - scrollY, panel->Width, panel->Height));
  }
}

}  // namespace htmlviewer
