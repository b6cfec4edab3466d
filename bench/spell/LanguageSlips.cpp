#include "LanguageSlips.h"

#include <hunspell/hunspell.hxx>
#include <iconv.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "common/CodePage.h"
#include "common/CodePage1252.h"
#include "common/Files.h"
#include "editor/SpellSettings.h"
#include "spell/core/DictionaryCompiler.h"
#include "spell/core/DictionaryLanguages.h"
#include "spell/core/WordChecker.h"

namespace spellbench {
namespace {

namespace fs = std::filesystem;

// Debian's Hunspell dictionary of each language.
const std::map<std::string, std::string> HunspellNames = {
    {"en-GB", "en_GB"}, {"sv", "sv_SE"}, {"pt-BR", "pt_BR"}, {"af", "af_ZA"}, {"de", "de_DE"},
    {"es", "es_ES"},    {"ru", "ru_RU"}, {"cs", "cs_CZ"},    {"nl", "nl_NL"}, {"da", "da_DK"},
    {"pl", "pl_PL"},    {"nb", "nb_NO"}, {"fr", "fr_FR"},    {"it", "it_IT"}};

// Text between UTF-8 and a Hunspell dictionary's own encoding.
class TConverter {
public:
  TConverter(const std::string& to, const std::string& from) : cd_(::iconv_open(to.c_str(), from.c_str())) {}
  ~TConverter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) ::iconv_close(cd_);
  }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  std::string operator()(const std::string& text) const {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return text;
    std::string in = text, out(text.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    if (::iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return {};
    out.resize(out.size() - outLeft);
    return out;
  }

private:
  iconv_t cd_;
};

// printf onto the end of a string.
[[gnu::format(printf, 2, 3)]] void AppendFormat(std::string& out, const char* format, ...) {
  va_list args, again;
  va_start(args, format);
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length > 0) {
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(length) + 1);
    std::vsnprintf(out.data() + start, static_cast<size_t>(length) + 1, format, again);
    out.resize(start + static_cast<size_t>(length));
  }
  va_end(again);
}

// A deterministic stream of numbers (SplitMix64), so that every run makes the same slips.
class TRandom {
public:
  explicit TRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }

private:
  uint64_t state_;
};

// One slip of the fingers in a word (UTF-16): a letter left out, doubled, swapped with the next,
// typed as another letter of the language's alphabet (of the same script), or without its accent.
std::u16string Slip(const std::u16string& word, int kind, const std::u16string& alphabet, TRandom& random) {
  std::u16string slip = word;
  const size_t at = random.Below(word.size());
  switch (kind) {
    case 0: slip.erase(at, 1); break;
    case 1: slip.insert(at, 1, word[at]); break;
    case 2:
      if (at + 1 < word.size() && word[at] != word[at + 1]) std::swap(slip[at], slip[at + 1]);
      break;
    case 3: {
      std::u16string sameScript;
      for (const char16_t letter : alphabet)
        if ((letter >= 0x400) == (word[at] >= 0x400) && letter != word[at]) sameScript += letter;
      if (!sameScript.empty()) slip[at] = sameScript[random.Below(sameScript.size())];
      break;
    }
    default:
      for (char16_t& ch : slip)
        if (common::BaseLetter(ch) != ch) {
          ch = common::BaseLetter(ch);
          break;
        }
  }
  return slip;
}

// The source list each language's dictionary is compiled from: Debian's word list, or the list the
// build expanded from the Hunspell dictionary.
fs::path SourceList(const spell::TDictionaryLanguage& language) {
  static const std::map<std::string, std::string> lists = {
      {"en-GB", "british-english"}, {"sv", "swedish"}, {"pt-BR", "brazilian"}, {"de", "ngerman"},
      {"es", "spanish"},            {"nl", "dutch"},   {"da", "danish"},       {"pl", "polish"},
      {"nb", "bokmaal"},            {"fr", "french"},  {"it", "italian"}};
  const auto found = lists.find(std::string(language.code));
  if (found != lists.end()) return fs::path("/usr/share/dict") / found->second;
  return fs::path(DUZ_BENCH_WORDLIST_DIR) / (std::string(language.fileStem) + ".txt");
}

// The resident memory of this process, in bytes.
size_t ResidentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<size_t>(resident) * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct TCounts {
  size_t slips = 0, top1 = 0, top5 = 0;
  void Count(const std::vector<std::string>& suggestions, const std::string& intended) {
    ++slips;
    const auto at = std::find(suggestions.begin(), suggestions.end(), intended);
    top1 += at == suggestions.begin() && at != suggestions.end();
    top5 += at != suggestions.end() && at - suggestions.begin() < 5;
  }
  double Percent1() const { return slips ? 100.0 * static_cast<double>(top1) / static_cast<double>(slips) : 0; }
  double Percent5() const { return slips ? 100.0 * static_cast<double>(top5) / static_cast<double>(slips) : 0; }
};

