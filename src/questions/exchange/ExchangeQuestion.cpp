/*
 * Turns the questions a format reader parsed into question records, and question records back into
 * items a format writer writes, with the HTML, text and picture handling both directions share. On
 * import, TImportCollector::Add is called once per raw question: it skips what a record cannot
 * hold, strips links to non-picture files, and takes the question's and the answers' pictures out
 * through the lookup. It then converts the texts to stored Windows-1252 HTML and maps tags and
 * category to topic bits. Finish, called after the last Add, turns the counters and unknown tags
 * into notes and hands over the result. On export, MakeExportItems reads each question's pictures
 * from the images folder and writes them into the texts as the format's TItemRules allow, noting
 * whatever is left out, while a small tag scanner, percent coding and UTF-16 sniffing also serve
 * the readers.
 */
#include "questions/exchange/ExchangeQuestion.h"

#include <algorithm>
#include <cctype>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "common/Translate.h"
#include "images/GifAnimation.h"
#include "images/ImageLoader.h"
#include "questions/exchange/WebMarkup.h"

namespace questions {
namespace {

// What is wrong with a picture, said of it: "its picture lever.png is larger than 4 MB".
std::string LargerThan() {
  // Shifting by 20 divides the byte limit by 1048576, rounding down, so the message gives whole
  // mebibytes.
  return common::Args(common::Tr("ExchangeQuestion", "is larger than %1 MB", "said of a picture"),
                      {std::to_string(MaxExchangePictureSize >> 20)});
}
std::string NoPicture() {
  return common::Tr("ExchangeQuestion", "is not a PNG, GIF, JPEG or BMP picture", "said of a file");
}

// The question pages put the picture in a narrow cell beside the text; exported texts keep that
// layout, and a text in exactly this shape is taken apart again on import.
constexpr std::string_view PictureCellStart =
    "<table border=\"0\" width=\"100%\"><tr><td width=\"25%\" valign=\"top\" align=\"left\">";
// With PictureCellStart, these are joined around the img element by MakeExportItems for phText
// formats. TakePicture unwraps a text only when it matches all three byte for byte.
constexpr std::string_view TextCellStart = "</td><td width=\"75%\" valign=\"top\" align=\"left\">";
constexpr std::string_view TableEnd = "</td></tr></table>";

// Upper bound for a width or height attribute; ParseSide reads a larger value as no size at all.
constexpr int MaxPictureSide = 100000;

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// HTML's whitespace characters; vertical tab is not among them.
bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f'; }

// One img element of an HTML text: where it stands, its source and its size attributes.
struct TImgTag {
  // Begin is the '<' of the tag and End the position just after its '>', or the text's end when
  // the tag is unclosed, so erasing [Begin, End) removes the whole element.
  size_t Begin = 0, End = 0;
  std::string Source;
  // Zero when the attribute is missing or not a plain number.
  int Width = 0, Height = 0;
};

// Only plain decimal digits count: "640" gives 640, while "50%", "12px", "100001" or an empty
// value give 0. The check after each digit stops a long run of digits before side can overflow.
int ParseSide(std::string_view value) {
  int side = 0;
  for (char ch : value) {
    if (ch < '0' || ch > '9') return 0;
    side = side * 10 + (ch - '0');
    if (side > MaxPictureSide) return 0;
  }
  return side;
}

// The source and size of an img tag from just after its name; returns the position after its end.
size_t ReadImgAttributes(std::string_view html, size_t pos, TImgTag& tag) {
  // The callback sees every attribute in order, so when src, width or height is repeated, the last
  // one wins.
  const size_t end = ReadTagAttributes(html, pos, [&tag](std::string_view name, std::string_view value) {
    if (EqualsIgnoringAsciiCase(name, "src")) tag.Source = std::string(value);
    else if (EqualsIgnoringAsciiCase(name, "width")) tag.Width = ParseSide(value);
    else if (EqualsIgnoringAsciiCase(name, "height")) tag.Height = ParseSide(value);
  });
  // A tag without a closing '>' runs to the end of html, so FindImages' next search starts past
  // the text.
  return end == std::string_view::npos ? html.size() : end;
}

std::vector<TImgTag> FindImages(std::string_view html) {
  std::vector<TImgTag> tags;
  // Every '<' is a candidate; the name must be "img" in any case and be followed by whitespace,
  // '/', '>' or the end, so "<image>" is passed over.
  for (size_t pos = html.find('<'); pos != std::string_view::npos; pos = html.find('<', pos + 1)) {
    if (pos + 4 > html.size() || !EqualsIgnoringAsciiCase(html.substr(pos + 1, 3), "img")) continue;
    if (pos + 4 < html.size() && !IsSpace(html[pos + 4]) && html[pos + 4] != '/' && html[pos + 4] != '>') continue;
    TImgTag tag;
    tag.Begin = pos;
    tag.End = ReadImgAttributes(html, pos + 4, tag);
    // The loop adds one, so the search resumes at End and the attribute values of this tag are not
    // scanned for a further '<'.
    pos = tag.End - 1;
    tags.push_back(std::move(tag));
  }
  return tags;
}

// A picture's name as a question keeps it: the last part of its path, in Windows-1252, with
// every character a file name in the images folder cannot hold replaced by '_'.
std::string PictureNameOf(std::string_view decodedSource) {
  // Both separators count, so both pics\a.png and pics/a.png give a.png.
  const size_t slash = decodedSource.find_last_of("/\\");
  const std::string_view base = slash == std::string_view::npos ? decodedSource : decodedSource.substr(slash + 1);
  std::string name;
  for (size_t pos = 0; pos < base.size();) {
    const char32_t ch = common::NextUtf8(base, pos);
    // Characters above U+FFFF get no byte. A '?' coming from any character other than '?' marks
    // one that Windows-1252 lacks, and it becomes '_' below, like the characters file names
    // forbid: "a:b*.png" gives "a_b_.png".
    const char byte = ch < 0x10000 ? common::Char16ToWin1252(static_cast<char16_t>(ch)) : '?';
    const bool unsafe = (byte == '?' && ch != '?') || ch < 0x20 || ch == 0x7F || ch == '"' || ch == '?' ||
                        ch == '*' || ch == ':' || ch == '<' || ch == '>' || ch == '|';
    name += unsafe ? '_' : byte;
  }
  // Each ".." loses its first dot, again and again, until none remains: "a...png" becomes
  // "a_..png" and then "a__.png".
  for (size_t dots = name.find(".."); dots != std::string::npos; dots = name.find("..")) name[dots] = '_';
  // An empty name or one starting with '.' gets "picture" in front: ".png" becomes "picture.png".
  if (name.empty() || name.front() == '.') name.insert(0, "picture");
  return name;
}

struct TPictureSize {
  int Width = 0, Height = 0;
};

// The size of a picture that the pages can show, as decoded, or nothing when bytes do not decode:
// a header alone may claim any size.
std::optional<TPictureSize> MeasurePicture(std::string_view bytes) {
  using images::TImageType;
  // The type comes from the header alone; the dimensions come from a full decode, so a truncated
  // file with a valid header is refused.
  const TImageType type = images::DetectImageType(bytes);
  if (type == TImageType::itUnknown) return std::nullopt;
  if (type == TImageType::itGIF87 || type == TImageType::itGIF89) {
    bool singleFrame = false;
    // GIFs are decoded by the animation loader; the singleFrame flag it sets is not used here.
    const std::unique_ptr<images::TGifAnimation> gif = images::LoadGifFromStream(bytes, singleFrame);
    if (!gif || gif->Width <= 0 || gif->Height <= 0) return std::nullopt;
    return TPictureSize{gif->Width, gif->Height};
  }
  auto transparency = images::TTransparency::tpNone;
  std::unique_ptr<images::TBitmap> mask;
  // The bitmap loader may throw on malformed data; any std::exception means the picture does not
  // decode.
  try {
    std::unique_ptr<images::TBitmap> bitmap = images::LoadImageFromStream(bytes, transparency, mask);
    if (!bitmap || bitmap->Empty()) return std::nullopt;
    return TPictureSize{bitmap->Width(), bitmap->Height()};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Only the header is looked at; MeasurePicture is the check that the bytes decode.
bool IsPicture(std::string_view bytes) { return images::DetectImageType(bytes) != images::TImageType::itUnknown; }

// The text as a question record stores it: Windows-1252 HTML with CR LF line breaks. Characters
// outside Windows-1252 become HTML character references, which show the same on a page, and are
// collected in outside.
std::string ToStoredText(std::string_view utf8, TTextFormat format, std::set<char32_t>& outside) {
  // From here on, lines break as a bare LF, whichever of CR, LF or CR LF the input used.
  std::string text = NormaliseLineBreaks(utf8);
  // Markdown becomes HTML first and is then treated as tfAuto, where each remaining newline is
  // stored as a visible break.
  if (format == TTextFormat::tfMarkdown) {
    text = MarkdownToHtml(text);
    format = TTextFormat::tfAuto;  // HTML whose line breaks show as breaks
  }
  const bool plain = format == TTextFormat::tfPlain;
  // In tfHtml a newline is only source layout and stays a bare CR LF. In plain and auto text it
  // must show, so it becomes <br> plus CR LF: plain "a<b" then a newline is stored as "a&lt;b<br>"
  // and CR LF.
  const char* lineBreak = format == TTextFormat::tfHtml ? "\r\n" : "<br>\r\n";
  std::string stored;
  stored.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const char32_t ch = common::NextUtf8(text, pos);
    if (ch == '\n') stored += lineBreak;
    else if (plain && ch == '&') stored += "&amp;";
    else if (plain && ch == '<') stored += "&lt;";
    else if (plain && ch == '>') stored += "&gt;";
    else if (ch < 0x80) stored += static_cast<char>(ch);
    else {
      // A character outside Windows-1252 becomes a decimal reference, and characters above U+FFFF
      // always take this path: U+4E2D is stored as &#20013; and is added to outside for the note
      // in Add.
      const char byte = ch < 0x10000 ? common::Char16ToWin1252(static_cast<char16_t>(ch)) : '?';
      if (byte != '?') {
        stored += byte;
      } else {
        stored += "&#" + std::to_string(static_cast<uint32_t>(ch)) + ";";
        outside.insert(ch);
      }
    }
  }
  return stored;
}

TMechQuestion::TBlank Blank() { return {}; }

// Only A to Z are lowered, so the bytes of UTF-8 sequences pass unchanged.
std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// The end tag "</name>" of the element whose start tag ends at pos: where it starts and ends, or
// pos twice when there is none.
std::pair<size_t, size_t> EndTag(std::string_view html, size_t pos, const std::string& name) {
  // name must already be lower case, because the comparison lowers only the html side;
  // DropFileLinks passes names from AsciiLower.
  const std::string closing = "</" + name + ">";
  const auto found = std::search(html.begin() + static_cast<std::ptrdiff_t>(pos), html.end(), closing.begin(),
                                 closing.end(), [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
  // With no end tag, both positions are pos, so erasing [first, second) removes nothing and a
  // player's range ends at its start tag.
  if (found == html.end()) return {pos, pos};
  const size_t start = static_cast<size_t>(found - html.begin());
  return {start, start + closing.size()};
}

// The names of the platform's files that the tags of html[from, to) point at, pictures left out.
void FilesLinkedIn(std::string_view html, size_t from, size_t to, std::vector<std::string>& names) {
  // Tags starting in [from, to) are looked at; a tag that starts before to is read whole even if
  // it runs past it.
  for (size_t pos = html.find('<', from); pos < to; pos = html.find('<', pos + 1)) {
    size_t nameEnd = pos + 1;
    while (nameEnd < html.size() && std::isalnum(static_cast<unsigned char>(html[nameEnd]))) ++nameEnd;
    // img tags are left to the picture handling. A '<' not followed by a letter or digit, such as
    // an end tag or a comment, has no name and is passed over.
    if (nameEnd == pos + 1 || AsciiLower(html.substr(pos + 1, nameEnd - pos - 1)) == "img") continue;
    ReadTagAttributes(html, nameEnd, [&](std::string_view, std::string_view value) {
      // Any attribute counts, href, src or data alike, as long as its value starts with the
      // platform's file prefix.
      if (!value.starts_with(PluginFilePrefix)) return;
      const std::string path = PercentDecode(value.substr(PluginFilePrefix.size()));
      // The name is the part after the last '/', percent-decoded; with no '/' the whole decoded
      // path is taken, as npos plus one wraps to 0.
      names.push_back(path.substr(path.find_last_of('/') + 1));
    });
  }
}

// Links to the platform's files that are not pictures (a sound, a document) lead nowhere once the
// file is left behind: such an element goes with its end tag and its text stays; a player (audio,
// video, object) goes whole, as what it holds only stands in for it. The files' names go to names.
void DropFileLinks(std::string& html, std::vector<std::string>& names) {
  // When nothing links to the platform's files, the scan is skipped.
  if (html.find(PluginFilePrefix) == std::string::npos) return;
  size_t pos = html.find('<');
  // Whether the tag at pos went; the text that took its place is then looked at again.
  const auto dropTag = [&]() -> bool {
    size_t nameEnd = pos + 1;
    while (nameEnd < html.size() && std::isalnum(static_cast<unsigned char>(html[nameEnd]))) ++nameEnd;
    const std::string name = AsciiLower(std::string_view(html).substr(pos + 1, nameEnd - pos - 1));
    if (name.empty() || name == "img") return false;
    const size_t tagEnd = ReadTagAttributes(html, nameEnd, [](std::string_view, std::string_view) {});
    // An unclosed start tag is left as it is.
    if (tagEnd == std::string::npos) return false;
    // A player's end tag is looked for first, as its files are inside it; a link's only once it
    // is known to go.
    const bool player = name == "audio" || name == "video" || name == "object";
    // A non-player's range is its start tag alone, [pos, tagEnd).
    std::pair<size_t, size_t> endTag = player ? EndTag(html, tagEnd, name) : std::pair<size_t, size_t>{tagEnd, tagEnd};
    const size_t before = names.size();
    FilesLinkedIn(html, pos, player ? endTag.second : tagEnd, names);
    // When no platform file is found in the range, the tag stays and the scan moves on.
    if (names.size() == before) return false;
    if (player) {
      // The player goes with everything up to the end of its end tag, or only its start tag when
      // it has none.
      html.erase(pos, endTag.second - pos);
    } else {
      // The end tag is erased before the start tag, because erasing the start tag first would
      // shift the end tag's positions: <a href="..."> Notes </a> leaves Notes.
      endTag = EndTag(html, tagEnd, name);
      html.erase(endTag.first, endTag.second - endTag.first);
      html.erase(pos, tagEnd - pos);
    }
    return true;
  };
  while (pos != std::string::npos) pos = html.find('<', dropTag() ? pos : pos + 1);
}

}  // namespace

size_t ReadTagAttributes(std::string_view html, size_t pos,
                         const std::function<void(std::string_view name, std::string_view value)>& take) {
  while (pos < html.size()) {
    while (pos < html.size() && (IsSpace(html[pos]) || html[pos] == '/')) ++pos;
    if (pos >= html.size()) break;
    if (html[pos] == '>') return pos + 1;
    const size_t nameStart = pos;
    while (pos < html.size() && !IsSpace(html[pos]) && html[pos] != '=' && html[pos] != '>' && html[pos] != '/') ++pos;
    const std::string_view name = html.substr(nameStart, pos - nameStart);
    while (pos < html.size() && IsSpace(html[pos])) ++pos;
    std::string_view value;
    if (pos < html.size() && html[pos] == '=') {
      ++pos;
      while (pos < html.size() && IsSpace(html[pos])) ++pos;
      if (pos < html.size() && (html[pos] == '"' || html[pos] == '\'')) {
        const char quote = html[pos++];
        const size_t end = html.find(quote, pos);
        const size_t stop = end == std::string_view::npos ? html.size() : end;
        value = html.substr(pos, stop - pos);
        // An unterminated quote consumes the rest of html, so the loop ends and npos is returned.
        pos = stop == html.size() ? stop : stop + 1;
      } else {
        const size_t valueStart = pos;
        while (pos < html.size() && !IsSpace(html[pos]) && html[pos] != '>') ++pos;
        value = html.substr(valueStart, pos - valueStart);
      }
    }
    take(name, value);
  }
  return std::string_view::npos;
}

// The code point is split into one or two UTF-16 units, and those are encoded as UTF-8.
std::string Utf8Of(char32_t ch) {
  char16_t units[2];
  const int count = common::ToUtf16Units(ch, units);
  return common::Utf16ToUtf8(std::u16string_view(units, static_cast<size_t>(count)));
}

// The skipped entry keeps the raw question's number, name and type with the reason; callers in Add
// return right after.
void TImportCollector::Skip(const TRawQuestion& raw, std::string why) {
  result_.Skipped.push_back({raw.Number, raw.Name, raw.Type, std::move(why)});
}

namespace {

// The bytes of the picture at source, or nothing when lookup does not find it or finds it too
// large (tooLarge is then set).
std::optional<std::string> FetchPicture(const TPictureLookup& lookup, const std::string& source, bool& tooLarge) {
  // The lookup may refuse an oversize file by throwing EPictureTooLarge, as PictureBeside does, or
  // it may return too many bytes. Both end as tooLarge, so callers can tell "too large" from "not
  // found".
  try {
    std::optional<std::string> bytes = lookup(source);
    tooLarge = bytes && bytes->size() > MaxExchangePictureSize;
    return tooLarge ? std::nullopt : bytes;
  } catch (const EPictureTooLarge&) {
    tooLarge = true;
    return std::nullopt;
  }
}

// An img element; source is ready for its quoted attribute.
std::string ImgElement(std::string_view source, int width, int height) {
  // Width and height are written only when both are positive, as 0 from ParseSide means the tag
  // gave no usable size.
  std::string img = "<img src=\"" + std::string(source) + '"';
  if (width > 0 && height > 0) img += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + '"';
  return img + '>';
}

// Stored answer texts show their pictures from this path: TakeAnswerPictures writes it and
// ExportAnswerPictures recognises it.
constexpr std::string_view ImagesFolderSource = "/Images/";

}  // namespace

// Every picture of an answer's text that travels with the file comes in and shows from the
// images folder; one that cannot is taken out of the text, with a note.
void TImportCollector::TakeAnswerPictures(const TRawQuestion& raw, size_t slot, std::string& text,
                                          const TPictureLookup& lookup, TImportedQuestion& out) {
  const std::vector<TImgTag> tags = FindImages(text);
  // From the last, so that the places of the others stay as they were.
  for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
    // Only sources in the file or beside it are taken in; a web address or data URL stays in the
    // text as it is.
    if (!IsLocalPictureSource(tag->Source)) continue;
    const std::string source = UrlPath(tag->Source);
    const std::string name = PictureNameOf(source);
    bool tooLarge = false;
    const std::optional<std::string> bytes = FetchPicture(lookup, source, tooLarge);
    std::string why;
    // The checks run in a fixed order, so each note names one fault: too large, missing, not a
    // known picture type, or not decodable.
    if (tooLarge)
      why = LargerThan();
    else if (!bytes)
      why = common::Tr("ExchangeQuestion", "is not in the file", "said of a picture");
    else if (!IsPicture(*bytes))
      why = NoPicture();
    else if (!MeasurePicture(*bytes))
      why = common::Tr("ExchangeQuestion", "is damaged", "said of a picture");
    if (!why.empty()) {
      // The answer letter is 'A' plus the slot, so slot 2 is answer C.
      Note(common::Args(common::Tr("ExchangeQuestion", "question %1, answer %2: its picture %3 %4 and was left out",
                                   "%4 says what is wrong with the picture"),
                        {std::to_string(raw.Number), std::string(1, static_cast<char>('A' + slot)),
                         common::Win1252ToUtf8(name), why}));
      // A picture that cannot come in is removed from the answer, and the rest of its text is
      // kept.
      text.erase(tag->Begin, tag->End - tag->Begin);
      continue;
    }
    std::string shown(ImagesFolderSource);
    // The name is HTML-escaped for the attribute, and the bytes go with the slot for saving into
    // the images folder.
    AppendEscapedHtml(shown, common::Win1252ToUtf8(name));
    text.replace(tag->Begin, tag->End - tag->Begin, ImgElement(shown, tag->Width, tag->Height));
    out.AnswerPictures.push_back({slot, name, *bytes});
  }
}

// Takes the question's picture out of its text: our own layout is unwrapped, any other img element
// is removed. Returns false, after listing the question as skipped, when the picture cannot come in.
bool TImportCollector::TakePicture(const TRawQuestion& raw, std::string& text, const TPictureLookup& lookup,
                                   TImportedQuestion& out) {
  std::vector<TImgTag> pictures = FindImages(text);
  // Only local sources count toward the one picture a question holds; remote images stay in the
  // text.
  std::erase_if(pictures, [](const TImgTag& tag) { return !IsLocalPictureSource(tag.Source); });
  if (pictures.empty()) return true;
  // More than one local picture cannot fit the record's single picture, so the whole question is
  // skipped rather than losing some of them.
  if (pictures.size() > 1) {
    Skip(raw, common::Args(common::Tr("ExchangeQuestion", "it shows %1 pictures; a question holds one"),
                           {std::to_string(pictures.size())}));
    return false;
  }
  const TImgTag& tag = pictures.front();
  const std::string source = UrlPath(tag.Source);
  const std::string name = PictureNameOf(source);
  const std::string shownName = common::Win1252ToUtf8(name);
  bool tooLarge = false;
  const std::optional<std::string> bytes = FetchPicture(lookup, source, tooLarge);
  // A picture that is too large keeps the question, only without the picture and with a note,
  // whereas a file that is no picture or is damaged skips the question.
  if (tooLarge) {
    Note(common::Args(common::Tr("ExchangeQuestion", "question %1: its picture %2 %3 and was left out",
                                 "%3 says what is wrong with the picture"),
                      {std::to_string(raw.Number), shownName, LargerThan()}));
    text.erase(tag.Begin, tag.End - tag.Begin);
    return true;
  }
  if (bytes && !IsPicture(*bytes)) {
    Skip(raw,
         common::Args(common::Tr("ExchangeQuestion", "its picture %1 %2", "%2 says what is wrong with the picture"),
                      {shownName, NoPicture()}));
    return false;
  }
  // The tag's size wins when both sides are given; otherwise the decoded size is used. A picture
  // not in the file keeps the tag's size, possibly 0 by 0.
  TPictureSize size{tag.Width, tag.Height};
  if (bytes) {
    // Only a picture that decodes comes in; without a size in the tag it is shown at its own
    // size, as the platform shows it.
    const std::optional<TPictureSize> measured = MeasurePicture(*bytes);
    if (!measured) {
      Skip(raw,
           common::Args(common::Tr("ExchangeQuestion", "its picture %1 %2", "%2 says what is wrong with the picture"),
                        {shownName, common::Tr("ExchangeQuestion", "is damaged", "said of a picture")}));
      return false;
    }
    if (size.Width == 0 || size.Height == 0) size = *measured;
  }
  // A missing file does not skip the question; the record keeps only the name.
  if (!bytes)
    Note(common::Args(common::Tr("ExchangeQuestion",
                                 "question %1: its picture %2 is not in the file; the question "
                                 "keeps the name only"),
                      {std::to_string(raw.Number), shownName}));

  const std::string_view html = text;
  // The text is unwrapped only when it is exactly the picture cell, the img element, the text cell
  // and the table end: PictureCellStart, <img src=a.png>, TextCellStart, Gear ratio? and TableEnd
  // leave Gear ratio?. The size check keeps the cut below from running backwards when the pieces
  // overlap.
  const bool ownLayout = tag.Begin == PictureCellStart.size() && html.starts_with(PictureCellStart) &&
                         html.substr(tag.End).starts_with(TextCellStart) && html.ends_with(TableEnd) &&
                         tag.End + TextCellStart.size() + TableEnd.size() <= html.size();
  if (ownLayout) {
    const size_t start = tag.End + TextCellStart.size();
    text = std::string(html.substr(start, html.size() - start - TableEnd.size()));
  } else {
    text.erase(tag.Begin, tag.End - tag.Begin);
  }
  out.Question.PictureName = name;
  // The rectangle starts at 0,0, so Right and Bottom are the width and height, which
  // MakeExportItems reads back.
  out.Question.PictureRect = {0, 0, size.Width, size.Height};
  if (bytes) out.PictureBytes = *bytes;
  return true;
}

namespace {

// Without a byte order mark, UTF-16 shows in its first character, '<' of a declaration or a root.
bool IsLittleEndianUtf16(std::string_view data) {
  // UTF-16 little endian shows as the byte order mark FF FE, or as '<' followed by a zero byte.
  return data.starts_with("\xFF\xFE") || data.starts_with(std::string_view("<\0", 2));
}
bool IsBigEndianUtf16(std::string_view data) {
  return data.starts_with("\xFE\xFF") || data.starts_with(std::string_view("\0<", 2));
}

}  // namespace

bool IsUtf16(std::string_view data) { return IsLittleEndianUtf16(data) || IsBigEndianUtf16(data); }

// Gives up to limit characters from the start of data as single bytes, for sniffing a format. Data
// that is not UTF-16 comes back as its first limit bytes, while UTF-16 is read unit by unit, with
// each unit outside ASCII becoming '?'.
std::string AsciiStart(std::string_view data, size_t limit) {
  const bool little = IsLittleEndianUtf16(data), big = IsBigEndianUtf16(data);
  if (!little && !big) return std::string(data.substr(0, limit));
  std::string ascii;
  // Reading starts at 0 when the data begins with '<' in either byte order, which means there is
  // no mark; otherwise the two-byte mark is skipped.
  for (size_t i = data[0] == '<' || data[1] == '<' ? 0 : 2; i + 1 < data.size() && ascii.size() < limit; i += 2) {
    const char low = data[little ? i : i + 1], high = data[little ? i + 1 : i];
    ascii += high != 0 || (low & 0x80) ? '?' : low;
  }
  return ascii;
}

std::string TextStart(std::string_view bytes) {
  // 256 characters are enough to see a declaration or a root element. A UTF-8 mark and the leading
  // whitespace are dropped so that the caller can test what the text starts with.
  std::string start = AsciiStart(bytes, 256);
  size_t from = start.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (from < start.size() && (start[from] == ' ' || start[from] == '\t' || start[from] == '\r' || start[from] == '\n'))
    ++from;
  return start.substr(from);
}

// Letters, digits and the characters - . _ ~ stay; every other byte, including each byte of a
// UTF-8 sequence, becomes %XX in upper-case hex: "a b.png" gives "a%20b.png".
std::string PercentEncode(std::string_view utf8) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char ch : utf8) {
    if (std::isalnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      out += digits[ch >> 4];
      out += digits[ch & 15];
    }
  }
  return out;
}

std::string PercentDecode(std::string_view text) {
  auto hex = [](char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A '%' needs two hex digits after it and is otherwise kept as it is, so "100%" and "%zz" pass
    // unchanged while "%41" gives "A".
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The query and fragment are cut off before decoding, so an encoded '?' (%3F) in a name survives:
// "pics/a%20b.png?v=2" gives "pics/a b.png".
std::string UrlPath(std::string_view url) { return PercentDecode(url.substr(0, url.find_first_of("?#"))); }

// Looks up a picture source relative to folder. The two file prefixes are dropped, absolute paths
// and any ".." part are refused, and the path is matched case-insensitively and must resolve
// inside folder. A file over MaxExchangePictureSize throws EPictureTooLarge so that FetchPicture
// can report the size; a read error gives nothing.
std::optional<std::string> PictureBeside(const fs::path& folder, std::string_view source) {
  for (const std::string_view prefix : {PluginFilePrefix, std::string_view("$IMS-CC-FILEBASE$/")})
    if (source.starts_with(prefix)) source.remove_prefix(prefix.size());
  const fs::path relative(source);
  if (relative.empty() || relative.is_absolute()) return std::nullopt;
  for (const fs::path& part : relative)
    if (part == "..") return std::nullopt;
  const fs::path file = common::ResolveInside(common::ResolvePathNoCase(folder / relative), {folder});
  std::error_code ec;
  if (file.empty() || !fs::is_regular_file(file, ec)) return std::nullopt;
  if (fs::file_size(file, ec) > MaxExchangePictureSize) throw EPictureTooLarge(file.string());
  try {
    return common::ReadRegularFile(file, MaxExchangePictureSize);
  } catch (const common::EFileError&) {
    return std::nullopt;
  }
}

TPictureLookup PicturesBeside(const fs::path& file) {
  // The lookup captures the folder of file, so sources resolve beside it.
  return [folder = file.parent_path()](std::string_view source) { return PictureBeside(folder, source); };
}

bool IsLocalPictureSource(std::string_view source) {
  if (source.starts_with(PluginFilePrefix)) return true;
  if (source.empty() || source.front() == '/' || source.front() == '\\' || source.front() == '#' ||
      source.front() == '?')
    return false;
  // A scheme ("http:", "data:") comes before any slash.
  const size_t colon = source.find(':');
  return colon == std::string_view::npos || source.find('/') < colon;
}

// Takes the next line off data and returns it without its break, where CR LF, LF and a lone CR
// each end a line. The last line, whether or not a break follows it, leaves data empty.
std::string_view TakeLine(std::string_view& data) {
  const size_t end = data.find_first_of("\r\n");
  const std::string_view line = data.substr(0, end);
  if (end == std::string_view::npos) {
    data = {};
  } else {
    const bool crlf = data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n';
    data.remove_prefix(end + (crlf ? 2 : 1));
  }
  return line;
}

// CR LF and a lone CR both become LF, so "a", CR LF, "b", CR, "c" gives three lines.
std::string NormaliseLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const char32_t ch = common::NextUtf8(text, pos);
    // U+FFFD written out takes three bytes; a shorter one stands for a malformed sequence.
    if (ch == 0xFFFD && !(pos - start == 3 && text.substr(start, 3) == "\xEF\xBF\xBD")) return false;
  }
  return true;
}

// With a name and a type this gives: question 3 "Cams" (description): why; an empty name or type
// is left out.
std::string DescribeSkipped(const TSkippedQuestion& skipped) {
  std::string text = common::Args(common::Tr("ExchangeQuestion", "question %1"), {std::to_string(skipped.Number)});
  if (!skipped.Name.empty()) text += " \"" + skipped.Name + "\"";
  if (!skipped.Type.empty()) text += " (" + skipped.Type + ")";
  return text + ": " + skipped.Why;
}

// The question is judged as a whole, on the reader's reason, the answer count and the marks,
// before any of its text is changed.
void TImportCollector::Add(TRawQuestion raw, const TPictureLookup& lookup) {
  if (!raw.SkipReason.empty()) return Skip(raw, raw.SkipReason);
  if (raw.Answers.empty()) return Skip(raw, common::Tr("ExchangeQuestion", "it has no answers"));
  // At most DefaultAnswerSlots answers fit; the message says five.
  if (raw.Answers.size() > static_cast<size_t>(DefaultAnswerSlots))
    return Skip(raw, common::Args(common::Tr("ExchangeQuestion", "it has %1 answers; a question holds at most five"),
                                  {std::to_string(raw.Answers.size())}));
  int correct = -1;
  for (size_t i = 0; i < raw.Answers.size(); ++i) {
    const double fraction = raw.Answers[i].Fraction;
    // Marks are percentages: 100 is the right answer and 0 or a negative mark a wrong one.
    // Anything in between, such as 50 or 33.333, is partial credit the record cannot hold, and
    // 99.99 allows for rounding, so 99.995 counts as right.
    if (fraction > 0 && fraction < 99.99) return Skip(raw, common::Tr("ExchangeQuestion", "it gives partial credit"));
    if (fraction >= 99.99) {
      if (correct >= 0) return Skip(raw, common::Tr("ExchangeQuestion", "more than one answer is right"));
      correct = static_cast<int>(i);
    }
  }

  // A multiple-answer question with exactly one fully right answer comes in as single-answer; the
  // note counts the answers whose negative marks are lost.
  if (raw.SeveralMayBeChosen && correct >= 0) {
    const auto negative = static_cast<size_t>(std::count_if(raw.Answers.begin(), raw.Answers.end(),
                                                            [](const TRawQuestion::TAnswer& a) { return a.Fraction < 0; }));
    const std::string number = std::to_string(raw.Number);
    const int takers = common::TrCount(negative);  // a plain name: lupdate reads no call in the count
    if (negative == 0)
      Note(common::Args(common::Tr("ExchangeQuestion",
                                   "question %1: several answers may be chosen in the file; it came "
                                   "in as single-answer"),
                        {number}));
    else if (negative == 1)
      Note(common::Args(common::Tr("ExchangeQuestion",
                                   "question %1: several answers may be chosen in the file, and %n "
                                   "answer takes marks away; it came in as single-answer, without "
                                   "the negative marks",
                                   nullptr, 1),
                        {number}));
    else
      Note(common::Args(common::Tr("ExchangeQuestion",
                                   "question %1: several answers may be chosen in the file, and %n "
                                   "answers take marks away; it came in as single-answer, without "
                                   "the negative marks",
                                   nullptr, takers),
                        {number}));
  }
  TImportedQuestion imported{TMechQuestion(Blank()), {}};
  std::string text = raw.Text;
  std::vector<std::string> droppedFiles;
  // File links are dropped first, so TakePicture finds the img positions of the text as it will be
  // stored.
  if (raw.Format == TTextFormat::tfHtml || raw.Format == TTextFormat::tfAuto) DropFileLinks(text, droppedFiles);
  // A question whose picture cannot come in has already been listed as skipped by TakePicture.
  if (!TakePicture(raw, text, lookup, imported)) return;

  std::set<char32_t> outside;
  TMechQuestion& q = imported.Question;
  q.Text = ToStoredText(text, raw.Format, outside);
  // Answers fill the first slots in order; with fewer answers the last slots stay empty, and
  // export leaves those out again.
  q.Answers = TAnswerSlots(DefaultAnswerSlots);
  for (size_t i = 0; i < raw.Answers.size(); ++i) {
    TRawQuestion::TAnswer& answer = raw.Answers[i];
    // In Markdown or plain text an img element is only text.
    if (answer.Format == TTextFormat::tfHtml || answer.Format == TTextFormat::tfAuto) {
      DropFileLinks(answer.Text, droppedFiles);
      // An answer's own lookup, when its reader set one, takes precedence over the file's.
      TakeAnswerPictures(raw, i, answer.Text, answer.Pictures ? answer.Pictures : lookup, imported);
    }
    q.Answers.Set(i, ToStoredText(answer.Text, answer.Format, outside));
  }
  // Stays -1 when no answer had full marks.
  q.CorrectAnswer = correct;
  q.Topics = TopicsOf(raw);
  // Feedback is not kept, only counted, so that Finish can give one note per file.
  answersWithFeedback_ += raw.AnswersWithFeedback;
  questionsWithGeneralFeedback_ += raw.GeneralFeedback ? 1 : 0;
  if (!droppedFiles.empty()) {
    std::string names;
    for (const std::string& name : droppedFiles) names += (names.empty() ? "" : ", ") + name;
    Note(common::Args(common::Tr("ExchangeQuestion",
                                 "question %1: the links to files that are not pictures (%2) were left out, "
                                 "their text kept",
                                 "%2 lists the files' names"),
                      {std::to_string(raw.Number), names}));
  }
  if (!outside.empty()) {
    std::string chars;
    for (char32_t ch : outside) {
      chars += ' ';
      chars += Utf8Of(ch);
    }
    Note(common::Args(common::Tr("ExchangeQuestion",
                                 "question %1: characters outside Western European text kept as "
                                 "HTML character references:%2"),
                      {std::to_string(raw.Number), chars}));
  }
  result_.Questions.push_back(std::move(imported));
}

// Each tag that names a topic, ignoring ASCII case, sets that topic's bit, so if topic 2 is named
// "Gears" the tag "gears" sets bit 2, value 4. Other tags are gathered for Finish's note, and the
// category's last part can add one more bit.
uint16_t TImportCollector::TopicsOf(const TRawQuestion& raw) {
  uint16_t topics = 0;
  for (const std::string& tag : raw.Tags) {
    int topic = 0;
    while (topic < TopicCount && !EqualsIgnoringAsciiCase(TopicName(topic), tag)) ++topic;
    if (topic < TopicCount) topics |= static_cast<uint16_t>(1u << topic);
    else unknownTags_.insert(tag);
  }
  if (const int topic = TopicOfCategory(raw.Category); topic >= 0) topics |= static_cast<uint16_t>(1u << topic);
  return topics;
}

// From "$course$/Mechanisms/Gears" this looks up "Gears"; in "a/b//c" the doubled slash belongs to
// the name, so "b//c" is looked up. Surrounding whitespace is trimmed, and the result is -1 when
// no topic matches.
int TopicOfCategory(std::string_view path) {
  // The last part of the path. The platform writes a '/' inside a name as "//".
  size_t start = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '/') continue;
    if (i + 1 < path.size() && path[i + 1] == '/') ++i;
    else start = i + 1;
  }
  std::string_view last = path.substr(start);
  while (!last.empty() && IsSpace(last.front())) last.remove_prefix(1);
  while (!last.empty() && IsSpace(last.back())) last.remove_suffix(1);
  for (int topic = 0; topic < TopicCount; ++topic)
    if (EqualsIgnoringAsciiCase(TopicName(topic), last)) return topic;
  return -1;
}

