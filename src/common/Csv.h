#pragma once
// Comma-separated tables as spreadsheets write them: fields in double quotes may hold commas,
// quotes (doubled) and line breaks; lines end in LF or CR LF. Text is UTF-8.
#include <string>
#include <string_view>
#include <vector>

#include "common/Exception.h"

namespace common {

class ECsvError : public Exception {
public:
  using Exception::Exception;
};

using TCsvRow = std::vector<std::string>;

struct TCsvLimits {
  size_t MaxRows = 1'000'000;
  size_t MaxFields = 10'000;  // in one row
};

// Every row of the text; a blank line is skipped, a byte-order mark at the start is set aside.
// Throws ECsvError ("line 4: ...") for a quote left open or a table over the limits.
std::vector<TCsvRow> ReadCsv(std::string_view text, TCsvLimits limits = {});

// One field, quoted only when it must be.
std::string CsvField(std::string_view text);
// A row of fields and a line end (CR LF, as spreadsheets expect).
std::string CsvLine(const TCsvRow& fields);

}  // namespace common
