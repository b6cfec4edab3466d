#pragma once
#include "tools/vktool/ToolArgs.h"

namespace vktool {

// Shows a page in the viewer in a window of its own; what its forms submit is printed.
int RunView(TArgs& args);

}  // namespace vktool
