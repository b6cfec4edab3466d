#pragma once
// The page viewer widget: shows an HTML page laid out for its width and lets a reader scroll it,
// select and copy its text, find in it, follow its links (in-page anchors, other pages and
// pictures) and go back and forward. Pictures animate; a host may take over link clicks.
#include <QCoreApplication>
#include <QAbstractScrollArea>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "htmlviewer/layout/AccessiblePage.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/HoverImage.h"
#include "htmlviewer/layout/PageFocus.h"
#include "htmlviewer/layout/PageHistory.h"
#include "htmlviewer/layout/PrintJob.h"
#include "htmlviewer/layout/ScrollBarPlan.h"
#include "htmlviewer/layout/Selection.h"
#include "htmlviewer/layout/VisitedLinks.h"
#include "htmlviewer/qt/FindBar.h"
#include "htmlviewer/qt/PageAnnouncer.h"
#include "htmlviewer/qt/PanelWindows.h"
#include "htmlviewer/qt/PictureCache.h"
#include "htmlviewer/qt/QtTextMeasurer.h"

class QAccessibleEvent;
class QImage;
class QPrinter;
class QDragMoveEvent;
class QDropEvent;
class QLabel;

namespace htmlviewer {

// Where the viewer draws its border: always, only while it has the focus, or never.
enum THTMLBorderStyle { htFocused, htNone, htSingle };
// Which scroll bars may appear.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
// Options of the window itself: a 1-pixel caret where the reader clicked; the vertical scroll bar
// always shown (disabled while the page fits).
enum THtViewerOption { htShowDummyCaret, htShowVScroll };

// How the viewer prints its page: margins in centimetres, the scale, backgrounds, and black for
// every colour on a printer that has only black.
struct TViewerPrintOptions {
  double MarginLeft = 2.0, MarginTop = 2.0, MarginRight = 2.0, MarginBottom = 2.0;
  bool PrintTableBackground = true;
  bool PrintMonochromeBlack = true;
  // The magnification, kept within 0.25 to 4.0 as it is set.
  double Scale() const { return scale_; }
  void SetScale(double scale) { scale_ = ClampedPrintScale(scale); }

private:
  double scale_ = 1.0;
};

// What lies under the mouse when the right button is released.
struct TRightClickParameters {
  std::string LinkURL, LinkTarget;
  const TImageObj* ClickedImage = nullptr;
  int32_t ImageXPos = 0, ImageYPos = 0;  // the point inside the picture
  std::u16string WordAtPoint;
};

class TPageViewer : public QAbstractScrollArea {
  Q_DECLARE_TR_FUNCTIONS(TPageViewer)

public:
  explicit TPageViewer(QWidget* parent = nullptr);
  ~TPageViewer() override;

  // Where page names rooted at "/" are found (the program's HTML folder).
  void SetServerRoot(const std::string& root);
  // Replaces the page with text (Windows-1252 unless it declares otherwise) and shows its top.
  void LoadHtmlText(const std::string& text);
  // Loads a page file, a plain text file or a picture; "page.html#name" shows the part named.
  // Throws common::Exception "Can't locate file: NAME" when there is no such file.
  void LoadFile(const std::string& name);
  void ClearDocument();

  // The viewer's defaults: fonts, colours, margins, pictures, the cache. Shown pages are built again.
  const TPageSettings& Settings() const { return page_.Settings; }
  void SetSettings(const TPageSettings& settings);
  // How many pages back and forward remember; 0 keeps none, and a negative count is ignored.
  // Lowering the count clears the history; the page shown stays.
  int HistoryMaxCount() const { return history_.MaxCount(); }
  void SetHistoryMaxCount(int count);
  // How many followed links show in the visited colour; negative counts as 0, and 0 forgets them all.
  int VisitedMaxCount() const { return visited_.MaxCount(); }
  void SetVisitedMaxCount(int count);
  bool Option(THtViewerOption option) const { return options_ & (1u << option); }
  void SetOption(THtViewerOption option, bool on);
  // On while a load, a layout or a change of settings runs; loads asked for meanwhile are ignored.
  bool Processing() const { return processing_; }
  void SetNoSelect(bool noSelect);
  THTMLBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(THTMLBorderStyle style);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle bars);

