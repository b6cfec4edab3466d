/*
 * Builds the marking dialog as four stacked pages (choosing, reading, reviewing, marks) and moves
 * between them by index 0 to 3 as the work goes on. StartReading makes the session from the record
 * file and runs its Read on a worker thread. That thread only writes the progress fields under
 * progressLock_ and sets done_ at the end, while a 100 ms timer on the GUI thread copies the
 * progress into the bar and label and joins the thread once done_ is seen. The review then steps
 * reviewAt_ over the session's undecided items, and ShowMarks fills a sortable table from the
 * session's marks.
 */
#include "editor/qt/MarkingDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Exception.h"

namespace editor {

namespace {

// The length is passed with the bytes, so an embedded null byte does not cut the text short.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A cell shown as text that sorts by its number.
class TNumberItem : public QTableWidgetItem {
public:
  TNumberItem(double value, const QString& shown) : QTableWidgetItem(shown), value_(value) {}
  // Compares the stored numbers when both cells are TNumberItem, so "9/20" sorts below "10/20"
  // instead of after it as text would; against any other kind of item it falls back to the text
  // comparison.
  bool operator<(const QTableWidgetItem& other) const override {
    const auto* number = dynamic_cast<const TNumberItem*>(&other);
    return number ? value_ < number->value_ : QTableWidgetItem::operator<(other);
  }

private:
  // The number the cell sorts by, kept apart from the text it shows.
  double value_;
};

}  // namespace

// folder_ is where the file dialogs open, and it follows the folder of the last file chosen.
TMarkingDialog::TMarkingDialog(QWidget* parent, QString folder) : QDialog(parent), folder_(std::move(folder)) {
  setObjectName("MarkingDialog");
  setWindowTitle(tr("Mark scanned answer sheets"));
  Pages = new QStackedWidget(this);
  // The pages get indexes 0 to 3 in this order, and the other methods switch pages by those
  // numbers, so reordering these lines changes which page each of them shows.
  Pages->addWidget(MakeChoosePage());
  Pages->addWidget(MakeReadingPage());
  Pages->addWidget(MakeReviewPage());
  Pages->addWidget(MakeMarksPage());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages);
  resize(720, 480);
}

// Cancel first so Read stops early, then join: the worker captures this, and destroying a joinable
// std::thread calls std::terminate.
TMarkingDialog::~TMarkingDialog() {
  if (session_) session_->Cancel();
  if (worker_.joinable()) worker_.join();
}

QWidget* TMarkingDialog::MakeChoosePage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(tr("The test's record (written when the test was printed with answer sheets):")));
  auto* recordRow = new QHBoxLayout;
  RecordEdit = new QLineEdit;
  RecordEdit->setObjectName("RecordEdit");
  auto* browse = new QPushButton(tr("&Browse..."));
  recordRow->addWidget(RecordEdit);
  recordRow->addWidget(browse);
  layout->addLayout(recordRow);
  layout->addWidget(new QLabel(tr("The scans (PDF files from a copier, or pictures from a phone or a scanner):")));
  ScanList = new QListWidget;
  ScanList->setObjectName("ScanList");
  layout->addWidget(ScanList);
  auto* buttons = new QHBoxLayout;
  auto* add = new QPushButton(tr("&Add scans..."));
  auto* remove = new QPushButton(tr("Re&move"));
  ReadButton = new QPushButton(tr("&Read the sheets"));
  ReadButton->setObjectName("ReadButton");
  ReadButton->setDefault(true);
  auto* close = new QPushButton(tr("Close"));
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch();
  buttons->addWidget(ReadButton);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(browse, &QPushButton::clicked, this, [this] { ChooseRecord(); });
  connect(add, &QPushButton::clicked, this, [this] { AddScans(); });
  // Deleting a QListWidgetItem takes it out of its list, so this removes every selected scan.
  connect(remove, &QPushButton::clicked, this, [this] { qDeleteAll(ScanList->selectedItems()); });
  connect(ReadButton, &QPushButton::clicked, this, [this] { StartReading(); });
  // Close on this page rejects the dialog, while Close on the marks page accepts it.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  return page;
}

