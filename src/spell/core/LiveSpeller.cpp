/*
 * Runs spelling while a text box is edited: each line's misspelt and repeated words are cached,
 * and after an edit only the words around the changed stretch are checked again. Words are cut by
 * a private word breaker that takes the checker's ignore rules and reads a copy of the line, and
 * the checker judges them. The same walk finds the word under a click for the popup menu, whose
 * choice Choose turns into edits for the host to apply, and the word before a typed delimiter for
 * auto-correction. Listeners on the checker's events mark all lines for a new check; the
 * destructor removes them.
 */
#include "spell/core/LiveSpeller.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Translate.h"

namespace spell {
namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// The start of the whitespace-separated run `runs` runs before the column (the word breaker never
// joins text across blanks, so a run boundary is a safe place to start again).
int BackOverRuns(const std::string& text, int column, int runs) {
  // With runs = 1 a column inside a run gives that run's start, and a column at a run's start
  // gives the previous run's: in "one two", column 5 gives 4 and column 4 gives 0.
  int at = std::clamp(column, 0, static_cast<int>(text.size()));
  for (int i = 0; i < runs && at > 0; ++i) {
    while (at > 0 && IsBlank(text[static_cast<size_t>(at - 1)])) --at;
    while (at > 0 && !IsBlank(text[static_cast<size_t>(at - 1)])) --at;
  }
  return at;
}

// The end of the run `runs` runs after the column.
int OnOverRuns(const std::string& text, int column, int runs) {
  const int size = static_cast<int>(text.size());
  int at = std::clamp(column, 0, size);
  // Each pass ends the current run and the blanks after it: in "one two three", column 1 with two
  // runs gives 8, the start of "three".
  for (int i = 0; i < runs && at < size; ++i) {
    while (at < size && !IsBlank(text[static_cast<size_t>(at)])) ++at;
    while (at < size && IsBlank(text[static_cast<size_t>(at)])) ++at;
  }
  return at;
}

}  // namespace

TLiveSpeller::TLiveSpeller(TWordChecker& checker, TSpellConfig& config) : checker_(checker), config_(config) {
  TSpellListeners& listeners = checker_.Listeners();
  // The listeners capture this, so their ids are kept for the destructor to remove them before the
  // box goes.
  optionsListener_ = listeners.OptionsApplied.Add([this] { ConfigurationChanged(); });
  configListener_ = listeners.ConfigChanged.Add([this] { ConfigurationChanged(); });
  // Words added or ignored for good by a check, or from another box's menu, lose their marks here.
  ignoredListener_ = listeners.WordIgnored.Add([this](TWordEditState state, bool before) {
    if (!before && (state == wsIgnoreAll || state == wsAdd)) DictionariesChangedElsewhere();
  });
  popupListener_ = listeners.PopupResult.Add([this](const TPopupResult& result) {
    // answering_ is set while this box sends its own choice, which Choose has already applied, so
    // only choices made elsewhere mark lines here.
    if (!answering_ && (result.option == spAdd || result.option == spIgnoreAll)) DictionariesChangedElsewhere();
  });
}

TLiveSpeller::~TLiveSpeller() {
  TSpellListeners& listeners = checker_.Listeners();
  listeners.OptionsApplied.Remove(optionsListener_);
  listeners.ConfigChanged.Remove(configListener_);
  listeners.WordIgnored.Remove(ignoredListener_);
  listeners.PopupResult.Remove(popupListener_);
}

void TLiveSpeller::DictionariesChangedElsewhere() {
  MarkAllDirty();
  Invalidate();
}

std::string TLiveSpeller::Text(TSpellLanguageString id) const { return SpellUiText(id, UILanguage, OnGetString); }

void TLiveSpeller::SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

void TLiveSpeller::SetMarkRepeatedWords(bool on) {
  if (on == markRepeated_) return;
  markRepeated_ = on;
  MarkAllDirty();
  Invalidate();
}

// The box's own switch and, with FollowOptions, the configured option must both be on.
bool TLiveSpeller::SpellingActive() { return LiveSpelling && (!FollowOptions || config_.Options().Has(soLiveSpelling)); }

