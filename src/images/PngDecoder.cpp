#include "images/PngDecoder.h"

#include <zlib.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/MulDiv.h"

namespace images {
namespace {

constexpr char Signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};

// Deflate cannot expand data by more than about 1032 to 1: image data that would need more is
// certainly cut short, and is refused before the bitmap is allocated.
constexpr uint64_t MaxInflateRatio = 1032;

uint32_t BigEndian32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

using TChunkFactory = std::unique_ptr<TChunk> (*)(TChunkList&);
template <class T>
std::unique_ptr<TChunk> Make(TChunkList& list) {
  return std::make_unique<T>(list);
}
struct TChunkClass {
  const char* type;
  TChunkFactory make;
};
// The chunk types the decoder knows, in registration order.
const TChunkClass ChunkClasses[] = {
    {"IEND", Make<TChunkIEND>}, {"IHDR", Make<TChunkIHDR>}, {"gAMA", Make<TChunkGAMA>}, {"IDAT", Make<TChunkIDAT>},
    {"PLTE", Make<TChunkPLTE>}, {"tEXt", Make<TChunkTEXT>}, {"tRNS", Make<TChunkTRNS>},
};

const TChunkClass* FindChunkClass(std::string_view type) {
  for (const TChunkClass& c : ChunkClasses)
    if (type == c.type) return &c;
  return nullptr;
}

std::unique_ptr<TChunk> CreateChunk(TChunkList& list, std::string_view type) {
  const TChunkClass* known = FindChunkClass(type);
  auto chunk = known ? known->make(list) : std::make_unique<TChunk>(list);
  std::memcpy(chunk->Type.data(), type.data(), 4);
  return chunk;
}

// The largest number of palette entries a PLTE may hold.
constexpr size_t MaxPaletteEntries = 256;

// Adam7: column start, column step, row start, row step of each pass, and the columns each pass
// owns within a group of 8 (most significant bit = first column).
struct TPass {
  int colStart, colStep, rowStart, rowStep;
};
constexpr TPass Passes[7] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                             {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};

int32_t PassWidth(int32_t width, const TPass& pass) {
  return (width + pass.colStep - pass.colStart - 1) / pass.colStep;
}
int32_t PassHeight(int32_t height, const TPass& pass) {
  return (height + pass.rowStep - pass.rowStart - 1) / pass.rowStep;
}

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

// Unfiltering reads the filtered row (in) and writes the plain row (out); prior is the plain row
// above. Sub, Average and Paeth depend on the pixel to the left, so a row runs pixel by pixel;
// with the pixel size fixed, its bytes are worked on side by side.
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

#if defined(__SSE2__)
constexpr bool HaveSse2 = true;

// Pixels of 3 or 4 bytes, one pixel per step in the lanes of an SSE2 register. Loads always take 4
// bytes (every row has spare bytes after its end); the lane past a 3-byte pixel is never stored.
// A filtered pixel may be read with red and blue swapped (and its alpha dropped): the filters work
// on each channel alone, so the row then unfilters straight into the bitmap's blue, green, red.
template <bool Swap>
__m128i LoadFiltered(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  if constexpr (Swap) v = (v & 0xFF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
  return _mm_cvtsi32_si128(static_cast<int>(v));
}
__m128i LoadPixel(const uint8_t* p) { return LoadFiltered<false>(p); }
template <size_t Bpp>
void StorePixel(uint8_t* p, __m128i v) {
  const uint32_t bits = static_cast<uint32_t>(_mm_cvtsi128_si32(v));
  std::memcpy(p, &bits, Bpp);
}

// Stores 4 bytes, the last of them to be overwritten by the next pixel, except at a row's end, where
// only the pixel's own bytes may be written (the bitmap's padding stays 0, its end is not passed).
template <size_t Bpp>
void StoreWide(uint8_t* p, __m128i v, bool last) {
  if (last) return StorePixel<Bpp>(p, v);
  const uint32_t bits = static_cast<uint32_t>(_mm_cvtsi128_si32(v));
  std::memcpy(p, &bits, 4);
}

// InBpp bytes a pixel in the file's row, OutBpp in the plain row and the row above.
template <size_t InBpp, size_t OutBpp, bool Swap>
struct TPixelUnfilter {
  static void None(const uint8_t* in, uint8_t* out, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i) StorePixel<OutBpp>(out + i * OutBpp, LoadFiltered<Swap>(in + i * InBpp));
  }

  static void Up(const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i)
      StorePixel<OutBpp>(out + i * OutBpp,
                         _mm_add_epi8(LoadFiltered<Swap>(in + i * InBpp), LoadPixel(prior + i * OutBpp)));
  }

