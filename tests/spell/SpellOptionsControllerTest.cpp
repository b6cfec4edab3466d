/*
 * Drives TSpellOptionsController, the model behind the spelling options dialog, against a checker
 * and configuration fixture. Fill builds the option boxes, captions and main dictionary list, so
 * the tests call it before reading or changing those. Each setter writes to the configuration at
 * once, and OnChanged reports whether a reload is needed. Cancel restores the state seen by the
 * first Fill. Layout works out the dialog's heights from how many options and commands are shown.
 */
#include "spell/core/SpellOptionsController.h"

#include "spell/CheckTestSupport.h"

namespace {

using spell::TSpellOptionsController;

// Besides the fixture's English.adm, the fixture adds a second dictionary and a file that holds
// plain text rather than a dictionary, and offers seven options.
struct TOptionsFixture : spelltest::TCheckFixture {
  TOptionsFixture() {
    spelltest::WriteDictionary(dir, "Second.adm", {"gear"});
    testsupport::WriteFile(dir / "Broken.adm", "not a dictionary");
    spell::TConfigProperties properties = config.Properties();
    properties.ConfigAvailableOptions = {spell::soLiveSpelling, spell::soLiveCorrect, spell::soUpcase, spell::soNumbers,
                                         spell::soPrimaryOnly,  spell::soRepeated,    spell::soDUalCaps};
    config.SetProperties(properties);
  }
  // Members are initialised before the constructor body runs, so this controller exists before the
  // extra files and options are set up; the tests then call Fill, which reads them.
  TSpellOptionsController options{checker, config};
};

TEST(SpellOptionsController, ShowsTheOfferedOptionsAndEveryMainDictionary) {
  TOptionsFixture f;
  // The options are set before Fill, which reads the checked state of each box from the
  // configuration.
  f.config.SetOptions({spell::soLiveSpelling, spell::soRepeated});
  f.options.UILanguage = spell::ltGerman;
  f.options.Fill();
  ASSERT_EQ(f.options.Options.size(), 7u);
  // Seven offered options out of ten leave three boxes out; at 16 pixels per box, that gives 48.
  EXPECT_EQ(f.options.HeightReduction(), 48);
  // The captions follow the UILanguage set before Fill.
  EXPECT_EQ(f.options.Options[0].caption, spell::SpellLanguageText(spell::lsLiveSpelling, spell::ltGerman));
  EXPECT_TRUE(f.options.Options[0].checked);
  EXPECT_FALSE(f.options.Options[1].checked);
  EXPECT_EQ(f.options.Caption, spell::SpellLanguageText(spell::lsSpellingOptions, spell::ltGerman));

  std::map<std::string, std::pair<std::string, bool>> mains;
  // Entries are keyed by file name, so the order of the list does not matter here.
  for (const auto& item : f.options.MainDictionaries) mains[item.fileName] = {item.title, item.checked};
  EXPECT_EQ(mains["Broken.adm"].first, "???");
  EXPECT_EQ(mains["English.adm"], (std::pair<std::string, bool>{"Test", true}));
  EXPECT_FALSE(mains["Second.adm"].second);
  // The last entry is the folder browser, not a dictionary.
  EXPECT_TRUE(f.options.MainDictionaries.back().browse);
}

TEST(SpellOptionsController, ChangesGoToTheConfigurationAtOnce) {
  TOptionsFixture f;
  std::vector<bool> reloads;
  f.options.Fill();
  // The handler is attached after Fill, so filling the list is not recorded.
  f.config.OnChanged = [&](bool reload) { reloads.push_back(reload); };
  // Index 1 is live correction because Options keeps the offered order.
  f.options.SetOption(1, false);  // live correction
  EXPECT_FALSE(f.config.Options().Has(spell::soLiveCorrect));
  for (int i = 0; i < static_cast<int>(f.options.MainDictionaries.size()); ++i)
    if (f.options.MainDictionaries[i].fileName == "Second.adm") f.options.SetMainDictionary(i, true);
  EXPECT_EQ(f.config.MainDictionaries(), (std::vector<std::string>{"English.adm", "Second.adm"}));
  // The option change needs no reload, while the dictionary change does.
  EXPECT_EQ(reloads, (std::vector<bool>{false, true}));

  // Browsing adds a folder, whose dictionaries are listed.
  testsupport::TTempDir other;
  spelltest::WriteDictionary(other, "Third.adm", {"cam"});
  f.options.OnBrowseFolder = [&] { return std::optional<std::string>(other.path().string()); };
  // Ticking the last entry, the browser, asks OnBrowseFolder for a folder and then lists its
  // dictionaries.
  f.options.SetMainDictionary(static_cast<int>(f.options.MainDictionaries.size()) - 1, true);
  bool listed = false;
  for (const auto& item : f.options.MainDictionaries) listed = listed || item.fileName == "Third.adm";
  EXPECT_TRUE(listed);

  reloads.clear();
  f.options.ResetDefaults();
  EXPECT_EQ(reloads, (std::vector<bool>{true}));  // announced once
  // The defaults turn live correction back on and leave English.adm as the only main dictionary.
  EXPECT_TRUE(f.config.Options().Has(spell::soLiveCorrect));
  EXPECT_EQ(f.config.MainDictionaries(), (std::vector<std::string>{"English.adm"}));
}

TEST(SpellOptionsController, CancelPutsBackWhatTheDialogOpenedWith) {
  TOptionsFixture f;
  f.config.SetOptions({spell::soLiveSpelling, spell::soRepeated});
  f.options.Fill();
  std::vector<bool> reloads;
  f.config.OnChanged = [&](bool reload) { reloads.push_back(reload); };
  f.options.Cancel();  // nothing changed: nothing is told, nothing needs saving
  EXPECT_TRUE(reloads.empty());

  f.options.SetOption(0, false);
  for (int i = 0; i < static_cast<int>(f.options.MainDictionaries.size()); ++i)
    if (f.options.MainDictionaries[i].fileName == "Second.adm") f.options.SetMainDictionary(i, true);
  f.options.ResetDefaults();  // fills again, and Cancel still goes back to the first state
  reloads.clear();
  // This restores what the first Fill saw, not what ResetDefaults filled.
  f.options.Cancel();
  EXPECT_EQ(f.config.Options(), (spell::TSpellOptions{spell::soLiveSpelling, spell::soRepeated}));
  EXPECT_EQ(f.config.MainDictionaries(), (std::vector<std::string>{"English.adm"}));
  EXPECT_EQ(reloads.size(), 1u);  // told once
  // With no UILanguage set, the captions come in English.
  EXPECT_EQ(f.options.CancelButton, spell::SpellLanguageText(spell::lsDlgCancel, spell::ltEnglish));
}

}  // namespace

