#include "spell/core/MainDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "spell/core/DictionaryCompiler.h"
#include "spell/SpellTestSupport.h"

using namespace spell;
using testsupport::TTempDir;

namespace {

const std::vector<std::string> SmallList = {"a",     "I",        "an",       "and",     "ant",     "anthem",
                                            "cat",   "catalogue", "catalogues", "Cat",  "dog",     "dogma",
                                            "x",     "xylophone", "xylophones", "zebra", "caf\xE9", "\xE9t\xE9"};

std::vector<std::string> Enumerate(TMainDictionary& dictionary, const std::string& prefix) {
  std::vector<std::string> words;
  dictionary.EnumerateUnder(prefix, [&](std::string_view word) {
    words.emplace_back(word);
    return false;
  });
  return words;
}

// 65536 words of scrambled letters, whose endings share little: enough nodes for the 2- and
// 3-byte child indexes even though equal endings are stored once.
std::vector<std::string> LargeList() {
  std::vector<std::string> words;
  for (uint32_t i = 0; i < 16 * 16 * 16 * 16; ++i) {
    std::string word;
    for (uint32_t k = 0, v = i * 2654435761u; k < 8; ++k, v = v * 1103515245u + 12345u)
      word.push_back(static_cast<char>('a' + (v >> 24) % 26));
    words.push_back(word);
  }
  return words;
}

}  // namespace

TEST(MainDictionary, FindsExactlyTheCompiledWords) {
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "2- and 3-byte child indexes" : "16-bit child indexes");
    TTempDir dir;
    std::vector<std::string> words = SmallList;
    if (large) {
      const std::vector<std::string> more = LargeList();
      words.insert(words.end(), more.begin(), more.end());
    }
    const auto path = spelltest::WriteDictionary(dir, "test.adm", words);
    TMainDictionary dictionary;
    dictionary.Open(path);
    ASSERT_EQ(dictionary.FileName(), path);
    EXPECT_EQ(dictionary.NodeCount() >= WideIndexNodeCount, large);
    EXPECT_EQ(dictionary.Title(), "Test");
    EXPECT_EQ(dictionary.Language(), 2057u);
    for (const std::string& word : words) EXPECT_TRUE(dictionary.IsWord(word)) << word;
    // Proper prefixes, words that stop inside or right after a run, other cases, extensions.
    for (const char* missing : {"", "c", "ca", "cata", "catalog", "xylophon", "xy", "CAT", "cAt", "Dog", "dogs",
                                "antz", "b", "X", "zebras", "caf", "\xC9t\xE9", "qqqq"})
      EXPECT_FALSE(dictionary.IsWord(missing)) << missing;
  }
}

// Answers come from a cache of recent words after the first time: words of every length, words
// that differ only in their last byte or by a trailing zero byte, and many more words than the
// cache holds must keep their answers however often and in whatever order they are asked.
TEST(MainDictionary, RepeatedQuestionsKeepTheirAnswers) {
  std::vector<std::string> words = LargeList(), asked;
  for (size_t length = 1; length <= 30; ++length) {
    std::string word;
    for (size_t i = 0; i < length; ++i) word.push_back(static_cast<char>('a' + (i * 7) % 26));
    words.push_back(word);
    for (const char last : {'\xE9', 'Z'}) {
      std::string other = word;
      other.back() = last;
      asked.push_back(other);
    }
    asked.push_back(word + std::string(1, '\0'));
  }
  TTempDir dir;
  TMainDictionary dictionary;
  dictionary.Open(spelltest::WriteDictionary(dir, "test.adm", words));
  asked.insert(asked.end(), words.begin(), words.end());
  const std::set<std::string> known(words.begin(), words.end());
  for (int round = 0; round < 3; ++round) {
    for (const std::string& word : asked) ASSERT_EQ(dictionary.IsWord(word), known.count(word) == 1) << word;
    std::reverse(asked.begin() + round, asked.end());
  }
}

TEST(MainDictionary, EnumeratesWordsUnderAPrefixInOrder) {
  TTempDir dir;
  TMainDictionary dictionary;
  dictionary.Open(spelltest::WriteDictionary(dir, "test.adm", SmallList));
  EXPECT_EQ(Enumerate(dictionary, "an"), (std::vector<std::string>{"an", "and", "ant", "anthem"}));
  EXPECT_EQ(Enumerate(dictionary, "ca"), (std::vector<std::string>{"caf\xE9", "cat", "catalogue", "catalogues"}));
  // A prefix that ends on a node with a run, or inside the run, still finds the words below it.
  EXPECT_EQ(Enumerate(dictionary, "xy"), (std::vector<std::string>{"xylophone", "xylophones"}));
  EXPECT_EQ(Enumerate(dictionary, "xylo"), (std::vector<std::string>{"xylophone", "xylophones"}));
  EXPECT_TRUE(Enumerate(dictionary, "xylx").empty());
  EXPECT_TRUE(Enumerate(dictionary, "").empty());
  EXPECT_TRUE(Enumerate(dictionary, "q").empty());

  // The visitor can skip the words that continue the one just visited.
  std::vector<std::string> visited;
  dictionary.EnumerateUnder("ca", [&](std::string_view word) {
    visited.emplace_back(word);
    return word == "cat";
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"caf\xE9", "cat"}));
}

