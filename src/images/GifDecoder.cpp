#include "images/GifDecoder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <endian.h>
#include <iterator>
#include <memory>
#include "common/Translate.h"

namespace images {
namespace {

std::string GifMessage(int number) {
  switch (number) {
    case 1: return common::Tr("GifDecoder", "Invalid GIF Signature Code");
    case 2: return common::Tr("GifDecoder", "No Local or Global Color Table for Image");
    case 4: return common::Tr("GifDecoder", "Unknown Graphics Operation Code");
    case 5: return common::Tr("GifDecoder", "Invalid Extension Block Size");
    case 7: return common::Tr("GifDecoder", "Invalid Extension Block Terminator");
    case 8: return common::Tr("GifDecoder", "Invalid Integer Size");
    case 9: return common::Tr("GifDecoder", "No GIF Terminator Found");
    case 11: return common::Tr("GifDecoder", "Invalid Image Descriptor Index");
    case 12: return common::Tr("GifDecoder", "Invalid LZW Code Size");
    case 13: return common::Tr("GifDecoder", "Invalid LZW Data Format");
    case 15: return common::Tr("GifDecoder", "Value Out Of Range");
    case 18: return common::Tr("GifDecoder", "No Image Description");
    case 21: return common::Tr("GifDecoder", "Invalid Interlace Pass");
    case 24: return common::Tr("GifDecoder", "Unexpected end of file");
  }
  return "";
}

// Reads the file's bytes; running past the end is an error.
class TGifReader {
public:
  TGifReader(std::string_view data, size_t& pos) : data_(data), pos_(pos) {}
  bool AtEnd() const { return pos_ >= data_.size(); }
  uint8_t Byte() {
    if (pos_ >= data_.size()) throw EGifError(24);
    return static_cast<uint8_t>(data_[pos_++]);
  }
  uint16_t Word() {
    const uint8_t lo = Byte();
    return static_cast<uint16_t>(lo | (Byte() << 8));
  }
  std::string_view Bytes(size_t count) {
    if (count > data_.size() - pos_) throw EGifError(24);
    const std::string_view bytes = data_.substr(pos_, count);
    pos_ += count;
    return bytes;
  }
  // Data sub-blocks up to their 0 terminator, appended to out. The room for them is reserved
  // first, with extra bytes after them.
  void SubBlocks(std::string& out, size_t extra = 0) {
    size_t size = 0;
    for (size_t at = pos_; at < data_.size() && data_[at] != 0; at += 1 + static_cast<uint8_t>(data_[at]))
      size += static_cast<uint8_t>(data_[at]);
    out.reserve(out.size() + std::min(size, data_.size()) + extra);
    for (uint8_t length = Byte(); length != 0; length = Byte()) out.append(Bytes(length));
  }
  TPalette ColorTable(int entries) {
    const std::string_view raw = Bytes(3 * static_cast<size_t>(entries));
    TPalette table(static_cast<size_t>(entries));
    for (size_t i = 0; i < table.size(); ++i)
      table[i] = {static_cast<uint8_t>(raw[3 * i]), static_cast<uint8_t>(raw[3 * i + 1]),
                  static_cast<uint8_t>(raw[3 * i + 2])};
    return table;
  }

private:
  std::string_view data_;
  size_t& pos_;
};

// Where the next decoded pixel goes: rows in order, or the four interlace passes. Only the part
// of the image inside the logical screen is kept, and decoding ends once all of it is written.
class TPixelCursor {
public:
  TPixelCursor(TGifImage& image) : image_(image) {}

