/*
 * Builds the geometry shared by inline and floating objects from HTML attributes and CSS
 * properties, and ties NAME and ID to the object. The constructor reads the attributes first.
 * ApplyProperties then overrides alignment, space, width and height only where the style gives a
 * usable value. Registered names are removed again in the destructor unless the document is
 * already being destroyed.
 */
#include "htmlviewer/layout/FloatingObj.h"

#include <algorithm>
#include <cstdlib>

#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

constexpr int32_t MaxSpace = 40;  // the most room kept free around an object, each side

}  // namespace

TFloatingObj::TFloatingObj(TSectionList* document, int32_t pos, const TAttributeList& attributes)
    : Document(document), Pos(pos) {
  for (const TAttribute& a : attributes.Items()) {
    switch (a.Which) {
      case TitleAttrSym: Title = a.Text; break;
      case AlignAttrSym: {
        const std::string align = UpperCase(a.Text);
        // Unrecognised values leave the alignment as it was, iaBottom unless an earlier ALIGN set
        // it.
        if (align == "TOP") Align = iaTop;
        else if (align == "MIDDLE" || align == "ABSMIDDLE") Align = iaMiddle;
        else if (align == "LEFT") Align = iaLeft;
        else if (align == "RIGHT") Align = iaRight;
        break;
      }
      case WidthAttrSym:
        if (a.Text.find('%') != std::string::npos) {
          PercentWidth = true;
          // A percentage is kept between 1 and 100, so "150%" gives 100.
          SpecWidth = std::clamp(a.Value, 1, 100);
        } else if (a.Value > 0) {
          SpecWidth = a.Value;
        }
        break;
      case HeightAttrSym:
        if (a.Value > 0) SpecHeight = a.Value;
        break;
      case HspaceAttrSym:
        // Widened to 64 bits so that taking the absolute value of the most negative int cannot
        // overflow; -60 gives 40. HSpaceGiven keeps a float's default space from replacing this
        // one.
        HSpace = static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{a.Value}), MaxSpace));
        HSpaceGiven = true;
        break;
      case VspaceAttrSym: VSpace = static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{a.Value}), MaxSpace)); break;
      default: break;
    }
  }
}

TFloatingObj::~TFloatingObj() {
  // Names must not lead to a freed object; a document being destroyed has forgotten them all.
  if (HoldsTarget && !Document->Destroying) Document->IdNameList.Remove(this);
}

void TFloatingObj::RegisterNames(const TAttributeList& attributes) {
  for (const TAttribute& a : attributes.Items()) {
    if ((a.Which != NameAttrSym && a.Which != IdAttrSym) || a.Text.empty()) continue;
    // A leading '#' is dropped, so "#top" and "top" name the same target.
    Document->IdNameList.AddObject(a.Text[0] == '#' ? a.Text.substr(1) : a.Text, this);
    HoldsTarget = true;
  }
}

void TFloatingObj::ApplyProperties(const TProperties& properties) {
  if (const auto align = properties.VerticalAlign()) {
    if (*align == aTop) Align = iaTop;
    else if (*align == aMiddle) Align = iaMiddle;
    else if (*align == aBottom || *align == aBaseline) Align = iaBottom;
    else if (*align == aSub) Align = iaSub;
    else if (*align == aSuper) Align = iaSuper;
  }
  const TProperties::TBox box = properties.ConvertMargins(0, 0, Document->Styles);
  // One space serves both sides: the wider of the two margins.
  const auto margin = [&](int first, int second) {
    // Auto counts as 0 and other margins are held to 0..40, so margins of 10 and 60 give 40.
    const auto pixels = [&](int index) { return box[index] == AutoMargin ? 0 : std::clamp(box[index], 0, MaxSpace); };
    return std::max(pixels(first), pixels(second));
  };
  // Only a positive margin replaces the space taken from the attributes.
  if (const int32_t h = margin(piMarginLeft, piMarginRight); h > 0) {
    HSpace = h;
    HSpaceGiven = true;
  }
  if (const int32_t v = margin(piMarginTop, piMarginBottom); v > 0) VSpace = v;
  if (const auto side = properties.FloatSide(); side && (*side == aLeft || *side == aRight)) {
    Align = *side == aLeft ? iaLeft : iaRight;
    // A float gets 3 pixels on each side unless HSPACE or a margin already set the space.
    if (!HSpaceGiven) HSpace = 3;
  }
  const std::string* width = properties.Props[piWidth].Text();
  if (width && width->ends_with('%')) {
    PercentWidth = true;
    // "50%" reads as 50, because atoi stops at the '%'.
    SpecWidth = std::clamp(std::atoi(width->c_str()), 1, 100);
  } else if (box[piWidth] != AutoMargin && box[piWidth] > 0) {
    // A pixel width from the style cancels a percentage that came from the attributes.
    PercentWidth = false;
    SpecWidth = box[piWidth];
  }
  if (box[piHeight] != AutoMargin && box[piHeight] > 0) SpecHeight = box[piHeight];
}

}  // namespace htmlviewer
