#include "images/Crc32.h"

#include <zlib.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <emmintrin.h>
#include <wmmintrin.h>
#define DUZ_CRC_CLMUL 1
#endif

namespace images {
namespace {

#if defined(DUZ_CRC_CLMUL)
// zlib's crc32 takes a table look-up a byte, which made checking the chunks about 3% of decoding a
// truecolour picture. Where the processor has carry-less multiplication (PCLMULQDQ, asked at run
// time: no x86-64 is required to have it), whole 16-byte blocks are folded instead, about nine
// times faster: a block's 128 bits times x^k mod P, for the k bits it is moved ahead, has the same
// remainder, so four running blocks take the next 64 bytes in, then fold into one, which takes
// the rest 16 bytes at a time. The one block left has the CRC of all folded into it; zlib then
// finishes it and the tail. The tests hold the result to zlib's for every length and alignment.

// x^(4*128+32) and x^(4*128-32) mod P, bit-reflected, for moving 64 bytes ahead; likewise for 16.
constexpr long long Ahead64Low = 0x154442bd4, Ahead64High = 0x1c6e41596;
constexpr long long Ahead16Low = 0x1751997d0, Ahead16High = 0x0ccaa009e;

__attribute__((target("pclmul"))) inline __m128i FoldInto(__m128i block, __m128i ahead, __m128i next) {
  const __m128i low = _mm_clmulepi64_si128(block, ahead, 0x00), high = _mm_clmulepi64_si128(block, ahead, 0x11);
  return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

inline __m128i LoadBlock(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// length is at least 64 and a multiple of 16.
__attribute__((target("pclmul"))) uint32_t FoldedCrc32(uint32_t crc, const uint8_t* data, size_t length) {
  const __m128i ahead64 = _mm_set_epi64x(Ahead64High, Ahead64Low), ahead16 = _mm_set_epi64x(Ahead16High, Ahead16Low);
  // The register starts as the inverted CRC so far, taken in with the first bytes.
  __m128i x0 = _mm_xor_si128(LoadBlock(data), _mm_cvtsi32_si128(static_cast<int>(~crc)));
  __m128i x1 = LoadBlock(data + 16), x2 = LoadBlock(data + 32), x3 = LoadBlock(data + 48);
  size_t done = 64;
  for (; length - done >= 64; done += 64) {
    x0 = FoldInto(x0, ahead64, LoadBlock(data + done));
    x1 = FoldInto(x1, ahead64, LoadBlock(data + done + 16));
    x2 = FoldInto(x2, ahead64, LoadBlock(data + done + 32));
    x3 = FoldInto(x3, ahead64, LoadBlock(data + done + 48));
  }
  x0 = FoldInto(FoldInto(FoldInto(x0, ahead16, x1), ahead16, x2), ahead16, x3);
  for (; done < length; done += 16) x0 = FoldInto(x0, ahead16, LoadBlock(data + done));
  uint8_t block[16];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(block), x0);
  // zlib inverts the register on the way in and out: all ones in gives the register 0.
  return static_cast<uint32_t>(crc32(0xFFFFFFFFu, block, 16));
}
#endif

}  // namespace

uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t length) {
#if defined(DUZ_CRC_CLMUL)
  static const bool clmul = __builtin_cpu_supports("pclmul");
  if (clmul && length >= 64) {
    const size_t folded = length & ~size_t{15};
    crc = FoldedCrc32(crc, data, folded);
    data += folded;
    length -= folded;
  }
#endif
  return static_cast<uint32_t>(crc32(crc, data, static_cast<uInt>(length)));
}

}  // namespace images
