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
  for (qsizetype i = 0; i < text.size(); ++i) bytes[static_cast<size_t>(i)] = common::Char16ToWin1252(text[i].unicode());
  return bytes;
}

inline QString Win1252ToBox(std::string_view text) { return QString::fromStdU16String(common::Win1252ToUtf16(text)); }

}  // namespace spell
