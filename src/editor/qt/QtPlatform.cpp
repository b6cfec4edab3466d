#include "editor/qt/QtPlatform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "editor/BankPrintSource.h"
#include "editor/PicturePreview.h"
#include "editor/qt/PrintOptionsTab.h"
#include "htmlviewer/qt/PagePrinter.h"
#include "htmlviewer/qt/QtCanvas.h"
#include "marking/PrintedTestRecord.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QItemSelectionModel>
#include <QGridLayout>
#include <QLabel>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPixmap>
#include <QSplitter>
#include <QStringList>
#include <QVBoxLayout>

#include <utility>

namespace editor {

namespace {

QString ToQt(const fs::path& path) { return QString::fromStdString(path.string()); }
fs::path FromQt(const QString& path) { return fs::path(path.toStdString()); }

std::optional<fs::path> Run(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FromQt(dialog.selectedFiles().first());
}

// Our own dialogs list the files with their size, type and date, each column as wide as what it
// shows, each time a folder is read.
void ShowColumnsInFull(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  auto* files = dialog.findChild<QTreeView*>("treeView");
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!files || !model) return;  // the desktop's own dialog
  QObject::connect(model, &QFileSystemModel::directoryLoaded, files,
                   [files] { files->header()->resizeSections(QHeaderView::ResizeToContents); });
  dialog.resize(std::max(dialog.width(), 760), std::max(dialog.height(), 440));
}

void Configure(QFileDialog& dialog, const TFileDialog& settings) {
  dialog.setWindowTitle(QString::fromStdString(settings.Title));
  dialog.setDirectory(ToQt(settings.InitialDir));
  dialog.setNameFilter(QtFileFilter(settings.Filter));
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setSizeGripEnabled(true);
  ShowColumnsInFull(dialog);
}

}  // namespace

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const qsizetype bracket = description.indexOf(u'(');
    if (bracket >= 0) description = description.left(bracket).trimmed();
    const QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    filters << description + " (" + patterns.join(u' ') + ")";
  }
  return filters.join(";;");
}

int TQtScreen::ColorDepth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 24;
}

TMsgResult TQtMessages::Show(const std::string& text, TMsgIcon icon, TMsgButtons buttons, const std::string& title) {
  if (buttons == TMsgButtons::OK && parent_ && !parent_->isVisible()) {
    waiting_.push_back({text, title, icon});
    if (waiting_.size() == 1) QTimer::singleShot(0, parent_, [this] { ShowWaiting(); });
    return TMsgResult::OK;
  }
  return ShowBox(text, icon, buttons, title);
}

// A message belongs to its window: that window comes to the front first, so that the message,
// which stays above it, is not hidden behind another editor's window (several are open after a
// restore, or on one shared bank).
void TQtMessages::BringWindowForward() const {
  if (!parent_) return;
  QWidget* window = parent_->window();
  if (!window->isVisible()) return;
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
}

