#include "editor/qt/EditFrm.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/CodePage1252.h"
#include "common/Exception.h"
#include "editor/EditorText.h"
#include "editor/qt/AboutFrm.h"
#include "editor/qt/QtPlatform.h"
#include "editor/qt/ViewerSettings.h"
#include "editor/qt/WindowMemory.h"
#include "images/ScreenPalette.h"
#include "htmlviewer/qt/QtCanvas.h"
#include "questions/MechQuestion.h"
#include "spell/qt/SpellTextBox.h"

namespace editor {

namespace {

constexpr int ToolBarHeight = 41, StatusBarHeight = 20, ToolButtonHeight = 36;
constexpr const char* TabCaptions[TextTabCount] = {"Question text", "Answer A", "Answer B",
                                                   "Answer C",      "Answer D", "Answer E"};

QString Qt8(const std::string& utf8) { return QString::fromStdString(utf8); }

void SetHint(QWidget* widget, const char* hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

QFrame* VerticalLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QLabel* HeadingLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFixedHeight(14);
  return label;
}

QToolButton* ToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setIconSize(QSize(16, 16));
  return button;
}

// Whether a key pressed in the text box is an attempt to type: a modifier on its own is not, Tab
// and Escape are not, and neither is Alt with a letter, which opens the menus.
bool AttemptsToType(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
      return false;  // moving on, or leaving, is not typing
    default:
      return !(key.modifiers() & Qt::AltModifier);
  }
}

// The platform's keys for a command; some platforms have none for a few of them.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, QKeyCombination fallback) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (keys.isEmpty()) keys << QKeySequence(fallback);
  return keys;
}

}  // namespace

// ---- The picture box ----

void TPictureBoxWidget::SetPicture(std::shared_ptr<const TLoadedPicture> picture, bool placeholder) {
  placeholder_ = placeholder;
  if (picture != picture_) {
    picture_ = std::move(picture);
    image_ = picture_ ? htmlviewer::ToQImage(picture_->Bitmap, picture_->Mask.get()) : QImage();
  }
  update();
}

void TPictureBoxWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (placeholder_) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, 199, 149);
    painter.drawLine(0, 0, 200, 150);
    painter.drawLine(200, 0, 0, 150);
  } else if (!image_.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
  }
}

// ---- The window ----

TEditFrm::TEditFrm(const TEditFrmOptions& options) {
  IMessages* messages = options.Messages;
  if (!messages) messages = (ownMessages_ = std::make_unique<TQtMessages>(this)).get();
  IFileDialogs* dialogs = options.Dialogs;
  if (!dialogs) dialogs = (ownDialogs_ = std::make_unique<TQtFileDialogs>(this)).get();
  // Pictures are reduced to the palette of a display of 256 colours or fewer.
  const TQtScreen display;
  images::SetScreenColorClass((options.Screen ? *options.Screen : static_cast<const IScreen&>(display)).ColorDepth());
  registryFile_ = options.RegistryFile.empty() ? common::TRegistryStore::DefaultFile() : options.RegistryFile;
  session_.Load(common::TRegistryStore(registryFile_));
  rememberingDialogs_ = std::make_unique<TRememberingFileDialogs>(*dialogs, session_);
  dialogs = rememberingDialogs_.get();

  QFont font("Arial");
  font.setPixelSize(qRound(8 * logicalDpiY() / 72.0));
  setFont(font);

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(CreateToolBar());
  auto* split = MainSplitter = new QSplitter(Qt::Horizontal, central);
  split->setObjectName("MainSplitter");
  split->setHandleWidth(5);
  split->setChildrenCollapsible(false);
  split->addWidget(CreateLeftPanel());
  MainPC = new QStackedWidget(split);
  MainPC->setObjectName("MainPC");
  MainPC->addWidget(CreateEditPage());
  auto* htmlTab = new htmlviewer::TPageViewer(MainPC);  // the preview viewer's page
  htmlTab->setObjectName("Viewer");
  htmlTab->OnHotSpotClick = [this](const std::string& target) {
    Command([&](auto& c) { c.ViewerHotSpotClick(target); });
  };
  viewer_.Viewer = htmlTab;
  // The preview's and the printed page's fonts, colours and margins, as the user keeps them.
  const htmlviewer::TPageSettings viewerSettings = ReadViewerSettings(options.RegistryFile);
  htmlTab->SetSettings(viewerSettings);
  MainPC->addWidget(htmlTab);
  MainPC->addWidget(new QWidget(MainPC));  // the print viewer's page, never shown
  split->addWidget(MainPC);
  split->setStretchFactor(1, 1);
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
  statusBar()->setFixedHeight(StatusBarHeight);
  statusBar()->addWidget(StatusPanel);
  statusBar()->addWidget(HintPanel, 1);
  statusBar()->addPermanentWidget(FilterPanel);
  statusBar()->setSizeGripEnabled(true);

  CreateMenus();
  for (int i = 0; i < questions::TopicCount; ++i) {
    auto* item = new QListWidgetItem(Qt8(questions::TopicName(i)), TopicListbox);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(0, 14));
  }
  PlaceWindow();
  RestoreWindow(*this, {MainSplitter, EditSplitter}, session_);
  SetTabOrder();

  printer_ = std::make_unique<TQtPrinter>(this, (options.Folders.UserData / "HTML").string(), viewerSettings);
  spelling_ = std::make_unique<TEditorSpelling>(*QEdit, *messages, options.Folders, options.RegistryFile);
  spelling_->BeforeCheck = [this] { SyncFromController(); };  // the text, its tab and its question show
  spelling_->OnHelp = [this](int context) { help_->Context(context); };
  controller_ = std::make_unique<TEditController>(
      TEditorServices{*messages, *dialogs, pictureLoader_, viewer_, printer_.get(), spelling_.get()}, options.Folders,
      options.RecoveryFolder);
  controller_->RecentFiles = session_.Recent;
  // Unsaved work kept from a run that did not end normally comes first; otherwise the bank.
  if (!controller_->OfferRecovery()) controller_->Startup(options.Bank);
  auto* recoveryTimer = new QTimer(this);
  connect(recoveryTimer, &QTimer::timeout, this, [this] { controller_->Run([this] { controller_->KeepRecoveryCopy(); }); });
  recoveryTimer->start(TEditController::RecoveryIntervalMs);
  folders_ = options.Folders;
  helpViewer_ = std::make_unique<TQtHelpViewer>(this, options.Folders.Data / "Help");
  help_ = std::make_unique<TEditorHelp>(*helpViewer_, options.Folders.Data);
  ContentsItem->setEnabled(help_->MenuEnabled());
  SearchItem->setEnabled(help_->MenuEnabled());
  SetHelpContexts();
  SetUiTexts();
  SyncFromController();
}

