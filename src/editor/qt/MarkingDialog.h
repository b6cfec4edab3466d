#pragma once
// Tools, Mark scanned answer sheets: choosing the test's record and the scans, the progress of
// reading them, the review of every flagged question, and the marks of the class. The work and its
// state live in TMarkingSession; this window only shows them.
#include <QCoreApplication>
#include <QDialog>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "editor/MarkingSession.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;

namespace editor {

class TMarkingDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TMarkingDialog)

public:
  // folder: where the file dialogs start (the open bank's).
  TMarkingDialog(QWidget* parent, QString folder);
  ~TMarkingDialog() override;

private:
  QString folder_;
  std::unique_ptr<TMarkingSession> session_;
  std::thread worker_;
  std::atomic<bool> done_{false};
  std::mutex progressLock_;
  std::string progressPage_;  // the page being read, under progressLock_
  size_t progressFile_ = 0, pagesSeen_ = 0;
  size_t reviewAt_ = 0;

  QStackedWidget* Pages = nullptr;
  // Choosing
  QLineEdit* RecordEdit = nullptr;
  QListWidget* ScanList = nullptr;
  QPushButton* ReadButton = nullptr;
  // Reading
  QLabel* ReadingLabel = nullptr;
  QProgressBar* ReadingBar = nullptr;
  QTimer* ReadingTimer = nullptr;
  // Reviewing
  QLabel* ReviewCount = nullptr;
  QLabel* ReviewWhat = nullptr;
  QLabel* ReviewPicture = nullptr;
  QLineEdit* ReviewLetters = nullptr;
  // The marks
  QLabel* MarksSummary = nullptr;
  QTableWidget* MarksTable = nullptr;

  QWidget* MakeChoosePage();
  QWidget* MakeReadingPage();
  QWidget* MakeReviewPage();
  QWidget* MakeMarksPage();

  void ChooseRecord();
  void AddScans();
  void StartReading();
  void ShowReadingProgress();
  void FinishReading();
  void ShowReviewItem();
  void NextReviewItem(bool accept);
  void ShowMarks();
  void SaveMarks();
};

}  // namespace editor
