#pragma once
// The editor's question list: captioned, checkable entries that own their questions, with the
// document state and the four question-file operations.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/Exception.h"
#include "questions/MechQuestion.h"

namespace questions {

namespace fs = std::filesystem;

constexpr uint32_t QuestionFileMagic = 77671;  // bytes 67 2F 01 00
// The most questions a file may hold: far beyond any real bank, it keeps a damaged or hostile
// file from claiming more memory than a computer has. A file that claims more is not valid.
constexpr int32_t MaxQuestionCount = 1000000;
// The largest question file read: a million questions of a real bank's size fit in it several
// times over. A larger file, or a pipe or device named as a bank, is refused before it is read.
constexpr uint64_t MaxQuestionFileBytes = uint64_t{1} << 30;

enum TFileState { dsUntitled, dsUntitledModified, dsSaved, dsSavedModified };

// A file that is not a question file: "name.vk" CR LF "This is not a valid question file."
class EBadFile : public common::Exception {
public:
  explicit EBadFile(const fs::path& file);
};

struct TQuestionEntry {
  std::string Caption;
  std::unique_ptr<TMechQuestion> Question;
  bool Checked = false;
};

using TQuestions = std::vector<std::unique_ptr<TMechQuestion>>;

// The bytes of a question file holding the given questions.
std::string WriteQuestionFile(const std::vector<const TMechQuestion*>& questions);
// The questions of a question file's bytes; throws EBadFile naming file when the data is not one.
TQuestions ReadQuestionFile(std::string_view data, const fs::path& file);

std::string QuestionCaption(size_t number);  // "Question 7"

// What can be had of a damaged question file: the questions before the damage, which read whole.
struct TSalvage {
  TQuestions Questions;
  bool Damaged = false;       // false: the file reads whole
  int32_t Claimed = 0;        // the number of questions the file says it holds
  bool ClaimValid = true;     // false when that number itself cannot be right
  uint64_t DamageOffset = 0;  // the byte where the first question that does not read whole starts
};
// Reads a question file's records up to the first one that does not read whole. Throws EBadFile
// naming file when the data is not a question file at all (its identifying value is wrong).
TSalvage SalvageQuestionFile(std::string_view data, const fs::path& file);
TSalvage SalvageQuestionFileAt(const fs::path& path);

class TQuestionList {
public:
  std::vector<TQuestionEntry> Entries;
  int ItemIndex = -1;  // the selected entry, -1 for none
  TFileState FileState = dsUntitled;

  size_t Count() const { return Entries.size(); }
  TMechQuestion& Question(size_t index) { return *Entries.at(index).Question; }
  const TMechQuestion& Question(size_t index) const { return *Entries.at(index).Question; }
  void Add(std::string caption, std::unique_ptr<TMechQuestion> question);
  void Clear();

  // dsUntitled becomes dsUntitledModified and dsSaved becomes dsSavedModified.
  void MarkModified();
  bool Modified() const { return FileState == dsUntitledModified || FileState == dsSavedModified; }

  // Writes every entry atomically and sets dsSaved; on failure the state and the old file stay.
  void SaveQuestionFile(const fs::path& path);
  // Writes the checked entries only; the state does not change.
  void SaveCheckedQuestions(const fs::path& path) const;
  // Replaces the list with the file's questions, captioned Question 1..N, and sets dsSaved.
  // On any error the list and its state are left exactly as they were.
  void LoadQuestionFile(const fs::path& path);
  // Appends the file's questions, unticked and numbered on from the entry count, and marks the
  // document modified; the ticks already made stay. On any error the list is left exactly as it was.
  void ImportQuestionFile(const fs::path& path);
  // Appends questions the same way, as an import does.
  void AppendImported(TQuestions imported);

  std::vector<const TMechQuestion*> AllQuestions() const;
  std::vector<const TMechQuestion*> CheckedQuestions() const;
};

}  // namespace questions
