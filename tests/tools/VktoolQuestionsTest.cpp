// vktool's question commands, run as a user would run them.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>

#include "common/BankLock.h"
#include "questions/QuestionList.h"
#include "support/TestSupport.h"

using namespace testsupport;
using questions::TMechQuestion;

namespace {

// Each call runs the built vktool with empty standard input and returns its exit code and both
// outputs.
TRunResult Vktool(const std::vector<std::string>& args) { return RunProgram(BuiltProgram("vktool"), args); }

// The sample bank sits beside the built program; these tests use it only as input.
const fs::path SampleBank() { return BuiltProgram("Questions/Test.vk"); }

// A bank of three questions with distinct texts, and one bad file, in a scratch folder.
struct TBanks {
  // Members are built in declaration order, so dir exists before three and bad are joined to its
  // path. Declaring dir after them would join the names to an empty path.
  TTempDir dir;
  fs::path three = dir / "three.vk";
  fs::path bad = dir / "notes.txt";
  // Writes the three-question bank and a text file that is no bank at all.
  TBanks() {
    questions::TQuestionList list;
    // "\xE9" is é in Windows-1252: document output must carry it raw, while info --json shows it
    // as UTF-8.
    for (const char* text : {"alpha", "beta", "gamma \xE9"}) {
      auto q = std::make_unique<TMechQuestion>();
      q->Text = text;
      // Five answer slots with two filled. CorrectAnswer is left as constructed, which info --json
      // shows as -1.
      q->Answers = {"yes", "no", "", "", ""};
      list.Add("", std::move(q));
    }
    list.SaveQuestionFile(three);
    WriteFile(bad, "hello");
  }
};

}  // namespace

// The sample bank's report must show its 20 questions, its picture's size, a correct letter, a
// degree sign converted to UTF-8, and the name of each of the TopicCount topics.
TEST(Vktool, InfoDescribesTheSampleBank) {
  const TRunResult r = Vktool({"info", SampleBank().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Test.vk: 20 questions"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Picture: lever.png (160 x 100)"), std::string::npos);
  EXPECT_NE(r.out.find("Correct answer: B"), std::string::npos);
  EXPECT_NE(r.out.find("90\xC2\xB0"), std::string::npos);  // Windows-1252 shown as UTF-8
  for (int topic = 0; topic < questions::TopicCount; ++topic)
    EXPECT_NE(r.out.find(questions::TopicName(topic)), std::string::npos) << topic;
}

