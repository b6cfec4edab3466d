#pragma once
// The image data of a PNG file, inflated for the unfilter a few rows at a time. A picture whose
// filtered rows fit MaxWholeInflate is inflated at once with libdeflate, which is more than twice
// as fast as zlib's stream; a larger one streams through zlib, a block ahead of the rows, so that
// memory never grows with the picture.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace images {

// Every filtered row of the image at once: 64 MB is a picture of about 5,000 x 4,000 truecolour
// pixels with alpha. Above it the stream's few hundred kilobytes are used instead.
constexpr uint64_t MaxWholeInflate = uint64_t{64} << 20;

// How the image data is inflated: at once when it fits MaxWholeInflate (the program's way), or
// streamed whatever its size (tests hold the two ways to the same bitmaps).
enum class TInflateWay { iwBest, iwStream };

class IImageData {
public:
  virtual ~IImageData() = default;
  // The next count bytes, valid until the next call, or nullptr when the data holds fewer. They
  // are not handed out: they stay the next bytes. Each has UnfilterSpare readable bytes after it.
  virtual const uint8_t* Peek(size_t count) = 0;
  // The next count bytes as Peek gives them, handed out; EPngError when the data holds fewer.
  const uint8_t* Next(size_t count);

protected:
  virtual void Skip(size_t count) = 0;
};

// The image data of compressed, whose filtered rows take rawSize bytes, longestRow the most that
// is peeked at once. Damaged data goes through the stream, which hands out every row before the
// damage, so that both ways give the same bitmap.
std::unique_ptr<IImageData> OpenImageData(const std::string& compressed, uint64_t rawSize, size_t longestRow,
                                          TInflateWay way);

}  // namespace images
