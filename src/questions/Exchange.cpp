#include "questions/Exchange.h"

#include <map>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "questions/ExchangeQuestion.h"
#include "questions/QuestionList.h"

namespace questions {
namespace {

bool StartsWithMarkup(std::string_view data) {
  if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
  while (!data.empty() && (data.front() == ' ' || data.front() == '\t' || data.front() == '\r' || data.front() == '\n'))
    data.remove_prefix(1);
  return data.starts_with("<?xml") || data.starts_with("<quiz") || data.starts_with("<!--");
}

bool LooksLikeGift(std::string_view data) {
  if (data.find('\0') != std::string_view::npos) return false;
  if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
  while (!data.empty() && (data.front() == ' ' || data.front() == '\t' || data.front() == '\r' || data.front() == '\n'))
    data.remove_prefix(1);
  return data.find('{') != std::string_view::npos || data.starts_with("::") || data.starts_with("//") ||
         data.starts_with("$CATEGORY:");
}

// A GIFT file's pictures lie in or below its own folder; other paths are not followed.
std::optional<std::string> PictureBeside(const fs::path& folder, std::string_view source) {
  if (source.starts_with(PluginFilePrefix)) source.remove_prefix(PluginFilePrefix.size());
  const fs::path relative(source);
  if (relative.empty() || relative.is_absolute()) return std::nullopt;
  for (const fs::path& part : relative)
    if (part == "..") return std::nullopt;
  const fs::path file = common::ResolvePathNoCase(folder / relative);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > MaxExchangePictureSize || ec) return std::nullopt;
  return common::ReadWholeFile(file);
}

// A folder for pictures, made when missing; a failure is told the way file errors are.
void MakeFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw common::EFileError("Cannot make the folder \"" + folder.string() + "\": " + ec.message());
}

// File names compared as the images folder compares them: letter case ignored.
std::string FoldName(std::string_view win1252) { return common::Win1252ToLower(win1252); }

// The images folder's names, and the bytes of those already compared or written.
class TPictureFolder {
public:
  explicit TPictureFolder(const fs::path& folder) : folder_(folder) {
    MakeFolder(folder_);
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
      names_.emplace(FoldName(common::Utf8ToWin1252(it->path().filename().string())), it->path().filename());
    if (ec) throw common::EFileError("Cannot read the folder \"" + folder_.string() + "\": " + ec.message());
  }

  // The name under which bytes are kept: wanted, or the first free "stem-N.ext" after it.
  std::string Store(const std::string& wanted, const std::string& bytes) {
    const fs::path asPath(common::Win1252ToUtf8(wanted));
    const std::string stem = common::Utf8ToWin1252(asPath.stem().string());
    const std::string ext = common::Utf8ToWin1252(asPath.extension().string());
    for (int n = 1;; ++n) {
      const std::string name = n == 1 ? wanted : stem + "-" + std::to_string(n) + ext;
      const std::string key = FoldName(name);
      const auto found = names_.find(key);
      if (found == names_.end()) {
        const fs::path file = folder_ / common::Win1252ToUtf8(name);
        common::WriteFileAtomic(file, bytes);
        names_.emplace(key, file.filename());
        known_.emplace(key, bytes);
        return name;
      }
      auto known = known_.find(key);
      if (known == known_.end()) known = known_.emplace(key, common::ReadWholeFile(folder_ / found->second)).first;
      if (known->second == bytes) return name;
    }
  }

private:
  fs::path folder_;
  std::map<std::string, fs::path> names_;
  std::map<std::string, std::string> known_;
};

}  // namespace

EExchangeError::EExchangeError(std::string_view file, size_t line, const std::string& reason)
    : common::Exception(std::string(file) + (line ? ", line " + std::to_string(line) : std::string()) + ": " + reason) {}

TExchangeFormat DetectExchangeFormat(std::string_view data, const fs::path& file) {
  if (data.size() >= 4 && data.substr(0, 4) == std::string_view("\x67\x2F\x01\x00", 4)) return TExchangeFormat::efQuestionFile;
  if (StartsWithMarkup(data)) return TExchangeFormat::efMoodleXml;
  if (LooksLikeGift(data)) return TExchangeFormat::efGift;
  throw EBadFile(file);
}

TImportResult ReadExchangeFile(const fs::path& file) {
  const std::string name = common::BareFileName(file);
  std::error_code ec;
  const uintmax_t size = fs::file_size(file, ec);
  // Platform files are parsed whole in memory, so their size is bounded; a question file is not.
  if (!ec && size > MaxExchangeFileSize) {
    common::TFileSource source(file);
    common::TByteReader in(source, source.Size());
    if (in.ReadU32() != QuestionFileMagic)
      throw EExchangeError(name, 0, "the file is larger than " + std::to_string(MaxExchangeFileSize >> 20) + " MB");
  }
  const std::string data = common::ReadWholeFile(file);
  switch (DetectExchangeFormat(data, file)) {
    case TExchangeFormat::efQuestionFile: {
      TImportResult result;
      for (auto& question : ReadQuestionFile(data, file)) result.Questions.push_back({std::move(*question), {}});
      return result;
    }
    case TExchangeFormat::efMoodleXml:
      return ReadMoodleXml(data, name);
    case TExchangeFormat::efGift:
      break;
  }
  const fs::path folder = file.parent_path();
  return ReadGift(data, name, [&folder](std::string_view source) { return PictureBeside(folder, source); });
}

void StorePictures(TImportResult& result, const fs::path& folder) {
  std::optional<TPictureFolder> pictures;
  for (TImportedQuestion& imported : result.Questions) {
    if (imported.PictureBytes.empty()) continue;
    if (!pictures) pictures.emplace(folder);
    imported.Question.PictureName = pictures->Store(imported.Question.PictureName, imported.PictureBytes);
  }
}

fs::path GiftPictureFolder(const fs::path& giftFile) {
  return giftFile.parent_path() / (giftFile.stem().string() + "_images");
}

TExportResult ExportQuestions(const std::vector<const TMechQuestion*>& questions, TExchangeFormat format,
                              const fs::path& file, const fs::path& imagesDir) {
  TExportResult result;
  if (format == TExchangeFormat::efMoodleXml) {
    const std::vector<TExportItem> items = MakeExportItems(questions, PluginFilePrefix, imagesDir, result.Notes);
    common::WriteFileAtomic(file, WriteMoodleXml(items));
    result.Written = items.size();
  } else if (format == TExchangeFormat::efGift) {
    const fs::path folder = GiftPictureFolder(file);
    const std::vector<TExportItem> items =
        MakeExportItems(questions, PercentEncode(folder.filename().string()) + "/", imagesDir, result.Notes);
    // The pictures go first: the file never refers to a picture that is not there.
    std::map<std::string, const std::string*> pictures;
    for (const TExportItem& item : items)
      if (!item.PictureName.empty()) pictures.emplace(item.PictureName, &item.PictureBytes);
    if (!pictures.empty()) MakeFolder(folder);
    for (const auto& [name, bytes] : pictures) common::WriteFileAtomic(folder / name, *bytes);
    common::WriteFileAtomic(file, WriteGift(items));
    result.Written = items.size();
  } else {
    common::WriteFileAtomic(file, WriteQuestionFile(questions));
    result.Written = questions.size();
  }
  return result;
}

}  // namespace questions
