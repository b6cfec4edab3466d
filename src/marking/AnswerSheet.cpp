/*
 * Lays out the answer sheet in the geometry's units and prints it as nested HTML tables, sized so
 * that the marks, code squares and boxes fall where the centre functions compute them.
 * EncodeSheetCode packs a sheet's code into 68 squares, and DecodeSheetCode checks a read strip
 * and unpacks it. AnswerSheetHtml stacks the top marks around CodeStrip, then Head and the
 * question rows from GridRow, each with PupilCells beside it, then the bottom marks.
 */
#include "marking/AnswerSheet.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Translate.h"

namespace marking {

using G = TAnswerSheetGeometry;

// Only the two low bits of corner count, so 4 is corner 0 again. The centres lie at 16 and 584
// across and at 16 and 868 down.
TSheetPoint MarkCentre(int corner) {
  const double near = G::Mark / 2.0, farX = G::Width - G::Mark / 2.0, farY = G::Height - G::Mark / 2.0;
  switch (corner & 3) {
    case 0: return {near, near};
    case 1: return {farX, near};
    case 2: return {farX, farY};
    default: return {near, farY};
  }
}

// CodeLeft 62 centres the 476 units of 68 squares in the 600 width. Bit 0 is at x 62 + 3.5 = 65.5,
// y 12 + 3.5 = 15.5.
TSheetPoint CodeBitCentre(int bit) {
  return {G::CodeLeft + (bit + 0.5) * G::CodeBit, G::CodeTop + G::CodeBit / 2.0};
}

// Box 0 of row 0 follows the number column and its letter, at x 32 + 64 + 16 + 10 = 122 and y 152
// + 14 = 166. Each further box lies 44 to the right.
TSheetPoint AnswerBoxCentre(int row, int box) {
  return {G::GridLeft + G::NumberWidth + box * G::BoxPitch + G::LetterWidth + G::BoxSize / 2.0,
          G::GridTop + (row + 0.5) * G::RowHeight};
}

// Column 0, digit 0 is at x 336 + 16 + 12 = 364 and y 152 + 2.5 x 28 = 222, matching the pad cells
// PupilCells puts before each box.
TSheetPoint DigitBoxCentre(int column, int digit) {
  return {G::PupilLeft + G::DigitLabelWidth + (column + 0.5) * G::DigitPitch,
          G::GridTop + (G::PupilFirstDigitRow + digit + 0.5) * G::RowHeight};
}

namespace {

// The name box starts 28 below the head's top, where Head's title row ends. NameBox is then 32,
// 60, 412, 94.
constexpr int NameTop = G::Mark + 28, NameHeight = 34, NameWidth = 380;

// A CRC-16 (CCITT, polynomial 0x1021, start 0xFFFF) over bits, most significant first.
uint16_t Crc16(const bool* bits, int count) {
  uint16_t crc = 0xFFFF;
  for (int i = 0; i < count; ++i) {
    const bool top = (crc & 0x8000) != 0;
    crc = static_cast<uint16_t>(crc << 1);
    // When the input bit differs from the register's old top bit, the polynomial is fed back in.
    // The register is returned without a final inversion.
    if (top != bits[i]) crc ^= 0x1021;
  }
  return crc;
}

// The check covers the 46 bits from 4 to 49: the test, version, sheet and layout.
constexpr int PayloadFirst = 4, PayloadEnd = 50;
constexpr bool Start[4] = {true, false, true, true};

// Writes the low count bits of value, most significant first, and ignores higher bits. For
// example, value 5 with count 3 gives 1, 0, 1.
void PutBits(bool* bits, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bits[i] = ((value >> (count - 1 - i)) & 1u) != 0;
}

// The inverse of PutBits: 1, 0, 1 reads back as 5. A count above 32 would shift bits out.
uint32_t GetBits(const bool* bits, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 1) | (bits[i] ? 1u : 0u);
  return value;
}

}  // namespace

