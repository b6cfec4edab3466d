#pragma once
#include "tools/vktool/ToolArgs.h"

namespace vktool {

// vktool results TEST.json MARKS.csv: the class's figures, each question's, and the findings;
// recorded beside the bank when the bank is found.
int RunResults(TArgs& args);
// What the bank remembers of the tests that used its questions (vktool info --results).
void PrintBankRecords(const std::string& bankPath);

}  // namespace vktool
