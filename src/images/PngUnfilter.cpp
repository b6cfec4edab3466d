#include "images/PngUnfilter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define DUZ_UNFILTER_AVX2 1
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace images {
namespace {

// The standard's predictor, without branches on the data: the nearest of a (left), b (above) and
// c (above left) to a + b - c, ties going to a, then b.
inline uint8_t PaethPredictor(int a, int b, int c) {
  int pa = std::abs(b - c), pb = std::abs(a - c);
  const int pc = std::abs(a + b - 2 * c);
  if (pb < pa) {
    a = b;
    pa = pb;
  }
  return static_cast<uint8_t>(pc < pa ? c : a);
}

// The plain path. Sub, Average and Paeth depend on the byte a pixel to the left, so a row runs
// byte by byte; with the pixel size fixed, the compiler works on a pixel's bytes side by side.
template <size_t Bpp>
void UnfilterSub(const uint8_t* in, uint8_t* out, size_t length) {
  const size_t head = std::min(Bpp, length);
  for (size_t i = 0; i < head; ++i) out[i] = in[i];
  for (size_t i = Bpp; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + out[i - Bpp]);
}

template <size_t Bpp>
void UnfilterAverage(const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t length) {
  const size_t head = std::min(Bpp, length);
  for (size_t i = 0; i < head; ++i) out[i] = static_cast<uint8_t>(in[i] + (prior[i] >> 1));
  for (size_t i = Bpp; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + ((out[i - Bpp] + prior[i]) >> 1));
}

template <size_t Bpp>
void UnfilterPaeth(const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t length) {
  const size_t head = std::min(Bpp, length);
  for (size_t i = 0; i < head; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
  for (size_t i = Bpp; i < length; ++i)
    out[i] = static_cast<uint8_t>(in[i] + PaethPredictor(out[i - Bpp], prior[i], prior[i - Bpp]));
}

template <size_t Bpp>
void UnfilterPlainFixed(TRowFilter filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t length) {
  switch (filter) {
    case TRowFilter::ftSub: return UnfilterSub<Bpp>(in, out, length);
    case TRowFilter::ftAverage: return UnfilterAverage<Bpp>(in, prior, out, length);
    case TRowFilter::ftPaeth: return UnfilterPaeth<Bpp>(in, prior, out, length);
    case TRowFilter::ftNone:
    case TRowFilter::ftUp: return;  // done by the caller
  }
}

#if defined(__SSE2__)
// The SSE2 path: a pixel of 3 or 4 bytes in each 4-byte lane of a register, one lane for each row
// worked on. Row r's lane holds its pixel r places behind row 0's: row r's pixel above is then
// row r - 1's pixel of the step before, and its pixel above left the one before that. Loads take
// whole 4-byte words (see UnfilterSpare); the byte past a 3-byte pixel is worked on but never
// kept. A filtered pixel may be read with red and blue swapped and its alpha dropped: the filters
// work on each channel alone, so the row then unfilters straight into blue, green, red.

__m128i LoadWord(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return _mm_cvtsi32_si128(static_cast<int>(v));
}

// Stores the lowest lane: a whole word where the next pixel overwrites its fourth byte.
void StoreWord(uint8_t* p, __m128i bytes) {
  const uint32_t bits = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
  std::memcpy(p, &bits, 4);
}

// Filtered pixels as the lanes take them: red and blue swapped in every lane when Swap.
template <bool Swap>
__m128i Filtered(__m128i words) {
  if constexpr (!Swap) return words;
  const __m128i halvesSwapped =
      _mm_shufflehi_epi16(_mm_shufflelo_epi16(words, _MM_SHUFFLE(2, 3, 0, 1)), _MM_SHUFFLE(2, 3, 0, 1));
  const __m128i bytes02 = _mm_set1_epi32(0x00FF00FF);
  return _mm_or_si128(_mm_and_si128(bytes02, halvesSwapped), _mm_andnot_si128(bytes02, words));
}

__m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// x <= y for unsigned bytes, as a mask.
__m128i AtMost(__m128i x, __m128i y) { return _mm_cmpeq_epi8(_mm_subs_epu8(x, y), _mm_setzero_si128()); }

// The predictors on the bytes of a (left), b (above) and c (above left).
struct TPredictNone {
  static __m128i Of(__m128i, __m128i, __m128i) { return _mm_setzero_si128(); }
};
struct TPredictSub {
  static __m128i Of(__m128i a, __m128i, __m128i) { return a; }
};
struct TPredictUp {
  static __m128i Of(__m128i, __m128i b, __m128i) { return b; }
};
// (a + b) >> 1 without overflow: the rounded-up average less the rounding.
struct TPredictAverage {
  static __m128i Of(__m128i a, __m128i b, __m128i) {
    return _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
  }
};
// The nearest of a, b and c to a + b - c, ties going to a, then b, is, with lo and hi the smaller
// and the larger of a and b: hi when 3(c - lo) <= hi - lo, else lo when 3(hi - c) <= hi - lo, else
// c. (Where c is at most lo, a + b - c is at least hi and hi is nearest; where c is at least hi, lo
// is; the tests hold the rule to PaethPredictor for every a, b and c.) In bytes, 3e <= d is
// 2e <= d - e, whose saturated forms compare alike.
struct TPredictPaeth {
  static __m128i Of(__m128i a, __m128i b, __m128i c) {
    const __m128i lo = _mm_min_epu8(a, b), hi = _mm_max_epu8(a, b), d = _mm_sub_epi8(hi, lo);
    auto thriceAtMostD = [&](__m128i e) { return AtMost(_mm_adds_epu8(e, e), _mm_subs_epu8(d, e)); };
    const __m128i takeHi = thriceAtMostD(_mm_subs_epu8(c, lo)), takeLo = thriceAtMostD(_mm_subs_epu8(hi, c));
    return Select(takeHi, hi, Select(takeLo, lo, c));
  }
};

template <class Work>
void WithPredictor(TRowFilter filter, Work&& work) {
  switch (filter) {
    case TRowFilter::ftNone: return work(TPredictNone{});
    case TRowFilter::ftSub: return work(TPredictSub{});
    case TRowFilter::ftUp: return work(TPredictUp{});
    case TRowFilter::ftAverage: return work(TPredictAverage{});
    case TRowFilter::ftPaeth: return work(TPredictPaeth{});
  }
}

// A step at the ends of rows worked on side by side, where some rows lie outside their pixels,
// goes through a block of lanes: lane r takes row r's pixel i - r, and those outside stay 0 and
// keep nothing. Always inlined: as calls they left the eight-row path no faster than four rows.
inline bool InsidePixels(size_t i, size_t r, size_t pixels) { return i >= r && i - r < pixels; }

template <size_t Rows, size_t InBpp>
[[gnu::always_inline]] inline void GatherLanes(const uint8_t* const* in, size_t i, size_t pixels, uint8_t* lanes) {
  for (size_t r = 0; r < Rows; ++r)
    if (InsidePixels(i, r, pixels)) std::memcpy(lanes + 4 * r, in[r] + (i - r) * InBpp, 4);
}

template <size_t Rows, size_t OutBpp>
[[gnu::always_inline]] inline void ScatterLanes(uint8_t* const* out, size_t i, size_t pixels, const uint8_t* lanes) {
  for (size_t r = 0; r < Rows; ++r)
    if (InsidePixels(i, r, pixels)) std::memcpy(out[r] + (i - r) * OutBpp, lanes + 4 * r, OutBpp);
}

#if defined(DUZ_UNFILTER_AVX2)
// Eight rows side by side, where the processor has AVX2 (asked at run time): the same steps as
// TPixelRows on a register of eight lanes, which halves the steps per pixel. A lane's filtered
// pixel is reordered into blue, green, red in one shuffle.
constexpr size_t WideRows = 8;

#define DUZ_WIDE __attribute__((target("avx2"), always_inline)) inline

DUZ_WIDE __m256i WideAtMost(__m256i x, __m256i y) {
  return _mm256_cmpeq_epi8(_mm256_subs_epu8(x, y), _mm256_setzero_si256());
}

DUZ_WIDE __m256i WideSelect(__m256i mask, __m256i yes, __m256i no) { return _mm256_blendv_epi8(no, yes, mask); }

// The predictors of TPredictAverage and TPredictPaeth on eight lanes.
template <TRowFilter Filter>
DUZ_WIDE __m256i WidePredict(__m256i a, __m256i b, __m256i c) {
  if constexpr (Filter == TRowFilter::ftNone) {
    return _mm256_setzero_si256();
  } else if constexpr (Filter == TRowFilter::ftSub) {
    return a;
  } else if constexpr (Filter == TRowFilter::ftUp) {
    return b;
  } else if constexpr (Filter == TRowFilter::ftAverage) {
    return _mm256_sub_epi8(_mm256_avg_epu8(a, b), _mm256_and_si256(_mm256_xor_si256(a, b), _mm256_set1_epi8(1)));
  } else {
    const __m256i lo = _mm256_min_epu8(a, b), hi = _mm256_max_epu8(a, b), d = _mm256_sub_epi8(hi, lo);
    const __m256i e1 = _mm256_subs_epu8(c, lo), e2 = _mm256_subs_epu8(hi, c);
    const __m256i takeHi = WideAtMost(_mm256_adds_epu8(e1, e1), _mm256_subs_epu8(d, e1));
    const __m256i takeLo = WideAtMost(_mm256_adds_epu8(e2, e2), _mm256_subs_epu8(d, e2));
    return WideSelect(takeHi, hi, WideSelect(takeLo, lo, c));
  }
}

template <size_t InBpp, size_t OutBpp, bool Swap, TRowFilter Filter>
__attribute__((target("avx2"))) void RunWide(const uint8_t* const* in, const uint8_t* prior, uint8_t* const* out,
                                             size_t pixels) {
  const __m256i swap = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5, 4, 7,
                                        10, 9, 8, 11, 14, 13, 12, 15);
  const __m256i up = _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6);  // lane r takes lane r - 1
  __m256i x = _mm256_setzero_si256(), b = x;
  const auto word = [](const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return static_cast<int>(v);
  };
  // One step: the lanes' filtered pixels and the pixel above lane 0 in, the plain pixels out.
  const auto step = [&](__m256i filtered, int above) __attribute__((target("avx2"))) {
    const __m256i c = b;
    b = _mm256_blend_epi32(_mm256_permutevar8x32_epi32(x, up), _mm256_set1_epi32(above), 0x01);
    if constexpr (Swap) filtered = _mm256_shuffle_epi8(filtered, swap);
    x = _mm256_add_epi8(filtered, WidePredict<Filter>(x, b, c));
  };
  const auto edge = [&](size_t i) __attribute__((target("avx2"))) {
    alignas(32) uint8_t lanes[32] = {};
    GatherLanes<WideRows, InBpp>(in, i, pixels, lanes);
    step(_mm256_load_si256(reinterpret_cast<const __m256i*>(lanes)), i < pixels ? word(prior + i * OutBpp) : 0);
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), x);
    ScatterLanes<WideRows, OutBpp>(out, i, pixels, lanes);
  };
  const uint8_t* from[WideRows];
  uint8_t* to[WideRows];
  std::copy_n(in, WideRows, from);
  std::copy_n(out, WideRows, to);
  const auto half = [&](size_t i, size_t r) __attribute__((target("avx2"))) {
    __m128i words = _mm_cvtsi32_si128(word(from[r] + (i - r) * InBpp));
    words = _mm_insert_epi32(words, word(from[r + 1] + (i - r - 1) * InBpp), 1);
    words = _mm_insert_epi32(words, word(from[r + 2] + (i - r - 2) * InBpp), 2);
    return _mm_insert_epi32(words, word(from[r + 3] + (i - r - 3) * InBpp), 3);
  };
  const auto put = [&](size_t i, size_t r, __m128i words) __attribute__((target("avx2"))) {
    const uint32_t lanes[4] = {static_cast<uint32_t>(_mm_cvtsi128_si32(words)),
                               static_cast<uint32_t>(_mm_extract_epi32(words, 1)),
                               static_cast<uint32_t>(_mm_extract_epi32(words, 2)),
                               static_cast<uint32_t>(_mm_extract_epi32(words, 3))};
    // Whole words: the next pixel of each row overwrites the fourth byte.
    for (size_t k = 0; k < 4; ++k) std::memcpy(to[r + k] + (i - r - k) * OutBpp, &lanes[k], 4);
  };
  const size_t steps = pixels + WideRows - 1;
  size_t i = 0;
  for (; i < std::min(WideRows - 1, steps); ++i) edge(i);
  for (; i + 1 < pixels; ++i) {
    step(_mm256_inserti128_si256(_mm256_castsi128_si256(half(i, 0)), half(i, 4), 1), word(prior + i * OutBpp));
    put(i, 0, _mm256_castsi256_si128(x));
    put(i, 4, _mm256_extracti128_si256(x, 1));
  }
  for (; i < steps; ++i) edge(i);
}

