/*
 * Implements the spell host on Qt: message boxes owned by owner_, a nested QEventLoop that waits
 * until a condition holds, and a busy flag that pairs each override cursor with one restore.
 */
#include "spell/qt/QtSpellHost.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>

#include "spell/qt/Utf8Text.h"

namespace spell {

// Clears busy so an override cursor this host set is not left behind.
TQtSpellHost::~TQtSpellHost() { SetBusy(false); }

void TQtSpellHost::ShowInformation(const std::string& title, const std::string& text) {
  QMessageBox::information(owner_, Qt8(title), Qt8(text));
}

void TQtSpellHost::ShowError(const std::string& title, const std::string& text) {
  QMessageBox::critical(owner_, Qt8(title), Qt8(text));
}

bool TQtSpellHost::AskYesNo(const std::string& title, const std::string& text) {
  return QMessageBox::question(owner_, Qt8(title), Qt8(text), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TQtSpellHost::RunUntil(const std::function<bool()>& done) {
  // The busy cursor must not stay while the user is asked.
  const bool wasBusy = busy_;
  SetBusy(false);
  QEventLoop loop;
  while (!done()) loop.processEvents(QEventLoop::WaitForMoreEvents);
  SetBusy(wasBusy);
}

void TQtSpellHost::SetBusy(bool busy) {
  // Skipping repeats keeps the override and restore calls paired, since Qt stacks override
  // cursors.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

}  // namespace spell
