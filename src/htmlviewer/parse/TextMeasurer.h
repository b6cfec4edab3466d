#pragma once
// The one door from fonts and layout to the platform's text services: fonts made from
// descriptions, their metrics, text widths and how much text fits. Qt implements it for the
// screen and the printer; tests use the deterministic TFakeTextMeasurer.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "htmlviewer/parse/Fonts.h"

namespace htmlviewer {

using TFontId = int32_t;

struct TFontMetrics {
  int32_t Ascent = 0;
  int32_t Descent = 0;
  int32_t Height = 0;           // ascent + descent
  int32_t InternalLeading = 0;  // height minus the em size
  int32_t ExternalLeading = 0;
  int32_t Overhang = 0;         // extra width of synthesized italics
  int32_t AverageCharWidth = 0;
  int32_t EmSize() const { return Height - InternalLeading; }
};

// What fits of a text into a width: how many characters and, when the measurer knows it, the width
// of the whole text (TextWidth's) when it all fits, so that a line need not measure it twice.
struct TTextFit {
  size_t Count = 0;
  int32_t Width = -1;  // -1: not known, or not all of the text fits
};

class ITextMeasurer {
public:
  virtual ~ITextMeasurer() = default;
  // The same description always gives the same id, so callers may cache by id.
  virtual TFontId CreateFont(const ThtFontInfo& info) = 0;
  virtual const TFontMetrics& Metrics(TFontId font) = 0;
  virtual int32_t TextWidth(TFontId font, std::u16string_view text) = 0;
  // How many characters of text fit into maxWidth pixels (0..text.size()).
  virtual TTextFit CharsThatFit(TFontId font, std::u16string_view text, int32_t maxWidth) = 0;
  virtual bool IsFontInstalled(std::string_view family) const = 0;
  virtual int32_t PixelsPerInch() const { return 96; }
};

// Deterministic fonts for tests: "Arial", "Times New Roman" and "Courier New" are installed; the
// em size is the point size at 96 pixels per inch; a character is half an em wide (a quarter for
// spaces, a whole em for 'W' and 'M'), one pixel more in bold; Courier New is half an em for all.
class TFakeTextMeasurer : public ITextMeasurer {
public:
  TFontId CreateFont(const ThtFontInfo& info) override;
  const TFontMetrics& Metrics(TFontId font) override { return fonts_.at(font).metrics; }
  int32_t TextWidth(TFontId font, std::u16string_view text) override;
  TTextFit CharsThatFit(TFontId font, std::u16string_view text, int32_t maxWidth) override;
  bool IsFontInstalled(std::string_view family) const override;
  int32_t CharWidth(TFontId font, char16_t ch) const;

private:
  struct TFakeFont {
    ThtFontInfo info;
    TFontMetrics metrics;
  };
  std::vector<TFakeFont> fonts_;
};

}  // namespace htmlviewer
