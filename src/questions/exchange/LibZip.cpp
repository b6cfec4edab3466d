/*
 * Opens the zip library at the first call to LibZip() and fills the function table name by name
 * with dlsym. The first failure found is kept and, when set, thrown on every call, so callers get
 * either a full table or an exception.
 */
#include "questions/exchange/LibZip.h"

#include <dlfcn.h>

#include <string>

#include "common/Exception.h"
#include "common/ProgramModule.h"

namespace questions {

namespace {

struct TLoadedLibZip {
  TLibZip Functions;
  std::string Failure;  // empty when every function was found
};

TLoadedLibZip Load() {
  TLoadedLibZip loaded;
  void* library = common::OpenLibrary(DUZ_LIBZIP_SONAME, loaded.Failure);
  if (!library) return loaded;
#define DUZ_LIBZIP_FIND(name)                                                                 \
  loaded.Functions.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));         \
  if (!loaded.Functions.name && loaded.Failure.empty()) loaded.Failure = DUZ_LIBZIP_SONAME " has no " #name;
  DUZ_LIBZIP_FUNCTIONS(DUZ_LIBZIP_FIND)
#undef DUZ_LIBZIP_FIND
  return loaded;
}

}  // namespace

const TLibZip& LibZip() {
  // Load runs once, at the first call, and its result, failure included, is kept for every later
  // call.
  static const TLoadedLibZip loaded = Load();
  if (!loaded.Failure.empty())
    throw common::Exception("The zip library cannot be loaded (" + loaded.Failure + "): install libzip.");
  return loaded.Functions;
}

}  // namespace questions
