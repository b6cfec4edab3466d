// A file in the temporary folder that one fuzz run writes its input to. It goes when the run ends,
// so that fuzzing leaves nothing behind; the process id keeps parallel fuzzers apart.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "common/Files.h"

namespace fuzz {

class TScratchFile {
 public:
  TScratchFile(std::string_view stem, std::string_view extension)
      : path_(std::filesystem::temp_directory_path() /
              (std::string(stem) + "-" + std::to_string(::getpid()) + std::string(extension))) {}
  ~TScratchFile() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  TScratchFile(const TScratchFile&) = delete;
  TScratchFile& operator=(const TScratchFile&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void Write(std::string_view bytes) const { common::WriteFileAtomic(path_, bytes); }

 private:
  std::filesystem::path path_;
};

// A folder in the temporary folder for the files one fuzz run writes, taken away with everything in
// it when the run ends.
class TScratchFolder {
 public:
  explicit TScratchFolder(std::string_view stem)
      : path_(std::filesystem::temp_directory_path() / (std::string(stem) + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace fuzz