size_t TQtMessages::Choose(const std::string& text, const std::vector<std::string>& buttons) {
  BringWindowForward();
  QMessageBox box(parent_);
  box.setWindowTitle(QApplication::applicationName());
  box.setIcon(QMessageBox::Question);
  box.setText(QString::fromStdString(text).replace("\r\n", "\n"));
  std::vector<QAbstractButton*> shown;
  for (size_t i = 0; i < buttons.size(); ++i)
    shown.push_back(box.addButton(QString::fromStdString(buttons[i]),
                                  i + 1 == buttons.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
  if (!shown.empty()) box.setEscapeButton(shown.back());
  box.exec();
  for (size_t i = 0; i < shown.size(); ++i)
    if (box.clickedButton() == shown[i]) return i;
  return buttons.empty() ? 0 : buttons.size() - 1;
}

TMsgResult TQtMessages::ShowBox(const std::string& text, TMsgIcon icon, TMsgButtons buttons, const std::string& title) {
  BringWindowForward();
  QMessageBox box(parent_);
  box.setWindowTitle(title.empty() ? QApplication::applicationName() : QString::fromStdString(title));
  QString shown = QString::fromStdString(text);
  shown.replace("\r\n", "\n");
  box.setText(shown);
  switch (icon) {
    case TMsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case TMsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case TMsgIcon::Confirmation: box.setIcon(QMessageBox::Question); break;
    case TMsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
  }
  switch (buttons) {
    case TMsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case TMsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case TMsgButtons::YesNoDefaultNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
      break;
    case TMsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case TMsgButtons::YesNoCancelDefaultCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return TMsgResult::OK;
    case QMessageBox::Yes: return TMsgResult::Yes;
    case QMessageBox::No: return TMsgResult::No;
    default:
      return buttons == TMsgButtons::YesNoCancel || buttons == TMsgButtons::YesNoCancelDefaultCancel ? TMsgResult::Cancel
                                                                                                   : TMsgResult::No;
  }
}

void TQtMessages::ShowWaiting() {
  const std::vector<TNotice> notices = std::exchange(waiting_, {});
  for (const TNotice& notice : notices) ShowBox(notice.text, notice.icon, TMsgButtons::OK, notice.title);
}

std::optional<fs::path> TQtFileDialogs::OpenFile(const TFileDialog& settings) {
  QFileDialog dialog(parent_);
  Configure(dialog, settings);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Run(dialog);
}

std::optional<fs::path> TQtFileDialogs::SaveFile(const TFileDialog& settings) {
  QFileDialog dialog(parent_);
  Configure(dialog, settings);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  return Run(dialog);
}

std::optional<fs::path> TQtFileDialogs::OpenPicture(const TFileDialog& settings) {
  // Our own dialog, so that the preview pane can sit beside the list of files.
  QFileDialog dialog(parent_);
  dialog.setObjectName("PicDlg");
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  Configure(dialog, settings);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  auto* preview = new TPicturePreviewPane(&dialog);
  if (auto* split = dialog.findChild<QSplitter*>()) split->addWidget(preview);
  else if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(preview, 1, grid->columnCount());
  QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                   [preview](const QString& path) { preview->Show(FromQt(path)); });
  // A name typed into the dialog selects its file without making it current: follow the selection too.
  for (const char* name : {"listView", "treeView"}) {  // the dialog's two views of the files
    auto* view = dialog.findChild<QAbstractItemView*>(name);
    if (!view || !view->selectionModel()) continue;
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, preview, [&dialog, preview] {
      const QStringList chosen = dialog.selectedFiles();
      if (!chosen.isEmpty()) preview->Show(FromQt(chosen.first()));
    });
  }
  dialog.resize(std::max(dialog.width(), 860), std::max(dialog.height(), 460));
  return Run(dialog);
}

TPicturePreviewPane::TPicturePreviewPane(QWidget* parent) : QFrame(parent) {
  setObjectName("PicturePreview");
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* column = new QVBoxLayout(this);
  auto* title = new QLabel(tr("Preview"), this);
  column->addWidget(title);
  picture_ = new QLabel(this);
  picture_->setFixedSize(PreviewBox, PreviewBox);
  picture_->setAlignment(Qt::AlignCenter);
  column->addWidget(picture_, 0, Qt::AlignHCenter);
  caption_ = new QLabel(this);
  caption_->setObjectName("PreviewCaption");
  caption_->setWordWrap(true);
  caption_->setFixedWidth(PreviewBox);
  column->addWidget(caption_);
  column->addStretch(1);
  setMinimumWidth(PreviewBox + 24);
}

void TPicturePreviewPane::Show(const fs::path& path) {
  const TPicturePreview preview = PreviewPicture(loader_, path);
  caption_->setText(QString::fromStdString(preview.Caption));
  if (!preview.Picture) {
    picture_->clear();
    return;
  }
  // At the size the picture box will show it, made smaller still when it is taller than the pane.
  const QImage image = htmlviewer::ToQImage(preview.Picture->Bitmap, preview.Picture->Mask.get());
  const QSize size = QSize(preview.Thumbnail.Width, preview.Thumbnail.Height).boundedTo(QSize(PreviewBox, PreviewBox));
  picture_->setPixmap(QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool TQtPrinter::HasInstalledPrinter() { return !QPrinterInfo::availablePrinters().isEmpty(); }

QPrinter& TQtPrinter::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The viewer's print margins until Page Setup changes them.
    printer_->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  }
  return *printer_;
}

namespace {

// The dialog opens with the range chosen last, and shows it: a range kept out of sight under its
// "Options >>" would print part of a bank unnoticed.
void ShowChoices(QPrintDialog& dialog, const TPrintChoices& choices) {
  if (choices.Range == TPageRange::prPages) {
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    dialog.setFromTo(choices.FromPage, choices.ToPage);
  } else {
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  }
  if (choices == TPrintChoices{}) return;
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text().contains(">>")) QTimer::singleShot(0, button, &QPushButton::click);
}

TPrintChoices ChoicesOf(const QPrinter& printer, const TPrintOptionsTab& tab) {
  TPrintChoices choices;
  if (printer.printRange() == QPrinter::PageRange) {
    choices.Range = TPageRange::prPages;
    choices.FromPage = printer.fromPage();
    choices.ToPage = printer.toPage();
  }
  choices.Options = tab.Options();
  return choices;
}

}  // namespace

