#pragma once
// How the question editor sets up its spell checker: where the users' settings are kept and
// their first-run defaults, and the checking and suggestion settings.
// The command-line tool checks text the same way.
#include <string>

#include "spell/core/SpellConfig.h"
#include "spell/core/SpellOptions.h"
#include "spell/core/WordChecker.h"

namespace editor {

inline constexpr const char* EditorMainDictionary = "British.adm";
inline constexpr const char* EditorCustomDictionary = "mechanism.adu";
inline constexpr const char* EditorLearningDictionary = "Duzoruvuro.adl";
inline constexpr spell::TSpellOptions EditorDefaultOptions{spell::soLiveSpelling, spell::soLiveCorrect,
                                                           spell::soInternet,     spell::soAbbreviations,
                                                           spell::soRepeated,     spell::soDUalCaps};

// Where the editor keeps its users' spelling settings, and their defaults.
spell::TConfigProperties EditorConfigProperties();
// The editor's dictionaries on a first run.
spell::TDictionaryNames EditorDictionaryNames();
// The editor's checking and suggestion settings.
void ApplyEditorSettings(spell::TWordChecker& checker);

}  // namespace editor
