#include "spell/core/DictionaryListController.h"

#include <algorithm>
#include <cstring>

#include "common/Translate.h"
#include "spell/CheckTestSupport.h"

namespace {

using spell::TDictionaryListController;

struct TListFixture : spelltest::TCheckFixture {
  TListFixture() {
    list.OnNotice = [&](const std::string& text) { notices.push_back(text); };
    list.OnConfirm = [&](const std::string&, const std::string&) { return answer; };
    checker.Configure(config);
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const auto& entry : list.Entries) captions.push_back(entry.caption + (entry.checked ? "+" : ""));
    std::sort(captions.begin(), captions.end());
    return captions;
  }
  int Index(const std::string& caption) {
    for (size_t i = 0; i < list.Entries.size(); ++i)
      if (list.Entries[i].caption == caption) return static_cast<int>(i);
    return -1;
  }
  TDictionaryListController list{checker, config};
  std::vector<std::string> notices;
  bool answer = true;
};

TEST(DictionaryListController, NewRenameAndDeleteKeepTheWordsAndTellTheUser) {
  TListFixture f;
  f.checker.Dictionaries().ActiveCustom()->AddWord("gaer");  // not yet written
  f.list.Fill();
  EXPECT_EQ(f.Captions(), (std::vector<std::string>{"user.adu+"}));

  ASSERT_TRUE(f.list.New("Physics"));
  EXPECT_EQ(f.Captions(), (std::vector<std::string>{"Physics.adu+", "user.adu+"}));
  EXPECT_EQ(f.list.Selected, f.Index("Physics.adu"));
  EXPECT_TRUE(f.list.New("physics.txt"));  // only selects it
  EXPECT_EQ(f.list.Entries.size(), 2u);
  EXPECT_FALSE(f.list.New("a:b"));

  // Renaming the dictionary in use: the configuration follows and the unsaved word goes along.
  ASSERT_TRUE(f.list.Rename(f.Index("user.adu"), "Mine"));
  EXPECT_EQ(f.config.ActiveCustomDictionary(), "Mine.adu");
  EXPECT_FALSE(f.list.Rename(f.Index("Physics.adu"), "Mine"));  // the name is taken
  spell::TCustomDictionary renamed;
  ASSERT_TRUE(renamed.SetFileName(f.dir / "Mine.adu"));
  EXPECT_TRUE(renamed.IsAdded("gaer"));
  EXPECT_FALSE(std::filesystem::exists(f.dir / "user.adu"));
  EXPECT_EQ(f.notices.size(), 2u);  // the refused name, and the renamed dictionary in use

  // Deleting it: asked first; then another dictionary receives added words and the user is told.
  f.answer = false;
  f.list.Delete(f.Index("Mine.adu"));
  EXPECT_TRUE(std::filesystem::exists(f.dir / "Mine.adu"));
  f.answer = true;
  f.list.Delete(f.Index("Mine.adu"));
  EXPECT_FALSE(std::filesystem::exists(f.dir / "Mine.adu"));
  EXPECT_EQ(f.config.ActiveCustomDictionary(), "Physics.adu");
  ASSERT_EQ(f.notices.size(), 3u);
  EXPECT_NE(f.notices.back().find("Physics.adu"), std::string::npos);
}

// The notices are in the program's language, the names put in after the translation.
TEST(DictionaryListController, NoticesGoThroughTheTranslations) {
  TListFixture f;
  f.list.Fill();
  common::SetTranslator([](const char* context, const char* source, const char*, int) {
    return std::strcmp(context, "DictionaryListController") == 0 ? std::string("[de] ") + source : std::string();
  });
  f.list.New("a:b");
  f.list.Delete(f.Index("user.adu"));
  common::SetTranslator(nullptr);
  EXPECT_EQ(f.notices, (std::vector<std::string>{
                           "[de] \"a:b\" cannot be the name of a dictionary.",
                           "[de] No custom dictionary is in use now: words cannot be added until you create or tick one."}));
}

