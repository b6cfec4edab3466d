#include "questions/exchange/Exchange.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "common/NewFiles.h"
#include "common/Translate.h"
#include "questions/QuestionList.h"
#include "questions/exchange/ExchangeFormat.h"
#include "questions/exchange/WebMarkup.h"

namespace questions {
namespace {

// File names compared as the images folder compares them: letter case ignored.
std::string FoldName(std::string_view win1252) { return common::Win1252ToLower(win1252); }

// The longest picture name written, in UTF-8 bytes: well inside the 255 that file systems allow,
// with room for the temporary name of an atomic save.
constexpr size_t MaxPictureNameBytes = 200;

// stem + suffix + ext (Windows-1252), with the stem shortened as far as the name needs to fit.
// An extension too long to be one counts as part of the stem.
std::string FittedName(std::string stem, const std::string& suffix, std::string ext) {
  if (ext.size() > 16) {
    stem += ext;
    ext.clear();
  }
  auto bytes = [&] { return common::Win1252ToUtf8(stem + suffix + ext).size(); };
  while (bytes() > MaxPictureNameBytes && stem.size() > 1) stem.pop_back();
  return stem + suffix + ext;
}

// The images folder's names, and the bytes of those already compared or written. What it writes
// is added to made, for the caller to keep once the whole work has succeeded.
class TPictureFolder {
public:
  TPictureFolder(const fs::path& folder, common::TNewFiles& made) : folder_(folder), made_(made) {
    made_.MakeFolder(folder_);
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
      names_.emplace(FoldName(common::Utf8ToWin1252(it->path().filename().string())), it->path().filename());
    if (ec) throw common::EFileError("Cannot read the folder \"" + folder_.string() + "\": " + ec.message());
  }

  // The name under which bytes are kept: wanted (shortened when it is too long for a file name),
  // or the first free "stem-N.ext" after it. A name taken by something that is no picture file
  // (a folder, a dangling link) counts as taken.
  std::string Store(const std::string& wanted, const std::string& bytes) {
    const fs::path asPath(common::Win1252ToUtf8(wanted));
    const std::string stem = common::Utf8ToWin1252(asPath.stem().string());
    const std::string ext = common::Utf8ToWin1252(asPath.extension().string());
    for (int n = 1;; ++n) {
      const std::string name = FittedName(stem, n == 1 ? "" : "-" + std::to_string(n), ext);
      const std::string key = FoldName(name);
      const auto found = names_.find(key);
      if (found == names_.end()) {
        const fs::path file = folder_ / common::Win1252ToUtf8(name);
        common::WriteFileAtomic(file, bytes);
        made_.Add(file);
        names_.emplace(key, file.filename());
        known_.emplace(key, bytes);
        return name;
      }
      if (Holds(key, found->second, bytes)) return name;
    }
  }

private:
  bool Holds(const std::string& key, const fs::path& name, const std::string& bytes) {
    auto known = known_.find(key);
    if (known == known_.end()) {
      std::optional<std::string> content;
      try {
        content = common::ReadRegularFile(folder_ / name, MaxExchangePictureSize);
      } catch (const common::EFileError&) {
      }
      known = known_.emplace(key, std::move(content)).first;
    }
    return known->second == bytes;
  }

