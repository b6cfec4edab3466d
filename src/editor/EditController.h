#pragma once
// The main window's behaviour without any widgets: the question list, the working copy and the
// edit mode, the edit page's state, pictures and the file commands. The window shows this state
// and forwards the user's actions; the platform is reached only through EditorPlatform.h.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ProgramFolders.h"
#include "editor/EditorLayout.h"
#include "editor/EditorSession.h"
#include "editor/EditState.h"
#include "editor/RecoveryFile.h"
#include "editor/EditorPlatform.h"
#include "editor/QuestionFilter.h"
#include "editor/UndoHistory.h"
#include "questions/exchange/Exchange.h"
#include "questions/QuestionList.h"
#include "questions/QuestionMatch.h"

namespace editor {

enum TEditButton { ebNew, ebEdit, ebUpdate, ebCancel };

// The main window's caption, which the bank's file name follows.
std::string WindowCaption();
inline constexpr const char* Untitled = "untitled";

// What UpdateControls enables, and the mode text.
struct TControlStates {
  bool NewBtn = false, EditBtn = false, UpdateBtn = false, CancelBtn = false;
  bool TextReadOnly = true, ListEnabled = true, TopPanelEnabled = false;
  std::string EditLabel;
};

// The File menu items whose enabling depends on the document ("New", "Open...", "Exit" always
// are enabled).
struct TFileMenuState {
  bool Save = false, SaveAs = false, Import = false, Export = false, Print = false;
  bool ExportExchange = false;  // File, Export, as Moodle XML / as GIFT
  // What File, Export writes when only the ticked questions go: "5 of the 21 questions, the
  // ticked ones"; empty when it writes them all.
  std::string ExportScope;
  bool PrintAll = false, PrintChecked = false;
};

struct TQuestionsMenuState {
  bool CheckAll = false, ClearChecks = false, Renumber = false;
  bool NewQuestion = false, Edit = false, Update = false, Cancel = false, Delete = false;
  bool Duplicate = false, MoveUp = false, MoveDown = false, Undo = false, Redo = false;
  std::string UndoName, RedoName;  // "Delete", "Update"... of the step Undo and Redo would take
};

// The picture box: its bounds in the picture panel and what it draws.
struct TPictureBox {
  std::shared_ptr<const TLoadedPicture> Picture;  // null when empty
  bool Placeholder = false;                       // the white box with a black cross
  TBounds Bounds{7, 49, 200, 150};
};

struct TEditorServices {
  IMessages& Messages;
  IFileDialogs& Dialogs;
  IPictureLoader& Pictures;
  IPageViewer& Viewer;
  IPrinter* Printer = nullptr;  // none: the print commands say there is no printer
  ISpellService* Spell = nullptr;  // none: the spelling commands do nothing
  IProgressView* Progress = nullptr;  // none: long imports and exports show no progress
  IReportView* Reports = nullptr;     // none: an import's report is shown in a message box
  TClock Clock = [] { return std::chrono::steady_clock::now(); };
  // Starts another editor that restores the recovery copy given; none: a copy that this window
  // cannot take is offered again at the next start.
  std::function<void(const fs::path& copy)> RestoreInNewWindow{};
};

struct TToolsMenuState {
  bool SpellCheckAll = false, SpellCheckCurrent = true;
};

class TEditController {
public:
  // The sample bank is read from the shipped "Questions" folder; pages and pictures live in the
  // user's "HTML" and "HTML/Images" (the shipped ones for a program run from its build folder).
  // The recovery copy of unsaved work is kept in recoveryFolder (nowhere when it is empty).
  TEditController(TEditorServices services, const common::TProgramFolders& folders, fs::path recoveryFolder = {});

  // Loads the bank given (as Open does: the title shows its path), or else Questions/Test.vk when
  // present, and shows its first question. A file that cannot be loaded is reported, and the
  // editor starts with an empty, untitled list.
  void Startup(const std::optional<fs::path>& bank = std::nullopt);

