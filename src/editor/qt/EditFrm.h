#pragma once
// The editor's main window: it composes the panels (tool bar, question list, topics and correct
// answer, picture, text tabs), the preview, the status bar and the menus, shows the controller's
// state through them and hands every user action to the controller.
#include <QCoreApplication>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "editor/EditController.h"
#include "editor/EditorHelp.h"
#include "editor/qt/EditorSpelling.h"
#include "editor/qt/HelpWindow.h"
#include "editor/qt/PanelHost.h"
#include "editor/qt/QtPlatform.h"
#include "htmlviewer/qt/PageViewer.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTimer;
class QFileSystemWatcher;

namespace editor {

class TEditToolBar;
class TQuestionListPanel;
class TTopicAnswerPanel;
class TPicturePanel;
class TTextTabs;

struct TEditFrmOptions {
  common::TProgramFolders Folders;    // the program's data and the user's
  IMessages* Messages = nullptr;      // null: Qt message boxes
  IFileDialogs* Dialogs = nullptr;    // null: Qt file dialogs
  fs::path RegistryFile{};            // empty: the user's own settings store
  std::optional<fs::path> Bank{};     // the bank to open instead of the sample bank
  const IScreen* Screen = nullptr;    // null: the display's own
  fs::path RecoveryFolder{};          // where unsaved work is kept aside; empty: nowhere
  std::optional<fs::path> RestoreCopy{};  // a recovery copy chosen in another window, restored at once
  // Starts another editor on a recovery copy; none: copies this window cannot take wait for the
  // next start.
  std::function<void(const fs::path& copy)> RestoreInNewWindow{};
  std::string Language{};  // the language the program speaks ("de"); empty: English
};

class TEditFrm : public QMainWindow, private IPanelHost {
  Q_DECLARE_TR_FUNCTIONS(TEditFrm)

public:
  explicit TEditFrm(const TEditFrmOptions& options);
  static constexpr int PlaceDelayMs = 500;
  ~TEditFrm() override;

  TEditController& Controller() override { return *controller_; }
  TEditorHelp& Help() { return *help_; }
  THelpWindow* HelpWindow() const { return helpViewer_->Window(); }
  // Help on the control that has the focus (F1), or its short pop-up text (Shift+F1).
  void ContextHelp();
  void ContextPopup();
  void ShowAbout();
  // Tools, Test results: a Results window on a marked class the teacher picks.
  void ShowTestResults();
  // Options, Language: stores the language chosen ("de"; empty: the desktop's) for the next start.
  void ChooseLanguage(const std::string& code);
  // Puts the controller's state into the widgets.
  void SyncFromController();

protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  std::unique_ptr<IMessages> ownMessages_;
  IMessages* messages_ = nullptr;
  std::unique_ptr<IFileDialogs> ownDialogs_;
  std::unique_ptr<IProgressView> progressView_;  // long imports and exports
  std::unique_ptr<IReportView> reportView_;      // an import's report
  fs::path registryFile_;  // the user's settings store
  TEditorSession session_;  // what is remembered between sessions
  std::unique_ptr<TRememberingFileDialogs> rememberingDialogs_;
  TFilePictureLoader pictureLoader_;
  // The preview viewer, shown on the HTML page of the main area, as the controller sees it. A
  // page is laid out when the preview shows: while the edit page shows, the latest one waits.
  class TViewerAdapter : public IPageViewer {
  public:
    htmlviewer::TPageViewer* Viewer = nullptr;
    void SetServerRoot(const fs::path& root) override { Viewer->SetServerRoot(root.string()); }
    void LoadHtmlText(const std::string& html) override;
    void ClearDocument() override;
    // The preview has come into view: the page that waited is loaded.
    void Shown();

  private:
    std::optional<std::string> waiting_;
  };
  TViewerAdapter viewer_;
  std::unique_ptr<IPrinter> printer_;
  std::unique_ptr<TEditorSpelling> spelling_;
  std::unique_ptr<TEditController> controller_;
  common::TProgramFolders folders_;
  std::unique_ptr<TQtHelpViewer> helpViewer_;
  std::unique_ptr<TEditorHelp> help_;  // destroyed before the viewer it routes to
  bool closeAfterCheck_ = false;  // the user closed the window while a spelling check waited
  bool syncing_ = true;  // widgets report nothing until they first show the controller's state
  TEditMode shownMode_ = emBrowse;

  TEditToolBar* ToolBar;
  TQuestionListPanel* ListPanel;
  TTopicAnswerPanel* TopicAnswer;
  TPicturePanel* Picture;
  TTextTabs* TextTabs;
  QWidget* TopPanel;
  QLabel *StatusPanel, *HintPanel, *FilterPanel, *RecordPanel, *ReadOnlyPanel;
  QStackedWidget* MainPC;
  QSplitter *MainSplitter, *EditSplitter;
  QMenu* RecentMenu;
  QAction *NewItem, *OpenItem, *SaveItem, *SaveAsItem, *ImportItem, *ExportQuestionItem, *ExportHtmlItem;
  QMenu *ExportMenu, *PrintMenu;
  QMenu* ExchangeMenu;  // exports for learning platforms
  std::vector<std::pair<QAction*, QString>> ExchangeItems;  // and their captions without "..."
  QAction *PrintAllItem, *PrintCheckedItem;
  QAction *SpellAllItem, *SpellCurrentItem, *SpellOptionsItem, *MarkSheetsItem, *TestResultsItem;
  QAction *PrintSetupItem, *ExitItem, *CheckAllItem, *ClearChecksItem, *RenumberItem, *AutoSaveItem;
  QAction *NewQuestionItem, *EditItem, *UpdateItem, *CancelItem, *HtmlItem, *DeleteItem, *DuplicateItem;
  QAction *MoveUpItem, *MoveDownItem, *UndoItem, *RedoItem, *FindItem;
  QAction *ContentsItem, *SearchItem, *AboutItem;

  void Command(const TEditCommand& command) override;
  bool Showing() const override { return syncing_; }
  QWidget* CreateEditPage();
  QWidget* CreateTopPanel();
  void CreateMenus();
  void PlaceWindow();
  void FillRecentMenu();
  void SaveSession();
  void RememberChanges();
  // A change to the open bank by another program is looked for when the file changes and when the
  // window gets the focus.
  QFileSystemWatcher* bankWatcher_ = nullptr;
  void WatchBank();
  void CheckBankSoon();
  QTimer* placeTimer_ = nullptr;  // stores the window's place once it has stopped moving
  void SetUiTexts();
  void UpdateFileMenu();
  void UpdateQuestionsMenu();
  void SetTabOrder();
  void SetHelpContexts();
};

}  // namespace editor
