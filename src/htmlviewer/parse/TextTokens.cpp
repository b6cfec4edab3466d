/*
 * Appends collected 8-bit text to another collection, and decodes a collection with a code page
 * into a token's 16-bit characters.
 */
#include "htmlviewer/parse/TextTokens.h"

#include "htmlviewer/parse/CodePages.h"

namespace htmlviewer {

void TCharCollection::Concat(const TCharCollection& other) {
  chars_ += other.chars_;
  // Both vectors grow together, so each byte still has exactly one source index.
  indices_.insert(indices_.end(), other.indices_.begin(), other.indices_.end());
}

void TokenObj::AddString(const TCharCollection& collection, uint32_t codePage) {
  if (collection.Size() == 0) return;
  DecodeAppend(collection.AsString(), collection.Indices().data(), codePage, chars_, indices_);
}

}  // namespace htmlviewer
