#pragma once
// A font for the spelling dialogs, as a host gives it: the dialogs' own controls (labels, buttons,
// check boxes, group boxes, pages) take one, their lists, edits and combo boxes another.
#include <cstdint>
#include <optional>
#include <string>

namespace spell {

struct TSpellFont {
  std::string Name = "MS Shell Dlg";
  // Negative: the height of the characters in pixels; positive: the height of the character cell.
  int Height = -11;
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
  std::optional<uint32_t> Color;  // 0xRRGGBB; none: the desktop's colour for window text
  friend bool operator==(const TSpellFont&, const TSpellFont&) = default;
};

// The host's fonts for the dialogs, and whether to use them.
struct TDialogFonts {
  bool Use = false;
  TSpellFont Controls, Text;
};

}  // namespace spell
