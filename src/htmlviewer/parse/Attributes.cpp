/*
 * Looks up the tag's attributes by symbol and gives CLASS, ID, TITLE and STYLE in the forms layout
 * uses. Find returns the first match, so later repeats of an attribute are ignored.
 */
#include "htmlviewer/parse/Attributes.h"

#include "htmlviewer/parse/Properties.h"
#include "htmlviewer/parse/StyleSheetParser.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {

void TAttributeList::Clear() {
  items_.clear();
  style_.reset();
}

const TAttribute* TAttributeList::Find(HtmlSymbol which) const {
  for (const TAttribute& a : items_)
    if (a.Which == which) return &a;
  return nullptr;
}

std::string TAttributeList::GetClassAttr() const {
  const TAttribute* a = Find(ClassAttrSym);
  return a ? LowerCase(a->Text) : std::string();
}

std::string TAttributeList::GetIdAttr() const {
  const TAttribute* a = Find(IdAttrSym);
  return a ? LowerCase(a->Text) : std::string();
}

std::string TAttributeList::GetTitleAttr() const {
  const TAttribute* a = Find(TitleAttrSym);
  return a ? a->Text : std::string();
}

std::shared_ptr<const TProperties> TAttributeList::GetStyleProps() {
  const TAttribute* a = Find(StyleAttrSym);
  if (!a) return nullptr;
  // Each call parses into fresh properties and keeps them in style_, so properties handed out
  // earlier stay as they were.
  auto properties = std::make_shared<TProperties>();
  ParseInlineStyle(a->Text, *properties);
  style_ = properties;
  return style_;
}

}  // namespace htmlviewer
