// File, Import of platform files and File, Export as Moodle XML, GIFT, Aiken or a web page.
#include "EditorTestSupport.h"
#include "questions/exchange/Exchange.h"

using namespace editortest;
using questions::TExchangeFormat;
using Y = TMsgResult;

namespace {

// A picture of 10 x 8 pixels, whole: only a picture that decodes is imported.
const std::string TinyGif("GIF89a"
                          "\x0A\x00\x08\x00\xF0\x00\x00\xFF\x00\x00\x00\x00\x00\x21\xF9\x04\x00\x00\x00\x00\x00"
                          "\x2C\x00\x00\x00\x00\x0A\x00\x08\x00\x00\x02\x08\x84\x8F\xA9\xCB\xED\x0F\x4D\x01\x00\x3B",
                          49);

class ExchangeCommandsTest : public EditorFixture {};

}  // namespace

// The GIFT file holds a true-false question, which is skipped and listed in the report, and a
// multiple-choice question with a picture. Its lever.gif meets an existing LEVER.gif of different
// content, so it is stored as lever-2.gif and the older file is untouched.
TEST_F(ExchangeCommandsTest, ImportListsSkippedQuestionsAndKeepsDifferentPicturesApart) {
  TEditController& e = StartWith({"one"});
  fs::create_directories(dir / "gift_images");
  testsupport::WriteFile(dir / "gift_images" / "lever.gif", TinyGif);
  testsupport::WriteFile(Images() / "LEVER.gif", "the picture already in use");
  // The escaped braces become literal braces in the text. The tag comment sets the Levers topic,
  // and the img width and height become the picture rectangle 0,0,20,16.
  testsupport::WriteFile(dir / "bank.gift",
                         "::TF::Gears mesh {T}\n\n"
                         "// [tag:Levers]\n"
                         "::L::[html]<img src=\"gift_images/lever.gif\" width=\"20\" height=\"16\">A \\{lever\\} {=yes ~no}\n");
  dialogs.Opens = {dir / "bank.gift"};
  e.Import();
  // If the count is wrong, the last message is printed to show why.
  ASSERT_EQ(e.List.Count(), 2u) << (messages.Shown.empty() ? "" : messages.Shown.back());
  const questions::TMechQuestion& q = e.List.Question(1);
  EXPECT_EQ(q.Text, "A {lever}");
  EXPECT_EQ(q.Topics, 1u << questions::mtLevers);
  EXPECT_EQ(q.PictureName, "lever-2.gif");
  EXPECT_EQ(q.PictureRect, (questions::TRect{0, 0, 20, 16}));
  EXPECT_EQ(testsupport::ReadFile(Images() / "lever-2.gif"), TinyGif);
  EXPECT_EQ(testsupport::ReadFile(Images() / "LEVER.gif"), "the picture already in use");
  // Imported questions leave the bank saved but modified.
  EXPECT_EQ(e.List.FileState, questions::dsSavedModified);
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_TRUE(progress.Titles.empty());  // quick work shows no progress
  EXPECT_EQ(reports.Shown, std::vector<std::string>{
      "Import report: 1 question imported from bank.gift.\r\n\r\n"
      "1 question skipped:\r\nquestion 1 \"TF\" (truefalse): it is a true-false question\r\n\r\n"
      "Imported, now question 2:\r\n2  A {lever}"});
  // The open dialog's filter begins with every importable extension.
  EXPECT_EQ(dialogs.Seen.back().Filter.rfind("Question files (*.vk;*.xml;*.gift;*.txt;*.zip)|", 0), 0u);

  // A damaged file changes nothing.
  testsupport::WriteFile(dir / "bad.xml", "<?xml version=\"1.0\"?>\n<quiz>\n<question>\n");
  dialogs.Opens = {dir / "bad.xml"};
  e.Import();
  EXPECT_EQ(e.List.Count(), 2u);
  EXPECT_EQ(messages.Icons.back(), TMsgIcon::Error);
  EXPECT_EQ(messages.Shown.back().rfind("bad.xml, line ", 0), 0u) << messages.Shown.back();
}

