// The spell checker over a real text box: marking, replacing through the box's own editing, and
// following edits the user makes while the dialog waits.
#include "spell/qt/TextBoxParser.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "spell/CheckTestSupport.h"
#include "support/QtTestApp.h"

using namespace spell;
using TNames = std::vector<std::string>;

namespace {

class TextBoxParserTest : public ::testing::Test, public spelltest::TCheckFixture {
protected:
  TextBoxParserTest() { box.show(); }  // a hidden box is not marked or scrolled
  testsupport::TQtTestApp app;
  QPlainTextEdit box;
};

QString Text(const QPlainTextEdit& box) { return box.document()->toPlainText(); }

const common::TCodePageTables& Latin() { return common::TCodePageTables::Of(common::TCodePage::Windows1252); }

}  // namespace

TEST_F(TextBoxParserTest, ReplacesThroughTheBoxSoThatItsUndoTakesTheChangeBack) {
  box.setPlainText(QString::fromUtf8("the gaer\nturns a levr caf\xC3\xA9"));
  TTextBoxParser parser(box, Latin());
  Answer(
      [&] {
        // The word is marked in the box itself.
        EXPECT_EQ(box.textCursor().selectedText(), "gaer");
        EXPECT_EQ(parser.SelectedText(), "gaer");
        engine.Change("gear");
      },
      [&] {
        EXPECT_EQ(box.textCursor().selectedText(), "levr");
        EXPECT_EQ(parser.Position(), (TTextPos{8, 1}));
        engine.Change("lever");
      },
      [&] {
        EXPECT_EQ(dialog.Prompts.back(), "caf\xE9");  // Windows-1252 for the checker
        engine.Change("cam");
      });
  engine.Check(parser, amWholeText);
  EXPECT_EQ(dialog.Prompts, (TNames{"gaer", "levr", "caf\xE9"}));
  EXPECT_EQ(Text(box), "the gear\nturns a lever cam");
  EXPECT_EQ(box.textCursor().position(), 0);  // the caret goes back where it was
  box.undo();
  EXPECT_EQ(Text(box), QString::fromUtf8("the gear\nturns a lever caf\xC3\xA9"));
  box.undo();
  box.undo();
  EXPECT_EQ(Text(box), QString::fromUtf8("the gaer\nturns a levr caf\xC3\xA9"));
}

// Ignore, Ignore All and Add skip the marked word: its selection in the box collapses behind it.
TEST_F(TextBoxParserTest, SkippingAWordCollapsesItsSelectionBehindIt) {
  box.setPlainText("the gaer turns");
  TTextBoxParser parser(box, Latin());
  parser.SetPosition(TTextPos{8, 0});
  parser.SelectBack(4);
  ASSERT_EQ(box.textCursor().selectedText(), "gaer");
  parser.SkipSelection();
  EXPECT_FALSE(box.textCursor().hasSelection());
  EXPECT_EQ(box.textCursor().position(), 8);
  EXPECT_EQ(parser.Position(), (TTextPos{8, 0}));
}

// A Russian text is read and changed in the Cyrillic code page, column for column.
TEST_F(TextBoxParserTest, ReadsAndReplacesInTheCheckersCodePage) {
  box.setPlainText(QString::fromUtf8("\xD0\xB2\xD0\xB0\xD0\xBB \xD1\x80\xD1\x8B\xD1\x8F\xD1\x87\xD0\xB3"));  // вал рыячг
  const common::TCodePageTables& cyrillic = common::TCodePageTables::Of(common::TCodePage::Windows1251);
  TTextBoxParser parser(box, cyrillic);
  parser.SetPosition(TTextPos{9, 0});
  parser.SelectBack(5);
  EXPECT_EQ(parser.SelectedText(), cyrillic.FromUtf8("\xD1\x80\xD1\x8B\xD1\x8F\xD1\x87\xD0\xB3"));
  parser.ReplaceSelection(cyrillic.FromUtf8("\xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3"));  // рычаг
  EXPECT_EQ(Text(box), QString::fromUtf8("\xD0\xB2\xD0\xB0\xD0\xBB \xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3"));
}