TEditFrm::~TEditFrm() {
  // The widgets go first, while the controller they report to still exists.
  syncing_ = true;
  spelling_.reset();
  delete takeCentralWidget();
}

QWidget* TEditFrm::CreateToolBar() {
  auto* bar = new QFrame(this);
  bar->setObjectName("ToolBar");
  bar->setFixedHeight(ToolBarHeight);
  bar->setFrameShape(QFrame::NoFrame);
  auto* bottomLine = new QFrame(bar);
  bottomLine->setFrameShape(QFrame::HLine);
  bottomLine->setFrameShadow(QFrame::Sunken);
  bottomLine->setGeometry(0, ToolBarHeight - 3, 4000, 3);

  FileOpenBtn = ToolButton(bar, "FileOpenBtn", QStyle::SP_DialogOpenButton);
  FileSaveBtn = ToolButton(bar, "FileSaveBtn", QStyle::SP_DialogSaveButton);
  auto* separator = VerticalLine(bar);
  separator->setGeometry(105, 2, 2, ToolButtonHeight);
  NewBtn = ToolButton(bar, "NewBtn", QStyle::SP_FileIcon);
  EditBtn = ToolButton(bar, "EditBtn", QStyle::SP_FileDialogDetailedView);
  UpdateBtn = ToolButton(bar, "UpdateBtn", QStyle::SP_DialogApplyButton);
  CancelBtn = ToolButton(bar, "CancelBtn", QStyle::SP_DialogCancelButton);
  HTMLBtn = ToolButton(bar, "HTMLBtn", QStyle::SP_FileDialogContentsView);
  HTMLBtn->setCheckable(true);
  connect(HTMLBtn, &QToolButton::clicked, this, [this](bool down) { Command([down](auto& c) { c.HTMLBtnClick(down); }); });

  EditLabel = new QLabel(bar);
  EditLabel->setObjectName("EditLabel");
  QFont labelFont("Arial");
  labelFont.setPixelSize(16);
  labelFont.setBold(true);
  EditLabel->setFont(labelFont);
  EditLabel->setGeometry(511, 6, 280, 24);

  connect(FileOpenBtn, &QToolButton::clicked, this, [this] { Command([](auto& c) { c.Open(); }); });
  connect(FileSaveBtn, &QToolButton::clicked, this, [this] { Command([](auto& c) { c.Save(); }); });
  connect(NewBtn, &QToolButton::clicked, this, [this] { Command([](auto& c) { c.SetEditStatus(ebNew); }); });
  connect(EditBtn, &QToolButton::clicked, this, [this] { Command([](auto& c) { c.SetEditStatus(ebEdit); }); });
  connect(UpdateBtn, &QToolButton::clicked, this, [this] { Command([](auto& c) { c.SetEditStatus(ebUpdate); }); });
  connect(CancelBtn, &QToolButton::clicked, this, [this] { Command([](auto& c) { c.SetEditStatus(ebCancel); }); });
  return bar;
}

QWidget* TEditFrm::CreateLeftPanel() {
  auto* panel = new QWidget(this);
  panel->setMinimumWidth(30);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* label = HeadingLabel("Question list", panel);
  label->setObjectName("QuestionListLabel");
  layout->addWidget(label);
  layout->addWidget(CreateFilterBar(panel));
  Qlistbox = new QListWidget(panel);
  Qlistbox->setObjectName("Qlistbox");
  Qlistbox->setUniformItemSizes(true);
  Qlistbox->installEventFilter(this);
  Qlistbox->setDragDropMode(QAbstractItemView::InternalMove);
  Qlistbox->setDefaultDropAction(Qt::MoveAction);
  layout->addWidget(Qlistbox, 1);
  // Rows show the filter's matches: row r is entry Visible()[r].
  auto entryAt = [this](int row) {
    const auto& visible = controller_->Visible();
    return row >= 0 && static_cast<size_t>(row) < visible.size() ? static_cast<int>(visible[static_cast<size_t>(row)]) : -1;
  };
  connect(Qlistbox, &QListWidget::currentRowChanged, this, [this, entryAt](int row) {
    if (!syncing_) Command([index = entryAt(row)](auto& c) { c.QlistboxClick(index); });
  });
  connect(Qlistbox, &QListWidget::itemChanged, this, [this, entryAt](QListWidgetItem* item) {
    if (syncing_) return;
    const int index = entryAt(Qlistbox->row(item));
    const bool checked = item->checkState() == Qt::Checked;
    Command([index, checked](auto& c) { c.SetChecked(index, checked); });
  });
  // A dropped entry: the list has moved the row itself; the controller moves the entry, and the
  // list is then shown again from it.
  connect(Qlistbox->model(), &QAbstractItemModel::rowsMoved, this,
          [this, entryAt](const QModelIndex&, int first, int, const QModelIndex&, int before) {
            if (syncing_) return;
            const auto& visible = controller_->Visible();
            if (visible.empty()) return;
            const size_t from = static_cast<size_t>(entryAt(first));
            size_t to = static_cast<size_t>(before) < visible.size() ? visible[static_cast<size_t>(before)] : visible.back() + 1;
            if (to > from) --to;  // the entry leaves its place first
            shownListRevision_ = ~0u;
            Command([from, to](auto& c) { c.MoveEntry(from, to); });
          });
  return panel;
}

