#include <cstring>

#include <gtest/gtest.h>
#include "common/Translate.h"

namespace {

// A translation that reorders the arguments and spells the count in words, as a German one might.
std::string German(const char* context, const char* source, const char*, int n) {
  if (!std::strcmp(context, "Test") && !std::strcmp(source, "%1 of the %2")) return "von %2 das %1.";
  if (!std::strcmp(source, "%n questions")) return n == 1 ? "%n Frage" : "%n Fragen";
  return {};
}

TEST(Translate, EnglishUnlessATranslatorIsInstalledAndArgumentsFollowTheTranslation) {
  EXPECT_EQ("5 of the 21", common::Args(common::Tr("Test", "%1 of the %2"), {"5", "21"}));
  EXPECT_EQ("3 questions", common::Tr("Test", "%n questions", nullptr, 3));
  EXPECT_EQ("100%", common::Args("100%", {"x"}));           // a lone % is a percent sign
  EXPECT_EQ("%2 and a", common::Args("%2 and %1", {"a"}));  // an argument not given stays as written
  common::SetTranslator(German);
  EXPECT_EQ("von 21 das 5.", common::Args(common::Tr("Test", "%1 of the %2"), {"5", "21"}));
  EXPECT_EQ("3 Fragen", common::Tr("Test", "%n questions", nullptr, 3));
  EXPECT_EQ("Untranslated", common::Tr("Test", "Untranslated"));
  common::SetTranslator(nullptr);
  EXPECT_EQ("%1 of the %2", common::Tr("Test", "%1 of the %2"));
}

}  // namespace
