/*
 * Shows a help book in a window of its own: a contents tree and a search tab on the left, a page
 * viewer on the right, and Back, Forward, Contents and Print buttons. Each contents item stores
 * its entry's index in the book as user data, and selection, SelectEntry and PageChanged map items
 * back to targets through it. The window's own changes of the current item are made under signal
 * blockers, so they do not load pages again. TQtHelpViewer loads one book per help folder and
 * keeps one window for it, and it replaces both when a request names another folder.
 */
#include "editor/qt/HelpWindow.h"

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

#include "common/Exception.h"
#include "common/Files.h"
#include "htmlviewer/qt/PageViewer.h"

namespace editor {

namespace {

QString Qt8(const std::string& text) { return QString::fromStdString(text); }

// Drops the anchor: "a.htm#b" gives "a.htm", and a target with no '#' is returned whole, since
// find gives npos.
std::string PageOf(const std::string& target) { return target.substr(0, target.find('#')); }

// A flat tool button (raised only under the mouse), with the style's icon and its text beside it.
QToolButton* NavButton(QWidget* parent, const char* name, const QString& text, QStyle::StandardPixmap icon) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

THelpWindow::THelpWindow(QWidget* owner, const THelpBook& book) : QWidget(nullptr, Qt::Window), book_(book) {
  setObjectName("HelpWindow");
  setWindowTitle(tr("Duzoruvuro Help"));
  setAttribute(Qt::WA_QuitOnClose, false);  // the editor's window alone keeps the program running
  if (owner) setFont(owner->font());

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  auto* bar = new QHBoxLayout;
  back_ = NavButton(this, "HelpBack", tr("Back"), QStyle::SP_ArrowBack);
  forward_ = NavButton(this, "HelpForward", tr("Forward"), QStyle::SP_ArrowForward);
  auto* home = NavButton(this, "HelpHome", tr("Contents"), QStyle::SP_DirHomeIcon);
  auto* print = NavButton(this, "HelpPrint", tr("Print"), QStyle::SP_FileDialogDetailedView);
  print->setShortcut(QKeySequence::Print);
  print->setToolTip(tr("Print this page (Ctrl+P)"));
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addWidget(home);
  bar->addWidget(print);
  bar->addStretch(1);
  column->addLayout(bar);

  auto* split = new QSplitter(Qt::Horizontal, this);
  split->setChildrenCollapsible(false);
  tabs_ = new QTabWidget(split);
  contents_ = new QTreeWidget(tabs_);
  contents_->setObjectName("HelpContents");
  contents_->setHeaderHidden(true);
  // parents holds the chain of items from the top level down to the last item added. An entry of
  // Level n cuts the chain to n items and hangs under the last of them, so levels 0,1,1,0 give a
  // top item, two children of it, then another top item.
  std::vector<QTreeWidgetItem*> parents;
  for (size_t i = 0; i < book_.Contents().size(); ++i) {
    const THelpEntry& entry = book_.Contents()[i];
    parents.resize(static_cast<size_t>(entry.Level));
    auto* item = parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
    item->setText(0, Qt8(entry.Title));
    // The entry's index in the book is stored, not its target; the handlers look the entry up by
    // it.
    item->setData(0, Qt::UserRole, static_cast<int>(i));
    parents.push_back(item);
  }
  contents_->expandAll();
  tabs_->addTab(contents_, tr("Contents"));

  auto* search = new QWidget(tabs_);
  auto* searchColumn = new QVBoxLayout(search);
  searchColumn->addWidget(new QLabel(tr("Type the words to find:"), search));
  searchBox_ = new QLineEdit(search);
  searchBox_->setObjectName("HelpSearchBox");
  searchBox_->setClearButtonEnabled(true);
  searchColumn->addWidget(searchBox_);
  searchStatus_ = new QLabel(search);
  searchStatus_->setObjectName("HelpSearchStatus");
  searchColumn->addWidget(searchStatus_);
  results_ = new QListWidget(search);
  results_->setObjectName("HelpResults");
  searchColumn->addWidget(results_, 1);
  tabs_->addTab(search, tr("Search"));

  viewer_ = new htmlviewer::TPageViewer(split);
  viewer_->setObjectName("HelpViewer");
  // History changes update the Back and Forward buttons and the contents selection.
  viewer_->SetHistoryMaxCount(50);
  viewer_->SetServerRoot(book_.Folder().string());
  viewer_->OnHistoryChange = [this] { PageChanged(); };
  // A printed help page is headed by its title and numbered at the foot.
  viewer_->OnPrintHeader = [this](htmlviewer::TPrintPageInfo& info) { htmlviewer::DrawTitleHeader(info, viewer_->Title()); };
  viewer_->OnPrintFooter = htmlviewer::DrawPageNumberFooter;
  split->addWidget(tabs_);
  split->addWidget(viewer_);
  // The viewer takes any width the splitter gains; the contents column keeps its size.
  split->setStretchFactor(1, 1);
  split->setSizes({230, 630});
  column->addWidget(split, 1);

  connect(back_, &QToolButton::clicked, this, [this] { viewer_->GoBack(); });
  connect(forward_, &QToolButton::clicked, this, [this] { viewer_->GoForward(); });
  connect(home, &QToolButton::clicked, this, [this] { ShowContents(); });
  connect(print, &QToolButton::clicked, this, [this] { PrintPage(); });
  // Choosing an entry, with the mouse or the arrow keys, shows its page; the window's own
  // changes of the current entry are made with the list's signals blocked.
  connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // A selection made by the user loads the entry's target, anchor included.
    if (item) ShowTarget(book_.Contents()[static_cast<size_t>(item->data(0, Qt::UserRole).toInt())].Target);
  });
  connect(searchBox_, &QLineEdit::textChanged, this, [this] { RunSearch(); });
  // Enter picks the first result, which opens it through currentRowChanged.
  connect(searchBox_, &QLineEdit::returnPressed, this, [this] {
    if (results_->count() > 0) results_->setCurrentRow(0);
  });
  connect(results_, &QListWidget::currentRowChanged, this, [this](int row) { OpenResult(row); });

