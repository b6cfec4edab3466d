#include "common/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "common/Exception.h"
#include "common/FileStamp.h"
#include "support/TestSupport.h"

using namespace common;
using testsupport::TTempDir;

namespace {
size_t EntryCount(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}
}  // namespace

TEST(WriteFileAtomic, ReplacesContentAndKeepsPermissions) {
  // A save that waits for the disk and one that only waits for readers replace the file alike.
  for (const TSaveReach reach : {TSaveReach::srDisk, TSaveReach::srReaders}) {
    TTempDir dir;
    const fs::path file = dir / "bank.vk";
    WriteFileAtomic(file, "old", TFileOwner::foUser, reach);
    ::chmod(file.c_str(), 0640);
    WriteFileAtomic(file, "new content", TFileOwner::foUser, reach);
    EXPECT_EQ(ReadWholeFile(file), "new content");
    struct stat info {};
    ::stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(EntryCount(dir.path()), 1u);  // no temporary file left behind
  }
}

TEST(WriteFileAtomic, FailureLeavesTheOldFileAndSaysWhy) {
  TTempDir dir;
  const fs::path target = dir / "taken";
  fs::create_directory(target);  // a folder in the way: the final rename fails
  fs::create_directory(target / "inside");
  try {
    WriteFileAtomic(target, "data");
    FAIL() << "saving over a folder must fail";
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find("taken"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(fs::is_directory(target / "inside"));
  EXPECT_EQ(EntryCount(dir.path()), 1u);

  if (::geteuid() != 0) {  // root can write anywhere, so the read-only case only shows for users
    const fs::path file = dir / "kept.vk";
    WriteFileAtomic(file, "precious");
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(WriteFileAtomic(file, "lost?"), EFileError);
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(ReadWholeFile(file), "precious");
  }
}

TEST(WriteFileAtomic, InPiecesTheOldFileStaysUntilTheCommit) {
  TTempDir dir;
  const fs::path file = dir / "out.pdf";
  WriteFileAtomic(file, "old");
  {
    TAtomicFileWriter writer(file);
    writer.Write("new ");
    writer.Write("content");
    EXPECT_EQ(ReadWholeFile(file), "old");
  }  // given up
  EXPECT_EQ(ReadWholeFile(file), "old");
  EXPECT_EQ(EntryCount(dir.path()), 1u);
  TAtomicFileWriter writer(file);
  writer.Write("new ");
  writer.Write("content");
  writer.Commit();
  EXPECT_EQ(ReadWholeFile(file), "new content");
  EXPECT_EQ(EntryCount(dir.path()), 1u);
  // A folder that does not exist is known before anything is written.
  EXPECT_THROW(TAtomicFileWriter(dir / "missing" / "out.pdf"), EFileError);
}

TEST(WriteFileAtomic, SavingThroughALinkKeepsTheLink) {
  TTempDir dir;
  fs::create_directory(dir / "banks");
  WriteFileAtomic(dir / "banks" / "real.vk", "old");
  fs::create_symlink("banks/real.vk", dir / "relative.vk");
  fs::create_symlink(dir / "relative.vk", dir / "chain.vk");
  fs::create_symlink("banks/new.vk", dir / "dangling.vk");
  WriteFileAtomic(dir / "chain.vk", "new");
  WriteFileAtomic(dir / "dangling.vk", "created");
  for (const char* link : {"relative.vk", "chain.vk", "dangling.vk"}) EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
  EXPECT_EQ(ReadWholeFile(dir / "banks" / "real.vk"), "new");
  EXPECT_EQ(ReadWholeFile(dir / "banks" / "new.vk"), "created");
  EXPECT_EQ(EntryCount(dir / "banks"), 2u);
  fs::create_symlink("loop.vk", dir / "loop.vk");
  EXPECT_THROW(WriteFileAtomic(dir / "loop.vk", "x"), EFileError);
}

// An output that is a pipe, a device or a folder is refused with its reason and stays what it was,
// whoever owns the save, named directly or through a link, whole or in pieces.
TEST(WriteFileAtomic, OnlyARegularFileIsReplaced) {
  TTempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  fs::create_symlink(dir / "pipe", dir / "link-to-pipe");
  const fs::path device = testsupport::DeviceToWriteTo(dir);
  fs::create_symlink(device, dir / "link-to-device");
  const struct {
    fs::path Path;
    const char* Reason;
  } cases[] = {{dir / "pipe", "it is not a regular file"},
               {dir / "link-to-pipe", "it is not a regular file"},
               {device, "it is not a regular file"},
               {dir / "link-to-device", "it is not a regular file"},
               {dir / "folder", "it is a folder"}};
  for (const auto& c : cases) {
    for (const TFileOwner owner : {TFileOwner::foUser, TFileOwner::foProgram, TFileOwner::foShared}) {
      if (owner != TFileOwner::foUser && fs::is_symlink(c.Path)) continue;  // replaced, never followed
      try {
        WriteFileAtomic(c.Path, "data", owner);
        ADD_FAILURE() << c.Path;
      } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot save \"" + c.Path.string() + "\": " + c.Reason);
      }
    }
    EXPECT_THROW(TAtomicFileWriter{c.Path}, EFileError) << c.Path;
  }
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  const size_t entries = device.parent_path() == dir.path() ? 5u : 4u;
  EXPECT_EQ(EntryCount(dir.path()), entries);  // no temporary file left behind
  // A pipe that takes the name while a long output is written is not replaced either.
  TAtomicFileWriter writer(dir / "late");
  writer.Write("content");
  ASSERT_EQ(::mkfifo((dir / "late").c_str(), 0600), 0);
  EXPECT_THROW(writer.Commit(), EFileError);
  EXPECT_TRUE(fs::is_fifo(dir / "late"));
  EXPECT_EQ(EntryCount(dir.path()), entries + 1);
}

