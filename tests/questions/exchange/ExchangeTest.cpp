/*
 * Tests the question exchange code from both ends: ExportQuestions writes questions as Moodle XML
 * or GIFT, ReadExchangeFile reads such files back into a TImportResult, and StorePictures copies
 * the imported pictures into an images folder under a common::TNewFiles record. Most tests either
 * round-trip questions through a temporary folder or read hand-written text and check the exact
 * questions, the skipped-question lines from DescribeSkipped and the notes. A successful import is
 * modelled as ReadExchangeFile, then StorePictures, then Keep on the TNewFiles record; leaving out
 * Keep lets the record take the stored files away again. Errors are checked by the prefix of the
 * EExchangeError message, which names the file and usually the line.
 */
#include <gtest/gtest.h>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "questions/exchange/Exchange.h"
#include "questions/exchange/ExchangeFormat.h"
#include "questions/QuestionList.h"
#include "support/TestSupport.h"

using namespace questions;
using testsupport::ReadFile;
using testsupport::TTempDir;
using testsupport::WriteFile;

namespace {

// The two formats every round-trip test runs through, Moodle XML first.
const TExchangeFormat BothFormats[] = {TExchangeFormat::efMoodleXml, TExchangeFormat::efGift};

// File name used for each format inside a temporary folder; GIFT files get the .gift extension and
// anything else is written as .xml.
std::string NameOf(TExchangeFormat format) { return format == TExchangeFormat::efGift ? "bank.gift" : "bank.xml"; }

// Builds the non-owning pointer list that ExportQuestions takes; the pointers stay valid only
// while the owning TQuestions vector is alive and unchanged.
std::vector<const TMechQuestion*> Pointers(const TQuestions& questions) {
  std::vector<const TMechQuestion*> all;
  for (const auto& q : questions) all.push_back(q.get());
  return all;
}

// Stores the pictures for good, as an import that succeeded does.
void Store(TImportResult& result, const fs::path& folder) {
  // Records every file StorePictures creates; Keep below makes them permanent, whereas letting the
  // record go out of scope without Keep removes them, as AFailedImportOrExportLeavesNoNewPictures
  // shows.
  common::TNewFiles made;
  StorePictures(result, folder, made);
  made.Keep();
}

// Exports, reads back and stores the pictures in a fresh folder, as vktool and the editor do.
TImportResult RoundTrip(const std::vector<const TMechQuestion*>& questions, TExchangeFormat format,
                        const fs::path& imagesDir, const TTempDir& dir) {
  // The exported file lives in the caller's temporary folder, so it stays readable until that
  // folder is destroyed.
  const fs::path file = dir / NameOf(format);
  const TExportResult exported = ExportQuestions(questions, format, file, imagesDir);
  EXPECT_EQ(exported.Written, questions.size());
  // The streamed message is built only when the expectation fails, so front() is reached only when
  // Notes is not empty.
  EXPECT_TRUE(exported.Notes.empty()) << exported.Notes.front();
  TImportResult imported = ReadExchangeFile(file);
  // Pictures land in an "imported" subfolder of the same temporary folder, where the tests compare
  // them with the source images.
  Store(imported, dir / "imported");
  return imported;
}

// Writes the text under the given name and reads it back; the name matters because the reader uses
// the extension to choose the format. The folder is deleted on return, so the result must not
// depend on the file.
TImportResult ReadText(std::string_view text, const char* name) {
  TTempDir dir;
  WriteFile(dir / name, text);
  return ReadExchangeFile(dir / name);
}

// Turns each skipped question into its one-line description so a whole list can be compared in one
// expectation.
std::vector<std::string> SkippedLines(const TImportResult& result) {
  std::vector<std::string> lines;
  for (const TSkippedQuestion& skipped : result.Skipped) lines.push_back(DescribeSkipped(skipped));
  return lines;
}

}  // namespace

// The built sample bank holds 20 questions; each one must come back equal in both formats, and
// each picture it names must arrive with identical bytes.
TEST(Exchange, SampleBankComesBackEqualWithItsPictures) {
  const fs::path images = testsupport::BuiltProgram("HTML/Images");
  questions::TQuestionList bank;
  bank.LoadQuestionFile(testsupport::BuiltProgram("Questions/Test.vk"));
  ASSERT_EQ(bank.Count(), 20u);
  for (TExchangeFormat format : BothFormats) {
    TTempDir dir;
    const TImportResult back = RoundTrip(bank.AllQuestions(), format, images, dir);
    EXPECT_TRUE(back.Skipped.empty());
    EXPECT_TRUE(back.Notes.empty());
    ASSERT_EQ(back.Questions.size(), bank.Count()) << NameOf(format);
    for (size_t i = 0; i < bank.Count(); ++i) {
      const TMechQuestion& original = bank.Question(i);
      EXPECT_EQ(back.Questions[i].Question, original) << NameOf(format) << " question " << i + 1;
      // Questions without a picture have an empty PictureName and are not checked against the
      // images folder.
      if (!original.PictureName.empty())
        EXPECT_EQ(ReadFile(dir / "imported" / original.PictureName), ReadFile(images / original.PictureName));
    }
  }
}

TEST(Exchange, SpecialCharactersLineBreaksAndGapsSurvive) {
  TTempDir images;
  auto q = std::make_unique<TMechQuestion>();
  // Packs characters that are special in GIFT, in XML and in CDATA, a literal backslash-n, a byte
  // above 0x7F, and CRLF line breaks including an empty line, all of which must survive both
  // formats unchanged.
  q->Text = "Escapes ~ = # { } : \\ \\n [html] ::x:: // <b>bold</b> & &amp; ]]> caf\xE9\r\nsecond line\r\n\r\nlast";
  // Empty answer slots between real answers test that gaps are closed on the way back.
  q->Answers = {"first ~=#", "", "{second}: \\", "", "fourth\r\nline"};
  q->CorrectAnswer = 2;
  // Topics is a bit mask; 0x0009 sets bits 0 and 3 and must come back unchanged.
  q->Topics = 0x0009;
  TQuestions questions;
  questions.push_back(std::move(q));
  for (TExchangeFormat format : BothFormats) {
    TTempDir dir;
    const TImportResult back = RoundTrip(Pointers(questions), format, images.path(), dir);
    ASSERT_EQ(back.Questions.size(), 1u) << NameOf(format);
    const TMechQuestion& q = back.Questions[0].Question;
    EXPECT_EQ(q.Text, questions[0]->Text) << NameOf(format);
    // The answers come back with the gaps closed: the three filled answers move to the front and
    // the empty slots go to the end.
    EXPECT_EQ(q.Answers, (std::vector<std::string>{"first ~=#", "{second}: \\", "fourth\r\nline", "", ""}));
    EXPECT_EQ(q.CorrectAnswer, 1);  // the gap before C closed up
    EXPECT_EQ(q.Topics, 0x0009);
  }
}

