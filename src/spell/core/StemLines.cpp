#include "spell/core/StemLines.h"

#include "common/Exception.h"

namespace spell {
namespace {

// A description follows a tab, or a space before "xx:" ("po:noun").
size_t DescriptionStart(std::string_view line) {
  size_t end = line.find('\t');
  for (size_t space = line.find(' '); space != std::string_view::npos && space < end; space = line.find(' ', space + 1))
    if (space + 3 < line.size() && line[space + 3] == ':') return space;
  return end == std::string_view::npos ? line.size() : end;
}

TStemLine StemLine(std::string_view line, size_t number) {
  TStemLine stem{number, {}, {}};
  size_t at = 0;
  for (; at < line.size(); ++at) {
    if (line[at] == '\\' && at + 1 < line.size() && line[at + 1] == '/') {
      stem.word += '/';
      ++at;
    } else if (line[at] == '/') {
      break;
    } else {
      stem.word += line[at];
    }
  }
  if (at < line.size()) stem.flags = std::string(line.substr(at + 1));
  while (!stem.word.empty() && stem.word.back() == ' ') stem.word.pop_back();
  return stem;
}

}  // namespace

std::vector<TStemLine> ParseStemLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<TStemLine> stems;
  size_t number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (line.size() > MaxStemLineBytes)
      throw common::Exception("line " + std::to_string(number) + ": longer than " + std::to_string(MaxStemLineBytes) + " bytes");
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    line = line.substr(0, DescriptionStart(line));
    const bool count = stems.empty() && number == 1 && line.find_first_not_of("0123456789") == std::string_view::npos;
    if (line.empty() || count) continue;
    stems.push_back(StemLine(line, number));
  }
  return stems;
}

}  // namespace spell
