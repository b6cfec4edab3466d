// Arbitrary bytes as the user's settings file, read as the editor reads it at start: its remembered
// banks are stamped and opened, and the dictionaries its spelling lists name are opened. Whatever
// the names lead to (a pipe, /dev/zero, a folder, a huge file), each read is bounded and none
// waits; nothing is written outside the scratch file.
#include <cstdint>
#include <string>

#include "ScratchFile.h"
#include "common/FileStamp.h"
#include "common/RegistryStore.h"
#include "editor/EditorSession.h"
#include "editor/SpellSettings.h"
#include "questions/QuestionList.h"
#include "spell/core/SpellConfig.h"
#include "spell/core/WordChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::TScratchFile settings("fuzz-settings", ".ini");
  settings.Write(std::string_view(reinterpret_cast<const char*>(data), size));

  editor::TEditorSession session;
  session.Load(common::TRegistryStore(settings.Path()));
  for (const std::filesystem::path& bank : session.Recent.Items()) {
    try {
      (void)common::StampFile(bank, questions::MaxQuestionFileBytes);
      questions::TQuestionList list;
      list.LoadQuestionFile(bank);
    } catch (const std::exception&) {
    }
  }

  spell::TSpellConfig config;
  config.SetMacroValues({"duzoruvuro", "fuzz", "/nonexistent", "/nonexistent", "/nonexistent"});
  config.SetRegistryFile(settings.Path());
  config.SetProperties(editor::EditorConfigProperties());
  spell::TWordChecker checker;
  checker.Dictionaries().ReadOnly = true;  // never creates or writes a dictionary it is pointed at
  std::string told;
  checker.OnDictionariesLeftOut = [&told](const std::string& text) { told = text; };
  checker.Prepare(config);
  (void)checker.IsAcceptable("gear");
  config.Unload();
  return 0;
}
