// Feeds arbitrary bytes to the reader of the results kept beside a bank: it must read them or
// refuse them with a results error, and what it reads must write and read back the same.
#include <cstdint>
#include <cstdlib>

#include "results/BankResults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  results::TBankResults read;
  try {
    read = results::ReadBankResults(json);
  } catch (const results::EResultsFile&) {
    return 0;
  }
  (void)results::QuestionRecords(read);
  try {
    // Figures are written with four decimals: compare what the writer writes twice.
    const std::string written = results::WriteBankResults(read);
    if (results::WriteBankResults(results::ReadBankResults(written)) != written) std::abort();
  } catch (const results::EResultsFile&) {
    std::abort();  // our own writer made a file that does not read
  }
  return 0;
}
