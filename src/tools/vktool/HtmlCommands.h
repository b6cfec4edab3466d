/*
 * Declares vktool html, whose one subcommand, tokens, lists a page's symbols.
 */
#pragma once
#include "tools/vktool/ToolArgs.h"

namespace vktool {

int RunHtml(TArgs& args);

}  // namespace vktool