bool TLiveSpeller::CorrectionActive() {
  return !readOnly_ && LiveCorrect && (!FollowOptions || config_.Options().Has(soLiveCorrect));
}

void TLiveSpeller::ConfigurationChanged() {
  MarkAllDirty();
  Invalidate();
}

void TLiveSpeller::Invalidate() {
  if (OnInvalidate) OnInvalidate();
}

// The dictionaries are opened the first time a word is judged, and after the settings changed;
// the checks use the same ones.
bool TLiveSpeller::DictionariesReady() {
  checker_.Prepare(config_);
  // Without a main dictionary no line gets errors and no popup or correction is offered.
  return !checker_.Dictionaries().Mains().empty();
}

// The word breaker follows the checker's: its ignore rules skip the same text.
void TLiveSpeller::PrepareWordBreaker() {
  TMainParsingEngine& shared = checker_.Engine();
  engine_.TakeHooksFrom(shared);
  if (engine_.FrenchApostrophes() != shared.FrenchApostrophes()) engine_.SetFrenchApostrophes(shared.FrenchApostrophes());
}

void TLiveSpeller::LinesReplaced(int first, int removed, int added) {
  // Lines first + 1 up to first + removed lose their caches and added - 1 fresh ones follow the
  // first line: breaking a line in two (removed 1, added 2) inserts one, joining two (removed 2,
  // added 1) drops the second's, and removing a line (added 0) drops the first's too.
  if (first < 0 || first >= static_cast<int>(caches_.size())) return;
  const int last = std::min(first + removed, static_cast<int>(caches_.size()));
  // The first line keeps its cache: its new text is compared with the old one and only the
  // difference is checked again (typing on a line, or breaking it in two).
  const auto keep = caches_.begin() + first + 1;
  if (last > first + 1) caches_.erase(keep, caches_.begin() + last);
  if (added > 1) caches_.insert(caches_.begin() + first + 1, static_cast<size_t>(added - 1), TLineCache{});
  if (added == 0) caches_.erase(caches_.begin() + first);
}

void TLiveSpeller::MarkAllDirty() {
  for (TLineCache& cache : caches_) cache.needsRecheck = true;
}

TLiveSpeller::TLineCache& TLiveSpeller::CacheFor(int line) {
  if (line >= static_cast<int>(caches_.size())) caches_.resize(static_cast<size_t>(line) + 1);
  return caches_[static_cast<size_t>(line)];
}

bool TLiveSpeller::WaitsForCaret(int line) const {
  // A line waits while a misspelt word ending at the caret is held back from its errors.
  return line >= 0 && line < static_cast<int>(caches_.size()) && caches_[static_cast<size_t>(line)].pendingStart >= 0;
}

bool TLiveSpeller::LiveWordTest(const std::string& word, const std::string& previousWord) {
  // Acceptance already leaves excluded words out; which verdict a word got is asked only for a
  // host that listens, and only of a word that was not accepted.
  bool accepted = checker_.IsAcceptable(word, &parser_);
  if (!accepted && MenuOptions.Has(spIgnore)) {
    const auto found = ignored_.find(word);
    // An Ignore from the menu holds only where the same word came before: ignoring "teh" after
    // "in" leaves "teh" after "of" marked.
    accepted = found != ignored_.end() && found->second.count(previousWord) > 0;
  }
  if (OnWordCheck) {
    const bool excluded = !accepted && checker_.UseExcludeWords && checker_.IsExcludedWord(word);
    std::string replacement;
    TWordCheckType verdict = accepted ? wcAccepted : excluded ? wcExcluded : wcDenied;
    OnWordCheck(word, replacement, verdict);
  }
  return accepted;
}

