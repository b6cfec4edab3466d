// vktool html tokens on the sample bank's pages and on hostile input.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

using namespace testsupport;

namespace {
TRunResult Vktool(const std::vector<std::string>& args) { return RunProgram(BuiltProgram("vktool"), args); }
}  // namespace

TEST(VktoolHtml, TokensOfThePreviewPage) {
  TTempDir dir;
  const TRunResult page = Vktool({"preview", BuiltProgram("Questions/Test.vk").string(), "1"});
  ASSERT_EQ(page.exitCode, 0);
  WriteFile(dir / "p.html", page.out);
  const TRunResult r = Vktool({"html", "tokens", (dir / "p.html").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("<TD> @80\n  WIDTH = \"100%\" (100)\n  BGCOLOR = \"#E0E8F4\" (0)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("<IMG>"), std::string::npos);
  EXPECT_NE(r.out.find("  SRC = \"/Images/button.gif\" (0)\n"), std::string::npos);
  EXPECT_NE(r.out.find("<OL>"), std::string::npos);
  EXPECT_EQ(r.out.substr(r.out.size() - 4), "EOF\n");
}

TEST(VktoolHtml, HostileInputStopsCleanly) {
  TTempDir dir;
  std::string nasty = "<style>p{color:red</style><p a=\"unterminated>&#999999999999;";
  for (int i = 0; i < 20000; ++i) nasty += "<div><b>";
  WriteFile(dir / "deep.html", nasty + "<!-- open");
  WriteFile(dir / "binary.html", std::string("ab\x01\x02\0\xFF", 6));
  TRunResult r = Vktool({"html", "tokens", (dir / "deep.html").string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("STOP \"Open Comment at End of HTML File\""), std::string::npos);
  r = Vktool({"html", "tokens", (dir / "binary.html").string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("TEXT @0 \"ab\"\nSTOP \"Not an HTML or Text document\""), std::string::npos) << r.out;
  EXPECT_EQ(Vktool({"html", "tokens", (dir / "missing.html").string()}).exitCode, 1);
  EXPECT_EQ(Vktool({"html", "words"}).exitCode, 2);
}
