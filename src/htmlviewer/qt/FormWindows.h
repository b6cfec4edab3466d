#pragma once
// Real Qt controls for the form controls of a page. Each control keeps its state in the document;
// its window shows that state and reports what the user does to it.
#include <QWidget>

#include "htmlviewer/layout/Document.h"
#include "htmlviewer/qt/QtTextMeasurer.h"

namespace htmlviewer {

// Makes a window, a child of parent, for every control of the document that shows one (hidden
// fields have none; an image button's window lies over the picture that the page paints). Tab order follows TABINDEX, then
// the order of the page.
void CreateFormWindows(TSectionList& document, QWidget* parent, const TQtTextMeasurer& measurer);

// Puts each window where its control was laid out, for the page scrolled to (scrollX, scrollY);
// windows of controls that were not laid out are hidden.
void PlaceFormWindows(TSectionList& document, int scrollX, int scrollY);

// The window that shows a control, or nullptr.
QWidget* FormWindowOf(const TFormControlObj& control);

}  // namespace htmlviewer
