#include "editor/QuestionFilter.h"

#include <algorithm>
#include <array>

#include "common/CodePage1252.h"

namespace editor {

namespace {

const std::array<unsigned char, 256>& LowerTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = common::Win1252Lower(static_cast<unsigned char>(i));
    return t;
  }();
  return table;
}

// Whether lowerWord (already lower case) occurs in text, compared without regard to case.
bool ContainsNoCase(std::string_view text, std::string_view lowerWord) {
  if (lowerWord.empty()) return true;
  if (text.size() < lowerWord.size()) return false;
  const auto& lower = LowerTable();
  const unsigned char first = static_cast<unsigned char>(lowerWord[0]);
  const unsigned char firstUpper = common::Win1252Upper(first);
  const size_t last = text.size() - lowerWord.size();
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i <= last; ++i) {
    if (data[i] != first && data[i] != firstUpper) continue;
    size_t k = 1;
    while (k < lowerWord.size() && lower[data[i + k]] == static_cast<unsigned char>(lowerWord[k])) ++k;
    if (k == lowerWord.size()) return true;
  }
  return false;
}

}  // namespace

TQuestionFilter::TQuestionFilter(const TFilterCriteria& criteria) : criteria_(criteria) {
  const std::string lower = common::Win1252ToLower(criteria.Words);
  size_t pos = 0;
  while ((pos = lower.find_first_not_of(' ', pos)) != std::string::npos) {
    const size_t end = std::min(lower.find(' ', pos), lower.size());
    words_.push_back(lower.substr(pos, end - pos));
    pos = end;
  }
}

bool TQuestionFilter::Matches(const questions::TMechQuestion& q) const {
  if ((q.Topics & criteria_.Topics) != criteria_.Topics) return false;
  if (criteria_.HasPicture && q.PictureName.empty()) return false;
  if (criteria_.NoCorrectAnswer && q.CorrectAnswer >= 0 && q.CorrectAnswer < static_cast<int>(q.Answers.size()) &&
      !q.Answers[static_cast<size_t>(q.CorrectAnswer)].empty())
    return false;
  for (const std::string& word : words_) {
    bool found = ContainsNoCase(q.Text, word);
    for (size_t a = 0; !found && a < q.Answers.size(); ++a) found = ContainsNoCase(q.Answers[a], word);
    if (!found) return false;
  }
  return true;
}

bool TQuestionFilter::Narrows(const TQuestionFilter& wider) const {
  if ((criteria_.Topics & wider.criteria_.Topics) != wider.criteria_.Topics) return false;
  if (wider.criteria_.HasPicture && !criteria_.HasPicture) return false;
  if (wider.criteria_.NoCorrectAnswer && !criteria_.NoCorrectAnswer) return false;
  // Each wider word must be inside one of the narrower words.
  return std::all_of(wider.words_.begin(), wider.words_.end(), [&](const std::string& w) {
    return std::any_of(words_.begin(), words_.end(), [&](const std::string& n) { return n.find(w) != std::string::npos; });
  });
}

std::vector<size_t> FilterEntries(const questions::TQuestionList& list, const TQuestionFilter& filter) {
  std::vector<size_t> matches;
  for (size_t i = 0; i < list.Count(); ++i)
    if (filter.Matches(list.Question(i))) matches.push_back(i);
  return matches;
}

std::vector<size_t> FilterEntries(const questions::TQuestionList& list, const TQuestionFilter& filter,
                                  const std::vector<size_t>& candidates) {
  std::vector<size_t> matches;
  for (size_t i : candidates)
    if (i < list.Count() && filter.Matches(list.Question(i))) matches.push_back(i);
  return matches;
}

std::string FirstWords(std::string_view text, size_t maxChars) {
  std::string out;
  bool inTag = false, space = false;
  size_t i = 0;
  for (; i < text.size() && out.size() < maxChars; ++i) {
    const char ch = text[i];
    if (inTag) {
      inTag = ch != '>';
      continue;
    }
    const char next = i + 1 < text.size() ? text[i + 1] : ' ';
    if (ch == '<' && ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '/')) {
      inTag = true;
      space = !out.empty();
      continue;
    }
    if (ch == ' ' || ch == '\r' || ch == '\n' || ch == '\t') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += ch;
  }
  if (i < text.size() && text.find_first_not_of(" \r\n\t", i) != std::string_view::npos) {
    const size_t cut = out.rfind(' ');
    if (cut != std::string::npos && cut > maxChars / 2) out.resize(cut);
    out += "...";
  }
  return common::Win1252ToUtf8(out);
}

}  // namespace editor
