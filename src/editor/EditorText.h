#pragma once
// Texts between the question record (Windows-1252, lines ending CR LF) and the text box
// (UTF-16, lines ending LF).
#include <string>
#include <string_view>

namespace editor {

// What becomes of a character that Windows-1252 has no byte for.
enum class TUnstorable {
  usQuestionMark,  // '?', as the code page conversion does
  usReference      // an HTML character reference such as "&#960;", which the pages show exactly
};

// CR LF, a lone CR and a lone LF all become one LF.
std::u16string RecordTextToBox(std::string_view text);
// LF and the paragraph and line separators (U+2029, U+2028) become CR LF; characters outside
// Windows-1252 become what unstorable asks for.
std::string BoxTextToRecord(std::u16string_view text, TUnstorable unstorable = TUnstorable::usQuestionMark);
// The characters of a box text that a question file cannot hold, each once, in order of appearance.
std::u32string UnstorableCharacters(std::u16string_view text);

}  // namespace editor
