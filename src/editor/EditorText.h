#pragma once
// Texts between the question record (Windows-1252, lines ending CR LF) and the text box
// (UTF-16, lines ending LF).
//
// Letters the code page lacks (Greek, Cyrillic, Czech and Polish ones) are kept in the record as
// numeric character references, which the pages show as the letters; the box shows them as the
// letters too. The rule both ways: a character outside Windows-1252 is stored as "&#N;", and a
// numeric reference of a character outside Windows-1252, ";" included, is shown as that character.
// Everything else the user typed stays as typed: "&amp;", "&theta;" and "&#233;" (a character the
// code page has) are shown as written. A reference typed as text ("&#960;") is a letter on the
// page already, and the box shows it as one from then on.
#include <string>
#include <string_view>

namespace editor {

// CR LF, a lone CR and a lone LF all become one LF; references of letters become the letters.
std::u16string RecordTextToBox(std::string_view text);
// LF and the paragraph and line separators (U+2029, U+2028) become CR LF; characters outside
// Windows-1252 become numeric references.
std::string BoxTextToRecord(std::u16string_view text);

}  // namespace editor
