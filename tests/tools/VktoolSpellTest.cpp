// vktool's spelling commands, run as a user would run them.
#include <chrono>
#include <gtest/gtest.h>

#include <algorithm>

#include "questions/QuestionList.h"
#include "spell/core/CustomDictionary.h"
#include "support/TestSupport.h"

using testsupport::BuiltProgram;
using testsupport::ReadFile;
using testsupport::RunProgram;
using testsupport::TTempDir;
using testsupport::WriteFile;
namespace fs = std::filesystem;

namespace {

// Passes the arguments and optional text to RunProgram for the built vktool; the spell tests that
// read "-" rely on this text reaching the program as its input.
testsupport::TRunResult Vktool(const std::vector<std::string>& args, std::string_view input = {}) {
  return RunProgram(BuiltProgram("vktool"), args, input);
}

// The first two fields after the word: "line\tcolumn\tword\tbest..." -> "word\tbest".
std::string WordAndBest(const std::string& line) {
  // Skips the line and column fields, then cuts before the second tab after the word; for
  // "2\t10\tTomorow\tTomorrow\tmore" this yields "Tomorow\tTomorrow", and a line with only one
  // suggestion comes back whole, since the second find returns npos.
  size_t at = line.find('\t');
  at = line.find('\t', at + 1);
  const std::string rest = line.substr(at + 1);
  const size_t second = rest.find('\t', rest.find('\t') + 1);
  return rest.substr(0, second);
}

}  // namespace