  static void Sub(const uint8_t* in, uint8_t* out, size_t pixels) {
    __m128i a = _mm_setzero_si128();
    for (size_t i = 0; i < pixels; ++i) {
      a = _mm_add_epi8(LoadFiltered<Swap>(in + i * InBpp), a);
      StorePixel<OutBpp>(out + i * OutBpp, a);
    }
  }

  static void Average(const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t pixels) {
    const __m128i one = _mm_set1_epi8(1);
    __m128i a = _mm_setzero_si128();
    for (size_t i = 0; i < pixels; ++i) {
      const __m128i b = LoadPixel(prior + i * OutBpp);
      // The rounded-up average, less the rounding: (a + b) >> 1 without overflow.
      const __m128i average = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
      a = _mm_add_epi8(LoadFiltered<Swap>(in + i * InBpp), average);
      StorePixel<OutBpp>(out + i * OutBpp, a);
    }
  }

  // In 16-bit lanes. The choice is made as PaethPredictor makes it: a, unless b is nearer, unless c
  // is nearer than both; so that the chain from one pixel to the next stays short.
  static void Paeth(const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t pixels) {
    const __m128i zero = _mm_setzero_si128();
    auto abs16 = [&](__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(zero, x)); };
    auto select = [](__m128i mask, __m128i yes, __m128i no) {
      return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    };
    __m128i a = zero, b = zero, c;
    for (size_t i = 0; i < pixels; ++i) {
      c = b;
      b = _mm_unpacklo_epi8(LoadPixel(prior + i * OutBpp), zero);
      __m128i filtered = _mm_unpacklo_epi8(LoadPixel(in + i * InBpp), zero);
      if constexpr (Swap) filtered = _mm_shufflelo_epi16(filtered, _MM_SHUFFLE(3, 0, 1, 2));
      const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
      const __m128i pa = abs16(bc), pb = abs16(ac), pc = abs16(_mm_add_epi16(ac, bc));
      const __m128i nearerB = _mm_cmplt_epi16(pb, pa);
      const __m128i nearest = select(_mm_cmplt_epi16(pc, _mm_min_epi16(pa, pb)), c, select(nearerB, b, a));
      a = _mm_add_epi8(filtered, nearest);  // byte-wise: the high bytes stay 0
      StoreWide<OutBpp>(out + i * OutBpp, _mm_packus_epi16(a, a), i + 1 == pixels);
    }
  }

  static void Run(int filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t pixels) {
    switch (filter) {
      case 0: return None(in, out, pixels);
      case 1: return Sub(in, out, pixels);
      case 2: return Up(in, prior, out, pixels);
      case 3: return Average(in, prior, out, pixels);
      case 4: return Paeth(in, prior, out, pixels);
    }
    throw EPngError(65202);
  }
};
#else
constexpr bool HaveSse2 = false;
#endif

template <size_t Bpp>
void UnfilterFixed(int filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t length) {
#if defined(__SSE2__)
  if constexpr (Bpp == 3 || Bpp == 4) return TPixelUnfilter<Bpp, Bpp, false>::Run(filter, in, prior, out, length / Bpp);
#endif
  switch (filter) {
    case 1: return UnfilterSub<Bpp>(in, out, length);
    case 3: return UnfilterAverage<Bpp>(in, prior, out, length);
    case 4: return UnfilterPaeth<Bpp>(in, prior, out, length);
  }
}

