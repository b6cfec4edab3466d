#pragma once
// Marking scanned answer sheets in the editor: the scans read page by page (on a worker thread,
// so that the window stays alive), then every flagged question put before the teacher, who types
// what the pupil meant or accepts the reading, then the marks of the class. The teacher's
// decisions are kept beside the test's record, so that reading the same scans again does not ask
// again.
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "marking/ClassMarks.h"
#include "marking/TestRecord.h"

namespace editor {

namespace fs = std::filesystem;

// A grey picture, one byte a pixel, row after row: what the review shows of a sheet.
struct TGreyPicture {
  int Width = 0, Height = 0;
  std::vector<unsigned char> Pixels;
};

// A flagged question of one page, for a person to decide.
struct TReviewItem {
  size_t Page = 0;      // in TClassMarking::Pages()
  size_t Row = 0;       // on the sheet
  int Question = 0;     // the number printed on the sheet
  std::string Pupil;    // as read
  char Version = 'A';
  std::string Read;     // the printed letters read as marked
  std::string Answers;  // the printed letters the question has ("ABCD")
  bool Decided = false;
  std::string Letters;  // what the teacher decided, in printed letters ("" for a blank)
};

class TMarkingSession {
public:
  // Reads the record; throws marking::ETestRecord or common::EFileError.
  explicit TMarkingSession(const fs::path& recordPath);

  const marking::TTestRecord& Record() const { return record_; }

  // Reads the pages of the scans in turn. `progress` hears of each page (the file's index and the
  // page's name) before it is read; Cancel, from any thread, stops after the page being read.
  // Nothing else is touched, so this may run on a worker thread while the window shows progress.
  void Read(const std::vector<fs::path>& scans, const std::function<void(size_t file, const std::string& page)>& progress);
  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }

  // Pages that were not counted, and why ("scan.pdf#4: not an answer sheet").
  std::vector<std::string> Notes() const;
  size_t SheetsRead() const;
  const std::string& PageName(size_t page) const { return marking_.Pages().at(page).Name; }

  // The flagged questions, those decided in an earlier run already decided.
  const std::vector<TReviewItem>& Review() const { return review_; }
  // letters: the printed letters the teacher chose, "" for none; other characters are ignored.
  void Decide(size_t item, const std::string& letters);
  void Accept(size_t item) { Decide(item, review_.at(item).Read); }
  // The part of the sheet a review item is about (its row), for the teacher to look at.
  TGreyPicture RowPicture(size_t item) const;

  // The class's marks with the teacher's decisions.
  std::vector<marking::TPupilMarks> Marks() const;
  void SaveMarks(const fs::path& csv) const;

  // Where the decisions are kept: beside the record, as NAME.decisions.json.
  fs::path DecisionsPath() const;

private:
  fs::path recordPath_;
  marking::TTestRecord record_;
  marking::TClassMarking marking_;
  std::vector<TReviewItem> review_;
  // The flagged rows' pictures by page and row, cut out as each page is read: the reader keeps
  // the picture of the last page only.
  std::map<std::pair<size_t, size_t>, TGreyPicture> rowPictures_;
  std::atomic<bool> cancelled_{false};

  // The key of a decision: the page, the question, and what was read there; a page read
  // otherwise (a new scan under the same name) asks again.
  using TDecisionKey = std::tuple<std::string, int, std::string>;

  void KeepRowPictures(size_t page);
  void GatherReview();
  std::map<TDecisionKey, std::string> KeptDecisions() const;
  void SaveDecisions() const;
  void ApplyKeptDecisions();
};

}  // namespace editor
