// vktool: the question editor's work from the command line.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

#include "common/DesktopLanguage.h"
#include "common/ProgramFolders.h"
#include "common/Translate.h"
#include "tools/vktool/DiffCommand.h"
#include "tools/vktool/HtmlCommands.h"
#include "tools/vktool/ImageCommands.h"
#include "tools/vktool/MarkCommand.h"
#include "tools/vktool/QuestionCommands.h"
#include "tools/vktool/ResultsCommands.h"
#ifdef DUZ_HAVE_QT
#include "editor/qt/ProgramLanguage.h"
#include "tools/vktool/RenderCommands.h"
#include "tools/vktool/ViewCommand.h"
#endif
#include "tools/vktool/SpellCommands.h"
#include "tools/vktool/ToolArgs.h"
#include "tools/vktool/ToolText.h"

namespace vktool {
namespace {

// Each row pairs a command name with one way of calling it and the function that runs it. A name
// may fill several rows, one per form, but main stops at the first row whose name matches, so only
// that row's function is ever called. The rows under DUZ_HAVE_QT exist only in builds with Qt;
// without it those names are reported as unknown commands.
const TCommandEntry Commands[] = {
    {"info", "info FILE.vk [--json] [--salvage]", RunInfo},
    {"info", "info --results FILE.vk", RunInfo},
    {"preview", "preview FILE.vk N", RunPreview},
    {"document", "document FILE.vk [--only 2,5]", RunDocument},
    {"export", "export FILE.vk --only 2,5 -o OUT.vk", RunExport},
    {"export", "export FILE.vk --format moodle-xml|gift|aiken|qti12|qti21|web [--only 2,5] [--images DIR] -o OUT", RunExport},
    {"import", "import FILE.vk|FILE.xml|FILE.gift|FILE.txt|FILE.zip... [--images DIR] [--skip-repeats] -o OUT.vk", RunImport},
    {"bank", "bank compile SOURCE.txt -o OUT.vk", RunBank},
    {"diff", "diff A.vk B.vk [--json]", RunDiff},
    {"results", "results TEST.json MARKS.csv [--json] [--bank FILE.vk] [--no-record]", RunResults},
    {"html", "html tokens FILE.html", RunHtml},
#ifdef DUZ_HAVE_QT
    {"layout", "layout PAGE.html --width W [--height H] [--root DIR] [--fake-fonts]", RunLayout},
    {"render", "render PAGE.html --width W [--height H] [--root DIR] -o OUT.png", RunRender},
    {"print", "print FILE.vk|PAGE.html [--only 2,5] [--answer-key | --answer-key-only] [--name-line] [--versions N [--shuffle questions|answers|both|none] [--seed S] [--first-as-bank]] [--keys-at-end] [--answer-sheet [--pupil-digits N]] [--from N --to M] [--grayscale] [--root DIR] -o OUT.pdf", RunPrint},
    {"find", "find PAGE.html --width W [--match-case] [--root DIR] TEXT", RunFind},
    {"select", "select PAGE.html --width W --from X,Y --to X,Y [--root DIR]", RunSelect},
    {"view", "view PAGE.html [--root DIR]", RunView},
    {"view", "view --events PAGE.html [click:X,Y|double:X,Y|right:X,Y|move:X,Y|key:NAME]... [--root DIR]", RunView},
#endif
    {"dict", "dict compile WORDLIST -o NAME.adm [--title TEXT] [--language CODE|ID] [--fit [--stems DIC]]", RunDict},
    {"dict", "dict expand WORDS.dic RULES.aff [-o WORDLIST]", RunDict},
    {"dict", "dict lookup NAME.adm WORD...", RunDict},
    {"dict", "dict info NAME.adm", RunDict},
    {"dict", "dict words NAME.adu", RunDict},
    {"spell", "spell [--dict-dir DIR] [--language CODE] [--ranking design|typing] [FILE|-]", RunSpell},
    {"spell", "spell --bank FILE.vk [--dict-dir DIR] [--language CODE] [--ranking design|typing]", RunSpell},
    {"suggest", "suggest [--dict-dir DIR] [--language CODE] [--ranking design|typing] WORD...", RunSuggest},
    {"mark", "mark TEST.json SCAN.pdf|SCAN.png|SCAN.jpg|SCAN.tif... [-o MARKS.csv] [--pages PAGES.csv] [--review DIR] [--dpi N]", RunMark},
    {"image", "image info FILE", RunImage},
    {"image", "image decode FILE -o OUT.ppm [--frame N]", RunImage},
    {"image", "image reduce FILE --screen-bits 4|8 -o OUT.ppm", RunImage},
};

// Prints one line per row in table order, so a command with several forms, such as dict, shows
// once for each form.
void PrintUsage(std::ostream& out) {
  out << common::Tr("vktool", "usage: vktool COMMAND ...") << "\n";
  for (const TCommandEntry& command : Commands) out << "  vktool " << command.synopsis << "\n";
}

// The usage of one command, every form of it: shown for --help and after a mistake in a call.
// Empty when there is no such command.
std::string CommandUsage(std::string_view name) {
  // The first matching row is put under "usage: vktool" and each later one goes on its own line
  // below it. For example, "view" gives two lines, the second starting with the indented "vktool".
  std::string usage;
  for (const TCommandEntry& command : Commands)
    if (name == command.name)
      usage += usage.empty()
                   ? common::Args(common::Tr("vktool", "usage: vktool %1", "%1 is how to call a command"),
                                  {command.synopsis})
                   : "\n" + common::Args(common::Tr("vktool", "       vktool %1",
                                                    "another way to call the command, under \"usage: vktool %1\" "
                                                    "and lined up with it"),
                                         {command.synopsis});
  return usage;
}

// Starts at 2 because argv[1] is the command name, and it scans every later argument. A "--help"
// or "-h" anywhere, even after file names, therefore asks for help.
bool AsksForHelp(int argc, char** argv) {
  for (int i = 2; i < argc; ++i)
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) return true;
  return false;
}

}  // namespace
}  // namespace vktool

