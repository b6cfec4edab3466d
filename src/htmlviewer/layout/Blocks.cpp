/*
 * Lays out and paints block boxes for the HTML viewer. TBlock settles its vertical margins when it
 * is constructed, collapsing them with the previous block in its cell. FindWidth gives its width;
 * LayOut gives its place, content and height, and leaves box_, leftIndent_, contentTop_ and
 * contentBottom_ for Draw, BorderBox and TitleAt, so those must run after LayOut. TBlockLI adds a
 * list marker drawn at the first line's baseline, which its LayOut captures. TBodyBlock always
 * fills the available width, and THRBlock adds a rule below its normal layout. Float edges pass
 * between blocks through the IndentManager.
 */
#include "htmlviewer/layout/Blocks.h"

#include <algorithm>

#include "htmlviewer/layout/Backgrounds.h"
#include "htmlviewer/layout/Tables.h"
#include "htmlviewer/layout/TextSection.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

// AutoMargin and NoValue both count as zero wherever a number is needed, for example when margins
// are added into widths.
int32_t Resolved(int32_t value) { return value == AutoMargin || value == NoValue ? 0 : value; }

}  // namespace

TBlock::TBlock(TSectionList* document, const TAttributeList& attributes, TCellBasic& ownerCell,
               std::shared_ptr<const TProperties> shared)
    : TSectionBase(document), Content(document, shared->PropTag), Props(std::move(shared)) {
  const TProperties& properties = *Props;
  Title = attributes.GetTitleAttr();
  // Any float side other than left or right gives fsNone.
  if (const auto side = properties.FloatSide()) Float = *side == aLeft ? fsLeft : *side == aRight ? fsRight : fsNone;
  ClearSide = properties.ClearSides().value_or(clNone);
  Positioning = properties.Position();
  DisplayNone = properties.DisplayNone();
  Hidden = properties.Visibility() == 1;
  textColor_ = static_cast<TColor>(properties.IntValue(piColor).value_or(0));
  BackgroundName = properties.BackgroundImage();
  // The clamp keeps the product well inside int32. Scaling by 10 leaves room for floats and
  // absolute blocks with z-index 0 to rank at 1: above plain blocks (0) and below z-index 1 (10).
  ZIndex = std::clamp(properties.ZIndex(), -100000, 100000) * 10;
  if (ZIndex == 0 && (Float || Positioning == poAbsolute)) ZIndex = 1;
  const TProperties::TBox box = properties.ConvertMargins(0, 0, document->Styles);
  MarginTop = box[piMarginTop];
  MarginBottom = box[piMarginBottom];
  DefaultTop = box.DefaultMarginTop;
  DefaultBottom = box.DefaultMarginBottom;
  if (Positioning == poAbsolute) {
    // An absolute block does not collapse margins with anything; only a default top margin is
    // dropped, while a margin set by style stays.
    if (DefaultTop) MarginTop = 0;
    return;
  }
  if (Float) return;
  // Collapse with the block before, skipping absolutely positioned ones.
  TSectionBase* previous = nullptr;
  // The block to collapse with is the last section in the cell that is not absolutely positioned.
  for (auto it = ownerCell.Sections.rbegin(); it != ownerCell.Sections.rend(); ++it) {
    auto* block = dynamic_cast<TBlock*>(it->get());
    if (block && block->Positioning == poAbsolute) continue;
    previous = it->get();
    break;
  }
  if (auto* table = dynamic_cast<TTableBlock*>(previous); table && table->Float) {
    if (DefaultTop) MarginTop = 0;  // text flows beside a floating table: no margins to collapse with
  } else if (auto* block = dynamic_cast<TBlock*>(previous)) {
    // Collapsing works like this: two positive margins give the larger (10 and 20 give 20), two
    // negative give the more negative (-5 and -8 give -8), and mixed signs are added (20 and -5
    // give 15). The previous block's bottom margin becomes 0, so the gap is counted once, in this
    // block's top margin.
    const int32_t b = block->MarginBottom, t = MarginTop;
    block->MarginBottom = 0;
    if (b >= 0 && t >= 0) MarginTop = std::max(b, t);
    else if (b < 0 && t < 0) MarginTop = std::min(b, t);
    else MarginTop = b + t;
  } else if (previous) {
    // After a section that is not a block, a list directly inside an li loses its default top
    // margin.
    if (ownerCell.OwnerTag == "li" && DefaultTop && (properties.PropTag == "ul" || properties.PropTag == "ol"))
      MarginTop = 0;
  } else if (DefaultTop && (ownerCell.OwnerTag == "li" || (ownerCell.OwnerTag != "default" && ownerCell.OwnerTag != "body"))) {
    MarginTop = 0;
  }
}

