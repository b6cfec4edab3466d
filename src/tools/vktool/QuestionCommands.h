/*
 * Declares vktool's question-bank commands, each taking the parsed command line and returning an
 * exit code, and the question selection that --only narrows and other commands share.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "questions/QuestionList.h"
#include "tools/vktool/ToolArgs.h"

namespace vktool {

// The questions --only names ("2,5"), or all of them.
std::vector<const questions::TMechQuestion*> SelectQuestions(const questions::TQuestionList& list,
                                                             const std::optional<std::string>& only);

int RunInfo(TArgs& args);
int RunPreview(TArgs& args);
int RunDocument(TArgs& args);
int RunExport(TArgs& args);
int RunImport(TArgs& args);
int RunBank(TArgs& args);

}  // namespace vktool