// The language's row, and its misses before it when asked.
std::string ReportLanguage(const spell::TDictionaryLanguage& language, size_t slipsWanted, bool showMisses, uint64_t seed) {
  const size_t acceptanceSample = std::max<size_t>(slipsWanted, 1000);
  std::string report;
  const std::string hunspellName = HunspellNames.at(std::string(language.code));
  const fs::path aff = "/usr/share/hunspell/" + hunspellName + ".aff", dic = "/usr/share/hunspell/" + hunspellName + ".dic";
  const fs::path ours = fs::absolute("Spell/" + std::string(language.fileStem) + ".adm");
  if (!fs::exists(dic) || !fs::exists(ours)) {
    AppendFormat(report, "  %-5s skipped: %s is missing\n", std::string(language.code).c_str(),
                 (fs::exists(dic) ? ours : dic).c_str());
    return report;
  }
  // Memory and load time of each side's dictionaries, each measured as it loads.
  size_t before = ResidentBytes();
  auto start = std::chrono::steady_clock::now();
  Hunspell hunspell(aff.c_str(), dic.c_str());
  const double peerLoad = SecondsSince(start);
  const size_t peerMemory = ResidentBytes() - before;
  const std::string encoding = hunspell.get_dict_encoding();
  const TConverter toPeer(encoding, "UTF-8"), fromPeer("UTF-8", encoding);

  before = ResidentBytes();
  start = std::chrono::steady_clock::now();
  spell::TWordChecker checker;
  checker.Dictionaries().ReadOnly = true;
  editor::ApplyEditorSettings(checker);
  checker.Dictionaries().SetLearning(false);
  checker.ApplyOptions(editor::EditorDefaultOptions);
  checker.Dictionaries().Load({{ours.string()}, {}, "", {}});
  checker.PromotePrimaryDictionary();
  checker.IsAcceptable("a");  // loads the dictionary's body
  const double ourLoad = SecondsSince(start);
  const size_t ourMemory = ResidentBytes() - before;
  const common::TCodePageTables& letters = checker.Letters();
  std::u16string alphabet;  // the language's small letters
  for (int byte = 0x20; byte < 256; ++byte)
    if (letters.IsLower(static_cast<unsigned char>(byte))) alphabet += letters.ToChar16(static_cast<unsigned char>(byte));

  // The words come from the list the dictionary was compiled from, not from the dictionary.
  const fs::path source = SourceList(language);
  std::vector<std::string> words;
  try {
    words = spell::ParseWordList(common::ReadWholeFile(source), letters.CodePage());
  } catch (const common::Exception& error) {
    AppendFormat(report, "  %-5s skipped: %s\n", std::string(language.code).c_str(), error.what());
    return report;
  }
  // Acceptance: how many of a sample of the list's words each side knows.
  TRandom sampler(seed ^ 0x5EED);
  size_t sampled = 0, ourAccepted = 0, peerAccepted = 0;
  for (size_t i = 0; i < acceptanceSample && !words.empty(); ++i) {
    const std::string& word = words[sampler.Below(words.size())];
    ++sampled;
    ourAccepted += checker.IsAcceptable(word);
    peerAccepted += hunspell.spell(toPeer(letters.ToUtf8(word))) != 0;
  }
  const double ourShare = sampled ? 100.0 * static_cast<double>(ourAccepted) / static_cast<double>(sampled) : 0;
  const double peerShare = sampled ? 100.0 * static_cast<double>(peerAccepted) / static_cast<double>(sampled) : 0;
  AppendFormat(report, "  %-5s %zu words of %s accepted: ours %5.1f%%, Hunspell %5.1f%% (goal: at least 99%% and "
               "Hunspell's) %s\n", std::string(language.code).c_str(), sampled, source.filename().c_str(), ourShare,
               peerShare, ourShare >= 99.0 && ourAccepted >= peerAccepted ? "met" : "NOT MET");
  AppendFormat(report, "  %-5s dictionaries: ours %.1f MB loaded in %.0f ms, Hunspell %.1f MB loaded in %.0f ms\n",
               std::string(language.code).c_str(), static_cast<double>(ourMemory) / 1e6, ourLoad * 1e3,
               static_cast<double>(peerMemory) / 1e6, peerLoad * 1e3);

  // A slip of the accents takes a word that has one; a list with hardly any (English) is drawn for
  // the other four kinds alone, else nearly every try would wait for one of its few such words.
  const size_t accented = static_cast<size_t>(std::count_if(words.begin(), words.end(), [&](const std::string& word) {
    const std::u16string wide = letters.ToUtf16(word);
    return std::any_of(wide.begin(), wide.end(), [](char16_t ch) { return common::BaseLetter(ch) != ch; });
  }));
  const size_t kinds = accented * 100 >= words.size() ? 5 : 4;
  TRandom random(seed);
  TCounts ourCounts, typingCounts, peerCounts;
  for (size_t tries = 0; ourCounts.slips < slipsWanted && tries < slipsWanted * 50 && !words.empty(); ++tries) {
    const std::string& word = words[random.Below(words.size())];
    const std::u16string wide = letters.ToUtf16(word);
    if (wide.size() < 4 || !std::all_of(word.begin(), word.end(), [&](char c) { return letters.IsAlpha(static_cast<unsigned char>(c)); }))
      continue;
    const std::string utf8 = letters.ToUtf8(word);
    if (!hunspell.spell(toPeer(utf8)) || !checker.IsAcceptable(word)) continue;  // a word both know
    const std::u16string slipWide = Slip(wide, static_cast<int>(ourCounts.slips % kinds), alphabet, random);
    const std::string slip = letters.FromUtf16(slipWide), slipUtf8 = common::Utf16ToUtf8(slipWide);
    if (slipWide == wide || checker.IsAcceptable(slip) || hunspell.spell(toPeer(slipUtf8))) continue;
    // Both our orders and Hunspell's, each counted, and its misses listed when asked.
    const auto count = [&](const std::vector<std::string>& offered, TCounts& counts, const char* who) {
      counts.Count(offered, word);
      if (!showMisses || std::find(offered.begin(), offered.end(), word) - offered.begin() < 5) return;
      AppendFormat(report, "    %s missed %s -> %s:", who, slipUtf8.c_str(), utf8.c_str());
      for (size_t i = 0; i < offered.size() && i < 5; ++i) report += " " + letters.ToUtf8(offered[i]);
      report += "\n";
    };
    checker.SuggestionOrder = spell::TSuggestionOrder::sgEditDistance;
    count(checker.GetSuggestions(slip), ourCounts, "ours");
    checker.SuggestionOrder = spell::TSuggestionOrder::sgTypingCloseness;
    count(checker.GetSuggestions(slip), typingCounts, "ours in typing order");
    std::vector<std::string> peer;
    for (const std::string& suggestion : hunspell.suggest(toPeer(slipUtf8))) peer.push_back(letters.FromUtf8(fromPeer(suggestion)));
    count(peer, peerCounts, "Hunspell");
  }
  const bool met = std::max(ourCounts.top5, typingCounts.top5) >= peerCounts.top5;
  AppendFormat(report, "  %-5s %4zu slips: right word first: ours %5.1f%% (typing order %5.1f%%), Hunspell %5.1f%%; among the "
               "first five: ours %5.1f%% (typing order %5.1f%%), Hunspell %5.1f%% (goal: at least Hunspell's) %s\n",
               std::string(language.code).c_str(), ourCounts.slips, ourCounts.Percent1(), typingCounts.Percent1(),
               peerCounts.Percent1(), ourCounts.Percent5(), typingCounts.Percent5(), peerCounts.Percent5(),
               met ? "met" : "NOT MET");
  return report;
}

