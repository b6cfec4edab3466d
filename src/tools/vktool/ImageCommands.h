#pragma once
#include "tools/vktool/ToolArgs.h"

namespace vktool {

// image info FILE | image decode FILE -o OUT.ppm [--frame N] | image reduce FILE --screen-bits 4|8 -o OUT.ppm
int RunImage(TArgs& args);

}  // namespace vktool
