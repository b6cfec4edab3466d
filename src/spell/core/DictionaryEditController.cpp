/*
 * Backs the dialog that edits a custom dictionary's lists of added words, auto-correct pairs and
 * excluded words. Fill sets the dialog's texts and visible pages and loads each list as UTF-8,
 * sorted with letter case aside. The view then reports edits and selections, and each report
 * re-evaluates which row is selected and whether Add and Delete are enabled. Add and Delete change
 * the dictionary first, in Windows-1252 bytes, save it, and only then change the shown list, so a
 * change the dictionary refuses leaves the list as it was. The lists are only loaded by Fill, so
 * it runs before the other calls.
 */
#include "spell/core/DictionaryEditController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/CodePage1252.h"
#include "common/Translate.h"

namespace spell {
namespace {

// The dialog works in UTF-8 while the dictionary takes Windows-1252 bytes; these two convert at
// that boundary.
std::string Bytes(const std::string& utf8) { return common::Utf8ToWin1252(utf8); }
std::string Utf8(const std::string& bytes) { return common::Win1252ToUtf8(bytes); }

// The lists' order: letter case aside, then as written.
std::string SortKey(const std::string& utf8) { return common::Win1252ToLower(Bytes(utf8)); }

// The order of two texts given with their keys.
bool Before(const std::string& keyA, const std::string& a, const std::string& keyB, const std::string& b) {
  // Texts with equal keys, such as "Apple" and "apple", fall back to byte order ("Apple" first, as
  // 'A' is below 'a'), so the order never depends on the sort's stability.
  return keyA != keyB ? keyA < keyB : a < b;
}

bool Before(const std::string& a, const std::string& b) { return Before(SortKey(a), a, SortKey(b), b); }

// Sorts a whole list in that order, working out each item's key once rather than at every
// comparison.
template <class T, class Text> void SortList(std::vector<T>& list, Text text) {
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) keys.emplace_back(SortKey(text(list[i])), i);
  std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    return Before(a.first, text(list[a.second]), b.first, text(list[b.second]));
  });
  // Items are moved only after the sort, because the comparator still reads them through their
  // original positions.
  std::vector<T> sorted;
  sorted.reserve(list.size());
  for (const auto& key : keys) sorted.push_back(std::move(list[key.second]));
  list = std::move(sorted);
}

// The list must already be in Before's order; the item goes after any equal ones, and its new
// position is returned. Keys are worked out again at every comparison here.
template <class T, class Key> int InsertSorted(std::vector<T>& list, T item, Key key) {
  const auto at = std::upper_bound(list.begin(), list.end(), item, [&](const T& x, const T& y) { return Before(key(x), key(y)); });
  return static_cast<int>(list.insert(at, std::move(item)) - list.begin());
}

}  // namespace

// The dictionary is held by reference, so it must outlive the controller.
TDictionaryEditController::TDictionaryEditController(TCustomDictionary& dictionary, bool ignoreAll, bool useExcludeWords)
    : dictionary_(dictionary), ignoreAll_(ignoreAll), useExcludeWords_(useExcludeWords) {}

