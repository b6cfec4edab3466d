/*
 * Reads a settings file into sections of lines that keep their read text, so that a save rewrites
 * only the keys that were set and carries comments and other lines through. The constructor reads
 * the file once and Parse splits it. Lookups and edits find sections and keys without regard to
 * case, and every real edit sets modified_. UpdateFile writes Text() atomically, and only after a
 * change. Entry 0 of sections_ is the unnamed section that holds lines before any header, and name
 * lookups skip it.
 */
#include "common/IniFile.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Exception.h"
#include "common/Files.h"
#include "common/Translate.h"

namespace common {
namespace {

// The carriage return is trimmed as a space, so files with CRLF line ends parse like LF ones.
std::string_view Trim(std::string_view text) {
  const auto space = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

std::string Unquote(std::string_view value) {
  // Only a matching pair is removed: 'abc' gives abc, while "abc' and a lone quote stay as they
  // are.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

// A value that reading would change (edge spaces trimmed, a pair of quotes removed) is written
// inside double quotes, so that it reads back as it was.
std::string Protected(const std::string& value) {
  // A value of " a" trims to "a", so it is written as "" a"", which Trim and Unquote read back as
  // " a".
  if (value != Unquote(Trim(value))) return "\"" + value + "\"";
  return value;
}

}  // namespace

bool SameTextNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Win1252Lower(static_cast<unsigned char>(a[i])) != Win1252Lower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

TIniFile::TIniFile(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ec;
  // A missing file leaves sections_ empty, and WriteString adds the unnamed section before its
  // first key.
  if (!std::filesystem::exists(std::filesystem::status(path_, ec))) return;
  try {
    Parse(ReadRegularFile(path_, MaxFileSize));
  } catch (const Exception& error) {
    // An unreadable settings file reads as empty, as the platform's profile functions do.
    readProblem_ = error.what();
  }
}

void TIniFile::Parse(std::string_view text) {
  sections_.assign(1, TSection{});
  if (text.size() > MaxFileSize) text = text.substr(0, MaxFileSize);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // When the last line has no '\n', find gives npos, so substr takes the rest and the whole text
    // is consumed.
    const std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::string_view line = Trim(raw);
    // "[Name]" gives Name, and "[Name" with no ']' takes the rest after the bracket. A lone "[" is
    // kept as a plain line.
    if (line.size() >= 2 && line.front() == '[') {
      const size_t close = line.find(']');
      sections_.push_back({std::string(Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1))), {}});
      continue;
    }
    // key stays empty for blank lines, comments and lines that start with '=', and Text writes
    // those back verbatim.
    TLine entry{std::string(Trim(raw)), "", ""};
    const size_t equals = line.find('=');
    if (!line.empty() && line.front() != ';' && equals != std::string_view::npos && equals > 0) {
      entry.key = std::string(Trim(line.substr(0, equals)));
      entry.value = Unquote(Trim(line.substr(equals + 1)));
    }
    sections_.back().lines.push_back(std::move(entry));
  }
  modified_ = false;
}

std::string TIniFile::Text() const {
  std::string out;
  for (size_t i = 0; i < sections_.size(); ++i) {
    const TSection& section = sections_[i];
    // Section 0 has no header. Key lines are rebuilt as key=value, so spaces around '=' are not
    // kept.
    if (i > 0) out += "[" + section.name + "]\r\n";
    for (const TLine& line : section.lines)
      out += (line.key.empty() ? line.text : line.key + "=" + Protected(line.value)) + "\r\n";
  }
  return out;
}

TIniFile::TSection* TIniFile::FindSection(std::string_view name) {
  // The search starts at 1, so no name, the empty one included, finds the unnamed leading section.
  for (size_t i = 1; i < sections_.size(); ++i)
    if (SameTextNoCase(sections_[i].name, name)) return &sections_[i];
  return nullptr;
}

const TIniFile::TSection* TIniFile::FindSection(std::string_view name) const {
  return const_cast<TIniFile*>(this)->FindSection(name);
}

// Only the first of duplicate keys is found, so later duplicates are neither read nor updated.
const TIniFile::TLine* TIniFile::FindKey(const TSection& section, std::string_view key) {
  for (const TLine& line : section.lines)
    if (!line.key.empty() && SameTextNoCase(line.key, key)) return &line;
  return nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  const TSection* found = FindSection(section);
  const TLine* line = found ? FindKey(*found, key) : nullptr;
  return line ? line->value : std::string(defaultValue);
}

bool TIniFile::HasKey(std::string_view section, std::string_view key) const {
  const TSection* found = FindSection(section);
  return found && FindKey(*found, key);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (sections_.empty()) sections_.emplace_back();
  TSection* found = FindSection(section);
  if (!found) {
    sections_.push_back({std::string(section), {}});
    found = &sections_.back();
  }
  // Values are stored on one line; line breaks cannot be kept in this format.
  std::string clean(value);
  std::replace(clean.begin(), clean.end(), '\r', ' ');
  std::replace(clean.begin(), clean.end(), '\n', ' ');
  // The const_cast only drops the const that FindKey adds; found itself points to a section that
  // may be changed.
  if (auto* line = const_cast<TLine*>(FindKey(*found, key))) {
    // Writing the same value leaves modified_ unchanged, so UpdateFile does not rewrite the file.
    if (line->value == clean) return;
    line->value = clean;
  } else {
    // New keys go after the last key of the section, before trailing blank lines.
    auto at = found->lines.end();
    while (at != found->lines.begin() && std::prev(at)->key.empty() && std::prev(at)->text.empty()) --at;
    found->lines.insert(at, TLine{"", std::string(key), clean});
  }
  modified_ = true;
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
  TSection* found = FindSection(section);
  if (!found) return;
  // Every line with that key is removed, duplicates included.
  const auto erased = std::erase_if(found->lines, [&](const TLine& line) { return !line.key.empty() && SameTextNoCase(line.key, key); });
  if (erased) modified_ = true;
}

void TIniFile::EraseSection(std::string_view section) {
  // The unnamed first section is never erased, and every section of that name is.
  const auto erased = std::erase_if(sections_, [&](const TSection& s) { return &s != &sections_.front() && SameTextNoCase(s.name, section); });
  if (erased) modified_ = true;
}

std::vector<std::string> TIniFile::SectionNames() const {
  std::vector<std::string> names;
  for (size_t i = 1; i < sections_.size(); ++i) names.push_back(sections_[i].name);
  return names;
}

std::vector<std::string> TIniFile::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  if (const TSection* found = FindSection(section))
    for (const TLine& line : found->lines)
      if (!line.key.empty()) names.push_back(line.key);
  return names;
}

void TIniFile::UpdateFile() {
  // The check comes before readProblem_, so an unreadable file that was never edited raises no
  // error.
  if (!modified_) return;
  if (!readProblem_.empty())
    throw EFileError(readProblem_ + Tr("IniFile", "; it is not written over, and these settings are not kept"));
  WriteFileAtomic(path_, Text());
  modified_ = false;
}

}  // namespace common
