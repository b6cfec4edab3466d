/*
 * Builds the spell checker's setup for the question editor: where users' spelling settings are
 * stored, the defaults they start from on a first run, the options the options dialog offers, and
 * the settings given to the word checker, the check engine and the spelling dialog. The engine's
 * overload first applies the checker overload to the engine's own checker, so a caller setting up
 * an engine needs only that one call.
 */
#include "editor/SpellSettings.h"

#include "common/Translate.h"
#include "editor/LanguageChoice.h"
#include "spell/core/IgnoreRules.h"
#include "spell/core/SpellDialogController.h"

namespace editor {

using namespace spell;

std::vector<std::string> EditorDictionaryFolders(const common::TProgramFolders& folders) {
  // A portable install searches only the program's Spell folder; an installed one lists the user's
  // Spell folder first and the shipped data folder second.
  if (folders.Kind == common::TInstallKind::ikPortable) return {"%AppDir%\\Spell"};
  return {(folders.UserData / "Spell").string(), (folders.Data / "Spell").string()};
}

TConfigProperties EditorConfigProperties(const common::TProgramFolders& folders, std::string_view language) {
  TConfigProperties properties;
  // Settings go to the registry under a per-user ID; the placeholders %UserName% and %AppDir% are
  // passed as written, not expanded here.
  properties.ConfigStorage = csRegistry;
  properties.ConfigID = "%UserName%";
  properties.ConfigFilename = "%AppDir%\\Spell.cfg";
  properties.ConfigRegistryKey = "Software\\Orvane\\Duzoruvuro";
  properties.ConfigDictionaryDir = EditorDictionaryFolders(folders);
  // The two user options sit beside the built-in ones: TypingClosenessOption is soUser1 and
  // RepeatedMarksOption is soUser2, captioned by ConfigUserOption1 and ConfigUserOption2 below, in
  // that order.
  properties.ConfigAvailableOptions = {soLiveSpelling, soLiveCorrect, soUpcase,   soNumbers,
                                       soPrimaryOnly,  soRepeated,    soDUalCaps, TypingClosenessOption,
                                       RepeatedMarksOption};
  properties.ConfigUserOption1 = common::Tr("SpellSettings", "Order suggestions by typing closeness");
  properties.ConfigUserOption2 = common::Tr("SpellSettings", "Mark repeated words while typing");
  properties.ConfigUseMSWordCustom = true;
  // The main dictionary follows the language code, while EditorDefaultOptions holds neither user
  // option, so both start off.
  properties.ConfigDefaultMain = {DefaultMainDictionary(language)};
  properties.ConfigDefaultCustom = {EditorCustomDictionary};
  properties.ConfigDefaultActiveCustom = EditorCustomDictionary;
  properties.ConfigDefaultOptions = EditorDefaultOptions;
  properties.ConfigDefaultUseMSWordCustom = false;
  return properties;
}

TSuggestionOrder EditorSuggestionOrder(TSpellOptions options) {
  // For example, a set holding soUser1 gives typing-closeness order; any set without it, the
  // defaults included, gives edit-distance order.
  return options.Has(TypingClosenessOption) ? TSuggestionOrder::sgTypingCloseness : TSuggestionOrder::sgEditDistance;
}

TDictionaryNames EditorDictionaryNames() {
  return {{EditorMainDictionary}, {EditorCustomDictionary}, EditorCustomDictionary, {}};
}

void ApplyEditorSettings(TWordChecker& checker) {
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
  // Learned words go to the learning dictionary named in the header. The ignore callback set next
  // captures this checker by reference, so it must not run after the checker is gone.
  checker.Dictionaries().SetLearningName(EditorLearningDictionary);
  // Question texts go into pages as they stand: their character references are markup.
  checker.OnAddCustomIgnore = [&checker] { checker.AddIgnoreRule(std::make_unique<TCharacterReferenceIgnore>()); };
}

void ApplyEditorSettings(TCheckEngine& engine) {
  // The engine's own checker gets exactly the settings a standalone checker gets; only the
  // engine's run and end settings follow.
  ApplyEditorSettings(engine.Checker());
  engine.MaxUndo = -1;
  engine.UseAutoCorrectFirst = false;
  engine.RecheckReplacedWords = true;
  engine.ResumeFromLastPosition = true;
  engine.SetKeepDictionariesActive(false);
  engine.SynchronousCheck = true;
  engine.UseHourglassCursor = true;
  engine.EndMessage = emExceptCancel;
  engine.EndCursorPosition = epOriginal;
  engine.EndMessageWordCount = false;
  engine.UIType = suiDialog;
  engine.UILanguage = ltEnglish;
}

void ApplyEditorSettings(TSpellDialogController& dialog) {
  dialog.InitialPos = ipLastUserPos;
  dialog.SelectionAvoid = saAvoid;
  dialog.CommandsVisible = TSpellDialogCommands::All();
  dialog.CommandsEnabled = TSpellDialogCommands::All();
}

}  // namespace editor
