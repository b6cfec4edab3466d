/*
 * Checks the question-file format and the list operations built on it: byte-exact saving of a
 * known record, loading, importing and exporting, and refusal of damaged files. ListOf builds
 * lists whose entries are captioned in order, Captions reads those captions back for comparison,
 * and Hex turns raw bytes into text so whole files can be compared. Most tests write into a
 * TTempDir and read the file back. The failure tests check that a refused load or import leaves
 * the entries, their ticks and FileState as they were.
 */
#include <gtest/gtest.h>

#include "common/Exception.h"
#include "questions/QuestionList.h"
#include "support/TestSupport.h"

using namespace questions;
using testsupport::ReadFile;
using testsupport::TTempDir;
using testsupport::WriteFile;

namespace {

// Renders each byte as two uppercase hex digits, high nibble first. For byte 200 (0xC8), 200 >> 4
// = 12 gives 'C' and 200 & 15 = 8 gives '8'. The unsigned char loop variable keeps high bytes from
// going negative before the shift.
std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// The worked example: one freshly created question, 93 bytes.
const std::string GoldenNewQuestion =
    "672F0100" "01000000" "0000" "FFFFFFFF" "00000000000000000000000000000000"
    "1F000000" + Hex("Enter the text for the question") + "00000000" "05000000" + std::string(40, '0');

// Builds a list whose i-th question has texts[i] as its text and QuestionCaption(i + 1) as its
// caption, so the first entry is captioned "Question 1".
TQuestionList ListOf(std::vector<std::string> texts) {
  TQuestionList list;
  for (size_t i = 0; i < texts.size(); ++i) {
    auto q = std::make_unique<TMechQuestion>();
    q->Text = texts[i];
    list.Add(QuestionCaption(i + 1), std::move(q));
  }
  return list;
}

std::vector<std::string> Captions(const TQuestionList& list) {
  std::vector<std::string> captions;
  for (const auto& entry : list.Entries) captions.push_back(entry.Caption);
  return captions;
}

}  // namespace

// Saving one default question must give exactly the golden bytes: 93 bytes, or 186 hex digits. It
// must also mark the list saved. Loading those bytes and saving again must give the same bytes, so
// reading and writing agree field for field.
TEST(QuestionFile, GoldenNewQuestionRoundTripsByteForByte) {
  TTempDir dir;
  TQuestionList list;
  list.Add("Question 1", std::make_unique<TMechQuestion>());
  list.SaveQuestionFile(dir / "one.vk");
  const std::string bytes = ReadFile(dir / "one.vk");
  EXPECT_EQ(bytes.size(), 93u);
  EXPECT_EQ(Hex(bytes), GoldenNewQuestion);
  EXPECT_EQ(list.FileState, dsSaved);

  TQuestionList loaded;
  loaded.LoadQuestionFile(dir / "one.vk");
  ASSERT_EQ(loaded.Count(), 1u);
  EXPECT_EQ(loaded.Question(0), TMechQuestion());
  loaded.SaveQuestionFile(dir / "again.vk");
  EXPECT_EQ(ReadFile(dir / "again.vk"), bytes);
}

// An empty list saves as just the eight-byte head. Loading that file replaces the list's existing
// entry rather than adding to it, leaving a saved list with no entries.
TEST(QuestionFile, EmptyListIsEightBytes) {
  TTempDir dir;
  TQuestionList list;
  list.SaveQuestionFile(dir / "empty.vk");
  EXPECT_EQ(Hex(ReadFile(dir / "empty.vk")), "672F010000000000");
  TQuestionList loaded = ListOf({"old"});
  loaded.LoadQuestionFile(dir / "empty.vk");
  EXPECT_EQ(loaded.Count(), 0u);
  EXPECT_EQ(loaded.FileState, dsSaved);
}

