/*
 * Writes question banks to disk and starts a TEditController on the fixture's scratch program
 * folder. The controller is wired to the scripted messages, dialogs, pictures, progress and
 * reports, and to a clock the test steps forward.
 */
#include "EditorTestSupport.h"

namespace editortest {

questions::TMechQuestion QuestionWithText(const std::string& text, int answer) {
  questions::TMechQuestion q;
  q.Text = text;
  q.CorrectAnswer = answer;
  // The three answers are built from the text, so questions with different texts never share
  // answers.
  q.Answers = {"a of " + text, "b of " + text, "c of " + text};
  return q;
}

void WriteBank(const fs::path& path, const std::vector<std::string>& texts) {
  questions::TQuestionList list;
  for (const std::string& text : texts)
    list.Add("", std::make_unique<questions::TMechQuestion>(QuestionWithText(text)));
  list.SaveQuestionFile(path);
}

std::vector<std::string> Captions(const TEditController& ed) {
  std::vector<std::string> captions;
  for (const auto& entry : ed.List.Entries) captions.push_back(entry.Caption);
  return captions;
}

// The Questions and Images folders exist before any controller starts.
EditorFixture::EditorFixture() : base(dir.path()) {
  fs::create_directories(Questions());
  fs::create_directories(Images());
}

TEditController& EditorFixture::Start() {
  // Each time the controller reads the clock, now moves on by tick. With tick at zero, no time
  // ever passes.
  ed = std::make_unique<TEditController>(TEditorServices{messages, dialogs, pictures, viewer, nullptr, spell, &progress, &reports,
                                                                         [this] { return now += tick; }}, base,
                                         recovery);
  ed->Startup();
  return *ed;
}

TEditController& EditorFixture::StartWith(const std::vector<std::string>& texts) {
  // Test.vk is written before Start, so Startup loads it as the default file.
  WriteBank(Questions() / "Test.vk", texts);
  return Start();
}

}  // namespace editortest
