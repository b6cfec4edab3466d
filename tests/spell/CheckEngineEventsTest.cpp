// What a host that embeds the check engine is told, and when: the dialog's appearance and its
// events, prompts for checks without a dialog, a dialog the host supplies, the listeners, and the
// dictionaries' events.
#include "spell/core/CheckEngine.h"

#include <gtest/gtest.h>

#include "spell/CheckTestSupport.h"

using namespace spell;
using spelltest::TCheckFixture;
using TNames = std::vector<std::string>;

namespace {

// A dialog that writes what the engine asks of it into a shared log.
class TLoggingDialog : public ISpellDialog {
public:
  explicit TLoggingDialog(TNames& log) : log_(log) {}
  void Open(const TControlParser&, bool modal, bool immediate) override {
    log_.push_back(std::string("open") + (modal ? " modal" : "") + (immediate ? " immediate" : ""));
  }
  void Prompt(const std::string& word, bool, const TControlParser&) override { log_.push_back("prompt " + word); }
  void Hide() override { log_.push_back("hide"); }

private:
  TNames& log_;
};

class CheckEngineEventsTest : public ::testing::Test, public TCheckFixture {
protected:
  CheckEngineEventsTest() {
    engine.Dialog = &logging;
    engine.OnSpellDialogShow = [this] { log.push_back("OnSpellDialogShow"); };
    engine.OnSpellDialogHide = [this] { log.push_back("OnSpellDialogHide"); };
    engine.OnPromptWord = [this](const std::string& word, bool repeated) {
      log.push_back("OnPromptWord " + word + (repeated ? " repeated" : ""));
    };
    engine.OnDialogActivate = [this] { log.push_back("OnDialogActivate"); };
    engine.OnDialogDeactivate = [this] { log.push_back("OnDialogDeactivate"); };
    engine.OnCompleteCheck = [this] { log.push_back("OnCompleteCheck"); };
  }
  TNames log;
  TLoggingDialog logging{log};
};

}  // namespace

TEST_F(CheckEngineEventsTest, TheDialogAppearsAtTheFirstWordAndGoesBeforeTheMessage) {
  std::string text = "gaer the the levr";
  Answer([&] { engine.Ignore(); },
         [&] {
           // The user goes to the text and comes back: the check goes on from the text as it is,
           // from the caret (the start) since it comes before the word.
           engine.DialogDeactivated();
           engine.DialogActivated();
         },
         [&] { engine.Ignore(); }, [&] { engine.IgnoreRepeated(); }, [&] { engine.Change("lever"); });
  engine.CheckString(text);
  EXPECT_EQ(log, (TNames{"OnSpellDialogShow", "open", "prompt gaer", "OnPromptWord gaer", "prompt the the",
                         "OnPromptWord the the repeated", "OnDialogDeactivate", "OnDialogActivate", "prompt gaer",
                         "OnPromptWord gaer", "prompt the the", "OnPromptWord the the repeated", "prompt levr",
                         "OnPromptWord levr", "OnCompleteCheck", "hide", "OnSpellDialogHide"}));
  EXPECT_EQ(text, "gaer the the lever");
}

TEST_F(CheckEngineEventsTest, ShownWhenTheCheckStartsModalOrNot) {
  for (const bool modal : {false, true}) {
    log.clear();
    engine.DialogShowImmediate = true;
    engine.DialogShowModal = modal;
    std::string text = "the gaer";
    if (modal) {
      // A modal dialog starts the check once it is on the screen: nothing is prompted before.
      Answer([&] {
        EXPECT_EQ(log, (TNames{"OnSpellDialogShow", "open modal immediate"}));
        engine.DialogShown();
      });
    }
    Answer([&] { engine.Change("gear"); });
    engine.CheckString(text);
    EXPECT_EQ(text, "the gear");
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[1], modal ? "open modal immediate" : "open immediate");
    EXPECT_EQ(log[2], "prompt gaer");
  }
  // Shown at once also for a text without a mistake; a modal one then waits to be shown.
  log.clear();
  engine.DialogShowModal = false;
  std::string clean = "the gear";
  engine.CheckString(clean);
  EXPECT_EQ(log, (TNames{"OnSpellDialogShow", "open immediate", "OnCompleteCheck", "hide", "OnSpellDialogHide"}));
}

TEST_F(CheckEngineEventsTest, ASilentCheckIsAnsweredFromThePromptEvent) {
  engine.UIType = suiSilent;
  // Thousands of stops answered at once from the event run in one loop, not one inside another.
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "gaer ";
  int prompts = 0;
  engine.OnPromptWord = [&](const std::string& word, bool) {
    ++prompts;
    engine.Change("gear");
  };
  ASSERT_TRUE(engine.CheckString(text));
  EXPECT_EQ(prompts, 20000);
  EXPECT_EQ(text.find("gaer"), std::string::npos);
  EXPECT_TRUE(host.Messages.empty());  // no dialog, no message
  EXPECT_EQ(log, (TNames{"OnCompleteCheck"}));  // no dialog was shown or hidden
}

