#pragma once
// Text between a Qt text box and the spell checker: bytes of the checker's code page, one per
// UTF-16 unit of the box, so that the checker's columns are the box's columns.
#include <QString>
#include <string>
#include <string_view>

#include "common/CodePage.h"

namespace spell {

inline std::string BoxToBytes(const QString& text, const common::TCodePageTables& letters) {
  std::string bytes(static_cast<size_t>(text.size()), '\0');
  const ushort* units = text.utf16();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = units[i];
    // ASCII is the same in all of them, and most of any text.
    bytes[static_cast<size_t>(i)] = unit < 0x80 ? static_cast<char>(unit) : letters.FromChar16(unit);
  }
  return bytes;
}

inline QString BytesToBox(std::string_view text, const common::TCodePageTables& letters) {
  return QString::fromStdU16String(letters.ToUtf16(text));
}

}  // namespace spell
