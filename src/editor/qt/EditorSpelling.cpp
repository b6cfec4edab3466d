#include "editor/qt/EditorSpelling.h"

#include <QTextDocument>

#include "editor/EditorText.h"
#include "editor/SpellSettings.h"
#include "spell/qt/SpellDialog.h"
#include "spell/qt/TextBoxParser.h"

namespace editor {

TEditorSpelling::TEditorSpelling(QPlainTextEdit& box, IMessages& messages, const fs::path& base,
                                 const fs::path& registryFile)
    : spell::TQtSpellHost(box.window()),
      box_(&box),
      messages_(messages),
      engine_(checker_, config_),
      dialogController_(engine_) {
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
}

TEditorSpelling::~TEditorSpelling() {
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
  // The raw text keeps no-break spaces, which the plain text turns into spaces.
  return box_ ? BoxTextToRecord(box_->document()->toRawText().toStdU16String()) : text;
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
