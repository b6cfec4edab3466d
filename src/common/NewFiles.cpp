/*
 * Records the paths that work makes and removes them, latest first, when a TNewFiles is destroyed
 * without Keep.
 */
#include "common/NewFiles.h"

#include "common/Exception.h"
#include "common/Translate.h"

namespace common {

TNewFiles::~TNewFiles() {
  std::error_code ec;
  // Reverse order removes files before the folders that hold them; the error code keeps failed
  // removals from throwing out of the destructor.
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) std::filesystem::remove(*it, ec);
}

void TNewFiles::MakeFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return;
  // Missing parents are made and added first, so the destructor removes this folder before them.
  MakeFolder(folder.parent_path());
  if (!std::filesystem::create_directory(folder, ec) && ec)
    throw EFileError(Args(Tr("NewFiles", "Cannot make the folder \"%1\": %2", "%1 is a folder, %2 the reason"),
                          {folder.string(), ec.message()}));
  Add(folder);
}

}  // namespace common
