#pragma once
// A question's answer slots, kept as one text holding the answers back to back and where each one
// ends. A bank of 100,000 questions holds half a million short answers: as strings of their own,
// each would cost a 32-byte string, a heap block and malloc's bookkeeping, three times its bytes.
// Reads like a vector of texts; an answer is read as a view, valid until the slots change.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace questions {

class TAnswerSlots {
public:
  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const TAnswerSlots* slots, size_t slot) : slots_(slots), slot_(slot) {}
    std::string_view operator*() const { return (*slots_)[slot_]; }
    const_iterator& operator++() {
      ++slot_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++slot_;
      return before;
    }
    bool operator==(const const_iterator&) const = default;

  private:
    const TAnswerSlots* slots_ = nullptr;
    size_t slot_ = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string_view;

  TAnswerSlots() = default;
  // count slots, all empty
  explicit TAnswerSlots(size_t count) : ends_(count, 0) {}
  TAnswerSlots(std::initializer_list<std::string_view> answers);
  TAnswerSlots(const std::vector<std::string>& answers);  // NOLINT: a list of texts reads as slots

  size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // slot must be below size(), as with a vector.
  std::string_view operator[](size_t slot) const {
    const size_t start = Start(slot);
    return std::string_view(texts_.data() + start, ends_[slot] - start);
  }
  std::string_view back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Replaces the answer in slot, which must be below size(). Throws std::length_error when the
  // answers together would pass 4 GB, far beyond what a question file can hold.
  void Set(size_t slot, std::string_view answer);
  void push_back(std::string_view answer);
  void pop_back();
  // Slots added are empty.
  void resize(size_t count);
  void reserve(size_t count) { ends_.reserve(count); }
  void clear();
  // Gives back the room left over from growing, as a question read from a file should.
  void shrink_to_fit();

  bool operator==(const TAnswerSlots&) const = default;

private:
  size_t Start(size_t slot) const { return slot == 0 ? 0 : ends_[slot - 1]; }

  std::string texts_;           // the answers back to back
  std::vector<uint32_t> ends_;  // where each answer ends in texts_
};

}  // namespace questions
