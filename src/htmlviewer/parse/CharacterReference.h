#pragma once
// A character reference in text, read as the page viewer reads one: "&#952;", "&#x3B8;" or
// "&theta;", its ";" optional. Numbers up to 255 name characters of Windows-1252, as in a page of
// that code page.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace htmlviewer {

struct TCharacterReference {
  char32_t Code = 0;
  size_t End = 0;  // the position after the reference (and its ";")
};

// The reference that starts at text[pos] ('&'), or nothing when none does.
std::optional<TCharacterReference> ReadCharacterReference(std::string_view text, size_t pos);

// Windows-1252 text as UTF-16 with each numeric reference of a character the code page lacks
// ("&#960;", "&#x3C0;", ";" included) read as that character: a question's text as the editor
// shows it, the letters the pages show. Every other reference ("&amp;", "&#233;", "&#960" without
// ";") and line breaks stay as they are written.
std::u16string Win1252ToUtf16Letters(std::string_view text);
// The same as UTF-8, for labels and titles.
std::string Win1252ToUtf8Letters(std::string_view text);

}  // namespace htmlviewer
