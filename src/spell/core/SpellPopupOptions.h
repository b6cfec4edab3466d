/*
 * A set of word-menu items held as one bit per TSpellPopupOption in a byte, the enumerator's value
 * giving the bit's position, so the eight items fill the byte. A set is built from a list, tested
 * with Has and changed with Set, and Without returns a changed copy while the original stays as it
 * was.
 */
#pragma once
// The items the menu on a marked word may offer.
#include <cstdint>
#include <initializer_list>

namespace spell {

enum TSpellPopupOption : uint8_t { spCancel, spDialog, spAutoCorrect, spChangeAll, spAdd, spIgnoreAll, spIgnore, spReplace };

class TSpellPopupOptions {
public:
  constexpr TSpellPopupOptions() = default;
  constexpr TSpellPopupOptions(std::initializer_list<TSpellPopupOption> options) {
    for (const TSpellPopupOption option : options) Set(option, true);
  }
  constexpr bool Has(TSpellPopupOption option) const { return (bits_ >> option) & 1u; }
  constexpr void Set(TSpellPopupOption option, bool on) {
    bits_ = static_cast<uint8_t>(on ? bits_ | (1u << option) : bits_ & ~(1u << option));
  }
  constexpr TSpellPopupOptions Without(std::initializer_list<TSpellPopupOption> options) const {
    TSpellPopupOptions result = *this;
    for (const TSpellPopupOption option : options) result.Set(option, false);
    return result;
  }

private:
  uint8_t bits_ = 0;
};

}  // namespace spell
