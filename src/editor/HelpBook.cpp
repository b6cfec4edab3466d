/*
 * Builds a help book from the help folder and searches it. Load requires Contents.txt, reads
 * Contexts.txt and CSHelp.txt when they exist, and opens each page named in the contents once, so
 * an unreadable page fails the load. Page words are not read there: the first Search calls
 * IndexPages, which reads each page, strips it to text with HelpPageText, splits it with HelpWords
 * and counts the words into the mutable pages_. Search then ranks pages by those counts and by
 * their titles.
 */
#include "editor/HelpBook.h"

#include <algorithm>
#include <charconv>

#include "common/CodePage1252.h"
#include "common/Exception.h"
#include "common/Files.h"

namespace editor {

namespace {

// 4 << 20 is 4,194,304 bytes, passed as the size limit of every help file read here.
constexpr size_t MaxHelpFileSize = 4 << 20;  // a help page or list far larger than any we write

std::string ReadHelpFile(const fs::path& path) {
  return common::ReadRegularFile(common::ResolvePathNoCase(path), MaxHelpFileSize);
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// Splits at LF and drops one trailing CR. Because the loop runs while start <= size, "a\r\nb\n"
// gives {"a", "b", ""}, and empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

bool IsWordByte(unsigned char c) {
  return (c >= '0' && c <= '9') || common::Win1252IsUpper(c) || common::Win1252IsLower(c);
}

std::string PageOf(const std::string& target) { return target.substr(0, target.find('#')); }

std::string BadLine(const fs::path& file, size_t line) {
  return common::BareFileName(file) + ", line " + std::to_string(line) + ": ";
}

}  // namespace

// An apostrophe neither ends a word nor is kept, so "Don't" gives "dont". Any other non-word byte
// ends the current word.
std::vector<std::string> HelpWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const unsigned char c : text) {
    if (IsWordByte(c)) {
      word += static_cast<char>(common::Win1252Lower(c));
    } else if (!word.empty() && c != '\'') {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// lower is indexed at the same positions as html, so tag names are compared without regard to
// case.
std::string HelpPageText(const std::string& html) {
  static const std::pair<std::string_view, char> entities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&nbsp;", ' '}, {"&#39;", '\''}};
  const std::string lower = common::Win1252ToLower(html);
  std::string text;
  size_t i = 0;
  while (i < html.size()) {
    if (html[i] == '<') {
      const size_t end = html.find('>', i);
      // A '<' with no '>' after it ends the text there.
      if (end == std::string::npos) break;
      // Only the first six characters after '<' are looked at, enough to tell "script" and
      // "style".
      const std::string tag = lower.substr(i + 1, std::min<size_t>(end - i - 1, 6));
      i = end + 1;
      for (const char* raw : {"script", "style"}) {
        if (tag.rfind(raw, 0) != 0) continue;
        const size_t close = lower.find(std::string("</") + raw, i);
        // Skips to the closing tag, which the next turn reads as an ordinary tag. Without a
        // closing tag, the rest of the page is dropped.
        i = close == std::string::npos ? html.size() : close;
      }
      text += ' ';  // a tag separates words
    } else if (html[i] == '&') {
      bool known = false;
      for (const auto& [name, c] : entities) {
        if (html.compare(i, name.size(), name) != 0) continue;
        text += c;
        i += name.size();
        known = true;
        break;
      }
      // An entity not in the table keeps its '&' and the rest follows as text, so "&theta;" stays
      // as written.
      if (!known) text += html[i++];
    } else {
      text += html[i++];
    }
  }
  return text;
}

// Each entry's level is its indent halved, but never more than one deeper than the entry before
// it. With indents of 0 and then 6 spaces, the second entry gets level 1, not 3, and the first
// entry is always level 0.
THelpBook THelpBook::Load(const fs::path& folder) {
  THelpBook book;
  book.folder_ = folder;
  const fs::path contentsFile = folder / "Contents.txt";
  const std::vector<std::string> lines = Lines(ReadHelpFile(contentsFile));
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (Trimmed(line).empty() || Trimmed(line)[0] == '#') continue;
    const size_t equals = line.find(" = ");
    if (equals == std::string::npos)
      throw common::Exception(BadLine(contentsFile, n + 1) + "\"Title = page.htm\" was expected.");
    // Never npos here, since a line reaching this point holds " = ".
    const size_t indent = line.find_first_not_of(' ');
    THelpEntry entry{Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 3)), static_cast<int>(indent / 2)};
    const int deepest = book.contents_.empty() ? 0 : book.contents_.back().Level + 1;
    entry.Level = std::min(entry.Level, deepest);
    book.contents_.push_back(std::move(entry));
  }
  if (book.contents_.empty()) throw common::Exception(contentsFile.string() + " lists no help pages.");

