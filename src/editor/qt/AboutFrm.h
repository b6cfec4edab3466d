#pragma once
// The About box: the splash picture, the version line, a link to the program's own help page about
// itself, and OK.
#include <QCoreApplication>
#include <QDialog>
#include <filesystem>

class QLabel;
class QPushButton;

namespace editor {

// What the About box's link shows. It leads to the help page about the program (help context
// hcAbout): there is no web page to send readers to.
inline constexpr const char* AboutLinkText = QT_TRANSLATE_NOOP("TAboutFrm", "Duzoruvuro help: about this editor");

class TAboutFrm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TAboutFrm)

public:
  // base is the program's folder, where HTML/Images/Splash_NB.jpg is found.
  TAboutFrm(QWidget* owner, const std::filesystem::path& base);

  QLabel *Image1, *VersionLabel, *Label1, *Label4;
  QPushButton* SpeedButton1;  // OK
  // The link was clicked: the box closed so that its owner can show the help page.
  bool HelpLinkClicked = false;
};

}  // namespace editor