// Undoes the filter of one row whose plain form has the file's layout.
void Unfilter(int filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t length, size_t bpp) {
  switch (filter) {
    case 0: std::memcpy(out, in, length); return;
    case 2:
      for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
      return;
    case 1:
    case 3:
    case 4: break;
    default: throw EPngError(65202);
  }
  switch (bpp) {
    case 1: return UnfilterFixed<1>(filter, in, prior, out, length);
    case 2: return UnfilterFixed<2>(filter, in, prior, out, length);
    case 3: return UnfilterFixed<3>(filter, in, prior, out, length);
    case 4: return UnfilterFixed<4>(filter, in, prior, out, length);
    case 6: return UnfilterFixed<6>(filter, in, prior, out, length);
    default: return UnfilterFixed<8>(filter, in, prior, out, length);
  }
}

// Undoes the filter of a row of 8-bit truecolour pixels (inBpp 3, or 4 with alpha) straight into
// the bitmap's form: blue, green, red. prior is the row above in that form.
void UnfilterToBgr(int filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t pixels, size_t inBpp) {
#if defined(__SSE2__)
  if (inBpp == 4) return TPixelUnfilter<4, 3, true>::Run(filter, in, prior, out, pixels);
  return TPixelUnfilter<3, 3, true>::Run(filter, in, prior, out, pixels);
#else
  (void)filter, (void)in, (void)prior, (void)out, (void)pixels, (void)inBpp;
#endif
}

bool ValidDepth(int colorType, int depth) {
  switch (colorType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return true;  // the colour type itself is reported
  }
}

// Entries 4..15 repeat the first four, so that 2-bit values stored as 0, 5, 10, 15 find them.
TPalette RepeatToSixteen(const TPalette& palette) {
  if (palette.size() >= 16) return palette;
  TPalette filled(16);
  for (size_t i = 0; i < 16; ++i) filled[i] = (i % 4) < palette.size() ? palette[i % 4] : TRgb{};
  return filled;
}

// Bytes readable past the end of every row, so that the filters may load whole 4-byte words.
constexpr size_t RowSpare = 4;

// Streams the inflated image data out row by row. It inflates a block ahead into its own buffer,
// so that zlib works in its fast loop rather than stopping at every row's end, and hands out each
// row where it lies in that buffer. Damage or an end of the data is an error only when a row needs
// the bytes that are missing.
class TInflater {
public:
  TInflater(const std::string& data, size_t longestRow)
      : capacity_(BlockSize + longestRow), buffer_(capacity_ + RowSpare) {
    if (inflateInit(&stream_) != Z_OK) throw EPngError(65229);
    // The chunks' CRCs have already vouched for the data; zlib's own check of it comes only after
    // the last row, too late to change anything, so it is not computed.
    inflateValidate(&stream_, 0);
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream_.avail_in = static_cast<uInt>(data.size());
  }
  ~TInflater() { inflateEnd(&stream_); }
  TInflater(const TInflater&) = delete;
  TInflater& operator=(const TInflater&) = delete;

  // The next count bytes (count at most longestRow), valid until the next call.
  const uint8_t* Next(size_t count) {
    if (end_ - begin_ < count) Refill(count);
    const uint8_t* bytes = buffer_.data() + begin_;
    begin_ += count;
    return bytes;
  }

private:
  static constexpr size_t BlockSize = 64 * 1024;

  // Moves the bytes not yet handed out to the front and inflates after them.
  void Refill(size_t count) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    while (end_ < count) {
      if (stopped_) throw EPngError(65229);
      stream_.next_out = buffer_.data() + end_;
      stream_.avail_out = static_cast<uInt>(capacity_ - end_);
      const int result = inflate(&stream_, Z_NO_FLUSH);
      if (result != Z_OK) stopped_ = true;  // the end of the stream, or damage
      end_ = capacity_ - stream_.avail_out;
    }
  }

  z_stream stream_{};
  size_t capacity_;
  std::vector<uint8_t> buffer_;
  size_t begin_ = 0, end_ = 0;
  bool stopped_ = false;
};

