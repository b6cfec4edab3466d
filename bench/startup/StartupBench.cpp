// Start-up as a user meets it: a fresh process of the editor, offscreen, until its window is first
// painted, beside a bare QWidget program doing the same and beside a program of Qt alone that shows
// a line of text in the editor's font (the floor that counts: any window that shows text sets up
// its fonts); a bank of 100,000 questions opened in the window until its list is painted, beside
// loading that bank alone; and the memory the window then holds beside the file's size. Every
// figure is the best of several runs, each a process of its own, timed from the parent until the
// child reports, so that loading the program's libraries counts too and ending the process does
// not; the programs compared take turns.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QListView>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "EditorBank.h"
#include "startup/FirstPaint.h"
#include "common/ProgramFolders.h"
#include "editor/qt/EditFrm.h"
#include "questions/QuestionList.h"

namespace {

namespace fs = std::filesystem;

// The settings file that the editor's runs share, as a user's starts share theirs: the first run
// writes the defaults there, the others read them.
constexpr const char* SettingsVariable = "DUZ_STARTUP_BENCH_SETTINGS";

int BareWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  bench::TFirstPaint watch(&window);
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
  bench::TFirstPaint watch(watched);
  window.show();
  return app.exec();
}

int LoadAlone(const std::string& bank) {
  questions::TQuestionList list;
  list.LoadQuestionFile(bank);
  std::printf("%ld\n", bench::PeakKb());
  std::fflush(stdout);  // loaded: the time to free the list is no part of it
  return list.Count() > 0 ? 0 : 1;
}

struct TRun {
  double Seconds = 1e300;
  long PeakKb = 0;
};

// One process of this program in a mode, or of another program (Program, beside this one), with
// the environment's variables `environment` ("NAME=value ...") set.
struct TChild {
  TChild(std::string mode, std::string environment = "", std::string program = "")
      : Mode(std::move(mode)), Environment(std::move(environment)), Program(std::move(program)) {}
  std::string Mode, Environment, Program;
};

// The time from starting child to its report, and the peak memory it reports.
TRun RunOnce(const std::string& self, const TChild& child) {
  const auto start = std::chrono::steady_clock::now();
  const std::string program = child.Program.empty()
                                  ? "'" + self + "' --child " + child.Mode
                                  : "'" + (fs::path(self).parent_path() / child.Program).string() + "'";
  FILE* process = popen((child.Environment + " QT_QPA_PLATFORM=offscreen " + program + " 2>/dev/null").c_str(), "r");
  long peak = 0;
  const bool read = process && std::fscanf(process, "%ld", &peak) == 1;
  // Start-up ends when the window is painted, which the child says at once: the time the
  // system then takes to end the process (releasing its memory and the watch on its bank)
  // is no part of it.
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const int status = process ? pclose(process) : -1;
  if (!read || status != 0) {
    std::fprintf(stderr, "bench_startup: the run \"%s\" failed\n", (child.Program + child.Mode).c_str());
    std::exit(1);
  }
  return {took.count(), peak};
}

// A start takes a few tens of milliseconds, and a shared machine's speed drifts by more than the
// difference measured: the best of many rounds is what the programs cost, the rest is the host.
constexpr int StartRounds = 25;
constexpr int BankRounds = 11;  // each opens 100,000 questions: about a tenth of a second

// The best of `rounds` runs of each child. Each round runs every child once, in turn, so that a
// machine that slows down for a while (another program, a neighbour on a shared host) slows
// every compared program alike rather than the one measured at that moment.
std::vector<TRun> MeasureTogether(const std::string& self, const std::vector<TChild>& children, int rounds) {
  std::vector<TRun> best(children.size());
  for (int round = 0; round < rounds; ++round)
    for (size_t i = 0; i < children.size(); ++i) {
      const TRun run = RunOnce(self, children[i]);
      best[i].Seconds = std::min(best[i].Seconds, run.Seconds);
      best[i].PeakKb = std::max(best[i].PeakKb, run.PeakKb);
    }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--child") {
    const std::string mode = argv[2], bank = argc >= 4 ? argv[3] : "";
    if (mode == "bare") return BareWindow(argc, argv);
    if (mode == "editor") return Editor(argc, argv, bank);
    if (mode == "load") return LoadAlone(bank);
    return 2;
  }
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const fs::path settings = fs::temp_directory_path() / ("duz-startup-bench-" + std::to_string(getpid()) + ".ini");
  setenv(SettingsVariable, settings.c_str(), 1);
  const std::vector<TRun> windows = MeasureTogether(self, {{"bare", ""}, {"text", "", "startup_text_window"}, {"editor", ""}}, StartRounds);
  const TRun &bare = windows[0], &text = windows[1], &editor = windows[2];
  bench::PrintRatio("editor start-up, ours vs a bare Qt window", editor.Seconds, "bare window", bare.Seconds,
                    "at most 1.5");
  bench::PrintRatio("editor start-up, ours vs a window showing text", editor.Seconds, "text window", text.Seconds,
                    "at most 1.5");

  // The editor in Polish, whose dictionary holds millions of words, beside the editor in English;
  // each language with settings of its own, so that each starts with its own dictionary.
  const auto ownSettings = [](const std::string& language) {
    return fs::temp_directory_path() / ("duz-startup-bench-" + language + "-" + std::to_string(getpid()) + ".ini");
  };
  const auto inLanguage = [&](const std::string& language, const std::string& locale) {
    return TChild{"editor", std::string(SettingsVariable) + "='" + ownSettings(language).string() + "' LANGUAGE=" +
                                language + " LC_ALL=" + locale + " LANG=" + locale};
  };
  const std::vector<TRun> languages =
      MeasureTogether(self, {inLanguage("en", "en_GB.UTF-8"), inLanguage("pl", "pl_PL.UTF-8")}, StartRounds);
  const TRun &english = languages[0], &polish = languages[1];
  fs::remove(ownSettings("en"));
  fs::remove(ownSettings("pl"));
  bench::PrintRatio("editor start-up in Polish vs in English", polish.Seconds, "in English", english.Seconds,
                    "at most 1.5");

  const fs::path bank = fs::temp_directory_path() / "duz-startup-bench-100000.vk";
  bench::WriteEditorBank(bank, 100000);
  const double fileMb = static_cast<double>(fs::file_size(bank)) / (1 << 20);
  const std::vector<TRun> opened =
      MeasureTogether(self, {{"load '" + bank.string() + "'", ""}, {"editor '" + bank.string() + "'", ""}}, BankRounds);
  const TRun &alone = opened[0], &shown = opened[1];
  bench::PrintRatio("open 100000 questions and paint the list, vs loading them alone", shown.Seconds, "loading alone",
                    alone.Seconds, "at most 1.5");
  std::printf("%-52s ours %8.1f MB   file %8.1f MB   ratio %.2f   goal at most 4\n",
              "memory with 100000 questions, vs the file's size", shown.PeakKb / 1024.0, fileMb,
              shown.PeakKb / 1024.0 / fileMb);
  fs::remove(bank);
  fs::remove(settings);
  return 0;
}
