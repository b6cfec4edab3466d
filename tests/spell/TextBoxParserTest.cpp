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

}  // namespace

TEST_F(TextBoxParserTest, ReplacesThroughTheBoxSoThatItsUndoTakesTheChangeBack) {
  box.setPlainText(QString::fromUtf8("the gaer\nturns a levr caf\xC3\xA9"));
  TTextBoxParser parser(box);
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

TEST_F(TextBoxParserTest, EditsWhileTheDialogWaitsMoveTheWordWithTheText) {
  box.setPlainText("the gaer turns\na levr");
  TTextBoxParser parser(box);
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

TEST_F(TextBoxParserTest, ASelectionIsCheckedUpToItsEnd) {
  box.setPlainText("gaer levr\ncamm");
  QTextCursor selection(box.document());
  selection.setPosition(5);
  selection.setPosition(14, QTextCursor::KeepAnchor);
  box.setTextCursor(selection);
  TTextBoxParser parser(box);
  Answer([&] { engine.Ignore(); }, [&] { engine.Ignore(); });
  engine.Check(parser, amSelection);
  EXPECT_EQ(dialog.Prompts, (TNames{"levr", "camm"}));
}
