#pragma once
// Help as the editor uses it: the help router, set up as the program starts, behind the Help
// menu's "Contents" and "Search for Help On..." and the F1 key.
#include <cstdint>
#include <filesystem>

#include "editor/HelpRouter.h"

namespace editor {

namespace fs = std::filesystem;

// The help context of each part of the main window: F1 opens the page that Help/Contexts.txt
// gives for the number of the control that has the focus.
enum THelpContext : int64_t {
  hcMainWindow = 1000,
  hcToolBar = 1010,
  hcQuestionList = 1020,
  hcFilter = 1030,
  hcTopics = 1040,
  hcCorrectAnswer = 1050,
  hcPicture = 1060,
  hcTextTabs = 1070,
  hcTextBox = 1080,
  hcPreview = 1090,
  hcAbout = 1100,  // the page that the About box's link opens
  // The Help buttons of the spelling dialogs.
  hcSpellDialog = 1200,
  hcSpellOptions = 1210,
  hcDictionaries = 1220,
  hcDictionaryEdit = 1230,
};

class TEditorHelp {
public:
  // base is the program's folder; the help is Help/ZORido.chm below it (our help window reads
  // the pages in that folder).
  TEditorHelp(IHelpViewer& viewer, const fs::path& base);

  // "Contents" and "Search for Help On..." are offered only when there is help to show.
  bool MenuEnabled() const { return menuEnabled_; }
  void Contents() { Router.HelpContents(); }
  void Search() { Router.HelpSearch({}); }
  // Help on a part of the window; false when nothing could be shown.
  bool Context(int64_t context) { return Application.HelpContext(context); }

  THelpApplication Application;
  THelpRouter Router;

private:
  bool menuEnabled_ = false;
};

}  // namespace editor
