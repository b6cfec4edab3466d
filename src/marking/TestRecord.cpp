/*
 * Holds, writes and reads the JSON record of a printed test: the bank questions with their answer
 * letters and keys, and the versions, each listing every question once with its answers in printed
 * order. WriteTestRecord and ReadTestRecord are meant to round-trip: question indices are kept
 * 0-based in memory and 1-based in the file, and the test number is written as eight hex digits.
 * ReadTestRecord checks each question before the versions that refer to it, so ReadPrinted can
 * index into them directly. Every failure, JSON errors included, is raised as ETestRecord through
 * Wrong.
 */
#include "marking/TestRecord.h"

#include <algorithm>
#include <cstdio>

#include "common/Files.h"
#include "common/Json.h"
#include "common/Translate.h"

namespace marking {

// Converts a printed letter to the bank letter at that position. Example: with printed answers
// "DBAC", 'B' gives 'D'. A letter before 'A' or past the printed count gives '\0'.
char TPrintedQuestion::BankLetter(char printed) const {
  const size_t at = static_cast<size_t>(printed - 'A');
  return printed >= 'A' && at < Answers.size() ? Answers[at] : '\0';
}

const TRecordVersion* TTestRecord::Version(char letter) const {
  for (const TRecordVersion& version : Versions)
    if (version.Letter == letter) return &version;
  return nullptr;
}

std::string TTestRecord::TestName() const {
  // Nine bytes hold the eight hex digits plus the terminator. For example, Test 255 gives
  // "000000ff".
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(Test));
  return hex;
}

uint32_t TestNumber(const TTestRecord& record) {
  // FNV-1a, 32 bits, over everything that makes the printed pages what they are.
  uint32_t hash = 0x811c9dc5u;
  // Every text is followed by the 0xFF step, so the boundaries between texts count: ("ab","c")
  // hashes differently from ("a","bc").
  const auto add = [&hash](std::string_view text) {
    for (const char c : text) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 0x01000193u;
    }
    hash ^= 0xFFu;  // a separator no text holds
    hash *= 0x01000193u;
  };
  // The fields go in a fixed order: the seed, the bank fingerprints, then each version's question
  // index joined with its printed answer order. Keys, version letters, Bank and Shuffle are not
  // hashed, so they leave the number unchanged.
  add(std::to_string(record.Seed));
  for (const TRecordQuestion& question : record.Questions) add(question.Fingerprint);
  for (const TRecordVersion& version : record.Versions)
    for (const TPrintedQuestion& printed : version.Questions) add(std::to_string(printed.Question) + printed.Answers);
  return hash;
}

namespace {

// Writes a one-letter JSON string, including '-' for a question without a key.
std::string Letter(char c) { return common::JsonString(std::string(1, c)); }

}  // namespace

std::string WriteTestRecord(const TTestRecord& record) {
  using common::JsonString;
  std::string out = "{\n  \"format\": \"duzoruvuro test record\",\n  \"version\": " +
                    std::to_string(TTestRecord::FormatVersion) + ",\n  \"test\": " + JsonString(record.TestName()) +
                    ",\n  \"bank\": " + JsonString(record.Bank) + ",\n  \"seed\": " + std::to_string(record.Seed) +
                    ",\n  \"shuffle\": " + JsonString(record.Shuffle) +
                    ",\n  \"pupil_digits\": " + std::to_string(record.PupilDigits) + ",\n  \"questions\": [";
  for (size_t i = 0; i < record.Questions.size(); ++i) {
    const TRecordQuestion& q = record.Questions[i];
    out += (i ? ",\n    " : "\n    ");
    out += "{\"position\": " + std::to_string(q.Position) + ", \"fingerprint\": " + JsonString(q.Fingerprint) +
           ", \"answers\": " + JsonString(q.Answers) + ", \"key\": " + Letter(q.Key) + "}";
  }
  out += "\n  ],\n  \"versions\": [";
  for (size_t v = 0; v < record.Versions.size(); ++v) {
    const TRecordVersion& version = record.Versions[v];
    out += (v ? ",\n    " : "\n    ");
    out += "{\"letter\": " + Letter(version.Letter) + ", \"questions\": [";
    for (size_t i = 0; i < version.Questions.size(); ++i) {
      const TPrintedQuestion& p = version.Questions[i];
      out += (i ? ",\n      " : "\n      ");
      // The question index is written 1-based; ReadPrinted subtracts 1 again.
      out += "{\"question\": " + std::to_string(p.Question + 1) + ", \"answers\": " + JsonString(p.Answers) +
             ", \"key\": " + Letter(p.Key) + "}";
    }
    out += "\n    ]}";
  }
  return out + "\n  ]\n}\n";
}

