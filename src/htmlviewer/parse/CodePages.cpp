/*
 * Decodes bytes in declared code pages into UTF-16 while carrying, for each UTF-16 unit, the
 * source index of the byte it began at, and encodes UTF-16 back. DecodeAppend chooses the path:
 * UTF-8 is decoded by hand, ISO-2022-JP is rewritten to Shift-JIS first, multi-byte pages are
 * stepped through iconv one character at a time, other single-byte pages use a 256-entry table
 * built from iconv, and anything else uses the Windows-1252 table. iconv handles and tables are
 * made lazily and cached in function-local statics, keyed by code page. Undecodable input yields
 * U+FFFD and unencodable characters become '?'.
 */
#include "htmlviewer/parse/CodePages.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <map>
#include <memory>

#include "common/CodePage1252.h"
#include "htmlviewer/parse/Vocabulary.h"

namespace htmlviewer {
namespace {

constexpr char16_t Replacement = 0xFFFD;

// The iconv name for a code page; nullptr marks a page with no converter, which leaves Converter
// without a handle for it.
const char* IconvName(uint32_t codePage) {
  switch (codePage) {
    case OemCodePage: case 437: return "CP437";
    case 2: case 10000: return "MACINTOSH";
    case 866: return "CP866";
    case 874: return "CP874";
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    case 1361: return "JOHAB";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 51932: return "EUC-JP";
    case 28592: return "ISO-8859-2";
    case 28595: return "ISO-8859-5";
    case 28597: return "ISO-8859-7";
    case 28599: return "ISO-8859-9";
    case 28605: return "ISO-8859-15";
    default: return nullptr;
  }
}

bool IsMultiByte(uint32_t codePage) {
  return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 || codePage == 1361 ||
         codePage == 51932;
}

// These pages decode through the Windows-1252 table and encode through the Windows-1252 encoder,
// never through iconv.
bool IsWin1252(uint32_t codePage) { return codePage == 1252 || codePage == SystemCodePage || codePage == 28591; }

// Owns one iconv handle and closes it when the cache entry is destroyed; (iconv_t)-1 is
// iconv_open's failure value and means no handle.
struct TIconv {
  iconv_t handle = reinterpret_cast<iconv_t>(-1);
  ~TIconv() {
    if (handle != reinterpret_cast<iconv_t>(-1)) iconv_close(handle);
  }
  bool Ok() const { return handle != reinterpret_cast<iconv_t>(-1); }
};

// One converter per code page and direction, made on first use; the viewer runs on one thread.
iconv_t Converter(uint32_t codePage, bool toUtf16) {
  // A failed iconv_open is cached too, as an entry without a handle, so each code page and
  // direction is asked of iconv only once.
  static std::map<std::pair<uint32_t, bool>, std::unique_ptr<TIconv>> cache;
  auto& slot = cache[{codePage, toUtf16}];
  if (!slot) {
    slot = std::make_unique<TIconv>();
    if (const char* name = IconvName(codePage))
      slot->handle = toUtf16 ? iconv_open("UTF-16LE", name) : iconv_open(name, "UTF-16LE");
  }
  return slot->Ok() ? slot->handle : nullptr;
}

using TByteTable = std::array<char16_t, 256>;

const TByteTable* SingleByteTable(uint32_t codePage) {
  static std::map<uint32_t, std::unique_ptr<TByteTable>> tables;
  auto& table = tables[codePage];
  if (!table) {
    iconv_t cd = Converter(codePage, true);
    // Nothing is stored for a page without a converter, so its slot stays empty and DecodeAppend
    // falls back to Windows-1252.
    if (!cd) return nullptr;
    table = std::make_unique<TByteTable>();
    // Every byte value is converted alone, with the converter reset before each so no shift state
    // carries over. A byte iconv rejects, or one needing two UTF-16 units (outLeft holds one
    // unit), becomes U+FFFD.
    for (int b = 0; b < 256; ++b) {
      char in = static_cast<char>(b);
      char16_t out = Replacement;
      char* inPtr = &in;
      char* outPtr = reinterpret_cast<char*>(&out);
      size_t inLeft = 1, outLeft = 2;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) out = Replacement;
      (*table)[b] = out;
    }
  }
  return table.get();
}

const TByteTable& Win1252Table() {
  // Built once from the shared Windows-1252 mapping, so decoding is a plain table lookup per byte.
  static const TByteTable table = [] {
    TByteTable t{};
    for (int b = 0; b < 256; ++b) t[b] = common::Win1252ToChar16(static_cast<unsigned char>(b));
    return t;
  }();
  return table;
}

// Each byte through the table; the indices are those of the bytes.
void DecodeSingleByte(std::string_view bytes, const int32_t* at, const TByteTable& table, std::u16string& chars,
                      std::vector<int32_t>& indices) {
  // chars and indices grow by exactly bytes.size(): one unit per byte, with at[i] recorded for
  // bytes[i].
  const size_t start = chars.size();
  chars.resize(start + bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) chars[start + i] = table[static_cast<unsigned char>(bytes[i])];
  indices.insert(indices.end(), at, at + bytes.size());
}

void Push(std::u16string& chars, std::vector<int32_t>& indices, char16_t ch, int32_t index) {
  chars += ch;
  indices.push_back(index);
}

void DecodeUtf8(std::string_view bytes, const int32_t* at, std::u16string& chars, std::vector<int32_t>& indices) {
  for (size_t pos = 0; pos < bytes.size();) {
    const size_t start = pos;
    char16_t units[2];
    // NextUtf8 advances pos past one character, and every unit of that character takes the index
    // of its first byte, at[start].
    const int count = common::ToUtf16Units(common::NextUtf8(bytes, pos), units);
    for (int u = 0; u < count; ++u) Push(chars, indices, units[u], at[start]);
  }
}

// Steps through a multi-byte page one character at a time: iconv is given room for exactly one
// character, so the bytes it consumed are that character's.
void DecodeMultiByte(std::string_view bytes, const int32_t* at, iconv_t cd, std::u16string& chars,
                     std::vector<int32_t>& indices) {
  // Clears shift state that an earlier call may have left on this cached converter.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    // Bytes below 0x80 are pushed as themselves without calling iconv.
    if (b < 0x80) {
      Push(chars, indices, b, at[i++]);
      continue;
    }
    char16_t out[2];
    bool decoded = false;
    // Room for one UTF-16 unit is tried first, then room for two. A character needing a surrogate
    // pair writes nothing into 2 bytes and fails with E2BIG, so the second try takes it. Because
    // iconv has room for only one character, it stops after it, so used is that character's byte
    // count.
    for (size_t room : {size_t(2), size_t(4)}) {
      char* inPtr = const_cast<char*>(bytes.data() + i);
      size_t inLeft = bytes.size() - i;
      char* outPtr = reinterpret_cast<char*>(out);
      size_t outLeft = room;
      iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
      const size_t used = static_cast<size_t>(inPtr - (bytes.data() + i));
      const size_t units = (room - outLeft) / 2;
      if (used > 0 && units > 0) {
        for (size_t u = 0; u < units; ++u) Push(chars, indices, out[u], at[i]);
        i += used;
        decoded = true;
        break;
      }
      // Any other error, such as an invalid or truncated sequence, ends the tries at once.
      if (errno != E2BIG) break;
    }
    // An undecodable byte becomes one U+FFFD and decoding resumes at the next byte, after
    // resetting the state the failed call may have left.
    if (!decoded) {
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      Push(chars, indices, Replacement, at[i++]);
    }
  }
}

