// vktool view: a page in the page viewer, as a reader sees it, with its forms working. Each
// submission and each script event of a control is printed on standard output and shown under
// the page; each panel is announced there and shows its name and source.
// vktool view --events: off screen, the page is loaded and a script of clicks and keys is played
// on it; every event the viewer raises is printed, one line each.
#include "tools/vktool/ViewCommand.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "htmlviewer/qt/PageViewer.h"
#include "tools/vktool/ToolText.h"

namespace vktool {
namespace {

using htmlviewer::TPageViewer;

// Each line is read as Windows-1252, converted to UTF-8, made terminal-safe and flushed, so the
// events appear in the order they were raised.
void Say(const std::string& line) { std::cout << Shown(common::Win1252ToUtf8(line)) << std::endl; }

// A handler goes on each event of the viewer and of its TPageEvents, and each prints the event's
// name and fields as one line.
void ReportEvents(TPageViewer& viewer) {
  htmlviewer::TPageEvents& events = viewer.Events();
  events.OnParseBegin = [](std::string&) { Say("OnParseBegin"); };
  events.OnParseEnd = [] { Say("OnParseEnd"); };
  events.OnLink = [](const std::string& rel, const std::string& rev, const std::string& href) {
    Say("OnLink rel=" + rel + " rev=" + rev + " href=" + href);
  };
  events.OnInclude = [](const std::string& command, const std::vector<std::string>& params) {
    std::string line = "OnInclude " + command;
    for (const std::string& param : params) line += " " + param;
    Say(line);
    // The include handler answers with an empty string.
    return std::string();
  };
  events.OnSoundRequest = [](const std::string& source, int loop, bool terminate) {
    Say("OnSoundRequest src=" + source + " loop=" + std::to_string(loop) + (terminate ? " terminate" : ""));
  };
  events.OnScript = [](const std::string& name, const std::string& language, const std::string& script) {
    Say("OnScript name=" + name + " language=" + language + " length=" + std::to_string(script.size()));
  };
  events.OnProgress = [](htmlviewer::TProgressStage stage, int percent) {
    static const char* const stages[] = {"psStarting", "psRunning", "psEnding"};
    // The stage's integer value indexes the names, so only values 0..2 have a name.
    Say(std::string("OnProgress ") + stages[static_cast<int>(stage)] + " " + std::to_string(percent));
  };
  viewer.OnProcessing = [](bool on) { Say(on ? "OnProcessing on" : "OnProcessing off"); };
  viewer.OnHotSpotCovered = [](const std::string& url) { Say("OnHotSpotCovered " + url); };
  // The bool passed by reference is left as the viewer set it.
  viewer.OnHotSpotClick = [](const std::string& url, bool&) { Say("OnHotSpotClick " + url); };
  viewer.OnHistoryChange = [] { Say("OnHistoryChange"); };
  events.OnMeta = [](const std::string& httpEquiv, const std::string& name, const std::string& content) {
    Say("OnMeta http-equiv=" + httpEquiv + " name=" + name + " content=" + content);
  };
  viewer.OnMetaRefresh = [](int delay, const std::string& url) { Say("OnMetaRefresh " + std::to_string(delay) + " " + url); };
  viewer.OnImageClick = [](const htmlviewer::TImageObj&, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    Say("OnImageClick " + std::to_string(x) + "," + std::to_string(y));
  };
  viewer.OnImageOver = [](const htmlviewer::TImageObj&, Qt::KeyboardModifiers, int x, int y) {
    Say("OnImageOver " + std::to_string(x) + "," + std::to_string(y));
  };
  viewer.OnMouseDouble = [](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    Say("OnMouseDouble " + std::to_string(x) + "," + std::to_string(y));
  };
  viewer.OnRightClick = [](const htmlviewer::TRightClickParameters& p) {
    // The word is UTF-16, so it is turned into Windows-1252 to match what Say expects.
    Say("OnRightClick link=" + p.LinkURL + " word=" + common::Utf16ToWin1252(p.WordAtPoint));
  };
  viewer.OnFormSubmit = [](const htmlviewer::TFormSubmission& submission) {
    Say("OnFormSubmit " + submission.Method + " " + submission.Action);
  };
  viewer.OnLayoutError = [](const std::string& message) { Say("OnLayoutError " + message); };
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  // Press and double-click hold the button; release and move hold none, as after the button is let
  // go.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

QPoint ReadPoint(const std::string& text, TArgs& args) {
  int x = 0, y = 0;
  char comma = 0;
  std::istringstream in(text);
  // "12,40" gives (12, 40). "12;40" fails the comma check, and "12,40z" fails because input
  // remains after y.
  if (!(in >> x >> comma >> y) || comma != ',' || !in.eof()) throw args.UsageError();
  return {x, y};
}

// What has the keyboard focus: a link of the page, one of its controls, the page itself or nothing of it.
std::string FocusName(const TPageViewer& viewer) {
  // A focused link is checked first, because the widget with focus is then the viewer itself.
  if (const htmlviewer::TUrlTarget* link = viewer.FocusedLink()) return "link " + link->Url;
  const QWidget* focus = QApplication::focusWidget();
  if (focus == &viewer) return "page";
  return focus && viewer.isAncestorOf(focus) ? "control" : "none";
}

// One step of the script: "click:X,Y", "right:X,Y", "double:X,Y", "move:X,Y" (window points) or
// "key:NAME" (a key as Qt names it: Tab, Backtab, Return, End, Ctrl+A). A step that moves the
// keyboard focus prints where it went ("Focus link URL", "Focus control", "Focus page").
void Play(TPageViewer& viewer, const std::string& step, TArgs& args) {
  // Recorded before the step so that only a change of focus is printed.
  const std::string focusBefore = FocusName(viewer);
  const size_t colon = step.find(':');
  if (colon == std::string::npos) throw args.UsageError();
  const std::string kind = step.substr(0, colon), value = step.substr(colon + 1);
  Say("-- " + step);
  // Mouse points are sent to the viewport, so X,Y are relative to it.
  QWidget* window = viewer.viewport();
  if (kind == "key") {
    // Only the first key of a sequence is played: "Ctrl+A, B" sends Ctrl+A alone.
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(value));
    if (sequence.isEmpty()) throw args.UsageError();
    const QKeyCombination key = sequence[0];
    // With no focused widget, keys go to the viewer.
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &viewer;
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(focused, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(focused, &release);
  } else {
    const QPoint at = ReadPoint(value, args);
    const Qt::MouseButton button = kind == "right" ? Qt::RightButton : Qt::LeftButton;
    // Every mouse step starts with a move, so hover handling sees the pointer before any press;
    // "move" is just this.
    SendMouse(window, QEvent::MouseMove, at, Qt::NoButton);
    if (kind == "click" || kind == "right" || kind == "double") {
      SendMouse(window, QEvent::MouseButtonPress, at, button);
      SendMouse(window, QEvent::MouseButtonRelease, at, button);
    }
    // A double click follows press and release with a double-click event and a second release.
    if (kind == "double") {
      SendMouse(window, QEvent::MouseButtonDblClick, at, button);
      SendMouse(window, QEvent::MouseButtonRelease, at, button);
    } else if (kind != "click" && kind != "right" && kind != "move") {
      throw args.UsageError();
    }
  }
  // Lets the events queued by the step, focus changes among them, run before focus is compared.
  QApplication::processEvents();
  if (const std::string focus = FocusName(viewer); focus != focusBefore) Say("Focus " + focus);
}

// The first positional is the page and each later one a step of the script.
int RunEvents(TArgs& args) {
  // --root is taken first; otherwise Positionals would reject it as an unknown option.
  const std::string root = TakeServerRoot(args);
  const std::vector<std::string> words = args.Positionals();
  if (words.empty()) throw args.UsageError();
  // The platform has to be set before the QApplication below is built.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps references to argc and argv, so both live in this scope as long as app
  // does.
  int argc = 1;
  char name[] = "vktool";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  TPageViewer viewer;
  // A fixed size keeps each point of a script on the same spot of the layout from run to run.
  viewer.resize(760, 600);
  viewer.SetServerRoot(root);
  ReportEvents(viewer);
  viewer.show();
  viewer.activateWindow();
  viewer.setFocus();
  // Focus is settled before loading, so a step that moves it is compared against "page".
  QApplication::processEvents();
  viewer.LoadFile(std::filesystem::absolute(words[0]).string());
  QApplication::processEvents();
  // A bad step throws a usage error, and the steps after it are not played.
  for (size_t i = 1; i < words.size(); ++i) Play(viewer, words[i], args);
  // No event loop runs; the script's own processEvents calls are all the page gets.
  return 0;
}

}  // namespace

int RunView(TArgs& args) {
  // With --events, every remaining word goes to RunEvents.
  if (args.TakeFlag("--events")) return RunEvents(args);
  const std::string root = TakeServerRoot(args);
  // Taken after --root, so Expect sees only the page.
  const std::string page = args.Expect(1)[0];
  int argc = 1;
  char name[] = "vktool";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromStdString("vktool view " + page));
  // The layout and all widgets have the window as parent and are deleted with it.
  auto* layout = new QVBoxLayout(&window);
  auto* viewer = new htmlviewer::TPageViewer(&window);
  auto* report = new QLabel("Nothing submitted yet.", &window);
  report->setWordWrap(true);
  report->setTextFormat(Qt::PlainText);  // what a reader typed is shown as typed, markup and all
  report->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(viewer, 1);
  layout->addWidget(report);
  viewer->SetServerRoot(root);
  // Each result is UTF-16 and becomes UTF-8; results are joined with "&". For example, {"a=1",
  // "t=x\r\ny"} gives "a=1&t=x\n  y".
  viewer->OnFormSubmit = [report](const htmlviewer::TFormSubmission& submission) {
    std::string items;
    // A text area's lines stand under the submission, as plain lines.
    for (const std::u16string& item : submission.Results)
      items += (items.empty() ? "" : "&") + PlainLines(common::Utf16ToUtf8(item), "  ");
    const std::string line =
        "Submitted (" + common::Win1252ToUtf8(submission.Method + " " + submission.Action) + "): " + items;
    // The line goes to standard output and to the label below the page.
    std::cout << line << std::endl;
    report->setText(QString::fromStdString(line));
  };
  // Makes one handler per event kind; what is a string literal, so the captured pointer stays
  // valid.
  auto object = [report](const char* what) {
    return [report, what](const htmlviewer::TPageViewer::TObjectEvent& event) {
      const std::string line =
          std::string(what) + " " + common::Utf16ToUtf8(event.Name) + ": " + common::Win1252ToUtf8(event.Script);
      std::cout << line << std::endl;
      report->setText(QString::fromStdString(line));
    };
  };
  viewer->OnObjectClick = object("click");
  viewer->OnObjectFocus = object("focus");
  viewer->OnObjectBlur = object("blur");
  viewer->OnObjectChange = object("change");
  // A panel shows what it was made for: its name and source.
  viewer->OnPanelCreate = [](const std::string& name, const std::string& type, const std::string& source, QWidget* panel) {
    // The source follows the name only when it is not empty: "p1" with source "a.htm" shows "p1:
    // a.htm".
    const std::string text = common::Win1252ToUtf8(source.empty() ? name : name + ": " + source);
    std::cout << "panel " << common::Win1252ToUtf8(name) << " (" << common::Win1252ToUtf8(type) << ")" << std::endl;
    auto* label = new QLabel(QString::fromStdString(text), panel);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    auto* inside = new QVBoxLayout(panel);
    inside->setContentsMargins(2, 2, 2, 2);
    inside->addWidget(label);
  };
  viewer->LoadFile(std::filesystem::absolute(page).string());
  // The window is taller than the events mode viewer, which leaves room for the report label.
  window.resize(760, 640);
  window.show();
  // Runs until the window is closed, and returns the loop's result.
  return app.exec();
}

}  // namespace vktool
