/*
 * Checks which language codes DesktopLanguages reads from the environment. A map lookup stands in
 * for getenv, and each case pairs an environment with the codes expected, in order. The cases show
 * that LC_ALL outranks LC_MESSAGES, which outranks LANG. LANGUAGE's list comes first, but nothing
 * is returned when the chosen locale is C or POSIX. Each code with a region is followed by its
 * bare language.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "common/DesktopLanguage.h"

namespace {

using TEnv = std::map<std::string, std::string>;

std::vector<std::string> Languages(const TEnv& env) {
  // Returns nullptr for a name the map lacks, as getenv does for an unset variable.
  return common::DesktopLanguages([&](const char* name) -> const char* {
    const auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
}

using TCodes = std::vector<std::string>;

TEST(DesktopLanguage, FollowsGettextsOrder) {
  const struct {
    TEnv env;
    TCodes codes;
  } cases[] = {
      {{}, {}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
      {{{"LANG", "pt_BR.UTF-8"}}, {"pt_BR", "pt"}},
      {{{"LANG", "fr_FR.UTF-8@euro"}}, {"fr_FR", "fr"}},
      {{{"LANG", "no_NO.UTF-8"}}, {"nb_NO", "nb"}},  // Norwegian is Bokmål
      {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE"}}, {"ru_RU", "ru"}},
      {{{"LC_ALL", "cs_CZ"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "de_DE"}}, {"cs_CZ", "cs"}},
      {{{"LC_ALL", ""}, {"LANG", "da_DK"}}, {"da_DK", "da"}},  // set but empty counts as not set
      {{{"LANGUAGE", "sv:en"}, {"LANG", "de_DE.UTF-8"}}, {"sv", "en", "de_DE", "de"}},
      {{{"LANGUAGE", "nl"}, {"LANG", "C.UTF-8"}}, {}},  // the C locale: no translation at all
      {{{"LANGUAGE", "pl"}, {"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, {}},
      {{{"LANGUAGE", "it::es_ES"}}, {"it", "es_ES", "es"}},
  };
  // Each environment is spelled out next to a failure, so the case that broke can be told apart
  // from the rest.
  for (const auto& [env, codes] : cases) {
    std::string shown;
    for (const auto& [name, value] : env) shown += name + "=" + value + " ";
    EXPECT_EQ(codes, Languages(env)) << shown;
  }
}

}  // namespace
