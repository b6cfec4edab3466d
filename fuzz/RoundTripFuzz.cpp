// Arbitrary questions exported in every exchange format and read back: our own file is never
// refused, every question written comes back or is listed as skipped, and a picture written with
// its question comes back with it.
#include <cstdint>
#include <cstdlib>

#include "FuzzQuestions.h"
#include "ScratchFile.h"
#include "common/Exception.h"
#include "common/Files.h"
#include "questions/exchange/Exchange.h"
#include "questions/exchange/ExchangeFormat.h"

namespace {

// Named as a URL would misread it: '#' starts a fragment, '%' an escape.
constexpr std::string_view PictureName = "p#1%.png";

size_t WithPictures(const questions::TQuestions& bank) {
  size_t count = 0;
  for (const auto& q : bank) count += q->PictureName.empty() ? 0 : 1;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::TScratchFolder folder("fuzz-round-trip");
  static const bool pictureWritten =
      (common::WriteFileAtomic(folder.Path() / std::string(PictureName), fuzz::SmallPng), true);
  (void)pictureWritten;
  if (size < 1) return 0;
  const questions::TQuestions bank =
      fuzz::QuestionsFrom(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), PictureName, 16);
  const questions::TExportFormat& format = questions::ExportFormats()[data[0] % questions::ExportFormats().size()];
  if (format.Format == questions::TExchangeFormat::efWebPage) return 0;  // read only to be refused
  const std::filesystem::path file = folder.Path() / ("bank" + std::string(format.Extension));
  const questions::TExportResult exported =
      questions::ExportQuestions(fuzz::Pointers(bank), format.Format, file, folder.Path());
  questions::TImportResult back;
  try {
    back = questions::ReadExchangeFile(file);
  } catch (const common::Exception&) {  // a file of no questions may be taken for no format at all
    if (exported.Written > 0) std::abort();
  }
  if (back.Questions.size() + back.Skipped.size() != exported.Written) std::abort();
  // Aiken holds no pictures; the others keep every one that no note speaks of.
  size_t pictures = 0;
  for (const questions::TImportedQuestion& imported : back.Questions) pictures += imported.PictureBytes.empty() ? 0 : 1;
  if (format.Format != questions::TExchangeFormat::efAiken && exported.Notes.empty() && back.Skipped.empty() &&
      exported.Written == bank.size() && pictures != WithPictures(bank))
    std::abort();
  if (const std::optional<std::filesystem::path> pictureFolder = questions::PictureFolderOf(format.Format, file)) {
    std::error_code ec;
    std::filesystem::remove_all(*pictureFolder, ec);
  }
  return 0;
}
