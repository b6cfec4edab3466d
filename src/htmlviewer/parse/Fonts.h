#pragma once
// Font descriptions: what an element's computed style asks of a font, the link fonts, and the
// HTML font-size tables.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "htmlviewer/parse/Vocabulary.h"

namespace htmlviewer {

class ITextMeasurer;

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct ThtFontInfo {
  std::string Name;
  int32_t Size = 0;   // points
  uint8_t Style = 0;  // TFontStyle bits
  TColor Color = 0;
  TColor BackColor = NoColor;
  uint8_t Charset = 0;
  bool operator==(const ThtFontInfo&) const = default;
};

// A style sheet may ask for any font size; fonts are made within these points, so that no text
// measurer overflows on a huge size or shrinks a wrong one to nothing.
constexpr int32_t MinFontSize = 1, MaxFontSize = 1000;
// Points rounded (halves to even) into MinFontSize..MaxFontSize.
int32_t ClampFontSize(double points);

// A font as drawn: its description plus the background colour of the text.
struct TMyFont {
  ThtFontInfo Info;
  TColor Background = NoColor;
};

// The link fonts, in this order: link, visited, hovered, hovered visited.
enum TLinkFontIndex { lfLink, lfVisited, lfHover, lfVisitedHover };
using TFontInfoArray = std::array<ThtFontInfo, 4>;

// The link fonts of an element, shared with the elements and text runs that take them over:
// every element inherits them, so copying is a pointer copy, and a change makes a new set.
// Without a set, all four are default fonts.
class TLinkFonts {
public:
  TLinkFonts() = default;
  explicit TLinkFonts(const TFontInfoArray& fonts) : fonts_(std::make_shared<const TFontInfoArray>(fonts)) {}
  const ThtFontInfo& operator[](int index) const { return All()[index]; }
  const TFontInfoArray& All() const;
  // Applies change to each of the four fonts.
  template <class F>
  void ChangeEach(F&& change) {
    TFontInfoArray fonts = All();
    for (ThtFontInfo& font : fonts) change(font);
    fonts_ = std::make_shared<const TFontInfoArray>(fonts);
  }
  bool operator==(const TLinkFonts& other) const { return fonts_ == other.fonts_ || All() == other.All(); }

private:
  std::shared_ptr<const TFontInfoArray> fonts_;
};

// The first installed family of a comma-separated list, with the generic names mapped
// (serif, sans-serif, monospace, cursive); empty when none is installed.
std::string ResolveFontFamily(std::string_view families, const ITextMeasurer& measurer);

// The point sizes of HTML font sizes 1..7 for a default size, normal and inside PRE.
struct TFontSizeTables {
  std::array<double, 8> Normal{};  // index 1..7
  std::array<double, 8> Pre{};
  void SetFontSizeBase(double defaultSize);
  TFontSizeTables() { SetFontSizeBase(12); }
};

}  // namespace htmlviewer