void TLiveSpeller::WalkWords(const std::string& text, int from, int stop, const std::function<bool(TWordAt&)>& visit) {
  // The parser reads work_, so the line is copied there and the walk does not depend on the
  // caller's string.
  work_ = text;
  parser_.BindSource(work_);
  PrepareWordBreaker();
  engine_.Attach(parser_, amWholeText);
  if (from > 0) engine_.StartAt({from + 1, 0});
  const bool repeatedOn = markRepeated_ && checker_.Options().Has(soRepeated);
  TWordAt at;
  for (;;) {
    const std::string& word = engine_.NextWord();
    if (word.empty()) break;
    // The cursor stands two columns past the word's last character, so end is one past it: "ab" at
    // columns 0 and 1 gives start 0 and end 2.
    at.end = parser_.Position().x - 1;
    at.start = at.end - static_cast<int>(word.size());
    if (at.start >= stop) break;
    at.word = word;
    at.misspelt = !LiveWordTest(at.word, at.previous);
    // previous is the word before, misspelt or not; a correct word equal to it is a repeat only
    // when the checker agrees.
    at.repeated = !at.misspelt && repeatedOn && at.word == at.previous && checker_.IsRepeatedWord(at.word, parser_);
    if (!visit(at)) break;
    at.previous = at.word;
  }
}

void TLiveSpeller::AnalyseRange(TLineCache& cache, const std::string& text, int context, int from, int to,
                                int caretColumn, std::vector<TSpellingError>& found) {
  // The words from `context` on are read only to know the word before `from`.
  WalkWords(text, context, to, [&](TWordAt& at) {
    // Words before from only set previous; a misspelt word ending at the caret is held as pending
    // instead of marked, as it may still be being typed, while a repeat there is marked.
    if (at.start < from || (!at.misspelt && !at.repeated)) return true;
    if (at.misspelt && caretColumn >= 0 && at.end == caretColumn) {
      cache.pendingStart = at.start;
      cache.pendingEnd = at.end;
    } else {
      found.push_back({at.start, at.end, at.repeated});
    }
    return true;
  });
}

const std::vector<TSpellingError>& TLiveSpeller::LineErrors(int line, const std::string& text, int caretColumn) {
  static const std::vector<TSpellingError> none;
  if (line < 0 || !DictionariesReady()) return none;
  TLineCache& cache = CacheFor(line);
  // A line the rules leave out whole is not cut into words at all.
  if (checker_.IgnoredLine(text)) {
    cache.errors.clear();
    cache.pendingStart = cache.pendingEnd = -1;
    cache.lineText = text;
    cache.needsRecheck = false;
    return cache.errors;
  }
  const bool pending = cache.pendingStart >= 0;
  // An unchanged line keeps its errors, unless a pending word waits and the caret has left its
  // end; then that word is checked again.
  if (!cache.needsRecheck && cache.lineText == text && (!pending || caretColumn == cache.pendingEnd)) return cache.errors;

  const std::string& old = cache.lineText;
  const int oldSize = static_cast<int>(old.size()), newSize = static_cast<int>(text.size());
  int from = 0, to = newSize;
  // Rules that skip markup may reach across blanks: such lines are always checked whole.
  if (!cache.needsRecheck && !checker_.Engine().CharHook) {
    const int common = std::min(oldSize, newSize);
    int prefix = 0;
    while (prefix < common && old[static_cast<size_t>(prefix)] == text[static_cast<size_t>(prefix)]) ++prefix;
    int suffix = 0;
    // prefix and suffix never overlap: old "helo at" and new "hello at" share "hel" (3) and "o at"
    // (4), so the change is columns 3 to 4 of the new text and delta is 1.
    while (suffix < common - prefix &&
           old[static_cast<size_t>(oldSize - 1 - suffix)] == text[static_cast<size_t>(newSize - 1 - suffix)])
      ++suffix;
    const int delta = newSize - oldSize;
    int changeStart = prefix, changeEnd = newSize - suffix;  // in the new text
    // Same text: the change is empty at the line's end, and a pending word's columns take its
    // place below.
    if (prefix == newSize && prefix == oldSize) changeStart = changeEnd = newSize;
    if (pending) {
      // map moves an old column into the new text: unchanged before the change, shifted by delta
      // after it, onto changeEnd inside it.
      const auto map = [&](int column) { return column <= prefix ? column : column >= oldSize - suffix ? column + delta : changeEnd; };
      const int pendingStart = map(cache.pendingStart), pendingEnd = map(cache.pendingEnd);
      if (changeStart == changeEnd && changeStart == newSize) {
        changeStart = pendingStart;
        changeEnd = pendingEnd;
      } else {
        changeStart = std::min(changeStart, pendingStart);
        changeEnd = std::max(changeEnd, pendingEnd);
      }
    }
    // From the word before the change on (it may have become or stopped being a repeat), after
    // reading the one before that, which judges repeats and Ignores; and on to the word after the
    // change.
    const int context = BackOverRuns(text, changeStart, 2);
    from = BackOverRuns(text, changeStart, 1);
    to = OnOverRuns(text, changeEnd, 2);
    const int oldTo = to - delta;
    std::vector<TSpellingError> errors;
    errors.reserve(cache.errors.size() + 4);
    // Kept errors end by from, new ones lie between, and old ones from oldTo on are shifted by
    // delta, so the list stays in column order.
    for (const TSpellingError& e : cache.errors)
      if (e.endColumn <= from) errors.push_back(e);
    // AnalyseRange sets the pending word again if it is still wrong at the caret.
    cache.pendingStart = cache.pendingEnd = -1;
    AnalyseRange(cache, text, context, from, to, caretColumn, errors);
    for (const TSpellingError& e : cache.errors)
      if (e.startColumn >= oldTo) errors.push_back({e.startColumn + delta, e.endColumn + delta, e.repeated});
    cache.errors = std::move(errors);
  } else {
    cache.errors.clear();
    cache.pendingStart = cache.pendingEnd = -1;
    AnalyseRange(cache, text, 0, 0, newSize, caretColumn, cache.errors);
  }
  cache.lineText = text;
  cache.needsRecheck = false;
  return cache.errors;
}

