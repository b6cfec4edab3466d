// vktool's spelling commands: dict compile / expand / lookup / info / words, spell, suggest.
#include "tools/vktool/SpellCommands.h"

#include <charconv>
#include <iostream>
#include <iterator>
#include <map>

#include "common/CodePage.h"
#include "common/CodePage1252.h"
#include "common/Files.h"
#include "common/ProgramFolders.h"
#include "common/Translate.h"
#include "editor/SpellSettings.h"
#include "htmlviewer/parse/CharacterReference.h"
#include "questions/QuestionList.h"
#include "spell/core/AffixExpander.h"
#include "spell/core/CheckEngine.h"
#include "spell/core/CustomDictionary.h"
#include "spell/core/DictionaryCompiler.h"
#include "spell/core/DictionaryLanguages.h"
#include "spell/core/MainDictionary.h"
#include "spell/core/WordChecker.h"
#include "tools/vktool/ToolText.h"

namespace vktool {
namespace {

// The largest word list `dict compile` reads: the longest lists shipped hold some 4.3 million
// forms in about 60 MB.
constexpr uint64_t MaxWordListBytes = uint64_t{256} << 20;

// The largest affix file `dict expand` reads; the largest shipped is some 110 KB.
constexpr uint64_t MaxAffixFileBytes = uint64_t{16} << 20;

// The largest text `spell` checks.
constexpr uint64_t MaxTextBytes = uint64_t{64} << 20;

// Command-line words and text files are UTF-8; text that is not is taken as being in the code
// page already.
std::string ToCodePage(const std::string& text, common::TCodePage codePage) {
  if (common::Utf16ToUtf8(common::Utf8ToUtf16(text)) != text) return text;
  return common::TCodePageTables::Of(codePage).FromUtf8(text);
}


// "en-GB, sv, pt-BR, ..." for messages.
std::string LanguageCodes() {
  std::string codes;
  for (const spell::TDictionaryLanguage& language : spell::DictionaryLanguages())
    codes += (codes.empty() ? "" : ", ") + std::string(language.code);
  return codes;
}

// A language by its code ("de", "pt-BR") or its Windows language id (1031).
uint32_t ParseLanguage(const std::string& text) {
  if (const spell::TDictionaryLanguage* language = spell::FindDictionaryLanguage(text)) return language->languageId;
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw EUsage(common::Args(common::Tr("vktool", "\"%1\" is not a language: give one of %2, or a language id"),
                              {text, LanguageCodes()}));
  return value;
}

// The main dictionary of a language given by its code.
std::string MainDictionaryOf(const std::string& code) {
  const spell::TDictionaryLanguage* language = spell::FindDictionaryLanguage(code);
  if (!language)
    throw EUsage(common::Args(common::Tr("vktool", "\"%1\" is not a language with a dictionary: %2"), {code, LanguageCodes()}));
  return std::string(language->fileStem) + ".adm";
}

// "1031 (German, de)", or the bare id of a language without a dictionary here.
std::string LanguageLabel(uint32_t languageId) {
  const spell::TDictionaryLanguage* language = spell::DictionaryLanguageOfId(languageId);
  if (!language) return std::to_string(languageId);
  return std::to_string(languageId) + " (" + std::string(language->title) + ", " + std::string(language->code) + ")";
}

void OpenUsable(spell::TMainDictionary& dictionary, const std::string& path) {
  dictionary.Open(path);
  if (dictionary.FileName() == path) dictionary.SetActive(true);
  if (dictionary.FileName() != path || !dictionary.Active())
    throw common::Exception(path + ": not a usable main dictionary");
}

// Options are taken by RunDict, before the subcommand is known.
struct TCompileArgs {
  std::optional<std::string> output, title, language;
  bool fit = false;  // keep as many words as the format holds, stems first
  std::optional<std::string> stems;  // a Hunspell-style dictionary naming the stems
};

std::unordered_set<std::string> Stems(const std::optional<std::string>& file, common::TCodePage codePage) {
  if (!file) return {};
  return spell::ParseStemList(common::ReadRegularFile(*file, MaxWordListBytes), codePage);
}

int RunDictCompile(TArgs& args, const TCompileArgs& compileArgs) {
  const auto& [output, title, language, fit, stemFile] = compileArgs;
  if (!output) throw EUsage(common::Args(common::Tr("vktool", "an output file is needed: -o %1"), {"NAME.adm"}));
  const std::vector<std::string> words = args.Expect(2);
  spell::TCompileOptions options;
  if (title) options.title = common::Utf8ToUtf16(*title);
  if (language) options.language = ParseLanguage(*language);
  const common::TCodePage codePage = common::CodePageOfLanguage(options.language);
  size_t unencodable = 0;
  const std::string wordList = common::ReadRegularFile(words[1], MaxWordListBytes);
  std::vector<std::string> list = spell::ParseWordList(wordList, codePage, &unencodable);
  const size_t offered = list.size();
  const spell::TCompiledDictionary compiled =
      fit ? spell::FitMainDictionary(spell::StemsFirst(std::move(list), Stems(stemFile, codePage)), options) : spell::CompileMainDictionary(std::move(list), options);
  WriteOutput(*output, compiled.bytes);
  std::cout << *output << ": " << compiled.wordCount << " words, " << compiled.nodeCount << " nodes";
  if (unencodable + compiled.skippedWords > 0)
    std::cout << " (" << unencodable + compiled.skippedWords << " words left out: not in Windows-"
              << static_cast<int>(codePage) << " or too long)";
  if (compiled.leftOver > 0)
    std::cout << "; the format held " << offered - compiled.leftOver << " of the list's " << offered
              << " words, stems first (" << (offered - compiled.leftOver) * 1000 / offered / 10.0 << "%)";
  std::cout << "\n";
  return 0;
}

// The word list of a Hunspell-style dictionary: every form its affix rules make of its stems.
int RunDictExpand(TArgs& args, const std::optional<std::string>& output) {
  const std::vector<std::string> words = args.Expect(3);
  const std::string& dicFile = words[1];
  const std::string& affFile = words[2];
  const std::string affText = common::ReadRegularFile(affFile, MaxAffixFileBytes);
  const std::string dicText = common::ReadRegularFile(dicFile, MaxWordListBytes);
  spell::TAffixRules rules;
  try {
    rules = spell::TAffixRules::Parse(affText);
  } catch (const spell::EAffixError& error) {
    throw common::Exception(affFile + ": " + error.message());
  }
  spell::TExpansion expansion;
  try {
    expansion = spell::TAffixExpander(rules).ExpandDictionary(dicText);
  } catch (const spell::EAffixError& error) {
    throw common::Exception(dicFile + ": " + error.message());
  }
  if (!output) {
    WriteStdout(expansion.words);
    return 0;
  }
  WriteOutput(*output, expansion.words);
  std::cout << *output << ": " << expansion.wordCount << " words from " << expansion.stemCount << " stems\n";
  return 0;
}

int RunDictLookup(TArgs& args) {
  std::vector<std::string> words = args.Positionals();
  if (words.size() < 3) throw args.UsageError();
  spell::TMainDictionary dictionary;
  OpenUsable(dictionary, words[1]);
  const common::TCodePage codePage = common::CodePageOfLanguage(dictionary.Language());
  for (size_t i = 2; i < words.size(); ++i)
    std::cout << words[i] << "\t" << (dictionary.IsWord(ToCodePage(words[i], codePage)) ? "found" : "not found") << "\n";
  return 0;
}

int RunDictInfo(TArgs& args) {
  const std::vector<std::string> words = args.Expect(2);
  spell::TMainDictionary dictionary;
  OpenUsable(dictionary, words[1]);
  std::cout << "Title: " << Shown(dictionary.Title()) << "\n"
            << "Language: " << LanguageLabel(dictionary.Language()) << "\n"
            << "Words: " << dictionary.WordCount() << "\n"
            << "Nodes: " << dictionary.NodeCount() << "\n"
            << "Child indexes: "
            << (dictionary.NodeCount() < spell::WideIndexNodeCount ? "16-bit" : "2 or 3 bytes") << "\n";
  return 0;
}

// --ranking design|typing: suggestions by edit distance (the default) or by typing closeness.
spell::TSuggestionOrder TakeRanking(TArgs& args) {
  const std::optional<std::string> ranking = args.TakeOption("--ranking");
  if (!ranking || *ranking == "design") return spell::TSuggestionOrder::sgEditDistance;
  if (*ranking == "typing") return spell::TSuggestionOrder::sgTypingCloseness;
  throw EUsage(common::Args(common::Tr("vktool", "--ranking is design or typing, not \"%1\""), {*ranking}));
}

// Checks texts as the editor does, with the editor's settings and dictionaries (read, never
// written), and reports every word at which the spelling dialog would stop, with its suggestions
// (for a repeated word: the pair, then the single word), instead of asking.
class TReportingCheck : public spell::ISpellHost, public spell::ISpellDialog {
public:
  struct TFinding {
    size_t offset;  // in the text
    std::string word;
    std::vector<std::string> suggestions;
  };

