#pragma once
// Little-endian reading and writing of binary records. The reader never reads past its end: every
// read checks what remains and throws ETruncated, so a short or hostile file cannot be over-read.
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

class TByteReader {
public:
  explicit TByteReader(std::string_view data) : data_(data) {}

  size_t Remaining() const { return data_.size() - pos_; }
  size_t Position() const { return pos_; }
  bool AtEnd() const { return pos_ == data_.size(); }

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
  std::string_view ReadBytes(size_t count) { return std::string_view(Take(count), count); }

private:
  const char* Take(size_t count) {
    if (count > Remaining()) throw ETruncated();
    const char* p = data_.data() + pos_;
    pos_ += count;
    return p;
  }

  std::string_view data_;
  size_t pos_ = 0;
};

class TByteWriter {
public:
  explicit TByteWriter(std::string& out) : out_(out) {}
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
