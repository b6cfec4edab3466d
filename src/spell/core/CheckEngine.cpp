#include "spell/core/CheckEngine.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <time.h>

#include "common/CodePage1252.h"
#include "common/Translate.h"

namespace spell {
namespace {

constexpr auto HourglassDelay = std::chrono::seconds(1);
constexpr auto ClockGrain = std::chrono::milliseconds(1);
constexpr int MaxClockStride = 64;

}  // namespace

std::chrono::steady_clock::time_point ISpellHost::Now() {
#ifdef CLOCK_MONOTONIC_COARSE
  // The same clock as the steady clock's, read at the last tick.
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
    return std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)));
#endif
  return std::chrono::steady_clock::now();
}

TCheckEngine::TCheckEngine(TWordChecker& checker, TSpellConfig& config) : checker_(checker), config_(config) {
  config_.OnChanged = [this](bool reload) {
    checker_.SettingsChanged(config_, reload);
    if (OnConfigChanged) OnConfigChanged();
  };
  checker_.Dictionaries().OnChanged = [this] {
    if (OnDictionariesChanged) OnDictionariesChanged();
  };
}

TCheckEngine::~TCheckEngine() {
  config_.OnChanged = nullptr;
  checker_.Dictionaries().OnChanged = nullptr;
}

TDialogHelp TCheckEngine::DialogHelp(int context) {
  if (!OnHelp) return {};
  return {context, [this](int shown) {
            if (OnHelp) OnHelp(HelpFile, shown);
          }};
}

std::string TCheckEngine::UIText(TSpellLanguageString id) const { return SpellUiText(id, UILanguage, OnGetString); }

// Opens the dictionaries the configuration names (again, after it changed). A main dictionary
// that cannot be opened is left out and the check goes on with the others; without any, no check
// starts (it would stop at every word) and the user is told why.
bool TCheckEngine::PrepareDictionaries() {
  const std::vector<TDictionaryFailure>& failures = checker_.Prepare(config_);
  if (!checker_.Dictionaries().Mains().empty()) return true;
  std::string text;
  for (const TDictionaryFailure& failure : failures)
    text += "The " + DictionaryRoleName(failure.role) + " \"" + common::Win1252ToUtf8(failure.name) +
            "\" cannot be opened: " + failure.reason + ".\r\n";
  if (text.empty()) text = "No main dictionary is chosen.\r\n";
  text += "The spelling check cannot start.";
  if (Host) Host->ShowError(UIText(lsSpelling), text);
  checker_.MarkDictionariesStale();  // try again next time: the user may have put the file back
  return false;
}

bool TCheckEngine::BeginCheckSequence() {
  StartClock();
  wordCount_ = 0;
  cancelled_ = false;
  inSequence_ = true;
  dialogShown_ = false;
  undo_.clear();
  keepBeforeSequence_ = keepActive_;
  keepActive_ = true;
  checker_.Dictionaries().ResetPromotionCountdown();
  if (!PrepareDictionaries()) {
    cancelled_ = true;
    return false;
  }
  // Later the words checked promote it, whichever text they are in.
  checker_.PromotePrimaryDictionary();
  return true;
}

void TCheckEngine::EndCheckSequence() {
  if (!inSequence_) return;
  inSequence_ = false;
  undo_.clear();
  SetBusy(false);
  ShowEndMessage();
  ReleaseDialog();
  SetKeepDictionariesActive(keepBeforeSequence_);
}

bool TCheckEngine::CheckString(std::string& text) {
  TStringParser parser;
  parser.BindSource(text);
  return Check(parser, amWholeText);
}