// A GIFT file written by hand, using a comment line, a category, tag comments, a title, a format
// marker and every backslash escape, followed by a second question with no title or marker.
TEST(Exchange, HandWrittenGiftWithEveryEscape) {
  const TImportResult result = ReadText(
      "// a comment line\n"
      "$CATEGORY: $course$/top/Mechanisms\n"
      "\n"
      "// [tag:Gears] [tag:levers] [tag:exam 2024]\n"
      "::Gear \\: ratio \\{1\\}::[html]A gear with 10 teeth \\= driver\\, \\~ \\# \\\\ path\\nnext line {\n"
      "  =2\\:1 \\{reduction\\} #well done\n"
      "  ~1\\:2 \\~ about #no\n"
      "  ~%-50%\\=3 \\# \\\\\n"
      "  ####general feedback\n"
      "}\n"
      "\n\n"
      "Plain <text> & more {~%0%a =%100%b}\n",
      "hand.gift");
  // When no question comes in, the first skipped-question description is shown to explain why.
  ASSERT_EQ(result.Questions.size(), 2u) << (result.Skipped.empty() ? "" : DescribeSkipped(result.Skipped[0]));
  const TMechQuestion& q = result.Questions[0].Question;
  // The escaped =, ~, # and backslash become plain characters and the escaped n becomes CRLF,
  // while the backslash before the comma is kept as written.
  EXPECT_EQ(q.Text, "A gear with 10 teeth = driver\\, ~ # \\ path\r\nnext line");
  // Answer feedback after # is dropped, the negative weight on the third answer does not make it
  // right, and the two unused slots are empty.
  EXPECT_EQ(q.Answers, (std::vector<std::string>{"2:1 {reduction}", "1:2 ~ about", "=3 # \\", "", ""}));
  EXPECT_EQ(q.CorrectAnswer, 0);
  // Only the tags that name topic areas set bits, and "levers" in lower case still maps to
  // mtLevers; the category path adds no topic here.
  EXPECT_EQ(q.Topics, (1u << mtGears) | (1u << mtLevers));
  // Without a format tag a text may hold HTML, and its line breaks show as breaks.
  EXPECT_EQ(result.Questions[1].Question.Text, "Plain <text> & more");
  // The answer marked =%100% is the right one, so the second answer at index 1 is correct even
  // though a %0% answer comes first.
  EXPECT_EQ(result.Questions[1].Question.CorrectAnswer, 1);
  // Notes are grouped and counted over the whole file rather than repeated per question.
  EXPECT_EQ(result.Notes, (std::vector<std::string>{"tags that are not topic areas were left out: exam 2024",
                                                      "feedback on 2 answers was not kept",
                                                      "general feedback on 1 question was not kept"}));
}

// Each GIFT question shape that a single-answer multiple-choice bank cannot hold is skipped with
// its own reason; the .txt name is still read as GIFT because the text holds titles and braces.
TEST(Exchange, GiftShapesThatAreNotSingleAnswerMultipleChoiceAreListed) {
  const TImportResult result = ReadText(
      "::TF::Gears mesh {T}\n\n"
      "::Short::Two plus two {=4 =four}\n\n"
      "::Match::Pair them {=a -> 1 =b -> 2}\n\n"
      "::Num::How many {#4:1}\n\n"
      "::Essay::Write {}\n\n"
      "::Gap::The {=lever ~gear} turns\n\n"
      "::Info::Only words here\n\n"
      "::Partial::Pick {~%50%a ~%50%b ~c}\n\n"
      "::Two right::Pick {=a =b ~c}\n\n"
      "::Six::Pick {=a ~b ~c ~d ~e ~f}\n\n"
      "::Fine::[plain]1 < 2 {=yes ~no}\n",
      "shapes.txt");
  // Questions 6 ("Gap") and 11 ("Fine") are absent from the skipped list because they are the two
  // that come in.
  EXPECT_EQ(SkippedLines(result), (std::vector<std::string>{
      "question 1 \"TF\" (truefalse): it is a true-false question",
      "question 2 \"Short\" (shortanswer): it is a short-answer question",
      "question 3 \"Match\" (matching): it is a matching question",
      "question 4 \"Num\" (numerical): it is a numerical question",
      "question 5 \"Essay\" (essay): it is an essay question",
      "question 7 \"Info\" (description): it is a description without answers",
      "question 8 \"Partial\" (multichoice): it gives partial credit",
      "question 9 \"Two right\" (multichoice): more than one answer is right",
      "question 10 \"Six\" (multichoice): it has 6 answers; a question holds at most five"}));
  ASSERT_EQ(result.Questions.size(), 2u);
  // The missing-word question keeps the text on both sides of its braces, with a row of
  // underscores where the answers stood.
  EXPECT_EQ(result.Questions[0].Question.Text, "The _____ turns");
  // With the [plain] marker, the < in the text is escaped for HTML.
  EXPECT_EQ(result.Questions[1].Question.Text, "1 &lt; 2");
}

TEST(Exchange, GiftLinesEndInLfCrLfOrALoneCrAndMayMix) {
  // Nine lines holding three choice questions, a true-false question, a comment, and a question
  // whose answers start on the line after its title.
  const std::vector<std::string> lines = {"// made on an old Mac", "::A::First {=a ~b}", "", "::B::Second",
                                          "{=c ~d}", "", "::TF::Third {T}", "", "::C::Fourth {~e =f}"};
  // The last set cycles through CRLF, LF and CR, so a single file mixes all three endings.
  const std::vector<std::vector<std::string>> endings = {{"\n"}, {"\r\n"}, {"\r"}, {"\r\n", "\n", "\r"}};
  for (const std::vector<std::string>& ends : endings) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += lines[i] + ends[i % ends.size()];
    const TImportResult result = ReadText(text, "mac.gift");
    ASSERT_EQ(result.Questions.size(), 3u) << testing::PrintToString(text);
    // The title-only line followed by the answers on the next line gives the text "Second", with
    // the line break trimmed.
    EXPECT_EQ(result.Questions[1].Question.Text, "Second");
    EXPECT_EQ(result.Questions[2].Question.CorrectAnswer, 1);
    EXPECT_EQ(SkippedLines(result), (std::vector<std::string>{"question 3 \"TF\" (truefalse): it is a true-false question"}));
    // Errors name the line however the lines end.
    try {
      ReadText(text + ends[0] + "::D::Fifth {=g" + ends[0] + "~h" + ends[0], "mac.gift");
      ADD_FAILURE() << "an open brace was accepted";
    } catch (const EExchangeError& e) {
      // rfind with position 0 finds the message only at the start of what(), which turns the check
      // into a prefix test.
      EXPECT_EQ(std::string(e.what()).rfind("mac.gift, line 11: the answers opened", 0), 0u) << e.what();
    }
  }
  // A file that yields nothing says so.
  for (const char* empty : {"// only a comment\r// and another\r", "<?xml version=\"1.0\"?>\n<quiz>\n</quiz>\n"}) {
    // The first character picks the name: the comment-only text is read as GIFT and the empty quiz
    // as XML.
    const TImportResult result = ReadText(empty, empty[0] == '/' ? "empty.gift" : "empty.xml");
    EXPECT_TRUE(result.Questions.empty());
    EXPECT_EQ(result.Notes, std::vector<std::string>{"the file holds no questions"});
  }
}