namespace {

constexpr size_t MaxQuestions = 100000;
constexpr int MaxAnswers = 5;  // A to E
constexpr int MaxVersions = 26;
constexpr int MaxPupilDigits = 12;

// Throws ETestRecord with `what` placed into a translated sentence; it never returns, which lets
// ReadTestRecord end in its catch block without a return.
[[noreturn]] void Wrong(const std::string& what) {
  throw ETestRecord(common::Args(common::Tr("TestRecord", "This is not a usable test record: %1", "%1 says why"), {what}));
}

// A letter of `letters`, or "-" for none.
char ReadLetter(const common::TJsonValue& value, std::string_view what, std::string_view letters) {
  // "-" is accepted whatever `letters` holds; a caller that must not allow it, such as the version
  // letter, rejects it itself.
  const std::string& text = value.String(what);
  if (text == "-") return '-';
  if (text.size() != 1 || letters.find(text[0]) == std::string_view::npos)
    Wrong("\"" + std::string(what) + "\" should be one of " + std::string(letters) + " or -, not \"" + text + "\".");
  return text[0];
}

// Distinct letters from A to E, in alphabetical order when `ordered`.
bool AreAnswerLetters(const std::string& letters, bool ordered) {
  // Examples: "ACE" passes both ways, "CA" passes only when not ordered, and "AA" and "F" always
  // fail.
  if (letters.size() > MaxAnswers) return false;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] < 'A' || letters[i] >= 'A' + MaxAnswers) return false;
    if (letters.find(letters[i], i + 1) != std::string::npos) return false;
    if (ordered && i > 0 && letters[i] < letters[i - 1]) return false;
  }
  return true;
}

