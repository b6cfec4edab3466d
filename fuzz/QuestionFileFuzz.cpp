// Feeds arbitrary bytes to the question-file reader: it must either read questions that write
// back to the same record bytes or reject the data as a bad file.
#include <cstdint>
#include <cstdlib>

#include "questions/QuestionList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const questions::TQuestions read = questions::ReadQuestionFile(bytes, "fuzz.vk");
    std::vector<const questions::TMechQuestion*> all;
    for (const auto& q : read) all.push_back(q.get());
    const std::string written = questions::WriteQuestionFile(all);
    if (bytes.substr(0, written.size()) != written) std::abort();  // read back differently
    for (const auto* q : all) (void)q->PreviewHtml(1);
  } catch (const questions::EBadFile&) {
  }
  return 0;
}
