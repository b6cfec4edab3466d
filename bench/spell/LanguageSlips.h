#pragma once
// Suggestions for slips of the fingers in each language's words, beside Hunspell with Debian's
// dictionary of the same language.
#include <cstdint>
#include <string>
#include <vector>

namespace spellbench {

// Prints a row per language (the codes given, or all fourteen when none is): how often our
// suggestions and Hunspell's put the intended word first and among the first five; showMisses
// lists the slips whose word an order left out of its first five. The seed picks the
// words and their slips; every run with the same seed makes the same ones.
void ReportLanguageSlips(const std::vector<std::string>& codes, size_t slipsPerLanguage, bool showMisses,
                         uint64_t seed);

}  // namespace spellbench
