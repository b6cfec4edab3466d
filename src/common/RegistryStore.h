#pragma once
// The per-user registry of the program's Windows heritage, kept as an INI file under
// $XDG_CONFIG_HOME (by default ~/.config): each registry key is a section named by its path below
// HKEY_CURRENT_USER ("Software\Orvane\Duzoruvuro\alice"), each string value a key of it. Key and
// value names, like the registry's, ignore letter case.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/IniFile.h"

namespace common {

class TRegistryStore {
public:
  // The store of the current user: $XDG_CONFIG_HOME/duzoruvuro/registry.ini.
  static std::filesystem::path DefaultFile();

  explicit TRegistryStore(std::filesystem::path file = DefaultFile());

  bool ReadString(std::string_view key, std::string_view name, std::string& value) const;
  void WriteString(std::string_view key, std::string_view name, std::string_view value);
  void DeleteKey(std::string_view key);
  std::vector<std::string> ValueNames(std::string_view key) const;
  // Why the store's file exists but could not be read, or empty; such a store keeps nothing.
  const std::string& ReadProblem() const { return ini_.ReadProblem(); }
  // Writes the changes (atomically, creating the folder); throws EFileError on failure.
  void Flush();

private:
  TIniFile ini_;
};

}  // namespace common
