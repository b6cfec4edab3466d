/*
 * Tests TIniFile and TRegistryStore, which keeps registry-style key paths and values in such a
 * file. For TIniFile the tests cover parsing with case-insensitive section and key names, edits
 * that keep comments and order, quoting of values that reading would alter, and saves that fail
 * without losing changes. For TRegistryStore they cover key paths whatever their separators and
 * case, the default file under XDG_CONFIG_HOME, and a refusal to write over a file it could not
 * read.
 */
#include "common/IniFile.h"

#include <gtest/gtest.h>

#include "common/Exception.h"
#include "common/RegistryStore.h"
#include "support/TestSupport.h"

using namespace common;
using testsupport::TTempDir;
namespace fs = std::filesystem;

TEST(IniFile, ReadsWithWindowsRules) {
  TIniFile ini;
  // Keys and values are trimmed, quotes around a value are stripped, and the second [main] repeats
  // a section that is already there. A line without '=' is ignored, and only the first '=' splits
  // a key from its value.
  ini.Parse("top=1\r\n[Main]\r\n  Key One = value  \r\n; key=comment\r\nquoted=\"  spaced \"\r\nempty=\r\n"
            "[main]\nkey one=second\n[Other\nx=y\n[Plain]\nnot a pair\nb=c=d\n");
  EXPECT_EQ(ini.ReadString("MAIN", "key ONE", "-"), "value");  // the first matching section and key win
  EXPECT_EQ(ini.ReadString("Main", "quoted", "-"), "  spaced ");
  EXPECT_EQ(ini.ReadString("Main", "empty", "-"), "");
  EXPECT_EQ(ini.ReadString("Main", "; key", "-"), "-");
  EXPECT_EQ(ini.ReadString("Main", "missing", "-"), "-");
  EXPECT_EQ(ini.ReadString("Other", "x", "-"), "y");  // an unclosed bracket still names a section
  EXPECT_EQ(ini.ReadString("Plain", "b", "-"), "c=d");
  // "top=1" comes before any section, so even an empty section name does not reach it.
  EXPECT_EQ(ini.ReadString("", "top", "-"), "-");  // lines before any section belong to none
  // Names come in file order from the first matching section only, so "key one" from the later
  // [main] is not listed.
  EXPECT_EQ(ini.KeyNames("main"), (std::vector<std::string>{"Key One", "quoted", "empty"}));
}

TEST(IniFile, WritesBackKeepingCommentsAndOrder) {
  TTempDir dir;
  testsupport::WriteFile(dir / "a.ini", "; settings\r\n[One]\r\na=1\r\n\r\n[Two]\r\nb=2\r\n");
  TIniFile ini(dir / "a.ini");
  // The existing key keeps its spelling "a" and only its value changes. A line break in the new
  // value turns into spaces, as the expected text shows: one space each for CR and LF.
  ini.WriteString("one", "A", "changed");
  ini.WriteString("One", "new", "line1\r\nline2");
  ini.WriteString("Three", "c", "3");
  // The section header stays after its only key is deleted. The new key was added at the end of
  // [One], before the blank line, and the new section [Three] was added at the end of the file.
  ini.DeleteKey("TWO", "b");
  EXPECT_TRUE(ini.Modified());
  ini.UpdateFile();
  EXPECT_EQ(testsupport::ReadFile(dir / "a.ini"),
            "; settings\r\n[One]\r\na=changed\r\nnew=line1  line2\r\n\r\n[Two]\r\n[Three]\r\nc=3\r\n");
  TIniFile again(dir / "a.ini");
  EXPECT_EQ(again.ReadString("Three", "C", ""), "3");
  // Values that reading would change are protected by quotes.
  for (const char* value : {"  spaced  ", "\"quoted\"", "'single'", "\"", "plain"}) {
    again.WriteString("Three", "v", value);
    TIniFile copy;
    copy.Parse(again.Text());
    EXPECT_EQ(copy.ReadString("Three", "v", "-"), value);
  }
  // The name is matched without regard to case, and the section goes from the list of names.
  again.EraseSection("two");
  EXPECT_EQ(again.SectionNames(), (std::vector<std::string>{"One", "Three"}));
}

