#pragma once
// What an import brought in, what it skipped and what it changed on the way, as text for the user,
// and the pieces that the other reports of the file commands share.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "questions/exchange/Exchange.h"
#include "questions/QuestionList.h"
#include "questions/QuestionMatch.h"

namespace editor {

// "1 question", "3 questions", in the program's language.
std::string QuestionCount(size_t count);
// Appends lines to text, each on a line of its own, at most maxLines of them; the rest are counted.
void AppendLines(std::string& text, const std::vector<std::string>& lines, size_t maxLines);

// The imported questions that repeat others, each as a line: "now question 12 repeats question 3"
// while they come in at first (counting from 0), or "question 4 of the file repeats question 3"
// when they are left out.
std::vector<std::string> RepeatLines(const std::vector<questions::TRepeat>& repeats, size_t first, bool leftOut);

// What became of the imported questions that repeat others.
struct TImportRepeats {
  std::vector<questions::TRepeat> Found;
  bool LeftOut = false;
};

// The questions imported are the list's entries from first (counting from 0) to its end; the
// report names each by its position and the start of its text, after the questions skipped, the
// repeats and the changes. At most maxLines lines are listed under each heading, the rest counted.
std::string ImportReport(const questions::TImportResult& result, const std::filesystem::path& file,
                         const questions::TQuestionList& list, size_t first, size_t maxLines,
                         const TImportRepeats& repeats = {});

}  // namespace editor