TEST(WriteFileAtomic, MissingFolderIsAnError) {
  TTempDir dir;
  EXPECT_THROW(WriteFileAtomic(dir / "no/such/folder/x.vk", "data"), EFileError);
}

TEST(ReadWholeFile, ReadsEverythingAndNamesMissingFiles) {
  TTempDir dir;
  std::string big(300000, 'x');
  big[123456] = '\0';
  WriteFileAtomic(dir / "big", big);
  EXPECT_EQ(ReadWholeFile(dir / "big"), big);
  try {
    ReadWholeFile(dir / "absent.vk");
    FAIL();
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find("absent.vk"), std::string::npos);
  }
}

TEST(ReadRegularFile, ReadsOnlyRegularFilesWithinTheBound) {
  TTempDir dir;
  WriteFileAtomic(dir / "ten", "0123456789");
  EXPECT_EQ(ReadRegularFile(dir / "ten", 10), "0123456789");
  uint64_t size = 0;
  EXPECT_EQ(ReadRegularFileHead(dir / "ten", 4, 10, size), "0123");
  EXPECT_EQ(size, 10u);
  // Each of these read without end, waited for ever or took the whole file before; the head
  // reader, the stamp of a bank and the question asked before opening refuse them alike.
  const std::map<std::string, std::string> reasons = {
      {"a pipe", "not a regular file"},    {"/dev/zero", "not a regular file"},
      {"a folder", "it is a folder"},      {"a dangling link", "No such file"},
      {"an oversized file", "larger than 1 MB"}};
  for (const testsupport::TSpecialFile& special : testsupport::MakeSpecialFiles(dir, 11)) {
    const std::string& reason = reasons.at(special.label);
    const auto refuses = [&](const std::function<void()>& read) {
      try {
        read();
        ADD_FAILURE() << special.label << " was read";
      } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(special.path.string()), std::string::npos) << e.what();
      }
    };
    refuses([&] { ReadRegularFile(special.path, 10); });
    refuses([&] { ReadRegularFileHead(special.path, 4, 10, size); });
    refuses([&] { StampFile(special.path, 10); });
    if (special.label != "a dangling link") {  // a name that leads nowhere is a missing file
      EXPECT_NE(RegularFileProblem(special.path, 10).find(reason), std::string::npos) << special.label;
    } else {
      EXPECT_EQ(RegularFileProblem(special.path, 10), "");
    }
  }
  EXPECT_EQ(RegularFileProblem(dir / "ten", 10), "");
}