// With nothing ticked every question is exported; with ticks only those are. The menu and the
// final message spell out the count. Ticking 2 and then 0 gives 2 of 3; unticking 0 goes back to 1
// of 3.
TEST_F(ExchangeCommandsTest, ExportWritesTheTickedQuestionsOrAll) {
  TEditController& e = StartWith({"one", "two", "three"});
  EXPECT_TRUE(e.FileMenuState().ExportExchange);
  EXPECT_EQ(e.FileMenuState().ExportScope, "");
  e.SetChecked(2, true);
  // The menu says that only the ticked questions are written, and the report says it again.
  EXPECT_EQ(e.FileMenuState().ExportScope, "1 of the 3 questions, the ticked one");
  e.SetChecked(0, true);
  EXPECT_EQ(e.FileMenuState().ExportScope, "2 of the 3 questions, the ticked ones");
  e.SetChecked(0, false);
  // Names without an extension get the format's own: ticked becomes ticked.xml and aiken becomes
  // aiken.txt. For the web page, .htm becomes .html.
  dialogs.Saves = {dir / "ticked", dir / "all.txt", dir / "aiken", dir / "quiz.htm"};
  e.ExportExchange(TExchangeFormat::efMoodleXml);
  // Unticking before the GIFT export means the last three exports each write all three questions.
  e.SetChecked(2, false);
  e.ExportExchange(TExchangeFormat::efGift);
  e.ExportExchange(TExchangeFormat::efAiken);
  e.ExportExchange(TExchangeFormat::efWebPage);
  EXPECT_EQ(dialogs.Seen[0].Title, "Export questions as Moodle XML");
  EXPECT_EQ(dialogs.Seen[1].Title, "Export questions as GIFT");
  EXPECT_EQ(dialogs.Seen[2].Title, "Export questions as Aiken");
  EXPECT_EQ(dialogs.Seen[2].Filter, "Aiken text (*.txt)|*.txt");
  EXPECT_EQ(dialogs.Seen[3].Title, "Export questions as a web page");
  EXPECT_EQ(dialogs.Seen[3].Filter, "Web page (*.html)|*.html");
  ASSERT_EQ(messages.Shown.size(), 4u);
  EXPECT_EQ(messages.Shown[0], "1 of the 3 questions, the ticked one, written to " + (dir / "ticked.xml").string() + ".");
  EXPECT_EQ(messages.Shown[1], "3 questions written to " + (dir / "all.txt").string() + ".");
  EXPECT_EQ(messages.Shown[2], "3 questions written to " + (dir / "aiken.txt").string() + ".");
  EXPECT_EQ(messages.Shown[3], "3 questions written to " + (dir / "quiz.html").string() +
                                   ".\r\nAny browser opens it. The right answers are inside the page: it is for "
                                   "practice, not for an exam.");
  // The page is titled with the bank's name.
  EXPECT_NE(testsupport::ReadFile(dir / "quiz.html").find("<title>Test</title>"), std::string::npos);
  // Reading the files back checks their content: the second answer of question three, the single
  // ticked question, and all three questions in the GIFT file.
  EXPECT_EQ(questions::ReadExchangeFile(dir / "aiken.txt").Questions.at(2).Question.Answers[1], "b of three");
  EXPECT_EQ(questions::ReadExchangeFile(dir / "ticked.xml").Questions.at(0).Question.Text, "three");
  EXPECT_EQ(questions::ReadExchangeFile(dir / "all.txt").Questions.size(), 3u);
  EXPECT_EQ(e.List.FileState, questions::dsSaved);  // an export leaves the document alone
}

