// The help router, the editor's help set-up and the help book with its search.
#include <gtest/gtest.h>

#include "common/Exception.h"
#include "editor/About.h"
#include "editor/EditorHelp.h"
#include "editor/HelpBook.h"
#include "support/TestSupport.h"

using namespace editor;
using namespace testsupport;

namespace {

// Records every call as one line of text.
class TRecordingHelpViewer : public IHelpViewer {
public:
  // Loads is what Load returns. LoadCalls counts the attempts, so a test can see that loading is
  // retried.
  bool Loads = true;
  int LoadCalls = 0;
  // Returned by MousePosition; it places pop-ups that have no recorded position.
  THelpPoint Mouse{7, 9};
  std::vector<std::string> Calls;
  // Every call to Load is counted, whether or not it succeeds.
  bool Load() override {
    ++LoadCalls;
    return Loads;
  }
  bool DisplayContents(const std::string& file) override { return Record("contents " + file); }
  bool DisplayIndex(const std::string& file, const std::string& keyword) override {
    return Record("index " + file + " [" + keyword + "]");
  }
  bool DisplayContext(const std::string& file, int64_t context) override {
    return Record("context " + file + " " + std::to_string(context));
  }
  bool DisplayPopup(const std::string& file, const THelpPopup& popup) override {
    return Record("popup [" + file + "] " + std::to_string(popup.Topic) + " at " + std::to_string(popup.Position.X) +
                  "," + std::to_string(popup.Position.Y));
  }
  bool CloseAll() override { return Record("close"); }
  // Records the command number and reports failure, so the router sees the older viewer as
  // unavailable.
  bool WinHelp(const std::string& file, uint32_t command, const THelpData&) override {
    Calls.push_back("winhelp " + file + " " + std::to_string(command));
    return false;  // there is no such viewer here
  }
  THelpPoint MousePosition() override { return Mouse; }

private:
  // Display calls report success, so the router treats each request as shown.
  bool Record(std::string call) {
    Calls.push_back(std::move(call));
    return true;
  }
};

// Puts x in the low 16 bits and y in the next 16, each as unsigned. For example, Packed(-5, 300)
// is 65531 + 300·65536 = 19726331, which the router decodes back to -5,300.
int64_t Packed(int16_t x, int16_t y) { return static_cast<uint16_t>(x) | (static_cast<int64_t>(static_cast<uint16_t>(y)) << 16); }

}  // namespace

TEST(HelpRouter, TheEditorsMenuOpensContentsAndAnEmptySearch) {
  TRecordingHelpViewer viewer;
  TEditorHelp help(viewer, "/prog");
  EXPECT_TRUE(help.MenuEnabled());
  help.Contents();
  help.Search();
  EXPECT_TRUE(help.Context(hcQuestionList));
  // 300 characters go in and the index request carries only the first 255.
  help.Router.HelpSearch(std::string(300, 'k'));  // keywords are cut to 255 characters
  ASSERT_EQ(viewer.Calls.size(), 4u);
  // The help file is the program folder, then Help, then a fixed file name.
  EXPECT_EQ(viewer.Calls[0], "contents /prog/Help/ZORido.chm");
  EXPECT_EQ(viewer.Calls[1], "index /prog/Help/ZORido.chm []");
  EXPECT_EQ(viewer.Calls[2], "context /prog/Help/ZORido.chm 1020");
  EXPECT_EQ(viewer.Calls[3], "index /prog/Help/ZORido.chm [" + std::string(255, 'k') + "]");
  EXPECT_EQ(help.Router.LastHelpFile(), "/prog/Help/ZORido.chm");
}

// When Load fails, the menu is off and Context reports false. Nothing reaches the viewer, and each
// request tries Load again.
TEST(HelpRouter, WithoutHelpTheMenuIsOffAndRequestsAreLeftAlone) {
  TRecordingHelpViewer viewer;
  viewer.Loads = false;
  TEditorHelp help(viewer, "/prog");
  EXPECT_FALSE(help.MenuEnabled());
  EXPECT_FALSE(help.Context(hcTextBox));
  help.Contents();
  EXPECT_TRUE(viewer.Calls.empty());
  EXPECT_GE(viewer.LoadCalls, 2) << "a later request tries again";
}

