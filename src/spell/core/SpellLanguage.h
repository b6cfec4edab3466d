#pragma once
// Every text the spell checker shows, in fourteen languages. The texts are UTF-8; "&" marks the
// keyboard accelerator of the letter after it, and leading or trailing spaces belong to the text.
#include <functional>
#include <string>
#include <string_view>

namespace spell {

enum TSpellLanguageType {
  ltEnglish,
  ltSwedish,
  ltBrPort,
  ltAfrikaans,
  ltGerman,
  ltSpanish,
  ltRussian,
  ltCzech,
  ltDutch,
  ltDanish,
  ltPolish,
  ltNorwegianBok,
  ltFrench,
  ltItalian,
};
constexpr int SpellLanguageCount = ltItalian + 1;

enum TSpellLanguageString {
  lsLiveSpelling,
  lsLiveCorrect,
  lsIgnoreUpcase,
  lsIgnoreNumbers,
  lsHTML,
  lsInternet,
  lsQuoted,
  lsAbbreviations,
  lsPrimaryOnly,
  lsRepeated,
  lsDUalCaps,
  lsConfirmation,
  lsRemoveCustomDict,
  lsIgnoreAllChangeAll,
  lsSpelling,
  lsSpellingOptions,
  lsDictionaries,
  lsIgnoreAllChangeAllTitle,
  lsNewCustomTitle,
  lsDlgNotFound,
  lsDlgRepeatedWord,
  lsDlgReplaceWith,
  lsDlgSuggestions,
  lsDlgUndo,
  lsDlgOptions,
  lsDlgIgnoreAll,
  lsDlgIgnore,
  lsDlgChangeAll,
  lsDlgChange,
  lsDlgAdd,
  lsDlgAutoCorrect,
  lsDlgHelp,
  lsDlgCancel,
  lsDlgResetDefaults,
  lsDlgOptionsLabel,
  lsDlgDictionariesLabel,
  lsDlgName,
  lsDlgFilename,
  lsDlgCustomDictionary,
  lsDlgDictionaries,
  lsDlgBrowseForMain,
  lsDlgBrowseForMainTitle,
  lsDlgCustomDictionaries,
  lsDlgEdit,
  lsDlgDelete,
  lsDlgNew,
  lsDlgOK,
  lsDlgNewCustom,
  lsDlgAddedWords,
  lsDlgAddedWordsExplanation,
  lsDlgIgnoreThisWord,
  lsDlgAutoCorrectPairs,
  lsDlgAutoCorrectPairsExplanation,
  lsDlgReplace,
  lsDlgWith,
  lsDlgExcludedWords,
  lsDlgExcludedWordsExplanation,
  lsDlgExcludeThisWord,
  lsEndMessage,
  lsWordsChecked,
  lsEndSelectionMessage,
  lsMnNoSuggestions,
  lsMnIgnore,
  lsMnIgnoreAll,
  lsMnAdd,
  lsMnChangeAll,
  lsMnAutoCorrect,
  lsMnSpelling,
};
constexpr int SpellLanguageStringCount = lsMnSpelling + 1;

// The text of `id` in `language`; empty for an id or a language outside the table.
std::string_view SpellLanguageText(int id, int language);
// The host's chance to change any text of the interface before it is shown.
using TGetStringHook = std::function<void(TSpellLanguageString id, std::string& text)>;
// The text of `id` in `language`, as the hook leaves it.
std::string SpellUiText(TSpellLanguageString id, TSpellLanguageType language, const TGetStringHook& hook);

// The language's name in that language, for choosing it; empty outside the table.
std::string_view SpellLanguageName(int language);

}  // namespace spell
