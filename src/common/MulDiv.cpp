/*
 * Multiplies in 64 bits, rounds the magnitude of the quotient and then restores the sign, giving
 * -1 for a zero divisor or a result too large.
 */
#include "common/MulDiv.h"

namespace common {

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  const int64_t product = static_cast<int64_t>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const uint64_t magnitude = product < 0 ? 0 - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
  const uint64_t divisor = c < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(c)) : static_cast<uint64_t>(c);
  // Adding half the divisor rounds half away from zero: 7 * 1 / 2 gives (7 + 1) / 2 = 4, and -7
  // gives -4.
  const uint64_t quotient = (magnitude + divisor / 2) / divisor;
  if (quotient > 2147483647u) return -1;
  return negative ? -static_cast<int32_t>(quotient) : static_cast<int32_t>(quotient);
}

}  // namespace common
