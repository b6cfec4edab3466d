// How vktool writes the texts of banks and pages: plain lines, whatever line ends they came with.
#include <gtest/gtest.h>

#include "tools/vktool/ToolText.h"

TEST(VktoolText, EveryLineEndBecomesAPlainLineUnderItsLabel) {
  const struct {
    const char* text;
    const char* lines;
  } cases[] = {
      {"one line", "one line"},
      {"a\r\nb", "a\n  b"},
      {"a\nb\rc", "a\n  b\n  c"},
      {"a\r\r\nb", "a\n  \n  b"},
      {"a\xE2\x80\xA8" "b\xE2\x80\xA9" "c", "a\n  b\n  c"},  // the text box's separators
      {"caf\xC3\xA9\r\n", "caf\xC3\xA9\n  "},
  };
  for (const auto& c : cases) EXPECT_EQ(vktool::PlainLines(c.text, "  "), c.lines) << c.text;
}
