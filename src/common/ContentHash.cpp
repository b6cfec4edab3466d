#include "common/ContentHash.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace common {

namespace {

// The two halves of the 128-bit product folded together, so that the high bits of the factors
// reach the low bits of the result as well.
uint64_t Fold(uint64_t a, uint64_t b) {
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

constexpr uint64_t StepFactor = 0x9E3779B97F4A7C15ull;
constexpr uint64_t FinalFactor = 0xC2B2AE3D27D4EB4Full;

// Eight bytes as a little-endian number, whatever the machine's order.
uint64_t Word(const unsigned char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

uint64_t Step(uint64_t state, uint64_t word) { return Fold(state ^ word, StepFactor); }

}  // namespace

void TContentHasher::Add(std::string_view data) {
  if (data.empty()) return;  // its data may be null, which memcpy must never be given
  length_ += data.size();
  auto bytes = reinterpret_cast<const unsigned char*>(data.data());
  size_t left = data.size();
  if (tailSize_ > 0) {
    const size_t taken = std::min(left, tail_.size() - tailSize_);
    std::memcpy(tail_.data() + tailSize_, bytes, taken);
    tailSize_ += taken;
    bytes += taken;
    left -= taken;
    if (tailSize_ < tail_.size()) return;
    state_ = Step(state_, Word(tail_.data()));
    tailSize_ = 0;
  }
  for (; left >= 8; bytes += 8, left -= 8) state_ = Step(state_, Word(bytes));
  std::memcpy(tail_.data(), bytes, left);
  tailSize_ = left;
}

uint64_t TContentHasher::Value() const {
  std::array<unsigned char, 8> last{};
  std::memcpy(last.data(), tail_.data(), tailSize_);
  // The length tells bytes that end in zeros from the same bytes without them: both fill the last
  // step alike.
  return Fold(Step(state_, Word(last.data())) ^ length_, FinalFactor);
}

uint64_t ContentHash(std::string_view data) {
  TContentHasher hasher;
  hasher.Add(data);
  return hasher.Value();
}

}  // namespace common