std::optional<TLivePopup> TLiveSpeller::PopupAt(int line, const std::string& text, int column) {
  if (!SpellingActive() || !DictionariesReady() || checker_.IgnoredLine(text)) return std::nullopt;
  std::optional<TLivePopup> popup;
  // Reading starts two runs back so the clicked word's previous word is known; a column from a
  // word's first column up to just behind it picks that word, and a correct word there ends the
  // search with no popup.
  WalkWords(text, BackOverRuns(text, column, 2), column + 1, [&](TWordAt& at) {
    if (column < at.start || column > at.end) return true;
    if (!at.misspelt && !at.repeated) return false;
    popup.emplace();
    popup->line = line;
    popup->startColumn = at.start;
    popup->endColumn = at.end;
    popup->word = at.word;
    popup->previousWord = at.previous;
    popup->repeated = at.repeated;
    return false;
  });
  if (!popup) return popup;
  if (!popup->repeated) {
    popup->suggestions = checker_.GetSuggestions(popup->word, MaxPopupSuggestions);
    // A repeat gets no suggestions; the list is cut to MaxPopupSuggestions.
    if (popup->suggestions.size() > MaxPopupSuggestions) popup->suggestions.resize(MaxPopupSuggestions);
  }
  bool handled = false;
  // A host that builds the menu itself sets handled, and FillMenu is skipped.
  if (OnPopupCreateMenu) OnPopupCreateMenu(*popup, handled);
  if (!handled) FillMenu(*popup);
  return popup;
}

void TLiveSpeller::AddItem(TLivePopup& popup, TLivePopup::TItem item) {
  bool add = true;
  if (OnPopupAddMenuItem && !item.separator) OnPopupAddMenuItem(item, add);
  if (add) popup.items.push_back(std::move(item));
}

