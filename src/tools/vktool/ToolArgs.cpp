/*
 * Options and flags are erased from the word list of TArgs as they are taken. Whatever is left for
 * Positionals is then what no Take call claimed, and a leftover word that looks like an option is
 * a usage error. Positions are 1-based numbers checked against a count. An output is written
 * atomically, then noted on standard error when a bank lock that is not stale names its editor.
 */
#include "tools/vktool/ToolArgs.h"
#include "tools/vktool/ToolText.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <iostream>

#include "common/BankLock.h"
#include "common/Files.h"
#include "common/ProgramFolders.h"
#include "common/Translate.h"

namespace vktool {

// Only the first match is taken. For example, {"-o", "a.txt", "x"} with "-o" returns "a.txt" and
// leaves {"x"}. The next word is the value even when it begins with '-'.
std::optional<std::string> TArgs::TakeOption(std::string_view name) {
  for (size_t i = 0; i < words_.size(); ++i) {
    if (words_[i] != name) continue;
    if (i + 1 >= words_.size())
      throw EUsage(common::Args(common::Tr("vktool", "%1 needs a value", "%1 is an option, as --width"), {name}));
    std::string value = words_[i + 1];
    words_.erase(words_.begin() + static_cast<long>(i), words_.begin() + static_cast<long>(i) + 2);
    return value;
  }
  return std::nullopt;
}

// Only the first match is removed, so a repeated flag leaves a copy that Positionals rejects.
bool TArgs::TakeFlag(std::string_view name) {
  for (size_t i = 0; i < words_.size(); ++i) {
    if (words_[i] == name) {
      words_.erase(words_.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

// Call this after every Take call. Any word longer than one character that begins with '-' is
// rejected: a lone "-" passes, but "-5" does not.
std::vector<std::string> TArgs::Positionals() const {
  for (const std::string& word : words_)
    if (word.size() > 1 && word[0] == '-')
      throw EUsage(common::Args(common::Tr("vktool", "unknown option %1"), {word}));
  return words_;
}

std::vector<std::string> TArgs::Expect(size_t count) const {
  std::vector<std::string> words = Positionals();
  if (words.size() != count) throw UsageError();
  return words;
}

std::string RequireOutput(TArgs& args) {
  std::optional<std::string> output = args.TakeOption("-o");
  if (!output) throw EUsage(common::Tr("vktool", "an output file is needed: -o OUT"));
  return *output;
}

std::string TakeServerRoot(TArgs& args) {
  const std::optional<std::string> root = args.TakeOption("--root");
  return std::filesystem::absolute(root ? std::filesystem::path(*root) : common::PagesRoot(common::ProgramFolders())).string();
}

size_t ParsePosition(std::string_view word, size_t count) {
  size_t value = 0;
  // from_chars reads digits only, with no sign or spaces. The end check rejects "3x", and an empty
  // word or a number too large for size_t fails too.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size())
    throw EUsage(common::Args(common::Tr("vktool", "\"%1\" is not a position"), {word}));
  if (value < 1 || value > count)
    throw EUsage(common::Args(common::Tr("vktool", "position %1 is outside 1..%2"),
                              {std::to_string(value), std::to_string(count)}));
  return value;
}

std::vector<size_t> ParsePositions(std::string_view list, size_t count) {
  std::vector<size_t> positions;
  while (true) {
    const size_t comma = list.find(',');
    // For "2,5", the first piece is "2"; the rest, "5", has no comma, so the loop ends with {2,
    // 5}. An empty piece, as in "2,", fails, and duplicates are kept.
    positions.push_back(ParsePosition(list.substr(0, comma), count));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return positions;
}

void WriteOutput(const std::filesystem::path& path, std::string_view data) {
  common::WriteFileAtomic(path, data);
  // The note comes only after the write has succeeded; a failing write throws first.
  NoteOpenBank(path);
}

void NoteOpenBank(const std::filesystem::path& path) {
  if (const std::optional<common::TBankLockOwner> owner = common::ReadBankLock(path);
      owner && common::LockState(*owner, static_cast<int64_t>(std::time(nullptr))) != common::TBankLockState::blStale)
    std::cerr << "vktool: "
              << common::Args(common::Tr("vktool",
                                         "note: %1 is open in the editor of %2, which notices the change",
                                         "%1 is a bank's path; %2 names a user, a machine and a time"),
                              {Shown(path.string()), Shown(common::DescribeOwner(*owner))})
              << "\n";
}

void WriteStdout(std::string_view data) {
  std::fwrite(data.data(), 1, data.size(), stdout);
  std::fflush(stdout);
}

}  // namespace vktool