// The form a row is unfiltered into.
enum class TRowForm : uint8_t {
  rfFile,  // the file's bytes, converted into the bitmap afterwards
  rfSame,  // the file's bytes, which are the bitmap's bytes too (palette and grey of 1, 4, 8 bits)
  rfBgr,   // 8-bit truecolour without gamma: blue, green, red as the bitmap holds them
};

// Decodes the image data of one file into its TPngBitmap.
class TImageDecoder {
public:
  TImageDecoder(TPngBitmap& image, const TChunkIHDR& header, const uint8_t* gamma)
      : image_(image),
        width_(static_cast<int32_t>(header.Width())),
        height_(static_cast<int32_t>(header.Height())),
        depth_(header.BitDepth()),
        colorType_(header.ColorType()),
        gamma_(gamma) {}

  void Run(const TChunkList& chunks, const std::string& data, int interlace);

private:
  size_t RowLength(int32_t pixels) const;
  TRowForm ChooseRowForm() const;
  void SetFormatAndPalette(const TChunkList& chunks);
  void CheckDataSize(size_t compressed, int interlace) const;
  void UnfilterRow(const uint8_t* filtered, const uint8_t* prior, uint8_t* out, int32_t pixels, size_t length) const;
  void DecodeRows(TInflater& inflater);
  void DecodePass(TInflater& inflater, const TPass& pass, int32_t passWidth, int32_t passHeight);
  void PutRow(int32_t y, const uint8_t* row);
  void PutPassRow(int32_t y, const TPass& pass, int32_t count, const uint8_t* row);
  uint8_t Gamma(uint8_t v) const { return gamma_ ? gamma_[v] : v; }
  void Progress(int percent, const TRect& rect) const {
    if (image_.OnProgress) image_.OnProgress("Drawing...", percent, rect);
  }

  TPngBitmap& image_;
  int32_t width_, height_;
  int depth_, colorType_;
  const uint8_t* gamma_;
  size_t bpp_ = 1;
  TRowForm form_ = TRowForm::rfFile;
  std::vector<uint8_t> rows_[2];
  uint16_t widen2_[256]{};  // a byte of four 2-bit values as two bytes of 4-bit values 0, 5, 10, 15
};

size_t TImageDecoder::RowLength(int32_t pixels) const {
  const uint64_t w = static_cast<uint64_t>(pixels);
  switch (colorType_) {
    case 0:
    case 3: return static_cast<size_t>((w * depth_ + 7) / 8);
    case 2: return static_cast<size_t>(w * 3 * depth_ / 8);
    case 4: return static_cast<size_t>(w * 2 * depth_ / 8);
    case 6: return static_cast<size_t>(w * 4 * depth_ / 8);
  }
  throw EPngError(65201);
}

// Rows whose bitmap form needs no more than unfiltering are unfiltered straight into the bitmap;
// the rest go through a row buffer and PutRow. Those in rfBgr could take either road: the direct
// one spares a pass over every row of the commonest pictures, and the tests run both.
TRowForm TImageDecoder::ChooseRowForm() const {
  if ((colorType_ == 0 || colorType_ == 3) && (depth_ == 1 || depth_ == 4 || depth_ == 8)) return TRowForm::rfSame;
  if ((colorType_ == 2 || colorType_ == 6) && depth_ == 8 && !gamma_ && HaveSse2) return TRowForm::rfBgr;
  return TRowForm::rfFile;
}