QWidget* TMarkingDialog::MakeReadingPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addStretch();
  ReadingLabel = new QLabel;
  ReadingLabel->setObjectName("ReadingLabel");
  ReadingBar = new QProgressBar;
  ReadingBar->setObjectName("ReadingBar");
  auto* cancel = new QPushButton(tr("Cancel"));
  layout->addWidget(ReadingLabel);
  layout->addWidget(ReadingBar);
  layout->addWidget(cancel, 0, Qt::AlignRight);
  layout->addStretch();
  // The timer polls the worker's progress from the GUI thread, so the worker never touches a
  // widget.
  ReadingTimer = new QTimer(this);
  ReadingTimer->setInterval(100);
  connect(ReadingTimer, &QTimer::timeout, this, [this] { ShowReadingProgress(); });
  // Cancel only asks the session to stop; the page changes once the worker ends and the timer sees
  // done_.
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (session_) session_->Cancel();
  });
  return page;
}

QWidget* TMarkingDialog::MakeReviewPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  ReviewCount = new QLabel;
  ReviewCount->setObjectName("ReviewCount");
  ReviewWhat = new QLabel;
  ReviewWhat->setObjectName("ReviewWhat");
  ReviewWhat->setWordWrap(true);
  ReviewPicture = new QLabel;
  ReviewPicture->setObjectName("ReviewPicture");
  ReviewPicture->setAlignment(Qt::AlignCenter);
  ReviewPicture->setMinimumHeight(120);
  ReviewPicture->setFrameShape(QFrame::Box);
  ReviewLetters = new QLineEdit;
  ReviewLetters->setObjectName("ReviewLetters");
  // Accepts at most five characters, each a letter A to E in either case or a space; an empty
  // field is also accepted.
  ReviewLetters->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Ea-e ]{0,5}"), ReviewLetters));
  auto* hint = new QLabel(tr("Type the letters the pupil marked (A to E), a space for none, and press Enter for the "
                             "next; Accept takes the reading as it is."));
  hint->setWordWrap(true);
  auto* buttons = new QHBoxLayout;
  auto* accept = new QPushButton(tr("&Accept the reading"));
  auto* next = new QPushButton(tr("&Next"));
  buttons->addStretch();
  buttons->addWidget(accept);
  buttons->addWidget(next);
  layout->addWidget(ReviewCount);
  layout->addWidget(ReviewWhat);
  layout->addWidget(ReviewPicture, 1);
  layout->addWidget(ReviewLetters);
  layout->addWidget(hint);
  layout->addLayout(buttons);
  // Enter and Next both hand the typed letters to Decide; only Accept keeps the reading unchanged.
  connect(ReviewLetters, &QLineEdit::returnPressed, this, [this] { NextReviewItem(false); });
  connect(next, &QPushButton::clicked, this, [this] { NextReviewItem(false); });
  connect(accept, &QPushButton::clicked, this, [this] { NextReviewItem(true); });
  return page;
}

