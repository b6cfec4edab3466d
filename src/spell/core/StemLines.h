#pragma once
// The lines of a Hunspell-style dictionary (.dic): a count, then one stem a line with its flags
// after a "/" ("word/AB"; "\/" is a slash of the word) and perhaps descriptions after a tab.
// Bytes as the file holds them: what the flags and the word's encoding mean is the affix file's.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace spell {

struct TStemLine {
  size_t number = 0;  // the line's, counted from 1
  std::string word;
  std::string flags;
};

constexpr size_t MaxStemLineBytes = 8192;

// Throws common::Exception naming the line when a line is longer than MaxStemLineBytes.
std::vector<TStemLine> ParseStemLines(std::string_view dicText);

}  // namespace spell
