#pragma once
// Runs a spelling check over a text source word by word: it stops at each word that needs the
// user, shows it through the spelling dialog, and goes on when the user gives a command (Ignore,
// Change, Add, ...). Several checks can run as one sequence (one dialog, one completion message,
// a cancel ends them all). The words are judged by a TWordChecker over its dictionary set; the
// desktop is reached through ISpellDialog and ISpellHost only.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "spell/core/ControlParser.h"
#include "spell/core/SpellConfig.h"
#include "spell/core/SpellLanguage.h"
#include "spell/core/WordChecker.h"

namespace spell {

enum TWordCheckType { wcAccepted, wcExcluded, wcCorrected, wcDenied, wcRepeated };
enum TSpellAction { saIgnore, saIgnoreAll, saChange, saChangeAll, saAdd, saAutoCorrect };
enum TSpellEndMessage { emNever, emAlways, emExceptCancel, emNoDialog };
enum TSpellEndPosition { epHome, epOriginal, epNoModify };
enum TSpellUI { suiDialog, suiSilent };

// Why a word is replaced or passed over, as the replace and skip events report it.
enum TWordEditState {
  wsChange = 0,
  wsChangeAll = 1,
  wsAutomatic = 2,  // an automatic correction, or Auto-Correct
  wsUndoChange = 3,
  wsUndoChangeAll = 4,
  wsUndoAutoCorrect = 5,
  wsIgnore = 10,
  wsIgnoreAll = 11,
  wsAdd = 12,
};

// One step the user (or an automatic correction) took, for Undo.
struct TSpellUndo {
  TTextPos position;  // the start of the word when the action was taken
  std::string word, replacement;
  TSpellAction action = saIgnore;
  bool automatic = false;
  int data = 0;  // for the host
};

// The spelling dialog, as the engine sees it.
class ISpellDialog {
public:
  virtual ~ISpellDialog() = default;
  // Shows (the first time) and fills the dialog for a word that needs the user. The parser
  // has marked the word; its rectangles say where the dialog must not go.
  virtual void Prompt(const std::string& word, bool repeated, const TControlParser& parser) = 0;
  virtual void Hide() = 0;
};

// Message boxes, the nested event loop and the busy cursor. Texts are UTF-8.
class ISpellHost {
public:
  virtual ~ISpellHost() = default;
  virtual void ShowInformation(const std::string& title, const std::string& text) = 0;
  virtual void ShowError(const std::string& title, const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
  // Processes the desktop's events until `done` answers true: a synchronous check waits here for
  // the user's commands.
  virtual void RunUntil(const std::function<bool()>& done) = 0;
  virtual void SetBusy(bool busy) {}
  // The clock that tells when checking has taken long enough for the busy cursor. It is read often
  // while words are checked, so by default it is the system's coarse clock, which ticks every few
  // milliseconds and costs a tenth of the exact one.
  virtual std::chrono::steady_clock::time_point Now();
};

class TCheckEngine {
public:
  TCheckEngine(TWordChecker& checker, TSpellConfig& config);
  ~TCheckEngine();
  TCheckEngine(const TCheckEngine&) = delete;
  TCheckEngine& operator=(const TCheckEngine&) = delete;

  ISpellDialog* Dialog = nullptr;
  ISpellHost* Host = nullptr;

  TSpellEndMessage EndMessage = emExceptCancel;
  TSpellEndPosition EndCursorPosition = epOriginal;
  bool EndMessageWordCount = false;
  int MaxUndo = -1;  // -1 unlimited, 0 none
  bool UseAutoCorrectFirst = false;
  bool RecheckReplacedWords = true;
  bool ResumeFromLastPosition = true;
  bool SynchronousCheck = true;
  bool UseHourglassCursor = true;
  TSpellUI UIType = suiDialog;
  TSpellLanguageType UILanguage = ltEnglish;

  // The host may change the verdict on a word and its replacement.
  std::function<void(const std::string& word, TWordCheckType& result, std::string& replacement)> OnWordCheck;
  std::function<void()> OnCompleteCheck;
  std::function<void()> OnBeforeChange;
  std::function<void(bool before, const std::string& replacement, TWordEditState state)> OnParserReplaceWord;
  std::function<void(bool before, TWordEditState state)> OnParserIgnoreWord;
  // undoState 0: a record was made; 1: before undoing it; 2: after.
  std::function<void(int undoState, TSpellAction action, int& data)> OnParserUndoLast;
  // Replaces the completion message; true when the host showed its own.
  std::function<bool()> OnShowEndMessage;
  TGetStringHook OnGetString;

  // Checks a text source: mode amWholeText, amSelection or amFromCaret. Returns when the check is
  // over (synchronous check). False when no check ran: one is running already, the sequence was
  // cancelled, or the main dictionaries cannot be opened (the user was told).
  bool Check(TControlParser& parser, TAttachMode mode);
  // Checks the parser's selection and then, when the user agrees, the rest of the text: from the
  // end of the selection to the end and from the start up to the selection. Without a selection,
  // from the caret to the end and then from the start up to the caret. One completion message.
  bool CheckSelectionThenRest(TControlParser& parser);
  // Checks a string; replacements change it.
  bool CheckString(std::string& text);

