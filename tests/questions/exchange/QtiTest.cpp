/*
 * Tests the QTI 1.2 and QTI 2.1 exchange formats from start to finish. Questions are exported to
 * zip packages, unpacked, and checked with xmllint, either against the IMS document type or
 * against XPath conditions. They are then read back and compared with what went in. Platform-made
 * fixtures and hand-built packages test import: pictures beside a document or inside a package,
 * skipped items and their reasons, detection by content, and refusal of hostile zips. MakeZip
 * builds packages in memory with libzip so each refusal path can be reached, and Import stores
 * pictures only after reading succeeds.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include "common/Files.h"
#include "questions/QuestionList.h"
#include "questions/exchange/ContentPackage.h"
#include "questions/exchange/Exchange.h"
#include "questions/exchange/ExchangeFormat.h"
#include "support/TestSupport.h"

using namespace questions;
using testsupport::ReadFile;
using testsupport::TTempDir;
using testsupport::WriteFile;

namespace {

// Each round-trip test loops over this array, so a check added inside such a loop runs once per
// QTI version.
const TExchangeFormat QtiFormats[] = {TExchangeFormat::efQti12, TExchangeFormat::efQti21};

// Borrows raw pointers from the owning list for ExportQuestions; they stay valid only while
// questions lives and is not changed.
std::vector<const TMechQuestion*> Pointers(const TQuestions& questions) {
  std::vector<const TMechQuestion*> all;
  for (const auto& q : questions) all.push_back(q.get());
  return all;
}

// Reads file and stores its pictures in folder for good, as an import that succeeded does.
TImportResult Import(const fs::path& file, const fs::path& folder) {
  TImportResult result = ReadExchangeFile(file);
  // If ReadExchangeFile or StorePictures throws, Keep is never reached; the hostile-package test
  // relies on this and expects folder not to exist afterwards.
  common::TNewFiles made;
  StorePictures(result, folder, made);
  made.Keep();
  return result;
}

// Name is stored exactly as given, so it may hold "..", backslashes, a drive letter or a leading
// slash; Link makes the entry a Unix symbolic link whose target is Bytes.
struct TZipEntry {
  std::string Name, Bytes;
  bool Link = false;
};

// A zip file as any tool may make it, hostile ones included.
std::string MakeZip(const std::vector<TZipEntry>& entries) {
  // The archive is written into a growable memory buffer; zip_source_keep adds a reference so the
  // buffer outlives zip_close, which releases the archive's sources.
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_source_keep(out);
  zip_t* zip = zip_open_from_source(out, ZIP_TRUNCATE, nullptr);
  for (const TZipEntry& entry : entries) {
    const zip_int64_t index =
        zip_file_add(zip, entry.Name.c_str(), zip_source_buffer(zip, entry.Bytes.data(), entry.Bytes.size(), 0), 0);
    // The Unix mode goes in the upper 16 bits of the external attributes; S_IFLNK marks the entry
    // as a symbolic link to any reader that honours these bits.
    if (entry.Link) zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
  }
  // Only after closing does out hold a complete archive, central directory included.
  zip_close(zip);
  zip_stat_t stat;
  // stat.size is the finished archive's length, which sizes both the result string and the single
  // read.
  zip_source_stat(out, &stat);
  std::string bytes(stat.size, '\0');
  zip_source_open(out);
  zip_source_read(out, bytes.data(), stat.size);
  zip_source_close(out);
  // Drops the reference taken by zip_source_keep, freeing the buffer.
  zip_source_free(out);
  return bytes;
}

// A minimal package: one QTI 1.2 resource whose href and file both name a.xml at the package root.
const std::string SmallManifest =
    "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\" identifier=\"M\"><organizations/><resources>"
    "<resource identifier=\"R\" type=\"imsqti_xmlv1p2\" href=\"a.xml\"><file href=\"a.xml\"/></resource>"
    "</resources></manifest>";
// As one platform writes it: the resource names its XML file only among its files.
const std::string ManifestWithoutHref =
    "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\" identifier=\"M\"><organizations/><resources>"
    "<resource identifier=\"R\" type=\"imsqti_xmlv1p2\"><file href=\"week%203/quiz.xml\"/></resource>"
    "<resource identifier=\"P\" type=\"webcontent\" href=\"pics/gear%20a.png\"><file href=\"pics/gear%20a.png\"/></resource>"
    "</resources></manifest>";
// Read once when the test binary starts; several tests build packages and variants from it.
const std::string SmallQti12 = ReadFile(testsupport::Fixture("exchange/qti/platform-qti12.xml"));

// The IMS QTI 1.2.1 document type definition (see README there).
const fs::path Schemas = testsupport::Fixture("exchange/qti/schemas");

// Empty when file is well-formed and, given a dtd, valid by it; or else what xmllint says.
std::string Invalidity(const fs::path& file, const std::string& dtd) {
  // --nonet keeps xmllint off the network, so any DTD must come from the local Schemas folder.
  std::vector<std::string> args = {"--noout", "--nonet"};
  if (!dtd.empty()) args.insert(args.end(), {"--dtdvalid", (Schemas / dtd).string()});
  args.push_back(file.string());
  const testsupport::TRunResult r = testsupport::RunProgram("/usr/bin/xmllint", args);
  // Any nonzero exit counts as a fault; the message joins stderr, stdout and the exit code so a
  // failing expectation shows all three.
  return r.exitCode == 0 ? std::string() : r.err + r.out + " (exit " + std::to_string(r.exitCode) + ")";
}

// Whether the XPath expression holds for file, as xmllint evaluates it.
bool Holds(const fs::path& file, const std::string& xpath) {
  const testsupport::TRunResult r =
      testsupport::RunProgram("/usr/bin/xmllint", {"--nonet", "--xpath", "boolean(" + xpath + ")", file.string()});
  // Wrapping the expression in boolean() makes xmllint print true or false; a nonzero exit, as for
  // a malformed expression, counts as false.
  return r.exitCode == 0 && r.out.starts_with("true");
}

// What a QTI 2.1 single-answer choice item must hold for a platform to score it: the item in the
// QTI 2.1 namespace, a single identifier response with its correct value, one choice interaction
// of at most one choice bound to it, and the standard match-correct response processing. Each
// condition that fails is named.
std::string Qti21ItemFaults(const fs::path& file) {
  // Every step matches on local-name() and namespace-uri() because the expressions are evaluated
  // with no prefix bound to the QTI namespace.
  const std::string item = "/*[local-name()='assessmentItem' and namespace-uri()='http://www.imsglobal.org/xsd/imsqti_v2p1']";
  // The fourth condition compares each simpleChoice identifier with the set of correct values; an
  // XPath node-set comparison holds if any single pair matches.
  const std::pair<const char*, std::string> conditions[] = {
      {"the root", item + "[@identifier and @title and @adaptive='false' and @timeDependent='false']"},
      {"the response", item + "/*[local-name()='responseDeclaration' and @identifier='RESPONSE' and @cardinality='single' "
                              "and @baseType='identifier']/*[local-name()='correctResponse']/*[local-name()='value']"},
      {"the interaction", item + "/*[local-name()='itemBody']/*[local-name()='choiceInteraction' and "
                                 "@responseIdentifier='RESPONSE' and @maxChoices='1' and count(*[local-name()='simpleChoice']) > 1]"},
      {"the right answer among the choices",
       item + "//*[local-name()='simpleChoice'][@identifier = " + item +
           "/*[local-name()='responseDeclaration']//*[local-name()='value']]"},
      {"the response processing",
       item + "/*[local-name()='responseProcessing' and "
              "@template='http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct']"},
  };
  std::string faults;
  for (const auto& [name, xpath] : conditions)
    if (!Holds(file, xpath)) faults += std::string(faults.empty() ? "" : ", ") + name;
  return faults;
}

// The files of a package, unpacked into dir.
std::vector<std::string> Unpack(const fs::path& package, const fs::path& dir) {
  const std::string bytes = ReadFile(package);
  // Unpacks with the program's own zip reader, so the bytes tested are those an import would see.
  const TZipReader zip(bytes, "package");
  for (const std::string& name : zip.Names()) {
    // Parent folders are created first because entry names may carry paths such as pics/x.png.
    fs::create_directories((dir / name).parent_path());
    WriteFile(dir / name, *zip.Read(name, MaxExchangeFileSize));
  }
  // Names come back in the reader's order; the caller picks out the .xml ones.
  return zip.Names();
}

// A bank of every kind of question the exports meet: the sample bank, and texts whose markup
// QTI 2.1 cannot hold as it is.
TQuestions SampleAndLooseMarkup() {
  TQuestionList bank;
  bank.LoadQuestionFile(testsupport::BuiltProgram("Questions/Test.vk"));
  TQuestions questions;
  // Each question is copied, so the result owns its questions independently of bank, which is
  // destroyed on return.
  for (const TMechQuestion* q : bank.AllQuestions()) questions.push_back(std::make_unique<TMechQuestion>(*q));
  auto loose = std::make_unique<TMechQuestion>();
  // The text holds a bare &, a font tag, an unclosed p holding a div, a bare <, a table without
  // tbody, unclosed li items, a p inside a span, a remote picture and an img without src.
  loose->Text = "A & B <font color=red>red</font> <p>para<div>block</div> x < y<table><tr><td>cell</td></tr></table>"
                "<ul><li>one<li>two</ul><span><p>in a span</p></span><img src=\"http://x/y.png\"><img>";
  // The second answer nests b and i crosswise; CorrectAnswer 1 picks it.
  loose->Answers = {"<u>under</u>", "<b>b<i>c</b>d</i>", "", "", ""};
  loose->CorrectAnswer = 1;
  loose->PictureName = questions.front()->PictureName;  // a picture that two questions show
  loose->PictureRect = {0, 0, 20, 10};
  questions.push_back(std::move(loose));
  return questions;
}

}  // namespace

// QTI 1.2 documents are checked against the IMS document type; QTI 2.1 items against what the
// format requires of a scored single-answer item, and the test against the items it lists.
TEST(Qti, ExportsHoldWhatTheirFormatRequires) {
  const TQuestions questions = SampleAndLooseMarkup();
  for (const TExchangeFormat format : QtiFormats) {
    TTempDir dir;
    // Pictures are looked up in the built program's HTML/Images folder, where the sample bank's
    // picture names resolve.
    ExportQuestions(Pointers(questions), format, dir / "bank.zip", testsupport::BuiltProgram("HTML/Images"), {}, "Bank");
    std::vector<std::string> documents;
    for (const std::string& name : Unpack(dir / "bank.zip", dir / "files"))
      if (name.ends_with(".xml")) documents.push_back(name);
    // QTI 1.2 puts the whole bank in one document beside the manifest, giving 2. QTI 2.1 writes
    // one item per question plus the manifest and the test, so five questions would give 7.
    ASSERT_EQ(documents.size(), format == TExchangeFormat::efQti12 ? 2u : questions.size() + 2);
    for (const std::string& name : documents) {
      const fs::path file = dir / "files" / name;
      // The manifest is only checked for being well-formed, since no document type is given for
      // it.
      if (name == ManifestName) {
        EXPECT_EQ(Invalidity(file, ""), "") << "well-formed";
        continue;
      }
      if (format == TExchangeFormat::efQti12) {
        // The QTI 1.2 document type predates namespaces: the document is checked without its own.
        std::string text = ReadFile(file);
        const std::string ns = " xmlns=\"http://www.imsglobal.org/xsd/ims_qtiasiv1p2\"";
        ASSERT_NE(text.find(ns), std::string::npos);
        // Only the first occurrence is removed, the one on the root. The file is rewritten in
        // place before xmllint reads it.
        text.erase(text.find(ns), ns.size());
        WriteFile(file, text);
      }
      if (format == TExchangeFormat::efQti12) {
        EXPECT_EQ(Invalidity(file, "ims_qtiasiv1p2p1.dtd"), "") << name;
      } else if (name.starts_with("question-")) {
        EXPECT_EQ(Invalidity(file, ""), "") << name;
        EXPECT_EQ(Qti21ItemFaults(file), "") << name;
      } else {
        EXPECT_TRUE(Holds(file, "count(//*[local-name()='assessmentItemRef']) = " + std::to_string(questions.size())))
            << name;
      }
    }
  }
}

TEST(Qti, SampleBankComesBackEqualWithItsPictures) {
  const fs::path images = testsupport::BuiltProgram("HTML/Images");
  TQuestionList bank;
  bank.LoadQuestionFile(testsupport::BuiltProgram("Questions/Test.vk"));
  for (const TExchangeFormat format : QtiFormats) {
    const std::string name(ExportFormatOf(format).Name);
    TTempDir dir;
    const TExportResult exported = ExportQuestions(bank.AllQuestions(), format, dir / "bank.zip", images, {}, "Test");
    // Every question must be written, with no note about anything lost.
    EXPECT_EQ(exported.Written, bank.Count());
    EXPECT_TRUE(exported.Notes.empty()) << exported.Notes.front();
    // Detection from the package's bytes must return the very format that wrote them.
    EXPECT_EQ(DetectExchangeFormat(ReadFile(dir / "bank.zip"), dir / "bank.zip"), format) << name;
    const TImportResult back = Import(dir / "bank.zip", dir / "imported");
    EXPECT_TRUE(back.Skipped.empty()) << name;
    EXPECT_TRUE(back.Notes.empty()) << name << ": " << back.Notes.front();
    ASSERT_EQ(back.Questions.size(), bank.Count()) << name;
    for (size_t i = 0; i < bank.Count(); ++i) {
      const TMechQuestion& original = bank.Question(i);
      // Questions must come back in export order, so index i pairs each one with its original.
      EXPECT_EQ(back.Questions[i].Question, original) << name << " question " << i + 1;
      if (!original.PictureName.empty())
        EXPECT_EQ(ReadFile(dir / "imported" / original.PictureName), ReadFile(images / original.PictureName)) << name;
    }
  }
}

TEST(Qti, AnswerPicturesTopicAreasAndMarkupSurvive) {
  TTempDir images;
  WriteFile(images / "gear wheel.png", ReadFile(testsupport::BuiltProgram("HTML/Images/gears.png")));
  auto q = std::make_unique<TMechQuestion>();
  // An entity, a CRLF after br, quotes, a Latin-1 byte and a list, all expected back byte for
  // byte.
  q->Text = "Which <b>gear</b> &amp; shaft<br>\r\nturns \"faster\"? caf\xE9 <ul><li>one</li><li>two</li></ul>";
  // The second answer is empty; the third is a picture whose file name holds a space.
  q->Answers = {"the <i>small</i> one", "", "<img src=\"/Images/gear wheel.png\" width=\"20\" height=\"10\">", "", "none"};
  // Counted from 0, so the right answer is the picture.
  q->CorrectAnswer = 2;
  // The topic bits must come back unchanged.
  q->Topics = 0x0009;
  TQuestions questions;
  questions.push_back(std::move(q));
  for (const TExchangeFormat format : QtiFormats) {
    const std::string name(ExportFormatOf(format).Name);
    TTempDir dir;
    const TExportResult exported = ExportQuestions(Pointers(questions), format, dir / "bank.zip", images.path());
    EXPECT_TRUE(exported.Notes.empty()) << exported.Notes.front();
    const TImportResult back = Import(dir / "bank.zip", dir / "imported");
    ASSERT_EQ(back.Questions.size(), 1u) << name;
    const TMechQuestion& q = back.Questions[0].Question;
    EXPECT_EQ(q.Text, questions[0]->Text) << name;
    // The empty second answer is dropped and later answers move up, with empty answers at the end.
    // The right answer follows its text from index 2 to index 1.
    EXPECT_EQ(q.Answers, (std::vector<std::string>{"the <i>small</i> one",
                                                   "<img src=\"/Images/gear wheel.png\" width=\"20\" height=\"10\">",
                                                   "none", "", ""}))
        << name;
    EXPECT_EQ(q.CorrectAnswer, 1) << name;
    EXPECT_EQ(q.Topics, 0x0009) << name;
    // The picture is stored under its own name, space included.
    EXPECT_EQ(ReadFile(dir / "imported" / "gear wheel.png"), ReadFile(images / "gear wheel.png")) << name;
  }
}

TEST(Qti, Qti21TextsAreWellFormedXhtmlWithANoteForWhatWasLeftOut) {
  TTempDir images;
  auto q = std::make_unique<TMechQuestion>();
  q->Text = "A & B <font color=red>red</font> <p>para<div>block in a line</div> x < y<table><tr><td>cell</td></tr></table>";
  q->Answers = {"<u>under</u>", "b", "", "", ""};
  q->CorrectAnswer = 0;
  TQuestions questions;
  questions.push_back(std::move(q));
  TTempDir dir;
  const TExportResult exported = ExportQuestions(Pointers(questions), TExchangeFormat::efQti21, dir / "b.zip", images.path());
  // One note covers the question, though both the font tag and the u tag were dropped.
  EXPECT_EQ(exported.Notes, std::vector<std::string>{"question 1: markup that QTI 2.1 texts cannot hold was left out, its text kept"});
  // Read without Import because only texts are checked and no picture folder is involved.
  const TImportResult back = ReadExchangeFile(dir / "b.zip");
  ASSERT_EQ(back.Questions.size(), 1u);
  // Here & and < are escaped, font is dropped but its text kept, the unclosed p closes before the
  // div, and the table gains a tbody.
  EXPECT_EQ(back.Questions[0].Question.Text,
            "A &amp; B red <p>para</p><div>block in a line</div> x &lt; y<table><tbody><tr><td>cell</td></tr></tbody></table>");
  // The u tag is dropped and its text kept.
  EXPECT_EQ(back.Questions[0].Question.Answers[0], "under");
}

TEST(Qti, PlatformFilesComeInWithTheirPicturesAndSkippedItemsListed) {
  TTempDir dir;
  fs::create_directories(dir / "pics");
  WriteFile(dir / "pics" / "gear a.png", ReadFile(testsupport::BuiltProgram("HTML/Images/gears.png")));
  // The fixtures are copied next to pics, where the picture they use lies.
  for (const char* name : {"platform-qti12.xml", "platform-qti21.xml"})
    WriteFile(dir / name, ReadFile(testsupport::Fixture(std::string("exchange/qti/") + name)));

  const TImportResult v1 = Import(dir / "platform-qti12.xml", dir / "images");
  ASSERT_EQ(v1.Questions.size(), 1u);
  const TMechQuestion& gear = v1.Questions[0].Question;
  EXPECT_EQ(gear.Text, "<p>Which gear drives? </p>");
  EXPECT_EQ(gear.PictureName, "gear a.png");
  EXPECT_EQ(gear.Answers[0], "The small one &amp; its shaft");  // plain text, escaped once
  EXPECT_EQ(gear.CorrectAnswer, 1);                              // 1 of a maximum of 1
  EXPECT_EQ(gear.Topics, 1u << mtGears);                         // the section's title
  std::vector<std::string> skipped;
  // Each skipped item is described with its position, title, kind and reason.
  for (const TSkippedQuestion& s : v1.Skipped) skipped.push_back(DescribeSkipped(s));
  EXPECT_EQ(skipped, (std::vector<std::string>{
                         "question 2 \"Pick two\" (QTI item): several answers may be chosen",
                         "question 3 \"Typed\" (short_answer_question): the answer is typed in",
                         "question 4 \"Number\" (QTI item): the answer is a number"}));

  // The same in a package: the document in a folder, the picture from the package's root.
  WriteFile(dir / "week3.zip", MakeZip({{"imsmanifest.xml", ManifestWithoutHref},
                                        {"week 3/quiz.xml", SmallQti12},
                                        {"pics/gear a.png", ReadFile(dir / "pics" / "gear a.png")}}));
  // The manifest names the document only in its file element, URL-encoded as week%203/quiz.xml.
  // The entry "week 3/quiz.xml" must therefore be found by decoding %20, and the picture is taken
  // from the package root.
  const TImportResult packaged = Import(dir / "week3.zip", dir / "images");
  ASSERT_EQ(packaged.Questions.size(), 1u);
  // The packaged import must give the same question field for field, picture name included, and
  // the same three skips.
  EXPECT_EQ(packaged.Questions[0].Question, gear);
  EXPECT_EQ(packaged.Skipped.size(), 3u);

  const TImportResult v2 = Import(dir / "platform-qti21.xml", dir / "images");
  ASSERT_EQ(v2.Questions.size(), 1u);
  const TMechQuestion& crank = v2.Questions[0].Question;
  EXPECT_EQ(crank.Text, "<p>A crank turns <em>round</em>.</p><p></p><div></div>What does the slider do?");
  EXPECT_EQ(crank.PictureName, "gear a.png");  // the same bytes: stored once
  EXPECT_EQ(crank.Answers[2], "Slides <b>back and forth</b>");
  EXPECT_EQ(crank.CorrectAnswer, 2);
  // All three imports wrote to the same folder, and its first entry must be the one stored
  // picture.
  EXPECT_EQ(fs::directory_iterator(dir / "images")->path().filename(), "gear a.png");
}

TEST(Qti, ADocumentTypeThatOnlyNamesOneIsPassedOverOneThatDeclaresIsRefused) {
  // The fixture's prolog is cut at <questestinterop and replaced by an external DOCTYPE that names
  // a DTD but declares nothing.
  const std::string named = "<?xml version=\"1.0\"?>\n<!DOCTYPE questestinterop SYSTEM \"ims_qtiasiv1p2p1.dtd\">\n" +
                            SmallQti12.substr(SmallQti12.find("<questestinterop"));
  TTempDir dir;
  WriteFile(dir / "named.xml", named);
  EXPECT_EQ(ReadExchangeFile(dir / "named.xml").Questions.size(), 1u);
  WriteFile(dir / "entity.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE questestinterop [\n<!ENTITY a \"aaaa\">\n]>\n"
                                "<questestinterop>&a;</questestinterop>");
  try {
    ReadExchangeFile(dir / "entity.xml");
    // Reached only if reading did not throw.
    ADD_FAILURE();
  } catch (const EExchangeError& error) {
    EXPECT_EQ(std::string(error.what()),
              "entity.xml, line 3: a document type declaration that declares entities or elements is not accepted in a "
              "question file");
  }
}

TEST(Qti, OtherQti21ItemKindsAreListedAsSkipped) {
  // Wraps a body in an item whose root satisfies the QTI 2.1 namespace and attributes, so only the
  // interaction decides the outcome.
  const auto item = [](const std::string& body) {
    return "<assessmentItem xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" identifier=\"i\" title=\"T\" "
           "adaptive=\"false\" timeDependent=\"false\"><itemBody>" + body + "</itemBody></assessmentItem>";
  };
  // maxChoices="0" means unlimited choices in QTI 2.1, hence "several answers". With two
  // interactions, the skip is named after the first one.
  struct Case {
    std::string Body, Skipped;
  } cases[] = {
      {"<choiceInteraction responseIdentifier=\"R\" maxChoices=\"0\"><simpleChoice identifier=\"a\">a</simpleChoice>"
       "</choiceInteraction>", "question 1 \"T\" (choiceInteraction): several answers may be chosen"},
      {"<p>Name <textEntryInteraction responseIdentifier=\"R\"/></p>",
       "question 1 \"T\" (textEntryInteraction): it is a textEntryInteraction; a question file holds choices with one right answer"},
      {"<orderInteraction responseIdentifier=\"R\"/>",
       "question 1 \"T\" (orderInteraction): it is an orderInteraction; a question file holds choices with one right answer"},
      {"<p>Pick <inlineChoiceInteraction responseIdentifier=\"R\"/></p>",
       "question 1 \"T\" (inlineChoiceInteraction): it is an inlineChoiceInteraction; a question file holds choices with one "
       "right answer"},
      {"<p>Nothing to answer</p>", "question 1 \"T\" (QTI item): it asks for no answer"},
      {"<choiceInteraction responseIdentifier=\"A\"/><orderInteraction responseIdentifier=\"B\"/>",
       "question 1 \"T\" (choiceInteraction): it asks for 2 answers; a question asks for one"},
  };
  // Each item is read in its own folder. None may become a question, and each must give exactly
  // one skip reason.
  for (const Case& c : cases) {
    TTempDir dir;
    WriteFile(dir / "item.xml", item(c.Body));
    const TImportResult result = ReadExchangeFile(dir / "item.xml");
    EXPECT_TRUE(result.Questions.empty());
    ASSERT_EQ(result.Skipped.size(), 1u) << c.Body;
    EXPECT_EQ(DescribeSkipped(result.Skipped[0]), c.Skipped);
  }
}

TEST(Qti, FormatsAreToldApartByContent) {
  TTempDir dir;
  // Exporting no questions still writes a package holding a test without items, which a case below
  // must detect as QTI 2.1.
  const TExportResult none = ExportQuestions({}, TExchangeFormat::efQti21, dir / "empty21.zip", dir.path());
  EXPECT_EQ(none.Written, 0u);
  // A non-quiz XML root still goes to the Moodle reader, and a zip without a manifest goes to QTI
  // 1.2; both readers refuse them later. The QTI 2.1 case needs detection to skip the BOM, the
  // declaration and a comment, and to ignore the prefix.
  struct Case {
    std::string Data;
    TExchangeFormat Format;
  } cases[] = {
      {"<?xml version=\"1.0\"?>\n<!-- a quiz -->\n<quiz></quiz>", TExchangeFormat::efMoodleXml},
      {"<?xml version=\"1.0\"?>\n<other/>", TExchangeFormat::efMoodleXml},  // refused there, with its reason
      {SmallQti12, TExchangeFormat::efQti12},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- x --><qti:assessmentItem xmlns:qti=\"q\"/>", TExchangeFormat::efQti21},
      {MakeZip({{"imsmanifest.xml", SmallManifest}, {"a.xml", SmallQti12}}), TExchangeFormat::efQti12},
      {ReadFile(dir / "empty21.zip"), TExchangeFormat::efQti21},  // a test without items
      {MakeZip({{"notes.txt", "hello"}}), TExchangeFormat::efQti12},  // read only to be refused
  };
  // The path x has no extension, so each format must be told apart by its bytes alone.
  for (const Case& c : cases) EXPECT_EQ(DetectExchangeFormat(c.Data, dir / "x"), c.Format) << c.Data.substr(0, 60);
}

TEST(Qti, HostilePackagesAreRefusedBeforeAnythingIsInflatedOrWritten) {
  const std::string bomb(size_t{4} << 20, '\0');  // deflates about a thousandfold
  // The cases cover names climbing out through ".." or backslashes, absolute names, a
  // drive-relative name, a symbolic link, a highly compressible entry, a package without a
  // manifest, a manifest naming an absent file, and a manifest with no QTI resources.
  struct Case {
    std::vector<TZipEntry> Entries;
    std::string Error;
  } cases[] = {
      {{{"imsmanifest.xml", SmallManifest}, {"../a.xml", SmallQti12}}, "\"../a.xml\", a name outside its own folder"},
      {{{"imsmanifest.xml", SmallManifest}, {"images/..\\..\\a.png", "x"}}, "a name outside its own folder"},
      {{{"/etc/a.xml", SmallQti12}}, "\"/etc/a.xml\", a name outside its own folder"},
      {{{"C:a.xml", SmallQti12}}, "a name outside its own folder"},
      {{{"imsmanifest.xml", SmallManifest}, {"a.xml", "/etc/passwd", true}}, "\"a.xml\", a link"},
      {{{"imsmanifest.xml", SmallManifest}, {"a.xml", bomb}}, "(a zip bomb) and is not read"},
      {{{"a.xml", SmallQti12}}, "it holds no imsmanifest.xml"},
      {{{"imsmanifest.xml", SmallManifest}}, "the manifest lists a.xml, which the zip file does not hold"},
      {{{"imsmanifest.xml", "<manifest><resources/></manifest>"}}, "the package holds no QTI 1.2 questions"},
  };
  for (const Case& c : cases) {
    TTempDir dir;
    WriteFile(dir / "p.zip", MakeZip(c.Entries));
    try {
      Import(dir / "p.zip", dir / "images");
      ADD_FAILURE() << c.Error;
    } catch (const EExchangeError& error) {
      // Each message must contain the case's phrase and begin with the package's file name.
      EXPECT_NE(std::string(error.what()).find(c.Error), std::string::npos) << error.what();
      EXPECT_EQ(std::string(error.what()).rfind("p.zip", 0), 0u) << error.what();
    }
    // Each refusal must come before StorePictures creates the picture folder.
    EXPECT_FALSE(fs::exists(dir / "images"));
  }
  // Too many entries: the directory alone is refused.
  std::vector<TZipEntry> many(MaxZipEntries + 1);
  for (size_t i = 0; i < many.size(); ++i) many[i].Name = std::to_string(i);
  const std::string manyZip = MakeZip(many);
  EXPECT_THROW(TZipReader(manyZip, "many.zip"), EExchangeError);
}
