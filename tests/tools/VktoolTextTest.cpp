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

TEST(VktoolText, ControlCharactersFromFilesAreShownNotSent) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"T\033]0;PWN\a\033[2Jx", "T\\x1B]0;PWN\\x07\\x1B[2Jx"},
      {"tab\tand\r\nline\n", "tab\tand\r\nline\n"},
      {"cr\rback\x7F", "cr\\x0Dback\\x7F"},
      {std::string("nul\0", 4), "nul\\x00"},
      {"c1 \xC2\x9B" "2J \xC2\x85", "c1 \\u009B2J \\u0085"},  // CSI and NEL as characters
      {"raw \x9B" "2J \xC3", "raw \\x9B2J \\xC3"},              // and as bytes that are no UTF-8
      {"caf\xC3\xA9 \xC2\xA0 \xE2\x82\xAC \xF0\x9F\x94\xA7", "caf\xC3\xA9 \xC2\xA0 \xE2\x82\xAC \xF0\x9F\x94\xA7"},
  };
  for (const auto& c : cases) EXPECT_EQ(vktool::Shown(c.text), c.shown) << c.text;
}
