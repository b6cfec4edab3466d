#include "images/PngUnfilter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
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
// The SSE2 path: a pixel of 3 or 4 bytes in the four low 16-bit lanes of a register, and with two
// rows the second row's pixel in the four high lanes. Loads take whole 4-byte words (see
// UnfilterSpare); the lane past a 3-byte pixel is worked on but never kept. A filtered pixel may be
// read with red and blue swapped and its alpha dropped: the filters work on each channel alone, so
// the row then unfilters straight into blue, green, red.

__m128i LoadWord(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return _mm_cvtsi32_si128(static_cast<int>(v));
}

// The low 8 bytes as 16-bit lanes.
__m128i Widen(__m128i bytes) { return _mm_unpacklo_epi8(bytes, _mm_setzero_si128()); }

// Filtered pixels: one in the low 4 bytes of words, a second row's in the next 4.
template <bool Swap>
__m128i Filtered(__m128i words) {
  __m128i lanes = Widen(words);
  if constexpr (Swap)
    lanes = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
  return lanes;
}

// Stores the pixel in the low bytes: a whole word where the next pixel overwrites its fourth byte
// (StoreWord), only the pixel's own bytes at a row's end (StorePixel: a bitmap's padding stays 0,
// its end is not passed).
void StoreWord(uint8_t* p, __m128i bytes) {
  const uint32_t bits = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
  std::memcpy(p, &bits, 4);
}
template <size_t Bpp>
void StorePixel(uint8_t* p, __m128i bytes) {
  const uint32_t bits = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
  std::memcpy(p, &bits, Bpp);
}

// The second row's pixel of a pair, moved to the low bytes.
__m128i HighPixel(__m128i bytes) { return _mm_srli_epi64(bytes, 32); }