// A language's report made in a child process. Hunspell stops suggesting at a limit of the
// process's processor time, which threads measuring other languages would use up for it.
class TRowInChild {
public:
  TRowInChild(const spell::TDictionaryLanguage& language, size_t slips, bool showMisses, uint64_t seed) {
    int channel[2];
    if (::pipe(channel) != 0) {
      report_ = ReportLanguage(language, slips, showMisses, seed);
      return;
    }
    std::fflush(stdout);
    child_ = ::fork();
    if (child_ == 0) {
      ::close(channel[0]);
      const std::string report = ReportLanguage(language, slips, showMisses, seed);
      for (size_t written = 0; written < report.size();) {
        const ssize_t n = ::write(channel[1], report.data() + written, report.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
      }
      ::_exit(0);
    }
    ::close(channel[1]);
    if (child_ < 0) {
      ::close(channel[0]);
      report_ = ReportLanguage(language, slips, showMisses, seed);
      return;
    }
    from_ = channel[0];
  }

  // Waits for the child and gives its report.
  std::string Report() {
    if (from_ >= 0) {
      char buffer[4096];
      for (ssize_t n; (n = ::read(from_, buffer, sizeof buffer)) > 0;) report_.append(buffer, static_cast<size_t>(n));
      ::close(from_);
      ::waitpid(child_, nullptr, 0);
      from_ = -1;
    }
    return report_;
  }

private:
  pid_t child_ = -1;
  int from_ = -1;
  std::string report_;
};

}  // namespace

void ReportLanguageSlips(const std::vector<std::string>& codes, size_t slipsPerLanguage, bool showMisses,
                         uint64_t seed) {
  std::printf("each language's words, drawn from the list its dictionary is compiled from: accepted, and "
              "suggestions for slips of them (our dictionary of the language, Hunspell with Debian's)\n");
  std::vector<const spell::TDictionaryLanguage*> languages;
  for (const spell::TDictionaryLanguage& language : spell::DictionaryLanguages())
    if (codes.empty() || std::find(codes.begin(), codes.end(), language.code) != codes.end()) languages.push_back(&language);
  // The languages are measured side by side, one to a core (only counts are taken, no times), and
  // their rows printed in the usual order as each one is ready.
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::unique_ptr<TRowInChild>> rows;
  for (size_t printed = 0; printed < languages.size(); ++printed) {
    while (rows.size() < languages.size() && rows.size() < printed + cores)
      rows.push_back(std::make_unique<TRowInChild>(*languages[rows.size()], slipsPerLanguage, showMisses, seed));
    std::fputs(rows[printed]->Report().c_str(), stdout);
    std::fflush(stdout);
  }
}

}  // namespace spellbench