TEST_F(TextBoxParserTest, EditsWhileTheDialogWaitsMoveTheWordWithTheText) {
  box.setPlainText("the gaer turns\na levr");
  TTextBoxParser parser(box, Latin());
  Answer(
      [&] {
        QTextCursor typing(box.document());
        typing.insertText("so\n");  // the user types a line in front of the word
        engine.Change("gear");      // still lands on the word
      },
      [&] {
        QTextCursor typing(box.document());
        typing.setPosition(Text(box).indexOf("levr"));
        typing.setPosition(typing.position() + 2, QTextCursor::KeepAnchor);
        typing.insertText("xx");  // the user changes the word itself
        engine.Change("lever");   // refused: the check finds its place again
      },
      [&] { engine.Ignore(); });
  engine.Check(parser, amWholeText);
  EXPECT_EQ(dialog.Prompts, (TNames{"gaer", "levr", "xxvr"}));
  EXPECT_EQ(Text(box), "so\nthe gear turns\na xxvr");
}

TEST_F(TextBoxParserTest, AHiddenBoxIsCorrectedWithoutTouchingItsCaretAndFollowsTypingAtTheWord) {
  box.hide();
  box.setPlainText("the gaer turns a levr");
  TTextBoxParser parser(box, Latin());
  Answer(
      [&] {
        EXPECT_EQ(parser.SelectedText(), "gaer");
        EXPECT_FALSE(box.textCursor().hasSelection());  // remembered, not marked in the box
        QTextCursor typing(box.document());
        typing.setPosition(Text(box).indexOf("gaer"));
        typing.insertText("x");  // typed right in front of the word: it stays outside
        engine.Change("gear");
      },
      [&] {
        EXPECT_EQ(parser.SelectedText(), "levr");
        engine.Change("lever");
      });
  engine.Check(parser, amWholeText);
  EXPECT_EQ(Text(box), "the xgear turns a lever");
  EXPECT_EQ(box.textCursor().position(), 0);
  box.undo();
  EXPECT_EQ(Text(box), "the xgear turns a levr");
}

TEST_F(TextBoxParserTest, ASelectionIsCheckedUpToItsEnd) {
  box.setPlainText("gaer levr\ncamm");
  QTextCursor selection(box.document());
  selection.setPosition(5);
  selection.setPosition(14, QTextCursor::KeepAnchor);
  box.setTextCursor(selection);
  TTextBoxParser parser(box, Latin());
  Answer([&] { engine.Ignore(); }, [&] { engine.Ignore(); });
  engine.Check(parser, amSelection);
  EXPECT_EQ(dialog.Prompts, (TNames{"levr", "camm"}));
}

TEST_F(TextBoxParserTest, AGivenTextGoesIntoTheBoxOnlyWhenTheCheckStopsInIt) {
  box.setPlainText("what was shown before");
  int shows = 0;
  const auto show = [&](const char* text) {
    return [&, text] {
      ++shows;
      box.setPlainText(text);
    };
  };
  {
    TTextBoxParser parser(box, "the gear\r\nturns", Latin(), show("the gear\nturns"));
    engine.Check(parser, amWholeText);
    EXPECT_FALSE(parser.Shown());
  }
  EXPECT_EQ(shows, 0);
  EXPECT_EQ(Text(box), "what was shown before");  // untouched, caret and all

  TTextBoxParser parser(box, "the gear\r\na levr\rturns", Latin(), show("the gear\na levr\nturns"));
  Answer([&] {
    EXPECT_EQ(box.textCursor().selectedText(), "levr");
    EXPECT_EQ(parser.Position(), (TTextPos{2, 1}));
    engine.Change("lever");
  });
  engine.Check(parser, amWholeText);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(Text(box), "the gear\na lever\nturns");
  EXPECT_EQ(dialog.Prompts, (TNames{"levr"}));
}