  explicit TReportingCheck(TArgs& args) : engine_(checker_, config_) {
    const std::optional<std::string> folder = args.TakeOption("--dict-dir");
    const std::optional<std::string> language = args.TakeOption("--language");
    spell::TConfigProperties properties = editor::EditorConfigProperties();
    properties.ConfigStorage = spell::csNone;
    if (language) properties.ConfigDefaultMain = {MainDictionaryOf(*language)};
    if (folder) properties.ConfigDictionaryDir = {*folder};
    else properties.ConfigDictionaryDir = editor::EditorDictionaryFolders(common::ProgramFolders());
    config_.SetProperties(properties);
    checker_.Dictionaries().ReadOnly = true;
    editor::ApplyEditorSettings(engine_);
    checker_.SuggestionOrder = TakeRanking(args);
    engine_.EndMessage = spell::emNever;
    engine_.Host = this;
    engine_.Dialog = this;
    // Automatic corrections are reported too, with the correction first.
    engine_.OnWordCheck = [](const std::string&, spell::TWordCheckType& result, std::string&) {
      if (result == spell::wcCorrected) result = spell::wcDenied;
    };
  }

  std::vector<TFinding> Check(std::string text) {
    found_.clear();
    if (!engine_.CheckString(text)) throw common::Exception(error_.empty() ? "the check did not run" : error_);
    return std::move(found_);
  }