// Of the four lines written, the compile reports three words kept and one left out; the CRLF line
// still looks up as "gear", so the carriage return does not become part of the word.
TEST(VktoolDict, CompilesLooksUpAndDescribes) {
  TTempDir dir;
  WriteFile(dir / "words.txt", "lever\ngear\r\ncaf\xC3\xA9\nzh\xC5\x8D\n");
  const std::string adm = (dir / "small.adm").string();
  auto result = Vktool({"dict", "compile", (dir / "words.txt").string(), "-o", adm, "--title", "Small"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("3 words"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("1 words left out"), std::string::npos) << result.out;

  // Lookup matches case and form exactly: "Gear" and "gears" are not found, though "gear" is.
  result = Vktool({"dict", "lookup", adm, "gear", "caf\xC3\xA9", "Gear", "gears"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "gear\tfound\ncaf\xC3\xA9\tfound\nGear\tnot found\ngears\tnot found\n");

  result = Vktool({"dict", "info", adm});
  EXPECT_NE(result.out.find("Title: Small\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Words: 3\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Language: 2057 (British English, en-GB)\n"), std::string::npos) << result.out;
}

TEST(VktoolDict, HoldsEachLanguageInItsCodePageAndKeepsWhatFits) {
  TTempDir dir;
  WriteFile(dir / "ru.txt", "\xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3\n\xD0\xB2\xD0\xB0\xD0\xBB\n");  // рычаг, вал
  const std::string adm = (dir / "ru.adm").string();
  // The test expects both lines to be kept under --fit, reported as "2 words".
  auto result = Vktool({"dict", "compile", (dir / "ru.txt").string(), "-o", adm, "--language", "ru", "--fit"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("2 words"), std::string::npos) << result.out;
  result = Vktool({"dict", "lookup", adm, "\xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3", "\xD0\xB2\xD0\xB8\xD0\xBD\xD1\x82"});
  EXPECT_EQ(result.out, "\xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3\tfound\n\xD0\xB2\xD0\xB8\xD0\xBD\xD1\x82\tnot found\n");
  EXPECT_NE(Vktool({"dict", "info", adm}).out.find("Language: 1049 (Russian, ru)\n"), std::string::npos);
  // An unknown language code is a usage error, exit code 2, not a runtime failure, which is exit
  // code 1.
  EXPECT_EQ(Vktool({"dict", "compile", (dir / "ru.txt").string(), "-o", adm, "--language", "xx"}).exitCode, 2);
}

TEST(VktoolDict, ExpandsAHunspellStyleDictionaryIntoAWordList) {
  TTempDir dir;
  // SFX A appends "s" and PFX B prepends "re", both marked Y, so a stem carrying both flags also
  // gets the combined prefix-and-suffix form.
  WriteFile(dir / "gears.aff", "SET UTF-8\nSFX A Y 1\nSFX A 0 s .\nPFX B Y 1\nPFX B 0 re .\n");
  WriteFile(dir / "gears.dic", "2\ngear/AB\nlever\n");
  const std::string dic = (dir / "gears.dic").string(), aff = (dir / "gears.aff").string();
  auto result = Vktool({"dict", "expand", dic, aff});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // "gear/AB" yields the stem, prefixed, suffixed and doubly affixed forms in that order; "lever"
  // has no flags and gives only itself, so there are five words from two stems.
  EXPECT_EQ(result.out, "gear\nregear\ngears\nregears\nlever\n");
  result = Vktool({"dict", "expand", dic, aff, "-o", (dir / "words.txt").string()});
  // With -o the words go to the file and standard output carries only the summary line.
  EXPECT_EQ(result.out, (dir / "words.txt").string() + ": 5 words from 2 stems\n");
  EXPECT_EQ(ReadFile(dir / "words.txt"), "gear\nregear\ngears\nregears\nlever\n");

  // The header promises two SFX A rules but only one follows, so the error names the line of the
  // missing rule.
  WriteFile(dir / "bad.aff", "SFX A Y 2\nSFX A 0 s .\n");
  result = Vktool({"dict", "expand", dic, (dir / "bad.aff").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("bad.aff: line 2: rule 2 of SFX A is missing"), std::string::npos) << result.err;
  // Without the affix file the command is a usage error.
  EXPECT_EQ(Vktool({"dict", "expand", dic}).exitCode, 2);
}

TEST(VktoolDict, ReportsBadFilesAndBadUsage) {
  TTempDir dir;
  // Two thousand bytes of 'x' are not a dictionary, so loading fails with exit code 1 rather than
  // a usage error.
  WriteFile(dir / "bad.adm", std::string(2000, 'x'));
  auto result = Vktool({"dict", "lookup", (dir / "bad.adm").string(), "gear"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("not a usable main dictionary"), std::string::npos) << result.err;
  EXPECT_EQ(Vktool({"dict", "compile", (dir / "bad.adm").string()}).exitCode, 2);
  EXPECT_EQ(Vktool({"dict", "frobnicate"}).exitCode, 2);
  EXPECT_EQ(Vktool({"suggest"}).exitCode, 2);
  // The folder holds no British.adm, so the spell check fails and its message names the file it
  // looked for.
  result = Vktool({"spell", "--dict-dir", dir.path().string()}, "text");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("British.adm"), std::string::npos) << result.err;
}

TEST(VktoolSpell, MarksMisspellingsWithTheRightWordFirst) {
  const std::string text =
      "Teh lever and the gears recieve\r\n"
      "a force. Tomorow we measure it, e.g. at www.example.com or mail a@b.org;\n"
      "the pulley is seperate and THe cam is definately round.";
  // Each finding is "line\tcolumn\tword\tsuggestions"; the web address, mail address and "e.g."
  // yield none, so the six lines are all misspellings.
  const auto result = Vktool({"spell", "-"}, text);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::vector<std::string> lines;
  // Only pieces ended by '\n' are collected, so any text after the last newline is dropped.
  for (size_t start = 0, end; (end = result.out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(result.out.substr(start, end - start));
  ASSERT_EQ(lines.size(), 6u) << result.out;
  // The suggestion keeps the capital of "Teh", giving "The" first.
  EXPECT_EQ(lines[0].substr(0, 12), "1\t1\tTeh\tThe\t");
  EXPECT_EQ(WordAndBest(lines[1]), "recieve\treceive");
  EXPECT_EQ(lines[2].substr(0, 6), "2\t10\tT");
  EXPECT_EQ(WordAndBest(lines[2]), "Tomorow\tTomorrow");
  EXPECT_EQ(WordAndBest(lines[3]), "seperate\tseparate");
  EXPECT_EQ(WordAndBest(lines[4]), "THe\tThe");
  EXPECT_EQ(WordAndBest(lines[5]), "definately\tdefinitely");
}

TEST(VktoolSpell, ReadsTheDictionaryFolderWithoutWritingIt) {
  TTempDir dir;
  WriteFile(dir / "words.txt", "gear\nlever\n");
  ASSERT_EQ(Vktool({"dict", "compile", (dir / "words.txt").string(), "-o", (dir / "British.adm").string()}).exitCode, 0);
  fs::remove(dir / "words.txt");
  WriteFile(dir / "in.txt", "gear levers gaer");
  const auto result = Vktool({"spell", "--dict-dir", dir.path().string(), (dir / "in.txt").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // "gear " is five characters, so "levers" starts at column 6, with two suggestions; "gear levers
  // " is twelve, so "gaer" starts at column 13.
  EXPECT_EQ(result.out, "1\t6\tlevers\tlever's\tlever\n1\t13\tgaer\tgear\n");
  size_t files = 0;
  // Only words.txt was removed, so British.adm and in.txt should be the two entries left.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 2u);  // no custom or learning dictionary was created
}

TEST(VktoolSuggest, RanksCommonTypos) {
  const auto result = Vktool({"suggest", "acheive", "thier", "lever", "xqzv"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Each word gets one line: the word, then its suggestions, "(correct)" or "(no suggestions)".
  EXPECT_EQ(result.out.substr(0, 15), "acheive\tachieve");
  EXPECT_NE(result.out.find("\nthier\ttheir\t"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\nlever\t(correct)\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\nxqzv\t(no suggestions)\n"), std::string::npos) << result.out;
}

TEST(VktoolSuggest, OrdersByEditDistanceOrOnRequestByTypingCloseness) {
  // "teh": every candidate is one edit away; typing closeness puts the likelier slips first.
  const auto byDistance = Vktool({"suggest", "teh"});
  const auto byTyping = Vktool({"suggest", "--ranking", "typing", "teh"});
  ASSERT_EQ(byDistance.exitCode, 0) << byDistance.err;
  ASSERT_EQ(byTyping.exitCode, 0) << byTyping.err;
  // Both rankings put "the" first; the literal contains real tab characters, eight characters in
  // all.
  EXPECT_EQ(byDistance.out.substr(0, 8), "teh	the	");
  EXPECT_EQ(byTyping.out.substr(0, 8), "teh	the	");
  EXPECT_NE(byDistance.out, byTyping.out);
  // The "design" ranking matches the default edit-distance order, while an unknown ranking name is
  // a usage error.
  EXPECT_EQ(Vktool({"suggest", "--ranking", "design", "teh"}).out, byDistance.out);
  EXPECT_EQ(Vktool({"suggest", "--ranking", "alphabetical", "teh"}).exitCode, 2);
}

TEST(VktoolSpell, ChecksEveryQuestionOfABankForAScript) {
  TTempDir dir;
  WriteFile(dir / "words.txt", "the\ngear\nturns\na\nlever\ncam\nis\nround\n");
  ASSERT_EQ(Vktool({"dict", "compile", (dir / "words.txt").string(), "-o", (dir / "British.adm").string()}).exitCode, 0);
  // Each inner vector is the question text followed by its answers in order, and the first answer
  // is marked correct.
  const auto bank = [&](const std::string& name, const std::vector<std::vector<std::string>>& questions) {
    questions::TQuestionList list;
    for (const auto& texts : questions) {
      auto question = std::make_unique<questions::TMechQuestion>();
      question->Text = texts[0];
      for (size_t i = 1; i < texts.size(); ++i) question->SetAnswer(static_cast<int>(i - 1), texts[i]);
      question->CorrectAnswer = 0;
      list.Add(questions::QuestionCaption(list.Count() + 1), std::move(question));
    }
    list.SaveQuestionFile(dir / name);
    return (dir / name).string();
  };
  const std::string planted = bank("planted.vk", {{"the cam is round", "a gear"},
                                                  {"the gaer turns\r\nthe the cam", "a levr", "a cam"}});
  // Unlike plain text on standard input, a bank with findings exits 1.
  auto result = Vktool({"spell", "--bank", planted, "--dict-dir", dir.path().string()});
  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_EQ(result.out,
            "2\ttext\t1\t5\tgaer\tgear\n"
            "2\ttext\t2\t1\tthe the\tthe\n"
            "2\tA\t1\t3\tlevr\tlever\n");

  const std::string clean = bank("clean.vk", {{"the gear turns", "a cam"}});
  result = Vktool({"spell", "--bank", clean, "--dict-dir", dir.path().string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "");
  // --bank takes no further input files, so an extra argument is a usage error.
  EXPECT_EQ(Vktool({"spell", "--bank", clean, "more.txt"}).exitCode, 2);
  // A plain word list given as a bank fails to load, which is exit code 1.
  EXPECT_EQ(Vktool({"spell", "--bank", (dir / "words.txt").string()}).exitCode, 1);  // not a question file
}

// A tag name repeated in thousands of nested elements is one unknown word met again and again: its
// suggestions are looked up once, so that the check takes time in proportion to the text.
TEST(VktoolSpell, ChecksADeeplyNestedQuestionInLinearTime) {
  TTempDir dir;
  WriteFile(dir / "words.txt", "the\ngear\nturns\n");
  ASSERT_EQ(Vktool({"dict", "compile", (dir / "words.txt").string(), "-o", (dir / "British.adm").string()}).exitCode, 0);
  questions::TQuestionList list;
  auto question = std::make_unique<questions::TMechQuestion>();
  // Twenty thousand opening and as many closing tags surround a three-word sentence.
  constexpr int Depth = 20000;
  std::string text;
  for (int i = 0; i < Depth; ++i) text += "<div>";
  text += "the gaer turns";
  for (int i = 0; i < Depth; ++i) text += "</div>";
  question->Text = text;
  question->SetAnswer(0, "the gear");
  question->CorrectAnswer = 0;
  list.Add(questions::QuestionCaption(1), std::move(question));
  list.SaveQuestionFile(dir / "deep.vk");
  const auto start = std::chrono::steady_clock::now();
  const auto result = Vktool({"spell", "--bank", (dir / "deep.vk").string(), "--dict-dir", dir.path().string()});
  // The time is measured on the wall clock around the whole process, including start-up and
  // loading the bank.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_NE(result.out.find("\tgaer\tgear\n"), std::string::npos) << result.out.substr(0, 300);
  EXPECT_LT(seconds, 10.0);  // under a second; 25 s when every meeting looked the word up again
}

// A Russian question is stored with references for its letters; it is checked as its words.
TEST(VktoolSpell, ChecksTheLettersOfABanksReferencesAsWords) {
  TTempDir dir;
  WriteFile(dir / "ru.txt", "\xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3\n\xD0\xB2\xD0\xB0\xD0\xBB\n");  // рычаг, вал
  ASSERT_EQ(Vktool({"dict", "compile", (dir / "ru.txt").string(), "-o", (dir / "Russian.adm").string(), "--language", "ru"})
                .exitCode,
            0);
  questions::TQuestionList list;
  auto question = std::make_unique<questions::TMechQuestion>();
  // The three words are stored as numeric character references: five, three and five of them.
  question->Text = "&#1088;&#1099;&#1095;&#1072;&#1075; &#1074;&#1072;&#1083; &#1074;&#1080;&#1083;&#1082;&#1072;";
  list.Add("", std::move(question));
  list.SaveQuestionFile(dir / "ru.vk");
  const auto result =
      Vktool({"spell", "--bank", (dir / "ru.vk").string(), "--dict-dir", dir.path().string(), "--language", "ru"});
  EXPECT_EQ(result.exitCode, 1) << result.err;
  // Only "вилка", at its place among the letters as the editor shows them.
  EXPECT_EQ(result.out.rfind("1\ttext\t1\t11\t\xD0\xB2\xD0\xB8\xD0\xBB\xD0\xBA\xD0\xB0", 0), 0u) << result.out;
  // Exactly one newline means only the third word is reported.
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
}

TEST(VktoolSpell, ReportsRepeatedWordsInText) {
  const auto result = Vktool({"spell", "-"}, "The lever lifts the the load.");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // "The lever lifts " is sixteen characters, so the repeated pair starts at column 17 and "the"
  // is offered in its place.
  EXPECT_EQ(result.out, "1\t17\tthe the\tthe\n");
}

TEST(VktoolDict, ListsACustomDictionarysWordsByKind) {
  TTempDir dir;
  {
    spell::TCustomDictionary dictionary;
    ASSERT_TRUE(dictionary.SetFileName(dir / "mine.adu"));
    dictionary.AddWord("zeta");
    dictionary.AddWord("caf\xE9");
    dictionary.AddExcluded("colour");
    dictionary.AddAutoCorrect("teh", "the");
    ASSERT_TRUE(dictionary.Save());
  }
  auto result = Vktool({"dict", "words", (dir / "mine.adu").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The word added with byte E9 is listed as the bytes C3 A9, so the listing is UTF-8; added words
  // come out sorted, then excluded words, then auto-corrections with their replacement.
  EXPECT_EQ(result.out, "added\tcaf\xC3\xA9\nadded\tzeta\nexcluded\tcolour\nauto-correct\tteh\tthe\n");
  WriteFile(dir / "other.adu", "not a dictionary");
  result = Vktool({"dict", "words", (dir / "other.adu").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("not a custom dictionary"), std::string::npos) << result.err;
  // A file that does not exist also fails with exit code 1.
  EXPECT_EQ(Vktool({"dict", "words", (dir / "none.adu").string()}).exitCode, 1);
}