namespace {

// The pages of a bank as its print options make them: each version named in the header.
htmlviewer::TPrintResult PrintBank(QPrinter& printer, const TPrintDocument& document,
                                   const questions::TPrintedBank& printed, htmlviewer::TPrintRequest request) {
  request.Title = document.Title;
  request.HeaderLabel = [&](size_t item) { return printed.VersionLabel(item); };
  return htmlviewer::PrintHtmlPages(editor::BankPrintSource(printed), printer, request);
}

}  // namespace

TPrintReport TQtPrinter::Print(const TPrintDocument& document, TPrintChoices& choices) {
  // The window shows the hourglass from the print dialog to the end of the job; the dialogs keep
  // their own cursor, so that they can still be used.
  struct TWindowHourglass {
    QWidget* window;
    explicit TWindowHourglass(QWidget* w) : window(w) {
      if (window) window->setCursor(Qt::WaitCursor);
    }
    ~TWindowHourglass() {
      if (window) window->unsetCursor();
    }
  } hourglass(parent_);
  QPrinter& printer = Printer();
  QPrintDialog dialog(&printer, parent_);
  // Pages and copies are honoured; there is no selection or current page to print.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setMinMax(1, htmlviewer::LastPage);
  // Pages come out in their order: the dialog's reversed order cannot be honoured, so it is not offered.
  printer.setPageOrder(QPrinter::FirstPageFirst);
  if (auto* reverse = dialog.findChild<QCheckBox*>("reverse")) {
    reverse->setChecked(false);
    reverse->setEnabled(false);
  }
  auto* optionsTab = new TPrintOptionsTab(choices.Options, questions::NewSeed(), &dialog);
  dialog.setOptionTabs({optionsTab});
  QObject::connect(optionsTab->Preview, &QPushButton::clicked, &dialog,
                   [&] { ShowPreview(document, optionsTab->Options(), printer, &dialog); });
  ShowChoices(dialog, choices);
  if (dialog.exec() != QDialog::Accepted) return {TPrintOutcome::Cancelled};
  choices = ChoicesOf(printer, *optionsTab);
  const questions::TPrintedBank printed(document.Questions, marking::WithTestNumber(document.Questions, choices.Options));
  QProgressDialog progress(tr("Printing..."), tr("Cancel"), 0, 1000, parent_);
  progress.setWindowTitle(tr("Print"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(300);
  progress.setValue(0);
  htmlviewer::TPrintRequest request = Request();
  request.Progress = [&](int page, double fraction, bool& cancel) {
    // Before the first page, a long bank is laid out once to count its pages.
    progress.setLabelText(page > 0 ? tr("Printing page %1...").arg(page) : tr("Counting the pages..."));
    progress.setValue(static_cast<int>(fraction * 1000));
    QCoreApplication::processEvents();
    cancel = progress.wasCanceled();
  };
  QApplication::setOverrideCursor(Qt::BusyCursor);
  struct TRestoreCursor {
    ~TRestoreCursor() { QApplication::restoreOverrideCursor(); }
  } restore;
  const htmlviewer::TPrintResult result = PrintBank(printer, document, printed, request);
  if (result.Cancelled) return {TPrintOutcome::Cancelled, result.Pages};
  if (result.Printed == 0)
    return {TPrintOutcome::NothingInRange, result.Pages, htmlviewer::SettingsOfPrinter(printer).FromPage};
  return {TPrintOutcome::Printed, result.Pages, 1, printed.KeptAnswers(), printed.Versions().KeptQuestions};
}

htmlviewer::TPrintRequest TQtPrinter::Request() const {
  htmlviewer::TPrintRequest request;
  request.ServerRoot = serverRoot_;
  request.Page = page_;
  return request;
}

// The pages as the choices would print them, on the paper of the print dialog.
void TQtPrinter::ShowPreview(const TPrintDocument& document, const questions::TPrintOptions& options,
                             const QPrinter& chosen, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(chosen.pageLayout());
  printer.setColorMode(chosen.colorMode());
  // The job places the margins itself; the preview must know that before its first page.
  printer.setFullPage(true);
  const questions::TPrintedBank printed(document.Questions, marking::WithTestNumber(document.Questions, options));
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(tr("Print Preview"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
    try {
      PrintBank(*target, document, printed, Request());
    } catch (const common::Exception& error) {
      QMessageBox::critical(&preview, tr("Print Preview"), QString::fromStdString(common::UserMessage(error)));
    }
  });
  preview.exec();
}

void TQtPrinter::Setup() {
  QPageSetupDialog dialog(&Printer(), parent_);
  dialog.exec();
}

}  // namespace editor
