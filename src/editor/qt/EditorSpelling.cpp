#include "editor/qt/EditorSpelling.h"

#include <QTextDocument>

#include "editor/EditorText.h"
#include "editor/SpellSettings.h"
#include "spell/qt/SpellDialog.h"
#include "spell/qt/SpellTextBox.h"
#include "spell/qt/TextBoxParser.h"

namespace editor {

TEditorSpelling::TEditorSpelling(spell::TSpellTextBox& box, IMessages& messages, const fs::path& base,
                                 const fs::path& registryFile)
    : spell::TQtSpellHost(box.window()),
      box_(&box),
      messages_(messages),
      engine_(checker_, config_),
      dialogController_(engine_),
      live_(checker_, config_) {
  spell::TMacroValues macros = spell::TMacroValues::FromSystem();
  macros.appDir = base.string();
  config_.SetMacroValues(macros);
  if (!registryFile.empty()) config_.SetRegistryFile(registryFile);
  config_.SetProperties(EditorConfigProperties());
  ApplyEditorSettings(engine_);
  ApplyEditorSettings(dialogController_);
  engine_.Host = this;
  engine_.Dialog = &dialogController_;
  dialog_ = std::make_unique<spell::TSpellDialog>(dialogController_, box.window());

  // Changed settings reach the marks in the box at once.
  config_.OnChanged = [this, engineChanged = config_.OnChanged](bool reload) {
    if (engineChanged) engineChanged(reload);
    live_.ConfigurationChanged(reload);
  };
  live_.OnInvalidate = [this] {
    if (box_) box_->viewport()->update();
  };
  live_.OnError = [this](const std::string& text) { ShowError("", text); };
  box.OnCheckSelection = [this] { CheckSelection(); };
  box.SetLiveSpeller(&live_);
}

TEditorSpelling::~TEditorSpelling() {
  if (box_) box_->SetLiveSpeller(nullptr);
  if (engine_.Checking()) engine_.Cancel();
  dialogController_.View = nullptr;
}

bool TEditorSpelling::BeginCheckSequence() { return engine_.BeginCheckSequence(); }

void TEditorSpelling::EndCheckSequence() { engine_.EndCheckSequence(); }

std::string TEditorSpelling::CheckTextBox(const std::string& text) {
  if (BeforeCheck) BeforeCheck();
  if (!box_) return text;
  spell::TTextBoxParser parser(*box_);
  engine_.Check(parser, spell::amWholeText);
  AfterCheck();
  // The raw text keeps no-break spaces, which the plain text turns into spaces.
  return box_ ? BoxTextToRecord(box_->document()->toRawText().toStdU16String()) : text;
}

void TEditorSpelling::CheckSelection() {
  if (!box_ || Checking()) return;
  // One word from the menu: no message at its end.
  const spell::TSpellEndMessage endMessage = engine_.EndMessage;
  engine_.EndMessage = spell::emNever;
  spell::TTextBoxParser parser(*box_);
  engine_.Check(parser, spell::amSelection);
  engine_.EndMessage = endMessage;
  AfterCheck();
}

// Words the dialog added or ignored are no longer marked.
void TEditorSpelling::AfterCheck() {
  live_.MarkAllDirty();
  if (box_) box_->viewport()->update();
}

void TEditorSpelling::ShowInformation(const std::string&, const std::string& text) {
  messages_.Show(text, TMsgIcon::Information, TMsgButtons::OK);
}

void TEditorSpelling::ShowError(const std::string&, const std::string& text) {
  messages_.Show(text, TMsgIcon::Error, TMsgButtons::OK);
}

bool TEditorSpelling::AskYesNo(const std::string&, const std::string& text) {
  return messages_.Show(text, TMsgIcon::Confirmation, TMsgButtons::YesNo) == TMsgResult::Yes;
}

}  // namespace editor
