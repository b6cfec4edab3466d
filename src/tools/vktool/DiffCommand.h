#pragma once
#include "tools/vktool/ToolArgs.h"

namespace vktool {

// vktool diff A.vk B.vk [--json]: the questions only in A, only in B, and those changed. Exit
// status 0 when both hold the same questions, 1 when not, 2 on error.
int RunDiff(TArgs& args);

}  // namespace vktool
