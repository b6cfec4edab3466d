/*
 * Shows an HTML page, picture or text file in a scroll area and makes it usable: loading, layout,
 * painting, mouse and key handling, keyboard focus on links and form controls, find, history and
 * visited links. Loads run inside Process, which sets processing_ and reports progress; AfterLoad
 * then creates the form and panel windows and calls Relayout, which plans the scroll bars around a
 * layout of the page. Each scroll calls PlaceControls so the child windows follow the page. Form
 * events reach the host through zero-delay timers, after the event that raised them has been
 * handled. History entries keep a file name or the page's source text, the scroll position and the
 * form data.
 */
#include "htmlviewer/qt/PageViewer.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QClipboard>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>

#include "common/CodePage1252.h"
#include "common/Exception.h"
#include "common/Files.h"
#include "htmlviewer/layout/Find.h"
#include "htmlviewer/parse/TextUtil.h"
#include "htmlviewer/parse/UrlHelpers.h"
#include "htmlviewer/layout/FormControls.h"
#include "htmlviewer/qt/FormWindows.h"
#include "htmlviewer/qt/PageAccessibility.h"
#include "htmlviewer/qt/PagePrinter.h"
#include "htmlviewer/qt/QtCanvas.h"

namespace htmlviewer {
namespace {

// Also sets Page Up and Down, which move by the window's height less this, and the wheel, which
// moves this times the system's lines per notch. For example, one notch with 3 lines moves 48
// pixels.
constexpr int SmallChange = 16;  // pixels per arrow key, and per wheel line
constexpr int SideStep = 15;     // pixels per Left or Right key, and per click on the horizontal bar's arrows

// Lower-cased, so "Photo.JPG" gives ".jpg"; a name without an extension gives an empty string,
// which Load reads as plain text.
std::string Extension(const std::string& file) { return LowerCase(std::filesystem::path(file).extension().string()); }
// Together with IsPictureFile and ".txt", decides whether FollowLink loads a target; other
// extensions are ignored.
bool IsPageFile(const std::string& ext) { return ext == ".htm" || ext == ".html"; }
bool IsPictureFile(const std::string& ext) {
  return ext == ".bmp" || ext == ".gif" || ext == ".jpg" || ext == ".jpeg" || ext == ".png";
}

}  // namespace

TPageViewer::TPageViewer(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Mouse moves arrive with no button held, which the hover link, status label, cursor and
  // tooltips need.
  viewport()->setMouseTracking(true);
  viewport()->setAcceptDrops(true);
  // paintEvent fills the whole viewport itself, so Qt's own fill would only be painted over.
  viewport()->setAutoFillBackground(false);
  verticalScrollBar()->setSingleStep(SmallChange);
  horizontalScrollBar()->setSingleStep(SideStep);
  // Ticks 25 times a second, but repaints only when StepAnimations returns true; AfterLoad starts
  // it only for a page with animations.
  animation_.setInterval(40);
  connect(&animation_, &QTimer::timeout, this, [this] {
    if (page_.Document().StepAnimations()) viewport()->update();
  });
  // Applies the starting border style before the widget is first shown.
  UpdateFrame();
  // Drives AutoScroll for middle-button panning and for drag selection past the window's edges,
  // ten steps a second.
  autoScroll_.setInterval(100);
  connect(&autoScroll_, &QTimer::timeout, this, [this] { AutoScroll(); });

  // Forms report to the host after the event that caused the report has been handled, so that a
  // host that loads another page in its handler never frees a control in the middle of its work.
  TFormEvents& forms = page_.FormEvents;
  // The submission is captured by value, so it outlives the form event that produced it.
  forms.Submit = [this](const TFormSubmission& submission) {
    QTimer::singleShot(0, this, [this, submission] {
      if (OnFormSubmit) OnFormSubmit(submission);
    });
  };
  // Makes, for one handler member, a form callback that copies the control's name and script into
  // an event and posts it. The member is read when the timer fires, so a handler set or cleared in
  // between is the one that counts; a viewer destroyed first cancels the timer because it is the
  // context object.
  auto deferred = [this](std::function<void(const TObjectEvent&)> TPageViewer::*handler) {
    return [this, handler](TFormControlObj& control, const std::string& script) {
      TObjectEvent event{control.Name, script};
      QTimer::singleShot(0, this, [this, handler, event] {
        if (this->*handler) (this->*handler)(event);
      });
    };
  };
  forms.ObjectClick = deferred(&TPageViewer::OnObjectClick);
  forms.ObjectFocus = deferred(&TPageViewer::OnObjectFocus);
  forms.ObjectBlur = deferred(&TPageViewer::OnObjectBlur);
  forms.ObjectChange = deferred(&TPageViewer::OnObjectChange);
  // Runs at once, unlike the reports above: it only scrolls the viewer.
  forms.ShowControl = [this](TFormControlObj& control) { ShowControl(control); };
  // Panel windows reach the host through these; without a host handler they are created and
  // destroyed unreported.
  panelHandlers_.Create = [this](const std::string& name, const std::string& type, const std::string& source, QWidget* panel) {
    if (OnPanelCreate) OnPanelCreate(name, type, source, panel);
  };
  panelHandlers_.Destroy = [this](QWidget* panel) {
    if (OnPanelDestroy) OnPanelDestroy(panel);
  };

  // The link under the mouse, shown at the bottom left as browsers do.
  statusLabel_ = new QLabel(viewport());
  statusLabel_->setAutoFillBackground(true);
  statusLabel_->setFrameShape(QFrame::Box);
  statusLabel_->hide();

  // Ctrl+F opens the find bar under the page.
  findBar_ = new TFindBar(this);
  findBar_->hide();
  // Each search from the bar goes through FindNext, which selects the match and scrolls to it.
  findBar_->OnFind = [this](const std::u16string& text, bool matchCase, bool backward) {
    return FindNext(text, matchCase, backward);
  };
  // Closing the bar also gives back the bottom margin it reserved and returns the focus to the
  // page.
  findBar_->OnClose = [this] {
    findBar_->hide();
    setViewportMargins(0, 0, 0, 0);
    setFocus();
  };
  AttachPageAccessibility(*this);
}

TPageViewer::~TPageViewer() = default;

void TPageViewer::SetServerRoot(const std::string& root) { page_.ServerRoot = TrimmedServerRoot(root); }

// The host hears only real changes: a repeated call with the same value does nothing.
void TPageViewer::SetProcessing(bool on) {
  if (processing_ == on) return;
  processing_ = on;
  if (OnProcessing) OnProcessing(on);
}

// A call made while another is running returns without running work, so callers that must work
// during a load (Relayout) call it directly. The end of progress and the end of processing are
// reported on both the normal and the exception path, and the exception is then thrown on.
void TPageViewer::Process(bool withProgress, const std::function<void()>& work) {
  if (processing_) return;
  SetProcessing(true);
  const auto progress = [this, withProgress](TProgressStage stage, int percent) {
    if (withProgress && page_.Events.OnProgress) page_.Events.OnProgress(stage, percent);
  };
  progress(TProgressStage::psStarting, 0);
  try {
    work();
  } catch (...) {
    progress(TProgressStage::psEnding, 100);
    SetProcessing(false);
    throw;
  }
  progress(TProgressStage::psEnding, 100);
  SetProcessing(false);
}

// Copies and collation come from the printer's dialog; range, margins, scale, backgrounds and
// monochrome come from PrintOptions. The page printed is a new THtmlPage loaded like the one
// shown, so the printed layout never disturbs the viewer's own. Returns an empty result while a
// load runs or when nothing is shown.
TPrintResult TPageViewer::PrintRange(QPrinter& printer, int fromPage, int toPage) {
  if (processing_ || page_.Kind() == THtmlPage::TPageKind::pkNone) return {};
  TPrintSettings settings = SettingsOfPrinter(printer);
  const TViewerPrintOptions& o = PrintOptions;
  settings.FromPage = fromPage;
  settings.ToPage = toPage;
  settings.MarginLeft = o.MarginLeft;
  settings.MarginTop = o.MarginTop;
  settings.MarginRight = o.MarginRight;
  settings.MarginBottom = o.MarginBottom;
  settings.Scale = o.Scale();
  settings.PrintBackgrounds = o.PrintTableBackground;
  settings.MonochromeBlack = o.PrintMonochromeBlack;
  TPrintRequest request;
  request.Title = page_.Title();
  request.ServerRoot = page_.ServerRoot;
  request.Page = page_.Settings;
  request.Progress = OnPrintProgress;
  request.OnPanelPrint = OnPanelPrint;
  // Read now from the shown page and restored into the printed copy inside load, so the paper
  // shows what the reader typed.
  const TFormData forms = page_.Document().FormData();
  const auto load = [&](THtmlPage& paper) {
    paper.CurrentFile = page_.CurrentFile;
    paper.ImageRequests = page_.ImageRequests;
    paper.LoadLike(page_);
    paper.Document().RestoreFormData(forms);
  };
  return PrintLoadedPage(load, printer, request, settings, TPageMargins{OnPrintHeader, OnPrintFooter});
}

void TPageViewer::SetVisitedMaxCount(int count) {
  visited_.SetMaxCount(count);
  // The number of remembered links can change which links paint as visited.
  viewport()->update();
}

void TPageViewer::SetOption(THtViewerOption option, bool on) {
  // One bit per option: option 3 sets or clears the value 8. SetScrollBars lays out again because
  // options such as htShowVScroll change the scroll bar plan.
  options_ = on ? options_ | (1u << option) : options_ & ~(1u << option);
  SetScrollBars(scrollBars_);
}

void TPageViewer::SetNoSelect(bool noSelect) {
  selection_.NoSelect = noSelect;
  // Turning selection off collapses any selection to the caret.
  if (noSelect) selection_.Select(selection_.Caret, selection_.Caret);
  viewport()->update();
}

void TPageViewer::SetBorderStyle(THTMLBorderStyle style) {
  borderStyle_ = style;
  UpdateFrame();
}

// A single line around the page: always, never, or while the viewer has the focus.
void TPageViewer::UpdateFrame() {
  // htSingle always shows the frame; htFocused shows it only while the viewer has the focus; any
  // other style shows none.
  const bool shown = borderStyle_ == htSingle || (borderStyle_ == htFocused && hasFocus());
  setFrameStyle(shown ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  setLineWidth(1);
  // The page keeps its place when the border comes and goes with the focus.
  const int inset = borderStyle_ == htFocused && !shown ? 1 : 0;
  // With the hidden frame replaced by a one-pixel inset, the viewport's size is the same with or
  // without the frame, so focus changes cause no new layout.
  setContentsMargins(inset, inset, inset, inset);
}

void TPageViewer::focusInEvent(QFocusEvent* event) {
  // walking_ is set while FocusStop gives the focus itself, so the choice of stop made there is
  // not overridden here.
  QAbstractScrollArea::focusInEvent(event);
  // Tabbing in from the control before starts at the page itself; from the one after, at the last stop.
  if (!walking_ && event->reason() == Qt::TabFocusReason) SetFocusedLink(TFocusOrder::PageItself);
  else if (!walking_ && event->reason() == Qt::BacktabFocusReason)
    FocusStop(focus_.Order().Enter(TFocusDirection::fdBackward), event->reason());
  // Repaints so the focus frame of the focused link appears.
  viewport()->update();
  if (borderStyle_ == htFocused) UpdateFrame();
}

void TPageViewer::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();  // the focus frame goes
  if (borderStyle_ == htFocused) UpdateFrame();
}

void TPageViewer::SetScrollBars(TScrollStyle bars) {
  scrollBars_ = bars;
  // Keeps the top line in place while the bars change.
  Relayout(true);
}

void TPageViewer::SetSettings(const TPageSettings& settings) {
  page_.Settings = settings;
  page_.Apply();
  // The page is built again with the new defaults, at the same place, with what the reader
  // entered in its forms.
  const int32_t position = Position();
  // Only a loaded page is built again; with none the new settings apply to the next load.
  if (page_.Kind() != THtmlPage::TPageKind::pkNone) {
    const TFormData forms = page_.Document().FormData();
    hoverImage_.Forget();  // its picture goes with the document
    Process(false, [&] {
      page_.LoadLike(page_);
      AfterLoad();
    });
    // Restored after Process has ended, on the page that LoadLike built.
    page_.Document().RestoreFormData(forms);
    // Clamped by ScrollToY, so a page that got shorter shows its end.
    ScrollToY(position);
  }
  viewport()->update();
}

// The scroll ranges go to zero so a position on the old page never applies to the new one before
// Relayout sets them again.
void TPageViewer::ResetView() {
  animation_.stop();
  hoverImage_.Forget();
  ForgetFocusOrder();
  selection_.Reset();
  SetHover(nullptr);
  verticalScrollBar()->setRange(0, 0);
  horizontalScrollBar()->setRange(0, 0);
  viewport()->update();
}

void TPageViewer::ClearDocument() {
  if (processing_) return;
  // The host's sound handler is called with an empty source before the page goes.
  if (page_.Events.OnSoundRequest) page_.Events.OnSoundRequest("", 0, true);
  ResetView();
  page_.CurrentFile.clear();
  page_.Clear();
}

// The refresh a page asks for is reported once the load is over, so that the host may load the
// page it names from its handler.
void TPageViewer::LoadHtmlText(const std::string& text) {
  ShowText(text);
  ReportMetas();
}

// The file name is cleared so that Here records this page by its source text.
void TPageViewer::ShowText(const std::string& text) {
  Process(true, [&] {
    ResetView();
    page_.CurrentFile.clear();
    page_.LoadHtml(text);
    AfterLoad();
  });
}

// Text is kept only for a page shown from text; a page from a file is found again by its name and
// stores an empty Text.
THistoryEntry TPageViewer::Here() const {
  return THistoryEntry{page_.CurrentFile, page_.CurrentFile.empty() ? page_.Source() : std::string(), page_.Title(),
                       Position(), page_.Document().FormData()};
}

// Form and panel windows are created before Relayout so that PlaceControls can position them; the
// status label is raised above the new windows so the link it shows is not hidden by them.
void TPageViewer::AfterLoad() {
  ForgetFocusOrder();  // a load of new settings comes without ResetView
  pictures_.Clear();
  selection_.Reset();
  CreateFormWindows(page_.Document(), viewport(), measurer_);
  CreatePanelWindows(page_.Document(), viewport(), panelHandlers_);
  statusLabel_->raise();
  Relayout(false);
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  // Only a page with animations keeps the timer running.
  if (!page_.Document().AnimList.empty()) animation_.start();
  ShowLayoutErrors();
}

// Called after the load and its history entry, so a host that loads the refresh target from its
// handler starts from a finished page.
void TPageViewer::ReportMetas() {
  if (OnMetaRefresh)
    if (const auto refresh = MetaRefreshOf(page_.Metas())) OnMetaRefresh(refresh->Delay, refresh->Url);
}

void TPageViewer::ShowLayoutErrors() {
  // Each message goes to the host's handler when there is one, otherwise to a non-modal box that
  // deletes itself when closed.
  for (const std::string& message : page_.Errors()) {
    if (OnLayoutError) {
      OnLayoutError(message);
      continue;
    }
    auto* box =
        new QMessageBox(QMessageBox::Critical, tr("Error"), QString::fromStdString(message), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  }
}

void TPageViewer::LoadFile(const std::string& name) {
  // Splits at the first '#': "a.htm#x" gives file "a.htm" and anchor "x"; a name without '#' gives
  // an empty anchor.
  const size_t hash = name.find('#');
  const std::string file = name.substr(0, hash), anchor = hash == std::string::npos ? "" : name.substr(hash + 1);
  const THistoryEntry from = Here();
  // A failed load throws before the history is touched.
  Load(file, anchor);
  // A new file, or leaving a page shown from text, makes a history entry; loading the same file
  // again does not.
  if (page_.CurrentFile != from.File || !from.Text.empty()) PushHistory(from);
  ReportMetas();
}

// Shows a file without touching the history.
void TPageViewer::Load(const std::string& file, const std::string& anchor) {
  const std::filesystem::path path = common::ResolvePathNoCase(file);
  std::error_code error;
  // An empty name, a missing file or anything but a regular file (a directory, a device) is
  // refused with the name in the message.
  if (file.empty() || !std::filesystem::is_regular_file(path, error))
    throw common::Exception(tr("Can't locate file: %1").arg(QString::fromStdString(file)).toStdString());
  const std::string ext = Extension(file);
  // The wait cursor is taken back on both the normal and the exception path.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    Process(true, [&] {
      ResetView();
      page_.CurrentFile = path.string();
      // The extension alone chooses: a picture, an HTML page, or anything else as plain text.
      if (IsPictureFile(ext)) page_.LoadPicture(path.filename().string());
      // A link may name a device or a pipe: only a regular file, no larger than a page may be, is read.
      else if (IsPageFile(ext)) page_.LoadHtml(common::ReadRegularFile(path, htmlviewer::MaxPageSize));
      else page_.LoadText(common::ReadRegularFile(path, htmlviewer::MaxPageSize));
      AfterLoad();
    });
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  // The anchor is looked up after the layout, so its position is final.
  if (!anchor.empty()) PositionTo(anchor);
}

