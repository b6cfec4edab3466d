/*
 * Covers font helpers: clamping and rounding point sizes, link-font sets that share one default,
 * picking the first installed family from a comma-separated list, and scaling the HTML size
 * tables. It also provides a fake text measurer with fixed, predictable metrics that knows three
 * families.
 */
#include "htmlviewer/parse/Fonts.h"

#include "htmlviewer/parse/TextMeasurer.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {

int32_t ClampFontSize(double points) {
  if (!(points >= MinFontSize)) return MinFontSize;  // NaN too
  if (points >= MaxFontSize) return MaxFontSize;
  // Rounding happens only after the range checks, so RoundToInt never sees a value outside
  // MinFontSize..MaxFontSize.
  return RoundToInt(points);
}

const TFontInfoArray& TLinkFonts::All() const {
  // One default set is shared by every TLinkFonts that has none of its own.
  static const TFontInfoArray defaults{};
  return fonts_ ? *fonts_ : defaults;
}

std::string ResolveFontFamily(std::string_view families, const ITextMeasurer& measurer) {
  while (!families.empty()) {
    const size_t comma = families.find(',');
    std::string_view item = Trim(families.substr(0, comma));
    families = comma == std::string_view::npos ? std::string_view() : families.substr(comma + 1);
    // One quote is stripped at each end independently, after trimming, so spaces inside the quotes
    // remain.
    if (!item.empty() && (item.back() == '"' || item.back() == '\'')) item.remove_suffix(1);
    if (!item.empty() && (item.front() == '"' || item.front() == '\'')) item.remove_prefix(1);
    std::string name(item);
    if (EqualsNoCase(name, "serif")) name = "Times New Roman";
    else if (EqualsNoCase(name, "monospace")) name = "Courier New";
    else if (EqualsNoCase(name, "sans-serif")) name = "Arial";
    else if (EqualsNoCase(name, "cursive")) name = "Lucida Handwriting";
    // Empty items and families the measurer does not know are skipped; for 'Foo, serif' with Foo
    // not installed, the result is Times New Roman if that font is installed.
    if (!name.empty() && measurer.IsFontInstalled(name)) return name;
  }
  return {};
}

void TFontSizeTables::SetFontSizeBase(double d) {
  // The sizes are given for a 12-point base and scaled by d / 12: with d = 16, size 3 is 16 points
  // and size 7 is 48. Index 0 is never written.
  constexpr int normal[8] = {0, 8, 10, 12, 14, 18, 24, 36};
  constexpr int pre[8] = {0, 7, 8, 10, 12, 15, 20, 30};
  for (int n = 1; n <= 7; ++n) {
    Normal[n] = d * normal[n] / 12;
    Pre[n] = d * pre[n] / 12;
  }
}

TFontId TFakeTextMeasurer::CreateFont(const ThtFontInfo& info) {
  // Equal descriptions share one id, so creating the same font twice adds no entry.
  for (size_t i = 0; i < fonts_.size(); ++i)
    if (fonts_[i].info == info) return static_cast<TFontId>(i);
  TFakeFont font{info, {}};
  // Converts points to pixels at 96 per inch, rounded: 12 points give (1152 + 36) / 72 = 16, so
  // leading is 2, height 18, ascent 14 and descent 4. A size of 0 or less uses 16.
  const int32_t em = info.Size > 0 ? (info.Size * 96 + 36) / 72 : 16;
  TFontMetrics& m = font.metrics;
  m.InternalLeading = em / 8;
  m.Height = em + m.InternalLeading;
  m.Ascent = m.Height * 4 / 5;
  m.Descent = m.Height - m.Ascent;
  m.AverageCharWidth = em / 2;
  m.Overhang = 0;
  fonts_.push_back(font);
  return static_cast<TFontId>(fonts_.size() - 1);
}

int32_t TFakeTextMeasurer::CharWidth(TFontId id, char16_t ch) const {
  const TFakeFont& font = fonts_.at(id);
  const int32_t em = font.metrics.EmSize();
  int32_t width;
  // In Courier New every character, space included, is half an em; other fonts use a quarter em
  // for space and a full em for W and M. Bold adds one, and no width is below 1.
  if (EqualsNoCase(font.info.Name, "Courier New")) width = em / 2;
  else if (ch == u' ') width = em / 4;
  else if (ch == u'W' || ch == u'M') width = em;
  else width = em / 2;
  if (font.info.Style & fsBold) ++width;
  return width > 0 ? width : 1;
}

int32_t TFakeTextMeasurer::TextWidth(TFontId font, std::u16string_view text) {
  int64_t width = 0;
  for (char16_t ch : text) width += CharWidth(font, ch);
  // Summed in 64 bits and capped, so a long text cannot overflow the 32-bit result.
  return static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX));
}

TTextFit TFakeTextMeasurer::CharsThatFit(TFontId font, std::u16string_view text, int32_t maxWidth) {
  int64_t width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    width += CharWidth(font, text[i]);
    // Returns the count of characters before the first one that crosses maxWidth; the width is
    // given only when the whole text fits.
    if (width > maxWidth) return {i};
  }
  return {text.size(), static_cast<int32_t>(width)};
}

bool TFakeTextMeasurer::IsFontInstalled(std::string_view family) const {
  return EqualsNoCase(family, "Arial") || EqualsNoCase(family, "Times New Roman") ||
         EqualsNoCase(family, "Courier New");
}

}  // namespace htmlviewer
