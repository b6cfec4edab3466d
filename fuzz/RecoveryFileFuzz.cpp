// Arbitrary bytes as the editor's recovery copy: a clear error or a whole copy, which writes back
// to a copy that reads again. Its text box text, shown and stored again, shows the same.
#include <cstdint>
#include <cstdlib>

#include "editor/EditorText.h"
#include "editor/RecoveryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  editor::TRecoveryCopy copy;
  try {
    copy = editor::ParseRecoveryCopy(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const editor::EBadRecoveryFile&) {
    return 0;
  }
  const editor::TRecoveryCopy again = editor::ParseRecoveryCopy(editor::RecoveryBytes(copy, copy.Entries));
  if (again.Entries.size() != copy.Entries.size() || again.ItemIndex != copy.ItemIndex || again.Edit.has_value() != copy.Edit.has_value())
    std::abort();
  if (copy.Edit) {
    const std::u16string box = editor::RecordTextToBox(copy.Edit->EditText);
    if (editor::RecordTextToBox(editor::BoxTextToRecord(box)) != box) std::abort();
  }
  return 0;
}
