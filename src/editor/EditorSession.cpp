/*
 * Keeps the editor's settings between runs under one registry key: recent files, each file
 * dialog's last folder, window geometry, splitters, language and print choices. Load reads each
 * value that is present and leaves the defaults for the rest. Save deletes the key and writes
 * everything again. TRememberingFileDialogs wraps another IFileDialogs. It starts each dialog in
 * the folder last chosen under the same title, and records the new folder after a choice.
 */
#include "editor/EditorSession.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "marking/AnswerSheet.h"
#include "questions/TestVersions.h"

namespace editor {

namespace {

// Recent files are stored as Recent1, Recent2 and so on. Each dialog's folder is stored as
// "Folder:" followed by the dialog's title.
constexpr std::string_view RecentPrefix = "Recent", FolderPrefix = "Folder:";

// A settings value holds one line: a name with a line break would come back as another name.
bool Storable(const fs::path& name) { return name.string().find_first_of("\r\n") == std::string::npos; }

// A number kept as text; a value out of range, or no number, leaves the default.
template <class T>
void ReadNumber(const common::TRegistryStore& store, std::string_view name, uint64_t low, uint64_t high, T& value) {
  std::string text;
  if (!store.ReadString(TEditorSession::Key, name, text)) return;
  uint64_t number = 0;
  // The whole text must be one unsigned number. Text such as "12x" or "-1", or a number that
  // overflows 64 bits, fails here and leaves the default.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // A number outside low..high also leaves the default; for example, a PrintAnswerKey of 3.
  if (error == std::errc() && end == text.data() + text.size() && number >= low && number <= high)
    value = static_cast<T>(number);
}

template <class T> void WriteNumber(common::TRegistryStore& store, std::string_view name, T value) {
  // Written as unsigned decimal text, which is the form ReadNumber reads back.
  store.WriteString(TEditorSession::Key, name, std::to_string(static_cast<uint64_t>(value)));
}

void LoadPrintChoices(const common::TRegistryStore& store, TPrintChoices& print) {
  ReadNumber(store, "PrintRange", 0, 1, print.Range);
  ReadNumber(store, "PrintFrom", 1, 1 << 20, print.FromPage);
  ReadNumber(store, "PrintTo", 1, 1 << 20, print.ToPage);
  questions::TPrintOptions& o = print.Options;
  ReadNumber(store, "PrintAnswerKey", 0, 2, o.AnswerKey);
  ReadNumber(store, "PrintNameLine", 0, 1, o.NameLine);
  ReadNumber(store, "PrintVersions", 1, questions::MaxVersions, o.Versions.Versions);
  ReadNumber(store, "PrintShuffle", 0, 3, o.Versions.Shuffle);
  ReadNumber(store, "PrintFirstAsInBank", 0, 1, o.Versions.FirstAsInBank);
  ReadNumber(store, "PrintSeed", 0, UINT64_MAX, o.Versions.Seed);  // the last print's, to print it again
  ReadNumber(store, "PrintKeyPlacement", 0, 1, o.KeyPlacement);
  ReadNumber(store, "PrintAnswerSheet", 0, 1, o.AnswerSheet);
  ReadNumber(store, "PrintPupilDigits", 0, marking::TAnswerSheetGeometry::MaxPupilDigits, o.PupilDigits);
}

void SavePrintChoices(common::TRegistryStore& store, const TPrintChoices& print) {
  WriteNumber(store, "PrintRange", print.Range);
  WriteNumber(store, "PrintFrom", print.FromPage);
  WriteNumber(store, "PrintTo", print.ToPage);
  const questions::TPrintOptions& o = print.Options;
  WriteNumber(store, "PrintAnswerKey", o.AnswerKey);
  WriteNumber(store, "PrintNameLine", o.NameLine);
  WriteNumber(store, "PrintVersions", o.Versions.Versions);
  WriteNumber(store, "PrintShuffle", o.Versions.Shuffle);
  WriteNumber(store, "PrintFirstAsInBank", o.Versions.FirstAsInBank);
  WriteNumber(store, "PrintSeed", o.Versions.Seed);
  WriteNumber(store, "PrintKeyPlacement", o.KeyPlacement);
  WriteNumber(store, "PrintAnswerSheet", o.AnswerSheet);
  WriteNumber(store, "PrintPupilDigits", o.PupilDigits);
}

}  // namespace

void TRecentFiles::Add(const fs::path& file) {
  // Removing first means that adding a file already listed moves it to the front rather than
  // listing it twice.
  Remove(file);
  items_.insert(items_.begin(), file);
  // Past MaxCount the oldest entries at the end drop off.
  if (items_.size() > MaxCount) items_.resize(MaxCount);
}

void TRecentFiles::Remove(const fs::path& file) { std::erase(items_, file); }

// Empty names and repeats are skipped, keeping the first of each, and the list stops at MaxCount
// entries.
void TRecentFiles::Assign(std::vector<fs::path> files) {
  items_.clear();
  for (fs::path& file : files)
    if (!file.empty() && items_.size() < MaxCount && std::find(items_.begin(), items_.end(), file) == items_.end())
      items_.push_back(std::move(file));
}

void TEditorSession::Load(const common::TRegistryStore& store) {
  SettingsProblem = store.ReadProblem();
  std::vector<fs::path> recent;
  std::string value;
  // A missing RecentN is skipped; the later ones are still read.
  for (size_t i = 1; i <= TRecentFiles::MaxCount; ++i)
    if (store.ReadString(Key, std::string(RecentPrefix) + std::to_string(i), value)) recent.emplace_back(value);
  Recent.Assign(std::move(recent));
  // The name after the prefix is the dialog's title; empty folder values are ignored.
  for (const std::string& name : store.ValueNames(Key))
    if (name.starts_with(FolderPrefix) && store.ReadString(Key, name, value) && !value.empty())
      lastFolders_[name.substr(FolderPrefix.size())] = value;
  if (store.ReadString(Key, "WindowGeometry", value)) WindowGeometry = value;
  if (store.ReadString(Key, "Splitters", value)) Splitters = value;
  if (store.ReadString(Key, "Language", value)) Language = value;
  LoadPrintChoices(store, Print);
}

void TEditorSession::Save(common::TRegistryStore& store) const {
  store.DeleteKey(Key);  // recent entries that were removed must not come back
  size_t number = 0;
  for (const fs::path& file : Recent.Items())
    if (Storable(file)) store.WriteString(Key, std::string(RecentPrefix) + std::to_string(++number), file.string());
  for (const auto& [dialog, folder] : lastFolders_)
    if (Storable(folder)) store.WriteString(Key, std::string(FolderPrefix) + dialog, folder.string());
  store.WriteString(Key, "WindowGeometry", WindowGeometry);
  store.WriteString(Key, "Splitters", Splitters);
  // An empty language is not written, so that Load leaves its Language as it was.
  if (!Language.empty()) store.WriteString(Key, "Language", Language);
  SavePrintChoices(store, Print);
}

std::optional<fs::path> TEditorSession::LastFolder(std::string_view dialog) const {
  const auto found = lastFolders_.find(dialog);
  if (found == lastFolders_.end()) return std::nullopt;
  return found->second;
}

void TEditorSession::SetLastFolder(std::string_view dialog, const fs::path& folder) {
  // An empty folder never replaces a remembered one.
  if (!folder.empty()) lastFolders_[std::string(dialog)] = folder;
}

std::optional<fs::path> TRememberingFileDialogs::OpenFile(const TFileDialog& dialog) {
  return Show(dialog, &IFileDialogs::OpenFile);
}

std::optional<fs::path> TRememberingFileDialogs::SaveFile(const TFileDialog& dialog) {
  return Show(dialog, &IFileDialogs::SaveFile);
}

std::optional<fs::path> TRememberingFileDialogs::OpenPicture(const TFileDialog& dialog) {
  return Show(dialog, &IFileDialogs::OpenPicture);
}

std::optional<fs::path> TRememberingFileDialogs::Show(TFileDialog dialog, TShow show) {
  std::error_code ec;
  // The remembered folder is used only for sfLastUsed dialogs, and only while it is still a
  // directory. The error_code overload makes a failed check count as "no folder" instead of
  // throwing.
  if (const std::optional<fs::path> last = session_.LastFolder(dialog.Title);
      dialog.Start == TStartFolder::sfLastUsed && last && fs::is_directory(*last, ec))
    dialog.InitialDir = *last;
  std::optional<fs::path> chosen = (dialogs_.*show)(dialog);
  // A cancelled dialog records nothing; otherwise the chosen file's folder is kept under the
  // dialog's title.
  if (chosen) session_.SetLastFolder(dialog.Title, chosen->parent_path());
  return chosen;
}

}  // namespace editor
