/*
 * Checks that MulDiv computes a*b/c through a 64-bit product, rounds halves away from zero
 * whatever the signs, and returns -1 when c is zero or the result does not fit in 32 bits.
 */
#include "common/MulDiv.h"

#include <gtest/gtest.h>

TEST(MulDiv, RoundsHalfAwayFromZeroAndReportsOverflow) {
  // 7/3, 5/3 and 4/3 give 2, 2 and 1: the nearest whole number, not the truncated one.
  struct Case { int32_t a, b, c, expected; } cases[] = {
      {10, 3, 4, 8},  // 7.5 -> 8
      {-10, 3, 4, -8}, {10, -3, 4, -8}, {10, 3, -4, -8}, {-10, -3, -4, -8},
      {7, 1, 3, 2}, {5, 1, 3, 2}, {4, 1, 3, 1},
      {2000000000, 2000000000, 2000000000, 2000000000},  // 64-bit intermediate
      {1, 1, 0, -1},                                     // division by zero
      {2147483647, 2, 1, -1},                            // too large
  };
  for (const Case& c : cases)
    EXPECT_EQ(common::MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}