// The JIS pair rule on 7-bit values.
void AppendJisPair(std::string& out, int c1, int c2) {
  // Worked example: for c1 = 48 and c2 = 34, s1 = (49 >> 1) + 112 = 136, and since c1 is even, s2
  // = 34 + 126 = 160.
  const int s1 = (c1 >= 33 && c1 <= 96) ? ((c1 + 1) >> 1) + 112 : ((c1 + 1) >> 1) + 176;
  int s2;
  if (c1 % 2 == 0) s2 = c2 + 126;
  else s2 = c2 >= 96 ? c2 + 32 : c2 + 31;
  out += static_cast<char>(s1);
  out += static_cast<char>(s2);
}

}  // namespace

// Windows-1252, UTF-8 and ISO-2022-JP are reported available without asking iconv; any other page
// needs iconv to open a converter to UTF-16.
bool CodePageAvailable(uint32_t codePage) {
  return IsWin1252(codePage) || codePage == Utf8CodePage || codePage == Iso2022JpCodePage ||
         Converter(codePage, true) != nullptr;
}

void DecodeAppend(std::string_view bytes, const int32_t* at, uint32_t codePage, std::u16string& chars,
                  std::vector<int32_t>& indices) {
  // Reserves one unit per byte, which is exact for single-byte pages and an upper bound for the
  // others.
  chars.reserve(chars.size() + bytes.size());
  indices.reserve(indices.size() + bytes.size());
  if (codePage == Utf8CodePage) return DecodeUtf8(bytes, at, chars, indices);
  if (codePage == Iso2022JpCodePage) {
    // Converted as a whole; every character keeps the index of the run's first byte.
    const std::string sjis = Iso2022JpToShiftJis(bytes);
    // The Shift-JIS text is never longer than the source, so every index stays in range; the
    // bytes.empty() test avoids reading at[0] of an empty run.
    const std::vector<int32_t> same(sjis.size(), bytes.empty() ? 0 : at[0]);
    return DecodeAppend(sjis, same.data(), ShiftJisCodePage, chars, indices);
  }
  // A multi-byte page whose converter cannot be opened falls through to the Windows-1252 table, as
  // does every page IsWin1252 accepts.
  if (IsMultiByte(codePage)) {
    if (iconv_t cd = Converter(codePage, true)) return DecodeMultiByte(bytes, at, cd, chars, indices);
  } else if (!IsWin1252(codePage)) {
    if (const TByteTable* table = SingleByteTable(codePage)) return DecodeSingleByte(bytes, at, *table, chars, indices);
  }
  DecodeSingleByte(bytes, at, Win1252Table(), chars, indices);
}

