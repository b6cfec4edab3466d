/*
 * Tracks the horizontal room that floats and nested blocks leave at each height. Records are
 * stored relative to LfEdge. A record without an owner is a float and applies at every nesting,
 * while one with an owner applies only while that owner is CurrentOwner. LeftEdge and RightEdge
 * read the records covering a height; the Add and Push methods write them.
 */
#include "htmlviewer/layout/Floats.h"

#include <algorithm>

namespace htmlviewer {

int32_t IndentManagerBasic::LeftEdge(int32_t y) const {
  int32_t edge = 0;
  // The rightmost covering left record wins; with none the result is LfEdge.
  for (const IndentRec& r : L)
    if (Applies(r, y)) edge = std::max(edge, r.X);
  return LfEdge + edge;
}

int32_t IndentManagerBasic::RightEdge(int32_t y) const {
  bool any = false;
  int32_t edge = 0;
  for (const IndentRec& r : R) {
    if (!Applies(r, y)) continue;
    // The leftmost covering right record wins; with none the result is the default right edge,
    // Width.
    edge = any ? std::min(edge, r.X) : r.X;
    any = true;
  }
  return any ? LfEdge + edge : Width;
}

int32_t IndentManagerBasic::FloatBottom() const {
  int32_t bottom = 0;
  for (const auto* list : {&L, &R})
    for (const IndentRec& r : *list)
      if (r.Owner == nullptr) bottom = std::max(bottom, r.YB);
  return bottom;
}

void IndentManager::Reset(int32_t baseX, int32_t width) {
  Clear();
  LfEdge = baseX;
  Width = width;
  CurrentOwner = nullptr;
}

int32_t IndentManager::ClearY(TClearSides clear) const {
  // Starting at -1 makes the result 0 when there is no float; a float ending at 120 gives 121.
  int32_t bottom = -1;
  if (clear & clLeft)
    for (const IndentRec& r : L)
      if (!r.Owner) bottom = std::max(bottom, r.YB);
  if (clear & clRight)
    for (const IndentRec& r : R)
      if (!r.Owner) bottom = std::max(bottom, r.YB);
  return bottom + 1;
}

int32_t IndentManager::NextWiderY(int32_t y) const {
  int32_t next = OpenBottom;
  for (const auto* list : {&L, &R})
    for (const IndentRec& r : *list)
      if (!r.Owner && r.YB > y && r.YB < next) next = r.YB;
  // Open records, whose YB equals OpenBottom, never qualify, because next starts at that value.
  return next == OpenBottom ? y : next;
}

int IndentManager::PushLeftEdge(int32_t x, int32_t y) {
  L.push_back({x - LfEdge, y, OpenBottom, CurrentOwner});
  return static_cast<int>(L.size()) - 1;
}

int IndentManager::PushRightEdge(int32_t x, int32_t y) {
  R.push_back({x - LfEdge, y, OpenBottom, CurrentOwner});
  return static_cast<int>(R.size()) - 1;
}

void IndentManager::PopLeftEdge(int index) {
  // Erasing shifts the later records down, so an index returned by a later push no longer matches
  // after an earlier pop.
  if (index >= 0 && index < static_cast<int>(L.size())) L.erase(L.begin() + index);
}

void IndentManager::PopRightEdge(int index) {
  if (index >= 0 && index < static_cast<int>(R.size())) R.erase(R.begin() + index);
}

int32_t IndentManager::AddFloatImage(bool left, int32_t y, int32_t w, int32_t h, int32_t hspace) {
  if (left) {
    const int32_t edge = LeftEdge(y);
    L.push_back({edge + w - LfEdge, y, y + h, nullptr});
    return edge + hspace;
  }
  // With LfEdge 10, Width 500, no right floats and w 100, edge is 400, the record stores 390 and
  // the image starts at 400 + hspace.
  const int32_t edge = RightEdge(y) - w;
  R.push_back({edge - LfEdge, y, y + h, nullptr});
  return edge + hspace;
}

void IndentManager::AddFloatBlock(bool left, int32_t x, int32_t y, int32_t bottom) {
  if (left) L.push_back({x - LfEdge, y, bottom, nullptr});
  else R.push_back({x - LfEdge, y, bottom, nullptr});
}

}  // namespace htmlviewer
