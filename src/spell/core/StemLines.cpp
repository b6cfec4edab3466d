/*
 * Splits a .dic text into stem lines. Each line is trimmed of spaces and tabs and cut before its
 * description. It is skipped when it is empty or is the leading count; otherwise it is split at
 * its first unescaped slash into word and flags. Reading lines and limiting their length is
 * TSourceLines' work, and its errors are rethrown with the line's position put in front.
 */
#include "spell/core/StemLines.h"

#include "common/Exception.h"
#include "spell/core/SourceLines.h"

namespace spell {
namespace {

// A description follows a tab, or a space before "xx:" ("po:noun").
size_t DescriptionStart(std::string_view line) {
  size_t end = line.find('\t');
  // A space ends the stem only when the character three places after it is a colon. For "cat
  // po:noun" the cut comes at the space at 3, because line[6] is ':'. Spaces after the first tab
  // are not looked at.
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
  TSourceLines lines(text, MaxStemLineBytes);
  std::vector<TStemLine> stems;
  try {
    for (std::string_view line; lines.Next(line);) {
      while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
      line = line.substr(0, DescriptionStart(line));
      // Only a first line made of digits alone, read before any stem, is taken as the count; a
      // line of digits further down is kept as a stem.
      const bool count = stems.empty() && lines.Number() == 1 && line.find_first_not_of("0123456789") == std::string_view::npos;
      if (line.empty() || count) continue;
      stems.push_back(StemLine(line, lines.Number()));
    }
  } catch (const common::Exception& error) {
    throw common::Exception(lines.Where() + error.message());
  }
  return stems;
}

}  // namespace spell
