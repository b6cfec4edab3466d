/*
 * Tests the editor's session settings: the recent-files list, the folder each file dialog
 * remembers, the window layout and the chosen language. A TEditorSession is filled in, written
 * with Save and Flush on a TRegistryStore, then read into a fresh session with Load.
 * TRememberingFileDialogs sits between the controller and scripted dialogs and keeps one folder
 * per dialog title. The language tests check which translations load and which spelling setup
 * follows. The last test drives a TEditController through EditorFixture, so recent files are
 * updated by Open, SaveAs and OpenRecent.
 */
#include "editor/EditorSession.h"

#include "EditorTestSupport.h"
#include "editor/LanguageChoice.h"

using namespace editortest;

namespace {

// Ten adds go past the limit, so the oldest drop off. Adding 5 again moves it to the front instead
// of listing it twice. Traced: after 1..10 the list is 10,9,...,3 (eight items); re-adding 5 gives
// 5,10,9,8,7,6,4,3, so the last entry is still 3.
TEST(EditorSession, RecentFilesLatestFirstEachOnceAtMostEight) {
  TRecentFiles recent;
  for (int i = 1; i <= 10; ++i) recent.Add("/banks/" + std::to_string(i) + ".vk");
  recent.Add("/banks/5.vk");
  ASSERT_EQ(recent.Items().size(), TRecentFiles::MaxCount);
  EXPECT_EQ(recent.Items()[0], "/banks/5.vk");
  EXPECT_EQ(recent.Items()[1], "/banks/10.vk");
  EXPECT_EQ(recent.Items().back(), "/banks/3.vk");  // 1 and 2 fell off the end
  // Removing an entry closes the gap, so 9 moves up behind 5.
  recent.Remove("/banks/10.vk");
  EXPECT_EQ(recent.Items()[1], "/banks/9.vk");
}

// The second save goes to the same file, so the name removed between the two saves must not come
// back on load: saving replaces the stored list rather than adding to it.
TEST(EditorSession, WhatIsSavedComesBackAndRemovedFilesStayRemoved) {
  testsupport::TTempDir dir;
  TEditorSession session;
  session.Recent.Add("/banks/a & b.vk");
  session.Recent.Add("/banks/second.vk");
  session.SetLastFolder("Open a question file", "/banks");
  session.WindowGeometry = "AdnQywADAAA=";
  session.Splitters = "AAAA,BBBB";
  session.Language = "pt_BR";
  {
    common::TRegistryStore store(dir / "registry.ini");
    session.Save(store);
    store.Flush();
  }
  session.Recent.Remove("/banks/a & b.vk");
  {
    common::TRegistryStore store(dir / "registry.ini");
    session.Save(store);
    store.Flush();
  }
  TEditorSession loaded;
  loaded.Load(common::TRegistryStore(dir / "registry.ini"));
  EXPECT_EQ(loaded.Recent.Items(), std::vector<fs::path>{"/banks/second.vk"});
  EXPECT_EQ(loaded.LastFolder("Open a question file"), fs::path("/banks"));
  // A dialog title that was never set yields no folder, not an empty path.
  EXPECT_EQ(loaded.LastFolder("Save the question file"), std::nullopt);
  EXPECT_EQ(loaded.WindowGeometry, "AdnQywADAAA=");
  EXPECT_EQ(loaded.Splitters, "AAAA,BBBB");
  EXPECT_EQ(loaded.Language, "pt_BR");
}

// The chosen language overrides the desktop's; the spelling dialogs and the first-run dictionary
// go with the language the program speaks.
TEST(EditorSession, TheLanguageChosenOverridesTheDesktopsAndTheSpellingFollows) {
  // Stands in for the environment lookup: only LANG is set, to cs_CZ.UTF-8.
  const auto desktop = [](const char* name) -> const char* { return std::string_view(name) == "LANG" ? "cs_CZ.UTF-8" : nullptr; };
  // With no choice, the desktop locale is used with its encoding dropped, followed by its bare
  // language as a fallback.
  EXPECT_EQ(LanguagesToLoad("", desktop), (std::vector<std::string>{"cs_CZ", "cs"}));
  EXPECT_EQ(LanguagesToLoad("pl", desktop), (std::vector<std::string>{"pl"}));
  EXPECT_EQ(LanguagesToLoad("en", desktop), (std::vector<std::string>{"en"}));
  // A value that is not one of the program's language codes is treated as no choice, so the
  // desktop's locale applies.
  EXPECT_EQ(LanguagesToLoad("../../etc/x", desktop), (std::vector<std::string>{"cs_CZ", "cs"}));  // none of ours
  EXPECT_EQ(ProgramLanguageItems().size(), 14u);
  EXPECT_EQ(ProgramLanguageItems()[2].Code, "pt_BR");
  // Each case pairs a program language with the spelling dialogs' language and the first-run
  // dictionary. Both the empty choice and ja get English dialogs and British.adm.
  struct TCase {
    const char* code;
    spell::TSpellLanguageType dialogs;
    const char* dictionary;
  } cases[] = {{"", spell::ltEnglish, "British.adm"},     {"de", spell::ltGerman, "German.adm"},
               {"pt_BR", spell::ltBrPort, "BrazilianPortuguese.adm"}, {"nb", spell::ltNorwegianBok, "NorwegianBokmal.adm"},
               {"ja", spell::ltEnglish, "British.adm"}};
  for (const TCase& c : cases) {
    EXPECT_EQ(SpellInterfaceLanguage(c.code), c.dialogs) << c.code;
    EXPECT_EQ(DefaultMainDictionary(c.code), c.dictionary) << c.code;
  }
}

// A name holding a line feed or carriage return is dropped on save rather than stored, and
// dropping it is not reported as a settings problem. The other names keep their latest-first
// order, so levers comes before gears.
TEST(EditorSession, ANameThatASettingCannotHoldIsNotKept) {
  // With its line break read as a space, the name once opened another existing file.
  testsupport::TTempDir dir;
  TEditorSession session;
  session.Recent.Add("/banks/gears.vk");
  session.Recent.Add("/banks/two\nlines.vk");
  session.Recent.Add("/banks/levers.vk");
  session.SetLastFolder("Open a question file", "/banks/two\rlines");
  {
    common::TRegistryStore store(dir / "registry.ini");
    session.Save(store);
    store.Flush();
  }
  TEditorSession loaded;
  loaded.Load(common::TRegistryStore(dir / "registry.ini"));
  EXPECT_EQ(loaded.Recent.Items(), (std::vector<fs::path>{"/banks/levers.vk", "/banks/gears.vk"}));
  EXPECT_FALSE(loaded.LastFolder("Open a question file"));
  EXPECT_EQ(loaded.SettingsProblem, "");
}

TEST(EditorSession, SettingsThatCouldNotBeReadAreSaidAndLeftAlone) {
  testsupport::TTempDir dir;
  // One byte over TIniFile's size limit, all semicolons.
  const std::string large(common::TIniFile::MaxFileSize + 1, ';');
  testsupport::WriteFile(dir / "registry.ini", large);
  TEditorSession session;
  session.Load(common::TRegistryStore(dir / "registry.ini"));
  // Loading reports the oversized file through SettingsProblem instead of failing.
  EXPECT_NE(session.SettingsProblem.find("larger than 16 MB"), std::string::npos) << session.SettingsProblem;
  session.Recent.Add("/banks/gears.vk");
  common::TRegistryStore store(dir / "registry.ini");
  session.Save(store);
  // The session that could not read the file refuses to write over it: Flush throws, and the file
  // keeps every one of its bytes.
  EXPECT_THROW(store.Flush(), common::EFileError);
  EXPECT_EQ(testsupport::ReadFile(dir / "registry.ini"), large);
}

// The folder is remembered per dialog title. A remembered folder that has been deleted falls back
// to the dialog's own InitialDir, and sfInitialDir makes the given folder win.
TEST(EditorSession, EachFileDialogOpensWhereItWasLastLeft) {
  testsupport::TTempDir dir;
  fs::create_directories(dir / "banks");
  fs::create_directories(dir / "gone");
  TEditorSession session;
  TScriptedDialogs dialogs;
  TRememberingFileDialogs remembering(dialogs, session);
  // Only the first open returns a file; cancelled dialogs remember nothing. The one save lands in
  // gone, which is deleted before the second save, so Seen[3] falls back to /questions.
  dialogs.Opens = {dir / "banks" / "one.vk", std::nullopt, std::nullopt, std::nullopt};
  dialogs.Saves = {dir / "gone" / "x.vk", std::nullopt};

  remembering.OpenFile({"Open a question file", "", "*.vk", "/questions"});
  remembering.OpenFile({"Open a question file", "", "*.vk", "/questions"});
  remembering.SaveFile({"Save the question file", "", "*.vk", "/questions"});
  fs::remove(dir / "gone");
  remembering.SaveFile({"Save the question file", "", "*.vk", "/questions"});
  remembering.OpenFile({"Open a picture", "", "", "/pictures"});
  // A dialog told where to start starts there.
  remembering.OpenFile({"Open a question file", "", "*.vk", dir / "gone", TStartFolder::sfInitialDir});
  ASSERT_EQ(dialogs.Seen.size(), 6u);
  EXPECT_EQ(dialogs.Seen[5].InitialDir, dir / "gone");
  EXPECT_EQ(dialogs.Seen[0].InitialDir, "/questions");  // nothing remembered yet
  EXPECT_EQ(dialogs.Seen[1].InitialDir, dir / "banks");
  EXPECT_EQ(dialogs.Seen[3].InitialDir, "/questions");  // the folder it was left in is gone
  EXPECT_EQ(dialogs.Seen[4].InitialDir, "/pictures");   // another dialog keeps its own
}

using RecentFilesTest = EditorFixture;

// The sample bank opened at start-up is not recorded. Open and SaveAs are, latest first.
TEST_F(RecentFilesTest, OpenAndSaveAsAreRememberedAndAVanishedFileIsSaidAndDropped) {
  TEditController& e = StartWith({"sample"});
  EXPECT_TRUE(e.RecentFiles.Items().empty());  // the sample bank is not one of the user's
  WriteBank(dir / "gears.vk", {"gears"});
  dialogs.Opens = {dir / "gears.vk"};
  e.Open();
  dialogs.Saves = {dir / "copy.vk"};
  e.SaveAs();
  EXPECT_EQ(e.RecentFiles.Items(), (std::vector<fs::path>{dir / "copy.vk", dir / "gears.vk"}));

  // Index 1 is gears.vk at this point; reopening it brings it back to the front.
  e.OpenRecent(1);
  EXPECT_EQ(e.FileName, (dir / "gears.vk").string());
  EXPECT_EQ(e.EditText, "gears");
  EXPECT_EQ(e.RecentFiles.Items()[0], dir / "gears.vk");

  // Index 1 is now copy.vk, which has been deleted. It is reported once and dropped from the list,
  // and the open bank is not replaced.
  fs::remove(dir / "copy.vk");
  messages.Shown.clear();
  e.OpenRecent(1);
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0], (dir / "copy.vk").string() + "\r\nThis file no longer exists; it is removed from the recent files.");
  EXPECT_EQ(e.RecentFiles.Items(), std::vector<fs::path>{dir / "gears.vk"});
  EXPECT_EQ(e.FileName, (dir / "gears.vk").string());  // the open bank stays
}

}  // namespace
