#include "spell/core/CheckEngine.h"

#include <gtest/gtest.h>

#include "spell/CheckTestSupport.h"

using namespace spell;
using spelltest::TCheckFixture;
using TNames = std::vector<std::string>;

namespace {

class CheckEngineTest : public ::testing::Test, public TCheckFixture {};

}  // namespace

TEST_F(CheckEngineTest, ChangeChangeAllAddAndIgnoreAll) {
  std::string text = "the gaer is a levr and a levr turns a camm, a camm";
  Answer([&] { engine.Change("gear"); }, [&] { engine.ChangeAll("lever"); }, [&] { engine.Add(); });
  ASSERT_TRUE(engine.CheckString(text));
  // The second "levr" is corrected by Change All, the second "camm" accepted after Add.
  EXPECT_EQ(dialog.Prompts, (TNames{"gaer", "levr", "camm"}));
  EXPECT_EQ(text, "the gear is a lever and a lever turns a camm, a camm");
  EXPECT_EQ(host.Messages, (TNames{"The spelling check is complete."}));
  EXPECT_EQ(dialog.Hides, 1);  // before the message; at the end it is hidden already

  // Another check in the same run: added words and Change All pairs still hold; Ignore All too.
  dialog.Prompts.clear();
  std::string second = "camm levr tunrs and tunrs";
  Answer([&] { engine.IgnoreAll(); });
  ASSERT_TRUE(engine.CheckString(second));
  EXPECT_EQ(dialog.Prompts, (TNames{"tunrs"}));
  EXPECT_EQ(second, "camm lever tunrs and tunrs");

  // The added word reached the user's dictionary file.
  TCustomDictionary user;
  ASSERT_TRUE(user.SetFileName(dir / "user.adu"));
  EXPECT_TRUE(user.IsAdded("camm"));
}

TEST_F(CheckEngineTest, UndoTakesBackTheLastStepsAndPromptsAgain) {
  std::string text = "gaer levr";
  Answer([&] { engine.Change("gear"); },
         [&] {
           EXPECT_TRUE(engine.CanUndo());
           engine.Undo();
         },
         [&] { engine.Ignore(); }, [&] { engine.Cancel(); });
  engine.CheckString(text);
  EXPECT_EQ(dialog.Prompts, (TNames{"gaer", "levr", "gaer", "levr"}));
  EXPECT_EQ(text, "gaer levr");
  EXPECT_TRUE(host.Messages.empty());  // no completion message after Cancel
}

TEST_F(CheckEngineTest, UndoOfChangeAllRemovesThePairWithTheCorrectionsItMade) {
  std::string text = "levr levr gaer";
  Answer([&] { engine.ChangeAll("lever"); }, [&] { engine.Undo(); }, [&] { engine.Ignore(); },
         [&] { engine.Ignore(); }, [&] { engine.Ignore(); });
  engine.CheckString(text);
  // The automatic correction of the second "levr" is undone together with Change All.
  EXPECT_EQ(dialog.Prompts, (TNames{"levr", "gaer", "levr", "levr", "gaer"}));
  EXPECT_EQ(text, "levr levr gaer");
}