void TBlock::ShareProperties() {
  // Content.OwnerTag follows the tag of the properties Share returns, which may be a different
  // object.
  Props = Document->BlockStyles.Share(std::move(Props));
  Content.OwnerTag = Props->PropTag;
}

int32_t TBlock::FindWidth(int32_t available, TProperties::TBox& box, TLongWords longWords) {
  int32_t contentMin, contentMax;
  Content.MeasureWidths(contentMin, contentMax, longWords);
  int32_t& ml = box[piMarginLeft];
  int32_t& mr = box[piMarginRight];
  const int32_t spacing = box[piBorderLeftWidth] + box[piPaddingLeft] + box[piPaddingRight] + box[piBorderRightWidth];
  const int32_t specified = box[piWidth];
  const bool autoWidth = specified == AutoMargin;
  auto fill = [&] {
    // For example, with 600 available, spacing 20 and margins of 10 and 10, the width is 560, and
    // never less than contentMin.
    int32_t w = std::max(contentMin, available - spacing - Resolved(ml) - Resolved(mr));
    // An absolute block shrinks to its content's preferred width rather than filling the space.
    if (Positioning == poAbsolute) w = std::min(w, contentMax);
    return w;
  };
  const int mode = box.AutoCount;
  // With nothing auto, the specified width stands (raised to contentMin) and both margins keep
  // their values.
  if (mode == 0) return std::max(specified, contentMin);
  if (mode == 3) {
    ml = mr = 0;
    return fill();
  }
  if (mode == 1) {
    if (autoWidth) return fill();
    const int32_t w = std::max(specified, contentMin);
    // A single auto margin takes what is left: with 600 available, spacing 20, mr 10 and w 300, ml
    // becomes 270. If the left margin is not auto, a float's right margin is set to 0.
    if (ml == AutoMargin) ml = std::max(0, available - spacing - Resolved(mr) - w);
    else mr = Float ? 0 : std::max(0, available - spacing - Resolved(ml) - w);
    return w;
  }
  // Two of the three are auto.
  if (autoWidth) {
    if (ml == AutoMargin) ml = 0;
    if (mr == AutoMargin) mr = 0;
    return fill();
  }
  const int32_t w = std::max(specified, contentMin);
  // Both margins auto with a set width centres the block: 600 available, w 300 and spacing 20 give
  // 140 on each side.
  ml = mr = std::max(0, available - w - spacing) / 2;
  return w;
}

