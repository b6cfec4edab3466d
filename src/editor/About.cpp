/*
 * Reduces the build's version string to its three leading numbers, puts them into the translated
 * About box version line, and finds the splash picture below a given folder without regard to the
 * case of its name.
 */
#include "editor/About.h"

#include <charconv>

#include "common/Files.h"
#include "common/Translate.h"

namespace editor {

std::string VersionText(std::string_view version) {
  std::string text;
  const char* at = version.data();
  const char* end = version.data() + version.size();
  for (int part = 0; part < 3; ++part) {
    if (part > 0) {
      if (at == end || *at != '.') return {};
      ++at;
    }
    unsigned number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    // Each part must be digits worth at most 0xFFFF, and parts are joined by single dots: "1.x.3"
    // gives empty text.
    if (error != std::errc() || number > 0xFFFF) return {};
    text += (part > 0 ? "." : "") + std::to_string(number);
    at = next;
  }
  return text;
}

std::string ProgramVersion() { return VersionText(DUZ_VERSION); }

std::string VersionLine() {
  return common::Args(common::Tr("About", "Question Editor- version %1", "%1 is the version number"),
                      {ProgramVersion()});
}

fs::path SplashPicturePath(const fs::path& base) {
  return common::ResolvePathNoCase(base / "HTML" / "images" / "Splash_NB.jpg");
}

}  // namespace editor
