/*
 * Parses CSV text in one pass over its characters, tracking the current row, a quoted flag and two
 * line counters. The endRow closure files a finished row and enforces MaxRows. CsvField and
 * CsvLine write fields back, quoting only where needed.
 */
#include "common/Csv.h"

namespace common {

namespace {

[[noreturn]] void Fail(size_t line, const std::string& what) {
  throw ECsvError("line " + std::to_string(line) + ": " + what + ".");
}

// One empty field is what both an empty line and a line of only "" produce, so ReadCsv drops both.
bool Blank(const TCsvRow& row) { return row.size() == 1 && row[0].empty(); }

}  // namespace

std::vector<TCsvRow> ReadCsv(std::string_view text, TCsvLimits limits) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<TCsvRow> rows;
  TCsvRow row(1);
  size_t line = 1, rowLine = 1;
  bool quoted = false;
  const auto endRow = [&] {
    if (!Blank(row)) {
      if (rows.size() >= limits.MaxRows) Fail(rowLine, "the table has more than " + std::to_string(limits.MaxRows) + " rows");
      rows.push_back(std::move(row));
    }
    row.assign(1, std::string());
    // rowLine keeps the line a row starts on, so errors about it point there even when quoted
    // fields span lines.
    rowLine = line;
  };
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
        row.back() += '"';
        ++at;
      } else if (c == '"') {
        quoted = false;
      } else {
        line += c == '\n';
        row.back() += c;
      }
    } else if (c == '"' && row.back().empty()) {
      // A quote opens quoting only at the start of a field; elsewhere it is kept as text.
      quoted = true;
    } else if (c == ',') {
      if (row.size() >= limits.MaxFields) Fail(line, "a row has more than " + std::to_string(limits.MaxFields) + " fields");
      row.emplace_back();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
      ++line;
      endRow();
    } else {
      row.back() += c;
    }
  }
  if (quoted) Fail(rowLine, "a quoted field is not closed");
  // Files the last row when the text ends without a line break; after a trailing break that row is
  // blank and dropped.
  endRow();
  return rows;
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

std::string CsvLine(const TCsvRow& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + CsvField(fields[i]);
  return out + "\r\n";
}

}  // namespace common
