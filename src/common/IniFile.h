#pragma once
// INI files with the rules of Windows profile files: sections in brackets, "key=value" lines,
// section and key names compared without regard to letter case, spaces around names and values
// ignored, one pair of surrounding quotes removed from a value, lines starting with ";" kept as
// comments. Text is kept as bytes (Windows-1252). Saving is atomic.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class TIniFile {
public:
  // Files larger than this are not read: a settings file is small, and a huge one is damage.
  static constexpr size_t MaxFileSize = 16 * 1024 * 1024;

  TIniFile() = default;
  // Reads path when it exists; a missing or unreadable file gives an empty one (Windows rules).
  // Only a regular file of at most MaxFileSize is read.
  explicit TIniFile(std::filesystem::path path);

  void Parse(std::string_view text);
  std::string Text() const;

  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  bool HasKey(std::string_view section, std::string_view key) const;
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void DeleteKey(std::string_view section, std::string_view key);
  void EraseSection(std::string_view section);
  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(std::string_view section) const;

  const std::filesystem::path& FileName() const { return path_; }
  bool Modified() const { return modified_; }
  // Why the file exists but could not be read, or empty. Such a file is never written over: what
  // it holds would be lost for good. Its owner tells the user that the settings are not kept.
  const std::string& ReadProblem() const { return readProblem_; }
  // Writes the file (atomically) when it changed; throws EFileError on failure, and when the file
  // could not be read.
  void UpdateFile();

private:
  struct TLine {
    std::string text;   // the line as read, for comments and other lines kept verbatim
    std::string key;    // empty for lines that are not "key=value"
    std::string value;
  };
  struct TSection {
    std::string name;
    std::vector<TLine> lines;
  };

  TSection* FindSection(std::string_view name);
  const TSection* FindSection(std::string_view name) const;
  static const TLine* FindKey(const TSection& section, std::string_view key);

  std::filesystem::path path_;
  std::vector<TSection> sections_;  // the first one, without a name, holds lines before any section
  std::string readProblem_;
  bool modified_ = false;
};

// Equal without regard to the letter case of Windows-1252 text.
bool SameTextNoCase(std::string_view a, std::string_view b);

}  // namespace common
