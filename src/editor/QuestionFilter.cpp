/*
 * Decides which bank questions a filter keeps, by topics, picture, correct answer, record figures
 * and search words. The constructor splits the words once. Words whose characters all exist in
 * Windows-1252 are matched against the stored bytes without regard to case. The rest are matched
 * against the text as the pages show it, with character references decoded and case folded.
 * Narrows tells when one filter's matches must be a subset of another's, and FirstWords gives the
 * start of a text as a page would show it.
 */
#include "editor/QuestionFilter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>
#include <optional>

#include "common/CodePage1252.h"
#include "htmlviewer/parse/CharacterReference.h"
#include "questions/QuestionMatch.h"
#include "questions/exchange/ExchangeQuestion.h"

namespace editor {

namespace {

const std::array<unsigned char, 256>& LowerTable() {
  // Built on first use, so each byte is lowered by a table lookup inside the search loop.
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
    // The first byte is compared with both of its cases directly, and the rest through the table,
    // so "été" matches "Été".
    if (data[i] != first && data[i] != firstUpper) continue;
    size_t k = 1;
    while (k < lowerWord.size() && lower[data[i + k]] == static_cast<unsigned char>(lowerWord[k])) ++k;
    if (k == lowerWord.size()) return true;
  }
  return false;
}

// One case of a character, for the letters that have two: Western European ones, and the Latin,
// Greek and Cyrillic ones beyond.
char32_t FoldCase(char32_t ch) {
  if (ch < 0x100) return (ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) ? ch + 0x20 : ch;
  if (ch >= 0x100 && ch <= 0x17F && ch != 0x130 && ch != 0x131 && ch != 0x138 && ch != 0x149) {
    if (ch == 0x178) return 0xFF;
    const bool oddPairs = (ch >= 0x139 && ch <= 0x148) || (ch >= 0x179 && ch <= 0x17E);
    // Pairs in this range run capital then small: an even capital is followed by its small letter,
    // so 0x100 folds to 0x101. In the two odd-started runs it is the other way, and 0x139 folds to
    // 0x13A. The small letter of each pair is returned unchanged.
    return oddPairs ? (ch % 2 ? ch + 1 : ch) : (ch % 2 ? ch : ch + 1);
  }
  if (ch >= 0x391 && ch <= 0x3A9 && ch != 0x3A2) return ch + 0x20;
  if (ch == 0x3C2) return 0x3C3;  // final sigma
  if (ch == 0x386) return 0x3AC;
  if (ch >= 0x388 && ch <= 0x38A) return ch + 0x25;
  if (ch == 0x38C) return 0x3CC;
  if (ch == 0x38E || ch == 0x38F) return ch + 0x3F;
  if (ch >= 0x410 && ch <= 0x42F) return ch + 0x20;
  if (ch >= 0x400 && ch <= 0x40F) return ch + 0x50;
  return ch;
}

// The character of the reference at text[pos] ("&#952;", "&#x3B8;", "&theta;") as the pages show
// it, with pos moved past it; nothing, with pos unchanged, when no reference starts there.
std::optional<char32_t> ReadReference(std::string_view text, size_t& pos) {
  const auto reference = htmlviewer::ReadCharacterReference(text, pos);
  if (!reference) return std::nullopt;
  pos = reference->End;
  return reference->Code;
}

// The text as the pages show its characters, in one case.
std::u32string ShownCharacters(std::string_view text) {
  std::u32string shown;
  shown.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    if (const std::optional<char32_t> ch = ReadReference(text, pos)) {
      shown += FoldCase(*ch);
      continue;
    }
    // A byte that starts no reference is one Windows-1252 character.
    shown += FoldCase(common::Win1252ToChar16(static_cast<unsigned char>(text[pos++])));
  }
  return shown;
}

bool IsWindows1252(char32_t ch) {
  // A character counts only if it comes back as itself after the trip to Windows-1252 and back. No
  // byte maps to a character the code page lacks, so such a character fails the test.
  return ch < 0x10000 && common::Win1252ToChar16(static_cast<unsigned char>(common::Char16ToWin1252(static_cast<char16_t>(ch)))) == ch;
}

}  // namespace

TQuestionFilter::TQuestionFilter(const TFilterCriteria& criteria, const TQuestionRecords& records)
    : criteria_(criteria), records_(records) {
  const std::string lower = common::Win1252ToLower(criteria.Words);
  size_t pos = 0;
  // Runs of spaces separate the words. A word with any character outside Windows-1252, such as
  // "&theta;", is kept decoded in shownWords_; the other words are kept as lower-case bytes in
  // words_.
  while ((pos = lower.find_first_not_of(' ', pos)) != std::string::npos) {
    const size_t end = std::min(lower.find(' ', pos), lower.size());
    const std::string word = lower.substr(pos, end - pos);
    pos = end;
    const std::u32string shown = ShownCharacters(word);
    if (std::any_of(shown.begin(), shown.end(), [](char32_t ch) { return !IsWindows1252(ch); }))
      shownWords_.push_back(shown);
    else
      words_.push_back(word);
  }
}

