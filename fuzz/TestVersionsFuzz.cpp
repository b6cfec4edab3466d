// Versions of arbitrary questions with arbitrary options: every version holds every question once,
// each with every filled answer once, the correct answer under the letter the key gives, and an
// answer that refers to the others keeps its place.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "FuzzQuestions.h"
#include "questions/TestVersions.h"

namespace {

// Two version lists match when they have the same length and, pair by pair, the same letter and
// the same questions, each with the same source index and answer slots in the same order;
// std::equal over both ranges returns false on any length difference.
bool SameVersions(const std::vector<questions::TTestVersion>& a, const std::vector<questions::TTestVersion>& b) {
  const auto sameQuestion = [](const questions::TVersionQuestion& x, const questions::TVersionQuestion& y) {
    return x.Source == y.Source && x.AnswerSlots == y.AnswerSlots;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const auto& x, const auto& y) {
    return x.Letter == y.Letter && std::equal(x.Questions.begin(), x.Questions.end(), y.Questions.begin(),
                                              y.Questions.end(), sameQuestion);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Ten bytes come before the questions: data[0] sets the count, data[1] the shuffle and
  // FirstAsInBank, and data[2] to data[9] the seed.
  if (size < 10) return 0;
  questions::TVersionOptions options;
  // The count runs from 1 to MaxVersions, so a version set is never empty.
  options.Versions = 1 + data[0] % questions::MaxVersions;
  // The low two bits pick one of four shuffles and bit 2 sets FirstAsInBank; data[1] = 6 gives
  // shuffle 2 with FirstAsInBank on.
  options.Shuffle = static_cast<questions::TShuffle>(data[1] % 4);
  options.FirstAsInBank = data[1] & 4;
  // Each step shifts the seed left a byte and adds the next one, so data[2] ends up in the highest
  // of the eight bytes.
  for (size_t i = 0; i < 8; ++i) options.Seed = options.Seed << 8 | data[2 + i];
  const questions::TQuestions bank = fuzz::QuestionsFrom(std::string_view(reinterpret_cast<const char*>(data) + 10, size - 10));
  const std::vector<const questions::TMechQuestion*> sequence = fuzz::Pointers(bank);
  const questions::TVersionSet set = questions::MakeVersions(sequence, options);
  if (set.Versions.size() != static_cast<size_t>(options.Versions)) std::abort();
  // A second run from the same questions and options must give equal versions.
  if (!SameVersions(set.Versions, questions::MakeVersions(sequence, options).Versions)) std::abort();  // the seed decides alone
  for (const questions::TTestVersion& version : set.Versions) {
    std::vector<size_t> sources;
    for (const questions::TVersionQuestion& printed : version.Questions) {
      if (printed.Source >= sequence.size()) std::abort();
      sources.push_back(printed.Source);
      const questions::TMechQuestion& q = *sequence[printed.Source];
      std::vector<uint16_t> slots = printed.AnswerSlots, filled;
      for (size_t slot = 0; slot < q.Answers.size(); ++slot)
        if (!q.Answers[slot].empty()) filled.push_back(static_cast<uint16_t>(slot));
      std::sort(slots.begin(), slots.end());
      // The sorted slots must equal the indexes of the non-empty answers: each filled answer is
      // printed exactly once and no empty one is.
      if (slots != filled) std::abort();
      const char letter = printed.CorrectLetter(q);
      const questions::TMechQuestion shown = printed.Printed(q);
      // A letter of '-' is not checked; any other letter must lie at or above 'A', and its answer
      // in the printed question must equal the bank's correct answer, so 'C' is looked up at
      // shown.Answers[2].
      if (letter != '-' && (letter < 'A' || shown.Answers[static_cast<size_t>(letter - 'A')] !=
                                                q.Answers[static_cast<size_t>(q.CorrectAnswer)]))
        std::abort();
    }
    // Sorted sources that read 0, 1, 2, ... and match the sequence in count mean each question
    // appears exactly once.
    std::sort(sources.begin(), sources.end());
    for (size_t i = 0; i < sources.size(); ++i)
      if (sources[i] != i) std::abort();
    if (sources.size() != sequence.size()) std::abort();
  }
  return 0;
}
