#pragma once
// How the question editor sets up its spell checker: where the users' settings are kept and
// their first-run defaults, the checking and suggestion settings, and the dialog's behaviour.
// The command-line tool checks text the same way.
#include <string>

#include "common/ProgramFolders.h"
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

// The editor's own spelling option (off by default): suggestions ordered by typing closeness
// instead of edit distance.
inline constexpr spell::TSpellOption TypingClosenessOption = spell::soUser1;
// The editor's own option (off by default): live spelling marks repeated words too, not only
// misspelt ones.
inline constexpr spell::TSpellOption RepeatedMarksOption = spell::soUser2;
// The order of suggestions that the options ask for.
spell::TSuggestionOrder EditorSuggestionOrder(spell::TSpellOptions options);

// The folders searched for the editor's dictionaries, the first receiving new ones: the program's
// Spell folder ("%AppDir%\Spell") run from its build folder; installed, the user's Spell folder
// and then the shipped one.
std::vector<std::string> EditorDictionaryFolders(const common::TProgramFolders& folders);
// Where the editor keeps its users' spelling settings, and their defaults: the main dictionary of
// the program's language (its code; empty: English) on a first run.
spell::TConfigProperties EditorConfigProperties(const common::TProgramFolders& folders = {},
                                                std::string_view language = {});
// The editor's dictionaries on a first run.
spell::TDictionaryNames EditorDictionaryNames();
// The editor's checking and suggestion settings.
void ApplyEditorSettings(spell::TWordChecker& checker);
// How the editor's checks run and end.
void ApplyEditorSettings(spell::TCheckEngine& engine);
// Where the editor's spelling dialog goes and which commands it offers.
void ApplyEditorSettings(spell::TSpellDialogController& dialog);

}  // namespace editor
