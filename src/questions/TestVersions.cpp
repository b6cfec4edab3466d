#include "questions/TestVersions.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <random>

#include "common/CodePage1252.h"

namespace questions {

uint64_t TPortableRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

uint64_t TPortableRandom::Below(uint64_t bound) {
  if (bound <= 1) return 0;
  // The lowest (2^64 mod bound) values would come up once more often than the rest.
  const uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const uint64_t r = Next();
    if (r >= threshold) return r % bound;
  }
}

uint64_t NewSeed() { return std::random_device{}() % 1000000; }

char TVersionQuestion::CorrectLetter(const TMechQuestion& question) const {
  const auto at = std::find(AnswerSlots.begin(), AnswerSlots.end(), question.CorrectAnswer);
  if (question.CorrectAnswer < 0 || at == AnswerSlots.end()) return '-';
  return static_cast<char>('A' + (at - AnswerSlots.begin()));
}

TMechQuestion TVersionQuestion::Printed(const TMechQuestion& question) const {
  TMechQuestion printed;
  printed.CopyFrom(&question);
  printed.Answers.clear();
  printed.CorrectAnswer = -1;
  for (const uint16_t slot : AnswerSlots) {
    if (static_cast<int32_t>(slot) == question.CorrectAnswer) printed.CorrectAnswer = static_cast<int32_t>(printed.Answers.size());
    printed.Answers.push_back(question.Answers[slot]);
  }
  printed.Answers.resize(std::max<size_t>(printed.Answers.size(), DefaultAnswerSlots));
  return printed;
}

namespace {

// The answer's words and the commas and ampersands between them, markup and references left out.
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> tokens;
  std::string word;
  auto endWord = [&] {
    if (!word.empty()) tokens.push_back(std::move(word));
    word.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '<' || c == '&') {  // a tag, or a character reference such as &amp;
      const size_t end = text.find(c == '<' ? '>' : ';', i);
      const bool reference = c == '&' && end != std::string_view::npos && end - i <= 8;
      if (c == '<' || reference) {
        endWord();
        if (reference && text.substr(i, end - i + 1) == "&amp;") tokens.emplace_back("&");
        if (end == std::string_view::npos) break;
        i = end;
        continue;
      }
    }
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += c;
    } else {
      endWord();
      if (c == ',' || c == '&' || c == '(' || c == ')') tokens.emplace_back(1, c);
    }
  }
  endWord();
  return tokens;
}

bool IsLetter(const std::string& token) { return token.size() == 1 && token[0] >= 'A' && token[0] <= 'E'; }

bool IsOneOf(const std::string& token, std::initializer_list<std::string_view> words) {
  const std::string lower = common::Win1252ToLower(token);
  return std::find(words.begin(), words.end(), lower) != words.end();
}

}  // namespace

TAnswerReference ReferenceOf(std::string_view answer) {
  const std::vector<std::string> tokens = Tokens(answer);
  // A capital letter names an answer when it stands alone, is joined to another letter ("A and
  // C", "B, D"), follows "answer" or "option", or stands in brackets; "A lever" is an article.
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!IsLetter(tokens[i])) continue;
    const bool alone = tokens.size() == 1;
    const bool joined = i + 2 < tokens.size() && IsOneOf(tokens[i + 1], {"and", "or", "nor", ",", "&"}) &&
                        IsLetter(tokens[i + 2]);
    const bool named = i > 0 && IsOneOf(tokens[i - 1], {"answer", "answers", "option", "options", "choice", "choices"});
    const bool bracketed = i > 0 && i + 1 < tokens.size() && tokens[i - 1] == "(" && tokens[i + 1] == ")";
    if (alone || joined || named || bracketed) return TAnswerReference::arLetters;
  }
  std::string words;
  for (const std::string& token : tokens) words += common::Win1252ToLower(token) + ' ';
  for (const std::string_view phrase : {"the above ", "of these ", "of them ", "the others "})
    if (words.find(phrase) != std::string::npos) return TAnswerReference::arOthers;
  return TAnswerReference::arNone;
}

TQuestionReference QuestionReferenceOf(std::string_view text) {
  TQuestionReference reference;
  std::vector<std::string> words;
  for (const std::string& token : Tokens(text)) words.push_back(common::Win1252ToLower(token));
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const std::string& next = i + 1 < words.size() ? words[i + 1] : std::string();
    if (word == "question" && (next == "above" || next == "before")) reference.Previous = true;
    if ((word == "previous" || word == "preceding" || word == "above") && next == "question") reference.Previous = true;
    if (word != "question" && word != "questions") continue;
    // "question 3", "questions 2, 3 and 5"
    for (size_t j = i + 1; j < words.size(); ++j) {
      const std::string& part = words[j];
      if (!part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        if (part.size() <= 6) reference.Numbers.push_back(std::stoul(part));
      } else if (!IsOneOf(part, {"and", "or", ",", "&"})) {
        break;
      }
    }
  }
  return reference;
}