// Symbolic links named bank.xml, bank.txt and bank.htm point at the open Test.vk. Each export
// first asks whether to replace the file (answered Yes) and then refuses with an error. That makes
// six boxes, with errors at 1, 3 and 5, and the bank and any bank_images folder stay as they were.
TEST_F(ExchangeCommandsTest, NoExportReplacesTheOpenQuestionFile) {
  TEditController& e = StartWith({"one", "two"});
  const std::string bank = testsupport::ReadFile(Questions() / "Test.vk");
  // The dialogs settle the extension, so only another name for the same file can reach it.
  for (const char* ext : {".xml", ".txt", ".htm"}) fs::create_symlink(Questions() / "Test.vk", dir / ("bank" + std::string(ext)));
  dialogs.Saves = {dir / "bank", dir / "bank", dir / "bank"};
  messages.Answers = {TMsgResult::Yes, TMsgResult::Yes, TMsgResult::Yes};  // "already exists. Do you want to replace it?"
  e.ExportExchange(TExchangeFormat::efMoodleXml);
  e.ExportExchange(TExchangeFormat::efGift);
  e.ExportCheckedHtml();
  ASSERT_EQ(messages.Icons.size(), 6u);
  for (size_t i = 1; i < 6; i += 2) {
    EXPECT_EQ(messages.Icons[i], TMsgIcon::Error);
    EXPECT_NE(messages.Shown[i].find("Export the questions under another name."), std::string::npos) << messages.Shown[i];
  }
  EXPECT_EQ(testsupport::ReadFile(Questions() / "Test.vk"), bank);
  EXPECT_FALSE(fs::exists(dir / "bank_images"));
}

// Forty pictured questions and a clock stepping 100 ms per read make the import slow enough to
// show progress. Cancelling at the second update removes the pictures already stored, adds no
// question and shows no message or report.
TEST_F(ExchangeCommandsTest, ALongImportShowsProgressAndACancelLeavesNothing) {
  TEditController& e = StartWith({"one"});
  fs::create_directories(dir / "many_images");
  std::string gift;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "p" + std::to_string(i) + ".gif";
    // Appending the name gives every picture file different bytes.
    testsupport::WriteFile(dir / "many_images" / name, TinyGif + name);
    gift += "::Q" + std::to_string(i) + "::[html]<img src=\"many_images/" + name + "\">Which? {=a ~b}\n\n";
  }
  testsupport::WriteFile(dir / "many.gift", gift);
  const auto imagesBefore = std::distance(fs::directory_iterator(Images()), fs::directory_iterator());
  tick = std::chrono::milliseconds(100);
  progress.CancelAt = 2;  // by then four pictures are stored: they go again
  dialogs.Opens = {dir / "many.gift"};
  e.Import();
  EXPECT_EQ(progress.Titles, std::vector<std::string>{"Import many.gift"});
  // The cancel comes at the second update, so exactly two percentages are recorded.
  EXPECT_EQ(progress.Updates, (std::vector<std::string>{"Storing the pictures 7%", "Storing the pictures 10%"}));
  EXPECT_EQ(progress.Hidden, 1u);
  EXPECT_EQ(e.List.Count(), 1u);
  EXPECT_EQ(std::distance(fs::directory_iterator(Images()), fs::directory_iterator()), imagesBefore);
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_TRUE(reports.Shown.empty());

  // Let run, the same import brings everything in.
  progress.CancelAt.reset();
  dialogs.Opens = {dir / "many.gift"};
  e.Import();
  // One question from the start plus the forty imported gives 41, which the report lists as
  // questions 2 to 41.
  EXPECT_EQ(e.List.Count(), 41u);
  EXPECT_EQ(progress.Hidden, 2u);
  EXPECT_EQ(progress.Updates.back(), "Storing the pictures 97%");
  ASSERT_EQ(reports.Shown.size(), 1u);
  EXPECT_EQ(reports.Shown[0].rfind("Import report: 40 questions imported from many.gift.\r\n\r\n"
                                   "Imported, now questions 2 to 41:\r\n2  Which?\r\n3  Which?\r\n", 0),
            0u);
}