TEST(Exchange, MoodleXmlWithMixedTypesAndPictures) {
  const std::string png = ReadFile(testsupport::BuiltProgram("HTML/Images/gears.png"));
  // A Moodle XML quiz mixing a category entry, a true-false question, a usable multiple-choice
  // question with an embedded picture, a multiple-answer question, a picture that is not an image,
  // an essay, and a picture with a damaged header.
  const std::string xml = std::string(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
      "<question type=\"category\"><category><text>$course$/top/Gears</text></category></question>\n"
      "<question type=\"truefalse\"><name><text>Mesh</text></name>"
      "<questiontext format=\"html\"><text>Gears mesh</text></questiontext>"
      "<answer fraction=\"100\"><text>true</text></answer><answer fraction=\"0\"><text>false</text></answer></question>\n"
      "<question type=\"multichoice\"><name><text>Ratio</text></name>"
      "<questiontext format=\"html\"><text><![CDATA[<p>Which ratio? <img src=\"@@PLUGINFILE@@/gear%20wheel.png\" alt=\"\"> Ω</p>]]></text>"
      "<file name=\"gear wheel.png\" path=\"/\" encoding=\"base64\">") +
      "iVBORw0KGgo=" /* replaced below */ + "</file></questiontext>"
      "<unknownelement>ignored</unknownelement>"
      "<single>true</single><shuffleanswers>1</shuffleanswers>"
      "<answer fraction=\"-33.333\" format=\"plain_text\"><text>1 &lt; 2</text><feedback><text>no</text></feedback></answer>"
      "<answer fraction=\"100.0000000\" format=\"html\"><text>3:1</text></answer>"
      "<tags><tag><text>Gears</text></tag><tag><text>unit 4</text></tag></tags></question>\n"
      "<question type=\"multichoice\"><name><text>Several</text></name><single>false</single>"
      "<questiontext><text>x</text></questiontext><answer fraction=\"50\"><text>a</text></answer></question>\n"
      "<question type=\"multichoice\"><name><text>Fake picture</text></name>"
      "<questiontext><text>&lt;img src=\"@@PLUGINFILE@@/x.png\"&gt;</text>"
      "<file name=\"x.png\" path=\"/\" encoding=\"base64\">aGVsbG8gd29ybGQ=</file></questiontext>"
      "<answer fraction=\"100\"><text>a</text></answer></question>\n"
      "<question type=\"essay\"><name><text>Explain</text></name></question>\n"
      // Its header claims 65535 x 65535, which no decoder takes: taken at its word, it printed as
      // 68 blank pages.
      "<question type=\"multichoice\"><name><text>Huge</text></name>"
      "<questiontext><text>&lt;img src=\"@@PLUGINFILE@@/huge.gif\"&gt;</text>"
      "<file name=\"huge.gif\" path=\"/\" encoding=\"base64\">R0lGODlh/////wAAACwAAAAA/////wACAkQBADs=</file>"
      "</questiontext><answer fraction=\"100\"><text>a</text></answer></question>\n"
      "</quiz>\n";
  // The quiz text keeps a 12-character placeholder in its base64 field; the real picture is
  // spliced in below.
  std::string withPicture = xml;
  std::string base64;  // the real picture, base64-encoded by the writer under test
  {
    TExportItem item;
    item.Name = "n";
    item.Answers = {"a"};
    item.PictureName = "p.png";
    item.PictureBytes = png;
    const std::string written = WriteMoodleXml({item});
    // Eight is the length of base64"> , so start points at the first character of the encoded
    // data.
    const size_t start = written.find("base64\">") + 8;
    base64 = written.substr(start, written.find("</file>") - start);
  }
  // The placeholder is 12 characters long, so the replacement covers it exactly.
  withPicture.replace(withPicture.find("iVBORw0KGgo="), 12, base64);

  TTempDir dir;
  WriteFile(dir / "mixed.xml", withPicture);
  TImportResult result = ReadExchangeFile(dir / "mixed.xml");
  // Questions are numbered by their place among real questions, so the category entry does not
  // take number 1.
  EXPECT_EQ(SkippedLines(result), (std::vector<std::string>{
      "question 1 \"Mesh\" (truefalse): only single-answer multiple-choice questions fit a question file",
      "question 3 \"Several\" (multichoice): several answers may be chosen",
      "question 4 \"Fake picture\" (multichoice): its picture x.png is not a PNG, GIF, JPEG or BMP picture",
      "question 5 \"Explain\" (essay): only single-answer multiple-choice questions fit a question file",
      "question 6 \"Huge\" (multichoice): its picture huge.gif is damaged"}));
  ASSERT_EQ(result.Questions.size(), 1u);
  TMechQuestion& q = result.Questions[0].Question;
  // The img tag pointing at the embedded file is cut out, leaving two spaces, and a character
  // outside Windows-1252 becomes a numeric character reference.
  EXPECT_EQ(q.Text, "<p>Which ratio?  &#937;</p>");
  // The answer marked plain_text stays escaped, and the answer with fraction 100.0000000 counts as
  // fully right while the negative fraction marks a wrong one.
  EXPECT_EQ(q.Answers, (std::vector<std::string>{"1 &lt; 2", "3:1", "", "", ""}));
  EXPECT_EQ(q.CorrectAnswer, 1);
  EXPECT_EQ(q.Topics, 1u << mtGears);
  // The percent-encoded space in the link is decoded, so the link matches the file element's name.
  EXPECT_EQ(q.PictureName, "gear wheel.png");
  EXPECT_EQ(q.PictureRect, (TRect{0, 0, 240, 150}));  // no size given: the picture's own
  EXPECT_EQ(result.Questions[0].PictureBytes, png);
  EXPECT_EQ(result.Notes.size(), 3u);  // the character outside Windows-1252, the unknown tag, the feedback

  // A different picture of the same name is never replaced; the same bytes are not stored twice.
  fs::create_directory(dir / "images");
  // The existing name differs only in case, yet it still counts as taken.
  WriteFile(dir / "images" / "GEAR WHEEL.png", "another picture");
  Store(result, dir / "images");
  // StorePictures renames the picture in the question itself, adding -2 before the extension.
  EXPECT_EQ(result.Questions[0].Question.PictureName, "gear wheel-2.png");
  EXPECT_EQ(ReadFile(dir / "images" / "GEAR WHEEL.png"), "another picture");
  EXPECT_EQ(ReadFile(dir / "images" / "gear wheel-2.png"), png);
  // Storing again starts from the renamed picture, whose file already holds the same bytes, so the
  // name stays and no third copy appears.
  Store(result, dir / "images");
  EXPECT_EQ(result.Questions[0].Question.PictureName, "gear wheel-2.png");
  EXPECT_FALSE(fs::exists(dir / "images" / "gear wheel-3.png"));
}