  // Beside the editor's window where the screen has room, so that both can be seen.
  resize(860, 620);
  // With an owner, the window goes 8 pixels right of the owner's frame and at the owner's top,
  // pulled left so that it ends inside the screen. For example, with the area's right edge at
  // 1919, the owner's right at 1500 and a width of 860, x is min(1508, 1059) = 1059. Then x is
  // kept at or right of the area's left, and y between the area's top and its bottom less the
  // height. Without an owner, the window is centred.
  const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    QPoint at = area.center() - QPoint(width() / 2, height() / 2);
    if (owner) at = QPoint(std::min(owner->frameGeometry().right() + 8, area.right() - width()), owner->y());
    move(std::max(at.x(), area.left()), std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
  }
  // Sets the Back and Forward buttons before any page is loaded.
  PageChanged();
}

void THelpWindow::BringUp() {
  show();
  raise();
  activateWindow();
}

void THelpWindow::ShowContents() {
  tabs_->setCurrentIndex(0);
  // front() requires the book to have at least one contents entry.
  ShowTarget(book_.Contents().front().Target);
  BringUp();
  contents_->setFocus();
}

void THelpWindow::ShowSearch(const std::string& keyword) {
  tabs_->setCurrentIndex(1);
  // A page is loaded only if none is shown yet, so the search tab opens beside a page.
  if (viewer_->CurrentFile().empty()) ShowTarget(book_.Contents().front().Target);
  searchBox_->setText(Qt8(keyword));
  RunSearch();
  BringUp();
  searchBox_->setFocus();
  searchBox_->selectAll();
}

bool THelpWindow::ShowTarget(const std::string& target) {
  bool shown = true;
  try {
    // Only the page part is joined to the book folder, and the anchor is appended after it:
    // "a.htm#b" loads <folder>/a.htm followed by #b.
    viewer_->LoadFile((book_.Folder() / PageOf(target)).string() + target.substr(PageOf(target).size()));
  } catch (const common::Exception& e) {
    // A page that fails to load shows an inline message and makes this return false; the buttons,
    // the selection and the window are still updated.
    viewer_->LoadHtmlText("<p><b>This help page cannot be shown.</b></p><p>" + e.message() + "</p>");
    shown = false;
  }
  PageChanged();
  SelectEntry(target);
  BringUp();
  return shown;
}

void THelpWindow::SelectEntry(const std::string& target) {
  for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
    // Matches whole targets, anchor included, and selects the first match with signals blocked so
    // that ShowTarget is not entered again.
    if (book_.Contents()[static_cast<size_t>((*it)->data(0, Qt::UserRole).toInt())].Target != target) continue;
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentItem(*it);
    return;
  }
}

void THelpWindow::RunSearch() {
  const std::string query = searchBox_->text().toStdString();
  hits_ = book_.Search(query);
  const QSignalBlocker quiet(results_);
  results_->clear();
  for (const THelpHit& hit : hits_) results_->addItem(Qt8(hit.Title));
  // A query with no search words leaves the status blank, even if the search returned hits.
  if (HelpWords(query).empty()) searchStatus_->setText("");
  else if (hits_.empty())
    searchStatus_->setText(tr("No page holds all of these words."));
  else
    searchStatus_->setText(hits_.size() == 1 ? tr("%n page found", nullptr, 1)
                                             : tr("%n pages found", nullptr, static_cast<int>(hits_.size())));
}

void THelpWindow::OpenResult(int row) {
  // currentRowChanged sends -1 when the list is cleared; that row, and any row past the hits, is
  // ignored.
  if (row < 0 || static_cast<size_t>(row) >= hits_.size()) return;
  ShowTarget(hits_[static_cast<size_t>(row)].Page);
  // Show where the first word is on the page.
  const std::vector<std::string> words = HelpWords(searchBox_->text().toStdString());
  // The viewer moves to the first occurrence of the first search word only.
  if (!words.empty()) viewer_->FindNext(Qt8(words.front()).toStdU16String(), false, false);
}

