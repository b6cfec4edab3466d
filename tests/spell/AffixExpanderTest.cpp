// Hunspell-style dictionaries expanded into word lists, for the languages whose words come so.
#include <gtest/gtest.h>

#include <algorithm>

#include "spell/core/AffixExpander.h"

using namespace spell;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> Expand(const std::string& aff, const std::string& dic, TExpansionLimits limits = {}) {
  const TAffixRules rules = TAffixRules::Parse(aff);
  return Lines(TAffixExpander(rules, limits).ExpandDictionary(dic).words);
}

std::vector<std::string> Sorted(std::vector<std::string> words) {
  std::sort(words.begin(), words.end());
  return words;
}

// The error the text gives, or "" when it gives none.
std::string ErrorOf(const std::string& aff, const std::string& dic = "1\nword\n", TExpansionLimits limits = {}) {
  try {
    Expand(aff, dic, limits);
  } catch (const EAffixError& error) {
    return error.message();
  }
  return {};
}

// Suffixes that continue with further suffixes and enable a prefix, conditions with letter
// classes, a prefix that combines with suffixes and one that does not, and the flags that keep a
// word or a form from standing alone.
const char* const Rules = R"(SET UTF-8
TRY abc
FORBIDDENWORD !
NEEDAFFIX ?
ONLYINCOMPOUND _
CIRCUMFIX *

SFX A Y 4
SFX A   0     s      [^sy]
SFX A   0     s      [aeiou]y
SFX A   0     es     s
SFX A   y     ies/B  [^aeiou]y

SFX B Y 1
SFX B   s     sful   s

SFX C Y 2
SFX C   0     ing/E  [^e]
SFX C   e     ing/?  e

SFX D N 1
SFX D   0     d      e

PFX E Y 1
PFX E   0     re     .

PFX F N 1
PFX F   0     un     .

PFX G Y 1
PFX G   0     ge/*   .
SFX H Y 1
SFX H   0     t/*    .
)";

}  // namespace

TEST(AffixExpander, MakesEveryFormTheRulesAllowAndNoOther) {
  const std::string dic =
      "8\n"
      "gear/AE\n"      // plural; prefix with and without the suffix
      "boss/A\n"       // the other plural by condition
      "city/A\n"       // y -> ies, which continues with B
      "key/A\n"        // a vowel before the y: only "keys"
      "bake/CDF\n"     // "baking" needs another affix; F does not combine with D
      "lock/CF\n"      // "locking" enables E: "relocking"
      "mach/GH\n"      // a circumfix: both halves or neither
      "links/?\n";     // a stem that needs an affix, and has none
  EXPECT_EQ(Sorted(Expand(Rules, dic)),
            Sorted({"gear", "gears", "regear", "regears", "boss", "bosses", "city", "cities", "citiesful", "key", "keys",
                    "bake", "baked", "unbake", "lock", "locking", "relocking", "unlock", "mach", "gemacht"}));
  // A "^" written as if the condition were anchored counts for nothing.
  EXPECT_EQ(Expand("SFX A Y 2\nSFX A 0 'etjie ^[flmnrsx]\nSFX A 0 'tjie ^[^flmnrsx]\n", "2\nkonyn/A\ndiploma/A\n"),
            (std::vector<std::string>{"konyn", "konyn'etjie", "diploma", "diploma'tjie"}));
}

TEST(AffixExpander, LeavesOutForbiddenWordsAndPartsOfCompounds) {
  const std::string dic =
      "4\n"
      "gear/A\n"
      "gears/!\n"  // forbidden, though another stem makes it
      "cog/_A\n"   // a part of compounds only, with all its forms
      "wheel\n";
  EXPECT_EQ(Expand(Rules, dic), (std::vector<std::string>{"gear", "wheel"}));
}

TEST(AffixExpander, ReadsEveryKindOfFlagAndEncoding) {
  // Long flags, numeric flags, and a Latin-2 file whose words become UTF-8.
  EXPECT_EQ(Expand("FLAG long\nSFX Aa Y 1\nSFX Aa 0 s .\nSFX Bb Y 1\nSFX Bb 0 ed .\n", "2\ncog/AaBb\nkey/Bb\n"),
            (std::vector<std::string>{"cog", "cogs", "coged", "key", "keyed"}));
  EXPECT_EQ(Expand("FLAG num\nSFX 1234 Y 1\nSFX 1234 0 s/7 .\nSFX 7 Y 1\nSFX 7 0 ful .\n", "1\ncog/1234\n"),
            (std::vector<std::string>{"cog", "cogs", "cogsful"}));
  EXPECT_EQ(Expand("SET ISO8859-2\nSFX A Y 1\nSFX A a ou [\xE1\xE9]ka\n", "1\np\xE1ka/A\n"),
            (std::vector<std::string>{"p\xC3\xA1ka", "p\xC3\xA1kou"}));
  // One-letter flags are bytes, as in UTF-8 files they always were.
  EXPECT_EQ(Expand("SET UTF-8\nSFX \xC3\xAD Y 1\nSFX \xC3\xAD 0 ovi .\n", "1\nJake/\xC3\xAD\n"),
            (std::vector<std::string>{"Jake", "Jakeovi"}));
}

TEST(AffixExpander, RefusesDamagedOrHostileFilesNamingTheLine) {
  const struct {
    std::string aff, dic, error;
  } cases[] = {
      {"SFX A Y 2\nSFX A 0 s .\n", "1\ncog/A\n", "line 2: rule 2 of SFX A is missing"},
      {"SFX A Y 1\nSFX A 0 s [ab\n", "1\ncog/A\n", "line 2: a \"[\" of the condition is not closed"},
      {"SFX A Y 99999999\n", "", "line 1: more than 100000 rules"},
      {"SFX A X 1\n", "", "line 1: the cross product is Y or N"},
      {"SET EBCDIC\n", "", "line 1: the encoding \"EBCDIC\" is not supported"},
      {"AF 2\n", "", "line 1: AF is not supported"},
      {"FLAG num\n", "1\ncog/0\n", "line 2: numeric flags are 1 to 65535"},
      {"FLAG long\n", "1\ncog/ABC\n", "line 2: long flags are pairs"},
      {"SET UTF-8\n", "1\nc\xFFg\n", "line 2: not UTF-8"},
      {"# " + std::string(9000, 'x') + "\n", "", "line 1: longer than 8192 bytes"},
      {"", "1\n" + std::string(9000, 'x') + "\n", "line 2: longer than 8192 bytes"},
  };
  for (const auto& c : cases) EXPECT_NE(ErrorOf(c.aff, c.dic).find(c.error), std::string::npos) << c.error << ": " << ErrorOf(c.aff, c.dic);

  // Rules that multiply the forms of a stem past the limits stop the expansion.
  std::string wide = "SFX A Y 400\n";
  for (int i = 0; i < 400; ++i) wide += "SFX A 0 " + std::to_string(i) + "/A .\n";
  EXPECT_NE(ErrorOf(wide, "1\ncog/A\n", {.maxFormsPerStem = 1000}).find("line 2: more than 1000 forms of one stem"), std::string::npos);
  EXPECT_NE(ErrorOf(wide, "1\ncog/A\n", {.maxTrialsPerStem = 5000}).find("line 2: more than 5000 rules tried"), std::string::npos);
}
