/*
 * Reads, writes and judges the small text lock kept beside a bank: the Magic line, then user,
 * machine, process and since lines of the form name=value. ThisProcessOwner and WriteBankLock put
 * this process's entry down. ReadBankLock turns a file back into an owner and refuses anything
 * else. LockState then weighs that owner against this machine, this process and the current time.
 * RemoveBankLock reads the file again before deleting it, so a lock another process wrote in the
 * meantime stays.
 */
#include "common/BankLock.h"

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

#include "common/Exception.h"
#include "common/Files.h"
#include "common/Translate.h"

namespace common {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Magic = "DUZLOCK1";
constexpr uint64_t MaxLockBytes = 4096;

std::string UserName() {
  // The effective user's password entry is tried first, then the USER variable, then "someone".
  if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name) return entry->pw_name;
  if (const char* name = std::getenv("USER")) return name;
  return "someone";
}

// A name as one line of the lock: line breaks would start another field.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

bool ProcessRuns(int64_t process) {
  // Zero and negative numbers are refused here because kill treats them as process groups, and
  // numbers above INT32_MAX would not fit a pid.
  if (process <= 0 || process > INT32_MAX) return false;
  // Signal 0 sends nothing and only checks that the process exists; EPERM means it exists but
  // belongs to another user, so it still counts as running.
  return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

std::optional<int64_t> Number(const std::string& text) {
  // Only 1 to 18 decimal digits are accepted, which keeps stoll from overflowing: the largest,
  // 999999999999999999, fits in int64_t. Signs, spaces and an empty value give nothing.
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoll(text);
}

}  // namespace

std::string MachineName() {
  char name[256] = {};
  // The buffer starts zeroed and gethostname gets one byte less than its size, so even a cut-off
  // name stays terminated.
  if (::gethostname(name, sizeof name - 1) != 0 || !name[0]) return "this machine";
  return name;
}

TBankLockOwner ThisProcessOwner(int64_t now) { return {UserName(), MachineName(), ::getpid(), now}; }

fs::path BankLockPath(const fs::path& bank) {
  // For /banks/quiz.vk the lock is /banks/.quiz.vk.lock.
  return bank.parent_path() / ("." + bank.filename().string() + ".lock");
}

std::optional<TBankLockOwner> ReadBankLock(const fs::path& bank) {
  std::string data;
  try {
    data = ReadRegularFile(BankLockPath(bank), MaxLockBytes);
  } catch (const std::exception&) {
    return std::nullopt;  // none there, or nothing this program wrote
  }
  std::istringstream lines(data);
  std::string line;
  if (!std::getline(lines, line) || line != Magic) return std::nullopt;
  TBankLockOwner owner;
  bool process = false, since = false;
  while (std::getline(lines, line)) {
    const size_t equals = line.find('=');
    // Lines without '=' are skipped, and a key that appears twice keeps its last value.
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
    if (name == "user") owner.User = value;
    if (name == "machine") owner.Machine = value;
    const std::optional<int64_t> number = Number(value);
    // A process of 0 or one that is not a number leaves process false and the lock is refused,
    // while since=0 still counts as present.
    if (name == "process") process = number.value_or(0) > 0, owner.Process = number.value_or(0);
    if (name == "since") since = number.has_value(), owner.Since = number.value_or(0);
  }
  if (owner.Machine.empty() || !process || !since) return std::nullopt;
  return owner;
}

TBankLockState LockState(const TBankLockOwner& owner, int64_t now) {
  // On another machine the process cannot be checked, so only age decides: a lock written 100000
  // seconds ago is past 86400 and counts as left over, and a since in the future counts as held.
  if (owner.Machine != MachineName()) return now - owner.Since > StaleLockSeconds ? TBankLockState::blOldElsewhere : TBankLockState::blHeld;
  if (owner.Process == ::getpid()) return TBankLockState::blOwn;
  return ProcessRuns(owner.Process) ? TBankLockState::blHeld : TBankLockState::blStale;
}

void WriteBankLock(const fs::path& bank, const TBankLockOwner& owner) {
  std::string text(Magic);
  text += "\nuser=" + OneLine(owner.User) + "\nmachine=" + OneLine(owner.Machine) +
          "\nprocess=" + std::to_string(owner.Process) + "\nsince=" + std::to_string(owner.Since) + "\n";
  // A link in its place is not followed. A lock lost to a power failure is no loss: the editor
  // that held it stopped too.
  WriteFileAtomic(BankLockPath(bank), text, TFileOwner::foShared, TSaveReach::srReaders);
}

void RemoveBankLock(const fs::path& bank) {
  const std::optional<TBankLockOwner> owner = ReadBankLock(bank);
  // A lock that was never read, or that names another machine or process, stays where it is.
  if (!owner || owner->Machine != MachineName() || owner->Process != ::getpid()) return;
  std::error_code ec;
  fs::remove(BankLockPath(bank), ec);
}

std::string DescribeOwner(const TBankLockOwner& owner) {
  const std::optional<TDateTimeText> moment = LocalDateTime(owner.Since);
  // When LocalDateTime gives no date and time, the text says "an unknown time".
  const std::string since = moment ? Args(Tr("BankLock", "%1 at %2", "a date and a time of day"), {moment->Date, moment->Time})
                                   : Tr("BankLock", "an unknown time");
  return Args(Tr("BankLock", "%1 on %2 (process %3), since %4", "a user, a machine, a process number and a time"),
              {owner.User.empty() ? Tr("BankLock", "someone") : owner.User, owner.Machine,
               std::to_string(owner.Process), since});
}

}  // namespace common
