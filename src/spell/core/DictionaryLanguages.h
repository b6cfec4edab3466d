#pragma once
// The languages a main dictionary ships for: the code a person types (as in "de" or "pt-BR"), the
// Windows language id stored in the dictionary, the dictionary's file and title, and the language
// of the spell checker's own dialogs that goes with it.
#include <cstdint>
#include <span>
#include <string_view>

#include "common/CodePage.h"
#include "spell/core/SpellLanguage.h"

namespace spell {

struct TDictionaryLanguage {
  std::string_view code;      // "en-GB", "de", "pt-BR", ...
  uint32_t languageId;        // as stored in the dictionary
  std::string_view fileStem;  // the dictionary is fileStem + ".adm"
  std::string_view title;     // English, as the options list shows it beside the dictionary's own title
  TSpellLanguageType interfaceLanguage;
};

std::span<const TDictionaryLanguage> DictionaryLanguages();

// By code, case and '_' or '-' not minding, a bare language matching its country variant
// ("pt" finds "pt-BR", "en" "en-GB", "nb" and "no" Norwegian); nullptr when there is none.
const TDictionaryLanguage* FindDictionaryLanguage(std::string_view code);
// By the primary language of a language id; nullptr when there is none.
const TDictionaryLanguage* DictionaryLanguageOfId(uint32_t languageId);

inline common::TCodePage CodePageOf(const TDictionaryLanguage& language) {
  return common::CodePageOfLanguage(language.languageId);
}

}  // namespace spell
