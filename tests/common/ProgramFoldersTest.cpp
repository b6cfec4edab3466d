/*
 * Tests how the folder set is chosen from where the executable sits: a bin folder whose sibling
 * share folder holds the program's own subfolder counts as an install, with user data under the
 * XDG data home, while any other folder is portable and keeps data and user data beside the
 * binary. Further tests cover the fallback from XDG_DATA_HOME to HOME, copying shipped files into
 * the user's folder without overwriting the user's own, and where the question-bank dialogs start.
 * The tests set HOME and XDG_DATA_HOME for the whole process and reset them at the end of each
 * test.
 */
#include "common/ProgramFolders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using common::TInstallKind;
using testsupport::TTempDir;

TEST(ProgramFolders, ABinFolderBesideSharedDataIsAnInstallElsePortable) {
  TTempDir dir;
  fs::create_directories(dir.path() / "usr" / "bin");
  // build has no share folder beside bin, so this is the portable case.
  fs::create_directories(dir.path() / "build" / "bin");
  fs::create_directories(dir.path() / "usr" / "share" / "duzoruvuro");
  setenv("XDG_DATA_HOME", (dir.path() / "xdg").c_str(), 1);

  const common::TProgramFolders installed = common::FoldersForExecutable(dir.path() / "usr" / "bin");
  EXPECT_EQ(installed.Kind, TInstallKind::ikInstalled);
  EXPECT_EQ(installed.Data, dir.path() / "usr" / "share" / "duzoruvuro");
  EXPECT_EQ(installed.UserData, dir.path() / "xdg" / "duzoruvuro");

  const common::TProgramFolders portable = common::FoldersForExecutable(dir.path() / "build" / "bin");
  EXPECT_EQ(portable.Kind, TInstallKind::ikPortable);
  EXPECT_EQ(portable.Data, dir.path() / "build" / "bin");
  EXPECT_EQ(portable.UserData, portable.Data);
  unsetenv("XDG_DATA_HOME");
}

TEST(ProgramFolders, UserDataHomeFollowsXdgAndFallsBackToHome) {
  const std::string home = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", "/home/teacher", 1);
  // A relative XDG_DATA_HOME is ignored, so the path falls back to HOME/.local/share.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(common::UserDataHome(), fs::path("/home/teacher/.local/share/duzoruvuro"));
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(common::UserDataHome(), fs::path("/data/duzoruvuro"));
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", home.c_str(), 1);
}

}  // namespace

namespace {

TEST(ProgramFolders, InstalledTheUserGetsCopiesOfTheSamplesAndKeepsTheirOwnFiles) {
  TTempDir dir;
  const common::TProgramFolders folders(TInstallKind::ikInstalled, dir.path() / "share", dir.path() / "user");
  fs::create_directories(dir.path() / "share" / "HTML" / "Images");
  testsupport::WriteFile(dir.path() / "share" / "HTML" / "Images" / "button.gif", "shipped");
  testsupport::WriteFile(dir.path() / "share" / "HTML" / "Images" / "lever.png", "shipped");
  // Making the shipped file read-only checks that its copy still gets owner write permission.
  fs::permissions(dir.path() / "share" / "HTML" / "Images" / "lever.png", fs::perms::owner_read);
  EXPECT_EQ(common::PagesRoot(folders), dir.path() / "share" / "HTML");  // nothing of the user's yet
  fs::create_directories(dir.path() / "user" / "HTML" / "Images");
  testsupport::WriteFile(dir.path() / "user" / "HTML" / "Images" / "button.gif", "mine");

  // Seeding copies only files missing from the user's tree: button.gif keeps the user's content
  // while lever.png is copied in.
  EXPECT_TRUE(common::SeedUserData(folders, "HTML"));
  EXPECT_EQ(testsupport::ReadFile(dir.path() / "user" / "HTML" / "Images" / "button.gif"), "mine");
  EXPECT_EQ(testsupport::ReadFile(dir.path() / "user" / "HTML" / "Images" / "lever.png"), "shipped");
  const fs::perms copied = fs::status(dir.path() / "user" / "HTML" / "Images" / "lever.png").permissions();
  EXPECT_NE(copied & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(common::PagesRoot(folders), dir.path() / "user" / "HTML");

  // In a portable set user data is the data folder itself, so seeding copies nothing, creates no
  // Spell folder and still reports success.
  const common::TProgramFolders portable(dir.path() / "share");
  EXPECT_TRUE(common::SeedUserData(portable, "Spell"));
  EXPECT_FALSE(fs::exists(dir.path() / "share" / "Spell"));
}

}  // namespace

namespace {

TEST(ProgramFolders, BankDialogsStartInTheUsersDocumentsWhenInstalled) {
  TTempDir dir;
  const std::string home = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", dir.path().c_str(), 1);
  const common::TProgramFolders installed(TInstallKind::ikInstalled, dir.path() / "share", dir.path() / "user");
  // Installed, the bank dialogs start in HOME's Documents folder once it exists and in HOME itself
  // before that; portable, they start in the Questions folder beside the data.
  EXPECT_EQ(common::BanksFolder(installed), dir.path());
  fs::create_directories(dir.path() / "Documents");
  EXPECT_EQ(common::BanksFolder(installed), dir.path() / "Documents");
  EXPECT_EQ(common::BanksFolder(common::TProgramFolders(dir.path() / "build")), dir.path() / "build" / "Questions");
  setenv("HOME", home.c_str(), 1);
}

}  // namespace
