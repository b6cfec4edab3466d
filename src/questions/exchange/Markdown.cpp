// The part of Markdown that question texts use: emphasis and strong emphasis, with * or _, and
// backslash escapes. Markup is not passed through: & < > show as themselves.
#include <cctype>

#include "questions/exchange/ExchangeQuestion.h"

namespace questions {
namespace {

constexpr std::string_view Escapable = "\\*_`";

bool IsWordChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || (ch & 0x80); }
bool IsSpaceChar(char ch) { return ch == ' ' || ch == '\t'; }

void AppendEscaped(std::string& out, char ch) {
  if (ch == '&') out += "&amp;";
  else if (ch == '<') out += "&lt;";
  else if (ch == '>') out += "&gt;";
  else out += ch;
}

size_t RunLength(std::string_view line, size_t pos) {
  size_t end = pos;
  while (end < line.size() && line[end] == line[pos]) ++end;
  return end - pos;
}

// Turns one line's emphasis into elements. A closing run has the opening run's character and
// length; an opener that finds none stays text, and so does every later one of its kind, so a
// line of unmatched markers costs no more than one pass for each kind.
class TEmphasis {
public:
  std::string Convert(std::string_view line) {
    std::string out;
    out.reserve(line.size() + 16);
    for (size_t i = 0; i < line.size();) {
      const char ch = line[i];
      if (ch == '\\' && i + 1 < line.size() && Escapable.find(line[i + 1]) != std::string_view::npos) {
        out += line[i + 1];
        i += 2;
        continue;
      }
      if (ch != '*' && ch != '_') {
        AppendEscaped(out, ch);
        ++i;
        continue;
      }
      const size_t run = RunLength(line, i);
      const size_t close = run <= 2 && Opens(line, i, run) ? FindCloser(line, i + run, ch, run) : std::string_view::npos;
      if (close == std::string_view::npos) {
        out.append(run, ch);
        i += run;
        continue;
      }
      const char* tag = run == 1 ? "em" : "strong";
      out += std::string("<") + tag + ">" + TEmphasis().Convert(line.substr(i + run, close - i - run)) + "</" + tag + ">";
      i = close + run;
    }
    return out;
  }

private:
  static bool Opens(std::string_view line, size_t pos, size_t run) {
    if (pos + run >= line.size() || IsSpaceChar(line[pos + run])) return false;
    return line[pos] == '*' || pos == 0 || !IsWordChar(line[pos - 1]);
  }

  size_t FindCloser(std::string_view line, size_t from, char ch, size_t run) {
    bool& none = noCloser_[ch == '_'][run];
    if (none) return std::string_view::npos;
    for (size_t i = from; i < line.size();) {
      if (line[i] == '\\') {
        i += 2;
        continue;
      }
      if (line[i] != ch) {
        ++i;
        continue;
      }
      const size_t length = RunLength(line, i);
      const bool closes = length == run && i > from && !IsSpaceChar(line[i - 1]) &&
                          (ch == '*' || i + length >= line.size() || !IsWordChar(line[i + length]));
      if (closes) return i;
      i += length;
    }
    none = true;
    return std::string_view::npos;
  }

  bool noCloser_[2][3] = {};
};

}  // namespace

std::string MarkdownToHtml(std::string_view markdown) {
  std::string html;
  html.reserve(markdown.size() + markdown.size() / 8);
  for (size_t start = 0; start <= markdown.size();) {
    const size_t end = std::min(markdown.find('\n', start), markdown.size());
    html += TEmphasis().Convert(markdown.substr(start, end - start));
    if (end == markdown.size()) break;
    html += '\n';
    start = end + 1;
  }
  return html;
}

}  // namespace questions
