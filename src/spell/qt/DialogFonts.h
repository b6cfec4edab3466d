#pragma once
// The host's fonts for a spelling dialog: when the engine asks for them, the dialog's labels,
// buttons, check boxes, group boxes and pages take one, its lists, edits and combo boxes the other.
#include <QFont>

#include "spell/core/SpellFont.h"

class QWidget;

namespace spell {

QFont ToQFont(const TSpellFont& font, const QFont& base);
void ApplyDialogFonts(QWidget& dialog, const TDialogFonts& fonts);

}  // namespace spell