int32_t TBlock::LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                       int32_t& maxWidth) {
  X = x;
  StartCurs = context.CharPos;
  YDraw = DrawTop = y;
  if (DisplayNone) {
    SectionHeight = DrawHeight = 0;
    DrawBot = y;
    return 0;
  }
  // Clearance moves the block below floats on ClearSide; for example, ClearY 150 at y 100 gives
  // 150 - 100 - 1 = 49.
  clearance_ = ClearSide ? std::max(0, im.ClearY(ClearSide) - y - 1) : 0;
  box_ = context.BoxOf(*Props, width, Document->Styles);
  // The margins collapsed in the constructor replace the ones BoxOf computed.
  box_[piMarginTop] = MarginTop;
  box_[piMarginBottom] = MarginBottom;
  contentWidth_ = std::max(0, FindWidth(width, box_, context.LongWords));
  const int32_t ml = Resolved(box_[piMarginLeft]), mr = Resolved(box_[piMarginRight]);
  const int32_t bl = box_[piBorderLeftWidth], br = box_[piBorderRightWidth];
  const int32_t pl = box_[piPaddingLeft], pr = box_[piPaddingRight];
  // For a top margin of 0 or less, drawing starts at the border box top, y + clearance_ +
  // MarginTop, which a negative margin lifts above y.
  if (MarginTop < 1) DrawTop = y + clearance_ + MarginTop;
  if (Float == fsLeft) {
    // A left float sits against the current left float edge at y, or at x if x is further right.
    leftIndent_ = std::max(x, im.LeftEdge(y)) - x + ml + bl + pl;
  } else if (Float == fsRight) {
    const int32_t right = std::min(x + width, im.RightEdge(y));
    // A right float is placed so its right margin meets whichever is nearer: the block's own right
    // or the right float edge.
    leftIndent_ = right - mr - pr - br - contentWidth_ - x;
  } else {
    leftIndent_ = ml + pl + bl;
  }
  if (IsListBlock) {
    // A list item needs 35 pixels between the float edge and its content for the marker. For
    // example, left edge 0, x 10 and indent 15 give a shortfall of 10, so the indent becomes 25
    // and the width shrinks by 10.
    const int32_t shortfall = im.LeftEdge(y) + 35 - (x + leftIndent_);
    if (shortfall > 0) {
      leftIndent_ += shortfall;
      contentWidth_ = std::max(0, contentWidth_ - shortfall);
    }
  }
  const int32_t contentX = x + leftIndent_;
  contentTop_ = y + clearance_ + MarginTop + box_[piPaddingTop] + box_[piBorderTopWidth];
  // CurrentOwner is this block only while its content is laid out; afterwards the caller's owner
  // is put back.
  const void* savedOwner = im.CurrentOwner;
  im.CurrentOwner = this;
  // The edges pushed for the content are popped in reverse order, by their returned handles, once
  // the content is laid out.
  const int left = im.PushLeftEdge(contentX, contentTop_);
  const int right = im.PushRightEdge(contentX + contentWidth_, contentTop_);
  int32_t contentMax = 0;
  const int32_t contentHeight = Content.LayOutSections(context, contentX, contentTop_, contentWidth_, im, contentMax);
  im.PopRightEdge(right);
  im.PopLeftEdge(left);
  im.CurrentOwner = savedOwner;
  contentBottom_ = contentTop_ + contentHeight;
  // A set height can only enlarge the content area; taller content is not cut.
  if (box_[piHeight] != AutoMargin) contentBottom_ = std::max(contentBottom_, contentTop_ + box_[piHeight]);
  SectionHeight = contentBottom_ + box_[piPaddingBottom] + box_[piBorderBottomWidth] + MarginBottom - y;
  // DrawBot also covers content drawn below the block's own height.
  DrawBot = std::max(y + SectionHeight, Content.MaxDrawBottom);
  maxWidth = std::max(maxWidth, leftIndent_ + contentMax + pr + br + mr);
  // The background picture is fetched only once, at the first layout. The body's picture is not
  // fetched here, since Draw never paints a body background.
  if (!backgroundFetched_) {
    backgroundFetched_ = true;
    if (!BackgroundName.empty() && Document->ShowImages && Kind() != std::string_view("body"))
      background_ = Document->GetTheImage(BackgroundName);
  }
  if (Positioning != poStatic) {
    // Relative blocks are painted away from their place in the flow, which keeps their space;
    // absolute ones at their own left and top in the document, taking no space.
    const bool autoLeft = box_[piLeft] == AutoMargin, autoTop = box_[piTop] == AutoMargin;
    // A relative block moves by left and top. An absolute block moves so its x becomes left: one
    // laid out at x 50 with left 200 moves by 150.
    const int32_t dx = autoLeft ? 0 : Positioning == poRelative ? box_[piLeft] : box_[piLeft] - x;
    const int32_t dy = autoTop ? 0 : Positioning == poRelative ? box_[piTop] : box_[piTop] - y;
    DrawBot = std::max(y + SectionHeight, Content.MaxDrawBottom);
    Offset(dx, dy);
    if (Positioning == poAbsolute) {
      DrawHeight = 0;
      // An absolute block reports height 0, so what follows takes its place in the flow.
      return 0;
    }
  }
  if (Float) {
    const int32_t total = ml + bl + pl + contentWidth_ + pr + br + mr;
    // A float records its outer edge from y to DrawBot in the indent manager, so later content
    // flows beside it, and reports height 0.
    if (Float == fsLeft) im.AddFloatBlock(true, contentX + contentWidth_ + pr + br + mr, y, DrawBot);
    else im.AddFloatBlock(false, im.RightEdge(y) - total, y, DrawBot);
    DrawHeight = DrawBot - y;
    return 0;
  }
  // DrawHeight is at least SectionHeight and also reaches any overflow down to DrawBot.
  DrawHeight = std::max(SectionHeight, DrawBot - y);
  return SectionHeight;
}

