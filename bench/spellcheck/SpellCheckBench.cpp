// The editor checks a bank by running the check engine over its text box, which is given each
// text when the check stops in it. Here every text of a 5,000-question bank (the sample bank over
// and over, with a slip planted in every seventh question) is checked through a box that is never
// shown, one text parser reading the texts in turn as the editor's does, stopping at each unknown
// word (answered with Ignore), beside cutting and judging the same words directly.
//
// Putting a text into the box is the box's own work (Qt lays the text out, some 700,000
// instructions) and is left off the clock. What it leaves behind is not: the processor's caches and
// branch predictors are full of Qt's code, and the words after it are judged slower. So that
// the ratio measures what the engine adds, the direct side puts the same texts into the same box
// at the same words, also off the clock; the ratio without that is printed beneath it.
#include <QApplication>
#include <algorithm>
#include <QPlainTextEdit>
#include <chrono>
#include <cstdio>

#include "BenchSupport.h"
#include "editor/EditorText.h"
#include "EditorDictionaries.h"
#include "editor/SpellSettings.h"
#include "questions/QuestionList.h"
#include "spell/core/CheckEngine.h"
#include "spell/qt/TextBoxParser.h"

namespace {

constexpr size_t BankSize = 5000;
constexpr int Runs = 15;

// Answers every stop with Ignore, as fast as a user never could.
class TIgnoringHost : public spell::ISpellHost {
public:
  explicit TIgnoringHost(spell::TCheckEngine& engine) : engine_(engine) {}
  void ShowInformation(const std::string&, const std::string&) override {}
  void ShowError(const std::string&, const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void RunUntil(const std::function<bool()>& done) override {
    while (!done()) {
      ++Stops;
      engine_.Ignore();
    }
  }
  size_t Stops = 0;

private:
  spell::TCheckEngine& engine_;
};

// The box that is never shown, and the time spent putting texts into it.
struct TUnseenBox {
  void Show(const std::string& text) {
    const auto start = std::chrono::steady_clock::now();
    box.setPlainText(QString::fromStdU16String(editor::RecordTextToBox(text)));
    showing += std::chrono::steady_clock::now() - start;
  }
  QPlainTextEdit box;
  std::chrono::steady_clock::duration showing{};
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  questions::TQuestionList sample;
  sample.LoadQuestionFile("Questions/Test.vk");
  std::vector<std::string> texts;
  for (size_t i = 0; i < BankSize; ++i) {
    const questions::TMechQuestion& question = sample.Question(i % sample.Count());
    texts.push_back(question.Text);
    for (int answer = 0; answer < 5; ++answer) texts.push_back(question.GetAnswer(answer));
    if (i % 7 == 0) texts[texts.size() - 6] += " The mechanisim turns.";
  }

  spell::TWordChecker checker;
  spell::TSpellConfig config;
  bench::UseEditorDictionaries(config);
  spell::TCheckEngine engine(checker, config);
  editor::ApplyEditorSettings(engine);
  bench::KeepDictionariesUnchanged(checker);
  engine.EndMessage = spell::emNever;
  TIgnoringHost host(engine);
  engine.Host = &host;

  TUnseenBox unseen;
  spell::TTextBoxParser parser(unseen.box, "", checker.Letters(), nullptr);
  using TClock = std::chrono::steady_clock;
  const auto secondsSince = [&unseen](TClock::time_point start) {
    return std::chrono::duration<double>(TClock::now() - start - unseen.showing).count();
  };
  const auto checkAll = [&] {
    host.Stops = 0;
    unseen.showing = {};
    const TClock::time_point start = TClock::now();
    for (const std::string& text : texts) {
      if (text.empty()) continue;  // as the editor does: an empty answer has nothing to check
      // As the editor does: the text goes into the box when the check stops in it.
      parser.Load(text, checker.Letters(), [&unseen, &text] { unseen.Show(text); });
      engine.Check(parser, spell::amWholeText);
      parser.Release();
    }
    return secondsSince(start);
  };

  // The same words, cut from the same texts and judged one by one; with `showing`, a text goes
  // into the box at its first unknown word, where the engine stops.
  size_t words = 0, unknown = 0;
  const auto judgeAll = [&](bool showing) {
    words = unknown = 0;
    unseen.showing = {};
    spell::TMainParsingEngine& breaker = checker.Engine();
    const TClock::time_point start = TClock::now();
    for (std::string& text : texts) {  // read in place: nothing is replaced
      if (text.empty()) continue;
      spell::TStringParser parser;
      parser.BindSource(text);
      breaker.Attach(parser, spell::amWholeText);
      bool shown = !showing;
      for (const std::string* word = &breaker.NextWord(); !word->empty(); word = &breaker.NextWord()) {
        ++words;
        if (checker.IsAcceptable(*word, &parser)) continue;
        ++unknown;
        if (!shown) unseen.Show(text);
        shown = true;
      }
    }
    return secondsSince(start);
  };

  // The three take turns, so that a slow spell of the machine does not fall on one of them only.
  if (!engine.BeginCheckSequence()) return 1;
  double ours = 1e300, direct = 1e300, alone = 1e300;
  for (int run = 0; run < Runs; ++run) {
    ours = std::min(ours, checkAll());
    direct = std::min(direct, judgeAll(true));
    alone = std::min(alone, judgeAll(false));
  }
  engine.EndCheckSequence();
  const size_t stops = host.Stops;
  const auto empty = static_cast<size_t>(std::count(texts.begin(), texts.end(), std::string()));
  std::printf("%zu texts (%zu empty, skipped), %zu words, %zu unknown, %zu stops\n", texts.size(), empty, words, unknown,
              stops);
  bench::PrintRatio("check 5,000 questions through a text box", ours, "judging, same box", direct);
  bench::PrintRatio("  the same, the direct side without the box", ours, "judging alone", alone);
  return 0;
}
