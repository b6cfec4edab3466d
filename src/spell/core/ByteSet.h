#pragma once
// A set of bytes that finds the first byte of a text in it, or not in it. Word breaking spends
// its time passing runs of a few characters; the search reads 16 bytes at a time with SSE2 (the
// x86-64 baseline) when the set's ASCII members form a few ranges, as letters and digits do, and
// looks up the other bytes one by one. Elsewhere it reads a byte at a time.
#include <array>
#include <cstddef>
#include <cstdint>

namespace spell {

class TByteSet {
public:
  TByteSet() { SetMembers({}); }
  explicit TByteSet(const std::array<bool, 256>& members) { SetMembers(members); }

  bool operator[](unsigned char ch) const { return members_[ch]; }
  const std::array<bool, 256>& Members() const { return members_; }

  // The index of the first byte of text[from, end) in the set, or `end` when there is none.
  size_t FindIn(const char* text, size_t from, size_t end) const { return Find<true>(text, from, end); }
  // The same for the first byte not in the set.
  size_t FindNotIn(const char* text, size_t from, size_t end) const { return Find<false>(text, from, end); }

  // The members among the 16 bytes from `bytes` on, one bit each (bit i for bytes[i]).
  uint32_t MembersOf16(const char* bytes) const;

  // The search a byte at a time, which the wide one must agree with.
  template <bool Wanted>
  size_t FindPlain(const char* text, size_t from, size_t end) const {
    while (from < end && members_[static_cast<unsigned char>(text[from])] != Wanted) ++from;
    return from;
  }

private:
  // The ASCII members are compared as this many ranges, those that a set does not need never
  // matching; a set of more ranges is looked up a byte at a time. Letters count once: a range of
  // capitals and the same range of small letters are one range of bytes with the 0x20 bit cleared.
  static constexpr int WideRanges = 4;

  void SetMembers(const std::array<bool, 256>& members);
  template <bool Wanted>
  [[gnu::always_inline]] size_t Find(const char* text, size_t from, size_t end) const;
  // MembersOf16 a byte at a time.
  uint32_t PlainMembersOf16(const char* bytes) const {
    uint32_t mask = 0;
    for (int i = 0; i < 16; ++i) mask |= static_cast<uint32_t>(members_[static_cast<unsigned char>(bytes[i])]) << i;
    return mask;
  }
  // The wide comparison, for sets of few ranges; the bytes from 0x80 on are looked up.
  uint32_t WideMembersOf16(const char* bytes) const;

  std::array<bool, 256> members_{};
  // Range i holds the bytes b whose b & keep_[i], moved by bias_[i], lies below limit_[i] as a
  // signed byte: bias_ moves the range's first byte onto -128 and limit_ lies just past its last.
  // Each byte is repeated 16 times, as the comparison reads them. A set of more ranges than
  // WideRanges is not wide: its bytes are looked up one by one.
  bool wide_ = false;
  using TRow = std::array<uint8_t, 16>;
  alignas(16) std::array<TRow, WideRanges> keep_{};
  alignas(16) std::array<TRow, WideRanges> bias_{};
  alignas(16) std::array<TRow, WideRanges> limit_{};
};

}  // namespace spell

#if defined(__SSE2__)
#include <emmintrin.h>

namespace spell {

inline uint32_t TByteSet::MembersOf16(const char* bytes) const {
  return wide_ ? WideMembersOf16(bytes) : PlainMembersOf16(bytes);
}

inline uint32_t TByteSet::WideMembersOf16(const char* bytes) const {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  __m128i in = _mm_setzero_si128();
  const auto row = [](const TRow& bytes) { return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes.data())); };
  for (int i = 0; i < WideRanges; ++i) {
    const __m128i moved = _mm_add_epi8(_mm_and_si128(block, row(keep_[i])), row(bias_[i]));
    in = _mm_or_si128(in, _mm_cmplt_epi8(moved, row(limit_[i])));
  }
  auto mask = static_cast<uint32_t>(_mm_movemask_epi8(in));
  // The ranges hold ASCII bytes only; the others (rare in most texts) are looked up.
  for (auto high = static_cast<uint32_t>(_mm_movemask_epi8(block)); high != 0; high &= high - 1) {
    const int at = __builtin_ctz(high);
    if (members_[static_cast<unsigned char>(bytes[at])]) mask |= 1u << at;
  }
  return mask;
}

template <bool Wanted>
inline size_t TByteSet::Find(const char* text, size_t from, size_t end) const {
  if (wide_) {
    for (; from + 16 <= end; from += 16) {
      const uint32_t in = WideMembersOf16(text + from);
      const uint32_t found = Wanted ? in : ~in & 0xFFFFu;
      if (found != 0) return from + static_cast<size_t>(__builtin_ctz(found));
    }
  }
  return FindPlain<Wanted>(text, from, end);
}

}  // namespace spell
#else
namespace spell {

inline uint32_t TByteSet::MembersOf16(const char* bytes) const { return PlainMembersOf16(bytes); }

template <bool Wanted>
inline size_t TByteSet::Find(const char* text, size_t from, size_t end) const {
  return FindPlain<Wanted>(text, from, end);
}

}  // namespace spell
#endif