void TImageDecoder::SetFormatAndPalette(const TChunkList& chunks) {
  TPixelFormat format = TPixelFormat::pf24bit;
  TPalette palette;
  if (colorType_ == 0 || colorType_ == 4) {
    const int levels = depth_ >= 8 ? 256 : 1 << depth_;
    palette = GreyRamp(levels);
    for (TRgb& c : palette) c = {Gamma(c.R), Gamma(c.G), Gamma(c.B)};
    format = depth_ == 1 ? TPixelFormat::pf1bit : depth_ <= 4 ? TPixelFormat::pf4bit : TPixelFormat::pf8bit;
    if (depth_ == 2) palette = RepeatToSixteen(palette);
  } else if (colorType_ == 3) {
    const auto* plte = chunks.Find<TChunkPLTE>();
    if (!plte) throw EPngError(65205);
    if (plte->Data.size() % 3 != 0 || plte->Data.size() > 3 * MaxPaletteEntries) throw EPngError(65200);
    palette = plte->BuildPalette(gamma_);
    format = depth_ == 1 ? TPixelFormat::pf1bit : depth_ <= 4 ? TPixelFormat::pf4bit : TPixelFormat::pf8bit;
    if (depth_ == 2) palette = RepeatToSixteen(palette);
  }
  image_.SetSize(0, 0, format);
  image_.SetPalette(std::move(palette));
  image_.SetSize(width_, height_, format);
}

void TImageDecoder::CheckDataSize(size_t compressed, int interlace) const {
  uint64_t raw = 0;
  if (interlace == 0) {
    raw = static_cast<uint64_t>(height_) * (RowLength(width_) + 1);
  } else {
    for (const TPass& pass : Passes) {
      const int32_t w = PassWidth(width_, pass), h = PassHeight(height_, pass);
      if (w > 0 && h > 0) raw += static_cast<uint64_t>(h) * (RowLength(w) + 1);
    }
  }
  if (raw > static_cast<uint64_t>(compressed) * MaxInflateRatio + 1024) throw EPngError(65229);
}

void TImageDecoder::Run(const TChunkList& chunks, const std::string& data, int interlace) {
  const int channels = colorType_ == 2 ? 3 : colorType_ == 4 ? 2 : colorType_ == 6 ? 4 : 1;
  const size_t fullLength = RowLength(width_);  // also rejects unknown colour types
  if (!ValidDepth(colorType_, depth_))
    throw EPngError(0, "Could not read the image because it has an unsupported bit depth.");
  if (interlace != 0 && interlace != 1) throw EPngError(65203);
  TBitmap::CheckLimits(width_, height_, colorType_ == 2 || colorType_ == 6 ? TPixelFormat::pf24bit : TPixelFormat::pf8bit);
  bpp_ = std::max<size_t>(1, static_cast<size_t>(channels) * depth_ / 8);
  form_ = ChooseRowForm();
  rows_[0].assign(fullLength + RowSpare, 0);
  rows_[1].assign(fullLength + RowSpare, 0);
  CheckDataSize(data.size(), interlace);  // before the bitmap takes its memory
  SetFormatAndPalette(chunks);
  if (image_.Empty()) return;
  for (int v = 0; v < 256; ++v) {
    uint16_t out = 0;
    for (int k = 0; k < 4; ++k) out = static_cast<uint16_t>((out << 4) | (((v >> (6 - 2 * k)) & 3) * 5));
    widen2_[v] = static_cast<uint16_t>((out >> 8) | (out << 8));  // first pixel pair in the first byte
  }

  TInflater inflater(data, fullLength + 1);
  if (interlace == 0) return DecodeRows(inflater);
  for (int p = 0; p < 7; ++p) {
    const TPass& pass = Passes[p];
    const int32_t w = PassWidth(width_, pass), h = PassHeight(height_, pass);
    if (w > 0 && h > 0) DecodePass(inflater, pass, w, h);
    Progress(common::MulDiv(100, p, 6), {0, 0, width_, height_});
  }
}

void TImageDecoder::UnfilterRow(const uint8_t* filtered, const uint8_t* prior, uint8_t* out, int32_t pixels,
                                size_t length) const {
  if (form_ == TRowForm::rfBgr)
    UnfilterToBgr(filtered[0], filtered + 1, prior, out, static_cast<size_t>(pixels), bpp_);
  else
    Unfilter(filtered[0], filtered + 1, prior, out, length, bpp_);
}

