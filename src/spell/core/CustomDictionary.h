#pragma once
// A small writable word store that belongs to the user: added words (accepted), excluded words
// (rejected) and auto-correct pairs, kept in an open-addressing hash table over a heap of entries.
// The same class serves the user's custom dictionaries (".adu"), the learning and mapping
// dictionaries, and in-memory lists without a file.
//
// The user's words are never lost: saves are atomic, a failed save keeps the dictionary modified,
// a damaged file is refused rather than overwritten, and changes made by another program in the
// meantime are merged by replaying ours on top of them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace spell {

namespace fs = std::filesystem;

// The 119 bytes that open every custom dictionary: four CR LF lines and an empty line.
extern const std::string_view CustomDictionaryBanner;

constexpr size_t MaxCustomEntryLength = 500;  // word plus replacement
// The largest custom dictionary or word list read: a user's words fill a small part of it. A
// larger file, a pipe or a device named as a dictionary is not opened.
constexpr uint64_t MaxCustomDictionaryBytes = uint64_t{256} << 20;

class TCustomDictionary {
public:
  TCustomDictionary() = default;
  ~TCustomDictionary();  // saves pending changes
  TCustomDictionary(const TCustomDictionary&) = delete;
  TCustomDictionary& operator=(const TCustomDictionary&) = delete;

  // Takes the name when the file is a custom dictionary or could be created; an empty name makes
  // an in-memory dictionary. Answers whether the name was taken.
  bool SetFileName(const fs::path& name);
  const fs::path& FileName() const { return fileName_; }
  // Loads the file (on demand, also by every lookup) or saves and drops the content. A dictionary
  // whose save fails stays loaded so that nothing is lost.
  void SetLoaded(bool loaded);
  bool Loaded() const { return loaded_; }
  bool Modified() const { return modified_; }
  // A read-only dictionary is used but never written (for tools that must not touch the user's files).
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

  // Drops the content and pending changes without writing them (the file is being deleted).
  void Forget();
  // Writes pending changes. Answers false when they could not be written; they stay pending.
  bool Save();
  bool SaveAs(const fs::path& name);

  uint32_t AddedCount();
  uint32_t ExcludedCount();
  uint32_t AutoCorrectCount();
  std::string GetAdded(size_t index);
  std::string GetExcluded(size_t index);
  void GetAutoCorrect(size_t index, std::string& replacement, std::string& word);

  bool IsAdded(std::string_view word);
  // Loaded and without a single entry: a lookup needs no hash.
  bool HoldsNothing() const { return loaded_ && content_.entries == 0; }
  bool IsExcluded(std::string_view word);
  bool LookupAutoCorrect(std::string_view word, std::string& replacement);

  bool AddWord(std::string_view word);
  bool AddExcluded(std::string_view word);
  bool AddAutoCorrect(std::string_view word, std::string_view replacement);
  bool RemoveWord(std::string_view word);
  bool RemoveExcluded(std::string_view word);
  bool RemoveAutoCorrect(std::string_view word);
  void Clear();

  // The file image, and reading one (false for a foreign or damaged image, which changes nothing).
  std::string FileBytes() const;
  bool ReadFileBytes(std::string_view bytes);
  // Fills an in-memory dictionary with the lines of a plain word list as added words.
  void AddWordList(std::string_view text);

  uint32_t TableSize() const { return static_cast<uint32_t>(content_.hashSlots.size()); }
  size_t HeapSize() const { return content_.heap.size(); }

private:
  struct TContent {
    uint32_t added = 0, excluded = 0, autoCorrect = 0, entries = 0;
    std::vector<int32_t> hashSlots;  // 0 empty, -1 deleted, v > 0: entry text at heap offset v
    std::string heap;
  };
  struct TChange {
    bool add = true;
    char kind = 'I';
    std::string word, replacement;
  };
  struct TStamp {
    bool exists = false;
    fs::file_time_type time{};
    uintmax_t size = 0;
    bool operator==(const TStamp&) const = default;
  };

  bool LoadIfNeeded();
  bool Find(char kind, std::string_view word, int32_t& value, size_t& slot);
  std::string_view TextAt(int32_t value) const;
  void Rebuild(size_t size);
  bool EveryEntryReachable() const;
  void RecountFromSlots();
  bool InsertSlot(int32_t value);
  void HashInsert(int32_t value);
  bool AddEntry(char kind, std::string_view word, std::string_view replacement);
  bool RemoveEntry(char kind, std::string_view word);
  bool Change(bool add, char kind, std::string_view word, std::string_view replacement);
  uint32_t& CountOf(char kind);
  const std::vector<int32_t>& KindList(char kind);
  bool WriteTo(const fs::path& name);
  static TStamp StampOf(const fs::path& name);

  fs::path fileName_;
  bool loaded_ = false;
  bool modified_ = false;
  bool readOnly_ = false;
  TStamp stamp_;
  TContent content_;
  std::vector<TChange> changes_;  // in the order made, replayed when another writer saved first
  bool kindListsCurrent_ = false;
  std::vector<int32_t> addedList_, excludedList_, autoCorrectList_;
};

// The hash of a word for a table of `size` slots.
uint32_t CustomHash(std::string_view word, uint32_t size);

}  // namespace spell