// Each of five formats, including both QTI versions, is cancelled at its first progress update. No
// output file or images folder is left behind, and no message is shown.
TEST_F(ExchangeCommandsTest, ALongExportThatIsCancelledWritesNothing) {
  std::vector<std::string> texts;
  for (int i = 0; i < 30; ++i) texts.push_back("question " + std::to_string(i));
  TEditController& e = StartWith(texts);
  tick = std::chrono::milliseconds(100);
  progress.CancelAt = 1;
  for (const TExchangeFormat format : {TExchangeFormat::efMoodleXml, TExchangeFormat::efGift, TExchangeFormat::efAiken,
                                      TExchangeFormat::efQti12, TExchangeFormat::efQti21}) {
    dialogs.Saves = {dir / "out"};
    e.ExportExchange(format);
  }
  EXPECT_EQ(progress.Titles.size(), 5u);
  EXPECT_EQ(progress.Hidden, 5u);
  EXPECT_FALSE(fs::exists(dir / "out.zip"));
  EXPECT_FALSE(fs::exists(dir / "out.xml"));
  EXPECT_FALSE(fs::exists(dir / "out.txt"));
  EXPECT_FALSE(fs::exists(dir / "out_images"));
  EXPECT_TRUE(messages.Shown.empty());

  // Let run, the bar goes on through the writing of the text, which is the second half.
  progress.CancelAt.reset();
  dialogs.Saves = {dir / "out"};
  e.ExportExchange(TExchangeFormat::efMoodleXml);
  // Writing the text is the second half of the bar, so a full Moodle XML run ends its updates at
  // 50%.
  EXPECT_EQ(progress.Updates.back(), "Writing out.xml 50%");
  EXPECT_TRUE(fs::exists(dir / "out.xml"));
}

namespace {

// Runs twice, each time with a fresh controller. The bank's question repeats B despite differences
// in markup, spacing, case and answer order, and D repeats A within the file. The box defaults to
// No. Answering No imports all four, giving 5 questions. Answering Yes leaves out B and D, giving
// 3, with C at index 2.
TEST_F(ExchangeCommandsTest, RepeatsAreListedAndComeInUnlessLeftOut) {
  // Question 2 of the file repeats the bank's "Which gear turns?" (markup, spaces, case and the
  // order of answers set aside); question 4 repeats question 1 of the file.
  const std::string gift =
      "::A::Which lever? {=first ~second}\n\n"
      "::B::[html]<b>which</b>  GEAR turns? {~slower =faster}\n\n"
      "::C::Which cam? {=round ~pear}\n\n"
      "::D::which lever? {~Second =First}\n\n";
  testsupport::WriteFile(dir / "colleague.gift", gift);
  for (const Y answer : {Y::No, Y::Yes}) {
    TEditController& e = Start();
    auto gear = std::make_unique<questions::TMechQuestion>(QuestionWithText("Which gear turns?"));
    // The last three answer slots are empty, while B in the file has only two answers, yet the two
    // still count as the same question.
    gear->Answers = {"faster", "slower", "", "", ""};
    e.List.Add("Question 1", std::move(gear));
    messages.Shown.clear();
    reports.Shown.clear();
    messages.Answers = {answer};
    dialogs.Opens = {dir / "colleague.gift"};
    e.Import();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Buttons[0], TMsgButtons::YesNoDefaultNo);  // by default, everything comes in
    EXPECT_EQ(messages.Shown[0],
              "2 questions of the 4 to import repeat questions of the bank or of the same file (the same text and "
              "answers):\r\nquestion 2 of the file repeats question 1\r\nquestion 4 of the file repeats question 1 "
              "of the file\r\n\r\nLeave the repeats out? No imports every question.");
    ASSERT_EQ(reports.Shown.size(), 1u);
    // With everything imported, A to D become questions 2 to 5, so B is now question 3 and D is
    // now question 5.
    if (answer == Y::No) {
      EXPECT_EQ(e.List.Count(), 5u);
      EXPECT_NE(reports.Shown[0].find("2 questions imported that repeat others:\r\nnow question 3 repeats question 1\r\n"
                                      "now question 5 repeats question 2"),
                std::string::npos)
          << reports.Shown[0];
    } else {
      EXPECT_EQ(e.List.Count(), 3u);
      EXPECT_EQ(e.List.Question(2).Text, "Which cam?");
      EXPECT_NE(reports.Shown[0].find("2 questions left out, repeating others:\r\nquestion 2 of the file repeats "
                                      "question 1\r\nquestion 4 of the file repeats question 1 of the file"),
                std::string::npos)
          << reports.Shown[0];
    }
  }
}

}  // namespace
