/*
 * Builds and runs the editor's main window. The constructor wires the platform services (messages,
 * file dialogs that remember their folders, printer, spelling, progress, reports and help) into a
 * TEditController, then opens a recovery copy or, failing that, the bank. Every user action goes
 * through Command, which runs it on the controller; SyncFromController then pushes the
 * controller's state back into all the widgets, with syncing_ set so that their change signals are
 * ignored. Session settings live in session_ and are written by SaveSession after a command
 * changes them or once the window stops moving. The bank's file is watched so that changes on disk
 * are checked at a safe moment.
 */
#include "editor/qt/EditFrm.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Exception.h"
#include "editor/LanguageChoice.h"
#include "editor/qt/AboutFrm.h"
#include "editor/qt/AccessKeys.h"
#include "editor/qt/EditToolBar.h"
#include "editor/qt/EditorStyle.h"
#include "editor/qt/MarkingModule.h"
#include "editor/qt/PanelWidgets.h"
#include "editor/qt/PicturePanel.h"
#include "editor/qt/ProgressDialog.h"
#include "editor/qt/QtPlatform.h"
#include "editor/qt/QuestionListPanel.h"
#include "editor/qt/ResultsModule.h"
#include "editor/qt/ReportDialog.h"
#include "editor/qt/TextTabs.h"
#include "editor/qt/TopicAnswerPanel.h"
#include "editor/qt/ViewerSettings.h"
#include "editor/qt/WindowMemory.h"
#include "images/ScreenPalette.h"
#include "questions/MechQuestion.h"
#include "results/BankResults.h"
#include "spell/qt/SpellTextBox.h"

namespace editor {

namespace {

constexpr int StatusBarHeight = 20;

// The platform's keys for a command; some platforms have none for a few of them.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, QKeyCombination fallback) {
  // keyBindings may give several keys, and all are kept; the fallback is used only when it gives
  // none.
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (keys.isEmpty()) keys << QKeySequence(fallback);
  return keys;
}

}  // namespace

