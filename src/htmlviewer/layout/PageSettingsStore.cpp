/*
 * Reads and writes TPageSettings as string values under one store key. The two font names are
 * stored as text, and every numeric field goes through ForEachNumber, which pairs a value name
 * with its field, so reading and writing share one list. Numbers are written as decimal text,
 * parsed back with from_chars, and clamped after reading.
 */
#include "htmlviewer/layout/PageSettingsStore.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

namespace htmlviewer {
namespace {

// Each number, with the field it is kept in; colours are 0x00BBGGRR values, flags 0 or 1.
template <class Visit>
void ForEachNumber(TPageSettings& s, Visit visit) {
  visit("FontSize", s.FontSize);
  visit("FontColor", s.FontColor);
  visit("HotSpotColor", s.HotSpotColor);
  visit("VisitedLinkColor", s.VisitedLinkColor);
  visit("OverLinkColor", s.OverLinkColor);
  visit("Background", s.Background);
  visit("MarginWidth", s.MarginWidth);
  visit("MarginHeight", s.MarginHeight);
  visit("OverLinksActive", s.OverLinksActive);
  visit("NoLinkUnderline", s.NoLinkUnderline);
  visit("ViewImages", s.ViewImages);
  visit("ImageCacheCount", s.ImageCacheCount);
  visit("CharSet", s.CharSet);
}

template <class T>
void ReadNumber(const std::string& text, T& field) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return;
  // Text that is not wholly a decimal integer is ignored. Flags take any nonzero value as true;
  // other fields keep their value when the number does not fit their type, so "300" leaves the
  // uint8_t CharSet unchanged.
  if constexpr (std::is_same_v<T, bool>) field = value != 0;
  else if (value >= static_cast<long long>(std::numeric_limits<T>::min()) &&
           value <= static_cast<long long>(std::numeric_limits<T>::max()))
    field = static_cast<T>(value);
}

}  // namespace

TPageSettings ReadPageSettings(const common::TRegistryStore& store, std::string_view key, const TPageSettings& defaults) {
  TPageSettings settings = defaults;
  const TPageSettings viewerDefaults;
  std::string text;
  auto readFont = [&](const char* name, const std::string& viewerDefault, std::string& field) {
    // A stored font name that is empty or equals the viewer's built-in default leaves the field as
    // given in defaults.
    if (store.ReadString(key, name, text) && !text.empty() && text != viewerDefault) field = text;
  };
  readFont("FontName", viewerDefaults.FontName, settings.FontName);
  readFont("PreFontName", viewerDefaults.PreFontName, settings.PreFontName);
  ForEachNumber(settings, [&](const char* name, auto& field) {
    if (store.ReadString(key, name, text)) ReadNumber(text, field);
  });
  // Font size is bounded above here (6..200) as well, and margins are clamped to 0..1000.
  settings.FontSize = std::clamp(settings.FontSize, 6, 200);
  settings.ImageCacheCount = std::clamp(settings.ImageCacheCount, 0, 20);
  settings.MarginWidth = std::clamp(settings.MarginWidth, 0, 1000);
  settings.MarginHeight = std::clamp(settings.MarginHeight, 0, 1000);
  if (settings.PreFontName.size() > 32) settings.PreFontName.resize(32);
  return settings;
}

void WritePageSettings(common::TRegistryStore& store, std::string_view key, const TPageSettings& settings) {
  // Copied because ForEachNumber takes settings that are not const.
  TPageSettings copy = settings;
  store.WriteString(key, "FontName", copy.FontName);
  store.WriteString(key, "PreFontName", copy.PreFontName);
  ForEachNumber(copy, [&](const char* name, auto& field) {
    // Every field, flags included, is written as a decimal integer: true becomes "1".
    store.WriteString(key, name, std::to_string(static_cast<long long>(field)));
  });
}

bool NoPageSettings(const common::TRegistryStore& store, std::string_view key) { return store.ValueNames(key).empty(); }

}  // namespace htmlviewer
