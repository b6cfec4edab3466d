/*
 * Builds a word checker, its settings, a check engine, the spelling dialog's controller and a live
 * speller around one text box, and answers the engine through the editor's message boxes. The
 * constructor sets the settings up, then wraps their change callback so that suggestion order and
 * repeated-word marking follow every change before the earlier handler runs. CheckText loads a
 * record's text into the text parser and runs a whole-text check; it returns the box's text only
 * when the check showed it. CheckSelection checks the word under the live menu, with dialog
 * settings changed for that one check and restored by a scope guard. The options, dictionaries and
 * edit dialogs each defer to the engine's host callback when one is set; otherwise they build a
 * controller on the stack and run a modal Qt dialog over it.
 */
#include "editor/qt/EditorSpelling.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>
#include <QScopeGuard>
#include <QTimer>
#include <QTextDocument>

#include <algorithm>

#include "common/CodePage1252.h"
#include "editor/EditorHelp.h"
#include "editor/EditorText.h"
#include "editor/LanguageChoice.h"
#include "editor/SpellSettings.h"
#include "htmlviewer/parse/CharacterReference.h"
#include "spell/core/DictionaryEditController.h"
#include "spell/core/DictionaryListController.h"
#include "spell/core/SpellOptionsController.h"
#include "spell/qt/DialogFonts.h"
#include "spell/qt/DictionariesDialog.h"
#include "spell/qt/DictionaryEditDialog.h"
#include "spell/qt/SpellDialog.h"
#include "spell/qt/SpellOptionsDialog.h"
#include "spell/qt/SpellTextBox.h"
#include "spell/qt/TextBoxParser.h"