TEditFrm::TEditFrm(const TEditFrmOptions& options) {
  UseEditorStyle();
  IMessages* messages = options.Messages;
  // Without injected messages or dialogs, the window creates and owns Qt ones; injected ones are
  // not owned and must outlive the window.
  if (!messages) messages = (ownMessages_ = std::make_unique<TQtMessages>(this)).get();
  messages_ = messages;
  IFileDialogs* dialogs = options.Dialogs;
  if (!dialogs) dialogs = (ownDialogs_ = std::make_unique<TQtFileDialogs>(this)).get();
  // Pictures are reduced to the palette of a display of 256 colours or fewer.
  const TQtScreen display;
  // An injected screen's colour depth takes precedence over the real display's; the local
  // TQtScreen is only read here.
  images::SetScreenColorClass((options.Screen ? *options.Screen : static_cast<const IScreen&>(display)).ColorDepth());
  // An empty path means the default store; every later SaveSession writes to this same path.
  registryFile_ = options.RegistryFile.empty() ? common::TRegistryStore::DefaultFile() : options.RegistryFile;
  session_.Load(common::TRegistryStore(registryFile_));
  // From here on, dialogs is the wrapper built over the chosen dialogs and session_, so every
  // service below receives the wrapper.
  rememberingDialogs_ = std::make_unique<TRememberingFileDialogs>(*dialogs, session_);
  dialogs = rememberingDialogs_.get();

  // The window's font is the program's: its menus, messages and tool tips speak in it too, rather
  // than in the desktop's larger one beside an Arial menu bar.
  QFont font("Arial");
  // Eight points at the logical DPI; setting it on the application before any panel is built lets
  // the panels inherit it.
  font.setPixelSize(qRound(8 * logicalDpiY() / 72.0));
  QApplication::setFont(font);
  setFont(font);

  auto* central = new QWidget(this);
  auto* column = TightLayout<QVBoxLayout>(central);
  column->addWidget(ToolBar = new TEditToolBar(central, *this));
  auto* split = MainSplitter = new QSplitter(Qt::Horizontal, central);
  split->setObjectName("MainSplitter");
  split->setHandleWidth(5);
  split->setChildrenCollapsible(false);
  split->addWidget(ListPanel = new TQuestionListPanel(split, *this));
  // Page order matters: SyncFromController picks index 0 for the edit page and 1 for the preview
  // by number.
  MainPC = new QStackedWidget(split);
  MainPC->setObjectName("MainPC");
  MainPC->addWidget(CreateEditPage());
  auto* htmlTab = new htmlviewer::TPageViewer(MainPC);  // the preview viewer's page
  htmlTab->setObjectName("Viewer");
  htmlTab->OnHotSpotClick = [this](const std::string& target, bool& handled) {
    handled = true;
    // A click on a link in the preview is marked handled and goes through Command like any other
    // user action.
    Command([&](auto& c) { c.ViewerHotSpotClick(target); });
  };
  // A screen reader reads the page as the question's preview, and an answer's button by its
  // answer, as a sighted reader sees it.
  htmlTab->setAccessibleName(tr("Question preview"));
  htmlTab->AccessibleLinkName = [](const htmlviewer::TAccessibleLink& link) {
    const std::u16string name = questions::AnswerButtonName(link.Url, link.Caption);
    // Falls back to the link's own name when AnswerButtonName gives an empty one.
    return name.empty() ? link.Name : name;
  };
  // viewer_ is the adapter that pages reach the preview through; see TViewerAdapter below.
  viewer_.Viewer = htmlTab;
  // The preview's and the printed page's fonts, colours and margins, as the user keeps them.
  const htmlviewer::TPageSettings viewerSettings = ReadViewerSettings(options.RegistryFile);
  // The same settings are passed to the printer further down, so the preview and the printed page
  // share them.
  htmlTab->SetSettings(viewerSettings);
  MainPC->addWidget(htmlTab);
  MainPC->addWidget(new QWidget(MainPC));  // the print viewer's page, never shown
  connect(MainPC, &QStackedWidget::currentChanged, this, [this] {
    // A page that arrived while the preview was hidden is loaded now, when its page becomes
    // current.
    if (MainPC->currentWidget() == viewer_.Viewer) viewer_.Shown();
  });
  split->addWidget(MainPC);
  split->setStretchFactor(1, 1);
  // These are starting widths only; RestoreWindow below replaces them with the ones session_
  // holds.
  split->setSizes({140, 655});
  column->addWidget(split, 1);
  setCentralWidget(central);

  StatusPanel = new QLabel(this);
  StatusPanel->setObjectName("StatusPanel");
  StatusPanel->setFixedWidth(150);
  HintPanel = new QLabel(this);
  HintPanel->setObjectName("HintPanel");
  FilterPanel = new QLabel(this);
  FilterPanel->setObjectName("FilterPanel");
  RecordPanel = new QLabel(this);
  RecordPanel->setObjectName("RecordPanel");
  RecordPanel->setToolTip(tr("The selected question's record in the tests analysed (Tools, Test results)"));
  statusBar()->setFixedHeight(StatusBarHeight);
  // Left to right: the status text, the hint (taking the spare width), then the permanent record,
  // filter and read-only panels.
  statusBar()->addWidget(StatusPanel);
  statusBar()->addWidget(HintPanel, 1);
  statusBar()->addPermanentWidget(RecordPanel);
  statusBar()->addPermanentWidget(FilterPanel);
  ReadOnlyPanel = new QLabel(tr("Read-only"), this);
  ReadOnlyPanel->setObjectName("ReadOnlyPanel");
  ReadOnlyPanel->setToolTip(tr("This bank is saved only under another name (File, Save As)."));
  ReadOnlyPanel->hide();
  statusBar()->addPermanentWidget(ReadOnlyPanel);
  statusBar()->setSizeGripEnabled(true);

  // PlaceWindow measures the menu bar's height, so the menus must exist first; RestoreWindow then
  // applies the place and splitter sizes kept in session_.
  CreateMenus();
  PlaceWindow();
  RestoreWindow(*this, {MainSplitter, EditSplitter}, session_);
  SetTabOrder();

  printer_ = std::make_unique<TQtPrinter>(this, (options.Folders.UserData / "HTML").string(), viewerSettings);
  // Spelling works on the text tabs' text box, so the panels must already exist.
  spelling_ = std::make_unique<TEditorSpelling>(*TextTabs->QEdit, *messages, options.Folders, options.RegistryFile,
                                                options.Language);
  spelling_->BeforeCheck = [this] { SyncFromController(); };  // the text, its tab and its question show
  spelling_->OnHelp = [this](int context) { help_->Context(context); };
  progressView_ = std::make_unique<TQtProgressView>(this);
  reportView_ = std::make_unique<TQtReportView>(this);
  // pictureLoader_ and viewer_ are passed as members of this window; the rest are passed as the
  // objects the window created or was given.
  TEditorServices services{*messages,         *dialogs,      pictureLoader_, viewer_, printer_.get(), spelling_.get(),
                           progressView_.get(), reportView_.get()};
  services.RestoreInNewWindow = options.RestoreInNewWindow;
  controller_ = std::make_unique<TEditController>(services, options.Folders, options.RecoveryFolder);
  // The controller starts with the remembered recent files and print choices; SaveSession copies
  // them back into session_.
  controller_->RecentFiles = session_.Recent;
  controller_->PrintChoices = session_.Print;
  if (!session_.SettingsProblem.empty()) {
    spelling_->SettingsNotKeptTold();
    messages->Show(session_.SettingsProblem + "\r\n\r\n" +
                       tr("The editor starts with its usual settings, and the settings of this "
                          "session are not kept, so that the file stays as it is.")
                           .toStdString(),
                   TMsgIcon::Error, TMsgButtons::OK, "");
  }
  // Unsaved work kept from a run that did not end normally comes first; otherwise the bank.
  const bool restored =
      options.RestoreCopy ? controller_->RestoreFrom(*options.RestoreCopy) : controller_->OfferRecovery();
  // Startup opens the given bank only when nothing was restored.
  if (!restored) controller_->Startup(options.Bank);
  auto* recoveryTimer = new QTimer(this);
  // The recovery copy is taken through controller_->Run but not through Command, so it neither
  // waits for a spelling check nor resyncs the widgets.
  connect(recoveryTimer, &QTimer::timeout, this, [this] { controller_->Run([this] { controller_->KeepRecoveryCopy(); }); });
  recoveryTimer->start(TEditController::RecoveryIntervalMs);
  bankWatcher_ = new QFileSystemWatcher(this);
  // The watcher's signal only schedules a check; see CheckBankSoon.
  connect(bankWatcher_, &QFileSystemWatcher::fileChanged, this, [this] { CheckBankSoon(); });
  // The window's place and splitters are stored once they have stopped moving.
  placeTimer_ = new QTimer(this);
  placeTimer_->setSingleShot(true);
  // Each move, resize or splitter drag restarts this single-shot timer, so SaveSession runs once,
  // PlaceDelayMs after the last of them.
  placeTimer_->setInterval(PlaceDelayMs);
  connect(placeTimer_, &QTimer::timeout, this, [this] { SaveSession(); });
  for (QSplitter* splitter : {MainSplitter, EditSplitter})
    connect(splitter, &QSplitter::splitterMoved, placeTimer_, qOverload<>(&QTimer::start));
  folders_ = options.Folders;
  helpViewer_ = std::make_unique<TQtHelpViewer>(this, options.Folders.Data / "Help");
  help_ = std::make_unique<TEditorHelp>(*helpViewer_, options.Folders.Data);
  // Both help items depend on MenuEnabled; the F1 and Shift+F1 actions are not tied to it.
  ContentsItem->setEnabled(help_->MenuEnabled());
  SearchItem->setEnabled(help_->MenuEnabled());
  SetHelpContexts();
  SetUiTexts();
  // Captions are set before the first sync, which shows whatever was opened above.
  SyncFromController();
}