  // Stores one pixel; false once every pixel that can show has been written.
  bool Put(uint8_t index) {
    if (visibleLeft_ == 0) return false;
    if (x_ < image_.VisibleWidth && row_ < image_.VisibleHeight) {
      image_.Pixels[static_cast<size_t>(row_) * image_.VisibleWidth + x_] = index;
      --visibleLeft_;
    }
    if (++x_ == image_.Width) NextRow();
    return true;
  }
  // Passes over count pixels at once when none of them can show; false, doing nothing, otherwise.
  bool SkipHidden(uint64_t count) {
    const bool hiddenRow = row_ >= image_.VisibleHeight || x_ >= image_.VisibleWidth;
    if (!hiddenRow || count > static_cast<uint64_t>(image_.Width - x_)) return false;
    x_ += static_cast<int32_t>(count);
    if (x_ == image_.Width) NextRow();
    return true;
  }
  uint64_t VisibleRemaining() const { return visibleLeft_; }

private:
  void NextRow() {
    x_ = 0;
    if (!image_.Interlaced) {
      ++row_;
      return;
    }
    static constexpr int Start[4] = {0, 4, 2, 1}, Step[4] = {8, 8, 4, 2};
    row_ += Step[pass_];
    // A pass that runs past the last row hands over to the next one; the image has at least one
    // row, so the first pass always finds one.
    while (row_ >= image_.Height) {
      pass_ = (pass_ + 1) % 4;
      row_ = Start[pass_];
    }
  }

  TGifImage& image_;
  int32_t x_ = 0, row_ = 0;
  int pass_ = 0;
  uint64_t visibleLeft_ = static_cast<uint64_t>(image_.VisibleWidth) * image_.VisibleHeight;
};

// Least significant bit first; past the end of the data, zero bits. Each code is taken from one
// unaligned 8-byte load at its first byte, so the data is padded with zero bytes for the last ones.
class TCodeReader {
public:
  static constexpr size_t Padding = 8;
  explicit TCodeReader(std::string& data) : size_(data.size() * 8) {
    data.append(Padding, '\0');
    data_ = reinterpret_cast<const uint8_t*>(data.data());
  }
  bool DataRemains() const { return at_ < size_; }
  // mask: width bits set.
  int Read(int width, uint32_t mask) {
    uint64_t word;
    std::memcpy(&word, data_ + (at_ >> 3), 8);
    const int code = static_cast<int>((le64toh(word) >> (at_ & 7)) & mask);
    at_ += static_cast<size_t>(width);
    return code;
  }

private:
  const uint8_t* data_;
  size_t size_, at_ = 0;  // in bits
};

constexpr int LzwTableSize = 4096;

// The bytes a single-character code stands for, with room after each for a wide copy.
constexpr auto CharacterBytes = [] {
  std::array<uint8_t, LzwTableSize / 2 + 16> bytes{};
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
  return bytes;
}();

// Decodes a plain image wholly on the screen straight into its pixels. Every string a code stands
// for has been written out before, so a table entry is just where that was and how long it is,
// and a code becomes one copy. The entry a code makes, the string before it and the code's own
// first character, lies in the pixels too: where the two strings meet. (TChainOutput would serve
// here too; this is several times faster on the commonest pictures, and the tests run both.)
class TDirectDecoder {
public:
  // Fills out, total pixels, until it is full, the end code comes or the data ends.
  void Decode(TCodeReader codes, int minSize, uint8_t* out, size_t total);

private:
  // The last slot takes the entries a full table no longer keeps.
  const uint8_t* at_[LzwTableSize + 1];
  uint32_t lengths_[LzwTableSize + 1];
};

void TDirectDecoder::Decode(TCodeReader codes, int minSize, uint8_t* out, size_t total) {
  const int clear = 1 << minSize, end = clear + 1;
  for (int code = 0; code < clear; ++code) {
    at_[code] = CharacterBytes.data() + code;
    lengths_[code] = 1;
  }
  uint8_t* const outEnd = out + total;
  // Below this a string of up to 16 characters takes the wide copy and leaves room after it.
  uint8_t* const wideEnd = out + (total > 16 ? total - 16 : 0);
  const uint8_t* last = out;  // the string before, and its length
  uint32_t lastLength = 0;
  int width = 0, nextFree = 0, limit = 0;
  uint32_t mask = 0;
  // The first code of the data and the first after a clear code must be single characters and
  // make no entry. Starting the table one slot early lets that code make an entry all the same,
  // into the end code's slot, which no code reads (and a larger code is refused). The width grows
  // when the next entry needs one more bit; with 1-bit characters that early slot alone would
  // reach the limit, so it waits one code more.
  const auto restart = [&] {
    width = minSize + 1;
    mask = (1u << width) - 1;
    nextFree = end;
    limit = std::max(1 << width, clear + 3);
  };
  restart();
  while (codes.DataRemains()) {
    const int code = codes.Read(width, mask);
    if (static_cast<unsigned>(code - clear) < 2u) {
      if (code == end) break;
      restart();
      continue;
    }
    if (code > nextFree) throw EGifError(13);
    at_[nextFree] = last;
    lengths_[nextFree] = lastLength + 1;
    // code == nextFree is the string before and its own first character, just made.
    const uint8_t* from = at_[code];
    const uint32_t length = lengths_[code];
    last = out;
    lastLength = length;
    if (length <= 16 && out < wideEnd) {
      // One wide copy; what it writes past the string is overwritten by the strings after it.
      uint8_t bytes[16];
      std::memcpy(bytes, from, 16);
      std::memcpy(out, bytes, 16);
      if (code == nextFree) out[length - 1] = from[0];
      out += length;
    } else {
      // The characters past the last pixel are dropped.
      const size_t n = std::min<size_t>(length, static_cast<size_t>(outEnd - out));
      for (size_t i = 0; i < n; ++i) out[i] = from[i];  // forward: a new string reads its own start
      out += n;
      if (out == outEnd) break;
    }
    // A full table takes no more entries: they go to its spare last slot.
    if (++nextFree >= limit) {
      if (width < 12) {
        limit = 1 << ++width;
        mask = static_cast<uint32_t>(limit - 1);
      } else {
        nextFree = LzwTableSize;
      }
    }
  }
  // Data that ends before the image is complete is an error, never half a picture.
  if (out != outEnd) throw EGifError(13);
}

// Writes strings through the cursor, each walked back along its chain of prefixes onto a stack; a
// string that cannot show at all is passed over whole.
class TChainOutput {
public:
  TChainOutput(TPixelCursor& cursor, int clear) : cursor_(cursor) {
    for (int i = 0; i < clear; ++i) suffix_[i] = firsts_[i] = static_cast<uint8_t>(i);
    std::fill(std::begin(lengths_), std::end(lengths_), uint16_t{1});
  }
  uint64_t Remaining() const { return cursor_.VisibleRemaining(); }

