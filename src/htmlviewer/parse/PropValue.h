#pragma once
// The value of one style property.
#include <atomic>
#include <cstdint>
#include <string>
#include <variant>

namespace htmlviewer {

// Unassigned, a text (kept lower-cased as written), an integer, or a number of points.
// Every element takes its inherited values over from its parent, so a text is shared between the
// values that hold it rather than copied: copying a value never allocates.
class TPropValue {
public:
  enum TKind : uint8_t { pkUnset, pkText, pkInt, pkPoints };

  TPropValue() { value_.number = 0; }
  TPropValue(std::monostate) : TPropValue() {}
  TPropValue(int32_t number) : kind_(pkInt) { value_.number = number; }
  TPropValue(double points) : kind_(pkPoints) { value_.points = points; }
  TPropValue(std::string text) : kind_(pkText) { value_.text = new TSharedText{{1}, std::move(text)}; }
  TPropValue(const TPropValue& other) : kind_(other.kind_), value_(other.value_) { Hold(); }
  TPropValue(TPropValue&& other) noexcept : kind_(other.kind_), value_(other.value_) { other.kind_ = pkUnset; }
  TPropValue& operator=(const TPropValue& other) {
    // An element mostly takes over the very texts its entry held for the element before: the
    // counts, which are atomic and so not cheap, are then left alone.
    if (kind_ == pkText && other.kind_ == pkText && value_.text == other.value_.text) return *this;
    const TKind kind = other.kind_;
    const auto value = other.value_;
    other.Hold();
    Release();
    kind_ = kind;
    value_ = value;
    return *this;
  }
  TPropValue& operator=(TPropValue&& other) noexcept {
    if (this != &other) {
      Release();
      kind_ = other.kind_;
      value_ = other.value_;
      other.kind_ = pkUnset;
    }
    return *this;
  }
  ~TPropValue() { Release(); }

  TKind Kind() const { return kind_; }
  bool IsUnset() const { return kind_ == pkUnset; }
  // The value as the kind asked for; null when it is another kind.
  const std::string* Text() const { return kind_ == pkText ? &value_.text->text : nullptr; }
  const int32_t* Int() const { return kind_ == pkInt ? &value_.number : nullptr; }
  const double* Points() const { return kind_ == pkPoints ? &value_.points : nullptr; }

  bool operator==(const TPropValue& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
      case pkText: return value_.text == other.value_.text || value_.text->text == other.value_.text->text;
      case pkInt: return value_.number == other.value_.number;
      case pkPoints: return value_.points == other.value_.points;
      default: return true;
    }
  }

private:
  struct TSharedText {
    std::atomic<uint32_t> holders;
    const std::string text;
  };
  void Hold() const {
    if (kind_ == pkText) value_.text->holders.fetch_add(1, std::memory_order_relaxed);
  }
  void Release() {
    if (kind_ == pkText && value_.text->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete value_.text;
    kind_ = pkUnset;
  }

  TKind kind_ = pkUnset;
  union {
    int32_t number;
    double points;
    TSharedText* text;
  } value_;
};

}  // namespace htmlviewer