  const fs::path contextsFile = folder / "Contexts.txt";
  if (fs::exists(common::ResolvePathNoCase(contextsFile))) {
    const std::vector<std::string> contextLines = Lines(ReadHelpFile(contextsFile));
    for (size_t n = 0; n < contextLines.size(); ++n) {
      const std::string line = Trimmed(contextLines[n]);
      if (line.empty() || line[0] == '#') continue;
      int64_t number = 0;
      // A failed parse leaves end at the start of the line, and the check below then throws. With
      // "12 = page.htm#x", number is 12 and rest is "= page.htm#x". A later line with the same
      // number replaces the earlier one.
      const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
      const std::string rest = Trimmed(std::string_view(end, line.data() + line.size() - end));
      if (error != std::errc() || rest.size() < 2 || rest[0] != '=')
        throw common::Exception(BadLine(contextsFile, n + 1) + "\"NUMBER = page.htm\" was expected.");
      book.contexts_[number] = Trimmed(rest.substr(1));
    }
  }

  const fs::path popupFile = folder / "CSHelp.txt";
  if (fs::exists(common::ResolvePathNoCase(popupFile))) {
    // Points at the text of the current topic. Lines before the first ".topic" are ignored.
    // std::map nodes stay put as other topics are added, so the pointer stays valid.
    std::string* text = nullptr;
    for (const std::string& line : Lines(ReadHelpFile(popupFile))) {
      if (line.rfind(".topic ", 0) == 0) {
        uint32_t topic = 0;
        const std::string number = Trimmed(line.substr(7));
        // A number that does not parse leaves topic 0. A repeated topic number appends to the text
        // it already has.
        std::from_chars(number.data(), number.data() + number.size(), topic);
        text = &book.popups_[topic];
      } else if (text && !(text->empty() && Trimmed(line).empty())) {
        *text += (text->empty() ? "" : "\n") + line;
      }
    }
    // Drops the blank lines that end each text.
    for (auto& [topic, popup] : book.popups_) popup = Trimmed(popup);
  }

  // The "#part" is cut off, so "a.htm" and "a.htm#x" are one page. It takes the title of its first
  // entry in the contents.
  for (const THelpEntry& entry : book.contents_) {
    const std::string page = PageOf(entry.Target);
    const bool listed = std::any_of(book.pages_.begin(), book.pages_.end(), [&](const TPageWords& p) { return p.Page == page; });
    if (listed) continue;
    // Opening the page tells whether it can be read; its words are read at the first search.
    const common::TFileSource readable(common::ResolvePathNoCase(folder / page), MaxHelpFileSize);
    book.pages_.push_back({page, entry.Title, {}});
  }
  return book;
}

// indexed_ is set before any page is read, so each page is read at most once in the book's life,
// even when its reading fails and leaves its Counts empty.
void THelpBook::IndexPages() const {
  if (indexed_) return;
  indexed_ = true;
  for (TPageWords& page : pages_) {
    try {
      for (const std::string& word : HelpWords(HelpPageText(ReadHelpFile(folder_ / page.Page)))) ++page.Counts[word];
    } catch (const common::Exception&) {
      // A page that went away since the program started: its title can still be found.
    }
  }
}

std::string THelpBook::ContextTarget(int64_t context) const {
  const auto found = contexts_.find(context);
  return found == contexts_.end() ? std::string() : found->second;
}

std::string THelpBook::PopupText(uint32_t topic) const {
  const auto found = popups_.find(topic);
  return found == popups_.end() ? std::string() : found->second;
}

// Returns nothing without indexing when the query has no words. A query word matches every counted
// word it begins, and each title word it begins adds TitleWeight. For "font" on a page with "font"
// twice, "fonts" once and the title "Fonts and colours", the score is 2 + 1 + 20 = 23. Only pages
// matching every query word are kept.
std::vector<THelpHit> THelpBook::Search(const std::string& query) const {
  constexpr int TitleWeight = 20;
  const std::vector<std::string> words = HelpWords(query);
  if (words.empty()) return {};
  IndexPages();
  std::vector<std::pair<int, size_t>> scored;  // score, page index
  for (size_t p = 0; p < pages_.size(); ++p) {
    const TPageWords& page = pages_[p];
    const std::vector<std::string> titleWords = HelpWords(page.Title);
    int score = 0;
    bool all = true;
    for (const std::string& word : words) {
      int hits = 0;
      // Words beginning with word are adjacent in the sorted map from lower_bound on, so the scan
      // stops at the first that does not.
      for (auto it = page.Counts.lower_bound(word); it != page.Counts.end() && it->first.rfind(word, 0) == 0; ++it)
        hits += it->second;
      for (const std::string& t : titleWords)
        if (t.rfind(word, 0) == 0) hits += TitleWeight;
      if (hits == 0) all = false;
      score += hits;
    }
    if (all) scored.emplace_back(score, p);
  }
  // The stable sort keeps pages with equal scores in the order of the contents.
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<THelpHit> hits;
  for (const auto& [score, p] : scored) hits.push_back({pages_[p].Page, pages_[p].Title});
  return hits;
}

}  // namespace editor
