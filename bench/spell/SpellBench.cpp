// Checking a long English text and suggesting replacements for misspelt words, beside Hunspell
// loaded with a dictionary made at run time from the same British English word list.
#include <hunspell/hunspell.hxx>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>
#include <memory>

#include "BenchSupport.h"
#include "LanguageSlips.h"
#include "common/CodePage1252.h"
#include "common/Files.h"
#include "spell/core/DictionaryCompiler.h"
#include "editor/SpellSettings.h"
#include "spell/core/WordChecker.h"

namespace {

namespace fs = std::filesystem;

// The best processor time of work over several runs. The machine is shared (two cores, other
// builds): the time this thread actually ran is steadier than the clock on the wall.
template <class F>
double BestCpuSeconds(int runs, F&& work) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    timespec start{}, end{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    best = std::min(best, static_cast<double>(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) * 1e-9);
  }
  return best;
}

// The best CPU times of two pieces of work run in turn, so that a slow spell of the shared machine
// does not fall on one of them only.
template <class F, class G>
std::pair<double, double> BestCpuSecondsInTurn(int runs, F&& first, G&& second) {
  std::pair<double, double> best{1e300, 1e300};
  for (int i = 0; i < runs; ++i) {
    best.first = std::min(best.first, BestCpuSeconds(1, first));
    best.second = std::min(best.second, BestCpuSeconds(1, second));
  }
  return best;
}

const char* const WordList = "/usr/share/dict/british-english";

// One real misspelling: what was typed, the word meant, and its kind: "slip" for one slip of the
// fingers, "hard" for misspellings two or more edits away or made by sound or memory.
struct TMisspelling {
  std::string typed, intended;  // Windows-1252
  std::string kind;
};

std::vector<TMisspelling> ReadMisspellings(const fs::path& file) {
  std::vector<TMisspelling> list;
  std::ifstream in(file);
  if (!in) std::fprintf(stderr, "bench_spell: cannot read %s\n", file.c_str());
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    const size_t tab2 = line.find('\t', tab + 1);
    const std::string intended = line.substr(tab + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab - 1);
    list.push_back({common::Utf8ToWin1252(line.substr(0, tab)), common::Utf8ToWin1252(intended),
                    tab2 == std::string::npos ? "hard" : line.substr(tab2 + 1)});
  }
  return list;
}

// About two megabytes of English prose: the licence texts every Debian system carries, repeated.
std::string LongText() {
  std::string text;
  for (const char* name : {"GPL-3", "GPL-2", "LGPL-3", "LGPL-2.1", "GFDL-1.3", "Apache-2.0", "MPL-2.0", "Artistic"}) {
    try {
      text += common::ReadWholeFile(fs::path("/usr/share/common-licenses") / name);
    } catch (const common::Exception&) {
    }
  }
  const std::string once = text;
  while (!once.empty() && text.size() < 2'000'000) text += once;
  return common::Utf8ToWin1252(text);
}

// A Hunspell dictionary of exactly the listed words, with the usual English "TRY" letters. Its
// code page, ISO 8859-1, holds the same letters as ours, so both read the very same bytes.
void WriteHunspellDictionary(const fs::path& folder, const std::vector<std::string>& words) {
  std::string dic = std::to_string(words.size()) + "\n";
  for (const std::string& word : words) dic += word + "\n";
  common::WriteFileAtomic(folder / "british.dic", dic);
  common::WriteFileAtomic(folder / "british.aff",
                          "SET ISO8859-1\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ'\n");
}

std::vector<std::string> Words(spell::TWordChecker& checker, std::string text) {
  spell::TStringParser parser;
  parser.BindSource(text);
  checker.Engine().Attach(parser, spell::amWholeText);
  std::vector<std::string> words;
  for (std::string word = checker.Engine().NextWord(); !word.empty(); word = checker.Engine().NextWord())
    words.push_back(word);
  return words;
}

// Checking a text as the program does: cut words and count those `accepted` refuses. Kept out of
// line so that a profiler can count each side on its own.
template <class F>
[[gnu::noinline]] size_t CheckText(spell::TWordChecker& checker, std::string& text, F&& accepted) {
  spell::TStringParser parser;
  parser.BindSource(text);
  checker.Engine().Attach(parser, spell::amWholeText);
  size_t unknown = 0;
  spell::TMainParsingEngine& engine = checker.Engine();
  for (std::string_view word = engine.NextWordView(); !word.empty(); word = engine.NextWordView())
    if (!accepted(word, parser)) ++unknown;
  return unknown;
}

