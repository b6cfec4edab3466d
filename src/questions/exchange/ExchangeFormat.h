#pragma once
// The exchange formats, each one file behind one table: how a file of the format is recognised,
// how it is read and how questions are written in it. A new format is a new file with its entry,
// and a line in the table (ExchangeFormats.cpp).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Progress.h"
#include "questions/exchange/ExchangeQuestion.h"
#include "questions/exchange/ExchangeTypes.h"

namespace questions {

// How surely a file's bytes are of a format. The surest format wins; of two equally sure, the one
// earlier in the table.
enum class TRecognition { rNo, rGuess, rLikely, rCertain };

// A file to read: its bytes, its path (the pictures of some formats lie beside it) and its name
// for messages.
struct TReadInput {
  std::string_view Data;
  const fs::path& File;
  std::string_view FileName;
  const common::TProgress& Progress;
};

// Questions to write, as the format's rules made them, with the bank's name (a title) and the
// notes the writing adds to.
struct TWriteInput {
  const std::vector<TExportItem>& Items;
  std::string_view BankName;
  std::vector<std::string>& Notes;
  const common::TProgress& Progress;
};

struct TExchangeCodec {
  // Its names; Name is empty for a format that nothing is exported in.
  TExportFormat Export;
  // How surely data, the bytes of file, are of the format.
  TRecognition (*Recognise)(std::string_view data, const fs::path& file) = nullptr;
  // Nothing for a format that is recognised only to be refused (a web page's braces would pass
  // for GIFT) or that is never told from content.
  TImportResult (*Read)(const TReadInput& input) = nullptr;
  // The whole text of the file; nothing for a format that is only read.
  std::string (*Write)(const TWriteInput& input) = nullptr;
  TItemRules Items{};
  // What comes before a picture's URL-encoded name in an exported text (file is the export's).
  std::string (*PictureSource)(const fs::path& file) = nullptr;
  // The folder beside file where the format keeps its pictures; nothing when they are inside.
  fs::path (*PictureFolder)(const fs::path& file) = nullptr;
};

// Every format. Those that are exported come in the order vktool and the editor list them; of two
// formats equally sure of a file, the earlier wins.
std::span<const TExchangeCodec* const> ExchangeCodecs();
const TExchangeCodec& CodecOf(TExchangeFormat format);

// The formats' entries, each in its own file.
extern const TExchangeCodec QuestionFileCodec, MoodleXmlCodec, GiftCodec, AikenCodec, Qti12Codec, Qti21Codec, WebPageCodec;

// The readers and writers of the formats. fileName names the file in error messages; progress
// hears how far a reader got through data, or a writer through items.
TImportResult ReadMoodleXml(std::string_view data, std::string_view fileName, const common::TProgress& progress = {});
std::string WriteMoodleXml(const std::vector<TExportItem>& items, const common::TProgress& progress = {});
// GIFT pictures are files beside the GIFT file; lookup fetches them by their relative path.
TImportResult ReadGift(std::string_view data, std::string_view fileName, const TPictureLookup& lookup,
                       const common::TProgress& progress = {});
std::string WriteGift(const std::vector<TExportItem>& items, const common::TProgress& progress = {});
// The folder of pictures beside a GIFT file: "bank_images" for "bank.txt".
fs::path GiftPictureFolder(const fs::path& giftFile);
// Aiken holds plain one-line texts: a text with line breaks or markup is written as plain text,
// with a note naming its question.
bool LooksLikeAiken(std::string_view data);  // an ANSWER: line after an option line
TImportResult ReadAiken(std::string_view data, std::string_view fileName, const common::TProgress& progress = {});
std::string WriteAiken(const std::vector<TExportItem>& items, std::vector<std::string>& notes,
                       const common::TProgress& progress = {});
// IMS QTI: a content package (a zip file) or the XML alone, whose pictures lookup fetches by
// their relative paths. The writers give the package's bytes, titled title (UTF-8).
TImportResult ReadQti12(std::string_view data, std::string_view fileName, const TPictureLookup& lookup,
                        const common::TProgress& progress = {});
std::string WriteQti12(const std::vector<TExportItem>& items, std::string_view title, const common::TProgress& progress = {});
TImportResult ReadQti21(std::string_view data, std::string_view fileName, const TPictureLookup& lookup,
                        const common::TProgress& progress = {});
// A text whose markup QTI 2.1 cannot hold is written without it, with a note.
std::string WriteQti21(const std::vector<TExportItem>& items, std::string_view title, std::vector<std::string>& notes,
                       const common::TProgress& progress = {});
// A web page that any browser opens as it is: pictures inside as data URLs, its styles and its
// script inline, titled title (UTF-8). A picture that is no BMP, GIF, JPEG or PNG is left out,
// with a note.
std::string WriteWebPage(const std::vector<TExportItem>& items, std::string_view title, std::vector<std::string>& notes,
                         const common::TProgress& progress = {});

}  // namespace questions
