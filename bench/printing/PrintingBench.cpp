// Printing the 5,000- and the 20,000-question bank to a PDF file: time, pages, peak memory and the
// memory still held once the job is over, and the growth for four times the questions (goal: at
// most x4.4). The peer is the way the viewer printed before banks were printed in parts: the whole
// document loaded and laid out at once; it is measured on 5,000 and 10,000 questions, since the
// page of 20,000 is larger than the viewer accepts. Every run is a process of its own, so that its
// peak memory is its own. Paper tests of 500 and 2,000 questions in four versions follow.
#include <sys/resource.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "SampleDocument.h"
#include "htmlviewer/qt/PagePrinter.h"
#include "questions/PrintedBank.h"

namespace {

namespace fs = std::filesystem;
using namespace htmlviewer;

// Parts: the bank as the editor prints it; Versions: a paper test in four shuffled versions, each
// with its answer sheet and key; Whole: the peer.
enum class TWay { Parts, Versions, Whole };

const char* WayName(TWay way) { return way == TWay::Parts ? "parts" : way == TWay::Versions ? "versions" : "whole"; }

// What one run measured.
struct TFigures {
  double Seconds = 0;
  int Pages = 0;
  long PeakKb = 0;     // the process's peak resident size
  long BeforeKb = 0;   // resident before the job (Qt, fonts and the bank)
  long AfterKb = 0;    // resident once the job is over
  long PdfKb = 0;
};

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The child's work: one bank printed one way.
TFigures PrintOnce(TWay way, size_t count) {
  const std::vector<questions::TMechQuestion> bank = bench::SampleBank(count);
  const std::vector<const questions::TMechQuestion*> sequence = bench::Sequence(bank);
  const fs::path pdf = fs::temp_directory_path() / ("duz-printing-bench-" + std::to_string(getpid()) + ".pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  TPrintRequest request;
  request.Title = "Bank of " + std::to_string(count) + " questions";
  request.ServerRoot = fs::absolute("HTML").string();
  request.Progress = [](int, double, bool&) {};
  TFigures figures;
  figures.BeforeKb = ResidentKb();
  const auto start = std::chrono::steady_clock::now();
  TPrintResult result;
  if (way != TWay::Whole) {
    questions::TPrintOptions options;
    if (way == TWay::Versions)
      options = {questions::TAnswerKey::akAfterQuestions, true, {4, questions::TShuffle::shBoth, false, 42},
                 questions::TKeyPlacement::kpAfterEachVersion, true};
    const questions::TPrintedBank printed(sequence, options);
    request.HeaderLabel = [&](size_t item) { return printed.VersionLabel(item); };
    const TPrintSource source{printed.Count(), [&](size_t first, size_t n) { return printed.Html(first, n); },
                              questions::PrintedItemClass};
    result = PrintHtmlPages(source, printer, request);
  } else {
    result = PrintHtmlPages(questions::DocumentHtml(sequence), printer, request);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  figures.Seconds = took.count();
  figures.Pages = result.Pages;
  figures.PeakKb = PeakKb();
  figures.AfterKb = ResidentKb();
  std::error_code error;
  figures.PdfKb = static_cast<long>(fs::file_size(pdf, error) / 1024);
  fs::remove(pdf, error);
  return figures;
}

// Runs one printing in a process of its own; the best time of runs, the largest memory figures.
TFigures Measure(const char* self, TWay way, size_t count, int runs) {
  TFigures best;
  best.Seconds = 1e300;
  for (int i = 0; i < runs; ++i) {
    const std::string command =
        std::string("'") + self + "' --child " + WayName(way) + " " + std::to_string(count);
    FILE* child = popen(command.c_str(), "r");
    TFigures run;
    const bool read = child && std::fscanf(child, "%lf %d %ld %ld %ld %ld", &run.Seconds, &run.Pages, &run.PeakKb,
                                           &run.BeforeKb, &run.AfterKb, &run.PdfKb) == 6;
    if (child) pclose(child);
    if (!read) {
      std::fprintf(stderr, "bench_printing: the run of %zu questions failed\n", count);
      std::exit(1);
    }
    if (run.Seconds < best.Seconds) best.Seconds = run.Seconds;
    best.Pages = run.Pages;
    best.PeakKb = std::max(best.PeakKb, run.PeakKb);
    best.BeforeKb = std::max(best.BeforeKb, run.BeforeKb);
    best.AfterKb = std::max(best.AfterKb, run.AfterKb);
    best.PdfKb = run.PdfKb;
  }
  return best;
}

void Show(const char* way, size_t count, const TFigures& f) {
  std::printf("  %-6s %6zu questions: %8.2f s  %5d pages  peak %6.1f MB  held before %5.1f MB, after %5.1f MB  "
              "(PDF %.1f MB)\n",
              way, count, f.Seconds, f.Pages, f.PeakKb / 1024.0, f.BeforeKb / 1024.0, f.AfterKb / 1024.0,
              f.PdfKb / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 4 && std::string(argv[1]) == "--child") {
    QGuiApplication app(argc, argv);
    const std::string way = argv[2];
    const TFigures f = PrintOnce(way == "parts" ? TWay::Parts : way == "versions" ? TWay::Versions : TWay::Whole,
                                 static_cast<size_t>(std::strtoul(argv[3], nullptr, 10)));
    std::printf("%.6f %d %ld %ld %ld %ld\n", f.Seconds, f.Pages, f.PeakKb, f.BeforeKb, f.AfterKb, f.PdfKb);
    return 0;
  }
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::printf("Printing a bank to an A4 PDF file (each run in its own process):\n");
  const TFigures ours5 = Measure(self.c_str(), TWay::Parts, 5000, 3);
  const TFigures ours10 = Measure(self.c_str(), TWay::Parts, 10000, 2);
  const TFigures ours20 = Measure(self.c_str(), TWay::Parts, 20000, 2);
  const TFigures old5 = Measure(self.c_str(), TWay::Whole, 5000, 2);
  const TFigures old10 = Measure(self.c_str(), TWay::Whole, 10000, 1);
  Show("ours", 5000, ours5);
  Show("ours", 10000, ours10);
  Show("ours", 20000, ours20);
  Show("whole", 5000, old5);
  Show("whole", 10000, old10);
  std::printf("  growth 5,000 -> 20,000 questions: ours x%.2f in time, x%.2f in pages (goal at most x4.4)\n",
              ours20.Seconds / ours5.Seconds, static_cast<double>(ours20.Pages) / ours5.Pages);
  std::printf("  growth 5,000 -> 10,000 questions: ours x%.2f, whole document x%.2f (linear is x2)\n",
              ours10.Seconds / ours5.Seconds, old10.Seconds / old5.Seconds);
  std::printf("  memory the job adds at its peak, 5,000 -> 20,000: ours %.1f -> %.1f MB; whole document %.1f MB for "
              "5,000, %.1f MB for 10,000\n",
              (ours5.PeakKb - ours5.BeforeKb) / 1024.0, (ours20.PeakKb - ours20.BeforeKb) / 1024.0,
              (old5.PeakKb - old5.BeforeKb) / 1024.0, (old10.PeakKb - old10.BeforeKb) / 1024.0);
  std::printf("  memory still held after the job: ours +%.1f MB (5,000), +%.1f MB (20,000)\n",
              (ours5.AfterKb - ours5.BeforeKb) / 1024.0, (ours20.AfterKb - ours20.BeforeKb) / 1024.0);
  bench::PrintRatio("5,000 questions, ours vs whole document", ours5.Seconds, "whole document", old5.Seconds);

  // A paper test of 500 and of 2,000 questions in four versions: time and memory grow with the
  // questions (x4 is linear), and four versions cost about what the same number of printed
  // questions costs in one plain print.
  const TFigures versions500 = Measure(self.c_str(), TWay::Versions, 500, 3);
  const TFigures versions2000 = Measure(self.c_str(), TWay::Versions, 2000, 2);
  const TFigures plain2000 = Measure(self.c_str(), TWay::Parts, 2000, 3);
  std::printf("Printing a paper test in 4 shuffled versions, each with its answer sheet and key:\n");
  Show("4 vers", 500, versions500);
  Show("4 vers", 2000, versions2000);
  Show("plain", 2000, plain2000);
  std::printf("  growth 500 -> 2,000 questions in 4 versions: x%.2f in time, x%.2f in pages (linear is x4); memory the "
              "job adds at its peak %.1f -> %.1f MB\n",
              versions2000.Seconds / versions500.Seconds, static_cast<double>(versions2000.Pages) / versions500.Pages,
              (versions500.PeakKb - versions500.BeforeKb) / 1024.0, (versions2000.PeakKb - versions2000.BeforeKb) / 1024.0);
  bench::PrintRatio("500 questions in 4 versions, vs 2,000 printed plainly", versions500.Seconds, "plain print",
                    plain2000.Seconds);
  return 0;
}
