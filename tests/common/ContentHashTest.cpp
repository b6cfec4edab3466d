#include "common/ContentHash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using common::ContentHash;
using common::TContentHasher;

namespace {

// 100 bytes that are not all alike, so that a misplaced piece would show.
std::string Sample() {
  std::string bytes;
  for (int i = 0; i < 100; ++i) bytes += static_cast<char>(i * 37 + 11);
  return bytes;
}

}  // namespace

// A file is stamped in pieces of whatever size its reader gives, and compared with a stamp made
// in other pieces: the cut must never change the hash.
TEST(ContentHashTest, PiecesHashAsTheWholeWhereverTheyAreCut) {
  const std::string bytes = Sample();
  for (const std::vector<size_t>& cuts :
       std::vector<std::vector<size_t>>{{0}, {1}, {7}, {8}, {9}, {3, 5}, {3, 4, 5, 6}, {15, 16, 17}, {99}, {100}}) {
    TContentHasher hasher;
    size_t from = 0;
    for (const size_t cut : cuts) {
      hasher.Add(std::string_view(bytes).substr(from, cut - from));
      from = cut;
    }
    hasher.Add(std::string_view(bytes).substr(from));
    hasher.Add(std::string_view());  // an empty piece, whose data is null, changes nothing
    EXPECT_EQ(hasher.Value(), ContentHash(bytes)) << "cut at " << cuts.front();
  }
}

// Every change of one bit, two bits in different steps (which a hash that only carries bits
// upward misses) or the length gives a hash of its own.
TEST(ContentHashTest, EveryChangeShows) {
  const std::string bytes = Sample();
  std::set<uint64_t> seen{ContentHash(bytes)};
  size_t variants = 1;
  const auto differs = [&](const std::string& changed) {
    ++variants;
    seen.insert(ContentHash(changed));
  };
  for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
    std::string changed = bytes;
    changed[bit / 8] = static_cast<char>(changed[bit / 8] ^ (1 << (bit % 8)));
    differs(changed);
  }
  std::string topBits = bytes;  // the top bit of two whole steps
  topBits[7] = static_cast<char>(topBits[7] ^ 0x80);
  topBits[15] = static_cast<char>(topBits[15] ^ 0x80);
  differs(topBits);
  differs(bytes + '\0');
  differs(bytes.substr(0, 99));
  differs("");
  differs(std::string(1, '\0'));
  EXPECT_EQ(seen.size(), variants);
}