TEST(MainDictionary, RejectsForeignAndShortFilesAndKeepsThePreviousOne) {
  TTempDir dir;
  const auto good = spelltest::WriteDictionary(dir, "good.adm", SmallList);
  std::string bytes = testsupport::ReadFile(good);
  TMainDictionary dictionary;
  dictionary.Open(good);
  ASSERT_TRUE(dictionary.IsWord("cat"));

  testsupport::WriteFile(dir / "exact.adm", bytes.substr(0, 1024));
  std::string foreign = bytes;
  foreign[60] ^= 1;
  testsupport::WriteFile(dir / "foreign.adm", foreign);
  testsupport::WriteFile(dir / "header-only.adm", bytes.substr(0, 1040));
  for (const char* name : {"exact.adm", "foreign.adm", "missing.adm", "header-only.adm"}) {
    dictionary.Open(dir / name);
    EXPECT_EQ(dictionary.FileName(), good) << name;
  }

  // Tables that end too close to the end of the file: the header opens, but no lookup succeeds.
  testsupport::WriteFile(dir / "truncated.adm", bytes.substr(0, bytes.size() - 1));
  TMainDictionary truncated;
  truncated.Open(dir / "truncated.adm");
  EXPECT_EQ(truncated.FileName(), dir / "truncated.adm");
  EXPECT_FALSE(truncated.IsWord("cat"));
  EXPECT_FALSE(truncated.IsWord("a"));
  EXPECT_TRUE(Enumerate(truncated, "ca").empty());
}

TEST(MainDictionary, AnswersForTheFileNowOpen) {
  TTempDir dir;
  TMainDictionary dictionary;
  dictionary.Open(spelltest::WriteDictionary(dir, "a.adm", {"cat", "dog"}));
  EXPECT_TRUE(dictionary.IsWord("cat"));
  EXPECT_FALSE(dictionary.IsWord("cow"));
  dictionary.Open(spelltest::WriteDictionary(dir, "b.adm", {"cow", "dog"}));
  EXPECT_FALSE(dictionary.IsWord("cat"));
  EXPECT_TRUE(dictionary.IsWord("cow"));
  dictionary.SetActive(false);
  EXPECT_TRUE(dictionary.IsWord("cow"));  // loaded again on demand
}

TEST(MainDictionary, SurvivesLinksThatLoopOrPointOutside) {
  TTempDir dir;
  const auto path = spelltest::WriteDictionary(dir, "test.adm", {"ab", "abc", "abd", "b"});
  const std::string original = testsupport::ReadFile(path);
  TMainDictionary probe;
  probe.Open(path);
  // Table 0 starts right after the 4-unit title and the twelve header fields.
  const size_t table0 = 1024 + 1 + 2 * 4 + 2 + 48;
  for (uint32_t node = 0; node < 4; ++node) {
    for (const uint32_t link : {node, 0u, 0xFFFFEu, 3u}) {
      for (const uint32_t count : {0u, 1u, 7u}) {
        std::string bytes = original;
        const size_t at = table0 + 4 * node;
        uint32_t entry = static_cast<unsigned char>(bytes[at]) | link << 8 | count << 28 | 1u << 31;
        for (int b = 0; b < 4; ++b) bytes[at + b] = static_cast<char>(entry >> (8 * b));
        testsupport::WriteFile(path, bytes);
        TMainDictionary dictionary;
        dictionary.Open(path);
        dictionary.IsWord(std::string(600, 'a'));
        dictionary.IsWord("abcd");
        size_t visits = 0;
        dictionary.EnumerateUnder("a", [&](std::string_view word) {
          EXPECT_LE(word.size(), MaxWordLength);
          ++visits;
          return false;
        });
        // A walk may pass a shared node once per word: the budget grows with the four words.
        EXPECT_LE(visits, 16u + 4 * 24u);
      }
    }
  }
}

TEST(DictionaryCompiler, ReadsUtf8WordListsAndLeavesOutWhatTheCodePageLacks) {
  size_t unencodable = 0;
  const std::vector<std::string> words = ParseWordList("caf\xC3\xA9\r\n\nna\xC3\xAFve \nzh\xC5\x8D\ndog", common::TCodePage::Windows1252, &unencodable);
  EXPECT_EQ(words, (std::vector<std::string>{"caf\xE9", "na\xEFve", "dog"}));
  EXPECT_EQ(unencodable, 1u);
  EXPECT_EQ(ParseWordList("caf\xE9\n", common::TCodePage::Windows1252), (std::vector<std::string>{"caf\xE9"}));  // already Windows-1252
}
