/*
 * Keeps the user's words in a file image made of a signature, four counts, a table of int32 slots
 * and a heap of entries, each a kind byte ('I', 'E' or 'A'), the word with a NUL and, for 'A', the
 * replacement with a NUL. Lookups and inserts hash the word with CustomHash and probe with a step
 * taken from the first slot; removals leave a -1 marker that probes pass over. Loading is lazy:
 * lookups and changes go through LoadIfNeeded, and changes mark the dictionary modified and, when
 * it has a file, are logged in order. Save writes the image atomically or, when the file's stamp
 * shows another writer, reloads it, replays the log and writes that.
 */
#include "spell/core/CustomDictionary.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <set>

#include "common/ByteStream.h"
#include "common/Exception.h"
#include "common/Files.h"

namespace spell {

const std::string_view CustomDictionaryBanner =
    "Duzoruvuro user dictionary file 4.0\r\n"
    "(C) Orvane. All rights reserved.\r\n"
    "http://www.orvane.example\r\n"
    "spell@orvane.test\r\n"
    "\r\n";

namespace {

constexpr size_t SignatureSize = 120;  // banner and a zero byte; the 0x1A after it is not compared
// One byte past the signature, so CheckFile needs that much of the file but compares only the
// signature.
constexpr size_t HeaderSize = 121;
// Ascending sizes the table may take: growth picks from here, and a loaded table of any other size
// is rebuilt to one of them.
constexpr uint32_t TablePrimes[] = {251,      509,      1021,      2039,      4093,      8191,
                                    16381,    32749,    65521,     131071,    262139,    524287,
                                    1048573,  2097143,  4194301,   8388593,   16777213,  33554393,
                                    67108859, 134217689, 268435399, 536870909, 1073741789, 2147483647};

std::string Signature() {
  std::string signature(CustomDictionaryBanner);
  signature.push_back('\0');
  return signature;
}

// The first listed size above `size` (or the largest).
uint32_t NextTableSize(uint64_t size) {
  // Example: a size of 1000 gives 1021; a size at or above the last entry gives the last entry, so
  // growth stops there.
  for (const uint32_t prime : TablePrimes)
    if (prime > size) return prime;
  return TablePrimes[std::size(TablePrimes) - 1];
}

bool IsListedTableSize(uint64_t size) {
  return std::find(std::begin(TablePrimes), std::end(TablePrimes), size) != std::end(TablePrimes);
}

// A file name is usable when it can be read as a dictionary, or created when it is missing.
bool CanCreate(const fs::path& name) {
  // O_EXCL makes the open fail when the name exists, so success shows a new file can be made
  // there; the probe file is removed at once.
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(name.c_str());
  return true;
}

enum class TFileCheck { Missing, Valid, Invalid };

TFileCheck CheckFile(const fs::path& name) {
  std::error_code ec;
  // symlink_status reports a link itself, so a dangling link is not treated as missing and goes on
  // to the read below.
  if (!fs::exists(fs::symlink_status(name, ec))) return CanCreate(name) ? TFileCheck::Missing : TFileCheck::Invalid;
  std::string head;
  try {
    uint64_t size = 0;
    head = common::ReadRegularFileHead(name, HeaderSize, MaxCustomDictionaryBytes, size);
  } catch (const common::Exception&) {
    return TFileCheck::Invalid;  // a pipe, a device, a folder or a file too large to be one
  }
  // A file shorter than the header is refused even when its bytes so far match.
  if (head.size() != HeaderSize) return TFileCheck::Invalid;
  return head.compare(0, SignatureSize, Signature()) == 0 ? TFileCheck::Valid : TFileCheck::Invalid;
}

}  // namespace

uint32_t CustomHash(std::string_view word, uint32_t size) {
  // Below 2 the factor's modulus size - 1 would be zero; every word then hashes to slot 0.
  if (size < 2) return 0;
  uint64_t result = 0, factor = 31415;
  for (const char c : word) {
    // The running hash stays below size and the factor below 2^32, so the product fits in 64 bits.
    result = (static_cast<unsigned char>(c) + result * factor) % size;
    factor = factor * 27183 % (size - 1);
  }
  return static_cast<uint32_t>(result);
}

TCustomDictionary::~TCustomDictionary() {
  // The result of this save is not reported.
  if (modified_) Save();
}

bool TCustomDictionary::SetFileName(const fs::path& name) {
  // Refused only when the file exists but is not a dictionary, or is missing and cannot be
  // created; nothing changes then.
  if (!name.empty() && CheckFile(name) == TFileCheck::Invalid) return false;
  const bool wasLoaded = loaded_;
  // Unloading saves pending changes under the old name first; if that fails the dictionary stays
  // loaded and the old name is kept, so the changes are not moved to the new file.
  SetLoaded(false);
  if (loaded_) return false;  // pending changes could not be saved under the old name
  fileName_ = name;
  // Reloads from the new file; that may fail and leave the dictionary unloaded with the new name
  // taken.
  if (wasLoaded) SetLoaded(true);
  return true;
}

void TCustomDictionary::SetLoaded(bool loaded) {
  if (loaded == loaded_) return;
  if (!loaded) {
    // A failed save returns with everything still loaded and modified, so unloading never drops
    // unsaved words.
    if (modified_ && !Save()) return;
    content_ = {};
    changes_.clear();
    kindListsCurrent_ = false;
    modified_ = false;
    loaded_ = false;
    return;
  }
  // Without a file name the dictionary is in-memory and loads with no read.
  if (fileName_.empty()) {
    loaded_ = true;
    return;
  }
  switch (CheckFile(fileName_)) {
    case TFileCheck::Invalid:
      return;
    case TFileCheck::Missing:
      content_ = {};
      stamp_ = {};
      loaded_ = true;
      modified_ = true;  // the file is created at the next save
      return;
    case TFileCheck::Valid:
      break;
  }
  // Taken before the read, so a write by another program during the read makes the stamps differ
  // and sends Save down the merge path.
  const TStamp stamp = StampOf(fileName_);
  try {
    // A body that cannot be read keeps the dictionary unloaded: it must not be saved over.
    if (!ReadFileBytes(common::ReadRegularFile(fileName_, MaxCustomDictionaryBytes))) return;
  } catch (const common::Exception&) {
    return;
  }
  stamp_ = stamp;
  loaded_ = true;
}

bool TCustomDictionary::LoadIfNeeded() {
  if (!loaded_) SetLoaded(true);
  return loaded_;
}

bool TCustomDictionary::ReadFileBytes(std::string_view bytes) {
  TContent content;
  try {
    common::TByteReader reader(bytes);
    // A short image throws ETruncated, caught below; that and a wrong signature leave the current
    // content untouched.
    if (reader.ReadBytes(SignatureSize) != Signature()) return false;
    reader.ReadU8();
    for (int i = 0; i < 4; ++i) reader.ReadU32();  // the counts are recomputed from the slots
    const uint32_t tableSize = reader.ReadU32();
    // Checked before resizing, so a damaged count cannot ask for more slots than the remaining
    // bytes hold at 4 per slot.
    if (tableSize > reader.Remaining() / 4) return false;
    content.hashSlots.resize(tableSize);
    for (int32_t& slot : content.hashSlots) slot = reader.ReadI32();
    const uint32_t heapSize = reader.ReadU32();
    content.heap = std::string(reader.ReadBytes(heapSize));
  } catch (const common::ETruncated&) {
    return false;
  }
  // Every live slot must point at a whole entry of a known kind.
  for (const int32_t value : content.hashSlots) {
    // Any other value is the heap index of the entry's text, whose kind byte sits at value - 1.
    if (value == 0 || value == -1) continue;
    if (value < 1 || static_cast<size_t>(value) > content.heap.size()) return false;
    const char kind = content.heap[value - 1];
    // The word must end in a NUL inside the heap, and an auto-correct entry needs a second NUL for
    // its replacement.
    const size_t end = content.heap.find('\0', value);
    if (end == std::string::npos) return false;
    if (kind == 'A' && content.heap.find('\0', end + 1) == std::string::npos) return false;
    if (kind != 'I' && kind != 'E' && kind != 'A') return false;
  }
  content_ = std::move(content);
  changes_.clear();
  kindListsCurrent_ = false;
  modified_ = false;
  RecountFromSlots();
  // A table this program did not write may be too full for quick lookups (every miss would probe
  // it all), hide entries from the probing or hold a word twice; such a table is rebuilt, so that
  // it is at most a quarter full and every entry listed can also be found.
  const size_t size = content_.hashSlots.size();
  // Example: 300 entries in 1021 slots fill it past a quarter (1200 >= 1021), so the table is
  // rebuilt at NextTableSize(1200) = 2039.
  if (4ull * content_.entries >= size && content_.entries != 0) {
    Rebuild(NextTableSize(4ull * content_.entries));
  } else if (size != 0 && (!IsListedTableSize(size) || !EveryEntryReachable())) {
    // size - 1 makes NextTableSize return the size itself when it is listed, so an unreachable
    // entry is fixed at the same size; an unlisted size moves to the next listed one above it.
    Rebuild(NextTableSize(size - 1));
  }
  // Counted again because Rebuild keeps only the first entry of a duplicated word.
  RecountFromSlots();
  return true;
}

bool TCustomDictionary::EveryEntryReachable() const {
  const auto size = static_cast<uint32_t>(content_.hashSlots.size());
  // Probe chains in a table this sparse are short; a file that makes them long gets rebuilt
  // rather than checked for a time that grows with the square of its size.
  uint64_t budget = 16ull * size + 1024;
  for (uint32_t at = 0; at < size; ++at) {
    const int32_t value = content_.hashSlots[at];
    if (value <= 0) continue;
    const std::string_view text = TextAt(value);
    uint32_t slot = CustomHash(text, size);
    // The same step rule as Find and InsertSlot; the probe here must retrace theirs, or this check
    // would pass a table Find cannot search.
    const uint32_t step = slot % 97 + 1;
    // The probe must reach this slot before an empty slot or another entry of the same text.
    for (uint32_t probes = 0;; ++probes) {
      if (slot == at) break;
      if (--budget == 0) return false;
      const int32_t other = content_.hashSlots[slot];
      // Find stops at an empty slot or at an earlier entry of the same text, so either means this
      // entry is unreachable; probes >= size ends a cycle that never visits it, which can happen
      // when the step and the size share a factor.
      if (probes >= size || other == 0 || (other > 0 && TextAt(other) == text)) return false;
      slot = (slot + step) % size;
    }
  }
  return true;
}

void TCustomDictionary::RecountFromSlots() {
  // Only live slots count, so deleted markers and heap bytes no slot points at are left out.
  content_.added = content_.excluded = content_.autoCorrect = content_.entries = 0;
  for (const int32_t value : content_.hashSlots) {
    if (value <= 0) continue;
    ++content_.entries;
    ++CountOf(content_.heap[value - 1]);
  }
}

std::string TCustomDictionary::FileBytes() const {
  std::string out = Signature();
  // The byte after the signature; readers skip it.
  out.push_back('\x1A');
  common::TByteWriter writer(out);
  writer.WriteU32(content_.added);
  writer.WriteU32(content_.excluded);
  writer.WriteU32(content_.autoCorrect);
  writer.WriteU32(content_.entries);
  writer.WriteU32(static_cast<uint32_t>(content_.hashSlots.size()));
  // Deleted markers are written as they are, so probe chains survive a save and reload.
  for (const int32_t slot : content_.hashSlots) writer.WriteI32(slot);
  writer.WriteU32(static_cast<uint32_t>(content_.heap.size()));
  writer.WriteBytes(content_.heap);
  return out;
}

std::string_view TCustomDictionary::TextAt(int32_t value) const {
  const std::string_view heap(content_.heap);
  const size_t end = heap.find('\0', value);
  return heap.substr(value, end - value);
}

bool TCustomDictionary::Find(char kind, std::string_view word, int32_t& value, size_t& slot) {
  if (!LoadIfNeeded() || content_.hashSlots.empty()) return false;
  const auto size = static_cast<uint32_t>(content_.hashSlots.size());
  slot = CustomHash(word, size);
  // Example: a word hashed to slot 200 steps by 200 % 97 + 1 = 7, probing 200, 207, 214 and on,
  // wrapping at the table size.
  const uint32_t step = slot % 97 + 1;
  // Ends at the first empty slot; deleted markers are passed, so entries inserted past them are
  // still found.
  for (uint32_t probes = 0; probes <= size; ++probes) {
    value = content_.hashSlots[slot];
    if (value == 0) return false;
    // A match of another kind ends the search with false; '*' accepts any kind, and slot is left
    // on the entry for RemoveEntry.
    if (value > 0 && TextAt(value) == word) return kind == '*' || content_.heap[value - 1] == kind;
    slot = (slot + step) % size;
  }
  Rebuild(size);  // every slot was live or deleted: drop the deleted markers
  return false;
}

void TCustomDictionary::Rebuild(size_t size) {
  // Offsets are gathered in slot order before the table is cleared; the heap is kept, so removed
  // entries stay in it unreferenced.
  std::vector<int32_t> live;
  for (const int32_t value : content_.hashSlots)
    if (value > 0) live.push_back(value);
  content_.hashSlots.assign(size, 0);
  // A word held twice (only a foreign file can do that) keeps its first entry.
  std::set<std::string_view> seen;
  // The views in seen point into the heap, which does not change here.
  for (const int32_t value : live)
    if (seen.insert(TextAt(value)).second) InsertSlot(value);
}

bool TCustomDictionary::InsertSlot(int32_t value) {
  const auto size = static_cast<uint32_t>(content_.hashSlots.size());
  uint32_t slot = CustomHash(TextAt(value), size);
  const uint32_t step = slot % 97 + 1;
  // A deleted slot is reused only when it is the first one tried.
  if (content_.hashSlots[slot] > 0) {
    uint32_t probes = 0;
    do {
      slot = (slot + step) % size;
      if (++probes > size) return false;
    } while (content_.hashSlots[slot] != 0);
  }
  content_.hashSlots[slot] = value;
  return true;
}

void TCustomDictionary::HashInsert(int32_t value) {
  // Grows once entries reach a quarter of the slots; AddEntry has already counted this entry, so
  // an empty table grows here to 251.
  if (4ull * content_.entries >= content_.hashSlots.size()) Rebuild(NextTableSize(content_.hashSlots.size()));
  if (InsertSlot(value)) return;
  // Deleted markers filled every free slot: clear them, and grow when that is not enough.
  Rebuild(content_.hashSlots.size());
  if (!InsertSlot(value)) {
    Rebuild(NextTableSize(content_.hashSlots.size()));
    InsertSlot(value);
  }
}

bool TCustomDictionary::AddEntry(char kind, std::string_view word, std::string_view replacement) {
  if (!LoadIfNeeded()) return false;
  if (word.empty() || word.size() + replacement.size() > MaxCustomEntryLength) return false;
  // The heap ends each text with a NUL, so a word or replacement holding one is refused.
  if (word.find('\0') != std::string_view::npos || replacement.find('\0') != std::string_view::npos) return false;
  int32_t value = 0;
  size_t slot = 0;
  // A word present under any kind is refused, so no word is held twice.
  if (Find('*', word, value, slot)) return false;
  const size_t entrySize = 1 + word.size() + 1 + (kind == 'A' ? replacement.size() + 1 : 0);
  // Slot values are int32 heap offsets, so the heap must stay below INT32_MAX.
  if (content_.heap.size() + entrySize >= static_cast<size_t>(INT32_MAX)) return false;
  // Example: with a heap of 10 bytes the kind byte goes at index 10 and the word at 11, which is
  // the slot value.
  const auto newValue = static_cast<int32_t>(content_.heap.size() + 1);
  content_.heap.push_back(kind);
  content_.heap.append(word);
  content_.heap.push_back('\0');
  if (kind == 'A') {
    content_.heap.append(replacement);
    content_.heap.push_back('\0');
  }
  ++content_.entries;
  ++CountOf(kind);
  // Counts are raised first because HashInsert's growth test reads entries.
  HashInsert(newValue);
  kindListsCurrent_ = false;
  return true;
}

bool TCustomDictionary::RemoveEntry(char kind, std::string_view word) {
  int32_t value = 0;
  size_t slot = 0;
  if (!Find(kind, word, value, slot)) return false;
  // A deleted marker rather than 0 keeps later entries of the same probe chain reachable; the heap
  // bytes stay.
  content_.hashSlots[slot] = -1;
  --content_.entries;
  --CountOf(content_.heap[value - 1]);
  kindListsCurrent_ = false;
  return true;
}

uint32_t& TCustomDictionary::CountOf(char kind) {
  // Any character other than 'I' or 'E' maps to the auto-correct count.
  return kind == 'I' ? content_.added : kind == 'E' ? content_.excluded : content_.autoCorrect;
}

bool TCustomDictionary::Change(bool add, char kind, std::string_view word, std::string_view replacement) {
  if (!(add ? AddEntry(kind, word, replacement) : RemoveEntry(kind, word))) return false;
  // Only changes to a file are logged, since the log is replayed onto the file's content when
  // another writer saved first.
  if (!fileName_.empty()) changes_.push_back({add, kind, std::string(word), std::string(replacement)});
  modified_ = true;
  return true;
}

bool TCustomDictionary::AddWord(std::string_view word) { return Change(true, 'I', word, {}); }
bool TCustomDictionary::AddExcluded(std::string_view word) { return Change(true, 'E', word, {}); }
bool TCustomDictionary::AddAutoCorrect(std::string_view word, std::string_view replacement) {
  return Change(true, 'A', word, replacement);
}
bool TCustomDictionary::RemoveWord(std::string_view word) { return Change(false, 'I', word, {}); }
bool TCustomDictionary::RemoveExcluded(std::string_view word) { return Change(false, 'E', word, {}); }
bool TCustomDictionary::RemoveAutoCorrect(std::string_view word) { return Change(false, 'A', word, {}); }

bool TCustomDictionary::IsAdded(std::string_view word) {
  int32_t value = 0;
  size_t slot = 0;
  return Find('I', word, value, slot);
}

bool TCustomDictionary::IsExcluded(std::string_view word) {
  int32_t value = 0;
  size_t slot = 0;
  return Find('E', word, value, slot);
}

bool TCustomDictionary::LookupAutoCorrect(std::string_view word, std::string& replacement) {
  int32_t value = 0;
  size_t slot = 0;
  if (!Find('A', word, value, slot)) return false;
  // Example: a 4-letter word at 11 ends with its NUL at 15, so the replacement starts at 11 + 4 +
  // 1 = 16.
  replacement = TextAt(value + static_cast<int32_t>(word.size()) + 1);
  return true;
}

const std::vector<int32_t>& TCustomDictionary::KindList(char kind) {
  LoadIfNeeded();
  // The three lists are rebuilt together, in slot order, on the first request after a change, so
  // indexes follow the table layout and can shift after any change.
  if (!kindListsCurrent_) {
    addedList_.clear();
    excludedList_.clear();
    autoCorrectList_.clear();
    for (const int32_t value : content_.hashSlots) {
      if (value <= 0) continue;
      const char entryKind = content_.heap[value - 1];
      (entryKind == 'I' ? addedList_ : entryKind == 'E' ? excludedList_ : autoCorrectList_).push_back(value);
    }
    kindListsCurrent_ = true;
  }
  return kind == 'I' ? addedList_ : kind == 'E' ? excludedList_ : autoCorrectList_;
}

// 0 when the dictionary cannot be loaded.
uint32_t TCustomDictionary::AddedCount() { return LoadIfNeeded() ? content_.added : 0; }
uint32_t TCustomDictionary::ExcludedCount() { return LoadIfNeeded() ? content_.excluded : 0; }
uint32_t TCustomDictionary::AutoCorrectCount() { return LoadIfNeeded() ? content_.autoCorrect : 0; }

std::string TCustomDictionary::GetAdded(size_t index) {
  const auto& list = KindList('I');
  return index < list.size() ? std::string(TextAt(list[index])) : std::string();
}

std::string TCustomDictionary::GetExcluded(size_t index) {
  const auto& list = KindList('E');
  return index < list.size() ? std::string(TextAt(list[index])) : std::string();
}

void TCustomDictionary::GetAutoCorrect(size_t index, std::string& replacement, std::string& word) {
  const auto& list = KindList('A');
  if (index >= list.size()) {
    replacement.clear();
    word.clear();
    return;
  }
  word = TextAt(list[index]);
  replacement = TextAt(list[index] + static_cast<int32_t>(word.size()) + 1);
}

void TCustomDictionary::Clear() {
  if (!LoadIfNeeded()) return;
  // Table, heap and counts go with content_, so the next add starts a table of 251 slots.
  content_ = {};
  changes_.clear();
  kindListsCurrent_ = false;
}

void TCustomDictionary::AddWordList(std::string_view text) {
  // AddEntry loads on demand and refuses empty lines, duplicates and over-long words; these lines
  // are not logged as changes.
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without an LF the rest of the text is the last line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    AddEntry('I', line, {});
  }
}

