#pragma once
// How the question editor sets up its spell checker; the command-line tool checks text the same way.
#include <string>

#include "spell/core/SpellConfig.h"
#include "spell/core/SpellOptions.h"
#include "spell/core/WordChecker.h"

namespace spell {

inline constexpr const char* EditorMainDictionary = "British.adm";
inline constexpr const char* EditorCustomDictionary = "mechanism.adu";
inline constexpr const char* EditorLearningDictionary = "Duzoruvuro.adl";
inline constexpr TSpellOptions EditorDefaultOptions{soLiveSpelling, soLiveCorrect, soInternet,
                                                    soAbbreviations, soRepeated, soDUalCaps};

// Where the editor keeps its users' spelling settings, and their defaults.
inline TConfigProperties EditorConfigProperties() {
  TConfigProperties properties;
  properties.ConfigStorage = csRegistry;
  properties.ConfigID = "%UserName%";
  properties.ConfigFilename = "%AppDir%\\Spell.cfg";
  properties.ConfigRegistryKey = "Software\\Orvane\\Duzoruvuro";
  properties.ConfigDictionaryDir = {"%AppDir%\\Spell"};
  properties.ConfigAvailableOptions = {soLiveSpelling, soLiveCorrect, soUpcase, soNumbers, soPrimaryOnly, soRepeated, soDUalCaps};
  properties.ConfigUseMSWordCustom = true;
  properties.ConfigDefaultMain = {EditorMainDictionary};
  properties.ConfigDefaultCustom = {EditorCustomDictionary};
  properties.ConfigDefaultActiveCustom = EditorCustomDictionary;
  properties.ConfigDefaultOptions = EditorDefaultOptions;
  properties.ConfigDefaultUseMSWordCustom = false;
  return properties;
}

// The editor's dictionaries on a first run.
inline TDictionaryNames EditorDictionaryNames() {
  return {{EditorMainDictionary}, {EditorCustomDictionary}, EditorCustomDictionary, {}};
}

// The editor's checking and suggestion settings.
inline void ApplyEditorSettings(TWordChecker& checker) {
  checker.AllowedCases = cmInitialCaps;
  checker.UseExcludeWords = true;
  checker.MappingAutoReplace = true;
  checker.SuggestionsAutoReplace = false;
  checker.PhoneticSuggestions = true;
  checker.MaxSuggestions = -1;
  checker.QuoteChars = ">";
  checker.Phonetics().SetDistanceMax(4);
  checker.Phonetics().SetDistanceDivisor(2);
  checker.Phonetics().SetStartDepth(2);
  checker.Dictionaries().SetLearning(true);
  checker.Dictionaries().SetLearningName(EditorLearningDictionary);
}

}  // namespace spell