// The vertical offset of the window's top, in page pixels.
int32_t TPageViewer::Position() const { return verticalScrollBar()->value(); }

void TPageViewer::ScrollToY(int32_t y) {
  // Clamped to the bar's range: -5 gives 0, and a value past the end gives the bar's maximum,
  // which Home and End rely on.
  verticalScrollBar()->setValue(std::clamp(y, 0, verticalScrollBar()->maximum()));
  viewport()->update();
}

// ---- Layout and painting ----

// The window inside its border and the find bar, as the scroll bars are planned for it.
TScrollView TPageViewer::ScrollView() const {
  // Viewport margins hold the find bar's strip at the bottom while it shows.
  const QMargins margins = viewportMargins();
  TScrollView view;
  // For example, a widget 600 wide with a one-pixel frame and no margins gives 598.
  view.Width = width() - 2 * frameWidth() - margins.left() - margins.right();
  view.Height = height() - 2 * frameWidth() - margins.top() - margins.bottom();
  view.Bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  view.Allowed = scrollBars_ == ssNone         ? TBarsAllowed::baNone
                 : scrollBars_ == ssHorizontal ? TBarsAllowed::baHorizontal
                 : scrollBars_ == ssVertical   ? TBarsAllowed::baVertical
                                               : TBarsAllowed::baBoth;
  view.AlwaysVertical = Option(htShowVScroll);
  // Part of the comparison in Relayout, so a page of another source length is planned again even
  // in a window of the same size.
  view.SourceLength = page_.Source().size();
  return view;
}