void TDictionaryEditController::Fill() {
  Caption = ignoreAll_ ? Text(lsIgnoreAllChangeAllTitle) : Utf8(dictionary_.FileName().filename().string());
  AddedPage = Text(ignoreAll_ ? lsDlgIgnoreAll : lsDlgAddedWords);
  AutoCorrectPage = Text(ignoreAll_ ? lsDlgChangeAll : lsDlgAutoCorrectPairs);
  ExcludedPage = Text(lsDlgExcludedWords);
  AddedExplanation = Text(lsDlgAddedWordsExplanation);
  AutoCorrectExplanation = Text(lsDlgAutoCorrectPairsExplanation);
  ExcludedExplanation = Text(lsDlgExcludedWordsExplanation);
  AddedEditLabel = Text(lsDlgIgnoreThisWord);
  ReplaceLabel = Text(lsDlgReplace);
  WithLabel = Text(lsDlgWith);
  ExcludedEditLabel = Text(lsDlgExcludeThisWord);
  AddButton = Text(lsDlgAdd);
  DeleteButton = Text(lsDlgDelete);
  OKButton = Text(lsDlgOK);
  HelpButton = Text(lsDlgHelp);
  // Each page shows only when its command is visible; the excluded page also needs exclude words
  // in use and is hidden in Ignore All mode.
  AddedVisible = CommandsVisible.Has(sdcAddedEdit);
  AutoCorrectVisible = CommandsVisible.Has(sdcAutoCorrectEdit);
  ExcludedVisible = CommandsVisible.Has(sdcExcludedEdit) && useExcludeWords_ && !ignoreAll_;

  const auto fillWords = [&](TWordList& list, uint32_t count, auto get) {
    list = {};
    for (uint32_t i = 0; i < count; ++i) list.words.push_back(Utf8(get(i)));
    SortList(list.words, [](const std::string& word) -> const std::string& { return word; });
  };
  fillWords(Added, dictionary_.AddedCount(), [&](uint32_t i) { return dictionary_.GetAdded(i); });
  fillWords(Excluded, dictionary_.ExcludedCount(), [&](uint32_t i) { return dictionary_.GetExcluded(i); });
  AutoCorrect = {};
  for (uint32_t i = 0, n = dictionary_.AutoCorrectCount(); i < n; ++i) {
    std::string replacement, word;
    // GetAutoCorrect yields the replacement first; pairs are kept as (word, replacement) and
    // sorted by the word.
    dictionary_.GetAutoCorrect(i, replacement, word);
    AutoCorrect.pairs.emplace_back(Utf8(word), Utf8(replacement));
  }
  SortList(AutoCorrect.pairs, [](const auto& pair) -> const std::string& { return pair.first; });
}

void TDictionaryEditController::Save() {
  // Nothing is reported when the dictionary has no file name, when it saves, or when no handler is
  // set.
  if (dictionary_.FileName().empty() || dictionary_.Save() || !OnError) return;
  OnError(common::Args(common::Tr("DictionaryEditController",
                                  "The changes to \"%1\" could not be written. They are kept, "
                                  "and writing is tried again at the next change.",
                                  "%1 is a dictionary's file"),
                       {Utf8(dictionary_.FileName().string())}));
}

void TDictionaryEditController::EvaluateWord(TWordPage page) {
  TWordList& list = ListOf(page);
  const std::string word = Bytes(list.edit);
  // Whether the word is already in this page's own list.
  const bool own = page == wpExcluded ? dictionary_.IsExcluded(word) : dictionary_.IsAdded(word);
  std::string replacement;
  if (own) {
    // The row is found by exact UTF-8 match; when none matches, nothing is selected, yet Add stays
    // off.
    const auto at = std::find(list.words.begin(), list.words.end(), list.edit);
    list.selected = at == list.words.end() ? -1 : static_cast<int>(at - list.words.begin());
    list.addEnabled = false;
  } else {
    list.selected = -1;
    const bool other = page == wpExcluded ? dictionary_.IsAdded(word) : dictionary_.IsExcluded(word);
    // Add needs a nonempty word that is in neither the other list nor the auto-correct pairs,
    // which keeps the lists apart.
    list.addEnabled = !word.empty() && !other && !dictionary_.LookupAutoCorrect(word, replacement);
  }
  list.deleteEnabled = list.selected >= 0;
}

void TDictionaryEditController::EditWord(TWordPage page, const std::string& text) {
  ListOf(page).edit = text;
  EvaluateWord(page);
}

void TDictionaryEditController::SelectWord(TWordPage page, int index) {
  TWordList& list = ListOf(page);
  // An index outside the list, such as -1 for no row, changes nothing.
  if (index < 0 || index >= static_cast<int>(list.words.size())) return;
  EditWord(page, list.words[index]);
}

void TDictionaryEditController::AddWord(TWordPage page) {
  TWordList& list = ListOf(page);
  // Evaluated again here so that Add follows the dictionary's present state rather than a flag set
  // earlier.
  EvaluateWord(page);
  if (!list.addEnabled) return;
  const std::string word = Bytes(list.edit);
  // When the dictionary refuses the word, neither the file nor the shown list changes.
  if (!(page == wpExcluded ? dictionary_.AddExcluded(word) : dictionary_.AddWord(word))) return;
  Save();
  InsertSorted(list.words, list.edit, [](const std::string& s) { return s; });
  // The word is now in its own list, so this selects its new row and turns Add off.
  EvaluateWord(page);
}

