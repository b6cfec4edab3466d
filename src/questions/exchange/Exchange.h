#pragma once
// Exchange with learning platforms: question banks written as Moodle XML, GIFT or Aiken and read
// back from them (and from question files). Only single-answer multiple-choice questions with up
// to five answers fit a question record; every other question of a file is skipped and listed.
// A category whose last part names a topic area gives its questions that topic area, and a
// question is exported in the category of its first topic area.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/NewFiles.h"
#include "common/Progress.h"
#include "questions/exchange/ExchangeTypes.h"

namespace questions {

// Every export format, in the order the editor's menu lists them.
std::span<const TExportFormat> ExportFormats();
// The entry of format; a question file has none, and asking for it is a programming error.
const TExportFormat& ExportFormatOf(TExchangeFormat format);

// The format of a file's bytes: a question file by its identifying value, Moodle XML by its
// markup, Aiken by its ANSWER: lines, GIFT by its question syntax. Throws EBadFile naming file
// when it is none of them.
TExchangeFormat DetectExchangeFormat(std::string_view data, const fs::path& file);

// Reads a file of any of the formats. Nothing is written: pictures stay in memory until
// StorePictures. Throws EBadFile, EExchangeError or common::EFileError, and whatever progress
// throws to stop the work (common::ECancelled).
TImportResult ReadExchangeFile(const fs::path& file, const common::TProgress& progress = {});

// Writes the questions' pictures into folder. A picture never replaces a different picture of the
// same name (letter case ignored), nor anything else of that name: it gets a free name
// ("lever-2.png"), shortened when it is too long for a file name, and the question follows. The
// same bytes under the same name are not written again. The files and folders made are added to
// made: until it is kept, a failure of the import takes them away again.
void StorePictures(TImportResult& result, const fs::path& folder, common::TNewFiles& made,
                   const common::TProgress& progress = {});

struct TExportResult {
  size_t Written = 0;              // questions in the file
  std::vector<std::string> Notes;  // questions left out or changed, UTF-8
};

// Writes questions to file as Moodle XML (pictures embedded), GIFT (pictures copied into a
// folder beside the file, see PictureFolderOf), Aiken (no pictures) or a web page that any
// browser opens (pictures inside, titled bankName), every file whole or not at all. Pictures are
// read from imagesDir. Throws common::EFileError when a file cannot be written; when progress
// throws, nothing new is left behind.
TExportResult ExportQuestions(const std::vector<const TMechQuestion*>& questions, TExchangeFormat format,
                              const fs::path& file, const fs::path& imagesDir, const common::TProgress& progress = {},
                              std::string_view bankName = {});

// The folder beside an exported file where its format keeps the pictures ("bank_images" for a
// GIFT "bank.txt"), or nothing when they are inside the file or not kept.
std::optional<fs::path> PictureFolderOf(TExchangeFormat format, const fs::path& file);

}  // namespace questions