bool TCheckEngine::CheckSelectionThenRest(TControlParser& parser) {
  if (checking_ || (inSequence_ && cancelled_)) return false;
  const bool ownSequence = !inSequence_;
  if (ownSequence && !BeginCheckSequence()) {
    EndCheckSequence();
    return false;
  }
  constexpr TTextPos TextStart{0, 0}, TextEnd{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  const TTextRange selection = parser.Selection();
  if (selection.Empty()) {
    if (CheckRange(parser, amWholeText, TTextRange{selection.start, TextEnd}))
      CheckRange(parser, amWholeText, TTextRange{TextStart, selection.start});
  } else if (Check(parser, amSelection) && !cancelled_) {
    const TTextPos selectionEnd = parser.RangeEnd();  // where the corrections in it moved it
    if (Host && Host->AskYesNo(UIText(lsSpelling), UIText(lsEndSelectionMessage))) {
      if (CheckRange(parser, amWholeText, TTextRange{selectionEnd, TextEnd}))
        CheckRange(parser, amWholeText, TTextRange{TextStart, selection.start});
    } else {
      cancelled_ = true;
    }
  }
  if (ownSequence) EndCheckSequence();
  return true;
}

bool TCheckEngine::Check(TControlParser& parser, TAttachMode mode) { return CheckRange(parser, mode, std::nullopt); }

// A check in the given mode; with a range, of that part of the text only.
bool TCheckEngine::CheckRange(TControlParser& parser, TAttachMode mode, const std::optional<TTextRange>& range) {
  if (checking_ || (inSequence_ && cancelled_)) return false;
  if (!inSequence_ && !PrepareDictionaries()) return false;
  checking_ = true;
  cancelled_ = false;
  changeMade_ = false;
  parser_ = &parser;
  startCaret_ = parser.Caret();
  PreviousWord().clear();
  currentWord_.clear();
  repeated_ = false;
  checker_.Engine().Attach(parser, mode);
  if (range) {
    checker_.Engine().StartAt(range->start);
    parser.SetRangeEnd(range->end);
  }
  ++checkNumber_;
  if (!inSequence_) {
    undo_.clear();
    StartClock();
    wordCount_ = 0;
    dialogShown_ = false;
    checker_.Dictionaries().ResetPromotionCountdown();
    checker_.PromotePrimaryDictionary();
  }
  bool startNow = true;
  if (DialogShowImmediate) {
    // A modal dialog opened now starts the loop once it has appeared (which may be at once).
    const bool waitForDialog = DialogShowModal && !dialogVisible_;
    loopDeferred_ = waitForDialog;
    const bool shown = ShowDialog(true);
    if (!shown) loopDeferred_ = false;
    startNow = !(waitForDialog && shown);
  }
  if (startNow) ContinueCheck();
  if (SynchronousCheck && checking_) {
    if (Host) Host->RunUntil([this] { return !checking_; });
    // Nobody can answer the dialog: the check cannot stay open.
    if (checking_) Cancel();
  }
  return true;
}

// Whether the word, which the dictionaries accept, repeats the word before it.
bool TCheckEngine::RepeatsPreviousWord(const std::string& word) {
  const std::string& previous = PreviousWord();
  return word.size() == previous.size() && word == previous && checker_.Options().Has(soRepeated) &&
         checker_.IsRepeatedWord(word, *parser_);
}

TWordCheckType TCheckEngine::Classify(const std::string& word, bool acceptable, std::string& replacement) {
  if (acceptable) {
    if (UseAutoCorrectFirst && checker_.FindAutoCorrect(word, replacement)) return wcCorrected;
    return RepeatsPreviousWord(word) ? wcRepeated : wcAccepted;
  }
  if (checker_.FindAutoCorrect(word, replacement)) return wcCorrected;
  if (!checker_.UseExcludeWords) return wcDenied;
  if (checker_.IsExcludedWord(word) || checker_.IsExcludedWord(checker_.ApplyCaseRule(word))) return wcExcluded;
  return wcDenied;
}

// Commands call this to go on. One given while the loop is prompting (a host answering
// OnPromptWord at once) lets the running loop go on instead of starting another inside it.
void TCheckEngine::ContinueCheck() {
  if (looping_) {
    continueAgain_ = true;
    return;
  }
  looping_ = true;
  do {
    continueAgain_ = false;
    RunLoop();
  } while (continueAgain_ && checking_);
  looping_ = false;
}

void TCheckEngine::RunLoop() {
  if (!checking_ || !parser_) return;
  if (waiting_) StartClock();  // the user answered
  waiting_ = false;
  TMainParsingEngine& engine = checker_.Engine();
  TDictionarySet& dictionaries = checker_.Dictionaries();
  // Without corrections before judging or a hook to tell, a known word that does not repeat the
  // one before needs nothing more: most words are such.
  const bool plain = !UseAutoCorrectFirst && !OnWordCheck;
  std::string replacement;
  for (;;) {
    std::string& word = words_[current_];
    engine.CutNextWord(word);
    if (word.empty()) {
      FinishCheck();
      return;
    }
    ++wordCount_;
    if (dictionaries.CountdownToPromotion()) checker_.PromotePrimaryDictionary();
    const bool acceptable = checker_.IsAcceptable(word, parser_);
    if (plain && acceptable && !RepeatsPreviousWord(word)) {
      current_ ^= 1;  // the word becomes the previous word
      WatchClock();
      continue;
    }
    replacement.clear();
    TWordCheckType result = Classify(word, acceptable, replacement);
    current_ ^= 1;
    if (OnWordCheck) OnWordCheck(word, result, replacement);
    if (result == wcCorrected) {
      currentWord_ = word;
      parser_->SelectBack(static_cast<int>(word.size()));
      AddUndo(saChange, replacement, true);
      ReplaceWord(replacement, wsAutomatic);
      continue;
    }
    WatchClock();
    if (result == wcAccepted) continue;
    SetBusy(false);
    StopAtWord(word, result == wcRepeated);
    return;
  }
}

void TCheckEngine::StopAtWord(const std::string& word, bool repeated) {
  currentWord_ = repeated ? word + " " + word : word;
  repeated_ = repeated;
  parser_->SelectBack(static_cast<int>(currentWord_.size()));
  parser_->ScrollToSelection();
  checker_.PromotePrimaryDictionary();
  waiting_ = true;
  if (ShowDialog(false)) Dialog->Prompt(currentWord_, repeated_, *parser_);
  if (OnPromptWord) OnPromptWord(currentWord_, repeated_);
}

void TCheckEngine::PromptAgain() {
  if (!WaitsForUser() || !dialogVisible_ || !Dialog) return;
  PrepareDictionaries();  // changed settings reach the suggestions
  Dialog->Prompt(currentWord_, repeated_, *parser_);
}

// Shows the dialog (made by the host's OnCreateSpellDialog when it gives one), the first time in
// a check or sequence. False when the check runs without one.
bool TCheckEngine::ShowDialog(bool immediate) {
  if (UIType != suiDialog || !parser_) return false;
  if (!Dialog && OnCreateSpellDialog) {
    OnCreateSpellDialog(Dialog, true);
    hostDialog_ = Dialog != nullptr;
  }
  if (!Dialog) return false;
  if (!dialogVisible_) {
    dialogShown_ = dialogVisible_ = true;
    if (OnSpellDialogShow) OnSpellDialogShow();
    Dialog->Open(*parser_, DialogShowModal, immediate);
  }
  return true;
}

void TCheckEngine::HideDialog() {
  if (!dialogVisible_) return;
  dialogVisible_ = false;
  if (Dialog) Dialog->Hide();
  if (OnSpellDialogHide) OnSpellDialogHide();
}

// At the end of a check or sequence the dialog goes away; the host's own goes back to the host.
void TCheckEngine::ReleaseDialog() {
  HideDialog();
  dialogShown_ = false;
  loopDeferred_ = false;
  if (!hostDialog_) return;
  hostDialog_ = false;
  if (OnCreateSpellDialog) OnCreateSpellDialog(Dialog, false);
  Dialog = nullptr;
}

void TCheckEngine::DialogShown() {
  if (!loopDeferred_) return;
  loopDeferred_ = false;
  ContinueCheck();
}

void TCheckEngine::DialogDeactivated() {
  if (OnDialogDeactivate) OnDialogDeactivate();
}

void TCheckEngine::DialogActivated() {
  if (OnDialogActivate) OnDialogActivate();
  Resume();
}

bool TCheckEngine::WaitsForUser() const { return checking_ && waiting_ && parser_; }

// The user may have edited the text while the dialog waited. A command acts only on the word it
// was given for; otherwise the check finds its place again.
bool TCheckEngine::WordStillThere() {
  if (parser_->SelectedText() == currentWord_) return true;
  Resume();
  return false;
}

void TCheckEngine::ReplaceWord(const std::string& text, TWordEditState state) {
  if (!changeMade_ && OnBeforeChange) OnBeforeChange();
  changeMade_ = true;
  if (OnParserReplaceWord) OnParserReplaceWord(true, text, state);
  parser_->ReplaceSelection(text);
  if (OnParserReplaceWord) OnParserReplaceWord(false, text, state);
}

void TCheckEngine::SkipWord(TWordEditState state) {
  TEventList<TWordEditState, bool>& listeners = checker_.Listeners().WordIgnored;
  if (OnParserIgnoreWord) OnParserIgnoreWord(true, state);
  listeners.Notify(state, true);
  parser_->SkipSelection();
  if (OnParserIgnoreWord) OnParserIgnoreWord(false, state);
  listeners.Notify(state, false);
}

void TCheckEngine::Ignore() {
  if (!WaitsForUser() || !WordStillThere()) return;
  AddUndo(saIgnore, {}, false);
  SkipWord(wsIgnore);
  ContinueCheck();
}

void TCheckEngine::IgnoreRepeated() { Ignore(); }

void TCheckEngine::IgnoreAll() {
  if (!WaitsForUser() || repeated_ || !WordStillThere()) return;
  AddUndo(saIgnoreAll, {}, false);
  checker_.Dictionaries().IgnoreAll().AddWord(currentWord_);
  SkipWord(wsIgnoreAll);
  ContinueCheck();
}

void TCheckEngine::Change(const std::string& replacement) {
  if (!WaitsForUser() || repeated_ || !WordStillThere()) return;
  AddUndo(saChange, replacement, false);
  const std::string word = currentWord_;
  ReplaceWord(replacement, wsChange);
  if (RecheckReplacedWords) {
    TTextPos at = parser_->Position();
    at.x -= static_cast<int>(replacement.size());
    parser_->SetPosition(at);
  }
  checker_.LearnReplacement(word, replacement);
  ContinueCheck();
}

void TCheckEngine::ChangeAll(const std::string& replacement) {
  if (!WaitsForUser() || repeated_ || !WordStillThere()) return;
  AddUndo(saChangeAll, replacement, false);
  TCustomDictionary& list = checker_.Dictionaries().IgnoreAll();
  list.RemoveAutoCorrect(currentWord_);
  list.AddAutoCorrect(currentWord_, replacement);
  ReplaceWord(replacement, wsChangeAll);
  checker_.LearnReplacement(currentWord_, replacement);
  ContinueCheck();
}

void TCheckEngine::ForgetChangeAll() {
  TCustomDictionary& list = checker_.Dictionaries().IgnoreAll();
  std::vector<std::string> words;
  for (size_t i = 0, count = list.AutoCorrectCount(); i < count; ++i) {
    std::string replacement, word;
    list.GetAutoCorrect(i, replacement, word);
    words.push_back(std::move(word));
  }
  for (const std::string& word : words) list.RemoveAutoCorrect(word);
}

void TCheckEngine::Add() {
  if (!WaitsForUser() || repeated_ || !WordStillThere()) return;
  AddUndo(saAdd, {}, false);
  if (TCustomDictionary* active = checker_.Dictionaries().ActiveCustom()) active->AddWord(currentWord_);
  SkipWord(wsAdd);
  ContinueCheck();
}

void TCheckEngine::AutoCorrect(const std::string& replacement) {
  if (!WaitsForUser() || repeated_ || !WordStillThere()) return;
  AddUndo(saAutoCorrect, replacement, false);
  if (TCustomDictionary* active = checker_.Dictionaries().ActiveCustom()) active->AddAutoCorrect(currentWord_, replacement);
  checker_.LearnReplacement(currentWord_, replacement);
  ReplaceWord(replacement, wsAutomatic);
  ContinueCheck();
}

void TCheckEngine::DeleteRepeated() {
  if (!WaitsForUser() || !repeated_ || !WordStillThere()) return;
  const std::string single = currentWord_.substr(0, currentWord_.size() / 2);
  AddUndo(saChange, single, false);
  ReplaceWord(single, wsChange);
  ContinueCheck();
}

void TCheckEngine::Cancel() {
  if (!checking_) return;
  cancelled_ = true;
  FinishCheck();
}

void TCheckEngine::StopCheck(bool cancelled) {
  if (cancelled) Cancel();
  else FinishCheck();
}

void TCheckEngine::Resume() {
  if (!checking_ || !parser_) return;
  undo_.clear();
  TTextPos from = parser_->Position();
  from.x = std::max(from.x - static_cast<int>(currentWord_.size()), 0);
  const TTextPos caret = parser_->Caret();
  if (!ResumeFromLastPosition || caret < from) from = caret;
  PreviousWord().clear();
  checker_.Engine().StartAt(from);
  ContinueCheck();
}

// ---- Undo ----

void TCheckEngine::AddUndo(TSpellAction action, const std::string& replacement, bool automatic) {
  if (!parser_ || MaxUndo == 0) return;
  undo_.push_back({parser_->Position(), currentWord_, replacement, action, automatic, 0, checkNumber_});
  NotifyUndo(0, undo_.back());
  if (MaxUndo > 0 && undo_.size() > static_cast<size_t>(MaxUndo))
    undo_.erase(undo_.begin(), undo_.end() - MaxUndo);
}

void TCheckEngine::NotifyUndo(int undoState, TSpellUndo& record) {
  if (OnParserUndoLast) OnParserUndoLast(undoState, record.action, record.data);
}

void TCheckEngine::Undo() {
  if (!WaitsForUser() || undo_.empty()) return;
  UndoLastAction();
  PreviousWord().clear();
  ContinueCheck();
}

void TCheckEngine::UndoLastAction() {
  bool stayHere = false;
  for (bool more = true; more && !undo_.empty();) {
    TSpellUndo record = std::move(undo_.back());
    undo_.pop_back();
    NotifyUndo(1, record);
    TDictionarySet& set = checker_.Dictionaries();
    // A step taken in an earlier text of a sequence takes back its dictionary side only: that
    // text has gone back to its owner, and the check stays where it is.
    const bool thisText = record.check == checkNumber_;
    stayHere = stayHere || !thisText;
    const auto revert = [&](TWordEditState state) {
      if (!thisText) return;
      // The replacement is marked again and the old word put back, unless the user changed it.
      const int length = static_cast<int>(record.replacement.size());
      parser_->SetPosition({record.position.x + length, record.position.y});
      parser_->SelectBack(length);
      if (parser_->SelectedText() == record.replacement) ReplaceWord(record.word, state);
    };
    switch (record.action) {
      case saIgnore: break;
      case saIgnoreAll: set.IgnoreAll().RemoveWord(record.word); break;
      case saChange: revert(wsUndoChange); break;
      case saChangeAll:
        set.IgnoreAll().RemoveAutoCorrect(record.word);
        revert(wsUndoChangeAll);
        break;
      case saAdd:
        if (set.ActiveCustom()) set.ActiveCustom()->RemoveWord(record.word);
        break;
      case saAutoCorrect:
        if (set.ActiveCustom()) set.ActiveCustom()->RemoveAutoCorrect(record.word);
        set.IgnoreAll().RemoveAutoCorrect(record.word);
        revert(wsUndoAutoCorrect);
        break;
    }
    if (thisText) parser_->SetPosition(record.position);
    NotifyUndo(2, record);
    // An automatic correction goes together with the user's step before it.
    more = record.automatic;
  }
  if (stayHere) {
    // Back to the start of the word the check waits at: the dictionaries may judge it otherwise now.
    TTextPos from = parser_->Position();
    from.x = std::max(from.x - static_cast<int>(currentWord_.size()), 0);
    checker_.Engine().StartAt(from);
  }
}

// ---- The end ----

void TCheckEngine::FinishCheck() {
  if (!checking_) return;
  waiting_ = false;
  // In a sequence the next text follows at once: the busy cursor stays until the sequence ends.
  if (!inSequence_ || cancelled_) SetBusy(false);
  if (OnCompleteCheck) OnCompleteCheck();
  if (!inSequence_) ShowEndMessage();
  if (!cancelled_ && parser_) PlaceCaretAtEnd(*parser_, startCaret_);
  parser_ = nullptr;
  if (!inSequence_) {
    ReleaseDialog();
    undo_.clear();
  }
  currentWord_.clear();
  repeated_ = false;
  checking_ = false;
  ReleaseDictionaries();
}

void TCheckEngine::PlaceCaretAtEnd(TControlParser& parser, TTextPos startCaret) {
  switch (EndCursorPosition) {
    case epHome: parser.PlaceCaret({0, 0}); break;
    case epOriginal: parser.PlaceCaret(startCaret); break;
    case epNoModify: break;
  }
}

void TCheckEngine::ShowEndMessage() {
  if (UIType != suiDialog) return;
  bool show = false;
  switch (EndMessage) {
    case emNever: break;
    case emAlways: show = true; break;
    case emExceptCancel: show = !cancelled_; break;
    case emNoDialog: show = dialogShown_; break;
  }
  if (!show) return;
  HideDialog();
  if (OnShowEndMessage && OnShowEndMessage()) return;
  std::string text = UIText(lsEndMessage);
  if (EndMessageWordCount) text += "\r\n\r\n" + UIText(lsWordsChecked) + " " + std::to_string(wordCount_);
  if (Host) Host->ShowInformation(UIText(lsSpelling), text);
}

void TCheckEngine::SetKeepDictionariesActive(bool keep) {
  keepActive_ = keep;
  if (!keep) ReleaseDictionaries();
}

void TCheckEngine::ReleaseDictionaries() {
  if (keepActive_ || checking_) return;
  const bool stored = config_.Properties().ConfigStorage != csNone;
  if (config_.Modified() && !config_.Save() && stored && Host)
    Host->ShowError(UIText(lsSpelling), common::Tr("CheckEngine",
                                                   "The spelling settings could not be saved. They are kept, "
                                                   "and saving is tried again after the next check."));
  const std::vector<fs::path> unsaved = checker_.Dictionaries().Release();
  for (const fs::path& file : unsaved)
    if (Host)
      Host->ShowError(UIText(lsSpelling),
                      common::Args(common::Tr("CheckEngine",
                                              "The words added to \"%1\" could not be saved. They are kept, "
                                              "and saving is tried again after the next check.",
                                              "%1 is a dictionary's file"),
                                   {file.string()}));
}

void TCheckEngine::StartClock() {
  if (!Host) return;
  checkingSince_ = lastClock_ = Host->Now();
  clockStride_ = 1;
  wordsSinceClock_ = 0;
}

// After a second of checking without the user, the busy cursor shows until the check stops. The
// clock is read after every word at first; while less than a millisecond passes between reads it
// is read after every second, fourth, ... word, at most every 64th, so that the cursor is at most
// that many words late.
void TCheckEngine::ReadClock() {
  wordsSinceClock_ = 0;
  if (!UseHourglassCursor || busy_ || !Host) return;
  const std::chrono::steady_clock::time_point now = Host->Now();
  if (now - checkingSince_ >= HourglassDelay) {
    SetBusy(true);
    return;
  }
  clockStride_ = now - lastClock_ < ClockGrain ? std::min(clockStride_ * 2, MaxClockStride) : 1;
  lastClock_ = now;
}

void TCheckEngine::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (Host) Host->SetBusy(busy);
}

