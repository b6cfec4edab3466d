#pragma once
// Live spelling for the text boxes of a program: attaches a TLiveTextDriver to the box named as
// LiveControl or, while AutoSpellWhenFocused, to each text box that gets the keyboard, and keeps
// the drivers' settings in step with its own. Every 500 ms, and at each change of the keyboard
// focus, it follows the focused box and pushes its settings to the drivers.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "spell/core/CheckEngine.h"
#include "spell/core/SpellPopupOptions.h"
#include "spell/qt/LiveTextDriver.h"

namespace spell {

class TAutoLiveSpell : public QObject {
public:
  static constexpr const char* Version = TCheckEngine::Version;
  static constexpr int FollowInterval = 500;  // ms

  TAutoLiveSpell(TWordChecker& checker, TSpellConfig& config, QObject* parent = nullptr);
  ~TAutoLiveSpell() override;

  // The box live spelling is attached to; attaching one stops following the focus. None detaches.
  void SetLiveControl(QWidget* box);
  QWidget* LiveControl() const { return liveControl_; }

  // The settings; after changing them, PushSettings (the timer pushes them too).
  bool LiveSpelling = true, LiveCorrect = true;
  // Take the on/off state from the options soLiveSpelling and soLiveCorrect (which are then
  // offered in the options dialog), not from the two switches alone.
  bool LiveSpellingOptions = true;
  TSpellPopupOptions LiveMenuOptions{spDialog, spAutoCorrect, spChangeAll, spAdd, spIgnoreAll, spIgnore, spReplace};
  bool LiveSpellingReadOnly = false;
  QColor LiveSpellingColor = Qt::red;
  // Kept for hosts that set it: Qt paints every widget through a back buffer already.
  bool DoubleBuffered = true;
  // Attach to each text box that gets the keyboard (not to a spell text box, which has its own).
  bool AutoSpellWhenFocused = true;
  // Live spelling only in the box that has the keyboard.
  bool AutoSpellOnlyFocusedControl = false;
  // Before live spelling changes a word of a box (Sender: the box).
  std::function<void(QWidget* box)> OnBeginEditing;
  // Each word live spelling judges, with its verdict (the answer changes nothing).
  std::function<void(const std::string& word, std::string& replacement, TWordCheckType& verdict)> OnWordCheck;

  void PushSettings();
  // The driver attached to a box, if any.
  TLiveTextDriver* DriverFor(const QWidget* box) const;
  size_t DriverCount() const { return drivers_.size(); }

private:
  void Attach(QWidget* box);
  void Detach(QWidget* box);
  void FollowFocus();

  TWordChecker& checker_;
  TSpellConfig& config_;
  std::map<const QWidget*, std::unique_ptr<TLiveTextDriver>> drivers_;
  QPointer<QWidget> liveControl_, lastFocused_;
  QTimer timer_;
};

}  // namespace spell