// The program's own files, private or shared with colleagues (a bank's lock), never go through a
// link in their place: the private one only its user can read, the shared one has the usual rights.
TEST(WriteFileAtomic, TheProgramsOwnFilesNeverGoThroughALink) {
  TTempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  WriteFileAtomic(dir / "other", "someone else's");
  const mode_t mask = ::umask(0);
  ::umask(mask);
  for (const auto& [owner, mode] : {std::pair{TFileOwner::foProgram, mode_t{0600}}, {TFileOwner::foShared, 0666 & ~mask}}) {
    for (const char* leadsTo : {"pipe", "other", "nowhere"}) {
      const fs::path own = dir / (std::string("own-") + leadsTo + (owner == TFileOwner::foShared ? "-shared" : ""));
      fs::create_symlink(dir / leadsTo, own);
      WriteFileAtomic(own, "ours", owner);
      EXPECT_FALSE(fs::is_symlink(own)) << leadsTo;
      EXPECT_EQ(ReadWholeFile(own), "ours");
      struct stat info {};
      ::stat(own.c_str(), &info);
      EXPECT_EQ(info.st_mode & 0777, mode) << leadsTo;
    }
  }
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
  EXPECT_EQ(ReadWholeFile(dir / "other"), "someone else's");
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

TEST(ResolveInside, GivesTheRealPathOnlyBelowARoot) {
  TTempDir dir;
  fs::create_directories(dir / "root/sub");
  fs::create_directories(dir / "root2");
  WriteFileAtomic(dir / "root/sub/a.gif", "a");
  WriteFileAtomic(dir / "root2/b.gif", "b");
  WriteFileAtomic(dir / "outside.gif", "o");
  fs::create_symlink(dir / "outside.gif", dir / "root/link.gif");
  fs::create_symlink(dir / "root/sub/a.gif", dir / "root2/in.gif");
  const fs::path root = fs::canonical(dir / "root");
  EXPECT_EQ(ResolveInside(dir / "root/sub/../sub/a.gif", {dir / "root"}), root / "sub/a.gif");
  EXPECT_EQ(ResolveInside(dir / "root2/in.gif", {"", dir / "root"}), root / "sub/a.gif");  // a link into the root
  for (const fs::path& path : {dir / "root/../outside.gif", dir / "root/link.gif", dir / "root2/b.gif",
                               dir / "root/sub/none.gif", dir / "root", fs::path("/dev/zero")})
    EXPECT_EQ(ResolveInside(path, {dir / "root"}), fs::path()) << path;
  EXPECT_EQ(ResolveInside(dir / "root/sub/a.gif", {}), fs::path());
}

TEST(ResolvePathNoCase, FindsEachComponentWhateverItsCase) {
  TTempDir dir;
  fs::create_directories(dir / "HTML/IMAGES");
  WriteFileAtomic(dir / "HTML/IMAGES/Button.GIF", "gif");
  WriteFileAtomic(dir / "HTML/IMAGES/\xC3\x89t\xC3\xA9.png", "png");  // "Été.png"
  EXPECT_EQ(ResolvePathNoCase(dir / "html/Images/button.gif"), dir / "HTML/IMAGES/Button.GIF");
  EXPECT_EQ(ResolvePathNoCase(dir / "HTML/IMAGES/Button.GIF"), dir / "HTML/IMAGES/Button.GIF");
  EXPECT_EQ(ResolvePathNoCase(dir / "html/images/\xC3\xA9t\xC3\xA9.PNG"), dir / "HTML/IMAGES/\xC3\x89t\xC3\xA9.png");
  EXPECT_EQ(ResolvePathNoCase(dir / "html/nothing/x.gif"), dir / "HTML/nothing/x.gif");
}

TEST(FileNames, BareNameAndExtension) {
  EXPECT_EQ(BareFileName("/a/b/notes.txt"), "notes.txt");
  EXPECT_EQ(ChangeFileExt("/a/b/out.html", ".htm"), fs::path("/a/b/out.htm"));
  EXPECT_EQ(ChangeFileExt("/a/b/out", ".vk"), fs::path("/a/b/out.vk"));
}
