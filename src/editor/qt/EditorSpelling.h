#pragma once
// The editor's spell checker: the user's settings in the registry store, the dictionaries in the
// program's Spell folder, the check engine, and the spelling dialog over the window's text box.
// It checks the text box for the spelling commands, spells live in it as the user types, and
// answers through the editor's message boxes.
#include <QCoreApplication>
#include <QPointer>
#include <memory>

#include "common/ProgramFolders.h"
#include "editor/EditorPlatform.h"
#include "spell/core/CheckEngine.h"
#include "spell/core/LiveSpeller.h"
#include "spell/core/SpellDialogController.h"
#include "spell/qt/AutoLiveSpell.h"
#include "spell/qt/QtSpellHost.h"
#include "spell/qt/TextBoxParser.h"

namespace spell {
class TSpellDialog;
class TSpellTextBox;
}

namespace editor {

class TEditorSpelling : public ISpellService, private spell::TQtSpellHost {
  Q_DECLARE_TR_FUNCTIONS(TEditorSpelling)

public:
  // The dictionaries come from the folders' Spell folders; registryFile empty: the user's own store.
  // The dialogs speak the program's language (its code; empty: English), whose dictionary is the
  // first-run main dictionary.
  TEditorSpelling(spell::TSpellTextBox& box, IMessages& messages, const common::TProgramFolders& folders,
                  const fs::path& registryFile, std::string_view language = {});
  ~TEditorSpelling() override;

  // ISpellService
  bool BeginCheckSequence() override;
  std::string CheckText(const std::string& text, const std::string& name, const std::function<void()>& show) override;
  void EndCheckSequence() override;
  bool Cancelled() const override { return engine_.Cancelled(); }
  void ForgetChangeAllPairs() override { engine_.ForgetChangeAll(); }

  // Runs when the check stops in a text, after the controller chose it, so that the window
  // shows the text, its tab and question.
  std::function<void()> BeforeCheck;
  // Shows the help page of a context: the spelling dialogs' Help buttons.
  std::function<void(int context)> OnHelp;
  bool Checking() const { return engine_.Checking() || engine_.InSequence(); }
  void Cancel() { engine_.Cancel(); }
  spell::TCheckEngine& Engine() { return engine_; }
  spell::TSpellDialogController& DialogController() { return dialogController_; }
  spell::TLiveSpeller& Live() { return live_; }
  // Live spelling for the window's other text boxes, as they get the keyboard (the question box
  // spells with its own speller).
  spell::TAutoLiveSpell& SpellChk() { return spellChk_; }
  // The options dialog and the custom dictionaries dialog, modal over the window.
  void ShowOptions();
  void ShowDictionaries();
  // The language of the spelling dialogs and menus: the program's.
  spell::TSpellLanguageType Language() const { return engine_.UILanguage; }
  spell::TSpellConfig& Config() { return config_; }
  // The user was told that the settings are not kept (their file could not be read): a save that
  // fails is not told again.
  void SettingsNotKeptTold() { saveFailureTold_ = true; }

private:
  std::string Title(const std::string& title) const;
  spell::TGetStringHook TextHook();
  void ShowInformation(const std::string& title, const std::string& text) override;
  void ShowError(const std::string& title, const std::string& text) override;
  bool AskYesNo(const std::string& title, const std::string& text) override;

  // Checks the word that the live menu selected, with the dialog.
  void CheckSelection();
  void AfterCheck();
  void EditDictionary(spell::TCustomDictionary& dictionary, bool ignoreAll);
  // Writes the settings the dialogs changed; says so when they cannot be written.
  void SaveSettings();
  QWidget* Owner() const;

  QPointer<spell::TSpellTextBox> box_;
  IMessages& messages_;
  spell::TWordChecker checker_;
  spell::TSpellConfig config_;
  spell::TCheckEngine engine_;
  spell::TSpellDialogController dialogController_;
  spell::TLiveSpeller live_;
  spell::TAutoLiveSpell spellChk_;
  // Reads each text of a check sequence in turn.
  spell::TTextBoxParser textParser_;
  // The spelling dialog's window is made when a check first shows it, not as the editor starts.
  class TDialogOnDemand final : public spell::ISpellDialog {
  public:
    TDialogOnDemand(spell::TSpellDialogController& controller, QWidget* owner);
    ~TDialogOnDemand() override;
    void Open(const spell::TControlParser& parser, bool modal, bool immediate) override;
    void Prompt(const std::string& word, bool repeated, const spell::TControlParser& parser) override;
    void Hide() override;

  private:
    void Make();
    spell::TSpellDialogController& controller_;
    QWidget* owner_;
    std::unique_ptr<spell::TSpellDialog> window_;
  };
  TDialogOnDemand dialog_;
  spell::TEventList<spell::TWordEditState, bool>::TId ignoredListener_ = 0;
  bool saveFailureTold_ = false;  // a failing save is told once
};

}  // namespace editor
