#pragma once
// The editor's main window: tool bar, question list, edit page with topics, correct answer,
// picture panel, text tabs and text box, status bar and menus. It shows the controller's state
// and hands every user action to the controller.
#include <QImage>
#include <QMainWindow>
#include <memory>
#include <optional>

#include "editor/EditController.h"
#include "editor/EditorHelp.h"
#include "editor/qt/EditorSpelling.h"
#include "editor/qt/HelpWindow.h"
#include "editor/qt/QtPlatform.h"
#include "htmlviewer/qt/PageViewer.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace spell {
class TSpellTextBox;
}

namespace editor {

// The picture box: the picture stretched to the box, or the empty placeholder.
class TPictureBoxWidget : public QWidget {
public:
  explicit TPictureBoxWidget(QWidget* parent) : QWidget(parent) {}
  void SetPicture(std::shared_ptr<const TLoadedPicture> picture, bool placeholder);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::shared_ptr<const TLoadedPicture> picture_;
  QImage image_;
  bool placeholder_ = false;
};

struct TEditFrmOptions {
  common::TProgramFolders Folders;    // the program's data and the user's
  IMessages* Messages = nullptr;      // null: Qt message boxes
  IFileDialogs* Dialogs = nullptr;    // null: Qt file dialogs
  fs::path RegistryFile{};            // empty: the user's own settings store
  std::optional<fs::path> Bank{};     // the bank to open instead of the sample bank
  const IScreen* Screen = nullptr;    // null: the display's own
  fs::path RecoveryFolder{};          // where unsaved work is kept aside; empty: nowhere
};

class TEditFrm : public QMainWindow {
public:
  explicit TEditFrm(const TEditFrmOptions& options);
  ~TEditFrm() override;

  TEditController& Controller() { return *controller_; }
  TEditorHelp& Help() { return *help_; }
  THelpWindow* HelpWindow() const { return helpViewer_->Window(); }
  // Help on the control that has the focus (F1), or its short pop-up text (Shift+F1).
  void ContextHelp();
  void ContextPopup();
  void ShowAbout();
  // Puts the controller's state into the widgets.
  void SyncFromController();

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  std::unique_ptr<IMessages> ownMessages_;
  std::unique_ptr<IFileDialogs> ownDialogs_;
  fs::path registryFile_;  // the user's settings store
  TEditorSession session_;  // what is remembered between sessions
  std::unique_ptr<TRememberingFileDialogs> rememberingDialogs_;
  TFilePictureLoader pictureLoader_;
  // The preview viewer, shown on the HTML page of the main area, as the controller sees it.
  class TViewerAdapter : public IPageViewer {
  public:
    htmlviewer::TPageViewer* Viewer = nullptr;
    void SetServerRoot(const fs::path& root) override { Viewer->SetServerRoot(root.string()); }
    void LoadHtmlText(const std::string& html) override { Viewer->LoadHtmlText(html); }
    void ClearDocument() override { Viewer->ClearDocument(); }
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
  unsigned shownTextRevision_ = ~0u;
  unsigned shownListRevision_ = ~0u;
  TEditMode shownMode_ = emBrowse;

  QToolButton *FileOpenBtn, *FileSaveBtn, *NewBtn, *EditBtn, *UpdateBtn, *CancelBtn, *HTMLBtn;
  QToolButton *AddPicBtn, *ClearPicBtn;
  QLabel *EditLabel, *StatusPanel, *HintPanel, *FilterPanel, *PicFileLabel, *PicSizeLabel;
  QLineEdit* FilterBox;
  QToolButton* FilterBtn;
  QAction* FilterTopics[questions::TopicCount];
  QAction *FilterPictureItem, *FilterNoAnswerItem;
  QListWidget *Qlistbox, *TopicListbox;
  QButtonGroup* AnswerRG;
  QWidget *AnswerBox, *TopPanel;
  QTabBar* QTab;
  spell::TSpellTextBox* QEdit;
  TPictureBoxWidget* QPic;
  QCheckBox* TNailChk;
  QStackedWidget* MainPC;
  QSplitter *MainSplitter, *EditSplitter;
  QMenu* RecentMenu;
  QAction *NewItem, *OpenItem, *SaveItem, *SaveAsItem, *ImportItem, *ExportQuestionItem, *ExportHtmlItem;
  QMenu *ExportMenu, *PrintMenu;
  QMenu* ExchangeMenu;  // exports for learning platforms
  QAction *PrintAllItem, *PrintCheckedItem;
  QAction *SpellAllItem, *SpellCurrentItem, *SpellOptionsItem;
  QAction *PrintSetupItem, *ExitItem, *CheckAllItem, *ClearChecksItem, *RenumberItem, *AutoSaveItem;
  QAction *NewQuestionItem, *EditItem, *UpdateItem, *CancelItem, *HtmlItem, *DeleteItem, *DuplicateItem;
  QAction *MoveUpItem, *MoveDownItem, *UndoItem, *RedoItem, *FindItem;
  QAction *ContentsItem, *SearchItem, *AboutItem;

  void Command(const std::function<void(TEditController&)>& command);
  QWidget* CreateToolBar();
  QWidget* CreateLeftPanel();
  QWidget* CreateEditPage();
  QWidget* CreateTopPanel();
  QWidget* CreatePicturePanel();
  void CreateMenus();
  void PlaceWindow();
  void FillRecentMenu();
  void SaveSession();
  void SetUiTexts();
  void UpdateFileMenu();
  void UpdateQuestionsMenu();
  void SyncList();
  void ApplyFilter();
  void SetTabOrder();
  void SetHelpContexts();
  QWidget* CreateFilterBar(QWidget* parent);
};

}  // namespace editor
