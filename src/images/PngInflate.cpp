#include "images/PngInflate.h"

#include <libdeflate.h>
#include <sys/mman.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "images/PngDecoder.h"
#include "images/PngUnfilter.h"

namespace images {

const uint8_t* IImageData::Next(size_t count) {
  const uint8_t* bytes = Peek(count);
  if (!bytes) throw EPngError(65229);
  Skip(count);
  return bytes;
}

namespace {

// Inflates a block ahead into its own buffer, so that zlib works in its fast loop rather than
// stopping at every row's end, and hands out each row where it lies in that buffer. Damage or an
// end of the data is an error only when a row needs the bytes that are missing.
class TStreamedData final : public IImageData {
public:
  TStreamedData(const std::string& data, size_t longestRow)
      : capacity_(BlockSize + longestRow), buffer_(capacity_ + UnfilterSpare) {
    if (inflateInit(&stream_) != Z_OK) throw EPngError(65229);
    // The chunks' CRCs have already vouched for the data; zlib's own check of it comes only after
    // the last row, too late to change anything, so it is not computed.
    inflateValidate(&stream_, 0);
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream_.avail_in = static_cast<uInt>(data.size());
  }
  ~TStreamedData() override { inflateEnd(&stream_); }
  TStreamedData(const TStreamedData&) = delete;
  TStreamedData& operator=(const TStreamedData&) = delete;

  const uint8_t* Peek(size_t count) override {
    if (end_ - begin_ < count && !Refill(count)) return nullptr;
    return buffer_.data() + begin_;
  }

protected:
  void Skip(size_t count) override { begin_ += count; }

private:
  static constexpr size_t BlockSize = 256 * 1024;

  // Moves the bytes not yet handed out to the front and inflates after them until there are count.
  bool Refill(size_t count) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    while (end_ < count) {
      if (stopped_) return false;
      stream_.next_out = buffer_.data() + end_;
      stream_.avail_out = static_cast<uInt>(capacity_ - end_);
      const int result = inflate(&stream_, Z_NO_FLUSH);
      if (result != Z_OK) stopped_ = true;  // the end of the stream, or damage
      end_ = capacity_ - stream_.avail_out;
    }
    return true;
  }

  z_stream stream_{};
  size_t capacity_;
  std::vector<uint8_t> buffer_;
  size_t begin_ = 0, end_ = 0;
  bool stopped_ = false;
};

// Every filtered row, inflated at once.
class TWholeData final : public IImageData {
public:
  // Nothing when the data does not inflate whole and sound into rawSize bytes or fewer.
  static std::unique_ptr<TWholeData> Inflate(const std::string& data, uint64_t rawSize) {
    struct TFree {
      void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
    };
    const std::unique_ptr<libdeflate_decompressor, TFree> decompressor(libdeflate_alloc_decompressor());
    if (!decompressor) return nullptr;
    auto whole = std::unique_ptr<TWholeData>(new TWholeData(rawSize));
    size_t inflated = 0;
    const libdeflate_result result = libdeflate_zlib_decompress(
        decompressor.get(), data.data(), data.size(), whole->buffer_.get(), static_cast<size_t>(rawSize), &inflated);
    if (result != LIBDEFLATE_SUCCESS) return nullptr;
    whole->end_ = inflated;
    std::memset(whole->buffer_.get() + inflated, 0, UnfilterSpare);  // data cut short: the spare after it
    return whole;
  }

  const uint8_t* Peek(size_t count) override { return end_ - begin_ < count ? nullptr : buffer_.get() + begin_; }

protected:
  void Skip(size_t count) override { begin_ += count; }

private:
  // Not zeroed first: the inflate writes every byte handed out, and zeroing megabytes that are
  // written over at once costs a tenth of a decode. Only the spare bytes past the end are set.
  explicit TWholeData(uint64_t rawSize) : buffer_(Allocate(static_cast<size_t>(rawSize) + UnfilterSpare)) {
    if (!buffer_) throw std::bad_alloc();
    std::memset(buffer_.get() + rawSize, 0, UnfilterSpare);
  }

  // A buffer of megabytes is fresh memory, which the system hands over a page at a time as it is
  // first written: that took a fifth of decoding a large picture. In pages of 2 MB, where the
  // system offers them, it takes 512 times fewer steps.
  static constexpr size_t LargePage = size_t{2} << 20;
  struct TGiveBack {
    void operator()(uint8_t* block) const { std::free(block); }
  };
  using TBuffer = std::unique_ptr<uint8_t[], TGiveBack>;
  static TBuffer Allocate(size_t size) {
    if (size < 2 * LargePage) return TBuffer(static_cast<uint8_t*>(std::malloc(size)));
    const size_t rounded = (size + LargePage - 1) / LargePage * LargePage;
    TBuffer buffer(static_cast<uint8_t*>(std::aligned_alloc(LargePage, rounded)));
    if (buffer) ::madvise(buffer.get(), rounded, MADV_HUGEPAGE);  // a hint: without large pages all goes on as before
    return buffer;
  }

  TBuffer buffer_;
  size_t begin_ = 0, end_ = 0;
};

}  // namespace

std::unique_ptr<IImageData> OpenImageData(const std::string& compressed, uint64_t rawSize, size_t longestRow,
                                          TInflateWay way) {
  if (way == TInflateWay::iwBest && rawSize <= MaxWholeInflate)
    if (auto whole = TWholeData::Inflate(compressed, rawSize)) return whole;
  return std::make_unique<TStreamedData>(compressed, longestRow);
}

}  // namespace images
