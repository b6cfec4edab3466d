#include "htmlviewer/parse/StyleSheetParser.h"

#include <vector>

#include "common/CodePage1252.h"
#include "htmlviewer/parse/TextUtil.h"
#include "htmlviewer/parse/UrlHelpers.h"

namespace htmlviewer {
namespace {

using TSink = std::function<void(std::string_view property, std::string_view value)>;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters of a style sheet: CR read as a space, comments skipped, one character of push-back.
class TCssReader {
public:
  explicit TCssReader(const std::function<char()>& read) : read_(read) {}

  char Get() {
    char c;
    if (pushed_) {
      c = *pushed_;
      pushed_.reset();
    } else {
      c = read_();
    }
    if (c == '\r' || c == '\n' || c == '\t') return ' ';
    if (c != '/') return c;
    const char next = read_();
    if (next != '*') {
      pushed_ = next;
      return '/';
    }
    // Calling Get again converts what follows the comment and also skips back-to-back comments.
    SkipComment();
    return Get();
  }

private:
  // A comment ends after "*/", at a "<" (skipped with it) or at the end of input.
  void SkipComment() {
    char c = read_();
    while (c != EndOfInput && c != '<') {
      if (c == '*') {
        c = read_();
        if (c == '/') return;
        continue;
      }
      c = read_();
    }
  }

