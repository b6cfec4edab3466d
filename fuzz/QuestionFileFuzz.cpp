// Feeds arbitrary bytes to the question-file reader: it must either read questions that write
// back to the same record bytes or reject the data as a bad file. The salvaging reader agrees: a
// file that reads is not damaged, and what it salvages of one that does not writes back to the
// bytes before the damage.
#include <cstdint>
#include <cstdlib>

#include "questions/QuestionList.h"

namespace {

std::string Written(const questions::TQuestions& questions) {
  std::vector<const questions::TMechQuestion*> all;
  for (const auto& q : questions) all.push_back(q.get());
  return questions::WriteQuestionFile(all);
}

void CheckSalvage(std::string_view bytes, bool readWhole) {
  try {
    const questions::TSalvage salvage = questions::SalvageQuestionFile(bytes, "fuzz.vk");
    if (salvage.Damaged == readWhole || salvage.DamageOffset > bytes.size()) std::abort();
    const std::string records = Written(salvage.Questions).substr(8);
    if (!records.empty() && (bytes.size() < 8 + records.size() || bytes.substr(8, records.size()) != records)) std::abort();
  } catch (const questions::EBadFile&) {
    if (readWhole) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  bool readWhole = false;
  try {
    const questions::TQuestions read = questions::ReadQuestionFile(bytes, "fuzz.vk");
    std::vector<const questions::TMechQuestion*> all;
    for (const auto& q : read) all.push_back(q.get());
    const std::string written = questions::WriteQuestionFile(all);
    if (bytes.substr(0, written.size()) != written) std::abort();  // read back differently
    for (const auto* q : all) (void)q->PreviewHtml(1);
    readWhole = true;
  } catch (const questions::EBadFile&) {
  }
  CheckSalvage(bytes, readWhole);
  return 0;
}
