#pragma once
// What the editor needs from the desktop, as small interfaces: the window supplies Qt
// implementations, the tests scripted ones.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "images/Bitmap.h"
#include "questions/PrintedBank.h"

namespace editor {

namespace fs = std::filesystem;

enum class TMsgIcon { None, Information, Confirmation, Error };
// YesNoDefaultNo: Yes and No with No as the default button, for questions where Yes destroys work;
// YesNoCancelDefaultCancel likewise, where Yes and No both do something the user must choose.
enum class TMsgButtons { OK, YesNo, YesNoDefaultNo, YesNoCancel, YesNoCancelDefaultCancel };
enum class TMsgResult { OK, Yes, No, Cancel };

// Message boxes. Texts are UTF-8; closing a box without a button counts as Cancel (or No when
// the box has no Cancel button).
// The display the editor shows on.
class IScreen {
public:
  virtual ~IScreen() = default;
  // Bits per pixel: a display of 8 or fewer shows pictures reduced to its palette.
  virtual int ColorDepth() const = 0;
};

class IMessages {
public:
  virtual ~IMessages() = default;
  // A title left empty is the program's name.
  virtual TMsgResult Show(const std::string& text, TMsgIcon icon, TMsgButtons buttons, const std::string& title = {}) = 0;
  // A question whose buttons say what each does ("Open read-only"); gives the index of the button
  // chosen, or the last one's (which must change nothing) when the box is closed.
  virtual size_t Choose(const std::string& text, const std::vector<std::string>& buttons) = 0;
};

// One file dialog's settings. Filter is a list of description|pattern pairs separated by "|".
// Where a file dialog opens: where the user last left a dialog of the same title (InitialDir when
// there is no such folder), or InitialDir itself.
enum class TStartFolder { sfLastUsed, sfInitialDir };

struct TFileDialog {
  std::string Title;
  std::string Filter;
  std::string DefaultExt;  // "*.vk", or empty
  fs::path InitialDir;
  TStartFolder Start = TStartFolder::sfLastUsed;
};

class IFileDialogs {
public:
  virtual ~IFileDialogs() = default;
  // An existing file, or nothing when the user cancels.
  virtual std::optional<fs::path> OpenFile(const TFileDialog& dialog) = 0;
  // A file name to write; the dialog does not ask about replacing (the editor asks once it has
  // settled the extension). Nothing when the user cancels.
  virtual std::optional<fs::path> SaveFile(const TFileDialog& dialog) = 0;
  // A picture file, chosen in a dialog that previews pictures.
  virtual std::optional<fs::path> OpenPicture(const TFileDialog& dialog) = 0;
};

// A picture read for the picture box.
struct TLoadedPicture {
  images::TBitmap Bitmap;
  std::unique_ptr<images::TBitmap> Mask;  // set where the picture is transparent
  int Width() const { return Bitmap.Width(); }
  int Height() const { return Bitmap.Height(); }
};

class IPictureLoader {
public:
  virtual ~IPictureLoader() = default;
  // Throws common::Exception with a message for the user when the file cannot be shown.
  virtual std::shared_ptr<const TLoadedPicture> Load(const fs::path& path) = 0;
};

// BMP, GIF (its first frame), JPEG and PNG files through the program's own decoders.
class TFilePictureLoader : public IPictureLoader {
public:
  std::shared_ptr<const TLoadedPicture> Load(const fs::path& path) override;
};

// The preview page viewer.
class IPageViewer {
public:
  virtual ~IPageViewer() = default;
  virtual void SetServerRoot(const fs::path& root) = 0;
  virtual void LoadHtmlText(const std::string& html) = 0;  // Windows-1252 page text
  virtual void ClearDocument() = 0;
};

// Questions to print, in order; the print dialog's choices add an answer key and a name line.
struct TPrintDocument {
  std::string Title;  // the job's name and the pages' header
  std::vector<const questions::TMechQuestion*> Questions;
};

// The print dialog's choices that the editor keeps from one print to the next.
enum class TPageRange { prAllPages, prPages };
struct TPrintChoices {
  TPageRange Range = TPageRange::prAllPages;
  int FromPage = 1, ToPage = 1;  // of prPages
  questions::TPrintOptions Options;
  bool operator==(const TPrintChoices&) const = default;
};

// How a print command ended.
enum class TPrintOutcome { Printed, Cancelled, NothingInRange };
struct TPrintReport {
  TPrintOutcome Outcome = TPrintOutcome::Printed;
  int Pages = 0;      // of the document, as far as it was laid out
  int FromPage = 1;   // the first page asked for
  // Positions (from 0) in the document of the questions whose answers, or some of them, kept
  // their places in shuffled versions because an answer refers to the others.
  std::vector<size_t> KeptAnswers{};
  // Positions of the questions kept after the questions they point at, in shuffled versions.
  std::vector<size_t> KeptQuestions{};
};

// The printer: its own dialogs, then the pages printed with progress that the user can cancel.
class IPrinter {
public:
  virtual ~IPrinter() = default;
  // Whether the system lists a printer.
  virtual bool HasInstalledPrinter() = 0;
  // Whether a job can be written to a PDF file instead, with or without a printer.
  virtual bool CanPrintToFile() = 0;
  // Shows the print dialog as choices left it, and prints; choices then hold what the user chose in
  // the dialog (unchanged when it was cancelled). Throws common::Exception when printing fails.
  virtual TPrintReport Print(const TPrintDocument& document, TPrintChoices& choices) = 0;
  virtual void Setup() = 0;
};

// The spell checker, as the spelling commands use it: several texts, one after the other, are
// put into the text box and corrected there, as one run of checks.
class ISpellService {
public:
  virtual ~ISpellService() = default;
  // False when no check can run (the user has been told why).
  virtual bool BeginCheckSequence() = 0;
  // Checks text in the text box; gives the checked text. `name` says which text it is ("Question
  // 12, Answer C"), for the spelling dialog. `show` puts the text into the box (with its tab and
  // question): it runs when the check first stops in the text, so that texts with nothing to ask
  // about are checked without going through the window.
  virtual std::string CheckText(const std::string& text, const std::string& name, const std::function<void()>& show) = 0;
  virtual void EndCheckSequence() = 0;
  // The user cancelled the run: the remaining checks would return at once.
  virtual bool Cancelled() const = 0;
  // Another document replaces the open one: what Change All decided for the old one must not
  // change the new one unseen (what Ignore All ignores stays ignored).
  virtual void ForgetChangeAllPairs() = 0;
};

// A dialog that shows long work going on, with a bar and a Cancel button. Show and Update let the
// user's events through (the click on Cancel, which calls cancel, among them).
class IProgressView {
public:
  virtual ~IProgressView() = default;
  virtual void Show(const std::string& title, const std::function<void()>& cancel) = 0;
  virtual void Update(const std::string& text, int percent) = 0;
  virtual void Hide() = 0;
};

// A report to read at leisure and copy, such as what an import brought in. Texts are UTF-8.
class IReportView {
public:
  virtual ~IReportView() = default;
  virtual void ShowReport(const std::string& title, const std::string& text) = 0;
};

// The time that long work is measured by; tests set their own.
using TClock = std::function<std::chrono::steady_clock::time_point()>;

// A viewer that keeps the last page it was given; used until a page widget is shown.
class TPageKeeper : public IPageViewer {
public:
  void SetServerRoot(const fs::path& root) override { ServerRoot = root; }
  void LoadHtmlText(const std::string& html) override { Html = html; }
  void ClearDocument() override { Html.clear(); }
  fs::path ServerRoot;
  std::string Html;
};

}  // namespace editor