TEST(HelpRouter, PopupsUseTheRecordedPositionOnceThenTheMouse) {
  TRecordingHelpViewer viewer;
  THelpApplication app;
  app.HelpFile = "/prog/Help/Book.hlp";
  THelpRouter router(app, viewer);
  router.SetHelpType(htHTMLhelp);
  // Setting the position returns false but stores it for the next pop-up only.
  EXPECT_FALSE(app.HelpCommand(HELP_SETPOPUP_POS, {Packed(-5, 300), {}}));
  // The first pop-up uses the stored -5,300 and the second falls back to the mouse at 7,9.
  EXPECT_TRUE(app.HelpCommand(HELP_CONTEXTPOPUP, {42, {}}));
  EXPECT_TRUE(app.HelpCommand(HELP_CONTEXTPOPUP, {43, {}}));
  // Topic 0 gives a pop-up with an empty file name.
  EXPECT_TRUE(app.HelpCommand(HELP_CONTEXTPOPUP, {0, {}}));
  // Even with CHMPopupTopics cleared, topic 44 still goes to the CSHelp.txt file inside the book.
  router.CHMPopupTopics.clear();
  EXPECT_TRUE(app.HelpCommand(HELP_CONTEXTPOPUP, {44, {}}));
  // The .hlp name becomes .chm, with ::/CSHelp.txt appended for pop-ups.
  EXPECT_EQ(viewer.Calls, (std::vector<std::string>{"popup [/prog/Help/Book.chm::/CSHelp.txt] 42 at -5,300",
                                                    "popup [/prog/Help/Book.chm::/CSHelp.txt] 43 at 7,9",
                                                    "popup [] 0 at 7,9",
                                                    "popup [/prog/Help/Book.chm::/CSHelp.txt] 44 at 7,9"}));

  viewer.Calls.clear();
  // stMain turns pop-ups into context help, and the set-position command no longer returns true.
  router.ShowType = stMain;  // pop-ups become ordinary context help
  EXPECT_TRUE(app.HelpCommand(HELP_CONTEXTPOPUP, {42, {}}));
  EXPECT_FALSE(app.HelpCommand(HELP_SETPOPUP_POS, {Packed(1, 1), {}})) << "it becomes command 0, which does nothing";
  EXPECT_EQ(viewer.Calls, (std::vector<std::string>{"context /prog/Help/Book.chm 42"}));
}

// Contents and Finder both open the contents. Tab and partial key open the index with their
// keyword. Quit closes every window, and an unknown command returns false.
TEST(HelpRouter, CommandsMapToTheHelpWindow) {
  TRecordingHelpViewer viewer;
  THelpApplication app;
  app.HelpFile = "/h/A.chm";
  THelpRouter router(app, viewer);
  router.SetHelpType(htHTMLhelp);
  for (uint32_t command : {HELP_CONTENTS, HELP_FINDER}) app.HelpCommand(command, {});
  app.HelpCommand(HELP_TAB, {1, "gears"});
  app.HelpCommand(HELP_PARTIALKEY, {0, "cam"});
  app.HelpCommand(HELP_QUIT, {});
  EXPECT_FALSE(app.HelpCommand(99, {}));
  EXPECT_EQ(viewer.Calls, (std::vector<std::string>{"contents /h/A.chm", "contents /h/A.chm", "index /h/A.chm [gears]",
                                                    "index /h/A.chm [cam]", "close"}));
}

