/*
 * Turns a test's record and the scanned sheets into a class's marks. Read passes every page to the
 * class marking and cuts out pictures of flagged rows. It then gathers the flagged questions into
 * the review list and applies decisions kept from earlier runs. Each decision the teacher makes
 * goes to the class marking and is saved at once to the decisions file, keyed by page name,
 * question and what was read, so a later Read of the same scans finds it. The marks and their CSV
 * come from the class marking with every decision applied.
 */
#include "editor/MarkingSession.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "common/Files.h"
#include "common/Json.h"
#include "marking/ScanFiles.h"
#include "marking/SheetReading.h"

namespace editor {

namespace {

// The most that KeptDecisions reads of the decisions file.
constexpr uint64_t MaxDecisionsBytes = 16 * 1024 * 1024;

// Takes the first letters of "ABCDE", one for each printed answer, so a question with 4 answers
// gives "ABCD". An unknown version, or a question number outside 1 to the version's question
// count, gives "", and then Decide keeps no letter for that question.
std::string PrintedLetters(const marking::TTestRecord& record, char version, int question) {
  const marking::TRecordVersion* v = record.Version(version);
  if (!v || question < 1 || static_cast<size_t>(question) > v->Questions.size()) return {};
  const size_t answers = v->Questions[static_cast<size_t>(question - 1)].Answers.size();
  return std::string("ABCDE").substr(0, answers);
}

}  // namespace

TMarkingSession::TMarkingSession(const fs::path& recordPath)
    : recordPath_(recordPath), record_(marking::ReadTestRecordFile(recordPath.string())), marking_(record_, true) {}

void TMarkingSession::Read(const std::vector<fs::path>& scans,
                           const std::function<void(size_t file, const std::string& page)>& progress) {
  // Cancel is checked before each file, after that file's progress call, and after each page; the
  // page callback returns false to stop reading the file.
  for (size_t i = 0; i < scans.size() && !cancelled_; ++i) {
    const std::string name = scans[i].filename().string();
    try {
      progress(i, name);
      if (cancelled_) break;
      marking::ReadScanFile(scans[i].string(), marking::TScanLimits{}, [&](marking::TScanPage&& page) {
        progress(i, page.Name);
        marking_.AddPage(page);
        // The page just added is taken as the last entry of Pages(), and its flagged rows are cut
        // out now, as each page comes in.
        KeepRowPictures(marking_.Pages().size() - 1);
        return !cancelled_;
      });
    } catch (const marking::EScanFile& error) {
      // A scan or file error becomes an unreadable entry under the file's name, and the loop goes
      // on to the next file.
      marking_.AddUnreadable(name, error.message());
    } catch (const common::EFileError& error) {
      marking_.AddUnreadable(name, error.message());
    }
  }
  // The review list must exist before kept decisions can be matched to its items.
  GatherReview();
  ApplyKeptDecisions();
}

std::vector<std::string> TMarkingSession::Notes() const {
  std::vector<std::string> notes;
  for (const marking::TPageResult& page : marking_.Pages())
    if (page.Kind != marking::TPageKind::pkSheet || !page.Note.empty()) notes.push_back(page.Name + ": " + page.Note);
  return notes;
}

size_t TMarkingSession::SheetsRead() const {
  return static_cast<size_t>(std::count_if(marking_.Pages().begin(), marking_.Pages().end(),
                                           [](const auto& page) { return page.Kind == marking::TPageKind::pkSheet; }));
}

void TMarkingSession::GatherReview() {
  review_.clear();
  const auto& pages = marking_.Pages();
  for (size_t p = 0; p < pages.size(); ++p) {
    const marking::TPageResult& page = pages[p];
    if (page.Kind != marking::TPageKind::pkSheet) continue;
    // Version 0 reads as 'A', 1 as 'B', and so on.
    const char version = static_cast<char>('A' + page.Reading.Code.Version);
    for (size_t row = 0; row < page.Reading.Rows.size(); ++row) {
      if (!page.Reading.Rows[row].Flagged) continue;
      TReviewItem item;
      item.Page = p;
      item.Row = row;
      item.Question = marking::TClassMarking::QuestionNumber(page.Reading.Code.Sheet, static_cast<int>(row));
      item.Pupil = page.Reading.Pupil;
      item.Version = version;
      item.Read = page.Reading.Rows[row].Letters;
      item.Answers = PrintedLetters(record_, version, item.Question);
      review_.push_back(std::move(item));
    }
  }
}

void TMarkingSession::Decide(size_t index, const std::string& letters) {
  // Lower-case a to e count as capitals. Letters the question does not print, and repeats, are
  // dropped, and the rest are sorted: "dba b" for answers "ABCD" gives "ABD". An index past the
  // review list throws std::out_of_range.
  TReviewItem& item = review_.at(index);
  std::string chosen;
  for (char c : letters) {
    if (c >= 'a' && c <= 'e') c = static_cast<char>(c - 'a' + 'A');
    if (item.Answers.find(c) != std::string::npos && chosen.find(c) == std::string::npos) chosen += c;
  }
  std::sort(chosen.begin(), chosen.end());
  item.Decided = true;
  item.Letters = chosen;
  marking_.Decide(item.Page, item.Row, chosen);
  // The decisions file is rewritten after every decision, so each one is on disk before the next
  // is asked.
  SaveDecisions();
}

void TMarkingSession::KeepRowPictures(size_t index) {
  const marking::TPageResult& page = marking_.Pages().at(index);
  // Only sheets that have a found picture have rows to cut out.
  if (page.Kind != marking::TPageKind::pkSheet || !page.Found) return;
  for (size_t row = 0; row < page.Reading.Rows.size(); ++row) {
    if (!page.Reading.Rows[row].Flagged) continue;
    const cv::Mat cut = marking::RowPicture(*page.Found, static_cast<int>(row));
    // Only one-byte grey pictures are kept; any other kind leaves the row without a picture.
    if (cut.empty() || cut.type() != CV_8UC1) continue;
    TGreyPicture& picture = rowPictures_[{index, row}];
    picture.Width = cut.cols;
    picture.Height = cut.rows;
    // Copied one row at a time, because a cv::Mat's rows need not lie next to each other in
    // memory.
    for (int y = 0; y < cut.rows; ++y) picture.Pixels.insert(picture.Pixels.end(), cut.ptr(y), cut.ptr(y) + cut.cols);
  }
}

TGreyPicture TMarkingSession::RowPicture(size_t index) const {
  const TReviewItem& item = review_.at(index);
  const auto found = rowPictures_.find({item.Page, item.Row});
  // A row without a kept picture gives an empty 0 x 0 picture.
  return found == rowPictures_.end() ? TGreyPicture{} : found->second;
}

std::vector<marking::TPupilMarks> TMarkingSession::Marks() const { return marking_.Pupils(); }

void TMarkingSession::SaveMarks(const fs::path& csv) const {
  common::WriteFileAtomic(csv, marking::WriteMarksCsv(record_, Marks()));
}

fs::path TMarkingSession::DecisionsPath() const {
  std::string name = recordPath_.filename().string();
  const std::string ending = ".test.json";
  // "maths.test.json" gives "maths.decisions.json". A name without that ending keeps it whole, so
  // "maths.json" gives "maths.json.decisions.json".
  if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
    name.erase(name.size() - ending.size());
  return recordPath_.parent_path() / (name + ".decisions.json");
}

// The decisions kept for this test, or none when there are none or the file is spoilt.
std::map<TMarkingSession::TDecisionKey, std::string> TMarkingSession::KeptDecisions() const {
  std::map<TDecisionKey, std::string> decisions;
  try {
    const common::TJsonValue kept = common::ParseJson(common::ReadRegularFile(DecisionsPath(), MaxDecisionsBytes));
    // Decisions kept for a test of another name are ignored.
    if (kept.Member("test").String("test") != record_.TestName()) return {};
    for (const common::TJsonValue& d : kept.Member("decisions").Array("decisions"))
      decisions[{d.Member("page").String("page"), static_cast<int>(d.Member("question").Integer("question", 1, 100000)),
                 d.Member("read").String("read")}] = d.Member("letters").String("letters");
  } catch (const common::Exception&) {
    // Any common::Exception while reading or parsing means no kept decisions.
    return {};
  }
  return decisions;
}

// The decisions of every run on this test: those of this run join those kept before.
void TMarkingSession::SaveDecisions() const {
  // The decisions of earlier runs are read back first, and this run's decisions overwrite those
  // with the same key. The map's key order keeps the order of the file stable from one save to the
  // next.
  std::map<TDecisionKey, std::string> decisions = KeptDecisions();
  const auto& pages = marking_.Pages();
  for (const TReviewItem& item : review_)
    if (item.Decided) decisions[{pages[item.Page].Name, item.Question, item.Read}] = item.Letters;
  std::string out = "{\n  \"format\": \"duzoruvuro marking decisions\",\n  \"test\": " +
                    common::JsonString(record_.TestName()) + ",\n  \"decisions\": [";
  bool first = true;
  for (const auto& [key, letters] : decisions) {
    out += first ? "\n    " : ",\n    ";
    first = false;
    out += "{\"page\": " + common::JsonString(std::get<0>(key)) + ", \"question\": " + std::to_string(std::get<1>(key)) +
           ", \"read\": " + common::JsonString(std::get<2>(key)) + ", \"letters\": " + common::JsonString(letters) + "}";
  }
  common::WriteFileAtomic(DecisionsPath(), out + "\n  ]\n}\n");
}

void TMarkingSession::ApplyKeptDecisions() {
  const std::map<TDecisionKey, std::string> decisions = KeptDecisions();
  const auto& pages = marking_.Pages();
  for (size_t i = 0; i < review_.size(); ++i) {
    const TReviewItem& item = review_[i];
    // A page read differently this time has a different key, so it stays undecided.
    const auto found = decisions.find({pages[item.Page].Name, item.Question, item.Read});
    if (found == decisions.end()) continue;
    review_[i].Decided = true;
    review_[i].Letters = found->second;
    marking_.Decide(item.Page, item.Row, found->second);
  }
}

}  // namespace editor
