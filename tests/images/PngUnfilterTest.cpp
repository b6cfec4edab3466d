// Unfiltering of PNG rows: the pixel paths, one row and two rows at a time, against the plain
// path, and both against rows filtered here by the standard's rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "images/PngUnfilter.h"

using namespace images;

namespace {

using TBytes = std::vector<uint8_t>;

int StandardPaeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The filtered form of row (without the filter byte) under the row above, bpp bytes a pixel.
TBytes Filter(TRowFilter filter, const TBytes& row, const TBytes& above, size_t bpp) {
  TBytes out(row.size());
  for (size_t i = 0; i < row.size(); ++i) {
    const int a = i >= bpp ? row[i - bpp] : 0, b = above[i], c = i >= bpp ? above[i - bpp] : 0;
    const int predictor[5] = {0, a, b, (a + b) / 2, StandardPaeth(a, b, c)};
    out[i] = static_cast<uint8_t>(row[i] - predictor[static_cast<int>(filter)]);
  }
  return out;
}

// A row in the given form: the file's bytes, or blue, green, red without alpha.
TBytes InForm(const TBytes& row, size_t bpp, TPlainForm form) {
  if (form == TPlainForm::pfFile) return row;
  TBytes out;
  for (size_t i = 0; i < row.size(); i += bpp) out.insert(out.end(), {row[i + 2], row[i + 1], row[i]});
  return out;
}

// Input rows carry the spare bytes the unfilter may read past their ends.
TBytes WithSpare(TBytes row) {
  row.resize(row.size() + UnfilterSpare, 0xEE);
  return row;
}

constexpr TRowFilter Filters[] = {TRowFilter::ftNone, TRowFilter::ftSub, TRowFilter::ftUp, TRowFilter::ftAverage,
                                  TRowFilter::ftPaeth};

}  // namespace

TEST(PngUnfilter, PixelPathsMatchThePlainPathForEveryFilterAndWidth) {
  std::mt19937 random(7);
  auto randomRow = [&](size_t length) {
    TBytes row(length);
    for (uint8_t& v : row) v = static_cast<uint8_t>(random());
    return row;
  };
  for (const size_t bpp : {3u, 4u})
    for (const TPlainForm form : {TPlainForm::pfFile, TPlainForm::pfBgr}) {
      if (form == TPlainForm::pfBgr && !CanUnfilterToBgr()) continue;
      for (size_t width = 1; width <= 9; ++width)
        for (const TRowFilter filter0 : Filters)
          for (const TRowFilter filter1 : Filters) {
            const std::string where = "bpp " + std::to_string(bpp) + (form == TPlainForm::pfBgr ? " bgr" : " file") +
                                      ", width " + std::to_string(width) + ", filters " +
                                      std::to_string(static_cast<int>(filter0)) + std::to_string(static_cast<int>(filter1));
            const size_t length = width * bpp;
            const TBytes above = randomRow(length), row0 = randomRow(length), row1 = randomRow(length);
            const TBytes in0 = WithSpare(Filter(filter0, row0, above, bpp));
            const TBytes in1 = WithSpare(Filter(filter1, row1, row0, bpp));

            // The plain path undoes the filters.
            TBytes plain0(length), plain1(length);
            UnfilterRowPlain(filter0, in0.data(), WithSpare(above).data(), plain0.data(), length, bpp);
            UnfilterRowPlain(filter1, in1.data(), WithSpare(plain0).data(), plain1.data(), length, bpp);
            ASSERT_EQ(plain0, row0) << where;
            ASSERT_EQ(plain1, row1) << where;

            // The pixel paths give what the plain path gives, in their form, and write nothing
            // past a row: outputs are exactly as long, or (the first of a pair, read as the row
            // above the second) end in spare bytes that must stay as they were.
            const TRowShape shape{length, bpp, form};
            const TBytes prior = WithSpare(InForm(above, bpp, form));
            const TBytes want0 = InForm(plain0, bpp, form), want1 = InForm(plain1, bpp, form);
            TBytes one(want0.size());
            UnfilterRow(shape, filter0, in0.data(), prior.data(), one.data());
            EXPECT_EQ(one, want0) << where;
            TBytes pair0(WithSpare(TBytes(want0.size()))), pair1(want1.size());
            UnfilterRowPair(shape, filter0, filter1, in0.data(), in1.data(), prior.data(), pair0.data(), pair1.data());
            EXPECT_EQ(pair0, WithSpare(want0)) << where;
            EXPECT_EQ(pair1, want1) << where;
          }
    }
}

TEST(PngUnfilter, PaethAgreesWithTheStandardForEveryNeighbourhood) {
  // Every (above left, above) pair lies in the row above, as pixel pairs 2k, 2k + 1 of 4 equal
  // bytes; each of 64 rows adds to it its own left byte in each of the 4 channels, so that the
  // 64 x 4 left bytes are all 256 values.
  constexpr size_t Bpp = 4, Pixels = 2 * 65536, Length = Pixels * Bpp;
  TBytes above(Length);
  for (size_t k = 0; k < 65536; ++k) {
    std::fill_n(above.begin() + static_cast<std::ptrdiff_t>(2 * k * Bpp), Bpp, static_cast<uint8_t>(k >> 8));
    std::fill_n(above.begin() + static_cast<std::ptrdiff_t>((2 * k + 1) * Bpp), Bpp, static_cast<uint8_t>(k));
  }
  const TBytes prior = WithSpare(above);
  const TRowShape shape{Length, Bpp, TPlainForm::pfFile};
  TBytes out(Length);
  for (size_t r = 0; r < 64; ++r) {
    TBytes row(Length);
    for (size_t i = 0; i < Length; ++i) row[i] = static_cast<uint8_t>(r + 64 * (i % Bpp) + 85 * (i / Bpp / 2));
    UnfilterRow(shape, TRowFilter::ftPaeth, WithSpare(Filter(TRowFilter::ftPaeth, row, above, Bpp)).data(),
                prior.data(), out.data());
    ASSERT_EQ(out, row) << "row " << r;
  }
}
