/*
 * Drives the spell dialog controller through a check engine that comes from the shared check
 * fixture. A fake text box wraps a string parser and reports fixed control and word rectangles,
 * and a fake view records showing, hiding and its frame. The placement functions are also tested
 * on their own with plain rectangles. Each dialog test queues answers with Answer, one lambda for
 * each prompt in order. engine.Check then runs over the whole text; at each prompt the next lambda
 * reads the controller's labels, list and button states and clicks a button, which decides where
 * the check goes next. Afterwards the box's string shows every replacement that was kept.
 */
#include "spell/core/SpellDialogController.h"

#include <gtest/gtest.h>

#include "spell/CheckTestSupport.h"

using namespace spell;
using TNames = std::vector<std::string>;

namespace {

// A text box on a 1024 x 768 screen: a string with the word's and the box's rectangles.
class TFakeTextBox : public TControlParser {
public:
  // text_ is initialised before the body binds the parser to it, so replacements made through the
  // dialog show in Text().
  explicit TFakeTextBox(std::string text) : text_(std::move(text)) { parser_.BindSource(text_); }
  unsigned char GetChar() const override { return parser_.GetChar(); }
  std::string GetLine() const override { return parser_.GetLine(); }
  bool MoveNext() override { return parser_.MoveNext(); }
  bool MovePrevious() override { return parser_.MovePrevious(); }
  void SetPosition(TTextPos position) override { parser_.SetPosition(position); }
  void SetRangeEnd(TTextPos end) override { parser_.SetRangeEnd(end); }
  TTextPos RangeEnd() const override { return parser_.RangeEnd(); }
  TTextPos Position() const override { return parser_.Position(); }
  void SelectBack(int length) override { parser_.SelectBack(length); }
  std::string SelectedText() const override { return parser_.SelectedText(); }
  void ReplaceSelection(std::string_view text) override { parser_.ReplaceSelection(text); }
  void SkipSelection() override { parser_.SkipSelection(); }
  // Scrolling and caret placement do nothing here; the tests look only at the text and the
  // rectangles.
  void ScrollToSelection() override {}
  TTextPos Caret() const override { return parser_.Caret(); }
  TTextRange Selection() const override { return parser_.Selection(); }
  void PlaceCaret(TTextPos) override {}
  // The rectangles are public fields, so a test can move them. The word rectangle is what the
  // tests check the dialog frame against.
  TRect GetControlRect() const override { return Control; }
  TRect GetWordRect() const override { return Word; }

  const std::string& Text() const { return text_; }
  // The control is 600 x 300 at (100, 100), and the 40 x 15 word lies inside it.
  TRect Control{100, 100, 700, 400};
  TRect Word{300, 200, 340, 215};

private:
  std::string text_;
  TStringParser parser_;
};

class TFakeView : public ISpellDialogView {
public:
  void Refresh() override { ++Refreshes; }
  void ShowAt(int left, int top) override {
    // Every frame is 440 x 190, the same dialog size the placement tests use. Its corner is
    // wherever the controller asks.
    frame = {left, top, left + 440, top + 190};
    Shown = true;
  }
  void HideWindow() override { Shown = false; }
  TRect Frame() const override { return frame; }
  // A single 1024 x 768 monitor whatever the rectangle, matching the monitor in the placement
  // tests.
  TRect MonitorOf(const TRect&) const override { return {0, 0, 1024, 768}; }
  TRect frame{0, 0, 440, 190};
  bool Shown = false;
  int Refreshes = 0;
};

class SpellDialogTest : public ::testing::Test, public spelltest::TCheckFixture {
protected:
  SpellDialogTest() {
    // The engine prompts through the controller, and the controller shows itself through the fake
    // view.
    engine.Dialog = &controller;
    controller.View = &view;
  }
  // engine belongs to the fixture base, which is constructed before this member, so it exists when
  // the controller takes it.
  TSpellDialogController controller{engine};
  TFakeView view;
};

}  // namespace

