#pragma once
// Float bookkeeping: the left and right edges that blocks and floating objects leave at each
// height of a cell, as records with a top, a bottom and an owner.
#include <cstdint>
#include <vector>

#include "htmlviewer/parse/Vocabulary.h"

namespace htmlviewer {

constexpr int32_t OpenBottom = 9999999;

struct IndentRec {
  int32_t X = 0;
  int32_t YT = 0;
  int32_t YB = OpenBottom;
  const void* Owner = nullptr;
};

// The left and right edges that floats leave at each height.
class IndentManagerBasic {
public:
  std::vector<IndentRec> L, R;
  const void* CurrentOwner = nullptr;
  int32_t LfEdge = 0;  // the left offset
  int32_t Width = 0;   // the default right edge

  int32_t LeftEdge(int32_t y) const;
  int32_t RightEdge(int32_t y) const;
  int32_t FloatBottom() const;  // the lowest bottom of the records without owner
  void Clear() {
    L.clear();
    R.clear();
  }

private:
  bool Applies(const IndentRec& r, int32_t y) const {
    return r.YT <= y && y < r.YB && (r.Owner == nullptr || r.Owner == CurrentOwner);
  }
};

enum TFloatSide : uint8_t { fsNone, fsLeft, fsRight };

// Float and block edges at each height, in document X coordinates.
class IndentManager : public IndentManagerBasic {
public:
  void Reset(int32_t baseX, int32_t width);
  // One past the lowest bottom of the float records on the sides given; 0 when none.
  int32_t ClearY(TClearSides clear) const;
  // The next Y below y at which a float ends, or y when none does.
  int32_t NextWiderY(int32_t y) const;
  int PushLeftEdge(int32_t x, int32_t y);   // absolute x; an open record owned by the current block
  int PushRightEdge(int32_t x, int32_t y);
  void PopLeftEdge(int index);
  void PopRightEdge(int index);
  // A floating image of width w (hspaces included) and height h from y: gives its left X.
  int32_t AddFloatImage(bool left, int32_t y, int32_t w, int32_t h, int32_t hspace);
  // A floating block from y to bottom.
  void AddFloatBlock(bool left, int32_t x, int32_t y, int32_t bottom);
};

}  // namespace htmlviewer
