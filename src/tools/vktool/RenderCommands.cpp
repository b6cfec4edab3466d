// vktool render and layout: a page parsed, laid out and painted as the viewer does it.
#include "tools/vktool/RenderCommands.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <charconv>
#include <iostream>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "common/Translate.h"
#include "editor/BankPrintSource.h"
#include "editor/EditorPageDefaults.h"
#include "htmlviewer/layout/Find.h"
#include "htmlviewer/layout/Selection.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/parse/TextUtil.h"
#include "htmlviewer/qt/PagePrinter.h"
#include "htmlviewer/qt/QtCanvas.h"
#include "marking/AnswerSheet.h"
#include "marking/PrintedTestRecord.h"
#include "questions/PrintedBank.h"
#include "questions/QuestionList.h"
#include "tools/vktool/QuestionCommands.h"
#include "tools/vktool/ToolText.h"

namespace vktool {
namespace {

using namespace htmlviewer;

// Qt's font services need an application while they are used; the tool always draws off screen.
class TGuiScope {
public:
  // The comma expression sets QT_QPA_PLATFORM to offscreen before app_ is built, then yields
  // argc_, so the application starts off screen with an argument count of 1.
  TGuiScope() : app_((qputenv("QT_QPA_PLATFORM", "offscreen"), argc_), argv_) {}

private:
  // QGuiApplication keeps the argc and argv it is given for its whole life, so they are members
  // here rather than locals; argv_ ends with a null entry, as argv does.
  int argc_ = 1;
  char name_[7] = "vktool";
  char* argv_[2] = {name_, nullptr};
  // Members are built in declaration order, so app_ must stay below argc_, name_ and argv_: placed
  // above them, it would read them before they are set.
  QGuiApplication app_;
};

// The page file, the layout width in pixels, the optional window height and the server root handed
// to the page.
struct TPageOptions {
  std::string page;
  int32_t width = 0;
  int32_t windowHeight = 0;  // the window's height, for percentage heights (0: none given)
  std::string root;
};

// words is the number of positionals the command expects, and the page is always the first; both
// sizes are read by ParsePosition with 100000 as the limit.
TPageOptions ReadOptions(TArgs& args, size_t words = 1) {
  TPageOptions options;
  const std::optional<std::string> width = args.TakeOption("--width");
  if (const std::optional<std::string> height = args.TakeOption("--height"))
    options.windowHeight = static_cast<int32_t>(ParsePosition(*height, 100000));
  options.root = TakeServerRoot(args);
  options.page = args.Expect(words)[0];
  // The missing --width is reported only after Expect, so a wrong count of words is the error
  // shown first.
  if (!width) throw args.UsageError();
  options.width = static_cast<int32_t>(ParsePosition(*width, 100000));
  return options;
}

// Constructing one loads and lays out the page, so any TLaidOutPage is already laid out; maxWidth
// can exceed the requested width, which is why RunRender widens the picture to it.
struct TLaidOutPage {
  THtmlPage document;
  int32_t height = 0, maxWidth = 0;
  TLaidOutPage(ITextMeasurer& measurer, const TPageOptions& options) : document(measurer) {
    document.ServerRoot = options.root;
    document.CurrentFile = options.page;
    try {
      document.LoadHtml(common::ReadRegularFile(options.page, MaxPageSize));
    } catch (const common::EFileError&) {
      throw;  // it names the file already
    } catch (const common::Exception& error) {
      throw common::Exception("\"" + options.page + "\": " + error.what());
    }
    height = document.LayOut(options.width, TLongWords::lwOverflow, options.windowHeight);
    maxWidth = document.MaxWidth();
    // Problems the page reports are printed but do not stop the command.
    for (const std::string& message : document.Errors()) std::cerr << "vktool: " << Shown(message) << '\n';
  }
};

}  // namespace

// With --fake-fonts no Qt application is made and the fake measurer is used; gui is declared
// before measurer so that the Qt measurer is destroyed first, while the application still exists.
int RunLayout(TArgs& args) {
  const bool fake = args.TakeFlag("--fake-fonts");
  const TPageOptions options = ReadOptions(args);
  std::unique_ptr<TGuiScope> gui;
  std::unique_ptr<ITextMeasurer> measurer;
  if (fake) {
    measurer = std::make_unique<TFakeTextMeasurer>();
  } else {
    gui = std::make_unique<TGuiScope>();
    measurer = std::make_unique<TQtTextMeasurer>();
  }
  TLaidOutPage page(*measurer, options);
  std::cout << page.document.Document().DumpLayout();
  return 0;
}

// "X,Y" as a point of the page.
std::pair<int32_t, int32_t> ReadPoint(const std::optional<std::string>& text, const TArgs& args) {
  int32_t x = 0, y = 0;
  // end stays null without text, and is only used when there is text.
  const char* end = text ? text->data() + text->size() : nullptr;
  if (text) {
    const auto [afterX, xError] = std::from_chars(text->data(), end, x);
    if (xError == std::errc() && afterX != end && *afterX == ',') {
      const auto [afterY, yError] = std::from_chars(afterX + 1, end, y);
      if (yError == std::errc() && afterY == end) return {x, y};
    }
  }
  throw args.UsageError();
}

// Takes two words, the page and the text to find, and prints the box of each match that has one.
int RunFind(TArgs& args) {
  const bool matchCase = args.TakeFlag("--match-case");
  const TPageOptions options = ReadOptions(args, 2);
  // The text is turned into UTF-16, so n and the match offsets count UTF-16 code units.
  const std::u16string text = common::Utf8ToUtf16(args.Expect(2)[1]);
  TGuiScope gui;
  TQtTextMeasurer measurer;
  TLaidOutPage page(measurer, options);
  const TSectionList& document = page.document.Document();
  const int32_t n = static_cast<int32_t>(text.size());
  // Each search starts one past the previous match's start, so overlapping matches are all listed:
  // "aa" in "aaa" is found at 0 and at 1; a negative result ends the loop.
  for (int32_t at = FindText(document, text, 0, matchCase, false); at >= 0;
       at = FindText(document, text, at + 1, matchCase, false))
    if (const auto box = BoxOf(document, at, at + n))
      std::cout << box->X << '\t' << box->Y << '\t' << box->Width << '\t' << box->Height << '\n';
  return 0;
}

// --from and --to are taken before ReadOptions calls Expect, so they are not counted as words; the
// selection is made as a mouse press at one point and a release at the other.
int RunSelect(TArgs& args) {
  const auto from = ReadPoint(args.TakeOption("--from"), args);
  const auto to = ReadPoint(args.TakeOption("--to"), args);
  const TPageOptions options = ReadOptions(args);
  TGuiScope gui;
  TQtTextMeasurer measurer;
  TLaidOutPage page(measurer, options);
  TSelection selection(page.document);
  selection.Press(from.first, from.second, false);
  selection.Release(to.first, to.second);
  std::cout << Shown(common::Utf16ToUtf8(selection.Text())) << '\n';
  return 0;
}

namespace {

// Only these four exact, lower-case words are accepted.
questions::TShuffle ParseShuffle(const std::string& word) {
  using questions::TShuffle;
  static const std::pair<const char*, TShuffle> names[] = {
      {"questions", TShuffle::shQuestions}, {"answers", TShuffle::shAnswers}, {"both", TShuffle::shBoth}, {"none", TShuffle::shNone}};
  for (const auto& [name, shuffle] : names)
    if (word == name) return shuffle;
  throw EUsage(
      common::Args(common::Tr("vktool", "--shuffle takes questions, answers, both or none, not \"%1\""), {word}));
}

// The whole word must be a decimal number that fits in 64 bits; a sign, a trailing letter or a
// value above the maximum quoted in the message is a usage error.
uint64_t ParseSeed(const std::string& word) {
  uint64_t seed = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seed);
  if (error != std::errc() || end != word.data() + word.size())
    throw EUsage(common::Args(common::Tr("vktool", "--seed takes a whole number from 0 to %1, not \"%2\""),
                              {"18446744073709551615", word}));
  return seed;
}

// The options of a paper test: its key, name line, versions and answer sheets. Several versions
// shuffle both questions and answers unless told otherwise; without --seed a new seed is drawn,
// and printed, so that the same versions can be printed again.
questions::TPrintOptions TakePrintOptions(TArgs& args) {
  questions::TPrintOptions options;
  if (args.TakeFlag("--answer-key")) options.AnswerKey = questions::TAnswerKey::akAfterQuestions;
  // Checked after --answer-key, so when both are given the key printed alone wins.
  if (args.TakeFlag("--answer-key-only")) options.AnswerKey = questions::TAnswerKey::akAlone;
  options.NameLine = args.TakeFlag("--name-line");
  if (args.TakeFlag("--keys-at-end")) options.KeyPlacement = questions::TKeyPlacement::kpAtTheEnd;
  options.AnswerSheet = args.TakeFlag("--answer-sheet");
  if (const auto digits = args.TakeOption("--pupil-digits")) {
    if (!options.AnswerSheet) throw EUsage(common::Tr("vktool", "--pupil-digits is for the answer sheets: add --answer-sheet"));
    // "0" is taken as it stands and not passed to ParsePosition; any other count is read with
    // MaxPupilDigits as its limit.
    options.PupilDigits = *digits == "0" ? 0
                                         : static_cast<int>(ParsePosition(*digits, marking::TAnswerSheetGeometry::MaxPupilDigits));
  }
  questions::TVersionOptions& versions = options.Versions;
  if (const auto count = args.TakeOption("--versions"))
    versions.Versions = static_cast<int>(ParsePosition(*count, questions::MaxVersions));
  versions.FirstAsInBank = args.TakeFlag("--first-as-bank");
  const auto shuffle = args.TakeOption("--shuffle");
  // An explicit --shuffle wins; otherwise several versions shuffle both, and one version shuffles
  // nothing: --versions 3 alone gives shBoth.
  versions.Shuffle = shuffle                    ? ParseShuffle(*shuffle)
                     : versions.Versions > 1    ? questions::TShuffle::shBoth
                                                : questions::TShuffle::shNone;
  const auto seed = args.TakeOption("--seed");
  // A seed is only set when something is shuffled; --seed is still taken with --shuffle none, so
  // it is accepted and ignored.
  if (versions.Shuffle != questions::TShuffle::shNone) versions.Seed = seed ? ParseSeed(*seed) : questions::NewSeed();
  return options;
}

// What the versions need the user to know: the seed that makes them, and the questions whose
// answers kept their places.
std::string VersionsReport(const questions::TPrintedBank& printed, const questions::TPrintOptions& options) {
  // Without shuffling there is nothing to report, not even a seed.
  if (options.Versions.Shuffle == questions::TShuffle::shNone) return {};
  std::string report = "seed " + std::to_string(options.Versions.Seed) + "\n";
  const auto list = [&report](const char* what, const std::vector<size_t>& kept) {
    if (kept.empty()) return;
    report += what;
    report += kept.size() == 1 ? " " : "s ";
    // Positions are stored from 0 and shown from 1: kept {0, 4} prints "questions 1, 5", and a
    // single entry keeps "question"; an empty list prints no line.
    for (size_t i = 0; i < kept.size(); ++i) report += (i ? ", " : "") + std::to_string(kept[i] + 1);
    report += "\n";
  };
  list("answers kept in their places, as an answer refers to the others: question", printed.KeptAnswers());
  list("kept after the questions they point at: question", printed.Versions().KeptQuestions);
  return report;
}

}  // namespace

