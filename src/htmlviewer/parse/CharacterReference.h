#pragma once
// A character reference in text, read as the page viewer reads one: "&#952;", "&#x3B8;" or
// "&theta;", its ";" optional. Numbers up to 255 name characters of Windows-1252, as in a page of
// that code page.
#include <cstddef>
#include <optional>
#include <string_view>

namespace htmlviewer {

struct TCharacterReference {
  char32_t Code = 0;
  size_t End = 0;  // the position after the reference (and its ";")
};

// The reference that starts at text[pos] ('&'), or nothing when none does.
std::optional<TCharacterReference> ReadCharacterReference(std::string_view text, size_t pos);

}  // namespace htmlviewer
