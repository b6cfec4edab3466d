// The CRC of PNG chunks against zlib's, which the folded path must give for every length,
// alignment and starting value.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "images/Crc32.h"

using namespace images;

TEST(Crc32, MatchesZlibForEveryLengthAlignmentAndStart) {
  std::mt19937 random(3);
  std::vector<uint8_t> data(1 << 20);
  for (uint8_t& v : data) v = static_cast<uint8_t>(random());
  for (const uint32_t start : {0u, 0xFFFFFFFFu, 0x1234ABCDu})
    for (size_t offset = 0; offset < 16; ++offset)
      for (size_t length = 0; length <= 300; ++length)
        ASSERT_EQ(Crc32(start, data.data() + offset, length),
                  crc32(start, data.data() + offset, static_cast<uInt>(length)))
            << start << " " << offset << " " << length;
  EXPECT_EQ(Crc32(0, data.data(), data.size()), crc32(0, data.data(), static_cast<uInt>(data.size())));
  // Continued over pieces, as a chunk's type and then its data are.
  EXPECT_EQ(Crc32(Crc32(0, data.data(), 4), data.data() + 4, 1000), crc32(0, data.data(), 1004));
  // The check value of the standard's test string.
  const char* digits = "123456789";
  EXPECT_EQ(Crc32(0, reinterpret_cast<const uint8_t*>(digits), 9), 0xCBF43926u);
}
