/*
 * Points the help application at Help/ZORido.chm, and enables the menu only when HTML help is
 * available.
 */
#include "editor/EditorHelp.h"

namespace editor {

TEditorHelp::TEditorHelp(IHelpViewer& viewer, const fs::path& base) : Router(Application, viewer) {
  Application.HelpFile = (base / "Help" / "ZORido.chm").string();
  const bool available = Router.HtmlHelpAvailable();
  Router.SetHelpType(htHTMLhelp);
  menuEnabled_ = available;
}

}  // namespace editor