TEST_F(TextBoxParserTest, SelectionFirstThenTheRestAfterItAndThenBeforeIt) {
  const auto select = [&](const char* word, bool wholeWord) {
    QTextCursor cursor(box.document());
    cursor.setPosition(Text(box).indexOf(word));
    if (wholeWord) cursor.setPosition(cursor.position() + static_cast<int>(strlen(word)), QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
  };
  const std::string done = "The spelling check is complete.";
  const std::string asked =
      "asked: The selection has been checked.  Would you like to check the remainder of the document?";
  box.setPlainText("gaer is\na levr and camm\nthe tx");
  select("levr", true);
  TTextBoxParser parser(box, Latin());
  // The change makes the selection longer: the rest starts after the change, not inside it.
  Answer([&] { engine.Change("cam levr"); }, [&] { engine.Ignore(); }, [&] { engine.Ignore(); },
         [&] { engine.Ignore(); }, [&] { engine.Ignore(); });
  EXPECT_TRUE(engine.CheckSelectionThenRest(parser));
  EXPECT_EQ(dialog.Prompts, (TNames{"levr", "levr", "camm", "tx", "gaer"}));
  EXPECT_EQ(host.Messages, (TNames{asked, done}));
  EXPECT_EQ(Text(box), "gaer is\na cam levr and camm\nthe tx");

  // No: the check ends with the selection, without a completion message.
  dialog.Prompts.clear();
  host.Messages.clear();
  host.Yes = false;
  select("camm", true);
  Answer([&] { engine.Ignore(); });
  EXPECT_TRUE(engine.CheckSelectionThenRest(parser));
  EXPECT_EQ(dialog.Prompts, (TNames{"camm"}));
  EXPECT_EQ(host.Messages, (TNames{asked}));

  // Without a selection: from the caret to the end, then from the start up to the caret.
  dialog.Prompts.clear();
  host.Messages.clear();
  select("levr", false);
  Answer([&] { engine.Ignore(); }, [&] { engine.Ignore(); }, [&] { engine.Ignore(); }, [&] { engine.Ignore(); });
  EXPECT_TRUE(engine.CheckSelectionThenRest(parser));
  EXPECT_EQ(dialog.Prompts, (TNames{"levr", "camm", "tx", "gaer"}));
  EXPECT_EQ(host.Messages, (TNames{done}));
}

TEST_F(TextBoxParserTest, OneParserReadsTheTextsOfASequenceInTurnAndLetsGoOfTheBoxAfterEach) {
  // Line breaks of every kind; only the first and last texts need the user.
  const std::string texts[] = {"a levr\r\nturns", "the gear\rturns", "turns\n\nthe camm"};
  TTextBoxParser parser(box, "", Latin(), nullptr);
  int shows = 0;
  std::vector<QString> checked;
  Answer(
      [&] {
        EXPECT_EQ(parser.Position(), (TTextPos{2, 0}));
        engine.Change("lever");
      },
      [&] {
        EXPECT_EQ(parser.Position(), (TTextPos{4, 2}));
        EXPECT_EQ(box.textCursor().selectedText(), "camm");
        engine.Ignore();
      });
  ASSERT_TRUE(engine.BeginCheckSequence());
  for (const std::string& text : texts) {
    parser.Load(text, Latin(), [&] {
      ++shows;
      box.setPlainText(QString::fromStdString(text).replace("\r\n", "\n").replace('\r', '\n'));
    });
    EXPECT_TRUE(parser.SelectedText().empty());  // nothing of the text before is marked
    engine.Check(parser, amWholeText);
    checked.push_back(parser.Shown() ? Text(box) : QString::fromStdString(text));
    parser.Release();
    box.setPlainText("typed\nmeanwhile");  // no longer followed
    EXPECT_EQ(parser.LineCount(), 1);
  }
  engine.EndCheckSequence();
  EXPECT_EQ(dialog.Prompts, (TNames{"levr", "camm"}));
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(checked, (std::vector<QString>{"a lever\nturns", "the gear\rturns", "turns\n\nthe camm"}));
}

TEST_F(TextBoxParserTest, CountingWordsLeavesTheCaretWhereTheEndOfACheckWould) {
  box.setPlainText("the gaer turns a levr");
  const auto placeCaret = [&](int position) {
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(position);
    box.setTextCursor(cursor);
  };
  for (const auto& [end, expected] : {std::pair{epHome, 0}, {epOriginal, 9}}) {
    placeCaret(9);
    engine.EndCursorPosition = end;
    TTextBoxParser parser(box, Latin());
    const auto count = engine.CountWords(parser, amWholeText, true);
    EXPECT_EQ(count.words, 5);
    EXPECT_EQ(count.errors, 2);
    EXPECT_EQ(box.textCursor().position(), expected) << end;
    EXPECT_FALSE(box.textCursor().hasSelection());
  }
}