namespace editor {

// Members are built in the header's order, so checker_ and config_ exist before the engine, the
// dialog controller and both live spellers take them. The text parser starts with an empty text
// and is reloaded by each CheckText.
TEditorSpelling::TEditorSpelling(spell::TSpellTextBox& box, IMessages& messages,
                                 const common::TProgramFolders& folders, const fs::path& registryFile,
                                 std::string_view language)
    : spell::TQtSpellHost(box.window()),
      box_(&box),
      messages_(messages),
      engine_(checker_, config_),
      dialogController_(engine_),
      live_(checker_, config_),
      spellChk_(checker_, config_),
      textParser_(box, "", checker_.Letters(), nullptr),
      dialog_(dialogController_, box.window()) {
  // Macros are set before the registry file and the properties, with the application directory
  // replaced by the program's Data folder.
  spell::TMacroValues macros = spell::TMacroValues::FromSystem();
  macros.appDir = folders.Data.string();
  config_.SetMacroValues(macros);
  if (!registryFile.empty()) config_.SetRegistryFile(registryFile);
  config_.SetProperties(EditorConfigProperties(folders, language));
  ApplyEditorSettings(engine_);
  ApplyEditorSettings(dialogController_);
  // The engine calls back into this object for messages and opens the dialog through the on-demand
  // wrapper, so the Qt spelling window is not created until a check needs it.
  engine_.Host = this;
  engine_.Dialog = &dialog_;

  // Changed settings reach the marks in the box at once.
  checker_.SuggestionOrder = EditorSuggestionOrder(config_.Options());
  live_.SetMarkRepeatedWords(config_.Options().Has(RepeatedMarksOption));
  // Captures whatever OnChanged the config already had and calls it after its own two updates, so
  // that handler is kept rather than replaced; reload is passed through unchanged.
  config_.OnChanged = [this, engineChanged = config_.OnChanged](bool reload) {
    checker_.SuggestionOrder = EditorSuggestionOrder(config_.Options());
    live_.SetMarkRepeatedWords(config_.Options().Has(RepeatedMarksOption));
    if (engineChanged) engineChanged(reload);  // the live speller hears of it from the checker
  };
  // box_ is a QPointer, so a repaint request after the box is destroyed is skipped.
  live_.OnInvalidate = [this] {
    if (box_) box_->viewport()->update();
  };
  live_.OnError = [this](const std::string& text) { ShowError("", text); };
  // Told after the event that opened the dictionaries (a paint, a keystroke) has ended.
  checker_.OnDictionariesLeftOut = [this](const std::string& text) {
    // The zero-delay timer uses the box as context, so the message is dropped if the box is
    // destroyed before the event loop gets to it.
    if (box_) QTimer::singleShot(0, box_.data(), [this, text] { ShowError("", text); });
  };
  // The box's own menu command for checking its selection leads here.
  box.OnCheckSelection = [this] { CheckSelection(); };
  // Ignore in the dialog, while the word is still selected: live spelling stops marking it there.
  ignoredListener_ = checker_.Listeners().WordIgnored.Add([this](spell::TWordEditState state, bool before) {
    // Only the notification sent before the ignore, with the state wsIgnore, clears the box's
    // selected word. The listener's id is kept so that the destructor can remove it.
    if (before && state == spell::wsIgnore && box_) box_->SelectedWordIgnored();
  });
  box.SetLiveSpeller(&live_);
  box.SetLiveSpellingReadOnly(true);  // the question box is read-only while browsing, and spells then too
  dialogController_.OnShowOptions = [this] { ShowOptions(); };
  engine_.HelpCtxSpellDialog = hcSpellDialog;
  engine_.HelpCtxConfigDialog = hcSpellOptions;
  engine_.HelpCtxDictionariesDialog = hcDictionaries;
  engine_.HelpCtxDictionaryEditDialog = hcDictionaryEdit;
  // The file argument is ignored; only the context reaches OnHelp, and only if a handler is set.
  engine_.OnHelp = [this](const std::string&, int context) {
    if (OnHelp) OnHelp(context);
  };
  dialogController_.Help = engine_.DialogHelp(engine_.HelpCtxSpellDialog);
  // The live speller and every dialog controller share one text hook, and both the engine and the
  // live speller get the program's interface language.
  live_.OnGetString = TextHook();
  engine_.UILanguage = live_.UILanguage = SpellInterfaceLanguage(language);
}

// Null once the box is gone; the dialogs then open with no owner window.
QWidget* TEditorSpelling::Owner() const { return box_ ? box_->window() : nullptr; }

void TEditorSpelling::SaveSettings() {
  // A successful save returns at once. A failing save shows the error only the first time, and
  // SettingsNotKeptTold can set the flag beforehand so that no message is shown at all.
  if (config_.Save() || saveFailureTold_) return;
  ShowError(
      "",
      tr("The spelling settings could not be saved. They are kept, and saving is tried again later.").toStdString());
  saveFailureTold_ = true;
}

void TEditorSpelling::ShowOptions() {
  // A host's own options dialog replaces the built-in one; on that path the dictionary is not
  // promoted and nothing is saved here.
  if (engine_.OnShowConfigDialog) {
    engine_.OnShowConfigDialog();
    return;
  }
  // The controller lives in this frame, so the browse lambda's reference to it is valid only while
  // the modal dialog below runs.
  spell::TSpellOptionsController controller(checker_, config_);
  controller.CommandsVisible = dialogController_.CommandsVisible;
  controller.CommandsEnabled = dialogController_.CommandsEnabled;
  controller.UILanguage = engine_.UILanguage;
  controller.OnGetString = TextHook();
  controller.OnShowDictionaries = [this] { ShowDictionaries(); };
  controller.Help = engine_.DialogHelp(engine_.HelpCtxConfigDialog);
  // The host's folder picker is used if set, otherwise a Qt directory dialog. Cancelling gives
  // nullopt, and a chosen folder is converted from UTF-8 to code page 1252.
  controller.OnBrowseFolder = [this, &controller]() -> std::optional<std::string> {
    if (engine_.OnShowAddDictionaryDir) return engine_.OnShowAddDictionaryDir();
    const QString folder = QFileDialog::getExistingDirectory(
        Owner(), QString::fromStdString(controller.Text(spell::lsDlgBrowseForMainTitle)));
    if (folder.isEmpty()) return std::nullopt;
    return common::Utf8ToWin1252(folder.toStdString());
  };
  spell::TSpellOptionsDialog dialog(controller, Owner());
  spell::ApplyDialogFonts(dialog, engine_.DialogFonts());
  dialog.exec();
  // Runs whatever the dialog returned, so the primary dictionary is promoted and the settings are
  // saved after a cancel as well.
  checker_.PromotePrimaryDictionary();
  SaveSettings();
}

void TEditorSpelling::ShowDictionaries() {
  if (engine_.OnShowCustomDictionariesDialog) {
    engine_.OnShowCustomDictionariesDialog();
    return;
  }
  spell::TDictionaryListController controller(checker_, config_);
  controller.CommandsVisible = dialogController_.CommandsVisible;
  controller.CommandsEnabled = dialogController_.CommandsEnabled;
  controller.UILanguage = engine_.UILanguage;
  controller.OnGetString = TextHook();
  // The question opens with No as the default button, and only Yes confirms.
  controller.OnConfirm = [this](const std::string& title, const std::string& text) {
    return messages_.Show(text, TMsgIcon::Confirmation, TMsgButtons::YesNoDefaultNo, title) == TMsgResult::Yes;
  };
  controller.OnNotice = [this](const std::string& text) { ShowInformation("", text); };
  controller.OnEdit = [this](spell::TCustomDictionary& dictionary, bool ignoreAll) { EditDictionary(dictionary, ignoreAll); };
  // Opens the dictionary file with the desktop's handler for it, through a local-file URL.
  controller.OnOpenFile = [](const fs::path& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  };
  controller.Help = engine_.DialogHelp(engine_.HelpCtxDictionariesDialog);
  controller.Fonts = engine_.DialogFonts();
  spell::TDictionariesDialog dialog(controller, Owner());
  spell::ApplyDialogFonts(dialog, engine_.DialogFonts());
  dialog.exec();
  // Saves after the list dialog closes, which also covers edits made through EditDictionary while
  // it was open.
  SaveSettings();
}

// Saves nothing itself; its only caller here is the dictionaries dialog's OnEdit, which saves once
// its list dialog closes.
void TEditorSpelling::EditDictionary(spell::TCustomDictionary& dictionary, bool ignoreAll) {
  if (engine_.OnShowEditCustomDictionaryDialog) {
    engine_.OnShowEditCustomDictionaryDialog(dictionary);
    return;
  }
  spell::TDictionaryEditController controller(dictionary, ignoreAll, checker_.UseExcludeWords);
  controller.CommandsVisible = dialogController_.CommandsVisible;
  controller.CommandsEnabled = dialogController_.CommandsEnabled;
  controller.UILanguage = engine_.UILanguage;
  controller.OnGetString = TextHook();
  controller.OnError = [this](const std::string& text) { ShowError("", text); };
  controller.Help = engine_.DialogHelp(engine_.HelpCtxDictionaryEditDialog);
  spell::TDictionaryEditDialog dialog(controller, Owner());
  spell::ApplyDialogFonts(dialog, engine_.DialogFonts());
  dialog.exec();
}

// The host's changes to the interface's texts (the engine's OnGetString) reach every dialog and menu.
spell::TGetStringHook TEditorSpelling::TextHook() {
  // engine_.OnGetString is read at each call rather than when the hook is made, so a handler set
  // later still reaches controllers made earlier.
  return [this](spell::TSpellLanguageString id, std::string& text) {
    if (engine_.OnGetString) engine_.OnGetString(id, text);
  };
}

TEditorSpelling::TDialogOnDemand::TDialogOnDemand(spell::TSpellDialogController& controller, QWidget* owner)
    : controller_(controller), owner_(owner) {}

TEditorSpelling::TDialogOnDemand::~TDialogOnDemand() = default;

// The window is made once, on the first Open or Prompt; Hide never creates it.
void TEditorSpelling::TDialogOnDemand::Make() {
  if (!window_) window_ = std::make_unique<spell::TSpellDialog>(controller_, owner_);
}

void TEditorSpelling::TDialogOnDemand::Open(const spell::TControlParser& parser, bool modal, bool immediate) {
  Make();
  controller_.Open(parser, modal, immediate);
}

void TEditorSpelling::TDialogOnDemand::Prompt(const std::string& word, bool repeated,
                                              const spell::TControlParser& parser) {
  Make();
  controller_.Prompt(word, repeated, parser);
}

void TEditorSpelling::TDialogOnDemand::Hide() { controller_.Hide(); }

TEditorSpelling::~TEditorSpelling() {
  // The listener is removed and the box loses its live speller first, then any running check is
  // cancelled. The controller's View is cleared because dialog_, declared later, is destroyed
  // before dialogController_.
  checker_.Listeners().WordIgnored.Remove(ignoredListener_);
  if (box_) box_->SetLiveSpeller(nullptr);
  if (engine_.Checking()) engine_.Cancel();
  dialogController_.View = nullptr;
}

bool TEditorSpelling::BeginCheckSequence() { return engine_.BeginCheckSequence(); }

void TEditorSpelling::EndCheckSequence() { engine_.EndCheckSequence(); }

std::string TEditorSpelling::CheckText(const std::string& text, const std::string& name,
                                       const std::function<void()>& show) {
  // A check already running reads the text parser: it is not given another text.
  if (!box_ || engine_.Checking()) return text;
  // The name is set for this check only; the guard clears it on every way out.
  dialogController_.TextName = name;
  const auto forget = qScopeGuard([this] { dialogController_.TextName.clear(); });
  // The record's text in the code page of the dictionary it is checked with, its references of
  // letters read as the letters, as the box shows them: a Russian text is checked as words.
  checker_.Prepare(config_);
  const common::TCodePageTables& letters = checker_.Letters();
  const std::string checked = letters.FromUtf16(htmlviewer::Win1252ToUtf16Letters(text));
  // show and BeforeCheck are handed to the parser rather than called here, so the window presents
  // the text only when the parser calls back during the check.
  textParser_.Load(checked, letters, [&] {
    show();
    if (BeforeCheck) BeforeCheck();
  });
  // The parser's text is released on every way out, including an exception from Check.
  const auto release = qScopeGuard([this] { textParser_.Release(); });
  engine_.Check(textParser_, spell::amWholeText);
  if (!textParser_.Shown() || !box_) return text;  // nothing was marked, so nothing was changed
  AfterCheck();
  // The raw text keeps no-break spaces, which the plain text turns into spaces.
  return BoxTextToRecord(box_->document()->toRawText().toStdU16String());
}

void TEditorSpelling::CheckSelection() {
  // Checking is true both during a check and inside a sequence, so neither is interrupted.
  if (!box_ || Checking()) return;
  // One word from the menu: no message at its end.
  const spell::TSpellEndMessage endMessage = engine_.EndMessage;
  const spell::TSpellDialogCommands commands = dialogController_.CommandsEnabled;
  const spell::TSpellDialogInitialPos place = dialogController_.InitialPos;
  engine_.EndMessage = spell::emNever;
  dialogController_.InitialPos = spell::ipUnderSelection;  // under the word the menu was opened on
  // A read-only box keeps its text: its word can be ignored or added, not changed.
  if (box_->isReadOnly())
    dialogController_.CommandsEnabled = commands.Without({spell::sdcChange, spell::sdcChangeAll, spell::sdcAutoCorrect});
  // The three saved settings are put back on every way out, including an exception from Check.
  const auto restore = qScopeGuard([this, endMessage, commands, place] {
    engine_.EndMessage = endMessage;
    dialogController_.CommandsEnabled = commands;
    dialogController_.InitialPos = place;
  });
  checker_.Prepare(config_);
  // A parser over the box's own text, separate from the textParser_ that CheckText loads.
  spell::TTextBoxParser parser(*box_, checker_.Letters());
  engine_.Check(parser, spell::amSelection);
  AfterCheck();
}

// Words the dialog added or ignored are no longer marked.
void TEditorSpelling::AfterCheck() {
  // Every live mark is recomputed, because the dialog may have changed the dictionaries.
  live_.MarkAllDirty();
  if (box_) box_->viewport()->update();
}

// The spelling messages are titled "Spelling", in the interface language.
std::string TEditorSpelling::Title(const std::string& title) const {
  return title.empty() ? engine_.UIText(spell::lsSpelling) : title;
}

void TEditorSpelling::ShowInformation(const std::string& title, const std::string& text) {
  messages_.Show(text, TMsgIcon::Information, TMsgButtons::OK, Title(title));
}

void TEditorSpelling::ShowError(const std::string& title, const std::string& text) {
  messages_.Show(text, TMsgIcon::Error, TMsgButtons::OK, Title(title));
}

bool TEditorSpelling::AskYesNo(const std::string& title, const std::string& text) {
  // Only Yes gives true; No, or closing the box, gives false.
  return messages_.Show(text, TMsgIcon::Confirmation, TMsgButtons::YesNo, Title(title)) == TMsgResult::Yes;
}

}  // namespace editor
