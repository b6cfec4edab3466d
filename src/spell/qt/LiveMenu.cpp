/*
 * Turns a TLivePopup's item tree into a QMenu, recursing into submenus, and lets a host that shows
 * its own menu answer first. Both routes report the pick through the same choose callback, as an
 * option and a suggestion index.
 */
#include "spell/qt/LiveMenu.h"

#include "spell/qt/Utf8Text.h"

namespace spell {
namespace {

void AddItems(QMenu& into, const std::vector<TLivePopup::TItem>& items, const TLiveMenuChoice& choose) {
  for (const TLivePopup::TItem& item : items) {
    if (item.separator) {
      into.addSeparator();
      continue;
    }
    if (!item.submenu.empty()) {
      AddItems(*into.addMenu(Qt8(item.caption)), item.submenu, choose);
      continue;
    }
    QAction* action = into.addAction(Qt8(item.caption));
    action->setEnabled(item.enabled);
    // The option and suggestion are copied into the lambda, which keeps them itself instead of
    // referring into items.
    const TSpellPopupOption option = item.option;
    const int suggestion = item.suggestion;
    QObject::connect(action, &QAction::triggered, &into, [choose, option, suggestion] { choose(option, suggestion); });
  }
}

}  // namespace

std::unique_ptr<QMenu> CreateLiveMenu(const TLivePopup& popup, QWidget* parent, const TLiveMenuChoice& choose) {
  auto menu = std::make_unique<QMenu>(parent);
  menu->setObjectName("LiveSpellMenu");
  AddItems(*menu, popup.items, choose);
  return menu;
}

bool HostShowsLiveMenu(TLiveSpeller& live, const TLivePopup& popup, const TLiveMenuChoice& choose) {
  if (!live.OnPopupDoMenu) return false;
  // A host that sets handled but leaves these untouched reports spCancel with suggestion -1.
  TSpellPopupOption option = spCancel;
  int suggestion = -1;
  bool handled = false;
  live.OnPopupDoMenu(popup, option, suggestion, handled);
  if (handled) choose(option, suggestion);
  return handled;
}

}  // namespace spell
