// Live spelling works out the marks of a line again only where its text changed. Here a text box
// of 20,000 characters (the sample bank's texts, a slip planted in every seventh) is marked from
// scratch, then typed in one keystroke at a time, every line looked at after each keystroke as a
// paint of the whole box would; and every question of the sample is shown with its six texts
// marked from scratch. The same text in one paragraph of 20,000 characters is typed in too.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "EditorDictionaries.h"
#include "editor/SpellSettings.h"
#include "questions/QuestionList.h"
#include "spell/core/LiveSpeller.h"

namespace {

constexpr size_t BoxSize = 20000;

void MarkAll(spell::TLiveSpeller& live, const std::vector<std::string>& lines, size_t& marks) {
  for (size_t i = 0; i < lines.size(); ++i) marks += live.LineErrors(static_cast<int>(i), lines[i], -1).size();
}

// Types `keystrokes` characters into the middle of line `line` (a slip and its correction in
// turn), each followed by a look at every line; answers the mean seconds per keystroke.
double Typing(spell::TLiveSpeller& live, std::vector<std::string> lines, size_t line, int keystrokes, size_t& marks) {
  std::string& text = lines[line];
  const size_t at = text.size() / 2;
  const double seconds = bench::BestSeconds(5, [&] {
    for (int k = 0; k < keystrokes; ++k) {
      if (k % 2 == 0) text.insert(at, 1, 'x');
      else text.erase(at, 1);
      MarkAll(live, lines, marks);
    }
  });
  return seconds / keystrokes;
}

}  // namespace

int main() {
  questions::TQuestionList sample;
  sample.LoadQuestionFile("Questions/Test.vk");
  std::vector<std::vector<std::string>> questionTexts;
  for (size_t i = 0; i < sample.Count(); ++i) {
    const questions::TMechQuestion& question = sample.Question(i);
    std::vector<std::string> texts{question.Text};
    for (int answer = 0; answer < 5; ++answer) texts.push_back(question.GetAnswer(answer));
    questionTexts.push_back(texts);
  }
  std::vector<std::string> lines;
  size_t size = 0;
  for (size_t i = 0; size < BoxSize; ++i) {
    std::string text = questionTexts[i % questionTexts.size()][i % 6];
    if (text.empty()) continue;
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (i % 7 == 0) text += " The mechanisim turns.";
    size += text.size() + 1;
    lines.push_back(text);
  }
  std::string paragraph;
  for (const std::string& line : lines) paragraph += (paragraph.empty() ? "" : " ") + line;

  spell::TWordChecker checker;
  spell::TSpellConfig config;
  bench::UseEditorDictionaries(config);
  editor::ApplyEditorSettings(checker);
  bench::KeepDictionariesUnchanged(checker);
  spell::TLiveSpeller live(checker, config);
  size_t marks = 0;
  live.LineErrors(0, "warm", -1);  // opens the dictionaries, off the clock

  const double scratch = bench::BestSeconds(5, [&] { MarkAll(live, lines, marks); }, [&] { live.Clear(); });
  live.Clear();
  MarkAll(live, lines, marks);
  const double keystroke = Typing(live, lines, lines.size() / 2, 200, marks);

  const std::vector<std::string> one{paragraph};
  const double paragraphScratch = bench::BestSeconds(5, [&] { MarkAll(live, one, marks); }, [&] { live.Clear(); });
  live.Clear();
  MarkAll(live, one, marks);
  const double paragraphKeystroke = Typing(live, one, 0, 200, marks);

  // Showing a question: each of its six texts goes into the box, marked from scratch.
  double worstQuestion = 0, allQuestions = 0;
  for (const std::vector<std::string>& texts : questionTexts) {
    const double seconds = bench::BestSeconds(5, [&] {
      for (const std::string& text : texts) {
        live.Clear();
        marks += live.LineErrors(0, text, -1).size();
      }
    });
    worstQuestion = std::max(worstQuestion, seconds);
    allQuestions += seconds;
  }

  std::printf("text box of %zu characters in %zu lines, %zu marks counted\n", size, lines.size(), marks);
  std::printf("  marking the whole text from scratch   %8.3f ms\n", scratch * 1e3);
  std::printf("  one keystroke, every line looked at   %8.4f ms  (goal 1 ms; %.0fx less than from scratch)\n",
              keystroke * 1e3, scratch / keystroke);
  std::printf("the same text as one paragraph\n");
  std::printf("  marking it from scratch               %8.3f ms\n", paragraphScratch * 1e3);
  std::printf("  one keystroke                         %8.4f ms  (goal 1 ms; %.0fx less than from scratch)\n",
              paragraphKeystroke * 1e3, paragraphScratch / paragraphKeystroke);
  std::printf("showing a question, its six texts marked from scratch (%zu questions)\n", questionTexts.size());
  std::printf("  mean %.4f ms, worst %.4f ms  (goal 5 ms)\n", allQuestions / questionTexts.size() * 1e3, worstQuestion * 1e3);
  return 0;
}
