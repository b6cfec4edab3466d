#pragma once
// Text on its way from the source into the document: 8-bit characters collected with their source
// indices, and the decoded 16-bit characters of a text symbol with theirs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace htmlviewer {

class TCharCollection {
public:
  TCharCollection() {
    chars_.reserve(300);
    indices_.reserve(300);
  }
  void AddChar(char ch, int32_t index) {
    chars_ += ch;
    indices_.push_back(index);
  }
  // Characters whose source indices follow each other from firstIndex.
  void AddRun(std::string_view chars, int32_t firstIndex) {
    chars_ += chars;
    for (size_t i = 0; i < chars.size(); ++i) indices_.push_back(firstIndex + static_cast<int32_t>(i));
  }
  void Concat(const TCharCollection& other);
  void Clear() {
    chars_.clear();
    indices_.clear();
  }
  size_t Size() const { return chars_.size(); }
  const std::string& AsString() const { return chars_; }
  const std::vector<int32_t>& Indices() const { return indices_; }

private:
  std::string chars_;
  std::vector<int32_t> indices_;
};

class TokenObj {
public:
  TokenObj() {
    chars_.reserve(300);
    indices_.reserve(300);
  }
  void AddUnicodeChar(char16_t ch, int32_t index) {
    chars_ += ch;
    indices_.push_back(index);
  }
  // Decodes the collection with the code page; each character keeps the index of its first byte.
  void AddString(const TCharCollection& collection, uint32_t codePage);
  void Clear() {
    chars_.clear();
    indices_.clear();
  }
  size_t Count() const { return chars_.size(); }
  const std::u16string& GetString() const { return chars_; }
  const std::vector<int32_t>& Indices() const { return indices_; }

private:
  std::u16string chars_;
  std::vector<int32_t> indices_;
};

}  // namespace htmlviewer