// A new plan is made only when the window changed or the page asks for a layout; otherwise only
// the bar ranges, the controls and the picture are brought up to date.
void TPageViewer::Relayout(bool keepPosition) {
  const TScrollView view = ScrollView();
  if (view != plannedView_ || page_.NeedsLayout(plan_.LayoutWidth, view.Height)) {
    const auto layOut = [&] {
      // PlanScrollBars may lay the page out more than once, at widths that depend on which bars it
      // tries; each try reports the page's height and widest line.
      plan_ = PlanScrollBars(view, [&](int32_t width) {
        page_.LayOut(width, TLongWords::lwOverflow, view.Height);
        return TLaidOut{page_.Height(), page_.MaxWidth()};
      });
    };
    const auto work = [&] { keepPosition ? KeepingTopLine(layOut) : layOut(); };
    // Process would return without doing the work while a load already holds processing_.
    if (processing_) work();  // the layout of a load
    else Process(false, work);
    plannedView_ = view;
    // Links and controls moved with the layout, so the tab order and its boxes are built again.
    RebuildFocusOrder();
    // Showing or hiding a bar resizes the page's window, which comes back here with nothing to do.
    setVerticalScrollBarPolicy(plan_.Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(plan_.Horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }
  UpdateScrollBars();
  PlaceControls();
  viewport()->update();
}

void TPageViewer::RebuildFocusOrder() { focus_.Rebuild(page_.Document()); }

void TPageViewer::ForgetFocusOrder() { focus_.Forget(); }

// The character at the top of the window stays there through a new layout.
void TPageViewer::KeepingTopLine(const std::function<void()>& layOut) {
  // The character at the window's top left is taken before the layout and found again after it.
  const int32_t top = page_.Document().CaretFromPoint(0, Position());
  layOut();
  // The ranges are updated first, so that ScrollToY clamps against the new page height.
  UpdateScrollBars();
  // When the character has no point on the new layout, the position is left as it is.
  int32_t x, y = 0, lineHeight;
  if (page_.Document().CaretToPoint(top, x, y, lineHeight)) ScrollToY(y);
}

bool TPageViewer::InsertImage(const std::string& source, std::string_view data) {
  bool loaded = false;
  KeepingTopLine([&] { loaded = page_.InsertImage(source, data); });
  // The scroll bars and the controls follow the page's new height too.
  RebuildFocusOrder();  // the links moved with the picture's new size
  UpdateScrollBars();
  PlaceControls();
  viewport()->update();
  return loaded;
}

void TPageViewer::PlaceControls() {
  // Controls are placed relative to the scroll offsets, so they move with the page.
  PlaceFormWindows(page_.Document(), horizontalScrollBar()->value(), Position());
  PlacePanelWindows(page_.Document(), horizontalScrollBar()->value(), Position());
}

// A control that takes the focus outside the window is brought to the window's middle.
void TPageViewer::ShowControl(const TFormControlObj& control) {
  const int32_t h = viewport()->height();
  // A 20-pixel band at the bottom counts as outside. For example, h 400 at position 1000: a
  // control at 1390 is past 1380, and the page scrolls to 1190.
  if (control.Top < Position() || control.Top > Position() + h - 20) ScrollToY(control.Top - h / 2);
}

// The ranges follow the window's height as well as its width: a window that only got shorter
// still reaches the bottom of the page.
void TPageViewer::UpdateScrollBars() {
  const int32_t width = viewport()->width(), height = viewport()->height();
  // For example, a page 1000 high in a window 400 high gives a range of 0 to 600 and a page step
  // of 384.
  verticalScrollBar()->setRange(0, std::max(0, page_.Height() - height));
  // A click beside the thumb pages by the window's height less a line, as Page Down does.
  verticalScrollBar()->setPageStep(std::max(1, height - SmallChange));
  // A bar shown always is disabled while the page fits; one shown as needed always works, also
  // after the option was turned off on a page that fitted.
  verticalScrollBar()->setEnabled(!Option(htShowVScroll) || page_.Height() > height);
  horizontalScrollBar()->setRange(0, std::max(0, page_.MaxWidth() - width));
  // A click beside the thumb pages sideways by the window's width less a margin.
  horizontalScrollBar()->setPageStep(std::max(1, width - 20));
}

void TPageViewer::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  TColor background = page_.Document().Background;
  // The document's own colour wins, then the settings' colour.
  if (background == NoColor) background = page_.Settings.Background;
  // A page without a colour of its own shows on the colour of the window's buttons.
  painter.fillRect(viewport()->rect(), background == NoColor ? palette().color(QPalette::Button) : ToQColor(background));
  TQtCanvas canvas(painter, measurer_, &pictures_);
  // The background is painted with the scroll offsets passed in, before the painter is moved
  // sideways, and across at least the window's width.
  page_.Document().PaintBackground(canvas, TClipRect{0, 0, viewport()->width(), viewport()->height()}, Position(),
                                   horizontalScrollBar()->value(), std::max(page_.MaxWidth(), viewport()->width()));
  painter.translate(-horizontalScrollBar()->value(), 0);
  // The painter is moved left by the horizontal offset, so the clip's width grows by that offset
  // to cover the same window in page coordinates.
  TPaintContext context(canvas, TClipRect{0, 0, viewport()->width() + horizontalScrollBar()->value(), viewport()->height()},
                        Position());
  context.SelStart = selection_.SelStart;
  context.SelEnd = selection_.SelEnd;
  // The hover link is highlighted only when the settings, the document or its style sheet ask for
  // it.
  const bool linksActive = page_.Settings.OverLinksActive || page_.Document().LinksActive || page_.Styles().UseHover();
  context.HoverLink = linksActive ? hoverLink_ : 0;
  context.IsVisited = [this](const std::string& url) { return IsVisited(url); };
  page_.Paint(context);
  if (hasFocus()) focus_.Order().PaintFocus(canvas, focus_.Focused(), 0, Position());
  int32_t x, top, height;
  // A one-pixel caret in the font colour, only with htShowDummyCaret and while the viewer has the
  // focus.
  if (Option(htShowDummyCaret) && hasFocus() && page_.Document().CaretToPoint(selection_.Caret, x, top, height))
    painter.fillRect(x, top - Position(), 1, height, ToQColor(page_.Settings.FontColor));
}

void TPageViewer::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The find bar is kept along the bottom across the full width.
  if (findBar_->isVisible()) {
    const int h = findBar_->sizeHint().height();
    findBar_->setGeometry(0, height() - h, width(), h);
  }
  Relayout(true);
}

