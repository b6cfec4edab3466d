/*
 * Drives the spelling dialog's state for the check engine and works out where the dialog goes on
 * the screen. The engine calls Open (an immediate open, before any word) or Prompt (with a word),
 * which fill in the captions, the suggestions and the button states, place the dialog, move it off
 * the word and ask the view to Refresh. The user's clicks come back through the Click methods,
 * which check the button's Enabled flag before forwarding to the engine. Deactivated and Activated
 * switch the commands off and on around visits to the text; deactivated_ keeps UpdateChangeButtons
 * from turning them back on meanwhile.
 */
#include "spell/core/SpellDialogController.h"

#include <algorithm>

#include "common/CodePage1252.h"

namespace spell {
namespace {

int Width(const TRect& r) { return r.right - r.left; }
int Height(const TRect& r) { return r.bottom - r.top; }
// A rectangle with no width or height counts as absent, so callers pass an empty control, word or
// monitor to mean there is none.
bool IsEmpty(const TRect& r) { return r.right <= r.left || r.bottom <= r.top; }

// Keeps the size and changes only the position.
TRect MovedTo(const TRect& r, int left, int top) { return {left, top, left + Width(r), top + Height(r)}; }

bool Fits(const TRect& r, const TRect& monitor) {
  // Right and bottom are exclusive, so a dialog whose right edge equals the monitor's right edge
  // still fits.
  return r.left >= monitor.left && r.top >= monitor.top && r.right <= monitor.right && r.bottom <= monitor.bottom;
}

}  // namespace

bool Intersects(const TRect& a, const TRect& b) {
  // Edges that only touch do not count. For example, {0,0,10,10} and {10,0,20,10} fail on 10 < 10.
  if (IsEmpty(a) || IsEmpty(b)) return false;
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The right and bottom edges are checked first and the left and top edges last, so a dialog larger
// than the monitor ends flush with its top-left corner. For example, with a monitor 0..800 and a
// dialog 1000 wide at 100, the dialog first moves to -200, then to 0.
TRect KeepInside(TRect dialog, const TRect& monitor) {
  if (IsEmpty(monitor)) return dialog;
  if (dialog.right > monitor.right) dialog = MovedTo(dialog, monitor.right - Width(dialog), dialog.top);
  if (dialog.bottom > monitor.bottom) dialog = MovedTo(dialog, dialog.left, monitor.bottom - Height(dialog));
  if (dialog.left < monitor.left) dialog = MovedTo(dialog, monitor.left, dialog.top);
  if (dialog.top < monitor.top) dialog = MovedTo(dialog, dialog.left, monitor.top);
  return dialog;
}

bool PlaceBesideControl(TRect& dialog, const TRect& control, const TRect& monitor) {
  // The first of the four tries that fits wins. When it answers false, the dialog keeps its old
  // position.
  if (IsEmpty(control)) return false;
  const TRect tries[] = {
      MovedTo(dialog, control.left, control.bottom),                   // below
      MovedTo(dialog, control.right, control.top),                     // right
      MovedTo(dialog, control.left, control.top - Height(dialog)),     // above
      MovedTo(dialog, control.left - Width(dialog), control.top),      // left
  };
  for (const TRect& place : tries) {
    if (Fits(place, monitor)) {
      dialog = place;
      return true;
    }
  }
  return false;
}

TRect PlaceUnderWord(TRect dialog, const TRect& word, const TRect& monitor, bool horizontal, bool vertical) {
  if (IsEmpty(word)) return dialog;
  if (horizontal) {
    int left = word.left;
    // Only the right edge is pulled back here; a dialog wider than the monitor can still stick out
    // on the left until KeepInside.
    if (!IsEmpty(monitor) && left + Width(dialog) > monitor.right) left = monitor.right - Width(dialog);
    dialog = MovedTo(dialog, left, dialog.top);
  }
  if (vertical) {
    int top = word.bottom;
    // Example: with the word at top 700 and bottom 720, a monitor ending at 768 and a dialog 300
    // high, 720+300 overflows, so the dialog's top becomes 400.
    if (!IsEmpty(monitor) && top + Height(dialog) > monitor.bottom) top = word.top - Height(dialog);
    dialog = MovedTo(dialog, dialog.left, top);
    // Neither below nor above: beside the word, so that it stays visible.
    if (!IsEmpty(monitor) && top < monitor.top) {
      // The value chosen is the dialog's left edge: right of the word when it fits there,
      // otherwise left of it.
      const int right = word.right + Width(dialog) <= monitor.right ? word.right : word.left - Width(dialog);
      dialog = MovedTo(dialog, right, monitor.top);
    }
  }
  return dialog;
}

TSpellDialogController::TSpellDialogController(TCheckEngine& engine) : engine_(engine) {}

void TSpellDialogController::Refresh() {
  // Without a view (as in tests), the state is only kept.
  if (View) View->Refresh();
}

// Captions come from the engine in the chosen UI language. Visibility follows CommandsVisible, and
// Help also needs the host's help while Options needs OnShowOptions. Only Help and Cancel get
// their Enabled flag here, because EnableCommands never touches them; they stay usable while the
// other commands are off.
void TSpellDialogController::SetUpTexts() {
  const auto text = [&](TSpellLanguageString id) { return engine_.UIText(id); };
  Caption = text(lsSpelling);
  NotFoundLabel = text(lsDlgNotFound);
  ReplaceWithLabel = text(lsDlgReplaceWith);
  SuggestionsLabel = text(lsDlgSuggestions);
  const struct {
    TButton& button;
    TSpellLanguageString id;
    TSpellDialogCommand command;
  } buttons[] = {{IgnoreButton, lsDlgIgnore, sdcIgnore},       {IgnoreAllButton, lsDlgIgnoreAll, sdcIgnoreAll},
                 {ChangeButton, lsDlgChange, sdcChange},       {ChangeAllButton, lsDlgChangeAll, sdcChangeAll},
                 {AddButton, lsDlgAdd, sdcAdd},                {AutoCorrectButton, lsDlgAutoCorrect, sdcAutoCorrect},
                 {HelpButton, lsDlgHelp, sdcHelp},             {UndoButton, lsDlgUndo, sdcUndo},
                 {CancelButton, lsDlgCancel, sdcCancel},       {OptionsButton, lsDlgOptions, sdcOptions}};
  for (const auto& b : buttons) {
    b.button.Caption = text(b.id);
    b.button.Visible = CommandsVisible.Has(b.command);
  }
  HelpButton.Visible = HelpButton.Visible && Help.Offered();
  OptionsButton.Visible = OptionsButton.Visible && OnShowOptions != nullptr;
  HelpButton.Enabled = CommandsEnabled.Has(sdcHelp);
  CancelButton.Enabled = CommandsEnabled.Has(sdcCancel);
  UndoInOptionsPlace = !OptionsButton.Visible;
}

// Add and AutoCorrect also need an active custom dictionary, and Undo needs the engine to have
// something to undo.
void TSpellDialogController::EnableCommands(bool enable) {
  const bool custom = engine_.HasActiveCustom();
  UndoButton.Enabled = enable && engine_.CanUndo() && CommandsEnabled.Has(sdcUndo);
  OptionsButton.Enabled = enable && CommandsEnabled.Has(sdcOptions);
  ReplaceWithEnabled = SuggestionsEnabled = enable;
  IgnoreAllButton.Enabled = enable && CommandsEnabled.Has(sdcIgnoreAll);
  IgnoreButton.Enabled = enable && CommandsEnabled.Has(sdcIgnore);
  ChangeAllButton.Enabled = enable && CommandsEnabled.Has(sdcChangeAll);
  ChangeButton.Enabled = enable && CommandsEnabled.Has(sdcChange);
  AddButton.Enabled = enable && custom && CommandsEnabled.Has(sdcAdd);
  AutoCorrectButton.Enabled = enable && custom && CommandsEnabled.Has(sdcAutoCorrect);
}

void TSpellDialogController::UpdateChangeButtons() {
  // A repeated word needs no replacement text, and while the dialog is deactivated the commands
  // must stay off.
  if (Repeated || deactivated_) return;
  const bool text = !ReplaceWith.empty();
  ChangeButton.Enabled = text && CommandsEnabled.Has(sdcChange);
  ChangeAllButton.Enabled = text && CommandsEnabled.Has(sdcChangeAll);
  AutoCorrectButton.Enabled = text && engine_.HasActiveCustom() && CommandsEnabled.Has(sdcAutoCorrect);
}

void TSpellDialogController::Prompt(const std::string& word, bool repeated, const TControlParser& parser) {
  word_ = word;
  deactivated_ = false;
  // Opening as not immediate lets the placement go by the word.
  if (!Visible) Open(parser, Modal, false);
  Caption = engine_.UIText(lsSpelling) + (TextName.empty() ? "" : " - " + TextName);
  NotFoundText = Letters().ToUtf8(word);
  Suggestions.clear();
  SelectedSuggestion = -1;
  Repeated = repeated;
  EnableCommands(!repeated);
  // A repeated word has its commands switched off first, and then only Options, Ignore and Change
  // are switched back on; Ignore All, Change All, Add and AutoCorrect stay off.
  if (repeated) {
    OptionsButton.Enabled = CommandsEnabled.Has(sdcOptions);
    IgnoreButton.Enabled = CommandsEnabled.Has(sdcIgnore);
    ChangeButton.Enabled = CommandsEnabled.Has(sdcChange);
    NotFoundLabel = engine_.UIText(lsDlgRepeatedWord);
  } else {
    NotFoundLabel = engine_.UIText(lsDlgNotFound);
  }
  // This is set again because EnableCommands(false) turned Undo off for a repeated word; undoing
  // is allowed either way.
  UndoButton.Enabled = engine_.CanUndo() && CommandsEnabled.Has(sdcUndo);
  if (repeated) {
    // The proposed replacement is the first half of the word's bytes, for example 4 of 8.
    ReplaceWith = Letters().ToUtf8(word.substr(0, word.size() / 2));
  } else {
    for (const std::string& suggestion : engine_.Suggestions(word)) Suggestions.push_back(Letters().ToUtf8(suggestion));
    SuggestionsEnabled = !Suggestions.empty();
    if (SuggestionsEnabled) {
      ReplaceWith = Suggestions.front();
      SelectedSuggestion = 0;
    } else {
      ReplaceWith.clear();
      // The placeholder keeps the list from looking empty. SuggestionsEnabled stays false, so it
      // cannot be selected, and the empty ReplaceWith disables Change in UpdateChangeButtons.
      Suggestions = {engine_.UIText(lsMnNoSuggestions)};
    }
    UpdateChangeButtons();
  }
  // Runs on every prompt because each word sits somewhere else on the screen.
  AvoidWord(parser);
  Refresh();
}

void TSpellDialogController::Open(const TControlParser& parser, bool modal, bool immediate) {
  // An open dialog keeps its modality and position; a second Open does nothing.
  if (Visible) return;
  SetUpTexts();
  Caption = engine_.UIText(lsSpelling) + (TextName.empty() ? "" : " - " + TextName);
  Modal = modal;
  Visible = true;
  if (immediate) {
    // No word yet: nothing to act on until the check stops at one.
    NotFoundText.clear();
    ReplaceWith.clear();
    Suggestions.clear();
    SelectedSuggestion = -1;
    EnableCommands(false);
  }
  Place(parser, immediate);
  Refresh();
}

void TSpellDialogController::Shown() {
  if (Visible) engine_.DialogShown();
}

void TSpellDialogController::Place(const TControlParser& parser, bool immediate) {
  if (!View) return;
  TRect dialog = View->Frame();
  const TRect control = parser.GetControlRect();
  const TRect word = parser.GetWordRect();
  // The monitor holding the control is used, or the one holding the dialog itself when there is no
  // control.
  const TRect monitor = View->MonitorOf(IsEmpty(control) ? dialog : control);
  const auto centre = [&] {
    // Example: for a monitor {0,0,1920,1080} and a 400x300 dialog, the top-left corner goes to
    // 760,390.
    dialog = MovedTo(dialog, monitor.left + (Width(monitor) - Width(dialog)) / 2,
                     monitor.top + (Height(monitor) - Height(dialog)) / 2);
  };
  const auto centreOnControl = [&] {
    dialog = MovedTo(dialog, control.left + (Width(control) - Width(dialog)) / 2,
                     control.top + (Height(control) - Height(dialog)) / 2);
  };
  // Before any word, "under the word" has nothing to go by.
  const auto besideControl = [&] {
    if (PlaceBesideControl(dialog, control, monitor)) return;
    // Before the first word there is nothing to place under, so the dialog is centred on the
    // control instead.
    if (immediate) centreOnControl();
    else dialog = PlaceUnderWord(dialog, word, monitor, true, true);
  };
  switch (InitialPos) {
    case ipLastUserPos: {
      TSpellConfig& config = engine_.Config();
      // A coordinate below zero means no position was saved, and then the dialog goes beside the
      // control.
      if (config.DialogX() >= 0 && config.DialogY() >= 0) dialog = MovedTo(dialog, config.DialogX(), config.DialogY());
      else besideControl();
      break;
    }
    case ipAvoidControl: besideControl(); break;
    case ipUnderSelection:
      // Before the first word, the dialog keeps its frame position, which KeepInside still
      // corrects.
      if (!immediate) dialog = PlaceUnderWord(dialog, word, monitor, true, true);
      break;
    case ipUserDefined:
      if (OnPositionDialog) OnPositionDialog(dialog);
      break;
    case ipScreenCenter:
    case ipDesktopCenter: centre(); break;
    case ipIgnore: break;
  }
  dialog = KeepInside(dialog, monitor);
  View->ShowAt(dialog.left, dialog.top);
}

void TSpellDialogController::AvoidWord(const TControlParser& parser) {
  // saMove and saMoveUpDown always move the dialog; saAvoid and saAvoidUpDown move it only when it
  // covers the word. The UpDown variants keep the dialog's left edge.
  if (!View || SelectionAvoid == saNone) return;
  const TRect word = parser.GetWordRect();
  TRect dialog = View->Frame();
  const bool covers = Intersects(dialog, word);
  const bool always = SelectionAvoid == saMove || SelectionAvoid == saMoveUpDown;
  if (!covers && !always) return;
  const bool horizontal = SelectionAvoid == saAvoid || SelectionAvoid == saMove;
  const TRect monitor = View->MonitorOf(word);
  dialog = KeepInside(PlaceUnderWord(dialog, word, monitor, horizontal, true), monitor);
  View->ShowAt(dialog.left, dialog.top);
}

void TSpellDialogController::Hide() {
  if (!Visible) return;
  // The position is saved before hiding, while the frame is still valid, and only when the next
  // Open will use it.
  if (InitialPos == ipLastUserPos && View) {
    const TRect frame = View->Frame();
    engine_.Config().SetDialogPosition(frame.left, frame.top);
  }
  Visible = false;
  deactivated_ = false;
  if (View) View->HideWindow();
}

// ---- The user's actions ----

void TSpellDialogController::ClickIgnore() {
  if (!IgnoreButton.Enabled) return;
  // For a repeated word, Ignore passes over the repetition instead of the word.
  Repeated ? engine_.IgnoreRepeated() : engine_.Ignore();
}

void TSpellDialogController::ClickIgnoreAll() {
  if (IgnoreAllButton.Enabled) engine_.IgnoreAll();
}

void TSpellDialogController::ClickChange() {
  if (!ChangeButton.Enabled) return;
  // For a repeated word, Change deletes the repetition, and ReplaceWith is not used. Otherwise the
  // UTF-8 text is converted back to the checker's code page.
  if (Repeated) engine_.DeleteRepeated();
  else engine_.Change(Letters().FromUtf8(ReplaceWith));
}

void TSpellDialogController::ClickChangeAll() {
  if (ChangeAllButton.Enabled) engine_.ChangeAll(Letters().FromUtf8(ReplaceWith));
}

void TSpellDialogController::ClickAdd() {
  if (AddButton.Enabled) engine_.Add();
}

void TSpellDialogController::ClickAutoCorrect() {
  if (AutoCorrectButton.Enabled) engine_.AutoCorrect(Letters().FromUtf8(ReplaceWith));
}

void TSpellDialogController::ClickUndo() {
  if (UndoButton.Enabled) engine_.Undo();
}

// Cancel is not gated by Enabled because closing the window must always work.
void TSpellDialogController::ClickCancel() { engine_.Cancel(); }

void TSpellDialogController::ClickOptions() {
  // The options are shown only when the button is enabled and the host gave OnShowOptions.
  if (!OptionsButton.Enabled || !OnShowOptions) return;
  OnShowOptions();
  // The options may have changed the dictionaries: the same word, with fresh suggestions.
  engine_.PromptAgain();
}

void TSpellDialogController::ClickHelp() {
  if (HelpButton.Enabled) Help.Open();
}

void TSpellDialogController::SelectSuggestion(int index) {
  // An index out of range, or the disabled placeholder, is ignored.
  if (!SuggestionsEnabled || index < 0 || static_cast<size_t>(index) >= Suggestions.size()) return;
  SelectedSuggestion = index;
  EditReplaceWith(Suggestions[static_cast<size_t>(index)]);
}

void TSpellDialogController::DoubleClickSuggestion(int index) {
  if (!SuggestionsEnabled || index < 0 || static_cast<size_t>(index) >= Suggestions.size()) return;
  SelectSuggestion(index);
  // ClickChange still checks ChangeButton.Enabled, so an empty suggestion changes nothing.
  ClickChange();
}

void TSpellDialogController::DoubleClickNotFound() {
  // This puts the not-found word itself into the replacement field for the user to edit.
  if (ReplaceWithEnabled) EditReplaceWith(NotFoundText);
}

void TSpellDialogController::EditReplaceWith(const std::string& text) {
  // An unchanged text triggers neither a button update nor a redraw.
  if (text == ReplaceWith) return;
  ReplaceWith = text;
  UpdateChangeButtons();
  Refresh();
}

void TSpellDialogController::Deactivated() {
  // This acts once per visit to the text; the commands are off before the engine hears of it.
  if (!Visible || deactivated_) return;
  deactivated_ = true;
  EnableCommands(false);
  Refresh();
  engine_.DialogDeactivated();
}

void TSpellDialogController::Activated() {
  if (!Visible || !deactivated_) return;
  deactivated_ = false;
  // For a repeated word this leaves the commands off; the engine's fresh prompt turns Ignore and
  // Change back on.
  EnableCommands(!Repeated);
  engine_.DialogActivated();  // goes on from the text as it is now: prompts the word again, or ends
  Refresh();
}

}  // namespace spell