  // --- The recovery copy of unsaved work ---
  // Run once when the window is built, before any bank is loaded: offers, one after the other, the
  // recovery copies of editors that no longer run (never a running editor's), each with whose work
  // it holds and when it was written. The first one restored opens in this window, the others
  // each in a new one. True when this window's document was restored, as a changed and unsaved
  // document; nothing else is to be loaded then.
  bool OfferRecovery();
  // Restores the copy given without asking (the teacher chose it in another window); false, the
  // reason shown, when it cannot be.
  bool RestoreFrom(const fs::path& copy);
  // Writes the unsaved document and the edit in progress to the recovery copy when they changed
  // since the last write, and removes the copy once nothing is unsaved. The window runs it every
  // RecoveryInterval, so that a crash loses at most that much work.
  void KeepRecoveryCopy();
  static constexpr int RecoveryIntervalMs = 10000;
  fs::path RecoveryPath() const;

  // Runs a command; an error it raises is shown in an error box and the editor carries on.
  void Run(const std::function<void()>& command);

  // --- Editing (buttons, list, text box, tabs) ---
  void SetEditStatus(TEditButton button);
  // The Escape key while editing: cancels at once when the working copy is as it started, and
  // otherwise only after the teacher agrees to discard the changes.
  void EscapeKey();
  // Whether the working copy differs from what it was when the edit began.
  bool WorkChanged() const;
  // Whether the text box shows a new question's placeholder text, to be typed over.
  bool ShowsPlaceholder() const {
    return EditMode != emBrowse && TabIndex == 0 && EditText == questions::DefaultQuestionText;
  }
  void ShowQuestion();
  TControlStates UpdateControls() const;
  void MarkModified() { List.MarkModified(); }
  void BeginNewQuestion();
  void BeginEditQuestion();
  void StoreEditedQuestion();
  void StoreNewQuestion();
  void DeleteCurrentQuestion();
  void QlistboxClick(int index);
  void QlistboxDeleteKey();
  void SetChecked(int index, bool checked);
  void QEditKeyDown(bool ctrlHeld);
  void SelectTab(int tab);  // stores the box into the old tab's text, then loads the new one
  void SetEditText(std::string text) { EditText = std::move(text); }  // the user typed
  // The user typed: the box's own text, letters outside the code page included (EditorText.h).
  void SetBoxText(std::u16string_view text);
  // What the text box shows: EditText with its letters (EditorText.h).
  std::u16string BoxText() const;
  void SetAnswerSelection(int answer) { AnswerIndex = answer; }
  void SetTopicTicked(int topic, bool ticked);

  // --- Questions menu ---
  TQuestionsMenuState QuestionsMenuState() const;
  void CheckAll();
  void ClearChecks();
  void Renumber();
  void Duplicate();               // a copy of the selected question after it, selected
  void MoveSelected(int delta);   // -1: up, 1: down, past the neighbour the list shows
  void MoveEntry(size_t from, size_t to);  // drag and drop: the entry ends up at position to
  void Undo();
  void Redo();

  // --- Finding ---
  void SetFilter(const TFilterCriteria& criteria);
  const TFilterCriteria& Filter() const { return filter_; }
  // Entries the list shows, in list order: all of them without a filter.
  const std::vector<size_t>& Visible() const { return visible_; }
  std::string FilterStatus() const;  // "12 of 340 questions match"; empty without a filter
  // What the bank remembers of the tests that used its questions, by fingerprint; read again when
  // another bank is opened, and by ReloadRecords after a test was analysed.
  TQuestionRecords Records;
  void ReloadRecords();
  // The selected question's record: how many tests used it and its figures in the last one.
  std::string QuestionRecordText() const;
  // The list entry's text: its caption and the first words of its question.
  std::string EntryLabel(size_t index) const;
  unsigned ListRevision = 0;  // changes whenever the entries, their labels or the filter change