// No pixels are moved: the controls are placed again and the whole window repaints at the new
// offsets.
void TPageViewer::scrollContentsBy(int, int) {
  PlaceControls();
  viewport()->update();
}

// ---- Mouse ----

QPoint TPageViewer::DocumentPoint(const QPoint& point) const {
  // Window point to page point: (10, 20) with a sideways offset of 30 at position 500 gives (40,
  // 520).
  return {point.x() + horizontalScrollBar()->value(), point.y() + Position()};
}

void TPageViewer::SetHover(const TUrlTarget* link) {
  const std::string url = link ? link->Url : std::string();
  const int32_t id = link ? link->ID : 0;
  // A repaint happens when the link ID changes, even when two links share one URL.
  if (id != hoverLink_) {
    hoverLink_ = id;
    viewport()->update();
  }
  // The status label and the host are told only when the URL changes; an empty URL hides the
  // label.
  if (url == hoverUrl_) return;
  hoverUrl_ = url;
  statusLabel_->setText(QString::fromStdString(common::Win1252ToUtf8(url)));
  statusLabel_->adjustSize();
  statusLabel_->move(0, viewport()->height() - statusLabel_->height());
  statusLabel_->setVisible(!url.empty());
  if (OnHotSpotCovered) OnHotSpotCovered(url);
}

