#pragma once
// What the Moodle XML and GIFT readers and writers share: a question as the platform sees it
// (UTF-8 HTML texts, answers with grades, tags) and its conversion to and from a question record.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "questions/Exchange.h"

namespace questions {

// How a text of the file is to be read.
enum class TTextFormat { tfHtml, tfAuto, tfPlain, tfMarkdown };

// A question read from a file, before it is checked against what a question record holds.
struct TRawQuestion {
  struct TAnswer {
    std::string Text;       // UTF-8
    double Fraction = 0;    // percent of the grade: 100 right, 0 or less wrong
    TTextFormat Format = TTextFormat::tfHtml;
  };
  size_t Number = 0;
  std::string Name, Type;   // UTF-8; Type as the platform names it ("multichoice")
  std::string SkipReason;   // set by the reader when the question is not single-answer multiple choice
  TTextFormat Format = TTextFormat::tfHtml;
  std::string Text;         // UTF-8 in Format
  std::vector<TAnswer> Answers;
  std::vector<std::string> Tags;
};

// The bytes of the picture an img element's source refers to, or nothing when it is not there.
// A lookup may throw EPictureTooLarge rather than read a picture past MaxExchangePictureSize.
using TPictureLookup = std::function<std::optional<std::string>(std::string_view decodedSource)>;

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
  // The result, with one note for the tags that name no topic area.
  TImportResult Finish();

private:
  void Skip(const TRawQuestion& raw, std::string why);
  bool TakePicture(const TRawQuestion& raw, std::string& text, const TPictureLookup& lookup, TImportedQuestion& out);
  TImportResult result_;
  std::set<std::string> unknownTags_;
};

// A question as it is written to a file. Texts are UTF-8 HTML.
struct TExportItem {
  std::string Name;
  std::string Text;                  // the picture included, in the question pages' layout
  std::vector<std::string> Answers;  // the filled slots, in order
  int Correct = -1;                  // index into Answers
  std::vector<std::string> Tags;
  std::string PictureName;           // UTF-8; empty when there is no picture
  std::string PictureBytes;
};

// The items for questions, numbered from 1; pictureSource is what comes before a picture's
// URL-encoded name in its img element. Questions without answers are left out with a note, as
// are pictures missing from imagesDir.
std::vector<TExportItem> MakeExportItems(const std::vector<const TMechQuestion*>& questions,
                                         std::string_view pictureSource, const fs::path& imagesDir,
                                         std::vector<std::string>& notes);

// Text helpers, shared by both formats.
std::string PercentEncode(std::string_view utf8);
std::string PercentDecode(std::string_view text);
// "@@PLUGINFILE@@/x.png" or a relative path: a picture that travels with the file.
bool IsLocalPictureSource(std::string_view source);
// Every line break (CR LF, CR or LF) as LF.
std::string NormaliseLineBreaks(std::string_view text);
bool IsValidUtf8(std::string_view text);

constexpr std::string_view PluginFilePrefix = "@@PLUGINFILE@@/";

// The readers and writers of the two formats. fileName names the file in error messages.
TImportResult ReadMoodleXml(std::string_view data, std::string_view fileName);
std::string WriteMoodleXml(const std::vector<TExportItem>& items);
// GIFT pictures are files beside the GIFT file; lookup fetches them by their relative path.
TImportResult ReadGift(std::string_view data, std::string_view fileName, const TPictureLookup& lookup);
std::string WriteGift(const std::vector<TExportItem>& items);

}  // namespace questions
