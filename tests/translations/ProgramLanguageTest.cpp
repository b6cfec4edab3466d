// The program loads the translation of the first language the desktop asks for that it has, and
// Qt's own for its dialogs, from the folder the build and the install put them in.
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include "common/Translate.h"
#include "editor/qt/ProgramLanguage.h"

namespace {

const std::filesystem::path Folder = std::filesystem::path(DUZ_BIN) / "translations";

TEST(ProgramLanguage, EnglishOrAnUnknownLanguageLoadsNothing) {
  EXPECT_EQ("", editor::LoadProgramLanguage(Folder, {}).Code);
  EXPECT_EQ("", editor::LoadProgramLanguage(Folder, {"en_GB", "en", "de"}).Code);  // English comes first
  EXPECT_EQ("", editor::LoadProgramLanguage(Folder, {"xx_YY", "xx"}).Code);
}

TEST(ProgramLanguage, TheFirstLanguageWithATranslationIsLoadedWithQtsOwn) {
  ASSERT_TRUE(std::filesystem::exists(editor::TranslationFile(Folder, "de")));
  const editor::TProgramLanguage language = editor::LoadProgramLanguage(Folder, {"xx", "de_AT", "de", "fr"});
  EXPECT_EQ("de", language.Code);
  EXPECT_TRUE(language.QtDialogsTranslated);  // qtbase_de.qm of qt6-translations-l10n
  EXPECT_EQ("pt_BR", editor::LoadProgramLanguage(Folder, {"pt_BR", "pt"}).Code);
  // Qt has no Bokmål of its own: its Nynorsk serves the dialogs.
  EXPECT_TRUE(editor::LoadProgramLanguage(Folder, {"nb_NO", "nb"}).QtDialogsTranslated);
}

// Dates and times written without Qt follow the locale once the program asks for it.
TEST(ProgramLanguage, DatesAndTimesFollowTheLocale) {
  const int64_t moment = 1765700000;  // 14 December 2025, about 8 o'clock UTC
  const std::optional<common::TDateTimeText> iso = common::LocalDateTime(moment);
  ASSERT_TRUE(iso);
  EXPECT_EQ(iso->Date.size(), 10u);  // 2025-12-14 in the local time zone
  EXPECT_EQ(iso->Time.size(), 5u);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  editor::UseLocaleForDates();
  const std::optional<common::TDateTimeText> german = common::LocalDateTime(moment);
  common::SetDateTimeFormatter(nullptr);
  QLocale::setDefault(QLocale::c());
  ASSERT_TRUE(german);
  EXPECT_EQ(german->Date, QLocale(QLocale::German, QLocale::Germany)
                              .toString(QDateTime::fromSecsSinceEpoch(moment).date(), QLocale::ShortFormat)
                              .toStdString());
  EXPECT_NE(german->Date.find('.'), std::string::npos) << german->Date;  // "14.12.25"
  EXPECT_EQ(german->Time.substr(german->Time.size() - 3, 1), ":");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