QWidget* TEditFrm::CreateFilterBar(QWidget* parent) {
  auto* bar = new QWidget(parent);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 2, 0, 2);
  row->setSpacing(2);
  FilterBox = new QLineEdit(bar);
  FilterBox->setObjectName("FilterBox");
  FilterBox->setPlaceholderText("Filter");
  FilterBox->setClearButtonEnabled(true);
  FilterBox->installEventFilter(this);
  SetHint(FilterBox, "Type words to list only the questions with them; Escape clears the filter");
  row->addWidget(FilterBox, 1);
  FilterBtn = new QToolButton(bar);
  FilterBtn->setObjectName("FilterBtn");
  FilterBtn->setText("Topics");
  FilterBtn->setPopupMode(QToolButton::InstantPopup);
  SetHint(FilterBtn, "List only questions in some topic areas, with a picture, or without a correct answer");
  auto* menu = new QMenu(FilterBtn);
  for (int i = 0; i < questions::TopicCount; ++i) {
    FilterTopics[i] = menu->addAction(Qt8(questions::TopicName(i)));
    FilterTopics[i]->setCheckable(true);
  }
  menu->addSeparator();
  FilterPictureItem = menu->addAction("Has a picture");
  FilterPictureItem->setCheckable(true);
  FilterNoAnswerItem = menu->addAction("No correct answer");
  FilterNoAnswerItem->setCheckable(true);
  menu->addSeparator();
  QAction* clear = menu->addAction("Clear the filter");
  FilterBtn->setMenu(menu);
  row->addWidget(FilterBtn);
  connect(FilterBox, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  connect(menu, &QMenu::triggered, this, [this, clear](QAction* action) {
    if (action == clear) {
      for (QAction* topic : FilterTopics) topic->setChecked(false);
      FilterPictureItem->setChecked(false);
      FilterNoAnswerItem->setChecked(false);
      FilterBox->clear();
    }
    ApplyFilter();
  });
  return bar;
}

void TEditFrm::ApplyFilter() {
  if (syncing_) return;
  TFilterCriteria criteria;
  // A character outside the code page is looked for as the questions store it, as a reference.
  criteria.Words = BoxTextToRecord(FilterBox->text().toStdU16String(), TUnstorable::usReference);
  for (int i = 0; i < questions::TopicCount; ++i)
    if (FilterTopics[i]->isChecked()) criteria.Topics |= static_cast<uint16_t>(1u << i);
  criteria.HasPicture = FilterPictureItem->isChecked();
  criteria.NoCorrectAnswer = FilterNoAnswerItem->isChecked();
  FilterBtn->setText(criteria.Topics || criteria.HasPicture || criteria.NoCorrectAnswer ? "Topics *" : "Topics");
  Command([&criteria](auto& c) { c.SetFilter(criteria); });
}

QWidget* TEditFrm::CreateEditPage() {
  auto* page = new QWidget(this);
  page->setObjectName("EditTab");
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  EditSplitter = new QSplitter(Qt::Vertical, page);
  EditSplitter->setHandleWidth(12);
  EditSplitter->setChildrenCollapsible(false);
  EditSplitter->addWidget(CreateTopPanel());

  auto* bottom = new QWidget(EditSplitter);
  auto* bottomLayout = new QVBoxLayout(bottom);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  bottomLayout->setSpacing(0);
  QTab = new QTabBar(bottom);
  QTab->setObjectName("QTab");
  QTab->setFixedHeight(26);
  QTab->setDrawBase(false);
  QTab->setExpanding(false);
  for (const char* caption : TabCaptions) QTab->addTab(caption);
  bottomLayout->addWidget(QTab);
  QEdit = new spell::TSpellTextBox(bottom);
  QEdit->setObjectName("QEdit");
  QFont editFont("Arial");
  editFont.setPixelSize(13);
  QEdit->setFont(editFont);
  QEdit->setTabChangesFocus(true);  // Ctrl+Tab types a tab
  QEdit->installEventFilter(this);
  bottomLayout->addWidget(QEdit, 1);
  EditSplitter->addWidget(bottom);
  EditSplitter->setStretchFactor(1, 1);
  layout->addWidget(EditSplitter);

  connect(QTab, &QTabBar::currentChanged, this, [this](int tab) {
    if (!syncing_) Command([tab](auto& c) { c.SelectTab(tab); });
  });
  connect(QEdit, &QPlainTextEdit::textChanged, this, [this] {
    if (syncing_) return;
    // The raw text keeps no-break spaces, which the plain text turns into spaces.
    controller_->SetBoxText(QEdit->document()->toRawText().toStdU16String());
  });
  return page;
}

