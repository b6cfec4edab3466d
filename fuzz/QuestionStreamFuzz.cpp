// Arbitrary bytes as a question file opened the way the editor and vktool open one: read from disk
// in pieces, loaded into a list and imported into another. A bad file changes neither list.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/Files.h"
#include "questions/QuestionList.h"

namespace {

const std::filesystem::path& ScratchFile() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("fuzz-stream-" + std::to_string(::getpid()) + ".vk");
  return path;
}

struct TScratchCleanup {
  ~TScratchCleanup() {
    std::error_code ec;
    std::filesystem::remove(ScratchFile(), ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TScratchCleanup cleanup;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  common::WriteFileAtomic(ScratchFile(), bytes);
  questions::TQuestionList list, merged;
  merged.Add("Question 1", std::make_unique<questions::TMechQuestion>());
  try {
    list.LoadQuestionFile(ScratchFile());
  } catch (const questions::EBadFile&) {
    if (list.Count() != 0) std::abort();
  }
  try {
    merged.ImportQuestionFile(ScratchFile());
    if (merged.Count() != list.Count() + 1) std::abort();  // both readers agree
  } catch (const questions::EBadFile&) {
    if (merged.Count() != 1) std::abort();
  }
  for (size_t i = 0; i < list.Count() && i < 8; ++i) (void)list.Question(i).PreviewHtml(static_cast<int>(i) + 1);
  return 0;
}
