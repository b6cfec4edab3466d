#pragma once
// The menu live spelling offers on a marked word, shared by the spell text box and the boxes live
// spelling is attached to: the speller's items as a Qt menu, opened at the word's lower left
// corner so that it never hides the word.
#include <QMenu>
#include <QPoint>
#include <functional>
#include <memory>

#include "spell/core/LiveSpeller.h"

namespace spell {

using TLiveMenuChoice = std::function<void(TSpellPopupOption option, int suggestion)>;

// The popup's items (suggestions, Ignore, Ignore All, Add, the submenus, Spelling...) as a menu
// named "LiveSpellMenu"; choose hears the item the user picks.
std::unique_ptr<QMenu> CreateLiveMenu(const TLivePopup& popup, QWidget* parent, const TLiveMenuChoice& choose);

// A host that shows the menu itself (OnPopupDoMenu) answers the choice: true when it did, and
// choose has then been told.
bool HostShowsLiveMenu(TLiveSpeller& live, const TLivePopup& popup, const TLiveMenuChoice& choose);

}  // namespace spell