  const std::function<char()>& read_;
  std::optional<char> pushed_;
};

// The words of a shorthand value: runs of spaces separate words, a space after a comma does not,
// quoted text is one word, and "/" inside a word starts a new word that keeps the "/".
std::vector<std::string> SplitWords(std::string_view value, size_t limit) {
  // Words past limit are dropped though scanning goes on; empty words are never kept, so callers
  // may read front() of any word.
  std::vector<std::string> words;
  std::string word;
  char quote = 0;
  auto finish = [&] {
    if (!word.empty() && words.size() < limit) words.push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (quote) {
      word += c;
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
      word += c;
    } else if (c == ' ') {
      // Example: "Arial, serif" stays the one word "Arial,serif".
      if (!word.empty() && word.back() == ',') continue;
      finish();
    } else if (c == '/' && !word.empty()) {
      finish();
      word += c;
    } else {
      word += c;
    }
  }
  finish();
  return words;
}

// Takes every url() and rgb() group out of value (at most 7) and returns them.
std::vector<std::string> TakeGroups(std::string& value) {
  std::vector<std::string> groups;
  // Example: "url(a.png) no-repeat" yields "url(a.png)" and leaves " no-repeat"; a group without
  // ")" runs to the end. The search resumes at start, where the text after the erased group now
  // lies.
  for (size_t at = 0; groups.size() < 7;) {
    const size_t url = value.find("url(", at), rgb = value.find("rgb(", at);
    const size_t start = std::min(url, rgb);
    if (start == std::string::npos) break;
    const size_t close = value.find(')', start);
    const size_t end = close == std::string::npos ? value.size() : close + 1;
    groups.push_back(value.substr(start, end - start));
    value.erase(start, end - start);
    at = start;
  }
  return groups;
}

// url() made absolute against the folder or URL folder of a linked sheet.
std::string AbsoluteUrl(std::string_view value, const std::string& basePath) {
  if (basePath.empty()) return std::string(value);
  const size_t open = value.find("url(");
  if (open == std::string_view::npos) return std::string(value);
  const size_t close = value.find(')', open);
  // Only the inside of the first url() group is used and returned; an unclosed group takes the
  // rest of the value.
  std::string_view inside = Trim(value.substr(open + 4, close == std::string_view::npos ? close : close - open - 4));
  if (inside.size() >= 2 && (inside.front() == '"' || inside.front() == '\'') && inside.back() == inside.front())
    inside = inside.substr(1, inside.size() - 2);
  std::string absolute;
  // A base without "://" is a folder: the path, converted by HTMLToDos, is appended to it unless
  // it has a drive letter or starts with "/"; a URL base keeps full URLs and combines the others
  // with it.
  if (!Contains(basePath, "://")) {
    const std::string file = HTMLToDos(inside);
    const bool rooted = (file.size() > 1 && file[1] == ':') || StartsWith(file, "//") || StartsWith(file, "/");
    absolute = rooted ? file : basePath + file;
  } else {
    absolute = IsFullURL(inside) ? std::string(inside) : CombineURL(basePath, inside);
  }
  return "url(" + absolute + ")";
}

bool IsBorderStyleWord(std::string_view w) {
  for (const char* style : {"none", "solid", "dashed", "dotted", "double", "groove", "inset", "outset", "ridge"})
    if (w == style) return true;
  return false;
}

void ExpandBoxSides(const std::string& prefix, const std::string& suffix, std::string_view value, const TSink& sink) {
  // Missing sides repeat in CSS order: "1px 2px 3px" gives top 1px, right 2px, bottom 3px, left
  // 2px (taken from right); words past four are dropped.
  const std::vector<std::string> w = SplitWords(value, 4);
  if (w.empty()) return;
  const std::string& top = w[0];
  const std::string& right = w.size() > 1 ? w[1] : w[0];
  const std::string& bottom = w.size() > 2 ? w[2] : w[0];
  const std::string& left = w.size() > 3 ? w[3] : right;
  sink(prefix + "top" + suffix, top);
  sink(prefix + "right" + suffix, right);
  sink(prefix + "bottom" + suffix, bottom);
  sink(prefix + "left" + suffix, left);
}

void ExpandFont(std::string_view value, const TSink& sink) {
  for (const std::string& w : SplitWords(value, 7)) {
    // Example: "italic 12px/1.5 serif" sends font-style, font-size 12px, line-height 1.5 and
    // font-family; each unrecognised word is its own font-family call, and "normal" always counts
    // as a weight.
    if (w.front() == '/') sink("line-height", w.substr(1));
    else if (w == "italic" || w == "oblique") sink("font-style", w);
    else if (w == "normal" || w == "bolder" || w == "lighter" || w == "bold") sink("font-weight", w);
    else if (w == "small-caps") sink("font-variant", w);
    else if (w == "larger" || w == "smaller" || w == "xx-small" || w == "x-small" || w == "small" ||
             w == "medium" || w == "large" || w == "x-large" || w == "xx-large" || IsDigit(w.front()))
      sink("font-size", w);
    else sink("font-family", w);
  }
}

void ExpandBackground(std::string_view text, const TSink& sink, const std::string& basePath) {
  std::string value(text);
  // Groups are taken out first so the spaces and commas inside rgb() or url() do not split them
  // into words.
  for (const std::string& group : TakeGroups(value)) {
    if (StartsWith(group, "rgb(")) sink("background-color", group);
    else sink("background-image", AbsoluteUrl(group, basePath));
  }
  std::vector<std::string> position;
  for (const std::string& w : SplitWords(value, 7)) {
    if (ColorFromString(w, true)) sink("background-color", w);
    else if (w == "none") sink("background-image", w);
    else if (Contains(w, "repeat")) sink("background-repeat", w);
    else if (w == "fixed" || w == "scroll") sink("background-attachment", w);
    else position.push_back(w);
  }
  // Only the last two position words are sent, joined by a space: with words a, b, c the position
  // is "b c".
  if (position.size() == 1) sink("background-position", position[0]);
  else if (position.size() >= 2)
    sink("background-position", position[position.size() - 2] + " " + position.back());
}

void ExpandListStyle(std::string_view value, const TSink& sink, const std::string& basePath) {
  for (const std::string& w : SplitWords(value, 7)) {
    if (Contains(w, "url(")) sink("list-style-image", AbsoluteUrl(w, basePath));
    else sink("list-style-type", w);
  }
}

void ExpandBorder(const std::string& name, std::string_view text, const TSink& sink) {
  std::string value(text);
  // Only rgb() groups are used; a url() group taken out here is dropped.
  for (const std::string& group : TakeGroups(value))
    if (StartsWith(group, "rgb(")) sink("border-color", group);
  // A word that is neither colour nor style is a width: for "border" it sets all four side widths,
  // for a side such as border-top only border-top-width.
  for (const std::string& w : SplitWords(value, 7)) {
    if (ColorFromString(w, true)) sink("border-color", w);
    else if (IsBorderStyleWord(w)) sink(name + "-style", w);
    else if (name == "border") ExpandBoxSides("border-", "-width", w, sink);
    else sink(name + "-width", w);
  }
}

// Applies one declaration, expanding the shorthands.
void ApplyDeclaration(const std::string& property, std::string_view value, const TSink& sink,
                      const std::string& basePath) {
  if (property == "margin" || property == "padding") ExpandBoxSides(property + "-", "", value, sink);
  else if (property == "border-width") ExpandBoxSides("border-", "-width", value, sink);
  else if (property == "border" || property == "border-top" || property == "border-right" ||
           property == "border-bottom" || property == "border-left")
    ExpandBorder(property, value, sink);
  else if (property == "font") ExpandFont(value, sink);
  else if (property == "background") ExpandBackground(value, sink, basePath);
  else if (property == "list-style") ExpandListStyle(value, sink, basePath);
  else sink(property, Contains(value, "url(") ? AbsoluteUrl(value, basePath) : std::string(value));
}

std::string CleanValue(std::string_view raw) {
  // The value is lower-cased, url() paths included, and one pair of outer quotes dropped: "
  // 'Arial' " becomes arial.
  std::string value = LowerCase(Trim(raw));
  if (value.size() > 1 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

class TSheetParser {
public:
  TSheetParser(TStyleList& styles, const std::function<char()>& read, const std::function<char()>& peek,
               const std::string& basePath)
      : styles_(styles), reader_(read), peek_(peek), basePath_(basePath) {}

  char Parse(char first) {
    // The first character did not pass through the reader, so its CR becomes a space here.
    c_ = first == '\r' ? ' ' : first;
    SkipOpening();
    while (!AtStop()) {
      if (c_ == '@') SkipAtRule();
      else ParseRule();
      while (c_ == ' ' || c_ == '-' || c_ == '>') Next();
    }
    return static_cast<char>(common::Win1252Upper(static_cast<unsigned char>(c_)));
  }

private:
  void Next() { c_ = reader_.Get(); }
  bool AtStop() const { return c_ == EndOfInput || c_ == '<'; }

  // Passes over the ">" of the STYLE tag and an HTML comment opener "<!--". A "<" that does not
  // open a comment is the end tag of an empty STYLE element and stays where it is.
  void SkipOpening() {
    // Example: "> <!-- p{" passes '>', the space, '<' (peek shows '!') and "!--", stopping at 'p'.
    for (;;) {
      if (c_ == ' ' || c_ == '!' || c_ == '-' || c_ == '>') {
        Next();
      } else if (c_ == '<' && peek_() == '!') {
        Next();
      } else {
        return;
      }
    }
  }

  void SkipAtRule() {
    while (!AtStop() && c_ != ';' && c_ != '{') Next();
    if (c_ == '{') {
      int depth = 0;
      do {
        if (c_ == '{') ++depth;
        else if (c_ == '}') --depth;
        Next();
      } while (depth > 0 && !AtStop());
    } else if (c_ == ';') {
      Next();
    }
  }

  static bool IsSelectorChar(char c) {
    // Any other character, such as '*', '>' or '[', ends the selector: "p > a {" gives selector
    // "p", and "> a " is passed over on the way to "{".
    return c == ' ' || c == '#' || c == '-' || c == '.' || c == ':' || c == '_' || IsDigit(c) || IsLetter(c);
  }

  void ParseRule() {
    std::vector<std::string> selectors;
    do {
      if (c_ == ',') Next();
      while (c_ == ' ') Next();
      std::string text;
      while (IsSelectorChar(c_)) {
        text += c_;
        Next();
      }
      const std::string selector = LowerCase(Trim(text));
      // A rule whose selectors are all empty still has its block parsed, but its declarations
      // reach no selector.
      if (!selector.empty()) selectors.push_back(styles_.ContextualKey(selector));
    } while (c_ == ',');
    while (!AtStop() && c_ != '{') Next();
    if (c_ == '{') ParseBlock(selectors);
  }

  void ParseBlock(const std::vector<std::string>& selectors) {
    // Each longhand goes to every selector of the group: "h1, h2 { color: red }" modifies both.
    const TSink sink = [&](std::string_view property, std::string_view value) {
      for (const std::string& selector : selectors) styles_.AddModifyProp(selector, property, value);
    };
    Next();
    while (!AtStop() && c_ != '}') {
      while (c_ == ' ') Next();
      std::string name;
      while (c_ == '-' || IsDigit(c_) || IsLetter(c_)) {
        name += c_;
        Next();
      }
      name = LowerCase(Trim(name));
      while (c_ == ' ') Next();
      // '=' is taken like ':'; a name followed by neither sends nothing.
      if (c_ == ':' || c_ == '=') {
        Next();
        std::string raw;
        while (!AtStop() && c_ != ';' && c_ != '}') {
          raw += c_;
          Next();
        }
        if (!name.empty()) ApplyDeclaration(name, CleanValue(raw), sink, basePath_);
      }
      while (c_ == ' ') Next();
      if (c_ == ';') Next();
      while (!AtStop() && c_ != '}' && c_ != '-' && !IsDigit(c_) && !IsLetter(c_)) Next();
    }
    if (c_ == '}') Next();
  }

  TStyleList& styles_;
  TCssReader reader_;
  const std::function<char()>& peek_;
  const std::string& basePath_;
  char c_ = EndOfInput;
};

}  // namespace

void ParseStyleSheet(TStyleList& styles, char& current, const std::function<char()>& read,
                     const std::function<char()>& peek, const std::string& basePath) {
  current = TSheetParser(styles, read, peek, basePath).Parse(current);
}

void ParseStyleSheetText(TStyleList& styles, std::string_view text, const std::string& basePath) {
  // read takes text[at] and advances, peek only looks; past the end both give EndOfInput.
  size_t at = 0;
  char first = ' ';  // every character of the text goes through the reader, comments included
  ParseStyleSheet(
      styles, first, [&]() -> char { return at < text.size() ? text[at++] : EndOfInput; },
      [&]() -> char { return at < text.size() ? text[at] : EndOfInput; }, basePath);
}

void ParseInlineStyle(std::string_view text, TProperties& properties) {
  const std::string lower = LowerCase(text);
  const TSink sink = [&](std::string_view property, std::string_view value) {
    properties.AssignByName(property, value);
  };
  std::string_view rest = lower;
  while (!rest.empty()) {
    const size_t semicolon = rest.find(';');
    const std::string_view declaration = rest.substr(0, semicolon);
    // A last declaration without ';' is still taken, leaving rest empty.
    rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
    const size_t colon = declaration.find_first_of(":=");
    // Pieces without ':' or '=', such as the blank after a final ';', are skipped; "margin: 1px
    // 2px" assigns margin-top 1px, right 2px, bottom 1px, left 2px.
    if (colon == std::string_view::npos) continue;
    const std::string name(Trim(declaration.substr(0, colon)));
    if (!name.empty()) ApplyDeclaration(name, CleanValue(declaration.substr(colon + 1)), sink, std::string());
  }
}

}  // namespace htmlviewer