TEST(HelpRouter, HandlersFilesAndViewerChoice) {
  TRecordingHelpViewer viewer;
  THelpApplication app;
  app.HelpFile = "/h/App.chm";
  std::vector<uint32_t> before;
  // An application handler installed before the router, recording each command it sees.
  app.OnHelp = [&](uint32_t command, const THelpData&, bool& callHelp) {
    before.push_back(command);
    callHelp = command != HELP_QUIT;  // the old handler deals with Quit itself
    return true;
  };
  {
    // The router lives only in this block, so the handler it replaced can be checked afterwards.
    THelpRouter router(app, viewer);
    // Only one router may exist at a time; a second throws and names the rule.
    EXPECT_THROW(THelpRouter(app, viewer), common::Exception);
    try {
      THelpRouter second(app, viewer);
    } catch (const common::Exception& e) {
      EXPECT_STREQ(e.what(), "Multiple instances of THelpRouter are not allowed");
    }
    // The old handler turns off the call for Quit, so the command succeeds with no viewer call.
    EXPECT_TRUE(app.HelpCommand(HELP_QUIT, {}));
    EXPECT_TRUE(viewer.Calls.empty());

    // The older viewer, by default: the file's extension becomes ".hlp"; command 0 succeeds alone.
    EXPECT_FALSE(app.HelpCommand(HELP_CONTENTS, {}));
    EXPECT_TRUE(app.HelpCommand(0, {}));
    router.SetHelpType(htMixedMode);  // pop-ups stay with the older viewer
    // The active form's help file is used instead of the application's. Pop-ups go to WinHelp with
    // it, and context help goes to the .chm of the same name.
    app.ActiveFormHelpFile = [] { return std::string("/h/Dialog.hlp"); };
    app.HelpCommand(HELP_CONTEXTPOPUP, {5, {}});
    app.HelpCommand(HELP_CONTEXT, {5, {}});
    // The router's Helpfile takes precedence over the form's for the next context request.
    router.Helpfile = "/h/Other.chm";
    app.HelpCommand(HELP_CONTEXT, {6, {}});
    // A router handler that turns off the call: request 7 succeeds yet never reaches the viewer.
    router.OnHelp = [](uint32_t, const THelpData&, bool& callHelp) {
      callHelp = false;
      return true;
    };
    EXPECT_TRUE(app.HelpCommand(HELP_CONTEXT, {7, {}}));
    EXPECT_EQ(viewer.Calls, (std::vector<std::string>{"winhelp /h/App.hlp 3", "winhelp /h/Dialog.hlp 8",
                                                      "context /h/Dialog.chm 5", "context /h/Other.chm 6"}));
  }
  // With the router destroyed, commands reach the old handler again, and a new router can be
  // built.
  before.clear();
  app.HelpCommand(HELP_CONTENTS, {});  // the router is gone: the old handler is back
  EXPECT_EQ(before, std::vector<uint32_t>{HELP_CONTENTS});
  THelpRouter again(app, viewer);  // and a new router may be made
}

namespace {

// A temporary help folder: a contents file, four pages, a contexts file and a pop-up file.
struct THelpFolder {
  TTempDir dir;
  THelpFolder() {
    // A "#" line is skipped. Indentation sets the level, and "Too deep" is indented further than
    // one level below "Gears".
    WriteFile(dir / "Contents.txt",
              "# the book\nGetting started = start.htm\n  Gears = gears.htm#top\n      Too deep = deep.htm\n"
              "Pictures = pictures.htm\n");
    WriteFile(dir / "start.htm", "<html><title>x</title><body><p>Open a <b>question</b> file &amp; gear.</p></body></html>");
    WriteFile(dir / "gears.htm", "<p>Gears gears gearing. A question about teeth.</p><script>var question;</script>");
    WriteFile(dir / "deep.htm", "<p>Nothing</p>");
    WriteFile(dir / "pictures.htm", "<P>Add a picture to a question; thumbnail size &lt;200&gt;.</P>");
    // Spacing around the numbers and the "=" varies, and parsing must tolerate it.
    WriteFile(dir / "Contexts.txt", "1020 = start.htm#list\n 1090 =gears.htm\n");
    // Each ".topic N" line starts a pop-up, whose text runs to the next topic.
    WriteFile(dir / "CSHelp.txt", ".topic 5\n\nThe list of questions.\nClick one.\n.topic 6\nOther\n");
  }
};

// Keeps only each hit's page, in ranking order.
std::vector<std::string> Pages(const std::vector<THelpHit>& hits) {
  std::vector<std::string> pages;
  for (const THelpHit& hit : hits) pages.push_back(hit.Page);
  return pages;
}

}  // namespace

TEST(HelpBook, ContentsContextsAndPopups) {
  THelpFolder folder;
  const THelpBook book = THelpBook::Load(folder.dir.path());
  // Four entries: the "#" line is not one.
  ASSERT_EQ(book.Contents().size(), 4u);
  EXPECT_EQ(book.Contents()[1].Title, "Gears");
  EXPECT_EQ(book.Contents()[1].Target, "gears.htm#top");
  EXPECT_EQ(book.Contents()[1].Level, 1);
  EXPECT_EQ(book.Contents()[2].Level, 2) << "a level deeper than the one above is brought up";
  EXPECT_EQ(book.Contents()[3].Level, 0);
  EXPECT_EQ(book.ContextTarget(1020), "start.htm#list");
  EXPECT_EQ(book.ContextTarget(1090), "gears.htm");
  // A context with no entry gives an empty target.
  EXPECT_EQ(book.ContextTarget(1), "");
  // The blank line after the topic line and the trailing newline are not part of the text.
  EXPECT_EQ(book.PopupText(5), "The list of questions.\nClick one.");
  EXPECT_EQ(book.PopupText(6), "Other");
  EXPECT_EQ(book.PopupText(7), "");
}

