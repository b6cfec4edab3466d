#include "spell/core/LiveSpeller.h"
#include "spell/core/DictionaryListController.h"
#include "spell/core/SpellOptionsController.h"

#include <random>

#include "spell/CheckTestSupport.h"

namespace {

using spell::TLiveEdit;
using spell::TLiveSpeller;
using spell::TSpellingError;

struct TLiveFixture : spelltest::TCheckFixture {
  TLiveFixture() {
    // The check engine's configuration makes the first custom dictionary active.
    config.SetOptions({spell::soLiveSpelling, spell::soLiveCorrect, spell::soRepeated});
    live.SetMarkRepeatedWords(true);
  }
  // "word" marks of a line, as text.
  std::string Marks(int line, const std::string& text, int caret = -1) {
    std::string out;
    for (const TSpellingError& e : live.LineErrors(line, text, caret))
      out += (out.empty() ? "" : ",") + text.substr(e.startColumn, e.endColumn - e.startColumn) + (e.repeated ? "(r)" : "");
    return out;
  }
  TLiveSpeller live{checker, config};
};

TEST(LiveSpeller, MarksMisspeltAndRepeatedWordsButNotTheWordBeingTyped) {
  TLiveFixture f;
  const struct {
    std::string text;
    int caret;
    std::string marks;
  } cases[] = {
      {"the gear is a levr", -1, "levr"},
      {"the gear is a levr", 18, ""},         // still typing it
      {"the gear is a levr and", 22, "levr"},  // the caret is past it
      {"the the gear", -1, "the(r)"},
      {"the cam cams gearz", 12, "gearz"},
      {"", -1, ""},
  };
  int line = 0;
  for (const auto& c : cases) EXPECT_EQ(f.Marks(line++, c.text, c.caret), c.marks) << c.text;

  // With the rules for addresses and abbreviations on too.
  f.config.SetOptions({spell::soLiveSpelling, spell::soInternet, spell::soAbbreviations, spell::soRepeated});
  EXPECT_EQ(f.Marks(20, "the levr and the the cam "), "levr,the(r)");
  // A quoted line of a reply is left out whole: no marks and no menu, not even for a repeat.
  f.config.SetOptions({spell::soLiveSpelling, spell::soQuoted, spell::soRepeated});
  EXPECT_EQ(f.Marks(22, "> the the levr"), "");
  EXPECT_FALSE(f.live.PopupAt(22, "> the the levr", 11));
  EXPECT_EQ(f.Marks(23, "the the levr >"), "the(r),levr");

  // Typed a character at a time.
  const std::string typed = "the gear and the the cam so levr";
  for (size_t n = 1; n <= typed.size(); ++n) f.live.LineErrors(21, typed.substr(0, n), -1);
  EXPECT_EQ(f.Marks(21, typed), "the(r),so,levr");

  // A word left unmarked at the caret is marked once the caret leaves it.
  EXPECT_EQ(f.Marks(10, "a levr", 6), "");
  EXPECT_TRUE(f.live.WaitsForCaret(10));
  EXPECT_EQ(f.Marks(10, "a levr", -1), "levr");
  EXPECT_FALSE(f.live.WaitsForCaret(10));
}

// The host hears every word live spelling judges, with the verdict; its answer changes nothing.
TEST(LiveSpeller, TheHostHearsEachWordWithItsVerdict) {
  TLiveFixture f;
  f.live.LineErrors(0, "", -1);  // opens the dictionaries
  f.checker.UseExcludeWords = true;
  f.checker.Dictionaries().ActiveCustom()->AddExcluded("cams");
  std::vector<std::string> heard;
  f.live.OnWordCheck = [&](const std::string& word, std::string& replacement, spell::TWordCheckType& verdict) {
    heard.push_back(word + ":" + std::to_string(verdict));
    verdict = spell::wcAccepted;
    replacement = "x";
  };
  EXPECT_EQ(f.Marks(1, "the levr cams"), "levr,cams");
  EXPECT_EQ(heard, (std::vector<std::string>{"the:0", "levr:3", "cams:1"}));
}

// Live spelling marks misspelt words only, unless the host asks for repeated words as well.
TEST(LiveSpeller, RepeatedWordsAreMarkedOnlyWhenAskedFor) {
  TLiveFixture f;
  f.live.SetMarkRepeatedWords(false);
  EXPECT_EQ(f.Marks(0, "the the gear levr"), "levr");
  EXPECT_FALSE(f.live.PopupAt(0, "the the gear levr", 5));
  f.live.SetMarkRepeatedWords(true);
  EXPECT_EQ(f.Marks(0, "the the gear levr"), "the(r),levr");
}

// Whatever the user does to a line, the marks worked out from the change equal those of a
// fresh look at the whole line.
TEST(LiveSpeller, ReCheckingOnlyTheChangeGivesTheMarksOfAWholeCheck) {
  TLiveFixture f;
  const std::vector<std::string> pieces = {"the", "gear", "gaer", "lever", "lvr", "is", "a", " ", " ", ", ", ".", "the the", "cams"};
  std::mt19937 random(7);
  std::string text = "the gear is a lever and turns the cam";
  for (int step = 0; step < 400; ++step) {
    const size_t at = random() % (text.size() + 1);
    size_t caretAt = at;  // the caret follows the edit, as when the user types
    if (random() % 3 == 0 && !text.empty()) {
      text.erase(at, std::min<size_t>(random() % 6, text.size() - at));
    } else {
      const std::string& piece = pieces[random() % pieces.size()];
      text.insert(at, piece);
      caretAt += piece.size();
    }
    const int caret = random() % 2 ? static_cast<int>(caretAt) : -1;
    const std::vector<TSpellingError> incremental = f.live.LineErrors(0, text, caret);
    TLiveSpeller fresh(f.checker, f.config);
    fresh.SetMarkRepeatedWords(true);
    ASSERT_EQ(incremental, fresh.LineErrors(0, text, caret)) << "after step " << step << ": \"" << text << "\"";
  }
}

TEST(LiveSpeller, LinesInsertedAndRemovedKeepTheirMarks) {
  TLiveFixture f;
  EXPECT_EQ(f.Marks(0, "a levr"), "levr");
  EXPECT_EQ(f.Marks(1, "a gaer"), "gaer");
  EXPECT_EQ(f.Marks(2, "a camm"), "camm");
  // Enter in the middle of line 0: it becomes "a" and "levr"; the others move down.
  f.live.LinesReplaced(0, 1, 2);
  EXPECT_EQ(f.Marks(0, "a"), "");
  EXPECT_EQ(f.Marks(1, "levr"), "levr");
  EXPECT_EQ(f.live.LineErrors(2, "a gaer", -1).size(), 1u);
  // Lines 1 and 2 joined into one.
  f.live.LinesReplaced(1, 2, 1);
  EXPECT_EQ(f.Marks(1, "levra gaer"), "levra,gaer");
  EXPECT_EQ(f.Marks(2, "a camm"), "camm");
}

TEST(LiveSpeller, IgnoreHoldsAfterTheSameWordOnlyAndAddIsWrittenAtOnce) {
  TLiveFixture f;
  int repaints = 0;
  f.live.OnInvalidate = [&] { ++repaints; };
  auto popup = f.live.PopupAt(0, "the levr", 5);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->word, "levr");
  EXPECT_TRUE(f.live.Choose(*popup, spell::spIgnore, -1, 1, nullptr).empty());
  EXPECT_EQ(f.Marks(0, "the levr"), "");
  EXPECT_EQ(f.Marks(1, "a levr"), "levr");