std::array<double, 4> NameBox() {
  return {G::Mark, NameTop, G::Mark + NameWidth, NameTop + NameHeight};
}

std::array<bool, G::CodeBits> EncodeSheetCode(const TSheetCode& code) {
  std::array<bool, G::CodeBits> bits{};
  // Capping the version at 25 keeps its letter between A and Z. The all-white result has no start,
  // so DecodeSheetCode refuses it.
  if (code.Sheet < 0 || code.Sheet >= MaxSheets || code.Version < 0 || code.Version > 25) return bits;  // no code
  std::copy(std::begin(Start), std::end(Start), bits.begin());
  PutBits(&bits[4], code.Test, 32);
  PutBits(&bits[36], static_cast<uint32_t>(code.Version), 5);
  PutBits(&bits[41], static_cast<uint32_t>(code.Sheet), 6);
  PutBits(&bits[47], SheetLayout, 3);
  // The CRC is computed after the payload is written, over the same bits DecodeSheetCode checks.
  PutBits(&bits[50], Crc16(&bits[PayloadFirst], PayloadEnd - PayloadFirst), 16);
  bits[66] = false;
  bits[67] = true;
  return bits;
}

std::optional<TSheetCode> DecodeSheetCode(const std::array<bool, G::CodeBits>& bits) {
  // A strip without the right start, end or layout is refused before its check is computed.
  if (!std::equal(std::begin(Start), std::end(Start), bits.begin()) || bits[66] || !bits[67]) return std::nullopt;
  if (GetBits(&bits[47], 3) != SheetLayout) return std::nullopt;
  if (GetBits(&bits[50], 16) != Crc16(&bits[PayloadFirst], PayloadEnd - PayloadFirst)) return std::nullopt;
  TSheetCode code;
  code.Test = GetBits(&bits[4], 32);
  code.Version = static_cast<int>(GetBits(&bits[36], 5));
  code.Sheet = static_cast<int>(GetBits(&bits[41], 6));
  // Five bits can hold 31, but no version above 25 is encoded. The sheet needs no test, because
  // six bits never reach MaxSheets 64.
  if (code.Version > 25) return std::nullopt;
  return code;
}

std::string NameLineHtml() {
  return "<p>" + common::Utf8ToWin1252Html(common::Tr("QuestionPages", "Name:", "on a printed test, before a line")) +
         " ________________________________ &nbsp; &nbsp; " +
         common::Utf8ToWin1252Html(common::Tr("QuestionPages", "Date:", "on a printed test, before a line")) +
         " ________________</p>";
}

