/*
 * Exposes the page viewer to Qt accessibility. AttachPageAccessibility installs a factory that
 * makes a TAccessibleViewer for a TPageViewer; it gives the page's text through
 * QAccessibleTextInterface, and its first children are TAccessibleLinkElement objects, one per
 * link of TAccessiblePage, followed by the widget's own children. Link elements are registered
 * with QAccessible when first asked for and dropped when the viewer's PageStamp changes; each
 * element also checks the stamp itself and reports invalid once its page is laid out anew. Text
 * offsets become page positions through OffsetOf and PositionOf, and screen points go through
 * ScreenPoint and PagePoint, which take the horizontal scroll and Position() into account.
 */
#include "htmlviewer/qt/PageAccessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "common/CodePage1252.h"
#include "htmlviewer/qt/PageViewer.h"

namespace htmlviewer {
namespace {

QString ToQString(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// A point of the page on the screen, and back.
QPoint ScreenPoint(const TPageViewer& viewer, int32_t x, int32_t y) {
  // Page (50, 900) with horizontal scroll 0 and Position() 800 is (50, 100) in the viewport, then
  // mapped to the screen; PagePoint undoes the same steps.
  return viewer.viewport()->mapToGlobal(QPoint(x - viewer.horizontalScrollBar()->value(), y - viewer.Position()));
}
QPoint PagePoint(const TPageViewer& viewer, const QPoint& screen) {
  const QPoint at = viewer.viewport()->mapFromGlobal(screen);
  return {at.x() + viewer.horizontalScrollBar()->value(), at.y() + viewer.Position()};
}

// One link of the page. It stands for the link of its index as long as the page keeps its layout.
class TAccessibleLinkElement : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  // The stamp taken here ties the element to the layout it was made for.
  TAccessibleLinkElement(TPageViewer* viewer, int index) : viewer_(viewer), stamp_(viewer->PageStamp()), index_(index) {}

  bool isValid() const override {
    // Valid only while the viewer exists, still has the same layout, and has a link of this index.
    return viewer_ && viewer_->PageStamp() == stamp_ && index_ < static_cast<int>(viewer_->AccessiblePage().Links().size());
  }
  QObject* object() const override { return nullptr; }  // a part of the viewer, with no object of its own
  // The accessible window is the native handle of the viewer's top-level window.
  QWindow* window() const override { return viewer_ ? viewer_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return viewer_ ? QAccessible::queryAccessibleInterface(viewer_) : nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Link; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    if (kind == QAccessible::Name) return ToQString(viewer_->NameOf(Link()));
    // The value is the link's URL passed through common::Win1252ToUtf8.
    if (kind == QAccessible::Value) return QString::fromStdString(common::Win1252ToUtf8(Link().Url));  // where it leads
    return {};
  }
  QRect rect() const override {
    if (!isValid()) return {};
    // Bounds of the link's focus item in page coordinates; an empty box gives an empty rectangle.
    const TPageBox box = viewer_->FocusOrder().Bounds(Link().Item);
    if (box.Empty()) return {};
    // Size from the box's corners: Left 10 and Right 60 give a width of 50.
    return QRect(ScreenPoint(*viewer_, box.Left, box.Top), QSize(box.Right - box.Left, box.Bottom - box.Top));
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    state.linked = true;
    const TFocusItem& item = viewer_->FocusOrder().Items()[static_cast<size_t>(Link().Item)];
    // Focused only while the viewer itself has the focus and its focused link is this item's link.
    state.focused = viewer_->hasFocus() && viewer_->FocusedLink() == item.Link;
    state.traversed = viewer_->IsVisited(Link().Url);
    // Offscreen when the rectangle misses the viewport on the screen; an empty rectangle
    // intersects nothing, so a link without bounds counts as offscreen.
    state.offscreen = !rect().intersects(QRect(viewer_->viewport()->mapToGlobal(QPoint(0, 0)), viewer_->viewport()->size()));
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The action interface is the only extra interface offered.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  // Pressing follows the link as a click does, and gives it the focus.
  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString& name) override {
    if (!isValid()) return;
    const int item = Link().Item;
    // The focus action acts at once; it opens nothing.
    if (name == setFocusAction()) return viewer_->FocusItem(item);
    if (name != pressAction()) return;
    // Pressed from the event loop: a press that opens a dialog (the preview's answer message) must
    // not keep the screen reader waiting for its call to return.
    // The link is found again by its ID, which no other page shares, since the page may be laid
    // out anew meanwhile.
    const TUrlTarget* link = viewer_->FocusOrder().Items()[static_cast<size_t>(item)].Link;
    // The viewer as the timer's context drops the call if the viewer is deleted first; a link no
    // longer in the focus order, PageItself, presses nothing.
    QTimer::singleShot(0, viewer_.data(), [viewer = viewer_, id = link->ID] {
      if (!viewer) return;
      if (const int at = viewer->FocusOrder().IndexOfLink(id); at != TFocusOrder::PageItself) viewer->PressItem(at);
    });
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return name == pressAction() ? QStringList{"Return"} : QStringList();
  }

private:
  // Callers check isValid first, so the index is in range for the current links.
  const TAccessibleLink& Link() const { return viewer_->AccessiblePage().Links()[static_cast<size_t>(index_)]; }
  QPointer<TPageViewer> viewer_;
  uint64_t stamp_;
  int index_;
};

// The viewer: a read-only document of the page's text, its links first among its children.
class TAccessibleViewer : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  // The viewer is reported with the Document role.
  explicit TAccessibleViewer(TPageViewer* viewer) : QAccessibleWidget(viewer, QAccessible::Document) {}
  // Its registered link elements are deleted along with it.
  ~TAccessibleViewer() override { DropLinks(); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    // Without an accessible name set on the widget, the page's title is used.
    if (kind == QAccessible::Name && text.isEmpty()) text = QString::fromStdString(common::Win1252ToUtf8(Viewer().Title()));
    return text;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  // With 3 links and 2 widget children there are 5 children, and child(3) is the widget's child 1.
  int childCount() const override { return LinkCount() + QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0) return nullptr;
    const int links = LinkCount();
    return index < links ? LinkElement(index) : QAccessibleWidget::child(index - links);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // A registered link element is matched by its ID; other children are the widget's, shifted
    // past the links.
    for (size_t i = 0; i < ids_.size(); ++i)
      if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child) return static_cast<int>(i);
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : index + LinkCount();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = PagePoint(Viewer(), QPoint(x, y));
    // Only points inside the viewport can hit a link; LinkOfItem gives a negative index for an
    // item that is no link, and the widget's own children are tried then.
    if (Viewer().viewport()->rect().contains(Viewer().viewport()->mapFromGlobal(QPoint(x, y))))
      if (const TUrlTarget* link = Viewer().Document()->LinkAt(at.x(), at.y()))
        if (const int index = Page().LinkOfItem(Viewer().FocusOrder().IndexOfLink(link->ID)); index >= 0)
          return LinkElement(index);
    return QAccessibleWidget::childAt(x, y);
  }
  QAccessibleInterface* focusChild() const override {
    // While the viewer has the focus and a link is focused, that link's element is the focus
    // child; otherwise the widget's own answer stands.
    if (Viewer().hasFocus())
      if (const TUrlTarget* link = Viewer().FocusedLink()) {
        const int index = Page().LinkOfItem(Viewer().FocusOrder().IndexOfLink(link->ID));
        if (index >= 0) return LinkElement(index);
      }
    return QAccessibleWidget::focusChild();
  }

