#pragma once
// Text in the code pages that pages may declare, decoded to UTF-16 with the source index of every
// character kept. Windows-1252 and UTF-8 have fast paths of their own, other single-byte pages use
// a table built once, multi-byte pages are stepped character by character. Invalid bytes become
// U+FFFD and decoding goes on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace htmlviewer {

constexpr uint32_t SystemCodePage = 0;  // stands for Windows-1252 here
constexpr uint32_t OemCodePage = 1;     // stands for code page 437
constexpr uint32_t ShiftJisCodePage = 932;
constexpr uint32_t EucJpCodePage = 51932;
constexpr uint32_t Iso2022JpCodePage = 50220;

// Whether text in this code page can be decoded here.
bool CodePageAvailable(uint32_t codePage);

// Appends the characters of bytes to chars, and to indices the source index of each character's
// first byte (byteIndices[i] is the index of bytes[i]; a supplementary character's two halves
// share it). An unavailable code page decodes as Windows-1252.
void DecodeAppend(std::string_view bytes, const int32_t* byteIndices, uint32_t codePage, std::u16string& chars,
                  std::vector<int32_t>& indices);

// The whole text decoded, without indices.
std::u16string DecodeText(std::string_view bytes, uint32_t codePage);

// UTF-16 text in the code page; characters it cannot hold become '?'.
std::string EncodeText(std::u16string_view text, uint32_t codePage);

// Japanese sources are read as Shift-JIS: these convert ISO-2022-JP (escape sequences removed)
// and EUC-JP (every byte kept at its offset) with the published JIS pair rule.
std::string Iso2022JpToShiftJis(std::string_view source);
std::string EucJpToShiftJis(std::string_view source);
bool LooksLikeIso2022Jp(std::string_view source);  // holds ESC $ @ or ESC $ B

}  // namespace htmlviewer