template <size_t InBpp, size_t OutBpp, bool Swap>
void RunWide(TRowFilter filter, const uint8_t* const* in, const uint8_t* prior, uint8_t* const* out, size_t pixels) {
  switch (filter) {
    case TRowFilter::ftNone: return RunWide<InBpp, OutBpp, Swap, TRowFilter::ftNone>(in, prior, out, pixels);
    case TRowFilter::ftSub: return RunWide<InBpp, OutBpp, Swap, TRowFilter::ftSub>(in, prior, out, pixels);
    case TRowFilter::ftUp: return RunWide<InBpp, OutBpp, Swap, TRowFilter::ftUp>(in, prior, out, pixels);
    case TRowFilter::ftAverage: return RunWide<InBpp, OutBpp, Swap, TRowFilter::ftAverage>(in, prior, out, pixels);
    case TRowFilter::ftPaeth: return RunWide<InBpp, OutBpp, Swap, TRowFilter::ftPaeth>(in, prior, out, pixels);
  }
}

bool HasWideRows() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}
#endif

// InBpp bytes a pixel in the filtered rows, OutBpp in the plain rows and the row above.
template <size_t InBpp, size_t OutBpp, bool Swap>
struct TPixelRows {
  // Rows rows with one filter, in steps i = 0 .. pixels + Rows - 2: step i works on pixel i - r of
  // row r. The steps where every row is inside, and none at its last pixel, run without checks.
  template <size_t Rows, class Predict>
  static void Run(const uint8_t* const* in, const uint8_t* prior, uint8_t* const* out, size_t pixels) {
    __m128i x = _mm_setzero_si128(), b = x;
    auto step = [&](__m128i above, __m128i filtered) {
      const __m128i c = b;
      b = _mm_or_si128(_mm_slli_si128(x, 4), above);
      x = _mm_add_epi8(filtered, Predict::Of(x, b, c));
      return x;
    };
    // Left of a row's start its lane stays 0, as the pixels there count.
    auto edge = [&](size_t i) {
      alignas(16) uint8_t lanes[16] = {};
      GatherLanes<Rows, InBpp>(in, i, pixels, lanes);
      const __m128i above = i < pixels ? LoadWord(prior + i * OutBpp) : _mm_setzero_si128();
      _mm_store_si128(reinterpret_cast<__m128i*>(lanes),
                      step(above, Filtered<Swap>(_mm_load_si128(reinterpret_cast<const __m128i*>(lanes)))));
      ScatterLanes<Rows, OutBpp>(out, i, pixels, lanes);
    };
    // The rows' pointers, held here so that the stores are not taken to change them.
    const uint8_t* from[Rows];
    uint8_t* to[Rows];
    std::copy_n(in, Rows, from);
    std::copy_n(out, Rows, to);
    auto inner = [&](size_t i) {
      __m128i words = LoadWord(from[0] + i * InBpp);
      if constexpr (Rows >= 2) words = _mm_unpacklo_epi32(words, LoadWord(from[1] + (i - 1) * InBpp));
      if constexpr (Rows >= 3) {
        __m128i high = LoadWord(from[2] + (i - 2) * InBpp);
        if constexpr (Rows == 4) high = _mm_unpacklo_epi32(high, LoadWord(from[3] + (i - 3) * InBpp));
        words = _mm_unpacklo_epi64(words, high);
      }
      __m128i bytes = step(LoadWord(prior + i * OutBpp), Filtered<Swap>(words));
      for (size_t r = 0; r < Rows; ++r, bytes = _mm_srli_si128(bytes, 4)) StoreWord(to[r] + (i - r) * OutBpp, bytes);
    };
    const size_t steps = pixels + Rows - 1;
    size_t i = 0;
    for (; i < std::min(Rows - 1, steps); ++i) edge(i);
    for (; i + 1 < pixels; ++i) inner(i);
    for (; i < steps; ++i) edge(i);
  }

