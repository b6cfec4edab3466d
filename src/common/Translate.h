#pragma once
// The program's texts in the user's language, for the libraries without Qt.
//
// A text a person reads is written as Tr("Context", "English text"): lupdate (told that Tr spells
// Qt's translate, see scripts/update-translations) collects each call into the .ts files under its
// context, one context per file or class. The Qt layer installs a translator at start; without
// one, or for a text not translated, Tr gives the English text unchanged. Texts with arguments
// keep placeholders, %1, %2..., filled by Args after the translation, so that a translation may
// put them in another order; "%n" is the count n, whose value also picks a language's plural form.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common {

// Marks a text kept as data (a table of names) for translation where it is written; whoever
// shows it to a person translates it then with Tr(context, text).
#define DUZ_TR_NOOP(context, text) text

// The translation of source in context (UTF-8), or nothing when there is none.
using TTranslator = std::string (*)(const char* context, const char* source, const char* comment, int n);

// The text in the program's language; comment tells the translator what an unclear text means.
std::string Tr(const char* context, const char* source, const char* comment = nullptr, int n = -1);

// A count as Tr takes it (the number that picks the plural form).
int TrCount(size_t count);

// Installs the translator of the program's language; nullptr: English.
void SetTranslator(TTranslator translator);
// The translator installed, which a module of the program installs in its own copy of this
// library when it is loaded.
TTranslator InstalledTranslator();

// text with %1, %2, ... %9 replaced by the arguments, in the order the text puts them.
std::string Args(std::string_view text, std::initializer_list<std::string_view> args);
std::string Args(std::string_view text, std::span<const std::string_view> args);

// A moment in local time as the program's locale writes it: its date and its time of day.
struct TDateTimeText {
  std::string Date, Time;
};
// Formats a moment (seconds since 1970) for the locale; nothing when the moment has no local time.
using TDateTimeFormatter = std::optional<TDateTimeText> (*)(int64_t seconds);
// The moment in the program's locale: "2026-12-14" and "05:30" until the Qt layer installs the
// locale's own formats.
std::optional<TDateTimeText> LocalDateTime(int64_t seconds);
void SetDateTimeFormatter(TDateTimeFormatter formatter);
TDateTimeFormatter InstalledDateTimeFormatter();

}  // namespace common