namespace {

TEST(SpellOptionsController, HiddenCommandsGiveTheirRoomToTheDictionaries) {
  TOptionsFixture f;
  using spell::TSpellDialogCommands;
  const auto layout = [&] { return f.options.Layout(); };
  // Before Fill, all ten option boxes are counted.
  EXPECT_EQ(layout().mainListHeight, 97);
  EXPECT_EQ(layout().groupHeight, 161);
  f.options.Fill();  // seven options of ten: three boxes' room less
  // The dialog height, the group top and the button top each move up by the 48 pixels from
  // HeightReduction.
  EXPECT_EQ(layout().dialogHeight, 397 - 48);
  EXPECT_EQ(layout().groupTop, 200 - 48);
  EXPECT_EQ(layout().buttonTop, 368 - 48);
  EXPECT_TRUE(f.options.OKVisible());
  EXPECT_FALSE(f.options.HelpVisible());  // no help context given

  f.options.CommandsVisible = TSpellDialogCommands::All().Without({spell::sdcCustomDictionaries});
  EXPECT_EQ(layout().mainListHeight, 97);  // the custom dictionary's row is still there
  f.options.CommandsVisible = TSpellDialogCommands::All().Without({spell::sdcCustomDictionaries, spell::sdcCustomDictionary});
  // With both custom-dictionary commands hidden, the list grows by 42 pixels, from 97 to 139.
  EXPECT_EQ(layout().mainListHeight, 139);  // down to the button's bottom

  f.options.CommandsVisible = TSpellDialogCommands::All().Without({spell::sdcConfigOK});
  EXPECT_FALSE(f.options.OKVisible());
  // Without the OK button, the group grows by 30 pixels, from 161 to 191.
  EXPECT_EQ(layout().groupHeight, 191);  // no button row under the group: it reaches down to it
  f.options.Help = {500, [](int) {}};
  // A help context with a handler makes the Help button appear, and it keeps the button row.
  EXPECT_EQ(layout().groupHeight, 161);  // the Help button keeps its row
}

}  // namespace
