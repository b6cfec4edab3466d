// Feeds arbitrary bytes to the content package reader, as a zip file: it must open the package or
// refuse it with an exchange error, in bounded time and memory, and so must both QTI readers.
#include <cstdint>

#include "questions/exchange/ContentPackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const questions::TPictureLookup nothing = [](std::string_view) { return std::optional<std::string>(); };
  try {
    const questions::TContentPackage package(bytes, "fuzz.zip");
    for (const questions::TPackageResource& resource : package.Resources()) {
      try {
        (void)package.ReadXml(resource.Href);
        for (const std::string& file : resource.Files) (void)package.PicturesOf(resource.Href)(file);
      } catch (const questions::EPictureTooLarge&) {
      }
    }
  } catch (const questions::EExchangeError&) {
  }
  for (const auto read : {questions::ReadQti12, questions::ReadQti21}) {
    try {
      (void)read(bytes, "fuzz.zip", nothing, {});
    } catch (const questions::EExchangeError&) {
    }
  }
  return 0;
}
