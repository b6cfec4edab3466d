// Unfiltering of PNG rows: the pixel path, one row and several side by side, against the plain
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
  // Every sequence of filters over one to four rows, so that rows are worked on alone and side by
  // side in every grouping; from five rows on, eight of them side by side where the processor
  // allows, with one filter and with the rest split off.
  std::vector<std::vector<TRowFilter>> sequences;
  for (const TRowFilter f : Filters)
    for (size_t count = 5; count <= MaxRowsAtOnce; ++count) {
      sequences.emplace_back(count, f);
      sequences.emplace_back(count, f).back() = Filters[(static_cast<int>(f) + 1) % 5];
    }
  for (size_t count = 1; count <= 4; ++count) {
    size_t combinations = 1;
    for (size_t r = 0; r < count; ++r) combinations *= 5;
    for (size_t n = 0; n < combinations; ++n) {
      std::vector<TRowFilter> filters;
      for (size_t r = 0, k = n; r < count; ++r, k /= 5) filters.push_back(Filters[k % 5]);
      sequences.push_back(filters);
    }
  }
  std::mt19937 random(7);
  auto randomRow = [&](size_t length) {
    TBytes row(length);
    for (uint8_t& v : row) v = static_cast<uint8_t>(random());
    return row;
  };
  for (const size_t bpp : {3u, 4u})
    for (const TPlainForm form : {TPlainForm::pfFile, TPlainForm::pfBgr}) {
      if (form == TPlainForm::pfBgr && !CanUnfilterToBgr()) continue;
      for (size_t width = 1; width <= 20; ++width)
        for (const auto& filters : sequences) {
          if (width > 9 && filters.size() <= 4) continue;  // widths past a few steps add nothing there
          std::string where = "bpp " + std::to_string(bpp) + (form == TPlainForm::pfBgr ? " bgr" : " file") +
                              ", width " + std::to_string(width) + ", filters";
          for (const TRowFilter f : filters) where += " " + std::to_string(static_cast<int>(f));
          const size_t length = width * bpp, count = filters.size();
          const TBytes above = randomRow(length);
          std::vector<TBytes> rows, filtered;
          for (size_t r = 0; r < count; ++r) {
            rows.push_back(randomRow(length));
            filtered.push_back(WithSpare(Filter(filters[r], rows[r], r ? rows[r - 1] : above, bpp)));
          }

          // The plain path undoes the filters.
          for (size_t r = 0; r < count; ++r) {
            TBytes plain(length);
            UnfilterRowPlain(filters[r], filtered[r].data(), WithSpare(r ? rows[r - 1] : above).data(), plain.data(),
                             length, bpp);
            ASSERT_EQ(plain, rows[r]) << where << ", row " << r;
          }

          // The pixel path gives what the plain path gives, in its form, and writes nothing past a
          // row: the last output is exactly as long, the others (read as the rows above the next)
          // end in spare bytes that must stay as they were.
          const TRowShape shape{length, bpp, form};
          const TBytes prior = WithSpare(InForm(above, bpp, form));
          const size_t outLength = InForm(rows[0], bpp, form).size();
          std::vector<TBytes> outs;
          const uint8_t* in[MaxRowsAtOnce];
          uint8_t* out[MaxRowsAtOnce];
          for (size_t r = 0; r < count; ++r) outs.push_back(r + 1 < count ? WithSpare(TBytes(outLength)) : TBytes(outLength));
          for (size_t r = 0; r < count; ++r) {
            in[r] = filtered[r].data();
            out[r] = outs[r].data();
          }
          UnfilterRows(shape, count, filters.data(), in, prior.data(), out);
          for (size_t r = 0; r < count; ++r) {
            const TBytes want = InForm(rows[r], bpp, form);
            EXPECT_EQ(outs[r], r + 1 < count ? WithSpare(want) : want) << where << ", row " << r;
          }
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
    const TBytes filtered = WithSpare(Filter(TRowFilter::ftPaeth, row, above, Bpp));
    const TRowFilter paeth = TRowFilter::ftPaeth;
    const uint8_t* in = filtered.data();
    uint8_t* plain = out.data();
    UnfilterRows(shape, 1, &paeth, &in, prior.data(), &plain);
    ASSERT_EQ(out, row) << "row " << r;
  }
}
