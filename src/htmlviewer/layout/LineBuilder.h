#pragma once
// Breaking a text section into lines for the width that the floats leave at each line's height:
// where each line ends, its height and baseline, its indent by alignment, and where the floating
// pictures met on the way are placed.
#include <cstdint>

#include "htmlviewer/layout/TextSection.h"

namespace htmlviewer {

class TLineBuilder {
public:
  TLineBuilder(TSection& section, TLayoutContext& context, IndentManager& im)
      : section_(section), context_(context), im_(im) {}
  // Lays the section out at x, from y, in width; gives its height.
  int32_t LayOut(int32_t x, int32_t y, int32_t width, int32_t& maxWidth);

private:
  // Where the line that starts at pos ends, when fit characters fit on it; retryLower when the line
  // should move down past a float instead.
  int32_t FindLineEnd(int32_t pos, int32_t fit, int32_t y, bool& retryLower) const;
  void FinishLine(LineRec& line, int32_t x, int32_t y, bool firstLine, bool lastLine);
  // Room on the line for the inline pictures, panels and form controls in it.
  void MakeRoomForObjects(LineRec& line) const;
  // Where the form controls and the inline pictures and panels of a finished line stand in the document.
  void PlaceObjects(const LineRec& line) const;

  TSection& section_;
  TLayoutContext& context_;
  IndentManager& im_;
  int32_t firstIndent_ = 0;  // of the first line, in pixels
};

}  // namespace htmlviewer
