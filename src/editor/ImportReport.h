#pragma once
// What an import brought in, what it skipped and what it changed on the way, as text for the user.
#include <cstddef>
#include <filesystem>
#include <string>

#include "questions/Exchange.h"
#include "questions/QuestionList.h"

namespace editor {

// The questions imported are the list's entries from first (counting from 0) to its end; the
// report names each by its position and the start of its text, after the questions skipped and
// the changes. At most maxLines lines are listed
// under each heading, the rest counted.
std::string ImportReport(const questions::TImportResult& result, const std::filesystem::path& file,
                         const questions::TQuestionList& list, size_t first, size_t maxLines);

}  // namespace editor