void TImageDecoder::DecodeRows(TInflater& inflater) {
  const size_t length = RowLength(width_);
  const uint8_t* zeros = rows_[1].data();  // the row above the first; rows_[1] is written only at odd rows
  for (int32_t y = 0; y < height_; ++y) {
    const uint8_t* filtered = inflater.Next(length + 1);
    if (form_ == TRowForm::rfFile) {
      uint8_t* out = rows_[y & 1].data();
      const uint8_t* prior = y == 0 ? zeros : rows_[(y + 1) & 1].data();
      UnfilterRow(filtered, prior, out, width_, length);
      PutRow(y, out);
    } else {
      UnfilterRow(filtered, y == 0 ? zeros : image_.ScanLine(y - 1), image_.ScanLine(y), width_, length);
    }
    Progress(common::MulDiv(y, 100, height_), {0, y - 1, width_, y});
  }
}

void TImageDecoder::DecodePass(TInflater& inflater, const TPass& pass, int32_t passWidth, int32_t passHeight) {
  const size_t length = RowLength(passWidth);
  std::memset(rows_[1].data(), 0, rows_[1].size());  // the row above the pass's first
  for (int32_t j = 0; j < passHeight; ++j) {
    uint8_t* out = rows_[j & 1].data();
    UnfilterRow(inflater.Next(length + 1), rows_[(j + 1) & 1].data(), out, passWidth, length);
    PutPassRow(pass.rowStart + j * pass.rowStep, pass, passWidth, out);
  }
}

void TImageDecoder::PutRow(int32_t y, const uint8_t* row) {
  uint8_t* out = image_.ScanLine(y);
  const size_t w = static_cast<size_t>(width_);
  if (colorType_ == 0 || colorType_ == 3) {
    if (depth_ == 2) {
      const size_t length = RowLength(width_);
      const size_t outBytes = (w + 1) / 2;
      for (size_t i = 0; i < length; ++i) {
        const uint16_t pair = widen2_[row[i]];
        out[2 * i] = static_cast<uint8_t>(pair);
        if (2 * i + 1 < outBytes) out[2 * i + 1] = static_cast<uint8_t>(pair >> 8);
      }
    } else {  // 16 bits; 1, 4 and 8 bits never come here
      for (size_t x = 0; x < w; ++x) out[x] = row[2 * x];
    }
    return;
  }
  if (colorType_ == 4) {
    const size_t step = depth_ == 16 ? 4 : 2;
    for (size_t x = 0; x < w; ++x) out[x] = row[step * x];
    return;
  }
  const size_t sample = depth_ / 8, step = (colorType_ == 6 ? 4 : 3) * sample;
  const uint8_t* in = row;
  for (size_t x = 0; x < w; ++x, in += step, out += 3) {
    out[0] = Gamma(in[2 * sample]);
    out[1] = Gamma(in[sample]);
    out[2] = Gamma(in[0]);
  }
}

void TImageDecoder::PutPassRow(int32_t y, const TPass& pass, int32_t count, const uint8_t* row) {
  uint8_t* line = image_.ScanLine(y);
  const size_t start = static_cast<size_t>(pass.colStart), step = static_cast<size_t>(pass.colStep);
  const size_t n = static_cast<size_t>(count);
  if (form_ == TRowForm::rfBgr) {
    for (size_t k = 0; k < n; ++k, row += 3) std::memcpy(line + 3 * (start + k * step), row, 3);
    return;
  }
  if (colorType_ == 2 || colorType_ == 6) {
    const size_t sample = depth_ / 8, pixelBytes = (colorType_ == 6 ? 4 : 3) * sample;
    for (size_t k = 0; k < n; ++k, row += pixelBytes) {
      uint8_t* out = line + 3 * (start + k * step);
      out[0] = Gamma(row[2 * sample]);
      out[1] = Gamma(row[sample]);
      out[2] = Gamma(row[0]);
    }
    return;
  }
  for (size_t k = 0; k < n; ++k) {
    const int32_t x = static_cast<int32_t>(start + k * step);
    uint8_t value;
    if (depth_ < 8) {
      const size_t bit = k * static_cast<size_t>(depth_);
      value = static_cast<uint8_t>((row[bit / 8] >> (8 - depth_ - bit % 8)) & ((1 << depth_) - 1));
      if (depth_ == 2) value = static_cast<uint8_t>(value * 5);
    } else {
      value = row[k * (colorType_ == 4 ? 2 : 1) * static_cast<size_t>(depth_ / 8)];
    }
    image_.SetIndex(x, y, value);
  }
}

}  // namespace

