// The HTML pages of questions, built by plain concatenation. Texts go in exactly as stored;
// picture names only when they are plain file names, and escaped.
#include "questions/MechQuestion.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Translate.h"

namespace questions {

namespace {

// A file name inside a quoted attribute: the characters HTML would read as markup become
// character references, which the page's reader turns back into the name.
void AppendAttributeText(std::string& out, std::string_view text) {
  for (const char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += ch;
    }
  }
}

}  // namespace

std::string QuestionHeading(size_t number) {
  return common::Utf8ToWin1252Html(
      common::Args(common::Tr("QuestionPages", "Question %1", "a question's heading in the pages; %1 is its number"),
                   {std::to_string(number)}));
}

bool IsPlainPictureName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (const unsigned char ch : name)
    if (ch < 0x20 || ch == 0x7F || ch == '/' || ch == '\\') return false;
  return true;
}

void TMechQuestion::AppendBodyHtml(std::string& out) const {
  // A name that is not a plain file name could load a picture from elsewhere: the question then
  // shows as having no picture.
  if (!IsPlainPictureName(PictureName)) {
    out += "<p>";
    out += Text;
    out += "</p>";
    return;
  }
  out += "<table border=\"0\" width=\"100%\"><tr> <td width=\"25%\" valign=\"top\" align=\"left\">"
         "<img src=\"/Images/";
  AppendAttributeText(out, PictureName);
  out += "\" width=\"";
  out += std::to_string(PictureRect.Right);
  out += "\" height=\"";
  out += std::to_string(PictureRect.Bottom);
  out += "\"></td><td width=\"75%\" valign=\"top\" align=\"left\">";
  out += Text;
  out += "  </td></tr></table>";
}

std::u16string AnswerButtonName(std::string_view target, std::u16string_view answer) {
  if (target.size() != 1 || target[0] < 'A' || target[0] > 'Z') return {};
  return common::Utf8ToUtf16(common::Args(common::Tr("QuestionPages", "Answer %1: ", "%1 is an answer's letter"),
                                          {std::string(1, target[0])})) +
         std::u16string(answer);
}

std::string TMechQuestion::PreviewHtml(int number) const {
  std::string out;
  out.reserve(1024 + Text.size());
  out += "<html><body ><table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
         "<td width=\"100%\" bgcolor=\"#E0E8F4\"><font color=\"#000000\"><strong>&nbsp; ";
  out += QuestionHeading(static_cast<size_t>(number));
  out += "</strong></font></td></tr></table>";
  AppendBodyHtml(out);
  out += "<p><font color=\"#FF0000\">" +
         common::Utf8ToWin1252Html(common::Tr("QuestionPages", "Click on one of the buttons below to select an answer")) +
         "</font></p><ol type=\"A\">";
  constexpr std::string_view Button =
      "<img border=\"0\" src=\"/Images/button.gif\" align=\"middle\" width=\"20\" height=\"18\">";
  for (size_t slot = 0; slot < Answers.size(); ++slot) {
    if (Answers[slot].empty()) continue;
    // A file may hold far more slots than letters: those past Z are shown without a link to choose them.
    if (slot < 26) {
      out += "<li><a href=\"";
      out += static_cast<char>('A' + slot);
      out += "\">";
      out += Button;
      out += "</a> &nbsp;";
    } else {
      out += "<li>";
      out += Button;
      out += " &nbsp;";
    }
    out += Answers[slot];
    out += "</li>";
  }
  out += "</ol></body></html>";
  return out;
}

std::string TMechQuestion::PrintHtml() const {
  std::string out;
  out.reserve(512 + Text.size());
  AppendBodyHtml(out);
  out += "<ol type=\"A\">";
  for (std::string_view answer : Answers) {
    if (answer.empty()) continue;
    out += "<li><font FACE=\"Arial\">\x8D</font>&nbsp; ";
    out += answer;
    out += "</li>";
  }
  out += "</ol>";
  return out;
}

std::string DocumentHtml(const std::vector<const TMechQuestion*>& sequence) {
  std::string out = "<html><body>";
  int number = 0;
  for (const TMechQuestion* question : sequence) {
    out += "<p><b>";
    out += QuestionHeading(++number);
    out += "</b></p>";
    out += question->PrintHtml();
  }
  out += "</body></html>";
  return out;
}

}  // namespace questions