TEST(DialogPlacement, BesideTheControlUnderTheWordAndInsideTheMonitor) {
  const TRect monitor{0, 0, 1024, 768};
  struct TCase {
    TRect control;
    TRect expected;
  } cases[] = {
      {{100, 100, 700, 400}, {100, 400, 540, 590}},  // below
      {{100, 300, 500, 700}, {500, 300, 940, 490}},  // right
      {{100, 300, 700, 700}, {100, 110, 540, 300}},  // above
      {{500, 100, 1000, 700}, {60, 100, 500, 290}},  // left
  };
  for (const TCase& c : cases) {
    TRect dialog{0, 0, 440, 190};
    ASSERT_TRUE(PlaceBesideControl(dialog, c.control, monitor));
    EXPECT_EQ(dialog.left, c.expected.left);
    EXPECT_EQ(dialog.top, c.expected.top);
  }
  TRect dialog{0, 0, 440, 190};
  // A control filling the monitor leaves no side where the dialog fits, so placement reports
  // failure.
  EXPECT_FALSE(PlaceBesideControl(dialog, {0, 0, 1024, 768}, monitor));

  // Under the word; near the bottom its bottom edge goes on the word's top; near the right edge it
  // moves left.
  TRect under = PlaceUnderWord({0, 0, 440, 190}, {900, 700, 960, 715}, monitor, true, true);
  // The word's right part puts the dialog past 1024, so it moves left to 1024 - 440 = 584.
  EXPECT_EQ(under.left, 1024 - 440);
  // Under the word it would end at 715 + 190 = 905, past 768, so it goes above with its bottom on
  // the word's top, 700.
  EXPECT_EQ(under.bottom, 700);
  EXPECT_FALSE(Intersects(under, {900, 700, 960, 715}));

  // Below the monitor's bottom it moves up so that its bottom lies on the monitor's bottom.
  const TRect kept = KeepInside({10, 700, 450, 890}, monitor);
  // The frame 700..890 moves up by 122, so it spans 578..768. Its left edge is unchanged.
  EXPECT_EQ(kept.bottom, 768);
  EXPECT_EQ(kept.left, 10);
}

TEST_F(SpellDialogTest, ShowsTheWordSuggestionsAndTheButtonsThatApply) {
  TFakeTextBox box("the gaer and the xqxqxq turns turns");
  // Three prompts come in order: a misspelling with suggestions, one with none, and a repeated
  // word.
  Answer(
      [&] {
        EXPECT_TRUE(view.Shown);
        EXPECT_EQ(controller.Caption, "Spelling");
        EXPECT_EQ(controller.NotFoundLabel, "Not Found:");
        EXPECT_EQ(controller.NotFoundText, "gaer");
        ASSERT_FALSE(controller.Suggestions.empty());
        EXPECT_EQ(controller.Suggestions.front(), "gear");
        EXPECT_EQ(controller.ReplaceWith, "gear");
        EXPECT_TRUE(controller.ChangeButton.Enabled);
        EXPECT_TRUE(controller.AddButton.Enabled);
        EXPECT_FALSE(controller.UndoButton.Enabled);
        // Without an options dialog the Options button is hidden and Undo takes its place.
        EXPECT_FALSE(controller.OptionsButton.Visible);
        EXPECT_TRUE(controller.UndoInOptionsPlace);
        EXPECT_FALSE(controller.HelpButton.Visible);
        // The dialog does not cover the word.
        EXPECT_FALSE(Intersects(view.Frame(), box.Word));
        controller.ClickChange();
      },
      [&] {
        // No suggestions: a disabled list and no Change until something is typed.
        EXPECT_EQ(controller.NotFoundText, "xqxqxq");
        EXPECT_EQ(controller.Suggestions, (TNames{"(no suggestions)"}));
        EXPECT_FALSE(controller.SuggestionsEnabled);
        EXPECT_FALSE(controller.ChangeButton.Enabled);
        EXPECT_FALSE(controller.ChangeAllButton.Enabled);
        EXPECT_TRUE(controller.UndoButton.Enabled);
        // Change is disabled here, so the click leaves the same prompt open and this lambda goes
        // on.
        controller.ClickChange();  // refused
        controller.EditReplaceWith("cam");
        EXPECT_TRUE(controller.ChangeButton.Enabled);
        controller.ClickChange();
      },
      [&] {
        EXPECT_EQ(controller.NotFoundLabel, "Repeated Word:");
        EXPECT_EQ(controller.NotFoundText, "turns turns");
        EXPECT_EQ(controller.ReplaceWith, "turns");
        EXPECT_FALSE(controller.AddButton.Enabled);
        EXPECT_FALSE(controller.IgnoreAllButton.Enabled);
        // Changing a repeated word to the single word removes the repetition, as the final text
        // "cam turns" shows.
        controller.ClickChange();  // deletes the repetition
      });
  engine.Check(box, amWholeText);
  EXPECT_EQ(box.Text(), "the gear and the cam turns");
  // When the check ends the dialog is hidden and the controller is not visible.
  EXPECT_FALSE(view.Shown);
  EXPECT_FALSE(controller.Visible);
}

