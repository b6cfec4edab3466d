#include "images/GifDecoder.h"

#include <algorithm>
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
  // Data sub-blocks up to their 0 terminator, appended to out.
  void SubBlocks(std::string& out) {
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

// Least significant bit first; past the end of the data, zero bits.
class TCodeReader {
public:
  explicit TCodeReader(const std::string& data)
      : data_(reinterpret_cast<const uint8_t*>(data.data())), size_(data.size()) {}
  bool DataRemains() const { return next_ * 8 - static_cast<size_t>(bits_) < size_ * 8; }
  int Read(int width) {
    if (bits_ < width) Refill();
    const int code = static_cast<int>(buffer_ & ((1u << width) - 1));
    buffer_ >>= width;
    bits_ -= width;
    return code;
  }

private:
  // Tops the buffer up to at least 56 bits. Eight bytes are loaded at once while the data has them;
  // the bits above the count are then the data's next bits, which the next load ORs in again.
  void Refill() {
    if (size_ - std::min(next_, size_) >= 8) {
      uint64_t word;
      std::memcpy(&word, data_ + next_, 8);
      buffer_ |= le64toh(word) << bits_;
      const int taken = (63 - bits_) >> 3;
      next_ += static_cast<size_t>(taken);
      bits_ += 8 * taken;
      return;
    }
    while (bits_ <= 56) {
      const uint64_t byte = next_ < size_ ? data_[next_] : 0;
      ++next_;
      buffer_ |= byte << bits_;
      bits_ += 8;
    }
  }

  const uint8_t* data_;
  size_t size_, next_ = 0;
  uint64_t buffer_ = 0;
  int bits_ = 0;
};

constexpr int LzwTableSize = 4096;

// Writes the strings of a plain image wholly on the screen straight into its pixels. Every string
// a table entry stands for has been written out before, so an entry is just where that was and
// how long it is, and a code becomes one copy. (The cursor's road, TChainOutput, would serve here
// too; this one is several times faster on the commonest pictures, and the tests run both.)
class TDirectOutput {
public:
  TDirectOutput(uint8_t* out, uint64_t total) : out_(out), total_(total) {}
  uint64_t Remaining() const { return total_ - pos_; }

  // A code below the clear code: one character.
  void Character(int code) {
    Start(1);
    out_[pos_++] = static_cast<uint8_t>(code);
  }
  // A table entry; repeat: the entry being made, the previous string and its first character.
  void Entry(int code, bool repeat) {
    if (code < clear_) return Character(code);
    const uint64_t from = repeat ? last_ : at_[static_cast<size_t>(code)];
    const size_t length = repeat ? lastLength_ + 1u : lengths_[static_cast<size_t>(code)];
    Start(length);
    const uint64_t room = total_ - pos_;  // the characters past it are dropped
    if (room >= 16 && length <= 16) {
      // One wide copy; what it writes past the string is overwritten by the strings after it.
      uint8_t bytes[16];
      std::memcpy(bytes, out_ + from, 16);
      std::memcpy(out_ + pos_, bytes, 16);
      if (repeat) out_[pos_ + length - 1] = out_[from];
    } else {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(length, room));
      for (size_t i = 0; i < n; ++i) out_[pos_ + i] = out_[from + i];  // forward: a repeat reads its own start
    }
    pos_ += std::min<uint64_t>(length, room);
  }
  // The new entry: the previous string and the first character of the last one, which follows it.
  void Add(int entry) {
    at_[static_cast<size_t>(entry)] = previous_;
    lengths_[static_cast<size_t>(entry)] = static_cast<uint16_t>(previousLength_ + 1);
  }
  void Clear(int clear) { clear_ = clear; }

private:
  void Start(size_t length) {
    previous_ = last_;
    previousLength_ = lastLength_;
    last_ = pos_;
    lastLength_ = length;
  }

  uint8_t* out_;
  uint64_t total_, pos_ = 0;
  int clear_ = 0;
  uint64_t last_ = 0, previous_ = 0;
  size_t lastLength_ = 0, previousLength_ = 0;
  uint64_t at_[LzwTableSize]{};
  uint16_t lengths_[LzwTableSize]{};
};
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
    const int code = codes.Read(width);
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
  in.SubBlocks(image.LzwData);
  // Frames are clipped to the logical screen: only that part is kept.
  image.VisibleWidth = std::clamp<int32_t>(ScreenWidth - image.Left, 0, image.Width);
  image.VisibleHeight = std::clamp<int32_t>(ScreenHeight - image.Top, 0, image.Height);
  Images.push_back(std::move(image));
}

void TGif::DecodeImage(TGifImage& image) const {
  image.Pixels.assign(static_cast<size_t>(image.VisibleWidth) * image.VisibleHeight, 0);
  std::string data = std::move(image.LzwData);
  image.LzwData.clear();
  if (image.Width == 0 || image.Height == 0) return;  // no pixels, nothing to decode
  const int minSize = image.LzwCodeSize;
  if (minSize < 1 || minSize > 11) throw EGifError(12);
  if (data.empty()) throw EGifError(13);
  if (image.Pixels.empty()) return;  // wholly off the screen: nothing of it can show

  TCodeReader codes(data);
  if (!image.Interlaced && image.VisibleWidth == image.Width && image.VisibleHeight == image.Height) {
    auto output = std::make_unique<TDirectOutput>(image.Pixels.data(), image.Pixels.size());
    DecodeLzw(codes, minSize, *output);
  } else {
    TPixelCursor cursor(image);
    auto output = std::make_unique<TChainOutput>(cursor, 1 << minSize);
    DecodeLzw(codes, minSize, *output);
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