QWidget* TEditFrm::CreateTopPanel() {
  TopPanel = new QWidget(this);
  TopPanel->setObjectName("TopPanel");
  TopPanel->setMinimumHeight(30);
  auto* row = new QHBoxLayout(TopPanel);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  auto* topics = new QWidget(TopPanel);
  topics->setFixedWidth(141);
  auto* topicsLayout = new QVBoxLayout(topics);
  topicsLayout->setContentsMargins(0, 0, 0, 0);
  topicsLayout->setSpacing(0);
  auto* topicLabel = HeadingLabel("Topic area", topics);
  topicLabel->setObjectName("TopicLabel");
  topicsLayout->addWidget(topicLabel);
  TopicListbox = new QListWidget(topics);
  TopicListbox->setObjectName("TopicListbox");
  TopicListbox->setSelectionMode(QAbstractItemView::NoSelection);
  TopicListbox->setFocusPolicy(Qt::StrongFocus);
  TopicListbox->setStyleSheet("QListWidget { background: white; color: black; }");
  topicsLayout->addWidget(TopicListbox, 1);
  row->addWidget(topics);
  connect(TopicListbox, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (syncing_) return;
    const int topic = TopicListbox->row(item);
    const bool ticked = item->checkState() == Qt::Checked;
    Command([topic, ticked](auto& c) { c.SetTopicTicked(topic, ticked); });
  });

  auto* answers = new QWidget(TopPanel);
  answers->setFixedWidth(96);
  row->addWidget(VerticalLine(TopPanel));
  auto* answerLabel = new QLabel("  Correct answer", answers);
  answerLabel->setObjectName("AnswerLabel");
  answerLabel->setGeometry(0, 0, 96, 16);
  AnswerBox = new QGroupBox(answers);
  AnswerBox->setObjectName("AnswerRG");
  AnswerBox->setGeometry(16, 20, 64, 182);
  auto* radios = new QVBoxLayout(AnswerBox);
  AnswerRG = new QButtonGroup(this);
  for (int i = 0; i < questions::DefaultAnswerSlots; ++i) {
    auto* radio = new QRadioButton(QString(QChar(u'A' + i)), AnswerBox);
    radio->setObjectName(QString("Answer%1").arg(QChar(u'A' + i)));
    AnswerRG->addButton(radio, i);
    radio->installEventFilter(this);
    radios->addWidget(radio);
  }
  row->addWidget(answers);
  connect(AnswerRG, &QButtonGroup::idClicked, this, [this](int answer) {
    if (!syncing_) Command([answer](auto& c) { c.SetAnswerSelection(answer); });
  });

  row->addWidget(VerticalLine(TopPanel));
  row->addWidget(CreatePicturePanel(), 1);
  return TopPanel;
}

QWidget* TEditFrm::CreatePicturePanel() {
  auto* panel = new QWidget(TopPanel);
  panel->setObjectName("PicturePanel");
  AddPicBtn = new QToolButton(panel);
  AddPicBtn->setObjectName("AddPicBtn");
  AddPicBtn->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
  AddPicBtn->setGeometry(7, 6, 32, 29);
  ClearPicBtn = new QToolButton(panel);
  ClearPicBtn->setObjectName("ClearPicBtn");
  ClearPicBtn->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  ClearPicBtn->setGeometry(45, 6, 32, 29);
  PicFileLabel = new QLabel(panel);
  PicFileLabel->setObjectName("PicFileLabel");
  PicFileLabel->move(84, 5);
  PicSizeLabel = new QLabel(panel);
  PicSizeLabel->setObjectName("PicSizeLabel");
  PicSizeLabel->move(82, 26);
  QPic = new TPictureBoxWidget(panel);
  QPic->setObjectName("QPic");
  QPic->setGeometry(7, 49, 200, 150);
  TNailChk = new QCheckBox(panel);
  TNailChk->setObjectName("TNailChk");
  TNailChk->move(220, 89);
  TNailChk->setChecked(true);
  connect(AddPicBtn, &QToolButton::clicked, this, [this] { Command([](auto& c) { c.AddPicture(); }); });
  connect(ClearPicBtn, &QToolButton::clicked, this, [this] { Command([](auto& c) { c.ClearPicture(); }); });
  connect(TNailChk, &QCheckBox::clicked, this, [this](bool ticked) {
    if (!syncing_) Command([ticked](auto& c) { c.TNailChkClick(ticked); });
  });
  return panel;
}