void TEditFrm::TViewerAdapter::LoadHtmlText(const std::string& html) {
  // While the preview is hidden, only the latest page is kept, replacing any earlier one, and it
  // is loaded when Shown is called.
  if (Viewer->isHidden()) {
    waiting_ = html;
    return;
  }
  waiting_.reset();
  Viewer->LoadHtmlText(html);
}

void TEditFrm::TViewerAdapter::ClearDocument() {
  // Clearing also drops a waiting page, so a later Shown cannot bring back what was cleared.
  waiting_.reset();
  Viewer->ClearDocument();
}

void TEditFrm::TViewerAdapter::Shown() {
  if (!waiting_) return;
  // The page is moved out and waiting_ is reset before loading, so waiting_ is empty even if
  // loading throws.
  const std::string html = std::move(*waiting_);
  waiting_.reset();
  Viewer->LoadHtmlText(html);
}

TEditFrm::~TEditFrm() {
  // The widgets go first, while the controller they report to still exists.
  syncing_ = true;
  spelling_.reset();
  // Deleting the central widget destroys the panels here in the body, before members such as
  // controller_ are destroyed.
  delete takeCentralWidget();
}

QWidget* TEditFrm::CreateEditPage() {
  auto* page = new QWidget(this);
  page->setObjectName("EditTab");
  auto* layout = TightLayout<QVBoxLayout>(page);
  EditSplitter = new QSplitter(Qt::Vertical, page);
  // The top panel sits over the text tabs, and only the tabs stretch with the window.
  EditSplitter->setHandleWidth(12);
  EditSplitter->setChildrenCollapsible(false);
  EditSplitter->addWidget(CreateTopPanel());
  EditSplitter->addWidget(TextTabs = new TTextTabs(EditSplitter, *this));
  EditSplitter->setStretchFactor(1, 1);
  layout->addWidget(EditSplitter);
  return page;
}

QWidget* TEditFrm::CreateTopPanel() {
  TopPanel = new QWidget(this);
  TopPanel->setObjectName("TopPanel");
  TopPanel->setMinimumHeight(30);
  auto* row = TightLayout<QHBoxLayout>(TopPanel);
  row->addWidget(TopicAnswer = new TTopicAnswerPanel(TopPanel, *this));
  row->addWidget(VerticalLine(TopPanel));
  // The picture takes the row's spare width.
  row->addWidget(Picture = new TPicturePanel(TopPanel, *this), 1);
  return TopPanel;
}