TEST(Vktool, InfoJson) {
  TBanks banks;
  const TRunResult r = Vktool({"info", banks.three.string(), "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // rfind with position 0 is a starts-with check: key order, the empty answers and the defaults
  // are fixed from the start of the output.
  EXPECT_EQ(r.out.rfind(
            "{\"questions\":[{\"text\":\"alpha\",\"answers\":[\"yes\",\"no\",\"\",\"\",\"\"],\"correct\":-1,"
            "\"topics\":0,\"picture\":\"\",\"width\":0,\"height\":0},{\"text\":\"beta\"", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\"gamma \xC3\xA9\""), std::string::npos);
}

TEST(Vktool, InfoShowsLettersOutsideWindows1252AsLetters) {
  TTempDir dir;
  questions::TQuestionList list;
  auto q = std::make_unique<TMechQuestion>();
  // References to letters outside Windows-1252 are shown as the letters themselves, while &amp;
  // and &#233; (é exists in Windows-1252) stay as written, in both the text and the JSON forms.
  q->Text = "&#1056;&#1099;&#1095;&#1072;&#1075; &amp; &#233;";  // the stored form of a Russian word
  q->Answers = {"&#x3C0;", "", "", "", ""};
  list.Add("", std::move(q));
  list.SaveQuestionFile(dir / "ru.vk");
  TRunResult r = Vktool({"info", (dir / "ru.vk").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Text: \u0420\u044B\u0447\u0430\u0433 &amp; &#233;\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("A: \u03C0\n"), std::string::npos) << r.out;
  r = Vktool({"info", (dir / "ru.vk").string(), "--json"});
  EXPECT_NE(r.out.find("\"text\":\"\u0420\u044B\u0447\u0430\u0433 &amp; &#233;\""), std::string::npos) << r.out;
}

// preview takes a 1-based position; document --only keeps the order asked.
TEST(Vktool, PreviewAndDocument) {
  TBanks banks;
  TRunResult r = Vktool({"preview", banks.three.string(), "2"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Question 2</strong>"), std::string::npos);
  EXPECT_NE(r.out.find("<p>beta</p>"), std::string::npos);

  r = Vktool({"document", banks.three.string(), "--only", "3,1"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_LT(r.out.find("gamma \xE9"), r.out.find("alpha"));  // raw Windows-1252 bytes, in the order asked
  // alpha, asked second, is headed Question 2.
  EXPECT_NE(r.out.find("<p><b>Question 2</b></p><p>alpha"), std::string::npos);
}

// Exporting positions 1 and 3 gives alpha and gamma. Importing three.vk and that file appends
// them, and Question counts from 0: [alpha, beta, gamma, alpha, gamma], so index 3 is alpha and
// index 4 is gamma.
TEST(Vktool, ExportAndImport) {
  TBanks banks;
  const fs::path exported = banks.dir / "two.vk", merged = banks.dir / "all.vk";
  TRunResult r = Vktool({"export", banks.three.string(), "--only", "1,3", "-o", exported.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  r = Vktool({"import", banks.three.string(), exported.string(), "-o", merged.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  questions::TQuestionList list;
  list.LoadQuestionFile(merged);
  ASSERT_EQ(list.Count(), 5u);
  EXPECT_EQ(list.Question(3).Text, "alpha");
  EXPECT_EQ(list.Question(4).Text, "gamma \xE9");

  // One file alone is a copy of its questions.
  const fs::path copy = banks.dir / "copy.vk";
  // A lone input is copied as is: index 1 of the two is gamma.
  r = Vktool({"import", exported.string(), "-o", copy.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  questions::TQuestionList copied;
  copied.LoadQuestionFile(copy);
  ASSERT_EQ(copied.Count(), 2u);
  EXPECT_EQ(copied.Question(1).Text, "gamma \xE9");

  // Exporting over the bank being read, in any form, also through a link, is refused and loses
  // nothing.
  fs::create_symlink(banks.three, banks.dir / "link.vk");
  const std::vector<std::vector<std::string>> forms = {
      {"--only", "1"}, {"--format", "gift"}, {"--format", "moodle-xml"}, {"--format", "web"},
      {"--format", "gift", "--only", "2"}};
  // Each of the five forms is tried against the bank itself and against a link to it, ten calls in
  // all. Each must exit with 1 and leave all three questions readable.
  for (const fs::path& output : {banks.three, banks.dir / "link.vk"})
  for (const std::vector<std::string>& form : forms) {
    std::vector<std::string> call = {"export", banks.three.string(), "-o", output.string()};
    call.insert(call.end(), form.begin(), form.end());
    r = Vktool(call);
    // form[1] names the case in a failure message.
    EXPECT_EQ(r.exitCode, 1) << form[1];
    EXPECT_NE(r.err.find("Export the questions under another name."), std::string::npos) << r.err;
    questions::TQuestionList kept;
    kept.LoadQuestionFile(banks.three);
    EXPECT_EQ(kept.Count(), 3u);
  }
}

TEST(Vktool, SampleBankThroughBothExchangeFormats) {
  TTempDir dir;
  // A round trip through each exchange format must rebuild the sample bank byte for byte, and the
  // picture extracted into the --images folder must equal the built one.
  for (const char* format : {"moodle-xml", "gift"}) {
    const fs::path out = dir / (std::string("bank-") + format), back = dir / (std::string("back-") + format + ".vk");
    const fs::path images = dir / (std::string("images-") + format);
    TRunResult r = Vktool({"export", SampleBank().string(), "--format", format, "-o", out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // An empty stderr means nothing was reported as lost or changed.
    EXPECT_EQ(r.err, "");
    r = Vktool({"import", out.string(), "--images", images.string(), "-o", back.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadFile(back), ReadFile(SampleBank())) << format;
    EXPECT_EQ(ReadFile(images / "lever.png"), ReadFile(BuiltProgram("HTML/Images/lever.png")));
  }
}

// The Aiken export notes the dropped picture. Importing it with a three-question fixture gives 2 +
// 3 = 5 questions; the last one, index 4, comes from the fixture.
TEST(Vktool, AikenExportSaysWhatItChangedAndReadsBack) {
  TTempDir dir;
  const fs::path out = dir / "bank.txt", back = dir / "back.vk";
  TRunResult r = Vktool({"export", SampleBank().string(), "--format", "aiken", "--only", "1,2", "-o", out.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("bank.txt: question 1: Aiken holds no pictures; the question was written without "), std::string::npos) << r.err;
  r = Vktool({"import", out.string(), testsupport::Fixture("exchange/bank.aiken.txt").string(), "-o", back.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  questions::TQuestionList list;
  list.LoadQuestionFile(back);
  ASSERT_EQ(list.Count(), 5u);
  questions::TQuestionList sample;
  sample.LoadQuestionFile(SampleBank());
  // The correct answer survives the Aiken round trip.
  EXPECT_EQ(list.Question(1).CorrectAnswer, sample.Question(1).CorrectAnswer);
  EXPECT_EQ(list.Question(4).Answers[0], "Block and tackle");
}

// Repeats are listed by file and number, as the editor lists them; --skip-repeats leaves them out.
TEST(Vktool, ImportListsRepeatsAndCanLeaveThemOut) {
  // two.vk holds questions 1 and 3 of three.vk, so both repeat.
  TBanks banks;
  const fs::path two = banks.dir / "two.vk", out = banks.dir / "out.vk";
  TRunResult r = Vktool({"export", banks.three.string(), "--only", "1,3", "-o", two.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  r = Vktool({"import", banks.three.string(), two.string(), "-o", out.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Without --skip-repeats the repeats are kept, and each message gives the position the repeat
  // takes (4 and 5); with the option they are left out and the list stays at 3.
  EXPECT_EQ(r.err,
            "two.vk: question 1 repeats question 1 of three.vk, now question 4\n"
            "two.vk: question 2 repeats question 3 of three.vk, now question 5\n"
            "--skip-repeats leaves them out\n");
  questions::TQuestionList list;
  list.LoadQuestionFile(out);
  EXPECT_EQ(list.Count(), 5u);
  r = Vktool({"import", banks.three.string(), two.string(), "--skip-repeats", "-o", out.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err,
            "two.vk: question 1 repeats question 1 of three.vk, left out\n"
            "two.vk: question 2 repeats question 3 of three.vk, left out\n");
  list.LoadQuestionFile(out);
  EXPECT_EQ(list.Count(), 3u);
}

TEST(Vktool, ImportListsSkippedQuestionsAndWritesNothingForADamagedFile) {
  TBanks banks;
  const fs::path gift = banks.dir / "mixed.gift", damaged = banks.dir / "damaged.xml", out = banks.dir / "out.vk";
  // The true-false question is skipped and reported, and the multiple-choice one is kept: 3 + 1 =
  // 4. It ends up last, at index 3, with its markup and without the [html] prefix.
  WriteFile(gift, "::Mesh::Gears mesh {T}\n\n::Lever::[html]A <b>lever</b> {=yes ~no}\n");
  WriteFile(damaged, "<?xml version=\"1.0\"?>\n<quiz>\n<question>\n</quiz>\n");
  TRunResult r = Vktool({"import", banks.three.string(), gift.string(), "--images", banks.dir.path().string(), "-o", out.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "mixed.gift: skipped question 1 \"Mesh\" (truefalse): it is a true-false question\n");
  questions::TQuestionList list;
  list.LoadQuestionFile(out);
  ASSERT_EQ(list.Count(), 4u);
  EXPECT_EQ(list.Question(3).Text, "A <b>lever</b>");

  // Removed so that the exists check afterwards covers only the failing import.
  fs::remove(out);
  r = Vktool({"import", gift.string(), damaged.string(), "-o", out.string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "damaged.xml, line 4: the element <question> opened on line 3 is not closed before </quiz>\n");
  EXPECT_FALSE(fs::exists(out));
}

// Names and texts from files reach the terminal with their control characters shown, not sent: a
// lock's user and machine, a GIFT question's title, a damaged file's line.
TEST(Vktool, TextFromFilesCannotDriveTheTerminal) {
  TBanks banks;
  // hostile carries escape and bell characters. shown is how stderr must render them, each as \x
  // and two hex digits.
  const std::string hostile = "T\033]0;PWN\a\033[2Jx", shown = "T\\x1B]0;PWN\\x07\\x1B[2Jx";
  // The lock's user and machine are both hostile. The first call exports onto this locked bank, so
  // the lock's note reaches stderr.
  common::WriteBankLock(banks.three, {hostile, hostile, 4321, static_cast<int64_t>(std::time(nullptr))});
  const fs::path gift = banks.dir / "title.gift", out = banks.dir / "out.vk";
  WriteFile(gift, "::" + hostile + "::Gears mesh {T}\n");
  // The third call names a file that does not exist, whose name then appears in the error.
  const std::vector<std::string> calls[] = {
      {"export", SampleBank().string(), "--only", "1", "-o", banks.three.string()},
      {"import", gift.string(), "-o", out.string()},
      {"import", (banks.dir / hostile).string(), "-o", out.string()},
  };
  for (const std::vector<std::string>& call : calls) {
    const TRunResult r = Vktool(call);
    // No raw escape character may appear anywhere in stderr.
    EXPECT_EQ(r.err.find('\033'), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(shown), std::string::npos) << r.err;
  }
}

TEST(Vktool, ImportThatCannotWriteTheBankLeavesNoPictures) {
  TTempDir dir;
  const fs::path gift = dir / "bank.gift";
  TRunResult r = Vktool({"export", SampleBank().string(), "--format", "gift", "-o", gift.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The output's folder does not exist, so the bank cannot be saved, and the --images folder must
  // not be created either.
  r = Vktool({"import", gift.string(), "--images", (dir / "images").string(), "-o", (dir / "missing/out.vk").string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("out.vk"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "images"));
}

// --help after a command prints only that command's usage and exits with 0.
TEST(Vktool, HelpAfterACommandShowsThatCommandsUsage) {
  for (const char* command : {"import", "export", "image"}) {
    const TRunResult r = Vktool({command, "--help"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("vktool " + std::string(command) + " "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("vktool info"), std::string::npos) << "only the command asked about";
  }
  // -h works even after other arguments, and the usage lists every form of the command, including
  // each --format.
  const TRunResult r = Vktool({"export", "bank.vk", "-h"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("--format moodle-xml|gift"), std::string::npos) << "every form of the command";
}

// A misused call exits with 2, and its stderr must equal "vktool: " followed by the command's
// --help text.
TEST(Vktool, AMistakeInACallShowsTheUsageThatHelpShows) {
  const std::vector<std::vector<std::string>> calls = {
      {"export", "-o", "out.vk"}, {"bank", "build", "a.txt", "-o", "out.vk"}, {"image"}, {"dict"}, {"print", "-o", "out.pdf"}};
  for (const std::vector<std::string>& call : calls) {
    const TRunResult help = Vktool({call[0], "--help"});
    const TRunResult r = Vktool(call);
    EXPECT_EQ(r.exitCode, 2) << call[0];
    EXPECT_EQ(r.err, "vktool: " + help.out) << call[0];
  }
}

TEST(Vktool, BadFilesAndMisuse) {
  TBanks banks;
  const fs::path out = banks.dir / "out.vk";
  // The pipe has no writer, so a reader that opened it would wait for ever.
  ASSERT_EQ(::mkfifo((banks.dir / "pipe").c_str(), 0600), 0);
  // Exit 1 means an input that cannot be read, exit 2 means misuse. Each case is matched by a
  // piece of stderr, and out must never be created.
  struct Case { std::vector<std::string> args; int exitCode; std::string err; } cases[] = {
      {{"info", banks.bad.string()}, 1, "notes.txt\r\nThis is not a valid question file.\n"},
      {{"import", banks.three.string(), banks.bad.string(), "-o", out.string()}, 1, "notes.txt\r\n"},
      {{"export", banks.bad.string(), "--only", "1", "-o", out.string()}, 1, "notes.txt\r\n"},
      {{"info", (banks.dir / "missing.vk").string()}, 1, "missing.vk"},
      // Devices and pipes read without end or wait for ever: only regular files are read.
      {{"import", "/dev/zero", "-o", out.string()}, 1, "\"/dev/zero\": it is not a regular file"},
      {{"import", (banks.dir / "pipe").string(), "-o", out.string()}, 1, "pipe\": it is not a regular file"},
      {{"info", (banks.dir / "pipe").string()}, 1, "pipe\": it is not a regular file"},
      {{"print", "/dev/zero", "-o", out.string()}, 1, "\"/dev/zero\": it is not a regular file"},
      {{"preview", banks.three.string(), "4"}, 2, "outside 1..3"},
      {{"preview", banks.three.string()}, 2, "usage"},
      {{"export", banks.three.string(), "--only", "1,x", "-o", out.string()}, 2, "not a position"},
      {{"export", banks.three.string(), "--format", "qti", "-o", out.string()}, 2, "moodle-xml, gift, aiken, qti12, qti21 or web"},
      {{"info", banks.three.string(), "--colour"}, 2, "unknown option"},
      {{"frobnicate"}, 2, "unknown command"},
      {{}, 2, "usage"},
  };
  for (const Case& c : cases) {
    const TRunResult r = Vktool(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out)) << "no partial output";
  }
}

// A bank cut off by a failed copy: info refuses it, info --salvage lists what reads whole and says
// where the damage starts.
TEST(Vktool, InfoSalvageListsTheQuestionsThatReadWhole) {
  TBanks banks;
  const std::string whole = ReadFile(banks.three);
  const fs::path cut = banks.dir / "cut.vk";
  // The bank loses its last 10 bytes, which falls inside the third record.
  WriteFile(cut, whole.substr(0, whole.size() - 10));
  TRunResult r = Vktool({"info", cut.string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("This is not a valid question file."), std::string::npos) << r.err;
  r = Vktool({"info", cut.string(), "--salvage"});
  EXPECT_EQ(r.exitCode, 1);
  // --salvage still exits with 1, but it lists the two questions that read whole; gamma is not
  // among them.
  EXPECT_EQ(r.out.rfind("cut.vk: 2 questions read whole\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("beta"), std::string::npos);
  EXPECT_EQ(r.out.find("gamma"), std::string::npos);
  // The header, then two records: 34 bytes of fields, five answer lengths, the text, "yes" and "no".
  const size_t third = 8 + (34 + 20 + 5 + 5) + (34 + 20 + 4 + 5);
  EXPECT_NE(r.out.find("The damage starts at byte " + std::to_string(third) + ", in question 3 of the 3 the file says it holds.\n"),
            std::string::npos)
      << r.out;
  // On a whole bank --salvage prints just what info prints and exits with 0.
  r = Vktool({"info", banks.three.string(), "--salvage"});  // a whole bank: as info
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, Vktool({"info", banks.three.string()}).out);
}

// Every command reads its files through the same bounded reader: these waited for ever on a pipe,
// read /dev/zero without end or called it "no such file".
TEST(Vktool, EveryCommandRefusesWhatIsNoFileOfItsSize) {
  TTempDir dir;
  const fs::path out = dir / "out";
  // Each special file's label maps to a piece of the reason the error must give.
  const std::map<std::string, std::string> reasons = {{"a pipe", "not a regular file"},
                                                      {"/dev/zero", "not a regular file"},
                                                      {"a folder", "it is a folder"},
                                                      {"a dangling link", "no such file"},
                                                      {"an oversized file", "larger than"}};
  // The oversized file is one byte past the question-file limit.
  for (const TSpecialFile& special : MakeSpecialFiles(dir, questions::MaxQuestionFileBytes + 1)) {
    const std::string file = special.path.string();
    const std::vector<std::string> commands[] = {
        {"html", "tokens", file},  {"spell", file},         {"dict", "compile", file, "-o", out.string()},
        {"dict", "words", file},   {"image", "info", file}, {"bank", "compile", file, "-o", out.string()},
    };
    for (const std::vector<std::string>& command : commands) {
      const TRunResult r = Vktool(command);
      std::string err = r.err;
      // Lowered so that a reason such as "No such file" matches however it is capitalised; the
      // unsigned char cast keeps tolower defined for bytes above 127.
      std::transform(err.begin(), err.end(), err.begin(), [](unsigned char c) { return std::tolower(c); });
      EXPECT_EQ(r.exitCode, 1) << command[0] << " " << command[1] << " " << special.label;
      EXPECT_NE(err.find(reasons.at(special.label)), std::string::npos) << command[0] << " " << special.label << ": " << r.err;
      // The path is looked for in the unchanged stderr, because lowering it could alter the path.
      EXPECT_NE(r.err.find(file), std::string::npos) << r.err;
      EXPECT_FALSE(fs::exists(out));
    }
  }
}

// An output that is a pipe, a device or a folder is refused with its reason and left as it was, by
// every command that writes one.
TEST(Vktool, EveryOutputThatIsNoRegularFileIsRefused) {
  TBanks banks;
  const fs::path pipe = banks.dir / "pipe", folder = banks.dir / "folder", source = banks.dir / "source.txt";
  // The outputs are a pipe, a character device and an empty folder; every writing command must
  // refuse each with "Cannot save" and its reason.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(folder);
  // The text form bank compile reads: one question.
  WriteFile(source, "[question]\ntext: alpha\nA: yes\ncorrect: A\n");
  const std::string bank = banks.three.string(), picture = BuiltProgram("HTML/Images/gears.png").string();
  // This is /dev/null, or a node made inside banks.dir.
  const fs::path device = DeviceToWriteTo(banks.dir);
  const std::pair<fs::path, std::string> outputs[] = {
      {pipe, "it is not a regular file"}, {device, "it is not a regular file"}, {folder, "it is a folder"}};
  for (const auto& [output, reason] : outputs) {
    const std::string o = output.string();
    const std::vector<std::string> commands[] = {
        {"export", bank, "--only", "1", "-o", o},
        {"export", bank, "--format", "web", "-o", o},
        {"export", bank, "--format", "qti21", "-o", o},
        {"import", bank, "-o", o},
        {"bank", "compile", source.string(), "-o", o},
        {"image", "decode", picture, "-o", o},
        {"print", bank, "-o", o},
    };
    for (const std::vector<std::string>& command : commands) {
      const TRunResult r = Vktool(command);
      EXPECT_EQ(r.exitCode, 1) << command[0] << " " << o << ": " << r.err;
      EXPECT_NE(r.err.find("Cannot save \"" + o + "\": " + reason), std::string::npos) << command[0] << ": " << r.err;
    }
  }
  // Each output keeps its kind, and the folder stays empty.
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_TRUE(fs::is_empty(folder));
  const bool deviceInside = device.parent_path() == banks.dir.path();
  // three.vk, notes.txt, pipe, folder and source.txt make 5 entries, or 6 with a device node made
  // inside; anything more is a leftover.
  EXPECT_EQ(std::distance(fs::directory_iterator(banks.dir.path()), fs::directory_iterator()), deviceInside ? 6 : 5);
}

// Past the file-size limit a write fails as on a full disk: the target keeps its old content and
// no temporary file is left beside it.
TEST(Vktool, TheFileSizeLimitIsAFailedWrite) {
  TTempDir dir;
  const fs::path out = dir / "out.vk";
  WriteFile(out, "old");
  // The limit is lowered in this process only for the call, because the child inherits it; it is
  // restored right after so later tests write freely.
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // 512 bytes is less than the eight questions the export writes.
  small.rlim_cur = 512;
  ::setrlimit(RLIMIT_FSIZE, &small);  // the child starts with it
  const TRunResult r = Vktool({"export", SampleBank().string(), "--only", "1,2,3,4,5,6,7,8", "-o", out.string()});
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  // The reason is the failed write's own system message.
  EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(out), "old");
  // Only out.vk remains: no temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(Vktool, ABankOpenInAnEditorIsReadAsUsualAndAWriteToItIsNoted) {
  TBanks banks;
  const fs::path open = banks.dir / "open.vk";
  fs::copy_file(banks.three, open);
  // A lock with a known user, machine and process id, timed now.
  common::WriteBankLock(open, {"ann", "lab-7", 4321, static_cast<int64_t>(std::time(nullptr))});
  // Reading a locked bank is silent.
  TRunResult r = Vktool({"info", open.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Writing over it goes ahead and names the lock's holder on stderr.
  r = Vktool({"export", banks.three.string(), "--only", "2", "-o", open.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("open.vk is open in the editor of ann on lab-7 (process 4321)"), std::string::npos) << r.err;
  // Whether that editor offers the new version depends on its own changes, which are not known here.
  EXPECT_NE(r.err.find(", which notices the change\n"), std::string::npos) << r.err;
  questions::TQuestionList written;
  written.LoadQuestionFile(open);
  // The export did write its one question despite the lock.
  EXPECT_EQ(written.Count(), 1u);
}

// The two banks are built so that every kind of change appears once.
TEST(Vktool, DiffListsWhatIsOnlyInEachBankAndWhatChanged) {
  TTempDir dir;
  // answers is padded to the five slots every question has.
  auto question = [](const char* text, std::vector<std::string> answers, int correct) {
    auto q = std::make_unique<TMechQuestion>();
    q->Text = text;
    answers.resize(5);
    q->Answers = answers;
    q->CorrectAnswer = correct;
    return q;
  };
  questions::TQuestionList a, b;
  a.Add("", question("alpha", {"yes", "no"}, 0));
  a.Add("", question("beta", {"up", "down"}, 1));
  a.Add("", question("gamma", {"left", "right"}, 0));
  a.Add("", question("delta", {"in", "out"}, 0));
  a.Add("", question("eta", {"on", "off"}, 0));
  a.SaveQuestionFile(dir / "mine.vk");
  // Bold capitals, swapped answers and a correct index that follows its answer still count as the
  // same question: beta appears in no list of the result.
  b.Add("", question("<b>BETA</b>", {"down", "up"}, 0));  // the same question, moved and its answers swapped
  b.Add("", question("alpha", {"yes", "no"}, 1));         // another correct answer
  b.Add("", question("gamma, changed", {"left", "right"}, 0));
  b.Entries.back().Question->PictureName = "cam.png";
  b.Add("", question("delta", {"in", "out"}, 0));
  b.Entries.back().Question->Topics = 4;
  b.SaveQuestionFile(dir / "theirs.vk");

  TRunResult r = Vktool({"diff", (dir / "mine.vk").string(), (dir / "theirs.vk").string(), "--json"});
  // Exit 1 when the banks differ, 0 when they hold the same questions, 2 when a bank cannot be
  // read or one is missing.
  EXPECT_EQ(r.exitCode, 1) << r.err;
  // Positions count from 1. Alpha, 1 in A, is 2 in B and changed its correct answer; eta at 5 is
  // only in A; every question of B has a match, so onlyInB is empty.
  EXPECT_EQ(r.out,
            "{\"same\":false,\"onlyInA\":[5],\"onlyInB\":[],\"changed\":[{\"a\":1,\"b\":2,\"what\":[\"correct answer\"]},"
            "{\"a\":3,\"b\":3,\"what\":[\"text\",\"picture\"]},{\"a\":4,\"b\":4,\"what\":[\"topics\"]}]}\n");
  // With the banks the other way round, mine.vk is now the second bank. The text form names each
  // bank by its file, pairs each change as first -> second, and prints no section for an empty
  // list.
  r = Vktool({"diff", (dir / "theirs.vk").string(), (dir / "mine.vk").string()});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out,
            "Only in mine.vk (1):\n  5  eta\n"
            "Changed (3), theirs.vk -> mine.vk:\n"
            "  2 -> 1  alpha\n      correct answer\n"
            "  3 -> 3  gamma, changed\n      text, picture\n"
            "  4 -> 4  delta\n      topics\n");
  // The same file on both sides holds the same questions.
  r = Vktool({"diff", (dir / "mine.vk").string(), (dir / "mine.vk").string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "mine.vk and mine.vk hold the same questions.\n");
  r = Vktool({"diff", (dir / "mine.vk").string(), (dir / "nowhere.vk").string()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("nowhere.vk"), std::string::npos) << r.err;
  // A single bank is misuse.
  EXPECT_EQ(Vktool({"diff", (dir / "mine.vk").string()}).exitCode, 2);
}
