#pragma once
// Little-endian reading and writing of binary records. The reader never reads past its end: every
// read checks what remains and throws ETruncated, so a short or hostile file cannot be over-read.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/Exception.h"

namespace common {

class ETruncated : public Exception {
public:
  ETruncated() : Exception("unexpected end of data") {}
};

// Where a streaming TByteReader gets more bytes: returns how many it put at dst (0 at the end).
class TByteSource {
public:
  virtual ~TByteSource() = default;
  virtual size_t Read(char* dst, size_t capacity) = 0;
};

class TByteReader {
public:
  // Reads data held in memory.
  explicit TByteReader(std::string_view data) : data_(data), total_(data.size()) {}
  // Reads totalSize bytes from source through a small buffer, so a large file never has to be
  // held whole; a source that ends early makes the reads throw ETruncated.
  TByteReader(TByteSource& source, uint64_t totalSize) : source_(&source), total_(totalSize) {}

  uint64_t Remaining() const { return total_ - Position(); }
  uint64_t Position() const { return consumed_ + pos_; }
  bool AtEnd() const { return Remaining() == 0; }

  uint8_t ReadU8() { return static_cast<uint8_t>(*Take(1)); }
  uint16_t ReadU16() {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(Take(2));
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
  }
  uint32_t ReadU32() {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(Take(4));
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
  }
  int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
  // The next count bytes; the view stays valid until the next read.
  std::string_view ReadBytes(size_t count) { return std::string_view(Take(count), count); }

private:
  static constexpr size_t ChunkSize = 256 * 1024;

  const char* Take(size_t count) {
    if (count > data_.size() - pos_) Refill(count);
    const char* p = data_.data() + pos_;
    pos_ += count;
    return p;
  }

  void Refill(size_t count) {
    if (!source_ || count > Remaining()) throw ETruncated();
    const size_t unread = data_.size() - pos_;
    if (unread > 0) std::memmove(buffer_.data(), data_.data() + pos_, unread);
    consumed_ += pos_;
    pos_ = 0;
    // A chunk, or what is left when that is less: a small file is not given a large buffer.
    const size_t wantedSize = std::max(count, static_cast<size_t>(std::min<uint64_t>(ChunkSize, Remaining())));
    if (buffer_.size() < wantedSize) buffer_.resize(wantedSize);
    size_t have = unread;
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(buffer_.size(), Remaining()));
    while (have < wanted) {
      const size_t got = source_->Read(buffer_.data() + have, wanted - have);
      if (got == 0) break;
      have += got;
    }
    data_ = std::string_view(buffer_.data(), have);
    if (have < count) throw ETruncated();
  }

  std::string_view data_;
  size_t pos_ = 0;
  TByteSource* source_ = nullptr;
  std::string buffer_;
  uint64_t consumed_ = 0;  // bytes before the start of data_
  uint64_t total_;
};

class TByteWriter {
public:
  explicit TByteWriter(std::string& out) : out_(out) {}
  void WriteU8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void WriteU16(uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out_.append(b, 2);
  }
  void WriteU32(uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    out_.append(b, 4);
  }
  void WriteI32(int32_t v) { WriteU32(static_cast<uint32_t>(v)); }
  void WriteBytes(std::string_view bytes) { out_.append(bytes); }

private:
  std::string& out_;
};

}  // namespace common
