#pragma once
// The editor's look: the desktop's style, except for the two pictures that style reads from image
// files when the window first shows (the menu bar's arrows to menus that do not fit, and the
// frame of a group of buttons), which are drawn instead. Reading the first image file makes Qt load
// every image plugin on the system, which the editor, with decoders of its own, never uses
// otherwise.
#include <QProxyStyle>

namespace editor {

class TEditorStyle final : public QProxyStyle {
public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Gives the application the editor's style, unless it has it already.
void UseEditorStyle();

}  // namespace editor