void TPageViewer::SetHoverImage(const QPoint& point, bool pressed) {
  const QPoint at = DocumentPoint(point);
  int32_t imageX, imageY;
  // A point outside the window, as during a drag, has no image under it.
  const TImageObj* image = viewport()->rect().contains(point) ? page_.Document().ImageAtPoint(at.x(), at.y(), imageX, imageY)
                                                              : nullptr;
  if (hoverImage_.Set(image, pressed)) viewport()->update();
}

void TPageViewer::mousePressEvent(QMouseEvent* event) {
  setFocus();
  suppressDouble_ = false;
  // Any press while panning only ends the panning and is used up.
  if (panning_) {
    EndPanning();
    return;
  }
  if (event->button() == Qt::MiddleButton) {
    panning_ = true;
    panStartY_ = event->pos().y();
    lastMouse_ = event->pos();
    viewport()->setCursor(Qt::SizeVerCursor);
    return;
  }
  if (event->button() == Qt::BackButton) return GoBack();
  if (event->button() == Qt::ForwardButton) return GoForward();
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  // Marks that the left press began inside the viewer; mouseReleaseEvent follows a link only then.
  leftDownHere_ = true;
  SetHoverImage(event->pos(), true);
  SetFocusedLink(TFocusOrder::PageItself);
  const QPoint at = DocumentPoint(event->pos());
  // Shift extends the selection from its anchor.
  selection_.Press(at.x(), at.y(), event->modifiers() & Qt::ShiftModifier);
  viewport()->update();
}

void TPageViewer::mouseMoveEvent(QMouseEvent* event) {
  lastMouse_ = event->pos();
  if (panning_) {
    // The timer starts once the mouse is more than 20 pixels from where the panning began;
    // AutoScroll then picks the speed.
    if (std::abs(event->pos().y() - panStartY_) > 20 && !autoScroll_.isActive()) autoScroll_.start();
    return;
  }
  const QPoint at = DocumentPoint(event->pos());
  const TUrlTarget* link = page_.Document().LinkAt(at.x(), at.y());
  bool inText = false;
  page_.Document().CaretFromPoint(at.x(), at.y(), &inText);
  // A form control is looked for only where there is no link; only an image button takes the hand
  // cursor.
  const TFormControlObj* control = link ? nullptr : page_.Document().FormControlAt(at.x(), at.y());
  const bool button = control && control->Kind == fkImage;
  Qt::CursorShape cursor = link || button ? Qt::PointingHandCursor : inText ? Qt::IBeamCursor : Qt::ArrowCursor;
  int32_t imageX, imageY;
  if (OnImageClick || OnImageOver)
    if (const TImageObj* image = page_.Document().ImageAtPoint(at.x(), at.y(), imageX, imageY)) {
      // With image handlers set, an image shows the arrow unless it is also a link.
      cursor = link ? Qt::PointingHandCursor : Qt::ArrowCursor;
      if (OnImageOver) OnImageOver(*image, event->modifiers(), imageX, imageY);
    }
  viewport()->setCursor(cursor);
  SetHover(link);
  SetHoverImage(event->pos(), event->buttons() & Qt::LeftButton);
  const std::string title = page_.Document().TitleAt(at.x(), at.y());
  if (title.empty()) QToolTip::hideText();
  else QToolTip::showText(event->globalPosition().toPoint(), QString::fromStdString(common::Win1252ToUtf8(title)), viewport());
  if (selection_.Selecting && (event->buttons() & Qt::LeftButton)) {
    // Dragging to or past the top or bottom edge starts scrolling; AutoScroll stops it once the
    // mouse is back inside.
    if ((event->pos().y() <= 0 || event->pos().y() >= viewport()->height()) && !autoScroll_.isActive()) autoScroll_.start();
    // The drag end is clamped to the rows in view, so text beyond them is reached by scrolling,
    // not by the raw point.
    selection_.Drag(at.x(), std::clamp(at.y(), Position(), Position() + viewport()->height()));
    viewport()->update();
  }
}

void TPageViewer::RightClick(const QPoint& point) {
  const QPoint at = DocumentPoint(point);
  const TSectionList& document = page_.Document();
  TRightClickParameters parameters;
  if (const TUrlTarget* link = document.LinkAt(at.x(), at.y())) {
    parameters.LinkURL = link->Url;
    parameters.LinkTarget = link->Target;
  }
  // Also fills the point inside the image.
  parameters.ClickedImage = document.ImageAtPoint(at.x(), at.y(), parameters.ImageXPos, parameters.ImageYPos);
  int32_t first, end;
  if (document.WordAtPoint(at.x(), at.y(), first, end)) parameters.WordAtPoint = document.CopyText(first, end);
  OnRightClick(parameters);
}

void TPageViewer::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing the middle button keeps panning on (a click starts it); any other button ends it.
  if (panning_) {
    // Release of the middle button leaves panning on; any other button ends it.
    if (event->button() != Qt::MiddleButton) EndPanning();
    return QAbstractScrollArea::mouseReleaseEvent(event);
  }
  // An image click is reported for every button, before the right-click and left-click handling.
  if (OnImageClick) {
    const QPoint at = DocumentPoint(event->pos());
    int32_t imageX, imageY;
    if (const TImageObj* image = page_.Document().ImageAtPoint(at.x(), at.y(), imageX, imageY))
      OnImageClick(*image, event->button(), event->modifiers(), imageX, imageY);
  }
  // A right click goes to RightClick only when the host has a handler; otherwise the base class
  // gets it.
  if (event->button() == Qt::RightButton && OnRightClick) return RightClick(event->pos());
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
  autoScroll_.stop();
  SetHoverImage(event->pos(), false);
  const QPoint at = DocumentPoint(event->pos());
  const bool pressedHere = leftDownHere_;
  leftDownHere_ = false;
  // Clamped to the visible rows as the drag was.
  if (selection_.Selecting) selection_.Release(at.x(), std::clamp(at.y(), Position(), Position() + viewport()->height()));
  viewport()->update();
  announcer_.AnnounceSelection(selection_);
  // A click follows a link; a drag that selected text, or a press outside the viewer, does not.
  if (!pressedHere || !selection_.Empty()) return;
  if (TFormControlObj* control = page_.Document().FormControlAt(at.x(), at.y()); control && control->Kind == fkImage) {
    // The click point is given relative to the control: (150, 320) on a control at (100, 300)
    // gives (50, 20).
    static_cast<TImageFormControlObj*>(control)->ClickAt(at.x() - control->Left, at.y() - control->Top);
    return;
  }
  if (const TUrlTarget* link = page_.Document().LinkAt(at.x(), at.y())) {
    // The double-click that may follow this click then selects no word.
    suppressDouble_ = true;
    // The link clicked takes the keyboard focus; it is under the mouse, so the page stays put.
    SetFocusedLink(focus_.Order().IndexOfLink(link->ID));
    const std::string url = link->Url;  // following it may free the page
    FollowLink(url);
  }
}

