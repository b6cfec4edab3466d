// The edit modes, the edit page and the question list.
#include "editor/EditController.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "common/Translate.h"
#include "editor/EditorText.h"
#include "htmlviewer/parse/CharacterReference.h"
#include "results/FigureText.h"

namespace editor {

std::string WindowCaption() { return common::Tr("EditController", "Duzoruvuro - Question Editor"); }

std::string TEditController::ReadOnlyMark() {
  return common::Tr("EditController", " (read-only)", "follows the file name in the window's caption");
}

using questions::TMechQuestion;

// The questions and banks folders come from the program's data, while HTML pages and pictures live
// in the user's data folder. Pictures are first offered from its Images folder, and the viewer
// serves pages from the same HTML root.
TEditController::TEditController(TEditorServices services, const common::TProgramFolders& folders,
                                 fs::path recoveryFolder)
    : services_(services), recoveryFolder_(std::move(recoveryFolder)) {
  // With no recovery folder given, recoveryPath_ stays empty.
  if (!recoveryFolder_.empty()) recoveryPath_ = NewRecoveryPath(recoveryFolder_);
  QuestionsDir = common::ResolvePathNoCase(folders.Data / "Questions");
  BanksDir = common::BanksFolder(folders);
  common::SeedUserData(folders, "HTML");  // a folder that cannot be made shows when a picture is added
  HtmlRoot = common::ResolvePathNoCase(folders.UserData / "HTML");
  ImagesDir = common::ResolvePathNoCase(HtmlRoot / "Images");
  PictureDir = ImagesDir;
  services_.Viewer.SetServerRoot(HtmlRoot);
}

// A bank named at start is opened, and if OpenBank reports failure the list as it stands is shown.
// Without one, Test.vk in the questions folder is loaded when it exists. A load error is shown,
// but startup still ends by showing the first question.
void TEditController::Startup(const std::optional<fs::path>& bank) {
  ShowPicture({});
  if (bank) {
    if (!OpenBank(*bank)) ShowFirstQuestion();
    return;
  }
  const fs::path defaultFile = common::ResolvePathNoCase(QuestionsDir / "Test.vk");
  std::error_code ec;
  // The error_code form does not throw, so a missing or unreadable file just skips the load.
  if (fs::is_regular_file(defaultFile, ec)) {
    try {
      // FileName is set only after the load succeeds, and ResetHistory makes the loaded bank the
      // saved point for Undo.
      LoadStamped(defaultFile);
      FileName = defaultFile.string();
      HoldBank(defaultFile, OpenAsWithoutAsking(defaultFile));
      ResetHistory();
    } catch (const std::exception& error) {
      ShowError(common::UserMessage(error));
    }
  }
  ShowFirstQuestion();
  Title = WindowCaption();  // the file name appears with the next New, Open or Save As
}

// Any std::exception from the command becomes an error box, so a failed command leaves the
// controller running. Other thrown types are not caught here.
void TEditController::Run(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    ShowError(common::UserMessage(error));
  }
}

TMsgResult TEditController::Ask(const std::string& text, TMsgIcon icon, TMsgButtons buttons) {
  return services_.Messages.Show(text, icon, buttons);
}

void TEditController::ShowError(const std::string& text) { Ask(text, TMsgIcon::Error, TMsgButtons::OK); }

// ItemIndex is -1 for no selection, and any value outside the list also counts as none.
bool TEditController::HasSelection() const {
  return List.ItemIndex >= 0 && static_cast<size_t>(List.ItemIndex) < List.Count();
}

// EditTextRevision tells the view that the box must be refilled. SetBoxText takes its text from
// the box itself, so it writes EditText without counting.
void TEditController::PutEditText(std::string text) {
  EditText = std::move(text);
  ++EditTextRevision;
}

void TEditController::ShowFirstQuestion() {
  ListChanged();
  // The first row of the filtered list is selected, not entry 0; with every entry hidden, nothing
  // is selected.
  List.ItemIndex = !visible_.empty() ? static_cast<int>(visible_.front()) : -1;
  ShowQuestion();
}

// Records are reloaded only when the bank's name differs from the one they were read for. visible_
// is then rebuilt from all entries with the current filter.
void TEditController::ListChanged() {
  if (FileName != recordsBank_) LoadRecords();
  ++ListRevision;
  visible_ = FilterEntries(List, TQuestionFilter(filter_, Records));
}

void TEditController::LoadRecords() {
  // The name is recorded before the load, so a bank whose results fail to load is not retried on
  // every list change, only through ReloadRecords.
  recordsBank_ = FileName;
  Records.clear();
  if (FileName == Untitled) return;
  try {
    Records = results::QuestionRecords(results::LoadBankResults(FileName));
  } catch (const std::exception& error) {
    // The bank works as ever without its records; the status bar says why they are missing.
    StatusText = common::UserMessage(error);
  }
}

