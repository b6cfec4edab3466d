#pragma once
// The files and folders that a piece of work makes, taken away again when the work fails: an
// import or export that stops half-way leaves nothing new behind.
#include <filesystem>
#include <vector>

namespace common {

class TNewFiles {
public:
  TNewFiles() = default;
  // Removes what was added, the latest first, unless Keep was called.
  ~TNewFiles();
  TNewFiles(const TNewFiles&) = delete;
  TNewFiles& operator=(const TNewFiles&) = delete;

  // A file or an empty folder that the work has just made.
  void Add(const std::filesystem::path& path) { made_.push_back(path); }
  // Makes folder and the folders above it that are missing, each added. Throws EFileError.
  void MakeFolder(const std::filesystem::path& folder);
  // The work is done: everything stays.
  void Keep() { made_.clear(); }

private:
  std::vector<std::filesystem::path> made_;
};

}  // namespace common
