/*
 * Looks up entries of a fixed language table, either by a typed code or by a numeric language id.
 * Codes are compared after lower-casing and turning '_' into '-', first as a whole and then by the
 * part before the first '-', so a bare language or an unlisted country still finds its row.
 */
#include "spell/core/DictionaryLanguages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace spell {
namespace {

constexpr std::array<TDictionaryLanguage, 14> Languages = {{
    {"en-GB", 2057, "British", "British English", ltEnglish},
    {"sv", 1053, "Swedish", "Swedish", ltSwedish},
    {"pt-BR", 1046, "BrazilianPortuguese", "Brazilian Portuguese", ltBrPort},
    {"af", 1078, "Afrikaans", "Afrikaans", ltAfrikaans},
    {"de", 1031, "German", "German", ltGerman},
    {"es", 3082, "Spanish", "Spanish", ltSpanish},
    {"ru", 1049, "Russian", "Russian", ltRussian},
    {"cs", 1029, "Czech", "Czech", ltCzech},
    {"nl", 1043, "Dutch", "Dutch", ltDutch},
    {"da", 1030, "Danish", "Danish", ltDanish},
    {"pl", 1045, "Polish", "Polish", ltPolish},
    {"nb", 1044, "NorwegianBokmal", "Norwegian Bokm\xC3\xA5l", ltNorwegianBok},
    {"fr", 1036, "French", "French", ltFrench},
    {"it", 1040, "Italian", "Italian", ltItalian},
}};

// Lower-cases byte by byte, going through unsigned char so that bytes above 127 are valid for
// tolower, and maps '_' to '-': "PT_br" becomes "pt-br".
std::string Normalised(std::string_view code) {
  std::string out;
  for (const char c : code) out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::span<const TDictionaryLanguage> DictionaryLanguages() { return Languages; }

const TDictionaryLanguage* FindDictionaryLanguage(std::string_view code) {
  std::string wanted = Normalised(code);
  // Norwegian codes are folded first, so "no", "no-NO" and "nb-NO" all become "nb" and match in
  // the exact pass.
  if (wanted == "no" || wanted.starts_with("no-") || wanted.starts_with("nb-")) wanted = "nb";
  for (const TDictionaryLanguage& language : Languages)
    if (Normalised(language.code) == wanted) return &language;
  // A bare language, or a country the table does not name, finds the language's one dictionary.
  const std::string bare = wanted.substr(0, wanted.find('-'));
  // The first row whose own prefix matches wins: "en-US" has no exact row, so its prefix "en"
  // finds "en-GB".
  for (const TDictionaryLanguage& language : Languages)
    if (Normalised(language.code).substr(0, Normalised(language.code).find('-')) == bare) return &language;
  return nullptr;
}

const TDictionaryLanguage* DictionaryLanguageOfId(uint32_t languageId) {
  const auto found = std::find_if(Languages.begin(), Languages.end(), [&](const TDictionaryLanguage& language) {
    // Only the low ten bits take part, so 2057 and any other id whose low ten bits are 9 both find
    // the en-GB row.
    return (language.languageId & 0x3FF) == (languageId & 0x3FF);
  });
  return found == Languages.end() ? nullptr : &*found;
}

}  // namespace spell