int32_t TBlock::Draw(TPaintContext& context, int32_t, int32_t y) {
  // The returned y is where the next section starts; a float adds nothing to it.
  const int32_t after = y + (Float ? 0 : SectionHeight);
  if (DisplayNone || Hidden) return after;
  ICanvas& canvas = context.Canvas;
  const TClipRect& clip = context.Clip;
  const int32_t offset = context.YOffset;
  const int32_t bl = box_[piBorderLeftWidth], br = box_[piBorderRightWidth];
  const int32_t bt = box_[piBorderTopWidth], bb = box_[piBorderBottomWidth];
  const TClipRect border = BorderBox();
  const int32_t left = border.Left, right = border.Right;
  // Only y is shifted by YOffset to canvas coordinates; x is used as it is.
  const int32_t top = border.Top - offset, bottom = border.Bottom - offset;
  if (clip.Intersects(top, bottom)) {
    TColor background = static_cast<TColor>(box_[piBackgroundColor]);
    // With no background colour in the style, AttributeBackground is used.
    if (background == NoColor) background = AttributeBackground;
    background = context.PrintedBackground(background);
    // The body's background covers the whole window: the viewer paints it (TSectionList::PaintBackground).
    // Printed pages have none.
    if (Kind() != std::string_view("body")) {
      if (background != NoColor) canvas.FillRect(left + bl, top + bt, right - br, bottom - bb, background);
      if (context.PaintsBackgrounds())
        DrawBackgroundImage(canvas, left + bl, top + bt, right - br, bottom - bb);
    }
    if (bl + br + bt + bb > 0) {
      TColor border = static_cast<TColor>(box_[piBorderColor]);
      // With no border colour in the style, borders take the block's text colour.
      if (border == NoColor) border = textColor_;
      border = context.PrintedColor(border);
      // The top and bottom borders span the full width, while the left and right ones fit between
      // them, so each corner is painted only once.
      if (bt) canvas.FillRect(left, top, right, top + bt, border);
      if (bb) canvas.FillRect(left, bottom - bb, right, bottom, border);
      if (bl) canvas.FillRect(left, top + bt, left + bl, bottom - bb, border);
      if (br) canvas.FillRect(right - br, top + bt, right, bottom - bb, border);
    }
  }
  // Content is painted when its drawn range, which can reach past the border box, meets the clip.
  if (clip.Intersects(DrawTop - offset, DrawBot - offset)) {
    Content.DrawSections(context, X + leftIndent_, contentTop_);
    DrawExtras(context);
  }
  return after;
}

TClipRect TBlock::BorderBox() const {
  const int32_t left = X + leftIndent_ - box_[piPaddingLeft] - box_[piBorderLeftWidth];
  return {left, YDraw + clearance_ + MarginTop,
          left + box_[piBorderLeftWidth] + box_[piPaddingLeft] + contentWidth_ + box_[piPaddingRight] +
              box_[piBorderRightWidth],
          contentBottom_ + box_[piPaddingBottom] + box_[piBorderBottomWidth]};
}

std::string TBlock::TitleAt(int32_t x, int32_t y) const {
  if (DisplayNone || Hidden) return {};
  // A title from an inner section takes precedence; the block's own title is returned only for
  // points inside its border box.
  std::string found = TSectionBase::TitleAt(x, y);
  if (!found.empty() || Title.empty()) return found;
  const TClipRect box = BorderBox();
  const bool inside = x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
  return inside ? Title : std::string();
}

void TBlock::Offset(int32_t dx, int32_t dy) {
  TSectionBase::Offset(dx, dy);
  // The content area's bounds and the content itself move together with the block.
  contentTop_ = AddClamped(contentTop_, dy);
  contentBottom_ = AddClamped(contentBottom_, dy);
  Content.Offset(dx, dy);
}

// The background picture tiled over the padding box from its position, as often as it repeats.
void TBlock::DrawBackgroundImage(ICanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!background_) return;
  const TClipRect box{left, top, right, bottom};
  TileBackground(canvas, *background_, Props->BackgroundPosition(Document->Styles), box, box);
}

