#pragma once
// The program in the desktop's language: its own translation (translations/duzoruvuro_XX.qm in
// the data tree) and Qt's (qtbase_XX.qm, for Qt's file, print and message dialogs), loaded at
// start. The libraries without Qt get their texts through the same translation (common::Tr).
#include <filesystem>
#include <string>
#include <vector>

namespace editor {

struct TProgramLanguage {
  std::string Code;                  // the language loaded ("de", "pt_BR"); empty: English
  bool QtDialogsTranslated = false;  // Qt's own translation of that language was found
};

// The program's translation file of a language code.
std::filesystem::path TranslationFile(const std::filesystem::path& folder, const std::string& code);

// Loads the first of codes (in the desktop's order) that the program has a translation for, until
// an English one comes first, and installs it for tr() and common::Tr. Codes that name no
// translation are passed over; with none, the program stays in English.
TProgramLanguage LoadProgramLanguage(const std::filesystem::path& folder, const std::vector<std::string>& codes);

// Dates and times the libraries without Qt write (common::LocalDateTime) follow QLocale's default
// from now on: the desktop's locale, or the one the program set for the language chosen.
void UseLocaleForDates();

}  // namespace editor