  // --- Pictures ---
  void ShowPicture(const std::string& name);
  void AddPicture();
  void ClearPicture();
  void TNailChkClick(bool ticked);

  // --- File commands ---
  TFileMenuState FileMenuState() const;
  void New();
  void Open();
  // Opens the bank at path as Open does after the choice; false (the error shown) when it cannot.
  // Of a damaged bank, the questions that read whole are offered as a new untitled document
  // (true when they are taken).
  bool OpenBank(const fs::path& path);
  // Opens entry index of the recent files, as Open does; a file that is gone is said and removed.
  void OpenRecent(size_t index);
  bool Save();    // false when the user cancelled; errors are thrown
  bool SaveAs();  // false when the user cancelled; errors are thrown
  void Import();
  void ExportQuestionFile();
  void ExportCheckedHtml();
  // Writes the ticked questions, or every question when none is ticked, for a learning platform
  // or as a web page.
  void ExportExchange(questions::TExchangeFormat format);
  bool QuerySaveChanges();  // before New and Open: whether to go on
  // The open bank as it is on disk now: a change made by another program since it was opened or
  // saved is said at once; without changes here, the new version is offered (the selection kept
  // where it can be). The window runs it when the file changes and when it gets the focus.
  void CheckBankOnDisk();
  bool QueryClose();        // whether the window may close
  void ToggleAutoSave() { AutoSave = !AutoSave; }

  // File, Print: every question, or the ticked ones, on one document numbered from 1.
  void PrintQuestions(bool checkedOnly);
  void PrintSetup();
  // Where the records of the tests printed from this bank are kept, and so where marking and
  // test results look for them first: the bank's folder (the Questions folder for a new bank).
  fs::path TestRecordFolder() const;

  // The HTML button: down shows the question's page (in new and edit mode built from the working
  // copy), up shows the edit page again.
  void HTMLBtnClick(bool down);
  // A click on an answer button of the page: which answer was chosen, and which one is correct.
  void ViewerHotSpotClick(const std::string& target);

  // --- Tools menu: spelling ---
  TToolsMenuState ToolsMenuState() const;
  // The question text and the five answers of the current question (the working copy while
  // editing), through the spell checker's dialog.
  void SpellCheckCurrent();
  // Every question of the list, in browse mode.
  void SpellCheckAll();
  // A spelling command is running: its dialog waits for the user, and other commands must wait.
  bool SpellChecking = false;

  // --- State shown by the window ---
  questions::TQuestionList List;
  questions::TMechQuestion WorkQuestion;
  TEditMode EditMode = emBrowse;
  std::string FileName = Untitled;  // UTF-8 path, or "untitled"
  // The bank is saved only under another name: opened read-only, or its file or folder cannot be
  // written.
  bool ReadOnly = false;
  std::string Title = WindowCaption();
  bool AutoSave = false;
  fs::path QuestionsDir, ImagesDir, PictureDir, HtmlRoot;
  fs::path BanksDir;  // where the question file dialogs start
  TRecentFiles RecentFiles;  // kept between sessions by the window
  TPrintChoices PrintChoices;  // the print dialog opens with the range and options chosen last

  int TabIndex = 0;
  std::string EditText;            // the text box, as record text
  unsigned EditTextRevision = 0;   // changes whenever the program puts new text into the box
  int AnswerIndex = -1;            // -1: no selection
  uint16_t TopicTicks = 0;         // bit i: topic row i ticked
  bool ThumbnailTicked = true;
  bool HtmlShown = false;          // the HTML page instead of the edit page
  bool HtmlDown = false;           // the HTML button; the spelling commands show the edit page under it