  // Brackets several checks: one dialog, one completion message, the dictionaries stay loaded,
  // and a cancel ends the remaining checks at once. Begin answers false (and the sequence counts
  // as cancelled) when the main dictionaries cannot be opened.
  bool BeginCheckSequence();
  void EndCheckSequence();

  // The commands of the dialog; each does nothing unless a check waits for the user.
  void Ignore();
  void IgnoreAll();
  void Change(const std::string& replacement);
  void ChangeAll(const std::string& replacement);
  // Forgets the replacements Change All made for the rest of the run (the words ignored with Ignore
  // All stay ignored): a new document is only changed where the user sees the change.
  void ForgetChangeAll();
  void Add();
  void AutoCorrect(const std::string& replacement);
  void IgnoreRepeated();
  void DeleteRepeated();
  void Undo();
  void Cancel();
  // Goes on after the user edited the text while the dialog waited: from the earlier of the
  // word and the caret.
  void Resume();
  // The word the check waits at, prompted again with fresh suggestions (after the options were
  // changed); the check stays where it is and its undo history is kept.
  void PromptAgain();

  // Keeps the dictionaries open and loaded between checks; switching it off releases (saves and
  // unloads) them at once.
  void SetKeepDictionariesActive(bool keep);
  bool KeepDictionariesActive() const { return keepActive_; }

  bool Checking() const { return checking_; }
  bool Cancelled() const { return cancelled_; }
  bool InSequence() const { return inSequence_; }
  bool CanUndo() const { return !undo_.empty(); }
  // The word the check stopped at ("word word" for a repeated pair).
  const std::string& CurrentWord() const { return currentWord_; }
  bool CurrentRepeated() const { return repeated_; }
  int WordsChecked() const { return wordCount_; }
  bool HasActiveCustom() { return checker_.Dictionaries().ActiveCustom() != nullptr; }

  // Suggestions for the dialog, with the automatic correction first when there is one.
  std::vector<std::string> Suggestions(const std::string& word, int max = -2);
  // A text of the interface in UILanguage, after the host's OnGetString.
  std::string UIText(TSpellLanguageString id) const;

  // Counts words (and, with countErrors, the words that fail and the repeated pairs) without
  // stopping or changing anything; stopAtFirstError ends at the first failing word.
  struct TWordCount {
    int words = 0, errors = 0;
  };
  TWordCount CountWords(TControlParser& parser, TAttachMode mode, bool countErrors, bool stopAtFirstError = false);

  TWordChecker& Checker() { return checker_; }
  TSpellConfig& Config() { return config_; }

private:
  bool PrepareDictionaries();
  bool CheckRange(TControlParser& parser, TAttachMode mode, const std::optional<TTextRange>& range);
  void ContinueCheck();
  void StartClock();
  void WatchClock() {
    if (++wordsSinceClock_ >= clockStride_) ReadClock();
  }
  void ReadClock();
  TWordCheckType Classify(const std::string& word, bool acceptable, std::string& replacement);
  bool RepeatsPreviousWord(const std::string& word);
  bool WaitsForUser() const;
  bool WordStillThere();
  void StopAtWord(const std::string& word, bool repeated);
  void ReplaceWord(const std::string& text, TWordEditState state);
  void SkipWord(TWordEditState state);
  void AddUndo(TSpellAction action, const std::string& replacement, bool automatic);
  void NotifyUndo(int undoState, TSpellUndo& record);
  void UndoLastAction();
  void FinishCheck();
  void ShowEndMessage();
  void ReleaseDictionaries();
  void SetBusy(bool busy);

  TWordChecker& checker_;
  TSpellConfig& config_;
  bool keepActive_ = false;

  bool checking_ = false, cancelled_ = false, changeMade_ = false, inSequence_ = false;
  bool dialogShown_ = false, keepBeforeSequence_ = false, waiting_ = false;
  TControlParser* parser_ = nullptr;
  TTextPos startCaret_;
  std::string currentWord_;
  // The word being judged and the one before it (for repeated words) take turns in two buffers,
  // so that no word is copied.
  std::string words_[2];
  int current_ = 0;
  std::string& PreviousWord() { return words_[current_ ^ 1]; }
  bool repeated_ = false;
  int wordCount_ = 0;
  std::vector<TSpellUndo> undo_;
  // When checking started or went on after the user; the busy cursor shows a second later.
  std::chrono::steady_clock::time_point checkingSince_;
  // While words come fast, the clock is read only every `clockStride_` words.
  std::chrono::steady_clock::time_point lastClock_;
  int clockStride_ = 1, wordsSinceClock_ = 0;
  bool busy_ = false;
};

}  // namespace spell
