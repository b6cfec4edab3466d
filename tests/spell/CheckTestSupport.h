/*
 * Builds a check engine over a ten-word dictionary written to a temporary folder, with no
 * configuration storage. The host and dialog here stand in for the desktop. A test queues its
 * answers with Answer before it starts a check. Whenever the engine waits, the host's RunUntil
 * runs the queued steps in order until the engine's condition holds.
 */
#pragma once
// A check engine over a small dictionary, with a scripted desktop: each step of the script
// answers one stop of the check, the way a user would in the dialog.
#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "spell/SpellTestSupport.h"
#include "spell/core/CheckEngine.h"

namespace spelltest {

class TScriptedHost : public spell::ISpellHost {
public:
  explicit TScriptedHost(spell::TCheckEngine& engine) : engine_(engine) {}
  void ShowInformation(const std::string& title, const std::string& text) override { Messages.push_back(text); }
  void ShowError(const std::string& title, const std::string& text) override { Messages.push_back("error: " + text); }
  bool AskYesNo(const std::string& title, const std::string& text) override {
    Messages.push_back("asked: " + text);
    return Yes;
  }
  void SetBusy(bool busy) override { BusyChanges.push_back(busy); }
  std::chrono::steady_clock::time_point Now() override { return Clock; }
  // Checks the condition before each step, so a step that ends the wait leaves the later steps
  // queued for the next wait.
  void RunUntil(const std::function<bool()>& done) override {
    while (!done()) {
      if (Script.empty()) {
        ADD_FAILURE() << "the check stopped at a word the script does not answer";
        // A stop with no answer fails the test and cancels the check, but the loop still
        // continues, so it ends only once done() turns true after the cancel.
        engine_.Cancel();
        continue;
      }
      auto step = std::move(Script.front());
      Script.pop_front();
      step();
    }
  }

  std::deque<std::function<void()>> Script;
  std::vector<std::string> Messages;
  // Every AskYesNo returns this answer and also records the question in Messages.
  bool Yes = true;
  std::vector<bool> BusyChanges;
  std::chrono::steady_clock::time_point Clock;

private:
  spell::TCheckEngine& engine_;
};

// Records every stop ("word" or "word word (repeated)").
class TRecordingDialog : public spell::ISpellDialog {
public:
  void Prompt(const std::string& word, bool repeated, const spell::TControlParser&) override {
    Prompts.push_back(repeated ? word + " (repeated)" : word);
  }
  void Hide() override { ++Hides; }
  std::vector<std::string> Prompts;
  int Hides = 0;
};

inline const std::vector<std::string> CheckWords = {"the", "gear", "is", "a", "lever", "and", "turns", "cam", "cams", "gears"};

struct TCheckFixture {
  TCheckFixture() {
    WriteDictionary(dir, "English.adm", CheckWords);
    spell::TConfigProperties properties;
    properties.ConfigStorage = spell::csNone;
    properties.ConfigDictionaryDir = {dir.path().string()};
    properties.ConfigDefaultMain = {"English.adm"};
    properties.ConfigDefaultCustom = {"user.adu"};
    properties.ConfigDefaultActiveCustom = "user.adu";
    config.SetProperties(properties);
    // "%AppDir%" is the test's folder: the default learning dictionary goes there.
    spell::TMacroValues macros = spell::TMacroValues::FromSystem();
    macros.appDir = dir.path().string();
    config.SetMacroValues(macros);
    engine.Host = &host;
    engine.Dialog = &dialog;
  }
  // Adds steps to the script.
  template <class... F> void Answer(F&&... steps) { (host.Script.push_back(std::forward<F>(steps)), ...); }

  testsupport::TTempDir dir;
  spell::TWordChecker checker;
  spell::TSpellConfig config;
  // Built from checker and config and declared after them, and before host, which keeps a
  // reference to it: members are constructed in declaration order.
  spell::TCheckEngine engine{checker, config};
  TScriptedHost host{engine};
  TRecordingDialog dialog;
};

}  // namespace spelltest
