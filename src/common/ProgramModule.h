#pragma once
// A module of the program: a part with heavy libraries behind it (the scanned pictures' codecs, the
// marking of answer sheets, the charts of a test's results), kept in a library of its own that is
// loaded the first time it is used, so that the programs linking its caller start without them.
#include <filesystem>
#include <string>
#include <utility>

namespace common {

// Loads the shared library `file` (a path, or a library name the system looks up) and keeps it;
// nothing (nullptr), with `failure` saying why, when it cannot be loaded.
void* OpenLibrary(const std::filesystem::path& file, std::string& failure);

// The entry `entry` of the module file `fileName`, looked for beside the program, then where an
// installed program keeps its private libraries, and, only for a program that runs inside the
// build tree (a test, a benchmark), at `built`, where the build made it: an installed program
// never loads code from a folder it was merely built in. Nothing (nullptr), with `failure` saying
// why, when it cannot be loaded. A module loaded stays for the process.
void* LoadModuleEntry(const char* fileName, const std::filesystem::path& built, const char* entry,
                      std::string& failure);

// A module's entry of type TFunction, loaded as LoadModuleEntry does; kept in a static, it is loaded
// at the first call of the function that holds it.
template <typename TFunction>
struct TModuleEntry {
  TModuleEntry(const char* fileName, const std::filesystem::path& built, const char* entry)
      : Call(reinterpret_cast<TFunction>(LoadModuleEntry(fileName, built, entry, Failure))) {}
  // Calls the entry with args; false, with failure saying why, when it could not be loaded.
  template <typename... TArgs>
  bool Run(std::string& failure, TArgs&&... args) const {
    if (!Call) {
      failure = Failure;
      return false;
    }
    Call(std::forward<TArgs>(args)...);
    return true;
  }
  std::string Failure;  // why Call is nullptr
  TFunction Call;
};

}  // namespace common
