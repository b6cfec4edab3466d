#pragma once
// Command-line plumbing shared by vktool's commands.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Exception.h"

namespace vktool {

// A mistake in how the tool was called: the message is printed and the tool exits with 2.
class EUsage : public common::Exception {
public:
  using common::Exception::Exception;
};

class TArgs {
public:
  // words: what follows the command's name; usage: the command's usage, shown after a mistake.
  TArgs(std::vector<std::string> words, std::string usage) : words_(std::move(words)), usage_(std::move(usage)) {}

  // Removes "--name VALUE" and returns VALUE, or nothing when the option is absent.
  std::optional<std::string> TakeOption(std::string_view name);
  // Removes "--name" and tells whether it was there.
  bool TakeFlag(std::string_view name);
  // The remaining words, after every option has been taken; an unknown "--x" is a usage error.
  std::vector<std::string> Positionals() const;
  // Exactly count positionals, or the usage error.
  std::vector<std::string> Expect(size_t count) const;
  // The error for a call that does not fit the command: it shows the command's usage.
  EUsage UsageError() const { return EUsage(usage_); }

private:
  std::vector<std::string> words_;
  std::string usage_;
};

// Removes "-o OUT" and returns OUT; without it, a usage error.
std::string RequireOutput(TArgs& args);

// "2,5" -> {2, 5}: 1-based positions, each within 1..count.
std::vector<size_t> ParsePositions(std::string_view list, size_t count);
// A 1-based position within 1..count.
size_t ParsePosition(std::string_view word, size_t count);
// Removes "--root DIR" and returns DIR as an absolute path; without it, the pages' folder beside
// the program, as the editor uses.
std::string TakeServerRoot(TArgs& args);
// Writes data to path atomically; the tool never leaves a partial output file.
void WriteOutput(const std::filesystem::path& path, std::string_view data);
// Says so on the error stream when an editor has the bank just written open (the bank is written
// as usual). Only what is known is said: that editor notices the change, and what it does then
// depends on whether it has changes of its own.
void NoteOpenBank(const std::filesystem::path& path);
// Writes raw bytes to standard output.
void WriteStdout(std::string_view data);

using TCommand = int (*)(TArgs& args);
struct TCommandEntry {
  const char* name;
  const char* synopsis;
  TCommand run;
};

}  // namespace vktool