int main(int argc, char** argv) {
  using namespace vktool;
  // A file grown past the size limit is a failed write, as on a full disk: the target stays intact
  // and the temporary file goes, where the signal would end the program before either.
  std::signal(SIGXFSZ, SIG_IGN);
#ifdef DUZ_HAVE_QT
  // Translations are loaded before any Tr call below, so the usage text and error messages come
  // out in the desktop's language.
  editor::LoadProgramLanguage(common::ProgramFolders().Data / "translations", common::DesktopLanguages(std::getenv));
#endif
  // With no command, the usage goes to the error stream and exits with 2. Asking for help
  // explicitly prints the same list to standard output and exits with 0.
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "help")) {
    PrintUsage(argc < 2 ? std::cerr : std::cout);
    return argc < 2 ? 2 : 0;
  }
  // Built once and used twice: for --help and, through TArgs, for the running command.
  const std::string usage = CommandUsage(argv[1]);
  // An unknown command has an empty usage, so --help after it falls through to the unknown-command
  // error below.
  if (AsksForHelp(argc, argv) && !usage.empty()) {
    std::cout << usage << "\n";
    return 0;
  }
  for (const TCommandEntry& command : Commands) {
    if (std::strcmp(argv[1], command.name) != 0) continue;
    // The command sees only the arguments after its own name; the program name and the command
    // name are left out.
    TArgs args(std::vector<std::string>(argv + 2, argv + argc), usage);
    try {
      return command.run(args);
    } catch (const EUsage& e) {
      std::cerr << "vktool: " << Shown(e.what()) << "\n";
      return 2;
    } catch (const std::exception& e) {
      std::cerr << Shown(common::UserMessage(e)) << "\n";
      return 1;
    }
  }
  // The unknown name passes through Shown before it is printed, and the full command list follows
  // it.
  std::cerr << "vktool: " << common::Args(common::Tr("vktool", "unknown command \"%1\""), {Shown(argv[1])}) << "\n";
  PrintUsage(std::cerr);
  return 2;
}