  // Rows rows with one filter: eight at once where the processor allows, else up to four.
  static void Run(size_t rows, TRowFilter filter, const uint8_t* const* in, const uint8_t* prior,
                  uint8_t* const* out, size_t pixels) {
    for (size_t done = 0, take = 0; done < rows; done += take, prior = out[done - 1]) {
#if defined(DUZ_UNFILTER_AVX2)
      if (rows - done >= WideRows && HasWideRows()) {
        take = WideRows;
        RunWide<InBpp, OutBpp, Swap>(filter, in + done, prior, out + done, pixels);
        continue;
      }
#endif
      take = std::min<size_t>(rows - done, 4);
      WithPredictor(filter, [&](auto predict) {
        using Predict = decltype(predict);
        switch (take) {
          case 1: return Run<1, Predict>(in + done, prior, out + done, pixels);
          case 2: return Run<2, Predict>(in + done, prior, out + done, pixels);
          case 3: return Run<3, Predict>(in + done, prior, out + done, pixels);
          default: return Run<4, Predict>(in + done, prior, out + done, pixels);
        }
      });
    }
  }
};

// The pixel path for a row's pixels and filter. In the file's form, None and Up stay with the plain
// path, which copies or adds whole rows at a time.
template <class Work>
bool WithPixelRows(const TRowShape& shape, TRowFilter filter, Work&& work) {
  if (shape.form == TPlainForm::pfBgr) {
    if (shape.bpp == 4) work(TPixelRows<4, 3, true>{});
    else work(TPixelRows<3, 3, true>{});
    return true;
  }
  if (filter == TRowFilter::ftNone || filter == TRowFilter::ftUp) return false;
  if (shape.bpp == 3) work(TPixelRows<3, 3, false>{});
  else if (shape.bpp == 4) work(TPixelRows<4, 4, false>{});
  else return false;
  return true;
}
#endif

}  // namespace

