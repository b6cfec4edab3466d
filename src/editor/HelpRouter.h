#pragma once
// Requests for help: the application's one help hook, and the router that takes it over and
// turns each request into a call on the help viewer (our help window, or the older viewer that
// this platform does not have).
#include <cstdint>
#include <functional>
#include <string>

namespace editor {

// The help command numbers that requests carry.
enum THelpCommand : uint32_t {
  HELP_CONTEXT = 1,
  HELP_QUIT = 2,
  HELP_CONTENTS = 3,
  HELP_CONTEXTPOPUP = 8,
  HELP_FINDER = 11,
  HELP_SETPOPUP_POS = 13,
  HELP_TAB = 15,
  HELP_KEY = 257,
  HELP_PARTIALKEY = 261,
};

// A request's data: a number (a context, a tab, a packed position) or a keyword.
struct THelpData {
  int64_t Number = 0;
  std::string Keyword;
};

// Called for a request; clears callHelp once the request is handled and returns whether it succeeded.
using THelpHandler = std::function<bool(uint32_t command, const THelpData& data, bool& callHelp)>;

// The application's side of help: its help file and its single help hook.
class THelpApplication {
public:
  std::string HelpFile;
  THelpHandler OnHelp;
  // The help file of the window that is active, when it has one of its own.
  std::function<std::string()> ActiveFormHelpFile;
  // Passes a request to the hook; a request nobody handled does nothing and fails.
  bool HelpCommand(uint32_t command, const THelpData& data);
  bool HelpContext(int64_t context) { return HelpCommand(HELP_CONTEXT, {context, {}}); }
};

struct THelpPoint {
  int32_t X = 0, Y = 0;
  bool operator==(const THelpPoint&) const = default;
};

// What a context pop-up shows, and where.
struct THelpPopup {
  int32_t StructSize = 52;
  uint32_t Topic = 0;
  THelpPoint Position;
  int32_t ForeColor = -1, BackColor = -1;  // the defaults
  int32_t Margins[4] = {-1, -1, -1, -1};
  std::string Font = "MS Sans Serif, 8";
};

// The help viewers. Every call gives whether it succeeded.
class IHelpViewer {
public:
  virtual ~IHelpViewer() = default;
  // Makes the help viewer ready; false when there is no help to show.
  virtual bool Load() = 0;
  virtual bool DisplayContents(const std::string& file) = 0;
  virtual bool DisplayIndex(const std::string& file, const std::string& keyword) = 0;
  virtual bool DisplayContext(const std::string& file, int64_t context) = 0;
  // file is empty, or the help file, "::/" and the name of its pop-up texts.
  virtual bool DisplayPopup(const std::string& file, const THelpPopup& popup) = 0;
  virtual bool CloseAll() = 0;
  // The older viewer, for a help file with the ".hlp" extension.
  virtual bool WinHelp(const std::string& file, uint32_t command, const THelpData& data) = 0;
  virtual THelpPoint MousePosition() = 0;
};

enum THelpType { htWinhelp, htHTMLhelp, htMixedMode };
enum TShowType { stDefault, stMain, stPopup };

class THelpRouter {
public:
  // Installs the router as the application's help hook. Only one router may exist at a time.
  THelpRouter(THelpApplication& application, IHelpViewer& viewer);
  ~THelpRouter();
  THelpRouter(const THelpRouter&) = delete;
  THelpRouter& operator=(const THelpRouter&) = delete;

  THelpType HelpType() const { return helpType_; }
  // Switching to a type that uses the help window gets it ready at once.
  void SetHelpType(THelpType type);
  TShowType ShowType = stDefault;
  std::string Helpfile;  // used instead of the application's when set
  std::string CHMPopupTopics = "CSHelp.txt";
  THelpHandler OnHelp;   // asked first
  bool ValidateID = false;

  bool HtmlHelpAvailable();
  void HelpContents();
  void HelpSearch(const std::string& keyword);

  // The help file of the last request that went to the help window.
  const std::string& LastHelpFile() const { return lastHelpFile_; }

private:
  bool Route(uint32_t command, const THelpData& data, bool& callHelp);
  bool ToHtmlHelp(uint32_t command, const THelpData& data, const std::string& file);
  bool Popup(THelpPoint position, uint32_t topic, const std::string& file);
  std::string RequestFile() const;

  THelpApplication& application_;
  IHelpViewer& viewer_;
  THelpHandler previous_;
  THelpType helpType_ = htWinhelp;
  THelpPoint popupPosition_;
  bool loaded_ = false;
  std::string lastHelpFile_;
};

}  // namespace editor