// The predictors on 16-bit lanes of a (left), b (above) and c (above left).
struct TPredictNone {
  static __m128i Of(__m128i, __m128i, __m128i) { return _mm_setzero_si128(); }
};
struct TPredictSub {
  static __m128i Of(__m128i a, __m128i, __m128i) { return a; }
};
struct TPredictUp {
  static __m128i Of(__m128i, __m128i b, __m128i) { return b; }
};
struct TPredictAverage {
  static __m128i Of(__m128i a, __m128i b, __m128i) { return _mm_srli_epi16(_mm_add_epi16(a, b), 1); }
};
// The nearest of a, b and c to a + b - c, ties going to a, then b, is, with lo and hi the smaller
// and the larger of a and b and t = 3c - (a + b): hi when t <= lo, else lo when hi <= t, else c.
// (Where c is at least hi, a + b - c is at most lo and lo is nearest; where c is at most lo, hi
// is; in between, c is nearer than lo or hi as t lies between them. The tests hold it to
// PaethPredictor for every a, b and c.) It takes fewer steps than measuring the three distances.
struct TPredictPaeth {
  static __m128i Of(__m128i a, __m128i b, __m128i c) {
    auto select = [](__m128i mask, __m128i yes, __m128i no) {
      return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    };
    const __m128i lo = _mm_min_epi16(a, b), hi = _mm_max_epi16(a, b);
    const __m128i t = _mm_sub_epi16(_mm_add_epi16(c, _mm_add_epi16(c, c)), _mm_add_epi16(a, b));
    const __m128i loOrC = select(_mm_cmpgt_epi16(hi, t), c, lo);
    return select(_mm_cmpgt_epi16(t, lo), loOrC, hi);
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

// InBpp bytes a pixel in the filtered rows, OutBpp in the plain rows and the row above.
template <size_t InBpp, size_t OutBpp, bool Swap>
struct TPixelRows {
  template <class Predict>
  static void OneRow(const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t pixels) {
    __m128i a = _mm_setzero_si128(), b = a;
    auto step = [&](size_t i) {
      const __m128i c = b;
      b = Widen(LoadWord(prior + i * OutBpp));
      // Byte-wise, so that the sum wraps as the standard wants; the high bytes stay 0.
      a = _mm_add_epi8(Filtered<Swap>(LoadWord(in + i * InBpp)), Predict::Of(a, b, c));
      return _mm_packus_epi16(a, a);
    };
    const size_t last = pixels - 1;
    for (size_t i = 0; i < last; ++i) StoreWord(out + i * OutBpp, step(i));
    StorePixel<OutBpp>(out + last * OutBpp, step(last));
  }

  // x holds row 0's pixel i in its low lanes and row 1's pixel i - 1 in its high ones: row 1's
  // pixel above is then row 0's pixel of the step before, and its pixel above left the one before
  // that. The first step has no pixel of row 1 and the last none of row 0; their lanes are 0.
  template <class Predict>
  static void TwoRows(const uint8_t* in0, const uint8_t* in1, const uint8_t* prior, uint8_t* out0, uint8_t* out1,
                      size_t pixels) {
    const __m128i zero = _mm_setzero_si128();
    __m128i x = zero, b = zero;
    auto step = [&](__m128i above, __m128i filtered) {
      const __m128i c = b;
      b = _mm_unpacklo_epi64(above, x);
      x = _mm_add_epi8(filtered, Predict::Of(x, b, c));
      return _mm_packus_epi16(x, x);
    };
    auto both = [&](size_t i) {
      const __m128i words = _mm_unpacklo_epi32(LoadWord(in0 + i * InBpp), LoadWord(in1 + (i - 1) * InBpp));
      return step(Widen(LoadWord(prior + i * OutBpp)), Filtered<Swap>(words));
    };
    const size_t last = pixels - 1;
    const __m128i first = step(Widen(LoadWord(prior)), Filtered<Swap>(LoadWord(in0)));
    if (last == 0) {
      StorePixel<OutBpp>(out0, first);
    } else {
      StoreWord(out0, first);
      for (size_t i = 1; i < last; ++i) {
        const __m128i bytes = both(i);
        StoreWord(out0 + i * OutBpp, bytes);
        StoreWord(out1 + (i - 1) * OutBpp, HighPixel(bytes));
      }
      const __m128i bytes = both(last);
      StorePixel<OutBpp>(out0 + last * OutBpp, bytes);
      StoreWord(out1 + (last - 1) * OutBpp, HighPixel(bytes));
    }
    const __m128i words = _mm_slli_epi64(LoadWord(in1 + last * InBpp), 32);
    StorePixel<OutBpp>(out1 + last * OutBpp, HighPixel(step(zero, Filtered<Swap>(words))));
  }

  static void One(TRowFilter filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t pixels) {
    WithPredictor(filter, [&](auto predict) { OneRow<decltype(predict)>(in, prior, out, pixels); });
  }
  static void Two(TRowFilter filter, const uint8_t* in0, const uint8_t* in1, const uint8_t* prior, uint8_t* out0,
                  uint8_t* out1, size_t pixels) {
    WithPredictor(filter, [&](auto predict) { TwoRows<decltype(predict)>(in0, in1, prior, out0, out1, pixels); });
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

void UnfilterRow(const TRowShape& shape, TRowFilter filter, const uint8_t* in, const uint8_t* prior, uint8_t* out) {
  if (shape.length == 0) return;
#if defined(__SSE2__)
  const size_t pixels = shape.length / shape.bpp;
  if (WithPixelRows(shape, filter, [&](auto rows) { rows.One(filter, in, prior, out, pixels); })) return;
#endif
  UnfilterRowPlain(filter, in, prior, out, shape.length, shape.bpp);
}

void UnfilterRowPair(const TRowShape& shape, TRowFilter filter0, TRowFilter filter1, const uint8_t* in0,
                     const uint8_t* in1, const uint8_t* prior, uint8_t* out0, uint8_t* out1) {
  if (shape.length == 0) return;
#if defined(__SSE2__)
  const size_t pixels = shape.length / shape.bpp;
  if (filter0 == filter1 &&
      WithPixelRows(shape, filter0, [&](auto rows) { rows.Two(filter0, in0, in1, prior, out0, out1, pixels); }))
    return;
#endif
  UnfilterRow(shape, filter0, in0, prior, out0);
  UnfilterRow(shape, filter1, in1, out0, out1);
}

}  // namespace images
