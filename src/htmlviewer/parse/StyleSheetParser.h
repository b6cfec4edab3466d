#pragma once
// The style-sheet subset the viewer understands: STYLE elements and linked sheets go into the
// document's style list; STYLE attributes become properties of their own.
#include <functional>
#include <string>
#include <string_view>

#include "htmlviewer/parse/Properties.h"

namespace htmlviewer {

constexpr char EndOfInput = 26;

// Parses a sheet from read (which returns EndOfInput at the end; peek returns the character read
// would return next, without taking it) until "<" or the end. current is
// the character in hand on entry and, on return, the character where parsing stopped, upper-cased,
// so that the HTML scanner can go on with it. basePath: empty for STYLE elements; the folder or URL
// folder of a linked sheet, against which its url() values are made absolute.
void ParseStyleSheet(TStyleList& styles, char& current, const std::function<char()>& read,
                     const std::function<char()>& peek, const std::string& basePath);

// A whole sheet held in a string.
void ParseStyleSheetText(TStyleList& styles, std::string_view text, const std::string& basePath);

// A STYLE attribute's declarations.
void ParseInlineStyle(std::string_view text, TProperties& properties);

}  // namespace htmlviewer
