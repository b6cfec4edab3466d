#pragma once
// The spell checker's UTF-8 texts (captions, messages, words) as Qt strings.
#include <QString>
#include <string_view>

namespace spell {

inline QString Qt8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace spell
