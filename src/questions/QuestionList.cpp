/*
 * Reads and writes question files: a magic value, an int32 question count, then one record per
 * question from TMechQuestion::SaveToStream. Strict reading turns truncation or an impossible
 * count into EBadFile. Salvage keeps the records read before the first damaged one and reports
 * where that damage starts. TQuestionList owns the entries and tracks the document state. Loading
 * and importing build the full result before touching the list, so a failed read leaves it
 * unchanged.
 */
#include "questions/QuestionList.h"

#include "common/ByteStream.h"
#include "common/Files.h"
#include "common/Translate.h"

namespace questions {
namespace {

// The smallest record: topics, correct answer, rectangle, two empty strings and an answer count.
constexpr size_t MinimumRecordSize = 2 + 4 + 16 + 4 + 4 + 4;

// Each record takes at least 2+4+16+4+4+4 = 34 bytes, so with 340 bytes left, a count above 10 is
// refused before anything is allocated.
TQuestions ReadQuestions(common::TByteReader& in, const fs::path& file) {
  try {
    if (in.ReadU32() != QuestionFileMagic) throw EBadFile(file);
    const int32_t count = in.ReadI32();
    if (count < 0 || count > MaxQuestionCount || static_cast<uint64_t>(count) > in.Remaining() / MinimumRecordSize)
      throw EBadFile(file);
    TQuestions questions;  // grows with the records read, never ahead of them
    for (int32_t i = 0; i < count; ++i) {
      // A blank question skips the default text and five slots that LoadFromStream would overwrite
      // anyway.
      auto question = std::make_unique<TMechQuestion>(TMechQuestion::TBlank{});
      question->LoadFromStream(in);
      questions.push_back(std::move(question));
    }
    return questions;
  } catch (const common::ETruncated&) {
    throw EBadFile(file);
  } catch (const std::bad_alloc&) {
    throw EBadFile(file);
  }
}

// Reads the file in pieces: a large bank is never held twice in memory.
TQuestions ReadQuestionFileAt(const fs::path& path) {
  common::TFileSource source(path, MaxQuestionFileBytes);
  common::TByteReader in(source, source.Size());
  return ReadQuestions(in, path);
}

}  // namespace

TSalvage SalvageQuestionFile(std::string_view data, const fs::path& file) {
  common::TByteReader in(data);
  TSalvage salvage;
  try {
    // A wrong magic value, or fewer than 4 bytes, is not a question file at all: it throws rather
    // than salvaging.
    if (in.ReadU32() != QuestionFileMagic) throw EBadFile(file);
  } catch (const common::ETruncated&) {
    throw EBadFile(file);
  }
  salvage.DamageOffset = in.Position();
  // The magic value is there but the count is not: the result is damaged at offset 4 and holds no
  // questions.
  if (in.Remaining() < 4) {
    salvage.Damaged = true;
    return salvage;
  }
  salvage.Claimed = in.ReadI32();
  // A count that cannot be right is damage too; the records after it may still read.
  salvage.ClaimValid = salvage.Claimed >= 0 && salvage.Claimed <= MaxQuestionCount &&
                       static_cast<uint64_t>(salvage.Claimed) <= in.Remaining() / MinimumRecordSize;
  // When the count cannot be trusted, records are read until the data ends, up to MaxQuestionCount
  // of them.
  const uint64_t wanted = salvage.ClaimValid ? static_cast<uint64_t>(salvage.Claimed) : uint64_t{MaxQuestionCount};
  while (salvage.Questions.size() < wanted) {
    // Set before each record, so when a record fails, DamageOffset points at its first byte.
    salvage.DamageOffset = in.Position();
    // Only an untrusted count may stop at a clean end. With a valid count, running out of data
    // fails inside LoadFromStream and marks the file damaged.
    if (!salvage.ClaimValid && in.AtEnd()) break;
    try {
      auto question = std::make_unique<TMechQuestion>(TMechQuestion::TBlank{});
      question->LoadFromStream(in);
      salvage.Questions.push_back(std::move(question));
    } catch (const common::ETruncated&) {
      salvage.Damaged = true;
      return salvage;
    }
  }
  // When the count is valid and all records read, the offset is where the records end and any
  // trailing bytes are not examined. When the count is invalid, the damage is the count itself, at
  // offset 4.
  salvage.DamageOffset = salvage.ClaimValid ? in.Position() : 4;
  salvage.Damaged = !salvage.ClaimValid;
  return salvage;
}

// A damaged file is read whole to look for its intact questions: only a regular file of a bank's
// size, never a device or a pipe.
constexpr uint64_t MaxSalvagedFileBytes = uint64_t{256} << 20;

TSalvage SalvageQuestionFileAt(const fs::path& path) {
  return SalvageQuestionFile(common::ReadRegularFile(path, MaxSalvagedFileBytes), path);
}

EBadFile::EBadFile(const fs::path& file)
    : common::Exception(common::BareFileName(file) + "\r\n" +
                        common::Tr("QuestionList", "This is not a valid question file.")) {}

std::string QuestionCaption(size_t number) { return QuestionHeading(number); }

std::string WriteQuestionFile(const std::vector<const TMechQuestion*>& questions) {
  std::string data;
  common::TByteWriter out(data);
  out.WriteU32(QuestionFileMagic);
  out.WriteI32(static_cast<int32_t>(questions.size()));
  for (const TMechQuestion* question : questions) question->SaveToStream(out);
  return data;
}

TQuestions ReadQuestionFile(std::string_view data, const fs::path& file) {
  common::TByteReader in(data);
  return ReadQuestions(in, file);
}

void TQuestionList::Add(std::string caption, std::unique_ptr<TMechQuestion> question) {
  Entries.push_back(TQuestionEntry{std::move(caption), std::move(question), false});
}

void TQuestionList::Clear() {
  Entries.clear();
  ItemIndex = -1;
}

void TQuestionList::MarkModified() {
  // States that are already modified stay as they are.
  if (FileState == dsUntitled) FileState = dsUntitledModified;
  else if (FileState == dsSaved) FileState = dsSavedModified;
}

void TQuestionList::SaveQuestionFile(const fs::path& path) {
  // FileState changes only after the write returns, so a failed write leaves the state as it was.
  common::WriteFileAtomic(path, WriteQuestionFile(AllQuestions()));
  FileState = dsSaved;
}

void TQuestionList::SaveCheckedQuestions(const fs::path& path) const {
  common::WriteFileAtomic(path, WriteQuestionFile(CheckedQuestions()));
}

void TQuestionList::LoadQuestionFile(const fs::path& path) {
  // Reading finishes, or throws, before any member is changed.
  TQuestions loaded = ReadQuestionFileAt(path);
  std::vector<TQuestionEntry> entries;
  entries.reserve(loaded.size());
  for (size_t i = 0; i < loaded.size(); ++i)
    entries.push_back(TQuestionEntry{QuestionCaption(i + 1), std::move(loaded[i]), false});
  Entries = std::move(entries);
  ItemIndex = -1;
  FileState = dsSaved;
}

void TQuestionList::ImportQuestionFile(const fs::path& path) { AppendImported(ReadQuestionFileAt(path)); }

void TQuestionList::AppendImported(TQuestions imported) {
  // The numbering continues from the list: 7 entries plus 3 imported questions gives "Question 8"
  // to "Question 10".
  size_t number = Entries.size() + 1;
  Entries.reserve(Entries.size() + imported.size());
  for (auto& question : imported) Add(QuestionCaption(number++), std::move(question));
  ItemIndex = -1;
  MarkModified();
}

std::vector<const TMechQuestion*> TQuestionList::AllQuestions() const {
  std::vector<const TMechQuestion*> all;
  all.reserve(Entries.size());
  // The pointers borrow from Entries and stay valid only while those entries keep their questions.
  for (const TQuestionEntry& entry : Entries) all.push_back(entry.Question.get());
  return all;
}

std::vector<const TMechQuestion*> TQuestionList::CheckedQuestions() const {
  std::vector<const TMechQuestion*> checked;
  for (const TQuestionEntry& entry : Entries)
    if (entry.Checked) checked.push_back(entry.Question.get());
  return checked;
}

}  // namespace questions
