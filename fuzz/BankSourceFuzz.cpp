// Arbitrary text as the source of `vktool bank compile`: it either gives questions that write to a
// valid question file, or an error naming a line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "questions/QuestionSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const questions::TQuestions bank = questions::ParseQuestionSource(text);
    std::vector<const questions::TMechQuestion*> all;
    for (const auto& question : bank) all.push_back(question.get());
    const std::string file = questions::WriteQuestionFile(all);
    if (questions::ReadQuestionFile(file, "bank.vk").size() != bank.size()) std::abort();
  } catch (const questions::ESourceError& error) {
    if (std::string(error.what()).find("line") == std::string::npos) std::abort();
  }
  return 0;
}