std::u16string DecodeText(std::string_view bytes, uint32_t codePage) {
  // Identity indices, so byte i has index i; the collected indices are then discarded.
  std::vector<int32_t> at(bytes.size());
  for (size_t i = 0; i < at.size(); ++i) at[i] = static_cast<int32_t>(i);
  std::u16string chars;
  std::vector<int32_t> indices;
  DecodeAppend(bytes, at.data(), codePage, chars, indices);
  return chars;
}

std::string EncodeText(std::u16string_view text, uint32_t codePage) {
  if (codePage == Utf8CodePage) return common::Utf16ToUtf8(text);
  // Windows-1252 pages and pages without a converter use the shared Windows-1252 encoder.
  iconv_t cd = IsWin1252(codePage) ? nullptr : Converter(codePage, false);
  if (!cd) return common::Utf16ToWin1252(text);
  std::string out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // One character per call: a high surrogate is sent together with the unit after it, so a pair
  // converts as one character. On failure only that character becomes '?', after the converter
  // state is reset.
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t units = (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size()) ? 2 : 1;
    char buffer[16];
    char* inPtr = const_cast<char*>(reinterpret_cast<const char*>(text.data() + i));
    size_t inLeft = units * 2;
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      out += '?';
    } else {
      out.append(buffer, sizeof buffer - outLeft);
    }
    // Together with the loop's ++i, this steps past both units of a pair.
    i += units - 1;
  }
  return out;
}

bool LooksLikeIso2022Jp(std::string_view source) {
  return source.find("\x1B$@") != std::string_view::npos || source.find("\x1B$B") != std::string_view::npos;
}

std::string Iso2022JpToShiftJis(std::string_view source) {
  std::string out;
  out.reserve(source.size());
  bool doubleByte = false;
  int pending = -1;
  // ESC ( B and ESC ( J return to single-byte mode, while ESC $ @ and ESC $ B enter double-byte
  // mode. Each escape is dropped from the output along with any unpaired half. Near the end,
  // substr returns fewer than three bytes, so no escape can match past the text.
  for (size_t i = 0; i < source.size(); ++i) {
    const std::string_view rest = source.substr(i, 3);
    if (rest == "\x1B(B" || rest == "\x1B(J") {
      doubleByte = false;
      pending = -1;
      i += 2;
      continue;
    }
    if (rest == "\x1B$@" || rest == "\x1B$B") {
      doubleByte = true;
      pending = -1;
      i += 2;
      continue;
    }
    // Every byte is cut to 7 bits. In double-byte mode the bytes pair up and each pair becomes two
    // Shift-JIS bytes through AppendJisPair; a lead byte left over at the end is dropped.
    const int c = static_cast<unsigned char>(source[i]) % 128;
    if (!doubleByte) {
      out += static_cast<char>(c);
    } else if (pending < 0) {
      pending = c;
    } else {
      AppendJisPair(out, pending, c);
      pending = -1;
    }
  }
  return out;
}

std::string EucJpToShiftJis(std::string_view source) {
  std::string out;
  out.reserve(source.size());
  int pending = -1;
  for (char ch : source) {
    const int c = static_cast<unsigned char>(ch);
    // Bytes up to 160 are copied unchanged and higher bytes pair up into two Shift-JIS bytes, so
    // the output has the source's length and every byte keeps its offset.
    if (c <= 160) {
      // pending + 128 restores the original lead byte, because pending holds it cut to 7 bits and
      // it was above 160.
      if (pending >= 0) out += static_cast<char>(pending + 128);  // an open pair keeps its byte
      pending = -1;
      out += ch;
    } else if (pending < 0) {
      pending = c % 128;
    } else {
      AppendJisPair(out, pending, c % 128);
      pending = -1;
    }
  }
  // An unfinished pair at the end likewise keeps its byte.
  if (pending >= 0) out += static_cast<char>(pending + 128);
  return out;
}

}  // namespace htmlviewer
