/*
 * Checks that a spell configuration, once given the editor's macro values, a registry file in a
 * temporary folder and the editor's properties, fills in the editor's defaults on its first read,
 * writes them on Save, keeps the user's changes from one instance to the next and keeps them
 * through a failed save. Stored values are read back through a separate registry store or INI
 * file, so the tests see what reached storage rather than what the object holds. The other stores
 * are switched in with SetProperties after the set-up helper has run. Path macros expand from the
 * same macro values and from the environment.
 */
#include "spell/core/SpellConfig.h"

#include <gtest/gtest.h>

#include <chrono>

#include "common/IniFile.h"
#include "common/RegistryStore.h"
#include "editor/SpellSettings.h"
#include "support/TestSupport.h"

using namespace spell;
using namespace editor;
using testsupport::TTempDir;

namespace {

using TNames = std::vector<std::string>;

// The registry key for the user that SetUpEditor sets up by default. The last part of the key is
// the user name; with an empty user name it becomes "default".
const char* const EditorKey = "Software\\Orvane\\Duzoruvuro\\alice";

// A configuration set up as the editor's, for user "alice", stored in the folder.
void SetUpEditor(TSpellConfig& config, const TTempDir& dir, std::string user = "alice") {
  // ExpandMacros below shows what these values are, in order: the application name, the user name,
  // the application folder, the application-data folder and the documents folder.
  config.SetMacroValues({"duzoruvuro", std::move(user), dir.path().string(), (dir / "appdata").string(), "/docs"});
  // Every registry read and write goes to this one file inside the temporary folder, so each test
  // starts with nothing stored.
  config.SetRegistryFile(dir / "registry.ini");
  config.SetProperties(EditorConfigProperties());
}

// A fresh store on the same file sees only what a save wrote. "(none)" marks a missing value; no
// value stored in these tests has that text.
std::string Stored(const TTempDir& dir, const std::string& key, const std::string& name) {
  std::string value;
  return common::TRegistryStore(dir / "registry.ini").ReadString(key, name, value) ? value : "(none)";
}

}  // namespace

TEST(SpellConfig, FirstRunGetsTheEditorsDefaultsAndSavesThem) {
  TTempDir dir;
  {
    TSpellConfig config;
    SetUpEditor(config, dir);
    EXPECT_EQ(config.MainDictionaries(), (TNames{"British.adm"}));
    EXPECT_EQ(config.CustomDictionaries(), (TNames{"mechanism.adu"}));
    EXPECT_EQ(config.ActiveCustomDictionary(), "mechanism.adu");
    EXPECT_EQ(config.Options(), EditorDefaultOptions);
    EXPECT_EQ(config.DialogX(), -1);
    EXPECT_EQ(config.DictionaryFolders(), (std::vector<fs::path>{dir / "Spell"}));
    // Reading the defaults stores nothing. The first-run mark appears only once Save has run.
    EXPECT_EQ(Stored(dir, EditorKey, "_FirstRun"), "(none)");
    ASSERT_TRUE(config.Save());
  }
  EXPECT_EQ(Stored(dir, EditorKey, "_FirstRun"), "+");
  EXPECT_EQ(Stored(dir, EditorKey, "_Main_count"), "1");
  EXPECT_EQ(Stored(dir, EditorKey, "_Main_0"), "British.adm");
  // Each option switch is stored under its own name, as "+" when it is set and "-" when it is not.
  EXPECT_EQ(Stored(dir, EditorKey, "_soDUalCaps"), "+");
  EXPECT_EQ(Stored(dir, EditorKey, "_soUpcase"), "-");
  EXPECT_EQ(Stored(dir, EditorKey, "_DialogX"), "-1");

  // An empty user name saves under the "default" key instead of the user's key.
  TSpellConfig nobody;
  SetUpEditor(nobody, dir, "");
  nobody.Options();
  ASSERT_TRUE(nobody.Save());
  EXPECT_EQ(Stored(dir, "Software\\Orvane\\Duzoruvuro\\default", "_FirstRun"), "+");
}

TEST(SpellConfig, KeepsTheUsersChangesAndResetsToDefaults) {
  TTempDir dir;
  {
    TSpellConfig config;
    SetUpEditor(config, dir);
    config.SetMainDictionaries({"British.adm", "/data/Extra.adm"});
    config.SetActiveCustomDictionary("mine.adu");
    config.SetOptions({soUpcase, soNumbers});
    config.SetDialogPosition(120, 80);
    config.AddNewDictionaryFolder("/srv/dicts");
    // Adding the same folder twice stores it once, as the next instance shows.
    config.AddNewDictionaryFolder("/srv/dicts");
    config.SetUserValue("Colour", "red");
  }  // saved when destroyed
  TSpellConfig config;
  SetUpEditor(config, dir);
  EXPECT_EQ(config.MainDictionaries(), (TNames{"British.adm", "/data/Extra.adm"}));
  // Setting the active custom dictionary also adds it to the custom list, after the default
  // "mechanism.adu".
  EXPECT_EQ(config.CustomDictionaries(), (TNames{"mechanism.adu", "mine.adu"}));
  EXPECT_EQ(config.ActiveCustomDictionary(), "mine.adu");
  EXPECT_EQ(config.Options(), (TSpellOptions{soUpcase, soNumbers}));
  EXPECT_EQ(config.DialogX(), 120);
  EXPECT_EQ(config.DialogY(), 80);
  EXPECT_EQ(config.NewDictionaryFolders(), (TNames{"/srv/dicts"}));
  // The added folder comes after the default dictionary folders.
  EXPECT_EQ(config.DictionaryFolders().back(), fs::path("/srv/dicts"));
  EXPECT_EQ(config.GetUserValue("Colour"), "red");

  // The reset restores the dictionaries and the options but keeps user values: "Colour" is still
  // "red" after the reset has been saved and read again.
  config.ResetToDefaults();
  EXPECT_EQ(config.MainDictionaries(), (TNames{"British.adm"}));
  EXPECT_EQ(config.Options(), EditorDefaultOptions);
  config.Save();
  TSpellConfig after;
  SetUpEditor(after, dir);
  EXPECT_EQ(after.MainDictionaries(), (TNames{"British.adm"}));  // the reset lasts
  EXPECT_EQ(after.GetUserValue("Colour"), "red");
}

