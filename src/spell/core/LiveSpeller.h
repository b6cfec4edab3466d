#pragma once
// Live spelling for one text box, without widgets: which words of each line are misspelt or
// repeated, kept per line and worked out again only for the part of a line that changed; the
// menu offered on a marked word and what each of its items does; and the automatic correction of
// a word the moment the user types a delimiter after it. The box hands over its lines as
// Windows-1252 bytes (one byte per UTF-16 unit, so columns agree) and makes the edits answered.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "spell/core/CheckEngine.h"
#include "spell/core/ControlParser.h"
#include "spell/core/ParsingEngine.h"
#include "spell/core/SpellConfig.h"
#include "spell/core/SpellLanguage.h"
#include "spell/core/SpellPopupOptions.h"
#include "spell/core/WordChecker.h"

namespace spell {

// A marked word of a line: columns from 0, end exclusive.
struct TSpellingError {
  int startColumn = 0, endColumn = 0;
  bool repeated = false;
  friend bool operator==(const TSpellingError&, const TSpellingError&) = default;
};

// A change the box makes to its text.
struct TLiveEdit {
  int line = 0, startColumn = 0, endColumn = 0;
  std::string replacement;  // Windows-1252
  friend bool operator==(const TLiveEdit&, const TLiveEdit&) = default;
};

// The menu for a marked word. Captions are UTF-8, "&" before an accelerator.
struct TLivePopup {
  struct TItem {
    TSpellPopupOption option = spCancel;
    int suggestion = -1;  // for spReplace, spChangeAll and spAutoCorrect
    std::string caption;
    bool enabled = true;
    bool separator = false;
    std::vector<TItem> submenu;
  };
  int line = 0, startColumn = 0, endColumn = 0;
  std::string word, previousWord;  // Windows-1252
  bool repeated = false;
  std::vector<std::string> suggestions;  // Windows-1252, at most five
  std::vector<TItem> items;
};

class TLiveSpeller {
public:
  static constexpr int MaxPopupSuggestions = 5;

  // Follows the checker's notices (settings, options, words ignored or added elsewhere) while it lives.
  TLiveSpeller(TWordChecker& checker, TSpellConfig& config);
  ~TLiveSpeller();
  TLiveSpeller(const TLiveSpeller&) = delete;
  TLiveSpeller& operator=(const TLiveSpeller&) = delete;

  TSpellPopupOptions MenuOptions{spDialog, spAutoCorrect, spChangeAll, spAdd, spIgnoreAll, spIgnore, spReplace};
  TSpellLanguageType UILanguage = ltEnglish;
  TGetStringHook OnGetString;  // the host may change any text of the menu
  // The characters that finish a word for the automatic correction.
  std::string Delimiters = " .,;:\t";
  // Correct words that pass too, when they have an automatic correction.
  bool UseAutoCorrectFirst = false;
  // Mark a word that repeats the one before it (with the repeated-words option on), with a menu
  // that deletes it. Off: only misspelt words are marked.
  void SetMarkRepeatedWords(bool on);
  bool MarkRepeatedWords() const { return markRepeated_; }
  // Each word live spelling judges, with the verdict: wcAccepted, wcExcluded or wcDenied. The
  // host's answer changes nothing; it is told.
  std::function<void(const std::string& word, std::string& replacement, TWordCheckType& verdict)> OnWordCheck;
  // Something the user must be told (UTF-8).
  std::function<void(const std::string& text)> OnError;
  // Every line must be painted again: words were added or ignored, or the settings changed.
  std::function<void()> OnInvalidate;

  // The menu on a marked word, for a host that wants its own. OnPopupCreateMenu may fill the
  // items itself (handled = true: none are added); OnPopupAddMenuItem sees each item added and may
  // change it or leave it out (add = false); OnPopupDoMenu may show the menu itself and answer the
  // choice (handled = true), in place of the box's menu.
  std::function<void(TLivePopup& popup, bool& handled)> OnPopupCreateMenu;
  std::function<void(TLivePopup::TItem& item, bool& add)> OnPopupAddMenuItem;
  std::function<void(const TLivePopup& popup, TSpellPopupOption& option, int& suggestion, bool& handled)> OnPopupDoMenu;
  // After the dictionary side of a choice: the host may change the word put in, or cancel the edit
  // (option spCancel). The checker's popup-result listeners hear the outcome next.
  std::function<void(const std::string& word, std::string& replacement, TSpellPopupOption& option)> OnPopupResult;

