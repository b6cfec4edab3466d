/*
 * Entry points of three commands, each taking TArgs and returning an int.
 */
#pragma once
#include "tools/vktool/ToolArgs.h"

namespace vktool {

int RunDict(TArgs& args);
int RunSpell(TArgs& args);
int RunSuggest(TArgs& args);

}  // namespace vktool
