#pragma once
// Scripted stand-ins for the desktop, and a program folder in a scratch directory.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditController.h"
#include "support/TestSupport.h"

namespace editortest {

namespace fs = std::filesystem;
using namespace editor;

// Boxes with only an OK button answer OK by themselves; every other box takes the next scripted
// answer, and a box nobody expected fails the test.
class TScriptedMessages : public IMessages {
public:
  std::deque<TMsgResult> Answers;
  std::vector<std::string> Shown;
  std::vector<TMsgIcon> Icons;
  std::vector<TMsgButtons> Buttons;
  std::vector<std::string> Titles;
  TMsgResult Show(const std::string& text, TMsgIcon icon, TMsgButtons buttons, const std::string& title = {}) override {
    Shown.push_back(text);
    Titles.push_back(title);
    Icons.push_back(icon);
    Buttons.push_back(buttons);
    if (buttons == TMsgButtons::OK) return TMsgResult::OK;
    if (Answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return TMsgResult::Cancel;
    }
    const TMsgResult answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  // Choose takes the next of Choices.
  std::deque<size_t> Choices;
  std::vector<std::vector<std::string>> ChoiceButtons;
  size_t Choose(const std::string& text, const std::vector<std::string>& buttons) override {
    Shown.push_back(text);
    Titles.emplace_back();
    Icons.push_back(TMsgIcon::Confirmation);
    Buttons.push_back(TMsgButtons::YesNoCancel);
    ChoiceButtons.push_back(buttons);
    if (Choices.empty()) {
      ADD_FAILURE() << "unexpected choice: " << text;
      return buttons.size() - 1;
    }
    const size_t choice = Choices.front();
    Choices.pop_front();
    return choice;
  }
};

class TScriptedDialogs : public IFileDialogs {
public:
  std::deque<std::optional<fs::path>> Opens, Saves, Pictures;
  std::vector<TFileDialog> Seen;
  std::optional<fs::path> OpenFile(const TFileDialog& d) override { return Next(Opens, d); }
  std::optional<fs::path> SaveFile(const TFileDialog& d) override { return Next(Saves, d); }
  std::optional<fs::path> OpenPicture(const TFileDialog& d) override { return Next(Pictures, d); }

private:
  std::optional<fs::path> Next(std::deque<std::optional<fs::path>>& queue, const TFileDialog& d) {
    Seen.push_back(d);
    if (queue.empty()) {
      ADD_FAILURE() << "unexpected dialog: " << d.Title;
      return std::nullopt;
    }
    auto answer = queue.front();
    queue.pop_front();
    return answer;
  }
};

// Pictures are text files "W H" here; any other content cannot be read.
class TFakePictures : public IPictureLoader {
public:
  std::shared_ptr<const TLoadedPicture> Load(const fs::path& path) override {
    int width = 0, height = 0;
    const std::string text = testsupport::ReadFile(path);
    if (std::sscanf(text.c_str(), "%d %d", &width, &height) != 2)
      throw common::Exception("cannot read " + path.string());
    auto picture = std::make_shared<TLoadedPicture>();
    picture->Bitmap.SetSize(width, height, images::TPixelFormat::pf24bit);
    return picture;
  }
};

// A progress dialog that records what it shows; its Cancel is clicked at its update CancelAt
// (counted from 1 each time it shows).
class TScriptedProgress : public IProgressView {
public:
  void Show(const std::string& title, const std::function<void()>& cancel) override {
    Titles.push_back(title);
    cancel_ = cancel;
    updates_ = 0;
  }
  void Update(const std::string& text, int percent) override {
    Updates.push_back(text + " " + std::to_string(percent) + "%");
    if (CancelAt && ++updates_ == *CancelAt) cancel_();
  }
  void Hide() override { ++Hidden; }
  std::vector<std::string> Titles, Updates;
  size_t Hidden = 0;
  std::optional<size_t> CancelAt;

private:
  std::function<void()> cancel_;
  size_t updates_ = 0;
};

class TRecordedReports : public IReportView {
public:
  void ShowReport(const std::string& title, const std::string& text) override { Shown.push_back(title + ": " + text); }
  std::vector<std::string> Shown;
};

questions::TMechQuestion QuestionWithText(const std::string& text, int answer = 0);
// Writes a question file holding one question per text.
void WriteBank(const fs::path& path, const std::vector<std::string>& texts);
std::vector<std::string> Captions(const TEditController& ed);

class EditorFixture : public ::testing::Test {
protected:
  EditorFixture();
  TEditController& Start();  // a controller on the scratch program folder, started up
  fs::path Questions() const { return base / "Questions"; }
  fs::path Images() const { return base / "HTML" / "Images"; }
  // Starts with a bank of the given texts loaded as the default file.
  TEditController& StartWith(const std::vector<std::string>& texts);

  testsupport::TTempDir dir;
  fs::path base;
  TScriptedMessages messages;
  TScriptedDialogs dialogs;
  TFakePictures pictures;
  TPageKeeper viewer;
  ISpellService* spell = nullptr;
  TScriptedProgress progress;
  TRecordedReports reports;
  // The clock moves on by tick each time the controller reads it.
  std::chrono::milliseconds tick{0};
  std::chrono::steady_clock::time_point now;
  fs::path recovery;  // the controller's recovery folder; none when empty
  std::unique_ptr<TEditController> ed;
};

}  // namespace editortest