  TPictureBox PicBox;
  std::string PictureFile;         // Windows-1252 name of the picture in the box
  std::string PicFileLabel, PicSizeLabel;
  std::string StatusText;          // first status bar panel

private:
  // A picture chosen for the working copy; it goes into the images folder when the question is
  // stored, so that a cancelled edit leaves the folder as it was.
  struct TPendingPicture {
    fs::path Source;
    std::shared_ptr<const TLoadedPicture> Picture;
    bool Replace = false;  // overwrite the images folder's file of the same name
  };

  // An edit that Cancel gave up, for Undo to bring back while nothing else has changed the list.
  struct TCancelledEdit {
    TEditState State;
    std::shared_ptr<const TLoadedPicture> Picture;  // the picture chosen for it, as read
    questions::TFileState StateBeforeEdit = questions::dsUntitled;
    unsigned HistoryRevision = 0;
  };

  TEditorServices services_;
  fs::path recoveryFolder_;
  fs::path recoveryPath_;                      // this run's copy, in recoveryFolder_
  std::optional<TRecoveryLock> recoveryLock_;  // held while this run's copy may exist
  bool ownsRecoveryCopy_ = false;      // the copy in the folder is this run's (written or restored)
  uint64_t recoveryHash_ = 0;          // of the last copy written, without its time
  bool recoveryFailureShown_ = false;  // a failing write is reported once, not every time
  std::optional<common::TFileStamp> diskStamp_;  // the bank as last opened or saved
  std::optional<common::TFileStamp> toldStamp_;  // a version on disk the teacher was told about
  std::optional<fs::path> lockedBank_;           // the bank whose lock this editor holds
  size_t workSlots_ = questions::DefaultAnswerSlots;  // answer slots of the question being edited
  questions::TFileState stateBeforeEdit_ = questions::dsUntitled;  // what Cancel goes back to
  std::optional<TPendingPicture> pendingPicture_;
  questions::TMechQuestion workStart_;  // the working copy as the edit began, controls applied
  std::optional<TCancelledEdit> cancelledEdit_;
  TUndoHistory history_;
  TFilterCriteria filter_;
  std::vector<size_t> visible_;
  std::string recordsBank_ = Untitled;  // the bank whose records Records holds

  void ListChanged();  // the list's entries changed: filter again and let the window know
  void LoadRecords();
  void ResetHistory(); // a new document
  void RestoreRecoveryCopy(TRecoveryCopy copy);
  // Reads the copy at path, whose lock is held; none (the copy set aside or removed, and a
  // damaged one reported) when there is no work in it.
  std::optional<TRecoveryCopy> ReadCopyToOffer(const fs::path& path, TRecoveryLock& lock);
  // Asks about one copy of a run that ended; true when it was restored in this window.
  bool OfferCopy(const fs::path& path, TRecoveryLock lock, size_t number, size_t count, bool windowTaken);
  // Makes the copy this run's own (under its own name) and shows its work.
  void TakeOverCopy(const fs::path& path, TRecoveryLock lock, TRecoveryCopy copy);
  // Offers the questions of a damaged bank that read whole as a new untitled document; true when
  // the teacher took them.
  bool RecoverWholeQuestions(const fs::path& path);
  void DropRecoveryCopy();
  void AfterUndoStep(const TUndoHistory::TResult& result);
  void SetEntryChecks(const std::string& name, bool checked);

