/*
 * Keeps one TLiveTextDriver per attached text box in drivers_, keyed by the box, and copies the
 * component's TSettings onto each of them. Boxes come in through SetLiveControl or, while
 * AutoSpellWhenFocused holds, through FollowFocus when a new box takes the keyboard. They leave
 * through Detach or when the box is destroyed. PushSettings runs after each setter, on every 500
 * ms tick and on every focus change, and resets a driver's marks only when its on/off state,
 * FollowOptions or MeasureUnderline really changed.
 */
#include "spell/qt/AutoLiveSpell.h"

#include <QAbstractScrollArea>
#include <QApplication>

#include "spell/qt/SpellTextBox.h"

namespace spell {

TAutoLiveSpell::TAutoLiveSpell(TWordChecker& checker, TSpellConfig& config, QObject* parent)
    : QObject(parent), checker_(checker), config_(config) {
  connect(&timer_, &QTimer::timeout, this, [this] { FollowFocus(); });
  timer_.start(FollowInterval);
  connect(qApp, &QApplication::focusChanged, this, [this] { FollowFocus(); });
}

TAutoLiveSpell::~TAutoLiveSpell() = default;

void TAutoLiveSpell::SetSettings(const TSettings& settings) {
  settings_ = settings;
  PushSettings();
}

void TAutoLiveSpell::SetOnCheckSelection(std::function<void(QWidget* box)> handler) {
  onCheckSelection_ = std::move(handler);
  PushSettings();
}

void TAutoLiveSpell::SetLiveControl(QWidget* box) {
  if (box == liveControl_) return;
  // Naming a box, or none, ends following the focus; boxes attached while the focus was followed
  // keep their drivers, as only the previous live control is detached.
  AutoSpellWhenFocused = false;
  // liveControl_ is a QPointer, so a box destroyed meanwhile reads as null here, and its driver
  // has already gone with it.
  if (liveControl_) Detach(liveControl_);
  liveControl_ = box;
  if (box) Attach(box);
  PushSettings();
}

TLiveTextDriver* TAutoLiveSpell::DriverFor(const QWidget* box) const {
  const auto found = drivers_.find(box);
  return found == drivers_.end() ? nullptr : found->second.get();
}

// One driver for a box, however often it is named; it goes when the box goes.
void TAutoLiveSpell::Attach(QWidget* box) {
  // A box the driver cannot handle, or one already attached, is left as it is, so Attach may be
  // called for the same box at every focus change.
  if (!TLiveTextDriver::CanDrive(box) || DriverFor(box)) return;
  auto* area = static_cast<QAbstractScrollArea*>(box);
  auto& driver = drivers_[box] = std::make_unique<TLiveTextDriver>(*area, checker_, config_);
  // The host's handlers are asked as they are when the box needs them.
  driver->OnBeginEditing = [this](QWidget* edited) {
    if (OnBeginEditing) OnBeginEditing(edited);
  };
  driver->OnCheckSelection = [this](QWidget* checked) {
    if (onCheckSelection_) onCheckSelection_(checked);
  };
  driver->Live().OnWordCheck = [this](const std::string& word, std::string& replacement, TWordCheckType& verdict) {
    if (OnWordCheck) OnWordCheck(word, replacement, verdict);
  };
  // destroyed is emitted from QObject's destructor, after the box's own class parts are gone; the
  // driver is told to forget the box before its unique_ptr deletes it.
  connect(box, &QObject::destroyed, this, [this, box] {
    const auto found = drivers_.find(box);
    if (found == drivers_.end()) return;
    found->second->Forget();
    drivers_.erase(found);
  });
}

void TAutoLiveSpell::Detach(QWidget* box) {
  // erase returns 0 for a box without a driver, and then there is no connection to cut either.
  if (!drivers_.erase(box)) return;
  // Cuts only this object's handlers for the box's destroyed signal, that is the one made in
  // Attach.
  disconnect(box, &QObject::destroyed, this, nullptr);
}

// The focused box gets live spelling when the component follows the focus.
void TAutoLiveSpell::FollowFocus() {
  QWidget* focused = QApplication::focusWidget();
  // Attaching happens only when the focus widget changes, not on every tick; a box attached this
  // way stays attached after it loses the focus.
  if (focused != lastFocused_) {
    lastFocused_ = focused;
    if (AutoSpellWhenFocused && TLiveTextDriver::CanDrive(focused) && !dynamic_cast<TSpellTextBox*>(focused))
      Attach(focused);
  }
  PushSettings();
}

void TAutoLiveSpell::PushSettings() {
  const TSettings& s = settings_;
  if (s.LiveSpellingOptions) {
    // The options that switch live spelling are offered wherever the options are followed.
    TConfigProperties properties = config_.Properties();
    TSpellOptions& available = properties.ConfigAvailableOptions;
    const TSpellOptions before = available;
    // Options are only ever added to the offered set, never taken away, and config_ is written
    // only when the set grew, not on every tick.
    if (s.LiveSpelling) available.Set(soLiveSpelling, true);
    if (s.LiveCorrect) available.Set(soLiveCorrect, true);
    if (!(available == before)) config_.SetProperties(properties);
  }
  // "Spelling..." needs a host that checks the selection.
  const TSpellPopupOptions menu = onCheckSelection_ ? s.LiveMenuOptions : s.LiveMenuOptions.Without({spDialog});
  for (const auto& [box, driver] : drivers_) {
    // With AutoSpellOnlyFocusedControl, a box without the keyboard gets both switches off; e.g.
    // focus moving from box A to box B turns A off and B on at the next push.
    const bool here = !s.AutoSpellOnlyFocusedControl || box == QApplication::focusWidget();
    TLiveSpeller& live = driver->Live();
    // Compared before the fields are written; colour, read-only, menu and popup-button changes are
    // applied without marking every word again.
    const bool changed = live.LiveSpelling != (s.LiveSpelling && here) || live.LiveCorrect != (s.LiveCorrect && here) ||
                         live.FollowOptions != s.LiveSpellingOptions || driver->MeasureUnderline != s.MeasureUnderline;
    live.LiveSpelling = s.LiveSpelling && here;
    live.LiveCorrect = s.LiveCorrect && here;
    live.FollowOptions = s.LiveSpellingOptions;
    live.MenuOptions = menu;
    driver->PopupOnRightButtonDown = s.PopupOnRightButtonDown;
    driver->MeasureUnderline = s.MeasureUnderline;
    driver->SetColour(s.LiveSpellingColor);
    driver->SetReadOnlySpelling(s.LiveSpellingReadOnly);
    if (changed) {
      live.MarkAllDirty();
      driver->Repaint();
    }
  }
}

}  // namespace spell
