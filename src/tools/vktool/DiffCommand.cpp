// vktool diff: what differs between two copies of a bank, say a colleague's and one's own.
#include "tools/vktool/DiffCommand.h"

#include <iostream>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "questions/exchange/ExchangeQuestion.h"
#include "questions/QuestionList.h"
#include "questions/QuestionMatch.h"
#include "common/Json.h"
#include "tools/vktool/ToolText.h"

namespace vktool {

using common::JsonString;
namespace {

using questions::TQuestionList;

// Longest summary kept, counted in bytes of UTF-8. A longer line is cut back to a character
// boundary and ends in "...".
constexpr size_t SummaryLength = 60;

// The start of a question's text, as one line of plain text.
std::string Summary(const questions::TMechQuestion& question) {
  bool changed = false;
  // The question's Windows-1252 text is turned into UTF-8 before it is flattened to a single line.
  std::string line = questions::PlainTextLine(common::Win1252ToUtf8(question.Text), changed);
  line = Shown(line);
  if (line.size() <= SummaryLength) return line;
  // Steps back while the byte at the cut is a UTF-8 continuation byte (10xxxxxx), so the cut falls
  // before a character's first byte. For a three-byte letter starting at byte 59, the cut moves
  // from 60 to 59 and the letter is dropped whole.
  size_t cut = SummaryLength;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return line.substr(0, cut) + "...";
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
  return text;
}

std::string PositionsJson(const std::vector<size_t>& positions) {
  std::string json = "[";
  // The diff's positions start at 0, but they are printed from 1, so {0, 4} becomes "[1,5]".
  for (size_t i = 0; i < positions.size(); ++i) json += (i ? "," : "") + std::to_string(positions[i] + 1);
  return json + "]";
}

std::string DiffJson(const questions::TBankDiff& diff) {
  // The output has the shape
  // {"same":…,"onlyInA":[…],"onlyInB":[…],"changed":[{"a":n,"b":m,"what":[…]}]}, with every
  // position starting at 1.
  std::string json = "{\"same\":" + std::string(diff.Same() ? "true" : "false") +
                     ",\"onlyInA\":" + PositionsJson(diff.OnlyInA) + ",\"onlyInB\":" + PositionsJson(diff.OnlyInB) +
                     ",\"changed\":[";
  for (size_t i = 0; i < diff.Changed.size(); ++i) {
    const questions::TQuestionChange& change = diff.Changed[i];
    json += (i ? ",{" : "{") + std::string("\"a\":") + std::to_string(change.A + 1) +
            ",\"b\":" + std::to_string(change.B + 1) + ",\"what\":[";
    for (size_t w = 0; w < change.What.size(); ++w) json += (w ? "," : "") + JsonString(change.What[w]);
    json += "]}";
  }
  return json + "]}";
}

void PrintOnly(const std::string& name, const std::vector<size_t>& positions, const TQuestionList& list) {
  if (positions.empty()) return;
  std::cout << "Only in " << name << " (" << positions.size() << "):\n";
  // One line for each such question, giving its position from 1 and the start of its text.
  for (size_t position : positions) std::cout << "  " << position + 1 << "  " << Summary(list.Question(position)) << "\n";
}

}  // namespace

int RunDiff(TArgs& args) {
  const bool json = args.TakeFlag("--json");
  const std::vector<std::string> files = args.Expect(2);
  TQuestionList a, b;
  try {
    a.LoadQuestionFile(files[0]);
    b.LoadQuestionFile(files[1]);
  } catch (const std::exception& error) {
    std::cerr << Shown(common::UserMessage(error)) << "\n";
    return 2;  // 1 says the banks differ
  }
  const questions::TBankDiff diff = questions::DiffBanks(a.AllQuestions(), b.AllQuestions());
  if (json) {
    std::cout << DiffJson(diff) << "\n";
    // The JSON form uses the same exit status as the text form.
    return diff.Same() ? 0 : 1;
  }
  const std::string nameA = Shown(common::BareFileName(files[0])), nameB = Shown(common::BareFileName(files[1]));
  if (diff.Same()) {
    std::cout << nameA << " and " << nameB << " hold the same questions.\n";
    return 0;
  }
  PrintOnly(nameA, diff.OnlyInA, a);
  PrintOnly(nameB, diff.OnlyInB, b);
  if (!diff.Changed.empty()) {
    std::cout << "Changed (" << diff.Changed.size() << "), " << nameA << " -> " << nameB << ":\n";
    for (const questions::TQuestionChange& change : diff.Changed)
      std::cout << "  " << change.A + 1 << " -> " << change.B + 1 << "  " << Summary(a.Question(change.A)) << "\n"
                << "      " << Joined(change.What) << "\n";
  }
  // Reached only when the banks differ, whatever was printed above.
  return 1;
}

}  // namespace vktool