void TBlock::MeasureWidths(int32_t& min, int32_t& max, TLongWords longWords) {
  // Widths are cached for one TLongWords value; a call with a different value measures again.
  if (widthsKnown_ && widthsFor_ == longWords) {
    min = minWidth_;
    max = maxWidth_;
    return;
  }
  int32_t contentMin, contentMax;
  Content.MeasureWidths(contentMin, contentMax, longWords);
  const TProperties::TBox box = Props->ConvertMargins(0, 0, Document->Styles);
  const int32_t sides = Resolved(box[piMarginLeft]) + box[piBorderLeftWidth] + box[piPaddingLeft] +
                        Resolved(box[piMarginRight]) + box[piBorderRightWidth] + box[piPaddingRight];
  const int32_t specified = Resolved(box[piWidth]);
  min = sides + std::max(contentMin, specified);
  // A set width of at least 1 fixes the maximum at the minimum. For example, sides 20, width 300
  // and content 100..500 give 320 for both.
  max = specified >= 1 ? min : sides + std::max(contentMax, specified);
  if (IsListBlock) {
    // List blocks keep the same 35 pixels for the marker that LayOut reserves.
    min = std::max(min, contentMin + 35);
    max = std::max(max, contentMax + 35);
  }
  widthsKnown_ = true;
  widthsFor_ = longWords;
  minWidth_ = min;
  maxWidth_ = max;
}

void TBlock::Dump(std::string& out, int depth) const {
  // Each depth level indents by two spaces; x, y, w and h describe the content area, not the
  // border box.
  out += std::string(static_cast<size_t>(depth) * 2, ' ') + Kind() + " " + TagClass() + " x=" + std::to_string(X + leftIndent_) +
         " y=" + std::to_string(contentTop_) + " w=" + std::to_string(contentWidth_) +
         " h=" + std::to_string(contentBottom_ - contentTop_) + " margins=" + std::to_string(MarginTop) + "/" +
         std::to_string(MarginBottom) + (Float ? " float" : "") + "\n";
  Content.Dump(out, depth + 1);
}

// ---- List items ----

TBlockLI::TBlockLI(TSectionList* document, const TAttributeList& attributes, TListKind kind, int level, int number,
                   char typeLetter, bool plain, TCellBasic& ownerCell, std::shared_ptr<const TProperties> shared)
    : TBlock(document, attributes, ownerCell, shared), ListKind(kind), Number(number) {
  const TProperties& properties = *shared;
  switch (kind) {
    case lkOrdered:
      // The TYPE letter picks the numbering; any other letter gives decimals.
      Style = typeLetter == 'A' ? lsUpperAlpha : typeLetter == 'I' ? lsUpperRoman : typeLetter == 'a' ? lsLowerAlpha
            : typeLetter == 'i' ? lsLowerRoman : lsDecimal;
      break;
    case lkUnordered: {
      static constexpr TListStyle byLevel[3] = {lsSquare, lsDisc, lsCircle};
      // Nested unordered lists cycle through square, disc and circle by level; the double modulo
      // keeps negative levels in range, so -1 gives circle. plain gives no marker.
      Style = plain ? lsNone : byLevel[((level % 3) + 3) % 3];
      break;
    }
    case lkDefinition: Style = lsNone; break;
    case lkNone:
      Style = lsDisc;
      // An item outside a list with no left margin gets its own copy of the properties with a
      // 16-pixel margin; the shared properties are left unchanged.
      if (Resolved(properties.ConvertMargins(0, 0, document->Styles)[piMarginLeft]) == 0) {
        auto own = std::make_shared<TProperties>(properties);  // an item outside a list gets room for its marker
        own->Props[piMarginLeft] = 16;
        Props = std::move(own);
      }
      break;
  }
  // A list-style-type other than "blank" (the lists' own default, inherited by their items) overrides.
  if (kind != lkDefinition && properties.ListStyleType() != lsBlank)
    Style = static_cast<TListStyle>(properties.ListStyleType());
  const TMyFont font{properties.GetFontInfo(document->Styles), properties.TextBackground};
  // The marker uses the item's own font and colour.
  MarkerFont = document->Measurer().CreateFont(font.Info);
  MarkerColor = PlainColor(font.Info.Color);
  // Definition items take no marker picture.
  if (kind != lkDefinition) MarkerImageName = properties.ListStyleImage();
}

