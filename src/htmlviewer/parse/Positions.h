#pragma once
// What names and ids in a document refer to.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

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
  // Forgets every name of target (a section that is freed).
  void Remove(const TIDObject* target);
  void Clear();
  size_t Count() const { return names_.size(); }

private:
  std::map<std::string, TIDObject*> names_;
  std::map<std::string, std::unique_ptr<TChPosObj>> owned_;
};

}  // namespace htmlviewer
