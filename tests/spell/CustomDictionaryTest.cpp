/*
 * Tests the custom dictionary's file format and hash table. Added words, excluded words and
 * auto-correct pairs share one table of slots that point into a heap of entries, each a kind
 * letter followed by zero-terminated text. Files are read and written back byte for byte, and
 * writers sharing a file are merged on save. Damaged or foreign files are refused or left
 * untouched. Tables written elsewhere, hostile ones included, are built with Image and read
 * through ReadFileBytes.
 */
#include "spell/core/CustomDictionary.h"

#include <gtest/gtest.h>

#include "common/ByteStream.h"
#include "support/TestSupport.h"

using namespace spell;
using testsupport::ReadFile;
using testsupport::TTempDir;
using testsupport::WriteFile;

namespace {

// A file image with the given table size and slots over the given heap.
std::string Image(uint32_t tableSize, const std::vector<int32_t>& slots, const std::string& heap) {
  std::string out(CustomDictionaryBanner);
  out += std::string("\0\x1A", 2);
  common::TByteWriter writer(out);
  // The four counts (added, excluded, auto-correct, entries) are written as 1 whatever the heap
  // holds, and the slots are taken as given, so their number need not match tableSize.
  for (int i = 0; i < 4; ++i) writer.WriteU32(1);
  writer.WriteU32(tableSize);
  for (const int32_t slot : slots) writer.WriteI32(slot);
  writer.WriteU32(static_cast<uint32_t>(heap.size()));
  out += heap;
  return out;
}

}  // namespace

TEST(CustomDictionary, StoresTheThreeKindsInTheFileFormat) {
  TTempDir dir;
  const auto path = dir / "user.adu";
  {
    TCustomDictionary dictionary;
    ASSERT_TRUE(dictionary.SetFileName(path));
    EXPECT_TRUE(dictionary.AddWord("Duzoruvuro"));
    EXPECT_TRUE(dictionary.AddExcluded("color"));
    EXPECT_TRUE(dictionary.AddAutoCorrect("teh", "the"));
    EXPECT_FALSE(dictionary.AddWord("teh"));  // a word has one entry, whatever its kind
    EXPECT_FALSE(dictionary.AddWord(""));
    EXPECT_TRUE(dictionary.Modified());
    ASSERT_TRUE(dictionary.Save());
    EXPECT_FALSE(dictionary.Modified());
  }
  const std::string bytes = ReadFile(path);
  // The banner fills the first 119 bytes and the separator the next two, so the counts start at
  // offset 121.
  ASSERT_EQ(bytes.substr(0, 119), CustomDictionaryBanner);
  EXPECT_EQ(bytes.substr(119, 2), std::string("\0\x1A", 2));
  common::TByteReader reader(std::string_view(bytes).substr(121));
  EXPECT_EQ(reader.ReadU32(), 1u);   // added
  EXPECT_EQ(reader.ReadU32(), 1u);   // excluded
  EXPECT_EQ(reader.ReadU32(), 1u);   // auto-correct
  EXPECT_EQ(reader.ReadU32(), 3u);   // entries
  // Three entries fit the smallest table of 251 slots; the slots are skipped because where each
  // entry lands depends on its hash.
  EXPECT_EQ(reader.ReadU32(), 251u); // slots
  reader.ReadBytes(4 * 251);
  // The heap is 28 bytes: I, Duzoruvuro and a zero make 12, E, color and a zero make 7, and A,
  // teh, zero, the, zero make 9, in the order they were added.
  EXPECT_EQ(reader.ReadU32(), 28u);
  EXPECT_EQ(reader.ReadBytes(28), std::string_view("IDuzoruvuro\0Ecolor\0Ateh\0the\0", 28));
  EXPECT_TRUE(reader.AtEnd());

  TCustomDictionary again;
  ASSERT_TRUE(again.SetFileName(path));
  EXPECT_TRUE(again.IsAdded("Duzoruvuro"));
  EXPECT_FALSE(again.IsAdded("duzoruvuro"));
  EXPECT_TRUE(again.IsExcluded("color"));
  EXPECT_FALSE(again.IsAdded("color"));
  std::string replacement;
  EXPECT_TRUE(again.LookupAutoCorrect("teh", replacement));
  EXPECT_EQ(replacement, "the");
  EXPECT_EQ(again.GetAdded(0), "Duzoruvuro");
  std::string word;
  again.GetAutoCorrect(0, replacement, word);
  EXPECT_EQ(word + ">" + replacement, "teh>the");
  EXPECT_EQ(again.FileBytes(), bytes);  // read and written byte for byte
}

