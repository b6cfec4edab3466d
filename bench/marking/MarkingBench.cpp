// Marking a class's scanned answer sheets from one PDF at 300 dpi: sheets a second and peak memory,
// beside the time to render the same pages alone, which no reader can beat. The sheets are printed
// by vktool print from the sample bank, filled in and scanned as the tests do it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "BenchSupport.h"
#include "marking/ClassMarks.h"
#include "marking/PaperClass.h"

namespace fs = std::filesystem;

namespace {

// One resolution for reading the printed sheets, for marking and for the render-only floor, so
// that all three render the same pixels.
constexpr int Dpi = 300;

// Sheets and Found are pushed in the same step, so entry i of one belongs to entry i of the other;
// Record is the test record that vktool print writes beside the PDF.
struct TPrinted {
  marking::TTestRecord Record;
  std::vector<cv::Mat> Sheets;
  std::vector<marking::TFoundSheet> Found;
};

// Prints two versions of the sample test with an answer sheet into dir, then renders each page and
// keeps only the pages where FindSheet finds a sheet; a failed print ends the process.
TPrinted PrintSheets(const fs::path& dir) {
  const std::string command = "./vktool print Questions/Test.vk --versions 2 --seed 1 --answer-sheet --pupil-digits 4 -o " +
                              (dir / "test.pdf").string() + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "vktool print failed\n");
    std::exit(1);
  }
  TPrinted printed;
  printed.Record = marking::ReadTestRecordFile((dir / "test.test.json").string());
  marking::TScanLimits limits;
  limits.Dpi = Dpi;
  marking::ReadScanFile((dir / "test.pdf").string(), limits, [&](marking::TScanPage&& page) {
    if (auto found = marking::FindSheet(page.Grey)) {
      printed.Sheets.push_back(page.Grey);
      printed.Found.push_back(std::move(*found));
    }
    return true;
  });
  return printed;
}

// `count` sheets filled with one firm mark a row, scanned, in one PDF.
std::string ScannedClass(const TPrinted& printed, int count) {
  paperclass::Rng rng(60);
  std::vector<cv::Mat> pages;
  for (int n = 0; n < count; ++n) {
    // Printed sheets are reused in turn: with 3 found sheets and count 30, sheet n % 3 is used, so
    // each appears 10 times.
    const size_t which = static_cast<size_t>(n) % printed.Sheets.size();
    cv::Mat page = printed.Sheets[which].clone();
    const marking::TFoundSheet& found = printed.Found[which];
    const auto& version = printed.Record.Versions[static_cast<size_t>(found.Code.Version)];
    const std::vector<int> boxes = marking::PrintedBoxes(printed.Record, version, found.Code.Sheet);
    for (size_t row = 0; row < boxes.size(); ++row) {
      // rng() % 4 picks one of four boxes in the row (0 to 3) to get the mark.
      const marking::TSheetPoint c = marking::AnswerBoxCentre(static_cast<int>(row), static_cast<int>(rng() % 4));
      paperclass::MarkBox(page, found.SheetToPage, c.X, c.Y, marking::TAnswerSheetGeometry::BoxSize, paperclass::TFill::Firm, rng);
    }
    pages.push_back(paperclass::Degrade(page, paperclass::Conditions()[0], rng));
  }
  return paperclass::ScannedPdf(pages);
}

void RenderOnly(const std::string& pdf) {
  marking::TScanLimits limits;
  limits.Dpi = Dpi;
  marking::ReadPdfPages(pdf, "class.pdf", limits, [](marking::TScanPage&&) { return true; });
}

size_t Mark(const std::string& pdf, const marking::TTestRecord& record) {
  marking::TScanLimits limits;
  limits.Dpi = Dpi;
  marking::TClassMarking marking(record);
  size_t sheets = 0;
  marking::ReadPdfPages(pdf, "class.pdf", limits, [&](marking::TScanPage&& page) {
    // The comparison yields a bool, so the count grows by one only for pages taken as answer
    // sheets.
    sheets += marking.AddPage(page).Kind == marking::TPageKind::pkSheet;
    return true;
  });
  return sheets;
}

// The peak memory of marking the PDF, in a process of its own, in megabytes.
double PeakMegabytes(const std::string& pdf, const marking::TTestRecord& record) {
  // The child marks and leaves by _exit, without running the parent's destructors; wait4 hands
  // back the child's own usage, whose ru_maxrss is in kilobytes on Linux, hence the division by
  // 1024.
  const pid_t child = ::fork();
  if (child == 0) {
    Mark(pdf, record);
    ::_exit(0);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  return usage.ru_maxrss / 1024.0;
}

}  // namespace

int main() {
  // The process id in the name keeps runs started at the same time apart.
  const fs::path dir = fs::temp_directory_path() / ("bench-marking-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const TPrinted printed = PrintSheets(dir);
  // ScannedClass takes n % Sheets.size(), so an empty print must stop here.
  if (printed.Sheets.empty()) {
    std::fprintf(stderr, "no answer sheet found in the print\n");
    return 1;
  }
  for (const int count : {30, 60}) {
    const std::string pdf = ScannedClass(printed, count);
    // An untimed run gives the count of sheets read, shown in the row's name.
    const size_t read = Mark(pdf, printed.Record);
    const auto [ours, floor] = bench::BestSecondsInTurn([&] { Mark(pdf, printed.Record); }, [&] { RenderOnly(pdf); }, 10);
    char what[64];
    std::snprintf(what, sizeof what, "%d sheets at %d dpi from a PDF (%zu read)", count, Dpi, read);
    bench::PrintRatio(what, ours, "rendering alone", floor, "at most 2");
    // The time beyond rendering is (ours - floor) / count: ours 3 s and floor 1.8 s over 30 sheets
    // give 40 ms a sheet.
    std::printf("  %.1f sheets a second (rendering alone %.1f), %.2f ms a sheet beyond rendering, peak memory %.0f MB (PDF %.1f MB)\n",
                count / ours, count / floor, (ours - floor) / count * 1e3, PeakMegabytes(pdf, printed.Record),
                static_cast<double>(pdf.size()) / 1e6);
  }
  fs::remove_all(dir);
  return 0;
}
