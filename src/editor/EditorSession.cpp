#include "editor/EditorSession.h"

#include <algorithm>

namespace editor {

namespace {

constexpr std::string_view RecentPrefix = "Recent", FolderPrefix = "Folder:";

// A settings value holds one line: a name with a line break would come back as another name.
bool Storable(const fs::path& name) { return name.string().find_first_of("\r\n") == std::string::npos; }

}  // namespace

void TRecentFiles::Add(const fs::path& file) {
  Remove(file);
  items_.insert(items_.begin(), file);
  if (items_.size() > MaxCount) items_.resize(MaxCount);
}

void TRecentFiles::Remove(const fs::path& file) { std::erase(items_, file); }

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
  for (size_t i = 1; i <= TRecentFiles::MaxCount; ++i)
    if (store.ReadString(Key, std::string(RecentPrefix) + std::to_string(i), value)) recent.emplace_back(value);
  Recent.Assign(std::move(recent));
  for (const std::string& name : store.ValueNames(Key))
    if (name.starts_with(FolderPrefix) && store.ReadString(Key, name, value) && !value.empty())
      lastFolders_[name.substr(FolderPrefix.size())] = value;
  if (store.ReadString(Key, "WindowGeometry", value)) WindowGeometry = value;
  if (store.ReadString(Key, "Splitters", value)) Splitters = value;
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
}

std::optional<fs::path> TEditorSession::LastFolder(std::string_view dialog) const {
  const auto found = lastFolders_.find(dialog);
  if (found == lastFolders_.end()) return std::nullopt;
  return found->second;
}

void TEditorSession::SetLastFolder(std::string_view dialog, const fs::path& folder) {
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
  if (const std::optional<fs::path> last = session_.LastFolder(dialog.Title);
      dialog.Start == TStartFolder::sfLastUsed && last && fs::is_directory(*last, ec))
    dialog.InitialDir = *last;
  std::optional<fs::path> chosen = (dialogs_.*show)(dialog);
  if (chosen) session_.SetLastFolder(dialog.Title, chosen->parent_path());
  return chosen;
}

}  // namespace editor