  void Character(int code) { Entry(code, false); }
  void Entry(int code, bool repeat) {
    int walk = repeat ? last_ : code;
    const size_t length = lengths_[walk] + (repeat ? 1u : 0u);
    if (cursor_.SkipHidden(length)) {
      walk = firsts_[walk];
    } else {
      size_t depth = 0;
      if (repeat) stack_[depth++] = firstChar_;
      while (walk >= clearCode()) {
        stack_[depth++] = suffix_[walk];
        walk = prefix_[walk];
      }
      stack_[depth++] = static_cast<uint8_t>(walk);
      while (depth > 0)
        if (!cursor_.Put(stack_[--depth])) break;
    }
    previous_ = last_;
    last_ = code;
    firstChar_ = static_cast<uint8_t>(walk);
  }
  // The new entry: the previous string and the first character of the last one.
  void Add(int entry) {
    prefix_[entry] = static_cast<uint16_t>(previous_);
    suffix_[entry] = firstChar_;
    firsts_[entry] = firsts_[previous_];
    lengths_[entry] = static_cast<uint16_t>(lengths_[previous_] + 1);
  }
  void Clear(int clear) { clear_ = clear; }

private:
  int clearCode() const { return clear_; }

  TPixelCursor& cursor_;
  int clear_ = 0, last_ = 0, previous_ = 0;
  uint8_t firstChar_ = 0;
  uint16_t prefix_[LzwTableSize]{};
  uint8_t suffix_[LzwTableSize]{};
  uint8_t firsts_[LzwTableSize]{};  // the first character of each string
  uint16_t lengths_[LzwTableSize];
  uint8_t stack_[LzwTableSize + 1];
};

// Decodes the LZW codes into output until it is full, the end code comes or the data ends.
template <class TOutput>
void DecodeLzw(TCodeReader& codes, int minSize, TOutput& output) {
  const int clear = 1 << minSize, end = clear + 1;
  int width = minSize + 1, nextFree = clear + 2, limit = 1 << width;
  bool afterClear = true;  // the first code of the data is as one after a clear code
  output.Clear(clear);
  while (codes.DataRemains() && output.Remaining() > 0) {
    const int code = codes.Read(width, static_cast<uint32_t>(limit - 1));
    if (code == end) break;
    if (code == clear) {
      width = minSize + 1;
      nextFree = clear + 2;
      limit = 1 << width;
      afterClear = true;
      continue;
    }
    if (afterClear) {
      // The first code after a clear must be a single character.
      if (code >= clear) throw EGifError(13);
      output.Character(code);
      afterClear = false;
      continue;
    }
    if (code > nextFree) throw EGifError(13);
    // code == nextFree is the previous string plus its own first character.
    output.Entry(code, code == nextFree);
    // A full table takes no more entries: it is never written past its end.
    if (nextFree < LzwTableSize) {
      output.Add(nextFree);
      ++nextFree;
      if (nextFree >= limit && width < 12) {
        ++width;
        limit <<= 1;
      }
    }
  }
  // Data that ends before the visible part is complete is an error, never half a picture.
  if (output.Remaining() > 0) throw EGifError(13);
}

}  // namespace

EGifError::EGifError(int number) : EGifError(GifMessage(number)) {}

int TGif::TransparentIndex(int i) const {
  const auto& control = Images[static_cast<size_t>(i)].Control;
  return control && control->Transparent ? control->TransparentIndex : -1;
}

bool TGif::Transparent() const {
  for (int i = 0; i < ImageCount(); ++i)
    if (TransparentIndex(i) >= 0) return true;
  return false;
}

void TGif::LoadFromStream(std::string_view data) {
  *this = TGif();
  size_t pos = 0;
  TGifReader in(data, pos);
  if (data.size() < 6) throw EGifError(1);
  Signature = std::string(in.Bytes(6));
  std::string upper = Signature;
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  if (upper != "GIF87A" && upper != "GIF89A") throw EGifError(1);

  ScreenWidth = in.Word();
  ScreenHeight = in.Word();
  const uint8_t packed = in.Byte();
  GlobalTableFlag = packed & 0x80;
  ColorResolution = ((packed >> 4) & 7) + 1;
  SortedFlag = packed & 0x08;
  GlobalTableSize = 2 << (packed & 7);
  BackgroundIndex = in.Byte();
  AspectRatio = in.Byte();
  TBitmap::CheckLimits(ScreenWidth, ScreenHeight, TPixelFormat::pf24bit);
  if (GlobalTableFlag) {
    ColorTables.push_back(in.ColorTable(GlobalTableSize));
    GlobalColorTable = 0;
  }

  std::optional<TGifGraphicControl> control;
  std::vector<std::string> comments;
  for (;;) {
    const uint8_t block = in.Byte();
    if (block == 0) continue;
    if (block == 0x3B) break;
    if (block == 0x2C) {
      ReadImage(data, pos, control, comments);
      continue;
    }
    if (block != 0x21) throw EGifError(4);
    const uint8_t label = in.Byte();
    if (label == 0xF9) {
      if (in.Byte() != 4) throw EGifError(5);
      TGifGraphicControl gc;
      const uint8_t flags = in.Byte();
      gc.Disposal = (flags >> 2) & 7;
      gc.UserInput = flags & 2;
      gc.Transparent = flags & 1;
      gc.Delay = in.Word();
      gc.TransparentIndex = in.Byte();
      if (in.Byte() != 0) throw EGifError(7);
      control = gc;
    } else if (label == 0xFE) {
      std::string comment;
      try {
        in.SubBlocks(comment);
      } catch (const EGifError&) {
        if (Images.empty()) throw;
        break;  // a comment cut short after an image: the file is taken as complete
      }
      comments.push_back(std::move(comment));
    } else if (label == 0x01) {
      if (in.Byte() != 12) throw EGifError(5);
      in.Bytes(12);
      std::string text;
      in.SubBlocks(text);
    } else if (label == 0xFF) {
      if (in.Byte() != 11) throw EGifError(5);
      const std::string_view identifier = in.Bytes(8);
      in.Bytes(3);
      std::string first;
      bool firstBlock = true;
      for (uint8_t length = in.Byte(); length != 0; length = in.Byte(), firstBlock = false) {
        const std::string_view block = in.Bytes(length);
        if (firstBlock && identifier == "NETSCAPE" && length == 3)
          LoopCount = static_cast<uint8_t>(block[1]) | (static_cast<uint8_t>(block[2]) << 8);
      }
    } else {
      char text[32];
      std::snprintf(text, sizeof text, "unknown extension: %04X", label);
      throw EGifError(text);
    }
  }
  if (Images.empty()) throw EGifError(18);

  // Every image's pixels and the strip are counted against the limit before any is allocated.
  uint64_t bytes = TBitmap::RowBytes(ScreenWidth * ImageCount(), TPixelFormat::pf24bit) *
                   static_cast<uint64_t>(ScreenHeight);
  if (Transparent())
    bytes += TBitmap::RowBytes(ScreenWidth * ImageCount(), TPixelFormat::pf1bit) * static_cast<uint64_t>(ScreenHeight);
  for (const TGifImage& image : Images) bytes += static_cast<uint64_t>(image.VisibleWidth) * image.VisibleHeight;
  if (bytes > MaxDecodedBytes) throw EImageTooLarge(static_cast<int64_t>(ScreenWidth) * ImageCount(), ScreenHeight);
  for (TGifImage& image : Images) DecodeImage(image);
}

void TGif::ReadImage(std::string_view data, size_t& pos, std::optional<TGifGraphicControl>& control,
                     std::vector<std::string>& comments) {
  if (ImageCount() >= MaxGifFrames) throw EGifError(15);
  TGifReader in(data, pos);
  TGifImage image;
  image.Left = in.Word();
  image.Top = in.Word();
  image.Width = in.Word();
  image.Height = in.Word();
  const uint8_t packed = in.Byte();
  image.LocalTable = packed & 0x80;
  image.Interlaced = packed & 0x40;
  image.Sorted = packed & 0x20;
  image.TableSize = 2 << (packed & 7);
  if (image.LocalTable) {
    ColorTables.push_back(in.ColorTable(image.TableSize));
    image.ColorTable = static_cast<int>(ColorTables.size()) - 1;
  } else {
    image.ColorTable = GlobalColorTable;
  }
  if (image.ColorTable < 0) throw EGifError(2);
  image.Control = control;
  image.Comments = std::move(comments);
  control.reset();
  comments.clear();
  image.LzwCodeSize = in.Byte();
  in.SubBlocks(image.LzwData, TCodeReader::Padding);
  // Frames are clipped to the logical screen: only that part is kept.
  image.VisibleWidth = std::clamp<int32_t>(ScreenWidth - image.Left, 0, image.Width);
  image.VisibleHeight = std::clamp<int32_t>(ScreenHeight - image.Top, 0, image.Height);
  Images.push_back(std::move(image));
}

void TGif::DecodeImage(TGifImage& image) const {
  // Left unset: decoding writes every pixel or fails, and the pixels of a failed image are zeroed.
  image.Pixels.resize(static_cast<size_t>(image.VisibleWidth) * image.VisibleHeight);
  std::string data = std::move(image.LzwData);
  image.LzwData.clear();
  try {
    if (image.Width == 0 || image.Height == 0) return;  // no pixels, nothing to decode
    const int minSize = image.LzwCodeSize;
    if (minSize < 1 || minSize > 11) throw EGifError(12);
    if (data.empty()) throw EGifError(13);
    if (image.Pixels.empty()) return;  // wholly off the screen: nothing of it can show

    TCodeReader codes(data);
    if (!image.Interlaced && image.VisibleWidth == image.Width && image.VisibleHeight == image.Height) {
      std::make_unique<TDirectDecoder>()->Decode(codes, minSize, image.Pixels.data(), image.Pixels.size());
    } else {
      TPixelCursor cursor(image);
      auto output = std::make_unique<TChainOutput>(cursor, 1 << minSize);
      DecodeLzw(codes, minSize, *output);
    }
  } catch (...) {
    std::fill(image.Pixels.begin(), image.Pixels.end(), uint8_t{0});
    throw;
  }
}

TBitmap TGif::GetStripBitmap(TBitmap& mask) const {
  const int32_t w = ScreenWidth, h = ScreenHeight, frames = ImageCount();
  TBitmap strip(w * frames, h, TPixelFormat::pf24bit);
  mask = TBitmap();
  if (strip.Empty()) return strip;  // a screen of no width or height shows nothing
  const bool transparent = Transparent();
  if (transparent) {
    mask.SetSize(w * frames, h, TPixelFormat::pf1bit);
    mask.SetPalette({{0, 0, 0}, {255, 255, 255}});
  }
  for (int i = 0; i < frames; ++i) {
    const TGifImage& image = Images[static_cast<size_t>(i)];
    const int32_t cell = i * w;
    if (i > 0) {
      // Every frame builds on the one before.
      for (int32_t y = 0; y < h; ++y) {
        uint8_t* row = strip.ScanLine(y);
        std::memcpy(row + 3 * static_cast<size_t>(cell), row + 3 * static_cast<size_t>(cell - w), 3 * static_cast<size_t>(w));
        if (transparent)
          for (int32_t x = 0; x < w; ++x) SetMaskBit(mask, cell + x, y, MaskBit(mask, cell - w + x, y));
      }
      const TGifImage& before = Images[static_cast<size_t>(i - 1)];
      if (transparent && ImageDisposal(i - 1) == 2)
        for (int32_t y = 0; y < before.VisibleHeight; ++y)
          for (int32_t x = 0; x < before.VisibleWidth; ++x) SetMaskBit(mask, cell + before.Left + x, before.Top + y, true);
    }
    const TPalette& table = ColorTables[static_cast<size_t>(image.ColorTable)];
    const int transparentIndex = TransparentIndex(i);
    for (int32_t y = 0; y < image.VisibleHeight; ++y) {
      const uint8_t* src = image.Pixels.data() + static_cast<size_t>(y) * image.VisibleWidth;
      for (int32_t x = 0; x < image.VisibleWidth; ++x) {
        const int32_t sx = cell + image.Left + x, sy = image.Top + y;
        if (src[x] == transparentIndex) {
          if (i == 0) SetMaskBit(mask, sx, sy, true);
          continue;
        }
        strip.SetPixel24(sx, sy, src[x] < table.size() ? table[src[x]] : TRgb{});
        if (transparent) SetMaskBit(mask, sx, sy, false);
      }
    }
  }
  return strip;
}

}  // namespace images
