#pragma once
// One multiple-choice question about mechanisms: text, up to five answers, the correct answer,
// topic areas and an optional picture. Texts are Windows-1252 bytes exactly as the user typed
// them (line breaks as CR LF); nothing is escaped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/ByteStream.h"
#include "questions/AnswerSlots.h"

namespace questions {

// The eleven topic areas; the value is the bit number in TMechQuestion::Topics.
enum TMechTopic : int {
  mtMotion, mtLevers, mtLinkages, mtGears, mtRatchetAndPawl, mtPulleySystems,
  mtSprocketsAndChain, mtLiftingSystems, mtCamsAndFollowers, mtCrankAndSlider, mtScrewThreads
};
constexpr int TopicCount = 11;

// The name of a topic area, in English as files and exports keep it (shown translated through
// Tr("Topics", name)); empty for any value outside 0..10.
std::string TopicName(int topic);

struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TRect&) const = default;
};

constexpr const char* DefaultQuestionText = "Enter the text for the question";
constexpr int DefaultAnswerSlots = 5;
// The most answer slots a record may have (the editor writes five): more is a damaged record.
constexpr int32_t MaxAnswerSlots = 1000;

class TMechQuestion {
public:
  // A new question with the default text and five empty answer slots.
  TMechQuestion() = default;
  // A question with no text and no answer slots, about to be filled by LoadFromStream.
  struct TBlank {};
  explicit TMechQuestion(TBlank) : Text(), Answers() {}

  uint16_t Topics = 0;
  std::string PictureName;
  std::string Text = DefaultQuestionText;
  TAnswerSlots Answers = TAnswerSlots(DefaultAnswerSlots);
  int32_t CorrectAnswer = -1;
  TRect PictureRect;

  // The answer in slot index, or an empty string when there is no such slot.
  std::string GetAnswer(int index) const;
  // Replaces the answer in slot index; an index without a slot changes nothing.
  void SetAnswer(int index, std::string_view answer);
  // Makes this question an independent copy of source; a null source changes nothing.
  void CopyFrom(const TMechQuestion* source);

  // The question's record in a question file.
  void SaveToStream(common::TByteWriter& out) const;
  // Reads a record; throws common::ETruncated when the data ends early or a length is impossible.
  void LoadFromStream(common::TByteReader& in);

  // The whole preview page of the question, headed "Question number".
  std::string PreviewHtml(int number) const;
  // The printable fragment of the question: body and answers, without heading or buttons.
  std::string PrintHtml() const;

  bool operator==(const TMechQuestion&) const = default;

private:
  void AppendBodyHtml(std::string& out) const;
};

// Whether a picture name read from a file is a plain file name that may reach a page or a path:
// no folder part, no ".." and no control characters. The pages escape what HTML would read as
// markup.
bool IsPlainPictureName(std::string_view name);
// "Question 3" above a question in the pages, in the program's language (Windows-1252 HTML).
std::string QuestionHeading(size_t number);
// How a screen reader names the button of an answer on the preview page: "Answer A: " and the
// answer as the page shows it. Empty for a link target that is not an answer's letter.
std::u16string AnswerButtonName(std::string_view target, std::u16string_view answer);

// The printable page of several questions, numbered 1, 2, 3... in sequence order.
std::string DocumentHtml(const std::vector<const TMechQuestion*>& sequence);

}  // namespace questions
