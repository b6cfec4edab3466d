/*
 * Finds a module's shared library and looks up one entry in it. LoadModuleEntry walks the paths
 * that ModuleCandidates lists, opens each existing file with OpenLibrary, asks it for the entry
 * and returns the first one found.
 */
#include "common/ProgramModule.h"

#include <dlfcn.h>

#include <vector>

#include "common/Files.h"

namespace common {

namespace {

namespace fs = std::filesystem;

// Whether folder lies inside root.
bool Inside(const fs::path& folder, const fs::path& root) {
  const fs::path relative = folder.lexically_normal().lexically_relative(root.lexically_normal());
  // An empty result (different roots) or one starting with .. means outside; equal folders give
  // "." and count as inside.
  return !relative.empty() && *relative.begin() != "..";
}

std::vector<fs::path> ModuleCandidates(const char* fileName, const fs::path& built) {
  const fs::path program = ProgramFolder();
  std::vector<fs::path> candidates{program / fileName, program / DUZ_PRIVATE_LIBRARY_FOLDER / fileName};
  // The build-tree copy is tried last, and only when the program itself runs inside
  // DUZ_BUILD_ROOT.
  if (Inside(program, DUZ_BUILD_ROOT)) candidates.push_back(built);
  return candidates;
}

}  // namespace

void* OpenLibrary(const fs::path& file, std::string& failure) {
  // RTLD_NOW makes unresolved symbols fail here rather than at the first call; RTLD_LOCAL keeps
  // the module's symbols out of later lookups.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    failure = why ? why : file.string();
  }
  return library;
}

void* LoadModuleEntry(const char* fileName, const fs::path& built, const char* entry, std::string& failure) {
  failure.clear();
  for (const fs::path& candidate : ModuleCandidates(fileName, built)) {
    std::error_code ec;
    if (!fs::is_regular_file(candidate, ec)) continue;
    void* module = OpenLibrary(candidate, failure);
    if (!module) continue;
    if (void* found = dlsym(module, entry)) return found;
    failure = candidate.string() + " has no entry " + entry;
    // A library without the entry is closed and the next candidate tried; failure keeps the last
    // reason.
    dlclose(module);
  }
  // failure is still empty only when no candidate file existed.
  if (failure.empty()) failure = std::string(fileName) + " was not found beside the program";
  return nullptr;
}

}  // namespace common
