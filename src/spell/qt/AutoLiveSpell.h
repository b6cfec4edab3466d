#pragma once
// Live spelling for the text boxes of a program: attaches a TLiveTextDriver to the box named as
// LiveControl or, while AutoSpellWhenFocused, to each text box that gets the keyboard, and keeps
// the drivers' settings in step with its own: as they are set, and every 500 ms and at each
// change of the keyboard focus, when it follows the focused box.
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

  // What the component makes of live spelling; each change reaches the boxes as it is set.
  struct TSettings {
    bool LiveSpelling = true, LiveCorrect = true;
    // Take the on/off state from the options soLiveSpelling and soLiveCorrect (which are then
    // offered in the options dialog), not from the two switches alone.
    bool LiveSpellingOptions = true;
    TSpellPopupOptions LiveMenuOptions{spDialog, spAutoCorrect, spChangeAll, spAdd, spIgnoreAll, spIgnore, spReplace};
    bool LiveSpellingReadOnly = false;
    QColor LiveSpellingColor = Qt::red;
    // Kept for hosts that set it: Qt paints every widget through a back buffer already.
    bool DoubleBuffered = true;
    // Live spelling only in the box that has the keyboard.
    bool AutoSpellOnlyFocusedControl = false;
    // For every box: the menu opens as the right button goes down; the underline sits where each
    // line's pixels put its baseline.
    bool PopupOnRightButtonDown = false;
    bool MeasureUnderline = false;
  };
  const TSettings& Settings() const { return settings_; }
  void SetSettings(const TSettings& settings);
  // Attach to each text box that gets the keyboard (not to a spell text box, which has its own).
  bool AutoSpellWhenFocused = true;
  // Before live spelling changes a word of a box (Sender: the box).
  std::function<void(QWidget* box)> OnBeginEditing;
  // Each word live spelling judges, with its verdict (the answer changes nothing).
  std::function<void(const std::string& word, std::string& replacement, TWordCheckType& verdict)> OnWordCheck;
  // The menu's "Spelling...": the marked word of the box is selected; the host checks the
  // selection. Without a handler the menu does not offer it.
  void SetOnCheckSelection(std::function<void(QWidget* box)> handler);

  // Gives every box the settings (the timer does so too, as the focus moves).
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
  TSettings settings_;
  std::function<void(QWidget* box)> onCheckSelection_;
  QPointer<QWidget> liveControl_, lastFocused_;
  QTimer timer_;
};

}  // namespace spell
