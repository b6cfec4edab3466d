/*
 * Paints one laid-out text section inside the paint context's clip. It skips straight to the first
 * line that reaches the clip, then walks each line's characters, cutting the text into pieces at
 * font changes, placeholders, line breaks and selection edges. Inline pictures and form controls
 * are painted in the flow and move the pen by their box width. Floating pictures are only queued
 * on the context's draw list at their stored place. Justified lines share their extra pixels out
 * over the spaces piece by piece, and selected pieces are painted with their colours swapped.
 */
#include "htmlviewer/layout/TextPainting.h"

#include <algorithm>

namespace htmlviewer {

// A link shows in its visited or hovered colour.
TColor TTextPainter::TextColor(const TFontObj& font) const {
  if (!font.IsLink()) return PlainColor(font.Font.Info.Color);
  const bool visited = context_.IsVisited && context_.IsVisited(font.Link.Url);
  const bool hover = context_.HoverLink != 0 && font.Link.ID == context_.HoverLink;
  // Hover takes priority over visited when choosing among the four link colour variants; without a
  // visited callback, every link counts as unvisited.
  const int variant = hover ? (visited ? lfVisitedHover : lfHover) : visited ? lfVisited : lfLink;
  return PlainColor(font.LinkFonts[variant].Color);
}

void TTextPainter::Paint() {
  ICanvas& canvas = context_.Canvas;
  const TClipRect& clip = context_.Clip;
  const int32_t offset = context_.YOffset;
  // Nothing is painted for an empty section or one whose vertical extent misses the clip; clip
  // coordinates are the layout's minus the scroll offset.
  if (section_.Buff.empty() || !clip.Intersects(section_.DrawTop - offset, section_.DrawBot - offset)) return;
  // Lines follow each other down the page without overlapping: painting starts at the first one
  // that reaches the clip, so a long paragraph costs only what shows.
  const int32_t from = clip.Top + offset;
  // The lines are sorted by Top, so a binary search finds the first line whose bottom lies below
  // the clip's top.
  auto first = std::partition_point(section_.Lines.begin(), section_.Lines.end(),
                                    [&](const LineRec& line) { return line.Top + line.Total() <= from; });
  for (auto it = first; it != section_.Lines.end(); ++it) {
    const LineRec& line = *it;
    if (line.Top >= clip.Bottom + offset) break;
    // A line can reach the clip with its total height and still miss it with its drawn height;
    // such a line is skipped rather than ending the loop.
    if (!clip.Intersects(line.Top - offset, line.Top + line.DrawHeight - offset)) continue;
    const int32_t baseline = line.Top + line.SpaceAbove + line.LineHeight - line.Descent - offset;
    int32_t cx = section_.X + line.LineIndent;  // where the section was laid out
    const int32_t end = line.Start + line.Count;
    // Trailing spaces and line breaks are not drawn, so they never take a share of the
    // justification extra.
    int32_t drawEnd = end;
    while (drawEnd > line.Start && (section_.Buff[drawEnd - 1] == u' ' || section_.Buff[drawEnd - 1] == LineBreakChar)) --drawEnd;
    // These running totals spread the line's Extra pixels in proportion to spaces seen, so
    // rounding never loses a pixel. Example: Extra 10 over 3 spaces, one space per piece, gives
    // dues of 3, 6 and 10, so the pieces get 3, 3 and 4.
    int32_t spacesSeen = 0, extraGiven = 0;
    for (int32_t i = line.Start; i < drawEnd;) {
      const char16_t ch = section_.Buff[i];
      if (ch == ImageChar) {
        TFloatingObj* image = section_.ObjectAt(i);
        const TFontObj& font = section_.FontAt(i);
        if (image && image->Floating()) {
          // A floating picture is not painted here: it is queued with its FloatX and stored DrawY,
          // to be painted over the text afterwards, and it takes no room on the line.
          context_.DrawList.push_back({image, image->FloatX, image->DrawY - offset, font.LinkFonts[lfLink].Color, TextColor(font)});
        } else if (image) {
          const int32_t top = section_.ImageTop(line, *image) - offset;
          // The painted place is stored back in layout coordinates, where Offset later moves it.
          image->DrawX = cx + image->HSpace;
          image->DrawY = top + offset;
          image->Draw(canvas, image->DrawX, top, font.LinkFonts[lfLink].Color, TextColor(font), context_.Printing);
          cx += image->BoxWidth();
        }
        ++i;
        continue;
      }
      if (ch == ControlChar) {
        // On screen a control shows in its own window; printed, it paints an imitation of itself.
        if (TFormControlObj* control = section_.ControlAt(i)) {
          const int32_t left = cx + control->SpaceLeft, top = control->Top - offset;
          // On screen a control in its own window paints itself, unless it reports that it is
          // painted with the page.
          if (context_.Printing || control->PaintedWithPage()) control->PrintPaint(canvas, left, top);
          if (!context_.Printing && control->Active) control->PaintFocusMark(canvas, left, top);
          cx += control->BoxWidth();
        }
        ++i;
        continue;
      }
      if (ch == LineBreakChar) {
        ++i;
        continue;
      }
      int32_t stop = section_.PieceEnd(i, std::min(drawEnd, section_.NextFontChange(i)));
      // Pieces also end where the selection starts or ends.
      const int32_t pos = section_.StartCurs + i;
      const bool selected = pos >= context_.SelStart && pos < context_.SelEnd;
      // A piece ends at the selection's edge, so each piece is either wholly selected or wholly
      // unselected.
      if (selected) stop = std::min(stop, context_.SelEnd - section_.StartCurs);
      else if (context_.SelStart > pos && context_.SelStart < context_.SelEnd) stop = std::min(stop, context_.SelStart - section_.StartCurs);
      const std::u16string_view piece = std::u16string_view(section_.Buff).substr(i, stop - i);
      const TFontObj& font = section_.FontAt(i);
      int32_t pieceSpaces = 0, pieceExtra = 0;
      if (line.Spaces > 0) {
        pieceSpaces = static_cast<int32_t>(std::count(piece.begin(), piece.end(), u' '));
        spacesSeen += pieceSpaces;
        const int32_t due = static_cast<int32_t>(static_cast<int64_t>(line.Extra) * std::min(spacesSeen, line.Spaces) / line.Spaces);
        pieceExtra = due - extraGiven;
        extraGiven = due;
      }
      // The shift is the same as TInlineBox::BaselineShift applies to sub- and superscript
      // pictures, so they line up with the text.
      const int32_t shift = font.Shift == vsSuper ? -(line.LineHeight / 3) : font.Shift == vsSub ? font.Metrics.Descent / 2 + 1 : 0;
      TColor color = context_.PrintedColor(TextColor(font)), background = font.Font.Background;
      if (selected) {  // colours swapped
        // The selected text takes the run's own background when it has one. Otherwise it becomes
        // white when the colour is a system colour, because XOR would not apply to such a colour,
        // or the colour's inverse.
        const TColor text = background != NoColor ? background : IsSystemColor(color) ? 0xFFFFFF : color ^ 0xFFFFFF;
        background = color;
        color = text;
      }
      canvas.Text(cx, baseline + shift, font.Id, piece, color, background, pieceExtra, pieceSpaces);
      // The pen moves by the piece's measured width plus the justification extra it was given.
      cx += context_.Canvas.Measurer().TextWidth(font.Id, piece) + pieceExtra;
      i = stop;
    }
  }
}

}  // namespace htmlviewer
