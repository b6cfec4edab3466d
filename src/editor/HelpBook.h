#pragma once
// The editor's help pages as a book: the contents list, the pages that context help opens, the
// short pop-up texts, and a search over the words of every page. All of it is read from the help
// folder:
//   Contents.txt  one entry a line, "Title = page.htm" or "Title = page.htm#part"; two spaces of
//                 indent per level below the one above
//   Contexts.txt  "NUMBER = page.htm#part": the page that help for a context number opens
//   CSHelp.txt    pop-up texts: ".topic NUMBER" and the text on the lines after it
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace editor {

namespace fs = std::filesystem;

struct THelpEntry {
  std::string Title;
  std::string Target;  // "page.htm" or "page.htm#part"
  int Level = 0;
};

struct THelpHit {
  std::string Page;  // "page.htm"
  std::string Title;
};

class THelpBook {
public:
  // Reads the book in folder; throws common::Exception naming what is missing or wrong.
  static THelpBook Load(const fs::path& folder);

  const fs::path& Folder() const { return folder_; }
  const std::vector<THelpEntry>& Contents() const { return contents_; }
  // The page for a context number; empty when the number has none.
  std::string ContextTarget(int64_t context) const;
  // The pop-up text of a topic; empty when there is none.
  std::string PopupText(uint32_t topic) const;
  // The pages holding every word of query (a word of the query also matches the words it
  // begins), the best first: a word in a page's title counts for more than one in its text.
  std::vector<THelpHit> Search(const std::string& query) const;

private:
  struct TPageWords {
    std::string Page, Title;
    std::map<std::string, int, std::less<>> Counts;  // lower-case word -> how often
  };
  // The words of every page are read at the first search, not as the program starts.
  void IndexPages() const;
  fs::path folder_;
  std::vector<THelpEntry> contents_;
  std::map<int64_t, std::string> contexts_;
  std::map<uint32_t, std::string> popups_;
  mutable std::vector<TPageWords> pages_;  // each page once, in the order of the contents
  mutable bool indexed_ = false;
};

// The words of a text, lower-cased: runs of letters and digits (Windows-1252).
std::vector<std::string> HelpWords(const std::string& text);
// The readable text of an HTML page: tags, scripts and styles dropped, common entities decoded.
std::string HelpPageText(const std::string& html);

}  // namespace editor