std::string TBlockLI::MarkerText(TListStyle style, int number) {
  // romans is indexed by the number: 0 is empty, and numbers above 20 show as xx.
  static const char* romans[21] = {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x", "xi",
                                   "xii", "xiii", "xiv", "xv", "xvi", "xvii", "xviii", "xix", "xx"};
  // Numbers below 1 have no letter or numeral: they show as decimals.
  switch (style) {
    case lsDecimal: return std::to_string(number);
    case lsLowerAlpha: case lsUpperAlpha: {
      if (number < 1) return std::to_string(number);
      // Letters stop at z, so 27 and above show as z; upper case comes from subtracting 32 from
      // the ASCII letter.
      const char letter = static_cast<char>('a' + std::min(number, 26) - 1);
      return std::string(1, style == lsUpperAlpha ? static_cast<char>(letter - 32) : letter);
    }
    case lsLowerRoman: case lsUpperRoman: {
      if (number < 1) return std::to_string(number);
      std::string numeral = romans[std::min(number, 20)];
      if (style == lsUpperRoman) numeral = UpperCase(numeral);
      return numeral;
    }
    default: return {};
  }
}

int32_t TBlockLI::LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                         int32_t& maxWidth) {
  // The context's baseline slot points at this item's FirstBaseline during the inner layout and is
  // restored afterwards, so nested items keep their own slots. FirstBaseline stays -1 if no line
  // sets it, and then DrawExtras draws no marker.
  int32_t* savedSlot = context.FirstLineBaseline;
  FirstBaseline = -1;
  context.FirstLineBaseline = &FirstBaseline;
  if (!markerFetched_) {
    markerFetched_ = true;  // a marker picture that cannot be loaded is dropped
    if (!MarkerImageName.empty() && Document->ShowImages) markerImage_ = Document->GetTheImage(MarkerImageName);
  }
  const int32_t height = TBlock::LayOut(context, x, y, width, im, maxWidth);
  context.FirstLineBaseline = savedSlot;
  return height;
}

void TBlockLI::DrawExtras(TPaintContext& context) {
  if (ListKind == lkDefinition || FirstBaseline < 0) return;
  ICanvas& canvas = context.Canvas;
  const TClipRect& clip = context.Clip;
  const int32_t baseline = FirstBaseline - context.YOffset;
  // Markers more than 50 pixels outside the clip are skipped; the margin allows for a marker that
  // reaches above its baseline.
  if (baseline < clip.Top - 50 || baseline > clip.Bottom + 50) return;
  const int32_t xm = X + leftIndent_;
  if (const images::TBitmap* picture = markerImage_ ? markerImage_->Bitmap() : nullptr) {
    const int32_t w = picture->Width(), h = picture->Height();
    // The picture's bottom sits on the baseline and its left edge is 16 pixels left of the
    // content.
    canvas.Image(*picture, markerImage_->Mask(), images::TRect{0, 0, w, h}, xm - 16, baseline - h, xm - 16 + w, baseline);
    return;
  }
  switch (Style) {
    // The drawn shapes sit in the 16 pixels left of the content, with their bottoms at or just
    // above the baseline.
    case lsCircle: canvas.Ellipse(xm - 16, baseline - 7, xm - 9, baseline, MarkerColor, false); return;
    case lsDisc: canvas.Ellipse(xm - 15, baseline - 6, xm - 10, baseline - 1, MarkerColor, true); return;
    case lsSquare: canvas.FillRect(xm - 15, baseline - 6, xm - 10, baseline - 1, MarkerColor); return;
    case lsNone: case lsBlank: return;
    default: break;
  }
  // A numbered marker ends with a period, as in "3." or "iv.", and its right edge is 10 pixels
  // left of the content.
  std::string text = MarkerText(Style, Number) + ".";
  // MarkerText yields only ASCII, so widening it character by character is enough.
  const std::u16string marker(text.begin(), text.end());
  const int32_t width = Document->Measurer().TextWidth(MarkerFont, marker);
  canvas.Text(xm - 10 - width, baseline, MarkerFont, marker, MarkerColor, NoColor);
}