// ---- Suggestions and counting ----

std::vector<std::string> TCheckEngine::Suggestions(const std::string& word, int max) {
  std::vector<std::string> suggestions = checker_.GetSuggestions(word, max);
  std::string corrected;
  if (checker_.FindAutoCorrect(word, corrected)) {
    std::erase(suggestions, corrected);
    suggestions.insert(suggestions.begin(), corrected);
  }
  return suggestions;
}

TCheckEngine::TWordCount TCheckEngine::CountWords(TControlParser& parser, TAttachMode mode, bool countErrors,
                                                  bool stopAtFirstError) {
  TWordCount count;
  if (checking_) return count;
  if (countErrors && !PrepareDictionaries()) return count;
  const TTextPos startCaret = parser.Caret();
  TMainParsingEngine& engine = checker_.Engine();
  engine.Attach(parser, mode);
  StartClock();
  std::string previous;
  for (std::string word = engine.NextWord(); !word.empty(); word = engine.NextWord()) {
    WatchClock();
    ++count.words;
    if (!countErrors) continue;
    bool error = !checker_.IsAcceptable(word, &parser);
    if (!error && checker_.Options().Has(soRepeated) && word == previous && checker_.IsRepeatedWord(word, parser))
      error = true;
    previous = word;
    if (error) {
      ++count.errors;
      if (stopAtFirstError) break;
    }
  }
  SetBusy(false);
  PlaceCaretAtEnd(parser, startCaret);
  return count;
}

}  // namespace spell
