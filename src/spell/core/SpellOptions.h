/*
 * TSpellOptions packs the TSpellOption switches into a 16-bit mask in which each enumerator's
 * value is its bit position, so soLiveSpelling is bit 0 and soUser4 is bit 14; a mask is built
 * from a list or from raw bits, and single switches are read with Has and flipped with Set.
 */
#pragma once
// The checker's option switches, stored as a 16-bit set (bit 0 first).
#include <cstdint>

namespace spell {

enum TSpellOption : uint8_t {
  soLiveSpelling,
  soLiveCorrect,
  soUpcase,
  soNumbers,
  soHTML,
  soInternet,
  soQuoted,
  soAbbreviations,
  soPrimaryOnly,
  soRepeated,
  soDUalCaps,
  soUser1,
  soUser2,
  soUser3,
  soUser4,
};
constexpr int SpellOptionCount = soUser4 + 1;

class TSpellOptions {
public:
  constexpr TSpellOptions() = default;
  constexpr TSpellOptions(std::initializer_list<TSpellOption> options) {
    for (const TSpellOption option : options) bits_ |= Bit(option);
  }
  static constexpr TSpellOptions FromBits(uint16_t bits) {
    TSpellOptions options;
    options.bits_ = bits;
    return options;
  }
  constexpr bool Has(TSpellOption option) const { return (bits_ & Bit(option)) != 0; }
  constexpr void Set(TSpellOption option, bool on) { bits_ = on ? bits_ | Bit(option) : bits_ & ~Bit(option); }
  constexpr uint16_t Bits() const { return bits_; }
  constexpr bool operator==(const TSpellOptions&) const = default;

private:
  // The enumerator's value is the shift, so soHTML (4) gives the mask 0x0010.
  static constexpr uint16_t Bit(TSpellOption option) { return static_cast<uint16_t>(1u << option); }
  uint16_t bits_ = 0;
};

}  // namespace spell