TEST(IniFile, MissingFilesReadEmptyAndFailedSavesSayWhy) {
  TTempDir dir;
  TIniFile missing(dir / "none.ini");
  EXPECT_EQ(missing.ReadString("a", "b", "default"), "default");
  // Nothing fails until UpdateFile. After the failed save Modified stays true, so the change is
  // still waiting to be saved.
  TIniFile unwritable(dir / "no" / "folder" / "x.ini");
  unwritable.WriteString("a", "b", "c");
  EXPECT_THROW(unwritable.UpdateFile(), EFileError);
  EXPECT_TRUE(unwritable.Modified());
}

TEST(RegistryStore, KeepsValuesUnderKeyPathsWithoutRegardToCase) {
  TTempDir dir;
  const auto file = dir / "cfg" / "registry.ini";
  {
    TRegistryStore store(file);
    // Backslashes or slashes, a trailing separator, doubled separators and any case all name the
    // same key path, as the reads below show.
    store.WriteString("Software\\Orvane\\Duzoruvuro\\alice", "_FirstRun", "+");
    store.WriteString("Software/Orvane/Duzoruvuro/bob/", "_Main_0", "British.adm");
    store.Flush();
  }
  TRegistryStore store(file);
  std::string value;
  ASSERT_TRUE(store.ReadString("software\\orvane\\duzoruvuro\\ALICE", "_firstrun", value));
  EXPECT_EQ(value, "+");
  EXPECT_TRUE(store.ReadString("Software\\\\Orvane\\Duzoruvuro\\bob", "_Main_0", value));
  EXPECT_EQ(value, "British.adm");
  EXPECT_FALSE(store.ReadString("Software\\Orvane\\Duzoruvuro\\carol", "_FirstRun", value));
  // Once the key is deleted, its path has no values left.
  store.DeleteKey("Software\\Orvane\\Duzoruvuro\\alice");
  EXPECT_TRUE(store.ValueNames("Software\\Orvane\\Duzoruvuro\\alice").empty());
}

TEST(RegistryStore, LivesUnderTheUsersConfigFolder) {
  // The variable is put back as it was, or unset again, so later tests see the environment they
  // started with.
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/cfg-test", 1);
  EXPECT_EQ(TRegistryStore::DefaultFile(), std::filesystem::path("/tmp/cfg-test/duzoruvuro/registry.ini"));
  if (old)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST(RegistryStore, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  TTempDir dir;
  // Each special file is one byte over the size limit. The store reports why it could not read the
  // file and then refuses to flush, so the file is not replaced by just this session's keys.
  for (const testsupport::TSpecialFile& special : testsupport::MakeSpecialFiles(dir, TIniFile::MaxFileSize + 1)) {
    if (special.label == "/dev/zero" || special.label == "a dangling link") continue;  // nothing there to lose
    TRegistryStore store(special.path);
    EXPECT_NE(store.ReadProblem(), "") << special.label;
    store.WriteString("Software\\Orvane\\Duzoruvuro\\Editor", "Recent1", "/banks/gears.vk");
    EXPECT_THROW(store.Flush(), EFileError) << special.label;
    std::error_code ec;
    // A rewrite would have left a small regular file at this path, so its absence shows nothing
    // was written over.
    EXPECT_FALSE(fs::is_regular_file(special.path, ec) && fs::file_size(special.path) < TIniFile::MaxFileSize)
        << special.label << " was replaced by this session's keys";
  }
  // A missing file, or one that leads nowhere yet, is simply written.
  TRegistryStore fresh(dir / "dangling");
  // A dangling link is no read problem, and Flush simply creates the file, which a fresh store
  // then reads back.
  EXPECT_EQ(fresh.ReadProblem(), "");
  fresh.WriteString("Key", "Name", "value");
  fresh.Flush();
  EXPECT_EQ(TRegistryStore(dir / "dangling").ValueNames("Key"), std::vector<std::string>{"Name"});
}