  popup = f.live.PopupAt(1, "a gaer", 3);
  ASSERT_TRUE(popup);
  f.live.Choose(*popup, spell::spAdd, -1, 1, nullptr);
  EXPECT_EQ(f.Marks(1, "a gaer"), "");
  spell::TCustomDictionary written;
  ASSERT_TRUE(written.SetFileName(f.dir / "user.adu"));
  EXPECT_TRUE(written.IsAdded("gaer"));

  popup = f.live.PopupAt(1, "a camm", 3);
  f.live.Choose(*popup, spell::spIgnoreAll, -1, 1, nullptr);
  EXPECT_EQ(f.Marks(2, "the camm"), "");
  EXPECT_EQ(repaints, 3);
}

TEST(LiveSpeller, MenuOffersAtMostFiveSuggestionsAndOnlyWhatKeepsTheTextInAReadOnlyBox) {
  TLiveFixture f;
  EXPECT_FALSE(f.live.PopupAt(0, "the gear", 5));  // a word that passes
  auto popup = f.live.PopupAt(0, "the gers", 6);
  ASSERT_TRUE(popup);
  EXPECT_LE(popup->suggestions.size(), 5u);
  ASSERT_FALSE(popup->suggestions.empty());
  EXPECT_EQ(popup->items.front().option, spell::spReplace);
  std::vector<spell::TSpellPopupOption> options;
  for (const auto& item : popup->items) options.push_back(item.option);
  for (const auto option : {spell::spIgnore, spell::spIgnoreAll, spell::spAdd, spell::spChangeAll, spell::spAutoCorrect, spell::spDialog})
    EXPECT_NE(std::find(options.begin(), options.end(), option), options.end()) << option;

  const std::vector<TLiveEdit> edits = f.live.Choose(*popup, spell::spReplace, 0, 1, nullptr);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0], (TLiveEdit{0, 4, 8, popup->suggestions[0]}));

  // A repeated word is deleted with the blank before it.
  popup = f.live.PopupAt(0, "the the gear", 5);
  ASSERT_TRUE(popup && popup->repeated);
  EXPECT_EQ(f.live.Choose(*popup, spell::spReplace, -1, 1, [](int) { return std::string("the the gear"); }),
            (std::vector<TLiveEdit>{{0, 3, 7, ""}}));

  f.live.SetReadOnly(true);
  popup = f.live.PopupAt(0, "the gers", 6);
  ASSERT_TRUE(popup);
  options.clear();
  for (const auto& item : popup->items)
    if (!item.separator) options.push_back(item.option);
  EXPECT_EQ(options, (std::vector<spell::TSpellPopupOption>{spell::spIgnore, spell::spIgnoreAll, spell::spAdd, spell::spDialog}));
  EXPECT_TRUE(f.live.Choose(*popup, spell::spReplace, 0, 1, nullptr).empty());  // the text stays
  EXPECT_TRUE(f.live.Choose(*popup, spell::spAdd, -1, 1, nullptr).empty());
  EXPECT_EQ(f.Marks(0, "the gers"), "");  // but the word was added
}

