#pragma once
// What names and ids in a document refer to, and the float bookkeeping of layout.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace htmlviewer {

// Anything a NAME or ID can refer to: sections, floating objects, form controls...
class TIDObject {
public:
  virtual ~TIDObject() = default;
  virtual int32_t YPosition() const = 0;  // the top of the target in the laid-out document
};

// Finds the top of the line holding a source position; the document provides it.
class ISourcePositionLocator {
public:
  virtual ~ISourcePositionLocator() = default;
  virtual int32_t LineTopOfSourcePos(int32_t sourcePos) const = 0;  // 0 when it cannot be placed
};

class TChPosObj : public TIDObject {
public:
  TChPosObj(const ISourcePositionLocator* document, int32_t sourcePos) : document_(document), ChPos(sourcePos) {}
  int32_t YPosition() const override { return document_ ? document_->LineTopOfSourcePos(ChPos) : 0; }

private:
  const ISourcePositionLocator* document_;

public:
  int32_t ChPos;
};

// Names and ids of a document, found without regard to case. Position targets are owned here;
// other targets belong to the model.
class TIDNameList {
public:
  void AddObject(const std::string& name, TIDObject* target);            // replaces an existing name
  void AddChPos(const std::string& name, std::unique_ptr<TChPosObj> target);
  TIDObject* Find(const std::string& name) const;
  void Clear();
  size_t Count() const { return names_.size(); }

private:
  std::map<std::string, TIDObject*> names_;
  std::map<std::string, std::unique_ptr<TChPosObj>> owned_;
};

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

}  // namespace htmlviewer