void TEditFrm::CreateMenus() {
  auto command = [this](QAction* action, std::function<void(TEditController&)> run) {
    connect(action, &QAction::triggered, this, [this, run] { Command(run); });
  };
  QMenu* file = menuBar()->addMenu("&File");
  NewItem = file->addAction("New");
  OpenItem = file->addAction("Open...");
  SaveItem = file->addAction("Save");
  SaveAsItem = file->addAction("Save &As...");
  file->addSeparator();
  ImportItem = file->addAction("Import file..");
  ExportMenu = file->addMenu("Export selected questions");
  ExportQuestionItem = ExportMenu->addAction("Question file");
  ExportHtmlItem = ExportMenu->addAction("HTML file");
  ExchangeMenu = file->addMenu("Export");
  command(ExchangeMenu->addAction("as Moodle XML..."),
          [](auto& c) { c.ExportExchange(questions::TExchangeFormat::efMoodleXml); });
  command(ExchangeMenu->addAction("as GIFT..."), [](auto& c) { c.ExportExchange(questions::TExchangeFormat::efGift); });
  file->addSeparator();
  PrintMenu = file->addMenu("Print");
  PrintAllItem = PrintMenu->addAction("All questions");
  PrintCheckedItem = PrintMenu->addAction("Selected questions");
  PrintSetupItem = file->addAction("Print Setup...");
  file->addSeparator();
  RecentMenu = file->addMenu("Recent files");
  RecentMenu->setObjectName("RecentMenu");
  connect(RecentMenu, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  file->addSeparator();
  ExitItem = file->addAction("Exit");
  command(NewItem, [](auto& c) { c.New(); });
  command(OpenItem, [](auto& c) { c.Open(); });
  command(SaveItem, [](auto& c) { c.Save(); });
  command(SaveAsItem, [](auto& c) { c.SaveAs(); });
  command(ImportItem, [](auto& c) { c.Import(); });
  command(ExportQuestionItem, [](auto& c) { c.ExportQuestionFile(); });
  command(ExportHtmlItem, [](auto& c) { c.ExportCheckedHtml(); });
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
  connect(PrintMenu, &QMenu::aboutToShow, this, [this] {
    const TFileMenuState s = controller_->FileMenuState();
    PrintAllItem->setEnabled(s.PrintAll);
    PrintCheckedItem->setEnabled(s.PrintChecked);
  });
  connect(file, &QMenu::aboutToShow, this, [this] { UpdateFileMenu(); });

  QMenu* questionsMenu = menuBar()->addMenu("&Questions");
  auto item = [&](const char* caption, const QList<QKeySequence>& keys, std::function<void(TEditController&)> run) {
    QAction* action = questionsMenu->addAction(caption);
    action->setShortcuts(keys);
    command(action, std::move(run));
    return action;
  };
  NewQuestionItem = item("&New question", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)}, [](auto& c) { c.SetEditStatus(ebNew); });
  EditItem = item("&Edit", {QKeySequence(Qt::Key_F2)}, [](auto& c) { c.SetEditStatus(ebEdit); });
  UpdateItem = item("&Update", {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
                    [](auto& c) { c.SetEditStatus(ebUpdate); });
  // The item and its key Escape ask before they drop a changed working copy; the Cancel button
  // does not, and Undo brings back what it dropped.
  CancelItem = item("&Cancel", {QKeySequence(Qt::Key_Escape)}, [](auto& c) { c.EscapeKey(); });
  HtmlItem = questionsMenu->addAction("&HTML preview");
  HtmlItem->setShortcut(QKeySequence(Qt::Key_F5));
  HtmlItem->setCheckable(true);
  connect(HtmlItem, &QAction::triggered, this, [this](bool down) { Command([down](auto& c) { c.HTMLBtnClick(down); }); });
  questionsMenu->addSeparator();
  DeleteItem = item("&Delete", {QKeySequence(QKeySequence::Delete)}, [](auto& c) { c.DeleteCurrentQuestion(); });
  // The Delete key deletes questions only from the list: elsewhere it deletes characters.
  DeleteItem->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  Qlistbox->addAction(DeleteItem);
  DuplicateItem = item("D&uplicate", {QKeySequence(Qt::CTRL | Qt::Key_D)}, [](auto& c) { c.Duplicate(); });
  MoveUpItem = item("Move u&p", {QKeySequence(Qt::ALT | Qt::Key_Up)}, [](auto& c) { c.MoveSelected(-1); });
  MoveDownItem = item("Move do&wn", {QKeySequence(Qt::ALT | Qt::Key_Down)}, [](auto& c) { c.MoveSelected(1); });
  questionsMenu->addSeparator();
  UndoItem = item("Und&o", QKeySequence::keyBindings(QKeySequence::Undo), [](auto& c) { c.Undo(); });
  RedoItem = item("&Redo", QKeySequence::keyBindings(QKeySequence::Redo) << QKeySequence(Qt::CTRL | Qt::Key_Y),
                  [](auto& c) { c.Redo(); });
  questionsMenu->addSeparator();
  FindItem = questionsMenu->addAction("&Find...");
  FindItem->setShortcuts(StandardKeys(QKeySequence::Find, Qt::CTRL | Qt::Key_F));
  connect(FindItem, &QAction::triggered, this, [this] {
    FilterBox->setFocus(Qt::ShortcutFocusReason);
    FilterBox->selectAll();
  });
  questionsMenu->addSeparator();
  CheckAllItem = questionsMenu->addAction("Check all entries");
  ClearChecksItem = questionsMenu->addAction("Clear checks");
  RenumberItem = questionsMenu->addAction("Renumber");
  command(CheckAllItem, [](auto& c) { c.CheckAll(); });
  command(ClearChecksItem, [](auto& c) { c.ClearChecks(); });
  command(RenumberItem, [](auto& c) { c.Renumber(); });
  connect(questionsMenu, &QMenu::aboutToShow, this, [this] { UpdateQuestionsMenu(); });

  QMenu* options = menuBar()->addMenu("&Options");
  AutoSaveItem = options->addAction("Auto save");
  AutoSaveItem->setCheckable(true);
  command(AutoSaveItem, [](auto& c) { c.ToggleAutoSave(); });

  QMenu* tools = menuBar()->addMenu("&Tools");
  SpellAllItem = tools->addAction("Spell check all questions");
  SpellCurrentItem = tools->addAction("Spell check current question");
  command(SpellAllItem, [](auto& c) { c.SpellCheckAll(); });
  command(SpellCurrentItem, [](auto& c) { c.SpellCheckCurrent(); });
  tools->addSeparator();
  SpellOptionsItem = tools->addAction("Spelling &options...");
  connect(SpellOptionsItem, &QAction::triggered, this, [this] { spelling_->ShowOptions(); });
  // The spelling dialogs and menus speak any of the spell checker's languages.
  QMenu* languages = tools->addMenu("Spelling &language");
  languages->setObjectName("SpellLanguageMenu");
  auto* languageGroup = new QActionGroup(languages);
  for (int language = 0; language < spell::SpellLanguageCount; ++language) {
    const std::string_view name = spell::SpellLanguageName(language);
    QAction* item = languages->addAction(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    item->setCheckable(true);
    languageGroup->addAction(item);
    connect(item, &QAction::triggered, this,
            [this, language] { spelling_->SetLanguage(static_cast<spell::TSpellLanguageType>(language)); });
  }
  connect(languages, &QMenu::aboutToShow, this, [this, languages] {
    languages->actions().at(spelling_->Language())->setChecked(true);
  });
  connect(tools, &QMenu::aboutToShow, this, [this] {
    const TToolsMenuState s = controller_->ToolsMenuState();
    SpellAllItem->setEnabled(s.SpellCheckAll);
    SpellCurrentItem->setEnabled(s.SpellCheckCurrent);
    SpellOptionsItem->setEnabled(!spelling_->Checking());
  });
  QMenu* help = menuBar()->addMenu("&Help");
  ContentsItem = help->addAction("Contents");
  SearchItem = help->addAction("Search for Help On...");
  help->addSeparator();
  AboutItem = help->addAction("About...");
  connect(ContentsItem, &QAction::triggered, this, [this] { Command([this](auto&) { help_->Contents(); }); });
  connect(SearchItem, &QAction::triggered, this, [this] { Command([this](auto&) { help_->Search(); }); });
  connect(AboutItem, &QAction::triggered, this, [this] { ShowAbout(); });
  auto* contextHelp = new QAction(this);
  contextHelp->setShortcut(QKeySequence(Qt::Key_F1));
  connect(contextHelp, &QAction::triggered, this, [this] { ContextHelp(); });
  auto* contextPopup = new QAction(this);
  contextPopup->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  connect(contextPopup, &QAction::triggered, this, [this] { ContextPopup(); });
  addActions({contextHelp, contextPopup});
}

namespace {

// The help context of a widget: its own, or the nearest one of the widgets that hold it.
int64_t HelpContextOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QVariant context = widget->property("helpContext");
    if (context.isValid()) return context.toLongLong();
  }
  return hcMainWindow;
}

}  // namespace

