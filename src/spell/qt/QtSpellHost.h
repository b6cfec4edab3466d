#pragma once
// What a spelling check needs from the desktop, on Qt: message boxes, the nested event loop
// that waits for the user's commands, and the busy cursor.
#include <QPointer>
#include <QWidget>

#include "spell/core/CheckEngine.h"

namespace spell {

class TQtSpellHost : public ISpellHost {
public:
  explicit TQtSpellHost(QWidget* owner) : owner_(owner) {}
  ~TQtSpellHost() override;
  void ShowInformation(const std::string& title, const std::string& text) override;
  void ShowError(const std::string& title, const std::string& text) override;
  bool AskYesNo(const std::string& title, const std::string& text) override;
  void RunUntil(const std::function<bool()>& done) override;
  void SetBusy(bool busy) override;

private:
  QPointer<QWidget> owner_;
  bool busy_ = false;
};

}  // namespace spell