TEST(CustomDictionary, GrowsAtAQuarterFullAndNeverReusesHeap) {
  TCustomDictionary dictionary;
  // 62 entries stay within a quarter of 251 (62.75); the 63rd passes it and the table grows to
  // 509.
  for (int i = 0; i < 62; ++i) ASSERT_TRUE(dictionary.AddWord("word" + std::to_string(i)));
  EXPECT_EQ(dictionary.TableSize(), 251u);
  dictionary.AddWord("word62");
  EXPECT_EQ(dictionary.TableSize(), 509u);
  for (int i = 0; i < 63; ++i) EXPECT_TRUE(dictionary.IsAdded("word" + std::to_string(i)));

  const size_t heap = dictionary.HeapSize();
  EXPECT_TRUE(dictionary.RemoveWord("word5"));
  EXPECT_FALSE(dictionary.IsAdded("word5"));
  // A removed entry's heap bytes are not reused: adding the word back appends a new entry, so the
  // heap only grows.
  EXPECT_TRUE(dictionary.AddWord("word5"));
  EXPECT_GT(dictionary.HeapSize(), heap);
  EXPECT_EQ(dictionary.AddedCount(), 63u);

  // A pair of 250 and 250 characters is taken; one with 251 in the replacement is refused.
  EXPECT_TRUE(dictionary.AddAutoCorrect(std::string(250, 'a'), std::string(250, 'b')));
  EXPECT_FALSE(dictionary.AddAutoCorrect(std::string(250, 'c'), std::string(251, 'b')));
}

TEST(CustomDictionary, DeletedSlotsCannotMakeInsertionLoop) {
  TCustomDictionary dictionary;
  // 2000 add-and-remove cycles churn one table. A later insert and lookup must still finish, and
  // the table keeps its 251 slots because only one word is live at a time.
  for (int round = 0; round < 2000; ++round) {
    const std::string word = "w" + std::to_string(round);
    ASSERT_TRUE(dictionary.AddWord(word));
    ASSERT_TRUE(dictionary.RemoveWord(word));
  }
  EXPECT_TRUE(dictionary.AddWord("last"));
  EXPECT_TRUE(dictionary.IsAdded("last"));
  EXPECT_FALSE(dictionary.IsAdded("w7"));
  EXPECT_EQ(dictionary.TableSize(), 251u);
}

TEST(CustomDictionary, TwoWritersKeepEachOthersWords) {
  TTempDir dir;
  const auto path = dir / "shared.adu";
  TCustomDictionary first, second;
  ASSERT_TRUE(first.SetFileName(path));
  first.AddWord("common");
  ASSERT_TRUE(first.Save());
  ASSERT_TRUE(second.SetFileName(path));
  EXPECT_TRUE(second.IsAdded("common"));

  EXPECT_TRUE(first.AddWord("alpha"));
  EXPECT_TRUE(first.RemoveWord("common"));
  EXPECT_TRUE(first.AddExcluded("common"));  // removed, then added back as another kind
  EXPECT_TRUE(second.AddWord("beta"));
  ASSERT_TRUE(first.Save());
  // second read the file before first saved, so its save meets a changed file and must keep
  // first's words as well as its own.
  ASSERT_TRUE(second.Save());  // the file changed under it: its changes are merged

  TCustomDictionary check;
  ASSERT_TRUE(check.SetFileName(path));
  EXPECT_TRUE(check.IsAdded("alpha"));
  EXPECT_TRUE(check.IsAdded("beta"));
  EXPECT_TRUE(check.IsExcluded("common"));
  EXPECT_TRUE(second.IsAdded("alpha"));  // the merged content is what the writer now holds
}

TEST(CustomDictionary, NeverLosesWordsToAFailedOrDamagedFile) {
  TTempDir dir;
  // A foreign file is refused; a damaged body is not read, and so never saved over.
  WriteFile(dir / "foreign.adu", std::string(200, 'x'));
  TCustomDictionary foreign;
  EXPECT_FALSE(foreign.SetFileName(dir / "foreign.adu"));

  // The image declares 251 slots but carries 250, so the body read after the slots does not line
  // up with its header.
  const std::string damaged = Image(251, std::vector<int32_t>(250, 0), "Iword\0") + "";
  WriteFile(dir / "damaged.adu", damaged);
  {
    TCustomDictionary dictionary;
    ASSERT_TRUE(dictionary.SetFileName(dir / "damaged.adu"));
    // SetFileName still succeeds on a damaged body; only Loaded and the refused AddWord show it.
    EXPECT_FALSE(dictionary.AddWord("new"));
    EXPECT_FALSE(dictionary.Loaded());
  }
  EXPECT_EQ(ReadFile(dir / "damaged.adu"), damaged);

  // Something in the way of the save: the words stay, still marked for saving.
  TCustomDictionary dictionary;
  const auto path = dir / "user.adu";
  ASSERT_TRUE(dictionary.SetFileName(path));
  dictionary.AddWord("precious");
  // A folder sitting at the dictionary's own path makes the save fail.
  fs::create_directories(path / "in the way");
  EXPECT_FALSE(dictionary.Save());
  EXPECT_TRUE(dictionary.Modified());
  dictionary.SetLoaded(false);  // cannot save, so nothing is dropped
  EXPECT_TRUE(dictionary.IsAdded("precious"));
  // Once the folder is gone, the same unsaved word can be written.
  fs::remove_all(path);
  EXPECT_TRUE(dictionary.Save());
  TCustomDictionary check;
  ASSERT_TRUE(check.SetFileName(path));
  EXPECT_TRUE(check.IsAdded("precious"));
}

