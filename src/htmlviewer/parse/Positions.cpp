#include "htmlviewer/parse/Positions.h"

#include <algorithm>

#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {

void TIDNameList::AddObject(const std::string& name, TIDObject* target) {
  const std::string key = LowerCase(name);
  owned_.erase(key);
  names_[key] = target;
}

void TIDNameList::AddChPos(const std::string& name, std::unique_ptr<TChPosObj> target) {
  const std::string key = LowerCase(name);
  names_[key] = target.get();
  owned_[key] = std::move(target);
}

TIDObject* TIDNameList::Find(const std::string& name) const {
  const auto it = names_.find(LowerCase(name));
  return it == names_.end() ? nullptr : it->second;
}

void TIDNameList::Clear() {
  names_.clear();
  owned_.clear();
}

int32_t IndentManagerBasic::LeftEdge(int32_t y) const {
  int32_t edge = 0;
  for (const IndentRec& r : L)
    if (Applies(r, y)) edge = std::max(edge, r.X);
  return LfEdge + edge;
}

int32_t IndentManagerBasic::RightEdge(int32_t y) const {
  bool any = false;
  int32_t edge = 0;
  for (const IndentRec& r : R) {
    if (!Applies(r, y)) continue;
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

}  // namespace htmlviewer
