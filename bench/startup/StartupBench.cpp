// Start-up as a user meets it: a fresh process of the editor, offscreen, until its window is first
// painted, beside a bare QWidget program doing the same and beside a window that shows a line of
// text in the editor's font (the floor that counts: any window that shows text sets up its fonts,
// which is about half of the editor's start); a bank of 100,000 questions opened in the
// window until its list is painted, beside loading that bank alone; and the memory the window then
// holds beside the file's size. Every figure is the best of several runs, each a process of its
// own, timed from the parent until the child reports, so that loading the program's libraries
// counts too and ending the process does not.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "EditorBank.h"
#include "common/ProgramFolders.h"
#include "editor/qt/EditFrm.h"
#include "questions/QuestionList.h"

namespace {

namespace fs = std::filesystem;

// The settings file that the editor's runs share, as a user's starts share theirs: the first run
// writes the defaults there, the others read them.
constexpr const char* SettingsVariable = "DUZ_STARTUP_BENCH_SETTINGS";

long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Ends the process at the first paint of watched, telling the parent its peak memory.
class TFirstPaint : public QObject {
public:
  explicit TFirstPaint(QWidget* watched) { watched->installEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      QTimer::singleShot(0, [] {
        std::printf("%ld\n", PeakKb());
        std::fflush(stdout);
        std::_Exit(0);
      });
    return false;
  }
};

int BareWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  TFirstPaint watch(&window);
  window.show();
  return app.exec();
}

// The floor of any window that shows text: a line of it in the editor's font, so that the fonts
// are found and loaded as the editor's are.
int TextWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  QFont font("Arial");
  font.setPixelSize(13);
  QLabel line("Which lever gives the greater mechanical advantage?", &window);
  line.setFont(font);
  line.move(10, 10);
  TFirstPaint watch(&window);
  window.show();
  return app.exec();
}

// The editor as its main() starts it, on bank (the sample bank when empty), until the window, or
// with a bank its question list, is painted.
int Editor(int argc, char** argv, const std::string& bank) {
  QApplication app(argc, argv);
  editor::TEditFrmOptions options{common::TProgramFolders(fs::current_path())};
  const char* settings = std::getenv(SettingsVariable);
  if (!settings) return 2;  // never the user's own settings
  options.RegistryFile = settings;
  if (!bank.empty()) options.Bank = fs::path(bank);
  editor::TEditFrm window(options);
  QWidget* watched = &window;
  if (!bank.empty())
    if (auto* list = window.findChild<QListView*>("Qlistbox")) watched = list->viewport();
  TFirstPaint watch(watched);
  window.show();
  return app.exec();
}

int LoadAlone(const std::string& bank) {
  questions::TQuestionList list;
  list.LoadQuestionFile(bank);
  std::printf("%ld\n", PeakKb());
  std::fflush(stdout);  // loaded: the time to free the list is no part of it
  return list.Count() > 0 ? 0 : 1;
}

struct TRun {
  double Seconds = 1e300;
  long PeakKb = 0;
};

// The best time of runs processes of this program in the given mode, with the environment's
// variables `environment` ("NAME=value ...") set.
TRun Measure(const std::string& self, const std::string& mode, int runs, const std::string& environment = "") {
  TRun best;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    FILE* child = popen((environment + " QT_QPA_PLATFORM=offscreen '" + self + "' --child " + mode + " 2>/dev/null").c_str(), "r");
    long peak = 0;
    const bool read = child && std::fscanf(child, "%ld", &peak) == 1;
    // Start-up ends when the window is painted, which the child says at once: the time the
    // system then takes to end the process (releasing its memory and the watch on its bank)
    // is no part of it.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const int status = child ? pclose(child) : -1;
    if (!read || status != 0) {
      std::fprintf(stderr, "bench_startup: the run \"%s\" failed\n", mode.c_str());
      std::exit(1);
    }
    best.Seconds = std::min(best.Seconds, took.count());
    best.PeakKb = std::max(best.PeakKb, peak);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--child") {
    const std::string mode = argv[2], bank = argc >= 4 ? argv[3] : "";
    if (mode == "bare") return BareWindow(argc, argv);
    if (mode == "text") return TextWindow(argc, argv);
    if (mode == "editor") return Editor(argc, argv, bank);
    if (mode == "load") return LoadAlone(bank);
    return 2;
  }
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const fs::path settings = fs::temp_directory_path() / ("duz-startup-bench-" + std::to_string(getpid()) + ".ini");
  setenv(SettingsVariable, settings.c_str(), 1);
  const TRun bare = Measure(self, "bare", 7);
  const TRun text = Measure(self, "text", 7);
  const TRun editor = Measure(self, "editor", 7);
  bench::PrintRatio("editor start-up, ours vs a bare Qt window", editor.Seconds, "bare window", bare.Seconds,
                    "at most 1.5");
  bench::PrintRatio("editor start-up, ours vs a window showing text", editor.Seconds, "text window", text.Seconds,
                    "at most 1.5");

  // The editor in Polish, whose dictionary holds millions of words, beside the editor in English;
  // each language with settings of its own, so that each starts with its own dictionary.
  const auto inLanguage = [&](const std::string& language, const std::string& locale) {
    const fs::path own = fs::temp_directory_path() / ("duz-startup-bench-" + language + "-" + std::to_string(getpid()) + ".ini");
    const TRun run = Measure(self, "editor", 7, std::string(SettingsVariable) + "='" + own.string() + "' LANGUAGE=" +
                                                     language + " LC_ALL=" + locale + " LANG=" + locale);
    fs::remove(own);
    return run;
  };
  const TRun english = inLanguage("en", "en_GB.UTF-8");
  const TRun polish = inLanguage("pl", "pl_PL.UTF-8");
  bench::PrintRatio("editor start-up in Polish vs in English", polish.Seconds, "in English", english.Seconds,
                    "at most 1.5");

  const fs::path bank = fs::temp_directory_path() / "duz-startup-bench-100000.vk";
  bench::WriteEditorBank(bank, 100000);
  const double fileMb = static_cast<double>(fs::file_size(bank)) / (1 << 20);
  const TRun alone = Measure(self, "load '" + bank.string() + "'", 5);
  const TRun shown = Measure(self, "editor '" + bank.string() + "'", 5);
  bench::PrintRatio("open 100000 questions and paint the list, vs loading them alone", shown.Seconds, "loading alone",
                    alone.Seconds, "at most 1.5");
  std::printf("%-52s ours %8.1f MB   file %8.1f MB   ratio %.2f   goal at most 4\n",
              "memory with 100000 questions, vs the file's size", shown.PeakKb / 1024.0, fileMb,
              shown.PeakKb / 1024.0 / fileMb);
  fs::remove(bank);
  fs::remove(settings);
  return 0;
}
