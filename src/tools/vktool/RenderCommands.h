/*
 * Declares the commands that lay out, render, print, search and select pages.
 */
#pragma once
#include "tools/vktool/ToolArgs.h"

namespace vktool {

int RunRender(TArgs& args);
int RunLayout(TArgs& args);
int RunPrint(TArgs& args);
int RunFind(TArgs& args);
int RunSelect(TArgs& args);

}  // namespace vktool
