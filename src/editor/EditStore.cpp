// Update: what is checked before the working copy goes into the list, so that nothing is stored
// other than as the teacher typed it without the teacher being asked first.
#include "common/Translate.h"
#include "editor/EditController.h"
#include "editor/MarkupCheck.h"

namespace editor {

using questions::TMechQuestion;

namespace {

// The name of a text box's tab, in the program's language.
std::string SlotName(int slot) {
  return slot == 0 ? common::Tr("EditStore", "Question text")
                   : common::Args(common::Tr("EditStore", "Answer %1", "%1 is an answer's letter"),
                                  {std::string(1, static_cast<char>('A' + slot - 1))});
}

std::string SlotText(const TMechQuestion& question, int slot) {
  return slot == 0 ? question.Text : question.GetAnswer(slot - 1);
}

void SetSlotText(TMechQuestion& question, int slot, std::string text) {
  if (slot == 0) question.Text = std::move(text);
  else question.SetAnswer(slot - 1, std::move(text));
}

// A new question's placeholder is there to be typed over: where it still stands at the start of
// the question's text it is left out, so that it never becomes part of a question.
std::string WithoutPlaceholder(const std::string& text) {
  const std::string_view placeholder = questions::DefaultQuestionText;
  return text.starts_with(placeholder) ? text.substr(placeholder.size()) : text;
}

}  // namespace

bool TEditController::StoreWorkQuestion(bool answerRequired) {
  StoreControls();
  if (!CheckCorrectAnswer(answerRequired)) return false;
  TMechQuestion question = WorkQuestion;
  question.Text = WithoutPlaceholder(question.Text);
  if (!ResolveMisreadMarkup(question)) return false;
  // Replacing a picture resizes the other questions that show it: one step with the update.
  history_.Begin(EditMode == emNew ? common::Tr("EditStore", "New question", "the name of a change, after Undo")
                                   : common::Tr("EditStore", "Update", "the name of a change, after Undo"),
                 List.ItemIndex);
  if (!CopyPendingPicture(question)) {
    history_.Commit(List.ItemIndex);
    return false;
  }
  WorkQuestion = std::move(question);
  EditText = SlotText(WorkQuestion, TabIndex);  // storing takes the box's text again
  if (EditMode == emEdit) StoreEditedQuestion();
  else StoreNewQuestion();
  history_.Commit(List.ItemIndex);
  EditMode = emBrowse;
  ListChanged();
  ShowQuestion();
  return true;
}

bool TEditController::CheckCorrectAnswer(bool answerRequired) {
  if (AnswerIndex < 0) {
    if (!answerRequired) return true;
    Ask(common::Tr("EditStore", "Correct answer not set."), TMsgIcon::Information, TMsgButtons::OK);
    return false;
  }
  if (!WorkQuestion.GetAnswer(AnswerIndex).empty()) return true;
  const std::string letter(1, static_cast<char>('A' + AnswerIndex));
  Ask(common::Args(common::Tr("EditStore",
                              "Answer %1 is empty, so it cannot be the correct answer.\r\nType answer %1 "
                              "or choose another correct answer.",
                              "%1 is an answer's letter"),
                   {letter}),
      TMsgIcon::Information, TMsgButtons::OK);
  return false;
}

bool TEditController::ResolveMisreadMarkup(TMechQuestion& question) {
  constexpr size_t MaxListed = 8;
  std::string list;
  size_t count = 0;
  std::vector<std::vector<TMarkupProblem>> problems(TextTabCount);
  for (int slot = 0; slot < TextTabCount; ++slot) {
    const std::string text = SlotText(question, slot);
    problems[static_cast<size_t>(slot)] = FindMisreadMarkup(text);
    for (const TMarkupProblem& problem : problems[static_cast<size_t>(slot)])
      if (++count <= MaxListed) list += "\r\n" + SlotName(slot) + ": " + DescribeMarkupProblem(text, problem);
  }
  if (count == 0) return true;
  if (count > MaxListed) {
    const int more = common::TrCount(count - MaxListed);
    list += "\r\n" + common::Tr("EditStore", "... and %n more", "lines of a list not shown", more);
  }
  const std::string text =
      common::Tr("EditStore", "The pages would not show this question as typed: a \"<\" starts markup.") + list +
      "\r\n\r\n" +
      common::Tr("EditStore",
                 "Write these as plain text? Yes writes them as text (\"<\" becomes \"&lt;\"), No keeps them "
                 "as markup, Cancel goes back to editing.");
  switch (Ask(text, TMsgIcon::Confirmation, TMsgButtons::YesNoCancel)) {
    case TMsgResult::Yes: break;
    case TMsgResult::No: return true;
    default: return false;
  }
  for (int slot = 0; slot < TextTabCount; ++slot)
    if (!problems[static_cast<size_t>(slot)].empty())
      SetSlotText(question, slot, WriteMarkupAsText(SlotText(question, slot), problems[static_cast<size_t>(slot)]));
  return true;
}

}  // namespace editor
