#pragma once
// A question's HTML text made fit for a web page that browsers open as it is. The markup for type,
// paragraphs, lists and tables stays, written well formed: every element the text opens is closed
// within it, so that one question's unclosed bold never runs on into the next. Whatever runs,
// loads or leads elsewhere (scripts, styles, pictures, links, frames, form fields) goes, scripts
// and styles with their content, as do all but the presentational attributes. Character
// references are resolved as the question pages' viewer resolves them, numbers up to 255 in
// Windows-1252; the characters that markup would read stay references.
#include <string>
#include <string_view>

namespace questions {

// The text (UTF-8 HTML) as it goes into the page.
std::string BrowserMarkup(std::string_view html);

// Text for an element's content or a quoted attribute value: & < > " as references.
void AppendEscapedHtml(std::string& out, std::string_view text);

}  // namespace questions
