#pragma once
// The windows of a page's panels: plain white frames, children of the viewer's page, that the
// host fills.
#include <QWidget>
#include <functional>
#include <string>

#include "htmlviewer/layout/Document.h"

namespace htmlviewer {

// What the host hears of panels: a panel's window was made (with the PANEL's NAME, TYPE and SRC),
// and it is about to go with its page.
struct TPanelHandlers {
  std::function<void(const std::string& name, const std::string& type, const std::string& source, QWidget* panel)> Create;
  std::function<void(QWidget* panel)> Destroy;
};

// Makes a window, a child of parent, for every panel of the document and announces each. The
// handlers must outlive the document.
void CreatePanelWindows(TSectionList& document, QWidget* parent, const TPanelHandlers& handlers);

// Puts each window where its panel was laid out, for the page scrolled to (scrollX, scrollY);
// the windows of panels that were not laid out are hidden.
void PlacePanelWindows(TSectionList& document, int scrollX, int scrollY);

// The window that shows a panel, or nullptr.
QWidget* PanelWindowOf(const TPanelObj& panel);

}  // namespace htmlviewer