void TEditController::ReloadRecords() {
  LoadRecords();
  ListChanged();
}

std::string TEditController::QuestionRecordText() const {
  if (List.ItemIndex < 0 || static_cast<size_t>(List.ItemIndex) >= List.Count()) return {};
  // Records are found by the question's fingerprint, not by its place in the list, so moving a
  // question keeps its record.
  const auto found = Records.find(questions::QuestionFingerprint(List.Question(static_cast<size_t>(List.ItemIndex))));
  if (found == Records.end()) return common::Tr("EditController", "Never used in a test");
  const results::TQuestionRecord& record = found->second;
  return common::Args(common::Tr("EditController", "Tests: %1; last facility %2, discrimination %3"),
                      {std::to_string(record.Tests), results::FigureText(record.Facility),
                       results::FigureText(record.Discrimination)});
}

// Clearing and then marking saved makes the current list the point that AfterUndoStep treats as
// unmodified.
void TEditController::ResetHistory() {
  history_.Clear();
  history_.MarkSaved();
}

void TEditController::SetEditStatus(TEditButton button) {
  // New and Edit start only from browsing, and Update and Cancel act only while editing. The bank
  // is saved automatically only after a store that succeeded.
  switch (button) {
    case ebNew:
      if (EditMode != emBrowse) return;
      BeginNewQuestion();
      EditMode = emNew;
      break;
    case ebEdit:
      if (EditMode != emBrowse) return;
      BeginEditQuestion();
      EditMode = emEdit;
      break;
    case ebUpdate:
      if (EditMode == emBrowse) return;
      if (StoreWorkQuestion(true)) AutoSaveIfWanted();
      break;
    case ebCancel:
      if (EditMode == emBrowse) return;
      CancelEdit();
      break;
  }
}

void TEditController::EscapeKey() {
  if (EditMode == emBrowse) return;
  // The question is asked only when the edit differs from how it began, and any answer but Yes
  // keeps editing.
  if (WorkChanged() && Ask(common::Tr("EditController", "Discard the changes to this question?"),
                           TMsgIcon::Confirmation, TMsgButtons::YesNoDefaultNo) != TMsgResult::Yes)
    return;
  CancelEdit();
}

// Builds the question as the controls show it, without storing anything; the box's text goes to
// the tab it belongs to.
questions::TMechQuestion TEditController::EditedQuestion() const {
  TMechQuestion question = WorkQuestion;
  if (TabIndex == 0) question.Text = EditText;
  else question.SetAnswer(TabIndex - 1, EditText);
  question.CorrectAnswer = AnswerIndex;
  question.Topics = TopicTicks;
  return question;
}

bool TEditController::WorkChanged() const {
  if (EditMode == emBrowse) return false;
  // A picture chosen but not yet stored counts as a change even when all texts and ticks match
  // workStart_.
  return pendingPicture_ || !(EditedQuestion() == workStart_);
}

void TEditController::CancelEdit() {
  // What was given up stays at hand: Undo brings it back until the list changes otherwise.
  cancelledEdit_.reset();
  // history_.Revision() is kept so that the edit can be restored only while no other change to the
  // list has followed it.
  if (WorkChanged())
    cancelledEdit_ = TCancelledEdit{CaptureEdit(), pendingPicture_ ? pendingPicture_->Picture : nullptr, stateBeforeEdit_,
                                    history_.Revision()};
  EditMode = emBrowse;
  List.FileState = stateBeforeEdit_;  // nothing was stored: the document is as it was
  ShowQuestion();
}

// An edited question must still have its index inside the list, while a cancelled new question
// needs no entry to return to.
bool TEditController::CanRestoreCancelledEdit() const {
  if (!cancelledEdit_ || cancelledEdit_->HistoryRevision != history_.Revision()) return false;
  const int index = cancelledEdit_->State.ItemIndex;
  return cancelledEdit_->State.Mode == emNew || (index >= 0 && static_cast<size_t>(index) < List.Count());
}

void TEditController::RestoreCancelledEdit() {
  // The stored edit is taken out before resuming, so Undo cannot offer it twice. The loaded
  // picture is handed on so it need not be read again.
  TCancelledEdit edit = std::move(*cancelledEdit_);
  cancelledEdit_.reset();
  ResumeEdit(std::move(edit.State), std::move(edit.Picture));
  stateBeforeEdit_ = edit.StateBeforeEdit;
  MarkModified();
}

