/*
 * Builds an ordered, duplicate-free list of language codes from locale variables read through the
 * given getter. AddLocale turns each locale string into a code with its region and a bare language
 * code.
 */
#include "common/DesktopLanguage.h"

#include <algorithm>

namespace common {

namespace {

// "de_DE.UTF-8@euro" as "de_DE" and "de"; nothing for "C" and "POSIX".
void AddLocale(std::string locale, std::vector<std::string>& codes) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return;
  std::string language = locale.substr(0, locale.find('_'));
  if (language == "no") language = "nb";
  // "pt_BR" gives the region "_BR", so "pt_BR" is added before "pt". A locale with no '_' adds
  // only its language.
  const std::string region = locale.find('_') == std::string::npos ? std::string() : locale.substr(locale.find('_'));
  for (const std::string& code : {region.empty() ? std::string() : language + region, language})
    if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
}

}  // namespace

std::vector<std::string> DesktopLanguages(const TGetEnv& getEnv) {
  auto value = [&](const char* name) {
    const char* text = getEnv(name);
    return std::string(text ? text : "");
  };
  std::string locale;
  // A variable that is set but empty counts as unset, and the search moves on.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale.empty()) locale = value(name);
  const std::string bare = locale.substr(0, locale.find_first_of(".@"));
  if (bare == "C" || bare == "POSIX") return {};
  std::vector<std::string> codes;
  const std::string list = value("LANGUAGE");
  // Because of <=, the loop runs once even for an empty list. Empty pieces between colons are
  // dropped by AddLocale.
  for (size_t from = 0; from <= list.size();) {
    const size_t end = std::min(list.find(':', from), list.size());
    AddLocale(list.substr(from, end - from), codes);
    from = end + 1;
  }
  AddLocale(locale, codes);
  return codes;
}

}  // namespace common