std::string PngMessageText(int number) {
  switch (number) {
    case 65200: return "The current image being loaded has an invalid palette!";
    case 65201: return "Could not read the image because it has an unknown color type.";
    case 65202: return "The image could not be loaded because it uses an unknown set of filter types.";
    case 65203: return "The image has an unknown interlace method.";
    case 65204:
      return "The currently being loaded image contains critical(s) chunk(s) not reconized by the decoder.";
    case 65205: return "The current image requeries a palette but it is not avaliable.";
    case 65226: return "Invalid Portable Graphics Network image, it has an invalid file header.";
    case 65229: return "Can't read the PNG image, it has corrupted data. ";
    case 65230: return "This PNG image is invalid, the IHDR chunk is either not present or it isn't the first chunk.";
    case 65231: return "The current image being loaded has no data and could not be loaded.";
  }
  return "";
}

EPngError::EPngError(int number) : EPngError(number, PngMessageText(number)) {}

EPngError::EPngError(int number, std::string text)
    : EImageError("Portable Network Graphics format handler error\r\n\r\n" + text), number_(number) {}

TChunk::TChunk(TChunkList& owner) : Owner(owner) {}

void TChunk::Assign(const TChunk& source) {
  Type = source.Type;
  Data = source.Data;
}

size_t TChunkList::IndexOf(const TChunk* chunk) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].get() == chunk) return i;
  return Items.size();
}

uint32_t TChunkIHDR::Width() const {
  return Data.size() >= 4 ? BigEndian32(reinterpret_cast<const uint8_t*>(Data.data())) : 0;
}
uint32_t TChunkIHDR::Height() const {
  return Data.size() >= 8 ? BigEndian32(reinterpret_cast<const uint8_t*>(Data.data()) + 4) : 0;
}

TPalette TChunkPLTE::BuildPalette(const uint8_t* gamma) const {
  TPalette palette(Data.size() / 3);
  const auto* p = reinterpret_cast<const uint8_t*>(Data.data());
  for (TRgb& c : palette) {
    c = gamma ? TRgb{gamma[p[0]], gamma[p[1]], gamma[p[2]]} : TRgb{p[0], p[1], p[2]};
    p += 3;
  }
  return palette;
}

uint32_t TChunkGAMA::Gamma() const {
  return Data.size() >= 4 ? BigEndian32(reinterpret_cast<const uint8_t*>(Data.data())) : 0;
}

void TChunkGAMA::Decode() {
  // A gamma of 0 has no meaning, and one after the image data is too late to apply: both are
  // ignored rather than turning the picture black.
  const uint32_t g = Gamma();
  const auto* idat = Owner.Find<TChunkIDAT>();
  Valid = Data.size() == 4 && g != 0 && (!idat || Owner.IndexOf(this) < Owner.IndexOf(idat));
  if (!Valid) return;
  const double exponent = 1.0 / (g / 100000.0 * 2.2);
  Inverse.fill(0);
  for (int i = 0; i < 256; ++i) {
    const double v = std::nearbyint(255.0 * std::pow(i / 255.0, exponent));
    Table[static_cast<size_t>(i)] = static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
    Inverse[Table[static_cast<size_t>(i)]] = static_cast<uint8_t>(i);
  }
}

void TChunkIDAT::Decode() {
  const auto* header = Owner.Find<TChunkIHDR>();
  const auto* gama = Owner.Find<TChunkGAMA>();
  // Files often state the gamma that makes the table the identity (1/2.2): that is no gamma at all.
  const bool identity = gama && std::all_of(gama->Table.begin(), gama->Table.end(), [i = 0](uint8_t v) mutable {
                          return v == i++;
                        });
  const uint8_t* gamma = gama && gama->Valid && !identity ? gama->Table.data() : nullptr;
  TImageDecoder(Owner.Image, *header, gamma).Run(Owner, Data, header->Interlace());
  Owner.Image.interlaced_ = header->Interlace() == 1;
}

