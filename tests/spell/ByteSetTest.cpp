#include "spell/core/ByteSet.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace spell;

namespace {

std::array<bool, 256> Members(std::string_view bytes) {
  std::array<bool, 256> members{};
  for (const char ch : bytes) members[static_cast<unsigned char>(ch)] = true;
  return members;
}

}  // namespace

// The search reads 16 bytes at a time where it can; it must find what a byte-by-byte search finds,
// from every start, near the ends of the text and with bytes from 0x80 on.
TEST(ByteSet, FindsWhatAPlainSearchFinds) {
  std::string letters = "'0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz\x92\x8A\xE9\xFF";
  std::string manyRanges;  // too many ranges to be compared wide: looked up byte by byte
  for (char ch = 'a'; ch <= 'z'; ch += 2) manyRanges += ch;
  std::array<bool, 256> all{};
  all.fill(true);
  // Capitals and small letters are compared as one range when they are twins, and only then.
  const std::string twins = "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[`abcdefghijklmnopqrstuvwxyz{";
  const std::string notTwins = "BCD_bcde";
  std::vector<std::array<bool, 256>> sets = {Members(letters),  Members(manyRanges), Members(""), all,
                                             Members(std::string("\0\x7F\x80", 3)), Members(" \t\r\n"),
                                             Members(twins), Members(notTwins), Members("AZaz[{@`")};
  std::mt19937 random(42);
  for (int i = 0; i < 20; ++i) {  // a few ranges anywhere
    std::array<bool, 256> members{};
    for (int range = 0; range < 3; ++range) {
      const auto first = static_cast<size_t>(random() % 256), size = static_cast<size_t>(random() % 40);
      for (size_t ch = first; ch < 256 && ch < first + size; ++ch) members[ch] = true;
    }
    sets.push_back(members);
  }
  std::string alphabet = letters + " .,;-\t\r\n\0\x7F\x80\xC0\xA0" + manyRanges + twins;
  for (int ch = 0; ch < 256; ++ch) alphabet += static_cast<char>(ch);
  for (const std::array<bool, 256>& members : sets) {
    const TByteSet set(members);
    for (size_t length : {0, 1, 15, 16, 17, 40, 100}) {
      std::string text;
      for (size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
      for (size_t from = 0; from <= length; ++from) {
        for (size_t end : {from, length, (from + length) / 2}) {
          SCOPED_TRACE(text + " from " + std::to_string(from) + " to " + std::to_string(end));
          EXPECT_EQ(set.FindIn(text.data(), from, end), set.FindPlain<true>(text.data(), from, end));
          EXPECT_EQ(set.FindNotIn(text.data(), from, end), set.FindPlain<false>(text.data(), from, end));
        }
        if (from + 16 > length) continue;
        uint32_t plain = 0;
        for (size_t i = 0; i < 16; ++i) plain |= uint32_t{set[static_cast<unsigned char>(text[from + i])]} << i;
        EXPECT_EQ(set.MembersOf16(text.data() + from), plain) << text << " from " << from;
      }
    }
    for (int ch = 0; ch < 256; ++ch) EXPECT_EQ(set[static_cast<unsigned char>(ch)], members[ch]);
  }
}
