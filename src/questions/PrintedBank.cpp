#include "questions/PrintedBank.h"

#include <algorithm>

namespace questions {

TPrintedBank::TPrintedBank(std::vector<const TMechQuestion*> sequence, TPrintOptions options)
    : sequence_(std::move(sequence)), options_(options) {
  nameLines_ = options_.NameLine ? 1 : 0;
  questionItems_ = options_.AnswerKey == TAnswerKey::akAlone ? 0 : sequence_.size();
  keyRows_ = options_.AnswerKey == TAnswerKey::akNone ? 0 : (sequence_.size() + KeyColumns - 1) / KeyColumns;
}

std::string TPrintedBank::Html(size_t first, size_t count) const {
  std::string out = "<html><body>";
  for (size_t item = first; item < std::min(Count(), first + count); ++item) AppendItem(out, item);
  out += "</body></html>";
  return out;
}

void TPrintedBank::AppendItem(std::string& out, size_t item) const {
  if (item < nameLines_) {
    out += "<div class=\"question\"><p>Name: ________________________________ &nbsp; &nbsp; "
           "Date: ________________</p></div>";
    return;
  }
  item -= nameLines_;
  if (item < questionItems_) {
    // A question taller than a page is broken, but never right below its heading.
    out += "<div class=\"question\" style=\"page-break-inside: avoid\"><p style=\"page-break-after: avoid\"><b>Question ";
    out += std::to_string(item + 1);
    out += "</b></p>";
    out += sequence_[item]->PrintHtml();
    out += "</div>";
    return;
  }
  AppendKeyRow(out, item - questionItems_);
}

void TPrintedBank::AppendKeyRow(std::string& out, size_t row) const {
  // The key after the questions starts a page of its own, so that it can be kept apart.
  const bool newPage = row == 0 && questionItems_ > 0;
  out += newPage ? "<div class=\"question\" style=\"page-break-before: always\">" : "<div class=\"question\">";
  if (row == 0) out += "<p><b>Answer key</b></p>";
  out += "<table width=\"100%\"><tr>";
  for (size_t column = 0; column < KeyColumns; ++column) {
    const size_t index = row * KeyColumns + column;
    out += "<td width=\"10%\">";
    if (index < sequence_.size()) {
      out += std::to_string(index + 1);
      out += ". ";
      out += PrintedAnswerLetter(*sequence_[index]);
    }
    out += "</td>";
  }
  out += "</tr></table></div>";
}

char PrintedAnswerLetter(const TMechQuestion& question) {
  const int32_t correct = question.CorrectAnswer;
  if (correct < 0 || static_cast<size_t>(correct) >= question.Answers.size() || question.Answers[correct].empty())
    return '-';
  const auto before = std::count_if(question.Answers.begin(), question.Answers.begin() + correct,
                                    [](const std::string& answer) { return !answer.empty(); });
  return static_cast<char>('A' + before);
}

}  // namespace questions
