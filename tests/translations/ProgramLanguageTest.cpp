// The program loads the translation of the first language the desktop asks for that it has, and
// Qt's own for its dialogs, from the folder the build and the install put them in.
#include <QCoreApplication>
#include <gtest/gtest.h>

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
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
