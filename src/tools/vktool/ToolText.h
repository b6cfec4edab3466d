#pragma once
// How vktool writes texts: UTF-8, in lines that end the way the rest of its output does.
#include <string>
#include <string_view>

namespace vktool {

// The text with every line end (CR LF, CR, LF, and the Unicode line and paragraph separators) as
// one "\n" followed by indent, so that the following lines stand under their label.
std::string PlainLines(std::string_view utf8, std::string_view indent);

}  // namespace vktool