void TEditFrm::SetHelpContexts() {
  const std::pair<QWidget*, THelpContext> contexts[] = {
      {FileOpenBtn->parentWidget(), hcToolBar}, {Qlistbox, hcQuestionList}, {FilterBox->parentWidget(), hcFilter},
      {TopicListbox, hcTopics},  {AnswerBox, hcCorrectAnswer}, {QPic->parentWidget(), hcPicture},
      {QTab, hcTextTabs},        {QEdit, hcTextBox},           {viewer_.Viewer, hcPreview}};
  for (const auto& [widget, context] : contexts) widget->setProperty("helpContext", static_cast<qlonglong>(context));
}

void TEditFrm::ContextHelp() {
  const int64_t context = HelpContextOf(focusWidget());
  Command([&](auto&) { help_->Context(context); });
}

void TEditFrm::ContextPopup() {
  QWidget* focus = focusWidget();
  const QPoint at = focus ? focus->mapToGlobal(QPoint(focus->width() / 2, focus->height() / 2)) : QCursor::pos();
  const int64_t packed = static_cast<uint16_t>(at.x()) | (static_cast<int64_t>(static_cast<uint16_t>(at.y())) << 16);
  Command([&](auto&) {
    help_->Application.HelpCommand(HELP_SETPOPUP_POS, {packed, {}});
    help_->Application.HelpCommand(HELP_CONTEXTPOPUP, {HelpContextOf(focus), {}});
  });
}

void TEditFrm::ShowAbout() {
  TAboutFrm about(this, folders_.Data);
  about.exec();
  if (about.HelpLinkClicked) Command([this](auto&) { help_->Context(hcAbout); });
}

void TEditFrm::PlaceWindow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  const QRect work = screen ? screen->availableGeometry() : whole;
  std::optional<TBounds> workArea;
  if (!work.isEmpty()) workArea = TBounds{work.left(), work.top(), work.width(), work.height()};
  const TWindowPlacement placement = editor::PlaceWindow(whole.width(), whole.height(), workArea);
  if (placement.Maximised) {
    setWindowState(Qt::WindowMaximized);
  } else {
    const TBounds& b = placement.Bounds;
    setGeometry(b.Left, b.Top, b.Width, b.Height);
    KeepOnScreen(*this);  // a screen scaled up can be smaller than the window
  }
  const int client = height() - menuBar()->sizeHint().height();
  const int top = TopPanelHeight(client, ToolBarHeight, StatusBarHeight);
  EditSplitter->setSizes({top, std::max(1, client - ToolBarHeight - StatusBarHeight - top - 12)});
}

void TEditFrm::FillRecentMenu() {
  RecentMenu->clear();
  const std::vector<fs::path>& files = controller_->RecentFiles.Items();
  for (size_t i = 0; i < files.size(); ++i) {
    const QString name = QString::fromStdString(files[i].string()).replace('&', "&&");
    QAction* item = RecentMenu->addAction(QString("&%1 %2").arg(i + 1).arg(name));
    connect(item, &QAction::triggered, this, [this, i] { Command([i](auto& c) { c.OpenRecent(i); }); });
  }
  if (files.empty()) RecentMenu->addAction("(none)")->setEnabled(false);
}

