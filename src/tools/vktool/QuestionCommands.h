#pragma once
#include "tools/vktool/ToolArgs.h"

namespace vktool {

int RunInfo(TArgs& args);
int RunPreview(TArgs& args);
int RunDocument(TArgs& args);
int RunExport(TArgs& args);
int RunImport(TArgs& args);
int RunBank(TArgs& args);

}  // namespace vktool
