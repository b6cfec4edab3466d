#pragma once
// How vktool writes texts: UTF-8, in lines that end the way the rest of its output does.
#include <string>
#include <string_view>

namespace vktool {

// The text with every line end (CR LF, CR, LF, and the Unicode line and paragraph separators) as
// one "\n" followed by indent, so that the following lines stand under their label.
std::string PlainLines(std::string_view utf8, std::string_view indent);

// Text that came from a file, made safe for a terminal: control characters (but tab and line ends)
// and bytes that are no UTF-8 are shown as escapes ("\x1B", "\u009B"), so that a file cannot move
// the cursor, clear the screen or retitle the window.
std::string Shown(std::string_view text);

}  // namespace vktool
