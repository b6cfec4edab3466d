#pragma once
// The page viewer as screen readers see it: a document whose text is the page's text in reading
// order, with the caret and the selection, and whose children are the page's links, each named,
// focusable and pressable. What they hold comes from TAccessiblePage; these classes only hand it on.
namespace htmlviewer {

class TPageViewer;

// Gives a viewer its accessible interface; the viewer calls it once it is built.
void AttachPageAccessibility(TPageViewer& viewer);

}  // namespace htmlviewer
