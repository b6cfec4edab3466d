#include "common/ProgramFolders.h"

#include <cstdlib>

#include "common/Files.h"

namespace common {

namespace {

fs::path EnvPath(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? fs::path(value) : fs::path();
}

}  // namespace

fs::path UserDataHome() {
  fs::path base = EnvPath("XDG_DATA_HOME");
  if (base.empty() || base.is_relative()) {  // the XDG rules ignore relative values
    const fs::path home = EnvPath("HOME");
    base = (home.empty() ? fs::temp_directory_path() : home) / ".local" / "share";
  }
  return base / "duzoruvuro";
}

TProgramFolders FoldersForExecutable(const fs::path& exeFolder) {
  const fs::path shared = exeFolder.parent_path() / "share" / "duzoruvuro";
  std::error_code ec;
  if (exeFolder.filename() == "bin" && fs::is_directory(shared, ec))
    return {TInstallKind::ikInstalled, shared, UserDataHome()};
  return {TInstallKind::ikPortable, exeFolder, exeFolder};
}

TProgramFolders ProgramFolders() { return FoldersForExecutable(ProgramFolder()); }

}  // namespace common