TEST(Exchange, DamagedOrHostileFilesAreRefusedWithLineAndReason) {
  // Three hundred nested elements, one per line, go past the 256-level limit.
  std::string deep = "<quiz>";
  for (int i = 0; i < 300; ++i) deep += "\n<a>";
  const std::string laughs =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b \"&a;&a;&a;&a;&a;&a;\">\n]>\n"
      "<quiz><question type=\"multichoice\"><name><text>&b;</text></name></question></quiz>";
  // A document type declaration that points at an outside file, refused the same way as the inline
  // one.
  const std::string external =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz SYSTEM \"http://example.com/quiz.dtd\">\n<quiz/>";
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      // The XML reader's own wording ("use XML_PARSE_HUGE option", "indicate encoding !") never
      // reaches the user.
      {"bad.xml", "<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"multichoice\">\n</quiz>\n",
       "bad.xml, line 4: the element <question> opened on line 3 is not closed before </quiz>"},
      {"open.xml", "<?xml version=\"1.0\"?>\n<quiz>\n<question>\n", "open.xml, line 4: the file ends before the element <question> opened on line 3 is closed"},
      {"latin1.xml", "<?xml version=\"1.0\"?>\n<quiz>\n<question><name><text>Caf\xE9</text></name></question></quiz>",
       "latin1.xml, line 3: a character is not allowed here, or the text is not in the encoding the file declares"},
      {"entity.xml", "<?xml version=\"1.0\"?>\n<quiz>&nbsp;</quiz>", "entity.xml, line 2: the entity &nbsp; is not defined"},
      {"amp.xml", "<?xml version=\"1.0\"?>\n<quiz>\nA & B</quiz>", "amp.xml, line 3: a < or & does not start markup"},
      {"laughs.xml", laughs, "laughs.xml, line 2: a document type declaration is not accepted"},
      {"external.xml", external, "external.xml, line 2: a document type declaration is not accepted"},
      {"deep.xml", deep, "deep.xml, line 258: the elements are nested more than 256 deep"},
      {"root.xml", "<?xml version=\"1.0\"?>\n<html/>", "root.xml, line 2: the document is not a Moodle XML quiz"},
      {"brace.gift", "::a:: fine {=a ~b}\n\n::b:: text {=a\n~b\n\n}\n", "brace.gift, line 3: the answers opened"},
      {"title.gift", "\n::unclosed title {=a ~b}\n", "title.gift, line 2: the title that starts with :: is not closed"},
      {"stray.gift", "::t:: a } b {=a ~b}\n", "stray.gift, line 1: } without an opening {"},
      {"latin1.gift", "::t::\nCaf\xE9 {=a ~b}\n", "latin1.gift, line 2: the text is not UTF-8"},
  };
  // Every case must throw EExchangeError whose message starts with the expected text; accepting
  // the file at all counts as a failure.
  for (const Case& c : cases) {
    try {
      ReadText(c.text, c.name);
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const EExchangeError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
  // A .txt file with neither braces nor a title is not taken as GIFT, and it fails with EBadFile
  // instead of EExchangeError.
  EXPECT_THROW(ReadText("just some notes", "notes.txt"), EBadFile);

  // A huge file is refused before it is read (a sparse file costs no disk space here).
  TTempDir dir;
  WriteFile(dir / "huge.xml", "<?xml version=\"1.0\"?>\n<quiz>");
  // One byte over MaxExchangeFileSize is enough to be refused, and the size check happens before
  // any reading.
  fs::resize_file(dir / "huge.xml", MaxExchangeFileSize + 1);
  try {
    ReadExchangeFile(dir / "huge.xml");
    ADD_FAILURE() << "a huge file was read";
  } catch (const EExchangeError& e) {
    // The message carries no line number because the file is refused before any of its content is
    // looked at.
    EXPECT_EQ(std::string(e.what()), "huge.xml: the file is larger than 256 MB");
  }
}

TEST(Exchange, PicturesPastTheLimitAreLeftOutAndToldInEveryFormat) {
  TTempDir dir;
  // Moodle XML carries the picture inside the file, in as many pieces as it likes; the reader
  // gives its bytes to the collector, which weighs them the way it weighs a GIFT file's.
  TRawQuestion raw;
  // A hand-built raw question as the XML reader hands it over, with one answer worth 100 and one
  // worth 0.
  raw.Number = 1;
  raw.Text = "<p>Big <img src=\"@@PLUGINFILE@@/big.png\"></p>";
  raw.Answers = {{"a", 100}, {"b", 0}};
  TImportCollector collector;
  // The four prefix bytes plus MaxExchangePictureSize - 3 filler bytes make MaxExchangePictureSize
  // + 1 bytes, one over the limit.
  collector.Add(raw, [](std::string_view) { return "\x89PNG" + std::string(MaxExchangePictureSize - 3, 'x'); });
  // GIFT finds it beside the file (sparse: it costs no disk).
  fs::create_directory(dir / "pics");
  WriteFile(dir / "pics/big.png", "\x89PNG");
  // The picture beside the GIFT file is made one byte over the same limit.
  fs::resize_file(dir / "pics/big.png", MaxExchangePictureSize + 1);
  WriteFile(dir / "big.gift", "::Big::[html]<p>Big <img src=\"pics/big.png\"></p> {=a ~b}\n");
  // The collector result and the GIFT result must be handled the same way: the picture is dropped,
  // its img tag is cut out of the text, and one note is given.
  for (const TImportResult& result : {collector.Finish(), ReadExchangeFile(dir / "big.gift")}) {
    ASSERT_EQ(result.Questions.size(), 1u);
    EXPECT_EQ(result.Questions[0].Question.PictureName, "");
    EXPECT_EQ(result.Questions[0].Question.Text, "<p>Big </p>");
    EXPECT_TRUE(result.Questions[0].PictureBytes.empty());
    EXPECT_EQ(result.Notes, (std::vector<std::string>{"question 1: its picture big.png is larger than 16 MB and was left out"}));
  }
  // Nor is such a picture written out.
  TQuestions questions;
  // A question with one answer whose picture is the oversized file in the pics folder.
  questions.push_back(std::make_unique<TMechQuestion>());
  questions[0]->SetAnswer(0, "a");
  questions[0]->CorrectAnswer = 0;
  questions[0]->PictureName = "big.png";
  for (TExchangeFormat format : BothFormats) {
    const TExportResult result = ExportQuestions(Pointers(questions), format, dir / NameOf(format), dir / "pics");
    EXPECT_EQ(result.Notes, (std::vector<std::string>{"question 1: its picture big.png is larger than 16 MB; the question was written without it"}));
    // The small file size shows that the picture's bytes were left out of the file.
    EXPECT_LT(fs::file_size(dir / NameOf(format)), 10000u);
  }
}

TEST(Exchange, MoodleXmlInUtf16WithAByteOrderMark) {
  // The UTF-8 source is converted to UTF-16 code units, which are then written out by hand in each
  // byte order.
  const std::u16string xml = common::Utf8ToUtf16(
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<quiz>\n<question type=\"multichoice\"><name><text>Wide</text></name>"
      "<questiontext format=\"html\"><text>Which gear \xE2\x80\x93 \xC3\xA9?</text></questiontext>"
      "<answer fraction=\"100\"><text>a</text></answer><answer fraction=\"0\"><text>b</text></answer></question>\n</quiz>\n");
  // Each byte order starts with its own byte order mark.
  for (const bool little : {true, false}) {
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : xml) {
      // Each code unit splits into its low and high byte; little-endian writes the low byte first
      // and big-endian the high byte first.
      const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
      bytes += little ? std::string{low, high} : std::string{high, low};
    }
    const TImportResult result = ReadText(bytes, "wide.xml");
    ASSERT_EQ(result.Questions.size(), 1u) << little;
    EXPECT_EQ(result.Questions[0].Question.Text, "Which gear \x96 \xE9?");  // Windows-1252
    // The first answer carries fraction 100, so index 0 is correct.
    EXPECT_EQ(result.Questions[0].Question.CorrectAnswer, 0);
  }
}

TEST(Exchange, AwkwardNamesInTheImagesFolderGetAFreeShortName) {
  TTempDir dir;
  const fs::path images = dir / "images";
  // A folder and a dangling symbolic link occupy the two names a plain rename would try first, so
  // both must count as taken.
  fs::create_directories(images / "lever.gif");                          // a folder
  fs::create_symlink(dir / "nowhere.gif", images / "LEVER-2.gif");       // a dangling link
  TImportResult result;
  // A normal name and a 300-character name; each question's bytes include its name, so the two
  // pictures differ.
  for (const std::string& name : {std::string("lever.gif"), std::string(300, 'n') + ".gif"}) {
    TImportedQuestion imported{TMechQuestion(), "GIF89a " + name};
    imported.Question.PictureName = name;
    result.Questions.push_back(std::move(imported));
  }
  Store(result, images);
  // lever.gif is a folder and LEVER-2.gif is taken by the link regardless of case, so the first
  // free name is lever-3.gif.
  EXPECT_EQ(result.Questions[0].Question.PictureName, "lever-3.gif");
  const std::string& shortened = result.Questions[1].Question.PictureName;
  // The long base name is cut to 196 characters, giving a 200-character name with the extension.
  EXPECT_EQ(shortened, std::string(196, 'n') + ".gif");
  for (const TImportedQuestion& q : result.Questions)
    EXPECT_EQ(ReadFile(images / q.Question.PictureName), q.PictureBytes);
  // The folder that was in the way is left in place.
  EXPECT_TRUE(fs::is_directory(images / "lever.gif"));
}