// Only the lowest topic bit names the category: with bits 1 and 3 set, topic 1's name follows
// "$course$/Mechanisms/", and no bits give the bare "$course$/Mechanisms".
std::string CategoryOfTopics(uint16_t topics) {
  for (int topic = 0; topic < TopicCount; ++topic)
    if (topics & (1u << topic)) return "$course$/Mechanisms/" + TopicName(topic);
  return "$course$/Mechanisms";
}

// Called once after the last Add; the feedback counters are reset and the unknown tags cleared.
TImportResult TImportCollector::Finish() {
  if (!unknownTags_.empty()) {
    std::string list;
    for (const std::string& tag : unknownTags_) list += (list.empty() ? "" : ", ") + tag;
    Note(common::Args(common::Tr("ExchangeQuestion", "tags that are not topic areas were left out: %1"), {list}));
    unknownTags_.clear();
  }
  const int answers = common::TrCount(answersWithFeedback_), questions = common::TrCount(questionsWithGeneralFeedback_);
  if (answers == 1) Note(common::Tr("ExchangeQuestion", "feedback on %n answer was not kept", nullptr, 1));
  if (answers > 1) Note(common::Tr("ExchangeQuestion", "feedback on %n answers was not kept", nullptr, answers));
  if (questions == 1) Note(common::Tr("ExchangeQuestion", "general feedback on %n question was not kept", nullptr, 1));
  if (questions > 1)
    Note(common::Tr("ExchangeQuestion", "general feedback on %n questions was not kept", nullptr, questions));
  answersWithFeedback_ = questionsWithGeneralFeedback_ = 0;
  // A file that yields nothing at all is said to, rather than imported as if all went well.
  const bool onlyDescriptions = std::all_of(result_.Skipped.begin(), result_.Skipped.end(),
                                            [](const TSkippedQuestion& skipped) { return skipped.Type == "description"; });
  // all_of is true for an empty list, so a file with no questions and no skipped entries gets the
  // first message and one with only skipped descriptions the second; any other skip already
  // carries its own reason.
  if (result_.Questions.empty() && onlyDescriptions)
    Note(result_.Skipped.empty() ? common::Tr("ExchangeQuestion", "the file holds no questions")
                                 : common::Tr("ExchangeQuestion", "the file holds no questions, only descriptions"));
  return std::move(result_);
}

