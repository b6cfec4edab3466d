#pragma once
// Question texts go into the pages as they stand, so a "<" that starts a tag is read as markup.
// This finds the markup that the pages would misread, so that the teacher can be told before the
// question is stored, and writes it as text on request.
#include <string>
#include <string_view>
#include <vector>

namespace editor {

enum class TMarkupFault {
  mfUnknownTag,  // a tag the viewer does not know: it and its text vanish from the page
  mfNoEnd,       // a tag without its ">": it swallows the rest of the text and what follows it
  mfLeftOpen,    // an element never closed: everything after it on the page is affected
  mfNotOpen      // an end tag with no start: it closes part of the page around the text
};

struct TMarkupProblem {
  size_t Pos = 0;     // of the "<"
  size_t Length = 0;  // of the whole tag
  TMarkupFault Fault = TMarkupFault::mfUnknownTag;
  bool operator==(const TMarkupProblem&) const = default;
};

// Problems in the order of their tags in the text (Windows-1252).
std::vector<TMarkupProblem> FindMisreadMarkup(std::string_view text);
// The text with the "<" of each problem tag written as "&lt;", so that the page shows it as typed.
std::string WriteMarkupAsText(std::string_view text, const std::vector<TMarkupProblem>& problems);
// "\"<load or load>\" is not a tag the pages know", and so on, for the problem's tag in text.
std::string DescribeMarkupProblem(std::string_view text, const TMarkupProblem& problem);

}  // namespace editor