TCustomDictionary::TStamp TCustomDictionary::StampOf(const fs::path& name) {
  std::error_code ec;
  TStamp stamp;
  const fs::file_status status = fs::status(name, ec);
  // An error yields a stamp that says no file, so Save then writes without merging.
  if (ec || !fs::exists(status)) return stamp;
  stamp.exists = true;
  stamp.time = fs::last_write_time(name, ec);
  stamp.size = fs::file_size(name, ec);
  return stamp;
}

bool TCustomDictionary::WriteTo(const fs::path& name) {
  try {
    // A failed write is caught so the caller can keep the dictionary modified.
    common::WriteFileAtomic(name, FileBytes());
  } catch (const common::Exception&) {
    return false;
  }
  // Stamped from the file just written, so the next Save sees it unchanged and writes directly.
  stamp_ = StampOf(name);
  return true;
}

bool TCustomDictionary::Save() {
  if (!modified_) return true;
  // An in-memory or read-only dictionary with changes answers false and keeps them pending.
  if (fileName_.empty() || readOnly_) return false;
  const TStamp now = StampOf(fileName_);
  // The file may be overwritten when it is gone or unchanged since this object last read or wrote
  // it.
  if (!now.exists || now == stamp_) {
    if (!WriteTo(fileName_)) return false;
  } else {
    // Another program saved the file since we read it: apply our changes, in order, to its content.
    TCustomDictionary merged;
    // Set directly, bypassing SetFileName; SetLoaded below still checks the file.
    merged.fileName_ = fileName_;
    merged.SetLoaded(true);
    if (!merged.loaded_) return false;  // the file is damaged now; keep ours pending
    for (const TChange& change : changes_)
      change.add ? merged.AddEntry(change.kind, change.word, change.replacement) : merged.RemoveEntry(change.kind, change.word);
    if (!merged.WriteTo(fileName_)) return false;
    content_ = std::move(merged.content_);
    stamp_ = merged.stamp_;
    // Cleared so that merged's destructor does not save again.
    merged.modified_ = false;
    kindListsCurrent_ = false;
  }
  changes_.clear();
  modified_ = false;
  return true;
}

void TCustomDictionary::Forget() {
  // Unlike SetLoaded(false), no save is tried; the file name is kept.
  content_ = {};
  changes_.clear();
  kindListsCurrent_ = false;
  modified_ = false;
  loaded_ = false;
}

bool TCustomDictionary::SaveAs(const fs::path& name) {
  // Loads first so that a dictionary not yet read is written whole.
  if (!LoadIfNeeded() || readOnly_ || name.empty()) return false;
  if (!WriteTo(name)) return false;
  // The new file holds every change, so the log is dropped and the new name taken.
  fileName_ = name;
  changes_.clear();
  modified_ = false;
  return true;
}

}  // namespace spell
