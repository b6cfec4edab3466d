/*
 * Turns font requests into Qt fonts with metrics and measures text in them. Fonts are kept in
 * fonts_, and an id is its index there. Latin and punctuation text is measured by summing
 * per-character advances cached in each font. Any other text goes to Qt whole. Installed-family
 * answers are remembered per name.
 */
#include "htmlviewer/qt/QtTextMeasurer.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "common/MulDiv.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

}  // namespace

QString TQtTextMeasurer::Displayed(std::u16string_view text) {
  QString shown = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  // The replacement is one character for one, so indices into text hold in the QString;
  // CharsThatFit relies on it.
  shown.replace(QChar(0x8D), QChar(0x25A1));
  return shown;
}

TQtTextMeasurer::TQtTextMeasurer(int32_t pixelsPerInch) : pixelsPerInch_(pixelsPerInch) {}

QString TQtTextMeasurer::FamilyFor(std::string_view name) {
  if (EqualsNoCase(name, "Arial") || name.empty()) return QStringLiteral("Liberation Sans");
  if (EqualsNoCase(name, "Times New Roman")) return QStringLiteral("Liberation Serif");
  if (EqualsNoCase(name, "Courier New")) return QStringLiteral("Liberation Mono");
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

TFontId TQtTextMeasurer::CreateFont(const ThtFontInfo& info) {
  // A font asked for again returns its first id; fonts_ only grows.
  for (size_t i = 0; i < fonts_.size(); ++i)
    if (fonts_[i]->info == info) return static_cast<TFontId>(i);
  QFont font(FamilyFor(info.Name.empty() ? "Times New Roman" : info.Name));
  // The em height in pixels, as the platform's negative font height asks for.
  const int pixels = common::MulDiv(info.Size > 0 ? info.Size : 12, pixelsPerInch_, 72);
  font.setPixelSize(pixels > 0 ? pixels : 1);
  font.setBold(info.Style & fsBold);
  font.setItalic(info.Style & fsItalic);
  font.setUnderline(info.Style & fsUnderline);
  font.setStrikeOut(info.Style & fsStrikeOut);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferFullHinting);
  QFontMetrics qtMetrics(font);
  TFontMetrics m;
  m.Ascent = qtMetrics.ascent();
  m.Descent = qtMetrics.descent();
  m.Height = m.Ascent + m.Descent;
  m.InternalLeading = std::max(0, m.Height - font.pixelSize());
  m.ExternalLeading = std::max(0, qtMetrics.leading());
  m.AverageCharWidth = qtMetrics.averageCharWidth();
  m.Overhang = 0;
  // Each font lives on the heap, so references from Metrics and Font stay valid as fonts_ grows.
  // An advance of -1 means not yet measured.
  auto entry = std::make_unique<TQtFont>(TQtFont{info, font, qtMetrics, m, {}});
  entry->advances.fill(-1);
  fonts_.push_back(std::move(entry));
  return static_cast<TFontId>(fonts_.size() - 1);
}

bool TQtTextMeasurer::Cacheable(std::u16string_view text) {
  for (char16_t ch : text)
    if (!Cacheable(ch)) return false;
  return true;
}

int32_t TQtTextMeasurer::MeasureAdvance(TQtFont& font, char16_t ch) {
  int16_t& advance = font.advances[AdvanceSlot(ch)];
  // Measured through Displayed, so 0x8D is cached at the width of the box drawn for it.
  advance = static_cast<int16_t>(font.qtMetrics.horizontalAdvance(Displayed(std::u16string_view(&ch, 1))));
  return advance;
}

int32_t TQtTextMeasurer::TextWidth(TFontId id, std::u16string_view text) {
  TQtFont& font = *fonts_.at(id);
  int64_t width = 0;
  for (char16_t ch : text) {
    // One uncacheable character sends the whole text to Qt; the cached sum is capped at 2^30.
    if (!Cacheable(ch)) return font.qtMetrics.horizontalAdvance(Displayed(text));
    width += Advance(font, ch);
  }
  return static_cast<int32_t>(std::min<int64_t>(width, 1 << 30));
}

TTextFit TQtTextMeasurer::CharsThatFit(TFontId id, std::u16string_view text, int32_t maxWidth) {
  TQtFont& font = *fonts_.at(id);
  if (Cacheable(text)) {
    int64_t width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      width += Advance(font, text[i]);
      // Returns how many characters fit, and the width only when all do: advances 7, 7, 7 against
      // 15 stop at the third, giving {2}.
      if (width > maxWidth) return {i};
    }
    return {text.size(), static_cast<int32_t>(width)};
  }
  // Binary search on the advance of each prefix; a prefix never splits a surrogate pair.
  const QFontMetrics& metrics = font.qtMetrics;
  const QString whole = Displayed(text);
  size_t low = 0, high = text.size();
  while (low < high) {
    // mid rounds up so low = mid always moves; low ends at the longest prefix no wider than
    // maxWidth.
    const size_t mid = (low + high + 1) / 2;
    if (metrics.horizontalAdvance(whole.left(static_cast<qsizetype>(mid))) <= maxWidth) low = mid;
    else high = mid - 1;
  }
  // A prefix ending on a high surrogate gives it back, keeping the pair whole.
  if (low > 0 && low < text.size() && text[low - 1] >= 0xD800 && text[low - 1] <= 0xDBFF) --low;
  return {low};
}

bool TQtTextMeasurer::IsFontInstalled(std::string_view family) const {
  // The map is mutable so this const method can fill it. A Windows name reports whether its
  // Liberation font is installed.
  const auto known = installed_.find(std::string(family));
  if (known != installed_.end()) return known->second;
  const QString wanted = FamilyFor(family);
  bool found = false;
  for (const QString& installed : QFontDatabase::families())
    found |= installed.compare(wanted, Qt::CaseInsensitive) == 0;
  installed_.emplace(std::string(family), found);
  return found;
}

}  // namespace htmlviewer