TEST(HelpBook, SearchFindsPagesHoldingEveryWordBestFirst) {
  THelpFolder folder;
  const THelpBook book = THelpBook::Load(folder.dir.path());
  // "gear" in the title and three times in the text of the Gears page beats once in Getting started.
  EXPECT_EQ(Pages(book.Search("GEAR")), (std::vector<std::string>{"gears.htm", "start.htm"}));
  // Every word must occur. "thumb" matches "thumbnail", and only the pictures page holds both
  // words.
  EXPECT_EQ(Pages(book.Search("question thumb")), (std::vector<std::string>{"pictures.htm"}));
  // Script contents are not indexed, and "&amp;" counts as the character it stands for, not as a
  // word.
  EXPECT_EQ(Pages(book.Search("var")), std::vector<std::string>{}) << "scripts are not text";
  EXPECT_EQ(Pages(book.Search("amp")), std::vector<std::string>{}) << "entities are characters";
  EXPECT_EQ(Pages(book.Search("200")), (std::vector<std::string>{"pictures.htm"}));
  // A query of only spaces and punctuation finds nothing.
  EXPECT_TRUE(book.Search("  ,;").empty());
  EXPECT_TRUE(book.Search("camshaft").empty());
  // A hit carries its page's title from the contents.
  EXPECT_EQ(book.Search("teeth")[0].Title, "Gears");
}

TEST(HelpBook, MissingOrBadFilesAreNamed) {
  THelpFolder folder;
  WriteFile(folder.dir / "Contents.txt", "Start = start.htm\nno equals sign here\n");
  try {
    THelpBook::Load(folder.dir.path());
    ADD_FAILURE() << "a bad line was accepted";
  } catch (const common::Exception& e) {
    // The error names the file and the line; the equals sign is what is missing.
    EXPECT_STREQ(e.what(), "Contents.txt, line 2: \"Title = page.htm\" was expected.");
  }
  WriteFile(folder.dir / "Contents.txt", "Start = missing.htm\n");
  // A contents line naming a missing page fails the load, as does a missing folder.
  EXPECT_THROW(THelpBook::Load(folder.dir.path()), common::Exception);
  EXPECT_THROW(THelpBook::Load(folder.dir / "nowhere"), common::Exception);
}

// Every context the editor uses must map to a page in the installed help. When the target has a
// "#", the page must hold a matching name attribute.
TEST(HelpBook, TheInstalledHelpCoversEveryContextAndItsPagesExist) {
  const fs::path folder = BuiltProgram("Help");
  const THelpBook book = THelpBook::Load(folder);
  for (int64_t context : {hcMainWindow, hcToolBar, hcQuestionList, hcFilter, hcTopics, hcCorrectAnswer, hcPicture,
                          hcTextTabs, hcTextBox, hcPreview, hcAbout}) {
    const std::string target = book.ContextTarget(context);
    ASSERT_FALSE(target.empty()) << context;
    const std::string page = target.substr(0, target.find('#'));
    const std::string html = ReadFile(folder / page);
    if (target.find('#') != std::string::npos)
      EXPECT_NE(html.find("name=\"" + target.substr(target.find('#') + 1) + "\""), std::string::npos) << target;
  }
  // The installed index must find each of these phrases.
  for (const char* words : {"thumbnail", "spelling dictionary", "print", "keyboard shortcuts", "vk file"})
    EXPECT_FALSE(book.Search(words).empty()) << words;
}

TEST(About, TheVersionLineShowsThreeNumbers) {
  // A four-part version shows its first three parts, and a three-part version shows as it is.
  // Every malformed form gives an empty text.
  EXPECT_EQ(VersionText("1.0.1.7"), "1.0.1");
  EXPECT_EQ(VersionText("2.10.3"), "2.10.3");
  for (const char* bad : {"", "1.0", "1..2", "x.1.2", "1.2.70000"}) EXPECT_EQ(VersionText(bad), "") << bad;
  EXPECT_EQ(VersionLine().rfind("Question Editor- version ", 0), 0u);
  // The prefix checked above is 25 characters long, so what follows it must be a valid version.
  EXPECT_NE(VersionText(VersionLine().substr(25)), "") << VersionLine();
  // The splash picture must be found in the built program's folder.
  EXPECT_TRUE(fs::exists(SplashPicturePath(BuiltProgram(""))));
}
