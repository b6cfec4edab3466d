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
#include "spell/core/DialogHelp.h"
#include "spell/core/SpellConfig.h"
#include "spell/core/SpellFont.h"
#include "spell/core/SpellLanguage.h"
#include "spell/core/WordChecker.h"
#include "spell/core/WordEditState.h"

namespace spell {

enum TWordCheckType { wcAccepted, wcExcluded, wcCorrected, wcDenied, wcRepeated };
enum TSpellAction { saIgnore, saIgnoreAll, saChange, saChangeAll, saAdd, saAutoCorrect };
enum TSpellEndMessage { emNever, emAlways, emExceptCancel, emNoDialog };
enum TSpellEndPosition { epHome, epOriginal, epNoModify };
enum TSpellUI { suiDialog, suiSilent };

// One step the user (or an automatic correction) took, for Undo.
struct TSpellUndo {
  TTextPos position;  // the start of the word when the action was taken
  std::string word, replacement;
  TSpellAction action = saIgnore;
  bool automatic = false;
  int data = 0;  // for the host
  int check = 0;  // which check of a sequence took it: an earlier text is no longer at hand
};

// The spelling dialog, as the engine sees it.
class ISpellDialog {
public:
  virtual ~ISpellDialog() = default;
  // Shows the dialog, the first time in a check: placed for the parser's control (and its marked
  // word, unless it is shown when the check starts, before any word), modal or not. A modal dialog
  // tells the engine when it has appeared (TCheckEngine::DialogShown).
  virtual void Open(const TControlParser& parser, bool modal, bool immediate) {}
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
  // Show the dialog when a check starts, not at its first word; show it modally.
  bool DialogShowImmediate = false;
  bool DialogShowModal = false;

  // The version of the spell checker, for a host's About box.
  static constexpr const char* Version = "3.4.2 Pro";
  // Help for the dialogs: their Help buttons show only with a context, and OnHelp shows the page.
  std::string HelpFile;
  int HelpCtxSpellDialog = 0, HelpCtxConfigDialog = 0, HelpCtxDictionariesDialog = 0, HelpCtxDictionaryEditDialog = 0;
  std::function<void(const std::string& helpFile, int context)> OnHelp;
  // The Help button of a dialog with that context.
  TDialogHelp DialogHelp(int context);
  // The dialogs' fonts, used when UILanguageUseFonts is on.
  TSpellFont UILanguageFontControls, UILanguageFontText;
  bool UILanguageUseFonts = false;
  TDialogFonts DialogFonts() const { return {UILanguageUseFonts, UILanguageFontControls, UILanguageFontText}; }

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
  // The check stopped at a word that needs the user (with or without a dialog): a host that checks
  // without the dialog answers with one of the commands, here or later.
  std::function<void(const std::string& word, bool repeated)> OnPromptWord;
  // Supplies the host's own dialog (create) when one is needed, and takes it back (not create)
  // when the check or sequence ends. Without it, or when it gives none, Dialog is used.
  std::function<void(ISpellDialog*& dialog, bool create)> OnCreateSpellDialog;
  // The dialog appears for a check, and goes away.
  std::function<void()> OnSpellDialogShow, OnSpellDialogHide;
  // The user went from the dialog to the text, and came back (the check then goes on from where
  // the text is now).
  std::function<void()> OnDialogActivate, OnDialogDeactivate;
  // The dictionaries were opened again.
  std::function<void()> OnDictionariesChanged;
  // The settings changed (after the checker and its listeners took them in).
  std::function<void()> OnConfigChanged;
  // Show the host's own dialogs in place of the options dialog, the custom dictionaries dialog,
  // the folder browser that adds a dictionary folder (answers the folder, none when cancelled) and
  // the dialog that edits a custom dictionary.
  std::function<void()> OnShowConfigDialog, OnShowCustomDictionariesDialog;
  std::function<std::optional<std::string>()> OnShowAddDictionaryDir;
  std::function<void(TCustomDictionary& dictionary)> OnShowEditCustomDictionaryDialog;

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
  // Ends the check from the host: cancelled, as the dialog's Cancel does; otherwise as if the text
  // had been checked to its end.
  void StopCheck(bool cancelled);
  // Goes on after the user edited the text while the dialog waited: from the earlier of the
  // word and the caret.
  void Resume();
  // The word the check waits at, prompted again with fresh suggestions (after the options were
  // changed); the check stays where it is and its undo history is kept.
  void PromptAgain();

  // What the dialog tells the engine: it has appeared (a modal dialog shown when the check started
  // then starts the check), the user left it for the text, and came back.
  void DialogShown();
  void DialogDeactivated();
  void DialogActivated();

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
  // stopping or changing any word; stopAtFirstError ends at the first failing word. The caret
  // then goes where EndCursorPosition says.
  struct TWordCount {
    int words = 0, errors = 0;
  };
  TWordCount CountWords(TControlParser& parser, TAttachMode mode, bool countErrors, bool stopAtFirstError = false);

  TWordChecker& Checker() { return checker_; }
  const TWordChecker& Checker() const { return checker_; }
  TSpellConfig& Config() { return config_; }

private:
  bool PrepareDictionaries();
  bool CheckRange(TControlParser& parser, TAttachMode mode, const std::optional<TTextRange>& range);
  void ContinueCheck();
  void RunLoop();
  bool ShowDialog(bool immediate);
  void HideDialog();
  void ReleaseDialog();
  void PlaceCaretAtEnd(TControlParser& parser, TTextPos startCaret);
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
  bool keepBeforeSequence_ = false, waiting_ = false;
  // The dialog was shown during this check (or sequence); it is visible now; it came from the host.
  bool dialogShown_ = false, dialogVisible_ = false, hostDialog_ = false;
  // The loop runs; a command given meanwhile (from OnPromptWord) lets it go on; a modal dialog
  // shown at the start starts it once it has appeared.
  bool looping_ = false, continueAgain_ = false, loopDeferred_ = false;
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
  // The steps of the check, or of every check of a sequence.
  std::vector<TSpellUndo> undo_;
  int checkNumber_ = 0;
  // When checking started or went on after the user; the busy cursor shows a second later.
  std::chrono::steady_clock::time_point checkingSince_;
  // While words come fast, the clock is read only every `clockStride_` words.
  std::chrono::steady_clock::time_point lastClock_;
  int clockStride_ = 1, wordsSinceClock_ = 0;
  bool busy_ = false;
};

}  // namespace spell
