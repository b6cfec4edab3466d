#pragma once
// The spelling dialog without widgets: what it shows (the word, the replacement, the suggestions,
// which buttons can be used, the texts in the chosen language), where it goes on the screen so
// that it never covers the word, and what each button does. The Qt dialog only shows this state
// and forwards the user's clicks; tests drive it directly.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "spell/core/DialogHelp.h"
#include "spell/core/CheckEngine.h"

namespace spell {

enum TSpellDialogCommand : uint8_t {
  sdcIgnore,
  sdcIgnoreAll,
  sdcChange,
  sdcChangeAll,
  sdcAdd,
  sdcAutoCorrect,
  sdcUndo,
  sdcHelp,
  sdcCancel,
  sdcOptions,
  sdcCustomDictionary,
  sdcCustomDictionaries,
  sdcConfigOK,
  sdcAddedEdit,
  sdcAutoCorrectEdit,
  sdcExcludedEdit,
  sdcInternalEdit,
  sdcMainDictFolderBrowse,
  sdcResetDefaults,
};

class TSpellDialogCommands {
public:
  static constexpr TSpellDialogCommands All() { return FromBits((1u << (sdcResetDefaults + 1)) - 1); }
  static constexpr TSpellDialogCommands FromBits(uint32_t bits) {
    TSpellDialogCommands commands;
    commands.bits_ = bits;
    return commands;
  }
  constexpr bool Has(TSpellDialogCommand command) const { return (bits_ >> command) & 1u; }
  constexpr void Set(TSpellDialogCommand command, bool on) {
    bits_ = on ? bits_ | (1u << command) : bits_ & ~(1u << command);
  }
  constexpr TSpellDialogCommands Without(std::initializer_list<TSpellDialogCommand> commands) const {
    TSpellDialogCommands result = *this;
    for (const TSpellDialogCommand command : commands) result.Set(command, false);
    return result;
  }

private:
  uint32_t bits_ = 0;
};

// A spelling dialog's Help button shows when its sdcHelp command is visible and the host offers help.
inline bool HelpButtonVisible(TSpellDialogCommands visible, const TDialogHelp& help) {
  return visible.Has(sdcHelp) && help.Offered();
}

enum TSpellDialogInitialPos {
  ipScreenCenter,
  ipUnderSelection,
  ipAvoidControl,
  ipUserDefined,
  ipLastUserPos,
  ipIgnore,
  ipDesktopCenter,
};
enum TSpellDialogAvoidPos { saNone, saAvoid, saAvoidUpDown, saMove, saMoveUpDown };

// Screen geometry for placing the dialog: rectangles in screen pixels, right and bottom exclusive.
bool Intersects(const TRect& a, const TRect& b);
// Moves the dialog inside the monitor, left and top edges first.
TRect KeepInside(TRect dialog, const TRect& monitor);
// Next to the control: below it, else to its right, above it, to its left. False when none fits.
bool PlaceBesideControl(TRect& dialog, const TRect& control, const TRect& monitor);
// Under the word: left edges aligned (horizontal), top on the word's bottom, or the dialog's
// bottom on the word's top when it would leave the monitor (vertical).
TRect PlaceUnderWord(TRect dialog, const TRect& word, const TRect& monitor, bool horizontal, bool vertical);

// The window of the dialog, as the controller sees it.
class ISpellDialogView {
public:
  virtual ~ISpellDialogView() = default;
  // Shows the controller's state again.
  virtual void Refresh() = 0;
  // Makes the dialog visible with its top-left corner there, or moves it there.
  virtual void ShowAt(int left, int top) = 0;
  virtual void HideWindow() = 0;
  // The dialog's rectangle on the screen (its size is known before it is first shown).
  virtual TRect Frame() const = 0;
  // The monitor (its work area) that holds most of the rectangle.
  virtual TRect MonitorOf(const TRect& rect) const = 0;
};

class TSpellDialogController : public ISpellDialog {
public:
  explicit TSpellDialogController(TCheckEngine& engine);

  ISpellDialogView* View = nullptr;
  TSpellDialogInitialPos InitialPos = ipLastUserPos;
  TSpellDialogAvoidPos SelectionAvoid = saAvoid;
  TSpellDialogCommands CommandsVisible = TSpellDialogCommands::All();
  TSpellDialogCommands CommandsEnabled = TSpellDialogCommands::All();
  TDialogHelp Help;
  // Where ipUserDefined puts the dialog.
  std::function<void(TRect& dialog)> OnPositionDialog;
  // The options dialog; without it the Options button is not shown.
  std::function<void()> OnShowOptions;
  // What the text being checked is, for the caption ("Spelling - Question 12, Answer C"); the host
  // sets it before each check, empty when it has no name.
  std::string TextName;

  // ISpellDialog
  void Open(const TControlParser& parser, bool modal, bool immediate) override;
  void Prompt(const std::string& word, bool repeated, const TControlParser& parser) override;
  void Hide() override;

  const TCheckEngine& Engine() const { return engine_; }

  // --- What the view shows (UTF-8) ---
  struct TButton {
    std::string Caption;
    bool Visible = true;
    bool Enabled = false;
  };
  std::string Caption, NotFoundLabel, ReplaceWithLabel, SuggestionsLabel;
  std::string NotFoundText, ReplaceWith;
  std::vector<std::string> Suggestions;  // or the single, disabled "(no suggestions)"
  int SelectedSuggestion = -1;
  bool SuggestionsEnabled = false, ReplaceWithEnabled = false;
  TButton IgnoreButton, IgnoreAllButton, ChangeButton, ChangeAllButton, AddButton, AutoCorrectButton, HelpButton,
      UndoButton, CancelButton, OptionsButton;
  bool UndoInOptionsPlace = false;  // the Undo button moves down when Options is hidden
  bool Visible = false;
  bool Modal = false;  // the view shows it modally
  bool Repeated = false;

  // --- What the user does ---
  void ClickIgnore();
  void ClickIgnoreAll();
  void ClickChange();
  void ClickChangeAll();
  void ClickAdd();
  void ClickAutoCorrect();
  void ClickUndo();
  void ClickCancel();  // also closing the window
  void ClickOptions();
  void ClickHelp();
  void SelectSuggestion(int index);
  void DoubleClickSuggestion(int index);
  void DoubleClickNotFound();
  void EditReplaceWith(const std::string& text);
  // The window has appeared on the screen.
  void Shown();
  // The user went to the text (commands off) and came back (the check finds its place again).
  void Deactivated();
  void Activated();

private:
  void SetUpTexts();
  void EnableCommands(bool enable);
  void UpdateChangeButtons();
  void Place(const TControlParser& parser, bool immediate);
  void AvoidWord(const TControlParser& parser);
  void Refresh();
  // The code page of the words checked.
  const common::TCodePageTables& Letters() const { return engine_.Checker().Letters(); }

  TCheckEngine& engine_;
  std::string word_;  // in the checker's code page
  bool deactivated_ = false;
};

}  // namespace spell