// A bank is printed as the editor prints it (each question kept on one page, the file's name as
// the header); any other file as an HTML page.
int RunPrint(TArgs& args) {
  // Every option is taken before Expect(1), so none of them is counted as the file.
  const std::optional<std::string> output = args.TakeOption("-o");
  const std::string root = TakeServerRoot(args);
  const std::optional<std::string> only = args.TakeOption("--only");
  const std::optional<std::string> from = args.TakeOption("--from");
  const std::optional<std::string> to = args.TakeOption("--to");
  const bool grayscale = args.TakeFlag("--grayscale");
  questions::TPrintOptions options = TakePrintOptions(args);
  const std::string file = args.Expect(1)[0];
  if (!output) throw EUsage(common::Args(common::Tr("vktool", "an output file is needed: -o %1"), {"OUT.pdf"}));
  // A bank is recognised only by its ".vk" extension, in any letter case.
  const bool bank = htmlviewer::EqualsNoCase(std::filesystem::path(file).extension().string(), ".vk");
  if (only && !bank)
    throw EUsage(
        common::Args(common::Tr("vktool", "--only chooses questions of a bank, and \"%1\" is a page"), {file}));
  // Any print option that differs from the defaults makes sense only for a bank.
  if (options != questions::TPrintOptions{} && !bank)
    throw EUsage(common::Args(common::Tr("vktool",
                                         "--answer-key, --answer-key-only, --name-line, --versions and "
                                         "--answer-sheet are for a bank, and \"%1\" is a page"),
                              {file}));
  TGuiScope gui;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(*output));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  printer.setColorMode(grayscale ? QPrinter::GrayScale : QPrinter::Color);
  // A missing end of the range defaults to page 1 or to LastPage; "--from 4 --to 2" is refused.
  if (from || to) {
    const size_t first = from ? ParsePosition(*from, LastPage) : 1;
    const size_t last = to ? ParsePosition(*to, LastPage) : LastPage;
    if (last < first) throw EUsage(common::Tr("vktool", "--to must not come before --from"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(static_cast<int>(first), static_cast<int>(last));
  }
  TPrintRequest request;
  request.Title = std::filesystem::path(file).filename().string();
  request.ServerRoot = root;
  TPrintResult result;
  std::string report;
  if (bank) {
    request.Page = editor::EditorPageDefaults();  // the bank as the editor prints it
    questions::TQuestionList list;
    list.LoadQuestionFile(file);
    const std::vector<const questions::TMechQuestion*> sequence = SelectQuestions(list, only);
    const questions::TPrintedBank printed(sequence, marking::WithTestNumber(sequence, options));
    const TPrintSource source = editor::BankPrintSource(printed);
    // The label lambda holds printed by reference; it is only called inside PrintHtmlPages, while
    // printed is still in scope.
    request.HeaderLabel = [&](size_t item) { return printed.VersionLabel(item); };
    result = PrintHtmlPages(source, printer, request);
    report = VersionsReport(printed, options);
    // Marking the sheets needs the test's record, beside the PDF.
    if (options.AnswerSheet && result.Printed > 0) {
      std::vector<size_t> positions;
      // Positions are bank positions counted from 1: those --only names, or 1 to Count when every
      // question was printed.
      if (only) positions = ParsePositions(*only, list.Count());
      else for (size_t i = 1; i <= list.Count(); ++i) positions.push_back(i);
      const marking::TTestRecord record = marking::MakeTestRecord(printed, request.Title, positions);
      report += "test " + record.TestName() + ", its record in " + marking::SaveTestRecord(record, *output) + "\n";
    }
  } else {
    result = PrintHtmlPages(common::ReadRegularFile(file, MaxPageSize), printer, request);
  }
  // An empty document and a range past its end are told apart: 3 pages with --from 5 gives "the
  // document has 3 pages, and the range starts at page 5."
  if (result.Pages == 0) throw common::Exception("Nothing was printed: the document is empty.");
  if (result.Printed == 0)
    throw common::Exception("Nothing was printed: the document has " + std::to_string(result.Pages) +
                            (result.Pages == 1 ? " page" : " pages") + ", and the range starts at page " +
                            std::to_string(printer.fromPage()) + ".");
  // The page count comes first, then the seed and record lines gathered above.
  std::cout << result.Printed << (result.Printed == 1 ? " page\n" : " pages\n") << report;
  return 0;
}

int RunRender(TArgs& args) {
  const std::optional<std::string> output = args.TakeOption("-o");
  const TPageOptions options = ReadOptions(args);
  if (!output) throw EUsage(common::Args(common::Tr("vktool", "an output file is needed: -o %1"), {"OUT.png"}));
  TGuiScope gui;
  TQtTextMeasurer measurer;
  TLaidOutPage page(measurer, options);
  // Width 800 with content 950 wide and no height gives a picture of 950 x 1: the height is the
  // larger of the layout's and the window's, clamped to 1..32000, so an empty page still has a
  // row.
  const int32_t width = std::max(options.width, page.maxWidth);
  const int32_t height = std::clamp(std::max(page.height, options.windowHeight), 1, 32000);
  QImage image(width, height, QImage::Format_RGB32);
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  // QImage is null when the picture cannot be allocated.
  if (image.isNull()) throw common::Exception("Cannot save \"" + *output + "\": a picture of " + size + " pixels is too large");
  const TColor background = page.document.Document().Background;
  // A page with no background colour is drawn on white.
  image.fill(background == NoColor ? QColor(Qt::white) : ToQColor(background));
  {
    // The painter lives in its own block so that painting has ended when it is destroyed, before
    // the image is encoded.
    QPainter painter(&image);
    TQtCanvas canvas(painter, measurer);
    // The background is painted over the whole picture first, then the content above it.
    page.document.Document().PaintBackground(canvas, TClipRect{0, 0, width, height}, 0, 0, width);
    page.document.Paint(canvas, TClipRect{0, 0, width, height}, 0);
  }
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
      throw common::Exception("Cannot save \"" + *output + "\": the " + size + " picture could not be encoded as PNG");
  }
  // The PNG is encoded in memory first, so the file is only written once encoding has succeeded.
  WriteOutput(*output, std::string_view(png.constData(), static_cast<size_t>(png.size())));
  return 0;
}

}  // namespace vktool
