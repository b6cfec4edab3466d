#include "editor/qt/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/Translate.h"

namespace editor {

namespace {

// The program's and Qt's translations live as long as the program.
QTranslator& ProgramTranslator() {
  static QTranslator translator;
  return translator;
}

QTranslator& QtTranslator() {
  static QTranslator translator;
  return translator;
}

std::string TranslateText(const char* context, const char* source, const char* comment, int n) {
  return ProgramTranslator().translate(context, source, comment, n).toStdString();
}

// Installed into the application when there is one (the editor); vktool has none and reads its
// texts through common::Tr alone.
void Install(QTranslator& translator) {
  if (QCoreApplication::instance()) QCoreApplication::installTranslator(&translator);
}

std::optional<common::TDateTimeText> LocaleDateTime(int64_t seconds) {
  const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds);
  if (!moment.isValid()) return std::nullopt;
  const QLocale locale;
  return common::TDateTimeText{locale.toString(moment.date(), QLocale::ShortFormat).toStdString(),
                               locale.toString(moment.time(), QLocale::ShortFormat).toStdString()};
}

}  // namespace

void UseLocaleForDates() { common::SetDateTimeFormatter(LocaleDateTime); }

std::filesystem::path TranslationFile(const std::filesystem::path& folder, const std::string& code) {
  return folder / ("duzoruvuro_" + code + ".qm");
}

TProgramLanguage LoadProgramLanguage(const std::filesystem::path& folder, const std::vector<std::string>& codes) {
  TProgramLanguage language;
  for (const std::string& code : codes) {
    if (code == "en" || code.starts_with("en_")) break;  // English is the program's own
    // Exactly this file: Qt's load would otherwise try shorter names itself ("de_AT" finding "de").
    const std::filesystem::path file = TranslationFile(folder, code);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    if (!ProgramTranslator().load(QString::fromStdString(file.string()))) continue;
    language.Code = code;
    Install(ProgramTranslator());
    common::SetTranslator(TranslateText);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt ships no dialogs in Bokmål; its other written Norwegian, Nynorsk, reads closest.
    const QString bare = QString::fromStdString(code.substr(0, code.find('_')));
    language.QtDialogsTranslated = QtTranslator().load("qtbase_" + QString::fromStdString(code), qtFolder) ||
                                   QtTranslator().load("qtbase_" + bare, qtFolder) ||
                                   (bare == "nb" && QtTranslator().load("qtbase_nn", qtFolder));
    if (language.QtDialogsTranslated) Install(QtTranslator());
    break;
  }
  return language;
}

}  // namespace editor