TEST(Exchange, AFailedImportOrExportLeavesNoNewPictures) {
  TTempDir dir;
  questions::TQuestionList bank;
  bank.LoadQuestionFile(testsupport::BuiltProgram("Questions/Test.vk"));
  // The GIFT file cannot be written where a folder stands: its pictures, written first, go again.
  fs::create_directory(dir / "bank.gift");
  EXPECT_THROW(ExportQuestions(bank.AllQuestions(), TExchangeFormat::efGift, dir / "bank.gift",
                               testsupport::BuiltProgram("HTML/Images")),
               common::EFileError);
  // The pictures folder beside the GIFT file, written before the failure, is removed entirely.
  EXPECT_FALSE(fs::exists(dir / "bank_images"));
  // An import whose work fails after its pictures were stored takes them and their folder away,
  // and leaves what was there before.
  const fs::path exported = dir / "bank.xml";
  ExportQuestions(bank.AllQuestions(), TExchangeFormat::efMoodleXml, exported, testsupport::BuiltProgram("HTML/Images"));
  // The bank is exported as XML so its pictures come back embedded in the import result.
  TImportResult result = ReadExchangeFile(exported);
  fs::create_directories(dir / "old/images");
  WriteFile(dir / "old/images/gears.png", "another picture");
  // The stored pictures exist while the record is alive; with no Keep call, they are removed when
  // the record goes out of scope at the end of each pass.
  for (const fs::path& folder : {dir / "new/images", dir / "old/images"}) {
    common::TNewFiles made;
    StorePictures(result, folder, made);
    EXPECT_TRUE(fs::exists(folder / "lever.png"));
  }
  // The new folder was created by the import, so it goes as well.
  EXPECT_FALSE(fs::exists(dir / "new"));
  // The old folder holds exactly its original file again, which shows that the pictures stored
  // beside it, whatever their names, were removed.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir / "old/images"), fs::directory_iterator()),
            std::vector<fs::path>{dir / "old/images/gears.png"});
}

TEST(Exchange, AGiftExportSaysWhichFilesOfItsPictureFolderItReplaced) {
  TTempDir dir;
  questions::TQuestionList bank;
  bank.LoadQuestionFile(testsupport::BuiltProgram("Questions/Test.vk"));
  const fs::path images = testsupport::BuiltProgram("HTML/Images");
  // The first export into an empty folder replaces nothing and gives no notes.
  EXPECT_TRUE(ExportQuestions(bank.AllQuestions(), TExchangeFormat::efGift, dir / "bank.gift", images).Notes.empty());
  // Exported again, its own pictures are written again without a word; a file put there since is not.
  WriteFile(dir / "bank_images" / "gears.png", "the teacher's own drawing");
  // Pictures this export wrote itself, with unchanged bytes, are written again without any note.
  const TExportResult again = ExportQuestions(bank.AllQuestions(), TExchangeFormat::efGift, dir / "bank.gift", images);
  EXPECT_EQ(again.Notes, std::vector<std::string>{"bank_images/gears.png held another file, which was replaced"});
  EXPECT_EQ(ReadFile(dir / "bank_images" / "gears.png"), ReadFile(images / "gears.png"));
}

TEST(Exchange, ExportNotesWhatItLeavesOut) {
  TTempDir dir;
  // A question with no answers at all, and one with a single answer, no right answer, a missing
  // picture and a control character in its text.
  auto noAnswers = std::make_unique<TMechQuestion>();
  auto missingPicture = std::make_unique<TMechQuestion>();
  missingPicture->SetAnswer(0, "a");
  missingPicture->PictureName = "gone.png";
  missingPicture->PictureRect = {0, 0, 20, 10};
  missingPicture->Text = std::string("bell\x07");
  TQuestions questions;
  questions.push_back(std::move(noAnswers));
  questions.push_back(std::move(missingPicture));
  const TExportResult result =
      ExportQuestions(Pointers(questions), TExchangeFormat::efMoodleXml, dir / "out.xml", dir.path());
  // Only the second question is written; the one without answers is left out.
  EXPECT_EQ(result.Written, 1u);
  // Notes follow question order: one for the first question, then three for the second.
  ASSERT_EQ(result.Notes.size(), 4u);
  EXPECT_EQ(result.Notes[0], "question 1 has no answers and was left out");
  EXPECT_EQ(result.Notes[1], "question 2 has no correct answer: every answer is marked wrong");
  EXPECT_NE(result.Notes[2].find("its picture gone.png is not in"), std::string::npos);
  EXPECT_NE(result.Notes[3].find("1 control character"), std::string::npos);
  const TImportResult back = ReadExchangeFile(dir / "out.xml");
  ASSERT_EQ(back.Questions.size(), 1u);
  // The control character is stripped from the written text.
  EXPECT_EQ(back.Questions[0].Question.Text, "bell");
  // With every answer marked wrong, the question reads back with no correct answer, which is -1.
  EXPECT_EQ(back.Questions[0].Question.CorrectAnswer, -1);
}

namespace {

// Fixture files live under the exchange folder of the test fixtures.
TImportResult ReadFixture(const std::string& name) { return ReadExchangeFile(testsupport::Fixture("exchange/" + name)); }

// The expected contents of one imported question; Correct defaults to -1, meaning no right answer.
struct TExpected {
  std::string Text;
  std::vector<std::string> Answers;
  int32_t Correct = -1;
};

void ExpectQuestions(const TImportResult& result, const std::vector<TExpected>& expected) {
  ASSERT_EQ(result.Questions.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const TMechQuestion& q = result.Questions[i].Question;
    std::vector<std::string> answers = expected[i].Answers;
    // The expected answers are padded with empty strings up to DefaultAnswerSlots, the number of
    // slots an imported question holds.
    answers.resize(DefaultAnswerSlots);
    EXPECT_EQ(q.Text, expected[i].Text) << "question " << i + 1;
    EXPECT_EQ(q.Answers, answers) << "question " << i + 1;
    EXPECT_EQ(q.CorrectAnswer, expected[i].Correct) << "question " << i + 1;
  }
}

}  // namespace

TEST(Exchange, GiftMissingWordQuestionsComeInWithABlank) {
  const TImportResult result = ReadFixture("missing-word.gift");
  // Each missing-word question gets a row of underscores for its gap, and literal braces and an
  // escaped = in the text stay as characters.
  ExpectQuestions(result, {{"Grant is _____ in Grant's tomb.", {"buried", "entombed", "living"}, 1},
                           {"_____ mesh by their teeth.", {"Gears", "Levers"}, 0},
                           {"A pulley with<br>\r\none wheel _____ the force needed.", {"halves", "does not change", "doubles"}, 1},
                           {"A {spanner} is _____ a lever = tool.", {"not", "also"}, 0}});
  // The short-answer gap question is skipped, while the other four are imported.
  EXPECT_EQ(SkippedLines(result), (std::vector<std::string>{
      "question 4 \"Short gap\" (shortanswer): it is a short-answer question"}));
  EXPECT_TRUE(result.Notes.empty());
}