namespace {

std::string Px(int n) { return std::to_string(n); }
std::string Html(const std::string& text) { return common::Utf8ToWin1252Html(text); }

const char* const Table = "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">";

// Width and height appear only when positive, so 0 leaves that size to the content. Attributes
// must begin with a space.
std::string Cell(int width, int height, const std::string& attributes = {}, const std::string& content = {}) {
  std::string out = "<td";
  if (width > 0) out += " width=\"" + Px(width) + "\"";
  if (height > 0) out += " height=\"" + Px(height) + "\"";
  return out + attributes + ">" + content + "</td>";
}

std::string Black(int width, int height) { return Cell(width, height, " bgcolor=\"#000000\""); }

// An empty box of side `size`, centred in a cell `width` wide and a row high.
std::string BoxCell(int width, int size) {
  // The box is vertically centred but placed at the cell's left edge. A caller that wants it
  // centred in a column puts a pad cell before it.
  return Cell(width, G::RowHeight, " align=\"left\" valign=\"middle\"",
              std::string(Table) + "<tr>" + Cell(size, size, " style=\"border: 1px solid #000000\"") +
                  "</tr></table>");
}

std::string LabelCell(int width, const std::string& label) {
  return Cell(width, G::RowHeight, " align=\"left\" valign=\"middle\"",
              "<font size=\"1\" color=\"#505050\">" + label + "</font>");
}

// The top band between the marks: the code strip.
std::string CodeStrip(const TSheetCode& code) {
  const auto bits = EncodeSheetCode(code);
  // A spacer 12 high comes first, then a row that starts 30 units in. This puts square 0's left
  // edge at x 62 on the page, where CodeBitCentre expects it.
  std::string out = std::string(Table) + "<tr>" + Cell(G::Width - 2 * G::Mark, G::CodeTop) + "</tr></table>" + Table +
                    "<tr>" + Cell(G::CodeLeft - G::Mark, G::CodeBit);
  for (const bool bit : bits) out += bit ? Black(G::CodeBit, G::CodeBit) : Cell(G::CodeBit, G::CodeBit);
  return out + "</tr></table>";
}

// The head: title and sheet number, the name box and how to mark; the version's letter on the right.
std::string Head(const TSheetContent& sheet) {
  std::string title = "<b>" + Html(common::Tr("QuestionPages", "Answer sheet")) + "</b>";
  // The shown number counts from 1, so Sheet 0 of 3 prints as Sheet 1 of 3.
  if (sheet.Sheets > 1)
    title += " &nbsp; " + common::Utf8ToWin1252Html(common::Args(
                              common::Tr("QuestionPages", "Sheet %1 of %2", "on an answer sheet of several"),
                              {std::to_string(sheet.Code.Sheet + 1), std::to_string(sheet.Sheets)}));
  std::string left = std::string(Table) + "<tr>" + Cell(NameWidth, NameTop - G::Mark, " valign=\"top\"", title) +
                     "</tr></table>" + Table + "<tr>" +
                     Cell(NameWidth, NameHeight, " valign=\"top\" style=\"border: 1px solid #000000\"",
                          "<font size=\"2\">" + Html(common::Tr("QuestionPages", "Name:", "on a printed test, before a line")) + "</font>") +
                     "</tr></table>";
  // The marking note fills the rest of the head, 120 - 28 - 34 = 58 units.
  left += std::string(Table) + "<tr>" +
          Cell(NameWidth + 60, G::HeadHeight - (NameTop - G::Mark) - NameHeight, " valign=\"middle\"",
               "<font size=\"1\">" +
                   Html(common::Tr("QuestionPages", "Fill one box in each row fully, in pencil or dark pen. To cancel a mark, rub it out as well "
                                         "as you can: the teacher checks every box that is not clear.")) +
                   "</font>") +
          "</tr></table>";
  const std::string version = "<font size=\"2\">" + Html(common::Tr("QuestionPages", "Version", "above the letter of a test's version")) +
                              "</font><br><font size=\"7\"><b>" + std::string(1, static_cast<char>('A' + sheet.Code.Version)) +
                              "</b></font>";
  // The left column is 440 wide, which leaves 600 - 64 - 440 = 96 for the version letter.
  return std::string(Table) + "<tr>" + Cell(NameWidth + 60, G::HeadHeight, " valign=\"top\"", left) +
         Cell(G::Width - 2 * G::Mark - NameWidth - 60, G::HeadHeight, " align=\"right\" valign=\"top\"", version) +
         "</tr></table>";
}

// The pupil-number grid's cells in one row of the grid.
std::string PupilCells(int row, int digits) {
  std::string out = Cell(G::PupilGap, G::RowHeight);
  const int digitRow = row - G::PupilFirstDigitRow;
  // The caption spans the whole grid width, 16 + 9 x 24 = 232, which ends at 568, the inner edge
  // of the right marks.
  if (row == 0) {
    out += Cell(G::DigitLabelWidth + G::MaxPupilDigits * G::DigitPitch, G::RowHeight, " valign=\"bottom\"",
                "<font size=\"1\">" + Html(common::Tr("QuestionPages", "Pupil number", "above the grid of digits on an answer sheet")) + "</font>");
    return out;
  }
  if (row == 1) {  // boxes to write the number in
    out += Cell(G::DigitLabelWidth, G::RowHeight);
    // Columns past digits stay blank at full pitch, so the grid keeps its width whatever the
    // number of digits.
    for (int c = 0; c < G::MaxPupilDigits; ++c)
      out += c < digits ? Cell(2, G::RowHeight) + BoxCell(G::DigitPitch - 2, G::DigitPitch - 4) : Cell(G::DigitPitch, G::RowHeight);
    return out;
  }
  // Rows 12 onward, below digit 9, get one blank cell of the grid's width.
  if (digitRow < 0 || digitRow > 9) return out + Cell(G::DigitLabelWidth + G::MaxPupilDigits * G::DigitPitch, G::RowHeight);
  out += LabelCell(G::DigitLabelWidth, std::to_string(digitRow));
  // Each box sits in the middle of its column.
  constexpr int pad = (G::DigitPitch - G::DigitBox) / 2;
  // The pad is 4, so each 16-unit box spans 4 to 20 of its 24-unit column and is centred at 12.
  for (int c = 0; c < G::MaxPupilDigits; ++c)
    out += c < digits ? Cell(pad, G::RowHeight) + BoxCell(G::DigitPitch - pad, G::DigitBox) : Cell(G::DigitPitch, G::RowHeight);
  return out;
}

std::string GridRow(const TSheetContent& sheet, int row) {
  // Rows past the end of Boxes print with no number and no boxes, so every sheet still has
  // RowsPerSheet rows. With FirstNumber 26, row 0 prints "26.".
  const bool filled = static_cast<size_t>(row) < sheet.Boxes.size();
  std::string out = std::string(Table) + "<tr>";
  out += Cell(G::NumberWidth, G::RowHeight, " valign=\"middle\"",
              filled ? std::to_string(sheet.FirstNumber + static_cast<size_t>(row)) + "." : std::string());
  // Counts above 5 are cut to A to E, and zero or less gives no boxes. Each unused place becomes a
  // blank cell BoxPitch wide, which keeps the pupil grid at PupilLeft.
  const int count = filled ? std::min(sheet.Boxes[static_cast<size_t>(row)], G::MaxBoxes) : 0;
  for (int box = 0; box < G::MaxBoxes; ++box) {
    if (box < count)
      out += LabelCell(G::LetterWidth, std::string(1, static_cast<char>('A' + box))) + BoxCell(G::BoxSize, G::BoxSize) +
             Cell(G::BoxGap, G::RowHeight);
    else
      out += Cell(G::BoxPitch, G::RowHeight);
  }
  if (sheet.PupilDigits > 0) out += PupilCells(row, std::min(sheet.PupilDigits, G::MaxPupilDigits));
  return out + "</tr></table>";
}

}  // namespace

std::string AnswerSheetHtml(const TSheetContent& sheet) {
  const int inner = G::Width - 2 * G::Mark;
  std::string out = "<table width=\"" + Px(G::Width) + "\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">";
  out += "<tr>" + Black(G::Mark, G::Mark) + Cell(inner, G::Mark, " valign=\"top\"", CodeStrip(sheet.Code)) +
         Black(G::Mark, G::Mark) + "</tr>";
  std::string middle = Head(sheet);
  for (int row = 0; row < G::RowsPerSheet; ++row) middle += GridRow(sheet, row);
  // The middle row takes its height from its content, 120 + 25 x 28 = 820. The bottom marks
  // therefore end at Height 884.
  out += "<tr>" + Cell(G::Mark, 0) + Cell(inner, 0, " valign=\"top\"", middle) + Cell(G::Mark, 0) + "</tr>";
  out += "<tr>" + Black(G::Mark, G::Mark) + Cell(inner, G::Mark) + Black(G::Mark, G::Mark) + "</tr>";
  return out + "</table>";
}

}  // namespace marking
