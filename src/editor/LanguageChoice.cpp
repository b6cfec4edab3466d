/*
 * Maps the spell checker's dictionary languages to the program's language codes and back. It gives
 * the list of choices and the codes to load at start, and for a loaded code it gives the spelling
 * dialogs' language and the first-run dictionary.
 */
#include "editor/LanguageChoice.h"

#include "editor/SpellSettings.h"
#include "spell/core/DictionaryLanguages.h"

namespace editor {

const std::vector<TLanguageItem>& ProgramLanguageItems() {
  // Built once, on the first call: "pt-BR" becomes "pt_BR", and "en-GB" becomes "en".
  static const std::vector<TLanguageItem> items = [] {
    std::vector<TLanguageItem> list;
    for (const spell::TDictionaryLanguage& language : spell::DictionaryLanguages()) {
      std::string code(language.code);
      if (code == "en-GB") code = "en";  // the program's own English
      for (char& ch : code)
        if (ch == '-') ch = '_';
      list.push_back({code, spell::SpellLanguageName(language.interfaceLanguage)});
    }
    return list;
  }();
  return items;
}

std::vector<std::string> LanguagesToLoad(std::string_view chosen, const common::TGetEnv& getEnv) {
  for (const TLanguageItem& item : ProgramLanguageItems())
    if (!chosen.empty() && item.Code == chosen) return {item.Code};
  return common::DesktopLanguages(getEnv);  // nothing chosen, or what the settings hold is no language of ours
}

spell::TSpellLanguageType SpellInterfaceLanguage(std::string_view code) {
  const spell::TDictionaryLanguage* language = code.empty() ? nullptr : spell::FindDictionaryLanguage(code);
  return language ? language->interfaceLanguage : spell::ltEnglish;
}

std::string DefaultMainDictionary(std::string_view code) {
  // An unknown code falls back just as an empty one does.
  const spell::TDictionaryLanguage* language = code.empty() ? nullptr : spell::FindDictionaryLanguage(code);
  return language ? std::string(language->fileStem) + ".adm" : EditorMainDictionary;
}

}  // namespace editor
