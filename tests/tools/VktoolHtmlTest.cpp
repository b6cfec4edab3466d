// vktool html tokens on the sample bank's pages and on hostile input, and vktool print.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "marking/TestRecord.h"
#include "questions/QuestionList.h"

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
  // Pages that cannot be shown: the message names the file.
  WriteFile(dir / "huge.html", std::string((8 << 20) + 1, 'x'));
  for (const char* name : {"huge.html", "missing.html"}) {
    r = Vktool({"render", (dir / name).string(), "--width", "300", "-o", (dir / "out.png").string()});
    EXPECT_EQ(r.exitCode, 1) << name;
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
}

TEST(VktoolPrint, SavesThePdfLikeEveryOtherFile) {
  TTempDir dir;
  const fs::path page = dir / "page.html", pdf = dir / "old.pdf", victim = dir / "victim.txt";
  std::string html = "<html><body>";
  for (int i = 0; i < 200; ++i) html += "<p>Which gear turns fastest, and why?</p>";
  WriteFile(page, html + "</body></html>");
  WriteFile(pdf, "the old print");
  WriteFile(victim, "keep me");
  // A link planted where a fixed scratch name would be must never be followed.
  fs::create_symlink(victim, dir / "old.pdf.part");

  // A full disk: writes beyond a few hundred bytes fail.
  const std::string limited = "trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\"";
  TRunResult r = RunProgram("/bin/sh", {"-c", limited, BuiltProgram("vktool").string(), "print", page.string(), "-o",
                                        pdf.string()});
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_NE(r.err.find("old.pdf"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(pdf), "the old print");
  EXPECT_EQ(ReadFile(victim), "keep me");

  r = Vktool({"print", page.string(), "-o", pdf.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
  EXPECT_NE(r.out.find(" pages\n"), std::string::npos) << r.out;
  EXPECT_EQ(ReadFile(victim), "keep me");
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 4u) << "no scratch file is left behind";

  // An empty page prints no blank sheet, and says so.
  WriteFile(page, "<html><head><title>t</title></head><body></body></html>");
  r = Vktool({"print", page.string(), "-o", (dir / "empty.pdf").string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("Nothing was printed: the document is empty."), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "empty.pdf"));
}

TEST(VktoolHtml, FindGivesMatchBoxesAndSelectGivesTheCopiedText) {
  TTempDir dir;
  WriteFile(dir / "p.html", "<p>A gear turns. Another GEAR turns.</p><p>Gears mesh.</p>");
  const std::string page = (dir / "p.html").string();
  TRunResult r = Vktool({"find", page, "--width", "400", "gear"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Three matches, the first two on the first line, the third lower; four numbers each.
  std::vector<std::vector<int>> boxes;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::vector<int> box(4);
    for (int& v : box) fields >> v;
    boxes.push_back(box);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3) << line;
  }
  ASSERT_EQ(boxes.size(), 3u) << r.out;
  EXPECT_EQ(boxes[0][1], boxes[1][1]);
  EXPECT_LT(boxes[0][0], boxes[1][0]);
  EXPECT_GT(boxes[2][1], boxes[0][1]);
  for (const auto& box : boxes) EXPECT_GT(box[2], 0);
  EXPECT_EQ(Vktool({"find", page, "--width", "400", "--match-case", "gear"}).out.find('\n'), r.out.find('\n'));

  // A drag from the first match to the third.
  const std::string from = std::to_string(boxes[0][0] + 1) + "," + std::to_string(boxes[0][1] + 2);
  const std::string to = std::to_string(boxes[2][0] + 1) + "," + std::to_string(boxes[2][1] + 2);
  r = Vktool({"select", page, "--width", "400", "--from", from, "--to", to});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "gear turns. Another GEAR turns.\n\n");
  EXPECT_EQ(Vktool({"select", page, "--width", "400", "--from", "1;2", "--to", to}).exitCode, 2);
}

namespace {

// A bank prints as the editor prints it: in Arial (Liberation Sans here), not the viewer's serif default.
TEST(VktoolPrint, ABankPrintsInTheEditorsFont) {
  TTempDir dir;
  const fs::path pdf = dir / "bank.pdf";
  const TRunResult r = Vktool({"print", BuiltProgram("Questions/Test.vk").string(), "--only", "1", "-o", pdf.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string bytes = ReadFile(pdf);
  EXPECT_NE(bytes.find("LiberationSans"), std::string::npos);
  EXPECT_EQ(bytes.find("LiberationSerif"), std::string::npos);
}

// The answer key comes on a page of its own after the questions, or alone; a page has no key.
TEST(VktoolPrint, AnAnswerKeyAfterTheQuestionsOrAlone) {
  TTempDir dir;
  const std::string bank = BuiltProgram("Questions/Test.vk").string(), pdf = (dir / "key.pdf").string();
  struct Case { std::vector<std::string> options; std::string out; } cases[] = {
      {{"--only", "1"}, "1 page\n"},
      {{"--only", "1", "--answer-key", "--name-line"}, "2 pages\n"},
      {{"--answer-key-only"}, "1 page\n"}};
  for (const Case& c : cases) {
    std::vector<std::string> args{"print", bank, "-o", pdf};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const TRunResult r = Vktool(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.options.back();
  }
  const fs::path page = dir / "page.html";
  WriteFile(page, "<p>a page</p>");
  EXPECT_EQ(Vktool({"print", page.string(), "--answer-key", "-o", pdf}).exitCode, 2);
}

// Paper tests in versions, read back from the PDF as a teacher would check them: every version
// holds every question once, and each key gives the letter its version printed the answer under.
// The test's record, which marking reads, says the same as the pages.
TEST(VktoolPrint, EachVersionsKeyMatchesItsPages) {
  TTempDir dir;
  const fs::path bank = dir / "test.vk", pdf = dir / "versions.pdf";
  // The third question's correct answer is its empty slot: "-" in every key.
  auto correct = [](int item) { return item == 3 ? 2 : item % 4; };
  questions::TQuestionList list;
  for (int i = 1; i <= 8; ++i) {
    auto q = std::make_unique<questions::TMechQuestion>();
    q->Text = "Item " + std::to_string(i);
    const std::string n = std::to_string(i);
    q->Answers = {"ans" + n + "a", "ans" + n + "b", i == 3 ? "" : "ans" + n + "c", "ans" + n + "d",
                  i == 5 ? "All of the above" : ""};
    q->CorrectAnswer = correct(i);
    list.Add("", std::move(q));
  }
  list.SaveQuestionFile(bank);
  const TRunResult r = Vktool(
      {"print", bank.string(), "--versions", "3", "--seed", "42", "--answer-key", "--answer-sheet", "-o", pdf.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("seed 42\nanswers kept in their places, as an answer refers to the others: question 5\n"),
            std::string::npos) << r.out;
  const marking::TTestRecord record = marking::ReadTestRecordFile((dir / "versions.test.json").string());
  EXPECT_NE(r.out.find("test " + record.TestName() + ", its record in " + (dir / "versions.test.json").string() + "\n"),
            std::string::npos) << r.out;
  const TRunResult text = RunProgram("/usr/bin/pdftotext", {pdf.string(), "-"});
  ASSERT_EQ(text.exitCode, 0) << text.err;

  // Per version: the item at each printed position, the letter its correct answer printed under,
  // and the key's letter for the position.
  struct TVersionRead { std::map<int, int> item; std::map<int, char> letter, key; };
  std::map<char, TVersionRead> read;
  const std::regex versionLine("^Version ([A-Z])$"), questionLine("^Question ([0-9]+)$"), itemLine("^Item ([0-9]+)$"),
      answerLine("^([A-E])\\. \\S+ ans([0-9]+)([a-e])$"), keyEntry("([0-9]+)\\. ([A-E-])");
  char version = 0;
  int position = 0;
  bool keyPage = false;
  std::istringstream lines(text.out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '\f') {
      line.erase(0, 1);
      keyPage = false;
    }
    std::smatch m;
    if (std::regex_match(line, m, versionLine)) version = m[1].str()[0];
    else if (line.rfind("Answer key, version ", 0) == 0) keyPage = true;
    else if (std::regex_match(line, m, questionLine)) position = std::stoi(m[1]);
    else if (std::regex_match(line, m, itemLine)) read[version].item[position] = std::stoi(m[1]);
    else if (std::regex_match(line, m, answerLine) && m[3].str()[0] - 'a' == correct(std::stoi(m[2])))
      read[version].letter[position] = m[1].str()[0];
    else if (keyPage)
      for (std::sregex_iterator at(line.begin(), line.end(), keyEntry), end; at != end; ++at)
        read[version].key[std::stoi((*at)[1])] = (*at)[2].str()[0];
  }
  ASSERT_EQ(read.size(), 3u) << text.out;
  std::set<std::vector<int>> orders;
  for (auto& [letter, v] : read) {
    std::vector<int> order, sorted;
    for (const auto& [at, item] : v.item) order.push_back(item);
    orders.insert(order);
    sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << letter;
    ASSERT_EQ(v.key.size(), 8u) << letter;
    const marking::TRecordVersion* kept = record.Version(letter);
    ASSERT_NE(kept, nullptr) << letter;
    for (int at = 1; at <= 8; ++at) {
      const char expected = v.item[at] == 3 ? '-' : v.letter[at];
      EXPECT_EQ(v.key[at], expected) << "version " << letter << ", question " << at;
      const marking::TPrintedQuestion& printed = kept->Questions[static_cast<size_t>(at - 1)];
      EXPECT_EQ(static_cast<int>(printed.Question) + 1, v.item[at]) << "version " << letter << ", question " << at;
      EXPECT_EQ(printed.Key, expected) << "version " << letter << ", question " << at;
    }
  }
  EXPECT_EQ(orders.size(), 3u);
}

}  // namespace

// vktool view --events: the events of a load, then of a script of moves, clicks and keys, in order.
TEST(VktoolHtml, ViewEventsPrintsWhatLoadingAndClickingRaise) {
  TTempDir dir;
  WriteFile(dir / "p.html",
            "<html><head><link rel=\"next\" href=\"q.html\"><script language=\"js\">x=1;</script></head>"
            "<body><p><a href=\"#end\">To the end</a></p><p>words</p><p><a name=\"end\">End</a></p></body></html>");
  TRunResult r = Vktool({"view", "--events", (dir / "p.html").string(), "move:25,20", "click:25,20", "key:End"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string expected =
      "OnProcessing on\nOnProgress psStarting 0\nOnSoundRequest src= loop=0 terminate\nOnParseBegin\n"
      "OnLink rel=next rev= href=q.html\nOnScript name= language=js length=4\nOnParseEnd\n"
      "OnProgress psEnding 100\nOnProcessing off\n";
  EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("-- move:25,20\nOnHotSpotCovered #end\n-- click:25,20\nOnHotSpotClick #end\n"), std::string::npos)
      << r.out;
  // Tab focuses the link, Enter follows it, Shift+Tab gives the focus back to the page.
  r = Vktool({"view", "--events", (dir / "p.html").string(), "key:Tab", "key:Return", "key:Backtab"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("-- key:Tab\nFocus link #end\n-- key:Return\nOnHotSpotClick #end\n-- key:Backtab\nFocus page\n"),
            std::string::npos)
      << r.out;
  r = Vktool({"view", "--events", (dir / "p.html").string(), "tap:1,2"});
  EXPECT_EQ(r.exitCode, 2);

  // The refresh a page asks for comes after the load is over, when the host may load again.
  WriteFile(dir / "r.html", "<meta http-equiv=\"refresh\" content=\"2; url=q.html\"><p>Moved</p>");
  r = Vktool({"view", "--events", (dir / "r.html").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("OnMeta http-equiv=refresh name= content=2; url=q.html\nOnParseEnd\nOnProgress psEnding 100\n"
                       "OnProcessing off\nOnMetaRefresh 2 q.html\n"),
            std::string::npos)
      << r.out;
}
