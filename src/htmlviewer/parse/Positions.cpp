/*
 * Keeps a case-insensitive map from lower-cased names to targets, and owns the position targets
 * added through AddChPos.
 */
#include "htmlviewer/parse/Positions.h"

#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {

void TIDNameList::AddObject(const std::string& name, TIDObject* target) {
  const std::string key = LowerCase(name);
  // Frees any position target owned under this name before the name is pointed at the new target.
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

void TIDNameList::Remove(const TIDObject* target) {
  // Only names are dropped; an owned position target stays owned until its name is replaced or
  // Clear runs.
  std::erase_if(names_, [&](const auto& entry) { return entry.second == target; });
}

void TIDNameList::Clear() {
  names_.clear();
  owned_.clear();
}

}  // namespace htmlviewer
