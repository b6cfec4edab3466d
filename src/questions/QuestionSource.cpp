/*
 * Turns the hand-written text form into questions, one line at a time. Parse splits the text at
 * each newline, counts the lines for error messages and passes each trimmed line to ParseLine. A
 * "[question]" line opens a new question, and every "key: value" line after it fills the last one
 * opened, so a key before the first header fails. Values are converted from UTF-8 to Windows-1252
 * before they are stored. The first mistake throws ESourceError and ends the parse, so no
 * questions read before it are returned.
 */
#include "questions/QuestionSource.h"

#include <charconv>

#include "common/CodePage1252.h"

namespace questions {
namespace {

// Only the end loses a '\r', so lines ended by CR LF read the same as lines ended by LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

class TSourceParser {
public:
  TQuestions Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t end = text.find('\n');
      ++lineNumber_;
      ParseLine(Trim(text.substr(0, end)));
      // With no newline left, end is npos: substr takes the rest and text becomes empty, so the
      // loop ends. A final "\n" leaves an empty rest and adds no extra line.
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return std::move(questions_);
  }

private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw ESourceError("line " + std::to_string(lineNumber_) + ": " + why);
  }

  TMechQuestion& Current() {
    if (questions_.empty()) Fail("expected [question] first");
    return *questions_.back();
  }

  void ParseLine(std::string_view line) {
    if (line.empty() || line.front() == '#') return;
    if (line == "[question]") {
      questions_.push_back(std::make_unique<TMechQuestion>());
      // Marks that the next "text:" line starts the new question's text rather than adding to it.
      firstTextLine_ = true;
      return;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) Fail("expected \"key: value\"");
    const std::string_view key = Trim(line.substr(0, colon));
    const std::string value = common::Utf8ToWin1252(Trim(line.substr(colon + 1)));
    TMechQuestion& question = Current();
    if (key == "text") {
      // The first "text:" after a header clears Text, and each later one appends after "\r\n", so
      // "text: a" then "text: b" gives "a\r\nb".
      if (firstTextLine_) question.Text.clear();
      else question.Text += "\r\n";
      question.Text += value;
      firstTextLine_ = false;
    } else if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'E') {
      // Keys A to E give slots 0 to 4.
      question.SetAnswer(key[0] - 'A', value);
    } else if (key == "correct") {
      // "correct: B" gives CorrectAnswer 1.
      if (value.size() != 1 || value[0] < 'A' || value[0] > 'E') Fail("correct must be a letter A to E");
      question.CorrectAnswer = value[0] - 'A';
    } else if (key == "topics") {
      ParseTopics(question, value);
    } else if (key == "picture") {
      ParsePicture(question, value);
    } else {
      Fail("unknown key \"" + std::string(key) + "\"");
    }
  }

  void ParseTopics(TMechQuestion& question, std::string_view value) {
    while (!value.empty()) {
      const size_t comma = value.find(',');
      const std::string_view name = Trim(value.substr(0, comma));
      int topic = 0;
      while (topic < TopicCount && TopicName(topic) != name) ++topic;
      if (topic == TopicCount) Fail("unknown topic \"" + std::string(name) + "\"");
      question.Topics |= static_cast<uint16_t>(1u << topic);
      value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    }
  }

  void ParsePicture(TMechQuestion& question, std::string_view value) {
    const size_t space = value.find(' ');
    if (space == std::string_view::npos) Fail("picture needs: name width height");
    // The name runs to the first space, so a name cannot hold one. The width goes to
    // PictureRect.Right and the height to PictureRect.Bottom: "lever.png 160 120" gives Right 160
    // and Bottom 120.
    question.PictureName = std::string(value.substr(0, space));
    std::string_view size = Trim(value.substr(space + 1));
    const char* end = size.data() + size.size();
    auto [afterWidth, e1] = std::from_chars(size.data(), end, question.PictureRect.Right);
    while (afterWidth != end && *afterWidth == ' ') ++afterWidth;
    auto [afterHeight, e2] = std::from_chars(afterWidth, end, question.PictureRect.Bottom);
    // The value was trimmed, so anything left after the height, such as a third number, makes
    // afterHeight differ from end and fails.
    if (e1 != std::errc() || e2 != std::errc() || afterHeight != end) Fail("picture needs: name width height");
  }

  TQuestions questions_;
  int lineNumber_ = 0;
  bool firstTextLine_ = true;
};

}  // namespace

// A new parser for each call, so line numbers and the first-text flag start over.
TQuestions ParseQuestionSource(std::string_view utf8Text) { return TSourceParser().Parse(utf8Text); }

}  // namespace questions