// Values outside the usual ranges must survive a write and read unchanged rather than be clamped
// or padded. These are three answer slots, a correct answer of 7, high topic bits, a negative
// rectangle coordinate and control bytes in the text.
TEST(QuestionFile, UnusualValuesAreKeptAsRead) {
  TMechQuestion q;
  q.Answers = {"x", "", "z"};  // three slots
  q.CorrectAnswer = 7;
  q.Topics = 0xF801;           // bits above 10
  q.PictureName = "p.png";
  q.PictureRect = {-1, 2, 300, 200};
  // The explicit length 24 keeps the embedded NUL and the six bytes after it; built from the
  // pointer alone, the string would stop at the NUL after 18 bytes.
  q.Text = std::string("line\r\nwith \x8D and \0 bytes", 24);
  const std::string bytes = WriteQuestionFile({&q});
  const TQuestions read = ReadQuestionFile(bytes, "x.vk");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(*read[0], q);
  EXPECT_EQ(WriteQuestionFile({read[0].get()}), bytes);
}

// A file without the question-file head is refused with a message made of the file name, CRLF,
// then the fixed sentence. The refused load leaves both the entry and FileState as they were.
TEST(QuestionFile, WrongMagicNamesTheFile) {
  TTempDir dir;
  WriteFile(dir / "notes.txt", "Some notes, not questions");
  TQuestionList list = ListOf({"kept"});
  list.FileState = dsSavedModified;
  try {
    list.LoadQuestionFile(dir / "notes.txt");
    FAIL();
  } catch (const EBadFile& e) {
    EXPECT_STREQ(e.what(), "notes.txt\r\nThis is not a valid question file.");
  }
  EXPECT_EQ(Captions(list), std::vector<std::string>{"Question 1"});
  EXPECT_EQ(list.FileState, dsSavedModified);
}

// Every proper prefix of a valid two-question file, from zero bytes up to one byte short, must be
// refused by both loading and importing. Neither may leave part of the file in the list, clear a
// tick or change FileState.
TEST(QuestionFile, EveryTruncationIsABadFileAndChangesNothing) {
  TTempDir dir;
  TMechQuestion q;
  q.PictureName = "gear.png";
  q.Text = "How many teeth?";
  const std::string bytes = WriteQuestionFile({&q, &q});
  for (size_t length = 0; length < bytes.size(); ++length) {
    WriteFile(dir / "cut.vk", bytes.substr(0, length));
    TQuestionList list = ListOf({"a", "b"});
    list.Entries[1].Checked = true;
    list.FileState = dsSavedModified;
    EXPECT_THROW(list.LoadQuestionFile(dir / "cut.vk"), EBadFile) << length;
    EXPECT_THROW(list.ImportQuestionFile(dir / "cut.vk"), EBadFile) << length;
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"Question 1", "Question 2"}));
    EXPECT_TRUE(list.Entries[1].Checked);
    EXPECT_EQ(list.FileState, dsSavedModified);
  }
}

// Files whose counts or lengths cannot be right are refused by ReadQuestionFile itself, without a
// list. Each case carries a name for what it breaks, so a failure shows which case failed.
TEST(QuestionFile, ImpossibleCountsAndLengthsAreBadFiles) {
  struct Case { const char* what; std::string bytes; } cases[] = {
      {"negative count", std::string("\x67\x2F\x01\x00\xFF\xFF\xFF\xFF", 8)},
      {"huge count", std::string("\x67\x2F\x01\x00\xFF\xFF\xFF\x7F", 8) + std::string(40, '\0')},
      {"negative text length",
       std::string("\x67\x2F\x01\x00\x01\x00\x00\x00", 8) + std::string(22, '\0') + "\xFF\xFF\xFF\xFF" +
           std::string(8, '\0')},
      {"huge answer count",
       std::string("\x67\x2F\x01\x00\x01\x00\x00\x00", 8) + std::string(30, '\0') + "\xFF\xFF\xFF\x7F"},
  };
  for (const auto& c : cases) EXPECT_THROW(ReadQuestionFile(c.bytes, "bad.vk"), EBadFile) << c.what;
}

