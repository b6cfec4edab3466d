#include "images/PngDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "common/MulDiv.h"
#include "common/Translate.h"
#include "images/Crc32.h"
#include "images/PngInflate.h"
#include "images/PngUnfilter.h"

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
// A picture that is not interlaced, as one pass.
constexpr TPass WholeImage = {0, 1, 0, 1};

int32_t PassWidth(int32_t width, const TPass& pass) {
  return (width + pass.colStep - pass.colStart - 1) / pass.colStep;
}
int32_t PassHeight(int32_t height, const TPass& pass) {
  return (height + pass.rowStep - pass.rowStart - 1) / pass.rowStep;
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
  // Chooses the bitmap's format and palette and gives it its size; true when its pixels are left
  // unset, for the passes to write.
  bool SetFormatAndPalette(const TChunkList& chunks, int interlace);
  void ZeroUnwritten(const TPass* passes, int passCount);
  // The bytes of the filtered rows; EPngError when the data is too short to hold them.
  uint64_t CheckDataSize(size_t compressed, int interlace) const;
  bool IntoBitmap(const TPass& pass) const;
  void DecodePass(IImageData& inflater, const TPass& pass, int32_t passWidth, int32_t passHeight);
  void FinishRow(const TPass& pass, int32_t j, int32_t passWidth, const uint8_t* row, bool intoBitmap);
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
  std::vector<uint8_t> rows_[MaxRowsAtOnce + 1];  // a pass's rows in turn: the row above and those being unfiltered
  std::vector<uint8_t> zeros_;                    // the row above a pass's first
  uint16_t widen2_[256]{};  // a byte of four 2-bit values as two bytes of 4-bit values 0, 5, 10, 15
  int passesFinished_ = 0;     // and of the pass after them,
  int32_t rowsFinished_ = 0;  // the rows written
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
  if ((colorType_ == 2 || colorType_ == 6) && depth_ == 8 && !gamma_ && CanUnfilterToBgr()) return TRowForm::rfBgr;
  return TRowForm::rfFile;
}

// Passes whose rows fill whole bitmap rows byte for byte are unfiltered straight into them. The
// interlaced rows of 1 and 4 bits are left to PutPassRow, which keeps the unused bits at the end of
// a row 0, where the rows of a picture that is not interlaced hold them as the file does.
bool TImageDecoder::IntoBitmap(const TPass& pass) const {
  if (pass.colStep != 1 || form_ == TRowForm::rfFile) return false;
  return form_ == TRowForm::rfBgr || depth_ == 8 || pass.rowStep == 1;
}

bool TImageDecoder::SetFormatAndPalette(const TChunkList& chunks, int interlace) {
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
  // The passes write every pixel, rows of a picture that is not interlaced whole, those of Adam7
  // a pixel at a time where pixels are whole bytes: those need no zeroing first, only what damaged
  // data leaves unwritten. Interlaced pixels of 1, 2 and 4 bits share bytes, whose unused bits
  // must stay 0.
  const bool unset = interlace == 0 || format == TPixelFormat::pf8bit || format == TPixelFormat::pf24bit;
  image_.SetSize(width_, height_, format, unset ? TNewPixels::npUnset : TNewPixels::npZero);
  return unset;
}

// The pixels of the pass that stopped, from its first unfinished row, and of the passes after it.
void TImageDecoder::ZeroUnwritten(const TPass* passes, int passCount) {
  const size_t pixelBytes = static_cast<size_t>(image_.BitsPerPixel() / 8);
  for (int p = passesFinished_; p < passCount; ++p) {
    const TPass& pass = passes[p];
    const int32_t w = PassWidth(width_, pass), h = PassHeight(height_, pass);
    for (int32_t j = p == passesFinished_ ? rowsFinished_ : 0; j < h; ++j) {
      uint8_t* line = image_.ScanLine(pass.rowStart + j * pass.rowStep);
      if (pass.colStep == 1) {
        std::memset(line, 0, image_.Stride());
        continue;
      }
      for (int32_t k = 0; k < w; ++k)
        std::memset(line + static_cast<size_t>(pass.colStart + k * pass.colStep) * pixelBytes, 0, pixelBytes);
    }
  }
}

uint64_t TImageDecoder::CheckDataSize(size_t compressed, int interlace) const {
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
  return raw;
}

