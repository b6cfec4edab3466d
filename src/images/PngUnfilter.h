#pragma once
// Undoing the row filters of PNG image data: None, Sub, Up, Average and Paeth.
//
// Rows of 3- and 4-byte pixels (8-bit truecolour, with or without alpha) have SSE2 paths that work
// a pixel at a time, and two rows at a time where both use the same filter. The plain path, a byte
// at a time, serves every other pixel size and machines without SSE2, and is what the tests hold
// the SSE2 paths to.
#include <cstddef>
#include <cstdint>

namespace images {

enum class TRowFilter : uint8_t { ftNone, ftSub, ftUp, ftAverage, ftPaeth };

// The filter of a row's filter byte, or false when the byte names none.
bool ToRowFilter(uint8_t byte, TRowFilter& filter);

// The form a row is unfiltered into.
enum class TPlainForm : uint8_t {
  pfFile,  // the file's bytes
  pfBgr,   // 8-bit truecolour as blue, green, red, the alpha of 4-byte pixels dropped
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

// Unfilters one row: in is the filtered row, prior the plain row above (zeros above the first),
// out the plain row.
void UnfilterRow(const TRowShape& shape, TRowFilter filter, const uint8_t* in, const uint8_t* prior, uint8_t* out);

// Unfilters two rows, the second below the first: out0 is the second row's row above, and like
// every row above must have UnfilterSpare readable bytes past its end. With 3- and 4-byte pixels
// and one filter for both, the second row is worked on beside the first, a pixel behind it, which
// halves the steps of the filters that depend on the pixel to the left.
void UnfilterRowPair(const TRowShape& shape, TRowFilter filter0, TRowFilter filter1, const uint8_t* in0,
                     const uint8_t* in1, const uint8_t* prior, uint8_t* out0, uint8_t* out1);

// The plain path in the file's form, a byte at a time.
void UnfilterRowPlain(TRowFilter filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t length,
                      size_t bpp);

}  // namespace images
