/*
 * Handles link numbering and client-side image maps. Each SetUrl takes the next number from one
 * process-wide counter. Map areas built from AREA attributes are hit-tested in the order they were
 * added to find the link under a point.
 */
#include "htmlviewer/parse/Links.h"

#include <cstdlib>

#include "htmlviewer/parse/Attributes.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

int32_t& LinkCounter() {
  // Shared by every TUrlTarget; ResetNumbering sets it to 0 so the next link gets 1.
  static int32_t counter = 0;
  return counter;
}

constexpr size_t MaxCoords = 301;
constexpr size_t MaxCoordLength = 20;

std::vector<int32_t> ParseCoords(std::string_view text) {
  std::vector<int32_t> coords;
  size_t i = 0;
  // Numbers are separated by any run of commas and spaces. At most MaxCoords are read, each token
  // is cut to MaxCoordLength characters, and a token that is not an integer counts as 0, so '10,
  // 20,x' gives 10, 20, 0.
  while (i < text.size() && coords.size() < MaxCoords) {
    while (i < text.size() && (text[i] == ',' || text[i] == ' ')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ',' && text[i] != ' ') ++i;
    if (i == start) break;
    const std::string_view token = text.substr(start, std::min(i - start, MaxCoordLength));
    coords.push_back(ParseInteger(Trim(token)).value_or(0));
  }
  return coords;
}

}  // namespace

void TUrlTarget::SetUrl(std::string url, std::string target) {
  Url = std::move(url);
  Target = std::move(target);
  ID = ++LinkCounter();
}

void TUrlTarget::ResetNumbering() { LinkCounter() = 0; }

bool TMapArea::Contains(int32_t x, int32_t y) const {
  const auto& c = Coords;
  switch (Shape) {
    case Rect:
      // Bounds are inclusive, with c[0] and c[1] as the first corner, so a rectangle written right
      // to left or bottom to top holds no point.
      return x >= c[0] && x <= c[2] && y >= c[1] && y <= c[3];
    case Circle: {
      // The ellipse inscribed in the box x-r..x+r, y-r..y+r, edges included.
      const int64_t r = c[2];
      // A radius of 0 or less holds only the centre, and the products are in 64 bits. With centre
      // (10, 10) and r = 5, the point (13, 14) gives 9 + 16 = 25 and is inside.
      if (r <= 0) return x == c[0] && y == c[1];
      const int64_t dx = int64_t(x) - c[0], dy = int64_t(y) - c[1];
      return dx * dx + dy * dy <= r * r;
    }
    case Polygon: {
      int winding = 0;
      // Uses n pairs of coordinates and ignores a trailing odd one. An edge rising through the
      // point's y with a positive cross product adds one, and a falling edge with a negative
      // product subtracts one; the half-open y ranges count a shared vertex once.
      const size_t n = c.size() / 2;
      for (size_t i = 0; i < n; ++i) {
        const int64_t x1 = c[2 * i], y1 = c[2 * i + 1];
        const int64_t x2 = c[2 * ((i + 1) % n)], y2 = c[2 * ((i + 1) % n) + 1];
        const int64_t cross = (x2 - x1) * (int64_t(y) - y1) - (int64_t(x) - x1) * (y2 - y1);
        if (y1 <= y && y2 > y && cross > 0) ++winding;
        else if (y1 > y && y2 <= y && cross < 0) --winding;
      }
      return winding != 0;
    }
  }
  return false;
}

TMapItem::TMapItem(std::string name) : name_(UpperCase(name)) {}

void TMapItem::AddArea(const TAttributeList& attributes) {
  TMapArea area;
  const TAttribute* href = attributes.Find(HrefAttrSym);
  const TAttribute* target = attributes.Find(TargetAttrSym);
  // NOHREF or an empty HREF leaves the area without a link, and so without a number.
  if (href && !href->Text.empty() && !attributes.Find(NohrefAttrSym))
    area.Link.SetUrl(href->Text, target ? target->Text : "");
  if (const TAttribute* a = attributes.Find(ShapeAttrSym)) {
    // Only the first four letters count, so 'circle' and 'polygon' match; any other SHAPE, or
    // none, gives a rectangle.
    const std::string shape = LowerCase(a->Text).substr(0, 4);
    if (shape == "circ") area.Shape = TMapArea::Circle;
    else if (shape == "poly") area.Shape = TMapArea::Polygon;
  }
  if (const TAttribute* a = attributes.Find(CoordsAttrSym)) area.Coords = ParseCoords(a->Text);
  // A rectangle needs 4 numbers, a circle 3 and a polygon 6, which is three points.
  const size_t needed = area.Shape == TMapArea::Rect ? 4 : area.Shape == TMapArea::Circle ? 3 : 6;
  if (area.Coords.size() < needed) return;
  areas_.push_back(std::move(area));
}

const TUrlTarget* TMapItem::GetURL(int32_t x, int32_t y) const {
  for (const TMapArea& area : areas_)
    if (area.Contains(x, y)) return area.Link.Url.empty() ? nullptr : &area.Link;
  return nullptr;
}

}  // namespace htmlviewer