void THelpWindow::PageChanged() {
  back_->setEnabled(viewer_->CanGoBack());
  forward_->setEnabled(viewer_->CanGoForward());
  // Pages are compared by file name only. If the current item already points at this page, perhaps
  // at another anchor, it is kept; otherwise the first item on the page is selected.
  const std::string shown = fs::path(viewer_->CurrentFile()).filename().string();
  if (shown.empty()) return;
  QTreeWidgetItem* current = contents_->currentItem();
  if (current && PageOf(book_.Contents()[static_cast<size_t>(current->data(0, Qt::UserRole).toInt())].Target) == shown)
    return;  // the entry chosen is on this page already
  for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
    if (PageOf(book_.Contents()[static_cast<size_t>((*it)->data(0, Qt::UserRole).toInt())].Target) != shown) continue;
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentItem(*it);
    break;
  }
}

// ---- The back end ----

TQtHelpViewer::TQtHelpViewer(QWidget* owner, fs::path helpFolder) : owner_(owner), folder_(std::move(helpFolder)) {}

TQtHelpViewer::~TQtHelpViewer() = default;

bool TQtHelpViewer::Load() {
  try {
    // The book is loaded once; later calls keep it and report true.
    if (!book_) book_ = THelpBook::Load(folder_);
    return true;
  } catch (const common::Exception&) {
    return false;  // no help pages: the Help menu says so by being disabled
  }
}

THelpWindow& TQtHelpViewer::WindowFor(const std::string& file) {
  // Everything from "::/" on is cut before the parent directory is taken, so "x/y::/z" gives the
  // folder "x".
  const fs::path folder = fs::path(file.substr(0, file.find("::/"))).parent_path();
  if (!book_ || book_->Folder() != folder) {
    // The old window is dropped before the book it was built from, and a window for the new book
    // is made below.
    window_.reset();
    book_.reset();
    book_ = THelpBook::Load(folder);
  }
  if (!window_) window_ = std::make_unique<THelpWindow>(owner_, *book_);
  return *window_;
}

bool TQtHelpViewer::DisplayContents(const std::string& file) {
  WindowFor(file).ShowContents();
  return true;
}

bool TQtHelpViewer::DisplayIndex(const std::string& file, const std::string& keyword) {
  WindowFor(file).ShowSearch(keyword);
  return true;
}

bool TQtHelpViewer::DisplayContext(const std::string& file, int64_t context) {
  THelpWindow& window = WindowFor(file);
  // book_ is the one WindowFor has just matched to this file's folder.
  const std::string target = book_->ContextTarget(context);
  if (target.empty()) {
    window.ShowContents();  // no page for this part: the contents, to choose from
    return false;
  }
  return window.ShowTarget(target);
}

bool TQtHelpViewer::DisplayPopup(const std::string& file, const THelpPopup& popup) {
  if (file.empty()) return false;
  // Called only so that book_ matches the file's folder; the window may be created here, but it is
  // not shown.
  WindowFor(file);
  const std::string text = book_->PopupText(popup.Topic);
  if (text.empty()) return false;
  // The popup text appears at the given screen point, over the owner.
  QWhatsThis::showText(QPoint(popup.Position.X, popup.Position.Y), Qt8(text), owner_);
  return true;
}

bool TQtHelpViewer::CloseAll() {
  // Closes the window but keeps the object, so the next request shows it again with its history.
  if (window_) window_->close();
  return true;
}

THelpPoint TQtHelpViewer::MousePosition() {
  const QPoint at = QCursor::pos();
  return {at.x(), at.y()};
}

THelpWindow::~THelpWindow() = default;

// The page as it is shown, what the reader typed into it included, on the printer the dialog chose.
void THelpWindow::PrintPage() {
  // The printer is kept with the window, so that the dialog opens with the last choices.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Keeping the printer means the dialog reopens with the last printer and settings.
  QPrinter& printer = *printer_;
  QPrintDialog dialog(&printer, this);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialog.exec() != QDialog::Accepted) return;
  // fromPage and toPage are used only when a page range was chosen; otherwise the pages run from 1
  // to LastPage.
  const bool range = printer.printRange() == QPrinter::PageRange;
  try {
    viewer_->PrintRange(printer, range ? printer.fromPage() : 1, range ? printer.toPage() : htmlviewer::LastPage);
  } catch (const common::Exception& error) {
    // A printing failure is reported in a message box over this window, with the error's user
    // message below the first line.
    QMessageBox::critical(
        this, tr("Print"),
        tr("The page could not be printed.") + "\n" + QString::fromStdString(common::UserMessage(error)));
  }
}

}  // namespace editor
