#pragma once
// What loading a page tells its host: the source before it is parsed, the LINK, SCRIPT and BGSOUND
// elements met on the way, style sheets and include directives to fill, and how far the work has come.
#include <functional>
#include <optional>
#include <string>

#include "htmlviewer/parse/Scanner.h"

namespace htmlviewer {

enum class TProgressStage { psStarting, psRunning, psEnding };

struct TPageEvents {
  // Before parsing; the handler may change the source.
  std::function<void(std::string& source)> OnParseBegin;
  std::function<void()> OnParseEnd;
  // A linked style sheet is needed: the handler gives its text, or nothing to leave it out. Without
  // a handler the sheet is read from the file its name leads to.
  std::function<std::optional<std::string>(const std::string& href)> OnhtStreamRequest;
  // A LINK element, its attributes as written.
  std::function<void(const std::string& rel, const std::string& rev, const std::string& href)> OnLink;
  // "<!--#command name=value -->": the text to read in its place.
  TIncludeHandler OnInclude;
  // A background sound to play, Loop times; with an empty source and terminate set: stop any sound.
  std::function<void(const std::string& source, int loop, bool terminate)> OnSoundRequest;
  // A META element, as it is parsed: its HTTP-EQUIV, NAME and CONTENT.
  std::function<void(const std::string& httpEquiv, const std::string& name, const std::string& content)> OnMeta;
  // A SCRIPT element: its NAME and LANGUAGE, and its text as written (line ends as CR LF).
  std::function<void(const std::string& name, const std::string& language, const std::string& script)> OnScript;
  // Loading counts as the first part of the work and laying out as the rest, in percent.
  std::function<void(TProgressStage stage, int percentDone)> OnProgress;
};

}  // namespace htmlviewer