// French text is cut at the apostrophe of an elision by the marks and the menu as by a check,
// from the first word on: before any check has chosen the dictionary that matched most words.
TEST(LiveSpeller, FrenchElisionsAreCutAsACheckCutsThem) {
  TLiveFixture f;
  spelltest::WriteDictionary(f.dir, "French.adm", {"l", "engrenage", "tourne", "aujourd'hui"}, 1036);
  f.config.SetMainDictionaries({"French.adm"});
  const std::string text = "l'engrenaje tourne aujourd'hui";
  EXPECT_EQ(f.Marks(0, text), "engrenaje");
  const auto popup = f.live.PopupAt(0, text, 4);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->word, "engrenaje");
  EXPECT_EQ(popup->startColumn, 2);
  EXPECT_EQ(popup->suggestions, std::vector<std::string>{"engrenage"});

  std::string checked = text;
  f.Answer([&] { f.engine.Ignore(); });
  ASSERT_TRUE(f.engine.CheckString(checked));
  EXPECT_EQ(f.dialog.Prompts, std::vector<std::string>{"engrenaje"});
  EXPECT_EQ(f.engine.Suggestions("engrenaje"), popup->suggestions);
}

TEST(LiveSpeller, AnIgnoreFromTheDialogHoldsForTheMarksAfterTheSameWordOnly) {
  TLiveFixture f;
  EXPECT_EQ(f.Marks(0, "the levr and a levr"), "levr,levr");
  f.live.IgnoreWordAt(0, "the levr and a levr", 4);
  EXPECT_EQ(f.Marks(0, "the levr and a levr"), "levr");
  EXPECT_EQ(f.Marks(1, "a levr"), "levr");
  EXPECT_EQ(f.Marks(2, "the levr"), "");
}

TEST(LiveSpeller, ChangeAllReplacesEveryOccurrenceOfTheWord) {
  TLiveFixture f;
  const std::vector<std::string> lines = {"a gaer and gaer", "gaers", "the gaer"};
  auto popup = f.live.PopupAt(0, lines[0], 3);
  ASSERT_TRUE(popup);
  popup->suggestions = {"gear"};
  const auto edits = f.live.Choose(*popup, spell::spChangeAll, 0, 3, [&](int line) { return lines[line]; });
  EXPECT_EQ(edits, (std::vector<TLiveEdit>{{0, 2, 6, "gear"}, {0, 11, 15, "gear"}, {2, 4, 8, "gear"}}));
  std::string replacement;
  EXPECT_TRUE(f.checker.Dictionaries().IgnoreAll().LookupAutoCorrect("gaer", replacement));
}

TEST(LiveSpeller, AFinishedWordIsCorrectedFromTheAutoCorrectList) {
  TLiveFixture f;
  f.live.LineErrors(0, "", -1);  // opens the dictionaries
  ASSERT_TRUE(f.checker.Dictionaries().ActiveCustom());
  f.checker.Dictionaries().ActiveCustom()->AddAutoCorrect("teh", "the");
  EXPECT_EQ(f.live.CorrectionAt(0, "a teh ", 6, ' '), (TLiveEdit{0, 2, 5, "the"}));
  EXPECT_EQ(f.live.CorrectionAt(0, "teh,", 4, ','), (TLiveEdit{0, 0, 3, "the"}));
  EXPECT_FALSE(f.live.CorrectionAt(0, "a tehx", 6, 'x'));  // not a delimiter
  EXPECT_FALSE(f.live.CorrectionAt(0, "a levr ", 7, ' '));  // no correction known

  f.live.SetReadOnly(true);
  EXPECT_FALSE(f.live.CorrectionAt(0, "a teh ", 6, ' '));
  f.live.SetReadOnly(false);
  f.config.SetOptions({spell::soLiveSpelling});
  EXPECT_FALSE(f.live.CorrectionAt(0, "a teh ", 6, ' '));
}

}  // namespace