TEST(Exchange, GiftFeedbackNeverDecidesTheTypeAndIsReportedOnce) {
  const TImportResult result = ReadFixture("feedback.gift");
  // Feedback markers and arrows inside answers do not change the question type; the arrow in the
  // second question stays part of its answer text.
  ExpectQuestions(result, {{"Which way does the force act?", {"Down", "Up"}, 0},
                           {"Which is a lever?", {"<!-- pairs like a -> b are not matching -->A crowbar", "A pulley -> no"}, 0},
                           {"Which is a class 1 lever?", {"A seesaw", "A wheelbarrow", "Tweezers"}, 0}});
  EXPECT_EQ(SkippedLines(result), (std::vector<std::string>{"question 3 \"Real matching\" (matching): it is a matching question"}));
  // Feedback notes are counted across the whole file and given once each.
  EXPECT_EQ(result.Notes, (std::vector<std::string>{"feedback on 2 answers was not kept",
                                                    "general feedback on 1 question was not kept"}));
}

TEST(Exchange, GiftAnswerFormatMarkersAndMarkdownBecomeHtml) {
  const TImportResult result = ReadFixture("answer-formats.gift");
  // Plain-text answers are escaped for HTML, HTML answers are kept, and Markdown answers are
  // converted, with line breaks becoming br tags followed by CRLF.
  ExpectQuestions(result,
                  {{"Which colour is <i>blue</i>?",
                    {"&lt;b&gt;red&lt;/b&gt; &amp; green", "<b>blue</b>", "one<br>\r\ntwo",
                     "<strong>strong</strong> and <em>emphasis</em>"},
                    1},
                   {"A <strong>driver</strong> gear turns the <em>driven</em> gear_wheel; 2 * 3 = 6.<br>\r\nNext line",
                    {"it <em>turns</em> it", "<strong>not</strong> at all"},
                    0}});
  // Our own export of an answer that starts like a marker reads back whole.
  TQuestions questions;
  questions.push_back(std::make_unique<TMechQuestion>());
  // The first two answers start like format markers, so the exporter must write them in a way the
  // reader does not take as markers.
  questions[0]->Answers = {"[plain] looks like a marker", "[b]", "", "", ""};
  questions[0]->CorrectAnswer = 1;
  TTempDir dir;
  const TImportResult back = RoundTrip(Pointers(questions), TExchangeFormat::efGift, dir.path(), dir);
  ASSERT_EQ(back.Questions.size(), 1u);
  // Both answers must come back with the marker-like text intact.
  EXPECT_EQ(back.Questions[0].Question.Answers, questions[0]->Answers);
}

TEST(Exchange, MarkdownEmphasisAndWhatStaysText) {
  // Pairs of Markdown input and expected HTML: underscores inside words, runs of markers, and
  // markers next to spaces stay as text, and emphasis does not span a line break.
  const std::pair<const char*, const char*> cases[] = {
      {"**a** and __b__", "<strong>a</strong> and <strong>b</strong>"},
      {"*a* _b_ *c d*", "<em>a</em> <em>b</em> <em>c d</em>"},
      {"snake_case_name and 2 * 3 * 4", "snake_case_name and 2 * 3 * 4"},
      {"_____ and *** and * a*", "_____ and *** and * a*"},
      {"\\*not\\* <b> & *x*\n*y*", "*not* &lt;b&gt; &amp; <em>x</em>\n<em>y</em>"},
      {"*a **b** c*", "<em>a <strong>b</strong> c</em>"},
      {"*open\nclose*", "*open\nclose*"},
  };
  for (const auto& [markdown, html] : cases) EXPECT_EQ(MarkdownToHtml(markdown), html) << markdown;
  // Unmatched markers cost one pass, not one per marker.
  const std::string many(200000, '*');
  std::string spaced;
  for (int i = 0; i < 100000; ++i) spaced += "*a ";
  EXPECT_EQ(MarkdownToHtml(many), many);
  EXPECT_EQ(MarkdownToHtml(spaced), spaced);
}

TEST(Exchange, CategoriesNameTopicAreasBothWays) {
  const TImportResult gift = ReadFixture("categories.gift");
  ASSERT_EQ(gift.Questions.size(), 3u);
  // A GIFT category can set topics, as the expectations for the fixture show: one question gets
  // two topic bits, one gets one, and one gets none.
  EXPECT_EQ(gift.Questions[0].Question.Topics, (1u << mtGears) | (1u << mtLevers));
  EXPECT_EQ(gift.Questions[1].Question.Topics, 1u << mtPulleySystems);
  EXPECT_EQ(gift.Questions[2].Question.Topics, 0u);
  EXPECT_TRUE(gift.Notes.empty());

  const TImportResult xml = ReadFixture("categories.xml");
  ExpectQuestions(xml, {{"What does a cam drive?", {"A follower", "A chain", "A screw"}, 0},
                        {"Is <strong>this</strong> a cam?", {"Yes", "No"}, 0}});
  // In the XML fixture, the first question gets two topic bits and the second gets none.
  EXPECT_EQ(xml.Questions[0].Question.Topics, (1u << mtCamsAndFollowers) | (1u << mtMotion));
  EXPECT_EQ(xml.Questions[1].Question.Topics, 0u);
  // The platform's own "Your answer is correct." is not counted as feedback.
  EXPECT_EQ(xml.Notes, (std::vector<std::string>{"feedback on 2 answers was not kept",
                                                 "general feedback on 1 question was not kept"}));

  // Each question goes out in the category of its first topic area; one category line serves
  // the questions that follow it.
  TQuestions questions;
  // Three questions with Gears plus Crank and Slider, Gears alone, and no topic at all.
  for (const uint16_t topics : {uint16_t(1u << mtGears | 1u << mtCrankAndSlider), uint16_t(1u << mtGears), uint16_t(0)}) {
    questions.push_back(std::make_unique<TMechQuestion>());
    questions.back()->Answers = {"a", "b", "", "", ""};
    questions.back()->CorrectAnswer = 0;
    questions.back()->Topics = topics;
  }
  TTempDir dir;
  ExportQuestions(Pointers(questions), TExchangeFormat::efGift, dir / "out.gift", dir.path());
  const std::string text = ReadFile(dir / "out.gift");
  // The first question's category line opens the file at offset 0.
  EXPECT_EQ(text.find("$CATEGORY: $course$/Mechanisms/Gears\n\n// question 1\n"), 0u) << text;
  // Searching from offset 1 finds no second Gears category line, so question 2 shares the first
  // one.
  EXPECT_EQ(text.find("$CATEGORY: $course$/Mechanisms/Gears", 1), std::string::npos) << text;
  // A question without topics goes into the bare Mechanisms category.
  EXPECT_NE(text.find("$CATEGORY: $course$/Mechanisms\n\n// question 3\n"), std::string::npos) << text;
  ExportQuestions(Pointers(questions), TExchangeFormat::efMoodleXml, dir / "out.xml", dir.path());
  EXPECT_NE(ReadFile(dir / "out.xml").find("<question type=\"category\">\n    <category>\n      "
                                           "<text>$course$/Mechanisms/Gears</text>"),
            std::string::npos);
  for (const char* name : {"out.gift", "out.xml"}) {
    const TImportResult back = ReadExchangeFile(dir / name);
    ASSERT_EQ(back.Questions.size(), 3u);
    // Topics survive in both formats, including the second topic of question 1, which the category
    // does not name.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(back.Questions[i].Question.Topics, questions[i]->Topics) << name << i;
  }
  // Matching ignores case and the trailing space, and accepts the topic under a Mechanisms parent.
  EXPECT_EQ(TopicOfCategory("$course$/top/Mechanisms/ratchet AND pawl "), mtRatchetAndPawl);
  EXPECT_EQ(TopicOfCategory("$course$/top/Gears//Levers"), -1);  // one name with a '/' in it
  // A bare topic name with no path also matches.
  EXPECT_EQ(TopicOfCategory("Levers"), mtLevers);
}