namespace {

// A name for the platform's question bank: the beginning of the text as plain text, its
// character references turned into their characters.
std::string NameFromText(std::string_view html, size_t number) {
  // A text of 60 bytes or more is cut to 60, then back to its last space if that lies past byte
  // 30: with spaces at bytes 20 and 52, the name keeps 52 bytes.
  constexpr size_t MaxNameLength = 60;
  bool changed = false;
  std::string name = PlainTextLine(html, changed);
  if (name.size() >= MaxNameLength) {
    name.resize(MaxNameLength);
    const size_t cut = name.rfind(' ');
    name.resize(cut != std::string::npos && cut > MaxNameLength / 2 ? cut : MaxNameLength);
    // Never end inside a UTF-8 sequence.
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
    // Trailing continuation bytes go, then the lead byte before them, so a name ending in a
    // multibyte character loses that character entirely.
    if (!name.empty() && static_cast<unsigned char>(name.back()) >= 0xC0) name.pop_back();
  }
  // An empty text is named by its number, such as "Question 4".
  return name.empty() ? "Question " + std::to_string(number) : name;
}

// Windows-1252 text as UTF-8 for a file; the control characters that XML cannot carry are left out
// and counted in dropped.
std::string ExportText(std::string_view win1252, size_t& dropped) {
  std::string text;
  text.reserve(win1252.size());
  for (unsigned char ch : win1252) {
    // Tab, CR and LF stay and every other byte below 0x20 is counted, so a text with two form
    // feeds adds 2 to dropped.
    if (ch < 0x20 && ch != '\t' && ch != '\r' && ch != '\n') ++dropped;
    else text += static_cast<char>(ch);
  }
  return common::Win1252ToUtf8(text);
}

}  // namespace