TEditState TEditController::CaptureEdit() const {
  TEditState state;
  state.Mode = EditMode;
  state.ItemIndex = List.ItemIndex;
  state.Work = WorkQuestion;
  state.WorkStart = workStart_;
  state.WorkSlots = workSlots_;
  state.TabIndex = TabIndex;
  state.EditText = EditText;
  state.AnswerIndex = AnswerIndex;
  state.TopicTicks = TopicTicks;
  if (pendingPicture_) {
    state.PictureSource = pendingPicture_->Source;
    state.ReplacePicture = pendingPicture_->Replace;
  }
  state.ThumbnailTicked = ThumbnailTicked;
  return state;
}

void TEditController::ResumeEdit(TEditState state, std::shared_ptr<const TLoadedPicture> picture) {
  // ShowQuestion must come first: it resets pendingPicture_ and fills the box and controls from
  // the stored question, and the saved edit then overwrites them.
  List.ItemIndex = state.ItemIndex;
  ShowQuestion();  // the list and the preview show the question being edited
  EditMode = state.Mode;
  HtmlShown = HtmlDown = false;
  WorkQuestion = std::move(state.Work);
  workStart_ = std::move(state.WorkStart);
  workSlots_ = state.WorkSlots;
  TabIndex = state.TabIndex;
  PutEditText(std::move(state.EditText));
  AnswerIndex = state.AnswerIndex;
  TopicTicks = state.TopicTicks;
  ThumbnailTicked = state.ThumbnailTicked;
  if (!state.PictureSource.empty()) {
    try {
      // A picture already in memory is reused; otherwise it is read again from its source file.
      if (!picture) picture = services_.Pictures.Load(state.PictureSource);
      pendingPicture_ = TPendingPicture{state.PictureSource, picture, state.ReplacePicture};
    } catch (const std::exception&) {
      // The chosen file is gone: the picture box says that the question's picture is not found.
    }
  }
  // With no pending picture, the picture named by the working question is shown.
  if (!pendingPicture_) {
    ShowPicture(WorkQuestion.PictureName);
    return;
  }
  // The pending picture takes the box in place of the stored one, and its placement rectangles are
  // computed from the picture itself.
  PicBox.Picture = picture;
  PicBox.Placeholder = false;
  CalcPictureRects(*picture);
  PictureFile = WorkQuestion.PictureName;
  PicFileLabel = common::Args(common::Tr("EditController", "FileName: %1", "%1 is the picture's file name"),
                              {common::Win1252ToUtf8(PictureFile)});
}

void TEditController::ShowQuestion() {
  // A bank just opened names its records only now: the list was read before its name was set.
  if (FileName != recordsBank_) LoadRecords();
  // Whatever the last edit left unstored is given up.
  pendingPicture_.reset();
  if (HasSelection()) {
    const TMechQuestion& question = List.Question(static_cast<size_t>(List.ItemIndex));
    TabIndex = 0;
    PutEditText(question.Text);
    // A CorrectAnswer outside the default answer slots, such as -1 or one past the last slot,
    // shows as no answer chosen.
    const bool answerSet = question.CorrectAnswer >= 0 && question.CorrectAnswer < questions::DefaultAnswerSlots;
    AnswerIndex = answerSet ? question.CorrectAnswer : -1;
    // Only TopicCount bits survive. With 4 topics the mask is 15, so a stored bit 4 or higher is
    // dropped from the ticks.
    TopicTicks = question.Topics & ((1u << questions::TopicCount) - 1);
    ShowPicture(question.PictureName);
    // This needs ShowPicture first, since that sets PicBox.Bounds. The thumbnail is ticked when
    // the stored rectangle's right and bottom equal the box's width and height.
    ThumbnailTicked =
        PicBox.Bounds.Width == question.PictureRect.Right && PicBox.Bounds.Height == question.PictureRect.Bottom;
    services_.Viewer.LoadHtmlText(question.PreviewHtml(List.ItemIndex + 1));
  } else {
    PutEditText({});
    TopicTicks = 0;
    AnswerIndex = -1;
    ShowPicture({});  // no question, no picture
    services_.Viewer.ClearDocument();
  }
  // With nothing selected, the status reads question 0 of the count.
  StatusText = common::Args(common::Tr("EditController", "Question %1 of %2"),
                            {std::to_string(HasSelection() ? List.ItemIndex + 1 : 0), std::to_string(List.Count())});
}

void TEditController::HTMLBtnClick(bool down) {
  HtmlShown = HtmlDown = down;
  if (!down || EditMode == emBrowse) return;  // browsing, the viewer already holds the question's page
  StoreTextBox();  // what was just typed is in the preview too
  // An edited question keeps its number; a new one will be added at the end.
  const int number = EditMode == emEdit ? List.ItemIndex + 1 : static_cast<int>(List.Count()) + 1;
  services_.Viewer.LoadHtmlText(WorkQuestion.PreviewHtml(number));
}