// The window's place and the recent files go into the settings store; a store that cannot be
// written loses only them.
void TEditFrm::SaveSession() {
  session_.Recent = controller_->RecentFiles;
  RememberWindow(*this, {MainSplitter, EditSplitter}, session_);
  try {
    common::TRegistryStore store(registryFile_);
    session_.Save(store);
    store.Flush();
  } catch (const common::Exception&) {
  }
}

void TEditFrm::SetUiTexts() {
  setWindowTitle(WindowCaption);
  SetHint(AddPicBtn, "Add a picture");
  SetHint(ClearPicBtn, "Remove the picture from the question");
  TNailChk->setText("Use thumbnail size");
  SetHint(TNailChk, "Display reduced size picture");
  SetHint(AnswerBox, "Select the correct answer for the question");
  SetHint(QEdit, "Type question / answer text in the box");
  SetHint(Qlistbox, "Click to select a question");
  SetHint(TopicListbox, "Tick one or more boxes to show topic areas");
  struct Button { QToolButton* button; const char* caption; const char* hint; };
  for (const Button& b : {Button{NewBtn, "New", "Add a new question"},
                          Button{EditBtn, "Edit", "Edit the current question"},
                          Button{UpdateBtn, "Update", "Save changes to the current question"},
                          Button{CancelBtn, "Cancel", "Cancel edit"}, Button{FileOpenBtn, "Open", "Open a file"},
                          Button{FileSaveBtn, "Save", "Save the current file"},
                          Button{HTMLBtn, "HTML", "Preview question as HTML"}}) {
    b.button->setText(b.caption);
    SetHint(b.button, b.hint);
  }
  const TToolButtons layout = ToolButtonLayout(QFontMetrics(font()).horizontalAdvance(u'm'));
  constexpr int top = 2;
  auto place = [](QToolButton* button, const TBounds& b) { button->setGeometry(b.Left, top, b.Width, ToolButtonHeight); };
  place(FileOpenBtn, layout.Open);
  place(FileSaveBtn, layout.Save);
  place(NewBtn, layout.New);
  place(EditBtn, layout.Edit);
  place(UpdateBtn, layout.Update);
  place(CancelBtn, layout.Cancel);
  place(HTMLBtn, layout.Html);
}

void TEditFrm::UpdateFileMenu() {
  const TFileMenuState s = controller_->FileMenuState();
  SaveItem->setEnabled(s.Save);
  SaveAsItem->setEnabled(s.SaveAs);
  ImportItem->setEnabled(s.Import);
  ExportMenu->setEnabled(s.Export);
  ExchangeMenu->setEnabled(s.ExportExchange);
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
  UndoItem->setText(s.UndoName.empty() ? QString("Und&o") : "Und&o " + Qt8(s.UndoName));
  RedoItem->setEnabled(s.Redo);
  RedoItem->setText(s.RedoName.empty() ? QString("&Redo") : "&Redo " + Qt8(s.RedoName));
}