void TDictionaryEditController::DeleteWord(TWordPage page) {
  TWordList& list = ListOf(page);
  if (list.selected < 0) return;
  const int at = list.selected;
  const std::string word = Bytes(list.words[at]);
  if (!(page == wpExcluded ? dictionary_.RemoveExcluded(word) : dictionary_.RemoveWord(word))) return;
  Save();
  // Example: deleting row 2 of three leaves two rows and selects row min(2, 1) = 1; deleting the
  // only row selects nothing and clears the edit.
  list.words.erase(list.words.begin() + at);
  // The entry now at the same place (or the last one) is selected, as the user expects to go on.
  list.selected = list.words.empty() ? -1 : std::min(at, static_cast<int>(list.words.size()) - 1);
  list.edit = list.selected >= 0 ? list.words[list.selected] : std::string();
  list.addEnabled = false;
  list.deleteEnabled = list.selected >= 0;
}

void TDictionaryEditController::EvaluatePair() {
  TPairList& list = AutoCorrect;
  const std::string word = Bytes(list.replace);
  std::string replacement;
  list.selected = -1;
  // A row is selected only when the dictionary holds a pair for the word; if several rows match,
  // the last one wins.
  if (!word.empty() && dictionary_.LookupAutoCorrect(word, replacement)) {
    for (size_t i = 0; i < list.pairs.size(); ++i)
      if (list.pairs[i].first == list.replace) list.selected = static_cast<int>(i);
  }
  list.deleteEnabled = list.selected >= 0;
  // Add needs both texts, no existing pair for the word, and a word in neither the added nor the
  // excluded list.
  list.addEnabled = list.selected < 0 && !word.empty() && !list.with.empty() && !dictionary_.IsAdded(word) &&
                    !dictionary_.IsExcluded(word);
}

void TDictionaryEditController::EditReplace(const std::string& text) {
  AutoCorrect.replace = text;
  EvaluatePair();
}

void TDictionaryEditController::EditWith(const std::string& text) {
  TPairList& list = AutoCorrect;
  list.with = text;
  // With a pair selected, editing With rewrites that pair at once by removing and re-adding it;
  // the row and file change only when both calls succeed, and the selection is kept without
  // re-evaluating.
  if (list.selected >= 0 && !text.empty()) {
    auto& pair = list.pairs[list.selected];
    if (dictionary_.RemoveAutoCorrect(Bytes(pair.first)) && dictionary_.AddAutoCorrect(Bytes(pair.first), Bytes(text))) {
      pair.second = text;
      Save();
    }
    return;
  }
  // An empty With lands here, where Add turns off because With is empty.
  EvaluatePair();
}

void TDictionaryEditController::SelectPair(int index) {
  TPairList& list = AutoCorrect;
  if (index < 0 || index >= static_cast<int>(list.pairs.size())) return;
  list.replace = list.pairs[index].first;
  list.with = list.pairs[index].second;
  EvaluatePair();
}

void TDictionaryEditController::AddPair() {
  TPairList& list = AutoCorrect;
  EvaluatePair();
  if (!list.addEnabled || !dictionary_.AddAutoCorrect(Bytes(list.replace), Bytes(list.with))) return;
  Save();
  InsertSorted(list.pairs, {list.replace, list.with}, [](const std::pair<std::string, std::string>& p) { return p.first; });
  // The new pair is now in the dictionary, so this selects its row and turns Add off.
  EvaluatePair();
}

void TDictionaryEditController::DeletePair() {
  TPairList& list = AutoCorrect;
  if (list.selected < 0) return;
  const int at = list.selected;
  if (!dictionary_.RemoveAutoCorrect(Bytes(list.pairs[at].first))) return;
  Save();
  list.pairs.erase(list.pairs.begin() + at);
  list.selected = list.pairs.empty() ? -1 : std::min(at, static_cast<int>(list.pairs.size()) - 1);
  // Both edits show the newly selected pair, or are cleared once the list is empty.
  if (list.selected >= 0) {
    list.replace = list.pairs[list.selected].first;
    list.with = list.pairs[list.selected].second;
  } else {
    list.replace.clear();
    list.with.clear();
  }
  list.addEnabled = false;
  list.deleteEnabled = list.selected >= 0;
}

}  // namespace spell