void TEditController::ViewerHotSpotClick(const std::string& target) {
  // The answer buttons link the letters of the answers shown; any other link is the question's own.
  const TMechQuestion* shown = EditMode != emBrowse ? &WorkQuestion
                               : HasSelection()     ? &List.Question(static_cast<size_t>(List.ItemIndex))
                                                    : nullptr;
  // A target counts as an answer button only if it is one letter within the answer slots and that
  // answer has text. "B" with answer B empty is treated as an ordinary link.
  const bool answerButton = shown && target.size() == 1 && target[0] >= 'A' &&
                            target[0] < 'A' + questions::DefaultAnswerSlots && !shown->GetAnswer(target[0] - 'A').empty();
  if (!answerButton) {
    Ask(common::Args(common::Tr("EditController",
                                "This link leads to %1.\r\nIt is not an answer button, so it selects no answer.",
                                "%1 is the link's target"),
                     {common::Win1252ToUtf8(target)}),
        TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  // The missing space before "selected" is the program's own.
  std::string text =
      common::Args(common::Tr("EditController", "Answer %1selected", "%1 is an answer's letter"), {target}) + "\r\n";
  // The reply shows the AnswerIndex control, which while editing may differ from the stored
  // question's answer.
  if (AnswerIndex < 0)
    text += common::Tr("EditController", "Correct answer not set.");
  else
    text += common::Args(common::Tr("EditController", "Correct answer set as %1", "%1 is an answer's letter"),
                         {std::string(1, static_cast<char>('A' + AnswerIndex))});
  Ask(text, TMsgIcon::Information, TMsgButtons::OK);
}

TControlStates TEditController::UpdateControls() const {
  TControlStates s;
  const bool browsing = EditMode == emBrowse;
  s.NewBtn = browsing;
  s.EditBtn = browsing && HasSelection();
  s.UpdateBtn = s.CancelBtn = !browsing;
  s.TextReadOnly = browsing;
  s.ListEnabled = browsing;
  s.TopPanelEnabled = !browsing;
  // An empty list gets no label, even while its first question is being created.
  if (List.Count() == 0) s.EditLabel.clear();
  else if (EditMode == emNew)
    s.EditLabel = common::Tr("EditController", "Creating a new question");
  else if (EditMode == emEdit)
    s.EditLabel =
        common::Args(common::Tr("EditController", "Editing question %1"), {std::to_string(List.ItemIndex + 1)});
  else
    s.EditLabel = common::Tr("EditController", "Browsing questions");
  return s;
}

void TEditController::BeginNewQuestion() {
  // stateBeforeEdit_ lets Cancel put FileState back. workStart_ is taken after the controls are
  // cleared, so an untouched new question counts as unchanged.
  stateBeforeEdit_ = List.FileState;
  HtmlShown = HtmlDown = false;  // the button comes up
  WorkQuestion = TMechQuestion();
  workSlots_ = WorkQuestion.Answers.size();
  TabIndex = 0;
  PutEditText(WorkQuestion.Text);
  ShowPicture({});
  TopicTicks = 0;
  AnswerIndex = -1;
  workStart_ = EditedQuestion();
  MarkModified();
}

void TEditController::BeginEditQuestion() {
  stateBeforeEdit_ = List.FileState;
  if (!HasSelection()) return;
  WorkQuestion.CopyFrom(&List.Question(static_cast<size_t>(List.ItemIndex)));
  // A question read with fewer answer slots still gets tabs D and E: what is typed there must
  // be kept. Slots added here and left empty are dropped again when the question is stored.
  workSlots_ = WorkQuestion.Answers.size();
  if (WorkQuestion.Answers.size() < questions::DefaultAnswerSlots)
    WorkQuestion.Answers.resize(questions::DefaultAnswerSlots);
  workStart_ = EditedQuestion();
  MarkModified();
}

void TEditController::StoreTextBox() {
  if (EditMode == emBrowse) return;
  // Only the shown tab's text is taken from the box, because the others were stored when their
  // tabs were left.
  if (TabIndex == 0) WorkQuestion.Text = EditText;
  else WorkQuestion.SetAnswer(TabIndex - 1, EditText);
}

void TEditController::StoreControls() {
  StoreTextBox();
  WorkQuestion.CorrectAnswer = AnswerIndex;
  WorkQuestion.Topics = TopicTicks;
  // Trailing empty answers past the slots the question was read with are dropped. A question read
  // with 3 slots and padded to 5, with D typed and E left empty, keeps 4 answers.
  auto& answers = WorkQuestion.Answers;
  while (answers.size() > workSlots_ && answers.back().empty()) answers.pop_back();
}

void TEditController::StoreEditedQuestion() {
  StoreControls();
  if (!HasSelection()) return;
  TMechQuestion& question = List.Question(static_cast<size_t>(List.ItemIndex));
  // An unchanged question restores FileState and adds no Undo step. Otherwise the replacement goes
  // through history_ so that Undo can take it back.
  if (question == WorkQuestion) {
    List.FileState = stateBeforeEdit_;  // nothing changed
    return;
  }
  history_.Replace(List, static_cast<size_t>(List.ItemIndex), WorkQuestion);
  MarkModified();
}

void TEditController::StoreNewQuestion() {
  StoreControls();
  auto question = std::make_unique<TMechQuestion>(WorkQuestion);
  // The new question goes to the end, unchecked and captioned with the number Count+1, and becomes
  // the selection.
  history_.Insert(List, List.Count(), {questions::QuestionCaption(List.Count() + 1), std::move(question), false});
  List.ItemIndex = static_cast<int>(List.Count()) - 1;
  MarkModified();
}

void TEditController::AutoSaveIfWanted() {
  // Through Save, which notices a file changed by another program; a read-only bank is kept
  // (Save would ask for another name after every stored question).
  if (AutoSave && !ReadOnly && List.FileState == questions::dsSavedModified) Save();
}

void TEditController::DeleteCurrentQuestion() {
  if (EditMode != emBrowse || !HasSelection()) return;
  if (Ask(common::Tr("EditController", "Delete current question?"), TMsgIcon::Confirmation,
          TMsgButtons::YesNoDefaultNo) != TMsgResult::Yes)
    return;
  // Begin and Commit bracket the removal as one Undo step, and each is given the selection at that
  // moment.
  history_.Begin(common::Tr("EditController", "Delete", "the name of a change, after Undo"), List.ItemIndex);
  history_.Remove(List, static_cast<size_t>(List.ItemIndex));
  // Deleting the last entry leaves nothing selected rather than selecting the one before it.
  if (static_cast<size_t>(List.ItemIndex) >= List.Count()) List.ItemIndex = -1;
  history_.Commit(List.ItemIndex);
  ListChanged();
  ShowQuestion();
  MarkModified();
}

void TEditController::QlistboxClick(int index) {
  if (EditMode != emBrowse) return;
  // An index outside the list clears the selection, and clicks while editing are ignored because
  // the list is locked.
  List.ItemIndex = index >= 0 && static_cast<size_t>(index) < List.Count() ? index : -1;
  ShowQuestion();
}

void TEditController::QlistboxDeleteKey() { DeleteCurrentQuestion(); }

void TEditController::SetChecked(int index, bool checked) {
  if (EditMode != emBrowse || index < 0 || static_cast<size_t>(index) >= List.Count()) return;
  history_.Begin(checked ? common::Tr("EditController", "Check mark", "the name of a change, after Undo")
                         : common::Tr("EditController", "Clear check mark", "the name of a change, after Undo"),
                 List.ItemIndex);
  history_.SetChecked(List, static_cast<size_t>(index), checked);
  history_.Commit(List.ItemIndex, false);
  // Only ListRevision is counted here: the filter is not rerun and MarkModified is not called.
  ++ListRevision;
}

void TEditController::QEditKeyDown(bool ctrlHeld) {
  // A key in the read-only box while browsing offers to create a question when the list is empty,
  // or to edit the selected one. Keys with Ctrl held are passed by.
  if (EditMode != emBrowse || ctrlHeld) return;
  if (List.Count() == 0) {
    if (Ask(common::Tr("EditController", "Create a new question?"), TMsgIcon::Confirmation, TMsgButtons::YesNo) ==
        TMsgResult::Yes)
      SetEditStatus(ebNew);
  } else if (HasSelection()) {
    if (Ask(common::Tr("EditController", "Switch into edit mode?"), TMsgIcon::Confirmation, TMsgButtons::YesNo) ==
        TMsgResult::Yes)
      SetEditStatus(ebEdit);
  }
}

void TEditController::SelectTab(int tab) {
  // Switching tabs first stores the text of the tab being left, so nothing typed is lost. While
  // browsing, the new tab shows the selected list question's text.
  if (tab < 0 || tab >= TextTabCount || tab == TabIndex) return;
  StoreTextBox();
  TabIndex = tab;
  const TMechQuestion* source = &WorkQuestion;
  if (EditMode == emBrowse) {
    if (!HasSelection()) return;
    source = &List.Question(static_cast<size_t>(List.ItemIndex));
  }
  PutEditText(tab == 0 ? source->Text : source->GetAnswer(tab - 1));
}

void TEditController::SetBoxText(std::u16string_view text) { EditText = BoxTextToRecord(text); }

std::u16string TEditController::BoxText() const { return RecordTextToBox(EditText); }

void TEditController::SetTopicTicked(int topic, bool ticked) {
  if (topic < 0 || topic >= questions::TopicCount) return;
  // Topic n is bit n, so ticking topic 2 sets the value 4. Topics outside the range are ignored.
  if (ticked) TopicTicks |= static_cast<uint16_t>(1u << topic);
  else TopicTicks &= static_cast<uint16_t>(~(1u << topic));
}

TQuestionsMenuState TEditController::QuestionsMenuState() const {
  TQuestionsMenuState s;
  const bool browsing = EditMode == emBrowse;
  // The list is locked while editing, and with it the commands that change it.
  if (browsing)
    for (const auto& entry : List.Entries) (entry.Checked ? s.ClearChecks : s.CheckAll) = true;
  s.Renumber = browsing && List.Count() > 0;
  s.NewQuestion = browsing;
  s.Edit = s.Delete = s.Duplicate = browsing && HasSelection();
  s.Update = s.Cancel = !browsing;
  // Moves count rows of the filtered list. The selection must be listed and must not already be
  // first, for up, or last, for down, among the rows shown.
  const auto shown = std::find(visible_.begin(), visible_.end(), static_cast<size_t>(List.ItemIndex));
  s.MoveUp = s.Edit && shown != visible_.end() && shown != visible_.begin();
  s.MoveDown = s.Edit && shown != visible_.end() && shown + 1 != visible_.end();
  s.Undo = browsing && (history_.CanUndo() || CanRestoreCancelledEdit());
  s.Redo = browsing && history_.CanRedo();
  // A cancelled edit that can still be restored comes before the history's own step, both in the
  // name shown and in what Undo does.
  s.UndoName = CanRestoreCancelledEdit() ? common::Tr("EditController", "Cancel", "the name of a change, after Undo")
                                         : history_.UndoName();
  s.RedoName = history_.RedoName();
  return s;
}

void TEditController::SetEntryChecks(const std::string& name, bool checked) {
  if (EditMode != emBrowse) return;
  history_.Begin(name, List.ItemIndex);
  // Every entry is set, hidden ones too, all as one Undo step.
  for (size_t i = 0; i < List.Count(); ++i) history_.SetChecked(List, i, checked);
  history_.Commit(List.ItemIndex, false);
  ++ListRevision;
}

void TEditController::CheckAll() {
  SetEntryChecks(common::Tr("EditController", "Check all entries", "the name of a change, after Undo"), true);
}

void TEditController::ClearChecks() {
  SetEntryChecks(common::Tr("EditController", "Clear checks", "the name of a change, after Undo"), false);
}

void TEditController::Renumber() {
  if (EditMode != emBrowse) return;
  history_.Begin(common::Tr("EditController", "Renumber", "the name of a change, after Undo"), List.ItemIndex);
  // Captions become 1 to n in list order, whatever they were before.
  for (size_t i = 0; i < List.Count(); ++i) history_.SetCaption(List, i, questions::QuestionCaption(i + 1));
  history_.Commit(List.ItemIndex);
  ListChanged();
  MarkModified();
}

void TEditController::Duplicate() {
  if (EditMode != emBrowse || !HasSelection()) return;
  const size_t index = static_cast<size_t>(List.ItemIndex);
  history_.Begin(common::Tr("EditController", "Duplicate", "the name of a change, after Undo"), List.ItemIndex);
  history_.Insert(List, index + 1,
                  {questions::QuestionCaption(List.Count() + 1), std::make_unique<TMechQuestion>(List.Question(index)), false});
  List.ItemIndex = static_cast<int>(index + 1);
  history_.Commit(List.ItemIndex);
  ListChanged();
  ShowQuestion();
  MarkModified();
}

void TEditController::MoveSelected(int delta) {
  if (EditMode != emBrowse || !HasSelection()) return;
  const auto shown = std::find(visible_.begin(), visible_.end(), static_cast<size_t>(List.ItemIndex));
  if (shown == visible_.end()) return;
  // delta counts rows of the filtered list. With visible_ {0, 3, 7} and entry 3 selected, delta -1
  // moves entry 3 to index 0.
  const auto row = shown - visible_.begin() + delta;
  if (row < 0 || row >= static_cast<long>(visible_.size())) return;
  MoveEntry(static_cast<size_t>(List.ItemIndex), visible_[static_cast<size_t>(row)]);
}

void TEditController::MoveEntry(size_t from, size_t to) {
  if (EditMode != emBrowse || from >= List.Count() || to >= List.Count() || from == to) return;
  history_.Begin(common::Tr("EditController", "Move", "the name of a change, after Undo"), List.ItemIndex);
  history_.Move(List, from, to);
  // The selection follows the moved entry to its new index.
  List.ItemIndex = static_cast<int>(to);
  history_.Commit(List.ItemIndex);
  ListChanged();
  ShowQuestion();
  MarkModified();
}

void TEditController::Undo() {
  if (EditMode != emBrowse) return;
  // A restorable cancelled edit is taken back before any history step.
  if (CanRestoreCancelledEdit()) return RestoreCancelledEdit();
  if (!history_.CanUndo()) return;
  AfterUndoStep(history_.Undo(List));
}

void TEditController::Redo() {
  if (EditMode != emBrowse || !history_.CanRedo()) return;
  AfterUndoStep(history_.Redo(List));
}

void TEditController::AfterUndoStep(const TUndoHistory::TResult& result) {
  List.ItemIndex = result.Selection >= 0 && static_cast<size_t>(result.Selection) < List.Count() ? result.Selection : -1;
  if (result.DocumentChange) {
    // A bank with a file keeps its named states, and an untitled one keeps its untitled states. It
    // counts as modified unless Undo or Redo came back to the saved point: one change after saving
    // followed by one Undo gives dsSaved.
    const bool named = List.FileState == questions::dsSaved || List.FileState == questions::dsSavedModified;
    if (!history_.AtSavedPoint()) List.FileState = named ? questions::dsSavedModified : questions::dsUntitledModified;
    else List.FileState = named ? questions::dsSaved : questions::dsUntitled;
  }
  ListChanged();
  ShowQuestion();
}

void TEditController::SetFilter(const TFilterCriteria& criteria) {
  if (criteria == filter_) return;
  const TQuestionFilter wider(filter_, Records), narrower(criteria, Records);
  const bool narrows = narrower.Narrows(wider);
  filter_ = criteria;
  ++ListRevision;
  // When the new criteria only narrow the old ones, just the rows shown now are filtered again;
  // otherwise all entries are.
  visible_ = narrows ? FilterEntries(List, narrower, visible_) : FilterEntries(List, narrower);
  // The question shown is one of those listed, when there are any.
  if (EditMode == emBrowse && !std::binary_search(visible_.begin(), visible_.end(), static_cast<size_t>(List.ItemIndex))) {
    List.ItemIndex = visible_.empty() ? -1 : static_cast<int>(visible_.front());
    ShowQuestion();
  }
}

std::string TEditController::FilterStatus() const {
  // The text is empty when no filter is set, and a list of exactly one question takes the singular
  // form.
  if (filter_.Empty()) return {};
  const int count = common::TrCount(List.Count());  // a plain name: lupdate reads no call in the count
  return common::Args(List.Count() == 1 ? common::Tr("EditController", "%1 of %n question matches", nullptr, 1)
                                        : common::Tr("EditController", "%1 of %n questions match", nullptr,
                                                     count),
                      {std::to_string(visible_.size())});
}

std::string TEditController::EntryLabel(size_t index) const {
  // at() throws std::out_of_range for an index outside the list.
  const questions::TQuestionEntry& entry = List.Entries.at(index);
  return htmlviewer::Win1252ToUtf8Letters(entry.Caption) + "   " + FirstWords(entry.Question->Text);
}

}  // namespace editor

namespace editor {

// ---- Spelling ----

TToolsMenuState TEditController::ToolsMenuState() const {
  TToolsMenuState s;
  s.SpellCheckAll = EditMode == emBrowse && List.Count() > 0;
  return s;
}

// "Question 12, Answer C": the text of tab `tab` of entry `index`, or of the new question.
std::string TEditController::CheckedTextName(size_t index, int tab) const {
  // The question is named "New question" while creating, or by its caption when the index is
  // inside the list. Otherwise the name is left out and only the text's name remains.
  const std::string question = EditMode == emNew      ? common::Tr("EditController", "New question")
                               : index < List.Count() ? htmlviewer::Win1252ToUtf8Letters(List.Entries[index].Caption)
                                                      : std::string();
  const std::string text = tab == 0
                               ? common::Tr("EditController", "Question text")
                               : common::Args(common::Tr("EditController", "Answer %1", "%1 is an answer's letter"),
                                              {std::string(1, static_cast<char>('A' + tab - 1))});
  return question.empty() ? text : question + ", " + text;
}

// Checks the six texts of a question (entry `index` of the list, or the working copy) tab by tab;
// answers whether one changed. A text is shown, with its tab and question, only when the check
// stops in it.
bool TEditController::CheckQuestionTexts(size_t index, TMechQuestion& question) {
  bool changed = false;
  // A cancel stops the loop before the next tab, and texts corrected so far are still kept in
  // question.
  for (int tab = 0; tab < TextTabCount && !services_.Spell->Cancelled(); ++tab) {
    const std::string text = tab == 0 ? question.Text : question.GetAnswer(tab - 1);
    if (text.empty()) continue;  // an answer left empty has nothing to check
    bool shown = false;
    const std::string checked = services_.Spell->CheckText(text, CheckedTextName(index, tab), [&] {
      // The callback runs only when the checker stops in this text. While browsing, it first
      // selects the entry, so the list shows which question is meant.
      if (EditMode == emBrowse && List.ItemIndex != static_cast<int>(index)) {
        List.ItemIndex = static_cast<int>(index);
        ShowQuestion();
      }
      TabIndex = tab;  // only shows the tab: the texts are stored below
      PutEditText(text);
      shown = true;
    });
    if (shown) EditText = checked;  // the box shows it already
    if (checked == text) continue;
    changed = true;
    if (tab == 0) question.Text = checked;
    else question.SetAnswer(tab - 1, checked);
  }
  return changed;
}

// One run of checks; it is ended also when a check fails, and other commands wait meanwhile.
// While browsing, the corrections go straight into the list's questions, as one step that Undo
// takes back.
template <class F>
void TEditController::RunSpellSequence(F&& checks) {
  SpellChecking = true;
  HtmlShown = false;  // the checked texts show in the edit page; the HTML button stays down
  // The selection is the same before and after: the commands show the selected entry again.
  const bool browsing = EditMode == emBrowse;
  const int selection = List.ItemIndex;
  if (browsing) history_.Begin(common::Tr("EditController", "Spelling", "the name of a change, after Undo"), selection);
  // TEnd's destructor runs whether checks returns or throws. This means the sequence is always
  // ended, SpellChecking is cleared and a browsing Undo step is committed.
  struct TEnd {
    TEditController& c;
    bool browsing;
    int selection;
    ~TEnd() {
      c.services_.Spell->EndCheckSequence();
      c.SpellChecking = false;
      if (browsing) c.history_.Commit(selection);
    }
  } end{*this, browsing, selection};
  // When BeginCheckSequence returns false no checks run, but TEnd still ends the sequence.
  if (services_.Spell->BeginCheckSequence()) checks();
}

// Checks entry `index` of the list; a question that changed is recorded for Undo.
bool TEditController::CheckListQuestion(size_t index) {
  // The texts are checked on a copy. The list is touched only when a correction was made, and then
  // through history_, inside the sequence's Undo step.
  TMechQuestion checked = List.Question(index);
  if (!CheckQuestionTexts(index, checked)) return false;
  history_.Replace(List, index, checked);
  return true;
}

void TEditController::SpellCheckCurrent() {
  if (!HasSelection() || !services_.Spell || SpellChecking) return;
  StoreTextBox();  // what was typed into the current tab is checked too, not lost
  const bool browsing = EditMode == emBrowse;
  const size_t index = static_cast<size_t>(List.ItemIndex);
  const int tab = TabIndex;
  bool changed = false;
  // showTab puts back the tab that was shown, with its text after any corrections. It runs on a
  // normal end and, before rethrowing, on an exception. While editing, corrections stay in
  // WorkQuestion until Update.
  const auto showTab = [&] {
    const TMechQuestion& question = browsing ? List.Question(index) : WorkQuestion;
    TabIndex = tab;
    PutEditText(tab == 0 ? question.Text : question.GetAnswer(tab - 1));
    // Corrections made while browsing are changes to the document, to be saved like any other,
    // and the list shows the corrected texts.
    if (changed && browsing) {
      MarkModified();
      ListChanged();
    }
  };
  try {
    RunSpellSequence([&] { changed = browsing ? CheckListQuestion(index) : CheckQuestionTexts(index, WorkQuestion); });
  } catch (...) {
    showTab();
    throw;
  }
  showTab();
}

void TEditController::SpellCheckAll() {
  if (EditMode != emBrowse) {
    Ask(common::Tr("EditController", "Please switch back to browse mode\r\nbefore checking spelling"),
        TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  if (List.Count() == 0 || !services_.Spell || SpellChecking) return;
  const int selected = List.ItemIndex;
  bool changed = false;
  const auto showSelected = [&] {
    // The selection made before the run comes back, or none if it is now out of range.
    List.ItemIndex = selected >= 0 && static_cast<size_t>(selected) < List.Count() ? selected : -1;
    if (changed) {
      MarkModified();
      ListChanged();
    }
    ShowQuestion();
  };
  try {
    // The call is written before "|| changed" so that every question is still checked after one
    // has changed. The loop stops at a cancel.
    RunSpellSequence([&] {
      for (size_t i = 0; i < List.Count() && !services_.Spell->Cancelled(); ++i) changed = CheckListQuestion(i) || changed;
    });
  } catch (...) {
    showSelected();
    throw;
  }
  showSelected();
}

}  // namespace editor
