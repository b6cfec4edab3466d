#pragma once
// The spelling benchmarks judge words with the editor's own settings over the dictionaries shipped
// beside the program, and never write to them.

#include "editor/SpellSettings.h"

namespace bench {

inline void UseEditorDictionaries(spell::TSpellConfig& config) {
  spell::TConfigProperties properties = editor::EditorConfigProperties();
  properties.ConfigStorage = spell::csNone;
  properties.ConfigDictionaryDir = {"Spell"};
  properties.ConfigDefaultCustom.clear();
  properties.ConfigDefaultActiveCustom.clear();
  config.SetProperties(properties);
}

inline void KeepDictionariesUnchanged(spell::TWordChecker& checker) {
  checker.Dictionaries().ReadOnly = true;
  checker.Dictionaries().SetLearning(false);
}

}  // namespace bench