// The menu's items as the options and the dictionaries allow them.
void TLiveSpeller::FillMenu(TLivePopup& menu) {
  // A read-only box keeps its text: its menu only ignores, adds or opens the dialog.
  const TSpellPopupOptions options = readOnly_ ? MenuOptions.Without({spReplace, spChangeAll, spAutoCorrect}) : MenuOptions;
  using TItem = TLivePopup::TItem;
  const std::vector<std::string>& suggestions = menu.suggestions;
  std::vector<TItem>& items = menu.items;
  const auto item = [&](TSpellPopupOption option, std::string caption, bool enabled = true,
                        std::vector<TItem> submenu = {}) {
    AddItem(menu, {option, -1, std::move(caption), enabled, false, std::move(submenu)});
  };
  const auto separator = [&] {
    // A separator is never first or next to another; one left at the end is taken off after the
    // last item.
    if (!items.empty() && !items.back().separator) items.push_back({spCancel, -1, "", true, true, {}});
  };
  if (menu.repeated) {
    // A repeated word is taken out together with the blank before it.
    if (options.Has(spReplace)) item(spReplace, Text(lsDlgDelete));
    if (options.Has(spIgnore)) item(spIgnore, Text(lsMnIgnore));
    return;
  }
  const auto suggestionItems = [&](TSpellPopupOption option) {
    std::vector<TItem> list;
    for (size_t i = 0; i < suggestions.size(); ++i)
      list.push_back({option, static_cast<int>(i), checker_.Letters().ToUtf8(suggestions[i]), true, false, {}});
    return list;
  };
  if (options.Has(spReplace)) {
    if (suggestions.empty()) item(spReplace, Text(lsMnNoSuggestions), false);
    else
      for (TItem& suggestion : suggestionItems(spReplace)) AddItem(menu, std::move(suggestion));
    separator();
  }
  const bool hasCustom = checker_.Dictionaries().ActiveCustom() != nullptr;
  if (options.Has(spIgnore)) item(spIgnore, Text(lsMnIgnore));
  if (options.Has(spIgnoreAll)) item(spIgnoreAll, Text(lsMnIgnoreAll));
  if (options.Has(spAdd)) item(spAdd, Text(lsMnAdd), hasCustom);
  separator();
  if (options.Has(spChangeAll) && !suggestions.empty())
    item(spChangeAll, Text(lsMnChangeAll), true, suggestionItems(spChangeAll));
  if (options.Has(spAutoCorrect) && !suggestions.empty() && hasCustom)
    item(spAutoCorrect, Text(lsMnAutoCorrect), true, suggestionItems(spAutoCorrect));
  if (options.Has(spDialog)) item(spDialog, Text(lsMnSpelling));
  if (!items.empty() && items.back().separator) items.pop_back();
}

// Words added to a user dictionary are written at once, so that no other program (or crash)
// can lose them; a failed write keeps them and says so.
void TLiveSpeller::SaveActiveCustom() {
  TCustomDictionary* custom = checker_.Dictionaries().ActiveCustom();
  if (!custom || custom->Save() || !OnError) return;
  OnError(common::Args(common::Tr("LiveSpeller",
                                  "The word could not be written to \"%1\". It is kept, and writing is "
                                  "tried again later.",
                                  "%1 is a dictionary's file"),
                       {common::Win1252ToUtf8(custom->FileName().string())}));
}

std::vector<TLiveEdit> TLiveSpeller::Choose(const TLivePopup& popup, TSpellPopupOption option, int suggestion,
                                            int lineCount, const std::function<std::string(int line)>& lineText) {
  std::vector<TLiveEdit> edits;
  // Nothing is told to host or listeners for a choice a read-only box refuses.
  if (readOnly_ && (option == spReplace || option == spChangeAll || option == spAutoCorrect)) return edits;
  const bool hasSuggestion = suggestion >= 0 && suggestion < static_cast<int>(popup.suggestions.size());
  const std::string chosen = hasSuggestion ? popup.suggestions[static_cast<size_t>(suggestion)] : std::string();
  TDictionarySet& set = checker_.Dictionaries();
  const TLiveEdit here{popup.line, popup.startColumn, popup.endColumn, chosen};
  switch (option) {
    case spReplace:
      if (popup.repeated) {
        // The repeat goes with the blanks before it: the second "the" of "the the", at 4 to 7,
        // becomes the edit 3 to 7.
        const std::string text = lineText(popup.line);
        int start = popup.startColumn;
        while (start > 0 && IsBlank(text[static_cast<size_t>(start - 1)])) --start;
        edits.push_back({popup.line, start, popup.endColumn, ""});
      } else if (hasSuggestion) {
        checker_.LearnReplacement(popup.word, chosen);
        edits.push_back(here);
      }
      break;
    case spAutoCorrect:
      if (!hasSuggestion || !set.ActiveCustom()) break;
      set.ActiveCustom()->AddAutoCorrect(popup.word, chosen);
      SaveActiveCustom();
      checker_.LearnReplacement(popup.word, chosen);
      edits.push_back(here);
      break;
    case spChangeAll:
      if (!hasSuggestion) break;
      // Change All is kept in the ignore-all list as an auto-correction, and each line up to
      // lineCount is walked for the same word, each match an edit.
      set.IgnoreAll().AddAutoCorrect(popup.word, chosen);
      checker_.LearnReplacement(popup.word, chosen);
      for (int line = 0; line < lineCount; ++line)
        WalkWords(lineText(line), 0, INT32_MAX, [&](TWordAt& at) {
          if (at.word == popup.word) edits.push_back({line, at.start, at.end, chosen});
          return true;
        });
      break;
    case spAdd:
      if (!set.ActiveCustom()) break;
      set.ActiveCustom()->AddWord(popup.word);
      SaveActiveCustom();
      // Added and ignore-all words change what every line accepts, so all lines are checked again.
      MarkAllDirty();
      Invalidate();
      break;
    case spIgnoreAll:
      set.IgnoreAll().AddWord(popup.word);
      MarkAllDirty();
      Invalidate();
      break;
    case spIgnore:
      RememberIgnored(popup.line, popup.word, popup.previousWord);
      break;
    case spDialog:
    case spCancel: break;
  }
  return AnswerChoice(popup, std::move(edits), chosen, option);
}

