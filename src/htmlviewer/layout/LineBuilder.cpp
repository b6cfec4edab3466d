/*
 * Breaks one section's character buffer into lines. LayOut walks the buffer from the start. It
 * places the floats that begin a line and asks the section how many characters fit beside the
 * current floats. FindLineEnd then picks the break near that point, FinishLine sets the line's
 * height, indent and justification, and PlaceObjects positions the line's inline objects. Floats
 * met inside a line go to the indent manager below that line and narrow the lines that follow.
 * LayOut rewrites the section's position, lines and heights and advances the context's character
 * position by the section's length.
 */
#include "htmlviewer/layout/LineBuilder.h"

#include <algorithm>

namespace htmlviewer {

int32_t TLineBuilder::FindLineEnd(int32_t pos, int32_t fit, int32_t y, bool& retryLower) const {
  const int32_t n = static_cast<int32_t>(section_.Buff.size());
  auto absorbSpaces = [&](int32_t end) {
    while (end < n && section_.Buff[end] == u' ') ++end;
    return end;
  };
  // last is the final character that fits and next is the first that does not. The caller passes
  // pos + fit < n, so reading Buff[next] stays in range.
  const int32_t last = pos + fit - 1, next = pos + fit;
  const char16_t L = section_.Buff[last];
  const bool mayBreak = section_.Brk[last] == brYes;
  // Spaces after the break are taken into this line; FinishLine leaves them out of Used, so they
  // do not shift alignment.
  if ((IsPlaceholder(L) || L == u' ') && mayBreak) return absorbSpaces(last + 1);
  // A forced line break or a wide character ends the line after itself, whatever Brk says.
  if (L == LineBreakChar || IsWide(L)) return absorbSpaces(last + 1);
  if (section_.Buff[next] == u' ' && mayBreak) return absorbSpaces(last + 1);
  // The break goes before an object that did not fit; no spaces are absorbed.
  if (IsPlaceholder(section_.Buff[next]) && mayBreak) return last + 1;
  for (int32_t j = last; j >= pos; --j) {
    const char16_t c = section_.Buff[j];
    const bool opportunity = section_.Brk[j] == brYes && (IsPlaceholder(c) || c == u' ' || c == u'-' || c == u'?' ||
                                               (j + 1 < n && IsWide(section_.Buff[j + 1])));
    if (!opportunity) continue;
    // A break right after the first character would leave only that character on the line, so the
    // search gives up and treats the text as one long word.
    if (j == pos && !IsPlaceholder(c)) break;
    return absorbSpaces(j + 1);
  }
  // One word longer than the line. A float may leave a wider line lower down; otherwise a printed
  // line breaks the word where the line ends, and a line on screen runs on to the word's end.
  if (context_.LongWords == TLongWords::lwBreak) {
    if (im_.NextWiderY(y) > y) {
      retryLower = true;
      return pos;
    }
    return next;
  }
  int32_t end = next;
  // This finds where the overlong word ends. The scan stops after '-' or '?' and before an object,
  // line break, space or wide character, and only where Brk allows a break.
  for (; end < n; ++end) {
    const char16_t before = section_.Buff[end - 1], at = section_.Buff[end];
    if (section_.Brk[end - 1] != brYes) continue;
    if (before == u'-' || before == u'?' || IsPlaceholder(at) || at == LineBreakChar || at == u' ' || IsWide(at)) break;
  }
  // Room lower down wins over running on, and the scan's result is then not used.
  if (im_.NextWiderY(y) > y) {
    retryLower = true;
    return pos;
  }
  end = absorbSpaces(end);
  // A line break right after the word belongs to this line, so it does not start an empty line.
  if (end < n && section_.Buff[end] == LineBreakChar) ++end;
  return end;
}

void TLineBuilder::FinishLine(LineRec& line, int32_t x, int32_t y, bool firstLine, bool lastLine) {
  const int32_t end = line.Start + line.Count;
  int32_t height = 0, descent = 0;
  bool onlyPlaceholders = true;
  // Heights come from the fonts of text only, taken one font run at a time. Objects are added
  // later by MakeRoomForObjects.
  for (int32_t i = line.Start; i < end;) {
    const char16_t ch = section_.Buff[i];
    if (ch == ImageChar || ch == ControlChar || ch == LineBreakChar) {
      ++i;
      continue;
    }
    onlyPlaceholders = false;
    const TFontObj& font = section_.FontAt(i);
    height = std::max(height, font.LineHeight);
    descent = std::max(descent, font.Metrics.Descent);
    i = std::min(end, section_.NextFontChange(i));
  }
  // A line that holds only a line break still gets its font's height, so blank lines keep their
  // height.
  if (onlyPlaceholders && line.Count == 1 && section_.Buff[line.Start] == LineBreakChar) {
    height = section_.FontAt(line.Start).LineHeight;
    descent = section_.FontAt(line.Start).Metrics.Descent;
  }
  line.LineHeight = height;
  line.Descent = descent;
  if (section_.LineHeightProp >= 0) {
    const int32_t d = section_.LineHeightProp - height;
    // The difference is split with the odd pixel below. Example: a property of 20 with a height of
    // 15 gives 2 above and 3 below; -5 gives -2 above and -3 below.
    line.SpaceBelow = d - d / 2;
    line.SpaceAbove = d / 2;
  }
  MakeRoomForObjects(line);
  int32_t usedEnd = end;
  while (usedEnd > line.Start && (section_.Buff[usedEnd - 1] == u' ' || section_.Buff[usedEnd - 1] == LineBreakChar)) --usedEnd;
  const int32_t used = section_.WidthOf(line.Start, usedEnd - line.Start);
  line.Used = used;
  const int32_t indent = firstLine ? firstIndent_ : 0;
  const int32_t left = im_.LeftEdge(y) + indent, right = im_.RightEdge(y);
  switch (section_.Justify) {
    // Example: left 0, right 400, used 100 and x 0 give an indent of 150.
    case jCenter: line.LineIndent = (left + right - used) / 2 - x; break;
    case jRight: line.LineIndent = right - x - used; break;
    default: line.LineIndent = left - x;
  }
  // The last line is not stretched. The count stops before the last used character, so only spaces
  // between words are counted.
  if (section_.Justify == jFull && !lastLine) {
    line.Extra = std::max(0, right - left - used);
    for (int32_t i = line.Start; i + 1 < usedEnd; ++i)
      if (section_.Buff[i] == u' ') ++line.Spaces;
    if (line.Spaces == 0) line.Extra = 0;  // nothing to stretch: no division by zero when drawing
  }
  line.Top = y;
  line.DrawHeight = line.Total();
}

void TLineBuilder::MakeRoomForObjects(LineRec& line) const {
  for (int32_t i = line.Start; i < line.Start + line.Count; ++i) {
    if (section_.Buff[i] == ImageChar) {
      const TFloatingObj* object = section_.ObjectAt(i);
      // Floating objects are skipped because they sit beside the lines and do not make a line
      // taller.
      if (object && !object->Floating()) TInlineBox::Of(*object).MakeRoom(line, section_.FontAt(i));
    } else if (section_.Buff[i] == ControlChar) {
      if (const TFormControlObj* control = section_.ControlAt(i)) TInlineBox::Of(*control).MakeRoom(line, section_.FontAt(i));
    }
  }
}

void TLineBuilder::PlaceObjects(const LineRec& line) const {
  if (section_.Controls.empty() && section_.Objects.empty()) return;
  int32_t spaces = 0;
  // The width before each placeholder is added one segment at a time, so each character is
  // measured once. measured is set to the placeholder's index, so its own width falls into the
  // next segment.
  int64_t before = 0;  // the width of the line up to measured
  int32_t measured = line.Start;
  for (int32_t i = line.Start; i < line.Start + line.Count; ++i) {
    if (section_.Buff[i] == u' ') ++spaces;
    if (!IsPlaceholder(section_.Buff[i])) continue;
    before += section_.WidthOf(measured, i - measured);
    measured = i;
    // Justified lines spread their extra pixels over the spaces before the object as well.
    const int32_t extra = line.Spaces > 0 ? static_cast<int32_t>(static_cast<int64_t>(line.Extra) * std::min(spaces, line.Spaces) / line.Spaces) : 0;
    const int64_t left = int64_t{section_.X} + line.LineIndent + before + extra;
    if (section_.Buff[i] == ImageChar) {
      TFloatingObj* object = section_.ObjectAt(i);
      // Floating objects have already been placed by LayOut.
      if (!object || object->Floating()) continue;
      object->DrawX = AddClamped(left, object->HSpace);
      object->DrawY = section_.ImageTop(line, *object);
      object->Placed = true;
      continue;
    }
    TFormControlObj* control = section_.ControlAt(i);
    if (!control) continue;
    control->Left = AddClamped(left, control->SpaceLeft);
    control->Top = section_.ControlTop(line, *control);
    control->Placed = true;
  }
}

int32_t TLineBuilder::LayOut(int32_t x, int32_t y, int32_t width, int32_t& maxWidth) {
  section_.X = x;
  section_.Width = width;
  section_.StartCurs = context_.CharPos;
  section_.YDraw = section_.DrawTop = y;
  section_.Lines.clear();
  const int32_t n = static_cast<int32_t>(section_.Buff.size());
  int32_t top = y;
  // Clearing starts the first line below the cleared floats.
  if (section_.Clear) top = std::max(top, im_.ClearY(section_.Clear) - 1);
  if (n == 0) {
    section_.SectionHeight = section_.DrawHeight = top - y;
    // An empty preformatted section still takes its first font's size in height, so an empty PRE
    // line shows.
    if (section_.Preformatted && !section_.Fonts.empty()) section_.SectionHeight = section_.DrawHeight = section_.Fonts.front().Font->Font.Info.Size;
    section_.DrawBot = y + section_.DrawHeight;
    context_.CharPos += section_.Len;
    return section_.SectionHeight;
  }
  // The narrower of the room at y and the given width; objects are sized and percentages taken
  // from this.
  const int32_t available = std::min(im_.RightEdge(y) - im_.LeftEdge(y), width);
  // A percentage indent is a share of this layout's width; the section keeps the percentage.
  firstIndent_ = section_.IndentPercent
                     ? static_cast<int32_t>(static_cast<int64_t>(available) * section_.FirstLineIndent / 100)
                     : section_.FirstLineIndent;
  maxWidth = std::max(maxWidth, available);
  // Each object is laid out before breaking lines, because CountThatFits and MakeRoom need its
  // size; Placed is reset so that only the objects placed this time count.
  for (auto& object : section_.Objects) {
    object->LayOut(available);
    object->Placed = false;
    maxWidth = std::max(maxWidth, object->BoxWidth());
  }
  int32_t floatBottom = 0;
  int32_t pos = 0;
  int32_t lineY = top;
  bool first = true;
  while (pos < n) {
    // A floating image that starts the line is placed at once; the line then fits beside it.
    while (pos < n && section_.Buff[pos] == ImageChar && section_.ObjectAt(pos) && section_.ObjectAt(pos)->Floating()) {
      TFloatingObj* image = section_.ObjectAt(pos);
      image->FloatX = im_.AddFloatImage(image->Align == iaLeft, lineY, image->BoxWidth(), image->BoxHeight(), image->HSpace);
      image->DrawY = lineY + image->VSpace;
      image->Placed = true;
      floatBottom = std::max(floatBottom, lineY + image->BoxHeight());
      ++pos;
      // A float as the last character still gets a line of its own, so the section's lines cover
      // it.
      if (pos == n) {
        section_.Lines.push_back(LineRec{pos - 1, 1});
        FinishLine(section_.Lines.back(), x, lineY, first, true);
      }
    }
    if (pos >= n) break;
    const int32_t indent = first ? firstIndent_ : 0;
    const int32_t room = im_.RightEdge(lineY) - (im_.LeftEdge(lineY) + indent);
    // On screen a preformatted line runs on and the window scrolls; paper has no scroll bar, so
    // there it breaks where the page ends, as an overlong word does.
    const bool runsOn = section_.Preformatted && context_.LongWords != TLongWords::lwBreak;
    int32_t fit = runsOn ? n - pos : section_.CountThatFits(pos, room);
    // When nothing fits beside the floats here, the line moves down to where the room widens.
    if (fit == 0 && im_.NextWiderY(lineY) > lineY) {
      lineY = im_.NextWiderY(lineY);
      continue;
    }
    // At least one character is taken, so the loop always advances even with no room.
    fit = std::max(fit, 1);
    int32_t end;
    if (pos + fit >= n) {
      end = n;
    } else {
      bool retryLower = false;
      end = FindLineEnd(pos, fit, lineY, retryLower);
      // NextWiderY is larger than lineY here, so retrying moves down and cannot loop in place.
      if (retryLower) {
        lineY = im_.NextWiderY(lineY);
        continue;
      }
    }
    if (end < n && IsHighSurrogate(section_.Buff[end - 1])) ++end;  // never split a surrogate pair
    LineRec line{pos, end - pos};
    FinishLine(line, x, lineY, first, end >= n);
    maxWidth = std::max(maxWidth, line.LineIndent + line.Used);
    PlaceObjects(line);
    section_.Lines.push_back(line);
    // The next line's top, clamped so that very tall lines do not overflow.
    lineY = AddClamped(lineY, line.Total());
    // Floating images met inside the line are placed below it.
    for (int32_t i = pos; i < end; ++i) {
      TFloatingObj* image = section_.Buff[i] == ImageChar ? section_.ObjectAt(i) : nullptr;
      if (!image || !image->Floating() || i == pos) continue;
      image->FloatX = im_.AddFloatImage(image->Align == iaLeft, lineY, image->BoxWidth(), image->BoxHeight(), image->HSpace);
      image->DrawY = lineY + image->VSpace;
      image->Placed = true;
      floatBottom = std::max(floatBottom, lineY + image->BoxHeight());
    }
    pos = end;
    first = false;
  }
  section_.SectionHeight = lineY - y;
  // Floats may hang below the last line; DrawHeight covers them, while SectionHeight advances the
  // flow.
  section_.DrawHeight = std::max(section_.SectionHeight, floatBottom - y);
  section_.DrawBot = y + section_.DrawHeight;
  // Only the first section with lines sets the baseline, because later ones find it no longer
  // negative.
  if (context_.FirstLineBaseline && *context_.FirstLineBaseline < 0 && !section_.Lines.empty()) {
    *context_.FirstLineBaseline = section_.Lines.front().Baseline();
  }
  context_.CharPos += section_.Len;
  return section_.SectionHeight;
}

}  // namespace htmlviewer