// In a sequence the dialog's Undo reaches back into an earlier text: Add, Ignore All and Change
// All are taken back in the dictionaries (the earlier text has gone back to its owner), and the
// check stays at its word. Within one text it goes back to the word.
TEST_F(CheckEngineTest, UndoOfADictionaryStepReachesIntoAnEarlierTextOfASequence) {
  const struct {
    const char* name;
    std::function<void(TCheckEngine&)> step;
  } steps[] = {
      {"Add", [](TCheckEngine& e) { e.Add(); }},
      {"Ignore All", [](TCheckEngine& e) { e.IgnoreAll(); }},
      {"Change All", [](TCheckEngine& e) { e.ChangeAll("gear"); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    dialog.Prompts.clear();
    std::string first = "the gaer", second = "a levr", third = "gaer";
    bool couldUndo = false;
    Answer([&] { s.step(engine); },
           [&] {
             couldUndo = engine.CanUndo();
             engine.Undo();
           },
           [&] { engine.Ignore(); }, [&] { engine.Ignore(); });
    ASSERT_TRUE(engine.BeginCheckSequence());
    engine.CheckString(first);
    engine.CheckString(second);
    engine.CheckString(third);
    engine.EndCheckSequence();
    EXPECT_TRUE(couldUndo);
    // After the Undo "levr" is asked again, and "gaer" is no longer accepted or changed.
    EXPECT_EQ(dialog.Prompts, (TNames{"gaer", "levr", "levr", "gaer"}));
    EXPECT_EQ(third, "gaer");
    EXPECT_FALSE(checker.Dictionaries().ActiveCustom()->IsAdded("gaer"));
    EXPECT_FALSE(checker.Dictionaries().IgnoreAll().IsAdded("gaer"));
    std::string replacement;
    EXPECT_FALSE(checker.Dictionaries().IgnoreAll().LookupAutoCorrect("gaer", replacement));
  }
}

TEST_F(CheckEngineTest, UndoDepth) {
  for (const int depth : {0, 1}) {
    engine.MaxUndo = depth;
    std::string text = "gaer levr camm";
    bool canUndo = true;
    Answer([&] { engine.Change("gear"); }, [&] { engine.Change("lever"); },
           [&] {
             canUndo = engine.CanUndo();
             engine.Undo();
           },
           [&] { engine.Cancel(); });
    engine.CheckString(text);
    if (depth == 0) {
      EXPECT_FALSE(canUndo);
      EXPECT_EQ(text, "gear lever camm");
    } else {
      EXPECT_EQ(text, "gear levr camm");  // only the last change comes back
    }
    dialog.Prompts.clear();
  }
}

TEST_F(CheckEngineTest, RepeatedWords) {
  std::string text = "the the gear turns the cam";
  Answer([&] {
    EXPECT_TRUE(engine.CurrentRepeated());
    engine.Change("x");  // not for a repeated pair
    engine.DeleteRepeated();
  });
  engine.CheckString(text);
  EXPECT_EQ(dialog.Prompts, (TNames{"the the (repeated)"}));
  EXPECT_EQ(text, "the gear turns the cam");
}

TEST_F(CheckEngineTest, ASequenceShowsOneMessageAndACancelEndsIt) {
  std::string texts[] = {"gaer", "the", "gear"};
  Answer([&] { engine.Change("gear"); });
  ASSERT_TRUE(engine.BeginCheckSequence());
  for (std::string& text : texts) EXPECT_TRUE(engine.CheckString(text));
  engine.EndCheckSequence();
  EXPECT_EQ(host.Messages, (TNames{"The spelling check is complete."}));
  EXPECT_EQ(dialog.Hides, 1);

  host.Messages.clear();
  std::string more[] = {"gaer", "levr", "camm"};
  dialog.Prompts.clear();
  Answer([&] { engine.Ignore(); }, [&] { engine.Cancel(); });
  ASSERT_TRUE(engine.BeginCheckSequence());
  EXPECT_TRUE(engine.CheckString(more[0]));
  EXPECT_TRUE(engine.CheckString(more[1]));
  EXPECT_FALSE(engine.CheckString(more[2]));  // returns at once after the cancel
  engine.EndCheckSequence();
  EXPECT_EQ(dialog.Prompts, (TNames{"gaer", "levr"}));
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(CheckEngineTest, TheBusyCursorShowsAfterASecondOfCheckingAcrossTextsButNotWhileTheUserIsAsked) {
  using namespace std::chrono_literals;
  engine.OnWordCheck = [&](const std::string&, TWordCheckType&, std::string&) { host.Clock += 300ms; };
  std::string first = "the gear is a lever", second = "and turns gaer the cam";
  Answer([&] {
    EXPECT_EQ(host.BusyChanges, (std::vector<bool>{true, false}));
    engine.Ignore();
  });
  ASSERT_TRUE(engine.BeginCheckSequence());
  engine.CheckString(first);  // busy from the fourth word, 1.2 s in
  EXPECT_EQ(host.BusyChanges, (std::vector<bool>{true}));  // and on into the next text
  engine.CheckString(second);  // after the answer the second counts afresh: 0.6 s to the end
  engine.EndCheckSequence();
  EXPECT_EQ(host.BusyChanges, (std::vector<bool>{true, false}));

  engine.UseHourglassCursor = false;
  engine.CheckString(first);
  EXPECT_EQ(host.BusyChanges.size(), 2u);
}

TEST_F(CheckEngineTest, TheBusyCursorShowsOnTimeAlsoWhenWordsComeFasterThanTheClockIsRead) {
  using namespace std::chrono_literals;
  int words = 0, busyAt = 0;
  engine.OnWordCheck = [&](const std::string&, TWordCheckType&, std::string&) {
    if (!host.BusyChanges.empty() && busyAt == 0) busyAt = words;
    ++words;
    host.Clock += 100us;  // the second is over after 10,000 words
  };
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "gear lever cam ";
  engine.CheckString(text);
  EXPECT_EQ(host.BusyChanges, (std::vector<bool>{true, false}));
  EXPECT_GE(busyAt, 10000);
  EXPECT_LE(busyAt, 10000 + 64);
}

TEST_F(CheckEngineTest, NoCheckStartsWithoutTheMainDictionary) {
  fs::remove(dir / "English.adm");
  std::string text = "gaer";
  EXPECT_FALSE(engine.CheckString(text));
  EXPECT_FALSE(engine.BeginCheckSequence());
  EXPECT_FALSE(engine.CheckString(text));
  engine.EndCheckSequence();
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_NE(host.Messages[0].find("\"English.adm\" cannot be opened"), std::string::npos) << host.Messages[0];
  EXPECT_TRUE(dialog.Prompts.empty());
  // Once the file is back, checking works again.
  spelltest::WriteDictionary(dir, "English.adm", spelltest::CheckWords);
  host.Messages.clear();
  EXPECT_TRUE(engine.CheckString(text = "gear"));
  EXPECT_EQ(host.Messages, (TNames{"The spelling check is complete."}));
}

// A main dictionary that cannot be opened is left out: the check goes on with the others, and
// nobody is troubled with a message about it.
TEST_F(CheckEngineTest, AMainDictionaryThatCannotBeOpenedIsLeftOut) {
  config.SetMainDictionaries({"Missing.adm", "English.adm"});
  std::string text = "the gaer";
  Answer([&] { engine.Change("gear"); });
  EXPECT_TRUE(engine.CheckString(text));
  EXPECT_EQ(text, "the gear");
  EXPECT_EQ(host.Messages, (TNames{"The spelling check is complete."}));
  EXPECT_EQ(checker.Dictionaries().Mains().size(), 1u);
}

// Every dictionary name is expanded before it is opened, and a host that names no learning
// dictionary still learns, in "%AppDir%\%UserName%_sp.adl".
TEST_F(CheckEngineTest, DictionaryNamesAreExpandedAndTheDefaultLearningDictionaryLearns) {
  spell::TMacroValues macros = spell::TMacroValues::FromSystem();
  macros.appDir = dir.path().string();
  macros.userName = "pat";
  config.SetMacroValues(macros);
  config.SetMainDictionaries({"%AppDir%\\English.adm"});
  config.SetCustomDictionaries({"%UserName%.adu"});
  config.SetActiveCustomDictionary("%UserName%.adu");
  std::string text = "the gaer";
  Answer([&] { engine.Change("gear"); });
  EXPECT_TRUE(engine.CheckString(text));
  EXPECT_EQ(text, "the gear");
  ASSERT_NE(checker.Dictionaries().ActiveCustom(), nullptr);
  EXPECT_EQ(checker.Dictionaries().ActiveCustom()->FileName(), dir / "pat.adu");
  ASSERT_NE(checker.Dictionaries().LearningDictionary(), nullptr);
  EXPECT_EQ(checker.Dictionaries().LearningDictionary()->FileName(), dir / "pat_sp.adl");
  EXPECT_TRUE(fs::exists(dir / "pat_sp.adl"));  // the choice was learned and written
}

TEST_F(CheckEngineTest, AnEditWhileTheDialogWaitsNeverLetsAReplacementLandElsewhere) {
  std::string text = "the gaer turns";
  Answer([&] {
           text.insert(0, "a ");  // the user typed in front of the word
           engine.Change("gear");  // refused: the marked characters are not the word any more
         },
         [&] { engine.Change("gear"); });
  engine.CheckString(text);
  EXPECT_EQ(dialog.Prompts, (TNames{"gaer", "gaer"}));
  EXPECT_EQ(text, "a the gear turns");
}

TEST_F(CheckEngineTest, EventsAroundReplacementsAndSkips) {
  std::string text = "gaer levr";
  std::vector<std::string> events;
  engine.OnParserReplaceWord = [&](bool before, const std::string& replacement, TWordEditState state) {
    events.push_back((before ? "replace " : "replaced ") + replacement + " " + std::to_string(state));
  };
  engine.OnParserIgnoreWord = [&](bool before, TWordEditState state) {
    events.push_back((before ? "skip " : "skipped ") + std::to_string(state));
  };
  engine.OnWordCheck = [](const std::string& word, TWordCheckType& result, std::string& replacement) {
    if (word == "levr") {
      result = wcCorrected;
      replacement = "lever";
    }
  };
  Answer([&] { engine.IgnoreAll(); });
  engine.CheckString(text);
  EXPECT_EQ(events, (TNames{"skip 11", "skipped 11", "replace lever 2", "replaced lever 2"}));
  EXPECT_EQ(text, "gaer lever");
}

TEST_F(CheckEngineTest, CountsWordsAndErrors) {
  std::string text = "the gaer is is a levr";
  TStringParser parser;
  parser.BindSource(text);
  const auto count = engine.CountWords(parser, amWholeText, true);
  EXPECT_EQ(count.words, 6);
  EXPECT_EQ(count.errors, 3);  // two unknown words and a repeated pair
  EXPECT_EQ(engine.CountWords(parser, amWholeText, true, true).errors, 1);
}

TEST_F(CheckEngineTest, KeptDictionariesAreWrittenWhenNoLongerKept) {
  engine.SetKeepDictionariesActive(true);
  std::string text = "camm";
  Answer([&] { engine.Add(); });
  engine.CheckString(text);
  EXPECT_FALSE(fs::exists(dir / "user.adu"));  // still open, not written yet
  engine.SetKeepDictionariesActive(false);
  TCustomDictionary user;
  ASSERT_TRUE(user.SetFileName(dir / "user.adu"));
  EXPECT_TRUE(user.IsAdded("camm"));
}