  std::vector<std::string> Suggestions(const std::string& word) { return engine_.Suggestions(word); }
  // The code page of the words checked, known once the dictionaries are open.
  const common::TCodePageTables& Letters() const { return checker_.Letters(); }
  bool IsAcceptable(const std::string& word) { return checker_.IsAcceptable(word); }

private:
  void Prompt(const std::string& word, bool repeated, const spell::TControlParser& parser) override {
    const size_t offset = static_cast<size_t>(parser.Position().x - 1);
    found_.push_back({offset, word, repeated ? std::vector<std::string>{word.substr(0, word.size() / 2)} : KnownSuggestions(word)});
  }
  // The dictionaries do not change during a run: a word met again (a tag name in every one of
  // thousands of nested elements) is looked up once.
  const std::vector<std::string>& KnownSuggestions(const std::string& word) {
    auto found = suggestions_.find(word);
    if (found == suggestions_.end()) found = suggestions_.emplace(word, Suggestions(word)).first;
    return found->second;
  }
  void Hide() override {}
  void ShowInformation(const std::string&, const std::string&) override {}
  void ShowError(const std::string&, const std::string& text) override { error_ = text; }
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void RunUntil(const std::function<bool()>& done) override {
    while (!done()) engine_.Ignore();
  }

  spell::TWordChecker checker_;
  spell::TSpellConfig config_;
  spell::TCheckEngine engine_;
  std::vector<TFinding> found_;
  std::map<std::string, std::vector<std::string>> suggestions_;
  std::string error_;
};

// "LINE\tCOLUMN\tWORD\tSUGGESTION..." lines, counted from 1, for the findings in text.
std::string FindingLines(const std::string& text, const std::vector<TReportingCheck::TFinding>& found,
                         const std::string& prefix, const common::TCodePageTables& letters) {
  std::vector<size_t> lineStarts = {0};
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') lineStarts.push_back(i + 1);
  std::string out;
  for (const TReportingCheck::TFinding& finding : found) {
    const size_t line =
        static_cast<size_t>(std::upper_bound(lineStarts.begin(), lineStarts.end(), finding.offset) - lineStarts.begin());
    out += prefix + std::to_string(line) + "\t" + std::to_string(finding.offset - lineStarts[line - 1] + 1) + "\t" +
           Shown(letters.ToUtf8(finding.word));
    for (const std::string& suggestion : finding.suggestions) out += "\t" + Shown(letters.ToUtf8(suggestion));
    out += "\n";
  }
  return out;
}

// A text to check, from a file or standard input, of at most MaxTextBytes.
std::string ReadInput(const std::vector<std::string>& files) {
  if (!files.empty() && files[0] != "-") return common::ReadRegularFile(files[0], MaxTextBytes);
  std::string text;
  char piece[65536];
  while (std::cin.read(piece, sizeof piece) || std::cin.gcount() > 0) {
    text.append(piece, static_cast<size_t>(std::cin.gcount()));
    if (text.size() > MaxTextBytes) throw common::Exception("standard input: the text is larger than 64 MB");
  }
  return text;
}

}  // namespace

// A custom dictionary's words by kind, each kind in alphabetical order.
int RunDictWords(TArgs& args) {
  const std::vector<std::string> words = args.Expect(2);
  const std::filesystem::path path = words[1];
  const std::string problem = common::RegularFileProblem(path, spell::MaxCustomDictionaryBytes);
  std::error_code ec;
  if (!problem.empty()) throw common::Exception(path.string() + ": " + problem);
  if (!std::filesystem::exists(path, ec)) throw common::Exception(path.string() + ": no such file");
  spell::TCustomDictionary dictionary;
  dictionary.SetReadOnly(true);
  if (!dictionary.SetFileName(path)) throw common::Exception(path.string() + ": not a custom dictionary");
  dictionary.SetLoaded(true);
  if (!dictionary.Loaded()) throw common::Exception(path.string() + ": the custom dictionary is damaged");
  std::vector<std::string> lines;
  const auto add = [&](std::vector<std::string>& kind) {
    std::sort(kind.begin(), kind.end());
    lines.insert(lines.end(), kind.begin(), kind.end());
  };
  std::vector<std::string> added, excluded, pairs;
  for (size_t i = 0; i < dictionary.AddedCount(); ++i) added.push_back("added\t" + common::Win1252ToUtf8(dictionary.GetAdded(i)));
  for (size_t i = 0; i < dictionary.ExcludedCount(); ++i)
    excluded.push_back("excluded\t" + common::Win1252ToUtf8(dictionary.GetExcluded(i)));
  for (size_t i = 0; i < dictionary.AutoCorrectCount(); ++i) {
    std::string replacement, word;
    dictionary.GetAutoCorrect(i, replacement, word);
    pairs.push_back("auto-correct\t" + common::Win1252ToUtf8(word) + "\t" + common::Win1252ToUtf8(replacement));
  }
  add(added);
  add(excluded);
  add(pairs);
  std::string out;
  for (const std::string& line : lines) out += Shown(line) + "\n";
  WriteStdout(out);
  return 0;
}

int RunDict(TArgs& args) {
  TCompileArgs compileArgs;
  compileArgs.output = args.TakeOption("-o");
  compileArgs.title = args.TakeOption("--title");
  compileArgs.language = args.TakeOption("--language");
  compileArgs.fit = args.TakeFlag("--fit");
  compileArgs.stems = args.TakeOption("--stems");
  const std::vector<std::string> words = args.Positionals();
  if (words.empty()) throw args.UsageError();
  if (words[0] == "compile") return RunDictCompile(args, compileArgs);
  if (words[0] == "expand") return RunDictExpand(args, compileArgs.output);
  if (words[0] == "lookup") return RunDictLookup(args);
  if (words[0] == "info") return RunDictInfo(args);
  if (words[0] == "words") return RunDictWords(args);
  throw args.UsageError();
}

// Every unknown or repeated word of every question: QUESTION, FIELD (text, A..E), then as above,
// each field's lines as soon as they are found, so that a long check shows its progress.
int RunSpellBank(TArgs& args, const std::string& bank) {
  TReportingCheck check(args);
  const std::vector<std::string> rest = args.Positionals();
  if (!rest.empty()) throw args.UsageError();
  check.Check({});  // opens the dictionaries, or says why it cannot
  questions::TQuestionList list;
  list.LoadQuestionFile(bank);
  bool found = false;
  for (size_t i = 0; i < list.Count(); ++i) {
    const questions::TMechQuestion& question = list.Question(i);
    for (int field = 0; field < 6; ++field) {
      // Question texts are Windows-1252, their other letters references: checked as the editor's
      // box shows them, in the dictionary's code page.
      const std::string bankText = field == 0 ? question.Text : question.GetAnswer(field - 1);
      const std::string text = check.Letters().FromUtf16(htmlviewer::Win1252ToUtf16Letters(bankText));
      const std::string name = field == 0 ? "text" : std::string(1, static_cast<char>('A' + field - 1));
      const std::string lines =
          FindingLines(text, check.Check(text), std::to_string(i + 1) + "\t" + name + "\t", check.Letters());
      if (lines.empty()) continue;
      WriteStdout(lines);
      found = true;
    }
  }
  return found ? 1 : 0;
}

int RunSpell(TArgs& args) {
  if (const std::optional<std::string> bank = args.TakeOption("--bank")) return RunSpellBank(args, *bank);
  TReportingCheck check(args);
  const std::vector<std::string> files = args.Positionals();
  if (files.size() > 1) throw args.UsageError();
  check.Check({});  // opens the dictionaries, or says why it cannot
  const std::string text = ToCodePage(ReadInput(files), check.Letters().CodePage());
  WriteStdout(FindingLines(text, check.Check(text), "", check.Letters()));
  return 0;
}

int RunSuggest(TArgs& args) {
  TReportingCheck checker(args);
  const std::vector<std::string> words = args.Positionals();
  if (words.empty()) throw args.UsageError();
  checker.Check({});  // opens the dictionaries, or says why it cannot
  std::string out;
  for (const std::string& given : words) {
    const std::string word = ToCodePage(given, checker.Letters().CodePage());
    out += given;
    if (checker.IsAcceptable(word)) {
      out += "\t(correct)\n";
      continue;
    }
    const std::vector<std::string> suggestions = checker.Suggestions(word);
    if (suggestions.empty()) out += "\t(no suggestions)";
    for (const std::string& suggestion : suggestions) out += "\t" + checker.Letters().ToUtf8(suggestion);
    out += "\n";
  }
  WriteStdout(out);
  return 0;
}

}  // namespace vktool
