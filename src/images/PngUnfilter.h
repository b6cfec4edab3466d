#pragma once
// Undoing the row filters of PNG image data: None, Sub, Up, Average and Paeth.
//
// Rows of 3- and 4-byte pixels (8-bit truecolour, with or without alpha) have an SSE2 path that
// works a pixel at a time, on up to four rows at once where they use the same filter, and eight
// where the processor has AVX2. The plain path, a byte at a time, serves every other pixel size
// and machines without SSE2, and is what the tests hold the others to.
#include <cstddef>
#include <cstdint>

namespace images {

enum class TRowFilter : uint8_t { ftNone, ftSub, ftUp, ftAverage, ftPaeth };

// The filter of a row's filter byte, or false when the byte names none.
bool ToRowFilter(uint8_t byte, TRowFilter& filter);

// The form a row is unfiltered into.
enum class TPlainForm : uint8_t {
  pfFile,  // the file's bytes
  pfBgr,   // 8-bit truecolour as blue, green, red, the alpha of 4-byte pixels dropped (only where
           // CanUnfilterToBgr)
};

// Whether rows can be unfiltered into pfBgr on this machine.
bool CanUnfilterToBgr();

struct TRowShape {
  size_t length;  // bytes of the filtered row, without its filter byte
  size_t bpp;     // bytes a pixel of the filtered row, at least 1
  TPlainForm form;
};

// Bytes that must be readable past the end of every filtered row and of every row given as the
// row above, so that pixels may be loaded as whole 4-byte words. Nothing is written past a row.
constexpr size_t UnfilterSpare = 4;

// The most rows UnfilterRows works on side by side (eight with AVX2, else four at a time).
constexpr size_t MaxRowsAtOnce = 8;

// Unfilters count rows (1 to MaxRowsAtOnce), each below the one before: in[r] is row r's filtered
// bytes, out[r] its plain row, prior the plain row above the first (zeros above an image's first).
// Each out[r] but the last is the next row's row above, and like every row above must have
// UnfilterSpare readable bytes past its end. Rows of 3- and 4-byte pixels that follow each other
// with one filter are worked on side by side, each a pixel behind the one above, which divides
// the steps of the filters that depend on the pixel to the left.
void UnfilterRows(const TRowShape& shape, size_t count, const TRowFilter* filters, const uint8_t* const* in,
                  const uint8_t* prior, uint8_t* const* out);

// The plain path in the file's form, a byte at a time.
void UnfilterRowPlain(TRowFilter filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t length,
                      size_t bpp);

}  // namespace images
