/*
 * Decides from the executable's folder whether the program is installed or portable, and derives
 * from that where data is read, written and seeded. FoldersForExecutable picks the kind and its
 * two folders; SeedUserData, BanksFolder and PagesRoot act on them, and UserDataHome supplies the
 * user's folder for the installed case.
 */
#include "common/ProgramFolders.h"

#include <cstdlib>

#include "common/Files.h"

namespace common {

namespace {

fs::path EnvPath(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset.
  return value && *value ? fs::path(value) : fs::path();
}

}  // namespace

fs::path UserDataHome() {
  fs::path base = EnvPath("XDG_DATA_HOME");
  if (base.empty() || base.is_relative()) {  // the XDG rules ignore relative values
    const fs::path home = EnvPath("HOME");
    // Without HOME, the temporary folder stands in for home.
    base = (home.empty() ? fs::temp_directory_path() : home) / ".local" / "share";
  }
  return base / "duzoruvuro";
}

TProgramFolders FoldersForExecutable(const fs::path& exeFolder) {
  const fs::path shared = exeFolder.parent_path() / "share" / "duzoruvuro";
  std::error_code ec;
  // Both conditions are needed: a bin folder without the shared data tree counts as portable.
  if (exeFolder.filename() == "bin" && fs::is_directory(shared, ec))
    return {TInstallKind::ikInstalled, shared, UserDataHome()};
  return {TInstallKind::ikPortable, exeFolder, exeFolder};
}

bool SeedUserData(const TProgramFolders& folders, const fs::path& relative) {
  if (folders.Kind != TInstallKind::ikInstalled) return true;
  const fs::path from = folders.Data / relative, to = folders.UserData / relative;
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return true;
  bool complete = true;
  // An error from the iterator ends the loop and makes the result false; errors for one entry go
  // into step, so the remaining entries are still copied.
  for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path target = to / fs::relative(it->path(), from);
    std::error_code step;
    if (it->is_directory(step)) {
      fs::create_directories(target, step);
    } else if (it->is_regular_file(step) && !fs::exists(target, step)) {
      fs::create_directories(target.parent_path(), step);
      // Installed files are read-only; the user's copies must be theirs to replace.
      if (fs::copy_file(it->path(), target, step))
        fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, step);
    }
    if (step) complete = false;
  }
  return complete && !ec;
}

fs::path BanksFolder(const TProgramFolders& folders) {
  if (folders.Kind == TInstallKind::ikPortable) return ResolvePathNoCase(folders.Data / "Questions");
  const fs::path home = EnvPath("HOME");
  std::error_code ec;
  if (home.empty()) return fs::current_path(ec);
  // Documents is used only when it exists; otherwise home itself.
  return fs::is_directory(home / "Documents", ec) ? home / "Documents" : home;
}

fs::path PagesRoot(const TProgramFolders& folders) {
  std::error_code ec;
  const fs::path user = folders.UserData / "HTML";
  // The user's HTML folder replaces the shipped one as soon as it exists, whatever it holds.
  return fs::is_directory(user, ec) ? user : folders.Data / "HTML";
}

TProgramFolders ProgramFolders() { return FoldersForExecutable(ProgramFolder()); }

}  // namespace common
