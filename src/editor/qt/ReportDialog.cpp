/*
 * Shows a text report in a modal dialog with a read-only box, an OK button and a Copy button.
 */
#include "editor/qt/ReportDialog.h"

#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

void TQtReportView::ShowReport(const std::string& title, const std::string& text) {
  QDialog dialog(parent_);
  dialog.setObjectName("ReportDialog");
  dialog.setWindowTitle(QString::fromStdString(title));
  QString report = QString::fromStdString(text);
  // Each \r\n pair becomes a single \n, so the box and the copied text hold one kind of line end.
  report.replace("\r\n", "\n");
  auto* box = new QPlainTextEdit(report, &dialog);
  box->setObjectName("ReportText");
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
  copy->setObjectName("CopyButton");
  // Copy puts the whole report on the clipboard, whatever is selected in the box.
  QObject::connect(copy, &QPushButton::clicked, &dialog, [report] { QGuiApplication::clipboard()->setText(report); });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(box);
  layout->addWidget(buttons);
  dialog.resize(620, 380);
  // The dialog lives on the stack and owns the box and buttons, so all of them go when ShowReport
  // returns.
  dialog.exec();
}

}  // namespace editor