  // The text, its caret and its selection, in offsets of the page's text.
  void selection(int index, int* start, int* end) const override {
    const TSelection& selection = Viewer().Selection();
    // There is one selection at most, index 0; an empty one or another index gives 0 and 0.
    const bool any = index == 0 && !selection.Empty();
    *start = any ? Page().OffsetOf(selection.SelStart) : 0;
    *end = any ? Page().OffsetOf(selection.SelEnd) : 0;
  }
  int selectionCount() const override { return Viewer().Selection().Empty() ? 0 : 1; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  // Removing the selection collapses it onto the caret.
  void removeSelection(int) override { setCursorPosition(cursorPosition()); }
  void setSelection(int, int start, int end) override { Viewer().Select(Page().PositionOf(start), Page().PositionOf(end)); }
  int cursorPosition() const override { return Page().OffsetOf(Viewer().Selection().Caret); }
  void setCursorPosition(int offset) override {
    const int32_t position = Page().PositionOf(offset);
    Viewer().Select(position, position);
  }
  QString text(int start, int end) const override {
    const std::u16string& text = Page().Text();
    // Both ends are clamped into the text: with 10 units, (-3, 20) gives 0 to 10 and (7, 4) gives
    // an empty string.
    const size_t from = std::min(static_cast<size_t>(std::max(0, start)), text.size());
    const size_t to = std::clamp(static_cast<size_t>(std::max(0, end)), from, text.size());
    return ToQString(std::u16string_view(text).substr(from, to - from));
  }
  int characterCount() const override { return static_cast<int>(Page().Text().size()); }
  QRect characterRect(int offset) const override {
    int32_t x = 0, top = 0, height = 0, nextX = 0, nextTop = 0;
    const int32_t position = Page().PositionOf(offset);
    if (!Viewer().Document()->CaretToPoint(position, x, top, height)) return {};
    // The width reaches the next character when it lies further right on the same line; otherwise,
    // as at a line end, the rectangle is 1 pixel wide.
    const bool sameLine = Viewer().Document()->CaretToPoint(position + 1, nextX, nextTop, height) && nextTop == top && nextX > x;
    return QRect(ScreenPoint(Viewer(), x, top), QSize(sameLine ? nextX - x : 1, height));
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint at = PagePoint(Viewer(), point);
    // The point is turned into a caret position and then into a text offset.
    return Page().OffsetOf(Viewer().Document()->CaretFromPoint(at.x(), at.y()));
  }
  void scrollToSubstring(int start, int) override {
    int32_t x = 0, top = 0, height = 0;
    if (!Viewer().Document()->CaretToPoint(Page().PositionOf(start), x, top, height)) return;
    const int32_t shown = Viewer().viewport()->height();
    // Scrolls only when the start's line is not wholly shown, and then centres it: top 2000 in a
    // 600-pixel viewport scrolls to 1700; the end offset is not used.
    if (top < Viewer().Position() || top + height > Viewer().Position() + shown) Viewer().ScrollToY(top - shown / 2);
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

private:
  // widget() is the TPageViewer the factory made this interface for.
  TPageViewer& Viewer() const { return *static_cast<TPageViewer*>(widget()); }
  const TAccessiblePage& Page() const { return Viewer().AccessiblePage(); }
  int LinkCount() const { return static_cast<int>(Page().Links().size()); }

  // The link elements are made when first asked for and dropped when the page is laid out anew.
  QAccessibleInterface* LinkElement(int index) const {
    // A new layout drops every element made for the old one before any is handed out.
    if (stamp_ != Viewer().PageStamp()) {
      DropLinks();
      stamp_ = Viewer().PageStamp();
    }
    // One slot per current link; 0 marks an element not made yet.
    if (ids_.size() != Page().Links().size()) ids_.resize(Page().Links().size(), 0);
    QAccessible::Id& id = ids_[static_cast<size_t>(index)];
    // Each element is registered once; after that QAccessible owns it until DropLinks deletes it.
    if (!id) id = QAccessible::registerAccessibleInterface(new TAccessibleLinkElement(&Viewer(), index));
    return QAccessible::accessibleInterface(id);
  }
  void DropLinks() const {
    // Deleting through QAccessible also unregisters the ID.
    for (const QAccessible::Id id : ids_)
      if (id) QAccessible::deleteAccessibleInterface(id);
    ids_.clear();
  }
  // Mutable because elements are made from const queries such as child() and focusChild().
  mutable std::vector<QAccessible::Id> ids_;
  mutable uint64_t stamp_ = 0;
};

QAccessibleInterface* PageViewerInterface(const QString&, QObject* object) {
  // Any other object gets nullptr, and Qt turns to its other factories.
  if (auto* viewer = dynamic_cast<TPageViewer*>(object)) return new TAccessibleViewer(viewer);
  return nullptr;
}

}  // namespace

void AttachPageAccessibility(TPageViewer& viewer) {
  QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&viewer);
  if (dynamic_cast<TAccessibleViewer*>(cached)) return;
  // Qt asks the factory installed last first: ours goes (again) to the end of the list, after the
  // widgets' own that a new application object installs. The plain interface Qt made for the
  // viewer goes, so that the next query makes the viewer's own.
  QAccessible::removeFactory(PageViewerInterface);
  QAccessible::installFactory(PageViewerInterface);
  // Deleting the cached interface clears it from Qt's cache, so the next query reaches the
  // factory.
  if (cached) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

}  // namespace htmlviewer
