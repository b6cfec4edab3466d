#pragma once
// What a panel of the main window reaches: the controller whose state it shows, and the way to
// hand it the user's actions.
#include <functional>

#include "editor/EditController.h"

namespace editor {

using TEditCommand = std::function<void(TEditController&)>;

class IPanelHost {
public:
  virtual ~IPanelHost() = default;
  // Runs a user's action on the controller, then shows the controller's state again.
  virtual void Command(const TEditCommand& command) = 0;
  // True while the widgets are being set from the controller: their signals then are not the user's.
  virtual bool Showing() const = 0;
  virtual TEditController& Controller() = 0;
};

}  // namespace editor
