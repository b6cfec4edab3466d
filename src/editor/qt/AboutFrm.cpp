/*
 * Builds the About box as a fixed-size window with hand-placed controls: a white sunken panel
 * holding the splash picture and the bold version line, then a help link, two lines of description
 * and a default OK button. The link sets HelpLinkClicked and accepts the dialog, so its owner
 * reads that flag after exec returns.
 */
#include "editor/qt/AboutFrm.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "editor/About.h"
#include "editor/EditorPlatform.h"
#include "htmlviewer/qt/QtCanvas.h"

namespace editor {

TAboutFrm::TAboutFrm(QWidget* owner, const std::filesystem::path& base)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("AboutFrm");
  setWindowTitle(tr("About"));
  setFixedSize(412, 341);
  QFont font("Arial");
  // Eight points at the screen's vertical DPI: at 96 dpi, 8 × 96 / 72 ≈ 10.67, rounded to 11
  // pixels.
  font.setPixelSize(qRound(8 * logicalDpiY() / 72.0));
  setFont(font);

  auto* panel = new QFrame(this);
  panel->setGeometry(17, 3, 379, 264);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel->setPalette(white);

  Image1 = new QLabel(panel);
  Image1->setObjectName("Image1");
  Image1->move(8, 2);
  try {
    // Loading may throw; the try keeps a bad picture from stopping the box from opening.
    const std::filesystem::path splash = SplashPicturePath(base);
    if (std::filesystem::exists(splash)) {
      TFilePictureLoader loader;
      const auto picture = loader.Load(splash);
      Image1->setPixmap(QPixmap::fromImage(htmlviewer::ToQImage(picture->Bitmap, picture->Mask.get())));
      // The label takes the picture's size; being a child of the panel, it shows only what fits
      // inside the panel.
      Image1->resize(Image1->pixmap().size());
    }
  } catch (const std::exception&) {
    // A damaged picture leaves the picture area empty, as a missing one does.
  }

  VersionLabel = new QLabel(QString::fromStdString(VersionLine()), panel);
  VersionLabel->setObjectName("VersionLabel");
  QFont bold = font;
  bold.setBold(true);
  VersionLabel->setFont(bold);
  VersionLabel->move(7, 242);
  // No layout is used, so each label is sized to its text with adjustSize after being placed with
  // move.
  VersionLabel->adjustSize();

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setText(
      QString("<a href=\"help\" style=\"color: #0000FF; text-decoration: underline\">%1</a>").arg(tr(AboutLinkText)));
  Label1->setTextFormat(Qt::RichText);
  // A modal box would keep the help window from taking input: it closes first.
  connect(Label1, &QLabel::linkActivated, this, [this] {
    HelpLinkClicked = true;
    accept();
  });
  Label1->setCursor(Qt::PointingHandCursor);
  Label1->move(15, 272);
  Label1->adjustSize();

  Label4 = new QLabel(tr("Orvane Educational Software\nQuestions on mechanisms for teachers"), this);
  Label4->setObjectName("Label4");
  Label4->move(17, 293);
  Label4->adjustSize();

  SpeedButton1 = new QPushButton(this);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setText(tr("OK"));
  SpeedButton1->setGeometry(292, 289, 93, 33);
  SpeedButton1->setDefault(true);
  connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
  SpeedButton1->setFocus();

  // The box is centred on the owner's frame; without an owner its place is left to the window
  // system.
  if (owner) move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
}

}  // namespace editor
