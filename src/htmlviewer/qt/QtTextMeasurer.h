#pragma once
// Text measurement with the platform's fonts through Qt. "Arial", "Times New Roman" and "Courier New"
// are drawn with the metric-compatible Liberation fonts. A QGuiApplication must exist.
#include <QFont>
#include <QFontMetrics>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "htmlviewer/parse/TextMeasurer.h"

namespace htmlviewer {

class TQtTextMeasurer : public ITextMeasurer {
public:
  // pixelsPerInch: 96 for the screen; a printer's resolution when laying out for print.
  explicit TQtTextMeasurer(int32_t pixelsPerInch = 96);
  TFontId CreateFont(const ThtFontInfo& info) override;
  const TFontMetrics& Metrics(TFontId font) override { return fonts_.at(font)->metrics; }
  int32_t TextWidth(TFontId font, std::u16string_view text) override;
  TTextFit CharsThatFit(TFontId font, std::u16string_view text, int32_t maxWidth) override;
  bool IsFontInstalled(std::string_view family) const override;
  int32_t PixelsPerInch() const override { return pixelsPerInch_; }

  // The Qt font of an id, for drawing.
  const QFont& Font(TFontId font) const { return fonts_.at(font)->font; }
  // The text as drawn: the control character 0x8D of printed answers shows as a box to tick.
  static QString Displayed(std::u16string_view text);
  // The family Qt is asked for: the Liberation font that stands in for a Windows name.
  static QString FamilyFor(std::string_view name);

private:
  // Latin text is measured from cached advances of single characters (kerning is off, so a
  // string's width is the sum of its characters'); other text goes to Qt whole. Latin text includes
  // the dashes, quotes, bullets and ellipsis of general punctuation, which no font joins or shapes
  // (left out, one dash in a paragraph sent all of it to Qt, line by line, at every width).
  static constexpr char16_t LatinChars = 0x250;
  static constexpr char16_t FirstPunctuation = 0x2010, PunctuationEnd = 0x2028;
  static constexpr size_t CachedChars = LatinChars + (PunctuationEnd - FirstPunctuation);
  struct TQtFont {
    ThtFontInfo info;
    QFont font;
    QFontMetrics qtMetrics;
    TFontMetrics metrics;
    std::array<int16_t, CachedChars> advances;
  };
  // A cacheable character's advance; the first use in a font asks Qt.
  static int32_t Advance(TQtFont& font, char16_t ch) {
    const int16_t advance = font.advances[AdvanceSlot(ch)];
    return advance >= 0 ? advance : MeasureAdvance(font, ch);
  }
  // Where a cacheable character's advance is kept in TQtFont::advances.
  static size_t AdvanceSlot(char16_t ch) { return ch < LatinChars ? ch : LatinChars + (ch - FirstPunctuation); }
  static int32_t MeasureAdvance(TQtFont& font, char16_t ch);
  static bool Cacheable(char16_t ch) { return ch < LatinChars || (ch >= FirstPunctuation && ch < PunctuationEnd); }
  static bool Cacheable(std::u16string_view text);
  int32_t pixelsPerInch_;
  std::vector<std::unique_ptr<TQtFont>> fonts_;
  mutable std::map<std::string, bool> installed_;
};

}  // namespace htmlviewer