namespace {

// The bytes of a picture of the images folder, or nothing when it cannot go, with why set
// ("is not in /home/x/Images").
std::optional<std::string> ReadImagesFolderPicture(const std::string& name, const fs::path& imagesDir, std::string& why) {
  // Names with '/' or exactly ".." count as not found, so only files directly in the images folder
  // are read, and the case of the name need not match.
  const fs::path file = common::ResolvePathNoCase(imagesDir / name);
  std::error_code ec;
  const bool found = name.find('/') == std::string::npos && name != ".." && fs::is_regular_file(file, ec);
  const uintmax_t size = found ? fs::file_size(file, ec) : 0;
  // The size is checked before reading so that an oversize picture gets its own message; when
  // file_size fails, the read decides.
  if (found && !ec && size > MaxExchangePictureSize) {
    why = LargerThan();
    return std::nullopt;
  }
  if (!found) {
    why = common::Args(common::Tr("ExchangeQuestion", "is not in %1", "said of a picture; %1 is a folder"),
                       {imagesDir.string()});
    return std::nullopt;
  }
  return common::ReadRegularFile(file, MaxExchangePictureSize);
}

// The answer (UTF-8 HTML) as it is written: the pictures it shows from the images folder go with
// it where the format keeps pictures in its texts. One that cannot go is taken out, with a note.
std::string ExportAnswerPictures(std::string answer, size_t slot, const TItemRules& rules, std::string_view pictureSource,
                                 const fs::path& imagesDir, std::vector<std::string>& notes, TExportItem& item) {
  const std::vector<TImgTag> tags = FindImages(answer);
  // From the last, so that the places of the others stay as they were.
  for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
    // Only img sources under /Images/ are pictures of the images folder; other pictures stay as
    // they are.
    if (!tag->Source.starts_with(ImagesFolderSource)) continue;
    bool changed = false;
    // The name after /Images/ is turned back into plain text, undoing the HTML escaping
    // TakeAnswerPictures applied.
    const std::string name = PlainTextLine(std::string_view(tag->Source).substr(ImagesFolderSource.size()), changed);
    std::string why;
    std::optional<std::string> bytes;
    // Only phText and phBeforeText formats carry answer pictures; for other formats the file is
    // not read at all.
    if (rules.Pictures != TPictureHome::phText && rules.Pictures != TPictureHome::phBeforeText)
      why = common::Args(
          common::Tr("ExchangeQuestion", "cannot go in the answers of %1", "said of a picture; %1 is a format"),
          {rules.FormatName});
    else bytes = ReadImagesFolderPicture(name, imagesDir, why);
    if (!bytes) {
      notes.push_back(
          common::Args(common::Tr("ExchangeQuestion",
                                  "question %1, answer %2: its picture %3 %4; the answer "
                                  "was written without it",
                                  "%4 says what is wrong with the picture"),
                       {std::to_string(item.Number), std::string(1, static_cast<char>('A' + slot)), name, why}));
      answer.erase(tag->Begin, tag->End - tag->Begin);
      continue;
    }
    // The source becomes the format's picture prefix followed by the percent-encoded name, so "a
    // b.png" is written as the prefix and a%20b.png.
    answer.replace(tag->Begin, tag->End - tag->Begin,
                   ImgElement(std::string(pictureSource) + PercentEncode(name), tag->Width, tag->Height));
    // The answer has not been pushed yet, so item.Answers.size() is the index it will get among
    // the written answers, not its slot in the question.
    item.AnswerPictures.push_back({item.Answers.size(), name, std::move(*bytes)});
  }
  return answer;
}

}  // namespace

