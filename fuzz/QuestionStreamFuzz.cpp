// Arbitrary bytes as a question file opened the way the editor and vktool open one: read from disk
// in pieces, loaded into a list and imported into another. A bad file changes neither list.
#include <cstdint>
#include <cstdlib>

#include "ScratchFile.h"
#include "questions/QuestionList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::TScratchFile scratch("fuzz-stream", ".vk");
  scratch.Write(std::string_view(reinterpret_cast<const char*>(data), size));
  questions::TQuestionList list, merged;
  merged.Add("Question 1", std::make_unique<questions::TMechQuestion>());
  try {
    list.LoadQuestionFile(scratch.Path());
  } catch (const questions::EBadFile&) {
    if (list.Count() != 0) std::abort();
  }
  try {
    merged.ImportQuestionFile(scratch.Path());
    if (merged.Count() != list.Count() + 1) std::abort();  // both readers agree
  } catch (const questions::EBadFile&) {
    if (merged.Count() != 1) std::abort();
  }
  for (size_t i = 0; i < list.Count() && i < 8; ++i) (void)list.Question(i).PreviewHtml(static_cast<int>(i) + 1);
  return 0;
}