TEST(QuestionFile, ASparseFileCannotClaimHugeCounts) {
  // Zeros read as empty records; a file of holes makes any count look backed by data.
  TTempDir dir;
  const fs::path questionsFile = dir / "holes.vk", answersFile = dir / "answers.vk";
  struct Case { fs::path path; std::string head; uint64_t size; } cases[] = {
      {questionsFile, std::string("\x67\x2F\x01\x00\x41\x42\x0F\x00", 8), 40'000'000},  // 1,000,001 questions
      {answersFile, std::string("\x67\x2F\x01\x00\x01\x00\x00\x00", 8) + std::string(30, '\0') + "\xE9\x03\0\0",
       20'000},  // one question of 1001 answers
  };
  // Each case writes only a short head and grows the file to its full size with resize_file. The
  // load must still throw EBadFile with the usual name-and-sentence message and keep the one
  // existing entry.
  for (const Case& c : cases) {
    WriteFile(c.path, c.head);
    fs::resize_file(c.path, c.size);
    TQuestionList list = ListOf({"kept"});
    try {
      list.LoadQuestionFile(c.path);
      ADD_FAILURE() << c.path << " must be refused";
    } catch (const EBadFile& e) {
      EXPECT_EQ(std::string(e.what()), c.path.filename().string() + "\r\nThis is not a valid question file.");
    }
    EXPECT_EQ(Captions(list), std::vector<std::string>{"Question 1"});
  }
}

// Imported questions are appended with captions numbered from the entry count, not from the
// highest caption. With two entries already present, they become Question 3 and Question 4, even
// though an existing entry is already called Question 3.
TEST(QuestionList, ImportNumbersOnFromTheEntryCount) {
  TTempDir dir;
  TQuestionList two = ListOf({"x", "y"});
  two.SaveQuestionFile(dir / "two.vk");

  TQuestionList list = ListOf({"first", "second"});
  list.Entries[1].Caption = "Question 3";
  list.Entries[0].Checked = true;
  list.FileState = dsSaved;
  list.ImportQuestionFile(dir / "two.vk");
  EXPECT_EQ(Captions(list), (std::vector<std::string>{"Question 1", "Question 3", "Question 3", "Question 4"}));
  // The ticks already made stay; the new questions come in unticked.
  std::vector<bool> checks;
  for (const TQuestionEntry& entry : list.Entries) checks.push_back(entry.Checked);
  EXPECT_EQ(checks, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(list.Question(3).Text, "y");
  // Importing into a saved list moves it to dsSavedModified.
  EXPECT_EQ(list.FileState, dsSavedModified);
}

// Only ticked entries are written, in list order, so entries 1 and 4 give a file whose texts are
// "2" then "5". The export leaves the list's own FileState alone, and the loaded copy gets fresh
// captions from Question 1.
TEST(QuestionList, ExportWritesCheckedEntriesInOrder) {
  TTempDir dir;
  TQuestionList list = ListOf({"1", "2", "3", "4", "5"});
  list.FileState = dsSavedModified;
  list.Entries[1].Checked = list.Entries[4].Checked = true;
  list.SaveCheckedQuestions(dir / "out.vk");
  EXPECT_EQ(list.FileState, dsSavedModified);
  TQuestionList loaded;
  loaded.LoadQuestionFile(dir / "out.vk");
  EXPECT_EQ(Captions(loaded), (std::vector<std::string>{"Question 1", "Question 2"}));
  EXPECT_EQ(loaded.Question(0).Text, "2");
  EXPECT_EQ(loaded.Question(1).Text, "5");
}

// Saving onto a path occupied by a folder must throw EFileError and keep dsSavedModified, so the
// changes still count as unsaved. It must also leave what was at the path in place.
TEST(QuestionList, FailedSaveKeepsOldFileAndModifiedState) {
  TTempDir dir;
  TQuestionList list = ListOf({"a"});
  const fs::path target = dir / "bank.vk";
  fs::create_directories(target / "blocker");  // the rename over a non-empty folder fails
  list.FileState = dsSavedModified;
  EXPECT_THROW(list.SaveQuestionFile(target), common::EFileError);
  EXPECT_EQ(list.FileState, dsSavedModified);
  EXPECT_TRUE(fs::is_directory(target / "blocker"));
}

// MarkModified moves each unmodified state to its modified partner and leaves an already modified
// state as it is.
TEST(QuestionList, MarkModifiedTransitions) {
  const std::pair<TFileState, TFileState> table[] = {{dsUntitled, dsUntitledModified},
                                                     {dsUntitledModified, dsUntitledModified},
                                                     {dsSaved, dsSavedModified},
                                                     {dsSavedModified, dsSavedModified}};
  for (auto [before, after] : table) {
    TQuestionList list;
    list.FileState = before;
    list.MarkModified();
    EXPECT_EQ(list.FileState, after);
  }
}
