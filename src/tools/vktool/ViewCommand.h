#pragma once
#include "tools/vktool/ToolArgs.h"

namespace vktool {

// Shows a page in the viewer in a window of its own; what its forms submit is printed. With
// --events, plays clicks and keys on the page off screen and prints every event of the viewer.
int RunView(TArgs& args);

}  // namespace vktool
