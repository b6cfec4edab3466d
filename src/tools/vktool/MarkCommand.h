#pragma once
#include "tools/vktool/ToolArgs.h"

namespace vktool {

// mark TEST.json SCAN... [-o MARKS.csv] [--pages PAGES.csv] [--review DIR] [--dpi N]
int RunMark(TArgs& args);

}  // namespace vktool
