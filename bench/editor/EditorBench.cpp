// The editor with a bank of 100,000 questions: filtering the list as a word is typed, and undoing
// and redoing a delete. Each figure is printed beside its goal.
#include <cstdio>
#include <filesystem>

#include "BenchSupport.h"
#include "EditorBank.h"
#include "editor/EditController.h"

namespace {

namespace fs = std::filesystem;
using namespace editor;

// Answers every message box without a person: OK when OK is the only button offered, Yes for any
// other set, so each question the editor asks, such as a confirmation before a delete, goes ahead.
class TYesMessages : public IMessages {
public:
  TMsgResult Show(const std::string&, TMsgIcon, TMsgButtons buttons, const std::string& = {}) override {
    return buttons == TMsgButtons::OK ? TMsgResult::OK : TMsgResult::Yes;
  }
  // Picks the last of the buttons offered.
  size_t Choose(const std::string&, const std::vector<std::string>& buttons) override { return buttons.size() - 1; }
};

// Cancels every file dialog by returning no path, so no step of the run waits on one.
class TNoDialogs : public IFileDialogs {
public:
  std::optional<fs::path> OpenFile(const TFileDialog&) override { return std::nullopt; }
  std::optional<fs::path> SaveFile(const TFileDialog&) override { return std::nullopt; }
  std::optional<fs::path> OpenPicture(const TFileDialog&) override { return std::nullopt; }
};

// The ratio is our milliseconds over the goal's; for example 20 ms against a goal of 50 prints
// 0.40, and anything at or under 1 meets the goal.
void PrintGoal(const char* what, double seconds, double goalMs) {
  std::printf("%-52s ours %8.3f ms   goal %6.1f ms   ratio %.2f\n", what, seconds * 1e3, goalMs, seconds * 1e3 / goalMs);
}

}  // namespace

int main() {
  constexpr size_t Count = 100000;
  const fs::path base = fs::temp_directory_path() / "duz-editor-bench";
  fs::remove_all(base);
  fs::create_directories(base / "Questions");
  fs::create_directories(base / "HTML" / "Images");
  bench::WriteEditorBank(base / "Questions" / "Test.vk", Count);

  TYesMessages messages;
  TNoDialogs dialogs;
  TFilePictureLoader pictures;
  TPageKeeper viewer;
  TEditController editor(TEditorServices{messages, dialogs, pictures, viewer}, base);
  editor.Startup();
  std::printf("%zu questions\n", editor.List.Count());

  // Typing "pulley" into the filter box, one keystroke at a time; the worst keystroke counts.
  const std::string word = "pulley";
  double worst = 0, first = 0;
  // Each keystroke is timed from the state one character shorter. The prepare step, outside the
  // clock, sets the filter to the first typed-1 characters, and the work adds one more. So
  // keystroke 1 goes from "" to "p", searching every question, and keystroke 6 goes from "pulle"
  // to "pulley".
  for (size_t typed = 1; typed <= word.size(); ++typed) {
    const double took = bench::BestSeconds(
        7, [&] { editor.SetFilter({word.substr(0, typed)}); }, [&] { editor.SetFilter({word.substr(0, typed - 1)}); });
    if (typed == 1) first = took;
    worst = std::max(worst, took);
  }
  std::printf("  \"%s\" lists %zu questions\n", word.c_str(), editor.Visible().size());
  PrintGoal("filter: first keystroke (all questions searched)", first, 50);
  PrintGoal("filter: worst keystroke of \"pulley\"", worst, 50);
  const double cleared = bench::BestSeconds(7, [&] { editor.SetFilter({}); }, [&] { editor.SetFilter({word}); });
  PrintGoal("filter: cleared", cleared, 50);
  const double noMatch = bench::BestSeconds(7, [&] { editor.SetFilter({"zebra"}); }, [&] { editor.SetFilter({}); });
  PrintGoal("filter: a word no question has", noMatch, 50);
  editor.SetFilter({});

  // Deleting a question in the middle of the bank, then undoing and redoing it.
  editor.QlistboxClick(static_cast<int>(Count / 2));
  editor.DeleteCurrentQuestion();
  double undo = 1e300, redo = 1e300;
  // Undo and redo alternate, one call each per turn, so every undo has the delete to reverse and
  // every redo has that undo to repeat. Several runs inside one BestSeconds would undo twice in a
  // row, so the best of the 7 turns is kept by hand.
  for (int i = 0; i < 7; ++i) {
    undo = std::min(undo, bench::BestSeconds(1, [&] { editor.Undo(); }));
    redo = std::min(redo, bench::BestSeconds(1, [&] { editor.Redo(); }));
  }
  PrintGoal("undo of a delete", undo, 50);
  PrintGoal("redo of a delete", redo, 50);
  fs::remove_all(base);
  // After the 7 turns the last step is a redo, so the delete stands and 99,999 questions should
  // remain; any other count exits with 1.
  return editor.List.Count() == Count - 1 ? 0 : 1;
}