TRecordQuestion ReadQuestion(const common::TJsonValue& value) {
  TRecordQuestion q;
  q.Position = static_cast<size_t>(value.Member("position").Integer("position", 1, 1'000'000'000));
  q.Fingerprint = value.Member("fingerprint").String("fingerprint");
  q.Answers = value.Member("answers").String("answers");
  if (!AreAnswerLetters(q.Answers, true))
    Wrong("the answers of the question at position " + std::to_string(q.Position) + " should be letters from A to E.");
  q.Key = ReadLetter(value.Member("key"), "key", q.Answers);
  return q;
}

TPrintedQuestion ReadPrinted(const common::TJsonValue& value, const std::vector<TRecordQuestion>& questions) {
  TPrintedQuestion p;
  // The range 1..questions.size() makes the later questions[p.Question] lookup stay in bounds.
  p.Question = static_cast<size_t>(value.Member("question").Integer("question", 1, static_cast<long long>(questions.size()))) - 1;
  p.Answers = value.Member("answers").String("answers");
  const TRecordQuestion& question = questions[p.Question];
  std::string sorted = p.Answers;
  std::sort(sorted.begin(), sorted.end());
  if (!AreAnswerLetters(p.Answers, false) || sorted != question.Answers)
    Wrong("the printed answers \"" + p.Answers + "\" of question " + std::to_string(p.Question + 1) +
          " are not its answers " + question.Answers + " in some order.");
  // The printed key must be one of the first N letters of A..E, where N is the printed answer
  // count. It must also map through BankLetter to the bank key; for example, bank key 'B' with
  // printed "DBAC" needs printed key 'B'.
  p.Key = ReadLetter(value.Member("key"), "key", std::string("ABCDE").substr(0, p.Answers.size()));
  if ((p.Key == '-') != (question.Key == '-') || (p.Key != '-' && p.BankLetter(p.Key) != question.Key))
    Wrong("a version's key of question " + std::to_string(p.Question + 1) + " does not match the question's key.");
  return p;
}

}  // namespace

TTestRecord ReadTestRecord(std::string_view json) {
  const std::string notARecord = common::Tr("TestRecord", "it is not the record of a printed test.");
  // A file of another kind chosen by mistake (a scan, a marks file) is called what it is not,
  // rather than where a reading of it as JSON stops.
  const size_t first = json.find_first_not_of(" \t\r\n");
  // Checking for an opening brace before parsing lets a file of the wrong kind get the "not a
  // record" message rather than a JSON parse position.
  if (first == std::string_view::npos || json[first] != '{') Wrong(notARecord);
  try {
    const common::TJsonValue root = common::ParseJson(json);
    if (!root.IsObject() || !root.Find("format") || root.Member("format").String("format") != "duzoruvuro test record")
      Wrong(notARecord);
    // Older format versions are accepted; only ones newer than FormatVersion are refused.
    if (root.Member("version").Integer("version", 1, 1'000'000) > TTestRecord::FormatVersion)
      Wrong(common::Tr("TestRecord", "it was written by a newer version of the program."));
    TTestRecord record;
    const std::string& test = root.Member("test").String("test");
    unsigned long number = 0;
    // sscanf alone would also accept uppercase digits, so the find_first_not_of check holds the
    // field to the lowercase form that TestName writes.
    if (test.size() != 8 || std::sscanf(test.c_str(), "%8lx", &number) != 1 ||
        test.find_first_not_of("0123456789abcdef") != std::string::npos)
      Wrong("\"test\" should be eight hexadecimal digits.");
    record.Test = static_cast<uint32_t>(number);
    record.Bank = root.Member("bank").String("bank");
    record.Seed = root.Member("seed").Unsigned("seed");
    record.Shuffle = root.Member("shuffle").String("shuffle");
    record.PupilDigits = static_cast<int>(root.Member("pupil_digits").Integer("pupil_digits", 0, MaxPupilDigits));
    const auto& questions = root.Member("questions").Array("questions");
    if (questions.empty() || questions.size() > MaxQuestions) Wrong("it should hold from 1 to 100000 questions.");
    for (const common::TJsonValue& q : questions) record.Questions.push_back(ReadQuestion(q));
    const auto& versions = root.Member("versions").Array("versions");
    if (versions.empty() || versions.size() > MaxVersions) Wrong("it should hold from 1 to 26 versions.");
    for (const common::TJsonValue& v : versions) {
      TRecordVersion version;
      version.Letter = ReadLetter(v.Member("letter"), "letter", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
      // The duplicate lookup runs before push_back, so it compares against the versions already
      // read only.
      if (version.Letter == '-' || record.Version(version.Letter)) Wrong("each version needs a letter of its own.");
      for (const common::TJsonValue& p : v.Member("questions").Array("questions"))
        version.Questions.push_back(ReadPrinted(p, record.Questions));
      // With the count equal to the bank size and the duplicate check below, each version must be
      // a permutation of all the questions.
      if (version.Questions.size() != record.Questions.size())
        Wrong("version " + std::string(1, version.Letter) + " does not print every question once.");
      std::vector<bool> seen(record.Questions.size(), false);
      for (const TPrintedQuestion& p : version.Questions) {
        if (seen[p.Question]) Wrong("version " + std::string(1, version.Letter) + " prints a question twice.");
        seen[p.Question] = true;
      }
      record.Versions.push_back(std::move(version));
    }
    return record;
  } catch (const common::EJsonError& error) {
    Wrong(error.message());
  }
}

TTestRecord ReadTestRecordFile(const std::string& path) {
  try {
    // Reading is capped at MaxRecordBytes, and the path is put in front of any record error so the
    // message names the file.
    return ReadTestRecord(common::ReadRegularFile(path, MaxRecordBytes));
  } catch (const ETestRecord& error) {
    throw ETestRecord(path + ": " + error.message());
  }
}

std::string RecordPathFor(const std::string& printedFile) {
  std::string base = printedFile;
  const size_t slash = base.find_last_of('/');
  // A dot is treated as an extension only if it lies after the last slash. For example,
  // "exams/quiz.pdf" gives "exams/quiz.test.json", while "dir.v2/quiz" keeps its name and gives
  // "dir.v2/quiz.test.json".
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = base.find_last_of('.');
  if (dot != std::string::npos && dot > nameStart) base.erase(dot);  // ".pdf" alone has no extension
  return base + ".test.json";
}

}  // namespace marking
