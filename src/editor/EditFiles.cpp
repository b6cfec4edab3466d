// The file commands: New, Open, Save, Save As, Import, the exports, and the prompts that keep
// unsaved changes from being lost.
#include <algorithm>
#include <cstdint>
#include <future>

#include "common/FileStamp.h"
#include "common/Files.h"
#include "common/Translate.h"
#include "editor/EditController.h"
#include "editor/ImportReport.h"
#include "editor/WorkProgress.h"
#include "marking/PrintedTestRecord.h"

namespace editor {

namespace {

// A file dialog's filter: each kind's name, then its patterns after "|".
std::string QuestionFileFilter() { return common::Tr("EditFiles", "Mechanism questions (*.vk)") + "|*.vk"; }

std::string ImportFilter() {
  return common::Tr("EditFiles", "Question files (*.vk;*.xml;*.gift;*.txt;*.zip)") + "|*.vk;*.xml;*.gift;*.txt;*.zip|" +
         QuestionFileFilter() + "|Moodle XML (*.xml)|*.xml|GIFT (*.gift;*.txt)|*.gift;*.txt|Aiken (*.txt)|*.txt|" +
         common::Tr("EditFiles", "QTI package (*.zip)") + "|*.zip|QTI XML (*.xml)|*.xml|" +
         common::Tr("EditFiles", "All files (*)") + "|*";
}

// A message box stays readable: long lists are cut short.
constexpr size_t MaxReportLines = 20;

}  // namespace

TFileDialog TEditController::QuestionFileDialog(const std::string& title) const {
  return BankFolderDialog(title, QuestionFileFilter(), "*.vk", TDialogFiles::dfBank);
}

// The dialogs of the bank itself (Open, Save As) start in the open bank's folder. With no bank open,
// or the program's own sample bank, and for the dialogs of other files (import, exports), they
// start where the user last left them, and the first time in the bank's folder.
TFileDialog TEditController::BankFolderDialog(std::string title, std::string filter, std::string ext,
                                              TDialogFiles files) const {
  TFileDialog dialog{std::move(title), std::move(filter), std::move(ext), BanksDir};
  const bool named = List.FileState == questions::dsSaved || List.FileState == questions::dsSavedModified;
  std::error_code ec;
  const fs::path folder = fs::path(FileName).parent_path();
  if (!named || !fs::is_directory(folder, ec)) return dialog;
  dialog.InitialDir = folder;
  if (files == TDialogFiles::dfBank && !fs::equivalent(folder, BanksDir, ec)) dialog.Start = TStartFolder::sfInitialDir;
  return dialog;
}

namespace {

// "5 of the 21 questions, the ticked ones": what an export of the ticked questions writes.
std::string TickedScope(size_t ticked, size_t total) {
  const std::string count = std::to_string(ticked);
  return ticked == 1
             ? common::Args(common::Tr("EditFiles", "%1 of the %2, the ticked one", "%2 is a number of questions"),
                            {count, QuestionCount(total)})
             : common::Args(common::Tr("EditFiles", "%1 of the %2, the ticked ones", "%2 is a number of questions"),
                            {count, QuestionCount(total)});
}

}  // namespace

TFileMenuState TEditController::FileMenuState() const {
  TFileMenuState s;
  s.Save = s.SaveAs = s.Print = List.Count() > 0;
  s.Import = List.Count() > 0 && EditMode == emBrowse;
  s.Export = !List.CheckedQuestions().empty();
  s.ExportExchange = List.Count() > 0;
  if (const size_t ticked = List.CheckedQuestions().size(); ticked > 0) s.ExportScope = TickedScope(ticked, List.Count());
  s.PrintAll = List.Count() > 0;
  s.PrintChecked = s.Export;
  return s;
}

namespace {

// Shuffled versions keep an answer that refers to the others in its place: the teacher is told
// which questions, numbered as in the document printed without versions.
// "2, 5, 7": positions from 0 as the questions' numbers.
std::string NumberList(const std::vector<size_t>& positions) {
  std::string numbers;
  for (size_t i = 0; i < positions.size(); ++i) numbers += (i ? ", " : "") + std::to_string(positions[i] + 1);
  return numbers;
}

std::string KeptAnswersNote(const std::vector<size_t>& kept) {
  return common::Args(kept.size() == 1
                          ? common::Tr("EditFiles",
                                       "The answers of question %1 were not all shuffled: an answer refers to the "
                                       "others (\"All of the above\", \"A and C\"), so it keeps its place.")
                          : common::Tr("EditFiles",
                                       "The answers of questions %1 were not all shuffled: an answer refers to the "
                                       "others (\"All of the above\", \"A and C\"), so it keeps its place.",
                                       "%1 is a list of question numbers"),
                      {NumberList(kept)});
}

// Shuffled versions keep a question that points at others ("the previous question", "question 3")
// after the question it names.
std::string KeptQuestionsNote(const std::vector<size_t>& kept) {
  return common::Args(kept.size() == 1
                          ? common::Tr("EditFiles",
                                       "Question %1 was not shuffled freely: it points at another question (\"the "
                                       "previous question\", \"question 3\"), so it stays after the question it names.")
                          : common::Tr("EditFiles",
                                       "Questions %1 were not shuffled freely: they point at other questions (\"the "
                                       "previous question\", \"question 3\"), so each stays after the question it names.",
                                       "%1 is a list of question numbers"),
                      {NumberList(kept)});
}

}  // namespace

void TEditController::PrintQuestions(bool checkedOnly) {
  IPrinter* printer = services_.Printer;
  if (!printer || (!printer->CanPrintToFile() && !printer->HasInstalledPrinter())) {  // the list is slow to ask
    Ask(common::Tr("EditFiles", "No printer installed"), TMsgIcon::Information, TMsgButtons::OK);
    return;
  }
  const TPrintDocument document{fs::path(FileName).filename().string(),
                                 checkedOnly ? List.CheckedQuestions() : List.AllQuestions()};
  std::vector<size_t> positions;  // of the printed questions in the bank, from 1
  for (size_t i = 0; i < List.Count(); ++i)
    if (!checkedOnly || List.Entries[i].Checked) positions.push_back(i + 1);
  try {
    const TPrintReport report = printer->Print(document, PrintChoices);
    const int pages = common::TrCount(report.Pages);  // a plain name: lupdate reads no call in the count
    if (report.Outcome == TPrintOutcome::NothingInRange)
      Ask(common::Args(report.Pages == 1 ? common::Tr("EditFiles",
                                                      "Nothing was printed: the questions fill %n page, and the range "
                                                      "asked for starts at page %1.",
                                                      nullptr, 1)
                                         : common::Tr("EditFiles",
                                                      "Nothing was printed: the questions fill %n pages, and the range "
                                                      "asked for starts at page %1.",
                                                      nullptr, pages),
                       {std::to_string(report.FromPage)}),
          TMsgIcon::Information, TMsgButtons::OK);
    if (report.Outcome == TPrintOutcome::Printed && !report.KeptAnswers.empty())
      Ask(KeptAnswersNote(report.KeptAnswers), TMsgIcon::Information, TMsgButtons::OK);
    if (report.Outcome == TPrintOutcome::Printed && !report.KeptQuestions.empty())
      Ask(KeptQuestionsNote(report.KeptQuestions), TMsgIcon::Information, TMsgButtons::OK);
    if (report.Outcome == TPrintOutcome::Printed && PrintChoices.Options.AnswerSheet)
      SaveTestRecordOf(document, positions);
  } catch (const common::Exception& error) {
    // The job has been given up: nothing of it was kept.
    ShowError(common::Tr("EditFiles", "The questions could not be printed.") + "\r\n" + common::UserMessage(error));
  }
}

fs::path TEditController::TestRecordFolder() const {
  return FileName == Untitled ? QuestionsDir : fs::path(FileName).parent_path();
}

// Marking the answer sheets of a printed test needs its record: it is kept in the bank's folder,
// named after the bank and the test's number, so that every test printed keeps its own.
void TEditController::SaveTestRecordOf(const TPrintDocument& document, const std::vector<size_t>& positions) {
  const questions::TPrintedBank printed(document.Questions, PrintChoices.Options);
  const marking::TTestRecord record = marking::MakeTestRecord(printed, document.Title, positions);
  const std::string stem = FileName == Untitled ? std::string(Untitled) : fs::path(FileName).stem().string();
  const fs::path path = TestRecordFolder() / (stem + " " + record.TestName() + ".test.json");
  try {
    common::WriteFileAtomic(path, marking::WriteTestRecord(record));
  } catch (const common::Exception& error) {
    ShowError(common::Tr("EditFiles", "The test's record, which marking its answer sheets needs, could not be saved.") +
              "\r\n" + common::UserMessage(error));
    return;
  }
  Ask(common::Args(common::Tr("EditFiles", "The test's record, which marking its answer sheets needs, is in %1.",
                              "%1 is a file's path"),
                   {path.string()}),
      TMsgIcon::Information, TMsgButtons::OK);
}

void TEditController::PrintSetup() {
  if (services_.Printer) services_.Printer->Setup();
}

std::optional<fs::path> TEditController::AskSavePath(const TFileDialog& dialog, std::string_view ext) {
  const std::optional<fs::path> chosen = services_.Dialogs.SaveFile(dialog);
  if (!chosen) return std::nullopt;
  // The extension is settled first, so the file asked about is the file written.
  fs::path path = common::ChangeFileExt(*chosen, ext);
  std::error_code ec;
  if (fs::exists(path, ec) &&
      Ask(common::Args(
              common::Tr("EditFiles", "%1 already exists.\r\nDo you want to replace it?", "%1 is a file's path"),
              {path.string()}),
          TMsgIcon::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes)
    return std::nullopt;
  return path;
}

void TEditController::New() {
  if (!QuerySaveChanges()) return;
  StartUntitled();
}

void TEditController::StartUntitled() {
  List.Clear();
  EditMode = emBrowse;
  ReleaseBankLock();
  FileName = Untitled;
  List.FileState = questions::dsUntitled;
  diskStamp_.reset();
  ResetHistory();
  if (services_.Spell) services_.Spell->ForgetChangeAllPairs();
  SetTitle();
  ListChanged();
  ShowQuestion();
  WorkQuestion.PictureName.clear();
  WorkQuestion.PictureRect = {};
  ShowPicture({});
  ThumbnailTicked = true;
}

// Open takes a learning platform's file too: it becomes a new untitled bank through the import.
void TEditController::Open() {
  if (!QuerySaveChanges()) return;
  const std::optional<fs::path> chosen = services_.Dialogs.OpenFile(
      BankFolderDialog(common::Tr("EditFiles", "Open a question file"), ImportFilter(), "*.vk", TDialogFiles::dfBank));
  if (!chosen) return;
  std::string ext = chosen->extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
  if (ext == ".vk") OpenBank(*chosen);
  else ImportFile(*chosen, TImportInto::iiNewBank);
}

void TEditController::LoadStamped(const fs::path& path) {
  // The stamp reads the file on a thread of its own while the questions are read here, so that
  // opening a large bank waits for one reading only. A write meanwhile may reach one reading and
  // not the other, and the stamp would then hide the change from the next save: the file's time is
  // taken before both and after, and when it moved, the file is read again the safe way, stamped
  // first (a change made while the questions are read then shows as a change when saving).
  // A small bank is stamped after its questions are read, on this thread: a thread of its own
  // would cost more than the reading it saves.
  constexpr std::uintmax_t StampAloneBytes = 1 << 20;
  std::error_code ec, sizeError;
  const fs::file_time_type before = fs::last_write_time(path, ec);
  const std::uintmax_t size = fs::file_size(path, sizeError);
  const std::launch stampWhen = !sizeError && size < StampAloneBytes ? std::launch::deferred : std::launch::async;
  std::future<common::TFileStamp> stamping = std::async(stampWhen, [path] {
    return common::StampFile(path, questions::MaxQuestionFileBytes);
  });
  questions::TQuestionList loaded;
  loaded.LoadQuestionFile(path);  // on failure the list stays as it was
  common::TFileStamp stamp = stamping.get();
  std::error_code afterError;
  if (ec || fs::last_write_time(path, afterError) != before || afterError) {
    stamp = common::StampFile(path, questions::MaxQuestionFileBytes);
    loaded.LoadQuestionFile(path);  // replaces what the first reading loaded
  }
  List = std::move(loaded);
  diskStamp_ = stamp;
}

bool TEditController::OpenBank(const fs::path& path) {
  const TOpenAs how = AskAboutBankLock(path);
  if (how == TOpenAs::oaCancel) return false;
  try {
    LoadStamped(path);
  } catch (const questions::EBadFile& error) {
    ShowError(common::UserMessage(error));
    return RecoverWholeQuestions(path);
  } catch (const std::exception& error) {
    ShowError(common::UserMessage(error));
    return false;
  }
  EditMode = emBrowse;
  ResetHistory();
  if (services_.Spell) services_.Spell->ForgetChangeAllPairs();
  ShowFirstQuestion();
  if (how == TOpenAs::oaCopy) {
    // Nothing of it is saved under a name of its own yet.
    ReleaseBankLock();
    FileName = Untitled;
    List.FileState = questions::dsUntitledModified;
    diskStamp_.reset();
    history_.MarkUnsaved();
    SetTitle();
    return true;
  }
  FileName = path.string();
  HoldBank(path, how);
  RecentFiles.Add(path);
  return true;
}

bool TEditController::RecoverWholeQuestions(const fs::path& path) {
  questions::TSalvage salvage;
  try {
    salvage = questions::SalvageQuestionFileAt(path);
  } catch (const std::exception&) {
    return false;  // not a question file at all: nothing to recover
  }
  if (!salvage.Damaged || salvage.Questions.empty()) return false;
  const size_t count = salvage.Questions.size();
  const std::string where =
      salvage.ClaimValid
          ? common::Args(
                common::Tr("EditFiles", "%1 of the %2 in %3 read whole; the damage starts at byte %4, in question %5.",
                           "%1 is a number of questions, %3 the file's name"),
                {QuestionCount(count), std::to_string(salvage.Claimed), common::BareFileName(path),
                 std::to_string(salvage.DamageOffset), std::to_string(count + 1)})
          : common::Args(common::Tr("EditFiles",
                                    "%1 in %2 read whole; the damage starts at byte %3, in the number of questions.",
                                    "%1 is a number of questions, %2 the file's name"),
                         {QuestionCount(count), common::BareFileName(path), std::to_string(salvage.DamageOffset)});
  const std::string text =
      where + "\r\n\r\n" +
      common::Tr("EditFiles", "Recover them into a new untitled document? The damaged file is left as it is.");
  if (Ask(text, TMsgIcon::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes) return false;
  List.Clear();
  for (auto& question : salvage.Questions) List.Add(questions::QuestionCaption(List.Count() + 1), std::move(question));
  ReleaseBankLock();
  FileName = Untitled;
  List.FileState = questions::dsUntitledModified;  // nothing of it is saved anywhere yet
  diskStamp_.reset();
  EditMode = emBrowse;
  ResetHistory();
  history_.MarkUnsaved();
  if (services_.Spell) services_.Spell->ForgetChangeAllPairs();
  ShowFirstQuestion();
  SetTitle();
  return true;
}

void TEditController::OpenRecent(size_t index) {
  if (index >= RecentFiles.Items().size()) return;
  const fs::path path = RecentFiles.Items()[index];
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    Ask(path.string() + "\r\n" +
            common::Tr("EditFiles", "This file no longer exists; it is removed from the recent files."),
        TMsgIcon::Information, TMsgButtons::OK);
    RecentFiles.Remove(path);
    return;
  }
  if (QuerySaveChanges()) OpenBank(path);
}

void TEditController::SaveListTo(const fs::path& path) {
  List.SaveQuestionFile(path);
  try {
    diskStamp_ = common::StampFile(path, questions::MaxQuestionFileBytes);
  } catch (const std::exception&) {
    diskStamp_.reset();  // written, but not readable back: nothing to compare with next time
  }
  history_.MarkSaved();
  // An edit in progress is not in the file: the document still has a change to save, unless the
  // edit is cancelled.
  if (EditMode != emBrowse) {
    stateBeforeEdit_ = List.FileState;
    MarkModified();
  }
  KeepRecoveryCopy();  // gone once nothing is unsaved
}

bool TEditController::Save() {
  if (!StoreEditBeforeSave()) return false;
  if (List.FileState != questions::dsSaved && List.FileState != questions::dsSavedModified) return SaveAs();
  if (ReadOnly) return SaveAs();
  if (diskStamp_ && common::ChangedSince(FileName, *diskStamp_)) {
    const std::string text =
        common::Args(common::Tr("EditFiles",
                                "%1 has been changed by another program since it was opened or last saved.\r\n\r\n"
                                "Yes replaces it with this document, and the other program's changes are lost.\r\n"
                                "No saves this document under another name.\r\nCancel does not save.",
                                "%1 is the bank's file name"),
                     {FileName});
    switch (Ask(text, TMsgIcon::Confirmation, TMsgButtons::YesNoCancelDefaultCancel)) {
      case TMsgResult::Yes: break;
      case TMsgResult::No: return SaveAs();
      default: return false;
    }
  }
  SaveListTo(FileName);
  return true;
}

bool TEditController::SaveAs() {
  if (!StoreEditBeforeSave()) return false;
  const std::optional<fs::path> path =
      AskSavePath(QuestionFileDialog(common::Tr("EditFiles", "Save the question file")), ".vk");
  if (!path) return false;
  SaveListTo(*path);
  FileName = path->string();
  HoldBank(*path, TOpenAs::oaAsUsual);
  RecentFiles.Add(*path);
  return true;
}

namespace {

std::vector<const questions::TMechQuestion*> ImportedQuestions(const questions::TImportResult& result) {
  std::vector<const questions::TMechQuestion*> imported;
  for (const questions::TImportedQuestion& question : result.Questions) imported.push_back(&question.Question);
  return imported;
}

}  // namespace

void TEditController::Import() {
  if (EditMode != emBrowse) return;
  const std::optional<fs::path> chosen = services_.Dialogs.OpenFile(BankFolderDialog(
      common::Tr("EditFiles", "Open a question file"), ImportFilter(), "*.vk", TDialogFiles::dfOtherFiles));
  if (chosen) ImportFile(*chosen, TImportInto::iiThisBank);
}

// The bank changes only once the whole file has been read: a file that cannot be read leaves the
// open bank as it was, also when it was to be replaced by a new one.
void TEditController::ImportFile(const fs::path& file, TImportInto into) {
  const size_t before = into == TImportInto::iiNewBank ? 0 : List.Count();
  const std::string name = common::BareFileName(file);
  questions::TImportResult result;
  TImportRepeats repeats;
  try {
    // A damaged file is refused whole, before any picture is written; pictures written before a
    // failure or a Cancel are taken away again.
    std::optional<TWorkProgress> progress(
        std::in_place, services_.Progress,
        common::Args(common::Tr("EditFiles", "Import %1", "%1 is the name of the file imported"), {name}),
        services_.Clock);
    result = questions::ReadExchangeFile(
        file, progress->Stage(common::Args(common::Tr("EditFiles", "Reading %1", "%1 is a file's name"), {name})));
    repeats.Found = questions::FindRepeats(
        into == TImportInto::iiNewBank ? std::vector<const questions::TMechQuestion*>{} : List.AllQuestions(),
        ImportedQuestions(result));
    if (!repeats.Found.empty()) {
      progress.reset();  // the question is not asked under the progress
      repeats.LeftOut = AskToLeaveOutRepeats(repeats.Found, result, before);
      progress.emplace(
          services_.Progress,
          common::Args(common::Tr("EditFiles", "Import %1", "%1 is the name of the file imported"), {name}),
          services_.Clock);
    }
    common::TNewFiles pictures;
    questions::StorePictures(result, ImagesDir, pictures,
                             progress->Stage(common::Tr("EditFiles", "Storing the pictures")));
    pictures.Keep();
  } catch (const common::ECancelled&) {
    return;
  } catch (const std::exception& error) {
    ShowError(common::UserMessage(error));
    return;
  }
  questions::TQuestions imported;
  imported.reserve(result.Questions.size());
  for (questions::TImportedQuestion& question : result.Questions)
    imported.push_back(std::make_unique<questions::TMechQuestion>(std::move(question.Question)));
  if (into == TImportInto::iiNewBank) StartUntitled();
  List.AppendImported(std::move(imported));  // the document keeps its own name
  if (into == TImportInto::iiNewBank) List.FileState = questions::dsUntitledModified;
  history_.Begin(common::Tr("EditFiles", "Import", "the name of a change, after Undo"), -1);
  history_.Appended(before, List.Count() - before);
  history_.Commit(-1);
  ShowFirstQuestion();
  if (services_.Reports)
    services_.Reports->ShowReport(common::Tr("EditFiles", "Import report"),
                                  ImportReport(result, file, List, before, SIZE_MAX, repeats));
  else if (!result.Skipped.empty() || !result.Notes.empty() || !repeats.Found.empty())
    Ask(ImportReport(result, file, List, before, MaxReportLines, repeats), TMsgIcon::Information, TMsgButtons::OK);
}

bool TEditController::AskToLeaveOutRepeats(const std::vector<questions::TRepeat>& repeats,
                                           questions::TImportResult& result, size_t before) {
  const int repeatCount = common::TrCount(repeats.size());  // a plain name: lupdate reads no call in the count
  std::string text = common::Args(
      repeats.size() == 1
          ? common::Tr("EditFiles",
                       "%n question of the %1 to import repeats questions of the bank or of the same file (the same "
                       "text and answers):",
                       nullptr, 1)
          : common::Tr("EditFiles",
                       "%n questions of the %1 to import repeat questions of the bank or of the same file (the same "
                       "text and answers):",
                       nullptr, repeatCount),
      {std::to_string(result.Questions.size())});
  AppendLines(text, RepeatLines(repeats, before, true), MaxReportLines);
  text += "\r\n\r\n" + common::Tr("EditFiles", "Leave the repeats out? No imports every question.");
  if (Ask(text, TMsgIcon::Confirmation, TMsgButtons::YesNoDefaultNo) != TMsgResult::Yes) return false;
  for (auto repeat = repeats.rbegin(); repeat != repeats.rend(); ++repeat)
    result.Questions.erase(result.Questions.begin() + static_cast<std::ptrdiff_t>(repeat->Imported));
  return true;
}

// An export never replaces the open question file, whatever its format: the bank would be lost.
bool TEditController::IsOpenFile(const fs::path& path) {
  if (List.FileState == questions::dsUntitled || List.FileState == questions::dsUntitledModified ||
      !common::SameFile(path, FileName))
    return false;
  ShowError(
      common::Args(common::Tr("EditFiles", "%1 is the open question file.\r\nExport the questions under another name.",
                              "%1 is a file's path"),
                   {path.string()}));
  return true;
}

std::string TEditController::BankName() const {
  if (List.FileState == questions::dsUntitled || List.FileState == questions::dsUntitledModified) return {};
  return fs::path(FileName).stem().string();
}

void TEditController::ExportQuestionFile() {
  const std::optional<fs::path> path = AskSavePath(BankFolderDialog(common::Tr("EditFiles", "Save the question file"),
                                                                    QuestionFileFilter(), "*.vk", TDialogFiles::dfOtherFiles),
                                                   ".vk");
  if (!path || IsOpenFile(*path)) return;
  List.SaveCheckedQuestions(*path);
}

void TEditController::ExportExchange(questions::TExchangeFormat format) {
  const questions::TExportFormat& entry = questions::ExportFormatOf(format);
  const std::string pattern = "*" + std::string(entry.Extension);
  const std::optional<fs::path> path = AskSavePath(
      BankFolderDialog(std::string(entry.DialogTitle), std::string(entry.FileKind) + " (" + pattern + ")|" + pattern, pattern,
                       TDialogFiles::dfOtherFiles),
      std::string(entry.Extension));
  if (!path || IsOpenFile(*path)) return;
  const std::vector<const questions::TMechQuestion*> checked = List.CheckedQuestions();
  questions::TExportResult result;
  try {
    // A Cancel comes before anything is written, or takes away what was.
    const std::string name = common::BareFileName(*path);
    TWorkProgress progress(services_.Progress,
                           common::Args(common::Tr("EditFiles", "Export %1", "%1 is a file's name"), {name}),
                           services_.Clock);
    result = questions::ExportQuestions(
        checked.empty() ? List.AllQuestions() : checked, format, *path, ImagesDir,
        progress.Stage(common::Args(common::Tr("EditFiles", "Writing %1", "%1 is a file's name"), {name})), BankName());
  } catch (const common::ECancelled&) {
    return;
  }
  std::string text =
      checked.empty()
          ? common::Args(common::Tr("EditFiles", "%1 written to %2.", "%1 is a number of questions, %2 a file's path"),
                         {QuestionCount(result.Written), path->string()})
          : common::Args(common::Tr("EditFiles", "%1, written to %2.", "%1 says which questions, %2 is a file's path"),
                         {TickedScope(result.Written, List.Count()), path->string()});
  if (const auto folder = questions::PictureFolderOf(format, *path); folder && fs::exists(*folder))
    text += "\r\n" +
            common::Args(common::Tr("EditFiles", "Their pictures are in %1.", "%1 is a folder"), {folder->string()});
  if (format == questions::TExchangeFormat::efWebPage)
    text += "\r\n" + common::Tr("EditFiles",
                                "Any browser opens it. The right answers are inside the page: it is for practice, "
                                "not for an exam.");
  if (!result.Notes.empty()) {
    text += "\r\n\r\n" + common::Tr("EditFiles", "Please note:");
    AppendLines(text, result.Notes, MaxReportLines);
  }
  Ask(text, TMsgIcon::Information, TMsgButtons::OK);
}

void TEditController::ExportCheckedHtml() {
  const std::optional<fs::path> path =
      AskSavePath(BankFolderDialog(common::Tr("EditFiles", "Save question file as HTML"),
                                   common::Tr("EditFiles", "HTML file (*.htm)") + "|*.htm", "*.htm",
                                   TDialogFiles::dfOtherFiles),
                  ".htm");
  if (!path || IsOpenFile(*path)) return;
  common::WriteFileAtomic(*path, questions::DocumentHtml(List.CheckedQuestions()) + "\r\n");
}

bool TEditController::StoreEditInProgress() {
  // The edit is kept even without a correct answer; once stored, the editor is browsing again,
  // so that it is not stored twice.
  return EditMode == emBrowse || StoreWorkQuestion(false);
}

bool TEditController::StoreEditBeforeSave() { return !WorkChanged() || StoreEditInProgress(); }

bool TEditController::SaveWithErrorsShown() {
  try {
    return Save();
  } catch (const std::exception& error) {
    ShowError(common::UserMessage(error));
    return false;
  }
}

bool TEditController::AskToSave(const std::string& question) {
  switch (Ask(common::Args(common::Tr("EditFiles", "%1 has changed.", "%1 is the bank's file name"), {FileName}) +
                  "\r\n" + question,
              TMsgIcon::Information, TMsgButtons::YesNoCancel)) {
    case TMsgResult::No: return true;
    case TMsgResult::Yes: break;
    default: return false;
  }
  return StoreEditInProgress() && SaveWithErrorsShown();
}

bool TEditController::QuerySaveChanges() {
  return !List.Modified() || AskToSave(common::Tr("EditFiles", "Do you want to save the changes?"));
}

bool TEditController::QueryClose() {
  const bool close =
      !List.Modified()
          ? Ask(common::Tr("EditFiles", "Exit program"), TMsgIcon::Confirmation, TMsgButtons::YesNo) == TMsgResult::Yes
          : AskToSave(common::Tr("EditFiles", "Do you want to save the changes before closing?"));
  if (close) {
    DropRecoveryCopy();  // a normal end: what was not saved, the teacher chose not to save
    ReleaseBankLock();
  }
  return close;
}

}  // namespace editor
