/*
 * Maps registry calls onto an INI file. Each method first passes its key path through NormalKey to
 * get the section name, and each value is an entry of that section. Changes stay in the TIniFile
 * until Flush writes them.
 */
#include "common/RegistryStore.h"

#include <cstdlib>

namespace common {
namespace {

// Registry paths may be written with either slash and with doubled separators.
std::string NormalKey(std::string_view key) {
  std::string out;
  for (const char ch : key) {
    const char c = ch == '/' ? '\\' : ch;
    // Turns slashes into backslashes and drops leading and doubled separators, so "/Software//A/"
    // becomes "Software\A" once trailing ones go below.
    if (c == '\\' && (out.empty() || out.back() == '\\')) continue;
    out.push_back(c);
  }
  while (!out.empty() && out.back() == '\\') out.pop_back();
  return out;
}

}  // namespace

std::filesystem::path TRegistryStore::DefaultFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path folder;
  if (config && *config) {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    // Without HOME, the relative folder .config under the working directory is used.
    folder = std::filesystem::path(home && *home ? home : ".") / ".config";
  }
  return folder / "duzoruvuro" / "registry.ini";
}

TRegistryStore::TRegistryStore(std::filesystem::path file) : ini_(std::move(file)) {}

bool TRegistryStore::ReadString(std::string_view key, std::string_view name, std::string& value) const {
  const std::string section = NormalKey(key);
  // HasKey tells a missing value from an empty one, which the "" default alone could not.
  if (!ini_.HasKey(section, name)) return false;
  value = ini_.ReadString(section, name, "");
  return true;
}

void TRegistryStore::WriteString(std::string_view key, std::string_view name, std::string_view value) {
  ini_.WriteString(NormalKey(key), name, value);
}

void TRegistryStore::DeleteKey(std::string_view key) { ini_.EraseSection(NormalKey(key)); }

std::vector<std::string> TRegistryStore::ValueNames(std::string_view key) const { return ini_.KeyNames(NormalKey(key)); }

void TRegistryStore::Flush() {
  // Nothing is written when nothing changed, so a store that was never modified creates neither
  // folder nor file.
  if (!ini_.Modified()) return;
  std::error_code ec;
  // An error making the folder is not reported here; the file is written regardless.
  std::filesystem::create_directories(ini_.FileName().parent_path(), ec);
  ini_.UpdateFile();
}

}  // namespace common
