/*
 * Scans question text for tags the page viewer would misread. Each tag is checked against the
 * viewer's element table, and start and end tags are paired on a stack. ReadTag decides where a
 * tag ends and FindMisreadMarkup classifies it. WriteMarkupAsText and DescribeMarkupProblem both
 * work from the positions and lengths it reports.
 */
#include "editor/MarkupCheck.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Translate.h"
#include "htmlviewer/parse/Vocabulary.h"

namespace editor {

namespace {

bool IsAsciiLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// Elements whose end the pages supply themselves, or that never matter inside a question.
bool EndIsOptional(std::string_view upperName) {
  // Names must be given in upper case, as ReadTag makes them.
  static constexpr std::string_view optional[] = {"P", "TD", "TH", "TR", "OPTION", "COLGROUP", "HTML", "BODY", "HEAD"};
  return std::find(std::begin(optional), std::end(optional), upperName) != std::end(optional);
}

struct TTag {
  size_t Pos = 0, Length = 0;
  bool End = false, Closed = false;  // Closed: the tag has its ">"
  std::string Name;                  // upper case
};

// The tag at text[pos] (a "<" followed by a letter or "/"), read as the page scanner reads it: the
// name is made of letters, and a quoted attribute value may hold a ">".
TTag ReadTag(std::string_view text, size_t pos) {
  TTag tag;
  tag.Pos = pos;
  size_t i = pos + 1;
  if (i < text.size() && text[i] == '/') {
    tag.End = true;
    ++i;
  }
  while (i < text.size() && IsAsciiLetter(text[i])) tag.Name += static_cast<char>(common::Win1252Upper(static_cast<unsigned char>(text[i++])));
  char quote = 0;
  bool afterEquals = false;
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (quote) {
      if (ch == quote) quote = 0;
    } else if (ch == '>') {
      tag.Closed = true;
      ++i;
      break;
    } else if ((ch == '"' || ch == '\'') && afterEquals) {
      quote = ch;
    }
    if (ch == '=') afterEquals = true;
    else if (ch != ' ' && ch != '\r' && ch != '\n') afterEquals = false;
  }
  // Without a ">", the tag runs to the end of the text.
  tag.Length = i - pos;
  return tag;
}

}  // namespace

std::vector<TMarkupProblem> FindMisreadMarkup(std::string_view text) {
  std::vector<TMarkupProblem> problems;
  std::vector<TTag> open;  // elements opened and not yet closed
  for (size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos)) {
    if (pos + 1 >= text.size() || !(IsAsciiLetter(text[pos + 1]) || text[pos + 1] == '/')) {
      // After a stray "<", the search goes on from the next character.
      ++pos;  // a "<" before anything else is text
      continue;
    }
    const TTag tag = ReadTag(text, pos);
    pos += tag.Length;
    const auto element = htmlviewer::FindElement(tag.Name);
    // An element is paired when the viewer knows an end tag for it. Known elements without one,
    // and paired elements whose end is optional, never go on the stack.
    const bool paired = element && element->end != htmlviewer::UnknownTagSym;
    if (!tag.Closed) {
      problems.push_back({tag.Pos, tag.Length, TMarkupFault::mfNoEnd});
    } else if (!element || (tag.End && !paired)) {
      problems.push_back({tag.Pos, tag.Length, TMarkupFault::mfUnknownTag});
    } else if (paired && !EndIsOptional(tag.Name)) {
      if (!tag.End) {
        open.push_back(tag);
        continue;
      }
      const auto match = std::find_if(open.rbegin(), open.rend(), [&](const TTag& o) { return o.Name == tag.Name; });
      if (match == open.rend()) problems.push_back({tag.Pos, tag.Length, TMarkupFault::mfNotOpen});
      else open.erase(std::next(match).base());
    }
  }
  for (const TTag& tag : open) problems.push_back({tag.Pos, tag.Length, TMarkupFault::mfLeftOpen});
  // Left-open problems are added last, so sorting puts every problem back in text order, which
  // WriteMarkupAsText relies on.
  std::sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) { return a.Pos < b.Pos; });
  return problems;
}

std::string WriteMarkupAsText(std::string_view text, const std::vector<TMarkupProblem>& problems) {
  std::string out;
  size_t done = 0;
  for (const TMarkupProblem& problem : problems) {
    // Only the "<" is rewritten: "a<q>b" with a problem at 1 gives "a&lt;q>b". Problems that come
    // out of order or lie past the text are skipped.
    if (problem.Pos < done || problem.Pos >= text.size()) continue;
    out.append(text.substr(done, problem.Pos - done));
    out += "&lt;";
    done = problem.Pos + 1;
  }
  out.append(text.substr(std::min(done, text.size())));
  return out;
}

std::string DescribeMarkupProblem(std::string_view text, const TMarkupProblem& problem) {
  constexpr size_t MaxShown = 40;
  // At most 40 bytes are shown, with line breaks turned into spaces and "..." added when the tag
  // is longer. The bytes are Windows-1252 and are converted to UTF-8 for the message.
  std::string tag(text.substr(problem.Pos, std::min(problem.Length, MaxShown)));
  std::replace(tag.begin(), tag.end(), '\r', ' ');
  std::replace(tag.begin(), tag.end(), '\n', ' ');
  if (problem.Length > MaxShown) tag += "...";
  tag = "\"" + common::Win1252ToUtf8(tag) + "\"";
  switch (problem.Fault) {
    case TMarkupFault::mfUnknownTag:
      return common::Args(
          common::Tr("MarkupCheck", "%1 is not a tag the pages know: it would vanish", "%1 is a tag, as \"<b>\""),
          {tag});
    case TMarkupFault::mfNoEnd:
      return common::Args(common::Tr("MarkupCheck", "%1 has no closing \">\": it would swallow the text after it"),
                          {tag});
    case TMarkupFault::mfLeftOpen:
      return common::Args(common::Tr("MarkupCheck", "%1 is never closed: it would change the rest of the page"), {tag});
    case TMarkupFault::mfNotOpen:
      return common::Args(common::Tr("MarkupCheck", "%1 closes something the text never opened"), {tag});
  }
  // Reached only for a fault value outside the enumeration.
  return tag;
}

}  // namespace editor
