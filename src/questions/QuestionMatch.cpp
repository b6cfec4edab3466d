#include "questions/QuestionMatch.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>

#include "common/CodePage1252.h"
#include "questions/exchange/ExchangeQuestion.h"

namespace questions {

namespace {

// Plain text without markup, in lower case, with single spaces and none at the ends.
std::string Plain(std::string_view win1252Html) {
  bool changed = false;
  std::string text = PlainTextLine(common::Win1252ToUtf8(win1252Html), changed);
  std::string plain;
  for (char c : text) {
    if (c == ' ' && (plain.empty() || plain.back() == ' ')) continue;
    plain += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  if (!plain.empty() && plain.back() == ' ') plain.pop_back();
  return plain;
}

std::string CorrectAnswerKey(const TMechQuestion& question) {
  const int correct = question.CorrectAnswer;
  if (correct < 0 || static_cast<size_t>(correct) >= question.Answers.size()) return {};
  return Plain(question.Answers[static_cast<size_t>(correct)]);
}

std::string AnswerName(size_t slot) {
  return slot < 26 ? "answer " + std::string(1, static_cast<char>('A' + slot)) : "answer " + std::to_string(slot + 1);
}

// What differs between two questions paired with each other. Paired by content, the text and the
// answers are the same, perhaps in another order: the correct answer is compared by its text.
std::vector<std::string> Differences(const TMechQuestion& a, const TMechQuestion& b, bool byContent) {
  std::vector<std::string> what;
  if (!byContent) {
    if (Plain(a.Text) != Plain(b.Text)) what.push_back("text");
    const size_t slots = std::max(a.Answers.size(), b.Answers.size());
    for (size_t slot = 0; slot < slots; ++slot) {
      const std::string left = slot < a.Answers.size() ? Plain(a.Answers[slot]) : std::string();
      const std::string right = slot < b.Answers.size() ? Plain(b.Answers[slot]) : std::string();
      if (left != right) what.push_back(AnswerName(slot));
    }
  }
  if ((!byContent && a.CorrectAnswer != b.CorrectAnswer) || CorrectAnswerKey(a) != CorrectAnswerKey(b))
    what.push_back("correct answer");
  if (a.Topics != b.Topics) what.push_back("topics");
  if (a.PictureName != b.PictureName || !(a.PictureRect == b.PictureRect)) what.push_back("picture");
  return what;
}

}  // namespace

std::string ContentKey(const TMechQuestion& question) {
  std::vector<std::string> answers;
  for (std::string_view answer : question.Answers)
    if (std::string plain = Plain(answer); !plain.empty()) answers.push_back(std::move(plain));
  std::sort(answers.begin(), answers.end());
  std::string key = Plain(question.Text);
  for (const std::string& answer : answers) key += '\x1F' + answer;  // a separator no text holds
  return key;
}

std::string IdentityKey(const TMechQuestion& question) {
  return ContentKey(question) + '\x1E' + Plain(question.PictureName);
}

std::string QuestionFingerprint(const TMechQuestion& question) {
  // FNV-1a, 64 bits: a published function, so the fingerprint is the same on every machine.
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : IdentityKey(question)) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

std::vector<TRepeat> FindRepeats(const std::vector<const TMechQuestion*>& bank,
                                 const std::vector<const TMechQuestion*>& imported) {
  std::map<std::string, TRepeat> seen;  // the first question of each content
  for (size_t i = 0; i < bank.size(); ++i) seen.try_emplace(IdentityKey(*bank[i]), TRepeat{0, true, i});
  std::vector<TRepeat> repeats;
  for (size_t i = 0; i < imported.size(); ++i) {
    const auto [found, added] = seen.try_emplace(IdentityKey(*imported[i]), TRepeat{0, false, i});
    if (!added) repeats.push_back({i, found->second.OfBank, found->second.Of});
  }
  return repeats;
}

TBankDiff DiffBanks(const std::vector<const TMechQuestion*>& a, const std::vector<const TMechQuestion*>& b) {
  // By content: each question of B pairs with the first unpaired one of A of the same content,
  // one that differs in nothing else first, so that questions moved about are no change.
  const auto wholeKey = [](const TMechQuestion& question) {
    return ContentKey(question) + '\x1E' + CorrectAnswerKey(question) + '\x1E' + std::to_string(question.Topics) +
           '\x1E' + question.PictureName + '\x1E' + std::to_string(question.PictureRect.Left) + ',' +
           std::to_string(question.PictureRect.Top) + ',' + std::to_string(question.PictureRect.Right) + ',' +
           std::to_string(question.PictureRect.Bottom);
  };
  std::vector<int64_t> pairOfB(b.size(), -1);
  std::vector<bool> pairedA(a.size(), false), byContent(b.size(), false);
  for (const bool whole : {true, false}) {
    const auto key = [&](const TMechQuestion& question) { return whole ? wholeKey(question) : ContentKey(question); };
    std::multimap<std::string, size_t> unpairedA;
    for (size_t i = 0; i < a.size(); ++i)
      if (!pairedA[i]) unpairedA.emplace(key(*a[i]), i);
    for (size_t j = 0; j < b.size(); ++j) {
      if (byContent[j]) continue;
      const auto found = unpairedA.find(key(*b[j]));
      if (found == unpairedA.end()) continue;
      pairOfB[j] = static_cast<int64_t>(found->second);
      pairedA[found->second] = byContent[j] = true;
      unpairedA.erase(found);
    }
  }
  // Then by position: a question changed in place keeps its place.
  for (size_t j = 0; j < b.size() && j < a.size(); ++j)
    if (pairOfB[j] < 0 && !pairedA[j]) {
      pairOfB[j] = static_cast<int64_t>(j);
      pairedA[j] = true;
    }
  TBankDiff diff;
  for (size_t i = 0; i < a.size(); ++i)
    if (!pairedA[i]) diff.OnlyInA.push_back(i);
  for (size_t j = 0; j < b.size(); ++j) {
    if (pairOfB[j] < 0) {
      diff.OnlyInB.push_back(j);
      continue;
    }
    const size_t i = static_cast<size_t>(pairOfB[j]);
    if (std::vector<std::string> what = Differences(*a[i], *b[j], byContent[j]); !what.empty())
      diff.Changed.push_back({i, j, std::move(what)});
  }
  std::sort(diff.Changed.begin(), diff.Changed.end(), [](const auto& x, const auto& y) { return x.A < y.A; });
  return diff;
}

}  // namespace questions
