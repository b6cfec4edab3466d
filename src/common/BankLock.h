#pragma once
// The lock beside an open bank: a small hidden file (".NAME.vk.lock") that says who has the bank
// open, so that a colleague opening the same bank, on this machine or another one sharing the
// folder, is told before two people overwrite each other's work. It is advice, not a file-system
// lock: a bank stays readable and writable by every program.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace common {

struct TBankLockOwner {
  std::string User, Machine;
  int64_t Process = 0;
  int64_t Since = 0;  // seconds since 1970
  bool operator==(const TBankLockOwner&) const = default;
};

// How a lock found beside a bank stands for the program that finds it.
enum class TBankLockState {
  blFree,        // no lock, or one that cannot be read
  blOwn,         // this process holds it
  blStale,       // its process is gone on this machine: taken over without a question
  blOldElsewhere,  // held on another machine for more than a day: perhaps left by a crash
  blHeld,        // another editor has the bank open
};

// A lock on another machine that old is offered as left over.
inline constexpr int64_t StaleLockSeconds = 24 * 60 * 60;

// This machine's name ("this machine" when it has none).
std::string MachineName();
// The running process, as a lock names it.
TBankLockOwner ThisProcessOwner(int64_t now);
std::filesystem::path BankLockPath(const std::filesystem::path& bank);
// The lock beside the bank; none when there is none or it is no lock of this program's.
std::optional<TBankLockOwner> ReadBankLock(const std::filesystem::path& bank);
TBankLockState LockState(const TBankLockOwner& owner, int64_t now);
// Writes the lock of the process beside the bank, atomically. Throws EFileError.
void WriteBankLock(const std::filesystem::path& bank, const TBankLockOwner& owner);
// Removes the lock when it is this process's; another editor's lock (taken over since) stays.
void RemoveBankLock(const std::filesystem::path& bank);
// "ann on lab-3 (process 1234), since 2026-12-14 at 10:02".
std::string DescribeOwner(const TBankLockOwner& owner);

}  // namespace common