TEST(DictionaryListController, TheIgnoreAllListIsShownOnlyOnceItHoldsWords) {
  TListFixture f;
  f.list.Fill();
  EXPECT_FALSE(f.list.Entries.front().ignoreAll);
  f.checker.Dictionaries().IgnoreAll().AddWord("levr");
  f.list.Fill();
  ASSERT_TRUE(f.list.Entries.front().ignoreAll);
  f.list.Select(0);
  EXPECT_TRUE(f.list.EditEnabled);
  EXPECT_FALSE(f.list.DeleteEnabled);
  f.list.SetChecked(0, false);
  EXPECT_TRUE(f.list.Entries.front().checked);

  // Unticking the dictionary in use leaves none to add words to, and says so.
  f.list.SetChecked(f.Index("user.adu"), false);
  EXPECT_EQ(f.config.ActiveCustomDictionary(), "");
  EXPECT_EQ(f.notices.size(), 1u);
}

// Each action of the dialog is one change of the settings: announced once, with a reload of the
// dictionaries, also when it changes both the list and the dictionary in use, or only the words.
TEST(DictionaryListController, EachActionAnnouncesOneChange) {
  TListFixture f;
  f.checker.Dictionaries().ActiveCustom()->AddWord("gaer");  // so that its file is written
  f.list.Fill();
  std::vector<bool> announced;
  f.config.OnChanged = [&](bool reload) { announced.push_back(reload); };
  const std::vector<bool> once{true};
  const auto after = [&](const std::function<void()>& action) {
    announced.clear();
    action();
    return announced;
  };
  EXPECT_EQ(after([&] { f.list.New("Physics"); }), once);
  EXPECT_EQ(after([&] { f.list.Rename(f.Index("user.adu"), "Mine"); }), once);  // the one in use
  EXPECT_EQ(after([&] { f.list.SetChecked(f.Index("Mine.adu"), false); }), once);
  f.list.OnEdit = [](spell::TCustomDictionary& dictionary, bool) { dictionary.AddWord("cog"); };
  EXPECT_EQ(after([&] { f.list.Edit(f.Index("Physics.adu")); }), once);
  EXPECT_EQ(after([&] { f.list.Delete(f.Index("Physics.adu")); }), once);
}

}  // namespace

namespace {

TEST(DictionaryListController, AWordProcessorsListsAreUsedOrNotAndOpenedButNeverDeleted) {
  namespace fs = std::filesystem;
  TListFixture f;
  testsupport::WriteFile(f.dir / "office.dic", "gaer\n");
  const std::string office = (f.dir / "office.dic").string(), gone = (f.dir / "gone.dic").string();
  f.config.WordProcessorDictionaries = [&] { return std::vector<std::string>{office, gone}; };
  std::vector<fs::path> opened;
  f.list.OnOpenFile = [&](const fs::path& file) { opened.push_back(file); };
  f.list.Fill();
  const int at = f.Index("office.dic");
  ASSERT_GE(at, 0);
  EXPECT_FALSE(f.list.Entries[at].checked);

  f.list.SetChecked(at, true);
  EXPECT_EQ(f.config.WordProcessorLists(), std::vector<std::string>{office});
  f.list.SetChecked(f.Index("gone.dic"), true);  // a list that is not there is not used
  EXPECT_EQ(f.config.WordProcessorLists(), std::vector<std::string>{office});

  f.list.Select(at);
  EXPECT_TRUE(f.list.EditEnabled);
  EXPECT_FALSE(f.list.DeleteEnabled);
  f.list.Delete(at);
  EXPECT_TRUE(fs::exists(office));
  f.list.Edit(at);
  EXPECT_EQ(opened, std::vector<fs::path>{office});
  f.list.SetChecked(at, false);
  EXPECT_TRUE(f.config.WordProcessorLists().empty());
}

}  // namespace