namespace {

// The order of the questions when they are shuffled and some point at others: a question that
// points at the one before it is joined to it, and those joined move as one block; a block that
// holds a question named by its number, or that names one, keeps its place, and the blocks
// between two kept ones change places among themselves, so that they fit exactly.
struct TQuestionPlan {
  std::vector<std::vector<size_t>> Blocks;  // in the sequence's order
  std::vector<bool> Kept;                   // of each block
  std::vector<size_t> Pointing;             // the questions that point at others
};

TQuestionPlan PlanQuestions(const std::vector<const TMechQuestion*>& sequence) {
  TQuestionPlan plan;
  std::vector<bool> kept(sequence.size(), false);
  for (size_t i = 0; i < sequence.size(); ++i) {
    const TQuestionReference reference = QuestionReferenceOf(sequence[i]->Text);
    if (!reference.Any()) {
      plan.Blocks.push_back({i});
      continue;
    }
    plan.Pointing.push_back(i);
    for (const size_t number : reference.Numbers)
      if (number >= 1 && number <= sequence.size()) kept[number - 1] = kept[i] = true;
    if (reference.Previous && i > 0) plan.Blocks.back().push_back(i);
    else plan.Blocks.push_back({i});
  }
  for (const auto& block : plan.Blocks)
    plan.Kept.push_back(std::any_of(block.begin(), block.end(), [&](size_t i) { return kept[i]; }));
  return plan;
}

std::vector<size_t> ShuffledQuestions(const TQuestionPlan& plan, TPortableRandom& random) {
  std::vector<size_t> order;
  std::vector<size_t> moving;  // blocks since the last kept one
  auto flush = [&] {
    random.Shuffle(moving);
    for (const size_t block : moving) order.insert(order.end(), plan.Blocks[block].begin(), plan.Blocks[block].end());
    moving.clear();
  };
  for (size_t b = 0; b < plan.Blocks.size(); ++b) {
    if (!plan.Kept[b]) {
      moving.push_back(b);
      continue;
    }
    flush();
    order.insert(order.end(), plan.Blocks[b].begin(), plan.Blocks[b].end());
  }
  flush();
  return order;
}

// A question's printed answers in the bank's order, and which of them keep their places.
struct TAnswerPlan {
  std::vector<uint16_t> Slots;
  std::vector<bool> Kept;
  bool AnyKept = false;
};

// Without shuffling, no answer is looked at for references.
TAnswerPlan PlanAnswers(const TMechQuestion& question, bool shuffled) {
  TAnswerPlan plan;
  bool letters = false;
  for (size_t slot = 0; slot < question.Answers.size(); ++slot) {
    if (question.Answers[slot].empty()) continue;
    const TAnswerReference reference = shuffled ? ReferenceOf(question.Answers[slot]) : TAnswerReference::arNone;
    letters = letters || reference == TAnswerReference::arLetters;
    plan.Slots.push_back(static_cast<uint16_t>(slot));
    plan.Kept.push_back(reference != TAnswerReference::arNone);
  }
  if (letters) std::fill(plan.Kept.begin(), plan.Kept.end(), true);  // moving any answer changes what a letter names
  plan.AnyKept = std::find(plan.Kept.begin(), plan.Kept.end(), true) != plan.Kept.end();
  return plan;
}

// The answers that may move change places among themselves; the kept ones stay where they are.
std::vector<uint16_t> ShuffledAnswers(const TAnswerPlan& plan, TPortableRandom& random) {
  std::vector<uint16_t> moving;
  for (size_t i = 0; i < plan.Slots.size(); ++i)
    if (!plan.Kept[i]) moving.push_back(plan.Slots[i]);
  random.Shuffle(moving);
  std::vector<uint16_t> slots = plan.Slots;
  auto next = moving.begin();
  for (size_t i = 0; i < slots.size(); ++i)
    if (!plan.Kept[i]) slots[i] = *next++;
  return slots;
}

}  // namespace

// Version v takes the v-th number of the seed's generator as its own seed, then shuffles the
// questions, then the answers of each question in the order it prints them. Every version takes
// its number, also a version A kept as in the bank, so B to Z do not depend on that choice.
TVersionSet MakeVersions(const std::vector<const TMechQuestion*>& sequence, TVersionOptions options) {
  const int versions = std::clamp(options.Versions, 1, MaxVersions);
  const bool shuffleQuestions = options.Shuffle == TShuffle::shQuestions || options.Shuffle == TShuffle::shBoth;
  const bool shuffleAnswers = options.Shuffle == TShuffle::shAnswers || options.Shuffle == TShuffle::shBoth;
  std::vector<TAnswerPlan> plans;
  plans.reserve(sequence.size());
  TVersionSet set;
  for (size_t i = 0; i < sequence.size(); ++i) {
    plans.push_back(PlanAnswers(*sequence[i], shuffleAnswers));
    if (shuffleAnswers && plans.back().AnyKept) set.KeptAnswers.push_back(i);
  }
  // Without questions that point at others the order is shuffled whole, as it always was, so
  // that a seed noted down for an earlier print still makes the same versions.
  const TQuestionPlan questionPlan = shuffleQuestions ? PlanQuestions(sequence) : TQuestionPlan{};
  if (shuffleQuestions) set.KeptQuestions = questionPlan.Pointing;
  TPortableRandom seeds(options.Seed);
  for (int v = 0; v < versions; ++v) {
    TPortableRandom random(seeds.Next());
    const bool asInBank = v == 0 && options.FirstAsInBank;
    std::vector<size_t> order(sequence.size());
    std::iota(order.begin(), order.end(), size_t{0});
    if (shuffleQuestions && !asInBank) {
      if (questionPlan.Pointing.empty()) random.Shuffle(order);
      else order = ShuffledQuestions(questionPlan, random);
    }
    TTestVersion version;
    version.Letter = static_cast<char>('A' + v);
    version.Questions.reserve(order.size());
    for (const size_t source : order) {
      const TAnswerPlan& plan = plans[source];
      version.Questions.push_back(
          {source, shuffleAnswers && !asInBank ? ShuffledAnswers(plan, random) : plan.Slots});
    }
    set.Versions.push_back(std::move(version));
  }
  return set;
}

}  // namespace questions
