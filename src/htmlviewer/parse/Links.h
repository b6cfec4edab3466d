#pragma once
// Links and client-side image maps.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace htmlviewer {

class TAttributeList;

struct TUrlTarget {
  std::string Url;
  std::string Target;
  int32_t ID = 0;        // every link of a parse has its own number; the runs of one link share it
  int32_t TabIndex = 0;

  void SetUrl(std::string url, std::string target);
  void Copy(const TUrlTarget& other) { *this = other; }
  void Clear() { *this = TUrlTarget(); }
  static void ResetNumbering();
};

// An area of an image map: a rectangle, an ellipse in a box, or a polygon (non-zero winding).
struct TMapArea {
  enum TShape { Rect, Circle, Polygon } Shape = Rect;
  std::vector<int32_t> Coords;
  TUrlTarget Link;  // an empty URL for NOHREF
  bool Contains(int32_t x, int32_t y) const;
};

class TMapItem {
public:
  explicit TMapItem(std::string name);
  const std::string& MapName() const { return name_; }
  // An AREA element's HREF, SHAPE, COORDS, NOHREF and TARGET; an area with too few numbers is dropped.
  void AddArea(const TAttributeList& attributes);
  // The link of the first area that holds the point, when it has one.
  const TUrlTarget* GetURL(int32_t x, int32_t y) const;
  size_t AreaCount() const { return areas_.size(); }

private:
  std::string name_;  // upper case
  std::vector<TMapArea> areas_;
};

}  // namespace htmlviewer
