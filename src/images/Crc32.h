#pragma once
// The CRC-32 of PNG chunks (and of zlib): polynomial 0xEDB88320 in reflected form, register preset
// to all ones, result inverted.
#include <cstddef>
#include <cstdint>

namespace images {

// The CRC of data continued from crc (0 to start), as zlib's crc32 gives it.
uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t length);

}  // namespace images