void TEditFrm::SetTabOrder() {
  // The tool bar first, then the list with its filter, the question's controls in the order they
  // appear, and the text.
  QList<QWidget*> chain{FileOpenBtn, FileSaveBtn, NewBtn, EditBtn, UpdateBtn, CancelBtn, HTMLBtn,
                        FilterBox,   FilterBtn,   Qlistbox, TopicListbox};
  for (QAbstractButton* radio : AnswerRG->buttons()) chain << radio;
  chain << AddPicBtn << ClearPicBtn << TNailChk << QTab << QEdit;
  for (qsizetype i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
}

void TEditFrm::Command(const std::function<void(TEditController&)>& command) {
  // While a spelling check waits for the user, the list and the working copy must not change
  // under it: other commands wait (typing into the text box goes on).
  if (controller_->SpellChecking) {
    SyncFromController();
    return;
  }
  controller_->Run([&] { command(*controller_); });
  SyncFromController();
  if (closeAfterCheck_) {
    closeAfterCheck_ = false;
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

void TEditFrm::SyncList() {
  const TEditController& c = *controller_;
  const std::vector<size_t>& visible = c.Visible();
  if (c.ListRevision != shownListRevision_) {
    shownListRevision_ = c.ListRevision;
    Qlistbox->setUpdatesEnabled(false);
    while (static_cast<size_t>(Qlistbox->count()) > visible.size()) delete Qlistbox->takeItem(Qlistbox->count() - 1);
    for (size_t row = 0; row < visible.size(); ++row) {
      QListWidgetItem* item = Qlistbox->item(static_cast<int>(row));
      if (!item) {
        item = new QListWidgetItem(Qlistbox);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        item->setSizeHint(QSize(0, 14));
        item->setCheckState(Qt::Unchecked);  // an entry without a check state shows no check box
      }
      const QString label = Qt8(c.EntryLabel(visible[row]));
      if (item->text() != label) item->setText(label);
      const Qt::CheckState state = c.List.Entries[visible[row]].Checked ? Qt::Checked : Qt::Unchecked;
      if (item->checkState() != state) item->setCheckState(state);
    }
    Qlistbox->setUpdatesEnabled(true);
  }
  const auto shown = std::lower_bound(visible.begin(), visible.end(), static_cast<size_t>(c.List.ItemIndex));
  const bool listed = c.List.ItemIndex >= 0 && shown != visible.end() && *shown == static_cast<size_t>(c.List.ItemIndex);
  Qlistbox->setCurrentRow(listed ? static_cast<int>(shown - visible.begin()) : -1);
}

void TEditFrm::SyncFromController() {
  const TEditController& c = *controller_;
  syncing_ = true;
  setWindowTitle(Qt8(c.Title));
  SyncList();
  QTab->setCurrentIndex(c.TabIndex);
  if (c.EditTextRevision != shownTextRevision_) {
    QEdit->setPlainText(QString::fromStdU16String(c.BoxText()));
    shownTextRevision_ = c.EditTextRevision;
  }
  // An exclusive group cannot show "no selection" while it is exclusive.
  AnswerRG->setExclusive(false);
  for (QAbstractButton* radio : AnswerRG->buttons()) radio->setChecked(AnswerRG->id(radio) == c.AnswerIndex);
  AnswerRG->setExclusive(true);
  for (int i = 0; i < TopicListbox->count(); ++i)
    TopicListbox->item(i)->setCheckState(c.TopicTicks & (1u << i) ? Qt::Checked : Qt::Unchecked);
  const TBounds& box = c.PicBox.Bounds;
  QPic->setGeometry(box.Left, box.Top, box.Width, box.Height);
  QPic->SetPicture(c.PicBox.Picture, c.PicBox.Placeholder);
  PicFileLabel->setText(Qt8(c.PicFileLabel));
  PicFileLabel->adjustSize();
  PicSizeLabel->setText(Qt8(c.PicSizeLabel));
  PicSizeLabel->adjustSize();
  TNailChk->setChecked(c.ThumbnailTicked);
  StatusPanel->setText(Qt8(c.StatusText));
  FilterPanel->setText(Qt8(c.FilterStatus()));
  MainPC->setCurrentIndex(c.HtmlShown ? 1 : 0);
  HTMLBtn->setChecked(c.HtmlShown);
  HtmlItem->setChecked(c.HtmlShown);
  AutoSaveItem->setChecked(c.AutoSave);

  const TControlStates s = c.UpdateControls();
  NewBtn->setEnabled(s.NewBtn);
  EditBtn->setEnabled(s.EditBtn);
  UpdateBtn->setEnabled(s.UpdateBtn);
  CancelBtn->setEnabled(s.CancelBtn);
  QEdit->setReadOnly(s.TextReadOnly);
  Qlistbox->setEnabled(s.ListEnabled);
  FilterBox->setEnabled(s.ListEnabled);
  FilterBtn->setEnabled(s.ListEnabled);
  UpdateQuestionsMenu();  // the items' keys work only while the items are enabled
  TopPanel->setEnabled(s.TopPanelEnabled);
  EditLabel->setText(Qt8(s.EditLabel));
  if (c.EditMode != shownMode_) {
    // Starting to write goes to the text box, the default text of a new question selected so that
    // typing replaces it; back to browsing goes to the list.
    shownMode_ = c.EditMode;
    if (c.EditMode == emBrowse) {
      Qlistbox->setFocus();
    } else if (isVisible()) {
      QEdit->setFocus();
      if (c.EditMode == emNew) QEdit->selectAll();
    }
  }
  syncing_ = false;
}

bool TEditFrm::event(QEvent* event) {
  // The hint of the control under the mouse goes to the second status bar panel.
  if (event->type() == QEvent::StatusTip) {
    HintPanel->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

bool TEditFrm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Tabbing into the correct answers lands on the one chosen, or on A when there is none.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    const int answer = AnswerRG->id(qobject_cast<QAbstractButton*>(watched));
    QAbstractButton* chosen = AnswerRG->button(std::max(0, controller_->AnswerIndex));
    if (answer >= 0 && chosen != watched && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
      chosen->setFocus(reason);
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == Qlistbox && key->key() == Qt::Key_Delete) {
      Command([](auto& c) { c.QlistboxDeleteKey(); });
      return true;
    }
    if (watched == FilterBox && key->key() == Qt::Key_Escape && !FilterBox->text().isEmpty()) {
      FilterBox->clear();
      return true;
    }
    if (watched == QEdit && key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ControlModifier)) {
      if (!QEdit->isReadOnly()) QEdit->insertPlainText("\t");
      return true;
    }
    if (const int answer = AnswerRG->id(qobject_cast<QAbstractButton*>(watched)); answer >= 0) {
      // The arrow keys choose the correct answer.
      const int step = key->key() == Qt::Key_Up || key->key() == Qt::Key_Left    ? -1
                       : key->key() == Qt::Key_Down || key->key() == Qt::Key_Right ? 1
                                                                                   : 0;
      if (step != 0 && key->modifiers() == Qt::NoModifier) {
        const int next = std::clamp(answer + step, 0, questions::DefaultAnswerSlots - 1);
        QAbstractButton* radio = AnswerRG->button(next);
        radio->setFocus(Qt::TabFocusReason);
        radio->click();
        return true;
      }
    }
    if (watched == QEdit && controller_->EditMode == emBrowse && !(key->modifiers() & Qt::ControlModifier) &&
        AttemptsToType(*key)) {
      // The box is read-only while browsing: a key offers to start editing, and is not typed.
      Command([](auto& c) { c.QEditKeyDown(false); });
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TEditFrm::closeEvent(QCloseEvent* event) {
  if (controller_->SpellChecking) {
    // The check ends first, keeping what was corrected; the window closes after it.
    closeAfterCheck_ = true;
    spelling_->Cancel();
    event->ignore();
    return;
  }
  bool close = false;
  controller_->Run([&] { close = controller_->QueryClose(); });
  SyncFromController();
  if (close) {
    SaveSession();
    helpViewer_->CloseAll();  // help goes with the window it helps with
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace editor
