#pragma once
// Base64, as pictures travel inside exchange files and pages.
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Appends bytes as Base64 with padding, on one line.
void AppendBase64(std::string& out, std::string_view bytes);
// Base64 with white space ignored; nothing when another character or a bad length turns up.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace common