  // Where live spelling and live correction take their on/off state from: the options
  // (soLiveSpelling, soLiveCorrect) when FollowOptions, else the two switches alone; the switches
  // also turn them off while the options are followed.
  bool FollowOptions = true;
  bool LiveSpelling = true, LiveCorrect = true;
  // A read-only box keeps its marks but is never corrected.
  void SetReadOnly(bool readOnly);
  bool ReadOnly() const { return readOnly_; }
  // Marks are drawn and the menu offered (the user's "live spelling" option).
  bool SpellingActive();
  // Words are corrected as they are finished (the "live correction" option, an editable box).
  bool CorrectionActive();
  // The settings changed (the checker was told by the check engine, which takes them): every
  // line is checked again.
  void ConfigurationChanged();

  // The box's lines changed: `removed` lines from `first` on were replaced by `added` new ones.
  void LinesReplaced(int first, int removed, int added);
  // The box got a whole new text.
  void Clear() { caches_.clear(); }
  void MarkAllDirty();

  // The marks of a line, worked out again where its text changed. caretColumn is the caret's column
  // when it is on this line and the box has the keyboard, else -1: a misspelt word that ends at
  // the caret is not marked yet (the user may still be typing it).
  const std::vector<TSpellingError>& LineErrors(int line, const std::string& text, int caretColumn);
  // A line that left a word at the caret unmarked must be looked at again when the caret moves.
  bool WaitsForCaret(int line) const;

  // The menu for the word at the column, or none when no marked word covers it.
  std::optional<TLivePopup> PopupAt(int line, const std::string& text, int column);
  // Applies the dictionary side of a menu choice and answers the edits the box must make (for
  // Change All, every occurrence of the word; lineText gives the box's lines).
  std::vector<TLiveEdit> Choose(const TLivePopup& popup, TSpellPopupOption option, int suggestion,
                                int lineCount, const std::function<std::string(int line)>& lineText);
  // After the user typed `typed` with the caret at caretColumn (just after it): the automatic
  // correction of the word before the delimiter, when it has one.
  std::optional<TLiveEdit> CorrectionAt(int line, const std::string& text, int caretColumn, char typed);

  // An Ignore chosen in the spelling dialog for the word at the column: it holds for the marks too,
  // as an Ignore from the menu does (after the same word before it only).
  void IgnoreWordAt(int line, const std::string& text, int column);

  // Whether a word passes, after the word before it (an Ignore from the menu holds only there).
  bool LiveWordTest(const std::string& word, const std::string& previousWord);

  TWordChecker& Checker() { return checker_; }
  const TWordChecker& Checker() const { return checker_; }

private:
  struct TLineCache {
    std::vector<TSpellingError> errors;
    bool needsRecheck = true;
    std::string lineText;
    int pendingStart = -1, pendingEnd = -1;  // the unmarked word at the caret
  };
  struct TWordAt {
    int start = 0, end = 0;
    std::string word, previous;
    bool misspelt = false, repeated = false;
  };

  void PrepareWordBreaker();
  bool DictionariesReady();
  TLineCache& CacheFor(int line);
  // Walks the words of text from the column on (from a word start) until one starts at or after
  // `stop`; `visit` answers false to stop early.
  void WalkWords(const std::string& text, int from, int stop, const std::function<bool(TWordAt&)>& visit);
  void AnalyseRange(TLineCache& cache, const std::string& text, int context, int from, int to, int caretColumn,
                    std::vector<TSpellingError>& found);
  void SaveActiveCustom();
  void Invalidate();
  void RememberIgnored(int line, const std::string& word, const std::string& previousWord);
  void AddItem(TLivePopup& popup, TLivePopup::TItem item);
  void FillMenu(TLivePopup& popup);
  std::vector<TLiveEdit> AnswerChoice(const TLivePopup& popup, std::vector<TLiveEdit> edits, const std::string& chosen,
                                      TSpellPopupOption option);
  void DictionariesChangedElsewhere();
  std::string Text(TSpellLanguageString id) const;

  TWordChecker& checker_;
  TSpellConfig& config_;
  TMainParsingEngine engine_;
  TStringParser parser_;
  std::string work_;
  bool readOnly_ = false;
  bool markRepeated_ = false;
  std::vector<TLineCache> caches_;
  // Words ignored from the menu, each with the words it was ignored after.
  std::map<std::string, std::set<std::string>> ignored_;
  bool answering_ = false;
  TEventList<>::TId optionsListener_ = 0, configListener_ = 0;
  TEventList<TWordEditState, bool>::TId ignoredListener_ = 0;
  TEventList<const TPopupResult&>::TId popupListener_ = 0;
};

}  // namespace spell
