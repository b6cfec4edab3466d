// Arbitrary bytes as the lock beside a bank: reading it gives an owner or nothing, and the owner's
// description is one line, whatever the file holds.
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "ScratchFile.h"
#include "common/BankLock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::TScratchFile bank("fuzz-lock", ".vk");
  const fuzz::TScratchFile lock(".fuzz-lock", ".vk.lock");
  if (lock.Path() != common::BankLockPath(bank.Path())) std::abort();
  lock.Write(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::optional<common::TBankLockOwner> owner = common::ReadBankLock(bank.Path());
  if (!owner) return 0;
  (void)common::LockState(*owner, static_cast<int64_t>(std::time(nullptr)));
  const std::string described = common::DescribeOwner(*owner);
  if (described.find_first_of("\r\n") != std::string::npos) std::abort();
  return 0;
}
