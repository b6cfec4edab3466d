/*
 * Gives a dialog's widgets the host's fonts: each descendant that shows listed or edited text
 * takes fonts.Text, each label, button, group box, tab widget or tab bar takes fonts.Controls, and
 * any other widget keeps its own font.
 */
#include "spell/qt/DialogFonts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace spell {
namespace {

bool ShowsText(const QWidget* widget) {
  // Tested before IsControl, so a widget that matched both would take the text font.
  return qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QComboBox*>(widget);
}

bool IsControl(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QTabWidget*>(widget) ||
         qobject_cast<const QTabBar*>(widget);
}

QFont ToQFont(const TSpellFont& font, const QFont& base) {
  QFont result = base;
  result.setFamily(QString::fromStdString(font.Name));
  // A negative height gives the characters' height, a positive one the cell's: both in pixels.
  if (font.Height != 0) result.setPixelSize(font.Height < 0 ? -font.Height : font.Height * 4 / 5);
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  result.setUnderline(font.Underline);
  result.setStrikeOut(font.StrikeOut);
  return result;
}

void Apply(QWidget& widget, const TSpellFont& font) {
  widget.setFont(ToQFont(font, widget.font()));
  // Without a colour the palette is left as it is.
  if (!font.Color) return;
  QPalette palette = widget.palette();
  const QColor color = QColor::fromRgb(*font.Color);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, color);  // disabled controls keep their grey
    palette.setColor(QPalette::Inactive, role, color);
  }
  widget.setPalette(palette);
}

}  // namespace


void ApplyDialogFonts(QWidget& dialog, const TDialogFonts& fonts) {
  if (!fonts.Use) return;
  // findChildren searches recursively, so controls inside group boxes and tab pages are reached
  // too.
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    if (ShowsText(widget)) Apply(*widget, fonts.Text);
    else if (IsControl(widget)) Apply(*widget, fonts.Controls);
  }
}

}  // namespace spell
