#pragma once
// The help window: the contents and a search over the help pages beside our page viewer, and the
// help viewer back end that the help router drives.
#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <optional>

#include "editor/HelpBook.h"
#include "editor/HelpRouter.h"

class QLabel;
class QPrinter;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace htmlviewer {
class TPageViewer;
}

namespace editor {

class THelpWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(THelpWindow)

public:
  THelpWindow(QWidget* owner, const THelpBook& book);
  ~THelpWindow() override;

  // Each brings the window up: at the first page with the contents list, at the search tab with
  // a keyword (its pages listed), or at one page ("page.htm#part"); false when there is no such page.
  void ShowContents();
  void ShowSearch(const std::string& keyword);
  bool ShowTarget(const std::string& target);

  htmlviewer::TPageViewer* Viewer() const { return viewer_; }
  QTreeWidget* ContentsList() const { return contents_; }
  QListWidget* Results() const { return results_; }
  QLineEdit* SearchBox() const { return searchBox_; }

private:
  void BringUp();
  void PrintPage();
  void RunSearch();
  void OpenResult(int row);
  void PageChanged();
  void SelectEntry(const std::string& target);  // the contents entry of exactly this target, if any

  const THelpBook& book_;
  QTabWidget* tabs_;
  QTreeWidget* contents_;
  QLineEdit* searchBox_;
  QListWidget* results_;
  QLabel* searchStatus_;
  QToolButton *back_, *forward_;
  htmlviewer::TPageViewer* viewer_;
  std::vector<THelpHit> hits_;
  std::unique_ptr<QPrinter> printer_;
};

// Help requests shown in the help window; pop-ups as small notes beside the control.
class TQtHelpViewer : public IHelpViewer {
public:
  TQtHelpViewer(QWidget* owner, fs::path helpFolder);
  ~TQtHelpViewer() override;

  bool Load() override;
  bool DisplayContents(const std::string& file) override;
  bool DisplayIndex(const std::string& file, const std::string& keyword) override;
  bool DisplayContext(const std::string& file, int64_t context) override;
  bool DisplayPopup(const std::string& file, const THelpPopup& popup) override;
  bool CloseAll() override;
  bool WinHelp(const std::string&, uint32_t, const THelpData&) override { return false; }  // not on this platform
  THelpPoint MousePosition() override;

  THelpWindow* Window() const { return window_.get(); }

private:
  // The window on the book of the help file's folder, read when first needed.
  THelpWindow& WindowFor(const std::string& file);

  QWidget* owner_;
  fs::path folder_;
  std::optional<THelpBook> book_;
  std::unique_ptr<THelpWindow> window_;
};

}  // namespace editor