void TImageDecoder::Run(const TChunkList& chunks, const std::string& data, int interlace) {
  const int channels = colorType_ == 2 ? 3 : colorType_ == 4 ? 2 : colorType_ == 6 ? 4 : 1;
  const size_t fullLength = RowLength(width_);  // also rejects unknown colour types
  if (!ValidDepth(colorType_, depth_))
    throw EPngError(0, common::Tr("PngDecoder", "Could not read the image because it has an unsupported bit depth."));
  if (interlace != 0 && interlace != 1) throw EPngError(65203);
  TBitmap::CheckLimits(width_, height_, colorType_ == 2 || colorType_ == 6 ? TPixelFormat::pf24bit : TPixelFormat::pf8bit);
  bpp_ = std::max<size_t>(1, static_cast<size_t>(channels) * depth_ / 8);
  form_ = ChooseRowForm();
  for (auto& row : rows_) row.assign(fullLength + UnfilterSpare, 0);
  zeros_.assign(fullLength + UnfilterSpare, 0);
  const uint64_t raw = CheckDataSize(data.size(), interlace);  // before the bitmap takes its memory
  const bool unset = SetFormatAndPalette(chunks, interlace);
  if (image_.Empty()) return;
  for (int v = 0; v < 256; ++v) {
    uint16_t out = 0;
    for (int k = 0; k < 4; ++k) out = static_cast<uint16_t>((out << 4) | (((v >> (6 - 2 * k)) & 3) * 5));
    widen2_[v] = static_cast<uint16_t>((out >> 8) | (out << 8));  // first pixel pair in the first byte
  }

  const TPass* passes = interlace == 0 ? &WholeImage : Passes;
  const int passCount = interlace == 0 ? 1 : 7;
  try {
    const std::unique_ptr<IImageData> rows =
        OpenImageData(data, raw, MaxRowsAtOnce * (fullLength + 1), image_.InflateWay);
    for (; passesFinished_ < passCount; ++passesFinished_, rowsFinished_ = 0) {
      const TPass& pass = passes[passesFinished_];
      const int32_t w = PassWidth(width_, pass), h = PassHeight(height_, pass);
      if (w > 0 && h > 0) DecodePass(*rows, pass, w, h);
      if (interlace != 0) Progress(common::MulDiv(100, passesFinished_, 6), {0, 0, width_, height_});
    }
  } catch (...) {
    if (unset) ZeroUnwritten(passes, passCount);
    throw;
  }
}

// Rows are unfiltered up to MaxRowsAtOnce at a time, as many as the data holds; a bad filter byte
// is reported when its row is reached.
void TImageDecoder::DecodePass(IImageData& inflater, const TPass& pass, int32_t passWidth, int32_t passHeight) {
  const TRowShape shape{RowLength(passWidth), bpp_, form_ == TRowForm::rfBgr ? TPlainForm::pfBgr : TPlainForm::pfFile};
  const size_t stored = shape.length + 1;  // with the filter byte
  const bool intoBitmap = IntoBitmap(pass);
  auto plain = [&](int32_t j) {
    return intoBitmap ? image_.ScanLine(pass.rowStart + j * pass.rowStep)
                      : rows_[static_cast<size_t>(j) % std::size(rows_)].data();
  };
  for (int32_t j = 0; j < passHeight;) {
    size_t count = std::min(MaxRowsAtOnce, static_cast<size_t>(passHeight - j));
    const uint8_t* bytes = inflater.Peek(count * stored);
    while (!bytes && --count > 0) bytes = inflater.Peek(count * stored);
    if (!bytes) throw EPngError(65229);  // the data ends inside the next row
    TRowFilter filters[MaxRowsAtOnce];
    size_t valid = 0;
    while (valid < count && ToRowFilter(bytes[valid * stored], filters[valid])) ++valid;
    if (valid == 0) throw EPngError(65202);
    inflater.Next(valid * stored);
    const uint8_t* in[MaxRowsAtOnce];
    uint8_t* out[MaxRowsAtOnce];
    for (size_t r = 0; r < valid; ++r) {
      in[r] = bytes + r * stored + 1;
      out[r] = plain(j + static_cast<int32_t>(r));
    }
    UnfilterRows(shape, valid, filters, in, j == 0 ? zeros_.data() : plain(j - 1), out);
    for (size_t r = 0; r < valid; ++r, ++j) FinishRow(pass, j, passWidth, out[r], intoBitmap);
  }
}

// Puts row j of a pass into the bitmap unless it was unfiltered there. A picture that is not
// interlaced, the one pass of row step 1, reports progress row by row.
void TImageDecoder::FinishRow(const TPass& pass, int32_t j, int32_t passWidth, const uint8_t* row, bool intoBitmap) {
  const int32_t y = pass.rowStart + j * pass.rowStep;
  rowsFinished_ = j + 1;
  if (pass.rowStep != 1) {
    if (!intoBitmap) PutPassRow(y, pass, passWidth, row);
    return;
  }
  if (!intoBitmap) PutRow(y, row);
  Progress(common::MulDiv(y, 100, height_), {0, y - 1, width_, y});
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
    case 65200: return common::Tr("PngDecoder", "The current image being loaded has an invalid palette!");
    case 65201: return common::Tr("PngDecoder", "Could not read the image because it has an unknown color type.");
    case 65202:
      return common::Tr("PngDecoder", "The image could not be loaded because it uses an unknown set of filter types.");
    case 65203: return common::Tr("PngDecoder", "The image has an unknown interlace method.");
    case 65204:
      return common::Tr("PngDecoder",
                        "The currently being loaded image contains critical(s) chunk(s) not reconized by the decoder.");
    case 65205: return common::Tr("PngDecoder", "The current image requeries a palette but it is not avaliable.");
    case 65226:
      return common::Tr("PngDecoder", "Invalid Portable Graphics Network image, it has an invalid file header.");
    case 65229: return common::Tr("PngDecoder", "Can't read the PNG image, it has corrupted data. ");
    case 65230:
      return common::Tr("PngDecoder",
                        "This PNG image is invalid, the IHDR chunk is either not present or it isn't the first chunk.");
    case 65231: return common::Tr("PngDecoder", "The current image being loaded has no data and could not be loaded.");
  }
  return "";
}

EPngError::EPngError(int number) : EPngError(number, PngMessageText(number)) {}

EPngError::EPngError(int number, std::string text)
    : EImageError(common::Tr("PngDecoder", "Portable Network Graphics format handler error") + "\r\n\r\n" + text),
      number_(number) {}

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
    const uint32_t computed = Crc32(Crc32(0, head + 4, 4), head + 8, body.size());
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
