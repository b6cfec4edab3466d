#pragma once
// What the exchange with learning platforms speaks of, for the formats and those who use them:
// the formats, the limits on what is read, the errors, and what an import brings in.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Exception.h"
#include "questions/MechQuestion.h"

namespace questions {

namespace fs = std::filesystem;

enum class TExchangeFormat { efQuestionFile, efMoodleXml, efGift, efAiken, efQti12, efQti21, efWebPage };

// A format that questions are exported in, as the editor's save dialog and vktool's --format
// name it.
struct TExportFormat {
  TExchangeFormat Format;
  std::string_view Name;         // vktool's --format: "moodle-xml"
  std::string_view DialogTitle;  // "Export questions as Moodle XML"
  std::string_view FileKind;     // the save dialog's filter: "Moodle XML"
  std::string_view Extension;    // ".xml"
};
// Larger files are refused before anything is parsed.
constexpr size_t MaxExchangeFileSize = size_t{256} << 20;
// A picture larger than this is not taken in, nor written out, whatever the format: the question
// goes without it, and the import or export says so.
constexpr size_t MaxExchangePictureSize = size_t{16} << 20;

// A file that cannot be read as the format it claims to be: "bank.xml, line 12: reason".
class EExchangeError : public common::Exception {
public:
  EExchangeError(std::string_view file, size_t line, const std::string& reason);
};

// A picture shown inside an answer of a question: its img elements refer to it as
// "/Images/" + Name, where the question pages find the question's own picture.
struct TAnswerPicture {
  size_t Answer = 0;  // the answer's slot
  std::string Name;   // Windows-1252
  std::string Bytes;
};

// A question that came in, with the bytes of its picture (empty when it has none) and of the
// pictures inside its answers.
struct TImportedQuestion {
  TMechQuestion Question;
  std::string PictureBytes;
  std::vector<TAnswerPicture> AnswerPictures = {};
};

// A question of the file that has no place in a question record. Texts are UTF-8.
struct TSkippedQuestion {
  size_t Number = 0;  // its position among the file's questions, from 1
  std::string Name, Type, Why;
};

struct TImportResult {
  std::vector<TImportedQuestion> Questions;
  std::vector<TSkippedQuestion> Skipped;
  std::vector<std::string> Notes;  // what came in changed or left out, UTF-8
};

// "question 3 "Gear ratio" (truefalse): why"
std::string DescribeSkipped(const TSkippedQuestion& skipped);

}  // namespace questions
