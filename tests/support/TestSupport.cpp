/*
 * Test helpers for POSIX systems: temporary folders removed on destruction, running a built
 * program with stdin taken from a string and stdout and stderr caught in files, special files for
 * dictionary loading to meet, a device to write to, and paths of built programs and fixtures.
 */
#include "support/TestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "common/Files.h"

extern char** environ;

namespace testsupport {

TTempDir::TTempDir() {
  std::string pattern = (fs::temp_directory_path() / "duz-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the string holds the created folder's name
  // afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TTempDir::~TTempDir() {
  std::error_code ec;
  // Owner permissions are added first so folders a test made unreadable can still be removed;
  // error_code overloads keep the destructor from throwing.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

TRunResult RunProgram(const fs::path& program, const std::vector<std::string>& args, std::string_view input) {
  TTempDir scratch;
  const fs::path in = scratch / "in", out = scratch / "out", err = scratch / "err";
  WriteFile(in, input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptors 0, 1 and 2 of the child open files in the scratch folder, which is removed once
  // both outputs are read.
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so program must be a full path.
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program.string());
  int status = 0;
  ::waitpid(pid, &status, 0);
  TRunResult result;
  // A child killed by a signal reports 128 plus the signal number, as shells do.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadFile(out);
  result.err = ReadFile(err);
  return result;
}

std::vector<TSpecialFile> MakeSpecialFiles(const TTempDir& dir, uint64_t oversizeBytes) {
  const fs::path pipe = dir / "pipe", folder = dir / "folder", dangling = dir / "dangling", oversized = dir / "oversized";
  if (::mkfifo(pipe.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe");
  fs::create_directory(folder);
  fs::create_symlink(dir / "nowhere", dangling);
  WriteFile(oversized, "");
  // The file is grown to the given size without writing its bytes.
  fs::resize_file(oversized, oversizeBytes);
  return {{"a pipe", pipe}, {"/dev/zero", "/dev/zero"}, {"a folder", folder}, {"a dangling link", dangling},
          {"an oversized file", oversized}};
}

fs::path DeviceToWriteTo(const TTempDir& dir) {
  // Non-root users get /dev/null; root gets a character device node made in the temporary folder.
  if (::geteuid() != 0) return "/dev/null";
  const fs::path device = dir / "null";
  if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) throw std::runtime_error("cannot make a device");
  return device;
}

fs::path BuiltProgram(const std::string& name) { return fs::path(DUZ_BIN) / name; }
fs::path Fixture(const std::string& name) { return fs::path(DUZ_FIXTURES) / name; }

std::string ReadFile(const fs::path& path) { return common::ReadWholeFile(path); }
void WriteFile(const fs::path& path, std::string_view data) { common::WriteFileAtomic(path, data); }

}  // namespace testsupport