namespace {

// A host can change any text of the interface: the menus and every dialog ask it.
TEST(LiveSpeller, TheHostsTextHookReachesTheMenuAndTheDialogs) {
  TLiveFixture f;
  const spell::TGetStringHook hook = [](spell::TSpellLanguageString id, std::string& text) {
    if (id == spell::lsMnIgnore || id == spell::lsDlgOK) text = "<" + text + ">";
  };
  f.live.OnGetString = hook;
  auto popup = f.live.PopupAt(0, "the levr", 5);
  ASSERT_TRUE(popup);
  bool found = false;
  for (const auto& item : popup->items) found = found || (item.option == spell::spIgnore && item.caption.front() == '<');
  EXPECT_TRUE(found);

  spell::TSpellOptionsController options(f.checker, f.config);
  options.OnGetString = hook;
  options.Fill();
  EXPECT_EQ(options.OKButton.front(), '<');
  spell::TDictionaryListController list(f.checker, f.config);
  list.OnGetString = hook;
  list.Fill();
  EXPECT_EQ(list.OKButton.front(), '<');
}

}  // namespace

TEST(LiveSpeller, AHostMayBuildTheMenuAndChangeTheChoice) {
  TLiveFixture f;
  // Items may be renamed or left out as they are added.
  f.live.OnPopupAddMenuItem = [](spell::TLivePopup::TItem& item, bool& add) {
    if (item.option == spell::spDialog) item.caption = "Check spelling...";
    add = item.option != spell::spIgnoreAll && item.option != spell::spChangeAll;
  };
  auto popup = f.live.PopupAt(0, "the gers", 6);
  ASSERT_TRUE(popup);
  std::vector<spell::TSpellPopupOption> options;
  for (const auto& item : popup->items)
    if (!item.separator && item.option != spell::spReplace) options.push_back(item.option);
  EXPECT_EQ(options, (std::vector<spell::TSpellPopupOption>{spell::spIgnore, spell::spAdd, spell::spAutoCorrect, spell::spDialog}));
  EXPECT_EQ(popup->items.back().caption, "Check spelling...");

  // Or the whole menu is the host's.
  f.live.OnPopupCreateMenu = [](spell::TLivePopup& menu, bool& handled) {
    menu.items = {{spell::spIgnore, -1, "Not now", true, false, {}}};
    handled = true;
  };
  popup = f.live.PopupAt(0, "the gers", 6);
  ASSERT_EQ(popup->items.size(), 1u);
  EXPECT_EQ(popup->items[0].caption, "Not now");

  // The host hears the choice after the dictionaries took it, and may change the word put in or
  // drop the edit; everyone following the checker hears the outcome.
  std::vector<std::string> heard;
  f.checker.Listeners().PopupResult.Add(
      [&](const spell::TPopupResult& result) { heard.push_back(result.word + ">" + result.replacement); });
  f.live.OnPopupResult = [](const std::string& word, std::string& replacement, spell::TSpellPopupOption& option) {
    if (replacement == "gears") replacement = "GEARS";
    if (word == "levr") option = spell::spCancel;
  };
  popup->suggestions = {"gears"};
  EXPECT_EQ(f.live.Choose(*popup, spell::spReplace, 0, 1, nullptr), (std::vector<TLiveEdit>{{0, 4, 8, "GEARS"}}));
  auto other = f.live.PopupAt(1, "a levr", 3);
  other->suggestions = {"lever"};
  EXPECT_TRUE(f.live.Choose(*other, spell::spReplace, 0, 1, nullptr).empty());
  EXPECT_EQ(heard, (std::vector<std::string>{"gers>GEARS", "levr>lever"}));
}

TEST(LiveSpeller, WordsAddedElsewhereLoseTheirMarksInEveryBox) {
  TLiveFixture f;
  TLiveSpeller other{f.checker, f.config};
  int repaints = 0;
  f.live.OnInvalidate = [&] { ++repaints; };
  EXPECT_EQ(f.Marks(0, "a camm"), "camm");
  // Added from the other box's menu.
  auto popup = other.PopupAt(0, "the camm", 5);
  ASSERT_TRUE(popup);
  other.Choose(*popup, spell::spAdd, -1, 1, nullptr);
  EXPECT_EQ(f.Marks(0, "a camm"), "");
  EXPECT_EQ(repaints, 1);
  // Ignored for good by a check.
  EXPECT_EQ(f.Marks(1, "a levr"), "levr");
  std::string text = "levr";
  f.Answer([&] { f.engine.IgnoreAll(); });
  f.engine.CheckString(text);
  EXPECT_EQ(f.Marks(1, "a levr"), "");
  EXPECT_EQ(repaints, 2);
}
