#include "questions/Exchange.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "common/NewFiles.h"
#include "questions/ExchangeQuestion.h"
#include "questions/QuestionList.h"

namespace questions {
namespace {

// The start of a UTF-16 text with a byte order mark, as far as it is ASCII; other text unchanged.
std::string AsciiStart(std::string_view data) {
  const bool little = data.starts_with("\xFF\xFE"), big = data.starts_with("\xFE\xFF");
  if (!little && !big) return std::string(data.substr(0, 256));
  std::string ascii;
  for (size_t i = 2; i + 1 < data.size() && ascii.size() < 256; i += 2) {
    const char low = data[little ? i : i + 1], high = data[little ? i + 1 : i];
    if (high != 0 || (low & 0x80)) break;
    ascii += low;
  }
  return ascii;
}

// The start of a text as far as it is ASCII, without a byte order mark and the white space before it.
std::string TextStart(std::string_view bytes) {
  std::string start = AsciiStart(bytes);
  size_t from = start.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (from < start.size() && (start[from] == ' ' || start[from] == '\t' || start[from] == '\r' || start[from] == '\n'))
    ++from;
  return start.substr(from);
}

// XML in UTF-8 or, with a byte order mark, in UTF-16 (which the XML reader decodes itself).
bool StartsWithMarkup(std::string_view bytes) {
  const std::string start = TextStart(bytes);
  return start.starts_with("<?xml") || start.starts_with("<quiz") || start.starts_with("<!--");
}

// A web page (the quiz pages this program writes among them): no bank, though the braces of its
// styles would pass for GIFT.
bool LooksLikeWebPage(std::string_view bytes) {
  std::string start = TextStart(bytes).substr(0, 14);
  for (char& ch : start) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return start.starts_with("<!doctype html") || start.starts_with("<html");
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

TExchangeFormat DetectExchangeFormat(std::string_view data, const fs::path& file) {
  if (data.size() >= 4 && data.substr(0, 4) == std::string_view("\x67\x2F\x01\x00", 4)) return TExchangeFormat::efQuestionFile;
  if (StartsWithMarkup(data)) return TExchangeFormat::efMoodleXml;
  if (LooksLikeWebPage(data)) throw EBadFile(file);
  if (data.find('\0') == std::string_view::npos && LooksLikeAiken(data)) return TExchangeFormat::efAiken;
  if (LooksLikeGift(data)) return TExchangeFormat::efGift;
  throw EBadFile(file);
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
        throw EExchangeError(name, 0, "the file is larger than " + std::to_string(MaxExchangeFileSize >> 20) + " MB");
      limit = source.Size();
    }
  }
  const std::string data = common::ReadRegularFile(file, limit);
  switch (DetectExchangeFormat(data, file)) {
    case TExchangeFormat::efQuestionFile: {
      TImportResult result;
      for (auto& question : ReadQuestionFile(data, file)) result.Questions.push_back({std::move(*question), {}});
      return result;
    }
    case TExchangeFormat::efMoodleXml:
      return ReadMoodleXml(data, name, progress);
    case TExchangeFormat::efAiken:
      return ReadAiken(data, name, progress);
    case TExchangeFormat::efGift:
    case TExchangeFormat::efWebPage:  // written only, never told from a file's content
      break;
  }
  const fs::path folder = file.parent_path();
  return ReadGift(data, name, [&folder](std::string_view source) { return PictureBeside(folder, source); }, progress);
}

void StorePictures(TImportResult& result, const fs::path& folder, common::TNewFiles& made,
                   const common::TProgress& progress) {
  const auto total = static_cast<size_t>(std::count_if(result.Questions.begin(), result.Questions.end(),
                                                       [](const TImportedQuestion& q) { return !q.PictureBytes.empty(); }));
  std::optional<TPictureFolder> pictures;
  size_t stored = 0;
  for (TImportedQuestion& imported : result.Questions) {
    if (imported.PictureBytes.empty()) continue;
    common::Report(progress, stored++, total);
    if (!pictures) pictures.emplace(folder, made);
    imported.Question.PictureName = pictures->Store(imported.Question.PictureName, imported.PictureBytes);
  }
}

fs::path GiftPictureFolder(const fs::path& giftFile) {
  return giftFile.parent_path() / (giftFile.stem().string() + "_images");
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

std::span<const TExportFormat> ExportFormats() {
  static constexpr TExportFormat formats[] = {
      {TExchangeFormat::efMoodleXml, "moodle-xml", "Export questions as Moodle XML", "Moodle XML", ".xml"},
      {TExchangeFormat::efGift, "gift", "Export questions as GIFT", "GIFT text", ".txt"},
      {TExchangeFormat::efAiken, "aiken", "Export questions as Aiken", "Aiken text", ".txt"},
      {TExchangeFormat::efWebPage, "web", "Export questions as a web page", "Web page", ".html"},
  };
  return formats;
}

const TExportFormat& ExportFormatOf(TExchangeFormat format) {
  for (const TExportFormat& entry : ExportFormats())
    if (entry.Format == format) return entry;
  throw std::logic_error("no export format for a question file");
}

namespace {

// What comes before a picture's URL-encoded name in an exported text: Moodle XML carries the
// picture inside the file, GIFT in the folder beside it; Aiken and the web page put none in the
// text.
std::string PictureSourceOf(TExchangeFormat format, const fs::path& file) {
  switch (format) {
    case TExchangeFormat::efMoodleXml: return std::string(PluginFilePrefix);
    case TExchangeFormat::efGift: return PercentEncode(GiftPictureFolder(file).filename().string()) + "/";
    default: return {};
  }
}

// The whole text of the file in format.
std::string WriteItems(TExchangeFormat format, const std::vector<TExportItem>& items, std::string_view bankName,
                       std::vector<std::string>& notes, const common::TProgress& progress) {
  switch (format) {
    case TExchangeFormat::efMoodleXml: return WriteMoodleXml(items, progress);
    case TExchangeFormat::efGift: return WriteGift(items, progress);
    case TExchangeFormat::efAiken: return WriteAiken(items, notes, progress);
    case TExchangeFormat::efWebPage: return WriteWebPage(items, bankName, notes, progress);
    case TExchangeFormat::efQuestionFile: break;
  }
  throw std::logic_error("a question file is not written from export items");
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
  const std::vector<TExportItem> items =
      MakeExportItems(questions, format, PictureSourceOf(format, file), imagesDir, result.Notes, HalfOf(progress, 0));
  // The whole text is made before anything is written, so that a Cancel finds nothing to undo.
  const std::string text = WriteItems(format, items, bankName, result.Notes, HalfOf(progress, 1));
  result.Written = items.size();
  if (format != TExchangeFormat::efGift) {
    common::WriteFileAtomic(file, text);
    return result;
  }
  // The pictures go first: the file never refers to a picture that is not there. A failure
  // takes away the pictures and the folder that were new.
  std::map<std::string, const std::string*> pictures;
  for (const TExportItem& item : items)
    if (!item.PictureName.empty()) pictures.emplace(item.PictureName, &item.PictureBytes);
  const fs::path folder = GiftPictureFolder(file);
  common::TNewFiles made;
  if (!pictures.empty()) made.MakeFolder(folder);
  for (const auto& [name, bytes] : pictures) {
    std::error_code ec;
    const fs::path picture = folder / name;
    const bool existed = fs::exists(fs::symlink_status(picture, ec));
    // An earlier export of the same picture is simply written again; anything else is said.
    if (existed && !HoldsExactly(picture, *bytes))
      result.Notes.push_back(common::BareFileName(folder) + "/" + name + " held another file, which was replaced");
    common::WriteFileAtomic(picture, *bytes);
    if (!existed) made.Add(picture);
  }
  common::WriteFileAtomic(file, text);
  made.Keep();
  return result;
}

}  // namespace questions