TEST_F(CheckEngineEventsTest, TheHostsOwnDialogIsAskedForAndGivenBackAtTheEndOfACheckOrSequence) {
  engine.Dialog = nullptr;
  int created = 0, disposed = 0;
  engine.OnCreateSpellDialog = [&](ISpellDialog*& dialog, bool create) {
    if (create) {
      ++created;
      dialog = &logging;
    } else {
      ++disposed;
      EXPECT_EQ(dialog, &logging);
    }
  };
  std::string a = "gaer", b = "levr";
  Answer([&] { engine.Ignore(); }, [&] { engine.Ignore(); });
  engine.CheckString(a);
  engine.CheckString(b);
  EXPECT_EQ(created, 2);
  EXPECT_EQ(disposed, 2);
  EXPECT_EQ(engine.Dialog, nullptr);

  // A sequence keeps one dialog for all its texts.
  Answer([&] { engine.Ignore(); }, [&] { engine.Ignore(); });
  ASSERT_TRUE(engine.BeginCheckSequence());
  engine.CheckString(a);
  engine.CheckString(b);
  engine.EndCheckSequence();
  EXPECT_EQ(created, 3);
  EXPECT_EQ(disposed, 3);
  // A text that needs nothing never asks for one.
  std::string clean = "the gear";
  engine.CheckString(clean);
  EXPECT_EQ(created, 3);
}

TEST_F(CheckEngineEventsTest, ListenersHearSkipsAndSettingsAndMayLeaveMeanwhile) {
  TSpellListeners& listeners = checker.Listeners();
  TNames heard;
  TEventList<TWordEditState, bool>::TId second = 0;
  const auto first = listeners.WordIgnored.Add([&](TWordEditState state, bool before) {
    heard.push_back((before ? "before " : "after ") + std::to_string(state));
    listeners.WordIgnored.Remove(second);  // the second listener is not called any more
  });
  second = listeners.WordIgnored.Add([&](TWordEditState, bool) { heard.push_back("second"); });
  std::string text = "gaer levr";
  Answer([&] { engine.IgnoreAll(); }, [&] { engine.Add(); });
  engine.CheckString(text);
  EXPECT_EQ(heard, (TNames{"before 11", "after 11", "before 12", "after 12"}));
  listeners.WordIgnored.Remove(first);
  EXPECT_EQ(listeners.WordIgnored.Count(), 0u);

  int options = 0, settings = 0;
  listeners.OptionsApplied.Add([&] { ++options; });
  listeners.ConfigChanged.Add([&] { settings += 1; });
  engine.OnConfigChanged = [&] { settings += 10; };  // the event, after the listeners
  config.SetOptions({soRepeated, soNumbers});
  EXPECT_EQ(options, 1);
  EXPECT_EQ(settings, 11);
}

// The host ends a check: cancelled, without the completion message, or as if it had ended.
TEST_F(CheckEngineEventsTest, TheHostStopsACheck) {
  for (const bool cancelled : {true, false}) {
    host.Messages.clear();
    std::string text = "gaer levr";
    Answer([&] { engine.StopCheck(cancelled); });
    EXPECT_TRUE(engine.CheckString(text));
    EXPECT_FALSE(engine.Checking());
    EXPECT_EQ(engine.Cancelled(), cancelled);
    EXPECT_EQ(host.Messages, cancelled ? TNames{} : TNames{"The spelling check is complete."});
  }
}

TEST_F(CheckEngineEventsTest, DictionaryEventsAndHelp) {
  int changed = 0, customs = 0;
  engine.OnDictionariesChanged = [&] { ++changed; };
  checker.Dictionaries().OnCreateCustomDictionary = [&] {
    ++customs;
    return std::make_unique<TCustomDictionary>();
  };
  std::string text = "the gear";
  engine.CheckString(text);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(customs, 2);  // the user's dictionary and the learning dictionary

  // Help buttons show only with a context and a way to show help, and name the help file.
  EXPECT_FALSE(engine.DialogHelp(1200).Offered());
  std::string shown;
  engine.HelpFile = "spelling.htm";
  engine.OnHelp = [&](const std::string& file, int context) { shown = file + "#" + std::to_string(context); };
  EXPECT_FALSE(engine.DialogHelp(0).Offered());
  engine.DialogHelp(1200).Open();
  EXPECT_EQ(shown, "spelling.htm#1200");
}
