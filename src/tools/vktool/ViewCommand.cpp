// vktool view: a page in the page viewer, as a reader sees it, with its forms working. Each
// submission and each script event of a control is printed on standard output and shown under
// the page; each panel is announced there and shows its name and source.
#include "tools/vktool/ViewCommand.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <filesystem>
#include <iostream>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "htmlviewer/qt/PageViewer.h"
#include "tools/vktool/ToolText.h"

namespace vktool {

int RunView(TArgs& args) {
  const std::string root = TakeServerRoot(args);
  const std::string page = args.Expect(1)[0];
  int argc = 1;
  char name[] = "vktool";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromStdString("vktool view " + page));
  auto* layout = new QVBoxLayout(&window);
  auto* viewer = new htmlviewer::TPageViewer(&window);
  auto* report = new QLabel("Nothing submitted yet.", &window);
  report->setWordWrap(true);
  report->setTextFormat(Qt::PlainText);  // what a reader typed is shown as typed, markup and all
  report->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(viewer, 1);
  layout->addWidget(report);
  viewer->SetServerRoot(root);
  viewer->OnFormSubmit = [report](const htmlviewer::TFormSubmission& submission) {
    std::string items;
    // A text area's lines stand under the submission, as plain lines.
    for (const std::u16string& item : submission.Results)
      items += (items.empty() ? "" : "&") + PlainLines(common::Utf16ToUtf8(item), "  ");
    const std::string line =
        "Submitted (" + common::Win1252ToUtf8(submission.Method + " " + submission.Action) + "): " + items;
    std::cout << line << std::endl;
    report->setText(QString::fromStdString(line));
  };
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
  window.resize(760, 640);
  window.show();
  return app.exec();
}

}  // namespace vktool
