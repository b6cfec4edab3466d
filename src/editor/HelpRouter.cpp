/*
 * Routes help requests from the application's single hook to the help viewer. The router's
 * constructor moves the existing hook aside and installs Route, and its destructor puts the old
 * hook back. The application must therefore outlive the router. A request goes HelpCommand → Route
 * → the router's own OnHelp → the previous hook, and reaches the viewer only when neither cleared
 * callHelp. The file-level instance pointer allows only one router at a time.
 */
#include "editor/HelpRouter.h"

#include "common/Exception.h"
#include "common/Files.h"

namespace editor {

namespace {

THelpRouter* instance = nullptr;

std::string WithExt(const std::string& file, const char* ext) { return common::ChangeFileExt(file, ext).string(); }

}  // namespace

// callHelp starts set so that the hook may clear it. With no hook installed, the request fails.
bool THelpApplication::HelpCommand(uint32_t command, const THelpData& data) {
  bool callHelp = true;
  return OnHelp ? OnHelp(command, data, callHelp) : false;
}

THelpRouter::THelpRouter(THelpApplication& application, IHelpViewer& viewer)
    : application_(application), viewer_(viewer) {
  // The check comes before the hook is touched, so a second router throws and the first stays
  // installed.
  if (instance) throw common::Exception("Multiple instances of THelpRouter are not allowed");
  previous_ = std::move(application_.OnHelp);
  application_.OnHelp = [this](uint32_t command, const THelpData& data, bool& callHelp) {
    return Route(command, data, callHelp);
  };
  instance = this;
}

THelpRouter::~THelpRouter() {
  application_.OnHelp = std::move(previous_);
  instance = nullptr;
}

void THelpRouter::SetHelpType(THelpType type) {
  if (type == helpType_) return;
  helpType_ = type;
  if (type == htHTMLhelp || type == htMixedMode) HtmlHelpAvailable();
}

bool THelpRouter::HtmlHelpAvailable() {
  if (!loaded_) {
    try {
      // loaded_ stays false after a failure, so Load is tried again on the next request. Only
      // success is remembered.
      loaded_ = viewer_.Load();
    } catch (...) {
      loaded_ = false;  // no help is no reason to stop
    }
  }
  return loaded_;
}

void THelpRouter::HelpContents() { application_.HelpCommand(HELP_TAB, {0, {}}); }

void THelpRouter::HelpSearch(const std::string& keyword) {
  // The keyword is cut to its first 255 bytes. Number 0 makes HELP_TAB show the contents.
  application_.HelpCommand(HELP_KEY, {0, keyword.substr(0, 255)});
}

// Precedence: the router's Helpfile, then the active window's own file, then the application's
// HelpFile.
std::string THelpRouter::RequestFile() const {
  if (!Helpfile.empty()) return Helpfile;
  const std::string own = application_.ActiveFormHelpFile ? application_.ActiveFormHelpFile() : std::string();
  return own.empty() ? application_.HelpFile : own;
}

// Once a handler clears callHelp, its result is returned unchanged and the viewer is not called.
bool THelpRouter::Route(uint32_t command, const THelpData& data, bool& callHelp) {
  bool result = false;
  if (OnHelp) result = OnHelp(command, data, callHelp);
  if (callHelp && previous_) result = previous_(command, data, callHelp);
  if (!callHelp) return result;

  const std::string file = RequestFile();
  // stMain turns a pop-up into context help. The position request becomes 0, which the ".hlp"
  // branch counts as success without calling the viewer.
  if (ShowType == stMain) {
    if (command == HELP_CONTEXTPOPUP) command = HELP_CONTEXT;
    else if (command == HELP_SETPOPUP_POS) command = 0;
  }
  const bool popupCommand = command == HELP_CONTEXTPOPUP || command == HELP_SETPOPUP_POS;
  // In mixed mode, pop-up commands go to the older viewer with the ".hlp" file. All other commands
  // go to the help window with ".chm".
  if (helpType_ == htHTMLhelp || (helpType_ == htMixedMode && !popupCommand)) {
    if (!HtmlHelpAvailable()) return result;  // left to the application's own handling
    result = ToHtmlHelp(command, data, WithExt(file, ".chm"));
  } else {
    result = command == 0 || viewer_.WinHelp(WithExt(file, ".hlp"), command, data);
  }
  callHelp = false;
  return result;
}

bool THelpRouter::ToHtmlHelp(uint32_t command, const THelpData& data, const std::string& file) {
  lastHelpFile_ = file;
  switch (command) {
    case HELP_CONTEXT: return viewer_.DisplayContext(file, data.Number);
    case HELP_QUIT: return viewer_.CloseAll();
    case HELP_CONTENTS:
    case HELP_FINDER: return viewer_.DisplayContents(file);
    case HELP_TAB: return data.Number == 0 ? viewer_.DisplayContents(file) : viewer_.DisplayIndex(file, data.Keyword);
    case HELP_KEY:
    case HELP_PARTIALKEY: return viewer_.DisplayIndex(file, data.Keyword);
    case HELP_CONTEXTPOPUP: {
      // A zero position means none was set, so the mouse position is used. Resetting it afterwards
      // makes the next pop-up follow the mouse again.
      const THelpPoint at = popupPosition_ == THelpPoint{} ? viewer_.MousePosition() : popupPosition_;
      Popup(at, static_cast<uint32_t>(data.Number), file);
      popupPosition_ = {};
      return true;
    }
    case HELP_SETPOPUP_POS: {
      const auto packed = static_cast<uint32_t>(data.Number);
      // The low 16 bits are X and the high 16 bits are Y, both signed: 0x00C8FFF6 gives X -10 and
      // Y 200.
      popupPosition_ = {static_cast<int16_t>(packed & 0xFFFF), static_cast<int16_t>(packed >> 16)};
      return false;
    }
    default: return false;
  }
}

bool THelpRouter::Popup(THelpPoint position, uint32_t topic, const std::string& file) {
  if (!HtmlHelpAvailable()) return false;
  THelpPopup popup;
  popup.Topic = topic;
  popup.Position = position;
  // An emptied name falls back to "CSHelp.txt".
  if (CHMPopupTopics.empty()) CHMPopupTopics = "CSHelp.txt";
  // Topic 0 sends an empty file. Any other topic sends, for example, "help.chm::/CSHelp.txt".
  return viewer_.DisplayPopup(topic != 0 ? file + "::/" + CHMPopupTopics : std::string(), popup);
}

}  // namespace editor
