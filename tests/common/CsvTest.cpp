// Comma-separated tables as spreadsheets write and read them.
#include "common/Csv.h"

#include <gtest/gtest.h>

namespace {

using common::ReadCsv;
using common::TCsvRow;

TEST(CsvTest, ReadsQuotedFieldsLineEndsAndBlankLines) {
  // The leading UTF-8 byte order mark is dropped, and a doubled quote inside quotes gives one
  // quote. CRLF ends a row, the blank row is skipped, a quoted newline stays inside its field, and
  // a last row without a line end still counts.
  const auto rows = ReadCsv("\xEF\xBB\xBFpupil,\"a, \"\"b\"\"\"\r\n\r\n\"two\nlines\",,x\n7");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (TCsvRow{"pupil", "a, \"b\""}));
  EXPECT_EQ(rows[1], (TCsvRow{"two\nlines", "", "x"}));
  EXPECT_EQ(rows[2], (TCsvRow{"7"}));
  EXPECT_TRUE(ReadCsv("").empty());
}

TEST(CsvTest, WritesWhatItReadsBack) {
  const TCsvRow row{"plain", "a,b", "say \"hi\"", "", "line\r\nbreak"};
  // Only fields holding a comma, a quote or a line break are quoted, and every row ends in CRLF.
  EXPECT_EQ(common::CsvLine(row), "plain,\"a,b\",\"say \"\"hi\"\"\",,\"line\r\nbreak\"\r\n");
  EXPECT_EQ(ReadCsv(common::CsvLine(row) + common::CsvLine(row)), (std::vector<TCsvRow>{row, row}));
}

TEST(CsvTest, RefusesAnOpenQuoteAndTablesOverTheLimits) {
  try {
    ReadCsv("a\nb,\"open\n\nc");
    FAIL();
  } catch (const common::ECsvError& error) {
    EXPECT_STREQ(error.what(), "line 2: a quoted field is not closed.");
  }
  // Three rows break a limit of 2 given first; three fields break a limit of 2 given second.
  EXPECT_THROW(ReadCsv("1\n2\n3\n", {2, 10}), common::ECsvError);
  EXPECT_THROW(ReadCsv("1,2,3", {10, 2}), common::ECsvError);
}

}  // namespace