// The host hears the choice (and may change the word put in, or drop the edit), then everyone
// that follows the checker.
std::vector<TLiveEdit> TLiveSpeller::AnswerChoice(const TLivePopup& popup, std::vector<TLiveEdit> edits,
                                                  const std::string& chosen, TSpellPopupOption option) {
  std::string replacement = chosen;
  if (OnPopupResult) {
    TSpellPopupOption answered = option;
    OnPopupResult(popup.word, replacement, answered);
    // A host's Cancel drops every edit; a new replacement goes only into edits that put a word in,
    // so deleting a repeat stays a deletion.
    if (answered == spCancel) edits.clear();
    else if (replacement != chosen)
      for (TLiveEdit& edit : edits)
        if (!edit.replacement.empty()) edit.replacement = replacement;
  }
  answering_ = true;  // this box has taken the choice into account already
  // The listeners hear the host's replacement but the option as chosen.
  checker_.Listeners().PopupResult.Notify(TPopupResult{popup.word, replacement, option});
  answering_ = false;
  return edits;
}

void TLiveSpeller::RememberIgnored(int line, const std::string& word, const std::string& previousWord) {
  ignored_[word].insert(previousWord);
  // Only this line is marked for a new check.
  if (line < static_cast<int>(caches_.size())) caches_[static_cast<size_t>(line)].needsRecheck = true;
  Invalidate();
}

void TLiveSpeller::IgnoreWordAt(int line, const std::string& text, int column) {
  if (!DictionariesReady()) return;
  // Unlike the popup, the word under the column is ignored whether or not it was marked.
  WalkWords(text, BackOverRuns(text, column, 2), column + 1, [&](TWordAt& at) {
    if (column < at.start || column > at.end) return true;
    RememberIgnored(line, at.word, at.previous);
    return false;
  });
}

std::optional<TLiveEdit> TLiveSpeller::CorrectionAt(int line, const std::string& text, int caretColumn, char typed) {
  if (!CorrectionActive() || Delimiters.find(typed) == std::string::npos || caretColumn < 1 ||
      caretColumn > static_cast<int>(text.size()) || !DictionariesReady())
    return std::nullopt;
  const int wordEnd = caretColumn - 1;  // before the delimiter just typed
  std::optional<TLiveEdit> edit;
  // Only the word ending right before the delimiter counts; it is replaced from the auto-correct
  // list when misspelt, or always with UseAutoCorrectFirst, unless the replacement is the word
  // itself.
  WalkWords(text, BackOverRuns(text, wordEnd, 2), wordEnd, [&](TWordAt& at) {
    if (at.end != wordEnd) return true;
    std::string replacement;
    if ((at.misspelt || UseAutoCorrectFirst) && checker_.FindAutoCorrect(at.word, replacement) &&
        replacement != at.word)
      edit = TLiveEdit{line, at.start, at.end, replacement};
    return false;
  });
  return edit;
}

}  // namespace spell
