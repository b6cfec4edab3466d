/*
 * Shows the work's progress in a Qt dialog: Show makes a fresh window-modal dialog, Update sets
 * its stage and percent, and Hide destroys it. Each step processes pending events, so that the
 * dialog paints and Cancel reaches the work.
 */
#include "editor/qt/ProgressDialog.h"

#include <QCoreApplication>

namespace editor {

void TQtProgressView::Show(const std::string& title, const std::function<void()>& cancel) {
  dialog_ = std::make_unique<QProgressDialog>(QString(), tr("Cancel"), 0, 100, parent_);
  dialog_->setWindowTitle(QString::fromStdString(title));
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setMinimumDuration(0);  // the work's progress has already waited
  // Reaching 100 neither hides nor resets the dialog; only Hide ends it.
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->setMinimumWidth(360);
  QObject::connect(dialog_.get(), &QProgressDialog::canceled, dialog_.get(), cancel);
  dialog_->show();
  QCoreApplication::processEvents();
}

void TQtProgressView::Update(const std::string& text, int percent) {
  if (!dialog_) return;
  dialog_->setLabelText(QString::fromStdString(text));
  dialog_->setValue(percent);
  QCoreApplication::processEvents();
}

void TQtProgressView::Hide() { dialog_.reset(); }

}  // namespace editor