namespace {

// The base64 of bytes, as the Moodle XML writer puts it in a file.
std::string Base64Of(const std::string& bytes) {
  // Writes a one-answer item carrying the bytes as its picture and cuts out the file element's
  // base64 text; the eight skipped characters are base64"> .
  TExportItem item;
  item.Answers = {"a"};
  item.PictureName = "p.png";
  item.PictureBytes = bytes;
  const std::string written = WriteMoodleXml({item});
  const size_t start = written.find("base64\">") + 8;
  return written.substr(start, written.find("</file>") - start);
}

}  // namespace

TEST(Exchange, PicturesInsideMoodleXmlAnswersComeInAndShow) {
  const std::string png = ReadFile(testsupport::BuiltProgram("HTML/Images/gears.png"));
  // The first answer embeds its picture with a size and an alt text; the second links a picture
  // that has no file element.
  const std::string file = "<?xml version=\"1.0\"?>\n<quiz><question type=\"multichoice\"><name><text>Flags</text></name>"
      "<questiontext format=\"html\"><text>Which flag?</text></questiontext>"
      "<answer fraction=\"100\" format=\"html\"><text><![CDATA[<p><img src=\"@@PLUGINFILE@@/flag-uk.png\" alt=\"UK\" "
      "width=\"40\" height=\"20\"></p>]]></text>"
      "<file name=\"flag-uk.png\" path=\"/\" encoding=\"base64\">" + Base64Of(png) + "</file></answer>"
      "<answer fraction=\"0\" format=\"html\"><text><![CDATA[<img src=\"@@PLUGINFILE@@/flag-fr.png\"> France]]></text>"
      "</answer></question></quiz>\n";
  TTempDir dir;
  WriteFile(dir / "flags.xml", file);
  TImportResult result = ReadExchangeFile(dir / "flags.xml");
  ASSERT_EQ(result.Questions.size(), 1u);
  // The missing picture is reported with its question and answer letter, and its img tag is
  // removed from the answer.
  EXPECT_EQ(result.Notes, (std::vector<std::string>{
      "question 1, answer B: its picture flag-fr.png is not in the file and was left out"}));
  // A different picture of that name is already in the images folder: neither is lost.
  fs::create_directory(dir / "images");
  WriteFile(dir / "images" / "flag-uk.png", "another picture");
  // flag-uk.png already holds other bytes, so the picture is stored as flag-uk-2.png.
  Store(result, dir / "images");
  const TMechQuestion& q = result.Questions[0].Question;
  // The link is rewritten to the images folder path under the new name; width and height stay, and
  // alt is dropped.
  EXPECT_EQ(q.Answers[0], "<p><img src=\"/Images/flag-uk-2.png\" width=\"40\" height=\"20\"></p>");
  // With its img tag removed, the second answer keeps only its text and the leading space.
  EXPECT_EQ(q.Answers[1], " France");
  EXPECT_EQ(ReadFile(dir / "images" / "flag-uk-2.png"), png);
  EXPECT_EQ(ReadFile(dir / "images" / "flag-uk.png"), "another picture");
  // The preview finds it where it finds the question's own picture.
  EXPECT_NE(q.PreviewHtml(1).find("src=\"/Images/flag-uk-2.png\""), std::string::npos);
}

TEST(Exchange, TheOlderImageFieldsOfMoodleXmlGiveTheQuestionItsPicture) {
  const std::string png = ReadFile(testsupport::BuiltProgram("HTML/Images/gears.png"));
  // A question whose picture comes from the image and image_base64 elements instead of a file
  // element inside the text.
  const std::string file = "<?xml version=\"1.0\"?>\n<quiz><question type=\"multichoice\"><name><text>Old</text></name>"
      "<questiontext format=\"html\"><text>Which gear turns faster?</text></questiontext>"
      "<image>pictures/small gear.png</image><image_base64>" + Base64Of(png) + "</image_base64>"
      "<answer fraction=\"100\"><text>the small one</text></answer>"
      "<answer fraction=\"0\"><text>the large one</text></answer></question></quiz>\n";
  const TImportResult result = ReadText(file, "old.xml");
  ASSERT_EQ(result.Questions.size(), 1u);
  EXPECT_TRUE(result.Notes.empty()) << result.Notes.front();
  const TMechQuestion& q = result.Questions[0].Question;
  EXPECT_EQ(q.Text, "Which gear turns faster?");
  // Only the last part of the image path is kept as the picture name.
  EXPECT_EQ(q.PictureName, "small gear.png");
  EXPECT_EQ(q.PictureRect, (TRect{0, 0, 240, 150}));
  // The comparison is written with == inside EXPECT_TRUE, so a failure does not print the picture
  // bytes.
  EXPECT_TRUE(result.Questions[0].PictureBytes == png);
}

// A sound linked from a question leads nowhere once its file is left behind: the link goes, its
// text stays, and the report names the file; no platform placeholder stays in the bank.
TEST(Exchange, LinksToFilesThatAreNotPicturesAreLeftOutAndSaid) {
  // A question text linking an embedded sound file and an outside web page, and an answer holding
  // an audio element whose source names a file that is not included.
  const std::string file =
      "<?xml version=\"1.0\"?>\n<quiz><question type=\"multichoice\"><name><text>Sound</text></name>"
      "<questiontext format=\"html\"><text><![CDATA[<p>Listen: <a href=\"@@PLUGINFILE@@/bonjour.mp3\">bonjour</a>. "
      "Which <a href=\"https://example.org/\">word</a>?</p>]]></text>"
      "<file name=\"bonjour.mp3\" path=\"/\" encoding=\"base64\">SUQz</file></questiontext>"
      "<answer fraction=\"100\" format=\"html\"><text><![CDATA[hello <audio controls><source "
      "src=\"@@PLUGINFILE@@/a%20b.ogg\">no player</audio>]]></text></answer>"
      "<answer fraction=\"0\"><text>goodbye</text></answer></question></quiz>\n";
  const TImportResult result = ReadText(file, "sound.xml");
  // If the question was skipped, the reason is shown.
  ASSERT_EQ(result.Questions.size(), 1u) << (result.Skipped.empty() ? "" : result.Skipped[0].Why);
  const TMechQuestion& q = result.Questions[0].Question;
  // The link to the sound file is replaced by its text, while the outside link is kept as it was.
  EXPECT_EQ(q.Text, "<p>Listen: bonjour. Which <a href=\"https://example.org/\">word</a>?</p>");
  // The audio element, with its fallback text, is removed from the answer.
  EXPECT_EQ(q.Answers[0], "hello ");
  // One note per question lists every file link left out, with percent encoding decoded.
  EXPECT_EQ(result.Notes, std::vector<std::string>{
      "question 1: the links to files that are not pictures (bonjour.mp3, a b.ogg) were left out, their text kept"});
}

