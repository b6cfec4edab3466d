#pragma once
// The attributes of the tag being read, and the computed STYLE attribute they may carry.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "htmlviewer/parse/Vocabulary.h"

namespace htmlviewer {

class TProperties;

struct TAttribute {
  HtmlSymbol Which = OtherAttrSym;
  int32_t Value = 0;  // the numeric value derived from the text
  std::string Name;   // upper-cased, as written
  std::string Text;   // as read, character references decoded
};

class TAttributeList {
public:
  void Clear();
  void Add(TAttribute attribute) { items_.push_back(std::move(attribute)); }
  const TAttribute* Find(HtmlSymbol which) const;
  const std::vector<TAttribute>& Items() const { return items_; }
  size_t Count() const { return items_.size(); }

  std::string GetClassAttr() const;  // lower-cased, empty when absent
  std::string GetIdAttr() const;     // lower-cased, empty when absent
  std::string GetTitleAttr() const;  // as written
  // The STYLE attribute parsed into properties of their own, shared with whoever keeps them;
  // nothing when there is no STYLE attribute.
  std::shared_ptr<const TProperties> GetStyleProps();

private:
  std::vector<TAttribute> items_;
  std::shared_ptr<const TProperties> style_;
};

}  // namespace htmlviewer
