#pragma once
// The parser's element stack: entry 0 is the base entry copied from the style sheet's "default";
// every element pushed gets its computed properties from the entry below, the rules and its attributes.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "htmlviewer/parse/Properties.h"

namespace htmlviewer {

class TAttributeList;

class TPropStack {
public:
  // Elements nested deeper than this are read as content of the deepest one, so a hostile page
  // can neither exhaust the stack nor make every push walk a huge ancestry.
  static constexpr size_t MaxDepth = 200;

  explicit TPropStack(const TStyleList& styles);
  // Empties the stack and pushes the base entry with the document's character set.
  void Reset(uint8_t charset);

  size_t Count() const { return entries_.size(); }
  TProperties& Last() { return *entries_.back(); }
  // The top entry, for a block that keeps using the element's properties after it is popped.
  std::shared_ptr<const TProperties> LastShared() const { return entries_.back(); }
  TProperties& operator[](size_t index) { return *entries_.at(index); }
  bool Full() const { return entries_.size() > MaxDepth; }

  // Pushes an element with the class, id, title and STYLE of its attributes; false when full.
  bool Push(const std::string& tag, TAttributeList& attributes, const std::string& pseudo = "");
  // Removes the top entry (never the base); an entry nobody else holds is kept for a later push.
  void Pop();
  // Removes an entry from the middle (misnesting): the entries above it are derived again.
  void RemoveAt(size_t index);
  // The ancestors of the entry at index: index - 1 down to 1.
  TAncestry AncestorsOf(size_t index) const { return TAncestry(&entries_, static_cast<int>(index) - 1); }

private:
  // An entry to push: a popped one when there is one, so that a page's thousands of elements
  // reuse a few entries (and the strings in them) instead of making and freeing one each.
  std::shared_ptr<TProperties> NewEntry();

  const TStyleList& styles_;
  std::vector<std::shared_ptr<TProperties>> entries_;
  std::vector<std::shared_ptr<TProperties>> spare_;  // popped entries that no block kept
};

}  // namespace htmlviewer