bool ToRowFilter(uint8_t byte, TRowFilter& filter) {
  if (byte > static_cast<uint8_t>(TRowFilter::ftPaeth)) return false;
  filter = static_cast<TRowFilter>(byte);
  return true;
}

bool CanUnfilterToBgr() {
#if defined(__SSE2__)
  return true;
#else
  return false;
#endif
}

void UnfilterRowPlain(TRowFilter filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t length,
                      size_t bpp) {
  switch (filter) {
    case TRowFilter::ftNone: std::memcpy(out, in, length); return;
    case TRowFilter::ftUp:
      for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
      return;
    default: break;
  }
  switch (bpp) {
    case 1: return UnfilterPlainFixed<1>(filter, in, prior, out, length);
    case 2: return UnfilterPlainFixed<2>(filter, in, prior, out, length);
    case 3: return UnfilterPlainFixed<3>(filter, in, prior, out, length);
    case 4: return UnfilterPlainFixed<4>(filter, in, prior, out, length);
    case 6: return UnfilterPlainFixed<6>(filter, in, prior, out, length);
    default: return UnfilterPlainFixed<8>(filter, in, prior, out, length);
  }
}

void UnfilterRows(const TRowShape& shape, size_t count, const TRowFilter* filters, const uint8_t* const* in,
                  const uint8_t* prior, uint8_t* const* out) {
  if (shape.length == 0) return;
  for (size_t first = 0, run = 1; first < count; first += run) {
    const TRowFilter filter = filters[first];
    for (run = 1; first + run < count && filters[first + run] == filter;) ++run;
    const uint8_t* above = first == 0 ? prior : out[first - 1];
#if defined(__SSE2__)
    const size_t pixels = shape.length / shape.bpp;
    if (WithPixelRows(shape, filter, [&](auto rows) { rows.Run(run, filter, in + first, above, out + first, pixels); }))
      continue;
#endif
    for (size_t r = first; r < first + run; ++r)
      UnfilterRowPlain(filter, in[r], r == first ? above : out[r - 1], out[r], shape.length, shape.bpp);
  }
}

}  // namespace images
