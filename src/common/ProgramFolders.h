#pragma once
// Where the program finds what it ships with and where it writes what changes. This is the one
// place that asks where the program lies; everything else is given the folders it needs.
//
// Run from the build tree (portable), both are the executable's folder, which holds the data tree
// (Questions/, HTML/Images/, Help/, Spell/). Installed, the executable sits in <prefix>/bin and the
// read-only data in <prefix>/share/duzoruvuro; what the program writes goes to the user's data
// folder ($XDG_DATA_HOME/duzoruvuro, by default ~/.local/share/duzoruvuro).
#include <filesystem>

namespace common {

enum class TInstallKind { ikPortable, ikInstalled };

struct TProgramFolders {
  TInstallKind Kind = TInstallKind::ikPortable;
  std::filesystem::path Data;      // the shipped tree, read-only when installed
  std::filesystem::path UserData;  // where pictures, user dictionaries and the like are written
};

// The folders of the running program.
TProgramFolders ProgramFolders();

// The folders for an executable in exeFolder: installed when exeFolder is a "bin" folder beside
// "share/duzoruvuro", portable otherwise.
TProgramFolders FoldersForExecutable(const std::filesystem::path& exeFolder);

// The user's own data folder of this program ($XDG_DATA_HOME/duzoruvuro, by default
// ~/.local/share/duzoruvuro), whatever the install kind: per-user files such as the recovery copy
// of unsaved work live here. It is not created.
std::filesystem::path UserDataHome();

}  // namespace common
