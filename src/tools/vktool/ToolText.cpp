/*
 * Two byte-level filters. Shown copies printable ASCII, tab, LF, CR LF and well-formed multibyte
 * UTF-8 sequences, and escapes every other byte. PlainLines turns each kind of line end into "\n"
 * plus an indent.
 */
#include "tools/vktool/ToolText.h"

#include <cstdio>

namespace vktool {
namespace {

// The length of the UTF-8 sequence at text[at], or 0 when none starts there.
size_t SequenceLength(std::string_view text, size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  // The lead byte gives the length: C2..DF two, E0..EF three, F0..F4 four. Continuation bytes, C0,
  // C1 and bytes above F4 start nothing.
  const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  return length;
}

std::string Escape(const char* format, unsigned value) {
  char escape[8];
  std::snprintf(escape, sizeof escape, format, value);
  return escape;
}

}  // namespace

std::string Shown(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    // A CR without LF falls through and is escaped as "\x0D".
    if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "\r\n";
      i += 2;
    } else if ((ch >= 0x20 && ch < 0x7F) || ch == '\n' || ch == '\t') {
      out += static_cast<char>(ch);
      ++i;
    } else if (const size_t length = ch < 0x80 ? 0 : SequenceLength(text, i); length == 0) {
      out += Escape("\\x%02X", ch);
      ++i;
    } else if (ch == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {  // U+0080..U+009F
      out += Escape("\\u%04X", static_cast<unsigned char>(text[i + 1]));
      i += 2;
    } else {
      out += text.substr(i, length);
      i += length;
    }
  }
  return out;
}

std::string PlainLines(std::string_view utf8, std::string_view indent) {
  constexpr std::string_view LineSeparator = "\xE2\x80\xA8", ParagraphSeparator = "\xE2\x80\xA9";
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size(); ++i) {
    const std::string_view rest = utf8.substr(i);
    if (rest.starts_with(LineSeparator) || rest.starts_with(ParagraphSeparator)) {
      // Both separators are three bytes: this skips two of them and the loop's ++i the third. For
      // example, "a\r\nb" with indent "  " gives "a\n  b".
      i += LineSeparator.size() - 1;
    } else if (utf8[i] == '\r') {
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else if (utf8[i] != '\n') {
      out += utf8[i];
      continue;
    }
    out += '\n';
    out += indent;
  }
  return out;
}

}  // namespace vktool
