#pragma once
// Where the program finds what it ships with and where it writes what changes. This is the one
// place that asks where the program lies; everything else is given the folders it needs.
//
// Run from the build tree (portable), both are the executable's folder, which holds the data tree
// (Questions/, HTML/Images/, Help/, Spell/). Installed, the executable sits in <prefix>/bin and the
// read-only data in <prefix>/share/duzoruvuro; what the program writes goes to the user's data
// folder ($XDG_DATA_HOME/duzoruvuro, by default ~/.local/share/duzoruvuro).
#include <filesystem>
#include <utility>

namespace common {

enum class TInstallKind { ikPortable, ikInstalled };

struct TProgramFolders {
  TProgramFolders() = default;
  // A portable program in that folder: it reads and writes its data tree there.
  TProgramFolders(const std::filesystem::path& folder)  // NOLINT: a folder is a portable program
      : Data(folder), UserData(folder) {}
  TProgramFolders(TInstallKind kind, std::filesystem::path data, std::filesystem::path userData)
      : Kind(kind), Data(std::move(data)), UserData(std::move(userData)) {}

  TInstallKind Kind = TInstallKind::ikPortable;
  std::filesystem::path Data;      // the shipped tree, read-only when installed
  std::filesystem::path UserData;  // where pictures, user dictionaries and the like are written
};

// The folders of the running program.
TProgramFolders ProgramFolders();

// The folders for an executable in exeFolder: installed when exeFolder is a "bin" folder beside
// "share/duzoruvuro", portable otherwise.
TProgramFolders FoldersForExecutable(const std::filesystem::path& exeFolder);

// Installed, copies what the user's data folder lacks of the shipped folder relative (its files,
// folder by folder) from the shipped tree, so that the user starts with the samples; existing
// files are kept. Portable, it does nothing. False when something could not be copied.
bool SeedUserData(const TProgramFolders& folders, const std::filesystem::path& relative);

// Where the file dialogs of the user's banks start: the shipped "Questions" folder for a program
// run from its build folder; installed, the user's Documents folder (or home when it has none),
// never the read-only shipped one.
std::filesystem::path BanksFolder(const TProgramFolders& folders);

// The pages' server root: the user's HTML folder, or the shipped one while the user has none.
std::filesystem::path PagesRoot(const TProgramFolders& folders);

// The user's own data folder of this program ($XDG_DATA_HOME/duzoruvuro, by default
// ~/.local/share/duzoruvuro), whatever the install kind: per-user files such as the recovery copy
// of unsaved work live here. It is not created.
std::filesystem::path UserDataHome();

}  // namespace common
