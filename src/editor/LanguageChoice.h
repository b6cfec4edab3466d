#pragma once
// The language the program speaks: the desktop's, or one the user chose in Options, Language,
// stored with the editor's other settings. The fourteen languages are the spell checker's; the
// spelling dialogs and the first-run main dictionary go with the program's language.
#include <string>
#include <string_view>
#include <vector>

#include "common/DesktopLanguage.h"
#include "spell/core/SpellLanguage.h"

namespace editor {

struct TLanguageItem {
  std::string Code;       // as the translation files are named: "de", "pt_BR"; "en" for English
  std::string_view Name;  // in its own language: "Deutsch", "Русский"
};

// The fourteen languages, in the spell checker's order (English first).
const std::vector<TLanguageItem>& ProgramLanguageItems();

// The language codes to try at start: the chosen one alone, or the desktop's (for an empty
// choice, and for one that names none of the fourteen).
std::vector<std::string> LanguagesToLoad(std::string_view chosen, const common::TGetEnv& getEnv);

// The spell checker's dialogs in the program's language (the code loaded; empty: English).
spell::TSpellLanguageType SpellInterfaceLanguage(std::string_view code);

// The main dictionary of a first run: the program's language's, else British English.
std::string DefaultMainDictionary(std::string_view code);

}  // namespace editor
