/*
 * Each drawing call on the test canvas becomes one line in Calls: a verb, the integer coordinates,
 * and for most calls a colour name. Format builds every line except "unclip" from a printf
 * pattern. Ellipse, text and image calls record only some of their arguments, so tests can compare
 * paints as plain strings.
 */
#include "htmlviewer/layout/Canvas.h"

#include <cstdarg>
#include <cstdio>

#include "common/CodePage1252.h"

namespace htmlviewer {
namespace {
std::string Format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* pattern, ...) {
  char buffer[256];
  va_list args;
  va_start(args, pattern);
  // Output longer than 255 characters is cut short, since vsnprintf stops at the buffer size and
  // still ends it with a terminator.
  std::vsnprintf(buffer, sizeof buffer, pattern, args);
  va_end(args);
  return buffer;
}

// "#RRGGBB", or "system16" for a system colour.
std::string ColorName(TColor c) {
  // A colour 0x00FF8040 gives "#FF8040". A system colour gives its low byte in decimal, so 0x10
  // records "system16".
  return IsSystemColor(c) ? "system" + std::to_string(c & 0xFF) : Format("#%06X", c & 0xFFFFFF);
}
}  // namespace

void TRecordingCanvas::FillRect(int32_t l, int32_t t, int32_t r, int32_t b, TColor c) {
  Calls.push_back(Format("fill %d %d %d %d ", l, t, r, b) + ColorName(c));
}
void TRecordingCanvas::FocusRect(int32_t l, int32_t t, int32_t r, int32_t b) {
  Calls.push_back(Format("focus %d %d %d %d", l, t, r, b));
}
void TRecordingCanvas::FrameRect(int32_t l, int32_t t, int32_t r, int32_t b, TColor c) {
  Calls.push_back(Format("frame %d %d %d %d ", l, t, r, b) + ColorName(c));
}
void TRecordingCanvas::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor c) {
  Calls.push_back(Format("line %d %d %d %d ", x1, y1, x2, y2) + ColorName(c));
}
void TRecordingCanvas::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b, TColor c, bool filled) {
  // The colour is left out; the record keeps only the shape and its box.
  Calls.push_back(Format("%s %d %d %d %d", filled ? "disc" : "circle", l, t, r, b));
}
void TRecordingCanvas::Text(int32_t x, int32_t baseline, TFontId, std::u16string_view text, TColor color, TColor,
                            int32_t, int32_t) {
  // The font, the background, extra and spaces are never recorded.
  const std::string colored = RecordTextColors ? " in " + ColorName(color) : "";
  Calls.push_back(Format("text %d %d ", x, baseline) + common::Utf16ToUtf8(text) + colored);
}
void TRecordingCanvas::Image(const images::TBitmap& bitmap, const images::TBitmap*, const images::TRect&, int32_t l,
                             int32_t t, int32_t r, int32_t b) {
  // The record gives the bitmap's size and where it lands, but not the source rectangle or the
  // mask.
  Calls.push_back(Format("image %dx%d at %d %d %d %d", bitmap.Width(), bitmap.Height(), l, t, r, b));
}

void TRecordingCanvas::PushClip(const TClipRect& r) {
  Calls.push_back(Format("clip %d %d %d %d", r.Left, r.Top, r.Right, r.Bottom));
}
void TRecordingCanvas::PopClip() { Calls.push_back("unclip"); }

}  // namespace htmlviewer
