/*
 * Maintains the parser's stack of computed properties and recycles popped entries that nothing
 * else holds. When an entry is removed from the middle, the entries above it are recomputed so
 * each again inherits from its new parent.
 */
#include "htmlviewer/parse/PropStack.h"

#include "htmlviewer/parse/Attributes.h"

namespace htmlviewer {

TPropStack::TPropStack(const TStyleList& styles) : styles_(styles) { Reset(styles.Default().Charset); }

void TPropStack::Reset(uint8_t charset) {
  entries_.clear();
  // The base entry is always newly made, never taken from the spare entries.
  auto base = std::make_shared<TProperties>();
  base->CopyValues(styles_.Default());
  base->SetCharset(charset);
  base->PropTag = "default";
  entries_.push_back(std::move(base));
}

bool TPropStack::Push(const std::string& tag, TAttributeList& attributes, const std::string& pseudo) {
  // The stack is full at MaxDepth + 1 entries, the base included.
  if (Full()) return false;
  std::shared_ptr<TProperties> entry = NewEntry();
  entry->InheritFrom(*entries_.back());
  entry->CombineRules(styles_, AncestorsOf(entries_.size()), tag, attributes.GetStyleProps(),
                      attributes.GetTitleAttr(), pseudo, attributes.GetIdAttr(), attributes.GetClassAttr());
  entries_.push_back(std::move(entry));
  return true;
}

void TPropStack::Pop() {
  if (entries_.size() <= 1) return;
  // An entry still held elsewhere, for example through LastShared, is left to its holder, and the
  // spare entries are capped at MaxDepth.
  if (entries_.back().use_count() == 1 && spare_.size() < MaxDepth) spare_.push_back(std::move(entries_.back()));
  entries_.pop_back();
}

std::shared_ptr<TProperties> TPropStack::NewEntry() {
  if (spare_.empty()) return std::make_shared<TProperties>();
  // A reused entry still holds the values it had when it was popped.
  std::shared_ptr<TProperties> entry = std::move(spare_.back());
  spare_.pop_back();
  return entry;
}

void TPropStack::RemoveAt(size_t index) {
  if (index == 0 || index >= entries_.size()) return;
  entries_.erase(entries_.begin() + static_cast<long>(index));
  // Entries are recomputed from the bottom up, so each one is derived from an entry already
  // updated: [base, A, B, C] with index 1 gives [base, B, C], with B derived from base and then C
  // from B.
  for (size_t i = index; i < entries_.size(); ++i)
    entries_[i]->RederiveFrom(*entries_[i - 1], styles_, AncestorsOf(i));
}

}  // namespace htmlviewer
