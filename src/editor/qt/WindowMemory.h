#pragma once
// The main window's place, size, state and splitters, remembered between sessions.
#include <QMainWindow>
#include <QSplitter>

#include <vector>

#include "editor/EditorSession.h"

namespace editor {

// Puts the window where the session left it, on the screen it opens on, and the splitters as they
// were; does nothing for what the session does not hold.
void RestoreWindow(QMainWindow& window, const std::vector<QSplitter*>& splitters, const TEditorSession& session);
void RememberWindow(const QMainWindow& window, const std::vector<QSplitter*>& splitters, TEditorSession& session);

// The least size a window is brought back at: its list, text and buttons can be used.
inline const QSize UsableWindowSize(640, 480);

// Moves and resizes a window that is not maximised so that it lies wholly in the available area of
// its screen (a screen of fewer pixels, or one scaled up, may be smaller than the window), at least
// UsableWindowSize where the screen has room for it.
void KeepOnScreen(QWidget& window);

}  // namespace editor
