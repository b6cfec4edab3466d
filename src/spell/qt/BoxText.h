#pragma once
// Text between a Qt text box and the spell checker: Windows-1252 bytes, one per UTF-16 unit of
// the box, so that the checker's columns are the box's columns.
#include <QString>
#include <string>
#include <string_view>

#include "common/CodePage1252.h"

namespace spell {

inline std::string BoxToWin1252(const QString& text) {
  std::string bytes(static_cast<size_t>(text.size()), '\0');
  const ushort* units = text.utf16();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = units[i];
    // ASCII is the same in both, and most of any text.
    bytes[static_cast<size_t>(i)] = unit < 0x80 ? static_cast<char>(unit) : common::Char16ToWin1252(unit);
  }
  return bytes;
}

inline QString Win1252ToBox(std::string_view text) { return QString::fromStdU16String(common::Win1252ToUtf16(text)); }

}  // namespace spell
