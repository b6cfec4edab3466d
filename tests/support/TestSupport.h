#pragma once
// Helpers shared by the tests: scratch folders and running the project's programs.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TTempDir {
public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

private:
  fs::path path_;
};

struct TRunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs program with args, standard input empty or fed from input; captures both outputs.
TRunResult RunProgram(const fs::path& program, const std::vector<std::string>& args, std::string_view input = {});

// A program built beside the data tree (bin/NAME).
fs::path BuiltProgram(const std::string& name);
// A file under tests/fixtures.
fs::path Fixture(const std::string& name);

// Names that lead to no readable file of a bounded size, each of which some reader once waited on
// for ever, read without end or took whole: a pipe without a writer, /dev/zero, a folder, a
// dangling link, and a file of oversizeBytes (sparse: it costs no disk). Made in dir.
struct TSpecialFile {
  std::string label;
  fs::path path;
};
std::vector<TSpecialFile> MakeSpecialFiles(const TTempDir& dir, uint64_t oversizeBytes);

// A device to name as an output that must be left alone: /dev/null, or for root, who could replace
// that one, a node of the same device made in dir.
fs::path DeviceToWriteTo(const TTempDir& dir);

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view data);

}  // namespace testsupport
