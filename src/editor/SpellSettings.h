#pragma once
// How the question editor sets up its spell checker: where the users' settings are kept and
// their first-run defaults, the checking and suggestion settings, and the dialog's behaviour.
// The command-line tool checks text the same way.
#include <string>

#include "spell/core/CheckEngine.h"
#include "spell/core/SpellConfig.h"
#include "spell/core/SpellOptions.h"
#include "spell/core/WordChecker.h"

namespace spell {
class TSpellDialogController;
}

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
// How the editor's checks run and end.
void ApplyEditorSettings(spell::TCheckEngine& engine);
// Where the editor's spelling dialog goes and which commands it offers.
void ApplyEditorSettings(spell::TSpellDialogController& dialog);

}  // namespace editor
