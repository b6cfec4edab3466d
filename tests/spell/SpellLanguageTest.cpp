/*
 * Checks the table of translated interface texts for every language against the layout of the
 * English table, and checks that translated accelerator keys do not clash. Each text must be
 * non-empty, well-formed UTF-8, and must convert through iconv into its language's Windows code
 * page. CodePage picks the iconv target and FitsCodePage runs the conversion. Accelerator takes
 * the letter after '&' and folds it to lower case. ExpectDistinctAccelerators collects those
 * letters for one dialog or menu into a set.
 */
#include "spell/core/SpellLanguage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>

#include "common/CodePage1252.h"

using namespace spell;

namespace {

// The Windows code page each language's texts must fit.
const char* CodePage(int language) {
  // Russian maps to CP1251, and Czech and Polish map to CP1250. Every other language, English
  // included, falls through to CP1252.
  switch (language) {
    case ltRussian: return "CP1251";
    case ltCzech:
    case ltPolish: return "CP1250";
    default: return "CP1252";
  }
}

bool FitsCodePage(std::string_view utf8, const char* codePage) {
  iconv_t converter = iconv_open(codePage, "UTF-8");
  // A code page iconv does not know makes the text count as not fitting, so the test fails rather
  // than passing unchecked.
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  // Converting UTF-8 into a single-byte code page never produces more bytes than it reads, so this
  // buffer is ample and only an unmappable or malformed character can stop the conversion.
  std::string in(utf8), out(in.size() * 2 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  size_t inLeft = in.size(), outLeft = out.size();
  const size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  // Both checks are needed: iconv returns -1 on failure, and inLeft == 0 confirms that the whole
  // input was consumed.
  return result != static_cast<size_t>(-1) && inLeft == 0;
}

// The accelerator letter of a text, folded to lower case (Latin, Latin-1, Latin Extended-A, Cyrillic).
char16_t Accelerator(std::string_view text) {
  const std::u16string wide = common::Utf8ToUtf16(text);
  const size_t at = wide.find(u'&');
  // A text with no '&', or with '&' as its last character, yields 0, which
  // ExpectDistinctAccelerators skips.
  if (at == std::u16string::npos || at + 1 >= wide.size()) return 0;
  char16_t ch = wide[at + 1];
  // ASCII A–Z, the Latin-1 capitals 0xC0–0xDE except 0xD7, and Cyrillic 0x410–0x42F move up by
  // 0x20; for example, 0xC4 becomes 0xE4 and 0x410 becomes 0x430.
  if ((ch >= u'A' && ch <= u'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) || (ch >= 0x410 && ch <= 0x42F)) ch += 0x20;
  // In 0x100–0x17F an even code point is moved to the odd one after it; for example, 0x104 becomes
  // 0x105.
  if (ch >= 0x100 && ch < 0x180 && ch % 2 == 0) ch += 1;
  // Cyrillic 0x400–0x40F moves up by 0x50; for example, 0x401 becomes 0x451.
  if (ch >= 0x400 && ch < 0x410) ch += 0x50;
  return ch;
}

void ExpectDistinctAccelerators(int language, std::initializer_list<TSpellLanguageString> ids, const char* where) {
  std::set<char16_t> seen;
  for (const TSpellLanguageString id : ids) {
    const std::string_view text = SpellLanguageText(id, language);
    const char16_t key = Accelerator(text);
    // A repeated key fails with the group, the language and the offending text; each call uses a
    // fresh set, so keys may repeat across groups.
    if (key) EXPECT_TRUE(seen.insert(key).second) << where << ", language " << language << ": " << text;
  }
}

}  // namespace

TEST(SpellLanguage, EveryLanguageHasItsOwnTextForEveryId) {
  for (int language = 0; language < SpellLanguageCount; ++language) {
    int sameAsEnglish = 0;
    for (int id = 0; id < SpellLanguageStringCount; ++id) {
      const std::string_view text = SpellLanguageText(id, language);
      const std::string_view english = SpellLanguageText(id, ltEnglish);
      // Every failure inside this iteration is labelled with the language, the id and the text.
      SCOPED_TRACE("language " + std::to_string(language) + ", id " + std::to_string(id) + ": " + std::string(text));
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(common::Utf16ToUtf8(common::Utf8ToUtf16(text)), text);  // well-formed UTF-8
      EXPECT_TRUE(FitsCodePage(text, CodePage(language)));
      // The layout of the English text is kept: edge spaces, one accelerator where it has one, ellipses.
      EXPECT_EQ(text.front() == ' ', english.front() == ' ');
      EXPECT_EQ(text.back() == ' ', english.back() == ' ');
      EXPECT_EQ(text.find('&') != std::string_view::npos, english.find('&') != std::string_view::npos);
      // A text may have at most one '&'.
      EXPECT_LE(std::count(text.begin(), text.end(), '&'), 1);
      EXPECT_EQ(text.ends_with("..."), english.ends_with("..."));
      if (language != ltEnglish && text == english) ++sameAsEnglish;
    }
    EXPECT_LE(sameAsEnglish, 2) << "language " << language;  // "&OK", and words such as "Name"
    // Every language's end-of-selection message must contain a full stop followed by two spaces.
    EXPECT_NE(SpellLanguageText(lsEndSelectionMessage, language).find(".  "), std::string_view::npos);
  }
  EXPECT_EQ(SpellLanguageText(lsDlgNotFound, ltEnglish), "Not Found:");
  EXPECT_EQ(SpellLanguageText(lsDlgOptionsLabel, ltEnglish), " O&ptions: ");
  EXPECT_EQ(SpellLanguageText(lsDlgIgnore, ltGerman), "&Ignorieren");
  // An id or language one past the end, or -1, gives an empty text rather than failing.
  EXPECT_TRUE(SpellLanguageText(SpellLanguageStringCount, ltEnglish).empty());
  EXPECT_TRUE(SpellLanguageText(lsDlgAdd, SpellLanguageCount).empty());
  EXPECT_TRUE(SpellLanguageText(-1, ltEnglish).empty());
}

// The English texts are given as they are ("C&hange" and "&Help" share a key); the translations avoid clashes.
TEST(SpellLanguage, TranslatedAcceleratorsDoNotClashWithinADialogOrMenu) {
  // Only languages numbered after English are checked, since the English texts are exempt.
  for (int language = ltEnglish + 1; language < SpellLanguageCount; ++language) {
    ExpectDistinctAccelerators(language,
                               {lsDlgReplaceWith, lsDlgSuggestions, lsDlgUndo, lsDlgOptions, lsDlgIgnoreAll, lsDlgIgnore,
                                lsDlgChangeAll, lsDlgChange, lsDlgAdd, lsDlgAutoCorrect, lsDlgHelp},
                               "spelling dialog");
    ExpectDistinctAccelerators(language, {lsMnIgnore, lsMnIgnoreAll, lsMnAdd, lsMnChangeAll, lsMnAutoCorrect, lsMnSpelling},
                               "popup menu");
    ExpectDistinctAccelerators(language, {lsDlgAddedWords, lsDlgAutoCorrectPairs, lsDlgExcludedWords}, "edit pages");
  }
}