bool TQuestionFilter::Matches(const questions::TMechQuestion& q) const {
  // Every chosen topic bit must be set on the question.
  if ((q.Topics & criteria_.Topics) != criteria_.Topics) return false;
  if (criteria_.HasPicture && q.PictureName.empty()) return false;
  // A question counts as having a correct answer only when its index is in range and that answer
  // is not empty.
  if (criteria_.NoCorrectAnswer && q.CorrectAnswer >= 0 && q.CorrectAnswer < static_cast<int>(q.Answers.size()) &&
      !q.Answers[static_cast<size_t>(q.CorrectAnswer)].empty())
    return false;
  // The record is looked up only when a record criterion is set.
  if ((criteria_.NeverUsed || criteria_.PoorDiscrimination) && !MatchesRecord(q)) return false;
  for (const std::string& word : words_) {
    bool found = ContainsNoCase(q.Text, word);
    // A word may be found in the text or in any answer, and different words may be found in
    // different places.
    for (size_t a = 0; !found && a < q.Answers.size(); ++a) found = ContainsNoCase(q.Answers[a], word);
    if (!found) return false;
  }
  if (shownWords_.empty()) return true;
  // The decoded texts are built only when some word needs them.
  std::vector<std::u32string> texts{ShownCharacters(q.Text)};
  for (std::string_view answer : q.Answers) texts.push_back(ShownCharacters(answer));
  return std::all_of(shownWords_.begin(), shownWords_.end(), [&](const std::u32string& word) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::u32string& text) { return text.find(word) != std::u32string::npos; });
  });
}

bool TQuestionFilter::MatchesRecord(const questions::TMechQuestion& q) const {
  const auto found = records_.find(questions::QuestionFingerprint(q));
  if (criteria_.NeverUsed && found != records_.end()) return false;
  if (criteria_.PoorDiscrimination) {
    // Poor discrimination needs a record with a discrimination figure below
    // results::PoorDiscrimination; a question without such a figure is left out.
    if (found == records_.end() || !found->second.Discrimination) return false;
    if (*found->second.Discrimination >= results::PoorDiscrimination) return false;
  }
  return true;
}

bool TQuestionFilter::Narrows(const TQuestionFilter& wider) const {
  // Words read through character references match in ways their bytes do not tell.
  if (!shownWords_.empty() || !wider.shownWords_.empty()) return false;
  if ((criteria_.Topics & wider.criteria_.Topics) != wider.criteria_.Topics) return false;
  if (wider.criteria_.HasPicture && !criteria_.HasPicture) return false;
  if (wider.criteria_.NoCorrectAnswer && !criteria_.NoCorrectAnswer) return false;
  if (wider.criteria_.NeverUsed && !criteria_.NeverUsed) return false;
  if (wider.criteria_.PoorDiscrimination && !criteria_.PoorDiscrimination) return false;
  // Each wider word must be inside one of the narrower words.
  return std::all_of(wider.words_.begin(), wider.words_.end(), [&](const std::string& w) {
    // Any text that contains a narrower word contains every part of it, so the narrower word
    // "addition" covers the wider word "add".
    return std::any_of(words_.begin(), words_.end(), [&](const std::string& n) { return n.find(w) != std::string::npos; });
  });
}

std::vector<size_t> FilterEntries(const questions::TQuestionList& list, const TQuestionFilter& filter) {
  std::vector<size_t> matches;
  if (filter.LetsAllThrough()) {  // as a bank opens: no question need be looked at
    matches.resize(list.Count());
    std::iota(matches.begin(), matches.end(), size_t{0});
    return matches;
  }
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
  std::u32string out;  // the characters as the pages show them: references stand for theirs
  bool inTag = false, space = false;
  size_t i = 0;
  // The loop can end one character past maxChars, when a pending space and the next character are
  // added in the same pass.
  while (i < text.size() && out.size() < maxChars) {
    const char ch = text[i];
    if (inTag) {
      inTag = ch != '>';
      ++i;
      continue;
    }
    const char next = i + 1 < text.size() ? text[i + 1] : ' ';
    // A "<" before a letter or "/" starts a tag. The tag is skipped through its ">" and counts as
    // a space between words.
    if (ch == '<' && ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '/')) {
      inTag = true;
      space = !out.empty();
      ++i;
      continue;
    }
    if (ch == ' ' || ch == '\r' || ch == '\n' || ch == '\t') {
      // Spaces before the first shown character are dropped, and each run of spaces after it
      // becomes a single space.
      space = !out.empty();
      ++i;
      continue;
    }
    if (space) out += U' ';
    space = false;
    if (const std::optional<char32_t> referenced = ReadReference(text, i)) {
      // A no-break space reference shows as a plain space.
      out += *referenced == 0xA0 ? U' ' : *referenced;
      continue;
    }
    out += common::Win1252ToChar16(static_cast<unsigned char>(ch));
    ++i;
  }
  // Traced with maxChars 10 on "The quick brown fox": the loop stops with "The quick b" and more
  // text follows. The last space, at 9, lies past 5, so the result is "The quick...". When the
  // last space falls at or before half, the partial word is kept.
  if (i < text.size() && text.find_first_not_of(" \r\n\t", i) != std::string_view::npos) {
    const size_t cut = out.rfind(U' ');
    if (cut != std::u32string::npos && cut > maxChars / 2) out.resize(cut);
    out += U"...";
  }
  std::string utf8;
  // Each character is written out as UTF-8 for the caller.
  for (const char32_t c : out) utf8 += questions::Utf8Of(c);
  return utf8;
}

}  // namespace editor
