#pragma once
// The editor's platform interfaces on Qt: message boxes and file dialogs.
#include <QCoreApplication>
#include <QFrame>
#include <QPrinter>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorPlatform.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/qt/PagePrinter.h"

class QLabel;

namespace editor {

// A filter of description|pattern pairs as a Qt file dialog reads it:
// "All (*.png;*.bmp;)|*.png;*.bmp;" becomes "All (*.png *.bmp)".
QString QtFileFilter(const std::string& filter);

// The screen the application's windows open on.
class TQtScreen : public IScreen {
public:
  int ColorDepth() const override;
};

// Message boxes over the window. A notice (OK alone) given while the window is being built waits
// until the window shows, so that it appears over a window that can be used.
class TQtMessages : public IMessages {
public:
  explicit TQtMessages(QWidget* parent) : parent_(parent) {}
  TMsgResult Show(const std::string& text, TMsgIcon icon, TMsgButtons buttons, const std::string& title = {}) override;
  size_t Choose(const std::string& text, const std::vector<std::string>& buttons) override;

private:
  struct TNotice {
    std::string text, title;
    TMsgIcon icon;
  };
  TMsgResult ShowBox(const std::string& text, TMsgIcon icon, TMsgButtons buttons, const std::string& title);
  void ShowWaiting();
  void BringWindowForward() const;
  QWidget* parent_;
  std::vector<TNotice> waiting_;
};

// The platform's printers, printing to a PDF file among them, through the page printer.
class TQtPrinter : public IPrinter {
  Q_DECLARE_TR_FUNCTIONS(TQtPrinter)

public:
  TQtPrinter(QWidget* parent, std::string serverRoot, htmlviewer::TPageSettings page)
      : parent_(parent), serverRoot_(std::move(serverRoot)), page_(std::move(page)) {}
  bool HasInstalledPrinter() override;
  bool CanPrintToFile() override { return true; }  // Qt writes PDF files itself
  TPrintReport Print(const TPrintDocument& document, TPrintChoices& choices) override;
  void Setup() override;

private:
  QWidget* parent_;
  std::string serverRoot_;
  htmlviewer::TPageSettings page_;  // the printed page's fonts, colours and margins
  std::unique_ptr<QPrinter> printer_;  // kept, so that the set-up is remembered
  QPrinter& Printer();
  htmlviewer::TPrintRequest Request() const;
  void ShowPreview(const TPrintDocument& document, const questions::TPrintOptions& options, const QPrinter& chosen,
                   QWidget* parent);
};

// The picture dialog's preview: the file under the cursor, read by our own decoders, at the size
// the picture box will show it, with its actual size below.
class TPicturePreviewPane : public QFrame {
  Q_DECLARE_TR_FUNCTIONS(TPicturePreviewPane)

public:
  static constexpr int PreviewBox = 200;
  explicit TPicturePreviewPane(QWidget* parent);
  void Show(const fs::path& path);

private:
  TFilePictureLoader loader_;
  QLabel* picture_;
  QLabel* caption_;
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