void TEditFrm::CreateMenus() {
  auto command = [this](QAction* action, TEditCommand run) {
    // run is captured by value and goes through Command, so every menu command obeys the syncing
    // and spelling-check guards.
    connect(action, &QAction::triggered, this, [this, run] { Command(run); });
  };
  QMenu* file = menuBar()->addMenu(tr("&File"));
  NewItem = file->addAction(tr("&New"));
  OpenItem = file->addAction(tr("&Open..."));
  SaveItem = file->addAction(tr("&Save"));
  SaveAsItem = file->addAction(tr("Save &As..."));
  file->addSeparator();
  ImportItem = file->addAction(tr("&Import file.."));
  ExportMenu = file->addMenu(tr("&Export selected questions"));
  ExportQuestionItem = ExportMenu->addAction(tr("&Question file"));
  ExportHtmlItem = ExportMenu->addAction(tr("&HTML file"));
  ExchangeMenu = file->addMenu(tr("Expo&rt"));
  auto exchange = [&](const QString& caption, questions::TExchangeFormat format) {
    QAction* action = ExchangeMenu->addAction(caption + "...");
    // The plain caption is kept so that UpdateFileMenu can rebuild the item's text with the export
    // scope.
    ExchangeItems.emplace_back(action, caption);
    command(action, [format](auto& c) { c.ExportExchange(format); });
  };
  exchange(tr("as &Moodle XML"), questions::TExchangeFormat::efMoodleXml);
  exchange(tr("as &GIFT"), questions::TExchangeFormat::efGift);
  exchange(tr("as &Aiken"), questions::TExchangeFormat::efAiken);
  exchange(tr("as &QTI 1.2 package"), questions::TExchangeFormat::efQti12);
  exchange(tr("as QTI 2.&1 package"), questions::TExchangeFormat::efQti21);
  ExchangeMenu->addSeparator();
  exchange(tr("&Web page (any browser)"), questions::TExchangeFormat::efWebPage);
  file->addSeparator();
  PrintMenu = file->addMenu(tr("&Print"));
  PrintAllItem = PrintMenu->addAction(tr("&All questions"));
  PrintCheckedItem = PrintMenu->addAction(tr("&Selected questions"));
  PrintSetupItem = file->addAction(tr("Print Set&up..."));
  file->addSeparator();
  RecentMenu = file->addMenu(tr("Recent &files"));
  RecentMenu->setObjectName("RecentMenu");
  connect(RecentMenu, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  file->addSeparator();
  ExitItem = file->addAction(tr("E&xit"));
  command(NewItem, [](auto& c) { c.New(); });
  command(OpenItem, [](auto& c) { c.Open(); });
  command(SaveItem, [](auto& c) { c.Save(); });
  command(SaveAsItem, [](auto& c) { c.SaveAs(); });
  command(ImportItem, [](auto& c) { c.Import(); });
  command(ExportQuestionItem, [](auto& c) { c.ExportQuestionFile(); });
  command(ExportHtmlItem, [](auto& c) { c.ExportCheckedHtml(); });
  // Exit closes the window, so closeEvent decides whether the work may be left.
  connect(ExitItem, &QAction::triggered, this, &QWidget::close);
  NewItem->setShortcuts(StandardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N));
  OpenItem->setShortcuts(StandardKeys(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
  SaveItem->setShortcuts(StandardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
  SaveAsItem->setShortcuts(StandardKeys(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  PrintAllItem->setShortcuts(StandardKeys(QKeySequence::Print, Qt::CTRL | Qt::Key_P));
  ExitItem->setShortcuts(StandardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
  command(PrintAllItem, [](auto& c) { c.PrintQuestions(false); });
  command(PrintCheckedItem, [](auto& c) { c.PrintQuestions(true); });
  command(PrintSetupItem, [](auto& c) { c.PrintSetup(); });
  // Enabled states are read from the controller each time a menu opens, rather than kept up to
  // date.
  connect(PrintMenu, &QMenu::aboutToShow, this, [this] {
    const TFileMenuState s = controller_->FileMenuState();
    PrintAllItem->setEnabled(s.PrintAll);
    PrintCheckedItem->setEnabled(s.PrintChecked);
  });
  connect(file, &QMenu::aboutToShow, this, [this] { UpdateFileMenu(); });

  QMenu* questionsMenu = menuBar()->addMenu(tr("&Questions"));
  auto item = [&](const QString& caption, const QList<QKeySequence>& keys, TEditCommand run) {
    QAction* action = questionsMenu->addAction(caption);
    action->setShortcuts(keys);
    command(action, std::move(run));
    return action;
  };
  NewQuestionItem = item(tr("&New question"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
                         [](auto& c) { c.SetEditStatus(ebNew); });
  EditItem = item(tr("&Edit"), {QKeySequence(Qt::Key_F2)}, [](auto& c) { c.SetEditStatus(ebEdit); });
  // Both Return and the keypad's Enter, each with Ctrl, update the question.
  UpdateItem = item(tr("&Update"), {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
                    [](auto& c) { c.SetEditStatus(ebUpdate); });
  // The item and its key Escape ask before they drop a changed working copy; the Cancel button
  // does not, and Undo brings back what it dropped.
  CancelItem = item(tr("&Cancel"), {QKeySequence(Qt::Key_Escape)}, [](auto& c) { c.EscapeKey(); });
  HtmlItem = questionsMenu->addAction(tr("&HTML preview"));
  HtmlItem->setShortcut(QKeySequence(Qt::Key_F5));
  HtmlItem->setCheckable(true);
  // The check state from the trigger goes to the controller; the next sync sets the item from
  // HtmlDown.
  connect(HtmlItem, &QAction::triggered, this, [this](bool down) { Command([down](auto& c) { c.HTMLBtnClick(down); }); });
  questionsMenu->addSeparator();
  DeleteItem = item(tr("&Delete"), {QKeySequence(QKeySequence::Delete)}, [](auto& c) { c.DeleteCurrentQuestion(); });
  // The Delete key deletes questions only from the list: elsewhere it deletes characters.
  DeleteItem->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // A WidgetWithChildrenShortcut fires only within a widget the action was added to, so the action
  // is also added to the list.
  ListPanel->Qlistbox->addAction(DeleteItem);
  DuplicateItem = item(tr("Dup&licate"), {QKeySequence(Qt::CTRL | Qt::Key_D)}, [](auto& c) { c.Duplicate(); });
  MoveUpItem = item(tr("Move u&p"), {QKeySequence(Qt::ALT | Qt::Key_Up)}, [](auto& c) { c.MoveSelected(-1); });
  MoveDownItem = item(tr("Move do&wn"), {QKeySequence(Qt::ALT | Qt::Key_Down)}, [](auto& c) { c.MoveSelected(1); });
  questionsMenu->addSeparator();
  UndoItem = item(tr("Und&o"), QKeySequence::keyBindings(QKeySequence::Undo), [](auto& c) { c.Undo(); });
  // Ctrl+Y is added to the platform's Redo keys.
  RedoItem = item(tr("&Redo"), QKeySequence::keyBindings(QKeySequence::Redo) << QKeySequence(Qt::CTRL | Qt::Key_Y),
                  [](auto& c) { c.Redo(); });
  questionsMenu->addSeparator();
  FindItem = questionsMenu->addAction(tr("&Find..."));
  FindItem->setShortcuts(StandardKeys(QKeySequence::Find, Qt::CTRL | Qt::Key_F));
  // Find goes straight to the list's filter, not through the controller.
  connect(FindItem, &QAction::triggered, this, [this] { ListPanel->FocusFilter(); });
  questionsMenu->addSeparator();
  CheckAllItem = questionsMenu->addAction(tr("Check &all entries"));
  ClearChecksItem = questionsMenu->addAction(tr("Clear chec&ks"));
  RenumberItem = questionsMenu->addAction(tr("Renum&ber"));
  command(CheckAllItem, [](auto& c) { c.CheckAll(); });
  command(ClearChecksItem, [](auto& c) { c.ClearChecks(); });
  command(RenumberItem, [](auto& c) { c.Renumber(); });
  connect(questionsMenu, &QMenu::aboutToShow, this, [this] { UpdateQuestionsMenu(); });

  QMenu* options = menuBar()->addMenu(tr("&Options"));
  AutoSaveItem = options->addAction(tr("&Auto save"));
  AutoSaveItem->setCheckable(true);
  command(AutoSaveItem, [](auto& c) { c.ToggleAutoSave(); });
  // The program's language: the desktop's, or one of the spell checker's fourteen, each named in
  // its own language. It takes effect at the next start.
  QMenu* languages = options->addMenu(tr("&Language"));
  languages->setObjectName("LanguageMenu");
  auto* languageGroup = new QActionGroup(languages);
  // Access keys are made unique within the language menu only.
  TAccessKeys languageKeys;
  const auto addLanguage = [&](const QString& name, const std::string& code) {
    QAction* item = languages->addAction(languageKeys.Mark(name));
    item->setCheckable(true);
    item->setData(QString::fromStdString(code));
    languageGroup->addAction(item);
    connect(item, &QAction::triggered, this, [this, code] { ChooseLanguage(code); });
  };
  // The empty code stands for the desktop's language.
  addLanguage(tr("The desktop's language"), {});
  languages->addSeparator();
  for (const TLanguageItem& language : ProgramLanguageItems())
    addLanguage(QString::fromUtf8(language.Name.data(), static_cast<qsizetype>(language.Name.size())), language.Code);
  connect(languages, &QMenu::aboutToShow, this, [this, languages] {
    // Ticks are set from session_.Language each time the menu opens, since a choice only takes
    // effect at the next start.
    for (QAction* item : languages->actions())
      if (item->isCheckable()) item->setChecked(item->data().toString().toStdString() == session_.Language);
  });

  QMenu* tools = menuBar()->addMenu(tr("&Tools"));
  SpellAllItem = tools->addAction(tr("Spell check &all questions"));
  SpellCurrentItem = tools->addAction(tr("Spell check &current question"));
  command(SpellAllItem, [](auto& c) { c.SpellCheckAll(); });
  command(SpellCurrentItem, [](auto& c) { c.SpellCheckCurrent(); });
  tools->addSeparator();
  SpellOptionsItem = tools->addAction(tr("Spelling &options..."));
  connect(SpellOptionsItem, &QAction::triggered, this, [this] { spelling_->ShowOptions(); });
  tools->addSeparator();
  MarkSheetsItem = tools->addAction(tr("&Mark scanned answer sheets..."));
  connect(MarkSheetsItem, &QAction::triggered, this, [this] {
    // The file dialogs start in the bank's folder, where the editor keeps the test's record.
    std::string failure;
    // RunMarkingDialog reports a failure through failure, which goes into the message.
    if (!RunMarkingDialog(this, QString::fromStdString(controller_->TestRecordFolder().string()), failure))
      messages_->Show(tr("The marking of scanned sheets cannot be loaded (%1): reinstall the program.")
                          .arg(Qt8(failure))
                          .toStdString(),
                      TMsgIcon::Error, TMsgButtons::OK, "");
  });
  TestResultsItem = tools->addAction(tr("Test &results..."));
  connect(TestResultsItem, &QAction::triggered, this, [this] { ShowTestResults(); });
  connect(tools, &QMenu::aboutToShow, this, [this] {
    const TToolsMenuState s = controller_->ToolsMenuState();
    SpellAllItem->setEnabled(s.SpellCheckAll);
    SpellCurrentItem->setEnabled(s.SpellCheckCurrent);
    // The spelling options are locked while a check runs.
    SpellOptionsItem->setEnabled(!spelling_->Checking());
  });
  QMenu* help = menuBar()->addMenu(tr("&Help"));
  ContentsItem = help->addAction(tr("&Contents"));
  SearchItem = help->addAction(tr("&Search for Help On..."));
  help->addSeparator();
  AboutItem = help->addAction(tr("&About..."));
  // Help runs through Command, so it waits while a spelling check is in progress.
  connect(ContentsItem, &QAction::triggered, this, [this] { Command([this](auto&) { help_->Contents(); }); });
  connect(SearchItem, &QAction::triggered, this, [this] { Command([this](auto&) { help_->Search(); }); });
  connect(AboutItem, &QAction::triggered, this, [this] { ShowAbout(); });
  auto* contextHelp = new QAction(this);
  contextHelp->setShortcut(QKeySequence(Qt::Key_F1));
  connect(contextHelp, &QAction::triggered, this, [this] { ContextHelp(); });
  auto* contextPopup = new QAction(this);
  contextPopup->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  connect(contextPopup, &QAction::triggered, this, [this] { ContextPopup(); });
  // F1 and Shift+F1 belong to the window, so they work from whichever control has the focus.
  addActions({contextHelp, contextPopup});
}

void TEditFrm::ShowTestResults() {
  TResultsWindowContext context{
      QString::fromStdString(controller_->TestRecordFolder().string()),
      [this]() -> std::optional<TOpenBank> {
        const TEditController& c = *controller_;
        // An untitled list gives no open bank, so the results fall back to the bank beside the
        // record.
        if (c.FileName == Untitled) return std::nullopt;
        return TOpenBank{c.FileName, results::BankFingerprints(c.List)};
      },
      [this](const std::string& bank) {
        // When figures are recorded for the bank open here, the controller reloads its records.
        if (bank == controller_->FileName) Command([](auto& c) { c.ReloadRecords(); });
      }};
  std::string failure;
  if (!OpenTestResults(this, context, failure))
    messages_->Show(tr("The test results cannot be loaded (%1): reinstall the program.").arg(Qt8(failure)).toStdString(),
                    TMsgIcon::Error, TMsgButtons::OK, "");
}

namespace {

// The help context of a widget: its own, or the nearest one of the widgets that hold it.
int64_t HelpContextOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QVariant context = widget->property("helpContext");
    // The first widget up the parent chain that has a helpContext property decides; when none has
    // one, hcMainWindow is used.
    if (context.isValid()) return context.toLongLong();
  }
  return hcMainWindow;
}

}  // namespace

void TEditFrm::SetHelpContexts() {
  const std::pair<QWidget*, THelpContext> contexts[] = {
      {ToolBar, hcToolBar},
      {ListPanel->Qlistbox, hcQuestionList},
      {ListPanel->FilterBar, hcFilter},
      {TopicAnswer->TopicListbox, hcTopics},
      {TopicAnswer->AnswerBox, hcCorrectAnswer},
      {Picture, hcPicture},
      {TextTabs->QTab, hcTextTabs},
      {TextTabs->QEdit, hcTextBox},
      {viewer_.Viewer, hcPreview}};
  // Stored as qlonglong properties, which HelpContextOf reads back.
  for (const auto& [widget, context] : contexts) widget->setProperty("helpContext", static_cast<qlonglong>(context));
}

void TEditFrm::ContextHelp() {
  const int64_t context = HelpContextOf(focusWidget());
  Command([&](auto&) { help_->Context(context); });
}

void TEditFrm::ContextPopup() {
  QWidget* focus = focusWidget();
  // The popup goes at the centre of the focused control, or at the mouse when no control has the
  // focus.
  const QPoint at = focus ? focus->mapToGlobal(QPoint(focus->width() / 2, focus->height() / 2)) : QCursor::pos();
  // x goes in the low 16 bits and y in the next 16, each cut to 16 bits: (300, 200) packs to 300 +
  // 200 × 65536 = 13107500, and -1 wraps to 65535.
  const int64_t packed = static_cast<uint16_t>(at.x()) | (static_cast<int64_t>(static_cast<uint16_t>(at.y())) << 16);
  Command([&](auto&) {
    help_->Application.HelpCommand(HELP_SETPOPUP_POS, {packed, {}});
    // The position is set before the popup is requested, and the context is that of the control
    // that had the focus.
    help_->Application.HelpCommand(HELP_CONTEXTPOPUP, {HelpContextOf(focus), {}});
  });
}

void TEditFrm::ShowAbout() {
  // exec returns when OK or the link closes the box; help opens only after that.
  TAboutFrm about(this, folders_.Data);
  about.exec();
  if (about.HelpLinkClicked) Command([this](auto&) { help_->Context(hcAbout); });
}

// The menus, panels and dialogs were built in the language loaded at start, and the spelling
// dictionary follows it on a first run: a new language takes effect at the next start, as said.
void TEditFrm::ChooseLanguage(const std::string& code) {
  // Choosing the language already chosen does nothing and shows no message.
  if (code == session_.Language) return;
  session_.Language = code;
  SaveSession();
  QString name = tr("the desktop's language");
  for (const TLanguageItem& language : ProgramLanguageItems())
    if (language.Code == code) name = QString::fromUtf8(language.Name.data(), static_cast<qsizetype>(language.Name.size()));
  messages_->Show(tr("The program will speak %1 from its next start.").arg(name).toStdString(),
                  TMsgIcon::Information, TMsgButtons::OK);
}

void TEditFrm::PlaceWindow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, a 1024x768 screen is assumed, and its whole area serves as the work
  // area.
  const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  const QRect work = screen ? screen->availableGeometry() : whole;
  std::optional<TBounds> workArea;
  // An empty work area is passed to editor::PlaceWindow as no work area at all.
  if (!work.isEmpty()) workArea = TBounds{work.left(), work.top(), work.width(), work.height()};
  const TWindowPlacement placement = editor::PlaceWindow(whole.width(), whole.height(), workArea);
  // When maximised, the bounds are skipped, and the splitter heights below use whatever height the
  // window has at this point.
  if (placement.Maximised) {
    setWindowState(Qt::WindowMaximized);
  } else {
    const TBounds& b = placement.Bounds;
    setGeometry(b.Left, b.Top, b.Width, b.Height);
    KeepOnScreen(*this);  // a screen scaled up can be smaller than the window
  }
  const int client = height() - menuBar()->sizeHint().height();
  const int top = TopPanelHeight(client, TEditToolBar::Height, StatusBarHeight);
  // The text gets the client height less the tool bar, the status bar, the top panel and 12 for
  // the splitter's handle, but never less than 1.
  EditSplitter->setSizes({top, std::max(1, client - TEditToolBar::Height - StatusBarHeight - top - 12)});
}

void TEditFrm::FillRecentMenu() {
  RecentMenu->clear();
  const std::vector<fs::path>& files = controller_->RecentFiles.Items();
  for (size_t i = 0; i < files.size(); ++i) {
    // A & in a path is doubled so that it shows as itself; the item number carries the access key.
    const QString name = QString::fromStdString(files[i].string()).replace('&', "&&");
    QAction* item = RecentMenu->addAction(QString("&%1 %2").arg(i + 1).arg(name));
    // Only the index is captured; OpenRecent looks it up in the list as it stands when the item is
    // triggered.
    connect(item, &QAction::triggered, this, [this, i] { Command([i](auto& c) { c.OpenRecent(i); }); });
  }
  if (files.empty()) RecentMenu->addAction(tr("(&none)"))->setEnabled(false);
}

// What a command changed that is remembered between sessions is stored at once, so that a crash
// does not lose it.
void TEditFrm::RememberChanges() {
  // Compared after each command, so the store is written only when the recent files or the print
  // choices really changed.
  if (controller_->RecentFiles.Items() != session_.Recent.Items() || controller_->PrintChoices != session_.Print)
    SaveSession();
}

void TEditFrm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // placeTimer_ is created late in the constructor; moves and resizes that come before it save
  // nothing.
  if (placeTimer_) placeTimer_->start();
}

void TEditFrm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (placeTimer_) placeTimer_->start();
}

// The window's place, the recent files and the print choices go into the settings store; a store
// that cannot be written loses only them.
void TEditFrm::SaveSession() {
  session_.Recent = controller_->RecentFiles;
  session_.Print = controller_->PrintChoices;
  // The live window and splitters are read into session_ before it is written.
  RememberWindow(*this, {MainSplitter, EditSplitter}, session_);
  // A common::Exception from opening, saving or flushing the store is swallowed; exceptions of
  // other kinds pass on.
  try {
    common::TRegistryStore store(registryFile_);
    session_.Save(store);
    store.Flush();
  } catch (const common::Exception&) {
  }
}

void TEditFrm::SetUiTexts() {
  setWindowTitle(Qt8(WindowCaption()));
  ToolBar->SetUiTexts();
  ListPanel->SetUiTexts();
  TopicAnswer->SetUiTexts();
  Picture->SetUiTexts();
  TextTabs->SetUiTexts();
}

void TEditFrm::UpdateFileMenu() {
  const TFileMenuState s = controller_->FileMenuState();
  SaveItem->setEnabled(s.Save);
  SaveAsItem->setEnabled(s.SaveAs);
  ImportItem->setEnabled(s.Import);
  ExportMenu->setEnabled(s.Export);
  // ExportScope is read again each time the menu opens.
  ExchangeMenu->setEnabled(s.ExportExchange);
  // Each export item says when it writes the ticked questions only.
  for (const auto& [action, caption] : ExchangeItems)
    action->setText(
        caption +
        (s.ExportScope.empty() ? QString() : tr(" (%1)", "the questions an export writes").arg(Qt8(s.ExportScope))) +
        "...");
  PrintMenu->setEnabled(s.Print);
}

void TEditFrm::UpdateQuestionsMenu() {
  const TQuestionsMenuState s = controller_->QuestionsMenuState();
  CheckAllItem->setEnabled(s.CheckAll);
  ClearChecksItem->setEnabled(s.ClearChecks);
  RenumberItem->setEnabled(s.Renumber);
  NewQuestionItem->setEnabled(s.NewQuestion);
  EditItem->setEnabled(s.Edit);
  UpdateItem->setEnabled(s.Update);
  CancelItem->setEnabled(s.Cancel);
  DeleteItem->setEnabled(s.Delete);
  DuplicateItem->setEnabled(s.Duplicate);
  MoveUpItem->setEnabled(s.MoveUp);
  MoveDownItem->setEnabled(s.MoveDown);
  UndoItem->setEnabled(s.Undo);
  // For example, the UndoName "Move" gives the caption "Und&o Move".
  UndoItem->setText(s.UndoName.empty() ? tr("Und&o")
                                       : tr("Und&o %1", "%1 names the change to undo").arg(Qt8(s.UndoName)));
  RedoItem->setEnabled(s.Redo);
  RedoItem->setText(s.RedoName.empty() ? tr("&Redo")
                                       : tr("&Redo %1", "%1 names the change to redo").arg(Qt8(s.RedoName)));
}

void TEditFrm::SetTabOrder() {
  // The tool bar first, then the list with its filter, the question's controls in the order they
  // appear, and the text.
  const QList<QWidget*> chain = ToolBar->TabChain() + ListPanel->TabChain() + TopicAnswer->TabChain() +
                                Picture->TabChain() + TextTabs->TabChain();
  // Each widget is chained to the next one; this loop does not link the last back to the first.
  for (qsizetype i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
}

void TEditFrm::Command(const TEditCommand& command) {
  if (syncing_) return;  // the widgets report what they were just given
  // While a spelling check waits for the user, the list and the working copy must not change
  // under it: other commands wait (typing into the text box goes on).
  if (controller_->SpellChecking) {
    // Even a refused command resyncs, so a widget the user has changed shows the controller's
    // state again.
    SyncFromController();
    return;
  }
  controller_->Run([&] { command(*controller_); });
  // The widgets are synced and remembered settings are stored after every command that ran.
  SyncFromController();
  RememberChanges();
  if (closeAfterCheck_) {
    closeAfterCheck_ = false;
    // A close asked for during a spelling check is carried out after this command, through a fresh
    // event, so closeEvent runs outside it.
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

void TEditFrm::SyncFromController() {
  const TEditController& c = *controller_;
  // syncing_ stays set for the whole push, so signals the widgets send while being set run no
  // command.
  syncing_ = true;
  setWindowTitle(Qt8(c.Title));
  const TControlStates s = c.UpdateControls();
  ToolBar->Show(c, s);
  ListPanel->Show(c, s);
  TopicAnswer->Show(c);
  Picture->Show(c);
  TextTabs->Show(c, s);
  StatusPanel->setText(Qt8(c.StatusText));
  ReadOnlyPanel->setVisible(c.ReadOnly);
  // The watched file follows FileName after every sync.
  WatchBank();
  FilterPanel->setText(Qt8(c.FilterStatus()));
  RecordPanel->setText(Qt8(c.QuestionRecordText()));
  // Index 1 is the preview, the second page added in the constructor.
  MainPC->setCurrentIndex(c.HtmlShown ? 1 : 0);
  HtmlItem->setChecked(c.HtmlDown);
  AutoSaveItem->setChecked(c.AutoSave);
  UpdateQuestionsMenu();  // the items' keys work only while the items are enabled
  TopPanel->setEnabled(s.TopPanelEnabled);
  // Focus moves only when the mode changes, so an ordinary sync leaves it where the user put it.
  if (c.EditMode != shownMode_) {
    // Starting to write goes to the text box, the default text of a new question selected so that
    // typing replaces it; back to browsing goes to the list.
    shownMode_ = c.EditMode;
    if (c.EditMode == emBrowse) {
      ListPanel->Qlistbox->setFocus();
    } else if (isVisible()) {
      TextTabs->QEdit->setFocus();
      if (c.EditMode == emNew) TextTabs->QEdit->selectAll();
    }
  }
  syncing_ = false;
}

void TEditFrm::WatchBank() {
  if (!bankWatcher_) return;
  // An untitled bank is watched by nobody; the empty name only clears the watch.
  const QString bank = controller_->FileName == Untitled ? QString() : Qt8(controller_->FileName);
  const QStringList watched = bankWatcher_->files();
  // When exactly this file is already watched, nothing changes.
  if (watched.size() == 1 && watched.front() == bank) return;
  if (!watched.isEmpty()) bankWatcher_->removePaths(watched);
  if (!bank.isEmpty()) bankWatcher_->addPath(bank);
}

void TEditFrm::CheckBankSoon() {
  // After the event that told of it, and never inside another dialog.
  QTimer::singleShot(0, this, [this] {
    // The check is skipped while a modal dialog is open or a sync is running; the window's next
    // activation schedules another.
    if (QApplication::activeModalWidget() || syncing_) return;
    Command([](auto& c) { c.CheckBankOnDisk(); });
    // A save by another program replaces the file: the new one is watched again.
    if (bankWatcher_) bankWatcher_->removePaths(bankWatcher_->files());
    WatchBank();
  });
}

bool TEditFrm::event(QEvent* event) {
  // Each activation of the window also checks the bank, and the event still goes on to
  // QMainWindow.
  if (event->type() == QEvent::WindowActivate) CheckBankSoon();
  // The hint of the control under the mouse goes to the second status bar panel.
  if (event->type() == QEvent::StatusTip) {
    // The tip is handled here without the base class, so it does not also appear as the status
    // bar's temporary message.
    HintPanel->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TEditFrm::closeEvent(QCloseEvent* event) {
  if (controller_->SpellChecking) {
    // The check ends first, keeping what was corrected; the window closes after it.
    closeAfterCheck_ = true;
    // The close is ignored for now; Command closes the window once it finds closeAfterCheck_ set.
    spelling_->Cancel();
    event->ignore();
    return;
  }
  bool close = false;
  // QueryClose may ask the user, and the widgets are resynced whatever the answer.
  controller_->Run([&] { close = controller_->QueryClose(); });
  SyncFromController();
  if (close) {
    // The session is saved and help closed only when the window really closes.
    SaveSession();
    helpViewer_->CloseAll();  // help goes with the window it helps with
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace editor
