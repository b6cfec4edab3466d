/*
 * Holds the installed translator and date formatter in atomics and falls back to English text and
 * strftime formats when none is installed. Tr asks the translator, falls back to the source text
 * and then fills %n; Args fills %1 to %9 afterwards, so a translated text may reorder its
 * placeholders.
 */
#include "common/Translate.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <ctime>

namespace common {

namespace {

// Atomic, so that installing and reading a function pointer from different threads does not race.
std::atomic<TTranslator> translator{nullptr};
std::atomic<TDateTimeFormatter> dateTimeFormatter{nullptr};

// "%n" becomes the count, as Qt's own translate does.
std::string FillCount(std::string text, int n) {
  // A negative n, the default, leaves %n untouched.
  if (n < 0) return text;
  const std::string count = std::to_string(n);
  // The search resumes after the inserted digits, so they are never rescanned: "%n of %n" with n 3
  // gives "3 of 3".
  for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
    text.replace(at, 2, count);
  return text;
}

}  // namespace

std::string Tr(const char* context, const char* source, const char* comment, int n) {
  const TTranslator translate = translator.load();
  std::string text = translate ? translate(context, source, comment, n) : std::string();
  // An empty translation counts as none, and the source is used.
  return FillCount(text.empty() ? std::string(source) : std::move(text), n);
}

// Clamps to INT_MAX so that a huge count never turns negative, which would disable %n.
int TrCount(size_t count) { return static_cast<int>(std::min<size_t>(count, INT_MAX)); }

void SetTranslator(TTranslator t) { translator.store(t); }
TTranslator InstalledTranslator() { return translator.load(); }

std::optional<TDateTimeText> LocalDateTime(int64_t seconds) {
  if (const TDateTimeFormatter format = dateTimeFormatter.load()) return format(seconds);
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  char date[16], clock[16];
  // If localtime_r or either strftime fails, the moment has no text.
  if (!localtime_r(&time, &local) || !std::strftime(date, sizeof date, "%Y-%m-%d", &local) ||
      !std::strftime(clock, sizeof clock, "%H:%M", &local))
    return std::nullopt;
  return TDateTimeText{date, clock};
}

void SetDateTimeFormatter(TDateTimeFormatter formatter) { dateTimeFormatter.store(formatter); }
TDateTimeFormatter InstalledDateTimeFormatter() { return dateTimeFormatter.load(); }

std::string Args(std::string_view text, std::initializer_list<std::string_view> args) {
  return Args(text, std::span<const std::string_view>(args.begin(), args.size()));
}

std::string Args(std::string_view text, std::span<const std::string_view> args) {
  std::string filled;
  filled.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The index is the next character minus '1', so %1 is 0 and %0 wraps to a huge value; any
    // index not below args.size() leaves the '%' as it is. "%2 of %1" with {"a", "b"} gives "b of
    // a", and "%12" gives the first argument followed by 2.
    const size_t index = i + 1 < text.size() && text[i] == '%' ? size_t(text[i + 1] - '1') : SIZE_MAX;
    if (index < args.size()) {
      filled += args.begin()[index];
      // Skips the digit just used.
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace common
