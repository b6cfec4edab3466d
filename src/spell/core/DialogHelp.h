#pragma once
// The Help button of a spelling dialog: shown when the host gives the dialog a help context and a
// way to show help, and pressed to open the help page of that context.
#include <functional>

namespace spell {

struct TDialogHelp {
  int Context = 0;
  std::function<void(int context)> Show;

  bool Offered() const { return Context != 0 && Show != nullptr; }
  void Open() const {
    if (Offered()) Show(Context);
  }
};

}  // namespace spell
