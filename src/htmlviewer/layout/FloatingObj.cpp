#include "htmlviewer/layout/FloatingObj.h"

#include <algorithm>
#include <cstdlib>

#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {

TFloatingObj::TFloatingObj(TSectionList* document, int32_t pos, const TAttributeList& attributes)
    : Document(document), Pos(pos) {
  for (const TAttribute& a : attributes.Items()) {
    switch (a.Which) {
      case TitleAttrSym: Title = a.Text; break;
      case AlignAttrSym: {
        const std::string align = UpperCase(a.Text);
        if (align == "TOP") Align = iaTop;
        else if (align == "MIDDLE" || align == "ABSMIDDLE") Align = iaMiddle;
        else if (align == "LEFT") Align = iaLeft;
        else if (align == "RIGHT") Align = iaRight;
        break;
      }
      case WidthAttrSym:
        if (a.Text.find('%') != std::string::npos) {
          PercentWidth = true;
          SpecWidth = std::clamp(a.Value, 1, 100);
        } else if (a.Value > 0) {
          SpecWidth = a.Value;
        }
        break;
      case HeightAttrSym:
        if (a.Value > 0) SpecHeight = a.Value;
        break;
      case HspaceAttrSym:
        HSpace = static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{a.Value}), 40));
        HSpaceGiven = true;
        break;
      case VspaceAttrSym: VSpace = static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{a.Value}), 40)); break;
      default: break;
    }
  }
}

void TFloatingObj::ApplyProperties(const TProperties& properties) {
  if (const auto align = properties.VerticalAlign()) {
    if (*align == aTop) Align = iaTop;
    else if (*align == aMiddle) Align = iaMiddle;
    else if (*align == aBottom || *align == aBaseline) Align = iaBottom;
  }
  if (const auto side = properties.FloatSide(); side && (*side == aLeft || *side == aRight)) {
    Align = *side == aLeft ? iaLeft : iaRight;
    if (!HSpaceGiven) HSpace = 3;
  }
  const TProperties::TBox box = properties.ConvertMargins(0, 0, Document->Styles);
  if (box[piWidth] != AutoMargin && box[piWidth] > 0) SpecWidth = box[piWidth];
  if (box[piHeight] != AutoMargin && box[piHeight] > 0) SpecHeight = box[piHeight];
}

}  // namespace htmlviewer
