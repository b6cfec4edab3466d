#pragma once
// A bank for the editor's benchmarks, written to a file: questions of seven kinds, so that a word
// matches some of them, not all or none.
#include <filesystem>
#include <memory>
#include <string>

#include "questions/QuestionList.h"

namespace bench {

inline void WriteEditorBank(const std::filesystem::path& file, size_t count) {
  static const char* const subjects[] = {"gear train", "pulley system", "lever", "cam and follower", "ratchet",
                                         "crank and slider", "screw thread"};
  questions::TQuestionList list;
  for (size_t i = 0; i < count; ++i) {
    auto q = std::make_unique<questions::TMechQuestion>();
    q->Text = std::string("In the ") + subjects[i % 7] + " shown, the input turns " + std::to_string(10 + i % 90) +
              " times a minute. How fast does the output turn, and in which direction?";
    q->Answers = {"Faster, the same way", "Slower, the same way", "Faster, the other way", "Slower, the other way", ""};
    q->CorrectAnswer = static_cast<int32_t>(i % 4);
    q->Topics = static_cast<uint16_t>(1u << (i % 11));
    list.Add(questions::QuestionCaption(i + 1), std::move(q));
  }
  list.SaveQuestionFile(file);
}

}  // namespace bench
