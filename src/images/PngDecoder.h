#pragma once
// PNG reading into a TBitmap: 1, 4 or 8 bits per pixel with a palette, or 24 bits per pixel.
// Alpha channels are dropped; a truecolour image's tRNS colour becomes the bitmap's transparent
// colour. Image data is inflated with zlib as a stream, row by row, into the bitmap's rows.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "images/Bitmap.h"
#include "images/PngInflate.h"

namespace images {

class EPngError : public EImageError {
public:
  // The decoder's numbered messages (65200 ...), wrapped as the handler reports them.
  explicit EPngError(int number);
  EPngError(int number, std::string text);
  int Number() const { return number_; }

private:
  int number_;
};

// The text of a numbered PNG message, or "" for an unknown number.
std::string PngMessageText(int number);

class TPngBitmap;
class TChunkList;

// One chunk of the file: its four type bytes and its data.
class TChunk {
public:
  explicit TChunk(TChunkList& owner);
  virtual ~TChunk() = default;
  // Runs once every chunk of the file has been read.
  virtual void Decode() {}
  virtual void Assign(const TChunk& source);

  std::array<char, 4> Type{};
  std::string Data;
  std::string_view TypeName() const { return {Type.data(), 4}; }

protected:
  TChunkList& Owner;
};

class TChunkList {
public:
  explicit TChunkList(TPngBitmap& image) : Image(image) {}
  TPngBitmap& Image;
  std::vector<std::unique_ptr<TChunk>> Items;

  // The first chunk of the given class, or nullptr.
  template <class T>
  T* Find() const {
    for (const auto& chunk : Items)
      if (auto* found = dynamic_cast<T*>(chunk.get())) return found;
    return nullptr;
  }
  // The position of chunk in the list.
  size_t IndexOf(const TChunk* chunk) const;
};

class TChunkIHDR : public TChunk {
public:
  using TChunk::TChunk;
  uint32_t Width() const;
  uint32_t Height() const;
  uint8_t BitDepth() const { return Byte(8); }
  uint8_t ColorType() const { return Byte(9); }
  uint8_t Interlace() const { return Byte(12); }

private:
  uint8_t Byte(size_t i) const { return i < Data.size() ? static_cast<uint8_t>(Data[i]) : 0; }
};

class TChunkPLTE : public TChunk {
public:
  using TChunk::TChunk;
  // The palette of the data's (red, green, blue) triples, each through gamma when given.
  TPalette BuildPalette(const uint8_t* gamma) const;
};

class TChunkGAMA : public TChunk {
public:
  using TChunk::TChunk;
  void Decode() override;
  uint32_t Gamma() const;
  // Set by Decode when the gamma is usable: before the image data and not 0.
  bool Valid = false;
  std::array<uint8_t, 256> Table{};
  std::array<uint8_t, 256> Inverse{};
};

class TChunkIDAT : public TChunk {
public:
  using TChunk::TChunk;
  void Decode() override;
};

class TChunkTRNS : public TChunk {
public:
  using TChunk::TChunk;
};
class TChunkTEXT : public TChunk {
public:
  using TChunk::TChunk;
};
class TChunkIEND : public TChunk {
public:
  using TChunk::TChunk;
};

// Reports progress of a long decode: stage text, percentage and the rectangle drawn so far.
using TProgressHandler = std::function<void(const std::string& stage, int percent, const TRect& changed)>;

class TPngBitmap : public TBitmap {
public:
  TPngBitmap();
  // Reads one PNG file held in data. Throws EPngError (or EImageTooLarge); the bitmap may then
  // hold a partial image, which the caller must not show.
  void LoadFromStream(std::string_view data);
  // Copies another PNG's chunks, interlace flag and pixels.
  void Assign(const TPngBitmap& source);

  bool Interlaced() const { return interlaced_; }
  const TChunkList& Chunks() const { return chunks_; }
  TProgressHandler OnProgress;
  // How the image data is inflated; see PngInflate.h.
  TInflateWay InflateWay = TInflateWay::iwBest;

private:
  friend class TChunkIDAT;
  void ResetChunks();

  TChunkList chunks_;
  bool interlaced_ = false;
};

}  // namespace images