  fs::path folder_;
  common::TNewFiles& made_;
  std::map<std::string, fs::path> names_;
  std::map<std::string, std::optional<std::string>> known_;
};

}  // namespace

EExchangeError::EExchangeError(std::string_view file, size_t line, const std::string& reason)
    : common::Exception(std::string(file) + (line ? ", line " + std::to_string(line) : std::string()) + ": " + reason) {}

namespace {

// The format that recognises the bytes of file most surely; nothing when none does.
const TExchangeCodec* Recognise(std::string_view data, const fs::path& file) {
  const TExchangeCodec* best = nullptr;
  TRecognition bestHow = TRecognition::rNo;
  for (const TExchangeCodec* codec : ExchangeCodecs()) {
    const TRecognition how = codec->Recognise ? codec->Recognise(data, file) : TRecognition::rNo;
    if (how > bestHow) {
      best = codec;
      bestHow = how;
    }
  }
  return best;
}

}  // namespace

TExchangeFormat DetectExchangeFormat(std::string_view data, const fs::path& file) {
  const TExchangeCodec* codec = Recognise(data, file);
  if (!codec || !codec->Read) throw EBadFile(file);
  return codec->Export.Format;
}

TImportResult ReadExchangeFile(const fs::path& file, const common::TProgress& progress) {
  const std::string name = common::BareFileName(file);
  // Platform files are parsed whole in memory, so their size is bounded; a question file is not.
  // Only a regular file is read: a device or a pipe would read without end or wait for ever.
  uint64_t limit = MaxExchangeFileSize;
  {
    common::TFileSource source(file, MaxQuestionFileBytes);
    if (source.Size() > limit) {
      common::TByteReader in(source, source.Size());
      if (in.ReadU32() != QuestionFileMagic)
        throw EExchangeError(name, 0,
                             common::Args(common::Tr("Exchange", "the file is larger than %1 MB"),
                                          {std::to_string(MaxExchangeFileSize >> 20)}));
      limit = source.Size();
    }
  }
  const std::string data = common::ReadRegularFile(file, limit);
  const TExchangeCodec& codec = CodecOf(DetectExchangeFormat(data, file));
  return codec.Read({data, file, name, progress});
}

namespace {

// The answer with the picture it shows under name shown under stored instead.
std::string RenamedAnswerPicture(std::string_view shown, const std::string& name, const std::string& stored) {
  const auto source = [](const std::string& win1252) {
    std::string attribute = "src=\"/Images/";
    AppendEscapedHtml(attribute, win1252);
    return attribute + '"';
  };
  const std::string from = source(name), to = source(stored);
  std::string answer(shown);
  for (size_t at = answer.find(from); at != std::string::npos; at = answer.find(from, at + to.size()))
    answer.replace(at, from.size(), to);
  return answer;
}

}  // namespace

void StorePictures(TImportResult& result, const fs::path& folder, common::TNewFiles& made,
                   const common::TProgress& progress) {
  size_t total = 0;
  for (const TImportedQuestion& imported : result.Questions)
    total += (imported.PictureBytes.empty() ? 0 : 1) + imported.AnswerPictures.size();
  std::optional<TPictureFolder> pictures;
  size_t stored = 0;
  const auto store = [&](const std::string& name, const std::string& bytes) {
    common::Report(progress, stored++, total);
    if (!pictures) pictures.emplace(folder, made);
    return pictures->Store(name, bytes);
  };
  for (TImportedQuestion& imported : result.Questions) {
    TMechQuestion& question = imported.Question;
    if (!imported.PictureBytes.empty()) question.PictureName = store(question.PictureName, imported.PictureBytes);
    for (TAnswerPicture& picture : imported.AnswerPictures) {
      const std::string name = store(picture.Name, picture.Bytes);
      if (name != picture.Name)
        question.Answers.Set(picture.Answer, RenamedAnswerPicture(question.Answers[picture.Answer], picture.Name, name));
      picture.Name = name;
    }
  }
}

std::optional<fs::path> PictureFolderOf(TExchangeFormat format, const fs::path& file) {
  const TExchangeCodec& codec = CodecOf(format);
  if (!codec.PictureFolder) return std::nullopt;
  return codec.PictureFolder(file);
}

namespace {

// Whether the file holds exactly these bytes; one that cannot be read does not.
bool HoldsExactly(const fs::path& file, const std::string& bytes) {
  try {
    return common::ReadRegularFile(file, bytes.size()) == bytes;
  } catch (const common::Exception&) {
    return false;
  }
}

// An export reads the questions and their pictures, then writes its text: each is half the work.
common::TProgress HalfOf(const common::TProgress& progress, size_t half) {
  if (!progress) return {};
  return [&progress, half](size_t done, size_t total) { common::Report(progress, half * total + done, 2 * total); };
}

}  // namespace

TExportResult ExportQuestions(const std::vector<const TMechQuestion*>& questions, TExchangeFormat format,
                              const fs::path& file, const fs::path& imagesDir, const common::TProgress& progress,
                              std::string_view bankName) {
  TExportResult result;
  if (format == TExchangeFormat::efQuestionFile) {
    common::Report(progress, 0, questions.size());
    common::WriteFileAtomic(file, WriteQuestionFile(questions));
    result.Written = questions.size();
    return result;
  }
  const TExchangeCodec& codec = CodecOf(format);
  const std::vector<TExportItem> items =
      MakeExportItems(questions, codec.Items, codec.PictureSource ? codec.PictureSource(file) : std::string(),
                      imagesDir, result.Notes, HalfOf(progress, 0));
  // The whole text is made before anything is written, so that a Cancel finds nothing to undo.
  const std::string text = codec.Write({items, bankName, result.Notes, HalfOf(progress, 1)});
  result.Written = items.size();
  if (!codec.PictureFolder) {
    common::WriteFileAtomic(file, text);
    return result;
  }
  // The pictures go first: the file never refers to a picture that is not there. A failure
  // takes away the pictures and the folder that were new.
  std::map<std::string, const std::string*> pictures;
  for (const TExportItem& item : items) {
    if (!item.PictureName.empty()) pictures.emplace(item.PictureName, &item.PictureBytes);
    for (const TExportItem::TAnswerPicture& picture : item.AnswerPictures) pictures.emplace(picture.Name, &picture.Bytes);
  }
  const fs::path folder = codec.PictureFolder(file);
  common::TNewFiles made;
  if (!pictures.empty()) made.MakeFolder(folder);
  for (const auto& [name, bytes] : pictures) {
    std::error_code ec;
    const fs::path picture = folder / name;
    const bool existed = fs::exists(fs::symlink_status(picture, ec));
    // An earlier export of the same picture is simply written again; anything else is said.
    if (existed && !HoldsExactly(picture, *bytes))
      result.Notes.push_back(common::Args(common::Tr("Exchange", "%1 held another file, which was replaced"),
                                          {common::BareFileName(folder) + "/" + name}));
    common::WriteFileAtomic(picture, *bytes);
    if (!existed) made.Add(picture);
  }
  common::WriteFileAtomic(file, text);
  made.Keep();
  return result;
}

}  // namespace questions