  TMsgResult Ask(const std::string& text, TMsgIcon icon, TMsgButtons buttons);
  void ShowError(const std::string& text);
  void SaveTestRecordOf(const TPrintDocument& document, const std::vector<size_t>& positions);
  bool HasSelection() const;
  void PutEditText(std::string text);
  void StoreTextBox();
  void StoreControls();
  // The working copy with the text box, correct answer and topics applied, as Update would store it.
  questions::TMechQuestion EditedQuestion() const;
  void CancelEdit();
  bool CanRestoreCancelledEdit() const;
  void RestoreCancelledEdit();
  TEditState CaptureEdit() const;
  // Takes up an edit again; picture is the chosen picture as read (null: it is read again).
  void ResumeEdit(TEditState state, std::shared_ptr<const TLoadedPicture> picture);
  void FinishStoredQuestion();
  void AutoSaveIfWanted();
  bool StoreEditInProgress();  // false when the teacher went back to editing
  // Save while editing stores a changed edit first, as Update would (a correct answer not yet
  // chosen set aside), so that the file holds what the window shows; false when the teacher went
  // back to editing. An edit as it began has nothing to store and goes on.
  bool StoreEditBeforeSave();
  // Lists the imported questions that repeat others and asks whether to leave them out (by default
  // they come in); true when they were taken out of result.
  bool AskToLeaveOutRepeats(const std::vector<questions::TRepeat>& repeats, questions::TImportResult& result,
                            size_t before);
  // Update: checks the working copy, asks about what would not be kept as typed, copies its
  // picture and stores it. False, with the editor still editing, when something stops it.
  bool StoreWorkQuestion(bool answerRequired);
  bool CheckCorrectAnswer(bool answerRequired);
  bool ResolveMisreadMarkup(questions::TMechQuestion& question);
  bool CopyPendingPicture(questions::TMechQuestion& question);
  size_t PictureUses(const std::string& name) const;
  void ResizeReplacedPictures(const std::string& name, const TLoadedPicture& before, const TLoadedPicture& after);
  bool SaveWithErrorsShown();
  // An empty untitled document, as New makes it once the changes are dealt with.
  void StartUntitled();
  // Reads a question file of any format and appends its questions, or makes them a new untitled
  // bank; a report says what came in, was skipped and changed.
  enum class TImportInto { iiThisBank, iiNewBank };
  void ImportFile(const fs::path& file, TImportInto into);
  // The save prompt, and whether the caller may go on: No goes on without saving, Yes stores the
  // edit in progress and saves first (stopping when that fails), Cancel stops.
  bool AskToSave(const std::string& question);
  void SaveListTo(const fs::path& path);
  static std::string ReadOnlyMark();
  void SetTitle() { Title = WindowCaption() + FileName + (ReadOnly ? ReadOnlyMark() : std::string()); }
  // How a bank is opened, when another editor may have it open.
  enum class TOpenAs { oaAsUsual, oaReadOnly, oaCopy, oaCancel };
  // Says who has the bank open, when another editor that still runs does, and asks how to open it.
  TOpenAs AskAboutBankLock(const fs::path& path);
  // Where nobody is asked (the sample bank at start, restored work): read-only when another
  // editor has it open.
  TOpenAs OpenAsWithoutAsking(const fs::path& path);
  // The bank at path is now the document: its lock is taken, unless it is read-only.
  void HoldBank(const fs::path& path, TOpenAs how);
  // Replaces the list with the bank's questions and stamps the bank; on failure the list stays as
  // it was.
  void LoadStamped(const fs::path& path);
  void ReleaseBankLock();
  void ShowFirstQuestion();
  std::optional<fs::path> AskSavePath(const TFileDialog& dialog, std::string_view ext);
  // The open bank's file name without its extension, or nothing while it is untitled.
  std::string BankName() const;
  // Says so and gives true when path is the open question file, which no export may replace.
  bool IsOpenFile(const fs::path& path);
  TFileDialog QuestionFileDialog(const std::string& title) const;
  // Whose files a dialog is for: the bank's own (Open, Save As) or others (import, exports).
  enum class TDialogFiles { dfBank, dfOtherFiles };
  TFileDialog BankFolderDialog(std::string title, std::string filter, std::string ext, TDialogFiles files) const;
  questions::TRect CalcPictureRects(const TLoadedPicture& picture);
  void ShowPlaceholder();
  bool CheckQuestionTexts(size_t index, questions::TMechQuestion& question);
  std::string CheckedTextName(size_t index, int tab) const;
  bool CheckListQuestion(size_t index);
  template <class F> void RunSpellSequence(F&& checks);
};

}  // namespace editor