TEST_F(SpellDialogTest, OptionsPromptTheSameWordAgainAndKeepTheUndoHistory) {
  TFakeTextBox box("the gaer and the xqxqxq turns");
  int optionsShown = 0;
  controller.OnShowOptions = [&] { ++optionsShown; };
  // The first answer changes "gaer" to its first suggestion, which Undo later takes back.
  Answer([&] { controller.ClickChange(); },  // something to undo
         [&] {
           EXPECT_EQ(controller.NotFoundText, "xqxqxq");
           // Options calls OnShowOptions and then prompts the same word again, not the next one.
           controller.ClickOptions();
         },
         [&] {
           EXPECT_EQ(optionsShown, 1);
           EXPECT_EQ(controller.NotFoundText, "xqxqxq");  // the same word, not the next one
           EXPECT_TRUE(controller.UndoButton.Enabled);
           // Undo reverts the earlier change and goes back to "gaer". After Cancel the text is as
           // it started.
           controller.ClickUndo();
         },
         [&] {
           EXPECT_EQ(controller.NotFoundText, "gaer");
           controller.ClickCancel();
         });
  engine.Check(box, amWholeText);
  EXPECT_EQ(box.Text(), "the gaer and the xqxqxq turns");
}

TEST_F(SpellDialogTest, TheWordUnderTheStoredPositionMovesTheDialog) {
  // A 440 x 190 frame at (290, 150) would span 290..730 and 150..340, covering the word at
  // 300..340 and 200..215.
  config.SetDialogPosition(290, 150);  // a dialog there would cover the word
  TFakeTextBox box("gaer");
  Answer([&] {
    EXPECT_FALSE(Intersects(view.Frame(), box.Word));
    // The controller puts the dialog under the word instead, with its top at the word's bottom,
    // 215.
    EXPECT_EQ(view.Frame().top, box.Word.bottom);
    // Moving the dialog changes the view's frame. The check stores that position, which then shows
    // in the configuration after Check.
    view.ShowAt(20, 30);  // the user moves the dialog
    controller.ClickCancel();
  });
  engine.Check(box, amWholeText);
  EXPECT_EQ(config.DialogX(), 20);  // remembered for the next check
  EXPECT_EQ(config.DialogY(), 30);
}

TEST_F(SpellDialogTest, CommandsAreOffWhileTheUserIsInTheTextAndTheCheckFindsItsPlaceAfter) {
  TFakeTextBox box("the gaer turns");
  Answer(
      [&] {
        // While the user is in the text every command is disabled, and clicks do nothing.
        controller.Deactivated();
        EXPECT_FALSE(controller.ChangeButton.Enabled);
        EXPECT_FALSE(controller.IgnoreButton.Enabled);
        controller.ClickIgnore();  // nothing happens
        // Coming back prompts the same word again, so the check resumes where it was.
        controller.Activated();    // the word is prompted again
      },
      [&] {
        EXPECT_EQ(controller.NotFoundText, "gaer");
        EXPECT_TRUE(controller.IgnoreButton.Enabled);
        controller.ClickIgnoreAll();
      });
  engine.Check(box, amWholeText);
  // engine.Dialog points to the controller, so the fixture's recording dialog gets no prompts.
  EXPECT_EQ(dialog.Prompts.size(), 0u);  // the recording dialog is not used here
  EXPECT_EQ(box.Text(), "the gaer turns");
}

TEST_F(SpellDialogTest, TextsFollowTheLanguage) {
  engine.UILanguage = ltGerman;
  TFakeTextBox box("gaer");
  Answer([&] {
    // The captions come from SpellLanguageText for the engine's interface language.
    EXPECT_EQ(controller.Caption, std::string(SpellLanguageText(lsSpelling, ltGerman)));
    EXPECT_EQ(controller.IgnoreAllButton.Caption, std::string(SpellLanguageText(lsDlgIgnoreAll, ltGerman)));
    // Shows that the German caption differs from the English one, so the check cannot pass with
    // untranslated text.
    EXPECT_NE(controller.IgnoreAllButton.Caption, "&Ignore All");
    controller.ClickCancel();
  });
  engine.Check(box, amWholeText);
}
