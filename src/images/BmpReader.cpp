/*
 * Decodes a whole .bmp file into a TBitmap. ReadBmp reads the file header and, through ReadHeader,
 * the info header; it then refuses unsupported combinations and checks the size limits before any
 * pixel memory is taken. Next it reads the palette that directly follows the header and hands the
 * bytes at the file's pixel offset to ReadRle or ReadUncompressed. Both of those write into a
 * bitmap that ReadBmp has already sized. Any read past the data's end raises common::ETruncated,
 * which is turned into EBmpError.
 */
#include "images/BmpReader.h"

#include <bit>
#include <cstring>

#include "common/ByteStream.h"

namespace images {
namespace {

enum : uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };

// The fields the decoder needs from either header kind. Width and height are 64-bit so that
// negating any 32-bit height is exact.
struct THeader {
  int64_t width = 0, height = 0;
  bool topDown = false;
  uint16_t bitCount = 0;
  uint32_t compression = BI_RGB;
  uint32_t colorsUsed = 0;
  uint32_t masks[3] = {0, 0, 0};
  size_t paletteEntrySize = 4;
};

// One colour channel of a bit-field pixel, scaled to 8 bits.
struct TField {
  int shift = 0, bits = 0;
  // shift is the lowest mask bit kept and bits is how many are kept, and a zero mask leaves both 0
  // so the channel reads as 0. The 16-bit default red mask 0x7C00 gives shift 10 and bits 5; a
  // 10-bit mask 0x3FF00000 drops its two low bits and gives shift 22 and bits 8.
  explicit TField(uint32_t mask) {
    if (!mask) return;
    shift = std::countr_zero(mask);
    bits = std::popcount(mask >> shift);
    if (bits > 8) {  // keep the top 8 bits
      shift += bits - 8;
      bits = 8;
    }
  }
  // Widens the field by repeating its bits until at least 8 are filled, then keeps the top 8, so
  // full scale maps to 255. With bits 5 and v 16 (10000), out becomes 1000010000 (10 bits) and
  // shifting right by 2 gives 132; v 31 gives 255.
  uint8_t Get(uint32_t pixel) const {
    if (!bits) return 0;
    uint32_t v = (pixel >> shift) & ((1u << bits) - 1);
    uint32_t out = 0;
    for (int filled = 0; filled < 8; filled += bits) out = (out << bits) | v;  // repeat to fill 8 bits
    return static_cast<uint8_t>(out >> (((8 + bits - 1) / bits) * bits - 8));
  }
};

// Reads the info header that follows the 14-byte file header. A size of 12 is the short core
// header, with 16-bit dimensions and 3-byte palette entries; any other size must lie between 40
// and 1024.
THeader ReadHeader(common::TByteReader& in) {
  THeader h;
  const uint32_t size = in.ReadU32();
  if (size == 12) {
    h.width = in.ReadU16();
    h.height = in.ReadU16();
    in.ReadU16();
    h.bitCount = in.ReadU16();
    h.paletteEntrySize = 3;
    return h;
  }
  if (size < 40 || size > 1024) throw EBmpError();
  h.width = in.ReadI32();
  h.height = in.ReadI32();
  // Planes, not used.
  in.ReadU16();
  h.bitCount = in.ReadU16();
  h.compression = in.ReadU32();
  in.ReadBytes(12);  // image size, resolution
  h.colorsUsed = in.ReadU32();
  // Important colours, not used.
  in.ReadU32();
  // Headers of 52 bytes or more hold the three masks inside the header; a 40-byte header with
  // BI_BITFIELDS has them right after it.
  if (size >= 52 || h.compression == BI_BITFIELDS)
    for (uint32_t& mask : h.masks) mask = in.ReadU32();
  // Longer headers are skipped past their masks so that the stream stands at the palette.
  if (size > 52) in.ReadBytes(size - (size >= 52 ? 52 : 40));
  // A negative height marks rows stored top-down.
  if (h.height < 0) {
    h.topDown = true;
    h.height = -h.height;
  }
  return h;
}

// Only formats of 8 bits or fewer have a palette. colorsUsed counts only when it is nonzero and
// below 2^bitCount, and the count is then cut to what the data still holds. A short palette
// therefore gives fewer entries (indices past its end draw black) instead of an error. Entries are
// blue, green, red, with a fourth unused byte in the long header.
TPalette ReadPalette(common::TByteReader& in, const THeader& h) {
  if (h.bitCount > 8) return {};
  const size_t full = size_t{1} << h.bitCount;
  size_t count = h.colorsUsed && h.colorsUsed < full ? h.colorsUsed : full;
  count = std::min(count, in.Remaining() / h.paletteEntrySize);
  TPalette palette(count);
  for (TRgb& c : palette) {
    const std::string_view e = in.ReadBytes(h.paletteEntrySize);
    c = {static_cast<uint8_t>(e[2]), static_cast<uint8_t>(e[1]), static_cast<uint8_t>(e[0])};
  }
  return palette;
}

void ReadUncompressed(std::string_view pixels, const THeader& h, TBitmap& out) {
  // File rows are padded to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes.
  const size_t fileStride = (static_cast<size_t>(h.width) * h.bitCount + 31) / 32 * 4;
  if (fileStride * static_cast<size_t>(h.height) > pixels.size()) throw EBmpError();
  uint32_t masks[3] = {h.masks[0], h.masks[1], h.masks[2]};
  // Without BI_BITFIELDS, 16-bit pixels are 5-5-5 and 32-bit pixels are 8-8-8 with the top byte
  // unused.
  if (h.compression != BI_BITFIELDS) {
    if (h.bitCount == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    if (h.bitCount == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
  }
  const TField red(masks[0]), green(masks[1]), blue(masks[2]);
  const size_t w = static_cast<size_t>(h.width);
  for (int64_t row = 0; row < h.height; ++row) {
    const auto* src = reinterpret_cast<const uint8_t*>(pixels.data()) + static_cast<size_t>(row) * fileStride;
    // File row 0 is the bottom row unless the height was negative.
    uint8_t* dst = out.ScanLine(static_cast<int32_t>(h.topDown ? row : h.height - 1 - row));
    switch (h.bitCount) {
      case 1:
      case 4:
      // The bitmap's 1-, 4- and 8-bit layouts match the file's, so only the packed bytes are
      // copied and the bitmap's zeroed row padding is left as it is.
      case 8: std::memcpy(dst, src, (w * h.bitCount + 7) / 8); break;
      // 24-bit file pixels are already blue, green, red, the pf24bit order.
      case 24: std::memcpy(dst, src, w * 3); break;
      case 16:
      case 32:
        for (size_t x = 0; x < w; ++x) {
          // Pixels are little-endian; each channel is scaled through its TField into the bitmap's
          // blue, green, red order.
          uint32_t p = h.bitCount == 16 ? src[2 * x] | (src[2 * x + 1] << 8)
                                        : src[4 * x] | (src[4 * x + 1] << 8) | (src[4 * x + 2] << 16) |
                                              (static_cast<uint32_t>(src[4 * x + 3]) << 24);
          dst[3 * x] = blue.Get(p);
          dst[3 * x + 1] = green.Get(p);
          dst[3 * x + 2] = red.Get(p);
        }
        break;
    }
  }
}

// Run-length encoded 4- or 8-bit data; rows run bottom-up. Pixels that fall outside are dropped;
// data that ends before its end-of-bitmap code is an error.
void ReadRle(std::string_view data, const THeader& h, TBitmap& out) {
  common::TByteReader in(data);
  const bool four = h.compression == BI_RLE4;
  int64_t x = 0, y = 0;
  // Rows count up from the bottom. A pixel outside the bitmap still advances x, so the rest of its
  // run keeps its place.
  auto put = [&](uint8_t index) {
    if (x < h.width && y < h.height) out.SetIndex(static_cast<int32_t>(x), static_cast<int32_t>(h.height - 1 - y), index);
    ++x;
  };
  try {
    for (;;) {
      const uint8_t count = in.ReadU8(), value = in.ReadU8();
      // A nonzero count repeats value. In RLE4 the run alternates the byte's high and low nibble,
      // so count 3 with 0x12 gives 1, 2, 1.
      if (count > 0) {
        for (int i = 0; i < count; ++i) put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
        continue;
      }
      // A zero count is an escape: 0 ends the line, 1 ends the bitmap, 2 moves right and up by the
      // next two bytes, and anything larger is a literal run of that many pixels.
      if (value == 0) {
        x = 0;
        ++y;
      } else if (value == 1) {
        return;
      } else if (value == 2) {
        x += in.ReadU8();
        y += in.ReadU8();
      } else {
        const size_t bytes = four ? (value + 1) / 2 : value;
        const std::string_view run = in.ReadBytes(bytes);
        for (int i = 0; i < value; ++i) {
          const auto b = static_cast<uint8_t>(run[four ? i / 2 : i]);
          put(four ? ((i & 1) ? b & 0x0F : b >> 4) : b);
        }
        // Literal runs are padded to an even byte count: an RLE4 run of 5 pixels takes 3 bytes,
        // and one more byte is skipped.
        if (bytes & 1) in.ReadU8();
      }
      // Beyond the last row no pixel can land, so decoding stops without waiting for the end code.
      if (y > h.height) return;  // everything further would be dropped
    }
  } catch (const common::ETruncated&) {
    // Data that ends before the end-of-bitmap code counts as a damaged file.
    throw EBmpError();
  }
}

}  // namespace

TBitmap ReadBmp(std::string_view data) {
  try {
    common::TByteReader in(data);
    // The 14-byte file header: signature, 8 bytes of file size and reserved fields, then the
    // offset of the pixel data.
    if (in.ReadBytes(2) != "BM") throw EBmpError();
    in.ReadBytes(8);
    const uint32_t offset = in.ReadU32();
    const THeader h = ReadHeader(in);
    // Accepted: palette depths uncompressed or with their matching RLE, 16 and 32 bits
    // uncompressed or with bit fields, and 24 bits uncompressed. Top-down RLE and empty or
    // negative sizes are refused.
    const bool palette = h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8;
    const bool rle = (h.compression == BI_RLE8 && h.bitCount == 8) || (h.compression == BI_RLE4 && h.bitCount == 4);
    const bool rgb = h.compression == BI_RGB || (h.compression == BI_BITFIELDS && (h.bitCount == 16 || h.bitCount == 32));
    if (!(palette || h.bitCount == 16 || h.bitCount == 24 || h.bitCount == 32) || !(rle || rgb) ||
        (rle && h.topDown) || h.width <= 0 || h.height <= 0)
      throw EBmpError();
    const TPixelFormat format = palette ? static_cast<TPixelFormat>(h.bitCount) : TPixelFormat::pf24bit;
    // The limits are checked before the palette or the pixels take any memory.
    TBitmap::CheckLimits(h.width, h.height, format);
    TBitmap bitmap;
    // The palette is read from where the header ends, not from the data offset; SetSize below
    // keeps it.
    bitmap.SetPalette(ReadPalette(in, h));
    if (offset > data.size()) throw EBmpError();
    const std::string_view pixels = data.substr(offset);
    // RLE data needs at least one two-byte code, and uncompressed data must hold every padded row.
    if (rle && pixels.size() < 2) throw EBmpError();
    if (!rle && (static_cast<size_t>(h.width) * h.bitCount + 31) / 32 * 4 * static_cast<uint64_t>(h.height) >
                    pixels.size())
      throw EBmpError();
    // Pixels start zeroed, so any that an RLE stream skips with deltas or line ends stay index 0.
    bitmap.SetSize(static_cast<int32_t>(h.width), static_cast<int32_t>(h.height), format);
    if (rle)
      ReadRle(pixels, h, bitmap);
    else
      ReadUncompressed(pixels, h, bitmap);
    return bitmap;
  } catch (const common::ETruncated&) {
    throw EBmpError();
  }
}

}  // namespace images