// Progress is reported before each question and once at the end. Empty answer slots are skipped,
// so the written answers are numbered without gaps.
std::vector<TExportItem> MakeExportItems(const std::vector<const TMechQuestion*>& questions, const TItemRules& rules,
                                         std::string_view pictureSource, const fs::path& imagesDir,
                                         std::vector<std::string>& notes, const common::TProgress& progress) {
  std::vector<TExportItem> items;
  items.reserve(questions.size());
  for (size_t i = 0; i < questions.size(); ++i) {
    common::Report(progress, i, questions.size());
    const TMechQuestion& q = *questions[i];
    const std::string number = std::to_string(i + 1);
    // Every note starts with the question's 1-based position in questions as %1.
    const auto note = [&](const char* text, std::initializer_list<std::string_view> more) {
      std::vector<std::string_view> args = {number};
      args.insert(args.end(), more);
      notes.push_back(common::Args(common::Tr("ExchangeQuestion", text), args));
    };
    size_t dropped = 0;
    TExportItem item;
    item.Number = i + 1;
    for (size_t slot = 0; slot < q.Answers.size(); ++slot) {
      if (q.Answers[slot].empty()) continue;
      // Correct is an index among the written answers: with slot A empty and slot C right, answers
      // B and C are written and Correct is 1.
      if (static_cast<int32_t>(slot) == q.CorrectAnswer) item.Correct = static_cast<int>(item.Answers.size());
      item.Answers.push_back(ExportAnswerPictures(ExportText(q.Answers[slot], dropped), slot, rules, pictureSource,
                                                  imagesDir, notes, item));
    }
    // A question left out keeps its position number, so the items that follow keep their own
    // numbers.
    if (item.Answers.empty()) {
      note(DUZ_TR_NOOP("ExchangeQuestion", "question %1 has no answers and was left out"), {});
      continue;
    }
    // Formats that need a right answer also need a choice of at least two answers. Others write a
    // question without one, with a note on what rules.WithoutRightAnswer says becomes of it.
    if (rules.NeedsRightAnswer && (item.Correct < 0 || item.Answers.size() < 2)) {
      if (item.Correct < 0)
        note(DUZ_TR_NOOP("ExchangeQuestion",
                         "question %1 has no correct answer, which %2 cannot hold, and was left out"),
             {rules.FormatName});
      else
        note(DUZ_TR_NOOP("ExchangeQuestion", "question %1 has one answer only, which %2 cannot hold, and was left out"),
             {rules.FormatName});
      continue;
    }
    if (item.Correct < 0)
      note(DUZ_TR_NOOP("ExchangeQuestion", "question %1 has no correct answer: %2"),
           {common::Tr("ExchangeQuestion", std::string(rules.WithoutRightAnswer).c_str())});
    // By now dropped also counts the control characters of the question text, so each question
    // gets one note.
    const std::string text = ExportText(q.Text, dropped);
    item.Name = NameFromText(text, i + 1);
    item.Category = CategoryOfTopics(q.Topics);
    for (int topic = 0; topic < TopicCount; ++topic)
      if (q.Topics & (1u << topic)) item.Tags.push_back(TopicName(topic));
    item.Text = text;
    // The picture's size comes from the record's rectangle, whose Right and Bottom TakePicture set
    // from 0,0.
    if (!q.PictureName.empty() && rules.Pictures == TPictureHome::phNone) {
      note(DUZ_TR_NOOP("ExchangeQuestion", "question %1: %2 holds no pictures; the question was written without %3"),
           {rules.FormatName, common::Win1252ToUtf8(q.PictureName)});
    } else if (!q.PictureName.empty()) {
      const std::string name = common::Win1252ToUtf8(q.PictureName);
      std::string why;
      if (std::optional<std::string> bytes = ReadImagesFolderPicture(name, imagesDir, why)) {
        item.PictureName = name;
        item.PictureBytes = std::move(*bytes);
        item.PictureWidth = q.PictureRect.Right;
        item.PictureHeight = q.PictureRect.Bottom;
        const std::string img = "<img src=\"" + std::string(pictureSource) + PercentEncode(name) + "\" width=\"" +
                                std::to_string(q.PictureRect.Right) + "\" height=\"" +
                                std::to_string(q.PictureRect.Bottom) + "\">";
        // phText wraps picture and text in the two-cell table that TakePicture unwraps on import,
        // and phBeforeText puts the img element first. Any other home keeps the text alone, while
        // the item still carries the picture's name, bytes and size.
        if (rules.Pictures == TPictureHome::phText)
          item.Text = std::string(PictureCellStart) + img + std::string(TextCellStart) + text + std::string(TableEnd);
        else if (rules.Pictures == TPictureHome::phBeforeText)
          item.Text = img + text;
      } else {
        note(DUZ_TR_NOOP("ExchangeQuestion", "question %1: its picture %2 %3; the question was written without it"),
             {name, why});
      }
    }
    if (dropped > 0)
      note(DUZ_TR_NOOP("ExchangeQuestion",
                       "question %1: %2 control character(s) that the file cannot hold were left out"),
           {std::to_string(dropped)});
    items.push_back(std::move(item));
  }
  // The final report shows the work as complete even when the last questions were left out.
  common::Report(progress, questions.size(), questions.size());
  return items;
}

}  // namespace questions
