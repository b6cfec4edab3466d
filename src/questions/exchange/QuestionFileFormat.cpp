// The program's own question files, read as one more exchange format: an import takes their
// questions as they are. Export writes them from the questions themselves, not from export items.
#include "questions/QuestionList.h"
#include "questions/exchange/ExchangeFormat.h"

namespace questions {
namespace {

TRecognition RecogniseQuestionFile(std::string_view data, const fs::path&) {
  if (data.size() < 4) return TRecognition::rNo;
  common::TByteReader in(data);
  return in.ReadU32() == QuestionFileMagic ? TRecognition::rCertain : TRecognition::rNo;
}

TImportResult Read(const TReadInput& input) {
  TImportResult result;
  for (auto& question : ReadQuestionFile(input.Data, input.File)) result.Questions.push_back({std::move(*question), {}});
  return result;
}

}  // namespace

const TExchangeCodec QuestionFileCodec{
    .Export = {TExchangeFormat::efQuestionFile, {}, {}, {}, ".vk"},
    .Recognise = RecogniseQuestionFile,
    .Read = Read,
};

}  // namespace questions
