#include "editor/qt/QtPlatform.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>

#include "htmlviewer/qt/PagePrinter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace editor {

namespace {

QString ToQt(const fs::path& path) { return QString::fromStdString(path.string()); }
fs::path FromQt(const QString& path) { return fs::path(path.toStdString()); }

std::optional<fs::path> Run(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FromQt(dialog.selectedFiles().first());
}

void Configure(QFileDialog& dialog, const TFileDialog& settings) {
  dialog.setWindowTitle(QString::fromStdString(settings.Title));
  dialog.setDirectory(ToQt(settings.InitialDir));
  dialog.setNameFilter(QtFileFilter(settings.Filter));
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setSizeGripEnabled(true);
}

}  // namespace

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const qsizetype bracket = description.indexOf(u'(');
    if (bracket >= 0) description = description.left(bracket).trimmed();
    const QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    filters << description + " (" + patterns.join(u' ') + ")";
  }
  return filters.join(";;");
}

TMsgResult TQtMessages::Show(const std::string& text, TMsgIcon icon, TMsgButtons buttons) {
  QMessageBox box(parent_);
  box.setWindowTitle(QApplication::applicationName());
  QString shown = QString::fromStdString(text);
  shown.replace("\r\n", "\n");
  box.setText(shown);
  switch (icon) {
    case TMsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case TMsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case TMsgIcon::Confirmation: box.setIcon(QMessageBox::Question); break;
    case TMsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
  }
  switch (buttons) {
    case TMsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case TMsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case TMsgButtons::YesNoDefaultNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
      break;
    case TMsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return TMsgResult::OK;
    case QMessageBox::Yes: return TMsgResult::Yes;
    case QMessageBox::No: return TMsgResult::No;
    default: return buttons == TMsgButtons::YesNoCancel ? TMsgResult::Cancel : TMsgResult::No;
  }
}

std::optional<fs::path> TQtFileDialogs::OpenFile(const TFileDialog& settings) {
  QFileDialog dialog(parent_);
  Configure(dialog, settings);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Run(dialog);
}

std::optional<fs::path> TQtFileDialogs::SaveFile(const TFileDialog& settings) {
  QFileDialog dialog(parent_);
  Configure(dialog, settings);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  return Run(dialog);
}

std::optional<fs::path> TQtFileDialogs::OpenPicture(const TFileDialog& settings) {
  // Qt's own dialog; the platform dialog, where there is one, previews the pictures.
  return OpenFile(settings);
}

QPrinter& TQtPrinter::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool TQtPrinter::Print(const std::string& html) {
  QPrintDialog dialog(&Printer(), parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    htmlviewer::PrintHtmlPages(html, Printer(), serverRoot_);
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  return true;
}

void TQtPrinter::Setup() {
  QPageSetupDialog dialog(&Printer(), parent_);
  dialog.exec();
}

}  // namespace editor
