#pragma once
// A 64-bit hash of a file's or a buffer's bytes, to notice that they changed. It takes eight bytes
// a step, so that stamping a bank of tens of megabytes costs little beside reading it; bytes
// given in pieces hash as the same bytes given at once. Not for passwords or signatures.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace common {

class TContentHasher {
public:
  void Add(std::string_view data);
  uint64_t Value() const;

private:
  uint64_t state_ = 0x243F6A8885A308D3ull;
  uint64_t length_ = 0;
  std::array<unsigned char, 8> tail_{};  // bytes that do not yet make a whole step
  size_t tailSize_ = 0;
};

uint64_t ContentHash(std::string_view data);

}  // namespace common