  // A link was clicked: its target as written in the page. A handler that sets handled keeps the
  // viewer from following the link itself (the editor's preview reports answer letters this way).
  std::function<void(const std::string& url, bool& handled)> OnHotSpotClick;
  // What loading a page tells: parse begin and end, LINK, SCRIPT, BGSOUND, includes, progress.
  TPageEvents& Events() { return page_.Events; }
  // A host that supplies the pictures itself (OnBitmapRequest, OnImageRequest); used by the next load.
  TImageRequests& ImageRequests() { return page_.ImageRequests; }
  // A picture the host answered TImageAnswer::iaWait for has come: shown at once, the text at the
  // top of the window staying there. False when the data is no picture (the broken-picture
  // placeholder shows).
  bool InsertImage(const std::string& source, std::string_view data);
  std::function<void(bool processingOn)> OnProcessing;
  // A double click (after the word under it was selected), at a window point.
  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseDouble;
  // A button released, or the mouse moved, over a picture: the point inside the picture.
  std::function<void(const TImageObj& image, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>
      OnImageClick;
  std::function<void(const TImageObj& image, Qt::KeyboardModifiers shift, int x, int y)> OnImageOver;
  // Something dragged over or dropped on the page; OnDragOver tells whether it may be dropped.
  std::function<bool(QDragMoveEvent& event)> OnDragOver;
  std::function<void(QDropEvent& event)> OnDragDrop;
  // The link under the mouse changed; empty when the mouse left links.
  std::function<void(const std::string& url)> OnHotSpotCovered;
  std::function<void()> OnHistoryChange;
  // The right button was released over the page.
  std::function<void(const TRightClickParameters& parameters)> OnRightClick;
  // After each load: the refresh that a META element of the page asks for. (Each META element is
  // reported as it is parsed: Events().OnMeta.)
  std::function<void(int delay, const std::string& url)> OnMetaRefresh;
  // A part of the page could not be shown (a table of too many columns). Without a handler the
  // viewer shows the message in an error box.
  std::function<void(const std::string& message)> OnLayoutError;
  // A form was submitted; it is reported once the click that submitted it has been handled.
  std::function<void(const TFormSubmission& submission)> OnFormSubmit;
  // A form control with an onclick, onfocus, onblur or onchange attribute was clicked, entered, left
  // or changed; reported after the event, with the attribute's text.
  struct TObjectEvent {
    std::u16string Name;  // the control's NAME
    std::string Script;
  };
  std::function<void(const TObjectEvent& event)> OnObjectClick, OnObjectFocus, OnObjectBlur, OnObjectChange;
  // A panel (PANEL) of a page: a plain white window with a frame, where the page lays it out. Each
  // is announced once the page is loaded, with the element's NAME, TYPE and SRC (as written), so
  // that the host can fill it; it is announced again just before it goes with its page.
  std::function<void(const std::string& name, const std::string& type, const std::string& source, QWidget* panel)>
      OnPanelCreate;
  std::function<void(QWidget* panel)> OnPanelDestroy;

  // Prints pages fromPage to toPage of the page as it is shown, what the reader typed into its forms
  // included, laid out again for printer's paper; LastPage prints to the end. The host draws a header
  // and a footer on every page through OnPrintHeader and OnPrintFooter; a job whose pages all lie
  // before fromPage prints nothing. Throws common::Exception when the printer or file fails.
  TPrintResult PrintRange(QPrinter& printer, int fromPage, int toPage);
  TViewerPrintOptions PrintOptions;
  std::function<void(TPrintPageInfo& info)> OnPrintHeader, OnPrintFooter;
  // After each printed page; setting cancel gives the job up.
  std::function<void(int page, double fraction, bool& cancel)> OnPrintProgress;
  // Paints a panel of the printed page into picture (white, of the panel's size); false, or no
  // handler, prints the panel as a plain framed box.
  std::function<bool(const TPanelObj& panel, QImage& picture)> OnPanelPrint;

  // Scrolls to the target of a NAME or ID ("#" in front allowed) and counts it as visited; false
  // when the page has none.
  bool PositionTo(const std::string& name);
  // Whether a link (as written in the page) shows in the visited colour.
  bool IsVisited(const std::string& url) const;
  bool CanGoBack() const;
  bool CanGoForward() const;
  void GoBack();
  void GoForward();
  // Text selection and the clipboard.
  void SelectAll();
  void CopyToClipboard();
  std::u16string SelectedText() const { return selection_.Text(); }
  const TSelection& Selection() const { return selection_; }
  // Selects and shows the next (or previous) match after the selection, starting over at the
  // other end of the page when needed; false when the page holds no match.
  bool FindNext(const std::u16string& text, bool matchCase, bool backward);
  void ShowFindBar();
  // Searches for the find bar's text and shows (and tells screen readers) what came of it.
  void FindFromBar(bool backward);

  const TSectionList* Document() const { return &page_.Document(); }
  int32_t DocumentHeight() const { return page_.Height(); }
  const std::string& CurrentFile() const { return page_.CurrentFile; }
  const std::string& Title() const { return page_.Title(); }
  const std::string& StatusText() const { return hoverUrl_; }
  int32_t Position() const;  // the document Y at the top of the window
  void ScrollToY(int32_t y);
  // Tab and Shift+Tab walk the page's links and form controls; the link that has the keyboard
  // focus (framed, and followed by Enter), or nullptr while the page itself or a control has it.
  const TFocusOrder& FocusOrder() const { return focus_.Order(); }
  const TUrlTarget* FocusedLink() const;
  // Gives the keyboard focus to a stop of the Tab order; PressItem also follows a link as a click does.
  void FocusItem(int item);
  void PressItem(int item);

  // What screen readers are told of the page, built when first asked for after each layout;
  // PageStamp changes with every layout and every page.
  const TAccessiblePage& AccessiblePage() const { return announcer_.Page(); }
  uint64_t PageStamp() const { return focus_.Stamp(); }
  // How a host names links for screen readers; without it, a link is read by its Name.
  std::function<std::u16string(const TAccessibleLink& link)> AccessibleLinkName;
  std::u16string NameOf(const TAccessibleLink& link) const { return AccessibleLinkName ? AccessibleLinkName(link) : link.Name; }
  // Selects the document positions [start, end) and puts the caret at end.
  void Select(int32_t start, int32_t end);
  // Screen readers hear where the focus, the caret and the selection went through Qt's
  // accessibility, while one listens; a listener set here hears it instead (tests).
  std::function<void(QAccessibleEvent& event)> AccessibilityListener;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

private:
  // Runs work with the processing flag on (unless it already is), and its progress from start to end.
  void Process(bool withProgress, const std::function<void()>& work);
  void SetProcessing(bool on);
  // The page shown, as the history keeps it.
  THistoryEntry Here() const;
  void ResetView();
  // Loads a page from text without reporting its refresh.
  void ShowText(const std::string& text);
  void Relayout(bool keepPosition);
  TScrollView ScrollView() const;
  void KeepingTopLine(const std::function<void()>& layOut);
  void UpdateScrollBars();
  void AfterLoad();
  void ShowLayoutErrors();
  void ReportMetas();
  void UpdateFrame();
  void RightClick(const QPoint& point);
  void Load(const std::string& file, const std::string& anchor);
  void FollowLink(const std::string& url);
  void PushHistory(const THistoryEntry& from);
  void Restore(THistoryEntry entry);
  void AddVisited(const std::string& name);
  void SetHover(const TUrlTarget* link);
  // The animated link picture under a window point, if any, shows its over or pressed frame.
  void SetHoverImage(const QPoint& point, bool pressed);
  void ShowPosition(int32_t pos);
  void ShowControl(const TFormControlObj& control);
  void PlaceControls();
  void AutoScroll();
  void EndPanning();
  // The stop of the Tab order that has the keyboard focus: a control whose window has it, or the
  // focused link; PageItself otherwise.
  int FocusedStop() const;
  void RebuildFocusOrder();
  void ForgetFocusOrder();
  void FocusStop(const TFocusStep& step, Qt::FocusReason reason);
  void SetFocusedLink(int index);
  // Gives the focus to the control after (or before) the viewer in the window, past the page's own
  // controls; false when there is none.
  bool LeavePage(bool next);
  QPoint DocumentPoint(const QPoint& point) const;

  TPanelHandlers panelHandlers_;  // outlives the page and its panels
  TQtTextMeasurer measurer_;
  TPictureCache pictures_;  // the page's pictures as Qt images, made once rather than at every paint
  THtmlPage page_{measurer_};
  TSelection selection_{page_};
  QTimer animation_;
  QTimer autoScroll_;
  TPageHistory history_;
  TVisitedLinks visited_;
  TPageFocus focus_;  // its Tab order is rebuilt with every layout
  THoverImage hoverImage_;
  TPageAnnouncer announcer_{*this, page_, focus_, AccessibilityListener};
  bool walking_ = false;  // the Tab walk itself moves the focus
  std::string hoverUrl_;
  int32_t hoverLink_ = 0;
  bool leftDownHere_ = false;   // the left button went down in this window
  bool suppressDouble_ = false;  // a link was followed: the second click of a double click is not a word
  bool panning_ = false;
  int panStartY_ = 0;
  QPoint lastMouse_;
  THTMLBorderStyle borderStyle_ = htFocused;
  unsigned options_ = 0;
  bool processing_ = false;
  TScrollStyle scrollBars_ = ssBoth;
  TScrollView plannedView_;  // what the scroll bars were last planned for
  TScrollPlan plan_;
  TFindBar* findBar_ = nullptr;
  QLabel* statusLabel_ = nullptr;
};

}  // namespace htmlviewer
