// Checking a long English text and suggesting replacements for misspelt words, beside Hunspell
// loaded with a dictionary made at run time from the same British English word list.
#include <hunspell/hunspell.hxx>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "BenchSupport.h"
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

const char* const WordList = "/usr/share/dict/british-english";

struct TMisspelling {
  std::string typed, intended;  // Windows-1252
};

std::vector<TMisspelling> ReadMisspellings(const fs::path& file) {
  std::vector<TMisspelling> list;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    list.push_back({common::Utf8ToWin1252(line.substr(0, tab)), common::Utf8ToWin1252(line.substr(tab + 1))});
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

// Checking a text: cut words, skip what the rules ignore, look the rest up with `accepted`.
template <class F>
size_t CheckText(spell::TWordChecker& checker, std::string text, F&& accepted) {
  spell::TStringParser parser;
  parser.BindSource(text);
  checker.Engine().Attach(parser, spell::amWholeText);
  size_t unknown = 0;
  spell::TMainParsingEngine& engine = checker.Engine();
  for (const std::string* word = &engine.NextWord(); !word->empty(); word = &engine.NextWord()) {
    if (checker.IgnoredByRules(*word, &parser)) continue;
    if (!accepted(*word, parser)) ++unknown;
  }
  return unknown;
}

struct TQuality {
  size_t top1 = 0, top5 = 0;
  void Count(const std::vector<std::string>& suggestions, const std::string& intended) {
    const auto at = std::find(suggestions.begin(), suggestions.end(), intended);
    top1 += at == suggestions.begin() && at != suggestions.end();
    top5 += at != suggestions.end() && at - suggestions.begin() < 5;
  }
};

}  // namespace

int main() {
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
  WriteHunspellDictionary(scratch, spell::ParseWordList(common::ReadWholeFile(WordList)));
  Hunspell hunspell((scratch / "british.aff").c_str(), (scratch / "british.dic").c_str());
  const auto ourTest = [&](const std::string& word, spell::TStringParser& parser) {
    return checker.IsAcceptable(word, &parser);
  };
  const auto peerTest = [&](const std::string& word, spell::TStringParser&) { return hunspell.spell(word); };

  // Checking: both cut the text into the same words with our word breaker and its ignore rules.
  const std::string text = LongText();
  const std::vector<std::string> words = Words(checker, text);
  size_t ourUnknown = 0, peerUnknown = 0;
  const double ours = BestCpuSeconds(15, [&] { ourUnknown = CheckText(checker, text, ourTest); });
  const double peer = BestCpuSeconds(15, [&] { peerUnknown = CheckText(checker, text, peerTest); });
  std::printf("checking %.1f MB of English, %zu words (unknown: ours %zu, Hunspell %zu)\n", text.size() / 1e6,
              words.size(), ourUnknown, peerUnknown);
  bench::PrintRatio("  whole text, same word breaking", ours, "Hunspell spell()", peer);
  std::printf("  words per second: ours %.0f, Hunspell %.0f: %.2f times Hunspell's (goal: at least 2)\n",
              words.size() / ours, words.size() / peer, peer / ours);
  const double ourLookups = BestCpuSeconds(15, [&] {
    for (const std::string& word : words) ourUnknown += !checker.IsAcceptable(word);
  });
  const double peerLookups = BestCpuSeconds(15, [&] {
    for (const std::string& word : words) peerUnknown += !hunspell.spell(word);
  });
  bench::PrintRatio("  the words alone, already cut", ourLookups, "Hunspell spell()", peerLookups);
  std::printf("  words per second: ours %.0f, Hunspell %.0f: %.2f times Hunspell's\n", words.size() / ourLookups,
              words.size() / peerLookups, peerLookups / ourLookups);

  // Suggestions.
  const std::vector<TMisspelling> misspellings = ReadMisspellings(fs::path(DUZ_BENCH_SPELL_DIR) / "misspellings.txt");
  TQuality ourQuality, peerQuality;
  const double ourSuggest = BestCpuSeconds(3, [&] {
    ourQuality = {};
    for (const TMisspelling& m : misspellings) ourQuality.Count(checker.GetSuggestions(m.typed), m.intended);
  });
  const double peerSuggest = BestCpuSeconds(2, [&] {
    peerQuality = {};
    for (const TMisspelling& m : misspellings) {
      peerQuality.Count(hunspell.suggest(m.typed), m.intended);
    }
  });
  const double n = static_cast<double>(misspellings.size());
  std::printf("suggestions for %zu common misspellings\n", misspellings.size());
  bench::PrintRatio("  all misspellings", ourSuggest, "Hunspell suggest()", peerSuggest);
  std::printf("  per misspelt word: ours %.3f ms, Hunspell %.3f ms: %.1f times faster (goal: at least 5)\n",
              ourSuggest / n * 1e3, peerSuggest / n * 1e3, peerSuggest / ourSuggest);
  std::printf("  right word first: ours %.1f%%, Hunspell %.1f%%; among the first five: ours %.1f%%, Hunspell %.1f%%\n",
              100 * ourQuality.top1 / n, 100 * peerQuality.top1 / n, 100 * ourQuality.top5 / n,
              100 * peerQuality.top5 / n);
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return 0;
}