// How often the intended word comes first, and among the first five, for each kind of misspelling.
struct TQuality {
  struct TCounts {
    size_t words = 0, top1 = 0, top5 = 0;
  };
  std::map<std::string, TCounts> kinds;
  std::vector<const TMisspelling*> misses;  // not first
  void Count(const std::vector<std::string>& suggestions, const TMisspelling& m) {
    const auto at = std::find(suggestions.begin(), suggestions.end(), m.intended);
    TCounts& counts = kinds[m.kind];
    ++counts.words;
    counts.top1 += at == suggestions.begin() && at != suggestions.end();
    const bool top5 = at != suggestions.end() && at - suggestions.begin() < 5;
    counts.top5 += top5;
    if (at != suggestions.begin() || at == suggestions.end()) misses.push_back(&m);
  }
};

double Percent(size_t part, size_t whole) { return whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole); }

}  // namespace

// bench_spell [--suggestions-only | --checking-only] [--runs N] [--no-peer] [--misses] [LIST]
// How often each order puts the intended word first and among the first five, beside Hunspell,
// and how fast both suggest.
void ReportSuggestions(spell::TWordChecker& checker, Hunspell& hunspell, const fs::path& listFile, bool peerSuggestions,
                       bool showMisses) {
  const std::vector<TMisspelling> misspellings = ReadMisspellings(listFile);
  TQuality peerQuality;
  const double peerSuggest = !peerSuggestions ? 0 : BestCpuSeconds(1, [&] {
    for (const TMisspelling& m : misspellings) peerQuality.Count(hunspell.suggest(m.typed), m);
  });
  const double n = static_cast<double>(misspellings.size());
  std::printf("suggestions for %zu real misspellings (%s)\n", misspellings.size(), listFile.filename().c_str());
  const std::pair<spell::TSuggestionOrder, const char*> orders[] = {
      {spell::TSuggestionOrder::sgEditDistance, "edit distance (the default)"},
      {spell::TSuggestionOrder::sgTypingCloseness, "typing closeness (the option)"}};
  for (const auto& [order, name] : orders) {
    checker.SuggestionOrder = order;
    TQuality ourQuality;
    const double ourSuggest = BestCpuSeconds(peerSuggestions ? 3 : 1, [&] {
      ourQuality = {};
      for (const TMisspelling& m : misspellings) ourQuality.Count(checker.GetSuggestions(m.typed), m);
    });
    std::printf(" ordered by %s:\n", name);
    for (const auto& [kind, ours] : ourQuality.kinds) {
      const TQuality::TCounts& peer = peerQuality.kinds[kind];
      std::printf("  %-5s %4zu words: right word first: ours %5.1f%%, Hunspell %5.1f%%; among the first five: ours "
                  "%5.1f%%, Hunspell %5.1f%%\n",
                  kind.c_str(), ours.words, Percent(ours.top1, ours.words), Percent(peer.top1, peer.words),
                  Percent(ours.top5, ours.words), Percent(peer.top5, peer.words));
    }
    if (peerSuggestions) {
      bench::PrintRatio("  all misspellings", ourSuggest, "Hunspell suggest()", peerSuggest);
      std::printf("  per misspelt word: ours %.3f ms, Hunspell %.3f ms: %.1f times faster (goal: at least 20)\n",
                  ourSuggest / n * 1e3, peerSuggest / n * 1e3, peerSuggest / ourSuggest);
    } else {
      std::printf("  per misspelt word: ours %.3f ms\n", ourSuggest / n * 1e3);
    }
    if (!showMisses) continue;
    for (const TMisspelling* m : ourQuality.misses) {
      std::printf("  missed %s %s -> %s:", m->kind.c_str(), m->typed.c_str(), m->intended.c_str());
      const std::vector<std::string> offered = checker.GetSuggestions(m->typed);
      for (size_t i = 0; i < offered.size() && i < 5; ++i) std::printf(" %s", offered[i].c_str());
      std::printf("\n");
    }
  }
}