TEST(CustomDictionary, SurvivesHostileTables) {
  TTempDir dir;
  struct TCase {
    const char* name;
    std::string image;
    bool loads;
  } cases[] = {
      {"one slot", Image(1, {1}, std::string("Iword\0", 6)), true},
      {"two slots", Image(2, {1, -1}, std::string("Iword\0", 6)), true},
      {"no slots", Image(0, {}, ""), true},
      {"slot past the heap", Image(251, std::vector<int32_t>(251, 99), std::string("Iword\0", 6)), false},
      {"unknown kind", Image(1, {1}, std::string("Zword\0", 6)), false},
      {"unterminated", Image(1, {1}, std::string("Iword", 5)), false},
      {"pair without replacement", Image(1, {1}, std::string("Aword\0", 6)), false},
      {"huge table", Image(0x40000000, {}, ""), false},
  };
  // Slot values are heap offsets plus one, with 0 for an empty slot. The refused cases point past
  // the 6-byte heap, use a kind letter other than I, E or A, lack the final zero, give A with no
  // replacement, or declare 0x40000000 slots.
  for (const TCase& c : cases) {
    TCustomDictionary dictionary;
    EXPECT_EQ(dictionary.ReadFileBytes(c.image), c.loads) << c.name;
    if (!c.loads) continue;
    EXPECT_EQ(dictionary.IsAdded("word"), c.image.find("Iword") != std::string::npos) << c.name;
    // Tables loaded with 0, 1 or 2 slots must still grow to take 100 more words.
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(dictionary.AddWord("extra" + std::to_string(i))) << c.name;
  }
}

TEST(CustomDictionary, FindsEveryEntryOfATableItDidNotWrite) {
  // "word" stored one slot past where probing starts, and "dup" held twice.
  const std::string heap("Iword\0Idup\0", 11);
  std::vector<int32_t> slots(251, 0);
  // Probing starts at CustomHash and steps by hash % 97 + 1, so the slot one past the start is on
  // the path only when that step is 1; the word must be found anyway.
  slots[(CustomHash("word", 251) + 1) % 251] = 1;
  slots[CustomHash("dup", 251)] = 7;
  // The one heap entry at offset 6 sits in two slots on dup's path: it counts once, and one
  // removal clears it.
  slots[(CustomHash("dup", 251) + 1 + CustomHash("dup", 251) % 97) % 251] = 7;
  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.ReadFileBytes(Image(251, slots, heap)));
  EXPECT_TRUE(dictionary.IsAdded("word"));
  EXPECT_TRUE(dictionary.IsAdded("dup"));
  EXPECT_EQ(dictionary.AddedCount(), 2u);
  EXPECT_TRUE(dictionary.RemoveWord("dup"));
  EXPECT_FALSE(dictionary.IsAdded("dup"));
}

TEST(CustomDictionary, AFullTableIsLoadedAQuarterFull) {
  // Every slot live and reachable: each missed lookup would otherwise probe the whole table.
  std::string heap;
  std::vector<int32_t> slots(509, 0);
  // Places each word the way a double-hashed insert would, so all 509 slots end up live.
  for (int i = 0; i < 509; ++i) {
    const std::string word = "w" + std::to_string(i);
    uint32_t slot = CustomHash(word, 509);
    const uint32_t step = slot % 97 + 1;
    while (slots[slot] != 0) slot = (slot + step) % 509;
    slots[slot] = static_cast<int32_t>(heap.size() + 1);
    heap += "I" + word + std::string(1, '\0');
  }
  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.ReadFileBytes(Image(509, slots, heap)));
  // More than four times 509 slots, so the loaded entries fill no more than a quarter.
  EXPECT_GT(dictionary.TableSize(), 4u * 509);
  EXPECT_EQ(dictionary.AddedCount(), 509u);
  for (int i = 0; i < 509; i += 50) EXPECT_TRUE(dictionary.IsAdded("w" + std::to_string(i)));
  EXPECT_FALSE(dictionary.IsAdded("missing"));
}

TEST(CustomDictionary, InMemoryDictionariesWorkAndAreNeverSaved) {
  TCustomDictionary memory;
  EXPECT_TRUE(memory.AddWord("ignored"));
  EXPECT_TRUE(memory.IsAdded("ignored"));
  EXPECT_FALSE(memory.Save());
  // Lines split at CR LF or LF, empty lines are skipped and trailing space is dropped: three words
  // plus ignored make 4.
  memory.AddWordList("one\r\ntwo\n\nthree ");
  EXPECT_TRUE(memory.IsAdded("three"));
  EXPECT_EQ(memory.AddedCount(), 4u);
}