void TPageViewer::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || suppressDouble_ || processing_) return;
  const QPoint at = DocumentPoint(event->pos());
  selection_.SelectWord(at.x(), at.y());
  // Cleared so a following move with the button held does not drag the selection.
  selection_.Selecting = false;
  viewport()->update();
  announcer_.AnnounceSelection(selection_);
  if (OnMouseDouble) OnMouseDouble(event->button(), event->modifiers(), event->pos().x(), event->pos().y());
}

void TPageViewer::leaveEvent(QEvent* event) {
  SetHover(nullptr);
  if (hoverImage_.Set(nullptr, false)) viewport()->update();
  QAbstractScrollArea::leaveEvent(event);
}

// The viewport's own Leave arrives here rather than in leaveEvent, so moving from the page onto a
// scroll bar also clears the hover.
bool TPageViewer::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) {
    SetHover(nullptr);
    if (hoverImage_.Set(nullptr, false)) viewport()->update();
  }
  // Drags over the page go to the host, as if the viewer itself had them.
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* drag = static_cast<QDragMoveEvent*>(event);
    // Accepted only when the host's handler returns true; returning true keeps the base class away
    // from the drag.
    if (OnDragOver && OnDragOver(*drag)) drag->acceptProposedAction();
    else drag->ignore();
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (OnDragDrop) {
      OnDragDrop(*drop);
      // Accepted whenever the host has a handler, whatever it did with the drop.
      drop->acceptProposedAction();
    } else {
      drop->ignore();
    }
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void TPageViewer::wheelEvent(QWheelEvent* event) {
  // 120 units make one notch; a smaller delta, as from a fine touchpad, gives 0 and goes to the
  // base class. For example, 240 with 3 lines per notch scrolls up 96 pixels.
  const int notches = event->angleDelta().y() / 120;
  if (notches == 0) return QAbstractScrollArea::wheelEvent(event);
  ScrollToY(Position() - notches * SmallChange * std::max(1, QApplication::wheelScrollLines()));
  event->accept();
}

// While a drag leaves the window, or the middle button pans: scrolls a step, faster further out.
void TPageViewer::AutoScroll() {
  int step = 0;
  if (panning_) {
    const int d = lastMouse_.y() - panStartY_;
    // For example, 30 pixels above the start scrolls 8 pixels up per tick, 80 below scrolls 32
    // down, and within 20 either way nothing moves.
    step = d < -60 ? -32 : d < -20 ? -8 : d > 60 ? 32 : d > 20 ? 8 : 0;
    viewport()->setCursor(step < 0 ? Qt::UpArrowCursor : step > 0 ? Qt::SizeVerCursor : Qt::SizeVerCursor);
  } else if (selection_.Selecting) {
    const int y = lastMouse_.y(), h = viewport()->height();
    // The mouse back inside the window stops the timer.
    if (y > 0 && y < h) return autoScroll_.stop();
    // For example, 20 above the top scrolls 128 up, at the top edge 16 up, just below the bottom
    // 16 down and more than 15 below 128 down.
    step = y < -15 ? -8 * SmallChange : y <= 0 ? -SmallChange : y > h + 15 ? 8 * SmallChange : SmallChange;
  } else {
    return autoScroll_.stop();
  }
  ScrollToY(Position() + step);
  if (selection_.Selecting) {
    const QPoint at = DocumentPoint(lastMouse_);
    // The selection follows the scroll, clamped to the rows in view.
    selection_.Drag(at.x(), std::clamp(at.y(), Position(), Position() + viewport()->height()));
  }
  viewport()->update();
}

void TPageViewer::EndPanning() {
  panning_ = false;
  autoScroll_.stop();
  viewport()->setCursor(Qt::ArrowCursor);
}

// ---- Keys ----

