#pragma once
// What the Moodle XML, GIFT and Aiken readers and writers share: a question as the platform sees
// it (UTF-8 texts, answers with grades, tags, its category) and its conversion to and from a
// question record.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/Progress.h"
#include "common/Translate.h"
#include "questions/exchange/ExchangeTypes.h"

namespace questions {

// How a text of the file is to be read.
enum class TTextFormat { tfHtml, tfAuto, tfPlain, tfMarkdown };

// The bytes of the picture an img element's source refers to, or nothing when it is not there.
// A lookup may throw EPictureTooLarge rather than read a picture past MaxExchangePictureSize.
using TPictureLookup = std::function<std::optional<std::string>(std::string_view decodedSource)>;

// A question read from a file, before it is checked against what a question record holds.
struct TRawQuestion {
  struct TAnswer {
    std::string Text;       // UTF-8
    double Fraction = 0;    // percent of the grade: 100 right, 0 or less wrong
    TTextFormat Format = TTextFormat::tfHtml;
    TPictureLookup Pictures = {};  // its own pictures; nothing when they are the question's
  };
  size_t Number = 0;
  std::string Name, Type;   // UTF-8; Type as the platform names it ("multichoice")
  std::string SkipReason;   // set by the reader when the question is not single-answer multiple choice
  TTextFormat Format = TTextFormat::tfHtml;
  std::string Text;         // UTF-8 in Format
  std::vector<TAnswer> Answers;
  std::vector<std::string> Tags;
  std::string Category;            // the platform's category path ("$course$/Mechanisms/Gears"), UTF-8
  // The file lets several answers be chosen; it fits a question record when one answer alone
  // gives the full mark.
  bool SeveralMayBeChosen = false;
  size_t AnswersWithFeedback = 0;  // feedback that a question record cannot hold
  bool GeneralFeedback = false;
};

class EPictureTooLarge : public common::Exception {
public:
  using common::Exception::Exception;
};

// Gathers what a reader finds into an import result.
class TImportCollector {
public:
  // Turns raw into a question record, or lists it as skipped. Its picture is the img element whose
  // source is a file travelling with the exchange (see IsLocalPictureSource).
  void Add(TRawQuestion raw, const TPictureLookup& lookup);
  void Note(std::string note) { result_.Notes.push_back(std::move(note)); }
  // The result, with one note for the tags that name no topic area and one for the feedback that
  // was not kept.
  TImportResult Finish();

private:
  void Skip(const TRawQuestion& raw, std::string why);
  bool TakePicture(const TRawQuestion& raw, std::string& text, const TPictureLookup& lookup, TImportedQuestion& out);
  void TakeAnswerPictures(const TRawQuestion& raw, size_t slot, std::string& text, const TPictureLookup& lookup,
                          TImportedQuestion& out);
  uint16_t TopicsOf(const TRawQuestion& raw);
  TImportResult result_;
  std::set<std::string> unknownTags_;
  size_t answersWithFeedback_ = 0, questionsWithGeneralFeedback_ = 0;
};

// The topic area that a category path names by its last part ("$course$/Mechanisms/Gears": Gears,
// letter case ignored), or -1.
int TopicOfCategory(std::string_view path);
// The category a question is exported in: "$course$/Mechanisms/" and its first topic area's name,
// or "$course$/Mechanisms" when it has none.
std::string CategoryOfTopics(uint16_t topics);

// A question as it is written to a file. Texts are UTF-8 HTML.
struct TExportItem {
  size_t Number = 0;                 // its position among the questions given to the export, from 1
  std::string Name;
  std::string Category;
  std::string Text;                  // the picture included, in the question pages' layout, but
                                     // for a web page
  std::vector<std::string> Answers;  // the filled slots, in order
  int Correct = -1;                  // index into Answers
  std::vector<std::string> Tags;
  std::string PictureName;           // UTF-8; empty when there is no picture
  std::string PictureBytes;
  // The pictures the answers show, referred to as the question's picture is.
  struct TAnswerPicture {
    size_t Answer = 0;  // index into Answers
    std::string Name;   // UTF-8
    std::string Bytes;
  };
  std::vector<TAnswerPicture> AnswerPictures;
  int PictureWidth = 0, PictureHeight = 0;  // as the question pages show it
};

// Where a format keeps a question's picture.
enum class TPictureHome {
  phNone,  // nowhere: the question is written without it, with a note
  phText,  // an img element in the text refers to it, in the question pages' layout
  phBeforeText,  // an img element before the text refers to it
  phPage,  // the writer places it itself: the text holds none
};

// What a format holds of the questions given to an export.
struct TItemRules {
  std::string_view FormatName;  // in notes: "Aiken holds no pictures"
  TPictureHome Pictures = TPictureHome::phText;
  // A question without a right answer, or with one answer only, is left out with a note.
  bool NeedsRightAnswer = false;
  // What a question without a right answer becomes, for its note.
  std::string_view WithoutRightAnswer = DUZ_TR_NOOP("ExchangeQuestion", "every answer is marked wrong");
};

// The items for questions, numbered from 1, as a format with rules holds them; pictureSource is
// what comes before a picture's URL-encoded name in its img element. Questions without answers
// are left out with a note, as are pictures missing from imagesDir.
std::vector<TExportItem> MakeExportItems(const std::vector<const TMechQuestion*>& questions, const TItemRules& rules,
                                         std::string_view pictureSource, const fs::path& imagesDir,
                                         std::vector<std::string>& notes, const common::TProgress& progress = {});

// Text helpers, shared by the formats.
std::string PercentEncode(std::string_view utf8);
std::string PercentDecode(std::string_view text);
// The path that a relative URL names, decoded: without its query or fragment ("a%23b.png?v=2" is
// "a#b.png").
std::string UrlPath(std::string_view url);
// Reads the attributes of a tag from html[pos], just after its name, giving each name and its
// value as written (quotes taken off, references not resolved) to take. Returns the position after
// the closing '>', or npos when the tag does not close.
size_t ReadTagAttributes(std::string_view html, size_t pos,
                         const std::function<void(std::string_view name, std::string_view value)>& take);
// The picture at source, a path relative to folder (after "@@PLUGINFILE@@/" or
// "$IMS-CC-FILEBASE$/"), for the formats whose pictures lie beside their file. Paths that leave
// folder are not followed. Throws EPictureTooLarge.
std::optional<std::string> PictureBeside(const fs::path& folder, std::string_view source);
// The pictures beside file, in its folder, by PictureBeside.
TPictureLookup PicturesBeside(const fs::path& file);
// "@@PLUGINFILE@@/x.png" or a relative path: a picture that travels with the file.
bool IsLocalPictureSource(std::string_view source);
// The first line of data, taken off it. Lines end in LF, CR LF or a lone CR (old Mac editors);
// files that mix them are read line by line all the same.
std::string_view TakeLine(std::string_view& data);
// Every line break (CR LF, CR or LF) as LF.
std::string NormaliseLineBreaks(std::string_view text);
bool IsValidUtf8(std::string_view text);
// The start of a file's text (a UTF-16 text read as such, see AsciiStart), without a byte order
// mark and the white space before it: what recognises a format.
std::string TextStart(std::string_view bytes);
// Whether a text is UTF-16: with a byte order mark, or starting with '<' in UTF-16.
bool IsUtf16(std::string_view data);
// The first limit characters of a text, UTF-16 decoded (its characters outside ASCII as '?'); any
// other text as it is.
std::string AsciiStart(std::string_view data, size_t limit);
// A code point as UTF-8; a surrogate or a value past U+10FFFF as U+FFFD.
std::string Utf8Of(char32_t ch);
// An HTML text (UTF-8) as one line of plain text: line breaks and the tags that break lines
// become spaces, other tags nothing, entities their characters, runs of spaces one space.
// changed is set when there was markup or a line break.
std::string PlainTextLine(std::string_view html, bool& changed);
// Markdown as HTML: & < > escaped, *emphasis* and **strong** (or with _) as em and strong
// elements. Line breaks stay as they are.
std::string MarkdownToHtml(std::string_view markdown);

constexpr std::string_view PluginFilePrefix = "@@PLUGINFILE@@/";

}  // namespace questions