QWidget* TMarkingDialog::MakeMarksPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  MarksSummary = new QLabel;
  MarksSummary->setObjectName("MarksSummary");
  MarksSummary->setWordWrap(true);
  MarksTable = new QTableWidget;
  MarksTable->setObjectName("MarksTable");
  MarksTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MarksTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  MarksTable->verticalHeader()->hide();
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(tr("&Save as CSV..."));
  save->setObjectName("SaveMarks");
  auto* close = new QPushButton(tr("Close"));
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(close);
  layout->addWidget(MarksSummary);
  layout->addWidget(MarksTable, 1);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, [this] { SaveMarks(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  return page;
}

void TMarkingDialog::ChooseRecord() {
  // A cancelled file dialog returns an empty name and leaves the edit and folder as they were.
  const QString file = QFileDialog::getOpenFileName(this, tr("The test's record"), folder_, tr("Test records (*.test.json)"));
  if (file.isEmpty()) return;
  RecordEdit->setText(file);
  folder_ = QFileInfo(file).absolutePath();
}

void TMarkingDialog::AddScans() {
  const QStringList files = QFileDialog::getOpenFileNames(
      this, tr("Scanned answer sheets"), folder_, tr("Scans (*.pdf *.png *.jpg *.jpeg *.tif *.tiff);;All files (*)"));
  // Files are appended without checking for ones already listed; the folder follows the first file
  // chosen.
  for (const QString& file : files) ScanList->addItem(file);
  if (!files.isEmpty()) folder_ = QFileInfo(files.front()).absolutePath();
}

void TMarkingDialog::StartReading() {
  // Checked before the session is made, so an empty list never creates a session or starts a
  // thread.
  if (ScanList->count() == 0) {
    QMessageBox::information(this, windowTitle(), tr("Add the scans of the answer sheets first."));
    return;
  }
  try {
    // A record that cannot be opened throws here; its user message is shown and the dialog stays
    // on the choosing page.
    session_ = std::make_unique<TMarkingSession>(fs::path(RecordEdit->text().toStdString()));
  } catch (const std::exception& error) {
    QMessageBox::critical(this, windowTitle(), FromUtf8(common::UserMessage(error)));
    return;
  }
  std::vector<fs::path> scans;
  // Paths are taken in row order, so the file number the session reports matches the rows.
  for (int i = 0; i < ScanList->count(); ++i) scans.emplace_back(ScanList->item(i)->text().toStdString());
  // A bar by files; one file (a class in one PDF) shows that work goes on, with the page named.
  ReadingBar->setRange(0, scans.size() > 1 ? static_cast<int>(scans.size()) : 0);
  ReadingBar->setValue(0);
  ReadingLabel->setText(tr("Reading the sheets..."));
  Pages->setCurrentIndex(1);
  // Cleared before the thread starts, so the timer cannot take a flag left by an earlier run as
  // the end of this one.
  done_ = false;
  // The pages are read on a worker thread: the window stays alive and Cancel is heard at once.
  worker_ = std::thread([this, scans] {
    try {
      // scans is the thread's own copy, captured by value, so it outlives this function; the
      // callback runs on the worker and writes only the fields guarded by progressLock_.
      session_->Read(scans, [this](size_t file, const std::string& page) {
        const std::lock_guard<std::mutex> lock(progressLock_);
        progressFile_ = file;
        progressPage_ = page;
        ++pagesSeen_;
      });
    } catch (...) {
      // Every failure of a scan is kept as a note of its page; nothing else is expected here.
    }
    // Set only after Read has returned or thrown, so the join in FinishReading waits only for the
    // thread to exit.
    done_ = true;
  });
  // Started last, once the reading page is shown and the thread is running.
  ReadingTimer->start();
}

void TMarkingDialog::ShowReadingProgress() {
  {
    const std::lock_guard<std::mutex> lock(progressLock_);
    ReadingBar->setValue(static_cast<int>(progressFile_));
    if (!progressPage_.empty()) ReadingLabel->setText(tr("Reading %1...").arg(FromUtf8(progressPage_)));
  }
  // Tested after the lock is released: FinishReading joins the worker, and a worker waiting on
  // progressLock_ in its callback could never end while this tick held it.
  if (done_) FinishReading();
}

void TMarkingDialog::FinishReading() {
  // Stopped first, so no later tick calls FinishReading a second time.
  ReadingTimer->stop();
  if (worker_.joinable()) worker_.join();
  // The review starts from the first item; ShowReviewItem skips any that are already decided.
  reviewAt_ = 0;
  ShowReviewItem();
}

void TMarkingDialog::ShowReviewItem() {
  const auto& review = session_->Review();
  while (reviewAt_ < review.size() && review[reviewAt_].Decided) ++reviewAt_;
  // When every item is decided the review page is skipped and the marks are shown straight away.
  if (reviewAt_ >= review.size()) {
    ShowMarks();
    return;
  }
  const TReviewItem& item = review[reviewAt_];
  size_t left = 0;
  // Counts undecided items over the whole list, the shown one included: with items decided, open,
  // open, the label says 2.
  for (const TReviewItem& other : review) left += !other.Decided;
  ReviewCount->setText(tr("Questions left to check: %1").arg(left));
  const QString pupil = item.Pupil.empty() ? tr("no number") : FromUtf8(item.Pupil);
  const QString read = item.Read.empty() ? tr("nothing marked") : FromUtf8(item.Read);
  // Version is a character code and is shown as one letter.
  ReviewWhat->setText(tr("Question %1 of version %2, pupil %3 (%4): read as %5.")
                          .arg(item.Question)
                          .arg(QChar(item.Version))
                          .arg(pupil, FromUtf8(session_->PageName(item.Page)), read));
  const TGreyPicture picture = session_->RowPicture(reviewAt_);
  if (picture.Width > 0) {
    // QImage wraps the pixels without copying, one byte per pixel so a line is Width bytes; copy()
    // detaches the image from picture, which ends with this function. The width is doubled up to
    // 660, so a 200-pixel row shows at 400 and a 500-pixel row at 660.
    const QImage image(picture.Pixels.data(), picture.Width, picture.Height, picture.Width, QImage::Format_Grayscale8);
    ReviewPicture->setPixmap(QPixmap::fromImage(image.copy()).scaledToWidth(std::min(660, picture.Width * 2),
                                                                             Qt::SmoothTransformation));
  } else {
    // setText also clears the pixmap of the previous item.
    ReviewPicture->setText(tr("(no picture)"));
  }
  ReviewLetters->setText(FromUtf8(item.Read));
  // The field starts with the reading, selected, so typing replaces it and Enter alone sends the
  // reading back as the decision.
  ReviewLetters->selectAll();
  Pages->setCurrentIndex(2);
  ReviewLetters->setFocus();
}

void TMarkingDialog::NextReviewItem(bool accept) {
  try {
    if (accept) session_->Accept(reviewAt_);
    else session_->Decide(reviewAt_, ReviewLetters->text().toStdString());
  } catch (const std::exception& error) {
    // The decision stands for this run; only keeping it for the next failed.
    QMessageBox::warning(this, windowTitle(), FromUtf8(common::UserMessage(error)));
  }
  ++reviewAt_;
  ShowReviewItem();
}

void TMarkingDialog::ShowMarks() {
  const marking::TTestRecord& record = session_->Record();
  // The marks are a copy, which the table rows index by r.
  const std::vector<marking::TPupilMarks> marks = session_->Marks();
  const int outOf = marking::OutOf(record);
  QString summary = tr("Test %1, answer sheets read: %2").arg(FromUtf8(record.TestName())).arg(session_->SheetsRead());
  if (session_->Cancelled()) summary += " " + tr("(cancelled: the pages after were not read)");
  for (const std::string& note : session_->Notes()) summary += "\n" + FromUtf8(note);
  MarksSummary->setText(summary);
  // Sorting stays off while the table is filled: with it on, each setItem could move its row and
  // the later cells would land in the wrong row.
  MarksTable->setSortingEnabled(false);
  // clear() also removes the header labels, so they are set again below.
  MarksTable->clear();
  MarksTable->setColumnCount(5);
  MarksTable->setHorizontalHeaderLabels({tr("Pupil"), tr("Version"), tr("Score"), tr("Per cent"), tr("To check")});
  MarksTable->setRowCount(static_cast<int>(marks.size()));
  for (int r = 0; r < static_cast<int>(marks.size()); ++r) {
    const marking::TPupilMarks& pupil = marks[static_cast<size_t>(r)];
    const int score = marking::Score(record, pupil);
    QString check = pupil.SheetFlagged ? tr("the sheet") : QString();
    // Flagged questions are named by their Position, in the order BankOrder gives, e.g. "the sheet
    // 3 7".
    for (const size_t q : marking::BankOrder(record))
      if (pupil.Flagged[q]) check += (check.isEmpty() ? "" : " ") + QString::number(record.Questions[q].Position);
    MarksTable->setItem(r, 0, new QTableWidgetItem(FromUtf8(pupil.Pupil)));
    MarksTable->setItem(r, 1, new QTableWidgetItem(QString(QChar(pupil.Version))));
    // When OutOf is 0 the per cent is 0 instead of a division by zero; 14 of 20 gives 70.0.
    const double percent = outOf ? 100.0 * score / outOf : 0;
    // Shown as "14/20" but sorted by 14.
    MarksTable->setItem(r, 2, new TNumberItem(score, QString("%1/%2").arg(score).arg(outOf)));
    MarksTable->setItem(r, 3, new TNumberItem(percent, QString::number(percent, 'f', 1)));
    MarksTable->setItem(r, 4, new QTableWidgetItem(check));
  }
  MarksTable->setSortingEnabled(true);
  MarksTable->horizontalHeader()->setStretchLastSection(true);
  Pages->setCurrentIndex(3);
}

void TMarkingDialog::SaveMarks() {
  // Suggests marks.csv in the last folder used; an empty name means the dialog was cancelled.
  const QString file = QFileDialog::getSaveFileName(this, tr("Save the marks"), folder_ + "/marks.csv", tr("CSV files (*.csv)"));
  if (file.isEmpty()) return;
  try {
    // A failure to write is reported and the marks page stays open, so saving can be tried again.
    session_->SaveMarks(fs::path(file.toStdString()));
  } catch (const std::exception& error) {
    QMessageBox::critical(this, windowTitle(), FromUtf8(common::UserMessage(error)));
  }
}

}  // namespace editor