// The viewer's own keys win over the same shortcuts of the window around it while it has the focus.
bool TPageViewer::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Accepting the override makes these keys arrive in keyPressEvent rather than firing the
    // window's shortcuts.
    if (key->matches(QKeySequence::Find) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll) ||
        key->key() == Qt::Key_F3 || (key->modifiers() == Qt::AltModifier && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right))) {
      event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void TPageViewer::keyPressEvent(QKeyEvent* event) {
  // Any key while panning only ends the panning.
  if (panning_) return EndPanning();
  const bool ctrl = event->modifiers() & Qt::ControlModifier, alt = event->modifiers() & Qt::AltModifier;
  const int page = std::max(1, viewport()->height() - SmallChange);
  QScrollBar* h = horizontalScrollBar();
  switch (event->key()) {
    case Qt::Key_PageUp: return ScrollToY(Position() - page);
    case Qt::Key_PageDown: return ScrollToY(Position() + page);
    case Qt::Key_Home: return ScrollToY(0);
    // Clamped to the last position by ScrollToY.
    case Qt::Key_End: return ScrollToY(page_.Height());
    case Qt::Key_Up: return ScrollToY(Position() - SmallChange);
    case Qt::Key_Down: return ScrollToY(Position() + SmallChange);
    case Qt::Key_Left:
      if (alt) return GoBack();
      // Without Alt, Left and Right scroll sideways, also with Ctrl.
      return h->setValue(h->value() - SideStep);
    case Qt::Key_Right:
      if (alt) return GoForward();
      return h->setValue(h->value() + SideStep);
    case Qt::Key_Backspace: return GoBack();
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter follows the focused link as a click would.
      if (const TUrlTarget* link = FocusedLink()) {
        const std::string url = link->Url;  // following it may free the page
        return FollowLink(url);
      }
      break;
    case Qt::Key_F3:
      // With an empty bar F3 only opens it; otherwise it searches again, backward with Shift.
      if (findBar_->Empty()) return ShowFindBar();
      return FindFromBar(event->modifiers() & Qt::ShiftModifier);
    case Qt::Key_Escape:
      if (findBar_->isVisible()) {
        findBar_->hide();
        // Unlike the bar's close button, the focus is left where it is.
        setViewportMargins(0, 0, 0, 0);
      }
      return;
    default: break;
  }
  // Reached only for keys the switch did not return on.
  if (ctrl && event->key() == Qt::Key_A) return SelectAll();
  if (ctrl && (event->key() == Qt::Key_C || event->key() == Qt::Key_Insert)) return CopyToClipboard();
  if (ctrl && event->key() == Qt::Key_F) return ShowFindBar();
  QAbstractScrollArea::keyPressEvent(event);
}

// ---- Keyboard focus on links and controls ----

const TUrlTarget* TPageViewer::FocusedLink() const { return focus_.FocusedLink(); }

int TPageViewer::FocusedStop() const {
  const QWidget* focus = QApplication::focusWidget();
  // When the focus is inside a form control's window, or a child of it, the stop is that control's
  // index.
  if (focus && focus != this && isAncestorOf(focus))
    for (const TFormControlObj* control : page_.Document().FormControls)
      if (QWidget* window = FormWindowOf(*control); window && (window == focus || window->isAncestorOf(focus)))
        return focus_.Order().IndexOfControl(control);
  // Otherwise the focused link while the viewer has the focus, or the page itself.
  return hasFocus() ? focus_.Focused() : TFocusOrder::PageItself;
}

void TPageViewer::SetFocusedLink(int index) {
  // Repaints and announces only when SetFocused returns true.
  if (!focus_.SetFocused(index)) return;
  viewport()->update();
  if (hasFocus()) announcer_.AnnounceFocus();
}

void TPageViewer::FocusItem(int item) {
  // An index outside the focus order is ignored.
  if (item < 0 || item >= static_cast<int>(focus_.Order().Items().size())) return;
  FocusStop(TFocusStep{TFocusStep::fsItem, item}, Qt::OtherFocusReason);
}

void TPageViewer::PressItem(int item) {
  FocusItem(item);
  // Follows only when the item became the focused stop and is a link; a control item has no link
  // here.
  if (const TUrlTarget* link = FocusedLink(); link && focus_.Focused() == item) {
    const std::string url = link->Url;  // following it may free the page
    FollowLink(url);
  }
}

void TPageViewer::Select(int32_t start, int32_t end) {
  selection_.Select(start, end);
  // Anchor and caret are set so a later Shift-press extends from start.
  selection_.Anchor = start;
  selection_.Caret = end;
  viewport()->update();
  announcer_.AnnounceSelection(selection_);
}

void TPageViewer::FocusStop(const TFocusStep& step, Qt::FocusReason reason) {
  const TFocusItem* item = step.Kind == TFocusStep::fsItem ? &focus_.Order().Items()[static_cast<size_t>(step.Index)] : nullptr;
  // Restored to its earlier value on every return from this method.
  const QScopedValueRollback walking(walking_, true);
  if (item && item->Control) {
    // The page's own stop is cleared so no link frame shows while a control has the focus.
    SetFocusedLink(TFocusOrder::PageItself);
    if (QWidget* window = FormWindowOf(*item->Control)) window->setFocus(reason);  // the control scrolls itself into view
    return;
  }
  if (!hasFocus()) setFocus(reason);
  SetFocusedLink(item ? step.Index : TFocusOrder::PageItself);
  if (!item) return;
  // A link near the top or bottom edge, or outside the window, is brought to the middle.
  const TPageBox box = focus_.Order().Bounds(step.Index);
  const int32_t h = viewport()->height();
  // Bands of 20 at the top and 30 at the bottom count as outside. For example, h 400 at position
  // 0: a link at 380 is past 370 and the page scrolls to 180.
  if (box.Top < Position() + 20 || box.Top > Position() + h - 30) ScrollToY(box.Top - h / 2);
  QScrollBar* bar = horizontalScrollBar();
  // A link partly outside sideways is shown from 20 pixels left of its start.
  if (box.Left < bar->value() || box.Right > bar->value() + viewport()->width()) bar->setValue(box.Left - 20);
}

bool TPageViewer::focusNextPrevChild(bool next) {
  const TFocusDirection direction = next ? TFocusDirection::fdForward : TFocusDirection::fdBackward;
  const TFocusStep step = focus_.Order().Step(FocusedStop(), direction);
  const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
  // Returns true on every path, so Qt never moves the focus by its own chain from here.
  if (step.Kind != TFocusStep::fsLeave) {
    FocusStop(step, reason);
    return true;
  }
  if (LeavePage(next)) return true;
  // Nothing else in the window takes the focus: the walk goes round.
  FocusStop(next ? TFocusStep{TFocusStep::fsPage} : focus_.Order().Enter(direction), reason);
  return true;
}

bool TPageViewer::LeavePage(bool next) {
  // Walks the window's focus chain from the viewer until it comes back round to it.
  for (QWidget* w = next ? nextInFocusChain() : previousInFocusChain(); w && w != this;
       w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
    // The viewer's own children, hidden, disabled and untabbable widgets are passed over.
    if (isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    // A widget in another top-level window is passed over too.
    if (w->window() != window()) continue;
    SetFocusedLink(TFocusOrder::PageItself);
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return false;
}

// ---- Selection and find ----

void TPageViewer::SelectAll() {
  selection_.SelectAll();
  viewport()->update();
  announcer_.AnnounceSelection(selection_);
}

void TPageViewer::CopyToClipboard() {
  // An empty selection leaves the clipboard unchanged.
  if (selection_.Empty()) return;
  QGuiApplication::clipboard()->setText(QString::fromStdU16String(selection_.Text()));
}

bool TPageViewer::FindNext(const std::u16string& text, bool matchCase, bool backward) {
  const int32_t found = FindNextMatch(page_.Document(), text, selection_, matchCase, backward);
  if (found < 0) return false;
  // The match runs for text's length in UTF-16 units from where it was found.
  selection_.Select(found, found + static_cast<int32_t>(text.size()));
  selection_.Anchor = found;
  ShowPosition(found);
  viewport()->update();
  announcer_.AnnounceSelection(selection_);  // a screen reader reads the match
  return true;
}

void TPageViewer::FindFromBar(bool backward) { findBar_->Find(backward); }

// Scrolls a position into view, centred when it lies outside.
void TPageViewer::ShowPosition(int32_t pos) {
  int32_t x, top, height;
  if (!page_.Document().CaretToPoint(pos, x, top, height)) return;
  const int32_t h = viewport()->height();
  // Checked against the whole line height: a line cut by the bottom edge counts as outside.
  if (top < Position() || top + height > Position() + h) ScrollToY(top - h / 2);
  QScrollBar* bar = horizontalScrollBar();
  // Sideways the point is centred in the window.
  if (x < bar->value() || x > bar->value() + viewport()->width()) bar->setValue(x - viewport()->width() / 2);
}

void TPageViewer::ShowFindBar() {
  const int h = findBar_->sizeHint().height();
  // The bottom margin keeps the page out from under the bar; resizeEvent keeps the bar in place
  // afterwards.
  setViewportMargins(0, 0, 0, h);
  findBar_->setGeometry(0, height() - h, width(), h);
  findBar_->show();
  findBar_->Open();
}

// ---- Links and history ----

void TPageViewer::FollowLink(const std::string& url) {
  bool handled = false;
  // A host that sets handled takes the link over entirely.
  if (OnHotSpotClick) OnHotSpotClick(url, handled);
  if (handled) return;
  // A link shows as visited once its target has been shown: a page or picture that loaded, a
  // place found (PositionTo marks it), an address handed to the browser.
  const std::string target = page_.ExpandName(url);
  const size_t hash = url.find('#');
  const std::string name = url.substr(0, hash), anchor = hash == std::string::npos ? "" : url.substr(hash + 1);
  if (name.empty()) {
    const THistoryEntry from = Here();
    // An anchor not found on the page makes no history entry.
    if (PositionTo(anchor)) PushHistory(from);
    return;
  }
  const std::string file = page_.ExpandName(name);  // a page's BASE may make it a web address
  // A full address that is not a file: URL goes to the system's browser and counts as visited only
  // when the browser accepted it.
  if (IsFullURL(file) && LowerCase(file).rfind("file:", 0) != 0) {
    const std::string address = anchor.empty() ? file : file + "#" + anchor;
    if (QDesktopServices::openUrl(QUrl(QString::fromStdString(common::Win1252ToUtf8(address))))) AddVisited(target);
    return;
  }
  const std::string ext = Extension(file);
  try {
    // The same page is not loaded again: an anchor is looked up on it, and no anchor only marks it
    // visited.
    if (IsPageFile(ext) && file == page_.CurrentFile) {
      const THistoryEntry from = Here();
      if (anchor.empty()) AddVisited(target);
      else if (PositionTo(anchor)) PushHistory(from);
    } else if (IsPageFile(ext) || IsPictureFile(ext) || ext == ".txt") {
      // LoadFile splits the anchor off again and makes the history entry.
      LoadFile(anchor.empty() ? file : file + "#" + anchor);
      AddVisited(target);
    }
  } catch (const common::Exception& error) {
    // A load error shows in a non-modal box and leaves the page shown; a link of another type does
    // nothing.
    auto* box = new QMessageBox(QMessageBox::Critical, tr("Error"), QString::fromStdString(error.what()),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  }
}

bool TPageViewer::PositionTo(const std::string& name) {
  // A leading '#' is dropped: "#x" and "x" find the same name; an empty name finds nothing.
  const std::string key = !name.empty() && name[0] == '#' ? name.substr(1) : name;
  const TIDObject* target = key.empty() ? nullptr : page_.Document().IdNameList.Find(key);
  if (!target) return false;
  ScrollToY(target->YPosition());
  horizontalScrollBar()->setValue(0);
  // The place is marked visited under the current file's name and the key.
  AddVisited(page_.CurrentFile + "#" + key);
  return true;
}

// The page now shown becomes the latest entry; the one it came from (from) keeps its position.
void TPageViewer::PushHistory(const THistoryEntry& from) {
  // The host hears of it only when Visit returns true.
  if (history_.Visit(from, Here()) && OnHistoryChange) OnHistoryChange();
}

void TPageViewer::SetHistoryMaxCount(int count) {
  // A negative count is ignored.
  if (count < 0) return;
  if (history_.SetMaxCount(count) && OnHistoryChange) OnHistoryChange();
}

bool TPageViewer::CanGoBack() const { return history_.CanGoBack(); }
bool TPageViewer::CanGoForward() const { return history_.CanGoForward(); }

void TPageViewer::GoBack() {
  // Here is passed so that the page left is stored with its current position and form data.
  if (const THistoryEntry* entry = history_.Back(Here())) {
    Restore(*entry);
    if (OnHistoryChange) OnHistoryChange();
  }
}

void TPageViewer::GoForward() {
  if (const THistoryEntry* entry = history_.Forward(Here())) {
    Restore(*entry);
    if (OnHistoryChange) OnHistoryChange();
  }
}

// A page loaded again gets back what the reader had entered in its forms; a page still shown
// keeps what it holds now.
void TPageViewer::Restore(THistoryEntry entry) {
  // Worked out before anything loads, because a load changes CurrentFile and the source.
  const bool loads = (entry.File.empty() && entry.Text != page_.Source()) || entry.File != page_.CurrentFile;
  // A text entry loads only when its text differs from the page shown; a file entry only when the
  // file differs; otherwise the page just scrolls.
  if (entry.File.empty() && entry.Text != page_.Source()) {
    ShowText(entry.Text);
    page_.Document().RestoreFormData(entry.FormData);
  } else if (entry.File != page_.CurrentFile) {
    try {
      Load(entry.File, "");
    } catch (const common::Exception& error) {
      auto* box = new QMessageBox(QMessageBox::Critical, tr("Error"), QString::fromStdString(error.what()),
                                  QMessageBox::Ok, this);
      box->setAttribute(Qt::WA_DeleteOnClose);
      box->open();
      // A file that can no longer be read leaves the page shown, where it was.
      return;
    }
    page_.Document().RestoreFormData(entry.FormData);
  }
  ScrollToY(entry.Position);
  // Refresh metas are reported only for a page loaded again.
  if (loads) ReportMetas();
}

void TPageViewer::AddVisited(const std::string& name) {
  // Repaints only when Add returns true.
  if (visited_.Add(name)) viewport()->update();
}

// The URL is expanded against the current page first, so a relative link matches the name
// AddVisited stored.
bool TPageViewer::IsVisited(const std::string& url) const { return visited_.Contains(page_.ExpandName(url)); }

}  // namespace htmlviewer