// ---- Body ----

int32_t TBodyBlock::FindWidth(int32_t available, TProperties::TBox& box, TLongWords) {
  // The body's width is whatever is left once margins, borders and padding are taken out; it is
  // never raised to the content's minimum.
  for (int side : {piMarginLeft, piMarginRight})
    if (box[side] == AutoMargin) box[side] = 0;
  return available - box[piMarginLeft] - box[piMarginRight] - box[piBorderLeftWidth] - box[piBorderRightWidth] -
         box[piPaddingLeft] - box[piPaddingRight];
}

// ---- Rules ----

THRBlock::THRBlock(TSectionList* document, const TAttributeList& attributes, TCellBasic& ownerCell,
                   std::shared_ptr<const TProperties> properties)
    : TBlock(document, attributes, ownerCell, std::move(properties)) {
  // A SIZE from 1 to 20 sets the rule's height.
  if (const TAttribute* size = attributes.Find(SizeAttrSym); size && size->Value >= 1 && size->Value <= 20)
    ruleHeight_ = size->Value;  // other sizes are ignored
  if (const TAttribute* width = attributes.Find(WidthAttrSym)) {
    // A WIDTH that is read is never below 0, so a negative specWidth_ at layout means no WIDTH was
    // given; a '%' makes it a percentage.
    specWidth_ = std::max(0, width->Value);
    percent_ = width->Text.find('%') != std::string::npos;
  }
  if (const TAttribute* align = attributes.Find(AlignAttrSym)) {
    const TAlignment a = AlignmentOf(align->Text);
    // align_ is 0 for centre (the default), 1 for left and 2 for right.
    align_ = a == aLeft ? 1 : a == aRight ? 2 : 0;
  }
  noShade_ = attributes.Find(NoshadeAttrSym) != nullptr;
  if (const TAttribute* color = attributes.Find(ColorAttrSym)) color_ = ColorFromString(color->Text).value_or(NoColor);
}

int32_t THRBlock::LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                         int32_t& maxWidth) {
  const int32_t height = TBlock::LayOut(context, x, y, width, im, maxWidth);
  int32_t space = contentWidth_;
  // With a content width of 400: no WIDTH gives 400 (at least 15), WIDTH=50% gives 200, and
  // WIDTH=500 gives 400.
  ruleWidth_ = specWidth_ < 0 ? std::max(15, space) : percent_ ? space * std::min(specWidth_, 100) / 100 : std::min(specWidth_, space);
  ruleX_ = X + leftIndent_ + (align_ == 0 ? (space - ruleWidth_) / 2 : align_ == 2 ? space - ruleWidth_ : 0);
  // The rule replaces the content area: its bottom is ruleHeight_ below contentTop_, and the
  // section grows by ruleHeight_.
  contentBottom_ = contentTop_ + ruleHeight_;
  SectionHeight = height + ruleHeight_;
  DrawBot = std::max(DrawBot, YDraw + SectionHeight);
  return SectionHeight;
}

void THRBlock::DrawExtras(TPaintContext& context) {
  ICanvas& canvas = context.Canvas;
  const int32_t top = contentTop_ - context.YOffset;
  if (color_ != NoColor) {
    canvas.FillRect(ruleX_, top, ruleX_ + ruleWidth_, top + ruleHeight_, color_);
    return;
  }
  // A sunken outline; its light side would vanish on white, so there it is silver.
  const TColor page = Document->Background;
  // Printing, a page with no colour or a white page all count as white.
  const bool white = context.Printing || page == NoColor || PlainColor(page) == 0xFFFFFF;
  // NOSHADE draws all four sides in colour 0.
  const TColor dark = noShade_ ? 0 : SysButtonShadow;
  const TColor light = noShade_ ? 0 : white ? 0xC0C0C0 : SysButtonHighlight;
  const int32_t right = ruleX_ + ruleWidth_ - 1, bottom = top + ruleHeight_ - 1;
  // Dark top and left sides with light bottom and right sides make the rule look sunken.
  canvas.Line(ruleX_, top, right, top, dark);
  canvas.Line(ruleX_, top, ruleX_, bottom, dark);
  canvas.Line(ruleX_, bottom, right, bottom, light);
  canvas.Line(right, top, right, bottom, light);
}

}  // namespace htmlviewer
