// Arbitrary bytes as an INI file: reading never fails, and what is written reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  common::TIniFile ini;
  ini.Parse(bytes);
  for (const std::string& section : ini.SectionNames())
    for (const std::string& key : ini.KeyNames(section)) (void)ini.ReadString(section, key, "");
  ini.WriteString("Fuzz", "key", "value");
  const std::string text = ini.Text();
  common::TIniFile again;
  again.Parse(text);
  if (again.ReadString("fuzz", "KEY", "") != "value") std::abort();
  const std::string second = again.Text();
  common::TIniFile third;
  third.Parse(second);
  if (third.Text() != second) std::abort();
  return 0;
}
