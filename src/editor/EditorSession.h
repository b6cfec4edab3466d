#pragma once
// What the editor remembers from one session to the next: the recent banks, the folder each file
// dialog was last used in, and the window's place, state and splitters (as texts the window
// makes). It lives in the user's settings store, beside the spelling settings.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/RegistryStore.h"
#include "editor/EditorPlatform.h"

namespace editor {

namespace fs = std::filesystem;

// The banks opened or saved most recently, the latest first, each once.
class TRecentFiles {
public:
  static constexpr size_t MaxCount = 8;
  const std::vector<fs::path>& Items() const { return items_; }
  void Add(const fs::path& file);
  void Remove(const fs::path& file);
  void Assign(std::vector<fs::path> files);  // as stored: empty names and repeats dropped, at most MaxCount

private:
  std::vector<fs::path> items_;
};

class TEditorSession {
public:
  static constexpr std::string_view Key = "Software\\Orvane\\Duzoruvuro\\Editor";

  void Load(const common::TRegistryStore& store);
  void Save(common::TRegistryStore& store) const;

  // The folder the dialog of that title was last left in, if any.
  std::optional<fs::path> LastFolder(std::string_view dialog) const;
  void SetLastFolder(std::string_view dialog, const fs::path& folder);

  TRecentFiles Recent;
  std::string WindowGeometry, Splitters;  // as the window writes them
  TPrintChoices Print;                    // of the last print (a new seed for every print)
  std::string Language;                   // chosen in Options ("de", "pt_BR"); empty: the desktop's
  // Why the settings file could not be read (empty when it could): then nothing of this session
  // is kept, and the user is told once.
  std::string SettingsProblem;

private:
  std::map<std::string, fs::path, std::less<>> lastFolders_;
};

// File dialogs that open in the folder where the dialog of the same title was last left, and
// otherwise where the editor asks them to.
class TRememberingFileDialogs : public IFileDialogs {
public:
  TRememberingFileDialogs(IFileDialogs& dialogs, TEditorSession& session) : dialogs_(dialogs), session_(session) {}
  std::optional<fs::path> OpenFile(const TFileDialog& dialog) override;
  std::optional<fs::path> SaveFile(const TFileDialog& dialog) override;
  std::optional<fs::path> OpenPicture(const TFileDialog& dialog) override;

private:
  using TShow = std::optional<fs::path> (IFileDialogs::*)(const TFileDialog&);
  std::optional<fs::path> Show(TFileDialog dialog, TShow show);
  IFileDialogs& dialogs_;
  TEditorSession& session_;
};

}  // namespace editor
