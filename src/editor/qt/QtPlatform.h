#pragma once
// The editor's platform interfaces on Qt: message boxes and file dialogs.
#include <QString>
#include <QWidget>

#include "editor/EditorPlatform.h"

namespace editor {

// A filter of description|pattern pairs as a Qt file dialog reads it:
// "All (*.png;*.bmp;)|*.png;*.bmp;" becomes "All (*.png *.bmp)".
QString QtFileFilter(const std::string& filter);

class TQtMessages : public IMessages {
public:
  explicit TQtMessages(QWidget* parent) : parent_(parent) {}
  TMsgResult Show(const std::string& text, TMsgIcon icon, TMsgButtons buttons) override;

private:
  QWidget* parent_;
};

class TQtFileDialogs : public IFileDialogs {
public:
  explicit TQtFileDialogs(QWidget* parent) : parent_(parent) {}
  std::optional<fs::path> OpenFile(const TFileDialog& dialog) override;
  std::optional<fs::path> SaveFile(const TFileDialog& dialog) override;
  std::optional<fs::path> OpenPicture(const TFileDialog& dialog) override;

private:
  QWidget* parent_;
};

}  // namespace editor