TEST(SpellConfig, DamagedListCountsAreBounded) {
  TTempDir dir;
  {
    common::TRegistryStore store(dir / "registry.ini");
    store.WriteString(EditorKey, "_FirstRun", "+");
    // A count of 2147483647 with only index 3 present. The read must still return just "Three.adm"
    // and finish well within five seconds.
    store.WriteString(EditorKey, "_Main_count", "2147483647");
    store.WriteString(EditorKey, "_Main_3", "Three.adm");
    // Counts that are not numbers ("lots", "-") or are negative ("-5") are read as empty lists.
    store.WriteString(EditorKey, "_Custom_count", "lots");
    store.WriteString(EditorKey, "_NewPaths_count", "-");
    store.WriteString(EditorKey, "_UserData_count", "-5");
    store.Flush();
  }
  TSpellConfig config;
  SetUpEditor(config, dir);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(config.MainDictionaries(), (TNames{"Three.adm"}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(config.CustomDictionaries().empty());
  EXPECT_EQ(config.Options(), EditorDefaultOptions);  // missing switches keep their defaults
}

TEST(SpellConfig, OtherStores) {
  TTempDir dir;
  TConfigProperties properties = EditorConfigProperties();
  properties.ConfigStorage = csFile;
  // The file name uses backslashes and a macro, yet the file is found at dir/settings/Spell.cfg.
  // So %AppDir% expands to the temporary folder and the backslashes act as folder separators.
  properties.ConfigFilename = "%AppDir%\\settings\\Spell.cfg";
  {
    TSpellConfig config;
    SetUpEditor(config, dir);
    config.SetProperties(properties);
    config.SetOptions({soHTML});
  }
  common::TIniFile ini(dir / "settings" / "Spell.cfg");
  // In the file store the section is the user name and each option switch is a key.
  EXPECT_EQ(ini.ReadString("alice", "_soHTML", ""), "+");
  EXPECT_EQ(ini.ReadString("alice", "_FirstRun", ""), "+");

  std::map<std::string, std::string> written;
  properties.ConfigStorage = csCallback;
  TSpellConfig callback;
  SetUpEditor(callback, dir);
  callback.SetProperties(properties);
  // Without read handlers the callback store reads nothing, so the defaults apply.
  EXPECT_EQ(callback.MainDictionaries(), (TNames{"British.adm"}));  // no handlers: defaults
  callback.OnConfigWriteString = [&](const std::string& id, const std::string& key, const std::string& value) {
    written[id + "/" + key] = value;
    return true;
  };
  // Clearing every option means each switch is written as "-" through the handler, keyed as
  // "user/name".
  callback.SetOptions({});
  ASSERT_TRUE(callback.Save());
  EXPECT_EQ(written["alice/_soLiveSpelling"], "-");

  properties.ConfigStorage = csNone;
  TSpellConfig none;
  SetUpEditor(none, dir);
  none.SetProperties(properties);
  none.SetOptions({soHTML});
  // With no store there is nowhere to write, so Save reports failure.
  EXPECT_FALSE(none.Save());
}

TEST(SpellConfig, FailedSavesKeepTheChanges) {
  TTempDir dir;
  TSpellConfig config;
  SetUpEditor(config, dir);
  // The registry file's path is a folder that holds a subfolder, so writing the file fails until
  // that folder is removed.
  config.SetRegistryFile(dir / "taken");
  fs::create_directories(dir / "taken" / "in the way");
  config.SetOptions({soUpcase});
  EXPECT_FALSE(config.Save());
  // The failed save leaves the changes marked as modified, so the later save still writes them and
  // then clears the mark.
  EXPECT_TRUE(config.Modified());
  fs::remove_all(dir / "taken");
  EXPECT_TRUE(config.Save());
  EXPECT_FALSE(config.Modified());
}

TEST(SpellConfig, ExpandsPathMacros) {
  TTempDir dir;
  TSpellConfig config;
  SetUpEditor(config, dir, "");
  ::setenv("DUZ_TEST_FOLDER", "/env", 1);
  // Only the first %AppDir% is replaced; the second one stays as typed.
  EXPECT_EQ(config.ExpandMacros("%AppDir%/a/%AppDir%"), dir.path().string() + "/a/%AppDir%");
  EXPECT_EQ(config.ExpandMacros("%UserName%.adu"), "default.adu");
  EXPECT_EQ(config.ExpandMacros("%AppData%|%MyDocuments%|%AppName%"), (dir / "appdata").string() + "|/docs|duzoruvuro");
  // Environment variables expand like the built-in macros. Unknown names and a lone percent sign
  // stay as they are.
  EXPECT_EQ(config.ExpandMacros("%DUZ_TEST_FOLDER%/x %NO_SUCH_VARIABLE% 100%"), "/env/x %NO_SUCH_VARIABLE% 100%");
  // %ConfigID% gives the same text as the user name here, "default" for an empty user.
  EXPECT_EQ(config.ExpandMacros("%ConfigID%.adu"), "default.adu");
}
