// vktool's spelling commands: dict compile / lookup / info, spell, suggest.
#include "tools/vktool/SpellCommands.h"

#include <charconv>
#include <iostream>
#include <iterator>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "editor/SpellSettings.h"
#include "spell/core/DictionaryCompiler.h"
#include "spell/core/MainDictionary.h"
#include "spell/core/WordChecker.h"

namespace vktool {
namespace {

constexpr const char* CompileSynopsis = "dict compile WORDLIST -o NAME.adm [--title TEXT] [--language ID]";
constexpr const char* DictSynopsis = "dict compile|lookup|info ...";

// Command-line words and text files are UTF-8; text that is not is taken as Windows-1252 already.
std::string ToWin1252(const std::string& text) {
  if (common::Utf16ToUtf8(common::Utf8ToUtf16(text)) != text) return text;
  return common::Utf8ToWin1252(text);
}

uint32_t ParseLanguage(const std::string& text) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw EUsage("\"" + text + "\" is not a language id");
  return value;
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
};

int RunDictCompile(TArgs& args, const TCompileArgs& compileArgs) {
  const auto& [output, title, language] = compileArgs;
  if (!output) throw EUsage("an output file is needed: -o NAME.adm");
  const std::vector<std::string> words = args.Expect(2, CompileSynopsis);
  spell::TCompileOptions options;
  if (title) options.title = common::Utf8ToUtf16(*title);
  if (language) options.language = ParseLanguage(*language);
  size_t unencodable = 0;
  const spell::TCompiledDictionary compiled =
      spell::CompileMainDictionary(spell::ParseWordList(common::ReadWholeFile(words[1]), &unencodable), options);
  WriteOutput(*output, compiled.bytes);
  std::cout << *output << ": " << compiled.wordCount << " words, " << compiled.nodeCount << " nodes";
  if (unencodable + compiled.skippedWords > 0)
    std::cout << " (" << unencodable + compiled.skippedWords << " words left out: not Windows-1252 or too long)";
  std::cout << "\n";
  return 0;
}

int RunDictLookup(TArgs& args) {
  std::vector<std::string> words = args.Positionals();
  if (words.size() < 3) throw EUsage("usage: vktool dict lookup NAME.adm WORD...");
  spell::TMainDictionary dictionary;
  OpenUsable(dictionary, words[1]);
  for (size_t i = 2; i < words.size(); ++i)
    std::cout << words[i] << "\t" << (dictionary.IsWord(ToWin1252(words[i])) ? "found" : "not found") << "\n";
  return 0;
}

int RunDictInfo(TArgs& args) {
  const std::vector<std::string> words = args.Expect(2, "dict info NAME.adm");
  spell::TMainDictionary dictionary;
  OpenUsable(dictionary, words[1]);
  std::cout << "Title: " << common::Win1252ToUtf8(dictionary.Title()) << "\n"
            << "Language: " << dictionary.Language() << "\n"
            << "Words: " << dictionary.WordCount() << "\n"
            << "Nodes: " << dictionary.NodeCount() << "\n"
            << "Child indexes: "
            << (dictionary.NodeCount() < spell::WideIndexNodeCount ? "16-bit" : "2 or 3 bytes") << "\n";
  return 0;
}

// A checker set up as the editor sets up its own, reading (never writing) the dictionary folder.
void SetUpChecker(spell::TWordChecker& checker, TArgs& args) {
  const std::optional<std::string> folder = args.TakeOption("--dict-dir");
  checker.Dictionaries().ReadOnly = true;
  editor::ApplyEditorSettings(checker);
  checker.Dictionaries().SetFolders({folder ? std::filesystem::path(*folder) : common::ProgramFolder() / "Spell"});
  checker.ApplyOptions(editor::EditorDefaultOptions);
  checker.Dictionaries().Load(editor::EditorDictionaryNames());
  if (checker.Dictionaries().Mains().empty())
    throw common::Exception("no main dictionary \"" + std::string(editor::EditorMainDictionary) + "\" in " +
                            checker.Dictionaries().Folders().front().string());
  checker.PromotePrimaryDictionary();
}

// Suggestions with the automatic correction, when there is one, in front.
std::vector<std::string> Replacements(spell::TWordChecker& checker, const std::string& word) {
  std::vector<std::string> suggestions = checker.GetSuggestions(word);
  std::string corrected;
  if (checker.FindAutoCorrect(word, corrected)) {
    std::erase(suggestions, corrected);
    suggestions.insert(suggestions.begin(), corrected);
  }
  return suggestions;
}

std::string ReadInput(const std::vector<std::string>& files) {
  if (files.empty() || files[0] == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
  return common::ReadWholeFile(files[0]);
}

}  // namespace

int RunDict(TArgs& args) {
  TCompileArgs compileArgs;
  compileArgs.output = args.TakeOption("-o");
  compileArgs.title = args.TakeOption("--title");
  compileArgs.language = args.TakeOption("--language");
  const std::vector<std::string> words = args.Positionals();
  if (words.empty()) throw EUsage(std::string("usage: vktool ") + DictSynopsis);
  if (words[0] == "compile") return RunDictCompile(args, compileArgs);
  if (words[0] == "lookup") return RunDictLookup(args);
  if (words[0] == "info") return RunDictInfo(args);
  throw EUsage(std::string("usage: vktool ") + DictSynopsis);
}

int RunSpell(TArgs& args) {
  spell::TWordChecker checker;
  SetUpChecker(checker, args);
  const std::vector<std::string> files = args.Positionals();
  if (files.size() > 1) throw EUsage("usage: vktool spell [--dict-dir DIR] [FILE|-]");
  std::string text = ToWin1252(ReadInput(files));

  std::vector<size_t> lineStarts = {0};
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') lineStarts.push_back(i + 1);

  spell::TStringParser parser;
  parser.BindSource(text);
  spell::TMainParsingEngine& engine = checker.Engine();
  engine.Attach(parser, spell::amWholeText);
  std::string out;
  for (std::string word = engine.NextWord(); !word.empty(); word = engine.NextWord()) {
    if (checker.IgnoredByRules(word, &parser)) continue;
    checker.NoteCheckedWord();
    if (checker.IsAcceptable(word, &parser)) continue;
    const size_t offset = static_cast<size_t>(parser.Position().x - 1) - word.size();
    const size_t line = static_cast<size_t>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin());
    out += std::to_string(line) + "\t" + std::to_string(offset - lineStarts[line - 1] + 1) + "\t" +
           common::Win1252ToUtf8(word);
    for (const std::string& suggestion : Replacements(checker, word)) out += "\t" + common::Win1252ToUtf8(suggestion);
    out += "\n";
  }
  WriteStdout(out);
  return 0;
}

int RunSuggest(TArgs& args) {
  spell::TWordChecker checker;
  SetUpChecker(checker, args);
  const std::vector<std::string> words = args.Positionals();
  if (words.empty()) throw EUsage("usage: vktool suggest [--dict-dir DIR] WORD...");
  std::string out;
  for (const std::string& given : words) {
    const std::string word = ToWin1252(given);
    out += given;
    if (checker.IsAcceptable(word)) {
      out += "\t(correct)\n";
      continue;
    }
    const std::vector<std::string> suggestions = Replacements(checker, word);
    if (suggestions.empty()) out += "\t(no suggestions)";
    for (const std::string& suggestion : suggestions) out += "\t" + common::Win1252ToUtf8(suggestion);
    out += "\n";
  }
  WriteStdout(out);
  return 0;
}

}  // namespace vktool