// LIST is a misspelling list (default: the held-out list beside this file, and the fresh list from
// a source no order was tuned on); --suggestions-only skips the checking benchmark and
// --checking-only the suggestions; --runs sets how many runs of each side the checking takes its
// best time from (fewer for profiling); --no-peer leaves Hunspell's suggestions out (for quick
// tuning runs), --misses prints the misspellings whose word we did not put among the first five;
// then a row per language for slips of its words (--language CODE for some only, --slips N of
// them each, --seed N to draw other words and slips, --no-languages or --languages-only).
int main(int argc, char** argv) {
  bool checking = true, suggesting = true, peerSuggestions = true, showMisses = false, languages = true;
  std::vector<std::string> languageCodes;
  // A thousand slips of each language: the two sides often differ by a slip or two, and among
  // 300 a single slip, a third of a percent, decided a row either way depending on the seed.
  size_t slipsPerLanguage = 1000;
  uint64_t slipSeed = 42;
  int runs = 15;
  std::vector<fs::path> lists;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--suggestions-only") checking = false;
    else if (arg == "--checking-only") suggesting = false;
    else if (arg == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--no-peer") peerSuggestions = false;
    else if (arg == "--misses") showMisses = true;
    else if (arg == "--no-languages") languages = false;
    else if (arg == "--languages-only") checking = suggesting = false;
    else if (arg == "--language" && i + 1 < argc) languageCodes.push_back(argv[++i]);
    else if (arg == "--seed" && i + 1 < argc) slipSeed = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--slips" && i + 1 < argc) slipsPerLanguage = static_cast<size_t>(std::max(1, std::atoi(argv[++i])));
    else lists.push_back(arg);
  }
  if (lists.empty())
    for (const char* name : {"misspellings-heldout.txt", "misspellings-fresh.txt"})
      lists.push_back(fs::path(DUZ_BENCH_SPELL_DIR) / name);
  const fs::path dictionary = fs::absolute("Spell/British.adm");
  if (!fs::exists(dictionary)) {
    std::fprintf(stderr, "bench_spell: %s is missing (build the data target)\n", dictionary.c_str());
    return 1;
  }
  spell::TWordChecker checker;
  checker.Dictionaries().ReadOnly = true;
  editor::ApplyEditorSettings(checker);
  checker.ApplyOptions(editor::EditorDefaultOptions);
  checker.Dictionaries().Load({{dictionary.string()}, {}, "", {}});
  checker.PromotePrimaryDictionary();

  const fs::path scratch = fs::temp_directory_path() / ("bench-spell-" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  WriteHunspellDictionary(scratch, spell::ParseWordList(common::ReadWholeFile(WordList), common::TCodePage::Windows1252));
  Hunspell hunspell((scratch / "british.aff").c_str(), (scratch / "british.dic").c_str());
  const auto ourTest = [&](std::string_view word, spell::TStringParser& parser) {
    return checker.IsAcceptable(word, &parser);
  };
  // The ignore rules (numbers, addresses, words in capitals...) are asked only about the words a
  // dictionary lacks, on both sides, as IsAcceptable asks them in the program's own checking.
  const auto peerTest = [&](std::string_view view, spell::TStringParser& parser) {
    const std::string word(view);  // Hunspell takes a string
    return hunspell.spell(word) || checker.IgnoredByRules(word, &parser);
  };

  // Checking: both cut the text into the same words with our word breaker.
  if (checking) {
    std::string text = LongText();  // read in place: nothing is replaced
    const std::vector<std::string> words = Words(checker, text);
    size_t ourUnknown = 0, peerUnknown = 0;
    const auto [ours, peer] = BestCpuSecondsInTurn(
        runs, [&] { ourUnknown = CheckText(checker, text, ourTest); },
        [&] { peerUnknown = CheckText(checker, text, peerTest); });
    std::printf("checking %.1f MB of English, %zu words (unknown: ours %zu, Hunspell %zu)\n", text.size() / 1e6,
                words.size(), ourUnknown, peerUnknown);
    // The goal: at least four times Hunspell's speed, that is at most a quarter of its time.
    bench::PrintRatio("  whole text, same word breaking", ours, "Hunspell spell()", peer, "at most 0.25");
    std::printf("  words per second: ours %.0f, Hunspell %.0f: %.2f times Hunspell's (goal: at least 4)\n",
                words.size() / ours, words.size() / peer, peer / ours);
    const auto [ourLookups, peerLookups] = BestCpuSecondsInTurn(
        runs, [&] { for (const std::string& word : words) ourUnknown += !checker.IsAcceptable(word); },
        [&] { for (const std::string& word : words) peerUnknown += !hunspell.spell(word); });
    bench::PrintRatio("  the words alone, already cut", ourLookups, "Hunspell spell()", peerLookups);
    std::printf("  words per second: ours %.0f, Hunspell %.0f: %.2f times Hunspell's\n", words.size() / ourLookups,
                words.size() / peerLookups, peerLookups / ourLookups);
  }

  // Suggestions, in both orders beside Hunspell's, on each list.
  if (suggesting)
    for (const fs::path& list : lists) ReportSuggestions(checker, hunspell, list, peerSuggestions, showMisses);
  if (languages) spellbench::ReportLanguageSlips(languageCodes, slipsPerLanguage, showMisses, slipSeed);
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return 0;
}
