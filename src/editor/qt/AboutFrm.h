#pragma once
// The About box: the splash picture, the version line, a link to the maker's web page and OK.
#include <QDialog>
#include <filesystem>

class QLabel;
class QPushButton;

namespace editor {

// Where the About box's link leads.
inline constexpr const char* MakerWebPage = "https://www.orvane.example/duzoruvuro/";

class TAboutFrm : public QDialog {
public:
  // base is the program's folder, where HTML/Images/Splash_NB.jpg is found.
  TAboutFrm(QWidget* owner, const std::filesystem::path& base);

  QLabel *Image1, *VersionLabel, *Label1, *Label4;
  QPushButton* SpeedButton1;  // OK
};

}  // namespace editor
