#pragma once
// What the About box shows: the splash picture and the version line.
#include <filesystem>
#include <string>
#include <string_view>

namespace editor {

namespace fs = std::filesystem;

// The first three numbers of a version ("1.0.1.7" gives "1.0.1"; the build is not shown); empty
// when version does not start with three numbers.
std::string VersionText(std::string_view version);
// "Question Editor- version " and the program's own version text.
std::string VersionLine();
// The program's version, as "1.0.0".
std::string ProgramVersion();
// The About box's picture below the program's folder base.
fs::path SplashPicturePath(const fs::path& base);

}  // namespace editor
