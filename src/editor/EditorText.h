#pragma once
// Texts between the question record (Windows-1252, lines ending CR LF) and the text box
// (UTF-16, lines ending LF).
#include <string>
#include <string_view>

namespace editor {

// CR LF, a lone CR and a lone LF all become one LF.
std::u16string RecordTextToBox(std::string_view text);
// LF and the paragraph and line separators (U+2029, U+2028) become CR LF; characters outside
// Windows-1252 become '?'.
std::string BoxTextToRecord(std::u16string_view text);

}  // namespace editor