TEST(Exchange, GiftArrowsInsideChoiceAnswersDoNotMakeAMatchingQuestion) {
  // Arrows inside choice answers, whether the right answer comes first or second, must not make a
  // matching question; only a block made of = answers with arrows is matching.
  const TImportResult result = ReadText(
      "::Wrong first::Which link? {~A -> B =C -> D}\n\n"
      "::Right first::Which link? {=A -> B ~C}\n\n"
      "::Match::Pair them {=a -> 1 =b -> 2}\n",
      "arrows.gift");
  EXPECT_EQ(SkippedLines(result), (std::vector<std::string>{"question 3 \"Match\" (matching): it is a matching question"}));
  ASSERT_EQ(result.Questions.size(), 2u);
  // In the first question, the second answer carries the =, so index 1 is correct.
  EXPECT_EQ(result.Questions[0].Question.CorrectAnswer, 1);
  EXPECT_EQ(result.Questions[1].Question.CorrectAnswer, 0);
  // An answer without an arrow keeps its text as written.
  EXPECT_EQ(result.Questions[1].Question.Answers[1], "C");
}

TEST(Exchange, AGiftFileOfDescriptionsOnlySaysItHoldsNoQuestions) {
  // A titled and an untitled set of description paragraphs; each gives two descriptions and no
  // questions.
  for (const char* text : {"::Intro::Welcome to the quiz.\n\nRead every question twice.\n",
                           "Welcome to the quiz.\n\nRead every question twice.\n"}) {
    SCOPED_TRACE(text);
    const TImportResult result = ReadText(text, "intro.gift");
    EXPECT_TRUE(result.Questions.empty());
    // When every entry is a description, the note says so instead of giving the plain no-questions
    // note.
    EXPECT_EQ(result.Notes, (std::vector<std::string>{"the file holds no questions, only descriptions"}));
    ASSERT_EQ(result.Skipped.size(), 2u);
    EXPECT_EQ(DescribeSkipped(result.Skipped[1]), "question 2 (description): it is a description without answers");
  }
  // Without braces or a title, only the name says that a text is GIFT.
  EXPECT_THROW(ReadText("Welcome to the quiz.\n", "intro.txt"), EBadFile);
}

TEST(Exchange, AMultipleResponseQuestionWithOneRightAnswerComesInWithANote) {
  // Both questions are written with ~ answers only, one of them at %100%, which makes them
  // multiple-response; the first also has negative weights.
  const TImportResult result = ReadText("::MR::Which is a lever? {~%100%a crowbar ~%-50%a gear ~%-50%a cam}\n\n"
                                        "::Plain::Which is a lever? {~%100%a crowbar ~a gear}\n",
                                        "response.gift");
  EXPECT_TRUE(result.Skipped.empty());
  ASSERT_EQ(result.Questions.size(), 2u);
  // The answer worth 100 becomes the single correct answer.
  EXPECT_EQ(result.Questions[0].Question.CorrectAnswer, 0);
  // The note says several answers may be chosen in the file, and it also counts the answers with
  // negative marks when there are any.
  EXPECT_EQ(result.Notes, (std::vector<std::string>{
      "question 1: several answers may be chosen in the file, and 2 answers take marks away; it came in as "
      "single-answer, without the negative marks",
      "question 2: several answers may be chosen in the file; it came in as single-answer"}));
}

TEST(Exchange, ExportedNamesArePlainTextEscapedOnceForTheirFormat) {
  TTempDir dir;
  TQuestions questions;
  questions.push_back(std::make_unique<TMechQuestion>());
  // A text with markup, an entity reference and numeric character references, used to check the
  // name the export derives from it.
  questions[0]->Text = "<b>A crowbar &amp; a see-saw</b> at &#952; = 30&deg;";
  questions[0]->SetAnswer(0, "yes");
  questions[0]->SetAnswer(1, "no");
  questions[0]->CorrectAnswer = 0;
  ExportQuestions(Pointers(questions), TExchangeFormat::efMoodleXml, dir / "out.xml", dir.path());
  ExportQuestions(Pointers(questions), TExchangeFormat::efGift, dir / "out.gift", dir.path());
  // The XML name has its tags stripped, its references decoded to UTF-8 text, and its ampersand
  // escaped once for XML.
  EXPECT_NE(ReadFile(dir / "out.xml").find("<name>\n      <text>A crowbar &amp; a see-saw at \xCE\xB8 = 30\xC2\xB0</text>"),
            std::string::npos) << ReadFile(dir / "out.xml");
  // The GIFT name holds the same plain text with its = escaped for GIFT.
  EXPECT_NE(ReadFile(dir / "out.gift").find("::A crowbar & a see-saw at \xCE\xB8 \\= 30\xC2\xB0::"), std::string::npos)
      << ReadFile(dir / "out.gift");
  // A long text gives the name of its first words.
  questions[0]->Text = "A load of 200 N sits 0.5 m from the fulcrum of a lever. What effort, applied 2 m away, balances it?";
  ExportQuestions(Pointers(questions), TExchangeFormat::efGift, dir / "long.gift", dir.path());
  // The name ends after the first sentence; the decimal point in 0.5 does not cut it short.
  EXPECT_NE(ReadFile(dir / "long.gift").find("::A load of 200 N sits 0.5 m from the fulcrum of a lever.::"), std::string::npos)
      << ReadFile(dir / "long.gift");
  // The first text is restored to check the earlier GIFT file, which was written from it, against
  // it when read back.
  questions[0]->Text = "<b>A crowbar &amp; a see-saw</b> at &#952; = 30&deg;";
  // The text itself keeps its markup and references.
  const TImportResult back = ReadExchangeFile(dir / "out.gift");
  ASSERT_EQ(back.Questions.size(), 1u);
  // Only the name is stripped to plain text; the question text comes back with its markup and
  // references intact.
  EXPECT_EQ(back.Questions[0].Question.Text, questions[0]->Text);
}

TEST(Exchange, PicturesInsideAnswersTravelWithTheExport) {
  const fs::path images = testsupport::BuiltProgram("HTML/Images");
  TQuestions questions;
  questions.push_back(std::make_unique<TMechQuestion>());
  questions[0]->Text = "Which wheel?";
  // An answer picture that is present in the images folder, with a size, and one that is not.
  questions[0]->SetAnswer(0, "<img src=\"/Images/gears.png\" width=\"40\" height=\"20\"> this one");
  questions[0]->SetAnswer(1, "<img src=\"/Images/gone.png\">that one");
  questions[0]->CorrectAnswer = 0;
  for (TExchangeFormat format : BothFormats) {
    SCOPED_TRACE(NameOf(format));
    TTempDir dir;
    const fs::path file = dir / NameOf(format);
    const TExportResult exported = ExportQuestions(Pointers(questions), format, file, images);
    // The missing answer picture is reported with the images folder path, and that answer is
    // written without it.
    EXPECT_EQ(exported.Notes, (std::vector<std::string>{"question 1, answer B: its picture gone.png is not in " +
                                                        images.string() + "; the answer was written without it"}));
    TImportResult back = ReadExchangeFile(file);
    EXPECT_TRUE(back.Notes.empty()) << back.Notes.front();
    Store(back, dir / "imported");
    ASSERT_EQ(back.Questions.size(), 1u);
    // After storing, the answer's link and size come back exactly as they were written.
    EXPECT_EQ(back.Questions[0].Question.Answers[0], questions[0]->Answers[0]);
    // The answer whose picture was missing comes back as its text alone, with the img tag gone.
    EXPECT_EQ(back.Questions[0].Question.Answers[1], "that one");
    EXPECT_TRUE(ReadFile(dir / "imported" / "gears.png") == ReadFile(images / "gears.png"));
  }
}
