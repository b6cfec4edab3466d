#pragma once
// Where a text section's characters stand among the page's, as the text queries walk them.
#include <cstdint>
#include <string_view>

namespace htmlviewer {

class TSection;

// Copying a page's text, finding in it and placing a caret walk its text sections in order. Kept
// apart, in arrays filled after each layout, what they ask of the sections lies side by side: a page
// of tens of thousands of short sections is read straight through instead of visiting each section
// object and its lines, scattered over the heap, on the way.
struct TTextPlace {
  TSection* Section = nullptr;
  std::u16string_view Text;  // the section's characters
  int32_t Start = 0;         // the document position of the first
  int32_t FirstLine = 0;     // where its lines begin among the page's (TLineChars)
  int32_t LineCount = 0;
  int32_t End() const { return Start + static_cast<int32_t>(Text.size()); }
};

// The characters of a laid-out line, counted from its section's first.
struct TLineChars {
  int32_t Start = 0;
  int32_t Count = 0;
};

}  // namespace htmlviewer
