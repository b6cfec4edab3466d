#pragma once
// Painting a text section's lines: text pieces by font run, inline pictures in their place,
// floating ones queued to be painted over the text.
#include "htmlviewer/layout/TextSection.h"

namespace htmlviewer {

class TTextPainter {
public:
  TTextPainter(const TSection& section, TPaintContext& context) : section_(section), context_(context) {}
  void Paint();

private:
  TColor TextColor(const TFontObj& font) const;
  const TSection& section_;
  TPaintContext& context_;
};

}  // namespace htmlviewer