TPngBitmap::TPngBitmap() : chunks_(*this) { ResetChunks(); }

void TPngBitmap::ResetChunks() {
  chunks_.Items.clear();
  auto header = CreateChunk(chunks_, "IHDR");
  header->Data.assign(13, '\0');
  chunks_.Items.push_back(std::move(header));
  chunks_.Items.push_back(CreateChunk(chunks_, "IDAT"));
  chunks_.Items.push_back(CreateChunk(chunks_, "IEND"));
}

void TPngBitmap::LoadFromStream(std::string_view data) {
  chunks_.Items.clear();
  Clear();
  if (data.size() < 8 || std::memcmp(data.data(), Signature, 8) != 0) throw EPngError(65226);
  size_t pos = 8;
  TChunkIDAT* idat = nullptr;
  while (pos < data.size()) {
    // Every length is checked against what the file holds before it is used.
    if (data.size() - pos < 12) throw EPngError(65229);
    const auto* head = reinterpret_cast<const uint8_t*>(data.data() + pos);
    const uint32_t length = BigEndian32(head);
    const std::string_view type = data.substr(pos + 4, 4);
    if (length > 0x7FFFFFFFu || length > data.size() - pos - 12) throw EPngError(65229);
    if (!FindChunkClass(type) && !(type[0] & 0x20)) throw EPngError(65204);
    const std::string_view body = data.substr(pos + 8, length);
    const uint32_t crc = BigEndian32(head + 8 + length);
    uLong computed = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
    computed = crc32(computed, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    if (computed != crc) throw EPngError(65229);
    pos += 12 + static_cast<size_t>(length);

    if (type == "IDAT" && idat) {
      idat->Data.append(body);
      continue;
    }
    auto chunk = CreateChunk(chunks_, type);
    chunk->Data.assign(body);
    if (type == "IDAT") {
      // All image data gathers here: room for the rest of the file spares repeated growing.
      idat = static_cast<TChunkIDAT*>(chunk.get());
      idat->Data.reserve(data.size() - pos + length);
    }
    chunks_.Items.push_back(std::move(chunk));
    if (type == "IEND") break;
  }
  if (chunks_.Items.empty() || chunks_.Items.front()->TypeName() != "IHDR") throw EPngError(65230);
  if (chunks_.Items.front()->Data.size() != 13) throw EPngError(65229);
  if (!idat) throw EPngError(65231);
  for (const auto& chunk : chunks_.Items) chunk->Decode();

  const auto* header = chunks_.Find<TChunkIHDR>();
  const auto* trns = chunks_.Find<TChunkTRNS>();
  if (trns && header->ColorType() == 2 && trns->Data.size() >= 6) {
    const auto* gama = chunks_.Find<TChunkGAMA>();
    const auto* s = reinterpret_cast<const uint8_t*>(trns->Data.data());
    // Each sample is reduced as the pixels were, gamma included, so that it matches them.
    auto sample = [&](int i) {
      const uint8_t v = header->BitDepth() == 16 ? s[2 * i] : s[2 * i + 1];
      return gama && gama->Valid ? gama->Table[v] : v;
    };
    Transparent = true;
    TransparentColor = {sample(0), sample(1), sample(2)};
  }
}

void TPngBitmap::Assign(const TPngBitmap& source) {
  chunks_.Items.clear();
  for (const auto& chunk : source.chunks_.Items) {
    auto copy = CreateChunk(chunks_, chunk->TypeName());
    copy->Assign(*chunk);
    chunks_.Items.push_back(std::move(copy));
  }
  interlaced_ = source.interlaced_;
  static_cast<TBitmap&>(*this) = static_cast<const TBitmap&>(source);
}

}  // namespace images
