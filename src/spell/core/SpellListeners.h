#pragma once
// The notices a spell checker sends to everything that follows it (live-spelling boxes, a host's
// windows): options applied, settings changed, a word passed over by a check, and the choice made
// in the menu on a marked word.
#include <string>

#include "spell/core/EventList.h"
#include "spell/core/SpellPopupOptions.h"
#include "spell/core/WordEditState.h"

namespace spell {

// A choice from the menu on a marked word. Windows-1252 words.
struct TPopupResult {
  std::string word;         // the marked word
  std::string replacement;  // the word chosen, for Replace, Change All and Auto-Correct
  TSpellPopupOption option = spCancel;
};

struct TSpellListeners {
  TEventList<> OptionsApplied;
  TEventList<> ConfigChanged;
  // Before and after a check passes over a word (Ignore, Ignore All, Add).
  TEventList<TWordEditState, bool /*before*/> WordIgnored;
  TEventList<const TPopupResult&> PopupResult;
};

}  // namespace spell
