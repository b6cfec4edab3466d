#pragma once
// The host's fonts for a spelling dialog: when the engine asks for them, the dialog's labels,
// buttons, check boxes, group boxes and pages take one, its lists, edits and combo boxes the other.
#include "spell/core/SpellFont.h"

class QWidget;

namespace spell {

void ApplyDialogFonts(QWidget& dialog, const TDialogFonts& fonts);

}  // namespace spell
