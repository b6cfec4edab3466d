#include "marking/AnswerSheet.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Translate.h"

namespace marking {

std::string NameLineHtml() {
  return "<p>" + common::Utf8ToWin1252Html(common::Tr("QuestionPages", "Name:", "on a printed test, before a line")) +
         " ________________________________ &nbsp; &nbsp; " +
         common::Utf8ToWin1252Html(common::Tr("QuestionPages", "Date:", "on a printed test, before a line")) +
         " ________________</p>";
}

namespace {

using G = TAnswerSheetGeometry;

std::string Px(int n) { return std::to_string(n); }

// A row of the sheet between the marks' columns: a mark or nothing at each end.
void AppendMarkRow(std::string& out) {
  const std::string mark = "<td width=\"" + Px(G::Mark) + "\" height=\"" + Px(G::Mark) + "\" bgcolor=\"#000000\"></td>";
  out += "<tr>" + mark + "<td width=\"" + Px(G::Width - 2 * G::Mark) + "\"></td>" + mark + "</tr>";
}

void AppendBox(std::string& out, char letter) {
  out += "<td width=\"" + Px(G::BoxPitch) + "\" height=\"" + Px(G::RowHeight) +
         "\" valign=\"middle\"><table cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr><td width=\"" +
         Px(G::BoxSize) + "\" height=\"" + Px(G::BoxSize) +
         "\" align=\"center\" valign=\"middle\" style=\"border: 1px solid #000000\"><font size=\"1\" color=\"#808080\">";
  out += letter;
  out += "</font></td></tr></table></td>";
}

}  // namespace

std::string AnswerSheetHtml(char version, size_t firstNumber, const std::vector<int>& boxes, bool nameLine) {
  std::string out = "<table width=\"" + Px(G::Width) + "\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">";
  AppendMarkRow(out);
  out += "<tr><td></td><td>";
  // The head: the name line, and the version's letter large enough to be seen across the room.
  out += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr><td height=\"" + Px(G::HeadHeight) +
         "\" valign=\"top\">";
  if (nameLine) out += NameLineHtml();
  out += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr><td valign=\"top\"><b>" +
         common::Utf8ToWin1252Html(common::Tr("QuestionPages", "Answer sheet")) +
         "</b></td><td align=\"right\" valign=\"top\"><font size=\"2\">" +
         common::Utf8ToWin1252Html(common::Tr("QuestionPages", "Version", "above the letter of a test's version")) +
         "</font><br><font size=\"7\"><b>";
  out += version;
  out += "</b></font></td></tr></table></td></tr></table>";
  // The grid: a row for every place, filled or not.
  out += "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">";
  for (int row = 0; row < G::RowsPerSheet; ++row) {
    const bool filled = static_cast<size_t>(row) < boxes.size();
    out += "<tr><td width=\"" + Px(G::NumberWidth) + "\" height=\"" + Px(G::RowHeight) + "\" valign=\"middle\">";
    if (filled) out += std::to_string(firstNumber + static_cast<size_t>(row)) + ".";
    out += "</td>";
    const int count = filled ? std::min(boxes[static_cast<size_t>(row)], G::MaxBoxes) : 0;
    for (int box = 0; box < count; ++box) AppendBox(out, static_cast<char>('A' + box));
    out += "</tr>";
  }
  out += "</table></td><td></td></tr>";
  AppendMarkRow(out);
  out += "</table>";
  return out;
}

}  // namespace marking
