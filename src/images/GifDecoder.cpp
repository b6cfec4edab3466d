#include "images/GifDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace images {
namespace {

const char* GifMessage(int number) {
  switch (number) {
    case 1: return "Invalid GIF Signature Code";
    case 2: return "No Local or Global Color Table for Image";
    case 4: return "Unknown Graphics Operation Code";
    case 5: return "Invalid Extension Block Size";
    case 7: return "Invalid Extension Block Terminator";
    case 8: return "Invalid Integer Size";
    case 9: return "No GIF Terminator Found";
    case 11: return "Invalid Image Descriptor Index";
    case 12: return "Invalid LZW Code Size";
    case 13: return "Invalid LZW Data Format";
    case 15: return "Value Out Of Range";
    case 18: return "No Image Description";
    case 21: return "Invalid Interlace Pass";
    case 24: return "Unexpected end of file";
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
  bool DataRemains() const { return consumed_ < size_ * 8; }
  int Read(int width) {
    while (bits_ < width) {
      const uint32_t byte = next_ < size_ ? data_[next_] : 0;
      ++next_;
      buffer_ |= byte << bits_;
      bits_ += 8;
    }
    const int code = static_cast<int>(buffer_ & ((1u << width) - 1));
    buffer_ >>= width;
    bits_ -= width;
    consumed_ += static_cast<size_t>(width);
    return code;
  }

private:
  const uint8_t* data_;
  size_t size_, next_ = 0, consumed_ = 0;
  uint32_t buffer_ = 0;
  int bits_ = 0;
};

}  // namespace

EGifError::EGifError(int number) : EGifError(std::string(GifMessage(number))) {}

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

  const int clear = 1 << minSize, end = clear + 1;
  constexpr int TableSize = 4096;
  std::vector<uint16_t> prefix(TableSize, 0);
  std::vector<uint8_t> suffix(TableSize, 0), stack(TableSize + 1);
  for (int i = 0; i < clear; ++i) suffix[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  // The first character of each string, so that a string that cannot show is passed over whole.
  std::vector<uint8_t> firsts(suffix);

  std::vector<uint16_t> lengths(TableSize, 1);

  TCodeReader codes(data);
  TPixelCursor cursor(image);
  // A plain image wholly on the screen is written straight into its pixels, each string back to
  // front along its prefix chain; others go pixel by pixel through the cursor.
  const bool direct = !image.Interlaced && image.VisibleWidth == image.Width && image.VisibleHeight == image.Height;
  uint8_t* const out = image.Pixels.data();
  const uint64_t total = static_cast<uint64_t>(image.Width) * image.Height;
  uint64_t pos = 0;
  auto remaining = [&] { return direct ? total - pos : cursor.VisibleRemaining(); };

  int width = minSize + 1, nextFree = clear + 2, limit = 1 << width;
  int previous = -1;  // no previous string after a clear code
  uint8_t firstChar = 0;

  while (codes.DataRemains() && remaining() > 0) {
    const int code = codes.Read(width);
    if (code == end) break;
    if (code == clear) {
      width = minSize + 1;
      nextFree = clear + 2;
      limit = 1 << width;
      previous = -1;
      continue;
    }
    if (previous < 0) {
      // The first code after a clear (or of the data) must be a single character.
      if (code >= clear) throw EGifError(13);
      firstChar = static_cast<uint8_t>(code);
      if (direct)
        out[pos++] = firstChar;
      else
        cursor.Put(firstChar);
      previous = code;
      continue;
    }
    if (code > nextFree) throw EGifError(13);
    // code == nextFree is the previous string plus its own first character.
    const bool repeat = code == nextFree;
    int walk = repeat ? previous : code;
    const size_t length = lengths[static_cast<size_t>(walk)] + (repeat ? 1u : 0u);
    if (direct) {
      const uint64_t room = total - pos;  // the characters past it are dropped
      size_t k = length;
      if (repeat && --k < room) out[pos + k] = firstChar;
      while (walk >= clear) {
        if (--k < room) out[pos + k] = suffix[static_cast<size_t>(walk)];
        walk = prefix[static_cast<size_t>(walk)];
      }
      out[pos] = static_cast<uint8_t>(walk);
      pos += std::min<uint64_t>(length, room);
    } else if (cursor.SkipHidden(length)) {
      walk = firsts[static_cast<size_t>(repeat ? previous : code)];
    } else {
      size_t depth = 0;
      if (repeat) stack[depth++] = firstChar;
      while (walk >= clear) {
        stack[depth++] = suffix[static_cast<size_t>(walk)];
        walk = prefix[static_cast<size_t>(walk)];
      }
      stack[depth++] = static_cast<uint8_t>(walk);
      while (depth > 0)
        if (!cursor.Put(stack[--depth])) break;
    }
    firstChar = static_cast<uint8_t>(walk);
    // A full table takes no more entries: it is never written past its end.
    if (nextFree < TableSize) {
      prefix[static_cast<size_t>(nextFree)] = static_cast<uint16_t>(previous);
      suffix[static_cast<size_t>(nextFree)] = firstChar;
      firsts[static_cast<size_t>(nextFree)] = firsts[static_cast<size_t>(previous)];
      lengths[static_cast<size_t>(nextFree)] = static_cast<uint16_t>(lengths[static_cast<size_t>(previous)] + 1);
      ++nextFree;
      if (nextFree >= limit && width < 12) {
        ++width;
        limit <<= 1;
      }
    }
    previous = code;
  }
  // Data that ends before the visible part is complete is an error, never half a picture.
  if (remaining() > 0) throw EGifError(13);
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
