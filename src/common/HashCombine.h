#pragma once
// Folds one more value into a hash of several.
#include <cstdint>

namespace common {

inline uint64_t HashCombine(uint64_t seed, uint64_t value) {
  return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

}  // namespace common
